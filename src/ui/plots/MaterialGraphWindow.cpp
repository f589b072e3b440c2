/*
 * Shows material boundaries as a graph and their legend as a second canvas in the same window, one
 * of the two at a time. Loading reads and checks the data, shows the window, sorts the boundaries
 * and then draws. The check mark of the Graph item is the state that tells which page is up, and
 * Frame and the tools depend on it. The legend page is redrawn along with the graph even while
 * hidden, because printing takes its scene.
 */
#include "plots/MaterialGraphWindow.h"

#include <QFontMetricsF>
#include <QMenu>
#include <QVBoxLayout>

#include "Session.h"
#include "app/MainWindow.h"
#include "app/ScreenHost.h"
#include "platform/QtServices.h"
#include "plots/PlotCanvas.h"

namespace korva {

MaterialGraphWindow::MaterialGraphWindow(MainWindow& main)
    : PlotWindow(main, kFormName, "Material Graph", MaterialPlotStyle()) {
    // A drag takes the drawing along with the pointer.
    engine_.tools.dragAcross = DragAcross::AgainstTravel;
    QMenu* file = AddMenu("&File", "mnuFile");
    AddPrintAndExit(file);
    AddEditMenu();
    QMenu* view = AddMenu("&View", "mnuView");
    viewGraph_ = AddItem(view, "&Graph", "mnuViewGraph");
    viewGraph_->setCheckable(true);
    viewGraph_->setChecked(true);
    connect(viewGraph_, &QAction::triggered, this, &MaterialGraphWindow::ViewGraph);
    viewLegend_ = AddItem(view, "&Legend", "mnuViewLegend");
    viewLegend_->setCheckable(true);
    connect(viewLegend_, &QAction::triggered, this, &MaterialGraphWindow::ViewLegend);
    QMenu* options = AddMenu("&Options", "mnuOptions");
    connect(AddItem(options, "Specify &Colors", "mnuSpecifyColors"), &QAction::triggered, this,
            &PlotWindow::SpecifyColors);
    AddHelp("html/shel1nou.htm");

    // The window is the canvas's parent and so deletes it. It starts hidden to match the menu,
    // where only Graph is checked.
    legend_ = new PlotCanvas(this);
    legend_->setObjectName("LegendPic");
    Body()->addWidget(legend_, 1);
    legend_->hide();
    connect(legend_, &PlotCanvas::clicked, this, &PlotWindow::SpecifyColors);
}

bool MaterialGraphWindow::GraphShown() const {
    return viewGraph_->isChecked();
}

// The checks stop at different stages: an invalid value returns before the window is shown,
// missing points leave only the legend page drawn, and crossing boundaries give a warning but are
// still plotted. dataLoaded is set just before the first full drawing, since Resized skips the
// graph without it.
bool MaterialGraphWindow::LoadMaterialGraphData() {
    const MaterialPlot::ReadOutcome read = plot_.Read(session().materials);
    if (!read.invalid.empty()) {
        session().messages().Warn("Data Check", read.invalid);
        return false;
    }
    SetCaption("Material Graph");
    ShowWindow();
    DrawLegendPage();
    if (!read.noPoints.empty()) {
        session().messages().Warn("Data Check", read.noPoints);
        return false;
    }
    const std::string crossing = plot_.Sort(engine_.view);
    if (!crossing.empty()) session().messages().Warn("Data Check", crossing);
    plot_.dataLoaded = true;
    Redraw();
    return true;
}

void MaterialGraphWindow::DrawLegendPage() {
    PlotScene page;
    plot_.DrawLegendPage(page, session().colors);
    legend_->SetScene(page);
}

// The width is a fraction of the graph's canvas, not of the legend page: a widest row of 120
// pixels on 800 gives 0.15. Without materials it is 0.
void MaterialGraphWindow::MeasureLegend() {
    const QFontMetricsF metrics(FontOf(kMaterialLegendFont));
    double widest = 0;
    for (int n = 0; n < static_cast<int>(plot_.materials.size()); ++n)
        widest = std::max(widest, metrics.horizontalAdvance(BytesToQ(plot_.LegendText(n))));
    plot_.legendTextWidth = widest / std::max(1, Canvas()->width());
}

void MaterialGraphWindow::Redraw() {
    MeasureLegend();
    PlotWindow::Redraw();
    DrawLegendPage();
}

// Calls the base class's Redraw directly, because the legend page and the measuring are already
// done here.
void MaterialGraphWindow::Resized() {
    DrawLegendPage();
    MeasureLegend();
    if (plot_.dataLoaded) PlotWindow::Redraw();
}

void MaterialGraphWindow::Frame() {
    if (!GraphShown()) return;
    PlotWindow::Frame();
}

// Clicking a checkable item flips it, so Graph clicked while the graph is up would lose its mark;
// both marks are therefore set outright. The old state must be read before that, as it decides
// whether a redraw is needed.
void MaterialGraphWindow::ViewGraph() {
    const bool wasLegend = viewLegend_->isChecked();
    viewGraph_->setChecked(true);
    viewLegend_->setChecked(false);
    if (wasLegend) Redraw();
    Canvas()->show();
    legend_->hide();
}

// Clearing the Graph mark makes GraphShown false, which stops Frame and the tools while the legend
// page is up.
void MaterialGraphWindow::ViewLegend() {
    Redraw();
    Canvas()->hide();
    legend_->show();
    viewGraph_->setChecked(false);
    viewLegend_->setChecked(true);
}

// The legend is given the graph canvas's size rather than its own, so both print at one width.
// This works because a scene's places are fractions that can be painted at any size.
void MaterialGraphWindow::AddPrintedParts(ScenePicture& picture) const {
    PlotWindow::AddPrintedParts(picture);
    picture.Add(legend_->Scene(), Canvas()->size());
}

void MaterialGraphWindow::Exit() {
    main().host().TryShowScreen(kMaterialScreen);
    Unload();
}

}  // namespace korva
