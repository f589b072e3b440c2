// The grids' own Delete Row, Insert Row, Delete Cell and Insert Cell, and values typed into their
// cells, pressed as the user presses them on every grid with cell editing that the screens of a
// structure, subwatershed or reach show: the structure table, the centre-line profile, the rainfall
// distribution table, the hydrograph table (its table of a constant time increment, and each
// hydrograph the screen's Next brings forward), the auxiliary spillway's surface profile, surface
// conditions and materials (each material brought forward with "Next Material") and the reach cross
// section. For every element of the files of the choice sweep (SweepFiles: among them an entered
// hydrograph held as HYD 1 and read under run type I8, whose screens show it as hydrograph 9), the
// file is opened afresh for each press, the element opened on its first screen and the grid's
// screen brought forward as the choice sweep brings a screen (Next, else the GoTo menu, else the
// menu to a screen from which Next leads to it); the user clicks a cell of a row that holds a value
// (the row's first value column; on a grid of points in columns, the first value of the point's
// column) and, each on a file of its own:
// - runs Delete Row from the grid's Edit menu, Insert Row above it, Delete Cell at the cell;
// - types a value over the cell and then runs Delete Row;
// - selects the row's (or point's) cells and empties them with Delete (Shift+Del);
// - types a value over the cell, and does nothing more;
// - runs Insert Cell at the cell and types a value into the cell it empties.
// A value is typed key by key as the view passes the keys to the grid's editing, each edit noted
// (TableEdited). Before Delete Row it is one digit; typed over alone, it is a number between the
// values beside the cell in the order the grid keeps them (the one before and the cell's own, else
// the cell's own and the one after); into the cell Insert Cell empties, a number between the value
// before it and the one the command moved on: so the table stays one the screen's check takes where
// it can (a structure table's elevations rising), a number no cell of the table held, with the keys
// the grid takes (one digit where the cell holds no number).
// The element is then left by the Schematic button, or by the GoTo menu's schematic where the
// screen's check refuses the table, each question answered Yes (the structure table's "Choose
// Value" with the storage column, which keeps the value of every row; the surface area keeps the
// first row's storage beside it); and, each press again on a file of its own, by the grid's
// Previous Screen button and then the Schematic button (or the menu's schematic) of the screen
// Previous shows. A store that neither way lets through is no case, and is counted, as is a
// Previous the screen refuses. Insert Row on a table whose last row or point holds a value is
// swept: it pushes that row or point off the end. Insert Cell on a table whose last cell in the
// order the command shifts (the column's, the row's of a grid of points in columns, or the grid's
// in reading order) holds a value is swept too: it pushes that value off the end. A table of more
// than 60 rows or points (a long hydrograph) is swept on its first and last dozen and on three
// dozen spread between: each press opens the file again, some 4 ms, and a hydrograph holds up to
// 5000 discharges.
//
// What the store must do follows from the action alone, measured against the baseline: the same
// element opened, its grid's screen brought forward the same way and the element left the same
// way (Schematic button or menu, from the grid's screen or after its Previous) with nothing
// pressed, its stored block and the questions it asked. Every way out of a screen works out what
// its Next works out, so each table due below is the one the screen leaves once it has worked out
// its values (the surface conditions: each beginning after the first the ending before it, an
// empty cover factor 0, over the reaches Next takes; so a beginning typed over, inserted or
// deleted below the first gives way to the ending before it).
// - Insert Row: the stored block gives the values of the baseline's, and the store names nothing
//   the baseline did not (a table given as points packed into its records may keep the blank
//   point in its place). On a full table the row or point pushed off the end goes: the stored
//   table is the baseline's without it, its values are named (see below), and no record is named
//   but one all of whose items were pushed off (a record that keeps other points has the point's
//   values named alone).
// - Delete Row, with or without a value typed over first, and the row's cells emptied: the stored
//   block is the baseline's with the values the row or point held as it was read gone from its
//   table and nothing else changed, but for the values the writer computes from the table (the
//   table of computed values); the questions name nothing beyond the baseline's: no record whose
//   points (the user's own aside) stand, in order, in the stored table, no value the stored block
//   holds as many times as the held block, and not the row or point the user took out, whatever
//   was typed into it.
// - Delete Cell: on a table of one value a point (a hydrograph's discharges, a raintable's values,
//   several to a record) as Delete Row, the value deleted the point taken out; on a table of
//   several values a row, the values the user took out go, and any other value that goes is named:
//   alone, in the values question (the values of a row whose elevation moved up into the row
//   before, away from them), or in a record the records question names.
// - A value typed over the cell alone: the stored table is the baseline's with that one value
//   changed to the value typed (the record's field that holds the clicked column, found by its
//   values in the baseline's rows; the point's value of the clicked row), the rest of the block as
//   the baseline's; the questions name records as after Delete Row, and not the value typed over.
// - Insert Cell with a value typed: the stored table is the baseline's with the values of that
//   field (or value of the points) moved on by one row (or point) from the cell, the value typed in
//   the cell, and, on a full table, the last one pushed off the end (which must be named; see
//   below), else standing in a row (or point) of its own; the questions name no value and no
//   record but those that hold a value that went.
//   Where the baseline stores no table of the grid's keyword, a value typed need not be stored
//   either, and may be named.
// - Every press: each value of the held block's table of the grid (all the fields of its rows,
//   those of a column the grid does not show among them, as STRUCTURE's columns 51-60 where the
//   outlet's table has no AS discharge column; the points of a packed table, the head rows before
//   its points, as HYD's time increment, compared with the rest of the block above) that the stored
//   table holds fewer times than the held one did (the value typed counted as the user's) is one of:
//   the user's own (the values the row or point showed on the grid that Delete Row takes out or
//   that were emptied, the cell's value Delete Cell takes out, the value typed over, and the
//   surface conditions' beginning below that repeats an ending so taken out; none for an insert); a value of the structure table's surface area column that the baseline also drops
//   and no question of the baseline's names (the column the "Choose Value" answer empties; a
//   value of any other column that goes unnamed fails, whether or not the baseline drops it); or
//   one a question of the store names: a line of the values question that gives it, a record the
//   records question names that holds it, a table row named as left out ("Raintable row ...")
//   that holds it. A value that went, beyond the user's own, may be named though the baseline did
//   not name it.
// - Every store, both ways, of an element that itself, walked with Next and nothing typed, asks
//   nothing and comes back byte for byte (the others, blocks the program would not write so, are
//   counted): the element stored, opened again and walked with Next to the end of its chain,
//   typing nothing, asks nothing ("[walk asks]") and stores the same block byte for byte ("[walk
//   changes the stored block]"). A walk that a screen's own check stops (a table the user left
//   incomplete, which its Next refuses) is excused, and counted by the screen that stopped it.
// The held block's table is the grid's: for a material or hydrograph, the one whose rows or points
// the grid shows as they stand, whatever number the block gave it. Values are compared as numbers
// where both are numbers ("6.2" and "6.20" are one value), and counted so; a table is compared as
// its sequence of rows, or of points where its records pack them: three points of two values from
// column 11 (ASCOORD, ASSPRFL, CLPROFILE), five values from column 21 (RAINTABLE, and HYD after the
// time increment's row).
//
// Each failure is one line: the kind of failure in brackets, then the file, the element, the
// grid's screen (the material or hydrograph shown), the row or point with what it held (the cell's
// value, for the commands on a cell), the action (with the value typed; "left by Previous" for the
// second way out), and what was asked or stored ("[value gone unnamed]": the held values that went
// without a word). A case fails with all its lines, counted by kind.
//
// The sweep's own fixtures are also walked, each element with Next and nothing typed: they ask
// nothing and come back byte for byte, but for the two that hold on purpose what a store changes.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/network/SweepSupport.h"
#include "screens/GridCellEditing.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/auxspillway/AuxSurfConditionScreen.h"
#include "screens/auxspillway/AuxSurfProfileScreen.h"
#include "screens/structure/CenterlineProfileScreen.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/watershed/CrossSectionScreen.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "support/CaseNames.h"
#include "text/NumberText.h"

