/*
 * Checks the way from a control file's text to recorded run results. ReadOutletValues takes the
 * crests and bottom widths from the outlet structure, AlternativeText writes the text for one pair
 * of them, and BuildFile runs the simulator, files its outputs in the run's folder and records the
 * runs in the summary. The tests replace the simulator with a fake process and then compare files
 * on disk, messages, process requests and the summary store. Several build twice in one folder,
 * because what an earlier run left must not pass for the later run's results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "core/runs/RunsTestSupport.h"
#include "files/TextLines.h"
#include "network/ControlFileCodec.h"
#include "runs/BuildFile.h"
#include "runs/RunCommands.h"
#include "runs/SummaryFields.h"
#include "runs/SummaryStore.h"

namespace korva {
namespace {

using test::Crlf;

// The field at column 31, here 1010, is the one an alternative replaces with its crest; the others
// stay as they are.
const std::string kPool = "POOLDATA  ELEV      1005      1010      1008                1000      NH";

// An upstream subwatershed and, at the outlet, a structure with the given crest and bottom
// width records.
std::vector<std::string> DamFile(const std::string& crests, const std::string& widths, const std::string& letter = "B") {
    // The tests address these lines by index: 11 is the pool record, 12 the crests and 13 the
    // bottom widths, and some insert at 3 or 13, so a line added here shifts them. The letter
    // lands in column 71 of the header and the digit after it in column 72. The crests and widths
    // start at column 21 and take ten columns apiece.
    return {"KORVA     01/01/2005DAM1      ALTERNATIVES                  2.0       " + letter + "2",
            "SAVMOV    0    101",
            "SAVMOV    101  1                                                      2",
            "WSDATA    1A1W11    78        1.0       0.75",
            "GO,DESIGN",
            "SAVMOV    2    101  2                   W1",
            "ADDMOV",
            "SAVMOV    101  1                                                      1",
            "STRUCTURE S1        MAIN",
            "                    1000      0         0                   0",
            "ENDTABLE",
            kPool,
            "ASCREST   ELEV      " + crests,
            "BTMWIDTH  FEET      " + widths,
            "GO,DESIGN",
            "SAVMOV    2    101  1                   S1",
            "ENDJOB",
            "ENDRUN"};
}

// The same structure upstream of a root of another kind.
std::vector<std::string> UpstreamDamFile(const std::string& root) {
    std::vector<std::string> lines = DamFile("1010      1012", "40        60");
    // ENDJOB and ENDRUN come off so that another element can follow the structure, which is then
    // no longer the outlet; both go back on at the end.
    lines.erase(lines.end() - 2, lines.end());
    if (root == "junction") {
        lines.push_back("ADDMOV    3                   J3                                      4");
    } else {
        // Reached for a root other than "junction": a second subwatershed becomes the last
        // element.
        lines.insert(lines.end(), {"SAVMOV    101  1                                                      2",
                                   "WSDATA    1A1W11    78        1.0", "SAVMOV    2    101  4                   W4"});
    }
    lines.insert(lines.end(), {"ENDJOB", "ENDRUN"});
    return lines;
}

TEST(OutletValues, CrestsAndBottomWidthsComeFromTheRootStructureOnly) {
    OutletValues o = ReadOutletValues(DamFile("1010      1012", "40        60        80"));
    EXPECT_TRUE(o.isStructure);
    EXPECT_EQ(o.crests, (std::vector<std::string>{"1010", "1012"}));
    EXPECT_EQ(o.bottomWidths, (std::vector<std::string>{"40", "60", "80"}));
    EXPECT_EQ(o.crestLead, "ELEV");
    EXPECT_EQ(o.widthLead, "FEET");
    // Two crests by three widths give six alternatives.
    EXPECT_EQ(o.CrestCount() * o.WidthCount(), 6);
    EXPECT_TRUE(o.HasAlternatives());

    o = ReadOutletValues(DamFile("1010", "40                  60        80"));
    EXPECT_EQ(o.bottomWidths, (std::vector<std::string>{"40", "60", "80"}));  // an empty field is passed by
    EXPECT_EQ(o.CrestCount(), 1);
    // One crest with one width is a plain run, and so is a structure with both records empty.
    EXPECT_FALSE(ReadOutletValues(DamFile("1010", "40")).HasAlternatives());
    EXPECT_FALSE(ReadOutletValues(DamFile("", "")).HasAlternatives());

    for (const char* root : {"junction", "subwatershed"}) {
        o = ReadOutletValues(UpstreamDamFile(root));
        EXPECT_FALSE(o.isStructure) << root;
        EXPECT_FALSE(o.HasAlternatives()) << root;
    }

    // Index 13 is just behind the first ASCREST, so the outlet has two crest records. That is
    // reported through problem instead of one of them being picked.
    std::vector<std::string> twice = DamFile("1010", "40        60");
    twice.insert(twice.begin() + 13, "ASCREST   ELEV      1020      1030");
    EXPECT_NE(ReadOutletValues(twice).problem, "");

    // A file of the older layout is one element.
    o = ReadOutletValues({"KORVA     01/01/2005", "STRUCTURE S1", "ASCREST   ELEV      1         2", "ENDJOB"});
    EXPECT_EQ(o.crests.size(), 2u);
}

TEST(OutletValues, RunFlagsComeFromTheHeader) {
    // The letter in column 71 decides here: L sets auxSpillwayOnly and F sets singleEvent, while B
    // leaves auxSpillwayOnly unset.
    EXPECT_TRUE(ReadOutletValues(DamFile("1", "2", "L")).auxSpillwayOnly);
    EXPECT_TRUE(ReadOutletValues(DamFile("1", "2", "F")).singleEvent);
    std::vector<std::string> lines = DamFile("1", "2", "I");
    lines[0].back() = '8';
    EXPECT_TRUE(ReadOutletValues(lines).singleEvent);
    // The replacement has the same five characters' length, so the later columns keep their
    // places.
    lines[0].replace(0, 5, "PRUXO");
    EXPECT_TRUE(ReadOutletValues(lines).singleEvent);
    EXPECT_FALSE(ReadOutletValues(DamFile("1", "2", "B")).auxSpillwayOnly);
}

TEST(OutletValues, AnAlternativeRewritesTheOutletsRecords) {
    const std::vector<std::string> lines = DamFile("1010      1012", "40        60        80");
    const OutletValues o = ReadOutletValues(lines);
    // Crest and width are counted from 1 and the widths run fastest: crest 2 with width 1 is (2 -
    // 1) * 3 + 1 = 4, the fourth letter.
    EXPECT_EQ(AlternativeLetter(o, 2, 1), 'd');
    std::vector<std::string> expected = lines;
    // Three records change: the pool record takes crest 1012 at column 31, and the crest and width
    // records shrink to the chosen value. The rest must come out byte for byte.
    expected[11] = "POOLDATA  ELEV      1005      1012      1008                1000      NH";
    expected[12] = "ASCREST   ELEV      1012";
    expected[13] = "BTMWIDTH  FEET      40";
    EXPECT_EQ(AlternativeText(lines, o, 2, 1), Crlf(expected));

    // One crest: the crest record stays as it is and the pool record carries it.
    const std::vector<std::string> one = DamFile("1011", "40        60");
    const OutletValues single = ReadOutletValues(one);
    const std::vector<std::string> b = SplitLines(AlternativeText(one, single, 1, 2));
    EXPECT_EQ(b[11], "POOLDATA  ELEV      1005      1011      1008                1000      NH");
    EXPECT_EQ(b[12], one[12]);
    EXPECT_EQ(b[13], "BTMWIDTH  FEET      60");

    // Upstream records are copied unchanged.
    std::vector<std::string> upstream = DamFile("1010      1012", "40        60");
    // Index 3 lies in the subwatershed's element, ahead of the structure. Neither the reading nor
    // the rewriting may take this record for the outlet's.
    upstream.insert(upstream.begin() + 3, "ASCREST   ELEV      900       901");
    const std::string text = AlternativeText(upstream, ReadOutletValues(upstream), 1, 1);
    EXPECT_NE(text.find("ASCREST   ELEV      900       901\r\n"), std::string::npos);
}

TEST(OutletValues, ExtensionOfTakesTheTextAfterTheFirstDot) {
    EXPECT_EQ(ExtensionOf("run.out"), "out");
    EXPECT_EQ(ExtensionOf("run.out.bak"), "out.bak");
    EXPECT_EQ(ExtensionOf("run"), "");
}

// Gives each test a project folder, written to as "proj/" and addressed through In(), with the
// summary already loaded. Store() refers to the session's own store, so it shows the state after
// the latest build or load.
class BuildFileTest : public test::ProjectTest {
protected:
    // The store as opening the project leaves it.
    BuildFileTest() { LoadSummary(session); }
    void WriteDam(const std::string& name, const std::vector<std::string>& lines) { Write("proj/" + name, Crlf(lines)); }
    const SummaryStore& Store() { return session.runs.summary; }
};

TEST_F(BuildFileTest, TwoCrestsAndThreeBottomWidthsGiveSixRuns) {
    WriteDam("dam1.kcf", DamFile("1010      1012", "40        60        80"));
    // Leftovers of a single run under the same name. The build with alternatives must clear the
    // outputs but leave notes.txt, which no run writes.
    Write("proj/dam1.out", "an earlier single run");
    Write("proj/dam1/H001.PHY", "an earlier single run");
    Write("proj/dam1/notes.txt", "mine");
    SimulateWith({2, 1});
    ASSERT_TRUE(BuildFile(session, In("dam1.kcf")));
    EXPECT_TRUE(fakes.messages.shown.empty());
    ASSERT_EQ(fakes.processes.requests.size(), 6u);
    const char* letters = "abcdef";
    // The requests come in letter order, one control file apiece from the dam1 folder, and the
    // pieces of a run go to a folder named by its letter.
    for (int k = 0; k < 6; ++k) {
        const std::string letter(1, letters[k]);
        EXPECT_EQ(fakes.processes.requests[static_cast<std::size_t>(k)].arguments[0], In("dam1/" + letter + ".kcf"));
        EXPECT_TRUE(Exists("proj/dam1/" + letter + "/H001.PHY")) << letter;
        EXPECT_TRUE(Exists("proj/dam1/" + letter + "/O002.TOU")) << letter;
    }
    // e is the fifth run: crest 2 with width 2, since (2 - 1) * 3 + 2 = 5.
    EXPECT_EQ(SplitLines(Read("proj/dam1/e.kcf"))[12], "ASCREST   ELEV      1012");
    EXPECT_EQ(SplitLines(Read("proj/dam1/e.kcf"))[13], "BTMWIDTH  FEET      60");
    // With alternatives the data file is copied into dam1, beside the control files that are run
    // there, and it stays; the project folder gets no copy.
    EXPECT_EQ(Read("proj/dam1/ASFILE"), Read("install/ASFILE"));
    EXPECT_FALSE(Exists("proj/ASFILE"));
    EXPECT_FALSE(Exists("proj/dam1.out"));
    EXPECT_FALSE(Exists("proj/dam1/H001.PHY"));
    EXPECT_EQ(Read("proj/dam1/notes.txt"), "mine");
    ASSERT_EQ(Store().SummaryRowCount(), 6);
    // Rows count from 0, so row 3 is d, the second crest with the first width. The row's name
    // joins folder and letter with a backslash.
    EXPECT_EQ(Store().rows[3].name, "dam1\\d");
    EXPECT_EQ(Store().rows[3].values[29], "1012");
    EXPECT_EQ(Store().rows[3].values[31], "40");
    std::vector<std::string> summary = SplitLines(Read("proj/SUMMARY.IDE"));
    // The first line of SUMMARY.IDE is the number of fields, and the runs stand at the end.
    EXPECT_EQ(summary.front(), "47");
    EXPECT_EQ(summary.back(), "\"dam1\\f\"");
    // The progress runs by alternatives, one step for each of the six.
    EXPECT_EQ(fakes.progress.Maximum(), 6);
    EXPECT_EQ(fakes.progress.Value(), 6);

    // Built again as one crest by two widths: the alternatives beyond b go.
    WriteDam("dam1.kcf", DamFile("1010", "40        60"));
    ASSERT_TRUE(BuildFile(session, In("dam1.kcf")));
    EXPECT_TRUE(Exists("proj/dam1/b.kcf"));
    EXPECT_FALSE(Exists("proj/dam1/c.kcf"));
    EXPECT_FALSE(Exists("proj/dam1/f"));
}

TEST_F(BuildFileTest, ASingleRunCopiesTheDataFileForTheRunOnly) {
    WriteDam("plan.KCF", DamFile("1010", "40"));
    // O001 is a piece that the new run writes itself, O007 one that it does not, and folder a is
    // left from a build with alternatives. The first must be replaced and the other two must go.
    Write("proj/plan/O001.TOU", "old");
    Write("proj/plan/O007.TOU", "old");
    Write("proj/plan/a/H001.PHY", "old");
    SimulateWith({2, 1});
    ASSERT_TRUE(BuildFile(session, In("plan.KCF")));
    EXPECT_FALSE(Exists("proj/ASFILE"));
    EXPECT_TRUE(Exists("proj/plan/H002.PHY"));
    EXPECT_TRUE(Exists("proj/plan/O001.TOU"));  // this run's, not taken by the earlier run's going
    EXPECT_NE(Read("proj/plan/O001.TOU"), "old");
    EXPECT_FALSE(Exists("proj/plan/O007.TOU"));  // no element of this run
    EXPECT_FALSE(Exists("proj/plan/a"));
    ASSERT_EQ(Store().SummaryRowCount(), 1);
    EXPECT_EQ(Store().rows[0].name, "plan");
    EXPECT_EQ(SplitLines(Read("proj/SUMMARY.IDE")).back(), "\"plan\"");

    // A project's own ASFILE is left where it is.
    Write("proj/ASFILE", "the project's own");
    ASSERT_TRUE(BuildFile(session, In("plan.KCF")));
    EXPECT_EQ(Read("proj/ASFILE"), "the project's own");
}

// The summary table's order, by column ("1") or by row ("2"), is the user's setting: "2" until
// the user picks the other. A project without SUMMARY.IDE fails its summary's load when it is
// opened; the build after it keeps the order the user has, and writes no "1" the user never chose.
TEST_F(BuildFileTest, ABuildAfterASummaryThatFailedToLoadKeepsTheUsersOrder) {
    WriteDam("plan.KCF", DamFile("1010", "40"));
    SimulateWith({2, 1});
    // The empty string stands for a setting that was never stored, which must act as "2".
    for (const char* chosen : {"", "1", "2"}) {
        SCOPED_TRACE(*chosen ? chosen : "never chosen");
        if (*chosen)
            session.settings().Set("SummaryFields", "summaryOrder", chosen);
        else
            session.settings().Remove("SummaryFields", "summaryOrder");
        // The build at the end of each pass writes SUMMARY.IDE, so it has to go again before the
        // next load can fail.
        std::filesystem::remove(In("SUMMARY.IDE"));
        session.runs.summary = SummaryStore{};  // as the program starts
        fakes.messages.shown.clear();
        EXPECT_FALSE(LoadSummary(session));  // the project opened
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].text, "Unable to load Summary File");
        const std::string order = *chosen ? chosen : "2";
        EXPECT_EQ(Store().SummaryOrderSetting, order);
        ASSERT_TRUE(BuildFile(session, In("plan.KCF")));
        EXPECT_EQ(SplitLines(Read("proj/SUMMARY.IDE")).back(), "\"plan\"");
        // The fallback "2" makes a missing setting pass too. What must not turn up is a "1" in the
        // passes where the user did not choose it.
        EXPECT_EQ(session.settings().Get("SummaryFields", "summaryOrder", "2"), order);
        EXPECT_EQ(Store().SummaryOrderSetting, order);
    }
    // By Column picked on the field selection turns the order at once, and Cancel leaves it so:
    // the build keeps the pick.
    session.settings().Remove("SummaryFields", "summaryOrder");
    std::filesystem::remove(In("SUMMARY.IDE"));
    session.runs.summary = SummaryStore{};
    EXPECT_FALSE(LoadSummary(session));
    SummaryFieldSelection fields;
    EXPECT_FALSE(fields.Open(session));  // no SUMMARY.IDE to show
    // The selection could not be opened, yet the order changes at this call, and the Cancel after
    // it does not take it back.
    fields.SetByColumn(session, true);
    EXPECT_TRUE(fields.Cancel(session));
    ASSERT_TRUE(BuildFile(session, In("plan.KCF")));
    // The fallback is empty here, so the check passes only if "1" was really stored.
    EXPECT_EQ(session.settings().Get("SummaryFields", "summaryOrder", ""), "1");
    EXPECT_EQ(Store().SummaryOrderSetting, "1");
}

TEST_F(BuildFileTest, ARunWritesOverTheEarlierRunsFilesAsIfItWroteThemAnew) {
    // The earlier run's listing is the longer: what is written over it must not keep its end.
    std::vector<std::string> longer = DamFile("1010", "40");
    // Twenty extra note lines go into the first control file. The second file lacks them, so its
    // listing is shorter than the one it replaces.
    longer.insert(longer.begin() + 3, 20, "*         a note that makes the earlier listing longer");
    WriteDam("plan.kcf", longer);
    SimulateWith({2, 1});
    ASSERT_TRUE(BuildFile(session, In("plan.kcf")));
    // Maps file names to contents for what lies directly in the plan folder. The map is sorted by
    // name, which gives the list of names at the end of the test a fixed order.
    auto contents = [this] {
        std::map<std::string, std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(In("plan")))
            found[entry.path().filename().string()] = Read("proj/plan/" + entry.path().filename().string());
        return found;
    };
    const auto earlier = contents();
    // A partly written file under a temporary name. The next build must remove it, as the list of
    // names below shows, and must leave notes.txt.
    Write("proj/plan/O002.TOU.korvatmp123456", "left by a build cut short");
    Write("proj/plan/notes.txt", "mine");
    WriteDam("plan.kcf", DamFile("1020", "40"));
    ASSERT_TRUE(BuildFile(session, In("plan.kcf")));
    const auto written = contents();
    // Guards the comparison below: had the second run not changed this piece, equal contents would
    // prove nothing.
    EXPECT_NE(written.at("O001.TOU"), earlier.at("O001.TOU"));

    // The same run into a folder that holds nothing of an earlier one writes the same.
    std::filesystem::remove_all(In("plan"));
    Write("proj/plan/notes.txt", "mine");
    ASSERT_TRUE(BuildFile(session, In("plan.kcf")));
    EXPECT_EQ(contents(), written);
    std::vector<std::string> names;
    for (const auto& [name, bytes] : written) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"H001.PHY", "H002.PHY", "O001.TOU", "O002.TOU", "notes.txt"}));
}

TEST_F(BuildFileTest, ARunWithoutSummaryValuesIsReported) {
    WriteDam("plan.kcf", DamFile("1010", "40"));
    // Summary values from an earlier run, under both spellings of the extension. The simulated run
    // writes none, so either file would be taken for its result if it were still there.
    Write("proj/plan.dis", "stale values of an earlier run");
    Write("proj/PLAN.DIS", "stale values under another case");
    SimulateWith({1}, 0, false);
    EXPECT_FALSE(BuildFile(session, In("plan.kcf")));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Unable to build the summary file for plan.");
    EXPECT_EQ(fakes.messages.shown[0].title, "Error Message");
    EXPECT_FALSE(Exists("proj/plan.dis"));
    EXPECT_FALSE(Exists("proj/PLAN.DIS"));

    fakes.messages.shown.clear();
    SimulateWith({1}, -1);
    EXPECT_FALSE(BuildFile(session, In("plan.kcf")));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    // rfind with position 0 tests how the text starts; more may follow the sentence.
    EXPECT_EQ(fakes.messages.shown[0].text.rfind("Unable to build the summary file for plan.", 0), 0u);
}

TEST_F(BuildFileTest, AFailedAlternativeEndsTheBuild) {
    WriteDam("dam1.kcf", DamFile("1010      1012", "40        60        80"));
    SimulateWith({1});
    // Copied before run is replaced, because the new function calls the old one for the other
    // alternatives.
    auto simulate = fakes.processes.run;
    fakes.processes.run = [simulate](const ProcessRequest& r) {
        // For c the process reports a normal end with code 0 but writes nothing, so the failure
        // can be noticed only from the absent outputs.
        if (r.arguments[0].find("c.kcf") != std::string::npos) return ProcessOutcome{true, 0, ""};
        return simulate(r);
    };
    EXPECT_FALSE(BuildFile(session, In("dam1.kcf")));
    // a, b and c were started; d, e and f were not, since the build ends at the first failure.
    EXPECT_EQ(fakes.processes.requests.size(), 3u);
    // The run of c left nothing: no listing to cut and no summary values.
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown[0].text.rfind("Parse Output File Error: ", 0), 0u);
    EXPECT_EQ(fakes.messages.shown[1].text, "Unable to build the summary file for c.");
    // One line for the count and 47 for the fields, with no line for a run.
    EXPECT_EQ(SplitLines(Read("proj/SUMMARY.IDE")).size(), 48u);  // not rewritten
    // The steps of a and b; the failed c does not count.
    EXPECT_EQ(fakes.progress.Value(), 2);

    // After a good build, what the earlier c left is not taken for the failed run's own, and
    // the alternatives the build did not reach keep nothing of theirs.
    auto failing = fakes.processes.run;
    // The working simulator comes back for one full build, so that all six alternatives have
    // outputs before c fails again.
    fakes.processes.run = simulate;
    ASSERT_TRUE(BuildFile(session, In("dam1.kcf")));
    ASSERT_TRUE(Exists("proj/dam1/c.dis"));
    fakes.processes.run = failing;
    fakes.messages.shown.clear();
    EXPECT_FALSE(BuildFile(session, In("dam1.kcf")));
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown[1].text, "Unable to build the summary file for c.");
    // Includes d and f, which the second build never started: their files are from the good build
    // and would look like results of the current control file.
    for (const char* gone : {"c.dis", "c.out", "c/O001.TOU", "c/H001.PHY", "d.kcf", "d.dis", "d", "f.out", "f"})
        EXPECT_FALSE(Exists(std::string("proj/dam1/") + gone)) << gone;
    EXPECT_TRUE(Exists("proj/dam1/b/O001.TOU"));
    // The two alternatives that ended before the failure keep their rows.
    ASSERT_EQ(Store().SummaryRowCount(), 2);
    EXPECT_EQ(Store().rows[1].name, "dam1\\b");
}

TEST_F(BuildFileTest, FilesThatCannotBeBuiltAreRefusedWithAMessage) {
    WriteDam("sub/plan.kcf", DamFile("1010", "40"));
    WriteDam(".kcf", DamFile("1010", "40"));
    WriteDam("plan", DamFile("1010", "40"));
    std::vector<std::string> twice = DamFile("1010", "40        60");
    twice.insert(twice.begin() + 13, "BTMWIDTH  FEET      70");
    WriteDam("twice.kcf", twice);
    Write("elsewhere/far.kcf", Crlf(DamFile("1010", "40")));
    SimulateWith({1});
    // In turn: a file in a subfolder, a name with nothing before the dot, a name without
    // extension, an outlet with two width records, a file outside the project and one that does
    // not exist. Each gives exactly one message, and none starts the simulator.
    for (const std::string& file : {In("sub/plan.kcf"), In(".kcf"), In("plan"), In("twice.kcf"), P("elsewhere/far.kcf"),
                                    In("missing.kcf")}) {
        fakes.messages.shown.clear();
        EXPECT_FALSE(BuildFile(session, file)) << file;
        EXPECT_EQ(fakes.messages.shown.size(), 1u) << file;
    }
    EXPECT_TRUE(fakes.processes.requests.empty());
    // Without the installed data file even a good control file is refused, and the message names
    // that file.
    std::filesystem::remove(P("install/ASFILE"));
    fakes.messages.shown.clear();
    WriteDam("good.kcf", DamFile("1010", "40"));
    EXPECT_FALSE(BuildFile(session, In("good.kcf")));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_NE(fakes.messages.shown[0].text.find("ASFILE"), std::string::npos);
}

TEST_F(BuildFileTest, BuildingTheOpenFileCaptionsTheSchematicsRuns) {
    WriteDam("dam1.kcf", DamFile("1010      1012", "40        60"));
    std::string error;
    // Opens the file as the current one and draws its network first, because the captions belong
    // to the schematic of the open file.
    ASSERT_TRUE(LoadControlFileText(session, In("dam1.kcf"), &error));
    ASSERT_TRUE(GenerateTopoGraph(session, session.project.ControlFileText, false));
    session.project.CurrentControlFile = In("dam1.kcf");
    session.network.runs.Reset();
    SimulateWith({1});
    ASSERT_TRUE(BuildFile(session, In("dam1.kcf")));
    // Captions count from 0. Two crests by two widths make four runs, so index 3 is crest 1012
    // with width 60 and index 4 is unused.
    EXPECT_EQ(session.network.runs.RunCaption[3], "Crest: 1012, BW: 60");
    EXPECT_FALSE(session.network.runs.Visible[4]);
}

TEST_F(BuildFileTest, DeletingRunOutputsRemovesOnlyWhatRunsProduce) {
    // A mix of run outputs and their neighbours. The extension's case makes no difference, since
    // dam1.OUT goes, but a name must end in the output's extension: dam1.out.bak stays.
    for (const char* f : {"dam1.OUT", "dam1.dg4", "dam1.kcf", "dam1.dg3", "dam1.err", "dam1.out.bak", "plan.v2.dis",
                          "dam1/H001.PHY", "dam1/O001.TOU", "dam1/a.kcf", "dam1/a.out", "dam1/ASFILE", "dam1/notes.txt",
                          "dam1/sub/keep.txt"})
        Write(std::string("proj/") + f, "x");
    Write("outside.dhy", "outside");
    // The link bears the name of a run output. It must be left alone, and so must the file that it
    // points to.
    std::filesystem::create_symlink(P("outside.dhy"), In("dam1.dhy"));
    DeleteRunOutputs(session, "dam1");
    // The run's own name has a dot in it, so plan.v2.dis has to be matched against the whole of
    // "plan.v2".
    DeleteRunOutputs(session, "plan.v2");
    for (const char* gone : {"dam1.OUT", "dam1.dg4", "plan.v2.dis", "dam1/H001.PHY", "dam1/O001.TOU", "dam1/a.kcf",
                             "dam1/a.out", "dam1/ASFILE"})
        EXPECT_FALSE(Exists(std::string("proj/") + gone)) << gone;
    for (const char* kept : {"dam1.kcf", "dam1.dg3", "dam1.err", "dam1.out.bak", "dam1/notes.txt", "dam1/sub/keep.txt",
                             "dam1.dhy"})
        EXPECT_TRUE(Exists(std::string("proj/") + kept)) << kept;
    EXPECT_EQ(Read("outside.dhy"), "outside");
    // Names that would lead out of the project do nothing.
    Write("victim.out", "x");
    // A name with a way up out of the folder, and an empty one. Neither may delete anything,
    // inside the project or beside it.
    DeleteRunOutputs(session, "../victim");
    DeleteRunOutputs(session, "");
    EXPECT_TRUE(Exists("victim.out"));
    EXPECT_TRUE(Exists("proj/SUMMARY.IDE"));
}

TEST_F(BuildFileTest, ARunNeverWritesThroughALinkOutOfTheProject) {
    WriteDam("plan.kcf", DamFile("1010", "40"));
    const std::vector<std::string> outputs = {"out", "dis", "dhy", "drg",
                                              "dem", "dg1", "dg5", "dg6"};
    std::vector<std::string> theirs;
    for (const std::string& extension : outputs)
        theirs.push_back("plan." + extension);
    theirs.insert(theirs.end(), {"H001.PHY", "O001.TOU", "plan.dsp"});
    for (const std::string& file : theirs)
        Write("outside/" + file, "theirs");
    // The condition k + 3 < size leaves out the last three names, which are linked separately
    // below: one beside the control file, one in the run's folder and one as a hard link.
    for (std::size_t k = 0; k + 3 < theirs.size(); ++k)
        std::filesystem::create_symlink(P("outside/" + theirs[k]), In(theirs[k]));
    std::filesystem::create_symlink(P("outside/H001.PHY"), In("H001.PHY"));
    std::filesystem::create_directory(In("plan"));
    std::filesystem::create_symlink(P("outside/O001.TOU"), In("plan/O001.TOU"));
    // A hard link is no symlink and cannot be told by its type, so the check that matters for
    // plan.dsp is that the outside file still reads "theirs".
    std::filesystem::create_hard_link(P("outside/plan.dsp"), In("plan.dsp"));
    // A simulator that writes all its outputs, following whatever stands at their names.
    SimulateWith({2, 1});
    auto simulate = fakes.processes.run;
    fakes.processes.run = [simulate](const ProcessRequest& r) {
        // ofstream opens what a link points to, so a link still standing when the process starts
        // would let "ours" land in the outside file.
        for (const char* extension : {"dhy", "drg", "dem", "dg1", "dg5", "dg6", "dsp"})
            std::ofstream(RunOutputPath(r.arguments[0], extension), std::ios::binary) << "ours";
        return simulate(r);
    };
    ASSERT_TRUE(BuildFile(session, In("plan.kcf")));
    EXPECT_TRUE(fakes.messages.shown.empty());
    for (const std::string& file : theirs)
        EXPECT_EQ(Read("outside/" + file), "theirs") << file;
    for (const char* file :
         {"plan.out", "plan.dhy", "plan.dg6", "plan/H001.PHY", "plan/O001.TOU", "plan.dsp"})
        EXPECT_FALSE(std::filesystem::is_symlink(In(file))) << file;
    EXPECT_EQ(Read("proj/plan.dg6"), "ours");
    // The simulator's H001.PHY is expected under plan/, where the build files it.
    EXPECT_EQ(Read("proj/plan/H001.PHY"), "H\r\n");
    ASSERT_EQ(Store().SummaryRowCount(), 1);
    EXPECT_EQ(Store().rows[0].name, "plan");
}

// The element files in a run's output folder.
std::vector<std::string> ElementFiles(const std::string& folder) {
    // The error code keeps a missing folder from throwing; the list is then empty, which is what
    // the tests on removed folders compare with.
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
        names.push_back(it->path().filename().string());
    return names;
}

// The files directly in a folder, by name.
std::vector<std::string> FilesIn(const std::string& folder) {
    // Sorted, because a directory is listed in no fixed order. Subfolders are left out, and a
    // missing folder throws here.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(BuildFileTest, AFullDiskWhileFilingLeavesNoRunRecordedAsGood) {
    const std::string full = ": No space left on device";
    struct Case {
        std::string
            runType;  // column 71 of the header: "F" single event, "L" auxiliary spillway only
        std::string failing;
        std::string message;
    } cases[] = {
        {"B", "O001.TOU", "Parse Output File Error: Unable to write " + In("plan/O001.TOU") + full},
        {"B", "O002.TOU", "Parse Output File Error: Unable to write " + In("plan/O002.TOU") + full},
        {"F", "plan.dis", "Parse Output File Error: Unable to write " + In("plan.dis") + full},
        {"L", "plan.dis", "Parse Output File Error: Unable to write " + In("plan.dis") + full},
        {"B", "H001.PHY",
         "Unable to build plan.kcf: Unable to move " + In("H001.PHY") + " to " +
             In("plan/H001.PHY") + full},
    };
    SimulateWith({2, 1});
    // The simulator on a disk that is filling: its graph files come out short or empty.
    fakes.processes.run = [simulate = fakes.processes.run](const ProcessRequest& request) {
        ProcessOutcome outcome = simulate(request);
        // The text breaks off in the middle of a record, and the files after it are only opened,
        // which leaves them empty.
        std::ofstream(RunOutputPath(request.arguments[0], "dhy"), std::ios::binary) << " CREEK   HYD\r\n STR";
        for (const char* extension : {"drg", "dem", "dg1", "dg5", "dg6"})
            std::ofstream(RunOutputPath(request.arguments[0], extension), std::ios::binary);
        return outcome;
    };
    // Files beside the control file that are no output of its runs.
    Write("proj/plan.err", "the checker's messages");
    Write("proj/plan.v2.out", "another file's");
    Write("proj/notes.dhy", "mine");
    for (const Case& c : cases) {
        WriteDam("plan.kcf", DamFile("1010", "40", c.runType));
        // The good run gives the failing one something to lose: a summary row and filed pieces
        // that must not outlive it.
        ASSERT_TRUE(BuildFile(session, In("plan.kcf"))) << c.failing;  // a good run first
        ASSERT_EQ(SplitLines(Read("proj/SUMMARY.IDE")).back(), "\"plan\"");
        fakes.messages.shown.clear();
        {
            // The largest size_t leaves the room unlimited, so the write of the named file is the
            // only one to fail. The block ends the fault before the checks read and write files.
            DiskFault disk(static_cast<std::size_t>(-1), c.failing);
            EXPECT_FALSE(BuildFile(session, In("plan.kcf"))) << c.failing;
        }
        ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.failing;
        EXPECT_EQ(fakes.messages.shown[0].title, "Error Message");
        EXPECT_EQ(fakes.messages.shown[0].text, c.message);
        // Nothing of the run is left to be taken for its results.
        EXPECT_EQ(Store().SummaryRowCount(), 0) << c.failing;
        EXPECT_FALSE(Exists("proj/plan.dis")) << c.failing;
        EXPECT_EQ(ElementFiles(In("plan")), std::vector<std::string>{}) << c.failing;
        // Nor is anything the run wrote beside the control file, whole or cut short, nor the
        // folder the filing made for it.
        EXPECT_FALSE(Exists("proj/plan")) << c.failing;
        EXPECT_EQ(FilesIn(project), (std::vector<std::string>{"ASFILE", "SUMMARY.IDE", "notes.dhy", "owner", "plan.err",
                                                              "plan.kcf", "plan.v2.out"}))
            << c.failing;
        LoadSummary(session);
        EXPECT_EQ(Store().SummaryRowCount(), 0);
        // The expected summary is the count 47 and the field numbers 0 to 46, with no line for a
        // run.
        std::vector<std::string> fields = {"47"};
        for (int k = 0; k < 47; ++k)
            fields.push_back(std::to_string(k));
        EXPECT_EQ(Read("proj/SUMMARY.IDE"), Crlf(fields))
            << c.failing;  // the run is gone from it too
    }
}

TEST_F(BuildFileTest, ADiskThatFillsInTheSecondAlternativeEndsTheBuildThere) {
    WriteDam("dam1.kcf", DamFile("1010", "40        60        80"));
    SimulateWith({2, 1});
    // A full build first, so that the sizes of the files can be read from disk for the sum below.
    ASSERT_TRUE(BuildFile(session, In("dam1.kcf")));
    // Room for the data file, alternative a with its pieces and the file of b, and a little more.
    std::size_t room = 10;
    for (const char* file :
         {"dam1/ASFILE", "dam1/a.kcf", "dam1/a/O001.TOU", "dam1/a/O002.TOU", "dam1/b.kcf"})
        room += Read(std::string("proj/") + file).size();
    // Drops the three requests of the good build, so that the count below is for the second build
    // alone.
    fakes.processes.requests.clear();
    {
        DiskFault disk(room);
        EXPECT_FALSE(BuildFile(session, In("dam1.kcf")));
    }
    // b ran and failed while its pieces were filed; c was not started.
    EXPECT_EQ(fakes.processes.requests.size(), 2u);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Parse Output File Error: Unable to write " +
                                                In("dam1/b/O001.TOU") +
                                                ": No space left on device");
    EXPECT_EQ(ElementFiles(In("dam1/b")), std::vector<std::string>{});
    EXPECT_FALSE(Exists("proj/dam1/b.dis"));
    EXPECT_FALSE(Exists("proj/dam1/b.out"));  // nothing the failed run wrote stays
    EXPECT_TRUE(Exists("proj/dam1/a.out"));
    EXPECT_TRUE(Exists("proj/dam1/a/O002.TOU"));
    // Loads the store again from SUMMARY.IDE, so the row of a is shown to be on disk and not just
    // in memory.
    LoadSummary(session);
    ASSERT_EQ(Store().SummaryRowCount(), 1);
    EXPECT_EQ(Store().rows[0].name, "dam1\\a");
    EXPECT_EQ(SplitLines(Read("proj/SUMMARY.IDE")).back(), "\"dam1\\a\"");
}

TEST_F(BuildFileTest, RebuildAllGoesOnAfterAFailedFile) {
    std::vector<std::string> twice = DamFile("1010", "40");
    // The second width record makes a.kcf refused before a process starts. The one message is for
    // it, and the one request is for b.KCF, whose extension in capitals is found as well.
    twice.insert(twice.begin() + 13, "BTMWIDTH  FEET      70");
    WriteDam("a.kcf", twice);
    WriteDam("b.KCF", DamFile("1010", "40"));
    SimulateWith({1});
    RebuildAll(session);
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
    ASSERT_EQ(fakes.processes.requests.size(), 1u);
    EXPECT_EQ(fakes.processes.requests[0].arguments[0], In("b.KCF"));
    EXPECT_EQ(session.runs.currentFile, In("b.KCF"));
    // The working directory is the project folder when the rebuild has ended.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(project));
}

}  // namespace
}  // namespace korva
