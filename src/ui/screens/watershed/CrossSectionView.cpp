#include "screens/watershed/CrossSectionView.h"

#include <QGroupBox>
#include <QHeaderView>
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
    : DataEntryView(host, std::move(model)) {
    CrossSectionScreen& screen = Cross(Model());
    AddLabel("lblReachID", 240, 210, 900);
    AddLabel("txtReachID", 1140, 210, 1200);
    AddCheckBox("chkDetailedOutput", 3240, 195, 3600, 285);

    QGroupBox* grid = AddFrame("grdTable", 240, 600, 7215, 4320);
    table_ = PlaceGrid(grid, screen, "grdTable", screen.editing);
    // The headings take two lines: the quantity and its unit.
    table_->horizontalHeader()->setFixedHeight(Px(450));
    connect(table_, &GridCellEditor::focusNextRequested, this, [this] { FocusControl("cmdNext"); });

    AddButtonRow();

    menuBar_ = new QMenuBar(this);
    QMenu* file = menuBar_->addMenu("&File");
    auto command = [this, file](const char* caption, void (CrossSectionScreen::*run)()) {
        connect(file->addAction(caption), &QAction::triggered, this, [this, run] {
            if (Detached()) return;
            (Cross(Model()).*run)();
            if (Detached()) return;
            Render();
            RefreshTable();
        });
    };
    command("&Open", &CrossSectionScreen::OpenFile);
    command("Save &As ...", &CrossSectionScreen::SaveAs);
    command("Import", &CrossSectionScreen::Import);
    command("Export", &CrossSectionScreen::Export);
    file->addSeparator();
    connect(file->addAction("E&xit"), &QAction::triggered, this, [this] { PressPrevious(); });

    QMenu* edit = menuBar_->addMenu("&Edit");
    AddGridEditMenu(
        edit, this,
        WithClipboardItems({{"&Insert Row", QKeySequence("Ctrl+I"), GridCommand::InsertRow},
                            {"Delete &Row", QKeySequence("Ctrl+D"), GridCommand::DeleteRow},
                            {"", {}, GridCommand::Separator},
                            {"I&nsert Cell", QKeySequence("Ctrl+N"), GridCommand::InsertCell},
                            {"D&elete Cell", QKeySequence("Ctrl+E"), GridCommand::DeleteCell}}),
        [this]() -> GridCellEditor* { return Detached() ? nullptr : table_; });
    connect(menuBar_->addAction("&Help"), &QAction::triggered, this, [this] { PressHelp(); });
    AttachMenuBar(this, menuBar_);
    Finish();

    // Each activation lays the table out by the routing method; the screen host activates the
    // model first, so this runs on the table the model has just shaped.
    if (QMdiArea* area = host.area())
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
            if (!Detached() && sub && sub->widget() == this) RefreshTable();
        });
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

void CrossSectionView::showEvent(QShowEvent* event) {
    DataEntryView::showEvent(event);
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