namespace korva::test {
namespace {

// The cell editing the view binds to a screen's grid.
template <class Screen, GridCellEditing Screen::*member>
GridCellEditing* EditingOf(ScreenModel& screen) {
    auto* s = dynamic_cast<Screen*>(&screen);
    return s ? &(s->*member) : nullptr;
}

// What a grid shows one of at a time, each brought forward by its own button: the materials
// ("Next Material") or the hydrographs (the screen's Next).
enum class Pages { One, Materials, Hydrographs };

// A grid with cell editing on an element's screen, and the table its records write: a row a
// record, or points packed into the records (`values` values of ten columns each, `perRecord`
// points a record from column `from`, after `headRows` rows of the table that hold no point).
struct SweptGrid {
    const char* form;
    const char* grid;
    GridCellEditing* (*editing)(ScreenModel&);
    const char* keyword;
    Pages pages = Pages::One;
    int values = 0;  // 0: a row a record
    int perRecord = 0;
    int from = 0;
    int headRows = 0;
    // What every way out of the grid's screen works out from its table as Next does, on the
    // table as its records hold it (the rows that hold a value); nullptr where nothing is.
    void (*workedOut)(std::vector<std::vector<std::string>>&) = nullptr;
    // The column whose cell of each row repeats the next column's cell of the row above, as the
    // screen chains it (the surface conditions' beginning, the ending above); 0: none.
    int chainedCol = 0;
};

// The surface conditions' reaches as every way out of their screen leaves them: over the rows that
// hold a value, from the first up to one without an ending or with an ending below the one
// before it, each beginning after the first is the ending before it, and an empty cover factor 0.
// A row's fields: beginning, ending, retardance, cover factor, maintenance code, root depth.
void ReachesWorkedOut(std::vector<std::vector<std::string>>& rows) {
    double previous = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::vector<std::string>& row = rows[i];
        if (row.size() < 4 || TrimView(row[1]).empty()) return;
        const double end = LeadingNumber(TrimView(row[1]));
        if (i > 0 && end < previous) return;
        previous = end;
        if (i > 0) row[0] = rows[i - 1][1];
        if (TrimView(row[3]).empty()) row[3] = "0";
    }
}

const std::vector<SweptGrid> kGrids = {
    {StructureTableScreen::kFormName, "grdTable", &EditingOf<StructureTableScreen, &StructureTableScreen::editing>,
     "STRUCTURE"},
    {CenterlineProfileScreen::kFormName, "grdTable",
     &EditingOf<CenterlineProfileScreen, &CenterlineProfileScreen::editing>, "CLPROFILE", Pages::One, 2, 3, 11},
    {RainfallTableScreen::kFormName, "grdTable", &EditingOf<RainfallTableScreen, &RainfallTableScreen::editing>,
     "RAINTABLE", Pages::One, 1, 5, 21},
    {HydrographTableScreen::kFormName, "grdTable",
     &EditingOf<HydrographTableScreen, &HydrographTableScreen::constEditing>, "HYD", Pages::Hydrographs, 1, 5, 21, 1},
    {AuxSurfProfileScreen::kFormName, "grdTable", &EditingOf<AuxSurfProfileScreen, &AuxSurfProfileScreen::editing>,
     "ASSPRFL", Pages::One, 2, 3, 11},
    {AuxSurfConditionScreen::kFormName, "grdTable",
     &EditingOf<AuxSurfConditionScreen, &AuxSurfConditionScreen::editing>, "ASSURFACE", Pages::One, 0, 0, 0, 0,
     &ReachesWorkedOut, 1},
    {AuxMaterialScreen::kFormName, "grdTable", &EditingOf<AuxMaterialScreen, &AuxMaterialScreen::editing>, "ASCOORD",
     Pages::Materials, 2, 3, 11},
    {CrossSectionScreen::kFormName, "grdTable", &EditingOf<CrossSectionScreen, &CrossSectionScreen::editing>,
     "XSECTN"},
};

// Values the writer computes from a grid's table, which a row deleted or inserted there computes
// anew: the store writes what the writer gives them.
struct ComputedField {
    const char* form;
    const char* keyword;  // of the record; a table's rows by their table's keyword
    int from;
    int to;
    const char* reason;
};
const std::vector<ComputedField> kComputed = {
    {StructureTableScreen::kFormName, "POOLDATA", 31, 40,
     "the principal spillway's crest, the elevation of the table's row below its first discharge"},
    {AuxSurfProfileScreen::kFormName, "STRUCTURE", 21, 30,
     "under run type L the zero-storage table's elevations, from the highest elevation of the surface profile"},
    {AuxSurfProfileScreen::kFormName, "POOLDATA", 31, 40, "under run type L the crest that zero-storage table gives"},
    {AuxMaterialScreen::kFormName, "STRUCTURE", 21, 30,
     "under run type L the zero-storage table's elevations, from the highest elevation of an existing surface "
     "the material coordinates define"},
    {AuxMaterialScreen::kFormName, "POOLDATA", 31, 40, "under run type L the crest that zero-storage table gives"},
};

bool Computed(const char* form, std::string_view keyword, int from, int to) {
    return std::any_of(kComputed.begin(), kComputed.end(), [&](const ComputedField& c) {
        return std::string_view(c.form) == form && keyword == c.keyword && from == c.from && to == c.to;
    });
}

// Whether a line of the values question names a field the grid's table computes, as it names a
// value no screen shows ("POOLDATA, columns 31-40: 1000.0, stored as 1010.0").
bool NamesComputed(const char* form, const std::string& line) {
    const std::size_t comma = line.find(", columns ");
    if (comma == std::string::npos) return false;
    int from = 0;
    int to = 0;
    if (std::sscanf(line.c_str() + comma + 10, "%d-%d:", &from, &to) != 2) return false;
    return Computed(form, std::string_view(line).substr(0, comma), from, to);
}

// What the user does at a row (or point) of a grid: the grid's own Delete Row, Insert Row or
// Delete Cell from its Edit menu; a value typed over the cell clicked, then Delete Row; the row's
// (or point's) cells selected and emptied with Delete (Shift+Del); a value typed over the cell
// clicked, and nothing more; the grid's Insert Cell at the cell clicked, and a value typed into
// the cell it empties.
enum class RowCommand { Delete, Insert, DeleteCell, TypeOverThenDelete, Empty, TypeOver, InsertCell };

// How the element is left after the press: by the Schematic button of the grid's screen, or by its
// Previous Screen button and the Schematic button of the screen that shows (each by the GoTo
// menu's schematic where the screen keeps the user).
enum class Way { Schematic, Previous };

constexpr RowCommand kCommands[] = {RowCommand::Delete,   RowCommand::Insert,
                                    RowCommand::DeleteCell, RowCommand::TypeOverThenDelete,
                                    RowCommand::Empty,    RowCommand::TypeOver,
                                    RowCommand::InsertCell};

const char* CommandName(RowCommand c) {
    switch (c) {
        case RowCommand::Delete: return "Delete Row";
        case RowCommand::Insert: return "Insert Row";
        case RowCommand::DeleteCell: return "Delete Cell";
        case RowCommand::TypeOverThenDelete: return "a value typed over, then Delete Row";
        case RowCommand::Empty: return "its cells emptied with Delete";
        case RowCommand::TypeOver: return "a value typed over the cell";
        case RowCommand::InsertCell: return "Insert Cell, a value typed into the cell it empties";
    }
    return "";
}

// Whether the command types a value that stays in the table (the value the sweep chooses).
bool TypesAValue(RowCommand c) { return c == RowCommand::TypeOver || c == RowCommand::InsertCell; }

// Whether the command takes the row (or point) out of the table.
bool TakesTheRowOut(RowCommand c) {
    return c == RowCommand::Delete || c == RowCommand::TypeOverThenDelete || c == RowCommand::Empty;
}

// The value typed over a cell before Delete Row: one digit, which no cell the sweep clicks holds
// as it is.
constexpr char kTypedOver = '7';

// The cells next to (row, col) in the order the grid's Insert Cell and Delete Cell shift its
// values (down the column, along the row of a grid of points in columns, or on in reading order),
// the one before and the one after; (0, 0) where there is none.
std::pair<std::pair<int, int>, std::pair<int, int>> CellsBeside(const GridEditRules& r, int row, int col) {
    const int last = r.shiftLastRow < 0 ? r.lastRow : r.shiftLastRow;
    std::pair<int, int> before{0, 0};
    std::pair<int, int> after{0, 0};
    if (r.cellShift == CellShift::Row) {
        if (col > r.firstCol) before = {row, col - 1};
        if (col < r.lastCol) after = {row, col + 1};
    } else if (r.cellShift == CellShift::ReadingOrder) {
        if (col > r.firstCol) before = {row, col - 1};
        else if (row > r.firstRow) before = {row - 1, r.lastCol};
        if (col < r.lastCol) after = {row, col + 1};
        else if (row < last) after = {row + 1, r.firstCol};
    } else {
        if (row > r.firstRow) before = {row - 1, col};
        if (row < last) after = {row + 1, col};
    }
    return {before, after};
}

// The value the sweep types into the clicked cell (row, col): for a value typed over it, another
// number between the values beside it in the order the grid keeps them (where it can, between the
// one before and the cell's own, else between its own and the one after); for Insert Cell, a
// number between the value before the cell and the cell's own, which the command moves on. A
// number no cell of the table holds (`held`), so that it is told from them, with the keys the grid
// takes; one digit (that no cell holds, where one is left) where the cell holds no number or no
// such number fits.
std::string ValueToType(const GridModel& g, const GridCellEditing& editing, int row, int col, RowCommand command,
                        const std::vector<std::string>& held) {
    const GridEditRules& r = editing.Rules();
    const auto [before, after] = CellsBeside(r, row, col);
    auto at = [&g](std::pair<int, int> cell) {
        if (cell.first == 0 && cell.second == 0) return std::optional<double>();
        return NumberOf(g.Text(cell.first, cell.second));
    };
    auto isHeld = [&held](const std::string& text) {
        return std::any_of(held.begin(), held.end(),
                           [&](const std::string& h) { return TrimView(h) == text || SameNumber(h, text); });
    };
    auto digit = [&] {
        for (const char* d : {"7", "8", "9", "6", "5", "4", "3", "2", "1"})
            if (!isHeld(d)) return std::string(d);
        return std::string(1, kTypedOver);
    };
    const std::optional<double> own = NumberOf(g.Text(row, col));
    if (!own) return digit();
    const std::optional<double> lo = at(before);
    const std::optional<double> hi = command == RowCommand::InsertCell ? own : at(after);
    // The ranges to type into, in the order tried.
    std::vector<std::pair<double, double>> ranges;
    if (command == RowCommand::InsertCell) {
        if (lo && *lo < *own) ranges.emplace_back(*lo, *own);
        if (!lo) ranges.emplace_back(*own > 0 ? 0.0 : *own - 1, *own);
        if (lo && *lo >= *own) ranges.emplace_back(*own, *own + 1);
    } else {
        if (lo && *lo < *own) ranges.emplace_back(*lo, *own);
        if (hi && *own < *hi) ranges.emplace_back(*own, *hi);
        if (!lo) ranges.emplace_back(*own > 0 ? 0.0 : *own - 1, *own);
        ranges.emplace_back(*own, *own + 1);
    }
    auto fits = [&](const std::string& text) {
        if (r.maxCellLength > 0 && text.size() > r.maxCellLength) return false;
        if (!std::all_of(text.begin(), text.end(), [&](char c) { return r.keys.Accepts(c); })) return false;
        return !isHeld(text);
    };
    for (const auto& [from, to] : ranges)
        for (double part : {0.5, 0.25, 0.75, 0.375, 0.625, 0.125, 0.875}) {
            const std::string text = AsTyped(from + (to - from) * part);
            if (fits(text) && !SameNumber(text, AsTyped(*own))) return text;
        }
    return digit();
}

// Keys typed into the grid's current cell, each edit noted as the view notes it. Whether the
// table changed.
bool TypeKeys(ScreenModel& screen, const std::string& grid, GridCellEditing& editing, const std::string& keys) {
    GridModel& g = screen.Grid(grid);
    bool changed = false;
    for (char key : keys) {
        bool enter = false;
        if (!editing.KeyPress(g, key, enter).changed) continue;
        screen.TableEdited(grid);
        changed = true;
    }
    return changed;
}

// The user clicks the cell, which becomes the grid's current cell (the screen's own step after a
// selection runs, as the view runs it), and does what the command says as the view runs it: the
// grid's Edit menu, keys typed into the cell (each edit noted as the view notes it; `typed`, the
// value of TypeOver and InsertCell), the selection of the row's or point's cells. Whether the
// table changed.
bool Press(ScreenModel& screen, const std::string& grid, GridCellEditing& editing, int row, int col,
           RowCommand command, const std::string& typed) {
    GridModel& g = screen.Grid(grid);
    g.row = g.rowSel = row;
    g.col = g.colSel = col;
    editing.SelectionChanged();
    if (editing.afterSelectionChange) editing.afterSelectionChange(g);
    bool changed = false;
    switch (command) {
        case RowCommand::Delete:
            changed = screen.DeleteTableRow(grid, editing);
            break;
        case RowCommand::Insert:
            changed = screen.InsertTableRow(grid, editing);
            break;
        case RowCommand::DeleteCell:
            changed = screen.DeleteTableCell(grid, editing);
            break;
        case RowCommand::TypeOverThenDelete: {
            bool enter = false;
            if (!editing.KeyPress(g, kTypedOver, enter).changed) return false;
            screen.TableEdited(grid);
            g.row = g.rowSel = row;
            g.col = g.colSel = col;
            changed = screen.DeleteTableRow(grid, editing);
            break;
        }
        case RowCommand::Empty: {
            const GridEditRules& r = editing.Rules();
            if (r.pointsInColumns) {
                g.row = r.firstRow;
                g.rowSel = r.shiftLastRow < 0 ? r.lastRow : r.shiftLastRow;
            } else {
                const std::vector<int>& cols = r.rowColumns;
                g.col = cols.empty() ? r.firstCol : *std::min_element(cols.begin(), cols.end());
                g.colSel = cols.empty() ? r.lastCol : *std::max_element(cols.begin(), cols.end());
            }
            GridDelete(g);
            screen.TableEdited(grid);
            changed = true;
            break;
        }
        case RowCommand::TypeOver:
            changed = TypeKeys(screen, grid, editing, typed);
            break;
        case RowCommand::InsertCell:
            if (!screen.InsertTableCell(grid, editing)) return false;
            // The view starts the typing afresh after a command; the cell stays the current one.
            editing.SelectionChanged();
            g.row = g.rowSel = row;
            g.col = g.colSel = col;
            changed = TypeKeys(screen, grid, editing, typed);
            break;
    }
    editing.SelectionChanged();
    return changed;
}

// A row of a grid (or a point: a column of a grid of points in columns) and the cell the user
// clicks for it.
struct GridRow {
    int index;  // the row, or the point's column
    int row;
    int col;
};

bool Blank(const std::vector<std::string>& texts) {
    return std::all_of(texts.begin(), texts.end(), [](const std::string& t) { return TrimView(t).empty(); });
}

// The texts the command shifts at the row (or point).
std::vector<std::string> RowTexts(GridModel& g, const GridCellEditing& editing, const GridRow& at) {
    const int row = g.row;
    const int col = g.col;
    g.row = at.row;
    g.col = at.col;
    std::vector<std::string> texts = editing.RowValues(g);
    g.row = row;
    g.col = col;
    return texts;
}

// The rows (or points) of the grid the commands shift, and of those, the ones that hold a value.
std::vector<GridRow> ShiftedRows(const GridCellEditing& editing) {
    const GridEditRules& r = editing.Rules();
    std::vector<GridRow> rows;
    if (r.pointsInColumns) {
        for (int c = r.firstCol; c <= r.lastCol; ++c) rows.push_back({c, r.firstRow, c});
        return rows;
    }
    const int last = r.shiftLastRow < 0 ? r.lastRow : r.shiftLastRow;
    const int col = r.rowColumns.empty() ? r.firstCol : r.rowColumns.front();
    for (int row = r.firstRow; row <= last; ++row) rows.push_back({row, row, col});
    return rows;
}

std::vector<GridRow> RowsHoldingValues(GridModel& g, const GridCellEditing& editing) {
    std::vector<GridRow> held;
    for (const GridRow& at : ShiftedRows(editing))
        if (!Blank(RowTexts(g, editing, at))) held.push_back(at);
    // A long table: its first and last dozen, and two dozen spread between.
    constexpr std::size_t kAll = 60;
    constexpr std::size_t kEnds = 12;
    if (held.size() <= kAll) return held;
    std::vector<GridRow> swept(held.begin(), held.begin() + kEnds);
    const std::size_t between = held.size() - 2 * kEnds;
    for (std::size_t k = 1; k <= kAll - 2 * kEnds; ++k)
        swept.push_back(held[kEnds + k * between / (kAll - 2 * kEnds + 1)]);
    swept.insert(swept.end(), held.end() - kEnds, held.end());
    return swept;
}

// A row or a point of a table: its values, in order.
using Item = std::vector<std::string>;

bool SameValue(std::string_view a, std::string_view b) { return a == b || SameNumber(a, b); }

bool SameItem(const Item& a, const Item& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SameValue(a[i], b[i])) return false;
    return true;
}

