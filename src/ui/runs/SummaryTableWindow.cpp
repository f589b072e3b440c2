/*
 * Shows the stored runs as a grid, with commands to view, plot, export, print and delete them.
 * BuildTable turns the store into layout_ and fills the grid from it; the other methods translate
 * grid cells to runs through layout_, so it has to be rebuilt whenever the store changes. A change
 * of the selection runs ApplySelectionRules, which enables the commands and, for a newly selected
 * single run, loads its text and closes the result graphs. The delete commands change the store
 * first, then the grid, then the other open windows. Printing works from the store and not from
 * the grid.
 */
#include "runs/SummaryTableWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "Session.h"
#include "app/ChildWindows.h"
#include "app/MainWindow.h"
#include "app/WindowsMenu.h"
#include "files/FileIo.h"
#include "network/ChildWindowArrangement.h"
#include "platform/ProgramPrinter.h"
#include "platform/QtServices.h"
#include "runs/SummaryGraphicsWindow.h"
#include "runs/SummaryPrint.h"
#include "runs/SummaryWindows.h"
#include "screens/DataEntryView.h"
#include "services/ServiceWindows.h"
#include "services/TextViewer.h"

namespace korva {

namespace {

// These sizes are in twips, which resizeEvent counts at 15 to a pixel: the least grid height of
// 1960 is about 130 pixels.
constexpr int kMinGridHeight = 1960;
constexpr int kMinGridWidth = 1745;
constexpr int kGridLeft = 120;
constexpr int kGridTop = 120;
constexpr int kButtonHeight = 555;

int Px(int twips) { return DataEntryView::Px(twips); }

// Centre replaces the value instead of adding to it, as Qt::AlignCenter already includes the
// vertical centring. Word wrap is a text flag and not an alignment flag, so it is added through
// the integer value to reach the header together with the alignment.
Qt::Alignment AlignmentOf(CellAlign align, bool wraps = false) {
    Qt::Alignment a = Qt::AlignVCenter;
    switch (align) {
        case CellAlign::Left: a |= Qt::AlignLeft; break;
        case CellAlign::Right: a |= Qt::AlignRight; break;
        case CellAlign::Centre: a = Qt::AlignCenter; break;
    }
    if (wraps) a = Qt::Alignment(a.toInt() | Qt::TextWordWrap);
    return a;
}

// The name becomes the button's object name, by which Button and EnableCommand find it; left and
// width are in twips.
struct ButtonSpec {
    const char* name;
    const char* caption;
    int left;
    int width;
};
// Each left is the one before it plus that button's width and a gap of 105: 600 + 1335 + 105 =
// 2040. The constructor keeps the same gap when a caption makes a button wider.
constexpr ButtonSpec kButtons[] = {{"cmdGraph", "View Graphs", 600, 1335},
                                   {"cmdText", "View Text", 2040, 1275},
                                   {"cmdSumGraph", "Summary Graphs", 3420, 1275},
                                   {"cmdDelete", "Delete", 4800, 1275},
                                   {"cmdDelAll", "Delete All", 6180, 1275}};

}  // namespace

// Returns false when the dialog is cancelled, when the page has no room for a column or no
// printable area, and when the painter or a further page cannot be started.
bool PrintSummaryTable(ProgramPrinter& printer, const SummaryStore& store) {
    PrintDialogOptions options = PrintDialogOptions::ForPicture();
    if (!printer.ShowPrintDialog(options)) return false;
    QPrinter& device = printer.Device();
    const QRectF paper = device.paperRect(QPrinter::Inch);
    const QRectF printable = device.pageRect(QPrinter::DevicePixel);
    // The paper width comes in inches and is passed on in twips, 1440 to the inch: 8.5 inches give
    // 12240.
    const int cpp = SummaryColumnsPerPage(paper.width() * 1440);
    if (cpp < 1 || printable.width() <= 0 || printable.height() <= 0) return false;
    const bool byColumn = store.SummaryOrderSetting == "1";
    const double tableWidth = SummaryTableWidth(byColumn, cpp);
    // The scale spreads the table's width over the printable area, as long down as across.
    const PageScale scale = SummaryPageScale(tableWidth, printable.width(), printable.height());
    // Device dots for one unit of the table, used for both directions so that the proportions
    // hold. With a scale from -100 to 11900 over 2400 dots it is 0.2, and x = 1900 is drawn at
    // (1900 + 100) * 0.2 = 400.
    const double unit = printable.width() / (scale.right - scale.left);
    QPainter painter;
    if (!painter.begin(&device)) return false;
    QFont font(kPrintFontName);
    font.setPointSize(kPrintFontPoints);
    painter.setFont(font);
    // Measured for the printer and not the screen, so the widths are in printer dots; dividing by
    // unit gives them to SummaryPrintPages in the table's own units.
    const QFontMetricsF metrics(font, &device);
    auto width = [&metrics, unit](const std::string& text) { return metrics.horizontalAdvance(ToQ(text)) / unit; };
    auto at = [&scale, unit](double x, double y) { return QPointF((x - scale.left) * unit, (y - scale.top) * unit); };
    const std::vector<SummaryPrintPage> pages = SummaryPrintPages(store, cpp, width);
    // One step of rule width is 1/200 inch, whatever the resolution: 3 dots at 600 dpi.
    const double pixel = device.logicalDpiX() / 200.0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // The painter starts on the first page by itself, so a new page is asked for from the
        // second on; otherwise a blank sheet would come first.
        if (p > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        for (const PrintRule& rule : pages[p].rules) {
            painter.setPen(QPen(Qt::black, rule.width * pixel));
            painter.drawLine(at(rule.x1, rule.y1), at(rule.x2, rule.y2));
        }
        painter.setPen(Qt::black);
        // The y of a text is its top edge, while drawText takes the baseline, so the ascent is
        // added: top 100 with an ascent of 40 is drawn at 140.
        for (const PrintText& text : pages[p].texts)
            painter.drawText(at(text.x, text.y) + QPointF(0, metrics.ascent()), ToQ(text.text));
    }
    return painter.end();
}

SummaryTableWindow::SummaryTableWindow(MainWindow& main, SummaryWindows& owner)
    : main_(main), owner_(owner), session_(main.session()) {
    setObjectName("frmSummaryTable");
    setWindowTitle("Summary Table");
    page_ = PageUnderMenuBar(this);

    grid_ = new QTableWidget(page_);
    grid_->setObjectName("sumTable");
    QFont gridFont("MS Sans Serif");
    gridFont.setPointSize(8);
    grid_->setFont(gridFont);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grid_->setWordWrap(true);
    // With the style's own minimum, narrow columns and low rows would be held larger than the
    // layout asks.
    grid_->horizontalHeader()->setMinimumSectionSize(1);
    grid_->verticalHeader()->setMinimumSectionSize(1);
    // Fixed keeps the user from dragging the sections; their sizes come from BuildTable and
    // FitHeadings.
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->setCornerButtonEnabled(false);
    grid_->verticalHeader()->setDefaultSectionSize(Px(300));
    connect(grid_, &QTableWidget::itemSelectionChanged, this, [this] { ApplySelectionRules(); });
    QFont buttonFont("MS Sans Serif");
    buttonFont.setPointSizeF(8.25);
    // The buttons stand where they were designed, each at least as wide as its caption needs.
    int right = 0;
    for (const ButtonSpec& b : kButtons) {
        auto* button = new QPushButton(b.caption, page_);
        button->setObjectName(b.name);
        button->setFont(buttonFont);
        // A button widened by its caption pushes the next one to the right. At 15 twips to a pixel
        // the first starts at 40; if it needs 100 pixels it ends at 140, and the second moves from
        // 136 to 147.
        const int left = std::max(Px(b.left), right + Px(105));
        const int width = std::max(Px(b.width), button->sizeHint().width());
        button->setGeometry(left, Px(4680), width, Px(kButtonHeight));
        right = left + width;
    }
    connect(Button("cmdGraph"), &QPushButton::clicked, this, [this] { ViewGraphs(); });
    connect(Button("cmdText"), &QPushButton::clicked, this, [this] { ViewText(); });
    connect(Button("cmdSumGraph"), &QPushButton::clicked, this, [this] { SummaryGraphs(); });
    connect(Button("cmdDelete"), &QPushButton::clicked, this, [this] { Delete(); });
    connect(Button("cmdDelAll"), &QPushButton::clicked, this, [this] { DeleteAll(); });
    // The buttons and menus must exist before BuildTable, which ends by enabling commands:
    // EnableCommand passes silently over a name it does not find.
    BuildMenus();

    // The load.
    BuildTable();
    sub_ = AddTopLevelChild(main_.area(), this, this);
    // Loaded but not yet on screen; ShowWindow brings it up.
    sub_->hide();
    // Lines count from 1, so -1 matches none and the first run selected is taken as a new one.
    LastSelectedRun = -1;
    // 2 is this window's number in the registry; Exit takes it out again.
    session_.windows.AddData(2);
    main_.FindFormToBuildItems();
    DisableRunButtons();
    // This has to follow DisableRunButtons, which turns the Summary Graphs button off.
    EnableCommand("cmdSumGraph", "mnuSumGraph", true);
    EnableCommand("cmdDelAll", "mnuDelAll", true);
}

SummaryTableWindow::~SummaryTableWindow() = default;

QAction* SummaryTableWindow::Action(const QString& name) const { return findChild<QAction*>(name); }
QPushButton* SummaryTableWindow::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void SummaryTableWindow::BuildMenus() {
    auto* menus = findChild<QMenuBar*>("menus");
    const MenuItems add(this);
    QMenu* file = AddNamedMenu(menus, "&File", "mnuFile");
    add(file, "mnuDel", "&Delete", [this] { Delete(); })->setShortcut(QKeySequence(Qt::Key_Delete));
    add(file, "mnuDelAll", "Delete &All", [this] { DeleteAll(); })->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    file->addSeparator();
    add(file, "mnuExport", "&Export", [this] { Export(); });
    file->addSeparator();
    add(file, "mnuPrint", "&Print", [this] { Print(); });
    file->addSeparator();
    add(file, "mnuExit", "E&xit", [this] { Exit(); });
    // Del and Shift+Del work while the focus is anywhere in the window.
    for (const char* name : {"mnuDel", "mnuDelAll"}) {
        QAction* a = Action(name);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // A widget shortcut counts from the widgets that hold the action, so the window must hold
        // it too and not just the menu.
        addAction(a);
    }
    QMenu* view = AddNamedMenu(menus, "&View", "mnuView");
    add(view, "mnuGraph", "&Graphs", [this] { ViewGraphs(); });
    add(view, "mnuText", "&Text", [this] { ViewText(); });
    add(view, "mnuSumGraph", "&Summary Graphs", [this] { SummaryGraphs(); });
    windows_ = AddWindowsMenu(menus, main_, this, Arrangement::TileHorizontal, 2);
    if (QAction* editor = Action("mnuWindowsArray4")) editor->setText(WindowRegistry::ItemCaption(4, true));
    AddHelpItem(menus, "mnuHelp", this, session_, "html\\korv4q3p.htm");
}

void SummaryTableWindow::RefreshWindowsMenu() { RefreshWindowListItems(windows_, session_.windows, 2); }

// Row 0 and column 0 of the layout are headings and go to the Qt headers, so everything else moves
// up by one: a layout of 4 rows and 10 columns gives a grid of 3 by 9, and its cell [2][5] stands
// at row 1, column 4.
void SummaryTableWindow::BuildTable() {
    // Clearing the grid drops the selection. Without the blocker that would run
    // ApplySelectionRules with the new layout_ on a half-filled grid.
    const QSignalBlocker quiet(grid_);
    layout_ = BuildSummaryGrid(session_.runs.summary);
    const SummaryGrid& g = layout_;
    grid_->clear();
    grid_->setRowCount(g.Rows() - 1);
    grid_->setColumnCount(g.Columns() - 1);
    for (int c = 1; c < g.Columns(); ++c) {
        auto* header = new QTableWidgetItem(ToQ(g.cells[0][static_cast<std::size_t>(c)]));
        header->setTextAlignment(AlignmentOf(g.headerAlign[static_cast<std::size_t>(c)], g.headerWraps));
        grid_->setHorizontalHeaderItem(c - 1, header);
        grid_->setColumnWidth(c - 1, Px(g.columnWidths[static_cast<std::size_t>(c)]));
    }
    for (int r = 1; r < g.Rows(); ++r) {
        auto* header = new QTableWidgetItem(ToQ(g.cells[static_cast<std::size_t>(r)][0]));
        header->setTextAlignment(AlignmentOf(CellAlign::Left));
        grid_->setVerticalHeaderItem(r - 1, header);
        const int height = g.rowHeights[static_cast<std::size_t>(r)];
        // A height of 0 leaves the row as it is. Others become at least one pixel, since a small
        // value such as 10 would divide to 0 and hide the row.
        if (height > 0) grid_->setRowHeight(r - 1, std::max(1, height / 15));
        for (int c = 1; c < g.Columns(); ++c) {
            auto* item = new QTableWidgetItem(ToQ(g.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            item->setTextAlignment(AlignmentOf(g.bodyAlign[static_cast<std::size_t>(c)]));
            grid_->setItem(r - 1, c - 1, item);
        }
    }
    grid_->horizontalHeader()->setDefaultAlignment(AlignmentOf(g.byColumn ? CellAlign::Centre : CellAlign::Right, g.headerWraps));
    grid_->verticalHeader()->setDefaultAlignment(AlignmentOf(CellAlign::Left));
    FitHeadings();
    // The grid laid out anew has nothing selected: the run commands follow that, as they follow
    // every change of the selection (Delete must not stay enabled with nothing to delete).
    ApplySelectionRules();
}

namespace {

// The widest font a header draws its section titles in: bold where it shows the sections of
// the selection in bold.
QFont DrawnFont(const QHeaderView& header) {
    QFont font = header.font();
    if (header.highlightSections()) font.setBold(true);
    return font;
}

}  // namespace

// Starts from the sizes the layout gives and only enlarges them, so it has to run after BuildTable
// has set the column widths and the heading items.
void SummaryTableWindow::FitHeadings() {
    const SummaryGrid& g = layout_;
    QHeaderView* top = grid_->horizontalHeader();
    QHeaderView* side = grid_->verticalHeader();
    const int margin = 2 * grid_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, top) + 4;
    // The run names or field titles at the left: the column is as wide as the longest of them,
    // measured in the font they are drawn in once their run is selected (the header shows the
    // titles of selected lines in bold).
    const QFontMetrics sideMetrics(DrawnFont(*side));
    int titles = Px(g.columnWidths[0]);
    for (int r = 0; r < grid_->rowCount(); ++r)
        if (const QTableWidgetItem* item = grid_->verticalHeaderItem(r))
            titles = std::max(titles, sideMetrics.horizontalAdvance(item->text()) + margin);
    side->setFixedWidth(titles);
    // A column is as wide as its heading needs: its longest word where the headings wrap, the
    // whole heading where they do not; the heading row is as high as the lines they wrap to.
    const QFontMetrics metrics(DrawnFont(*top));
    int height = Px(g.rowHeights[0]);
    for (int c = 0; c < grid_->columnCount(); ++c) {
        const QTableWidgetItem* item = grid_->horizontalHeaderItem(c);
        // A column without a heading text keeps its width and has no say in the height.
        if (!item || item->text().isEmpty()) continue;
        int need = 0;
        if (g.headerWraps) {
            // For a heading of two words 30 and 25 pixels wide need is 30, as each word may take a
            // line of its own.
            for (const QString& word : item->text().split(' ', Qt::SkipEmptyParts))
                need = std::max(need, metrics.horizontalAdvance(word));
        } else {
            need = metrics.horizontalAdvance(item->text());
        }
        const int width = std::max(grid_->columnWidth(c), need + margin);
        grid_->setColumnWidth(c, width);
        // The height of 10000 is just ample room to wrap in; the result is as high as the lines
        // really are. Three lines of 13 pixels make 39, and 41 with the 2 added. A heading that
        // does not wrap fits its column by now and gives one line.
        const QRect lines = metrics.boundingRect(QRect(0, 0, width - margin, 10000),
                                                 Qt::TextWordWrap | Qt::AlignCenter, item->text());
        height = std::max(height, lines.height() + 2);
    }
    top->setFixedHeight(height);
}

// Rebuilds the whole grid and puts the current cell and the selection back by position, not by
// run; the row passed in makes no difference.
void SummaryTableWindow::ModifyTable(int row) {
    // The grid follows the store whole, so that its lines stay the store's rows.
    const QList<QTableWidgetSelectionRange> kept = grid_->selectedRanges();
    const int currentRow = grid_->currentRow();
    const int currentColumn = grid_->currentColumn();
    BuildTable();
    // BuildTable's own blocker has ended. This one keeps each restored range from running the
    // selection rules; they run once at the end.
    const QSignalBlocker quiet(grid_);
    // NoUpdate moves the current cell without selecting it.
    if (currentRow >= 0 && currentColumn >= 0 && currentRow < grid_->rowCount() && currentColumn < grid_->columnCount())
        grid_->setCurrentCell(currentRow, currentColumn, QItemSelectionModel::NoUpdate);
    for (const QTableWidgetSelectionRange& range : kept) {
        // The grid may have fewer lines than before: rows 3 to 6 in a grid that now has 5 rows
        // become 3 to 4. In an empty grid the limits are -1 and the range is dropped below.
        const QTableWidgetSelectionRange clipped(std::min(range.topRow(), grid_->rowCount() - 1),
                                                 std::min(range.leftColumn(), grid_->columnCount() - 1),
                                                 std::min(range.bottomRow(), grid_->rowCount() - 1),
                                                 std::min(range.rightColumn(), grid_->columnCount() - 1));
        if (clipped.topRow() >= 0 && clipped.leftColumn() >= 0) grid_->setRangeSelected(clipped, true);
    }
    (void)row;
    // BuildTable left the run commands set for an empty selection; this sets them for the restored
    // one.
    ApplySelectionRules();
}

int SummaryTableWindow::CurrentLine() const {
    const int line = layout_.byColumn ? grid_->currentRow() + 1 : grid_->currentColumn() + 1;
    return layout_.RunOfLine(line) >= 0 ? line : -1;
}

// A null name leaves that half alone. The calls for Summary Graphs after the constructor use this
// to switch the button while its menu item stays enabled.
void SummaryTableWindow::EnableCommand(const char* button, const char* menuItem, bool enabled) {
    if (button)
        if (QPushButton* b = Button(button)) b->setEnabled(enabled);
    if (menuItem)
        if (QAction* a = Action(menuItem)) a->setEnabled(enabled);
}

// Delete All is left out, as it does not depend on the selection.
void SummaryTableWindow::DisableRunButtons() {
    EnableCommand("cmdDelete", "mnuDel", false);
    EnableCommand("cmdText", "mnuText", false);
    EnableCommand("cmdGraph", "mnuGraph", false);
    EnableCommand("cmdSumGraph", nullptr, false);
}

// Switches the run commands off first and then on again as far as the selection allows, so no
// command keeps a state from an earlier selection.
void SummaryTableWindow::ApplySelectionRules() {
    DisableRunButtons();
    const QList<QTableWidgetSelectionRange> ranges = grid_->selectedRanges();
    GridBlock block;
    if (!ranges.isEmpty()) {
        const QTableWidgetSelectionRange& r = ranges.front();
        // From grid positions to layout positions, where 0 is the heading: rows 0 to 2 and columns
        // 0 to 8 become 1, 1, 3, 9.
        block = {r.topRow() + 1, r.leftColumn() + 1, r.bottomRow() + 1, r.rightColumn() + 1};
    }
    // The korva:: is needed: inside the class the bare name would find this method and not the
    // free function.
    selection_ = korva::ApplySelectionRules(layout_, block);
    // Just the first range was judged, so with several ranges neither deleting nor the commands
    // for one run are offered.
    if (ranges.size() > 1) selection_.canDelete = selection_.oneRun = false;
    EnableCommand("cmdDelete", "mnuDel", selection_.canDelete);
    if (selection_.oneRun) {
        EnableCommand("cmdText", "mnuText", true);
        EnableCommand("cmdGraph", "mnuGraph", true);
        currentFileName_ = layout_.RunNameOfLine(selection_.runLine);
        {
            // CurrentLine reads the current cell, so it is moved to the selected run before
            // GetFileToOpen asks for it. Which cell of the line is current does not matter.
            const QSignalBlocker quiet(grid_);
            if (layout_.byColumn) {
                grid_->setCurrentCell(selection_.runLine - 1, 0, QItemSelectionModel::NoUpdate);
            } else {
                grid_->setCurrentCell(0, selection_.runLine - 1, QItemSelectionModel::NoUpdate);
            }
        }
        // Selecting the same run again, or another cell of it, must not load the text anew or
        // close its graphs.
        if (selection_.runLine != LastSelectedRun) {
            GetFileToOpen();
            owner_.CloseResultGraphs();
            LastSelectedRun = selection_.runLine;
        }
    }
    EnableCommand("cmdSumGraph", nullptr, selection_.summaryGraphs);
}

void SummaryTableWindow::SelectRuns(int firstLine, int lastLine) {
    grid_->clearSelection();
    if (layout_.byColumn) {
        grid_->setCurrentCell(firstLine - 1, 0, QItemSelectionModel::NoUpdate);
        grid_->setRangeSelected(QTableWidgetSelectionRange(firstLine - 1, 0, lastLine - 1, grid_->columnCount() - 1), true);
    } else {
        grid_->setCurrentCell(0, firstLine - 1, QItemSelectionModel::NoUpdate);
        grid_->setRangeSelected(QTableWidgetSelectionRange(0, firstLine - 1, grid_->rowCount() - 1, lastLine - 1), true);
    }
}

// Brings a viewer that already exists to the current run and does nothing without one; ViewText is
// the method that opens the viewer.
void SummaryTableWindow::GetFileToOpen() {
    TextViewer* viewer = main_.services().Viewer();
    if (!viewer) return;
    const int line = CurrentLine();
    if (line < 0) return;
    // Asks the store at each call, so the answer stays right after runs are deleted.
    viewer->haveRuns = [this] { return session_.runs.summary.SummaryRowCount() > 0; };
    const std::string path = RunFilePath(session_.project.ProjectDir, layout_.RunNameOfLine(line), "out");
    if (!path.empty()) viewer->OpenFile(path);
}

void SummaryTableWindow::ShowWindow() {
    sub_->showMaximized();
    sub_->show();
    main_.area()->setActiveSubWindow(sub_);
    // Del and Shift+Del need the focus inside this window, and the grid gives it to them.
    grid_->setFocus();
}

// exiting_ stops a second run, for instance from two queued close requests, and lets eventFilter
// pass the real close. The registry entry goes before the menus are rebuilt, and UnloadTable comes
// last because nothing of this window is used after it.
void SummaryTableWindow::Exit() {
    if (exiting_) return;
    exiting_ = true;
    session_.windows.RemoveData(2);
    main_.FindFormToBuildItems();
    owner_.UnloadSelections();
    owner_.UnloadTable();
}

void SummaryTableWindow::Delete() {
    if (!selection_.canDelete || selection_.runs.empty()) return;
    const MessageAnswer answer =
        session_.messages().Show("Delete All", "Do you really want to delete the selected entries and corresponding output files?",
                                 MessageIcon::Exclamation, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) return;
    // The runs come from the selection, which BuildTable replaces, so the deletion must come
    // before it.
    DeleteSummaryRuns(session_, selection_.runs);
    BuildTable();
    LastSelectedRun = -1;
    currentFileName_.clear();
    DisableRunButtons();
    // DisableRunButtons has just turned this button off; it comes back while runs are left.
    EnableCommand("cmdSumGraph", nullptr, session_.runs.summary.SummaryRowCount() > 0);
    GetFileToOpen();
    if (session_.runs.summary.SummaryRowCount() == 0)
        if (TextViewer* viewer = main_.services().Viewer()) viewer->Emptied();
    owner_.RefreshResultGraphs();
    if (SummaryGraphicsWindow* graphics = owner_.Graphics()) graphics->RedrawMe();
}

// An empty store ends here without a question. BuildTable at the end also resets the run commands,
// through ApplySelectionRules.
void SummaryTableWindow::DeleteAll() {
    if (session_.runs.summary.SummaryRowCount() == 0) return;
    const MessageAnswer answer =
        session_.messages().Show("Delete All", "Do you really want to delete all entries and corresponding output files?",
                                 MessageIcon::Exclamation, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) return;
    DeleteAllSummaryRuns(session_);
    if (TextViewer* viewer = main_.services().Viewer()) viewer->Emptied();
    owner_.CloseResultGraphs();
    if (SummaryGraphicsWindow* graphics = owner_.Graphics()) graphics->NoData();
    BuildTable();
    LastSelectedRun = -1;
    currentFileName_.clear();
}

void SummaryTableWindow::Export() { ExportSummary(session_, layout_); }

void SummaryTableWindow::Print() { PrintSummaryTable(main_.services().Printer(), session_.runs.summary); }

// The viewer is shown even when no run is current; then no file is opened in it.
void SummaryTableWindow::ViewText() {
    const int line = CurrentLine();
    const std::string path =
        line < 0 ? std::string() : RunFilePath(session_.project.ProjectDir, layout_.RunNameOfLine(line), "out");
    TextViewer& viewer = main_.services().ShowTextViewer();
    viewer.haveRuns = [this] { return session_.runs.summary.SummaryRowCount() > 0; };
    if (!path.empty()) viewer.OpenFile(path);
}

// The name is that of the last run selected alone. It stays when the selection grows or goes, but
// the command is then disabled.
void SummaryTableWindow::ViewGraphs() { owner_.ShowResultGraphs(currentFileName_); }

// An open graph window is raised with the fields it has; without one the fields have to be chosen
// first.
void SummaryTableWindow::SummaryGraphs() {
    if (owner_.Graphics()) {
        owner_.RaiseGraphics();
    } else {
        owner_.ShowSelections();
    }
}

// Works in twips. A page 400 pixels high is 6000, which leaves 6000 - 120 - 225 - 555 - 240 = 4860
// for the grid. The buttons then stand at 4860 + 345 = 5205, which is the top margin of 120 and a
// gap of 225 below the grid, and end 240 above the bottom edge.
void SummaryTableWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isMinimized()) return;
    const int inner = page_->height() * 15;
    const int across = page_->width() * 15;
    // The grid takes what the buttons below it leave, never less than its minimum.
    const int gridHeight = std::max(kMinGridHeight, inner - kGridTop - 225 - kButtonHeight - 240);
    const int gridWidth = std::max(kMinGridWidth, across - 2 * kGridLeft);
    grid_->setGeometry(Px(kGridLeft), Px(kGridTop), Px(gridWidth), Px(gridHeight));
    for (const ButtonSpec& b : kButtons)
        if (QPushButton* button = Button(b.name)) button->move(button->x(), Px(gridHeight + 345));
}

bool SummaryTableWindow::eventFilter(QObject* watched, QEvent* event) {
    // The close is refused and Exit queued, so the window is not unloaded while its own close
    // event is still being handled. Once exiting_ or UnloadingForms is set, the close goes
    // through.
    if (event->type() == QEvent::Close && watched == sub_ && !exiting_ && !session_.project.UnloadingForms) {
        event->ignore();
        QMetaObject::invokeMethod(this, [this] { Exit(); }, Qt::QueuedConnection);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace korva
