#include "screens/watershed/CrossSectionView.h"

#include <QGroupBox>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "app/ScreenHost.h"
#include "screens/GridCellEditor.h"
#include "screens/watershed/CrossSectionScreen.h"
#include "plots/PlotWindows.h"

namespace korva {

namespace {

CrossSectionScreen& Cross(ScreenModel& model) {
    return static_cast<CrossSectionScreen&>(model);
}

// Column widths in twips: the row numbers, then the data columns, which share the same width
// whether the table shows five or three of them.
constexpr int kRowNumberWidth = 330;
constexpr int kFiveColumnWidth = 1320;
constexpr int kThreeColumnWidth = 2200;

}  // namespace

CrossSectionView::CrossSectionView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : WatershedView(host, std::move(model)) {
    CrossSectionScreen& screen = Cross(Model());
    AddLabel("lblReachID", 240, 210, 900);
    AddLabel("txtReachID", 1140, 210, 1200);
    AddCheckBox("chkDetailedOutput", 3240, 195, 3600, 285);

    QGroupBox* grid = AddFrame("grdTable", 240, 600, 7215, 4320);
    table_ = PlaceGridBeforeNext(this, grid, screen, "grdTable", screen.editing);
    // The headings take two lines: the quantity and its unit.
    table_->SetHeadingHeightTwips(450);

    AddButtonRow();
    FollowRefusals();

    menuBar_ =
        AddGridScreenMenuBar(this, table_,
                             {{"&Insert Row", QKeySequence("Ctrl+I"), GridCommand::InsertRow},
                              {"Delete &Row", QKeySequence("Ctrl+D"), GridCommand::DeleteRow},
                              {"", {}, GridCommand::Separator},
                              {"I&nsert Cell", QKeySequence("Ctrl+N"), GridCommand::InsertCell},
                              {"D&elete Cell", QKeySequence("Ctrl+E"), GridCommand::DeleteCell}},
                             {{"&Open", [&screen] { screen.OpenFile(); }},
                              {"Save &As ...", [&screen] { screen.SaveAs(); }},
                              {"Import", [&screen] { screen.Import(); }},
                              {"Export", [&screen] { screen.Export(); }}},
                             true, [this] { RefreshTable(); });
    Finish();
    SetTabOrder(WithButtonRow({"chkDetailedOutput", "grdTable"}));

    // Each activation lays the table out by the routing method; the screen host activates the
    // model first, so this runs on the table the model has just shaped.
    RefreshOnActivation([this] { RefreshTable(); });
    RefreshTable();
}

void CrossSectionView::RefreshTable() {
    if (Detached() || !table_) return;
    const int columns = Cross(Model()).Table().Cols() - 1;
    table_->SetColumnWidthTwips(0, kRowNumberWidth);
    for (int c = 1; c <= columns; ++c)
        table_->SetColumnWidthTwips(c, columns == 5 ? kFiveColumnWidth : kThreeColumnWidth);
    table_->Refresh();
}

void CrossSectionView::RefreshGrids() {
    if (table_ && !Detached()) table_->Refresh();
}

void CrossSectionView::showEvent(QShowEvent* event) {
    WatershedView::showEvent(event);
    RefreshTable();
    // A window that is already the active one is activated right after it is shown, without
    // the area's signal: the table follows once that has run.
    QTimer::singleShot(0, this, [this] { RefreshTable(); });
}

void CrossSectionView::PressPlot() {
    if (Detached()) return;
    if (PlotWindows* plots = PlotWindowsOf(host())) plots->PlotReachSection();
}

}  // namespace korva
