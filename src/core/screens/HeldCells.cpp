/*
 * Follows the values a grid held at the start through later edits and answers what became of each.
 * The constructor gives every value that is not blank a number and writes it into origins_, a grid
 * of the same shape, while mirror_ keeps the texts last seen. A number thus tells where its value
 * stands now, and a missing number that the value left the table. The Note methods and Resume
 * compare grids with these two and record the outcome on the held values, from which the queries
 * answer. When Resume meets a grid it cannot explain, following ends and the user's and pushed-out
 * lists stay as they were then.
 */
#include "screens/HeldCells.h"

#include <algorithm>
#include <charconv>

#include "screens/GridCellEditing.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// Both ends count: Range(2, 4) gives 2, 3, 4. A `to` below `from` gives an empty list.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int k = from; k <= to; ++k) out.push_back(k);
    return out;
}

}  // namespace

// Chooses what counts as one unit: a column for points in columns, whatever valuesPerPoint says,
// then a single cell where a point has one value, and otherwise a row. The order of `cols` fixes
// the numbering of units or slots, so it follows the order the rules list the columns in.
TableUnits TableUnits::Of(const GridEditRules& rules, int valuesPerPoint) {
    TableUnits u;
    u.firstRow = rules.firstRow;
    u.lastRow = rules.lastRow;
    if (rules.pointsInColumns) {
        u.kind = Kind::Columns;
        u.cols = Range(rules.firstCol, rules.lastCol);
    } else if (valuesPerPoint == 1) {
        u.kind = Kind::Cells;
        u.cols = rules.cellColumns.empty() ? Range(rules.firstCol, rules.lastCol) : rules.cellColumns;
    } else {
        u.kind = Kind::Rows;
        u.cols = rules.rowColumns.empty() ? Range(rules.firstCol, rules.lastCol) : rules.rowColumns;
        // A slot is the column's position in `cols`, not its number: with columns 3, 1, 2, column
        // 1 has slot 1. A column that is not shifted gives -1, which the constructor takes as no
        // chain.
        auto slotOf = [&u](int col) {
            const auto at = std::find(u.cols.begin(), u.cols.end(), col);
            return at == u.cols.end() ? -1 : static_cast<int>(at - u.cols.begin());
        };
        if (rules.chainedCol > 0 && rules.chainedFromCol > 0) {
            u.chainedSlot = slotOf(rules.chainedCol);
            u.chainedFromSlot = slotOf(rules.chainedFromCol);
        }
    }
    return u;
}

// A last row above the first counts as no rows, so loops up to Count() do not run.
int TableUnits::Count() const {
    const int rows = std::max(lastRow - firstRow + 1, 0);
    const int cols = static_cast<int>(this->cols.size());
    switch (kind) {
        case Kind::Columns: return cols;
        case Kind::Cells: return rows * cols;
        case Kind::Rows: return rows;
    }
    return 0;
}

int TableUnits::Slots() const {
    switch (kind) {
        case Kind::Columns: return std::max(lastRow - firstRow + 1, 0);
        case Kind::Cells: return 1;
        case Kind::Rows: return static_cast<int>(cols.size());
    }
    return 0;
}

// The inverse of UnitOf. `unit` and `slot` must lie below Count() and Slots(): the column lookup
// is not checked.
std::pair<int, int> TableUnits::Cell(int unit, int slot) const {
    const int width = static_cast<int>(cols.size());
    switch (kind) {
        case Kind::Columns: return {firstRow + slot, cols[static_cast<std::size_t>(unit)]};
        // Cells are numbered row by row. With three columns and firstRow 1, unit 7 lies in row 1 +
        // 7 / 3 = 3, at column position 7 % 3 = 1. Without columns the division would fail, but
        // Count() is then 0 and no unit exists.
        case Kind::Cells: return {firstRow + unit / width, cols[static_cast<std::size_t>(unit % width)]};
        case Kind::Rows: return {firstRow + unit, cols[static_cast<std::size_t>(slot)]};
    }
    return {0, 0};
}

