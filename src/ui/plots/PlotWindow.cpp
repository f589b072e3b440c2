/*
 * Builds the common frame of a plot window (menu bar, tool bar, canvas) inside an MDI sub-window
 * and turns its events into engine work. Menu items and tool-bar buttons end in ChooseTool, which
 * hands the tool to the engine and sets the cursor it returns. Mouse signals from the canvas go
 * through the engine's tools, and a release ends in Redraw, which draws the source in
 * engine_.view. A window starts hidden, may be shown and hidden repeatedly, and ends with Unload,
 * after which unloaded_ makes showing and redrawing do nothing.
 */
#include "plots/PlotWindow.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "Session.h"
#include "app/ChildWindows.h"
#include "app/MainWindow.h"
#include "network/SchematicIcons.h"
#include "platform/QtServices.h"
#include "screens/DataEntryView.h"
#include "services/ColorList.h"
#include "services/ColorListEditor.h"
#include "services/GraphPrinting.h"
#include "services/PictureCopy.h"
#include "services/ServiceWindows.h"

namespace korva {

namespace {

struct ToolButton {
    const char* key;
    const char* tip;
    PlotTool tool;
};

// The order here is the order of the buttons. The key serves as icon name, object name and the
// text that ToolBarButton looks up, so a changed key must change for callers of Action too.
constexpr ToolButton kToolButtons[] = {
    {"Frame", "Frame Image", PlotTool::Frame},  {"ZoomIn", "Zoom In", PlotTool::ZoomIn},
    {"ZoomOut", "Zoom Out", PlotTool::ZoomOut}, {"Drag", "Drag Image", PlotTool::Drag},
    {"Pan", "Pan Image", PlotTool::Pan},        {"Pointer", "Pointer", PlotTool::Pointer},
};

}  // namespace

PlotWindow::PlotWindow(MainWindow& main, std::string formName, const QString& caption,
                       PlotStyle style)
    : engine_(style), main_(main), session_(main.session()), formName_(std::move(formName)) {
    setObjectName(ToQ(formName_));
    setWindowTitle(caption);
    body_ = new QVBoxLayout(this);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    menus_ = new QMenuBar(this);
    // Keeps the menus inside this window on platforms that would otherwise move them to a shared
    // system menu bar.
    menus_->setNativeMenuBar(false);
    body_->setMenuBar(menus_);

    toolBar_ = new QToolBar(this);
    toolBar_->setObjectName("GraphToolBar");
    toolBar_->setFixedHeight(DataEntryView::Px(385));
    for (const ToolButton& b : kToolButtons) {
        const QString key = b.key;
        QAction* a = toolBar_->addAction(ToolBarIcon(key), b.tip);
        a->setObjectName(key);
        a->setToolTip(b.tip);
        // The key is captured by value because the loop's string is gone by the time the button is
        // pressed.
        connect(a, &QAction::triggered, this, [this, key] { ToolBarButton(key); });
    }
    body_->addWidget(toolBar_);

    canvas_ = new PlotCanvas(this);
    // The stretch of 1 gives the canvas the height left over by the fixed tool bar.
    body_->addWidget(canvas_, 1);
    ConnectCanvas(canvas_);

    // A window is never smaller than 200 twips either way.
    sub_ = AddTopLevelChild(main_.area(), this, this,
                            QSize(DataEntryView::Px(200), DataEntryView::Px(200)));
    sub_->setWindowTitle(caption);
    // Derived constructors still have menus and pages to add, so nothing appears until ShowWindow.
    sub_->hide();
}

PlotWindow::~PlotWindow() = default;

// Call this once per canvas, since a second call would handle each event twice. The mouse handlers
// act on canvas_, not on the sender, so a window with several pictures must name the one in use
// through SetCanvas.
void PlotWindow::ConnectCanvas(PlotCanvas* canvas) {
    connect(canvas, &PlotCanvas::pressed, this, &PlotWindow::MousePress);
    connect(canvas, &PlotCanvas::moved, this, &PlotWindow::MouseMove);
    connect(canvas, &PlotCanvas::released, this, &PlotWindow::MouseRelease);
    connect(canvas, &PlotCanvas::doubleClicked, this, &PlotWindow::SpecifyColors);
    connect(canvas, &PlotCanvas::resized, this, [this] {
        // Deletion is deferred on unloading, so a resize can still arrive afterwards.
        if (!unloaded_) Resized();
    });
}

void PlotWindow::SetCanvas(PlotCanvas* canvas) {
    // A null canvas leaves the current one in place, so the methods here can use canvas_ without a
    // check.
    if (canvas) canvas_ = canvas;
}

QAction* PlotWindow::Action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

QMenu* PlotWindow::AddMenu(const QString& caption, const QString& objectName) {
    QMenu* menu = menus_->addMenu(caption);
    // The name goes on the menu's action rather than on the menu, because Action() searches for
    // QAction objects.
    menu->menuAction()->setObjectName(objectName);
    return menu;
}

QAction* PlotWindow::AddItem(QMenu* menu, const QString& caption, const QString& objectName) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(objectName);
    return a;
}

