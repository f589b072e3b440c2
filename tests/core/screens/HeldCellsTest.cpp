// A grid's cells followed from the reading on: which held row or point each row of the grid shows
// through the row and cell commands, and which the user made his own.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "screens/GridCellEditing.h"
#include "screens/HeldCells.h"

namespace korva {
namespace {

// A profile of four points in columns (station above elevation), and a table of one value a point
// in one column (a hydrograph's discharges).
GridEditRules Points() { return GridEditRules::PointColumns(4); }

GridEditRules Discharges() {
    GridEditRules r;
    r.firstRow = 1;
    r.lastRow = 6;
    r.firstCol = 1;
    r.lastCol = 1;
    r.cellColumns = {1};
    r.rowColumns = {1};
    return r;
}

GridModel Profile(const std::vector<std::pair<const char*, const char*>>& points) {
    GridModel g(3, 5);
    for (std::size_t p = 0; p < points.size(); ++p) {
        g.SetText(1, static_cast<int>(p) + 1, points[p].first);
        g.SetText(2, static_cast<int>(p) + 1, points[p].second);
    }
    return g;
}

GridModel Column(const std::vector<const char*>& values) {
    GridModel g(7, 2);
    for (std::size_t r = 0; r < values.size(); ++r) g.SetText(static_cast<int>(r) + 1, 1, values[r]);
    return g;
}

// The user's own units, each as its place and values.
std::vector<std::string> Own(const HeldCells& held) {
    std::vector<std::string> out;
    for (const UsersUnit& unit : held.UsersOwn()) {
        std::string text = std::to_string(unit.index) + ":";
        for (const std::string& v : unit.values) text += " " + v;
        out.push_back(text);
    }
    return out;
}

// The command at a cell, on the grid and followed.
void Press(GridModel& grid, HeldCells& held, const GridCellEditing& editing, bool (GridCellEditing::*command)(GridModel&) const,
         int row, int col, bool deleting, bool wholeRows = false) {
    grid.row = grid.rowSel = row;
    grid.col = grid.colSel = col;
    ASSERT_TRUE((editing.*command)(grid));
    held.Follow(row, col, [&](GridModel& g) { (editing.*command)(g); }, deleting, wholeRows);
    held.NoteEdits(grid);
}

TEST(HeldCells, APointTypedOverThenDeletedIsTheHeldPointItShowed) {
    const GridCellEditing editing(Points());
    GridModel grid = Profile({{"0", "1010"}, {"100", "1012"}, {"200", "1012"}});
    HeldCells held(grid, TableUnits::Of(editing.Rules(), 2));
    EXPECT_TRUE(Own(held).empty());
    grid.SetText(2, 2, "1013");
    held.NoteEdits(grid);
    EXPECT_EQ(Own(held), std::vector<std::string>{"1: 100 1012"});
    Press(grid, held, editing, &GridCellEditing::DeleteRow, 1, 2, true);
    // Still the held point, with the values it was read with; the point after it moved up, which
    // makes it no one's.
    EXPECT_EQ(Own(held), std::vector<std::string>{"1: 100 1012"});
    EXPECT_EQ(grid.Text(1, 2), "200");
}

TEST(HeldCells, ADischargeDeletedByDeleteCellIsTakenOutAndThoseMovedUpAreNot) {
    const GridCellEditing editing(Discharges());
    GridModel grid = Column({"0", "40", "160", "90"});
    HeldCells held(grid, TableUnits::Of(editing.Rules(), 1));
    Press(grid, held, editing, &GridCellEditing::DeleteCell, 2, 1, true);
    EXPECT_EQ(Own(held), std::vector<std::string>{"1: 40"});
    // A blank row inserted above moves the others on and takes nothing.
    Press(grid, held, editing, &GridCellEditing::InsertRow, 1, 1, false);
    EXPECT_EQ(Own(held), std::vector<std::string>{"1: 40"});
}

TEST(HeldCells, AValuePushedOffTheTableByAnInsertIsNotTheUsers) {
    const GridCellEditing editing(Discharges());
    GridModel grid = Column({"1", "2", "3", "4", "5", "6"});
    HeldCells held(grid, TableUnits::Of(editing.Rules(), 1));
    Press(grid, held, editing, &GridCellEditing::InsertCell, 1, 1, false);
    EXPECT_TRUE(Own(held).empty());
    // Insert Cell pushed the last value off: it is known by the cell it stood in, and the point it
    // was is not missed whole.
    const std::vector<PushedCell> cells = held.PushedCells();
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(std::make_pair(cells[0].row, cells[0].col), std::make_pair(6, 1));
    EXPECT_EQ(cells[0].text, "6");
    ASSERT_EQ(held.PushedOut().size(), 1u);
    EXPECT_FALSE(held.PushedOut()[0].missed);
}

// A row (or point) that an Insert Row pushes off the end of a full table is missed: the pairing
// names its record whole where no other value of that record stays. Its values are known by the
// cells they stood in, to be named alone where the record keeps others (a point packed beside
// points that stay).
TEST(HeldCells, ARowPushedOffByAnInsertRowIsMissedAndKnownByItsCells) {
    const GridCellEditing editing(Points());
    GridModel grid = Profile({{"0", "1010"}, {"100", "1012"}, {"200", "1012"}, {"300", "1014"}});
    HeldCells held(grid, TableUnits::Of(editing.Rules(), 2));
    Press(grid, held, editing, &GridCellEditing::InsertRow, 1, 2, false, true);
    EXPECT_TRUE(Own(held).empty());
    const std::vector<PushedCell> cells = held.PushedCells();
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(std::make_tuple(cells[0].row, cells[0].col, cells[0].text), std::make_tuple(1, 4, std::string("300")));
    EXPECT_EQ(std::make_tuple(cells[1].row, cells[1].col, cells[1].text), std::make_tuple(2, 4, std::string("1014")));
    EXPECT_TRUE(held.MovedApart().empty());
    ASSERT_EQ(held.PushedOut().size(), 1u);
    EXPECT_TRUE(held.PushedOut()[0].missed);
    EXPECT_EQ(held.PushedOut()[0].index, 3);
    EXPECT_EQ(held.FateOf(1, 4, "300").kind, HeldCellFate::PushedOut);
}

// A table of three values a row (elevation, discharge, storage). Delete Cell on the second row's
// elevation moves the third row's up into the second row, away from the third row's other values:
// the third row is moved apart, each of its values with where it stands now among the rows that
// hold a value; the second row, whose elevation the user took out, is not, and neither is a row
// whose values a command moved together.
TEST(HeldCells, DeleteCellMovesTheValuesOfTheRowsBelowApart) {
    GridEditRules rules;
    rules.lastRow = 4;
    rules.lastCol = 3;
    rules.rowColumns = {1, 2, 3};
    const GridCellEditing editing(rules);
    GridModel grid(5, 4);
    const char* rows[][3] = {{"1000.0", "0.0", "0.0"}, {"1010.0", "45.0", "40.0"}, {"1020.0", "80.0", "200.0"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) grid.SetText(r + 1, c + 1, rows[r][c]);
    HeldCells held(grid, TableUnits::Of(editing.Rules(), 0));
    Press(grid, held, editing, &GridCellEditing::InsertRow, 1, 1, false, true);
    EXPECT_TRUE(held.MovedApart().empty());
    Press(grid, held, editing, &GridCellEditing::DeleteRow, 1, 1, true, true);
    Press(grid, held, editing, &GridCellEditing::DeleteCell, 2, 1, true);
    ASSERT_EQ(grid.Text(2, 1), "1020.0");
    EXPECT_EQ(grid.Text(3, 1), "");
    const std::vector<UsersUnit> apart = held.MovedApart();
    ASSERT_EQ(apart.size(), 1u);
    EXPECT_EQ(apart[0].index, 2);
    EXPECT_EQ(apart[0].values, (std::vector<std::string>{"1020.0", "80.0", "200.0"}));
    EXPECT_EQ(apart[0].among, (std::vector<int>{1, 2, 2}));
    EXPECT_TRUE(Own(held).empty());
}

// Each held cell, asked by where it stood and what it held when the cells were first followed: the
// user's where the user's action touched it, pushed out by an insert, else where it stands now.
TEST(HeldCells, EachHeldCellIsTheUsersPushedOutOrStandsWhereTheCommandsMovedIt) {
    const GridCellEditing editing(Discharges());
    GridModel grid = Column({"1", "2", "3", "4", "5", "6"});
    HeldCells held(grid, TableUnits::Of(editing.Rules(), 1));
    grid.SetText(1, 1, "9");
    held.NoteEdits(grid);
    Press(grid, held, editing, &GridCellEditing::InsertCell, 3, 1, false);
    EXPECT_EQ(held.FateOf(1, 1, "1").kind, HeldCellFate::Users);
    EXPECT_EQ(held.FateOf(6, 1, "6").kind, HeldCellFate::PushedOut);
    const HeldCellFate moved = held.FateOf(3, 1, "3");
    ASSERT_EQ(moved.kind, HeldCellFate::Stands);
    // The fourth unit of those holding a value: the inserted cell is blank.
    EXPECT_EQ(moved.among, 2);
    EXPECT_EQ(held.TextAmongUnits(grid, moved.among, moved.slot), "3");
    // Asked with another value than it held, or outside the value cells, it is not known.
    EXPECT_EQ(held.FateOf(2, 1, "7").kind, HeldCellFate::Unknown);
    EXPECT_EQ(held.FateOf(2, 0, "0").kind, HeldCellFate::None);
    // The held point a value was pushed off of goes, and is no one's own.
    ASSERT_EQ(held.PushedOut().size(), 1u);
    EXPECT_EQ(held.PushedOut()[0].index, 5);
    EXPECT_EQ(Own(held), std::vector<std::string>{"0: 1"});
    // An answer that empties a cell makes it the user's, and not its row.
    grid.SetText(2, 1, "");
    held.NoteAnswer(grid);
    EXPECT_EQ(held.FateOf(2, 1, "2").kind, HeldCellFate::Users);
    EXPECT_EQ(Own(held), std::vector<std::string>{"0: 1"});
}

TEST(HeldCells, APageShownAgainIsFollowedOnWhereItStandsAsLeftOrWithoutItsBlankPoints) {
    const GridCellEditing editing(Points());
    GridModel grid = Profile({{"0", "1010"}, {"100", "1012"}, {"200", "1012"}});
    HeldCells held(grid, TableUnits::Of(editing.Rules(), 2));
    // The first point emptied: the page stored without it and shown again.
    grid.SetText(1, 1, "");
    grid.SetText(2, 1, "");
    held.NoteEdits(grid);
    const GridModel shownAgain = Profile({{"100", "1012"}, {"200", "1012"}});
    EXPECT_TRUE(held.Resume(shownAgain));
    grid = shownAgain;
    Press(grid, held, editing, &GridCellEditing::DeleteRow, 1, 2, true);
    EXPECT_EQ(Own(held), (std::vector<std::string>{"0: 0 1010", "2: 200 1012"}));
    // Shown again in another form: what was found so far stands, and no more is followed.
    EXPECT_FALSE(held.Resume(Profile({{"5", "1"}})));
    EXPECT_FALSE(held.Following());
    EXPECT_EQ(Own(held), (std::vector<std::string>{"0: 0 1010", "2: 200 1012"}));
}

}  // namespace
}  // namespace korva
