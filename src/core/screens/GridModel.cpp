#include "screens/GridModel.h"

#include <algorithm>

namespace korva {
namespace {
const std::string kEmpty;
}

GridModel::GridModel(int rows, int cols, int fixedRows, int fixedCols)
    : fixedRows_(fixedRows), fixedCols_(fixedCols) {
    Resize(rows, cols);
}

void GridModel::Resize(int rows, int cols) {
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    edited_ = Edited::All();
    if (cells_.size() > static_cast<std::size_t>(rows)) cells_.resize(static_cast<std::size_t>(rows));
    for (Row& r : cells_) {
        if (r.size() > static_cast<std::size_t>(cols)) r.resize(static_cast<std::size_t>(cols));
        Trim(r);
    }
    rows_ = rows;
    cols_ = cols;
    row = std::min(row, std::max(rows_ - 1, 0));
    col = std::min(col, std::max(cols_ - 1, 0));
}

void GridModel::RestoreFrom(const GridModel& start) {
    if (this == &start) return;
    // Every member but the cells, which are merged below.
    rows_ = start.rows_;
    cols_ = start.cols_;
    fixedRows_ = start.fixedRows_;
    fixedCols_ = start.fixedCols_;
    row = start.row;
    col = start.col;
    rowSel = start.rowSel;
    colSel = start.colSel;
    if (!edited_.value.Any()) return;
    const Edited edited = edited_.value;
    edited_ = Edited();
    // Row by row, each keeping its room: a cell that holds its start's text is left alone, and
    // the cells no change reached (the heading column of a table whose data were filled) are
    // not passed over.
    if (cells_.size() < start.cells_.size()) cells_.resize(start.cells_.size());
    const std::size_t end = std::min(cells_.size(), std::max(start.cells_.size(), edited.rowEnd));
    for (std::size_t r = edited.row0; r < end; ++r) {
        Row& mine = cells_[r];
        if (r >= start.cells_.size()) {
            mine.clear();
            continue;
        }
        const Row& from = start.cells_[r];
        // A row that lost cells before col0 lost empty ones (a row ends in a filled cell), which
        // the resize gives back.
        mine.resize(from.size());
        for (std::size_t c = edited.col0; c < from.size(); ++c)
            if (mine[c] != from[c]) mine[c] = from[c];
    }
}

bool GridModel::operator==(const GridModel& other) const {
    if (rows_ != other.rows_ || cols_ != other.cols_ || fixedRows_ != other.fixedRows_ ||
        fixedCols_ != other.fixedCols_ || row != other.row || col != other.col ||
        rowSel != other.rowSel || colSel != other.colSel)
        return false;
    // Rows are trimmed, so equal rows are equal vectors; rows one grid holds beyond the other's
    // must be empty.
    const std::size_t n = std::max(cells_.size(), other.cells_.size());
    static const Row kNoRow;
    for (std::size_t r = 0; r < n; ++r) {
        const Row& a = r < cells_.size() ? cells_[r] : kNoRow;
        const Row& b = r < other.cells_.size() ? other.cells_[r] : kNoRow;
        if (a != b) return false;
    }
    return true;
}

void GridModel::SetFixed(int fixedRows, int fixedCols) {
    fixedRows_ = fixedRows;
    fixedCols_ = fixedCols;
}


void GridModel::SetText(int r, int c, std::string text) {
    if (r < 0 || c < 0 || r >= rows_ || c >= cols_) return;
    const auto ur = static_cast<std::size_t>(r);
    const auto uc = static_cast<std::size_t>(c);
    edited_.value.Mark(ur, uc, !text.empty());
    if (text.empty()) {
        if (ur < cells_.size() && uc < cells_[ur].size()) {
            cells_[ur][uc].clear();
            Trim(cells_[ur]);
        }
        return;
    }
    // A row or a table is filled cell by cell: each takes the room of the whole grid at once,
    // not a step at a time.
    if (ur >= cells_.size()) {
        if (ur >= cells_.capacity())
            cells_.reserve(std::max(ur + 1, static_cast<std::size_t>(rows_)));
        cells_.resize(ur + 1);
    }
    Row& cells = cells_[ur];
    if (uc < cells.size()) {
        cells[uc] = std::move(text);
        return;
    }
    if (uc >= cells.capacity())
        cells.reserve(std::max(uc + 1, static_cast<std::size_t>(cols_)));
    // Mostly the cell after the row's last: the text is moved in as the row grows by it.
    if (uc > cells.size()) cells.resize(uc);
    cells.push_back(std::move(text));
}

int GridModel::LastFilledRow() const {
    for (std::size_t r = cells_.size(); r-- > 0;)
        if (!cells_[r].empty()) return static_cast<int>(r);
    return -1;
}

void GridModel::ClearCells(int fromRow, int fromCol) {
    const auto c0 = static_cast<std::size_t>(std::max(fromCol, 0));
    const auto r0 = static_cast<std::size_t>(std::max(fromRow, 0));
    edited_.value.Mark(r0, c0, false);
    for (std::size_t r = r0; r < cells_.size(); ++r) {
        Row& cells = cells_[r];
        for (std::size_t c = c0; c < cells.size(); ++c)
            cells[c].clear();
        Trim(cells);
    }
}

bool AnyText(const GridModel& grid, int r0, int r1, int c0, int c1) {
    r0 = std::max(r0, 0);
    c0 = std::max(c0, 0);
    if (r1 < r0 || c1 < c0) return false;
    const std::size_t lastRow = std::min(static_cast<std::size_t>(r1) + 1, grid.cells_.size());
    for (std::size_t r = static_cast<std::size_t>(r0); r < lastRow; ++r) {
        const GridModel::Row& cells = grid.cells_[r];
        const std::size_t lastCol = std::min(static_cast<std::size_t>(c1) + 1, cells.size());
        for (std::size_t c = static_cast<std::size_t>(c0); c < lastCol; ++c)
            if (cells[c].find_first_not_of(' ') != std::string::npos) return true;
    }
    return false;
}

void ClearFormGrid(GridModel& grid) {
    // The current cell ends on the last cell that the clearing passed over.
    if (grid.Rows() > 1 && grid.Cols() > 1) {
        grid.row = grid.Rows() - 1;
        grid.col = grid.Cols() - 1;
    }
    grid.ClearCells(1, 1);
}

void ClearGridCells(GridModel& grid) {
    grid.ClearCells(std::max(grid.FixedRows(), 0), std::max(grid.FixedCols(), 0));
    grid.row = grid.FixedRows();
    grid.col = grid.FixedCols();
    grid.rowSel = grid.row;
    grid.colSel = grid.col;
}

namespace {

// The shifting procedures never reach past the grid, whatever the caller passes.
bool ClampShift(const GridModel& grid, int row, int col, int& lastRow, int& lastCol) {
    lastRow = std::min(lastRow, grid.Rows() - 1);
    lastCol = std::min(lastCol, grid.Cols() - 1);
    return row >= 0 && col >= 0 && row <= lastRow && col <= lastCol;
}

}  // namespace

void InsertRowCell(GridModel& grid, int row, int col, int lastRow, int lastCol) {
    if (!ClampShift(grid, row, col, lastRow, lastCol)) return;
    for (int c = lastCol - 1; c >= col; --c) grid.SetText(row, c + 1, grid.Text(row, c));
    grid.SetText(row, col, "");
    grid.row = row;
    grid.col = col;
}

void DeleteRowCell(GridModel& grid, int row, int col, int lastRow, int lastCol) {
    if (!ClampShift(grid, row, col, lastRow, lastCol)) return;
    for (int c = col; c <= lastCol - 1; ++c) grid.SetText(row, c, grid.Text(row, c + 1));
    grid.SetText(row, lastCol, "");
    grid.row = row;
    grid.col = col;
}

void InsertColumnCell(GridModel& grid, int row, int col, int lastRow, int lastCol) {
    if (!ClampShift(grid, row, col, lastRow, lastCol)) return;
    for (int r = lastRow - 1; r >= row; --r) grid.SetText(r + 1, col, grid.Text(r, col));
    grid.SetText(row, col, "");
    grid.row = row;
    grid.col = col;
}

void DeleteColumnCell(GridModel& grid, int row, int col, int lastRow, int lastCol) {
    if (!ClampShift(grid, row, col, lastRow, lastCol)) return;
    for (int r = row; r <= lastRow - 1; ++r) grid.SetText(r, col, grid.Text(r + 1, col));
    grid.SetText(lastRow, col, "");
    grid.row = row;
    grid.col = col;
}

}  // namespace korva