bool SameItems(const std::vector<Item>& a, const std::vector<Item>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameItem);
}

// Whether the item is the grid's row as its record keeps it: each of its values one of the row's
// texts, each text once, whatever their order (the structure table writes its columns in an order
// of its own, and leaves out the column its "Choose Value" empties).
bool HoldsTexts(const Item& item, const std::vector<std::string>& texts) {
    std::vector<std::string_view> left;
    for (const std::string& t : texts)
        if (!TrimView(t).empty()) left.push_back(TrimView(t));
    bool any = false;
    for (const std::string& v : item) {
        if (TrimView(v).empty()) continue;
        const auto at = std::find_if(left.begin(), left.end(), [&](std::string_view t) { return SameValue(TrimView(v), t); });
        if (at == left.end()) return false;
        left.erase(at);
        any = true;
    }
    return any;
}

// Whether `part` stands in `whole` in its order.
bool StandsInOrder(const std::vector<Item>& part, const std::vector<Item>& whole) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < whole.size() && at < part.size(); ++i)
        if (SameItem(part[at], whole[i])) ++at;
    return at == part.size();
}

std::string Render(const Item& item) {
    std::string out;
    for (const std::string& v : item)
        if (!v.empty()) out += (out.empty() ? "" : " ") + v;
    return out.empty() ? "(blank)" : out;
}

// The items from `from` on, a few of them, with how many there are where they are not all shown.
std::string Render(const std::vector<Item>& items, std::size_t from = 0) {
    constexpr std::size_t kShown = 8;
    std::string out = from > 0 ? "... | " : "";
    for (std::size_t i = from; i < items.size() && i < from + kShown; ++i) out += (i > from ? " | " : "") + Render(items[i]);
    if (from > 0 || items.size() > from + kShown)
        out += (items.size() > from + kShown ? " | ..." : "") + std::string(" (") + std::to_string(items.size()) + " in all)";
    return "[" + out + "]";
}

