/*
 * Drives cell editing one key at a time on the rainfall table and on the constant and variable
 * hydrograph tables, then checks the clipboard functions on grids of their own. An editing test
 * places the current cell, feeds a string of keys, and reads back the cell texts, the current cell
 * and the result of the last key. The Enter flag is passed by reference into each key press and
 * lives in the fixture, so it carries over from one typed string to the next within a test.
 */
#include <gtest/gtest.h>

#include "Session.h"
#include "screens/GridCellEditing.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "support/FakeServices.h"

namespace korva {
namespace {

// `last` is the outcome of the final key alone, while `beeps` and `changed` gather over the whole
// string. A message or a focus move caused by an earlier key is therefore lost, so the key under
// test has to come last.
struct Typed {
    GridKeyResult last;
    int beeps = 0;
    bool changed = false;
};

Typed Type(GridCellEditing& editing, GridModel& grid, const std::string& keys, bool& enterPressed) {
    Typed t;
    for (char k : keys) {
        t.last = editing.KeyPress(grid, k, enterPressed);
        t.beeps += t.last.beep ? 1 : 0;
        t.changed = t.changed || t.last.changed;
    }
    return t;
}

// The session is built from the fake services, so `fakes` must stay declared before `session`:
// members are constructed in that order and destroyed in reverse. GoogleTest makes a new fixture
// for each test, so no table contents pass between tests.
class GridEditing : public testing::Test {
  protected:
    GridEditing() : session(fakes.Get()) {}
    RainfallTableScreen& Rain() { return session.screens.Get<RainfallTableScreen>(); }
    HydrographTableScreen& Hydro() { return session.screens.Get<HydrographTableScreen>(); }
    // Sets the current cell and the selection end together, which leaves a selection of one cell.
    // It does not tell the editing object about the move; tests that rely on that call
    // SelectionChanged themselves.
    static void At(GridModel& g, int r, int c) {
        g.row = g.rowSel = r;
        g.col = g.colSel = c;
    }
    test::FakeServices fakes;
    Session session;
    bool enter = false;
};

TEST_F(GridEditing, TypingReplacesTheCellAndBackspaceEditsIt) {
    GridCellEditing& e = Rain().editing;
    GridModel& g = Rain().Table();
    At(g, 1, 1);
    EXPECT_TRUE(Type(e, g, "12.5", enter).changed);
    EXPECT_EQ(g.Text(1, 1), "12.5");
    g.SetText(1, 2, "100");
    At(g, 1, 2);
    // After this call the first digit replaces the old text, giving "7" and not "1007". A
    // backspace as first key edits the text instead, so "100" becomes "10" below.
    e.SelectionChanged();
    Type(e, g, "7", enter);
    EXPECT_EQ(g.Text(1, 2), "7");
    g.SetText(1, 3, "100");
    At(g, 1, 3);
    e.SelectionChanged();
    Type(e, g, "\b", enter);
    EXPECT_EQ(g.Text(1, 3), "10");
    At(g, 1, 4);
    e.SelectionChanged();
    // Backspace on an empty cell still reports a change, though the text stays empty.
    Typed empty = Type(e, g, "\b", enter);
    EXPECT_TRUE(empty.changed);
    EXPECT_EQ(g.Text(1, 4), "");
    EXPECT_EQ(Type(e, g, "-x", enter).beeps, 2);
    EXPECT_EQ(g.Text(1, 4), "");
}

TEST_F(GridEditing, AValueLongerThanTheFieldCannotBeTyped) {
    GridCellEditing& e = Rain().editing;
    GridModel& g = Rain().Table();
    At(g, 1, 1);
    // Ten characters are taken and the eleventh beeps, leaving the first ten in the cell.
    EXPECT_EQ(Type(e, g, "12345678901", enter).beeps, 1);
    EXPECT_EQ(g.Text(1, 1), "1234567890");
}

TEST_F(GridEditing, RaintableEnterRunsInReadingOrderAndEndsAtTheNextButton) {
    GridCellEditing& e = Rain().editing;
    GridModel& g = Rain().Table();
    // Column 5 is the last, so Enter goes on to the first column of row 2. The flag stays set
    // after that Enter until the next character clears it.
    At(g, 1, 5);
    Type(e, g, "1\r", enter);
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(2, 1));
    EXPECT_TRUE(enter);
    Type(e, g, "2", enter);
    EXPECT_FALSE(enter);
    // Enter in the last cell of the table asks for the focus to move on and also puts the current
    // cell back to the first.
    At(g, 60, 5);
    GridKeyResult last = Type(e, g, "9\r", enter).last;
    EXPECT_TRUE(last.focusNext);
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(1, 1));
    // Enter on an empty cell of the first column ends the entry without a check.
    At(g, 5, 1);
    EXPECT_TRUE(Type(e, g, "\r", enter).last.focusNext);
    EXPECT_EQ(g.row, 5);
}

