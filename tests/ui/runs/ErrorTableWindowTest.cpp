/*
 * Opens fixture projects in the project window and checks the table of messages that the integrity
 * check leaves: its contents, its layout and where opening a row leads. Each test opens a fixture,
 * triggers an action of the home screen, calls Settle() and then reads the outcome through
 * window->ErrorTable(), which is null while no table is loaded. Opening a row that belongs to an
 * element hides the table but keeps it loaded; its Exit action or closing the project unloads it.
 * Message boxes and keystrokes are read back from fakes. Grid rows count from 0, while OpenRow()
 * takes the number shown in the first column, which counts from 1.
 */
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "network/SchematicWindow.h"
#include "runs/ErrorTableWindow.h"
#include "screens/GridCellEditor.h"
#include "services/KeyInjector.h"
#include "ui/runs/RunsUiSupport.h"

namespace korva::test {
namespace {

class ErrorTableWindowTest : public ProjectWindowTest {
protected:
    // Row and column count from 0. A cell without an item reads as an empty string, so a wrong
    // position fails a comparison instead of dereferencing null.
    QString Cell(int row, int column) {
        const QTableWidgetItem* item = window->ErrorTable()->Grid()->item(row, column);
        return item ? item->text() : QString();
    }
};

TEST_F(ErrorTableWindowTest, CheckFileOpensTheTableAndADoubleClickTheFieldAtFault) {
    HomeScreen& home = OpenFixture(FaultsFixture(), "faults.KCF");
    home.Action("mnuCheckFile")->trigger();
    Settle();
    // With faults found, the table is the whole report; a file without faults gets a message box
    // and no table.
    EXPECT_TRUE(fakes.messages.shown.empty());
    ASSERT_NE(window->ErrorTable(), nullptr);
    ErrorTableWindow& table = *window->ErrorTable();
    EXPECT_TRUE(table.SubWindow()->isVisible());
    // Entry 6 follows the table's lifetime, not its visibility: it is set here and cleared once
    // the table is unloaded.
    EXPECT_TRUE(session.windows.IsOpen(6));
    EXPECT_EQ(table.SubWindow()->windowTitle(), "Integrity Check");
    QTableWidget* grid = table.Grid();
    ASSERT_EQ(grid->rowCount(), 33);
    ASSERT_EQ(grid->columnCount(), 7);
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "Error/Warning Message");
    // Grid row 3 carries the number 4, which is why the same message is opened below with
    // OpenRow(4).
    EXPECT_EQ(Cell(3, 0), "4");
    EXPECT_EQ(Cell(3, 1), "Subwatershed: SW2");
    EXPECT_EQ(Cell(3, 2), "3003");
    EXPECT_EQ(Cell(3, 3), "The Curve Number must be between 40 and 100.");
    EXPECT_EQ(Cell(3, 4), "Watershed Data");
    EXPECT_EQ(Cell(3, 5), "WSDATA");
    // The value at fault, just under the lower limit of 40 that the message gives.
    EXPECT_EQ(Cell(3, 6), "39.900");
    EXPECT_EQ(Cell(13, 4), "Reach Cross Section");
    window->resize(1100, 760);
    table.SubWindow()->resize(1000, 560);
    Settle();
    Snap(window.get(), "error-table-after-check");

    // The subwatershed's curve number: its watershed data screen, the focus in the box.
    window->activateWindow();
    // QApplication::focusWidget() is null unless a window of the application is active, so the
    // focus check below depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 2000));
    fakes.keys.deliver = [](const std::string& keys) { SendKeys(keys); };
    table.OpenRow(4);
    Settle();
    DataEntryView* data = host().ViewOf("WSDfrmWatershed");
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->isVisible());
    // SW2 is in slot 2, so opening its message has also made it the current element.
    EXPECT_EQ(session.network.CurrIndex, 2);
    EXPECT_FALSE(table.SubWindow()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), data->Widget("txtCurve"));
    // The box got the focus directly, not through keystrokes that tab to it.
    EXPECT_TRUE(fakes.keys.sent.empty());
    Snap(window.get(), "error-table-field-at-fault");
}

