// The summary table: the summary store laid out as a grid with a header row and a header column,
// by column (one column per shown field, one row per run) or by row (one row per shown field,
// one column per run); which commands a selection in it allows; the deletion of runs with their
// outputs; and the export of the grid as tab-separated text.
#pragma once

#include <string>
#include <vector>

#include "runs/SummaryStore.h"
#include "screens/GridCellEditing.h"

namespace korva {

class Session;

enum class CellAlign { Left, Right, Centre };

// The grid as shown. Line 0 is the header row, column 0 the header column; a run's line (its
// grid row by column, its grid column by row) is its store row plus 1.
struct SummaryGrid {
    bool byColumn = true;
    // cells[row][column], every row as long as the grid is wide.
    std::vector<std::vector<std::string>> cells;
    // Heights of the rows and widths of the columns in twips; 0 leaves the grid's own size.
    std::vector<int> rowHeights;
    std::vector<int> columnWidths;
    // How each column's body cells and its header cell stand; a header cell that holds a field
    // name wraps its words.
    std::vector<CellAlign> bodyAlign;
    std::vector<CellAlign> headerAlign;
    bool headerWraps = false;
    // Without runs: one empty line of height (or width) 1 keeps the header row and column valid.
    bool placeholder = false;
    int runCount = 0;

    int Rows() const { return static_cast<int>(cells.size()); }
    int Columns() const { return cells.empty() ? 0 : static_cast<int>(cells.front().size()); }
    // The store row of a grid line (row by column, column by row); -1 for the header line and
    // the placeholder.
    int RunOfLine(int line) const { return line >= 1 && line <= runCount ? line - 1 : -1; }
    // The name in the header cell of a run line.
    const std::string& RunNameOfLine(int line) const { return byColumn ? cells[line][0] : cells[0][line]; }
};

inline constexpr int kByColumnHeaderHeight = 650;
inline constexpr int kByRowHeaderHeight = 300;
inline constexpr int kByColumnLabelWidth = 2720;
inline constexpr int kByRowLabelWidth = 3280;
inline constexpr int kByColumnDataWidth = 1300;
inline constexpr int kByRowDataWidth = 1425;

// The grid of the store in its orientation ("1" by column, any other by row).
SummaryGrid BuildSummaryGrid(const SummaryStore& store);

// What the selection allows.
struct SummarySelection {
    bool canDelete = false;
    // Exactly one run is chosen: View Text and View Graphs, and it becomes the current run.
    bool oneRun = false;
    int runLine = -1;
    // The Summary Graphs button (the menu item stays enabled).
    bool summaryGraphs = false;
    // The store rows of the runs a Delete removes, in ascending order.
    std::vector<int> runs;
};

// The selection rules over a block of grid cells (line 0 the header; its corners in either
// order): a block that spans every field and at least one run may be deleted; a
// block of one whole run makes it the current run; Summary Graphs needs at least one run.
SummarySelection ApplySelectionRules(const SummaryGrid& grid, const GridBlock& block);

// Deletes runs of the store (store rows, in any order): the outputs of each (a run that another
// kept row names too keeps its files, and a base run's folder keeps the files of its kept
// alternatives), the rows, and SUMMARY.IDE is rewritten.
void DeleteSummaryRuns(Session& session, std::vector<int> rows);
// Deletes every run of the store with its outputs and rewrites SUMMARY.IDE.
void DeleteAllSummaryRuns(Session& session);

// The grid as tab-separated text: one line per grid row, the cells separated by one tab, every
// line ended by CR LF.
std::string SummaryExportText(const SummaryGrid& grid);

// Export: the save dialog, then the file. A cancelled dialog (an empty name) shows "No filename
// is provided" and writes nothing; a file that cannot be written shows "Export File Error".
// True when the file was written.
bool ExportSummary(Session& session, const SummaryGrid& grid);

}  // namespace korva
