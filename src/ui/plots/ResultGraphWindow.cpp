#include "plots/ResultGraphWindow.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "Session.h"
#include "app/MainWindow.h"
#include "app/WindowsMenu.h"
#include "network/ChildWindowArrangement.h"
#include "platform/QtServices.h"
#include "screens/DataEntryView.h"
#include "services/ColorList.h"
#include "services/PictureCopy.h"
#include "services/ServiceWindows.h"
#include "text/RecordText.h"

namespace korva {

namespace {

using graphs::kGraphCount;

// The window's own back colour, which shows where no page is drawn.
const QColor kWindowGrey(0xC0, 0xC0, 0xC0);
// Neither side of the window goes below 2000 twips.
constexpr int kMinFormSize = 2000;

bool ValidGraph(int graph) { return graph >= 1 && graph <= kGraphCount; }

std::size_t At(int graph) { return static_cast<std::size_t>(graph); }

// The hourglass while a run is opened or a page drawn anew.
class WaitCursor {
  public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void PaintGrey(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kWindowGrey);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

}  // namespace

ResultGraphWindow::ResultGraphWindow(MainWindow& main)
    : PlotWindow(main, kFormName, "Graphs", graphs::ResultPageStyle()) {
    BuildMenus();

    tabs_ = new QTabBar(this);
    tabs_->setObjectName("GraphTab");
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    tabs_->setElideMode(Qt::ElideNone);
    for (int g = 1; g <= kGraphCount; ++g) {
        tabs_->addTab(ToQ(model_.TabCaptionOf(g)));
        tabs_->setTabEnabled(g - 1, false);
    }
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) { ChooseTab(index + 1); });

    // The pages: one picture for every page but the erosion page, which lies in a scroll area
    // of its own; the window's grey where no page is drawn.
    picture_ = Canvas();
    Body()->removeWidget(picture_);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName("GraphPages");
    PaintGrey(pages_);
    empty_ = new QWidget(pages_);
    PaintGrey(empty_);
    erosionArea_ = new QScrollArea(pages_);
    erosionArea_->setObjectName("ASErosionPic1");
    erosionArea_->setFrameShape(QFrame::NoFrame);
    erosionArea_->setWidgetResizable(false);
    PaintGrey(erosionArea_);
    erosionPicture_ = new PlotCanvas;
    erosionPicture_->setObjectName("ASErosionPic2");
    erosionArea_->setWidget(erosionPicture_);
    ConnectCanvas(erosionPicture_);
    pages_->addWidget(empty_);
    pages_->addWidget(picture_);
    pages_->addWidget(erosionArea_);
    pages_->setCurrentWidget(empty_);
    Body()->addWidget(tabs_);
    Body()->addWidget(pages_, 1);
    pages_->installEventFilter(this);

    SubWindow()->setMinimumSize(DataEntryView::Px(kMinFormSize), DataEntryView::Px(kMinFormSize));
    stale_.fill(true);
    SelectTab(current_);
    SetCanvas(erosionPicture_);
    // The tools as the window loads: a press starts a zoom box and shows the read-out. A drag
    // takes the page along with the pointer; Print fits the page to the paper.
    engine_.tools.state.zoomArmed = true;
    engine_.tools.state.pointer = true;
    engine_.tools.dragAcross = DragAcross::AgainstTravel;
    printPlacement_ = PrintPlacement::FitToPage;

    session().windows.AddData(kWindowNumber);
    this->main().FindFormToBuildItems();
}

ResultGraphWindow::~ResultGraphWindow() = default;

