/*
 * Lays out the valley cross-section profile form and sizes the columns of its point grid. The grid
 * goes into the grdTable frame and is then handed to FinishGridScreen with the column commands.
 * Refreshing and plotting are both skipped once the view is detached.
 */
#include "screens/structure/CenterlineProfileView.h"

#include <QGroupBox>
#include <QHeaderView>

#include "screens/GridCellEditor.h"
#include "screens/structure/CenterlineProfileScreen.h"
#include "plots/PlotWindows.h"

namespace korva {

CenterlineProfileView::CenterlineProfileView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    // The model must be a CenterlineProfileScreen; the cast does not check it.
    auto& screen = static_cast<CenterlineProfileScreen&>(Model());
    QGroupBox* text = AddFrame("Frame1", 120, 120, 7575, 2535);
    AddLabel("Label1", 960, 660, 3000, 255, text);
    AddTextBox("txtAdjust", 3960, 600, 1455, 375, text);
    AddLabel("Label2", 720, 1380, 600, 255, text);
    AddTextBox("txtTitle", 1320, 1320, 5295, 375, text);
    QGroupBox* points = AddFrame("Frame2", 120, 2760, 7575, 2055);
    QGroupBox* grid = AddFrame("grdTable", 240, 360, 7100, 1455, points);
    table_ = PlaceGridBeforeNext(this, grid, screen, "grdTable", screen.editing);
    // The profile runs across: one column per point, scrolled sideways.
    table_->SetScrollsSideways(true);
    FinishGridScreen(table_, ShiftItems("&Insert Column", "De&lete Column"));
}

void CenterlineProfileView::RefreshGrids() {
    if (Detached() || !table_) return;
    // The loop sizes kPoints + 1 columns, because column 0 stands before the points and shares
    // their width.
    for (int c = 0; c <= CenterlineProfileScreen::kPoints; ++c) table_->SetColumnWidthTwips(c, 1140);
    table_->Refresh();
}

void CenterlineProfileView::PressPlot() {
    if (Detached()) return;
    if (PlotWindows* plots = PlotWindowsOf(host())) plots->PlotTable(TablePlotKind::CenterlineProfile);
}

}  // namespace korva