// Walks the cells unit by unit and slot by slot, so ids rise in that order; HeldAt's binary search
// depends on it.
HeldCells::HeldCells(const GridModel& grid, TableUnits units, std::string form, std::string gridName)
    : units_(std::move(units)),
      form_(std::move(form)),
      gridName_(std::move(gridName)),
      origins_(grid.Rows(), grid.Cols(), grid.FixedRows(), grid.FixedCols()),
      mirror_(grid.Rows(), grid.Cols(), grid.FixedRows(), grid.FixedCols()) {
    const int count = units_.Count();
    const int slots = units_.Slots();
    for (int u = 0; u < count; ++u) {
        std::vector<int> ids;
        for (int s = 0; s < slots; ++s) {
            const auto [row, col] = units_.Cell(u, s);
            const std::string& text = grid.Text(row, col);
            if (text.empty()) continue;
            // A text of blanks gets no number but is mirrored as well, or the first comparison
            // with the grid would take it for a change.
            mirror_.SetText(row, col, text);
            if (TrimView(text).empty()) continue;
            ids.push_back(static_cast<int>(held_.size()));
            // The number written is the id plus one: the first held value has id 0 and the text
            // "1". IdAt and PlaceOf convert between the two.
            origins_.SetText(row, col, std::to_string(held_.size() + 1));
            held_.push_back({s, text, Fate::There, false, false, u});
        }
        // A unit without held values gets no entry, so an index into heldUnits_ counts only units
        // that held something: if units 0 and 2 did, they have indexes 0 and 1. The `index` of a
        // UsersUnit is this count.
        if (!ids.empty()) heldUnits_.push_back(std::move(ids));
    }
    // A held value the screen works out from the row above, which holds the same value there, is a
    // copy of that one.
    if (units_.kind != TableUnits::Kind::Rows || units_.chainedSlot < 0 || units_.chainedFromSlot < 0) return;
    // Starts at the second row, since the first has none above it. A copy points to a value of the
    // row before, hence to a lower id, so a walk along copyOf must end.
    for (int u = 1; u < count; ++u) {
        const std::optional<int> copy = HeldAt(u, units_.chainedSlot);
        const std::optional<int> source = HeldAt(u - 1, units_.chainedFromSlot);
        if (copy && source && SameValue(held_[static_cast<std::size_t>(*copy)].text, held_[static_cast<std::size_t>(*source)].text))
            held_[static_cast<std::size_t>(*copy)].copyOf = *source;
    }
}

// Finds the value that stood here when the grid was taken over, wherever it stands now; PlaceOf
// gives the present place.
std::optional<int> HeldCells::HeldAt(int unit, int slot) const {
    // The held cells stand in the order of their units and slots.
    const auto at = std::lower_bound(held_.begin(), held_.end(), std::pair{unit, slot},
                                     [](const Held& h, const std::pair<int, int>& p) { return std::pair{h.unit, h.slot} < p; });
    if (at == held_.end() || at->unit != unit || at->slot != slot) return std::nullopt;
    return static_cast<int>(at - held_.begin());
}

// Searches the numbers in origins_ for this one. The result is a unit and slot, not a row and
// column, and it is empty when the number is gone or stands outside the value columns.
std::optional<std::pair<int, int>> HeldCells::PlaceOf(int id) const {
    const std::string key = std::to_string(id + 1);
    std::optional<std::pair<int, int>> place;
    origins_.ForEachFilled([&](int row, int col, const std::string& text) {
        if (!place && text == key) place = UnitOf(row, col);
    });
    return place;
}

// Reads a number cell back into an id: "3" gives 2. Whatever is not a number from 1 to the count
// of held values gives nothing, so callers can index held_ with the result unchecked.
std::optional<int> HeldCells::IdAt(const GridModel& grid, int row, int col) const {
    const std::string& text = grid.Text(row, col);
    int id = 0;
    if (text.empty() || std::from_chars(text.data(), text.data() + text.size(), id).ec != std::errc() || id < 1 ||
        id > static_cast<int>(held_.size()))
        return std::nullopt;
    return id - 1;
}