void ResultGraphWindow::BuildMenus() {
    QMenu* file = AddMenu("&File", "mnufile");
    connect(AddItem(file, "Save &As...", "mnuSaveAs"), &QAction::triggered, this, &ResultGraphWindow::SaveAs);
    connect(AddItem(file, "Print Pre&view ...", "mnuPP"), &QAction::triggered, this,
            &ResultGraphWindow::PrintPreview);
    connect(AddItem(file, "&Print...", "mnuPrint"), &QAction::triggered, this, &PlotWindow::Print);
    file->addSeparator();
    connect(AddItem(file, "E&xit", "mnuExit"), &QAction::triggered, this, &ResultGraphWindow::Exit);

    AddEditMenu();

    QMenu* view = AddMenu("&View", "mnuView");
    materialItem_ = AddItem(view, "&Material Properties", "mnuMaterialProperties");
    materialItem_->setCheckable(true);
    connect(materialItem_, &QAction::triggered, this, &ResultGraphWindow::ToggleMaterialProperties);
    view->addSeparator();
    for (int item = 1; item <= kGraphCount; ++item) {
        const int graph = graphs::GraphOfViewItem(item);
        QAction* a = AddItem(view, "Graph", QString("mnuGraph(%1)").arg(item));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, graph] { ShowGraph(graph); });
        viewItems_[At(graph)] = a;
    }

    windows_ = AddWindowsMenu(Menus(), main(), this, Arrangement::TileVertical, kWindowNumber);

    AddHelp("html\\korv1ylv.htm");
}

void ResultGraphWindow::RefreshWindowsMenu() {
    RefreshWindowListItems(windows_, session().windows, kWindowNumber);
}

// ---------------------------------------------------------------------------------------------
// The run.

void ResultGraphWindow::OpenRun(const std::string& controlFile) {
    openFileName_ = controlFile;
    GetGraphToOpen();
}

void ResultGraphWindow::GetGraphToOpen() {
    if (Unloaded() || !session().windows.IsOpen(kWindowNumber)) return;
    const WaitCursor wait;
    const int rows = session().runs.summary.SummaryRowCount();
    model_.Open(openFileName_, rows);
    SetCaption(ToQ(model_.Caption()));
    Reinitialise();
    // Opening ends with Frame, which draws the first page with data in its data's extents.
    if (rows > 0) Frame();
}

void ResultGraphWindow::Reinitialise() {
    // The captions and the pages offered follow the model, which never withdraws a page of the
    // run shown before; everything of another run goes: views and pictures. The same run's
    // pages keep theirs until they are drawn again from the files as they stand now.
    {
        const QSignalBlocker quiet(tabs_);
        for (int g = 1; g <= kGraphCount; ++g) {
            const QString caption = ToQ(model_.TabCaptionOf(g));
            tabs_->setTabText(g - 1, caption);
            tabs_->setTabEnabled(g - 1, model_.Offered(g));
            viewItems_[At(g)]->setText(caption);
            viewItems_[At(g)]->setVisible(model_.Offered(g));
        }
    }
    if (!model_.SameRun()) {
        stored_.fill(PlotView{});
        PlotScene blank;
        blank.background = session().colors.Color(kColorBackground);
        scenes_.fill(blank);
        picture_->SetScene(blank);
        erosionPicture_->SetScene(blank);
        drawn_.fill(false);
    }
    stale_.fill(true);
    engine_.view = {};
    current_ = model_.Current();
    SelectTab(current_);
    ShowPicture(current_);
}

bool ResultGraphWindow::Offered(int graph) const { return model_.Offered(graph); }

void ResultGraphWindow::MakeAvailable(int graph) {
    tabs_->setTabEnabled(graph - 1, true);
    viewItems_[At(graph)]->setVisible(true);
}

// ---------------------------------------------------------------------------------------------
// Pages.

PlotCanvas* ResultGraphWindow::CanvasOf(int graph) const { return graph == 2 ? erosionPicture_ : picture_; }

PlotCanvas* ResultGraphWindow::PictureOf(int graph) const { return ValidGraph(graph) ? CanvasOf(graph) : nullptr; }

bool ResultGraphWindow::PictureShown(int graph) const {
    if (!ValidGraph(graph) || !drawn_[At(graph)] || graph != current_) return false;
    return pages_->currentWidget() == (graph == 2 ? static_cast<QWidget*>(erosionArea_) : picture_);
}