TEST_F(GridEditing, RaintableRefusesASmallerOrEqualValueBelow) {
    GridCellEditing& e = Rain().editing;
    GridModel& g = Rain().Table();
    g.SetText(1, 1, "0.5");
    At(g, 2, 1);
    // The refusal empties the cell and keeps the current cell on row 2, so the next strings can be
    // typed without placing it again.
    GridKeyResult refused = Type(e, g, "0.4\r", enter).last;
    EXPECT_EQ(refused.message, "Values must be increasing.");
    EXPECT_EQ(refused.title, "Data Check");
    EXPECT_EQ(g.Text(2, 1), "");
    EXPECT_EQ(g.row, 2);
    // A value equal to the one above is refused the same way, and the cell emptied.
    GridKeyResult equal = Type(e, g, "0.5\r", enter).last;
    EXPECT_EQ(equal.message, "Values must be increasing.");
    EXPECT_EQ(g.Text(2, 1), "");
    GridKeyResult taken = Type(e, g, "0.6\r", enter).last;
    EXPECT_TRUE(taken.message.empty());
    EXPECT_EQ(g.Text(2, 1), "0.6");
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(2, 2));
    // Typing into the first column below an empty row ends the entry.
    At(g, 4, 1);
    EXPECT_TRUE(Type(e, g, "3\r", enter).last.focusNext);
}

TEST_F(GridEditing, TheConstantTableRunsDownItsDischargeColumn) {
    GridCellEditing& e = Hydro().constEditing;
    GridModel& g = Hydro().Grid("grdTable");
    // Enter moves down one row, from 4999 to 5000, and from there wraps to row 1, even though the
    // cell at row 5000 is empty.
    At(g, 4999, 1);
    Type(e, g, "5\r", enter);
    EXPECT_EQ(g.row, 5000);
    EXPECT_TRUE(enter);
    Type(e, g, "\r", enter);
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(1, 1));
}

TEST_F(GridEditing, TheVariableTableRunsAlongItsPairsAndKeepsItsStartTime) {
    GridCellEditing& e = Hydro().varEditing;
    GridModel& g = Hydro().Grid("varTable");
    EXPECT_EQ(g.Text(1, 0), "0");
    At(g, 1, 0);
    // The start time "0" cannot be erased with backspace, but a digit typed over it replaces it.
    Typed t = Type(e, g, "\b", enter);
    EXPECT_EQ(t.beeps, 1);
    EXPECT_EQ(g.Text(1, 0), "0");
    Type(e, g, "5", enter);
    EXPECT_EQ(g.Text(1, 0), "5");
    At(g, 3, 0);
    Type(e, g, "\r", enter);
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(3, 1));
    Type(e, g, "\r", enter);
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(4, 0));
    // From the last pair Enter wraps to the time column of row 1, and the flag comes out false,
    // unlike after the move from row 1 to row 2 in the rainfall table.
    At(g, 5000, 1);
    Type(e, g, "\r", enter);
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(1, 0));
    EXPECT_FALSE(enter);
}

TEST_F(GridEditing, FocusMovesACurrentCellOutsideTheValuesToTheFirst) {
    GridModel& g = Hydro().Grid("grdTable");
    // Filling the times leaves the current cell in the time column of the last row, which GotFocus
    // has to correct.
    Hydro().SetRowNum(0.25);
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(5000, 0));
    EXPECT_TRUE(Hydro().constEditing.GotFocus(g));
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(1, 1));
    GridModel& v = Hydro().Grid("varTable");
    // Column 0 can be typed into in this table, yet gaining focus there still moves to the first
    // discharge.
    At(v, 7, 0);
    EXPECT_TRUE(Hydro().varEditing.GotFocus(v));
    EXPECT_EQ(std::make_pair(v.row, v.col), std::make_pair(1, 1));
}

