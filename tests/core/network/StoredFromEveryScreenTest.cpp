// An element left from any screen of its walk stores the block that a walk on with Next, typing
// nothing, stores. Every structure, subwatershed and reach of the sweep's own fixtures, under each of
// the run types A1, B2, B3, C3, H4, I8 and L9 put in the file's header, is first walked with Next
// from its first screen to the end of its chain (every question answered Yes), which gives the block
// due and the screens of the walk. Then, each on a file of its own, the element is opened again,
// brought forward with Next to each screen of that walk in turn and left there by the Schematic
// button (each question answered Yes): the block stored must be the walk's, and the file saved so,
// opened again and its element walked with Next, asks nothing and gives its bytes back. A walk that
// a screen's own check stops before the end (a table the run type leaves incomplete) stores no block
// due, and is counted, not compared.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "app/GlobalDataScreen.h"
#include "core/network/SweepSupport.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

// The element walked with Next from its first screen to the end of its chain: the screens it was
// shown, in order. False where a screen's check kept the walk from the end.
bool WalkWithNext(OpenFile& f, std::vector<std::string>& forms) {
    f.Edit();
    f.Bring(FirstScreenOf(f.kind));
    for (int step = 0; step < 48 && f.Front(); ++step) {
        forms.push_back(f.front);
        ScreenModel* screen = f.Front();
        const NavTarget target = screen->NextTarget();
        if (target.kind == NavTarget::Kind::None) break;
        if (!screen->BeforeLeave(LeaveBy::Next)) break;
        if (target.kind == NavTarget::Kind::Store) {
            f.front.clear();
            UpdateElementRecords(f.session, f.slot, f.kind);
            return true;
        }
        if (!f.Bring(target.screen)) break;
    }
    return false;
}

class StoredFromEveryScreen : public testing::TestWithParam<RunTypeFile> {};

TEST_P(StoredFromEveryScreen, StoresTheBlockTheWalkWithNextStores) {
    const RunTypeFile& c = GetParam();
    const std::string bytes = RunTypeFileBytes(c);
    const OpenFile opened(bytes);
    ASSERT_TRUE(opened.opened);
    SweepFailures failures;
    int stores = 0;
    int stopped = 0;
    const SweepFile file{c.name, "", c.runType, 0};
    for (int slot : SweptSlots(file, opened, {kStructure, kSubwatershed, kReach})) {
        OpenFile walk(bytes);
        walk.slot = slot;
        std::vector<std::string> forms;
        const std::string id = walk.Id();
        if (!WalkWithNext(walk, forms)) {
            ++stopped;
            continue;
        }
        const std::string due = walk.Block();
        for (const std::string& form : forms) {
            OpenFile f(bytes);
            f.slot = slot;
            f.Edit();
            const std::string where = id + ", from " + form;
            if (f.Walk(form) != Route::Next) {
                failures.Add("not reached", where, "Next does not lead to the screen again");
                continue;
            }
            ++stores;
            if (!f.Store()) {
                failures.Add("not stored", where, "the Schematic button did not store the element");
                continue;
            }
            if (f.Block() != due) {
                failures.Add("another block", where, "stored\n" + f.Block() + "\n  the walk with Next stored\n" + due);
                continue;
            }
            // The file saved so, opened again, its element walked with Next.
            const std::string saved = ControlFileBytes(f.session);
            OpenFile again(saved);
            again.slot = again.SlotOf(id);
            if (!again.opened || again.slot == 0) {
                failures.Add("walk back", where, "the saved file does not open with the element");
                continue;
            }
            again.Edit();
            if (!again.WalkToTheEnd()) {
                failures.Add("walk back", where, "the walk again did not store the element");
                continue;
            }
            if (!Questions(again).empty() || ControlFileBytes(again.session) != saved)
                failures.Add("walk back", where,
                             "the saved file walked again with Next:" + Asked(Questions(again)) + "\n  stored\n" +
                                 again.Block());
        }
    }
    EXPECT_TRUE(failures.Empty()) << failures.Report(stores) << stopped << " walks stopped by a check";
}