// Charges every number now missing from origins_ to the command that the arguments describe, so it
// has to run after that command has shifted origins_ and before the next one does.
void HeldCells::NoteGone(bool deleting, bool wholeRows) {
    std::vector<bool> present(held_.size(), false);
    origins_.ForEachFilled([&](int row, int col, const std::string&) {
        if (const std::optional<int> id = IdAt(origins_, row, col)) present[static_cast<std::size_t>(*id)] = true;
    });
    for (std::size_t id = 0; id < held_.size(); ++id) {
        // A value whose fate is settled keeps it: one deleted earlier does not become pushed out
        // by a later insert.
        if (present[id] || held_[id].fate != Fate::There) continue;
        held_[id].fate = deleting ? Fate::Deleted : Fate::PushedOut;
        held_[id].withRow = !deleting && wholeRows;
    }
}

// Compares every value cell with mirror_ and passes `note` the held value whose number stands in a
// differing cell. The mirror then takes the new text, so each difference is noted once, by
// whichever caller comes first. The number stays in place, which lets LeftByUser find what
// replaced the value.
template <class Note>
void HeldCells::NoteChanges(const GridModel& grid, Note note) {
    if (!following_) return;
    const int count = units_.Count();
    const int slots = units_.Slots();
    for (int u = 0; u < count; ++u)
        for (int s = 0; s < slots; ++s) {
            const auto [row, col] = units_.Cell(u, s);
            const std::string& now = grid.Text(row, col);
            if (now == mirror_.Text(row, col)) continue;
            if (const std::optional<int> id = IdAt(origins_, row, col)) note(held_[static_cast<std::size_t>(*id)]);
            mirror_.SetText(row, col, now);
        }
}

void HeldCells::NoteEdits(const GridModel& grid) {
    NoteChanges(grid, [](Held& h) { h.changed = true; });
}

// Kept apart from `changed` because Compute and Units do not look at `answered`: an answer does
// not make a unit the user's own, but it does take the value out of PushedCells.
void HeldCells::NoteAnswer(const GridModel& grid) {
    NoteChanges(grid, [](Held& h) { h.answered = true; });
}

// Matches a grid that comes back against the mirror in three steps: the same texts, the same units
// closed up without gaps, or differences the screen itself can have made. Returns whether the
// values can still be followed.
bool HeldCells::Resume(const GridModel& grid) {
    if (!following_) return false;
    const int count = units_.Count();
    const int slots = units_.Slots();
    auto text = [&](const GridModel& g, int u, int s) -> const std::string& {
        const auto [row, col] = units_.Cell(u, s);
        return g.Text(row, col);
    };
    auto holds = [&](const GridModel& g, int u) {
        for (int s = 0; s < slots; ++s)
            if (!TrimView(text(g, u, s)).empty()) return true;
        return false;
    };
    bool same = true;
    for (int u = 0; u < count && same; ++u)
        for (int s = 0; s < slots && same; ++s) same = text(grid, u, s) == text(mirror_, u, s);
    if (same) return true;
    // The units left holding a value, in order, from the first on.
    std::vector<int> kept;
    // If units 0, 2 and 3 hold values, `kept` is 0, 2, 3, and a closed-up grid must show them as
    // units 0, 1 and 2 with nothing but blanks after.
    for (int u = 0; u < count; ++u)
        if (holds(mirror_, u)) kept.push_back(u);
    bool compacted = true;
    for (int u = 0; u < count && compacted; ++u) {
        const bool at = u < static_cast<int>(kept.size());
        for (int s = 0; s < slots && compacted; ++s)
            compacted = at ? text(grid, u, s) == text(mirror_, kept[static_cast<std::size_t>(u)], s) : !holds(grid, u);
    }
    // Tried only after the closed-up match. A single value moving up into an empty unit would also
    // pass here, as one cell emptied and one filled, and its number would stay behind at the old
    // place.
    if (!compacted && TakeWorkedOut(grid)) return true;
    if (!compacted) {
        // Both lists are taken before following ends, because UsersOwn and PushedOut answer from
        // these copies afterwards, whatever is still recorded on the held values.
        frozen_ = Compute(false);
        frozenPushedOut_ = Compute(true);
        following_ = false;
        return false;
    }
    // Numbers and texts move together into fresh grids, so the units after the last kept one are
    // empty in both.
    GridModel origins(origins_.Rows(), origins_.Cols(), origins_.FixedRows(), origins_.FixedCols());
    GridModel mirror(mirror_.Rows(), mirror_.Cols(), mirror_.FixedRows(), mirror_.FixedCols());
    for (std::size_t k = 0; k < kept.size(); ++k)
        for (int s = 0; s < slots; ++s) {
            const auto [row, col] = units_.Cell(static_cast<int>(k), s);
            const auto [was, wasCol] = units_.Cell(kept[k], s);
            origins.SetText(row, col, origins_.Text(was, wasCol));
            mirror.SetText(row, col, mirror_.Text(was, wasCol));
        }
    origins_ = std::move(origins);
    mirror_ = std::move(mirror);
    return true;
}

