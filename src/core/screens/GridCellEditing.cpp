/*
 * Turns keystrokes, row and cell commands and clipboard text into changes of a GridModel. KeyPress
 * takes each key and hands letters to Letter and the Enter key to Enter, which passes grids of
 * points or records on to EnterDownColumn or EnterAlongRow. These share buffer_, the text typed so
 * far in the current cell: it is written to the grid as it grows and emptied once Enter has been
 * dealt with. The shared rules set the value range, the accepted keys and the checks. The free
 * functions at the end work on the selected block and do not consult those rules.
 */
#include "screens/GridCellEditing.h"

#include <algorithm>
#include <string_view>

#include "files/TextLines.h"
#include "screens/auxspillway/Retardance.h"
#include "text/NumberText.h"

namespace korva {

// Made on the first call and then shared, so editors without rules of their own can point at one
// default set that outlives them.
const SharedGridRules& GridCellEditing::NoRules() {
    static const SharedGridRules rules = std::make_shared<const GridEditRules>();
    return rules;
}

// One point per column from 1 to `points`, its first value in row 1 and its second in row 2. Row 0
// and column 0 lie outside the value range, so keys there are refused. Inserting or deleting a
// cell shifts along its row.
GridEditRules GridEditRules::PointColumns(int points) {
    GridEditRules r;
    r.keys = KeyFilter::SignedNumeric();
    r.firstRow = 1;
    r.lastRow = 2;
    r.firstCol = 1;
    r.lastCol = points;
    r.homeCol = 1;
    r.pointsInColumns = true;
    r.increasing = IncreasingCheck::NotSmaller;
    r.clearsEnterPressed = true;
    r.maxCellLength = 10;
    r.cellShift = CellShift::Row;
    return r;
}

bool GridCellEditing::IsValueCell(int row, int col) const {
    return row >= rules_->firstRow && row <= rules_->lastRow && col >= rules_->firstCol &&
           col <= rules_->lastCol;
}

GridKeyResult GridCellEditing::KeyPress(GridModel& grid, char key, bool& enterPressed) {
    GridKeyResult out;
    // Cleared before the range check, so a key outside the value cells resets it too; Enter may
    // set it again further down.
    if (rules_->clearsEnterPressed) enterPressed = false;
    const int r = grid.row;
    const int c = grid.col;
    if (!IsValueCell(r, c)) {
        out.beep = key != '\r';
        return out;
    }
    if (key == '\r') {
        out = Enter(grid, enterPressed);
        // Runs after the move, when the grid already holds the new cell and buffer_ is empty. An
        // Enter that was refused or that only passes the focus on does not get here.
        if (out.moved && afterSelectionChange) afterSelectionChange(grid);
        return out;
    }
    if (key == '\b') {
        for (const auto& locked : rules_->backspaceLocked) {
            if (locked.first == r && locked.second == c) {
                out.beep = true;
                return out;
            }
        }
        // Backspace works on what the cell shows, even when none of it was typed just now: "12.5"
        // becomes "12.".
        if (!grid.Text(r, c).empty()) buffer_ = grid.Text(r, c);
        out.changed = true;
        if (buffer_.empty()) return out;
        buffer_.pop_back();
        grid.SetText(r, c, buffer_);
        return out;
    }
    // Comes before the key filter, so where a letter column is set, these letters are judged by
    // Letter alone and the filter has no say in them.
    if (rules_->letterColumn > 0 && std::string_view("ABCDEabcde").find(key) != std::string_view::npos)
        return Letter(grid, key);
    // The limit counts the typed text, not the text the cell held before: with a limit of 10 the
    // eleventh character beeps. A limit of 0 means none.
    if (!rules_->keys.Accepts(key) ||
        (rules_->maxCellLength > 0 && buffer_.size() >= rules_->maxCellLength)) {
        out.beep = true;
        return out;
    }
    // With buffer_ empty after an Enter, the first key replaces the cell's old text: "7" typed on
    // "12.5" leaves "7".
    buffer_.push_back(key);
    grid.SetText(r, c, buffer_);
    out.changed = true;
    return out;
}

// Takes a letter in the letter column only, and only while fewer than two characters are in
// buffer_.
GridKeyResult GridCellEditing::Letter(GridModel& grid, char key) {
    GridKeyResult out;
    if (grid.col != rules_->letterColumn || buffer_.size() >= 2) {
        out.beep = true;
        return out;
    }
    buffer_.push_back(key);
    grid.SetText(grid.row, grid.col, buffer_);
    const std::string index = RetardanceIndex(buffer_);
    if (!index.empty()) grid.SetText(grid.row, grid.col, index);
    // The cell may now hold the index instead of the typed letters; reading it back keeps buffer_
    // equal to what is shown for the next key.
    buffer_ = grid.Text(grid.row, grid.col);
    out.changed = true;
    return out;
}

GridKeyResult GridCellEditing::Enter(GridModel& grid, bool& enterPressed) {
    GridKeyResult out;
    if (rules_->setsEnterPressed) enterPressed = true;
    if (rules_->pointsInColumns) return EnterDownColumn(grid);
    if (rules_->recordRows) return EnterAlongRow(grid);
    const int r = grid.row;
    const int c = grid.col;
    // An empty first cell ends the entry: the focus goes on and the cursor stays, so `moved`
    // remains false.
    if (rules_->endOnEmptyFirstColumn && c == rules_->firstCol && grid.Text(r, c).empty()) {
        buffer_.clear();
        out.focusNext = true;
        return out;
    }
    if (r > rules_->firstRow) {
        const std::string& above = grid.Text(r - 1, c);
        // A refused value is removed and the cursor stays in the cell, ready for another try.
        if (IncreasingRefuses(c, above)) {
            out.message = rules_->increasingMessage;
            out.title = rules_->messageTitle;
            grid.SetText(r, c, "");
            buffer_.clear();
            out.changed = true;
            return out;
        }
        if (rules_->endWhenAboveEmpty && c == rules_->firstCol && above.empty()) {
            buffer_.clear();
            out.focusNext = true;
            return out;
        }
    }
    // Goes right, then to the start of the next row, and from the last cell back to the first one.
    if (c < rules_->lastCol) {
        grid.col = c + 1;
    } else if (r < rules_->lastRow) {
        grid.row = r + 1;
        grid.col = rules_->firstCol;
    } else {
        grid.row = rules_->firstRow;
        grid.col = rules_->firstCol;
        out.focusNext = rules_->wrapFocusesNext;
    }
    // The selection shrinks to the new cell; otherwise SelectionBlock would still span from the
    // old one.
    grid.rowSel = grid.row;
    grid.colSel = grid.col;
    out.moved = true;
    buffer_.clear();
    return out;
}

// Enter goes down through a point's values and then to the top of the next column. Only moveTo
// sets `moved`, so a refusal or an early end leaves the cursor where it was.
GridKeyResult GridCellEditing::EnterDownColumn(GridModel& grid) {
    GridKeyResult out;
    const int r = grid.row;
    const int c = grid.col;
    const bool empty = grid.Text(r, c).empty();
    auto moveTo = [&](int row, int col) {
        grid.row = grid.rowSel = row;
        grid.col = grid.colSel = col;
        out.moved = true;
    };
    // Tested first, because the last branch steps to column c + 1, which would leave the value
    // range from here.
    if (c == rules_->lastCol && r == rules_->lastRow) {
        if (!rules_->missingLastValueMessage.empty()) {
            // The last cell: a point's second value is required once its first is given.
            if (!grid.Text(rules_->firstRow, c).empty() && empty) {
                out.message = rules_->missingLastValueMessage;
                out.title = rules_->messageTitle;
            } else {
                moveTo(rules_->firstRow, c);
                out.focusNext = true;
            }
        } else {
            // The last cell: back up to the point's first value, and on when that one is given.
            out.focusNext = !grid.Text(rules_->firstRow, c).empty() && buffer_.empty();
            moveTo(rules_->firstRow, c);
        }
    } else if (empty && (r == rules_->firstRow || rules_->emptyLaterValueEnds)) {
        out.focusNext = true;
    } else if (r == rules_->firstRow) {
        // Compares the cell's text, not buffer_, with the point to the left. Whichever check is
        // set, equal values pass here: after 7, another 7 is accepted and 5 is refused.
        if (c > rules_->firstCol && rules_->increasing != IncreasingCheck::None &&
            LeadingNumber(grid.Text(r, c)) < LeadingNumber(grid.Text(r, c - 1))) {
            out.message = rules_->increasingMessage;
            out.title = rules_->messageTitle;
            if (!rules_->keepsRefusedValue) {
                grid.SetText(r, c, "");
                out.changed = true;
            }
        } else {
            moveTo(r + 1, c);
        }
    } else if (r < rules_->lastRow) {
        moveTo(r + 1, c);
    } else {
        moveTo(rules_->firstRow, c + 1);
    }
    // Emptied on refusals as well, so the next key starts a new text even where the refused value
    // was kept in the cell.
    buffer_.clear();
    return out;
}

// Unlike the other two ways of Enter, this one moves in every case and reports a change even if no
// text differs.
GridKeyResult GridCellEditing::EnterAlongRow(GridModel& grid) {
    GridKeyResult out;
    out.changed = true;
    const int r = grid.row;
    const int c = grid.col;
    if (c == rules_->letterColumn) {
        const std::string index = RetardanceIndex(grid.Text(r, c));
        if (!index.empty()) grid.SetText(r, c, index);
    }
    // The focus is passed on, yet the cursor still advances below.
    if (c <= rules_->endOnEmptyUpToCol && grid.Text(r, c).empty()) out.focusNext = true;
    if (c < rules_->lastCol) {
        grid.col = c + 1;
    } else if (r < rules_->lastRow) {
        grid.row = r + 1;
        grid.col = rules_->nextRowCol;
    } else {
        grid.row = rules_->firstRow;
        // The column to return to is asked for at the moment of wrapping when a wrapCol is given.
        grid.col = rules_->wrapCol ? rules_->wrapCol() : rules_->firstCol;
        out.focusNext = true;
    }
    grid.rowSel = grid.row;
    grid.colSel = grid.col;
    out.moved = true;
    buffer_.clear();
    return out;
}

// Judges only what was typed since the last move, so an untouched cell passes, as does one below
// an empty cell. An empty column list means the check holds for every column. Under 5, a typed 5
// is refused by Greater but accepted by NotSmaller, which refuses 4.
bool GridCellEditing::IncreasingRefuses(int col, const std::string& above) const {
    if (rules_->increasing == IncreasingCheck::None || buffer_.empty() || above.empty())
        return false;
    const auto& columns = rules_->increasingColumns;
    if (!columns.empty() && std::find(columns.begin(), columns.end(), col) == columns.end())
        return false;
    const double value = LeadingNumber(buffer_);
    const double limit = LeadingNumber(above);
    return rules_->increasing == IncreasingCheck::Greater ? value <= limit : value < limit;
}

// The left bound is homeCol, not firstCol: a cursor in a value column before homeCol is also sent
// home. True means the cursor was moved.
bool GridCellEditing::GotFocus(GridModel& grid) const {
    if (grid.row >= rules_->firstRow && grid.row <= rules_->lastRow && grid.col >= rules_->homeCol &&
        grid.col <= rules_->lastCol)
        return false;
    grid.row = rules_->firstRow;
    grid.col = rules_->homeCol;
    grid.rowSel = grid.row;
    grid.colSel = grid.col;
    return true;
}

bool GridCellEditing::CellColumnAllowed(int col) const {
    if (col < rules_->firstCol || col > rules_->lastCol) return false;
    if (rules_->cellColumns.empty()) return true;
    return std::find(rules_->cellColumns.begin(), rules_->cellColumns.end(), col) !=
           rules_->cellColumns.end();
}

namespace {

// The value cells from (row, col) to the end of the shifted range, in reading order.
std::vector<std::pair<int, int>> ReadingOrderFrom(const GridEditRules& rules, int lastRow, int row,
                                                  int col) {
    // The first row starts at `col`, later rows at firstCol. With columns 1 to 3, from (2,2) to
    // row 3: (2,2), (2,3), (3,1), (3,2), (3,3).
    std::vector<std::pair<int, int>> cells;
    for (int r = row; r <= lastRow; ++r)
        for (int c = (r == row ? col : rules.firstCol); c <= rules.lastCol; ++c)
            cells.emplace_back(r, c);
    return cells;
}

}  // namespace

bool GridCellEditing::InsertCell(GridModel& grid) const {
    const int r = grid.row;
    const int c = grid.col;
    const int last = ShiftLastRow();
    if (r < rules_->firstRow || r > last || !CellColumnAllowed(c)) return false;
    if (rules_->cellShift == CellShift::ReadingOrder) {
        auto cells = ReadingOrderFrom(*rules_, last, r, c);
        // Runs from the end backwards so that each text is read before it is overwritten. The last
        // cell's text is lost: 1, 2, 3 becomes empty, 1, 2.
        for (std::size_t i = cells.size(); i-- > 1;)
            grid.SetText(cells[i].first, cells[i].second,
                         grid.Text(cells[i - 1].first, cells[i - 1].second));
        grid.SetText(r, c, "");
    } else if (rules_->cellShift == CellShift::Row) {
        InsertRowCell(grid, r, c, last, rules_->lastCol);
    } else {
        InsertColumnCell(grid, r, c, last, c);
    }
    grid.row = r;
    grid.col = c;
    return true;
}

bool GridCellEditing::DeleteCell(GridModel& grid) const {
    const int r = grid.row;
    const int c = grid.col;
    const int last = ShiftLastRow();
    if (r < rules_->firstRow || r > last || !CellColumnAllowed(c)) return false;
    if (rules_->cellShift == CellShift::ReadingOrder) {
        auto cells = ReadingOrderFrom(*rules_, last, r, c);
        // Runs forwards, the reverse of InsertCell: 1, 2, 3 becomes 2, 3, empty. The checks above
        // guarantee at least one cell, so back() is valid.
        for (std::size_t i = 0; i + 1 < cells.size(); ++i)
            grid.SetText(cells[i].first, cells[i].second,
                         grid.Text(cells[i + 1].first, cells[i + 1].second));
        grid.SetText(cells.back().first, cells.back().second, "");
    } else if (rules_->cellShift == CellShift::Row) {
        DeleteRowCell(grid, r, c, last, rules_->lastCol);
    } else {
        DeleteColumnCell(grid, r, c, last, c);
    }
    grid.row = r;
    grid.col = c;
    return true;
}

namespace {

std::vector<int> RowColumns(const GridEditRules& rules) {
    if (!rules.rowColumns.empty()) return rules.rowColumns;
    std::vector<int> cols;
    for (int c = rules.firstCol; c <= rules.lastCol; ++c)
        cols.push_back(c);
    return cols;
}

}  // namespace

// `shift` is both the helper to run and the sign of the direction. In a grid of points it is only
// compared, never called, since there a "row" is a column and the shift runs sideways.
bool GridCellEditing::ShiftRow(GridModel& grid, void (*shift)(GridModel&, int, int, int, int)) const {
    const int r = grid.row;
    const int c = grid.col;
    const int last = ShiftLastRow();
    if (rules_->pointsInColumns) {
        // The current column is the point: each value row shifts along itself, the last one
        // shifted (the point's last value) becoming the current cell.
        if (c < rules_->firstCol || c > rules_->lastCol) return false;
        const bool inserting = shift == &InsertColumnCell;
        for (int row = rules_->firstRow; row <= last; ++row) {
            if (inserting)
                InsertRowCell(grid, row, c, last, rules_->lastCol);
            else
                DeleteRowCell(grid, row, c, last, rules_->lastCol);
        }
        grid.row = last;
        grid.col = c;
        return true;
    }
    if (r < rules_->firstRow || r > last) return false;
    for (int col : RowColumns(*rules_))
        shift(grid, r, col, last, rules_->lastCol);
    // Without this rule the cursor stays wherever the column shifts left it.
    if (rules_->restoreCellAfterRow) {
        grid.row = r;
        grid.col = c;
    }
    return true;
}

bool GridCellEditing::InsertRow(GridModel& grid) const { return ShiftRow(grid, &InsertColumnCell); }

bool GridCellEditing::DeleteRow(GridModel& grid) const { return ShiftRow(grid, &DeleteColumnCell); }

// Reads the cells ShiftRow would start from, with the same range checks; a cursor outside them
// gives an empty list.
std::vector<std::string> GridCellEditing::RowValues(const GridModel& grid) const {
    std::vector<std::string> values;
    const int last = ShiftLastRow();
    if (rules_->pointsInColumns) {
        const int c = grid.col;
        if (c < rules_->firstCol || c > rules_->lastCol) return values;
        for (int row = rules_->firstRow; row <= last; ++row) values.push_back(grid.Text(row, c));
        return values;
    }
    const int r = grid.row;
    if (r < rules_->firstRow || r > last) return values;
    for (int col : RowColumns(*rules_)) values.push_back(grid.Text(r, col));
    return values;
}

// A selection may be dragged up or left, so its ends come in either order: row 5 with rowSel 2
// gives top 2, bottom 5.
GridBlock SelectionBlock(const GridModel& grid) {
    GridBlock b;
    b.top = std::min(grid.row, grid.rowSel);
    b.bottom = std::max(grid.row, grid.rowSel);
    b.left = std::min(grid.col, grid.colSel);
    b.right = std::max(grid.col, grid.colSel);
    return b;
}

std::string GridCopyText(const GridModel& grid) {
    GridBlock b = SelectionBlock(grid);
    std::string text;
    for (int r = b.top; r <= b.bottom; ++r) {
        for (int c = b.left; c < b.right; ++c) {
            text += grid.Text(r, c);
            text += '\t';
        }
        // The last column stands outside the loop so that no tab trails the line.
        text += grid.Text(r, b.right);
        text += "\r\n";
    }
    return text;
}

void GridDelete(GridModel& grid) {
    GridBlock b = SelectionBlock(grid);
    for (int r = b.top; r <= b.bottom; ++r)
        for (int c = b.left; c <= b.right; ++c)
            grid.SetText(r, c, "");
}

bool GridPasteText(GridModel& grid, const std::string& text) {
    GridBlock b = SelectionBlock(grid);
    // The selection shrinks to its top left cell even when there is nothing to paste; the block's
    // size does not limit the paste.
    grid.row = b.top;
    grid.col = b.left;
    grid.rowSel = b.top;
    grid.colSel = b.left;
    if (text.empty()) return false;

    // Lines end at CR LF or at LF alone; a last line without a line end is pasted too.
    const std::vector<std::string> lines = SplitLines(text);
    bool wrote = false;
    // Lines that would fall below the grid are dropped, as are fields beyond its last column
    // further down.
    const int rows = std::min(static_cast<int>(lines.size()), grid.Rows() - b.top);
    for (int i = 0; i < rows; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        // A blank line uses up its row but leaves the cells there as they are, whereas an empty
        // field between tabs clears its cell.
        if (line.empty()) continue;
        int col = b.left;
        std::size_t start = 0;
        while (col < grid.Cols()) {
            std::size_t tab = line.find('\t', start);
            grid.SetText(
                b.top + i, col,
                line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            wrote = true;
            if (tab == std::string::npos) break;
            start = tab + 1;
            ++col;
        }
    }
    return wrote;
}

// Measures each field on its own, starting again at a tab or line end: with a limit of 10, the
// eleventh character in a row refuses the whole text. As in KeyPress, 0 means no limit.
bool PasteFits(const std::string& text, std::size_t maxLength) {
    if (maxLength == 0) return true;
    std::size_t cell = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\t' || ch == '\r' || ch == '\n') {
            cell = 0;
        } else if (++cell > maxLength) {
            return false;
        }
    }
    return true;
}

// Starts after the fixed rows and columns, so the headers stay out of a following copy or delete.
void GridSelectAll(GridModel& grid) {
    grid.row = grid.FixedRows();
    grid.col = grid.FixedCols();
    grid.rowSel = grid.Rows() - 1;
    grid.colSel = grid.Cols() - 1;
}

}  // namespace korva
