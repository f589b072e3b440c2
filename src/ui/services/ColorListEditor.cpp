/*
 * Edits the session's colour list through a painted legend. A press is converted to legend units
 * and kept, the double click that follows emits it, and PickAt turns it into an entry and a chosen
 * colour. Changes go straight into session_.colors, which the legend reads again when it paints,
 * so no second copy has to be kept in step. Opening and leaving meet in colors.callerName:
 * OpenColorEditor stores it, and Exit reads it to bring that window back before the editor is
 * deleted.
 */
#include "services/ColorListEditor.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "Session.h"
#include "app/ChildWindows.h"
#include "app/ScreenHost.h"
#include "files/FileIo.h"
#include "platform/QtServices.h"
#include "screens/DataEntryView.h"
#include "services/ColorLegend.h"
#include "services/ColorListFile.h"

namespace korva {

namespace {

constexpr const char* kEditorForm = "frmUpdateColors";

FileDialogRequest ColorListRequest(const Session& session, const char* title) {
    FileDialogRequest r = FileDialogRequest::ForFiles(title, " Color List Files (*.TXT)", "*.TXT");
    r.folder = session.installDir;
    return r;
}

}  // namespace

bool OpenColorEditor(ScreenHost& host, Session& session, const std::string& callerName) {
    // Stored before the host is asked, and left in place even when the editor could not be shown.
    session.colors.callerName = callerName;
    return host.TryShowScreen(kEditorForm);
}

ColorLegendPicture::ColorLegendPicture(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName("LegendPic");
    setAutoFillBackground(false);
    setMinimumSize(1, 1);
}

// Scales by the widget's current size: in a widget 240 pixels wide, x = 60 becomes 60 * 120 / 240
// = 30 units. The lower bound of 1 keeps a widget without area from dividing by zero.
QPointF ColorLegendPicture::ToLegend(const QPointF& pixel) const {
    return {pixel.x() * kLegendWidth / std::max(1, width()), pixel.y() * kLegendHeight / std::max(1, height())};
}

QPointF ColorLegendPicture::ToPixel(const QPointF& legend) const {
    return {legend.x() * width() / kLegendWidth, legend.y() * height() / kLegendHeight};
}

void ColorLegendPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    QFont small = font();
    // The font is set in points, so the labels keep their size while the swatches grow with the
    // window.
    small.setPointSizeF(6);
    p.setFont(small);
    const QFontMetricsF metrics(small, this);
    for (int e = 0; e < kColorEntries; ++e) {
        const QColor color = ToQColor(session_.colors.Color(e));
        // Rows are 5 units apart and a swatch is 4 high, which leaves a gap of 1: entry 2 runs
        // from 16 to 20, entry 3 starts at 21.
        const QRectF box(ToPixel({3, 6.0 + 5 * e}), ToPixel({5, 10.0 + 5 * e}));
        p.setPen(color);
        p.setBrush(color);
        p.drawRect(box);
        p.setPen(Qt::black);
        const QPointF at = ToPixel({5, 6.5 + 5 * e});
        // drawText places the baseline, so the ascent is added to make the row's Y the top of the
        // text.
        p.drawText(QPointF(at.x(), at.y() + metrics.ascent()),
                   ToQ(LegendLabel(e, session_.colors, session_.materials)));
    }
}

void ColorLegendPicture::mousePressEvent(QMouseEvent* event) {
    const QPointF at = ToLegend(event->position());
    pressed_ = QPointF(at.x(), LegendPressY(at.y()));
    QWidget::mousePressEvent(event);
}

// Qt delivers the second press of a pair here and not to mousePressEvent, so pressed_ still holds
// the point of the first press.
void ColorLegendPicture::mouseDoubleClickEvent(QMouseEvent*) { emit entryDoubleClicked(pressed_); }

ColorListEditor::ColorListEditor(Session& session, ScreenHost& host, QMdiArea* area,
                                 std::function<void()> applyBackground)
    : session_(session), host_(host), applyBackground_(std::move(applyBackground)) {
    setObjectName(kEditorForm);
    setWindowTitle("Update Colors");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menus_ = new QMenuBar(this);
    layout->addWidget(menus_);
    legend_ = new ColorLegendPicture(session_, this);
    layout->addWidget(legend_, 1);
    connect(legend_, &ColorLegendPicture::entryDoubleClicked, this, &ColorListEditor::PickAt);

    const MenuItems add(this);
    QMenu* file = AddNamedMenu(menus_, "&File", "mnuFile");
    add(file, "mnuOpen", "&Open Color List", [this] { OpenColorList(); });
    add(file, "mnuSaveAs", "&Save Color List", [this] { SaveColorList(); });
    add(file, "mnuRestoreDefaults", "&Restore Defaults", [this] { RestoreDefaults(); });
    file->addSeparator()->setObjectName("mnuNull");
    add(file, "mnuExit", "E&xit", [this] { Exit(); });
    AddHelpItem(menus_, "mnuHelp", this, session_, "html\\specify_colors.htm");

    sub_ = AddTopLevelChild(area, this, this);
    sub_->setWindowTitle(windowTitle());
    // The signal carries null when no sub-window is active, and sub_ turns null once its window is
    // gone. Without the test of w those two would compare equal and redraw.
    connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        if (w && w == sub_) Redraw();
    });
}