// The values of the items of `was` less one value (`less`) that the items of `now` do not hold,
// taken together in any order; and whether `now` holds a value that `was` less that one does not.
struct ValuesGone {
    std::vector<std::string> gone;
    bool added = false;
};
ValuesGone ValuesLess(const std::vector<Item>& was, const std::vector<Item>& now, const std::string& less) {
    std::vector<std::string> left;
    for (const Item& item : was)
        for (const std::string& v : item)
            if (!TrimView(v).empty()) left.emplace_back(TrimView(v));
    auto take = [&left](std::string_view v) {
        const auto at = std::find_if(left.begin(), left.end(), [&](const std::string& l) { return SameValue(l, v); });
        if (at == left.end()) return false;
        left.erase(at);
        return true;
    };
    ValuesGone out;
    if (!TrimView(less).empty()) out.added = !take(TrimView(less));
    for (const Item& item : now)
        for (const std::string& v : item)
            if (!TrimView(v).empty() && !take(TrimView(v))) out.added = true;
    out.gone = std::move(left);
    return out;
}

// The first place where two tables differ.
std::size_t FirstDifference(const std::vector<Item>& a, const std::vector<Item>& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && SameItem(a[i], b[i])) ++i;
    return i;
}

// A block read for one grid's table: its records apart from the table's rows (the table's head
// and the rows before its points among them), the table's rows or points, and each row record of
// the table with the items it holds.
struct BlockTable {
    bool found = false;
    std::vector<PlacedRecord> rest;
    std::vector<Item> items;
    std::vector<std::pair<std::string, std::vector<Item>>> rows;
};

bool IsTableKeyword(std::string_view keyword, const SweptGrid& g) {
    const std::string_view own = g.keyword;
    return keyword == own || (own.starts_with("AS") && keyword.starts_with("ES") && keyword.substr(2) == own.substr(2));
}

// The grid's table in the block: the first of its keyword, or the one whose head names `number`
// in columns 11-20 (the material or the hydrograph shown); with `number` "*", every table of its
// keyword, one after the other.
BlockTable ReadTable(std::string_view block, const SweptGrid& g, const std::string& number) {
    BlockTable t;
    bool inTable = false;
    for (const PlacedRecord& r : PlaceRecords(block)) {
        if (r.row == 0) {
            inTable = IsTableKeyword(r.keyword, g) &&
                      (number == "*" || (!t.found && (number.empty() || FieldView(r.line, 11, 20) == number)));
            t.found = t.found || inTable;
        }
        if (!inTable || r.row == 0 || r.row <= g.headRows) {
            t.rest.push_back(r);
            continue;
        }
        std::vector<Item> held;
        if (g.values == 0) {
            Item row;
            for (const auto& [from, to] : SweepFields(r.keyword, true)) row.emplace_back(FieldView(r.line, from, to));
            held.push_back(row);
        } else {
            for (int p = 0; p < g.perRecord; ++p) {
                Item point;
                for (int v = 0; v < g.values; ++v) {
                    const int from = g.from + 10 * (p * g.values + v);
                    point.emplace_back(FieldView(r.line, from, from + 9));
                }
                // A blank point holds no value: a packed table may keep one in its place.
                if (!Blank(point)) held.push_back(point);
            }
        }
        t.items.insert(t.items.end(), held.begin(), held.end());
        t.rows.emplace_back(TrimRight(r.line), held);
    }
    return t;
}

// The first record of `a` that `b` does not give alike (each of its own values the same, those
// the grid's table computes aside), or `b`'s record that `a` lacks, as a sentence; "" where they
// are alike.
std::string RestDiffers(const std::vector<PlacedRecord>& a, const std::vector<PlacedRecord>& b, const char* form) {
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (i >= a.size()) return "the record \"" + TrimRight(b[i].line) + "\" is added";
        if (i >= b.size()) return "the record \"" + TrimRight(a[i].line) + "\" is not stored";
        bool same = a[i].keyword == b[i].keyword && (a[i].row > 0) == (b[i].row > 0);
        for (const auto& [from, to] : SweepFields(a[i].keyword, a[i].row > 0))
            same = same && (Computed(form, a[i].keyword, from, to) ||
                            SameValue(FieldView(a[i].line, from, to), FieldView(b[i].line, from, to)));
        if (!same)
            return "the record \"" + TrimRight(a[i].line) + "\" is stored as \"" + TrimRight(b[i].line) + "\"";
    }
    return {};
}

// What a store left: its block and the questions it asked.
struct Stored {
    bool stored = false;
    bool byMenu = false;  // by the GoTo menu's schematic
    bool previousKept = false;  // Previous kept the user on the grid's screen
    std::string block;
    std::vector<ShownMessage> questions;
};

// A line of a question, by what it names.
struct NamedLine {
    enum Kind { Record, Value, Row, Other } kind = Other;
    std::string line;
    std::string value;  // of a value named
};

// The lines of a question, each with what it names: a record the question lists, a value (a
// line of the values question's list: "Caption: value", "…, stored as …"), a table row the writer
// passes over, or anything else (the question's own sentences).
std::vector<NamedLine> NamedLines(const ShownMessage& m) {
    std::vector<NamedLine> out;
    const std::vector<std::string> lines = LinesOf(m.text);
    const bool values = !lines.empty() && (lines.front().find(" hold a value that is not stored") != std::string::npos ||
                                           lines.front().find(" hold values that are not stored") != std::string::npos);
    bool listing = values;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        NamedLine n;
        n.line = lines[i];
        if (std::any_of(m.records.begin(), m.records.end(), [&](const std::string& r) { return TrimRight(r) == n.line; })) {
            n.kind = NamedLine::Record;
        } else if (n.line.starts_with("Raintable row ") || n.line.starts_with("Cross-section row ")) {
            n.kind = NamedLine::Row;
        } else if (listing && i > 0) {
            if (n.line.starts_with("The ") || n.line.starts_with("Store ")) listing = false;
            const std::size_t colon = n.line.rfind(": ");
            if (listing && !n.line.starts_with("On the \"") && !n.line.starts_with("and ") &&
                !n.line.starts_with("(and ") && colon != std::string::npos) {
                n.kind = NamedLine::Value;
                n.value = n.line.substr(colon + 2);
                const std::size_t becomes = n.value.find(", stored as ");
                if (becomes != std::string::npos) n.value.resize(becomes);
            }
        }
        out.push_back(n);
    }
    return out;
}

// The grid's rows (or points) that hold a value, each as the items of its table: its texts, or
// each value a point where a value is a point.
std::vector<Item> GridItems(GridModel& g, const GridCellEditing& editing, bool single) {
    std::vector<Item> items;
    for (const GridRow& at : ShiftedRows(editing)) {
        const std::vector<std::string> texts = RowTexts(g, editing, at);
        if (single) {
            for (const std::string& t : texts)
                if (!TrimView(t).empty()) items.push_back({t});
        } else if (!Blank(texts)) {
            items.push_back(texts);
        }
    }
    return items;
}

// Whether the last cell that Insert Cell at (row, col) moves holds a value, which the command
// pushes off the end of the table: the last of the column, of the row of a grid of points in
// columns, or of the grid in reading order.
bool LastCellHolds(const GridModel& g, const GridEditRules& r, int row, int col) {
    const int last = r.shiftLastRow < 0 ? r.lastRow : r.shiftLastRow;
    const std::string& text = r.cellShift == CellShift::Row            ? g.Text(row, r.lastCol)
                              : r.cellShift == CellShift::ReadingOrder ? g.Text(last, r.lastCol)
                                                                       : g.Text(last, col);
    return !TrimView(text).empty();
}

// The field of a table of a row a record that holds a column of its grid: the one whose value in
// each row is the column's text in the grid's row holding a value in its place.
std::optional<std::size_t> FieldOfColumn(const std::vector<Item>& items, const std::vector<std::string>& column) {
    if (items.empty() || items.size() != column.size()) return std::nullopt;
    for (std::size_t f = 0; f < items.front().size(); ++f) {
        bool holds = true;
        for (std::size_t i = 0; i < items.size() && holds; ++i)
            holds = f < items[i].size() && SameValue(TrimView(items[i][f]), TrimView(column[i]));
        if (holds) return f;
    }
    return std::nullopt;
}

