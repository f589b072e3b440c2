// A grid of cell texts with fixed heading rows and columns, and the cell procedures that the
// grid screens' Edit menus and file commands use. The grid has its full size (the rows the
// screens and writers count), but holds its rows only as far as a cell was filled, each row only
// up to its last filled cell, so a table of thousands of possible rows costs what was typed into
// it. A cell is one string in its row: setting a short text allocates nothing.
#pragma once

#include <string>
#include <vector>

namespace korva {

class GridModel {
public:
    GridModel() = default;
    GridModel(int rows, int cols, int fixedRows = 1, int fixedCols = 1);

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }

    // Makes the grid equal to `start`, changing only the cells that differ: a grid reset to
    // the state it was built in keeps the room of the cells it shares with it. Only the cells
    // that may have changed since the grid was last equal to `start` (MarkAsStart, or the last
    // RestoreFrom from it) are passed over.
    void RestoreFrom(const GridModel& start);
    void MarkAsStart() { edited_ = Edited(); }

    // Changes the size; cells inside both sizes keep their texts.
    void Resize(int rows, int cols);
    void SetFixed(int fixedRows, int fixedCols);

    // Cell text; "" outside the grid. Setting outside the grid does nothing. Inline: the
    // writers read every cell of their tables.
    const std::string& Text(int row, int col) const {
        if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return EmptyText();
        const auto r = static_cast<std::size_t>(row);
        const auto c = static_cast<std::size_t>(col);
        if (r >= cells_.size() || c >= cells_[r].size()) return EmptyText();
        return cells_[r][c];
    }
    void SetText(int row, int col, std::string text);
    // Empties the cells from row fromRow and column fromCol on.
    void ClearCells(int fromRow, int fromCol);
    // The last row that holds a cell that is not empty; -1 when none does.
    int LastFilledRow() const;
    // Calls f(row, col, text) for every cell that is not empty, row by row.
    template <class F>
    void ForEachFilled(F&& f) const {
        for (std::size_t r = 0; r < cells_.size(); ++r)
            for (std::size_t c = 0; c < cells_[r].size(); ++c)
                if (!cells_[r][c].empty())
                    f(static_cast<int>(r), static_cast<int>(c), cells_[r][c]);
    }

    // Current cell and the selection corner.
    int row = 0;
    int col = 0;
    int rowSel = 0;
    int colSel = 0;

    bool operator==(const GridModel& other) const;

private:
    friend bool AnyText(const GridModel& grid, int r0, int r1, int c0, int c1);
    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    // The rows from 0 on, as far as a row was filled since the grid was built (the rows after
    // the last filled one may be empty); each row up to its last cell that is not empty (a row
    // never ends in an empty cell). Emptied rows keep their room for the next texts.
    using Row = std::vector<std::string>;
    static const std::string& EmptyText() { return kNoText; }
    inline static const std::string kNoText;
    std::vector<Row> cells_;
    // Drops the empty cells at the end of the row.
    static void Trim(Row& row) {
        while (!row.empty() && row.back().empty())
            row.pop_back();
    }
    // Which cells may have changed since MarkAsStart or RestoreFrom: none before row `row0` or
    // column `col0`, and no row from `rowEnd` on was given a text (a row there is as empty as
    // the last restore left it, unless the start holds it). A grid built, copied or assigned
    // from another counts as changed everywhere: its cells are not known to be its start's.
    struct Edited {
        static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
        std::size_t row0 = kNone;
        std::size_t col0 = kNone;
        std::size_t rowEnd = 0;
        bool Any() const { return col0 != kNone; }
        // A cell or the cells from (row, col) on were changed; `filled`: given a text.
        void Mark(std::size_t row, std::size_t col, bool filled) {
            if (row < row0) row0 = row;
            if (col < col0) col0 = col;
            if (filled && row + 1 > rowEnd) rowEnd = row + 1;
        }
        static Edited All() { return {0, 0, kNone}; }
    };
    struct EditedMark {
        Edited value = Edited::All();
        EditedMark() = default;
        EditedMark(const EditedMark&) {}
        EditedMark& operator=(const EditedMark&) {
            value = Edited::All();
            return *this;
        }
        EditedMark& operator=(const Edited& edited) {
            value = edited;
            return *this;
        }
    };
    EditedMark edited_;
};

// True when a cell of rows r0..r1 and columns c0..c1 holds more than blanks.
bool AnyText(const GridModel& grid, int r0, int r1, int c0, int c1);

// Empties rows 1.. and columns 1.. (one heading row and column assumed); the current cell is
// left on the last cell.
void ClearFormGrid(GridModel& grid);

// Empties every cell outside the fixed rows and columns; the current cell is left on the first
// cell after the fixed ones.
void ClearGridCells(GridModel& grid);

// Loads a table whole: empties the data cells (as ClearFormGrid), writes the rows from cell (1, 1)
// on, each row's texts from column 1, and makes (1, 1) the current cell.
template <class Rows>
void LoadRows(GridModel& grid, const Rows& rows) {
    ClearFormGrid(grid);
    int r = 1;
    for (const auto& row : rows) {
        int c = 1;
        for (const auto& text : row) grid.SetText(r, c++, text);
        ++r;
    }
    grid.row = grid.col = grid.rowSel = grid.colSel = 1;
}

// Inserts an empty cell at (row, col), moving the cells of the row from col to lastCol - 1 one
// column to the right; the text of (row, lastCol) is lost. Nothing happens when row or col lie
// outside 0..lastRow or 0..lastCol. lastRow and lastCol are clamped to the grid.
void InsertRowCell(GridModel& grid, int row, int col, int lastRow, int lastCol);
// Deletes the cell at (row, col), moving the cells from col + 1 to lastCol one column left.
void DeleteRowCell(GridModel& grid, int row, int col, int lastRow, int lastCol);
// Inserts an empty cell at (row, col), moving the column's cells from row to lastRow - 1 down.
void InsertColumnCell(GridModel& grid, int row, int col, int lastRow, int lastCol);
// Deletes the cell at (row, col), moving the column's cells from row + 1 to lastRow up.
void DeleteColumnCell(GridModel& grid, int row, int col, int lastRow, int lastCol);

}  // namespace korva