ColorListEditor::~ColorListEditor() = default;

void ColorListEditor::ShowWindow() {
    BringToFront(sub_);
    Redraw();
}

void ColorListEditor::HideWindow() {
    if (sub_) sub_->hide();
}

void ColorListEditor::Redraw() {
    // Has to come before the repaint, because paintEvent builds the row labels from these
    // materials.
    PrepareLegendMaterials(session_.colors, session_.materials);
    legend_->update();
}

void ColorListEditor::PickAt(QPointF legendPoint) {
    const int entry = LegendEntryAt(legendPoint.x(), legendPoint.y());
    // A point that belongs to no row gives a negative entry and opens no picker.
    if (entry < 0) return;
    ColorList& colors = session_.colors;
    const int chosen = session_.pickers().PickColor(colors.Color(entry), colors.CustomColors());
    // A negative choice leaves the entry's colour as it was.
    if (chosen >= 0) colors.SetPicked(entry, chosen, session_.settings());
    Redraw();
}

void ColorListEditor::OpenColorList() {
    const std::string path = session_.files().OpenFile(ColorListRequest(session_, "Open File"));
    if (path.empty()) return;
    const std::optional<std::string> bytes = ReadFileBytes(path);
    // The lines are taken in turn: a short file changes the entries it holds, and the lines
    // before one at fault keep what they set, the entries from that line on keep their colours.
    // The legend shows the list as it now stands, also after a line at fault, so that the user
    // sees which entries the file changed.
    bool fault = !bytes;
    if (bytes) {
        const ColorListReading read = ParseColorListFile(*bytes, session_.colors.Table());
        // Set before the error is looked at. SetPicked and RestoreDefaults are handed the settings
        // as well, this call is not.
        session_.colors.SetAll(read.table);
        Redraw();
        fault = !read.error.empty();
    }
    // An unreadable file and a line at fault share this one warning; a cancelled dialog has
    // already returned without any.
    if (fault) session_.messages().Warn("Error Message", "Open File Error");
}

void ColorListEditor::SaveColorList() {
    const std::string path = session_.files().SaveFile(ColorListRequest(session_, "Save File"));
    if (path.empty()) return;
    if (!WriteFileAtomic(path, ColorListFileText(session_.colors.Table())))
        session_.messages().Warn("Error Message", "Save File Error");
}

void ColorListEditor::RestoreDefaults() {
    session_.colors.RestoreDefaults(session_.settings());
    Redraw();
}

void ColorListEditor::Exit() {
    // The steps below run once. After them the sub-window is hidden and waiting for deletion, and
    // Unloaded() reports true.
    if (exiting_) return;
    exiting_ = true;
    // A copy, so that showing another window cannot change the name while it is in use.
    const std::string caller = session_.colors.callerName;
    // A name that is no known opener shows nothing, but the editor is still unloaded.
    if (IsColorEditorOpener(caller)) host_.TryShowScreen(caller);
    if (applyBackground_) applyBackground_();
    // While the flag is up, eventFilter lets a close event through instead of calling Exit. The
    // old value is put back, not false, so that an unload already under way stays marked.
    const bool wasUnloading = session_.project.UnloadingForms;
    session_.project.UnloadingForms = true;
    QMdiSubWindow* sub = sub_;
    sub->removeEventFilter(this);
    sub->hide();
    // Deletion is deferred because Exit can be running inside the sub-window's own close event,
    // and deleting it here would destroy an object still in use further up the call stack.
    sub->deleteLater();
    session_.project.UnloadingForms = wasUnloading;
}

bool ColorListEditor::eventFilter(QObject* watched, QEvent* event) {
    // The type first: while the window is being destroyed its children's removal passes here,
    // and the window must not be looked at as a sub-window then.
    if (event->type() == QEvent::Close && watched == sub_) {
        // The close box leaves the editor as Exit does, unless the program is unloading it.
        if (!session_.project.UnloadingForms) {
            // Refused and swallowed, so the sub-window does not handle the close itself and its
            // removal is left to Exit.
            event->ignore();
            Exit();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace korva
