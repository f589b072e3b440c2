/*
 * Checks what a user is offered after a run: the captions of the run, output and graph entries,
 * the paths of the result files, and the window that shows either an element's raw records or an
 * output listing. The entries come from the crest and bottom width records of an outlet, extracted
 * into the session's network. The window cases turn on one distinction: raw text is written back
 * to its element on leaving, while a listing is only shown. Each case works on one small network
 * held in the session.
 */
#include "core/network/NetworkTestSupport.h"
#include "network/ControlFileWindowModel.h"
#include "network/ResultViews.h"
#include "text/RecordText.h"

namespace korva::test {
namespace {

class ResultViews : public NetworkTest {
  protected:
    // The order of the adds fixes the slots the tests use by number: the structure is 1, the
    // subwatershed 2 and the reach 3.
    ResultViews() {
        Add(kStructure);
        Add(kSubwatershed, 1);
        Add(kReach, 1);
        session.network.Select(1);
    }
    // Extracts from an outlet whose records are the given lines.
    const RunEntries& Extract(std::initializer_list<std::string> records) {
        // Each record is ended with CR LF and the whole becomes the text of slot 1. The result
        // refers to the session's own entries, so a second call changes what an earlier reference
        // shows.
        std::string text;
        for (const std::string& r : records)
            text += r + "\r\n";
        Fill(1, "S1", text);
        ExtractBW(session, 1);
        return session.network.runs;
    }
    // Serves twice: with ".KCF" added it is the control file's path, and as it stands it is the
    // folder the results are looked for in. Tests that create files add a suffix to keep apart.
    std::string folder = scratch.File("results");
};

TEST_F(ResultViews, RunsAreCaptionedCrestMajor) {
    // An entry's index is crest index times the number of widths, plus width index. With 3 crests
    // and 2 widths, entry 2 is 1 * 2 + 0, the second crest with the first width, and entries 0 to
    // 5 are visible.
    const RunEntries& r = Extract(
        {"ASCREST   1         310.0     312.0     314.0", "BTMWIDTH  1         50        75"});
    EXPECT_EQ(r.RunCaption[0], "Crest: 310.0, BW: 50");
    EXPECT_EQ(r.OutCaption[1], "Crest: 310.0, BW: 75");
    EXPECT_EQ(r.GraphCaption[2], "Crest: 312.0, BW: 50");
    EXPECT_EQ(r.RunCaption[5], "Crest: 314.0, BW: 75");
    for (int j = 0; j < RunEntries::kRuns; ++j)
        EXPECT_EQ(r.Visible[static_cast<std::size_t>(j)], j < 6) << j;
}

// A record of 10-column fields after its keyword.
std::string Record(const std::string& keyword, std::initializer_list<std::string> fields) {
    std::string r = LeftJustify(keyword, 10);
    for (const std::string& f : fields)
        r += LeftJustify(f, 10);
    return r;
}

TEST_F(ResultViews, EmptyFieldsAreSkippedAndTheValuesCloseUp) {
    // The blanks leave no gap: 40 and 60 stand in the third and fifth fields but become values 0
    // and 1.
    const RunEntries& r = Extract({Record("BTMWIDTH", {"1", "", "40", "", "60"})});
    EXPECT_EQ(r.RunBottomWidthCount, 2);
    EXPECT_EQ(r.RunCaption[0], "BW: 40");
    EXPECT_EQ(r.RunCaption[1], "BW: 60");
    EXPECT_FALSE(r.Visible[2]);
    // The field at column 61 counts when the record reaches it.
    Extract({Record("ASCREST", {"1", "300.5", "", "", ""}) + "301.5"});
    EXPECT_EQ(session.network.runs.RunCrestCount, 2);
    EXPECT_EQ(session.network.runs.RunCaption[1], "Crest: 301.5");
}

TEST_F(ResultViews, AnOutletWithoutValuesHasOneDefaultEntryEvenAfterAnotherOutlet) {
    // Leaves two visible entries behind, so the second extraction must reset both captions and
    // visibility.
    Extract({"ASCREST   1         310.0     312.0", "BTMWIDTH  1         50"});
    const RunEntries& r = Extract({"GO,DESIGN LN"});
    EXPECT_EQ(r.RunCaption[0], "Hydrograph");
    EXPECT_EQ(r.OutCaption[0], "Output");
    EXPECT_EQ(r.GraphCaption[0], "Graph");
    EXPECT_FALSE(r.Visible[1]);
    EXPECT_TRUE(r.Visible[0]);
}

TEST_F(ResultViews, AtMostFiveValuesOfEachKindAreKept) {
    // Values gather across records of one keyword, and the limit can fall inside a record: 40 and
    // 50 are taken from the second width record and 60 is dropped. The last entry is 4 * 5 + 4 =
    // 24.
    const RunEntries& r =
        Extract({"ASCREST   1         1         2         3         4         5",
                 "ASCREST   1         6         7", "BTMWIDTH  1         10        20        30",
                 "BTMWIDTH  1         40        50        60"});
    EXPECT_EQ(r.RunCrestCount, 5);
    EXPECT_EQ(r.RunBottomWidthCount, 5);
    EXPECT_EQ(r.RunCaption[24], "Crest: 5, BW: 50");
    EXPECT_TRUE(r.Visible[24]);
}

TEST_F(ResultViews, ResultFilesAreNamedByTheSlotInTheFolderOfTheControlFile) {
    folder += "-names";
    std::filesystem::remove_all(folder);
    EXPECT_EQ(ElementListingPath(session, 7), "");
    session.project.CurrentControlFile = folder + ".KCF";
    // The slot is padded to three digits, so 7 gives H007 and 100 stays O100.
    EXPECT_EQ(ElementHydrographPath(session, 7), JoinPath(folder, "H007.PHY"));
    EXPECT_EQ(ElementListingPath(session, 100), JoinPath(folder, "O100.TOU"));
    EXPECT_EQ(AlternativePath(JoinPath(folder, "O100.TOU"), 3),
              JoinPath(JoinPath(folder, "d"), "O100.TOU"));
    // Graphs of a run without an alternative file are the control file's own.
    std::filesystem::create_directories(folder);
    EXPECT_EQ(GraphFileOfRun(session, 1), folder + ".KCF");
    ASSERT_TRUE(WriteFileAtomic(JoinPath(folder, "B.KCF"), "x"));
    // The same call now gives another file, so the alternative must be looked for at each call and
    // not remembered.
    EXPECT_EQ(GraphFileOfRun(session, 1), JoinPath(folder, "B.KCF"));
}

// ---- the control file window -----------------------------------------------------------

TEST_F(ResultViews, RawTextGoesBackOnlyToTheElementItCameFrom) {
    ControlFileWindowModel window;
    window.Load();
    Fill(2, "W2", "WSDATA    old\r\n");
    window.ShowRawText(session, 2);
    EXPECT_TRUE(window.IsRawText());
    window.Edited("WSDATA    new\n\n   \nBASEFLOW  1.0");
    // The user selects another element meanwhile; the text still goes to slot 2.
    session.network.Select(3);
    EXPECT_TRUE(window.Exit(session));
    // Line ends become CR LF, empty and blank lines are dropped, and the last record gains the
    // line end it lacked.
    EXPECT_EQ(session.elements.ElementText[2], "WSDATA    new\r\nBASEFLOW  1.0\r\n");
    EXPECT_EQ(session.elements.ElementText[3], "");
    EXPECT_TRUE(session.project.DataChanged);
    EXPECT_FALSE(window.IsRawText());
    EXPECT_FALSE(window.OutputWindowOpen);
}

TEST_F(ResultViews, AListingLoadedIntoTheWindowIsNeverStoredAsRecords) {
    folder += "-listing";
    std::filesystem::remove_all(folder);
    session.project.CurrentControlFile = folder + ".KCF";
    std::filesystem::create_directories(JoinPath(folder, "c"));
    // The name on disk is in lower case while the path asked for has O002.TOU, so the search must
    // ignore case even where the file system does not.
    ASSERT_TRUE(WriteFileAtomic(JoinPath(JoinPath(folder, "c"), "o002.tou"), "LISTING OF W2\r\n"));
    ControlFileWindowModel window;
    window.Load();
    Fill(2, "W2", "WSDATA    old\r\n");
    window.ShowRawText(session, 2);
    window.Edited("WSDATA    edited\r\n");
    window.runNumber = 2;
    // The listing of run 2 is found in folder c; the pending raw edit is stored first.
    ASSERT_TRUE(window.LoadOutputFile(session, ElementListingPath(session, 2), 2));
    EXPECT_EQ(window.Text, "LISTING OF W2\r\n");
    EXPECT_EQ(window.Caption, session.network.Node(2).tooltip);
    EXPECT_EQ(session.elements.ElementText[2], "WSDATA    edited\r\n");
    // Loading the listing ended the raw text state, so this edit belongs to no element and Exit
    // returns false.
    window.Edited("typed into the listing");
    EXPECT_FALSE(window.Exit(session));
    EXPECT_EQ(session.elements.ElementText[2], "WSDATA    edited\r\n");
}

TEST_F(ResultViews, RawTextOfADeletedElementIsNotStored) {
    ControlFileWindowModel window;
    window.Load();
    window.ShowRawText(session, 3);
    window.Edited("GO,REACH  edited\r\n");
    session.network.Select(3);
    DeleteSelected(session);
    // A new element takes the freed slot; the old element's edit must not land in it.
    Add(kReach, 1);
    // Without reuse of slot 3 the test would prove nothing: a live slot number alone must not be
    // enough for the window to store its text.
    ASSERT_TRUE(session.network.IsLive(3));
    EXPECT_FALSE(window.Exit(session));
    EXPECT_EQ(session.elements.ElementText[3], "");
}

TEST_F(ResultViews, ClosingWhileTheProgramUnloadsDropsRawEdits) {
    ControlFileWindowModel window;
    window.Load();
    Fill(2, "W2", "WSDATA    old\r\n");
    window.ShowRawText(session, 2);
    window.Edited("WSDATA    new\r\n");
    session.project.UnloadingForms = true;
    window.Close(session);
    EXPECT_EQ(session.elements.ElementText[2], "WSDATA    old\r\n");
    session.project.UnloadingForms = false;
    // The same edit is closed again with the flag off and is stored, which shows that the flag,
    // and not Close itself, drops it.
    window.Load();
    window.ShowRawText(session, 2);
    window.Edited("WSDATA    new\r\n");
    window.Close(session);
    EXPECT_EQ(session.elements.ElementText[2], "WSDATA    new\r\n");
}

TEST_F(ResultViews, AListingThatCannotBeFoundIsReportedAndTheTextKept) {
    ControlFileWindowModel window;
    window.Load();
    window.Text = "before";
    // No control file path yet: only the caption changes.
    EXPECT_FALSE(window.LoadOutputFile(session, ElementListingPath(session, 0), 0));
    EXPECT_EQ(window.Caption, "Output");
    EXPECT_TRUE(fakes.messages.shown.empty());
    session.project.CurrentControlFile = folder + "-missing.KCF";
    EXPECT_FALSE(window.LoadOutputFile(session, ElementListingPath(session, 2), 2));
    // Only the missing file gives a message; the empty path before it failed silently. The
    // assertion also guards the index used below.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Error Message");
    EXPECT_EQ(fakes.messages.shown[0].text.rfind("Load File Error: ", 0), 0u);
    EXPECT_EQ(window.Text, "before");
}

}  // namespace
}  // namespace korva::test