void PlotWindow::AddPrintAndExit(QMenu* file) {
    connect(AddItem(file, "&Print", "mnuPrint"), &QAction::triggered, this, &PlotWindow::Print);
    file->addSeparator();
    connect(AddItem(file, "E&xit", "mnuPreviousScreen"), &QAction::triggered, this,
            [this] { Exit(); });
}

void PlotWindow::AddEditMenu() {
    QMenu* edit = AddMenu("&Edit", "mnuEdit");
    connect(AddItem(edit, "&Frame", "mnuFrame"), &QAction::triggered, this, [this] { Frame(); });
    const std::pair<const char*, PlotTool> tools[] = {{"Zoom &In", PlotTool::ZoomIn},
                                                      {"Zoom &Out", PlotTool::ZoomOut},
                                                      {"&Drag", PlotTool::Drag},
                                                      {"&Pan", PlotTool::Pan},
                                                      {"P&ointer", PlotTool::Pointer}};
    // Runs parallel to tools by index: i = 2 pairs "&Drag" with "mnuDrag". An entry added to one
    // array needs its match in the other and a higher loop bound.
    const char* names[] = {"mnuZoomIn", "mnuZoomOut", "mnuDrag", "mnuPan", "mnuPointer"};
    for (std::size_t i = 0; i < 5; ++i) {
        const PlotTool tool = tools[i].second;
        connect(AddItem(edit, tools[i].first, names[i]), &QAction::triggered, this,
                [this, tool] { ChooseTool(tool); });
    }
    edit->addSeparator();
    connect(AddItem(edit, "&Copy To Clipboard", "mnuCopyToClipboard"), &QAction::triggered, this,
            &PlotWindow::CopyToClipboard);
}

void PlotWindow::AddHelp(const std::string& topic) {
    QAction* help = menus_->addAction("&Help");
    help->setObjectName("mnuHelp");
    connect(help, &QAction::triggered, this, [this, topic] {
        if (!topic.empty()) session_.help().ShowTopic(topic);
    });
}

void PlotWindow::ShowWindow(const QRect& normalPlace) {
    if (unloaded_ || !sub_) return;
    BringToFront(sub_, normalPlace);
}

void PlotWindow::HideWindow() {
    if (!sub_) return;
    // The restore comes before the hide, so that a maximised window is back in its normal state
    // while hidden.
    RestoreChildWindow(sub_);
    sub_->hide();
}

bool PlotWindow::IsShown() const {
    // unloaded_ is tested as well as the pointer, because the sub-window lives on for a while
    // between Unload and its deferred deletion.
    return !unloaded_ && sub_ && sub_->isVisible();
}

void PlotWindow::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    if (sub_) sub_->setWindowTitle(caption);
}

void PlotWindow::Redraw() {
    if (unloaded_) return;
    // The engine works on a copy that starts from the scene now shown, and the canvas takes the
    // result in one step.
    PlotScene scene = canvas_->Scene();
    engine_.Redraw(Source(), session_.colors, session_.messages(), scene);
    canvas_->SetScene(scene);
}

