/*
 * Lays out the raintable's ID, duration and title above its grid and connects them to a
 * RainfallTableScreen. The File commands call the screen's own file methods, and the menu bar
 * helper is given RefreshGrids as the callback that brings the grid in line with the model. Plot
 * first lets the screen check the table and opens nothing if the check fails.
 */
#include "screens/watershed/RainfallTableView.h"

#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>

#include "Session.h"
#include "screens/GridCellEditor.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "plots/PlotWindows.h"

namespace korva {

RainfallTableView::RainfallTableView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    auto& screen = static_cast<RainfallTableScreen&>(Model());
    QGroupBox* upper = AddFrame("Frame1", 120, 0, 7575, 1095);
    AddLabel("lblID", 240, 270, 960, 255, upper);
    AddTextBox("txtID", 1200, 240, 1095, 285, upper);
    FitIdBox("txtID");
    AddLabel("lblDuration", 4440, 270, 1680, 255, upper);
    AddTextBox("txtDuration", 6120, 240, 1095, 285, upper);
    AddLabel("lblTitle", 240, 630, 600, 255, upper);
    AddTextBox("txtTitle", 840, 600, 3255, 285, upper);

    QGroupBox* lower = AddFrame("Frame2", 120, 1080, 7575, 3855);
    QGroupBox* grid = AddFrame("grdTable", 210, 240, 7148, 3495, lower);
    table_ = PlaceGridBeforeNext(this, grid, screen, "grdTable", screen.editing);
    // Column 0 is a narrow leading column and the data columns count from 1, so the loop includes
    // kColumns itself. With five data columns the widths add up to 270 + 5 * 1315 = 6845 twips.
    table_->SetColumnWidthTwips(0, 270);
    for (int c = 1; c <= RainfallTableScreen::kColumns; ++c)
        table_->SetColumnWidthTwips(c, 1315);

    AddButtonRow();
    FollowRefusals();

    menuBar_ = AddGridScreenMenuBar(this, table_, ShiftItems("&Insert Row", "De&lete Row"),
                                    {{"&Open", [&screen] { screen.OpenFile(); }},
                                     {"Save &As ...", [&screen] { screen.SaveFileAs(); }},
                                     {"&Import", [&screen] { screen.ImportText(); }},
                                     {"&Export", [&screen] { screen.ExportText(); }}},
                                    false, [this] { RefreshGrids(); });
    Finish();
    SetTabOrder(WithButtonRow({"txtID", "txtDuration", "txtTitle", "grdTable"}));
}

void RainfallTableView::RefreshGrids() {
    // The grid is tested as well as the model, which covers a call made before the constructor has
    // placed it.
    if (table_ && !Detached()) table_->Refresh();
}

void RainfallTableView::PressPlot() {
    if (Detached()) return;
    // The check has to come before the plot window is asked for, so that a refused table is never
    // drawn.
    if (!static_cast<RainfallTableScreen&>(Model()).CheckTable(/*plotWording=*/true)) return;
    if (PlotWindows* plots = PlotWindowsOf(host())) plots->PlotTable(TablePlotKind::RainfallTable);
}

}  // namespace korva