// The table with a value typed at the item `place`, value `field` of its items: over the one there,
// or (`insert`) into the place Insert Cell empties, the values of that field from there on moved
// on by one item, the last pushed off the end of the table where it is full (`pushesOff`) and
// otherwise standing in an item of its own.
std::vector<Item> WithValueTyped(std::vector<Item> items, std::size_t place, std::size_t field,
                                 const std::string& typed, bool insert, bool pushesOff) {
    const std::size_t width = items.empty() ? field + 1 : std::max(items.front().size(), field + 1);
    for (Item& item : items) item.resize(std::max(item.size(), width));
    if (!insert) {
        if (place < items.size()) items[place][field] = typed;
        return items;
    }
    std::vector<std::string> values;
    for (const Item& item : items) values.push_back(item[field]);
    values.insert(values.begin() + static_cast<std::ptrdiff_t>(std::min(place, values.size())), typed);
    if (pushesOff) values.pop_back();
    for (std::size_t i = 0; i < items.size(); ++i) items[i][field] = values[i];
    if (values.size() > items.size() && !TrimView(values.back()).empty()) {
        items.emplace_back(width);
        items.back()[field] = values.back();
    }
    return items;
}

// The table with the value of field `field` of the item `place` deleted: the values of that field
// from there on moved up by one item, the last item left without it (and gone where it holds
// nothing else, as the writer passes a blank row over).
std::vector<Item> WithValueDeleted(std::vector<Item> items, std::size_t place, std::size_t field) {
    for (std::size_t i = place; i < items.size(); ++i) {
        if (items[i].size() <= field) items[i].resize(field + 1);
        items[i][field] = i + 1 < items.size() && field < items[i + 1].size() ? items[i + 1][field] : std::string();
    }
    std::erase_if(items, [](const Item& item) { return Blank(item); });
    return items;
}

// The values of a table's rows or points, each as it stands, the blank ones aside.
using Values = std::vector<std::string>;

Values ValuesOf(const std::vector<Item>& items) {
    Values out;
    for (const Item& item : items)
        for (const std::string& v : item)
            if (!TrimView(v).empty()) out.emplace_back(TrimView(v));
    return out;
}

// How many of the values are the value (numbers by value).
std::size_t Count(const Values& values, std::string_view value) {
    return static_cast<std::size_t>(std::count_if(values.begin(), values.end(), [&](const std::string& v) {
        return SameValue(v, TrimView(value));
    }));
}

// Takes one of the values that is the value out; false where none is.
bool TakeOne(Values& values, std::string_view value) {
    const auto at = std::find_if(values.begin(), values.end(),
                                 [&](const std::string& v) { return SameValue(v, TrimView(value)); });
    if (at == values.end()) return false;
    values.erase(at);
    return true;
}

// A value as the sweep compares it: a number by its value ("6.2" and "6.20" alike), else its text.
std::string ValueKey(std::string_view text) {
    const std::string_view t = TrimView(text);
    if (const std::optional<double> v = NumberOf(t)) {
        char key[40];
        std::snprintf(key, sizeof key, "#%.17g", *v == 0 ? 0.0 : *v);
        return key;
    }
    return "$" + std::string(t);
}

// The values of `a` less those of `b`, each value of `b` taking out one of `a` that is the same
// (a hydrograph holds thousands: counted by key).
Values Less(const Values& a, const Values& b) {
    std::map<std::string, std::size_t> taking;
    for (const std::string& v : b) ++taking[ValueKey(v)];
    Values out;
    for (const std::string& v : a) {
        const auto at = taking.find(ValueKey(v));
        if (at != taking.end() && at->second > 0)
            --at->second;
        else
            out.push_back(v);
    }
    return out;
}

