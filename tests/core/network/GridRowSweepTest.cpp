// The grids' own Delete Row, Insert Row and Delete Cell, pressed as the user presses them on every
// grid with cell editing that the screens of a structure, subwatershed or reach show: the structure
// table, the centre-line profile, the rainfall distribution table, the hydrograph table (its table
// of a constant time increment, and each hydrograph the screen's Next brings forward), the
// auxiliary spillway's surface profile, surface conditions and materials (each material brought
// forward with "Next Material") and the reach cross section. For every element of the files of the
// choice sweep, the file is opened afresh for each press, the element opened on its first screen
// and the grid's screen brought forward as the choice sweep brings a screen (Next, else the GoTo
// menu, else the menu to a screen from which Next leads to it); the user clicks a cell of a row
// that holds a value (on a grid of points in columns, of the point's column) and, each on a file of
// its own: runs Delete Row from the grid's Edit menu, Insert Row above it, Delete Cell at the cell;
// types a value over the cell and then runs Delete Row; selects the row's (or point's) cells and
// empties them with Delete (Shift+Del).
// The element is then left by the Schematic button, or by the GoTo menu's schematic where the
// screen's check refuses the table, each question answered Yes (the structure table's "Choose
// Value" with the storage column, which keeps the value of every row; the surface area keeps the
// first row's storage beside it). A store that neither way lets through is no case, and is
// counted; so is an Insert Row on a table whose last row or point holds a value, which the
// command pushes out. A table of more than 60 rows or points (a long hydrograph) is swept on its
// first and last dozen and on three dozen spread between: each press opens the file again, some
// 4 ms, and a hydrograph holds up to 5000 discharges.
//
// What the store must do follows from the action alone, measured against the baseline: the same
// element opened, its grid's screen brought forward the same way and the element left the same
// way (Schematic button or menu) with nothing pressed, its stored block and the questions it
// asked.
// - Insert Row: the stored block gives the values of the baseline's, and the store names nothing
//   the baseline did not (a table given as points packed into its records may keep the blank
//   point in its place).
// - Delete Row, with or without a value typed over first, and the row's cells emptied: the stored
//   block is the baseline's with the values the row or point held as it was read gone from its
//   table and nothing else changed, but for the values the writer computes from the table (the
//   table of computed values); the questions name nothing beyond the baseline's: no record whose
//   points (the user's own aside) stand, in order, in the stored table, no value the stored block
//   holds, and not the row or point the user took out, whatever was typed into it.
// - Delete Cell: on a table of one value a point (a hydrograph's discharges, a raintable's values,
//   several to a record) as Delete Row, the value deleted the point taken out; on a table of
//   several values a row, the values the user took out go, and any other value that goes is in a
//   record the question names.
// Values are compared as numbers where both are numbers ("6.2" and "6.20" are one value); a table
// is compared as its sequence of rows, or of points where its records pack them: three points of
// two values from column 11 (ASCOORD, ASSPRFL, CLPROFILE), five values from column 21 (RAINTABLE,
// and HYD after the time increment's row).
//
// Each failure is one line: the kind of failure in brackets, then the file, the element, the
// grid's screen (the material or hydrograph shown), the row or point with what it held, the
// action, and what was asked or stored. A case fails with all its lines, counted by kind.
#include <algorithm>
#include <array>
#include <cstdio>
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
};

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
     &EditingOf<AuxSurfConditionScreen, &AuxSurfConditionScreen::editing>, "ASSURFACE"},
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
// (or point's) cells selected and emptied with Delete (Shift+Del).
enum class RowCommand { Delete, Insert, DeleteCell, TypeOverThenDelete, Empty };

const char* CommandName(RowCommand c) {
    switch (c) {
        case RowCommand::Delete: return "Delete Row";
        case RowCommand::Insert: return "Insert Row";
        case RowCommand::DeleteCell: return "Delete Cell";
        case RowCommand::TypeOverThenDelete: return "a value typed over, then Delete Row";
        case RowCommand::Empty: return "its cells emptied with Delete";
    }
    return "";
}

// Whether the command takes the row (or point) out of the table.
bool TakesTheRowOut(RowCommand c) {
    return c == RowCommand::Delete || c == RowCommand::TypeOverThenDelete || c == RowCommand::Empty;
}

// The value typed over a cell: one digit, which no cell the sweep clicks holds as it is.
constexpr char kTypedOver = '7';