void PlotWindow::Frame() {
    canvas_->SetToolCursor(engine_.tools.Choose(PlotTool::Frame));
    // A default view makes the engine fit the data. It must be cleared before the virtual Redraw,
    // which would otherwise draw the old zoom again.
    engine_.view = {};
    Redraw();
}

void PlotWindow::ChooseTool(PlotTool tool) {
    if (tool == PlotTool::Frame) {
        Frame();
        return;
    }
    // Frame is handled above this test, so it works even when ToolsAct refuses the other tools.
    if (!ToolsAct()) return;
    canvas_->SetToolCursor(engine_.tools.Choose(tool));
}

void PlotWindow::ToolBarButton(const QString& key) {
    for (const ToolButton& b : kToolButtons)
        if (key == b.key) ChooseTool(b.tool);
}

int PlotWindow::BandColor() const {
    return session_.colors.Color(kColorForeground);
}

void PlotWindow::AddPrintedParts(ScenePicture& picture) const {
    picture.Add(canvas_->Scene(), canvas_->size());
}

void PlotWindow::Print() {
    ScenePicture picture;
    AddPrintedParts(picture);
    PrintPicture(main_.services().Printer(), session_.messages(), picture, printPlacement_);
}

void PlotWindow::CopyToClipboard() {
    CopyPictureToClipboard(session_.clipboard(), canvas_);
}

void PlotWindow::SpecifyColors() {
    if (unloaded_) return;
    // The window hides only if the editor opened. The form name is the key under which PlotWindows
    // registered the handler that shows it again.
    if (OpenColorEditor(main_.host(), session_, formName_)) HideWindow();
}

void PlotWindow::MousePress(MouseButton button, PlotPoint at) {
    const PressOutcome out = engine_.tools.Press(button, at, engine_.view);
    if (out.showReadout)
        canvas_->ShowReadout(ToQ(out.readout), out.at, session_.colors.Color(kColorForeground),
                             session_.colors.Color(kColorBackground));
}

void PlotWindow::MouseMove(PlotPoint at) {
    const MoveOutcome out = engine_.tools.Move(at);
    if (out.band) canvas_->ShowBand(out.from, out.to, BandColor());
}

void PlotWindow::MouseRelease(MouseButton button, PlotPoint at) {
    // The tool gets the same engine_.view that the Redraw below draws from, so a view changed by
    // the release shows at once.
    const ReleaseOutcome out = engine_.tools.Release(button, at, engine_.view);
    if (out.hideReadout) canvas_->HideReadout();
    if (out.eraseBand) canvas_->HideBand();
    // Every release redraws, whatever the tool.
    Redraw();
}

void PlotWindow::Unload() {
    if (unloaded_) return;
    // The hook runs while Unloaded() is still false, so an override can work with the window as a
    // loaded one.
    Unloading();
    unloaded_ = true;
    // The old value is put back at the end instead of false. When the program is already unloading
    // its forms, the flag goes true, true, true; when one window exits by itself, it goes false,
    // true, false.
    const bool was = session_.project.UnloadingForms;
    session_.project.UnloadingForms = true;
    QMdiSubWindow* sub = sub_;
    if (sub) {
        // From here on a close event of the sub-window no longer reaches eventFilter.
        sub->removeEventFilter(this);
        sub->hide();
        main_.area()->removeSubWindow(sub);
        // Deletion waits for the event loop because Unload can be running inside the sub-window's
        // own close event, through eventFilter.
        sub->deleteLater();
    }
    session_.project.UnloadingForms = was;
}

bool PlotWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched == sub_) {
        // Qt's own closing is stopped in both cases; the window goes through Unload or CloseBox
        // instead. CloseBox is virtual, so a window can do something other than Exit.
        event->ignore();
        if (session_.project.UnloadingForms) {
            Unload();
        } else {
            CloseBox();
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace korva