Values Joined(Values a, const Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The grid's tables in the block, each of its keyword on its own, with the number its head gives
// in columns 11-20.
std::vector<std::pair<std::string, BlockTable>> TablesOf(std::string_view block, const SweptGrid& g) {
    std::vector<std::pair<std::string, BlockTable>> out;
    std::set<std::string> numbers;
    for (const PlacedRecord& r : PlaceRecords(block)) {
        if (r.row != 0 || !IsTableKeyword(r.keyword, g)) continue;
        const std::string number(TrimView(FieldView(r.line, 11, 20)));
        if (numbers.insert(number).second) out.emplace_back(number, ReadTable(block, g, number));
    }
    return out;
}

// The values of a table row a question names as left out ("Raintable row 3: 0.1 0.2 ...").
Values RowLineValues(const std::string& line) {
    Values out;
    const std::size_t colon = line.find(": ");
    if (colon == std::string::npos) return out;
    std::istringstream words(line.substr(colon + 2));
    for (std::string w; words >> w;) out.push_back(w);
    return out;
}

// The values a question names: the value of each line of the values question, the values of each
// record of the grid's table the records question names (`held`: the held block's), the values of
// each table row named as left out ("Raintable row 3: 0.1 0.2 ...").
Values NamedValues(const std::vector<ShownMessage>& questions, const BlockTable& held) {
    Values out;
    for (const ShownMessage& q : questions)
        for (const NamedLine& n : NamedLines(q)) {
            if (n.kind == NamedLine::Value) {
                out.push_back(Trim(n.value));
            } else if (n.kind == NamedLine::Record) {
                const auto row = std::find_if(held.rows.begin(), held.rows.end(),
                                              [&](const auto& r) { return r.first == n.line; });
                if (row != held.rows.end()) out = Joined(out, ValuesOf(row->second));
            } else if (n.kind == NamedLine::Row) {
                out = Joined(out, RowLineValues(n.line));
            }
        }
    return out;
}

class GridRowSweep : public testing::TestWithParam<SweepFile> {
  protected:
    // One press: where, and what the grid held there.
    struct Case {
        int slot;
        const SweptGrid* grid;
        int via;
        int page;  // the material or hydrograph brought forward with its button, from 0
        GridRow at;
        RowCommand command;
        Way way;
    };

    // The element opened on the file opened afresh, the grid's screen brought forward as the
    // sweep brings it and the page with its button; nullptr where the walk no longer leads there.
    std::unique_ptr<OpenFile> Reach(const std::string& bytes, int slot, const SweptGrid& g, int via, int page) {
        auto f = std::make_unique<OpenFile>(bytes);
        if (!f->Prepare(GetParam(), slot)) return nullptr;
        held_ = f->Block();
        f->Edit();
        if (f->Walk(g.form, via) == Route::None || !f->Front()) return nullptr;
        // The structure table's "Choose Value" answered with the storage column, which keeps the
        // value of every row (the surface area keeps the first row's storage beside it).
        if (auto* table = dynamic_cast<StructureTableScreen*>(f->session.screens.Find(StructureTableScreen::kFormName)))
            table->chooseValue = [] { return std::string("storage"); };
        for (int p = 0; p < page; ++p)
            if (!Turn(*f, g)) return nullptr;
        return f;
    }

    // The grid's next page, brought forward with its own button.
    static bool Turn(OpenFile& f, const SweptGrid& g) {
        ScreenModel* screen = f.Front();
        if (g.pages == Pages::Materials) {
            auto* materials = dynamic_cast<AuxMaterialScreen*>(screen);
            if (!materials) return false;
            const int shown = materials->Shown();
            materials->NextMaterial();
            return materials->Shown() == shown + 1;
        }
        if (g.pages == Pages::Hydrographs) {
            const NavTarget next = screen->NextTarget();
            if (next.kind != NavTarget::Kind::Screen || next.screen != g.form || !screen->BeforeLeave(LeaveBy::Next))
                return false;
            return f.Bring(g.form);
        }
        return false;
    }

    // The number of the page shown, by which its table's head names it in columns 11-20 (the
    // material's, or the hydrograph's of the slot shown); "" where the grid's table is the only
    // one of its keyword.
    static std::string PageNumber(OpenFile& f, const SweptGrid& g) {
        if (g.pages == Pages::Materials) return std::to_string(dynamic_cast<AuxMaterialScreen&>(*f.Front()).Shown());
        const HydrographSlots& slots = f.session.hydrographs;
        if (g.pages == Pages::Hydrographs)
            return Trim(slots.HydrographSlotNumber[static_cast<std::size_t>(slots.CurrentHydrographSlot)]);
        return {};
    }

    // The element left by the Schematic button, else by the GoTo menu's schematic (`byMenu`: by
    // the menu's alone); with `way` Previous, from the screen Previous shows (not at all where
    // Previous keeps the user).
    static Stored Leave(OpenFile& f, Way way, bool byMenu = false) {
        Stored s;
        if (way == Way::Previous && !f.Previous()) {
            s.previousKept = true;
            return s;
        }
        s.stored = byMenu ? f.StoreByMenu() : f.Store(&s.byMenu);
        s.byMenu = s.byMenu || byMenu;
        s.block = f.Block();
        s.questions = Questions(f);
        return s;
    }

    std::string Where(const OpenFile& f, const Case& c, const std::string& caption, const std::string& number,
                      const std::vector<std::string>& texts, const std::string& typed) const {
        std::ostringstream out;
        out << GetParam().name << (GetParam().runType.empty() ? "" : " " + GetParam().runType) << " / \"" << f.Id()
            << "\" / " << caption << " (" << c.grid->form << ")";
        if (c.grid->pages == Pages::Materials) out << " / material " << number;
        if (c.grid->pages == Pages::Hydrographs) out << " / hydrograph " << number;
        const bool points = c.grid->values != 0 && c.grid->pages != Pages::Hydrographs;
        out << " / " << (points ? "point " : "row ") << c.at.index << " (";
        bool first = true;
        for (const std::string& t : texts) {
            out << (first ? "" : " ") << (t.empty() ? "-" : t);
            first = false;
        }
        out << ") / " << CommandName(c.command);
        if (!typed.empty()) out << ": " << typed;
        if (c.way == Way::Previous) out << " / left by Previous";
        return out.str();
    }

    void Fail(const std::string& kind, const std::string& where, const std::string& what) {
        failures_.Add(kind, where, what);
    }

    // The baselines of a page of a grid: the element left by the Schematic button (where the screen
    // keeps the user, by the GoTo menu's schematic) and by the menu's alone, from the grid's
    // screen and from the screen its Previous shows, each made once it is wanted.
    using Baselines = std::array<std::optional<Stored>, 4>;

    // The baseline of the case, left the way the case was left.
    const Stored& Baseline(const std::string& bytes, const Case& c, bool byMenu, Baselines& made) {
        std::optional<Stored>& b = made[(c.way == Way::Previous ? 2 : 0) + (byMenu ? 1 : 0)];
        if (!b) {
            std::unique_ptr<OpenFile> f = Reach(bytes, c.slot, *c.grid, c.via, c.page);
            b = f ? Leave(*f, c.way, byMenu) : Stored{};
        }
        return *b;
    }

    // The element stored, opened again and walked with Next to the end of its chain, typing
    // nothing: it asks nothing and stores the block again, byte for byte. A walk that a screen's
    // own check stops (a table the user left incomplete, which its Next refuses) is counted.
    void JudgeWalkBack(OpenFile& f, const std::string& where, const Stored& stored) {
        if (!walksBack_) return;
        f.Edit();
        if (!f.WalkToTheEnd()) {
            Fail("walk changes the stored block", where, "walked with Next, the element is not stored again");
            return;
        }
        if (!f.stoppedAt.empty()) {
            ++walksStopped_[f.stoppedAt];
            return;
        }
        const std::vector<ShownMessage> asked = Questions(f);
        if (!asked.empty()) Fail("walk asks", where, "walked with Next, the stored element" + Asked(asked));
        if (f.Block() == stored.block) return;
        const std::vector<std::string> was = LinesOf(stored.block);
        const std::vector<std::string> now = LinesOf(f.Block());
        std::size_t i = 0;
        while (i < was.size() && i < now.size() && was[i] == now[i]) ++i;
        Fail("walk changes the stored block", where,
             "walked with Next, the stored \"" + (i < was.size() ? was[i] : std::string("(end)")) + "\" becomes \"" +
                 (i < now.size() ? now[i] : std::string("(end)")) + "\"");
    }

    // The held block's table of the page shown: for a grid of one page, the first of its keyword;
    // for a material or hydrograph, the table whose rows or points the grid shows as they stand
    // (whatever number the block gave it), else the one of the page's number.
    static BlockTable HeldTable(const std::string& held, const SweptGrid& g, const std::string& number,
                                const std::vector<Item>& shown) {
        if (g.pages == Pages::One) return ReadTable(held, g, "");
        for (const auto& [n, table] : TablesOf(held, g))
            if (SameItems(table.items, shown)) return table;
        return ReadTable(held, g, number);
    }

    // Presses the command at the row on the file opened afresh, stores the element and judges the
    // store against the baseline's.
    void Sweep(const std::string& bytes, const Case& c, Baselines& baselines) {
        std::unique_ptr<OpenFile> f = Reach(bytes, c.slot, *c.grid, c.via, c.page);
        if (!f) {
            Fail("walk", GetParam().name, "the walk no longer leads to " + std::string(c.grid->form));
            return;
        }
        ScreenModel& screen = *f->Front();
        const std::string caption(screen.Caption());
        GridCellEditing* editing = c.grid->editing(screen);
        GridModel& g = screen.Grid(c.grid->grid);
        const GridEditRules& rules = editing->Rules();
        const std::string number = PageNumber(*f, *c.grid);
        const bool single = c.grid->values == 1;
        const bool deleteCell = c.command == RowCommand::DeleteCell;
        // The held block's table of the page, and the values it holds.
        const BlockTable heldTable = HeldTable(held_, *c.grid, number, GridItems(g, *editing, single));
        const Values heldValues = ValuesOf(heldTable.items);
        // What the command acts on: the row's (or point's) texts, or the cell's.
        const bool cell = deleteCell || TypesAValue(c.command);
        const std::vector<std::string> texts =
            cell ? std::vector<std::string>{g.Text(c.at.row, c.at.col)} : RowTexts(g, *editing, c.at);
        const std::string typed =
            TypesAValue(c.command) ? ValueToType(g, *editing, c.at.row, c.at.col, c.command, heldValues) : "";
        const std::string where = Where(*f, c, caption, number, texts, typed);
        const bool counted = c.way == Way::Schematic;  // each press counted once, whichever way it is left
        // Insert Row on a table whose last row or point holds a value pushes that row or point off the
        // end: its values as the grid shows them.
        const std::vector<std::string> last = RowTexts(g, *editing, ShiftedRows(*editing).back());
        const bool pushesOut = c.command == RowCommand::Insert && !Blank(last);
        if (counted && pushesOut) ++full_;
        // Insert Cell on a table whose last cell in the order it shifts holds a value pushes that
        // value off the end.
        const bool pushesOff = c.command == RowCommand::InsertCell && LastCellHolds(g, rules, c.at.row, c.at.col);
        // The values the press itself takes out of the table, the user's own: the values the row
        // or point showed on the grid, the cell's value deleted, or the value typed over.
        Values own;
        if (TakesTheRowOut(c.command) || deleteCell || c.command == RowCommand::TypeOver) {
            for (const std::string& t : texts)
                if (!TrimView(t).empty()) own.emplace_back(TrimView(t));
            // The cell below that repeats a value the press takes out, as the screen chains it (a
            // beginning that repeats the ending above), goes with it.
            const int chained = c.grid->chainedCol;
            const std::string& repeated = g.Text(c.at.row, chained + 1);
            const std::string& below = g.Text(c.at.row + 1, chained);
            if (chained > 0 && (!cell || c.at.col == chained + 1) && !TrimView(repeated).empty() &&
                SameValue(repeated, below))
                own.emplace_back(TrimView(below));
        }
        // The items of the table the command takes out (a value a point: each value the row
        // shows), and how many of the table's items stand before them: the rows (or points)
        // holding a value above the one pressed, or their values.
        // The items Insert Row pushes off the end of a full table stand among them, as the items
        // that go.
        std::vector<Item> taken;
        if (TakesTheRowOut(c.command) || deleteCell || pushesOut) {
            const std::vector<std::string>& out = pushesOut ? last : texts;
            if (single) {
                for (const std::string& t : out)
                    if (!TrimView(t).empty()) taken.push_back({t});
            } else if (!Blank(out)) {
                taken.push_back(out);
            }
        }
        std::size_t place = 0;
        // The texts of the clicked column in the rows holding a value, for a table of a row a record.
        std::vector<std::string> column;
        for (const GridRow& other : ShiftedRows(*editing)) {
            const std::vector<std::string> row = RowTexts(g, *editing, other);
            if (c.grid->values == 0 && !Blank(row)) column.push_back(g.Text(other.row, c.at.col));
            if (other.index >= c.at.index) continue;
            if (single)
                place += static_cast<std::size_t>(
                    std::count_if(row.begin(), row.end(), [](const std::string& t) { return !TrimView(t).empty(); }));
            else if (!Blank(row))
                ++place;
        }
        // The values of the structure table's surface area column, which the "Choose Value" answer
        // "storage" empties.
        Values surfaceArea;
        if (std::string_view(c.grid->form) == StructureTableScreen::kFormName)
            for (int r = rules.firstRow; r <= rules.lastRow; ++r)
                if (!TrimView(g.Text(r, 2)).empty()) surfaceArea.emplace_back(TrimView(g.Text(r, 2)));
        if (counted) ++presses_;
        if (counted && pushesOff) ++pushedOff_;
        if (!Press(screen, c.grid->grid, *editing, c.at.row, c.at.col, c.command, typed)) {
            if (counted) Fail("command did nothing", where, "the table is as it was");
            return;
        }
        const Stored after = Leave(*f, c.way);
        if (!after.stored) {
            ++(after.previousKept ? previousKept_ : kept_);
            return;
        }
        const Stored& baseline = Baseline(bytes, c, after.byMenu, baselines);
        if (!baseline.stored) {
            ++baselineKept_;
            JudgeWalkBack(*f, where, after);
            return;
        }
        ++stores_;
        const BlockTable was = ReadTable(baseline.block, *c.grid, number);
        const BlockTable now = ReadTable(after.block, *c.grid, number);
        // The held block's records of the table, whichever number the block gave its material.
        const BlockTable held = ReadTable(held_, *c.grid, "*");
        // The table: the baseline's, less the items taken out (those at their place among the
        // items holding a value, else any run of items that holds their values). Delete Cell on a
        // table of several values a row moves the values of its column (or row) on into other
        // rows: the values the user took out go, and nothing else does. A value typed over the
        // cell changes that value alone; Insert Cell moves the values from the cell on by one
        // place and puts the value typed in the cell.
        std::vector<std::vector<Item>> due;
        if ((TakesTheRowOut(c.command) || (deleteCell && single)) && !taken.empty())
            for (std::size_t j = 0; j + taken.size() <= was.items.size(); ++j) {
                bool run = true;
                for (std::size_t k = 0; k < taken.size() && run; ++k) run = HoldsTexts(was.items[j + k], taken[k]);
                if (!run) continue;
                if (j == place) due.clear();
                due.push_back(was.items);
                due.back().erase(due.back().begin() + static_cast<std::ptrdiff_t>(j),
                                 due.back().begin() + static_cast<std::ptrdiff_t>(j + taken.size()));
                if (j == place) break;
            }
        bool judged = true;
        if (TypesAValue(c.command)) {
            // The value of an item that the cell shows: the point's value of its row, or the
            // record's field that holds the column's values.
            const std::optional<std::size_t> field =
                single                  ? std::optional<std::size_t>(0)
                : c.grid->values != 0 ? std::optional<std::size_t>(static_cast<std::size_t>(c.at.row - rules.firstRow))
                                        : FieldOfColumn(was.items, column);
            if (field)
                due.push_back(
                    WithValueTyped(was.items, place, *field, typed, c.command == RowCommand::InsertCell, pushesOff));
            else
                judged = was.items.empty();
            // Where the baseline stores no such table, the writer writes none for the value typed.
            if (!was.found) due.push_back(was.items);
        }
        // Insert Row on a full table: the baseline's table without the items pushed off its end.
        if (pushesOut) {
            std::vector<Item> kept = was.items;
            if (kept.size() >= taken.size() &&
                std::equal(taken.begin(), taken.end(), kept.end() - static_cast<std::ptrdiff_t>(taken.size()),
                           [](const Item& out, const Item& item) { return HoldsTexts(item, out); }))
                kept.erase(kept.end() - static_cast<std::ptrdiff_t>(taken.size()), kept.end());
            due.push_back(std::move(kept));
        }
        if (due.empty()) due.push_back(was.items);
        // Delete Cell on a table whose screen works out its values from the others: its field moved
        // up by one from the cell, and then worked out, which may give back the value deleted.
        const std::optional<std::size_t> deletedField =
            deleteCell && !single && c.grid->workedOut ? FieldOfColumn(was.items, column) : std::nullopt;
        if (deletedField) due = {WithValueDeleted(was.items, place, *deletedField)};
        if (c.grid->workedOut)
            for (std::vector<Item>& d : due) c.grid->workedOut(d);
        if (deleteCell && !single && !deletedField) {
            // The values that go, beyond the one taken out, each named: alone, by its cell, in the
            // values question (a row whose value the command moved up into a row that is stored,
            // away from its others, which go), or in a record the records question names.
            ValuesGone values = ValuesLess(was.items, now.items, texts.front());
            auto named = [&values](std::string_view v) {
                std::erase_if(values.gone, [&, done = false](const std::string& g) mutable {
                    if (done || !SameValue(g, TrimView(v))) return false;
                    return done = true;
                });
            };
            for (const ShownMessage& q : after.questions) {
                for (const NamedLine& n : NamedLines(q))
                    if (n.kind == NamedLine::Value) named(n.value);
                for (const std::string& record : q.records) {
                    const auto row = std::find_if(held.rows.begin(), held.rows.end(),
                                                  [&](const auto& r) { return r.first == TrimRight(record); });
                    if (row == held.rows.end()) continue;
                    for (const Item& item : row->second)
                        for (const std::string& v : item) named(v);
                }
            }
            if (values.added || !values.gone.empty())
                Fail("stored wrong", where,
                     "the " + std::string(c.grid->keyword) + " table is stored as " + Render(now.items) +
                         ", which is not the values of " + Render(was.items) + " less " + Render(texts) +
                         (values.gone.empty() ? "" : ": " + Render(Item(values.gone)) + " go unnamed"));
        } else if (!judged) {
            Fail("no field holds the column", where,
                 "no field of the " + std::string(c.grid->keyword) + " table's rows " + Render(was.items) +
                     " holds the values of the column clicked, " + Render(Item(column)));
        } else if (std::none_of(due.begin(), due.end(), [&](const std::vector<Item>& d) { return SameItems(d, now.items); })) {
            // Shown from a little before the first place where they differ.
            const std::size_t from = FirstDifference(now.items, due.front());
            const std::size_t shown = from > 2 ? from - 2 : 0;
            Fail("stored wrong", where,
                 "the " + std::string(c.grid->keyword) + " table is stored as " + Render(now.items, shown) + " where " +
                     Render(due.front(), shown) + " was due");
        }
        const std::string rest = RestDiffers(was.rest, now.rest, c.grid->form);
        if (!rest.empty()) Fail("stored wrong", where, rest);
        // The held values of the table that the stored table holds fewer times (the value typed
        // counted once as the user's, not as a held one).
        Values stored = ValuesOf(now.items);
        if (!typed.empty()) TakeOne(stored, typed);
        const Values gone = Less(heldValues, stored);
        // The questions: nothing named beyond the baseline's but the values that went, and no
        // question of another kind.
        std::multiset<std::string> before;
        std::set<std::string> askedBefore;
        for (const ShownMessage& q : baseline.questions) {
            askedBefore.insert(q.text);
            for (const NamedLine& n : NamedLines(q))
                if (n.kind != NamedLine::Other) before.insert(n.line);
        }
        for (const ShownMessage& q : after.questions) {
            bool names = false;
            for (const NamedLine& n : NamedLines(q)) {
                if (n.kind == NamedLine::Other) continue;
                names = true;
                const auto at = before.find(n.line);
                if (at != before.end()) {
                    before.erase(at);
                    continue;
                }
                if (n.kind == NamedLine::Value && NamesComputed(c.grid->form, n.line)) continue;
                JudgeNamed(where, c, n, taken, held, now, after.block, gone, own, heldValues, typed);
            }
            if (!names && !askedBefore.count(q.text)) Fail("asked", where, "asked \"" + LinesOf(q.text).front() + "\"");
        }
        // Every held value that goes is the user's own, goes as well from the surface area column
        // when the element is left with nothing pressed without a question naming it (the column
        // "Choose Value" empties), or is named by a question of this store.
        const Values droppedByBaseline = Less(Less(heldValues, ValuesOf(was.items)), NamedValues(baseline.questions, held));
        const Values leftUnnamedByBaseline = Less(droppedByBaseline, Less(droppedByBaseline, surfaceArea));
        const Values unnamed = Less(Less(Less(gone, own), leftUnnamedByBaseline), NamedValues(after.questions, held));
        if (!unnamed.empty()) {
            const char* unit = c.grid->values ? " points" : " rows";
            Fail("value gone unnamed", where,
                 Render(Item(unnamed)) + (unnamed.size() == 1 ? " goes" : " go") + " from the held " +
                     std::string(c.grid->keyword) + " table of " + std::to_string(heldTable.items.size()) + unit +
                     ", stored with " + std::to_string(now.items.size()) + unit + ", and " +
                     (after.questions.empty()
                          ? std::string("nothing was asked")
                          : std::string("no question names ") + (unnamed.size() == 1 ? "it" : "them")));
        }
        JudgeWalkBack(*f, where, after);
    }

    // A record, value or row that the store's questions name beyond the baseline's. `gone`: the held
    // values of the table the stored table holds fewer times; `own`: those the press itself took out.
    void JudgeNamed(const std::string& where, const Case& c, const NamedLine& n, const std::vector<Item>& taken,
                    const BlockTable& held, const BlockTable& now, const std::string& stored, const Values& gone,
                    const Values& own, const Values& heldValues, const std::string& typed) {
        const bool insert = c.command == RowCommand::Insert;
        const bool insertCell = c.command == RowCommand::InsertCell;
        // Whether the values hold one that went, beyond the user's own.
        auto holdsAValueGone = [&](const Values& values) {
            return std::any_of(values.begin(), values.end(),
                               [&](const std::string& v) { return Count(gone, v) > Count(own, v); });
        };
        if (n.kind == NamedLine::Value) {
            // A held value that goes may be named, and so may the value the user typed where the
            // stored table does not hold it.
            if (holdsAValueGone({Trim(n.value)})) return;
            if (!typed.empty() && SameValue(Trim(n.value), typed) && Count(ValuesOf(now.items), typed) == 0) return;
            const bool deleted = Count(own, n.value) > 0;
            const bool holds = Count(heldValues, n.value) > 0 || BlockHoldsValue(stored, n.value);
            Fail(insert       ? "named values after Insert Row"
                 : insertCell ? "named values after Insert Cell"
                 : deleted    ? (c.command == RowCommand::TypeOver ? "named the value typed over"
                                                                   : "named a value of the row or point deleted")
                 : holds      ? "named a value the stored block holds"
                              : "named another value",
                 where, "named \"" + n.line + "\"");
            return;
        }
        if (n.kind == NamedLine::Row) {
            if ((insertCell || insert) && holdsAValueGone(RowLineValues(n.line))) return;
            Fail(insert ? "named a row left out after Insert Row" : "named a row left out", where,
                 "named \"" + n.line + "\"");
            return;
        }
        const auto row = std::find_if(held.rows.begin(), held.rows.end(),
                                      [&](const auto& r) { return r.first == n.line; });
        // The record's items less those the command took out (or pushed off the end of the table).
        std::vector<Item> rest = row == held.rows.end() ? std::vector<Item>() : row->second;
        for (const Item& out : taken) {
            const auto gone =
                std::find_if(rest.begin(), rest.end(), [&](const Item& item) { return HoldsTexts(item, out); });
            if (gone != rest.end()) rest.erase(gone);
        }
        if (insert) {
            // Only a record none of whose items stays: all of it pushed off the end of a full table.
            if (row == held.rows.end() || !rest.empty())
                Fail("named records after Insert Row", where, "named the record \"" + n.line + "\"");
            return;
        }
        if (row == held.rows.end()) {
            Fail("named another record", where, "named the record \"" + n.line + "\"");
            return;
        }
        if (insertCell) {
            // The record of the value Insert Cell pushes off the end of the table may be named.
            if (!holdsAValueGone(ValuesOf(row->second)))
                Fail("named records after Insert Cell", where, "named the record \"" + n.line + "\"");
            return;
        }
        if (rest.empty())
            Fail("named the row or point deleted", where, "named the record \"" + n.line + "\"");
        else if (StandsInOrder(rest, now.items))
            Fail("named a record whose points stand", where,
                 "named the record \"" + n.line + "\", whose " + (c.grid->values ? "points " : "values ") +
                     Render(rest) + " stand, in order, in the stored table of " + std::to_string(now.items.size()) +
                     (c.grid->values ? " points" : " rows"));
        else if (c.command != RowCommand::DeleteCell || c.grid->values == 1)
            // Delete Cell on a table of several values a row moves values of other rows into new
            // rows, which the writer may not keep: a record whose values do not stand may be named,
            // where none of them stays (each is a value that went, the user's own among them); one
            // some of whose values stay, moved into another row, has the others named alone.
            Fail("named another record of the table", where, "named the record \"" + n.line + "\"");
        else if (Values left = gone; !std::all_of(rest.begin(), rest.end(), [&](const Item& item) {
                     return std::all_of(item.begin(), item.end(), [&](const std::string& v) {
                         return TrimView(v).empty() || TakeOne(left, v);
                     });
                 }))
            Fail("named a record whose values stay", where,
                 "named the record \"" + n.line + "\", some of whose values " + Render(rest) +
                     " the stored table holds");
    }

    // Every row holding a value of every grid the element's screens reach, each command.
    void SweepElement(const std::string& bytes, int slot) {
        OpenFile probe(bytes);
        if (!probe.Prepare(GetParam(), slot)) return;
        const int kind = BaseKind(probe.session.network.Node(probe.slot).kind);
        // The stores are walked again only where the element itself, walked with Next and nothing
        // typed, asks nothing and comes back byte for byte.
        const std::string held = probe.Block();
        probe.Edit();
        walksBack_ = probe.WalkToTheEnd() && probe.stoppedAt.empty() && Questions(probe).empty() && probe.Block() == held;
        if (!walksBack_) ++notWalkedBack_;
        const std::vector<std::string>& forms = kind == kStructure      ? kStructureScreens
                                                : kind == kSubwatershed ? kSubwatershedScreens
                                                                        : kReachScreens;
        for (const SweptGrid& g : kGrids) {
            if (std::find(forms.begin(), forms.end(), g.form) == forms.end()) continue;
            int via = 0;
            std::unique_ptr<OpenFile> screens = BringForward(GetParam(), bytes, slot, g.form, forms, via);
            if (!screens) continue;
            ++grids_;
            for (int page = 0;; ++page) {
                if (page > 0 && !Turn(*screens, g)) break;
                ScreenModel& screen = *screens->Front();
                GridCellEditing* editing = g.editing(screen);
                if (!editing) {
                    Fail("walk", GetParam().name, std::string(g.form) + " has no cell editing");
                    break;
                }
                const std::vector<GridRow> rows = RowsHoldingValues(screen.Grid(g.grid), *editing);
                if (rows.empty()) continue;
                Baselines baselines;
                for (const GridRow& at : rows)
                    for (RowCommand command : kCommands)
                        for (Way way : {Way::Schematic, Way::Previous})
                            Sweep(bytes, Case{slot, &g, via, page, at, command, way}, baselines);
            }
        }
    }

    void TearDown() override {
        RecordProperty("grids", grids_);
        RecordProperty("presses", presses_);
        RecordProperty("stores", stores_);
        RecordProperty("kept on the screen", kept_);
        RecordProperty("kept by Previous", previousKept_);
        RecordProperty("elements not walked back", notWalkedBack_);
        for (const auto& [form, count] : walksStopped_) RecordProperty("walk back stopped on " + form, count);
        RecordProperty("baseline kept on the screen", baselineKept_);
        RecordProperty("insert on a full table", full_);
        RecordProperty("insert cell pushing a value off", pushedOff_);
    }

    std::string held_;
    int grids_ = 0;
    int presses_ = 0;
    int stores_ = 0;
    int kept_ = 0;
    int previousKept_ = 0;
    bool walksBack_ = false;  // the element swept walks back unchanged
    int notWalkedBack_ = 0;
    std::map<std::string, int> walksStopped_;  // by the screen whose Next kept the walk
    int baselineKept_ = 0;
    int full_ = 0;
    int pushedOff_ = 0;
    SweepFailures failures_;
};

// Every structure, subwatershed and reach of the file (or the element the file adds beside the
// example's dam), under the run type of its header or the case.
TEST_P(GridRowSweep, AsksAndStoresWhatTheRowCommandsDo) {
    const std::string bytes = SweepBytes(GetParam());
    OpenFile probe(bytes);
    ASSERT_TRUE(probe.opened) << GetParam().name << " does not open";
    const std::vector<int> slots = SweptSlots(GetParam(), probe, {kStructure, kSubwatershed, kReach});
    for (int slot : slots) SweepElement(bytes, slot);
    if (!failures_.Empty()) ADD_FAILURE() << failures_.Report(presses_);
}

INSTANTIATE_TEST_SUITE_P(Files, GridRowSweep, testing::ValuesIn(SweepFiles()), CaseNames());

// The sweep's own fixtures are files the program writes, so that each press is measured from a
// clean file: each structure, subwatershed and reach walked with Next to the end of its chain,
// nothing typed, asks nothing and stores the block it held, and the file saved gives its bytes
// back. But for the fixtures that hold on purpose what a store changes:
struct NotWalkedBack {
    const char* file;  // under tests/data/sweep
    const char* why;
};
const NotWalkedBack kNotWalkedBack[] = {
    {"materials-out-of-order.KCF", "its material rows stand out of the order the writer stores them in"},
    {"example-as-discharges-A1.KCF",
     "under run type A1 the outlet's table shows no AS discharge column: the store names the three AS discharges "
     "its table holds"},
};

class SweepFixture : public testing::TestWithParam<SweepFile> {};

TEST_P(SweepFixture, WalkedWithNextAsksNothingAndComesBackByteForByte) {
    const std::string bytes = SweepBytes(GetParam());
    OpenFile f(bytes);
    ASSERT_TRUE(f.opened) << GetParam().name << " does not open";
    int walked = 0;
    for (int slot : SweptSlots(GetParam(), f, {kStructure, kSubwatershed, kReach})) {
        f.slot = slot;
        const std::string held = f.Block();
        f.Edit();
        ASSERT_TRUE(f.WalkToTheEnd()) << f.Id() << " is not stored";
        ++walked;
        EXPECT_TRUE(f.fakes.messages.shown.empty()) << f.Id() << ":" << Asked(f.fakes.messages.shown);
        EXPECT_EQ(f.Block(), held) << f.Id();
    }
    EXPECT_GT(walked, 0);
    ScratchDir scratch;
    const std::string path = scratch.File("walked.KCF");
    std::string error;
    ASSERT_TRUE(SaveControlFile(f.session, path, &error)) << error;
    EXPECT_EQ(ReadFileBytes(path).value_or(""), bytes);
}

// The files of the sweep's own folder, those above aside.
std::vector<SweepFile> SweepFixtures() {
    std::vector<SweepFile> files;
    for (const SweepFile& f : SweepFiles())
        if (f.name.starts_with("sweep/") && f.runType.empty() && f.added == 0 &&
            std::none_of(std::begin(kNotWalkedBack), std::end(kNotWalkedBack),
                         [&](const NotWalkedBack& n) { return f.name == std::string("sweep/") + n.file; }))
            files.push_back(f);
    return files;
}

// Named by the file alone: each is walked once.
INSTANTIATE_TEST_SUITE_P(Files, SweepFixture, testing::ValuesIn(SweepFixtures()),
                         [](const testing::TestParamInfo<SweepFile>& info) { return CaseName(info.param.name); });

}  // namespace
}  // namespace korva::test