TEST_F(GridEditing, RaintableInsertAndDeleteCellRunInReadingOrder) {
    GridCellEditing& e = Rain().editing;
    GridModel& g = Rain().Table();
    g.SetText(1, 4, "a");
    g.SetText(1, 5, "b");
    g.SetText(2, 1, "c");
    g.SetText(60, 5, "last");
    At(g, 1, 4);
    // The cells from (1,4) on move one place along, wrapping from column 5 to the next row. "last"
    // is pushed out of the final cell, so the deletion that follows cannot bring it back.
    ASSERT_TRUE(e.InsertCell(g));
    EXPECT_EQ(g.Text(1, 4), "");
    EXPECT_EQ(g.Text(1, 5), "a");
    EXPECT_EQ(g.Text(2, 1), "b");
    EXPECT_EQ(g.Text(2, 2), "c");
    ASSERT_TRUE(e.DeleteCell(g));
    EXPECT_EQ(g.Text(1, 4), "a");
    EXPECT_EQ(g.Text(2, 1), "c");
    EXPECT_EQ(g.Text(60, 5), "");
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(1, 4));
    g.SetText(60, 5, "last");
    At(g, 60, 5);
    e.InsertCell(g);
    EXPECT_EQ(g.Text(60, 5), "");
}

TEST_F(GridEditing, RaintableRowsShiftDownAndUp) {
    GridCellEditing& e = Rain().editing;
    GridModel& g = Rain().Table();
    for (int r = 1; r <= 60; ++r)
        g.SetText(r, 3, std::to_string(r));
    At(g, 1, 3);
    e.InsertRow(g);
    EXPECT_EQ(g.Text(1, 3), "");
    EXPECT_EQ(g.Text(2, 3), "1");
    EXPECT_EQ(g.Text(60, 3), "59");
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(1, 3));
    // With no row below to move up, deleting the last row just empties it.
    At(g, 60, 2);
    e.DeleteRow(g);
    EXPECT_EQ(g.Text(60, 3), "");
}

TEST_F(GridEditing, TheConstantTableNeverMovesRow5000) {
    GridCellEditing& e = Hydro().constEditing;
    GridModel& g = Hydro().Grid("grdTable");
    for (int r = 1; r <= 5000; ++r)
        g.SetText(r, 1, std::to_string(r));
    At(g, 10, 1);
    // Rows 10 to 4998 move down by one; the old text of row 4999 is dropped and does not reach row
    // 5000.
    e.InsertRow(g);
    EXPECT_EQ(g.Text(10, 1), "");
    EXPECT_EQ(g.Text(11, 1), "10");
    EXPECT_EQ(g.Text(4999, 1), "4998");
    EXPECT_EQ(g.Text(5000, 1), "5000");
    At(g, 5000, 1);
    EXPECT_FALSE(e.InsertRow(g));
    EXPECT_FALSE(e.DeleteCell(g));
    // Right after a time fill the current cell is in the time column: nothing happens.
    Hydro().SetRowNum(1);
    EXPECT_FALSE(e.InsertCell(g));
    EXPECT_EQ(g.Text(5000, 1), "5000");
}

TEST_F(GridEditing, VariableTableRowCommandsShiftBothColumns) {
    GridCellEditing& e = Hydro().varEditing;
    GridModel& g = Hydro().Grid("varTable");
    g.SetText(2, 0, "1");
    g.SetText(2, 1, "10");
    At(g, 2, 0);
    e.InsertRow(g);
    EXPECT_EQ(g.Text(3, 0), "1");
    EXPECT_EQ(g.Text(3, 1), "10");
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(2, 1));
    At(g, 3, 1);
    // Only the discharge goes; the time beside it stays, so this does not act on the whole row.
    e.DeleteCell(g);
    EXPECT_EQ(g.Text(3, 0), "1");
    EXPECT_EQ(g.Text(3, 1), "");
}