TEST_F(ErrorTableWindowTest, EveryCellsWrappedTextFitsItsRow) {
    HomeScreen& home = OpenFixture(FaultsFixture(), "faults.KCF");
    home.Action("mnuCheckFile")->trigger();
    Settle();
    ErrorTableWindow& table = *window->ErrorTable();
    QTableWidget* grid = table.Grid();
    // Guards the premise: if the fixture's messages shift, the test stops here rather than losing
    // its wrapped cell unnoticed.
    ASSERT_EQ(Cell(16, 4), "Structure Data Table");  // three lines in its column
    window->resize(1100, 760);
    // At the size of the window on a real display and after the user narrows it, until the
    // screen names lie out of view.
    for (const QSize size : {QSize(1000, 560), QSize(700, 400), QSize(300, 400)}) {
        // Adds the window width to each failure below, which otherwise names only the row and
        // column.
        SCOPED_TRACE(size.width());
        table.SubWindow()->resize(size);
        Settle();
        const QFontMetrics metrics(grid->font());
        grid->scrollToItem(grid->item(16, 4), QAbstractItemView::PositionAtTop);
        Settle();
        Snap(window.get(), QString("error-table-row-17-at-%1").arg(size.width()));
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c) {
                const int width = grid->columnWidth(c) - 8;  // the cell's text margins
                // The rectangle is far taller than a cell needs, so only the width limits the text
                // and the result's height is that of the wrapped lines. A column 100 pixels wide,
                // for example, wraps its text at 92.
                const QRect text = metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, Cell(r, c));
                // At most, not equal: a row is as tall as its tallest cell needs, so the shorter
                // texts beside it leave room.
                EXPECT_LE(text.height(), grid->rowHeight(r)) << "row " << r + 1 << " column " << c + 1;
            }
    }
}

TEST_F(ErrorTableWindowTest, TheNumberColumnStaysInPlaceWhileTheOthersScroll) {
    HomeScreen& home = OpenFixture(FaultsFixture(), "faults.KCF");
    home.Action("mnuCheckFile")->trigger();
    Settle();
    ErrorTableWindow& table = *window->ErrorTable();
    QTableWidget* grid = table.Grid();
    window->resize(1100, 760);
    table.SubWindow()->resize(500, 400);
    Settle();
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    // Halfway down, so that the row positions compared below include a vertical offset; rows above
    // the view have negative positions.
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
    Settle();
    Snap(window.get(), "error-table-scrolled-sideways");
    // Without a real sideways scroll the rest would prove nothing, since the grid's own first
    // column would still be in place.
    ASSERT_GT(grid->horizontalScrollBar()->value(), 0);
    EXPECT_LT(grid->columnViewportPosition(0), 0);  // the grid's own column has scrolled away

    QTableView* numbers = table.NumberColumn();
    ASSERT_NE(numbers, nullptr);
    EXPECT_TRUE(numbers->isVisible());
    // Just inside the grid's frame, so this separate view covers the place where the grid's first
    // column stands when unscrolled.
    EXPECT_EQ(numbers->geometry().topLeft(), QPoint(grid->frameWidth(), grid->frameWidth()));
    EXPECT_EQ(numbers->width(), grid->columnWidth(0));
    EXPECT_EQ(numbers->model()->headerData(0, Qt::Horizontal).toString(), "Number");
    // Row positions are measured from below each view's header. Equal header heights are therefore
    // needed for the equal positions below to mean that numbers and rows line up on screen.
    EXPECT_EQ(numbers->horizontalHeader()->height(), grid->horizontalHeader()->height());
    // Its numbers stand beside their rows, at their heights.
    for (int r = 0; r < grid->rowCount(); ++r) {
        EXPECT_EQ(numbers->rowViewportPosition(r), grid->rowViewportPosition(r)) << r;
        EXPECT_EQ(numbers->rowHeight(r), grid->rowHeight(r)) << r;
    }

    // A double click on a number opens its row.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 2000));
    fakes.keys.deliver = [](const std::string& keys) { SendKeys(keys); };
    ASSERT_EQ(Cell(3, 2), "3003");
    // The grid was left scrolled halfway; row 3 must be in view, or the click position would lie
    // outside the viewport.
    numbers->scrollTo(numbers->model()->index(3, 0));
    Settle();
    const QPoint at = numbers->visualRect(numbers->model()->index(3, 0)).center();
    // An item view takes a double click as a plain press unless the last press was on the same
    // index, so a single click comes first.
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(numbers->viewport(), Qt::LeftButton, {}, at);
    Settle();
    EXPECT_EQ(host().ActiveForm(), "WSDfrmWatershed");
}

