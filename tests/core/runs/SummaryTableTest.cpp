/*
 * Checks what the summary screen makes of a store: the grid of cells, what a selection in it
 * permits, the exported text, and the deletion of runs. The grid tests build a store in memory and
 * pass it through BuildSummaryGrid, whose result feeds ApplySelectionRules, SummaryExportText and
 * ExportSummary. The deletion tests work on the session's own store together with real files in
 * the project folder, because a deletion has to change the rows, the run outputs and SUMMARY.IDE
 * together. Dialog answers and messages go through the fakes.
 */
#include <gtest/gtest.h>

#include "core/runs/RunsTestSupport.h"
#include "runs/SummaryStore.h"
#include "runs/SummaryTable.h"

namespace korva {
namespace {

using test::Crlf;
using Cells = std::vector<std::vector<std::string>>;

// A store of runs "r1", "r2", ... whose field k holds "<run>.<k>", showing fields 14, 3, 0.
SummaryStore ThreeFieldStore(int runs, const std::string& order) {
    SummaryStore store;
    // The order is neither rising nor complete, so a grid that sorted the fields or showed them
    // all would fail.
    store.SummaryFieldOrder = {14, 3, 0};
    for (int k : store.SummaryFieldOrder) store.SummaryFieldSelected[static_cast<std::size_t>(k)] = true;
    store.SummaryOrderSetting = order;
    for (int r = 1; r <= runs; ++r) {
        SummaryRun run;
        run.name = std::to_string(r);
        run.name.insert(run.name.begin(), 'r');
        // Fields that are not shown get values too, so a cell taken from the wrong field is
        // visible at once.
        for (int k = 0; k < kSummaryFieldCount; ++k) {
            std::string& value = run.values[static_cast<std::size_t>(k)];
            // The text is run, dot, field and not a decimal number: "2.14" is field 14 of run r2.
            value = std::to_string(r);
            value += '.';
            value += std::to_string(k);
        }
        store.rows.push_back(run);
    }
    return store;
}

TEST(SummaryGrid, ThreeRunsByColumnAndByRow) {
    // Setting "1" puts each run on a row with the fields across; "2" swaps rows and columns.
    const SummaryGrid byColumn = BuildSummaryGrid(ThreeFieldStore(3, "1"));
    EXPECT_TRUE(byColumn.byColumn);
    EXPECT_EQ(byColumn.cells,
              (Cells{{"", "Top Dam (Feet)", "Watershed Time of Concentration (Hours)", "Korv Identification"},
                     {"r1", "1.14", "1.3", "1.0"},
                     {"r2", "2.14", "2.3", "2.0"},
                     {"r3", "3.14", "3.3", "3.0"}}));
    EXPECT_EQ(byColumn.rowHeights, (std::vector<int>{650, 0, 0, 0}));
    EXPECT_EQ(byColumn.columnWidths, (std::vector<int>{2720, 1300, 1300, 1300}));
    EXPECT_EQ(byColumn.headerAlign[1], CellAlign::Centre);
    EXPECT_EQ(byColumn.bodyAlign[0], CellAlign::Left);
    EXPECT_EQ(byColumn.bodyAlign[3], CellAlign::Right);
    EXPECT_EQ(byColumn.RunNameOfLine(2), "r2");

    const SummaryGrid byRow = BuildSummaryGrid(ThreeFieldStore(3, "2"));
    EXPECT_FALSE(byRow.byColumn);
    EXPECT_EQ(byRow.cells, (Cells{{"", "r1", "r2", "r3"},
                                  {"Top Dam (Feet)", "1.14", "2.14", "3.14"},
                                  {"Watershed Time of Concentration (Hours)", "1.3", "2.3", "3.3"},
                                  {"Korv Identification", "1.0", "2.0", "3.0"}}));
    EXPECT_EQ(byRow.rowHeights[0], 300);
    EXPECT_EQ(byRow.columnWidths, (std::vector<int>{3280, 1425, 1425, 1425}));
    EXPECT_EQ(byRow.RunNameOfLine(3), "r3");
}

TEST(SummaryGrid, WithoutRunsAPlaceholderLineKeepsTheHeaders) {
    const SummaryGrid byColumn = BuildSummaryGrid(ThreeFieldStore(0, "1"));
    EXPECT_TRUE(byColumn.placeholder);
    // The heading row plus one placeholder row of height 1, which belongs to no run and so gives
    // -1 below.
    EXPECT_EQ(byColumn.Rows(), 2);
    EXPECT_EQ(byColumn.rowHeights[1], 1);
    EXPECT_EQ(byColumn.RunOfLine(1), -1);
    const SummaryGrid byRow = BuildSummaryGrid(ThreeFieldStore(0, "2"));
    // By row, the placeholder is a column of width 1 with an empty heading.
    EXPECT_EQ(byRow.Columns(), 2);
    EXPECT_EQ(byRow.columnWidths[1], 1);
    EXPECT_EQ(byRow.cells[0][1], "");
}

TEST(SummarySelectionRules, WhatEachSelectionAllows) {
    const SummaryGrid byColumn = BuildSummaryGrid(ThreeFieldStore(3, "1"));
    const SummaryGrid byRow = BuildSummaryGrid(ThreeFieldStore(3, "2"));
    struct Case {
        const char* what;
        const SummaryGrid* grid;
        GridBlock block;
        bool canDelete;
        int runLine;
        std::vector<int> runs;
    };
    const Case cases[] = {
        {"one body cell", &byColumn, {2, 2, 2, 2}, false, -1, {}},
        {"a whole run line", &byColumn, {2, 1, 2, 3}, true, 2, {1}},
        {"rows 3 to 2 dragged upwards", &byColumn, {3, 3, 2, 1}, true, -1, {1, 2}},
        {"two fields of every run", &byColumn, {1, 1, 3, 2}, false, -1, {}},
        {"by row: a whole run column", &byRow, {1, 3, 3, 3}, true, 3, {2}},
        {"by row: a run row is a field", &byRow, {1, 1, 1, 3}, false, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SummarySelection s = ApplySelectionRules(*c.grid, c.block);
        EXPECT_EQ(s.canDelete, c.canDelete);
        EXPECT_EQ(s.oneRun, c.runLine > 0);
        EXPECT_EQ(s.runLine, c.runLine);
        EXPECT_EQ(s.runs, c.runs);
        EXPECT_TRUE(s.summaryGraphs);
    }
    // The block covers the whole placeholder line, which would allow a deletion if the line were a
    // run.
    const SummarySelection none = ApplySelectionRules(BuildSummaryGrid(ThreeFieldStore(0, "1")), {1, 1, 1, 3});
    EXPECT_FALSE(none.canDelete || none.summaryGraphs || none.oneRun);
}

TEST(SummaryExport, GridBytesByColumnAndByRow) {
    // Cells are parted by tabs and each line ends in CRLF. The empty corner cell is why the text
    // starts with a tab.
    EXPECT_EQ(SummaryExportText(BuildSummaryGrid(ThreeFieldStore(2, "1"))),
              "\tTop Dam (Feet)\tWatershed Time of Concentration (Hours)\tKorv Identification\r\n"
              "r1\t1.14\t1.3\t1.0\r\n"
              "r2\t2.14\t2.3\t2.0\r\n");
    EXPECT_EQ(SummaryExportText(BuildSummaryGrid(ThreeFieldStore(2, "2"))),
              "\tr1\tr2\r\n"
              "Top Dam (Feet)\t1.14\t2.14\r\n"
              "Watershed Time of Concentration (Hours)\t1.3\t2.3\r\n"
              "Korv Identification\t1.0\t2.0\r\n");
}

class SummaryRunsTest : public test::ProjectTest {
protected:
    SummaryStore& Store() { return session.runs.summary; }
    // A run's outputs beside the control file and its folder with a per-element file.
    void MakeRun(const std::string& name) {
        // The row goes straight into the store and SUMMARY.IDE is not touched, so the file
        // contents checked later come from the deletion.
        session.runs.summary.rows.push_back({name, {}});
        Write("proj/" + name + ".dis", "1\r\n");
        Write("proj/" + name + ".out", "listing\r\n");
        Write("proj/" + name + "/H001.PHY", "H\r\n");
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const SummaryRun& run : Store().rows) names.push_back(run.name);
        return names;
    }
};

TEST_F(SummaryRunsTest, ExportWritesTheChosenFileAndACancelWritesNothing) {
    const SummaryGrid grid = BuildSummaryGrid(ThreeFieldStore(2, "1"));
    // The answers are used in turn, one per export; the empty one stands for a cancelled dialog.
    fakes.files.answers = {In("table.txt"), ""};
    EXPECT_TRUE(ExportSummary(session, grid));
    EXPECT_EQ(Read("proj/table.txt"), SummaryExportText(grid));
    EXPECT_EQ(fakes.files.requests[0].title, "Export Summary File");
    EXPECT_EQ(fakes.files.requests[0].folder, project);
    EXPECT_EQ(fakes.files.requests[0].filters[1].second, "*.txt");
    // The second export is cancelled: a message, and the earlier file stays as it was.
    Write("proj/table.txt", "kept");
    EXPECT_FALSE(ExportSummary(session, grid));
    EXPECT_EQ(Read("proj/table.txt"), "kept");
    // The one message comes from the cancelled export, so the successful one showed none.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Select a File");
    EXPECT_EQ(fakes.messages.shown[0].text, "No filename is provided");
}

TEST_F(SummaryRunsTest, ExportGivesANameTypedAloneTheTextExtension) {
    const SummaryGrid grid = BuildSummaryGrid(ThreeFieldStore(2, "1"));
    std::filesystem::create_directories(In("run.v2"));
    // The name as typed in the dialog, and the file written.
    const struct {
        const char* typed;
        // The extension is judged on the file name alone: the dot in the folder "run.v2" does not
        // count, so "table" inside it still gets ".txt".
        const char* written;
    } cases[] = {{"table", "table.txt"}, {"table.tsv", "table.tsv"}, {"run.v2/table", "run.v2/table.txt"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        fakes.files.answers = {In(c.typed)};
        EXPECT_TRUE(ExportSummary(session, grid));
        EXPECT_EQ(Read("proj/" + std::string(c.written)), SummaryExportText(grid));
        // Compares the text and not the pointers, because one side is a std::string. Where the
        // name was extended, no file may appear under the bare name.
        if (std::string(c.typed) != c.written) {
            EXPECT_FALSE(Exists("proj/" + std::string(c.typed)));
        }
    }
}

TEST_F(SummaryRunsTest, ExportIntoAMissingFolderSaysSo) {
    // The folder is not created for the export, so the write fails and is reported.
    fakes.files.answers = {In("no/such/folder/table.txt")};
    EXPECT_FALSE(ExportSummary(session, BuildSummaryGrid(ThreeFieldStore(1, "1"))));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Export File Error");
    EXPECT_EQ(fakes.messages.shown[0].title, "Save File");
}

TEST_F(SummaryRunsTest, DeletingRunsRemovesTheirOutputsAndLinesOnly) {
    for (const char* name : {"dam1", "dam2", "dam3"}) MakeRun(name);
    Write("proj/dam2.kcf", "KORVA\r\n");
    // Positions in the table counted from 0, here dam3 and dam2, given in falling order.
    DeleteSummaryRuns(session, {2, 1});
    EXPECT_EQ(Names(), (std::vector<std::string>{"dam1"}));
    EXPECT_TRUE(Exists("proj/dam1.dis") && Exists("proj/dam1.out") && Exists("proj/dam1/H001.PHY"));
    EXPECT_FALSE(Exists("proj/dam2.dis") || Exists("proj/dam3.out") || Exists("proj/dam3/H001.PHY"));
    // The control file is the user's input and not an output of the run, so it outlives the
    // deletion.
    EXPECT_TRUE(Exists("proj/dam2.kcf"));
    // The first line is 0 because this test never loaded or chose any fields.
    EXPECT_EQ(Read("proj/SUMMARY.IDE"), Crlf({"0", "\"dam1\""}));
}

TEST_F(SummaryRunsTest, ABaseRunLeavesTheFilesOfItsKeptAlternatives) {
    MakeRun("dam");
    // Alternative a has a row and a control file and keeps its results. b has neither, so b.dis
    // goes with the base run although it lies in the same folder.
    Store().rows.push_back({"dam\\a", {}});
    Write("proj/dam/a.kcf", "KORVA\r\n");
    Write("proj/dam/a.dis", "1\r\n");
    Write("proj/dam/b.dis", "1\r\n");
    DeleteSummaryRuns(session, {0});
    EXPECT_EQ(Names(), (std::vector<std::string>{"dam\\a"}));
    EXPECT_FALSE(Exists("proj/dam.dis") || Exists("proj/dam/H001.PHY") || Exists("proj/dam/b.dis"));
    EXPECT_TRUE(Exists("proj/dam/a.kcf") && Exists("proj/dam/a.dis"));
}

TEST_F(SummaryRunsTest, ARunListedTwiceKeepsItsFilesWhileOneLineStays) {
    MakeRun("dam1");
    // Pushed directly, since AddSummaryRow and LoadSummary would merge two names that differ in
    // case alone.
    Store().rows.push_back({"DAM1", {}});
    DeleteSummaryRuns(session, {0});
    EXPECT_EQ(Names(), (std::vector<std::string>{"DAM1"}));
    EXPECT_TRUE(Exists("proj/dam1.dis"));
    DeleteAllSummaryRuns(session);
    EXPECT_EQ(Store().SummaryRowCount(), 0);
    // The last line naming the run is gone, so its files go too, found although the row says
    // "DAM1" and the file "dam1".
    EXPECT_FALSE(Exists("proj/dam1.dis"));
    EXPECT_EQ(Read("proj/SUMMARY.IDE"), Crlf({"0"}));
}

TEST_F(SummaryRunsTest, DeleteAllNeverReachesThroughALinkOutOfTheProject) {
    // A crafted project: "lnk" is a link to a folder outside it, and SUMMARY.IDE names the run
    // "lnk\a", whose outputs would be that folder's files.
    const std::vector<std::string> theirs = {"a.out",      "a.dis",      "a.dhy",  "a.drg",
                                             "a.dem",      "a.dg1",      "a.dg5",  "a.dg6",
                                             "a/H001.PHY", "a/O001.TOU", "a/a.kcf"};
    for (const std::string& file : theirs)
        Write("outside/" + file, "theirs");
    std::filesystem::create_directory_symlink(P("outside"), In("lnk"));
    MakeRun("plan");
    // Takes out the row MakeRun added, so both names checked below come from SUMMARY.IDE.
    Store().rows.clear();
    Write("proj/SUMMARY.IDE", Crlf({"1", "0", "\"lnk\\a\"", "\"plan\""}));
    // The load accepts "lnk\a" because its a.dis can be read through the link; it is the deletion
    // that holds back.
    ASSERT_TRUE(LoadSummary(session));
    ASSERT_EQ(Names(), (std::vector<std::string>{"lnk\\a", "plan"}));

    DeleteAllSummaryRuns(session);
    for (const std::string& file : theirs)
        EXPECT_EQ(Read("outside/" + file), "theirs") << file;
    EXPECT_FALSE(Exists("proj/plan.dis") || Exists("proj/plan.out") ||
                 Exists("proj/plan/H001.PHY"));
    EXPECT_TRUE(Exists("proj/lnk"));
    // Both lines leave the table, even the one whose files stayed. The rewritten file keeps the
    // loaded field choice, one field with index 0, and names no run.
    EXPECT_EQ(Store().SummaryRowCount(), 0);
    EXPECT_EQ(Read("proj/SUMMARY.IDE"), Crlf({"1", "0"}));
    std::string text = "These files lie outside the project folder and were left alone:";
    // The warning gives the link's target as a fully resolved path, so the expected text must be
    // resolved too, in case the test folder is itself reached through a link.
    const std::string why = ": the link " + In("lnk") + " leads to " +
                            std::filesystem::canonical(P("outside")).string() +
                            ", outside the project folder";
    // The files are listed in byte order, unlike the list above: "." sorts before "/", and
    // capitals before small letters. All eleven share one message.
    for (const char* file : {"a.dem", "a.dg1", "a.dg5", "a.dg6", "a.dhy", "a.dis", "a.drg", "a.out",
                             "a/H001.PHY", "a/O001.TOU", "a/a.kcf"})
        text += "\r\n" + In(std::string("lnk/") + file) + why;
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Warning");
    EXPECT_EQ(fakes.messages.shown[0].text, text);
}

}  // namespace
}  // namespace korva
