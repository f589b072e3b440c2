#include <gtest/gtest.h>

#include "screens/GridModel.h"

namespace korva {
namespace {

GridModel RowOfFive() {
    GridModel g(2, 6);
    for (int c = 1; c <= 5; ++c) g.SetText(1, c, std::to_string(c));
    return g;
}

std::string RowText(const GridModel& g, int row, int from, int to) {
    std::string s;
    for (int c = from; c <= to; ++c) s += (g.Text(row, c).empty() ? "_" : g.Text(row, c)) + (c < to ? "," : "");
    return s;
}

std::string ColumnText(const GridModel& g, int col, int from, int to) {
    std::string s;
    for (int r = from; r <= to; ++r) s += (g.Text(r, col).empty() ? "_" : g.Text(r, col)) + (r < to ? "," : "");
    return s;
}

TEST(GridCells, InsertAndDeleteAlongARow) {
    GridModel g = RowOfFive();
    InsertRowCell(g, 1, 2, 1, 5);
    EXPECT_EQ(RowText(g, 1, 1, 5), "1,_,2,3,4");
    EXPECT_EQ(g.row, 1);
    EXPECT_EQ(g.col, 2);
    DeleteRowCell(g, 1, 2, 1, 5);
    EXPECT_EQ(RowText(g, 1, 1, 5), "1,2,3,4,_");

    GridModel last = RowOfFive();
    InsertRowCell(last, 1, 5, 1, 5);  // at the last column only that cell empties
    EXPECT_EQ(RowText(last, 1, 1, 5), "1,2,3,4,_");
}

TEST(GridCells, InsertAndDeleteAlongAColumn) {
    GridModel g(6, 2);
    for (int r = 1; r <= 5; ++r) g.SetText(r, 1, std::to_string(r));
    InsertColumnCell(g, 2, 1, 5, 1);
    EXPECT_EQ(ColumnText(g, 1, 1, 5), "1,_,2,3,4");
    DeleteColumnCell(g, 2, 1, 5, 1);
    EXPECT_EQ(ColumnText(g, 1, 1, 5), "1,2,3,4,_");

    GridModel h(6, 2);
    for (int r = 1; r <= 5; ++r) h.SetText(r, 1, std::to_string(r));
    InsertColumnCell(h, 5, 1, 5, 1);
    EXPECT_EQ(ColumnText(h, 1, 1, 5), "1,2,3,4,_");
    h.SetText(5, 1, "5");
    DeleteColumnCell(h, 5, 1, 5, 1);
    EXPECT_EQ(ColumnText(h, 1, 1, 5), "1,2,3,4,_");
}

TEST(GridCells, PositionsOutsideTheDataLeaveTheGridUntouched) {
    const GridModel original = RowOfFive();
    struct Case {
        int row, col, lastRow, lastCol;
    } cases[] = {{-1, 2, 1, 5}, {2, 2, 1, 5}, {1, -1, 1, 5}, {1, 6, 1, 5}};
    for (const Case& c : cases) {
        GridModel g = original;
        InsertRowCell(g, c.row, c.col, c.lastRow, c.lastCol);
        DeleteRowCell(g, c.row, c.col, c.lastRow, c.lastCol);
        InsertColumnCell(g, c.row, c.col, c.lastRow, c.lastCol);
        DeleteColumnCell(g, c.row, c.col, c.lastRow, c.lastCol);
        EXPECT_EQ(g, original) << c.row << "," << c.col;
    }
}

TEST(GridCells, ALastRowOrColumnPastTheGridIsClampedToIt) {
    GridModel g = RowOfFive();  // 6 columns: 0..5
    InsertRowCell(g, 1, 1, 1, 50);
    EXPECT_EQ(RowText(g, 1, 1, 5), "_,1,2,3,4");
    DeleteRowCell(g, 1, 1, 1, 50);
    EXPECT_EQ(RowText(g, 1, 1, 5), "1,2,3,4,_");
    GridModel c(3, 2);
    c.SetText(1, 1, "a");
    c.SetText(2, 1, "b");
    InsertColumnCell(c, 1, 1, 99, 1);
    EXPECT_EQ(ColumnText(c, 1, 1, 2), "_,a");
}

TEST(GridCells, HeaderCellsMoveWhenTheCallerPassesThem) {
    GridModel g(2, 4);
    g.SetText(0, 1, "H1");
    g.SetText(0, 2, "H2");
    InsertRowCell(g, 0, 1, 1, 3);
    EXPECT_EQ(g.Text(0, 2), "H1");
    EXPECT_EQ(g.Text(0, 3), "H2");
}

TEST(GridCells, ClearingKeepsHeadings) {
    GridModel g(21, 6);
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 6; ++c) g.SetText(r, c, "x");
    ClearFormGrid(g);
    int filled = 0;
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 6; ++c) filled += g.Text(r, c).empty() ? 0 : 1;
    EXPECT_EQ(filled, 21 + 5);
    EXPECT_EQ(g.row, 20);
    EXPECT_EQ(g.col, 5);

    GridModel h(5, 3, 1, 1);
    h.SetText(0, 1, "head");
    h.SetText(3, 2, "v");
    ClearGridCells(h);
    EXPECT_EQ(h.Text(0, 1), "head");
    EXPECT_EQ(h.Text(3, 2), "");
    EXPECT_EQ(h.row, 1);
    EXPECT_EQ(h.col, 1);
}