TEST_F(ErrorTableWindowTest, AFieldOfATableIsItsCellAndNoKeyIsSent) {
    HomeScreen& home = OpenFixture(FaultsFixture(), "faults.KCF");
    home.Action("mnuCheckFile")->trigger();
    Settle();
    ErrorTableWindow& table = *window->ErrorTable();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 2000));
    fakes.keys.deliver = [](const std::string& keys) { SendKeys(keys); };

    // 3013 at row 2, field 3 of the structure data table: the elevation of row 2.
    ASSERT_EQ(Cell(16, 2), "3013");
    table.OpenRow(17);
    Settle();
    DataEntryView* structure = host().ViewOf("STRfrmStructureTable");
    ASSERT_NE(structure, nullptr);
    auto* grid = structure->Widget("grdTable")->findChild<GridCellEditor*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), grid);
    // The row carries over unchanged, while the grid column is the field less two: field 3 gives
    // column 1, and field 5 below gives column 3.
    EXPECT_EQ(grid->Grid().row, 2);
    EXPECT_EQ(grid->Grid().col, 1);

    // 3017 at row 4, field 5: the PS discharge of row 4, which the screen shows as its third
    // column. No key is sent, so that no Enter on the way presses a button and leaves the
    // screen.
    ASSERT_EQ(Cell(20, 2), "3017");
    table.OpenRow(21);
    Settle();
    EXPECT_EQ(host().ActiveForm(), "STRfrmStructureTable");
    // Looked up afresh, so the test does not rely on the first screen's widgets outliving the
    // second OpenRow().
    grid = host().ViewOf("STRfrmStructureTable")->Widget("grdTable")->findChild<GridCellEditor*>();
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->Grid().row, 4);
    EXPECT_EQ(grid->Grid().col, 3);
    EXPECT_TRUE(fakes.keys.sent.empty());
}

TEST_F(ErrorTableWindowTest, GlobalRowsAndScreensThatAreNotThere) {
    HomeScreen& home = OpenFixture(FaultsFixture(), "faults.KCF");
    home.Action("mnuCheckFile")->trigger();
    Settle();
    ErrorTableWindow& table = *window->ErrorTable();
    table.OpenRow(1);  // 2051 of the header record
    table.OpenRow(2);  // 3170, the date
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Global Error");
    EXPECT_EQ(fakes.messages.shown[0].text, "Global Error Message -- Check Input File.");
    EXPECT_EQ(fakes.messages.shown[1].text, "Save or Import the control file to update the KORVA Date Field.");
    // Global messages have no element to open, so the table stays in view, unlike after the
    // structure message below.
    EXPECT_TRUE(table.SubWindow()->isVisible());

    // A structure message opens the structure on the screen the row names.
    table.Grid()->setCurrentCell(17, 0);
    EXPECT_EQ(Cell(17, 1), "Structure: D1");
    EXPECT_EQ(Cell(17, 4), "Structure Data Table");
    // This action takes no row number but works on the current row, hence the setCurrentCell()
    // before it.
    table.Action("mnuElement")->trigger();
    Settle();
    // Still the two global messages: opening the structure added none.
    EXPECT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(session.network.CurrIndex, 1);
    DataEntryView* structureTable = host().ViewOf("STRfrmStructureTable");
    ASSERT_NE(structureTable, nullptr);
    EXPECT_TRUE(structureTable->isVisible());
    EXPECT_FALSE(table.SubWindow()->isVisible());

    // Exit unloads the window.
    table.Action("mnuExit")->trigger();
    Settle();
    // Asked of the window again, because the table reference is no longer valid after the
    // unloading.
    EXPECT_EQ(window->ErrorTable(), nullptr);
    EXPECT_FALSE(session.windows.IsOpen(6));
}