const PlotView& ResultGraphWindow::StoredView(int graph) const {
    static const PlotView kNone;
    return ValidGraph(graph) ? stored_[At(graph)] : kNone;
}

bool ResultGraphWindow::Stale(int graph) const { return ValidGraph(graph) && stale_[At(graph)]; }

QAction* ResultGraphWindow::ViewItem(int graph) const { return ValidGraph(graph) ? viewItems_[At(graph)] : nullptr; }

void ResultGraphWindow::SelectTab(int graph) {
    if (!ValidGraph(graph)) return;
    const QSignalBlocker quiet(tabs_);
    tabs_->setCurrentIndex(graph - 1);
}

void ResultGraphWindow::ShowPicture(int graph) {
    if (!ValidGraph(graph)) return;
    PlotCanvas* canvas = CanvasOf(graph);
    canvas->HideReadout();
    canvas->HideBand();
    SetCanvas(canvas);
    if (!drawn_[At(graph)]) {
        pages_->setCurrentWidget(empty_);
        return;
    }
    if (graph == 2) SizeErosionPicture();
    canvas->SetScene(scenes_[At(graph)]);
    pages_->setCurrentWidget(graph == 2 ? static_cast<QWidget*>(erosionArea_) : picture_);
}

void ResultGraphWindow::SizeErosionPicture() {
    // The page takes the window's client area under the tab strip. The stack sizes only the
    // page on show, so the scroll area is given that size here, whether it is on show or not;
    // its own size may be that of a window long since resized.
    const QSize page = pages_->contentsRect().size();
    if (erosionArea_->size() != page) erosionArea_->resize(page);
    // The erosion picture is as high as the page, and while the material table is shown the
    // chosen multiple of that; it is never grown from its own height.
    const int pageHeight = std::max(1, page.height());
    const int height = graphs::ErosionPictureHeight(pageHeight, materialProperties_, scrollSize_);
    int width = page.width();
    if (height > pageHeight) width -= erosionArea_->verticalScrollBar()->sizeHint().width();
    erosionPicture_->resize(std::max(1, width), std::max(1, height));
}

bool ResultGraphWindow::ReDrawGraph(int graph) {
    if (!ValidGraph(graph) || openFileName_.empty() || Unloaded()) return false;
    source_.page = model_.Page(graph);
    if (!source_.page) {
        // Nothing to draw: the picture keeps what it shows, the page on show keeps its view.
        engine_.view = stored_[At(current_)];
        return false;
    }
    MakeAvailable(graph);
    current_ = graph;
    model_.SetCurrent(graph);
    SelectTab(graph);
    if (graph == 2) {
        SizeErosionPicture();
    } else {
        // The stack sizes only the page on show: the picture takes the page's size now, so that
        // the legend is measured at the width the page is shown at.
        const QSize page = pages_->contentsRect().size();
        if (picture_->size() != page) picture_->resize(page);
    }
    MeasureLegend(graph);
    PlotScene scene = scenes_[At(graph)];
    engine_.Redraw(source_, session().colors, session().messages(), scene);
    scenes_[At(graph)] = scene;
    drawn_[At(graph)] = true;
    stale_[At(graph)] = false;
    stored_[At(graph)] = engine_.view;
    ShowPicture(graph);
    return true;
}

void ResultGraphWindow::MeasureLegend(int graph) {
    source_.legendWidth = 0;
    if (!source_.page || source_.page->legend == graphs::LegendKind::None) return;
    const QFontMetricsF metrics(FontOf(engine_.style.numberFont));
    double widest = 0;
    for (const graphs::LegendRow& row : source_.page->legendRows)
        widest = std::max(widest, metrics.horizontalAdvance(ToQ(row.text)));
    source_.legendWidth = widest / std::max(1, CanvasOf(graph)->width());
}

void ResultGraphWindow::Redraw() {
    if (!ReDrawGraph(current_)) ShowPicture(current_);
}