TEST(GridClipboard, CopyPasteAndTheEdgesOfTheGrid) {
    // The sizes count the fixed row and column, so the cells for values are rows 1 to 5 and
    // columns 1 to 3.
    GridModel g(6, 4, 1, 1);
    g.SetText(1, 1, "a");
    g.SetText(1, 2, "b");
    g.SetText(1, 3, "c");
    g.SetText(2, 1, "d");
    g.SetText(2, 3, "f");
    g.row = 1;
    g.col = 1;
    g.rowSel = 1;
    g.colSel = 1;
    EXPECT_EQ(GridCopyText(g), "a\r\n");
    g.rowSel = 2;
    g.colSel = 3;
    const std::string block = GridCopyText(g);
    EXPECT_EQ(block, "a\tb\tc\r\nd\t\tf\r\n");
    // Pasted near the corner, what does not fit is dropped.
    g.row = g.rowSel = 5;
    g.col = g.colSel = 2;
    // Only "a" and "b" fit: "c" would need column 4 and the second line row 6. The selection ends
    // as the single starting cell.
    EXPECT_TRUE(GridPasteText(g, block));
    EXPECT_EQ(g.Text(5, 2), "a");
    EXPECT_EQ(g.Text(5, 3), "b");
    EXPECT_EQ(std::make_pair(g.rowSel, g.colSel), std::make_pair(5, 2));
    // Back onto a copy of the first block: copy then paste restores it exactly.
    GridModel h(6, 4, 1, 1);
    h.row = h.rowSel = 1;
    h.col = h.colSel = 1;
    GridPasteText(h, block);
    h.rowSel = 2;
    h.colSel = 3;
    EXPECT_EQ(GridCopyText(h), block);
    // A text without a line end is one line of cells, never a TAB inside a cell; a last line
    // without a line end is pasted too, and LF alone ends a line as CR LF does.
    h.row = h.rowSel = 3;
    h.col = h.colSel = 1;
    GridPasteText(h, "x\ty");
    EXPECT_EQ(h.Text(3, 1), "x");
    EXPECT_EQ(h.Text(3, 2), "y");
    GridPasteText(h, "1\t2\r\n3\t4");
    EXPECT_EQ(h.Text(3, 1), "1");
    EXPECT_EQ(h.Text(4, 1), "3");
    EXPECT_EQ(h.Text(4, 2), "4");
    GridPasteText(h, "5\n6\n");
    EXPECT_EQ(h.Text(3, 1), "5");
    EXPECT_EQ(h.Text(4, 1), "6");
    EXPECT_EQ(h.Text(5, 1), "");
    EXPECT_FALSE(GridPasteText(h, ""));
}

TEST(GridClipboard, DeleteAndSelectAll) {
    GridModel g(4, 3, 1, 1);
    for (int r = 1; r < 4; ++r)
        for (int c = 1; c < 3; ++c)
            g.SetText(r, c, "v");
    GridSelectAll(g);
    EXPECT_EQ(SelectionBlock(g).top, 1);
    EXPECT_EQ(SelectionBlock(g).left, 1);
    EXPECT_EQ(SelectionBlock(g).bottom, 3);
    EXPECT_EQ(SelectionBlock(g).right, 2);
    // The selection runs from (2,2) back to (3,1), so its corners must be put in order before rows
    // 2 to 3 and columns 1 to 2 are cleared.
    g.row = 2;
    g.col = 2;
    g.rowSel = 3;
    g.colSel = 1;
    GridDelete(g);
    EXPECT_EQ(g.Text(1, 1), "v");
    EXPECT_EQ(g.Text(2, 1), "");
    EXPECT_EQ(g.Text(3, 2), "");
    EXPECT_EQ(std::make_pair(g.rowSel, g.colSel), std::make_pair(3, 1));
}

TEST(GridClipboard, PasteFitsChecksEveryCell) {
    // The limit holds for each cell, not the line: this line is longer than ten characters but its
    // cells are not. A limit of 0, as in the last check, means no limit.
    EXPECT_TRUE(PasteFits("1234567890\t1\r\n", 10));
    EXPECT_FALSE(PasteFits("1\t12345678901\r\n", 10));
    EXPECT_FALSE(PasteFits("12345678901", 10));
    EXPECT_FALSE(PasteFits("1\n12345678901", 10));
    EXPECT_TRUE(PasteFits("12345678901", 0));
}

}  // namespace
}  // namespace korva
