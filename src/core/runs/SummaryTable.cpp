#include "runs/SummaryTable.h"

#include <algorithm>
#include <set>

#include "Session.h"
#include "files/FileIo.h"
#include "runs/BuildFile.h"
#include "runs/RunPaths.h"
#include "text/RecordText.h"

namespace korva {

// Cells are addressed as row, then column. Three runs and five fields give 4 rows of 6 cells by
// column, and 6 rows of 4 cells by row. Without runs one blank line stands in for them, while
// `runCount` stays 0 so that it is not taken for a run.
SummaryGrid BuildSummaryGrid(const SummaryStore& store) {
    SummaryGrid grid;
    grid.byColumn = store.SummaryOrderSetting == "1";
    const int fields = store.SummarySelectedCount();
    const int runs = store.SummaryRowCount();
    grid.runCount = runs;
    grid.placeholder = runs == 0;
    const int runLines = std::max(runs, 1);
    const auto& names = SummaryFieldNames();
    auto value = [&store](int run, int shown) -> const std::string& {
        return store.rows[static_cast<std::size_t>(run)].values[static_cast<std::size_t>(store.SummaryFieldOrder[static_cast<std::size_t>(shown)])];
    };
    auto fieldName = [&](int shown) {
        return std::string(names[static_cast<std::size_t>(store.SummaryFieldOrder[static_cast<std::size_t>(shown)])]);
    };
    if (grid.byColumn) {
        grid.cells.assign(static_cast<std::size_t>(runLines + 1), std::vector<std::string>(static_cast<std::size_t>(fields + 1)));
        for (int j = 0; j < fields; ++j) grid.cells[0][static_cast<std::size_t>(j + 1)] = fieldName(j);
        for (int i = 0; i < runs; ++i) {
            auto& row = grid.cells[static_cast<std::size_t>(i + 1)];
            row[0] = store.rows[static_cast<std::size_t>(i)].name;
            for (int j = 0; j < fields; ++j) row[static_cast<std::size_t>(j + 1)] = value(i, j);
        }
        grid.rowHeights.assign(grid.cells.size(), 0);
        grid.rowHeights[0] = kByColumnHeaderHeight;
        // Row 1 exists even without runs, because `runLines` is at least 1.
        if (grid.placeholder) grid.rowHeights[1] = 1;
        grid.columnWidths.assign(static_cast<std::size_t>(fields + 1), kByColumnDataWidth);
        grid.columnWidths[0] = kByColumnLabelWidth;
        grid.headerAlign.assign(static_cast<std::size_t>(fields + 1), CellAlign::Centre);
        grid.headerWraps = true;
    } else {
        grid.cells.assign(static_cast<std::size_t>(fields + 1), std::vector<std::string>(static_cast<std::size_t>(runLines + 1)));
        for (int j = 0; j < fields; ++j) grid.cells[static_cast<std::size_t>(j + 1)][0] = fieldName(j);
        for (int i = 0; i < runs; ++i) {
            grid.cells[0][static_cast<std::size_t>(i + 1)] = store.rows[static_cast<std::size_t>(i)].name;
            for (int j = 0; j < fields; ++j) grid.cells[static_cast<std::size_t>(j + 1)][static_cast<std::size_t>(i + 1)] = value(i, j);
        }
        grid.rowHeights.assign(grid.cells.size(), 0);
        grid.rowHeights[0] = kByRowHeaderHeight;
        // Without runs the placeholder is the sole data column, so the narrow width reaches
        // nothing else once the label width is set below.
        grid.columnWidths.assign(static_cast<std::size_t>(runLines + 1), grid.placeholder ? 1 : kByRowDataWidth);
        grid.columnWidths[0] = kByRowLabelWidth;
        grid.headerAlign.assign(static_cast<std::size_t>(runLines + 1), CellAlign::Right);
    }
    // Sized from the column widths, which both branches have filled with at least the label
    // column, so index 0 exists. The left alignment of the label replaces what either branch gave
    // its header.
    grid.bodyAlign.assign(grid.columnWidths.size(), CellAlign::Right);
    grid.bodyAlign[0] = CellAlign::Left;
    grid.headerAlign[0] = CellAlign::Left;
    return grid;
}

SummarySelection ApplySelectionRules(const SummaryGrid& grid, const GridBlock& block) {
    SummarySelection s;
    // Depends on there being runs at all, not on the block selected.
    s.summaryGraphs = grid.runCount > 0;
    if (grid.runCount == 0) return s;
    // By row the roles of rows and columns change places.
    const int top = std::min(block.top, block.bottom);
    // The block may have been dragged in either direction, so its corners are put in order first.
    const int bottom = std::max(block.top, block.bottom);
    const int left = std::min(block.left, block.right);
    const int right = std::max(block.left, block.right);
    const int lineFrom = grid.byColumn ? top : left;
    const int lineTo = grid.byColumn ? bottom : right;
    const int fieldFrom = grid.byColumn ? left : top;
    const int fieldTo = grid.byColumn ? right : bottom;
    const int fieldLines = grid.byColumn ? grid.Columns() : grid.Rows();
    // The whole of each chosen run: every field line from 1 on (a grid without shown fields
    // has none to span).
    const bool wholeRuns = fieldFrom <= 1 && fieldTo == fieldLines - 1 && fieldLines > 1;
    const bool onRuns = lineFrom >= 1 && lineTo <= grid.runCount;
    if (!wholeRuns || !onRuns) return s;
    s.canDelete = true;
    for (int line = lineFrom; line <= lineTo; ++line) s.runs.push_back(line - 1);
    if (lineFrom == lineTo) {
        s.oneRun = true;
        // A grid line, one more than the store row put in `runs`.
        s.runLine = lineFrom;
    }
    return s;
}

// Takes store rows in any order; duplicates and rows out of range are dropped. The outputs go
// first, then the rows, then the summary file is written from what remains.
void DeleteSummaryRuns(Session& session, std::vector<int> rows) {
    SummaryStore& store = session.runs.summary;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&store](int r) { return r < 0 || r >= store.SummaryRowCount(); }),
               rows.end());
    // The names are copied while the row numbers still match the store; `kept` also tells
    // DeleteRunOutputs which runs stay.
    std::vector<std::string> doomed;
    std::vector<std::string> kept;
    for (int r = 0; r < store.SummaryRowCount(); ++r) {
        const std::string& name = store.rows[static_cast<std::size_t>(r)].name;
        (std::binary_search(rows.begin(), rows.end(), r) ? doomed : kept).push_back(name);
    }
    ProjectFiles files(session.project.ProjectDir);
    for (const std::string& name : doomed) {
        // A name that a kept row holds too is the same run: its outputs stay with that row.
        const bool stillShown =
            std::any_of(kept.begin(), kept.end(), [&name](const std::string& k) { return EqualsNoCase(k, name); });
        // A row with a blank name loses no files, but is still taken out of the store below.
        if (!stillShown && !Trim(name).empty()) DeleteRunOutputs(session, files, name, kept);
    }
    // From the highest row down, so that the rows still to be erased keep their numbers. Erasing 1
    // before 3 would move row 4 into place 3 and remove the wrong run.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) store.rows.erase(store.rows.begin() + *it);
    const std::string path = JoinPath(session.project.ProjectDir, kSummaryFileName);
    // Saved after the erasing, so the file lists just the kept runs, and under the name the file
    // already has, whatever its case.
    SaveSummary(session, ResolveNoCase(path).value_or(path));
    ReportLeftAlone(session, files);
}