INSTANTIATE_TEST_SUITE_P(Files, StoredFromEveryScreen, testing::ValuesIn(RunTypeFiles()), CaseNames());

// The run type chosen on the global data screen by its options, left with Next.
void ChooseRunType(OpenFile& f, const char* option, const char* runType) {
    auto& global = f.session.screens.Get<GlobalDataScreen>();
    global.Activate();
    if (!global.Value(option)) global.Click(option);
    ASSERT_TRUE(global.BeforeLeave(LeaveBy::Next));
    ASSERT_EQ(f.session.job.RunTypeLetter + f.session.job.RunTypeDigit, runType);
}

// The example switched to a single event: W1, left by the Schematic button of its first screen, is
// stored with the storm the storm rainfall screen gives, which no one saw: the store names what
// that screen puts in before anything else, No keeps the element as it was, and Yes stores the
// block a walk with Next stores, which walks back unchanged.
TEST(StoredFromAnEarlierScreen, NamesWhatAScreenNeverShownPutsIn) {
    const std::string text = ReadFileBytes(ExamplePath()).value_or("");
    std::string due;
    {
        OpenFile walk(text);
        ChooseRunType(walk, "optSINGLE", "I8");
        walk.slot = walk.SlotOf("W1");
        walk.Edit();
        ASSERT_TRUE(walk.WalkToTheEnd());
        due = walk.Block();
    }
    EXPECT_NE(due.find("\r\nSTORM                         24"), std::string::npos) << due;
    EXPECT_NE(due.find("\r\nGO,STORM            TYPE2"), std::string::npos) << due;
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        OpenFile f(text);
        ChooseRunType(f, "optSINGLE", "I8");
        f.slot = f.SlotOf("W1");
        const std::string held = f.Block();
        f.Edit();
        ASSERT_TRUE(f.Bring(FirstScreenOf(f.kind)));
        f.fakes.messages.answers = {answer, MessageAnswer::Yes, MessageAnswer::Yes};
        ASSERT_TRUE(f.Store());
        const std::vector<ShownMessage> asked = Questions(f);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked[0].text,
                  "Storing the Subwatershed \"W1\" puts in values from screens that were not shown:\n"
                  "On the \"Storm Rainfall Data\" screen:\n"
                  "Standard Distribution: BELM 24 hr Type II\n"
                  "Storm Duration: 24\n"
                  "Store the element with them?\n\n"
                  "Yes stores the element with the values put in. No keeps the element as it was before it was opened.");
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(asked.size(), 1u);
            EXPECT_EQ(f.Block(), held);
            continue;
        }
        EXPECT_EQ(f.Block(), due);
        ExpectTheWalkGivesItBack(f, f.Block());
    }
}

// The example switched to a single event, S1 entered at its pool data screen as the error table
// enters it (the first screen shown, then the pool data screen) or by the GoTo menu, and left by
// the Schematic button: the storm screen before it, which no one saw, is left as Next leaves it,
// its values named by the put-in question, and Yes stores the block a walk with Next from the first
// screen stores, which walks back unchanged.
TEST(StoredFromAnEarlierScreen, EnteredAtAMiddleScreenStoresWhatNextStores) {
    const std::string text = ReadFileBytes(ExamplePath()).value_or("");
    std::string due;
    {
        OpenFile walk(text);
        ChooseRunType(walk, "optSINGLE", "I8");
        walk.slot = walk.SlotOf("S1");
        walk.Edit();
        ASSERT_TRUE(walk.WalkToTheEnd());
        due = walk.Block();
    }
    EXPECT_NE(due.find("\r\nSTORM                         24"), std::string::npos) << due;
    for (const bool byMenu : {false, true}) {
        SCOPED_TRACE(byMenu ? "GoTo" : "error table");
        OpenFile f(text);
        ChooseRunType(f, "optSINGLE", "I8");
        f.slot = f.SlotOf("S1");
        f.Edit();
        ASSERT_TRUE(f.Bring(FirstScreenOf(f.kind)));
        if (byMenu)
            ASSERT_TRUE(f.GoTo(ScreenItemOf("STRfrmPoolData")));
        else
            ASSERT_TRUE(f.Bring("STRfrmPoolData"));
        ASSERT_TRUE(f.Store());
        const std::vector<ShownMessage> asked = Questions(f);
        ASSERT_FALSE(asked.empty());
        EXPECT_NE(asked[0].text.find("puts in values from screens that were not shown:\n"
                                     "On the \"Storm Rainfall Data\" screen:\n"),
                  std::string::npos)
            << asked[0].text;
        EXPECT_EQ(f.Block(), due);
        ExpectTheWalkGivesItBack(f, f.Block());
    }
}