std::vector<UsersUnit> HeldCells::UsersOwn() const { return following_ ? Compute(false) : frozen_; }

std::vector<UsersUnit> HeldCells::PushedOut() const { return following_ ? Compute(true) : frozenPushedOut_; }

// Gives each cell where the value stood at the start, not where it stood before the insert pushed
// it out. Values the user had changed or answered are left out.
std::vector<PushedCell> HeldCells::PushedCells() const {
    std::vector<PushedCell> out;
    for (const Held& h : held_) {
        if (h.fate != Fate::PushedOut || h.changed || h.answered) continue;
        const auto [row, col] = units_.Cell(h.unit, h.slot);
        out.push_back({row, col, h.text});
    }
    return out;
}

std::vector<UsersUnit> HeldCells::MovedApart() const {
    std::vector<UsersUnit> out;
    if (!following_) return out;
    // Each unit's place among the units that hold a value, and where each held cell stands now.
    const int count = units_.Count();
    // Counts only units that hold a value: if units 0 and 2 do, `among` is 0, -1, 1. Empty units
    // between do not shift the places.
    std::vector<int> among(static_cast<std::size_t>(count), -1);
    for (int u = 0, k = 0; u < count; ++u)
        if (Holds(mirror_, u)) among[static_cast<std::size_t>(u)] = k++;
    std::vector<int> now(held_.size(), -1);
    std::vector<bool> moved(held_.size(), false);
    origins_.ForEachFilled([&](int row, int col, const std::string&) {
        const std::optional<int> id = IdAt(origins_, row, col);
        const std::optional<std::pair<int, int>> place = UnitOf(row, col);
        // A value counts as standing only while its cell still shows its first text; one typed
        // over keeps -1 in `now`, though its number is still there.
        if (id && place && mirror_.Text(row, col) == held_[static_cast<std::size_t>(*id)].text) {
            now[static_cast<std::size_t>(*id)] = among[static_cast<std::size_t>(place->first)];
            moved[static_cast<std::size_t>(*id)] = place->first != held_[static_cast<std::size_t>(*id)].unit;
        }
    });
    for (std::size_t k = 0; k < heldUnits_.size(); ++k) {
        const std::vector<int>& ids = heldUnits_[k];
        // One the user made his own, or one an insert pushed a value of off the table, goes otherwise.
        if (std::any_of(ids.begin(), ids.end(), [&](int id) {
                const Held& h = held_[static_cast<std::size_t>(id)];
                return h.changed || h.fate == Fate::PushedOut;
            }))
            continue;
        int first = -1;
        bool apart = false;
        // Values of it the screen emptied in their places, and values of it moved to another unit.
        bool emptied = false;
        bool away = false;
        for (int id : ids) {
            const Held& h = held_[static_cast<std::size_t>(id)];
            const int at = now[static_cast<std::size_t>(id)];
            // Copies are left out, since the screen works them out anew anyway.
            emptied = emptied || (h.byScreen && h.copyOf < 0 && h.fate == Fate::There);
            if (h.answered || h.fate != Fate::There || at < 0) continue;
            // The first value still standing sets the place the others are measured against:
            // places 2, 2, 3 mean the unit came apart.
            if (first < 0) first = at;
            apart = apart || at != first;
            away = away || moved[static_cast<std::size_t>(id)];
        }
        // The screen emptying the values a cell command left behind (the cells below the elevations)
        // parts them from those it moved as well.
        if (!apart && !(emptied && away)) continue;
        // Both lists go by slot. An empty text marks a slot that held nothing at the start, and -1
        // in `among` a slot with no value standing now.
        UsersUnit unit;
        unit.index = static_cast<int>(k);
        unit.values.assign(static_cast<std::size_t>(units_.Slots()), std::string());
        unit.among.assign(static_cast<std::size_t>(units_.Slots()), -1);
        for (int id : ids) {
            const Held& h = held_[static_cast<std::size_t>(id)];
            unit.values[static_cast<std::size_t>(h.slot)] = h.text;
            unit.among[static_cast<std::size_t>(h.slot)] = now[static_cast<std::size_t>(id)];
        }
        out.push_back(std::move(unit));
    }
    return out;
}