// No row is kept, so no name is spared as still shown. An empty store still has its summary file
// written.
void DeleteAllSummaryRuns(Session& session) {
    std::vector<int> rows(static_cast<std::size_t>(session.runs.summary.SummaryRowCount()));
    for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = static_cast<int>(r);
    DeleteSummaryRuns(session, rows);
}

// Tabs stand between cells and a line end follows every row, the last included. The corner cell is
// empty, so the header line starts with a tab; a placeholder row by column with two fields is just
// two tabs.
std::string SummaryExportText(const SummaryGrid& grid) {
    std::string text;
    for (const auto& row : grid.cells) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += '\t';
            text += row[c];
        }
        text += LineEnd;
    }
    return text;
}

// Writes the grid as passed in, without building it again from the store. False after a warning,
// both when no name was given and when the writing failed.
bool ExportSummary(Session& session, const SummaryGrid& grid) {
    FileDialogRequest request =
        FileDialogRequest::ForFiles("Export Summary File", "Text Files (*.txt)", "*.txt");
    request.folder = session.project.ProjectDir;
    // A name typed alone under the text filter becomes a ".txt" file, as a picture's becomes
    // a ".bmp" one.
    request.addsExtension = true;
    const std::string path = session.files().SaveFile(request);
    if (Trim(path).empty()) {
        session.messages().Warn("Select a File", "No filename is provided");
        return false;
    }
    if (!WriteFileAtomic(path, SummaryExportText(grid))) {
        session.messages().Warn("Save File", "Export File Error");
        return false;
    }
    return true;
}

}  // namespace korva
