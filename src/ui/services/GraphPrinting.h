// Printing a graph and its print preview. Print puts the picture on the printable area of the
// program's printer, fitted (services/PageFit: as large as the page less an inch each way
// allows, 0.75 inch from the left and 0.5 inch from the top) or at its own size in the
// top-left corner; the preview shows a sheet of the paper's proportions with the picture
// fitted to the whole paper in the same way.
//
// Any window that paints with QPainter uses them through a PaintedPicture:
//   PrintPicture(main.services().Printer(), session.messages(), WidgetPicture(graph));
//   main.services().ShowPrintPreview(WidgetPicture(graph), tabCaption, window()->size());
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "services/PaintedPicture.h"

class QLabel;
class QPrinter;

namespace korva {

class MessageService;
class ProgramPrinter;

// Where a printed picture lands on the printable area.
enum class PrintPlacement {
    FitToPage,  // the result graphs
    OwnSize,    // the plot windows: at the top-left corner, as large as on screen
};

// The box, in the printer's device pixels relative to its printable area, where a picture of
// this size on screen lands; nothing for a picture or a page without area.
std::optional<QRectF> PrintedPictureBox(QPrinter& printer, QSizeF pictureSize,
                                        PrintPlacement placement = PrintPlacement::FitToPage);

// The print dialog (page range, no selection, pages from 1), then the picture on one page.
// True when it was printed. A cancelled dialog prints nothing and says nothing; a failure
// shows "Unable to print graph, check printer." with the title "Printer Error".
bool PrintPicture(ProgramPrinter& printer, MessageService& messages, const PaintedPicture& picture,
                  PrintPlacement placement = PrintPlacement::FitToPage);

// "Print Preview" (frmGraphPP): a window of its own with a sheet that shows the printed page.
class PrintPreviewWindow : public QWidget {
    Q_OBJECT
public:
    // `closed` runs when the window is closed (File > Exit or its close box).
    PrintPreviewWindow(QWidget* owner, std::function<void()> closed);

    // Takes the size of the window whose picture it previews; done when it is loaded.
    void TakeOwnerSize(const QSize& size);
    // Lays the sheet out in the paper's proportions, paints the page and shows the window.
    // False, with "Unable to display preview." ("GraphicsPicture Preview Error") shown, when
    // the picture cannot be fitted.
    bool Init(const PaintedPicture& picture, const QString& caption, QPrinter& printer, MessageService& messages);

    QLabel* Sheet() const { return sheet_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* sheet_ = nullptr;
    QWidget* page_ = nullptr;
    std::function<void()> closed_;
};

}  // namespace korva