// The inverse of Cell: with three columns and firstRow 1, row 3 at column position 1 gives (3 - 1)
// * 3 + 1 = 7. Nothing is returned outside the value rows or for a column not in `cols`.
std::optional<std::pair<int, int>> HeldCells::UnitOf(int row, int col) const {
    const int first = units_.firstRow;
    if (row < first || row > units_.lastRow) return std::nullopt;
    const auto at = std::find(units_.cols.begin(), units_.cols.end(), col);
    if (at == units_.cols.end()) return std::nullopt;
    const int c = static_cast<int>(at - units_.cols.begin());
    const int width = static_cast<int>(units_.cols.size());
    switch (units_.kind) {
        case TableUnits::Kind::Columns: return std::pair{c, row - first};
        case TableUnits::Kind::Cells: return std::pair{(row - first) * width + c, 0};
        case TableUnits::Kind::Rows: return std::pair{row - first, c};
    }
    return std::nullopt;
}

bool HeldCells::Holds(const GridModel& grid, int unit) const {
    for (int s = 0; s < units_.Slots(); ++s) {
        const auto [row, col] = units_.Cell(unit, s);
        if (!TrimView(grid.Text(row, col)).empty()) return true;
    }
    return false;
}

// `row` and `col` are the value's place at the start, and `text` must be what was held there,
// blanks at the ends aside. On another text, or once following has ended, the fate is returned as
// it is built by default.
HeldCellFate HeldCells::FateOf(int row, int col, std::string_view text) const {
    HeldCellFate fate;
    if (!following_) return fate;
    const std::optional<std::pair<int, int>> place = UnitOf(row, col);
    // Outside the value cells the grid shows (a column its layout cut off), or where no held cell
    // stood.
    const std::optional<int> id = place ? HeldAt(place->first, place->second) : std::nullopt;
    if (!id) {
        fate.kind = HeldCellFate::None;
        return fate;
    }
    if (TrimView(held_[static_cast<std::size_t>(*id)].text) != TrimView(text)) return fate;
    return FateOfHeld(*id);
}

