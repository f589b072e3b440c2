/*
 * Checks what happens to a simulator run's files: the listing is cut into pieces by element,
 * results of a false structure are filtered out, summary values are marked, and finished output is
 * moved into the run's folder. Small helpers build listings, and the tests compare the resulting
 * files byte for byte, line ends included. RunSimulator joins the steps: it checks the output
 * names, starts the faked process, then files what that process wrote. The steps work on the same
 * files under the project folder, so an early refusal or a negative exit code must leave existing
 * files as they were.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/runs/RunsTestSupport.h"
#include "runs/OutputFiling.h"

namespace korva {
namespace {

using test::Crlf;

const std::string kDashes(61, '-');

std::string Opening() { return "SAVMOV    101  1                                                      2"; }
// The slot number sits in characters 21 to 30 of the closing line, and it names the piece:
// Closing(3) belongs to O003.TOU.
std::string Closing(int slot) { return "SAVMOV    2    101  " + LeftJustify(std::to_string(slot), 10) + "          E" + std::to_string(slot); }
// The expected frame around an element's echoed lines. The lines before and after the rules hold
// one blank each and are not empty.
std::string Segment(const std::vector<std::string>& lines) {
    return Crlf({" ", kDashes, " ** CONTROL FILE SEGMENT LIST **"}) + Crlf(lines) + Crlf({" ", kDashes});
}

class OutputFilingTest : public test::ProjectTest {
protected:
    std::string Piece(int slot) { return Read("proj/plan/" + ElementListingName(slot)); }
    std::string plan = In("plan.KCF");
    ProjectFiles files{project};
};

TEST_F(OutputFilingTest, TheListingIsCutIntoOnePiecePerElement) {
    const std::vector<std::string> echo = {
        "1TORVEX", " 80-80 LIST OF INPUT", "KORVA     01/01/2005", "SAVMOV    0    101",
        Opening(), "WSDATA    1", "*", Closing(3),
        "SAVMOV    0    101", Opening(), "WSDATA    2", Closing(5),
        "ADDMOV", Opening(), "STRUCTURE S1   ", Closing(1), "ENDJOB"};
    // Result blocks end at a HYDOUT line and go to the pieces in the order the echo closed them,
    // here 3, 5, 1. The number after HYDOUT isn't needed, as the second block shows, and "tail"
    // after the last cut joins the last piece.
    const std::vector<std::string> results = {"first", "HYDOUT    3", "second", "HYDOUT", "third", "HYDOUT    1",
                                              "tail"};
    std::vector<std::string> listing = echo;
    listing.insert(listing.end(), results.begin(), results.end());
    Write("proj/plan.out", Crlf(listing));
    std::filesystem::create_directory(In("plan"));
    const auto written = SplitOutputFile(session, plan, In("plan")).pieces;
    // The names come back in slot order, although the echo closes slot 3 first and slot 1 last.
    EXPECT_EQ(written, (std::vector<std::string>{"O001.TOU", "O003.TOU", "O005.TOU"}));
    // Lines of 5 characters or fewer stay out of the pieces; trailing blanks go.
    EXPECT_EQ(Piece(3), Segment({Opening(), "WSDATA    1", Closing(3)}) + Crlf({"first", "HYDOUT    3"}));
    EXPECT_EQ(Piece(5), Segment({Opening(), "WSDATA    2", Closing(5)}) + Crlf({"second", "HYDOUT"}));
    // O001 starts with the whole echo up to ENDJOB, where even the "*" stays, and then has its own
    // segment and results. Index 14 is the STRUCTURE line, whose trailing blanks are cut off.
    std::vector<std::string> trimmed = echo;
    trimmed[14] = "STRUCTURE S1";
    EXPECT_EQ(Piece(1), Crlf(trimmed) + Segment({Opening(), "STRUCTURE S1", Closing(1)}) +
                            Crlf({"third", "HYDOUT    1", "tail"}));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(OutputFilingTest, AJunctionOfSeveralBranchesGetsAPieceOfItsOwn) {
    // This line alone makes a piece, without an opening and closing pair; the bare ADDMOV in the
    // test above makes none. Its slot 4 also takes a turn in the results, so "four" goes to it and
    // "six" to slot 6.
    const std::string join = "ADDMOV    4                   J4                                      4";
    Write("proj/plan.out", Crlf({" 80-80 LIST OF INPUT", Opening(), "A", "WSDATA 2", Closing(2), join, Opening(),
                                 "WSDATA 6", Closing(6), "ENDJOB", "two", "HYDOUT 2", "four", "HYDOUT 4", "six"}));
    EXPECT_EQ(SplitOutputFile(session, plan, In("")).pieces,
              (std::vector<std::string>{"O002.TOU", "O004.TOU", "O006.TOU"}));
    // The frame of a junction has truly empty lines where the other segments have a single blank,
    // so Segment can't build it.
    EXPECT_EQ(Read("proj/O004.TOU"), Crlf({"", kDashes, " ** CONTROL FILE SEGMENT LIST **", "    HYDROGRAPH JUNCTION POINT",
                                           join, "", kDashes, "four", "HYDOUT 4"}));
}

TEST_F(OutputFilingTest, ShortResultsAndAnUnfinishedEcho) {
    // Without a HYDOUT line all the results form one block. It goes to the first piece, and the
    // second piece gets no results.
    Write("proj/plan.out", Crlf({Opening(), "WSDATA 2", Closing(2), Opening(), "WSDATA 6", Closing(6), "ENDJOB",
                                 "two", "no cut here"}));
    SplitOutputFile(session, plan, In(""));
    EXPECT_EQ(Read("proj/O002.TOU"), Segment({Opening(), "WSDATA 2", Closing(2)}) + Crlf({"two", "no cut here"}));
    EXPECT_EQ(Read("proj/O006.TOU").find("two"), std::string::npos);
    // Without ENDJOB there is no results pass: the pieces keep their echo segment alone.
    Write("proj/plan.out", Crlf({Opening(), "WSDATA 2", Closing(2), "results"}));
    // The second split writes O002.TOU afresh, so the results stored by the first one are gone
    // from it.
    SplitOutputFile(session, plan, In(""));
    EXPECT_EQ(Read("proj/O002.TOU"), Segment({Opening(), "WSDATA 2", Closing(2)}));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(OutputFilingTest, AFailureIsReportedAndThePiecesCutSoFarStay) {
    // The second closing line has "x" where the slot number belongs, which stops the cutting after
    // O002.TOU is complete.
    Write("proj/plan.out", Crlf({Opening(), "WSDATA 2", Closing(2), Opening(), "WSDATA x",
                                 "SAVMOV    2    101  x", "ENDJOB"}));
    EXPECT_EQ(SplitOutputFile(session, plan, In("")).pieces, std::vector<std::string>{"O002.TOU"});
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Error Message");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the message open.
    EXPECT_EQ(fakes.messages.shown[0].text.rfind("Parse Output File Error: ", 0), 0u);
    fakes.messages.shown.clear();
    std::filesystem::remove(In("plan.out"));
    // With no listing to read, the call reports no pieces, even though an earlier call wrote
    // O002.TOU: the list covers the current call only.
    EXPECT_TRUE(SplitOutputFile(session, plan, In("")).pieces.empty());
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

// A listing of an auxiliary-spillway-only run: the false structure's results are framed by
// the markers the filter looks for.
std::vector<std::string> FalseStructureListing(const std::string& extra = "") {
    std::vector<std::string> lines = {
        "HEADER", "   80-80 LIST OF INPUT", "STRUCTURE FALSE     ZERO STOREAGE", "ENDJOB", "kept before",
        " ***** WARNING - A STRUCTURE TABLE ENTRY IS LOW", "goes with the warning", "  BASIC DATA", "dropped 3",
        " ***** WARNING three", "  SUMMARY OF AUXILIARY SPILLWAY", "kept 4", " ***********", "dropped 5",
        " ***** WARNING five", " SPILLWAY -- five", "kept 6", "1KORVA....JOB 2", "dropped 7", " ***** WARNING seven",
        " ***********************", "kept 8"};
    if (!extra.empty()) lines.push_back(extra);
    return lines;
}

std::vector<std::string> SummaryLines(const std::string& errors) {
    std::vector<std::string> lines;
    for (int k = 1; k <= 47; ++k) {
        std::string line = "v";
        lines.push_back(line += std::to_string(k));
    }
    lines[45] = errors;
    return lines;
}

TEST_F(OutputFilingTest, TheFalseStructuresResultsAreTakenOut) {
    Write("proj/plan.out", Crlf(FalseStructureListing()));
    Write("proj/plan.dis", Crlf(SummaryLines("5")));
    StripFalseStructureOutput(files, plan);
    // A five-line notice takes the place of the first removed stretch only; the later stretches
    // vanish without one.
    EXPECT_EQ(Read("proj/plan.out"),
              Crlf({"HEADER", "   80-80 LIST OF INPUT", "STRUCTURE FALSE     ZERO STOREAGE", "ENDJOB", "kept before",
                    "  USER ENTERED AUXILIARY SPILLWAY OUTFLOW", "  AUXILIARY SPILLWAY ANALYSIS ONLY", " ",
                    "  FALSE STRUCTURE RELATED DATA REMOVED", " ", "  SUMMARY OF AUXILIARY SPILLWAY", "kept 4",
                    " ***********", "kept 6", "1KORVA....JOB 2", "kept 8"}));
    std::vector<std::string> expected = SummaryLines("1");  // 5 less the four warnings taken out
    expected[1] = " N/A";
    for (int line = 4; line <= 30; ++line) expected[static_cast<std::size_t>(line - 1)] = " N/A";
    EXPECT_EQ(Read("proj/plan.dis"), Crlf(expected));

    Write("proj/plan.out", Crlf(FalseStructureListing()));
    Write("proj/plan.dis", Crlf(SummaryLines("2")));
    StripFalseStructureOutput(files, plan);
    // 2 less the four removed warnings would be -2, so the count stops at 0.
    EXPECT_NE(Read("proj/plan.dis").find("\r\n0\r\nv47\r\n"), std::string::npos);  // never below 0
}

TEST_F(OutputFilingTest, WithoutAFalseStructureOrWithAnErrorTheListingStays) {
    std::vector<std::string> plain = FalseStructureListing();
    plain[2] = "STRUCTURE REAL";
    // Two reasons to leave the listing whole: no false structure in the echo, or an error line,
    // which counts even when it comes after everything that would be removed.
    for (const std::vector<std::string>& listing : {plain, FalseStructureListing(" ***** ERROR - STOP")}) {
        Write("proj/plan.out", Crlf(listing));
        Write("proj/plan.dis", Crlf(SummaryLines("5")));
        StripFalseStructureOutput(files, plan);
        EXPECT_EQ(Read("proj/plan.out"), Crlf(listing));
        const std::string values = Read("proj/plan.dis");
        // Ten characters cover exactly the first two lines: "v1" and " N/A" with two line ends of
        // two characters each.
        EXPECT_EQ(values.substr(0, 10), "v1\r\n N/A\r\n");  // the summary is marked all the same
        EXPECT_NE(values.find("\r\n5\r\nv47\r\n"), std::string::npos);  // and its errors stay
    }
}

TEST_F(OutputFilingTest, AppendingAFileKeepsItsLines) {
    Write("proj/target.txt", "one\r\n");
    // The source has LF line ends and an unfinished last line; both come out as complete CRLF
    // lines in the target.
    Write("proj/source.txt", "two\nthree");
    EXPECT_TRUE(AppendFile(In("target.txt"), In("source.txt")));
    EXPECT_EQ(Read("proj/target.txt"), "one\r\ntwo\r\nthree\r\n");
    EXPECT_FALSE(AppendFile(In("target.txt"), In("missing.txt")));
}

TEST_F(OutputFilingTest, ASingleEventRunHasNoTopOfDam) {
    Write("proj/plan.dis", Crlf(SummaryLines("0")));
    MarkSingleEventSummary(files, plan);
    std::vector<std::string> expected = SummaryLines("0");
    expected[14] = expected[15] = " N/A";
    EXPECT_EQ(Read("proj/plan.dis"), Crlf(expected));
    Write("proj/plan.dis", "");
    MarkSingleEventSummary(files, plan);
    EXPECT_EQ(Read("proj/plan.dis"), "");
    std::filesystem::remove(In("plan.dis"));
    MarkSingleEventSummary(files, plan);
    EXPECT_FALSE(Exists("proj/plan.dis"));
}

TEST_F(OutputFilingTest, ARunFilesOnlyWhatItWrote) {
    Write("proj/plan.KCF", Crlf({"KORVA", Opening(), "WSDATA", Closing(1), "ENDJOB"}));
    // H009.PHY has the name pattern of an output file but isn't written by this run, so it must
    // stay in the project folder. In the plan folder, old H and O files are cleared while
    // notes.txt survives.
    Write("proj/H009.PHY", "from an earlier run of another file");
    Write("proj/plan/H007.PHY", "old");
    Write("proj/plan/O007.TOU", "old");
    Write("proj/plan/notes.txt", "mine");
    SimulateWith({1});
    const SimulatorRun run = RunSimulator(session, files, plan);
    ASSERT_EQ(fakes.processes.requests.size(), 1u);
    const ProcessRequest& request = fakes.processes.requests[0];
    EXPECT_EQ(request.program, session.runs.SimulatorProgram);
    EXPECT_EQ(request.arguments, std::vector<std::string>{plan});
    EXPECT_EQ(request.workingDirectory, project);
    EXPECT_TRUE(run.error.empty());
    EXPECT_EQ(Read("proj/plan/H001.PHY"), "H\r\n");
    EXPECT_TRUE(Exists("proj/plan/O001.TOU"));
    // The file is moved into the plan folder and not copied, so no second H001.PHY remains beside
    // the control file.
    EXPECT_FALSE(Exists("proj/H001.PHY"));
    EXPECT_FALSE(Exists("proj/plan/H007.PHY"));
    EXPECT_FALSE(Exists("proj/plan/O007.TOU"));
    EXPECT_EQ(Read("proj/plan/notes.txt"), "mine");
    EXPECT_EQ(Read("proj/H009.PHY"), "from an earlier run of another file");
    EXPECT_EQ(session.runs.RunDirectory, project);
}

TEST_F(OutputFilingTest, ARunWithANegativeExitCodeFilesNothing) {
    Write("proj/plan.KCF", Crlf({"KORVA", "ENDJOB"}));
    Write("proj/plan/H007.PHY", "old");
    SimulateWith({1}, -1);
    // The exit code is passed on to the caller, and the plan folder isn't cleared: old results are
    // lost only when new ones can replace them.
    EXPECT_EQ(RunSimulator(session, files, plan).outcome.exitCode, -1);
    EXPECT_EQ(Read("proj/plan/H007.PHY"), "old");
    // A file in the way of the output folder is reported.
    std::filesystem::remove_all(In("plan"));
    Write("proj/plan", "a file");
    SimulateWith({1});
    EXPECT_FALSE(RunSimulator(session, files, plan).error.empty());
    EXPECT_EQ(Read("proj/plan"), "a file");
}

TEST_F(OutputFilingTest, ARunWhoseNamesLeadOutOfTheProjectDoesNotStart) {
    Write("outside/x.kcf", Crlf({"KORVA", "ENDJOB"}));
    std::filesystem::create_directory_symlink(P("outside"), In("lnk"));
    // The message shows the resolved target, so the expected text needs canonical(); the temporary
    // folder may itself lie behind a link.
    const std::string leadsOut = "the link " + In("lnk") + " leads to " +
                                 std::filesystem::canonical(P("outside")).string() +
                                 ", outside the project folder";
    EXPECT_EQ(ClearRunOutputNames(files, In("lnk/x.kcf")),
              "the run would write " + In("lnk/x.out") + ", but " + leadsOut + ".");
    // A link of the run's names out there is not even removed.
    Write("far.dis", "theirs");
    // The link sits in the outside folder under a name that the run would clear. With it in place,
    // the refusal names x.dis and no longer x.out.
    std::filesystem::create_symlink(P("far.dis"), P("outside/x.dis"));
    SimulateWith({1});
    const SimulatorRun run = RunSimulator(session, files, In("lnk/x.kcf"));
    EXPECT_EQ(run.error, In("lnk/x.dis") + ": " + leadsOut + ".");
    // No process request means the names are checked before the start. The link and the file it
    // points to are both checked afterwards, since removing one or writing through it would each
    // be a change outside the project.
    EXPECT_TRUE(fakes.processes.requests.empty());
    EXPECT_TRUE(std::filesystem::is_symlink(P("outside/x.dis")));
    EXPECT_EQ(Read("far.dis"), "theirs");
}

}  // namespace
}  // namespace korva