// The user clicks the cell, which becomes the grid's current cell (the screen's own step after a
// selection runs, as the view runs it), and does what the command says as the view runs it: the
// grid's Edit menu, keys typed into the cell (each edit noted as the view notes it), the selection
// of the row's or point's cells. Whether the table changed.
bool Press(ScreenModel& screen, const std::string& grid, GridCellEditing& editing, int row, int col,
           RowCommand command) {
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

// Whether the block holds the value in one of its records' own fields.
bool BlockHolds(std::string_view block, std::string_view value) {
    for (const PlacedRecord& r : PlaceRecords(block))
        for (const auto& [from, to] : SweepFields(r.keyword, r.row > 0))
            if (SameValue(FieldView(r.line, from, to), value)) return true;
    return false;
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
    // the menu's alone).
    static Stored Leave(OpenFile& f, bool byMenu = false) {
        Stored s;
        s.stored = byMenu ? f.StoreByMenu() : f.Store(&s.byMenu);
        s.byMenu = s.byMenu || byMenu;
        s.block = f.Block();
        s.questions = Questions(f);
        return s;
    }

    std::string Where(const OpenFile& f, const Case& c, const std::string& caption, const std::string& number,
                      const std::vector<std::string>& texts) const {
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
        return out.str();
    }

    void Fail(const std::string& kind, const std::string& where, const std::string& what) {
        ++kinds_[kind];
        failures_.push_back("[" + kind + "] " + where + ": " + what);
    }

    // The baselines of a page of a grid: the element left by the Schematic button (where the screen
    // keeps the user, by the GoTo menu's schematic) and by the menu's alone, each made once it is
    // wanted.
    using Baselines = std::array<std::optional<Stored>, 2>;

    // The baseline of the case, left the way the case was left.
    const Stored& Baseline(const std::string& bytes, const Case& c, bool byMenu, Baselines& made) {
        std::optional<Stored>& b = made[byMenu ? 1 : 0];
        if (!b) {
            std::unique_ptr<OpenFile> f = Reach(bytes, c.slot, *c.grid, c.via, c.page);
            b = f ? Leave(*f, byMenu) : Stored{};
        }
        return *b;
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
        const std::string number = PageNumber(*f, *c.grid);
        // What the command takes out: the row's (or point's) texts, or the cell's.
        const bool cell = c.command == RowCommand::DeleteCell;
        const std::vector<std::string> texts =
            cell ? std::vector<std::string>{g.Text(c.at.row, c.at.col)} : RowTexts(g, *editing, c.at);
        const std::string where = Where(*f, c, caption, number, texts);
        if (c.command == RowCommand::Insert && !Blank(RowTexts(g, *editing, ShiftedRows(*editing).back()))) {
            ++full_;
            return;
        }
        // The items of the table the command takes out (a value a point: each value the row
        // shows), and how many of the table's items stand before them: the rows (or points)
        // holding a value above the one pressed, or their values.
        const bool single = c.grid->values == 1;
        std::vector<Item> taken;
        if (single) {
            for (const std::string& t : texts)
                if (!TrimView(t).empty()) taken.push_back({t});
        } else if (!Blank(texts)) {
            taken.push_back(texts);
        }
        std::size_t place = 0;
        for (const GridRow& other : ShiftedRows(*editing)) {
            if (other.index == c.at.index) break;
            const std::vector<std::string> above = RowTexts(g, *editing, other);
            if (single)
                place += static_cast<std::size_t>(
                    std::count_if(above.begin(), above.end(), [](const std::string& t) { return !TrimView(t).empty(); }));
            else if (!Blank(above))
                ++place;
        }
        ++presses_;
        if (!Press(screen, c.grid->grid, *editing, c.at.row, c.at.col, c.command)) {
            Fail("command did nothing", where, "the table is as it was");
            return;
        }
        const Stored after = Leave(*f);
        if (!after.stored) {
            ++kept_;
            return;
        }
        const Stored& baseline = Baseline(bytes, c, after.byMenu, baselines);
        if (!baseline.stored) {
            ++baselineKept_;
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
        // rows: the values the user took out go, and nothing else does.
        std::vector<std::vector<Item>> due;
        if ((TakesTheRowOut(c.command) || (cell && single)) && !taken.empty())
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
        if (due.empty()) due.push_back(was.items);
        if (cell && !single) {
            // The values that go, beyond the one taken out, each in a record the question names.
            ValuesGone values = ValuesLess(was.items, now.items, texts.front());
            for (const ShownMessage& q : after.questions)
                for (const std::string& record : q.records) {
                    const auto row = std::find_if(held.rows.begin(), held.rows.end(),
                                                  [&](const auto& r) { return r.first == TrimRight(record); });
                    if (row == held.rows.end()) continue;
                    for (const Item& item : row->second)
                        for (const std::string& v : item)
                            std::erase_if(values.gone, [&, done = false](const std::string& g) mutable {
                                if (done || !SameValue(g, TrimView(v))) return false;
                                return done = true;
                            });
                }
            if (values.added || !values.gone.empty())
                Fail("stored wrong", where,
                     "the " + std::string(c.grid->keyword) + " table is stored as " + Render(now.items) +
                         ", which is not the values of " + Render(was.items) + " less " + Render(texts) +
                         (values.gone.empty() ? "" : ": " + Render(Item(values.gone)) + " go unnamed"));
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
        // The questions: nothing named beyond the baseline's, and no question of another kind.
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
                JudgeNamed(where, c, n, texts, taken, held, now, after.block);
            }
            if (!names && !askedBefore.count(q.text)) Fail("asked", where, "asked \"" + LinesOf(q.text).front() + "\"");
        }
    }

    // A record, value or row that the store's questions name beyond the baseline's.
    void JudgeNamed(const std::string& where, const Case& c, const NamedLine& n, const std::vector<std::string>& texts,
                    const std::vector<Item>& taken, const BlockTable& held, const BlockTable& now,
                    const std::string& stored) {
        const bool insert = c.command == RowCommand::Insert;
        if (n.kind == NamedLine::Value) {
            const bool deleted = !insert && std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
                return !TrimView(t).empty() && SameValue(TrimView(t), n.value);
            });
            Fail(insert      ? "named values after Insert Row"
                 : deleted   ? "named a value of the row or point deleted"
                 : BlockHolds(stored, n.value) ? "named a value the stored block holds"
                                               : "named another value",
                 where, "named \"" + n.line + "\"");
            return;
        }
        if (n.kind == NamedLine::Row) {
            Fail(insert ? "named a row left out after Insert Row" : "named a row left out", where,
                 "named \"" + n.line + "\"");
            return;
        }
        if (insert) {
            Fail("named records after Insert Row", where, "named the record \"" + n.line + "\"");
            return;
        }
        const auto row = std::find_if(held.rows.begin(), held.rows.end(),
                                      [&](const auto& r) { return r.first == n.line; });
        if (row == held.rows.end()) {
            Fail("named another record", where, "named the record \"" + n.line + "\"");
            return;
        }
        // The record's items less those the command took out.
        std::vector<Item> rest = row->second;
        for (const Item& out : taken) {
            const auto gone =
                std::find_if(rest.begin(), rest.end(), [&](const Item& item) { return HoldsTexts(item, out); });
            if (gone != rest.end()) rest.erase(gone);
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
            // rows, which the writer may not keep: a record whose values do not stand may be named.
            Fail("named another record of the table", where, "named the record \"" + n.line + "\"");
    }

    // Every row holding a value of every grid the element's screens reach, each command.
    void SweepElement(const std::string& bytes, int slot) {
        OpenFile probe(bytes);
        if (!probe.Prepare(GetParam(), slot)) return;
        const int kind = BaseKind(probe.session.network.Node(probe.slot).kind);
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
                    for (RowCommand command : {RowCommand::Delete, RowCommand::Insert, RowCommand::DeleteCell,
                                               RowCommand::TypeOverThenDelete, RowCommand::Empty})
                        Sweep(bytes, Case{slot, &g, via, page, at, command}, baselines);
            }
        }
    }

    void TearDown() override {
        RecordProperty("grids", grids_);
        RecordProperty("presses", presses_);
        RecordProperty("stores", stores_);
        RecordProperty("kept on the screen", kept_);
        RecordProperty("baseline kept on the screen", baselineKept_);
        RecordProperty("insert on a full table", full_);
    }

    std::string held_;
    int grids_ = 0;
    int presses_ = 0;
    int stores_ = 0;
    int kept_ = 0;
    int baselineKept_ = 0;
    int full_ = 0;
    std::map<std::string, int> kinds_;
    std::vector<std::string> failures_;
};

// Every structure, subwatershed and reach of the file (or the element the file adds beside the
// example's dam), under the run type of its header or the case.
TEST_P(GridRowSweep, AsksAndStoresWhatTheRowCommandsDo) {
    const std::string bytes = SweepBytes(GetParam());
    OpenFile probe(bytes);
    ASSERT_TRUE(probe.opened) << GetParam().name << " does not open";
    const std::vector<int> slots = SweptSlots(GetParam(), probe, {kStructure, kSubwatershed, kReach});
    for (int slot : slots) SweepElement(bytes, slot);
    if (failures_.empty()) return;
    std::string lines;
    for (const auto& [kind, count] : kinds_) lines += "  " + std::to_string(count) + " " + kind + "\n";
    for (const std::string& line : failures_) lines += line + "\n";
    ADD_FAILURE() << failures_.size() << " failures in " << presses_ << " presses:\n" << lines;
}

INSTANTIATE_TEST_SUITE_P(Files, GridRowSweep, testing::ValuesIn(SweepFiles()), CaseNames());

}  // namespace
}  // namespace korva::test
