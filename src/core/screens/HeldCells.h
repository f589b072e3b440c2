// Which row or point of a table, as the element's reading showed it, each row or point of its grid
// shows now: the grid's cells are followed from the reading on, through every row and cell the
// user inserts or deletes, and what the user types over, empties or pastes over is noted. The
// store goes by it: a held row or point the user took out or changed is the user's own, whatever
// was typed into it before it went and however alike the values left are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "screens/GridModel.h"

namespace korva {

struct GridEditRules;

// How the cells of a table's grid stand for the rows or points its records keep: each row of the
// grid a record (its value columns, in the order the row gives them), each column a point (a
// profile: station above elevation, the points running across the grid), or each value cell a
// point, in reading order (a hydrograph's discharges, a rainfall table's values, several to a
// record).
struct TableUnits {
    enum class Kind { Rows, Columns, Cells };
    Kind kind = Kind::Rows;
    int firstRow = 1;
    int lastRow = 0;
    // The value columns.
    std::vector<int> cols;
    // Of a table of rows: the slot each row's value of which the screen works out from the slot
    // `chainedFromSlot` of the row above (a reach's beginning, the ending above); -1 for none.
    int chainedSlot = -1;
    int chainedFromSlot = -1;

    // The units of a grid edited by `rules` whose records keep `valuesPerPoint` values a point,
    // several points a record (0: a row a record).
    static TableUnits Of(const GridEditRules& rules, int valuesPerPoint);
    int Count() const;
    int Slots() const;
    // The cell (row, column) of a unit's slot.
    std::pair<int, int> Cell(int unit, int slot) const;
};

// A held row or point that the user made his own: took out (Delete Row, Delete Cell), typed over,
// emptied or pasted over. Its place among the held table's rows (or points) that hold a value, and
// its values as they were read.
struct UsersUnit {
    int index = -1;
    std::vector<std::string> values;
    // Of the units an insert pushed a value of off the table (HeldCells::PushedOut): one an Insert
    // Row (of a row, or of a point) pushed off.
    bool missed = false;
    // Of the units a cell command moved apart (HeldCells::MovedApart): where the value of each slot
    // stands now, counted among the units that hold a value (-1: it stands no more).
    std::vector<int> among = {};
};

// A row or point of the grid as it stands, which the store writes: its values, and whether it is
// the user's own, holding no value of the held table as it was read (typed or pasted, or typed
// into a row inserted).
struct GridUnit {
    std::vector<std::string> values;
    bool own = false;
};

// A held value that an insert pushed off the end of the table, untouched by the user before it
// went, at the cell it stood in when the grid's cells were first followed.
struct PushedCell {
    int row = 0;
    int col = 0;
    std::string text;
};

// What became of the held value a cell of the grid showed when its cells were first followed.
struct HeldCellFate {
    enum Kind {
        // No held cell stood there with that value, or the cells are followed no more.
        Unknown,
        // None stood there at all: the grid never showed a value there (a column its layout hides).
        None,
        // The user typed over it, emptied or pasted over it, deleted it or its row, or emptied it
        // by an answer to a question of the screen.
        Users,
        // An insert pushed it off the end of the table.
        PushedOut,
        // The screen emptied it, or worked it out anew, in its place as it worked out its table (the
        // cells below the elevations that Next empties): no action of the user's.
        ByScreen,
        // It stands in the grid, as it was read, at the unit `among` (counted among the units that
        // hold a value) and the slot `slot`.
        Stands,
    };
    Kind kind = Unknown;
    int among = -1;
    int slot = -1;
};

class HeldCells {
  public:
    // Starts from the grid as it stands (as the reading left it): the table `gridName` of the screen
    // `form` shows.
    HeldCells(const GridModel& grid, TableUnits units, std::string form = {}, std::string gridName = {});

    const std::string& Form() const { return form_; }
    const std::string& GridName() const { return gridName_; }

    // Whether the cells are still followed: a page shown again that stands otherwise than it was
    // left (its table written and read again in another form) is followed no more.
    bool Following() const { return following_; }

    // A row or cell command ran on the grid with its current cell at (row, col): `command` runs it
    // on a grid of the same size, so that the cells follow. A held cell that goes is the user's
    // own where the command deletes; one an insert pushes off the end of the table is not
    // (`wholeRows`: the command inserts a whole row, or point).
    template <class Command>
    void Follow(int row, int col, Command command, bool deleting, bool wholeRows = false) {
        if (!following_) return;
        for (GridModel* g : {&origins_, &mirror_}) {
            g->row = g->rowSel = row;
            g->col = g->colSel = col;
            command(*g);
        }
        NoteGone(deleting, wholeRows);
    }
    // The user changed cells of the grid through its view (typed, pasted, emptied): each value cell
    // that differs from the grid as last followed is the user's.
    void NoteEdits(const GridModel& grid);
    // The screen emptied cells of the grid by the user's answer to its question (the column the
    // user does not keep): each value cell that differs from the grid as last followed is the
    // user's, and its row or point is not made the user's by it.
    void NoteAnswer(const GridModel& grid);
    // The page shown again: true where the grid stands as it was left, or so with its blank rows
    // or points dropped (a material's points stored without gaps), or with cells the screen emptied,
    // filled or worked out anew in their places as it was left (the cells below the elevations Next
    // empties, the beginnings it chains); else it is followed no more.
    bool Resume(const GridModel& grid);

