// The cell editing of the data grids: the grids are plain display grids, and each grid screen
// turns its grid into a small spreadsheet with the same mechanism. Digits typed while a cell is
// current go into the cell through a buffer, Enter checks the value and moves the cursor on,
// and the Edit menu cuts, copies, pastes, deletes and shifts cells.
//
// What differs from grid to grid is data (GridEditRules): the keys a cell takes, the value
// cells, the checks and moves of Enter, and the ranges that the insert and delete commands
// shift. The clipboard text of a grid is the same everywhere: cells separated by one TAB and
// every row ended by CR LF, the last one too.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "screens/Control.h"
#include "screens/GridModel.h"

namespace korva {

// How Enter compares a typed value with the value of the cell directly above it.
enum class IncreasingCheck {
    None,
    NotSmaller,  // a smaller value is refused; an equal one passes
    Greater,     // the value must be greater: a smaller or an equal one is refused
};

// How Insert Cell and Delete Cell shift.
enum class CellShift {
    Column,        // the cells of the current column below the current cell
    Row,           // the cells of the current row right of the current cell
    ReadingOrder,  // every value after the current cell, row by row, left to right
};

struct GridEditRules {
    KeyFilter keys = KeyFilter::Numeric();
    // The value cells: rows firstRow..lastRow, columns firstCol..lastCol.
    int firstRow = 1;
    int lastRow = 1;
    int firstCol = 1;
    int lastCol = 1;
    // The column the grid falls back to when it receives the focus outside its value cells (a
    // cell left of it counts as outside too).
    int homeCol = 1;

    // Enter on an empty cell of the first value column ends the entry: the focus goes to the
    // Next button.
    bool endOnEmptyFirstColumn = false;
    // Enter in the first value column below the first row, with the cell above empty, ends the
    // entry as well.
    bool endWhenAboveEmpty = false;
    IncreasingCheck increasing = IncreasingCheck::None;
    // The columns the increasing check applies to (empty: every value column).
    std::vector<int> increasingColumns;
    std::string increasingMessage = "Values must be increasing.";
    std::string messageTitle = "Data Check";
    // Enter past the last value cell returns to the first one; with this flag the focus also
    // goes to the Next button.
    bool wrapFocusesNext = false;
    // The screen's Enter flag: every key clears it first, and Enter in the grid sets it.
    bool clearsEnterPressed = false;
    bool setsEnterPressed = false;
    // Cells whose text Backspace may not shorten.
    std::vector<std::pair<int, int>> backspaceLocked;
    // The longest text typing may build in a cell (0: no limit).
    std::size_t maxCellLength = 0;

    // The points run across the grid, one point per column with its values down the value
    // rows (a profile: distance above elevation). Enter goes down the column and then on to the
    // next column; the first value row of a column may not fall below the one to its left;
    // Insert Row and Delete Row insert and delete the whole current column (a point).
    bool pointsInColumns = false;

    // Points in columns with two values each (station above elevation): Enter on the last
    // column's second value, empty while the first is given, shows this message and stays
    // ("": no such check; the entry goes back to the point's first value).
    std::string missingLastValueMessage;
    // Enter on an empty value below the first value row ends the entry; otherwise the entry
    // goes on to the next point.
    bool emptyLaterValueEnds = true;
    // A first value refused by the increasing check keeps its text (otherwise it is emptied).
    bool keepsRefusedValue = false;

    // One record per row (a table of reaches): Enter marks the data changed and moves along
    // the row, then on to `nextRowCol` of the next row; past the last cell it returns to the
    // first row, in the column `wrapCol` gives (firstCol when it is empty), and the focus goes
    // to the Next button.
    bool recordRows = false;
    int nextRowCol = 1;
    std::function<int()> wrapCol;
    // Enter on an empty cell in a column up to this one sends the focus to the Next button; the
    // current cell still moves on.
    int endOnEmptyUpToCol = 0;
    // The column that takes the vegetal retardance letters A to E (at most two characters
    // typed); a cell that holds one letter alone becomes the letter's curve index. 0: none.
    int letterColumn = 0;

    CellShift cellShift = CellShift::Column;
    // The last row that the insert and delete commands move (-1: lastRow).
    int shiftLastRow = -1;
    // The columns in which Insert Cell and Delete Cell act (empty: every value column).
    std::vector<int> cellColumns;
    // The columns that Insert Row and Delete Row shift, in this order (empty: every value
    // column, left to right).
    std::vector<int> rowColumns;
    // After Insert Row and Delete Row the current cell is put back where it was; otherwise it
    // stays in the row, in the column shifted last.
    bool restoreCellAfterRow = true;
    // The column whose cell of each row the screen works out from the cell in `chainedFromCol`
    // of the row above (a reach's beginning station, the ending of the reach above); 0: none.
    int chainedCol = 0;
    int chainedFromCol = 0;