// Switched to run type L9, W2 of a file of entered hydrographs needs one hydrograph, number 9: left
// from its information screen, it is stored as the walk with Next stores it, its first hydrograph
// as HYD 9 and the others named as they go, and walks back unchanged.
TEST(StoredFromAnEarlierScreen, TakesTheHydrographsTheRunTypeNeeds) {
    const std::string text =
        WithRunType(ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/sweep/raintables-and-hydrographs-B3.KCF").value_or(""),
                    "L9");
    OpenFile f(text);
    f.slot = f.SlotOf("W2");
    f.Edit();
    ASSERT_TRUE(f.Bring(FirstScreenOf(f.kind)));
    ASSERT_TRUE(f.Store());
    const std::vector<ShownMessage> asked = Questions(f);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].text.find("HYD       3                   Stability design hydrograph of W2"), std::string::npos);
    EXPECT_NE(asked[0].text.find("HYD       5                   Freeboard hydrograph of W2"), std::string::npos);
    EXPECT_NE(f.Block().find("\r\nHYD       9                   Principal spillway hydrograph of W2"), std::string::npos)
        << f.Block();
    EXPECT_EQ(f.Block().find("\r\nHYD       1 "), std::string::npos) << f.Block();
    ExpectTheWalkGivesItBack(f, f.Block());
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

// The control files of the test data and the example project.
std::vector<std::string> EveryFixtureFile() {
    namespace fs = std::filesystem;
    std::vector<std::string> files = {ExamplePath()};
    for (const auto& entry : fs::recursive_directory_iterator(KORVA_TEST_DATA_DIR)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".KCF" || ext == ".kcf")) files.push_back(entry.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// A clean file (one the program writes: each element walked with Next from its first screen to the
// end of its chain, typing nothing, shows no message and the file saved gives its bytes back) asks
// nothing either when each element is left at once by the Schematic button of its first screen, and
// gives its bytes back.
TEST(CleanFiles, LeftAtOnceFromTheFirstScreenAskNothingAndComeBackByteForByte) {
    int clean = 0;
    for (const std::string& path : EveryFixtureFile()) {
        const std::string bytes = ReadFileBytes(path).value_or("");
        OpenFile walk(bytes);
        if (!walk.opened) continue;
        const SweepFile file{path, path, "", 0};
        const std::vector<int> slots = SweptSlots(file, walk, {kStructure, kSubwatershed, kReach, kBifurcationPoint});
        if (slots.empty()) continue;
        bool walkedClean = true;
        for (int slot : slots) {
            walk.slot = slot;
            walk.Edit();
            walkedClean = walk.WalkToTheEnd() && walk.fakes.messages.shown.empty();
            if (!walkedClean) break;
        }
        if (!walkedClean || ControlFileBytes(walk.session) != bytes) continue;
        ++clean;
        OpenFile f(bytes);
        for (int slot : slots) {
            f.slot = slot;
            f.Edit();
            ASSERT_TRUE(f.Bring(FirstScreenOf(f.kind)));
            EXPECT_TRUE(f.Store()) << path << ", " << f.Id();
            EXPECT_TRUE(f.fakes.messages.shown.empty()) << path << ", " << f.Id() << Asked(f.fakes.messages.shown);
        }
        EXPECT_EQ(ControlFileBytes(f.session), bytes) << path;
    }
    std::cout << clean << " clean files" << std::endl;
    EXPECT_GE(clean, 40);
}

}  // namespace
}  // namespace korva::test
