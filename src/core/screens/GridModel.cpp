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
    std::vector<std::string> cells(static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols));
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            cells[static_cast<std::size_t>(r * cols + c)] =
                std::move(cells_[static_cast<std::size_t>(r * cols_ + c)]);
    rows_ = rows;
    cols_ = cols;
    cells_ = std::move(cells);
    row = std::min(row, std::max(rows_ - 1, 0));
    col = std::min(col, std::max(cols_ - 1, 0));
}

void GridModel::SetFixed(int fixedRows, int fixedCols) {
    fixedRows_ = fixedRows;
    fixedCols_ = fixedCols;
}

const std::string& GridModel::Text(int r, int c) const {
    if (r < 0 || c < 0 || r >= rows_ || c >= cols_) return kEmpty;
    return cells_[static_cast<std::size_t>(r * cols_ + c)];
}

void GridModel::SetText(int r, int c, std::string text) {
    if (r < 0 || c < 0 || r >= rows_ || c >= cols_) return;
    cells_[static_cast<std::size_t>(r * cols_ + c)] = std::move(text);
}

bool AnyText(const GridModel& grid, int r0, int r1, int c0, int c1) {
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            if (grid.Text(r, c).find_first_not_of(' ') != std::string::npos) return true;
    return false;
}

void ClearFormGrid(GridModel& grid) {
    for (int r = 1; r < grid.Rows(); ++r) {
        for (int c = 1; c < grid.Cols(); ++c) {
            grid.row = r;
            grid.col = c;
            grid.SetText(r, c, "");
        }
    }
}

void ClearGridCells(GridModel& grid) {
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r)
        for (int c = grid.FixedCols(); c < grid.Cols(); ++c) grid.SetText(r, c, "");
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
