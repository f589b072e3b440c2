/*
 * Sets up the hydrograph view's menus and decides how its three curves are shown, measured and
 * framed. The plot's items hold the captions, visibility and check marks; ShowItems copies them to
 * the menu, and Redraw reads them to learn which legend rows count. Each redraw first hands the
 * plot its text widths as fractions of the picture's width, then lets the base class draw. The
 * fixed-scales flag limits both the choice of tools and what Frame resets.
 */
#include "plots/HydrographWindow.h"

#include <QFontMetricsF>
#include <QMenu>

#include "Session.h"
#include "app/MainWindow.h"
#include "network/ChildWindowArrangement.h"
#include "platform/QtServices.h"

namespace korva {

HydrographWindow::HydrographWindow(MainWindow& main)
    : PlotWindow(main, kFormName, "Hydrographs", HydrographPlotStyle()) {
    QMenu* file = AddMenu("&File", "mnuFile");
    connect(AddItem(file, "&Open", "mnuOpen"), &QAction::triggered, this, &HydrographWindow::Open);
    connect(AddItem(file, "&Print", "mnuPrint"), &QAction::triggered, this, &PlotWindow::Print);
    file->addSeparator();
    connect(AddItem(file, "E&xit", "mnuExit"), &QAction::triggered, this, &HydrographWindow::Exit);
    AddEditMenu();
    QMenu* view = AddMenu("&View", "mnuView");
    // Indexes run from 0 to 2 while captions and object names run from 1 to 3. The lambda copies
    // h, since the loop variable is gone when the item is triggered.
    for (int h = 0; h < 3; ++h) {
        QAction* item =
            AddItem(view, QString("Hyd %1").arg(h + 1), QString("mnuHyd(%1)").arg(h + 1));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, h] { ToggleHydrograph(h); });
        items_[static_cast<std::size_t>(h)] = item;
    }
    QMenu* options = AddMenu("&Options", "mnuOptions");
    fixScales_ = AddItem(options, "&Fix Scales", "mnuFixScales");
    fixScales_->setCheckable(true);
    connect(fixScales_, &QAction::triggered, this, &HydrographWindow::ToggleFixScales);
    QMenu* window = AddMenu("&Window", "mnuWindow");
    // The constructor's parameter hides the member function main(), hence this->main().
    connect(AddItem(window, "&Cascade", "mnuCascade"), &QAction::triggered, this,
            [this] { ArrangeChildWindows(this->main().area(), Arrangement::Cascade); });
    connect(AddItem(window, "Tile &Horizontal", "mnuTileHorizontal"), &QAction::triggered, this,
            [this] { ArrangeChildWindows(this->main().area(), Arrangement::TileHorizontal); });
    connect(AddItem(window, "Tile &Vertical", "mnuTileVertical"), &QAction::triggered, this,
            [this] { ArrangeChildWindows(this->main().area(), Arrangement::TileVertical); });

    // ShowItems writes to the three actions, so it can run only after the View menu has filled
    // items_.
    plot_.items = HydrographItemsFor(session().job.RunTypeLetter, session().job.RunTypeDigit);
    ShowItems();
}

// setChecked does not emit triggered, so copying the state to the menu never runs
// ToggleHydrograph.
void HydrographWindow::ShowItems() {
    for (std::size_t h = 0; h < 3; ++h) {
        const HydrographViewItem& item = plot_.items[h];
        items_[h]->setText(ToQ(item.caption));
        items_[h]->setVisible(item.visible);
        items_[h]->setEnabled(true);
        items_[h]->setChecked(item.checked);
    }
}

bool HydrographWindow::LoadHydFile(const std::string& path, int slot) {
    return plot_.Load(session(), path, slot);
}

