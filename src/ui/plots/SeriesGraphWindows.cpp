/*
 * Graphs one tabulated quantity at a time, picked from checkable View items that mirror the flags
 * held in the plot. The base class reaches the derived window's plot through a pointer, so each
 * constructor calls BuildMenus before ShowItems. The loaders hand a table screen's grid to the
 * plot and redraw, while a chosen series goes to the plot first, then to the menu and the view.
 */
#include "plots/SeriesGraphWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "Session.h"
#include "app/MainWindow.h"
#include "app/ScreenHost.h"
#include "platform/QtServices.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/watershed/CrossSectionScreen.h"

namespace korva {

SeriesGraphWindow::SeriesGraphWindow(MainWindow& main, const char* formName, const QString& caption)
    : PlotWindow(main, formName, caption, PlotStyle{}) {}

void SeriesGraphWindow::BuildMenus(ElevationSeriesPlot& plot, const std::string& helpTopic) {
    // ShowItems and ChooseSeries use this pointer without a null check.
    series_ = &plot;
    QMenu* file = AddMenu("&File", "mnuFile");
    AddPrintAndExit(file);
    AddEditMenu();
    QMenu* view = AddMenu("&View", "mnuView");
    for (int s = 0; s < ElevationSeriesPlot::kSeries; ++s) {
        // Item names count from 1 and s from 0, so s = 0 makes mnuGraph(1).
        QAction* item = AddItem(view, ToQ(plot.series[static_cast<std::size_t>(s)].caption),
                                QString("mnuGraph(%1)").arg(s + 1));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, s] { ChooseSeries(s); });
        items_[static_cast<std::size_t>(s)] = item;
    }
    AddHelp(helpTopic);
}

void SeriesGraphWindow::ShowItems() {
    for (std::size_t s = 0; s < items_.size(); ++s) {
        items_[s]->setEnabled(series_->series[s].enabled);
        items_[s]->setChecked(series_->series[s].checked);
    }
}

void SeriesGraphWindow::ChooseSeries(int s) {
    series_->Check(s);
    // Qt has already flipped the clicked item's mark; setting them all from the plot restores
    // agreement, and setChecked does not emit triggered again.
    ShowItems();
    Frame();
}

StructureGraphWindow::StructureGraphWindow(MainWindow& main)
    : SeriesGraphWindow(main, kFormName, "Structure Graphs") {
    BuildMenus(plot_, "html/shel30z2.htm");
    ShowItems();
}

void StructureGraphWindow::LoadStructureData() {
    // The view is reset even when the screen or its grid is not found; the plot then redraws what
    // it held.
    engine_.view = {};
    if (const ScreenModel* screen = session().screens.Find(StructureTableScreen::kFormName))
        if (const GridModel* grid = screen->FindGrid("grdTable")) plot_.LoadStructureData(*grid);
    ShowItems();
    Redraw();
}

void StructureGraphWindow::Exit() {
    main().host().ShowScreen(StructureTableScreen::kFormName);
    Unload();
}

ReachGraphWindow::ReachGraphWindow(MainWindow& main)
    : SeriesGraphWindow(main, kFormName, "Reach Cross Section Graph") {
    BuildMenus(plot_, "html/shel73ji.htm");
    ShowItems();
    // Qt sends this for whichever sub-window becomes active, and with null when none is, hence the
    // test for this window's own.
    connect(main.area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub && sub == SubWindow() && !Unloaded()) Activated();
    });
}

bool ReachGraphWindow::Muskingum() const {
    // A null from Find stays null through the cast, so the answer is false without the screen.
    const auto* screen = dynamic_cast<const CrossSectionScreen*>(
        session().screens.Find(CrossSectionScreen::kFormName));
    return screen && screen->Muskingum();
}

void ReachGraphWindow::LoadReachGraphData() {
    if (const ScreenModel* screen = session().screens.Find(CrossSectionScreen::kFormName))
        if (const GridModel* grid = screen->FindGrid("grdTable"))
            plot_.LoadReachGraphData(*grid, Muskingum());
    Redraw();
}

void ReachGraphWindow::Activated() {
    plot_.Activate(Muskingum());
    ShowItems();
    Frame();
}

void ReachGraphWindow::Exit() {
    main().host().ShowScreen(CrossSectionScreen::kFormName);
    HideWindow();
}

void ReachGraphWindow::CloseBox() {
    // Exit only hides this window, so the unload has to follow.
    Exit();
    Unload();
}

}  // namespace korva