    // The held rows or points the user made his own, in their order.
    std::vector<UsersUnit> UsersOwn() const;
    // The rows or points of the grid that hold a value, in their order, as last followed; none
    // where the cells are followed no more.
    std::vector<GridUnit> Units() const;
    // The held rows or points that an insert pushed a value of off the end of the table, which no
    // action of the user's took out: each goes from the table unless a question names it (one an
    // Insert Row pushed off whole is `missed`).
    std::vector<UsersUnit> PushedOut() const;
    // The held values an insert pushed off the end of the table, in their order: each goes alone,
    // unless a question names the record that held it whole (a row, or a record of points none of
    // which stays).
    std::vector<PushedCell> PushedCells() const;
    // The held rows or points whose values the grid's cell commands moved apart, which no action of
    // the user's made his own: the values of each that stand in the grid stand in more than one of
    // its rows or points now (Delete Cell moving a row's elevation up into the row before, away
    // from the row's other values).
    std::vector<UsersUnit> MovedApart() const;

    // What became of the held value `text` that the cell (row, col) showed when the cells were
    // first followed. One the screen works out from another held cell (a beginning chained from
    // the ending above) that the user did not change himself goes as that cell goes: it is a copy
    // of it, no value of its own.
    HeldCellFate FateOf(int row, int col, std::string_view text) const;
    // Of a held value the user typed or pasted over (or whose value, copied, the user typed over),
    // what the grid shows in its place now; none where the user's action took it out.
    std::optional<std::string> LeftByUser(int row, int col, std::string_view text) const;
    // What another grid of the same table (the element opened again) shows at a unit counted among
    // those that hold a value, in a slot; "" where it has no such unit.
    const std::string& TextAmongUnits(const GridModel& grid, int among, int slot) const;

  private:
    enum class Fate { There, Deleted, PushedOut };
    struct Held {
        int slot = 0;
        std::string text;
        Fate fate = Fate::There;
        bool changed = false;
        // Emptied by an answer (NoteAnswer).
        bool answered = false;
        // The unit it stood in when the cells were first followed.
        int unit = 0;
        // Pushed off the table by the insert of a whole row (or point).
        bool withRow = false;
        // Emptied or worked out anew in its place by the screen as it worked out its table.
        bool byScreen = false;
        // The held cell whose value the screen works out this one from, whose copy it is (-1: none).
        int copyOf = -1;
    };
    // The held cell a cell of the grid shows, by its number in held_; none where it shows none.
    std::optional<int> IdAt(const GridModel& grid, int row, int col) const;
    // The held cell that stood at a unit's slot when the cells were first followed.
    std::optional<int> HeldAt(int unit, int slot) const;
    // The unit and slot a held cell stands at now; none where it stands in the grid no more.
    std::optional<std::pair<int, int>> PlaceOf(int id) const;
    HeldCellFate FateOfHeld(int id) const;
    // Typed over, emptied or pasted over, deleted, or emptied by an answer.
    static bool ByUser(const Held& h) { return h.changed || h.answered || h.fate == Fate::Deleted; }
    // The cells the screen emptied, filled or worked out anew in their places: true where the grid
    // differs from the one last followed in those alone, which are then followed as they stand.
    bool TakeWorkedOut(const GridModel& grid);
    void NoteGone(bool deleting, bool wholeRows);
    // Each value cell that differs from the grid as last followed: `note` is told its held cell.
    template <class Note>
    void NoteChanges(const GridModel& grid, Note note);
    std::vector<UsersUnit> Compute(bool pushedOut) const;
    // The unit and slot of a value cell; none for another cell.
    std::optional<std::pair<int, int>> UnitOf(int row, int col) const;
    bool Holds(const GridModel& grid, int unit) const;

    TableUnits units_;
    std::string form_;
    std::string gridName_;
    std::vector<Held> held_;
    // The held units holding a value, each with the numbers of its held cells.
    std::vector<std::vector<int>> heldUnits_;
    // Each cell: the number of the held cell it shows, plus one, as text ("" for none).
    GridModel origins_;
    // The grid as last followed.
    GridModel mirror_;
    bool following_ = true;
    std::vector<UsersUnit> frozen_;
    std::vector<UsersUnit> frozenPushedOut_;
};

}  // namespace korva