// The order of the tests decides. What the user did comes first, so a copy he changed himself does
// not take over its source's fate; any other copy answers as its source does, before its own
// push-out or emptying is looked at.
HeldCellFate HeldCells::FateOfHeld(int id) const {
    HeldCellFate fate;
    const Held& h = held_[static_cast<std::size_t>(id)];
    if (ByUser(h)) {
        fate.kind = HeldCellFate::Users;
        return fate;
    }
    if (h.copyOf >= 0) return FateOfHeld(h.copyOf);
    if (h.fate == Fate::PushedOut) {
        fate.kind = HeldCellFate::PushedOut;
        return fate;
    }
    if (h.byScreen) {
        fate.kind = HeldCellFate::ByScreen;
        return fate;
    }
    // Where it stands now.
    const std::optional<std::pair<int, int>> now = PlaceOf(id);
    if (!now) return fate;
    const auto [nowRow, nowCol] = units_.Cell(now->first, now->second);
    if (mirror_.Text(nowRow, nowCol) != h.text) return fate;
    fate.kind = HeldCellFate::Stands;
    fate.slot = now->second;
    // Counts the units above that hold a value: for unit 4 with units 0 and 3 filled, `among` is
    // 2. TextAmongUnits takes the same count to find the cell in another grid.
    fate.among = 0;
    for (int u = 0; u < now->first; ++u)
        if (Holds(mirror_, u)) ++fate.among;
    return fate;
}

// Gives the text now standing where the user changed a held value. An empty string means he
// emptied the cell; no result means the value was not his doing, was deleted, or has no place any
// more.
std::optional<std::string> HeldCells::LeftByUser(int row, int col, std::string_view text) const {
    if (FateOf(row, col, text).kind != HeldCellFate::Users) return std::nullopt;
    // The held cell the user changed: this one, or the one it is a copy of.
    const std::optional<std::pair<int, int>> place = UnitOf(row, col);
    // The Users fate above is reached only through a held value at this place, so both lookups are
    // sure to succeed.
    int id = *HeldAt(place->first, place->second);
    while (!ByUser(held_[static_cast<std::size_t>(id)]) && held_[static_cast<std::size_t>(id)].copyOf >= 0)
        id = held_[static_cast<std::size_t>(id)].copyOf;
    if (held_[static_cast<std::size_t>(id)].fate == Fate::Deleted) return std::nullopt;
    const std::optional<std::pair<int, int>> now = PlaceOf(id);
    if (!now) return std::nullopt;
    const auto [nowRow, nowCol] = units_.Cell(now->first, now->second);
    return mirror_.Text(nowRow, nowCol);
}

// Accepts a grid whose differences are all of the kind a screen makes by itself. The first pass
// only checks and the second records, so a refusal leaves mirror_ and the held values untouched
// for the lists Resume then freezes.
bool HeldCells::TakeWorkedOut(const GridModel& grid) {
    const int count = units_.Count();
    const int slots = units_.Slots();
    auto differs = [&](int u, int s, bool& inPlace) {
        const auto [row, col] = units_.Cell(u, s);
        const std::string& now = grid.Text(row, col);
        const std::string& was = mirror_.Text(row, col);
        // One side must be blank, or the cell must be in the chained column: "120" turned into ""
        // passes, "120" turned into "130" passes only in that column.
        inPlace = TrimView(now).empty() || TrimView(was).empty() || s == units_.chainedSlot;
        return now != was;
    };
    for (int u = 0; u < count; ++u)
        for (int s = 0; s < slots; ++s) {
            bool inPlace = false;
            if (differs(u, s, inPlace) && !inPlace) return false;
        }
    for (int u = 0; u < count; ++u)
        for (int s = 0; s < slots; ++s) {
            bool inPlace = false;
            if (!differs(u, s, inPlace)) continue;
            const auto [row, col] = units_.Cell(u, s);
            // A cell that was blank before lost nothing when the screen filled it, so only a text
            // that was showing marks its held value.
            if (const std::optional<int> id = IdAt(origins_, row, col); id && !TrimView(mirror_.Text(row, col)).empty())
                held_[static_cast<std::size_t>(*id)].byScreen = true;
            mirror_.SetText(row, col, grid.Text(row, col));
        }
    return true;
}