TEST_F(ErrorTableWindowTest, AScreenTheElementDoesNotHaveIsReported) {
    // A message about the structure table of the subwatershed SW2 (slot 2).
    HomeScreen& home = OpenFixture(FaultsFixture(), "faults.KCF");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // menu action reads it. Binary mode keeps the \r\n endings exactly as written.
    std::ofstream(In("faults.err"), std::ios::binary)
        << "    1\r\n      3013         2         6         2         3STRUCTURE          1       1095.000\r\n";
    home.Action("mnuErrorTable")->trigger();
    Settle();
    ASSERT_NE(window->ErrorTable(), nullptr);
    ErrorTableWindow& table = *window->ErrorTable();
    // The row comes from the file just written, which shows that this action displays the existing
    // messages without running a new check.
    ASSERT_EQ(Cell(0, 1), "Subwatershed: SW2");
    fakes.messages.shown.clear();
    table.OpenRow(1);
    Settle();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Error");
    EXPECT_EQ(fakes.messages.shown[0].text, "Screen Not Loaded -- Check Input File.");
    EXPECT_EQ(session.network.CurrIndex, 2);  // the element is open all the same
    EXPECT_EQ(host().ViewOf("STRfrmStructureTable"), nullptr);
    // The table gives way even though the screen could not be loaded, since the element itself was
    // opened.
    EXPECT_FALSE(table.SubWindow()->isVisible());
}

TEST_F(ErrorTableWindowTest, ACleanFileAndAWaitingChecker) {
    HomeScreen& home = OpenFixture(CheckerFixture("clean_subwatershed.KCF"), "clean.KCF");
    home.Action("mnuCheckFile")->trigger();
    Settle();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "No Errors Found");
    EXPECT_EQ(window->ErrorTable(), nullptr);

    // A file the checker stops on: it would wait for Enter, but its input is closed, and what
    // it said is shown.
    std::ofstream(In("clean.KCF"), std::ios::binary)
        << "KORVA     01/01/2005WS1       TEST\r\nBADWORD   1\r\nENDJOB\r\n";
    // Drops the "No Errors Found" message, so that the count of one below covers the second check
    // alone.
    fakes.messages.shown.clear();
    home.Action("mnuCheckFile")->trigger();
    Settle();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    // A starts-with test: searching backwards from position 0 can match only there, giving 0, or
    // npos if the text begins differently.
    EXPECT_EQ(fakes.messages.shown[0].text.rfind("Unable to read error check file", 0), 0u);
    EXPECT_NE(fakes.messages.shown[0].text.find("Invalid Control Word"), std::string::npos);
}

TEST_F(ErrorTableWindowTest, ClosingTheProjectUnloadsTheTable) {
    HomeScreen& home = OpenFixture(CheckerFixture("reach.KCF"), "reach.KCF");
    home.Action("mnuCheckFile")->trigger();
    Settle();
    // The fixture must yield messages, or the null check after the exit would hold without
    // anything having been unloaded.
    ASSERT_NE(window->ErrorTable(), nullptr);
    home.Exit();
    Settle();
    EXPECT_EQ(window->ErrorTable(), nullptr);
    EXPECT_FALSE(session.windows.IsOpen(6));
}

}  // namespace
}  // namespace korva::test