TEST(GridCells, AGridOfThousandsOfRowsHoldsWhatWasTyped) {
    GridModel g(5001, 3);
    EXPECT_EQ(g.Rows(), 5001);
    EXPECT_EQ(g.LastFilledRow(), -1);
    g.SetText(4000, 1, "12.5");
    g.SetText(17, 2, "  ");
    g.SetText(17, 1, "typed");
    g.SetText(17, 1, "");
    EXPECT_EQ(g.LastFilledRow(), 4000);
    // An emptied cell is a cell never typed in.
    GridModel h(5001, 3);
    h.SetText(4000, 1, "12.5");
    h.SetText(17, 2, "  ");
    EXPECT_EQ(g, h);
    int filled = 0;
    g.ForEachFilled([&](int, int, const std::string&) { ++filled; });
    EXPECT_EQ(filled, 2);
    // A line of blanks holds no value; a value beyond the columns asked for is not seen.
    EXPECT_FALSE(AnyText(g, 1, 3999, 1, 2));
    EXPECT_TRUE(AnyText(g, 3996, 4000, 1, 1));
    EXPECT_FALSE(AnyText(g, 3996, 4000, 2, 2));
    // Cells cut off by a smaller size do not come back with a larger one.
    g.Resize(4000, 3);
    g.Resize(5001, 3);
    EXPECT_EQ(g.Text(4000, 1), "");
    EXPECT_EQ(g.LastFilledRow(), 17);
    // A shift along the column moves the typed cell down and past the last row it drops.
    InsertColumnCell(g, 1, 2, 18, 2);
    EXPECT_EQ(g.Text(18, 2), "  ");
    EXPECT_EQ(g.Text(17, 2), "");
    InsertColumnCell(g, 1, 2, 18, 2);
    EXPECT_EQ(g.LastFilledRow(), -1);
}

// A grid put back to its start, whatever was done to it since: equal to the start in every
// cell, size and position, also when it was replaced by another grid or edited after an
// earlier restore.
TEST(GridCells, ARestoredGridIsItsStartWhateverWasDoneToIt) {
    const GridModel start = RowOfFive();
    struct Case {
        const char* what;
        void (*edit)(GridModel&);
    };
    const Case cases[] = {
        {"nothing but the current cell", [](GridModel& g) { g.row = g.col = 0; }},
        {"a cell changed", [](GridModel& g) { g.SetText(1, 3, "x"); }},
        {"cells emptied and added",
         [](GridModel& g) {
             g.SetText(1, 1, "");
             g.SetText(1, 5, "");
             g.SetText(0, 2, "h");
         }},
        {"a shift along the row", [](GridModel& g) { DeleteRowCell(g, 1, 1, 1, 5); }},
        {"cleared", [](GridModel& g) { ClearFormGrid(g); }},
        {"resized",
         [](GridModel& g) {
             g.Resize(1, 3);
             g.Resize(9, 9);
             g.SetText(8, 8, "far");
         }},
        {"replaced by another grid", [](GridModel& g) { g = GridModel(3, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GridModel g = start;
        g.MarkAsStart();
        c.edit(g);
        g.RestoreFrom(start);
        EXPECT_TRUE(g == start);
        EXPECT_EQ(g.LastFilledRow(), start.LastFilledRow());
        // Edited again after the restore, it comes back once more.
        c.edit(g);
        g.RestoreFrom(start);
        EXPECT_TRUE(g == start);
    }
}

// A table with heading cells in its first row and column, put back after one change after
// another: a restore passes over only what a change may have reached, so every kind of change
// must leave a mark that brings back what it did, also after earlier restores.
TEST(GridCells, ARestoredTableIsItsStartAfterEachOfManyChanges) {
    GridModel start(12, 4);
    start.SetText(0, 1, "A");
    start.SetText(0, 3, "C");
    for (int r = 1; r < 6; ++r) start.SetText(r, 0, std::to_string(r));
    struct Change {
        const char* what;
        void (*edit)(GridModel&);
    };
    const Change changes[] = {
        {"rows loaded past the headings",
         [](GridModel& g) {
             const std::vector<std::vector<std::string>> rows(9, {"x", "y", "z"});
             LoadRows(g, rows);
         }},
        {"a single cell far down", [](GridModel& g) { g.SetText(10, 2, "far"); }},
        {"a heading emptied and a data cell filled",
         [](GridModel& g) {
             g.SetText(3, 2, "d");
             g.SetText(2, 0, "");
         }},
        {"the last heading of a row emptied, a later cell filled",
         [](GridModel& g) {
             g.SetText(0, 3, "");
             g.SetText(0, 1, "");
             g.SetText(11, 3, "w");
         }},
        {"headings cleared from a row on", [](GridModel& g) { g.ClearCells(4, 0); }},
        {"nothing", [](GridModel&) {}},
    };
    GridModel g = start;
    g.MarkAsStart();
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.edit(g);
        g.RestoreFrom(start);
        EXPECT_TRUE(g == start);
        EXPECT_EQ(g.LastFilledRow(), start.LastFilledRow());
    }
}

}  // namespace
}  // namespace korva