// `among` counts down over the units that hold a value: with units 0, 3 and 4 filled, 2 leads to
// unit 4. A negative count, or one past the last filled unit, gives the empty text.
const std::string& HeldCells::TextAmongUnits(const GridModel& grid, int among, int slot) const {
    const int count = units_.Count();
    for (int u = 0; u < count && among >= 0; ++u) {
        if (!Holds(grid, u)) continue;
        if (among-- > 0) continue;
        const auto [row, col] = units_.Cell(u, slot);
        return grid.Text(row, col);
    }
    static const std::string none;
    return none;
}

// Lists the filled units as last seen in mirror_, top to bottom. Every slot is added, blank ones
// too, so that positions in `values` match slots.
std::vector<GridUnit> HeldCells::Units() const {
    std::vector<GridUnit> out;
    if (!following_) return out;
    const int count = units_.Count();
    const int slots = units_.Slots();
    for (int u = 0; u < count; ++u) {
        GridUnit unit;
        bool holds = false;
        bool held = false;
        for (int s = 0; s < slots; ++s) {
            const auto [row, col] = units_.Cell(u, s);
            const std::string& text = mirror_.Text(row, col);
            holds = holds || !TrimView(text).empty();
            const std::optional<int> id = IdAt(origins_, row, col);
            // One unchanged held value is enough to keep a unit from being the user's own; a unit
            // whose held values were all typed over counts as his, like a newly entered one.
            held = held || (id && !held_[static_cast<std::size_t>(*id)].changed);
            unit.values.push_back(text);
        }
        if (!holds) continue;
        unit.own = !held;
        out.push_back(std::move(unit));
    }
    return out;
}

// Builds one of two lists that share no unit: with `pushedOut`, the units that lost a value to an
// insert, otherwise those the user deleted or changed.
std::vector<UsersUnit> HeldCells::Compute(bool pushedOut) const {
    std::vector<UsersUnit> out;
    for (std::size_t k = 0; k < heldUnits_.size(); ++k) {
        const std::vector<int>& ids = heldUnits_[k];
        // A unit an insert pushed a value of off the table goes from it, whatever the user did to
        // its other values: no action of the user's took that one out.
        const bool pushed = std::any_of(ids.begin(), ids.end(), [&](int id) {
            return held_[static_cast<std::size_t>(id)].fate == Fate::PushedOut;
        });
        // Taken out whole, or typed over, emptied or pasted over in part. A row whose cells a
        // Delete Cell only moved apart is not the user's: what the store leaves of it is compared
        // as it stands.
        const bool deleted = std::all_of(ids.begin(), ids.end(), [&](int id) {
            return held_[static_cast<std::size_t>(id)].fate == Fate::Deleted;
        });
        const bool changed = std::any_of(ids.begin(), ids.end(), [&](int id) {
            const Held& h = held_[static_cast<std::size_t>(id)];
            return h.changed && h.fate != Fate::PushedOut;
        });
        // A unit with one value deleted and the other untouched goes into neither list, since
        // `deleted` asks for all of its values and `changed` for an edited one.
        if (pushedOut ? !pushed : pushed || (!deleted && !changed)) continue;
        UsersUnit unit;
        unit.index = static_cast<int>(k);
        // True as soon as one value was pushed out by an insert of whole rows; a push-out by a
        // single-cell insert does not count.
        unit.missed = pushedOut && std::any_of(ids.begin(), ids.end(), [&](int id) {
                          const Held& h = held_[static_cast<std::size_t>(id)];
                          return h.fate == Fate::PushedOut && h.withRow;
                      });
        // These are the texts held at the start, not the present ones; slots that held nothing
        // stay empty.
        unit.values.assign(static_cast<std::size_t>(units_.Slots()), std::string());
        for (int id : ids) {
            const Held& h = held_[static_cast<std::size_t>(id)];
            unit.values[static_cast<std::size_t>(h.slot)] = h.text;
        }
        out.push_back(std::move(unit));
    }
    return out;
}

}  // namespace korva
