/*
 * Creates the service windows on demand and holds them through QPointers, which turn null when a
 * window is deleted. A window can also be unloaded but not yet deleted, so Viewer and ColorEditor
 * check for that state too, and the functions that show a window build a new one when those return
 * null.
 */
#include "services/ServiceWindows.h"

#include <QMdiArea>

#include "Session.h"
#include "app/MainWindow.h"
#include "app/ScreenHost.h"
#include "network/SchematicWindow.h"
#include "platform/ProgramPrinter.h"
#include "platform/QtServices.h"
#include "services/ColorListEditor.h"
#include "services/GraphPrinting.h"
#include "services/TextViewer.h"

namespace korva {

ServiceWindows::ServiceWindows(MainWindow& main) : main_(main), printer_(std::make_unique<ProgramPrinter>()) {
    printer_->SetParent(&main);
    main_.host().RegisterWindow("frmUpdateColors", {[this] { EnsureColorEditor().ShowWindow(); },
                                                    [this] {
                                                        if (ColorListEditor* e = ColorEditor()) e->HideWindow();
                                                    }});
}

// Defined here because unique_ptr needs the complete ProgramPrinter type to delete it.
ServiceWindows::~ServiceWindows() = default;

TextViewer& ServiceWindows::ShowTextViewer() {
    // An unloaded viewer may still await deletion; the pointer then simply moves on to the new
    // one.
    if (!Viewer()) viewer_ = new TextViewer(main_, *printer_);
    viewer_->ShowWindow();
    return *viewer_;
}

TextViewer* ServiceWindows::Viewer() const {
    // TextViewer removes entry 4 from the registry as it unloads, before its deferred deletion.
    return viewer_ && main_.session().windows.IsOpen(4) ? viewer_.data() : nullptr;
}

ColorListEditor* ServiceWindows::ColorEditor() const {
    return colorEditor_ && !colorEditor_->Unloaded() ? colorEditor_.data() : nullptr;
}

ColorListEditor& ServiceWindows::EnsureColorEditor() {
    if (!ColorEditor())
        colorEditor_ = new ColorListEditor(main_.session(), main_.host(), main_.area(), [this] { ApplyBackground(); });
    return *colorEditor_;
}

void ServiceWindows::ShowPrintPreview(const PaintedPicture& picture, const QString& caption, const QSize& ownerSize) {
    // The owner's size is used only when the preview is created; a later call on an open preview
    // just gives it the new picture and caption.
    if (!preview_) {
        preview_ = new PrintPreviewWindow(&main_, [this] { main_.setEnabled(true); });
        preview_->TakeOwnerSize(ownerSize);
    }
    preview_->Init(picture, caption, printer_->Device(), main_.session().messages());
}

PrintPreviewWindow* ServiceWindows::Preview() const { return preview_; }

void ServiceWindows::ApplyBackground() {
    const QColor background = ToQColor(main_.session().colors.Color(kColorBackground));
    main_.area()->setBackground(background);
    if (SchematicWindow* schematic = main_.Schematic()) schematic->Refresh();
}

}  // namespace korva