    // The rules of a profile of `points` points in columns, station above elevation, each
    // value filling one 10-column field of its record: signed numbers, stations that do not
    // decrease, Insert and Delete Row moving whole points, the screen's Enter flag cleared.
    static GridEditRules PointColumns(int points);
};

// What a key in the grid did.
struct GridKeyResult {
    bool beep = false;       // refused: the key is dropped with a beep
    bool changed = false;    // the data changed (DataChanged is to be set)
    bool focusNext = false;  // the focus goes to the Next button
    bool moved = false;      // the current cell moved
    std::string message;     // a refused value: the message (exclamation icon) and its title
    std::string title;
};

// Rules a grid is given never change: a set of rules that the grids of many screens, or one
// screen again and again, edit by is made once and shared.
using SharedGridRules = std::shared_ptr<const GridEditRules>;

// The cell editing of one grid.
class GridCellEditing {
  public:
    GridCellEditing() : rules_(NoRules()) {}
    explicit GridCellEditing(GridEditRules rules)
        : rules_(std::make_shared<const GridEditRules>(std::move(rules))) {}
    explicit GridCellEditing(SharedGridRules rules) : rules_(std::move(rules)) {}

    const GridEditRules& Rules() const { return *rules_; }
    const std::string& CellBuffer() const { return buffer_; }
    bool IsValueCell(int row, int col) const;

    // A character typed while the grid has the focus ("\r" Enter, "\b" Backspace).
    // Enter that moves the current cell on changes the selection as a click does: the buffer
    // starts again and the screen's step after a selection runs.
    GridKeyResult KeyPress(GridModel& grid, char key, bool& enterPressed);
    // The selected cell changed: the typing buffer starts again.
    void SelectionChanged() { buffer_.clear(); }
    // What a screen does to its grid after the user moved the selection (the buffer already
    // emptied); it must not move the selection for good.
    std::function<void(GridModel&)> afterSelectionChange;
    // The grid received the focus: a current cell outside the value cells moves to the first
    // value row in the home column. Returns whether it moved.
    bool GotFocus(GridModel& grid) const;

    // The insert and delete commands at the current cell; each returns whether it did
    // something.
    bool InsertCell(GridModel& grid) const;
    bool DeleteCell(GridModel& grid) const;
    bool InsertRow(GridModel& grid) const;
    bool DeleteRow(GridModel& grid) const;
    // The texts Delete Row would take out at the current cell: the current point's values (points
    // in columns) or the current row's, in the order the command shifts them; none where it would
    // do nothing.
    std::vector<std::string> RowValues(const GridModel& grid) const;

  private:
    GridKeyResult Enter(GridModel& grid, bool& enterPressed);
    GridKeyResult EnterDownColumn(GridModel& grid);
    GridKeyResult EnterAlongRow(GridModel& grid);
    GridKeyResult Letter(GridModel& grid, char key);
    // Insert Row and Delete Row: one shift per row column, from the current row down.
    bool ShiftRow(GridModel& grid, void (*shift)(GridModel&, int, int, int, int)) const;
    int ShiftLastRow() const {
        return rules_->shiftLastRow < 0 ? rules_->lastRow : rules_->shiftLastRow;
    }
    bool CellColumnAllowed(int col) const;
    // Enter's increasing check: true when the value typed into column `col` is refused
    // against the text of the cell above.
    bool IncreasingRefuses(int col, const std::string& above) const;

    static const SharedGridRules& NoRules();
    SharedGridRules rules_;
    std::string buffer_;
};

// The selection of a grid as a block: top-left and bottom-right corners.
struct GridBlock {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};
GridBlock SelectionBlock(const GridModel& grid);

// The selected cells as clipboard text.
std::string GridCopyText(const GridModel& grid);
// Empties every selected cell; the selection stays.
void GridDelete(GridModel& grid);
// Writes clipboard text into the grid from the top-left cell of the selection, cut off at the
// grid's last row and column. The selection collapses onto that cell. Lines end at CR LF or
// LF, cells at TAB; a last line without a line end is pasted as well, so a single value lands
// in the top-left cell. Returns whether a cell was written.
bool GridPasteText(GridModel& grid, const std::string& text);
// True when every cell that the text would paste has at most `maxLength` characters (always
// true for a `maxLength` of 0).
bool PasteFits(const std::string& text, std::size_t maxLength);
// Selects every cell outside the fixed rows and columns.
void GridSelectAll(GridModel& grid);

}  // namespace korva