void ResultGraphWindow::ChooseTab(int graph) {
    if (!ValidGraph(graph) || Unloaded()) return;
    current_ = graph;
    model_.SetCurrent(graph);
    SelectTab(graph);
    engine_.view = stored_[At(graph)];
    if (stale_[At(graph)]) {
        const WaitCursor wait;
        if (ReDrawGraph(graph)) return;
    }
    ShowPicture(graph);
}

void ResultGraphWindow::ShowGraph(int graph) {
    if (!ValidGraph(graph) || Unloaded()) return;
    current_ = graph;
    model_.SetCurrent(graph);
    SelectTab(graph);
    engine_.view = stored_[At(graph)];
    Redraw();
}

void ResultGraphWindow::Resized() {
    const QSize size = pages_->size();
    if (size == handledSize_) return;
    handledSize_ = size;
    // Every page is drawn again at the new size when it is next shown; the page on show now.
    stale_.fill(true);
    SizeErosionPicture();
    if (!model_.Offered(current_)) return;
    const WaitCursor wait;
    engine_.view = stored_[At(current_)];
    Redraw();
}

bool ResultGraphWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pages_ && event->type() == QEvent::Resize && !Unloaded()) Resized();
    return PlotWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// Tools and commands.

void ResultGraphWindow::SyncCursors() {
    PlotCanvas* other = Canvas() == picture_ ? erosionPicture_ : picture_;
    if (Canvas()->testAttribute(Qt::WA_SetCursor)) {
        other->setCursor(Canvas()->cursor());
    } else {
        other->unsetCursor();
    }
}

void ResultGraphWindow::ChooseTool(PlotTool tool) {
    PlotWindow::ChooseTool(tool);
    SyncCursors();
}

void ResultGraphWindow::Frame() {
    PlotWindow::Frame();
    SyncCursors();
}

void ResultGraphWindow::MousePress(MouseButton button, PlotPoint at) {
    // A right press on the read-out takes it away.
    QLineEdit* readout = Canvas()->Readout();
    if (button == MouseButton::Right && readout->isVisible() &&
        readout->geometry().contains(Canvas()->ToPixel(at).toPoint())) {
        Canvas()->HideReadout();
        return;
    }
    PlotWindow::MousePress(button, at);
}

void ResultGraphWindow::ToggleMaterialProperties() {
    if (materialProperties_) {
        materialProperties_ = false;
    } else {
        materialProperties_ = true;
        const auto answer = session().messages().Ask(
            "Scroll Size", "Enter scroll screen height as a multiple of current screen height (1-3):", "2");
        // An answer that is not a number keeps the multiple the window had.
        if (answer)
            if (const auto size = graphs::ScrollSizeFromAnswer(*answer)) scrollSize_ = *size;
    }
    materialItem_->setChecked(materialProperties_);
    model_.ShowMaterialTable(materialProperties_);
    Frame();
}

void ResultGraphWindow::SaveAs() {
    const FileDialogRequest request = FileDialogRequest::ForBitmapSave("Save As");
    const std::string path = session().files().SaveFile(request);
    if (Trim(path).empty()) return;
    std::string error;
    if (!SaveImageAsBitmap(Canvas()->Image(), path, &error))
        session().messages().Warn("Save As", "The graph cannot be saved as " + path + ": " + error);
}

void ResultGraphWindow::PrintPreview() {
    ScenePicture picture;
    AddPrintedParts(picture);
    main().services().ShowPrintPreview(picture, ToQ(model_.TabCaptionOf(current_)), size());
}

void ResultGraphWindow::ColorsChanged() {
    ShowWindow();
    stale_.fill(true);
    if (!model_.Offered(current_)) return;
    engine_.view = stored_[At(current_)];
    Redraw();
}

void ResultGraphWindow::Exit() { Unload(); }

void ResultGraphWindow::Unloading() {
    session().windows.RemoveData(kWindowNumber);
    main().FindFormToBuildItems();
}

}  // namespace korva
