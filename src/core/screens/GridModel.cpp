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
    edited_.value = true;
    for (auto it = cells_.begin(); it != cells_.end();) {
        if (it->first.first >= rows || it->first.second >= cols)
            it = cells_.erase(it);
        else
            ++it;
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
    if (!edited_.value) return;
    edited_.value = false;
    auto it = cells_.begin();
    for (auto from = start.cells_.begin(); from != start.cells_.end();) {
        if (it == cells_.end() || from->first < it->first) {
            cells_.emplace_hint(it, *from);
            ++from;
        } else if (it->first < from->first) {
            it = cells_.erase(it);
        } else {
            if (it->second != from->second) it->second = from->second;
            ++it;
            ++from;
        }
    }
    cells_.erase(it, cells_.end());
}

void GridModel::SetFixed(int fixedRows, int fixedCols) {
    fixedRows_ = fixedRows;
    fixedCols_ = fixedCols;
}

const std::string& GridModel::Text(int r, int c) const {
    if (r < 0 || c < 0 || r >= rows_ || c >= cols_) return kEmpty;
    auto it = cells_.find({r, c});
    return it == cells_.end() ? kEmpty : it->second;
}

void GridModel::SetText(int r, int c, std::string text) {
    if (r < 0 || c < 0 || r >= rows_ || c >= cols_) return;
    edited_.value = true;
    if (text.empty())
        cells_.erase({r, c});
    else
        cells_.insert_or_assign({r, c}, std::move(text));
}

int GridModel::LastFilledRow() const {
    return cells_.empty() ? -1 : cells_.rbegin()->first.first;
}

void GridModel::ClearCells(int fromRow, int fromCol) {
    edited_.value = true;
    for (auto it = cells_.lower_bound({fromRow, 0}); it != cells_.end();) {
        if (it->first.second >= fromCol)
            it = cells_.erase(it);
        else
            ++it;
    }
}

bool AnyText(const GridModel& grid, int r0, int r1, int c0, int c1) {
    r0 = std::max(r0, 0);
    c0 = std::max(c0, 0);
    for (auto it = grid.cells_.lower_bound({r0, c0});
         it != grid.cells_.end() && it->first.first <= r1; ++it) {
        if (it->first.second < c0 || it->first.second > c1) continue;
        if (it->second.find_first_not_of(' ') != std::string::npos) return true;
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
