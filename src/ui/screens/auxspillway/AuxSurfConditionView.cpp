/*
 * Places the surface condition screen's entries and its grid, and sets the grid's column widths
 * again on each refresh. The grid editor works on the screen model's own editing object, so the
 * view keeps no copy of the data.
 */
#include "screens/auxspillway/AuxSurfConditionView.h"

#include <QGroupBox>

#include "screens/GridCellEditor.h"
#include "screens/auxspillway/AuxSurfConditionScreen.h"

namespace korva {

AuxSurfConditionView::AuxSurfConditionView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    auto& screen = static_cast<AuxSurfConditionScreen&>(Model());
    QGroupBox* top = AddFrame("Frame1", 120, 120, 7575, 1095);
    AddLabel("Label1", 360, 270, 2500, 255, top);
    AddTextBox("txtEnd", 2880, 240, 1215, 285, top);
    AddLabel("Label2", 360, 630, 2500, 255, top);
    AddTextBox("txtDiaSurface", 2880, 600, 1215, 285, top);
    AddCheckBox("MaintenanceCheck", 5160, 240, 1935, 615, top);
    QGroupBox* table = AddFrame("Frame2", 120, 1200, 7575, 3615);
    QGroupBox* grid = AddFrame("grdTable", 240, 240, 7090, 3135, table);
    table_ = PlaceGridBeforeNext(this, grid, screen, "grdTable", screen.editing);
    // The headings run over two lines.
    table_->SetHeadingHeightTwips(700);
    FinishGridScreen(table_, ShiftItems("&Insert Row", "Delete &Row"));
}

void AuxSurfConditionView::RefreshGrids() {
    // The table is null until the constructor has placed it.
    if (Detached() || !table_) return;
    table_->SetColumnWidthTwips(0, 310);
    // These widths are upper limits: this grid does not scroll sideways, so the editor narrows
    // columns that do not fit.
    for (int c = 1; c <= AuxSurfConditionScreen::kColumns; ++c) table_->SetColumnWidthTwips(c, 1085);
    table_->Refresh();
}

}  // namespace korva