// An empty path or a failed load returns before the items are replaced, so the menu keeps its
// captions and check marks. Frame comes last because it also redraws.
void HydrographWindow::Open() {
    FileDialogRequest request =
        FileDialogRequest::ForFiles("Open Hydrograph File", "PHY Files (*.PHY)", "*.PHY");
    const std::string path = session().files().OpenFile(request);
    if (path.empty()) return;
    if (!plot_.Load(session(), path, 0)) return;
    plot_.items = PlainHydrographItems();
    ShowItems();
    Frame();
}

// The plot's item is what counts, not the action. A click has already flipped the action, so
// setChecked then changes nothing; on a direct call it brings the menu into step.
void HydrographWindow::ToggleHydrograph(int h) {
    HydrographViewItem& item = plot_.items[static_cast<std::size_t>(h)];
    item.checked = !item.checked;
    items_[static_cast<std::size_t>(h)]->setChecked(item.checked);
    Redraw();
}

// The tool flags and the band are cleared in both directions, so no half-finished zoom or drag
// outlives the switch. The view itself is not touched here.
void HydrographWindow::ToggleFixScales() {
    Canvas()->SetToolCursor(PlotCursor::Default);
    ToolState& s = engine_.tools.state;
    s.pan = s.zoomArmed = s.drag = s.pointer = false;
    s.band = 0;
    fixed_ = !fixed_;
    fixScales_->setChecked(fixed_);
}

// Only checked curves are measured, so hiding the one with the longest caption narrows the legend;
// with none checked both widths are 0. A caption of 90 pixels on a picture 600 wide gives 0.15.
// The measuring must come before the base class draws, and be repeated when the width changes.
void HydrographWindow::Redraw() {
    const QFontMetricsF metrics(FontOf(kHydrographLegendFont));
    double captions = 0;
    double runoff = 0;
    for (int h = 0; h < 3; ++h) {
        if (!plot_.items[static_cast<std::size_t>(h)].checked) continue;
        captions = std::max(captions, metrics.horizontalAdvance(
                                          ToQ(plot_.items[static_cast<std::size_t>(h)].caption)));
        runoff = std::max(runoff, metrics.horizontalAdvance(ToQ(plot_.RunoffLegend(h))));
    }
    const double width = std::max(1, Canvas()->width());
    plot_.captionWidth = captions / width;
    plot_.runoffWidth = runoff / width;
    const QFontMetricsF numbers(FontOf(engine_.style.numberFont));
    plot_.drainageWidth = numbers.horizontalAdvance(ToQ(plot_.DrainageAreaLine())) / width;
    // The axis title's column, drawn from the picture's edge: its widest piece, "(cfs)" or a
    // letter of the word above it, and the gap it keeps from the tick numbers.
    const QString yTitle = ToQ(kHydrographYTitle);
    // The first nine characters are measured singly, as they stand one above the other, and the
    // rest as one piece. If the widest is 24 pixels, the column takes 1 + 24 + 6 + 1 = 32, which
    // is 0.05 of a picture 640 wide.
    double title = numbers.horizontalAdvance(yTitle.mid(9).trimmed());
    for (QChar letter : yTitle.left(9)) title = std::max(title, numbers.horizontalAdvance(letter));
    plot_.titleWidth = (1 + title + kVerticalTitleGap + 1) / width;
    PlotWindow::Redraw();
}

void HydrographWindow::Frame() {
    Canvas()->SetToolCursor(engine_.tools.Choose(PlotTool::Frame));
    // Frame ends the pointer read-out here too; with fixed scales it keeps the view.
    engine_.tools.state.pointer = false;
    if (!fixed_) engine_.view = {};
    Redraw();
}

// With fixed scales a refused tool returns before the base class hears of it, so the current tool
// and cursor stay.
void HydrographWindow::ChooseTool(PlotTool tool) {
    if (fixed_ && tool != PlotTool::Pointer && tool != PlotTool::Frame) return;
    PlotWindow::ChooseTool(tool);
}

void HydrographWindow::Exit() {
    Unload();
}

}  // namespace korva
