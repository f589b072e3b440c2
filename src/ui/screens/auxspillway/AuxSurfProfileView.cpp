/*
 * Lays out the surface profile form and sizes the columns of its point grid. The constructor adds
 * the framed controls first, then places the grid in the grdTable frame and hands it to
 * FinishGridScreen together with the column insert and delete commands. RefreshGrids and PressPlot
 * do nothing once the view is detached, and RefreshGrids also needs the grid to exist.
 */
#include "screens/auxspillway/AuxSurfProfileView.h"

#include <QGroupBox>

#include "plots/PlotWindows.h"
#include "screens/GridCellEditor.h"
#include "screens/auxspillway/AuxSurfProfileScreen.h"

namespace korva {

AuxSurfProfileView::AuxSurfProfileView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    // The cast is unchecked, so this view must be built with an AuxSurfProfileScreen as its model.
    auto& screen = static_cast<AuxSurfProfileScreen&>(Model());
    QGroupBox* options = AddFrame("Frame1", 120, 120, 7575, 1215);
    AddOption("optEnter", 720, 320, 6375, 375, options);
    AddOption("optExist", 720, 680, 5775, 375, options);
    QGroupBox* profile = AddFrame("Frame2", 120, 1320, 7575, 2895);
    AddLabel("Label1", 480, 310, 2400, 255, profile);
    AddTextBox("txtTopsoil", 3000, 280, 1335, 285, profile);
    AddLabel("Label2", 480, 750, 1500, 255, profile);
    AddTextBox("txtUserLabel", 2040, 720, 4815, 285, profile);
    AddLabel("Label3", 240, 1170, 1500, 255, profile);
    QGroupBox* grid = AddFrame("grdTable", 240, 1480, 7215, 1300, profile);
    table_ = PlaceGridBeforeNext(this, grid, screen, "grdTable", screen.editing);
    table_->SetScrollsSideways(true);
    QGroupBox* barrier = AddFrame("Frame3", 120, 4200, 7575, 735);
    AddCheckBox("chkBarrier", 720, 280, 1815, 255, barrier);
    AddTextBox("txtBarrier", 2760, 250, 1335, 285, barrier);
    FinishGridScreen(table_, ShiftItems("&Insert Column", "&Delete Column"));
}

void AuxSurfProfileView::RefreshGrids() {
    if (Detached() || !table_) return;
    // The row titles take the room they need; every point column is 1100 twips wide.
    table_->SetColumnWidthTwips(0, 1500);
    // Column 0 holds the row titles, so the points run from 1 through kPoints inclusive; ending at
    // c < kPoints would leave the last point's column unsized.
    for (int c = 1; c <= AuxSurfProfileScreen::kPoints; ++c) table_->SetColumnWidthTwips(c, 1100);
    table_->Refresh();
}

void AuxSurfProfileView::PressPlot() {
    if (Detached()) return;
    if (PlotWindows* plots = PlotWindowsOf(host())) plots->PlotTable(TablePlotKind::SurfaceProfile);
}

}  // namespace korva
