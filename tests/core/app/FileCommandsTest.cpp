#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Session.h"
#include "app/FileCommands.h"
#include "app/GlobalDataScreen.h"
#include "app/Projects.h"
#include "elements/SaveDispatcher.h"
#include "files/FileIo.h"
#include "network/ControlFileCodec.h"
#include "network/NetworkCommands.h"
#include "runs/RunPaths.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/structure/ValleyElevScreen.h"
#include "screens/watershed/JunctionScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "support/FakeServices.h"
#include "support/ScratchDir.h"

namespace fs = std::filesystem;

namespace korva {
namespace {

const std::string kHeader = "KORVA     01/01/2005WS1       TEST                          1.5       A1";

class FileCommandsTest : public testing::Test {
protected:
    FileCommandsTest() : session(fakes.Get()) {
        fs::create_directories(root / "elsewhere");
        EXPECT_TRUE(CreateProjectDirectory(P("proj")));
        session.project.ProjectDir = P("proj");
    }
    std::string P(const std::string& rel) { return (root / rel).string(); }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(P(rel), std::ios::binary) << text; }
    std::string Read(const std::string& rel) { return ReadFileBytes(P(rel)).value_or("<missing>"); }

    test::ScratchDir scratch;
    fs::path root = scratch.Path();
    test::FakeServices fakes;
    Session session;
};

TEST_F(FileCommandsTest, ImportRewritesTheHeaderAndKeepsTheRest) {
    Write("elsewhere/old.kcf", "PRUXO     12/31/1999WS1       TEST\nSAVMOV    0    101\nENDJOB\n");
    ImportControlFiles(session, {P("elsewhere/old.kcf")});
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(Read("proj/old.kcf"), "KORVA     01/01/2005WS1       TEST\r\nSAVMOV    0    101\r\nENDJOB\r\n");
    EXPECT_EQ(ImportedHeader("KORVA     x"), "KORVA     01/01/2005");
    // A lone CR ends a record as CR LF and LF do.
    Write("elsewhere/mac.kcf", "PRUXO     12/31/1999WS1       TEST\rSAVMOV    0    101\rENDJOB\r");
    ImportControlFiles(session, {P("elsewhere/mac.kcf")});
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(Read("proj/mac.kcf"), "KORVA     01/01/2005WS1       TEST\r\nSAVMOV    0    101\r\nENDJOB\r\n");
}

TEST_F(FileCommandsTest, AnInvalidSourceIsRefusedBeforeTheProjectIsTouched) {
    Write("proj/plan.kcf", kHeader + "\r\n");
    Write("proj/plan.out", "results");
    Write("elsewhere/plan.kcf", "NOTKORVA  01/01/2005\r\n");
    Write("elsewhere/next.kcf", kHeader + "\r\n");
    fakes.messages.answers = {MessageAnswer::Yes};
    ImportControlFiles(session, {P("elsewhere/plan.kcf"), P("elsewhere/next.kcf")});
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown[0].text, "The file plan.kcf already exists. Do you want to replace it?");
    EXPECT_EQ(fakes.messages.shown[1].text, "Invalid Import File");
    EXPECT_EQ(Read("proj/plan.kcf"), kHeader + "\r\n");  // the old file and its outputs stay
    EXPECT_EQ(Read("proj/plan.out"), "results");
    EXPECT_FALSE(fs::exists(P("proj/next.kcf")));  // later files are not imported
}

TEST_F(FileCommandsTest, ReplacingRemovesOnlyTheOldFilesRunOutputs) {
    Write("proj/plan.kcf", "old\r\n");
    for (const char* f : {"plan.out", "plan.DIS", "plan.ERR", "plan.v2.kcf", "plan.v2.out", "plan.notes", "planB.out"})
        Write(std::string("proj/") + f, "x");
    Write("elsewhere/plan.kcf", kHeader + "\r\n");
    fakes.messages.answers = {MessageAnswer::Yes};
    ImportControlFiles(session, {P("elsewhere/plan.kcf")});
    EXPECT_EQ(Read("proj/plan.kcf"), kHeader + "\r\n");
    for (const char* gone : {"plan.out", "plan.DIS", "plan.ERR"}) EXPECT_FALSE(fs::exists(P("proj/") + gone)) << gone;
    for (const char* kept : {"plan.v2.kcf", "plan.v2.out", "plan.notes", "planB.out"})
        EXPECT_TRUE(fs::exists(P("proj/") + kept)) << kept;
}

TEST_F(FileCommandsTest, ImportSkipsTheSameFileAndARefusedReplacement) {
    Write("proj/same.kcf", kHeader + "\r\n");
    Write("proj/kept.kcf", "kept\r\n");
    Write("elsewhere/kept.kcf", kHeader + "\r\n");
    Write("elsewhere/my plan.kcf", kHeader + "\r\n");
    fakes.messages.answers = {MessageAnswer::No};
    ImportControlFiles(session, {P("proj/same.kcf"), P("elsewhere/kept.kcf"), P("elsewhere/my plan.kcf")});
    EXPECT_EQ(fakes.messages.shown[0].title, "Import Error");
    EXPECT_EQ(Read("proj/kept.kcf"), "kept\r\n");
    EXPECT_EQ(Read("proj/my plan.kcf"), kHeader + "\r\n");  // a name with blanks is one file
}

TEST_F(FileCommandsTest, OpenFileChecksTheFolderAndTheName) {
    Write("elsewhere/out.kcf", kHeader + "\r\n");
    EXPECT_FALSE(OpenControlFile(session, P("elsewhere/out.kcf")));
    EXPECT_EQ(fakes.messages.shown.back().text, "First, you must import the file into the current KORVA project directory.");
    EXPECT_TRUE(session.project.FileNamed);
    EXPECT_FALSE(OpenControlFile(session, P("proj/missing.kcf")));
    EXPECT_EQ(fakes.messages.shown.back().text, "Invalid Filename");
    EXPECT_FALSE(OpenControlFile(session, ""));
}

TEST_F(FileCommandsTest, NewSaveAsAndOpenRoundTrip) {
    session.project.DataChanged = true;
    NewControlFile(session);
    EXPECT_TRUE(session.project.NewFileFlag);
    EXPECT_FALSE(session.project.DataChanged);
    // The schematic starts empty.
    EXPECT_EQ(session.network.NumImages, 0);
    for (int slot = 1; slot <= ElementTree::MaxElements; ++slot) ASSERT_FALSE(session.network.IsLive(slot)) << slot;
    auto& g = session.screens.Get<GlobalDataScreen>();
    EXPECT_TRUE(g.Value("optBELMGX14"));
    EXPECT_FALSE(g.Value("boxPSGX14"));
    g.SetCheck("boxPSGX14", true);
    g.SetText("txtTitle", "Round trip");

    fakes.files.answers = {P("proj/Saved.KCF")};
    ASSERT_TRUE(SaveControlFileAs(session));
    EXPECT_EQ(fakes.files.requests.back().fileName, "Korva.KCF");
    EXPECT_FALSE(session.project.NewFileFlag);
    EXPECT_TRUE(session.project.FileNamed);
    // Saved before any element is added: the header and the job's end, and it opens again.
    const std::string saved = Read("proj/Saved.KCF");
    EXPECT_EQ(saved.substr(0, 20), "KORVA     01/01/2005");
    EXPECT_NE(saved.find("\r\nENDJOB\r\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("STRUCTURE"), std::string::npos) << saved;

    ASSERT_TRUE(OpenControlFile(session, P("proj/Saved.KCF")));
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(session.network.NumImages, 0);
    EXPECT_EQ(session.screens.Get<GlobalDataScreen>().Text("txtTitle"), "Round trip");
    // Save As under the same name asks before replacing; a second save gives the same bytes.
    fakes.files.answers = {P("proj/Saved.KCF")};
    fakes.messages.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(SaveControlFileAs(session));
    EXPECT_EQ(fakes.messages.shown.back().title, "Save As...");
    EXPECT_EQ(Read("proj/Saved.KCF"), saved);
}

// A new file saved before its design option was chosen has no run type, whatever the file open
// before it had: its header ends with the drainage area, and it opens and saves back so.
TEST_F(FileCommandsTest, ANewFileHasNoRunTypeUntilOneIsChosen) {
    Write("proj/Old.KCF", kHeader + "\r\nENDJOB\r\n");
    ASSERT_TRUE(OpenControlFile(session, P("proj/Old.KCF")));
    ASSERT_EQ(session.job.RunTypeLetter + session.job.RunTypeDigit, "A1");
    NewControlFile(session);
    EXPECT_EQ(session.job.RunTypeLetter + session.job.RunTypeDigit, "");
    AddElement(session, kSubwatershed);
    // Undo puts the network back without a word and without a run type.
    AddElement(session, kStructure);
    Undo(session);
    EXPECT_EQ(session.network.NumImages, 1);
    EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text;
    EXPECT_EQ(session.job.RunTypeLetter + session.job.RunTypeDigit, "");
    fakes.files.answers = {P("proj/New.KCF")};
    ASSERT_TRUE(SaveControlFileAs(session));
    const std::string saved = Read("proj/New.KCF");
    EXPECT_EQ(saved.find("\r\n"), 70u) << saved;

    fakes.messages.shown.clear();
    ASSERT_TRUE(OpenControlFile(session, P("proj/New.KCF")));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Invalid KORVA Record...Run Type not specified in columns 71-72.");
    EXPECT_EQ(session.job.RunTypeLetter + session.job.RunTypeDigit, "");
    fakes.files.answers = {P("proj/New.KCF")};
    fakes.messages.answers = {MessageAnswer::Yes};
    ASSERT_TRUE(SaveControlFileAs(session));
    EXPECT_EQ(Read("proj/New.KCF"), saved);
}

// Undo takes back the network and the header's watershed ID and title, never a run type chosen
// after the snapshot: the snapshot's header without a run type, or with another one, leaves the
// run type and the design option of the global data screen as they stand, without a word, and
// the save writes them.
TEST_F(FileCommandsTest, UndoKeepsTheRunTypeChosenAfterItsSnapshot) {
    const std::string dam = "SAVMOV    0    101\r\nSAVMOV    101  1" + std::string(54, ' ') +
                            "1\r\nSTRUCTURE S1\r\nSAVMOV    2    101  1                   S1\r\nENDJOB\r\n";
    struct Case {
        const char* name;
        std::string header;
        std::vector<const char*> clicks;
        const char* runType;
        const char* option;
        std::vector<std::string> checked;
    };
    const Case cases[] = {
        {"no run type, then SINGLE EVENT", kHeader.substr(0, 70), {"optSINGLE"}, "I8", "optSINGLE", {}},
        {"A1, then both GX-14 boxes", kHeader, {"boxSDHGX14"}, "B3", "optBELMGX14", {"boxPSGX14", "boxSDHGX14"}},
        {"A1, then Q47", kHeader, {"optBELMQ47"}, "H4", "optBELMQ47", {"boxQ47"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("proj/Dam.KCF", c.header + "\r\n" + dam);
        session.project.DataChanged = false;
        ASSERT_TRUE(OpenControlFile(session, P("proj/Dam.KCF")));
        AddElement(session, kSubwatershed);
        ASSERT_EQ(session.network.NumImages, 2);
        auto& g = session.screens.Get<GlobalDataScreen>();
        for (const char* control : c.clicks) g.Click(control);
        g.SetText("txtTitle", "Typed after the add");
        ASSERT_TRUE(g.BeforeLeave(LeaveBy::Next));
        ASSERT_EQ(session.job.RunTypeLetter + session.job.RunTypeDigit, c.runType);

        fakes.messages.shown.clear();
        Undo(session);
        EXPECT_EQ(session.network.NumImages, 1);
        EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text;
        EXPECT_EQ(session.job.RunTypeLetter + session.job.RunTypeDigit, c.runType);
        EXPECT_TRUE(g.Value(c.option));
        for (const char* box : {"boxPSGX14", "boxSDHGX14", "boxPS", "boxQ47", "boxSD"})
            EXPECT_EQ(g.Value(box), std::count(c.checked.begin(), c.checked.end(), box) == 1) << box;
        EXPECT_EQ(g.Text("txtTitle"), "TEST");
        const std::string saved = ControlFileBytes(session);
        EXPECT_EQ(saved.substr(0, saved.find("\r\n")).substr(60), std::string(10, ' ') + c.runType);
    }
}

// New File and Open File begin a schematic: its GoTo item is offered at once, before the
// schematic is first shown; a refused file leaves the menu as it was.
TEST_F(FileCommandsTest, NewAndOpenFileOfferTheSchematicInTheGoToMenu) {
    const GoToItem& schematic = session.goTo.Item(kSchematicItem);
    session.goTo.HideOtherScreens(0);  // as opening the project leaves the menu
    NewControlFile(session);
    EXPECT_TRUE(schematic.visible);
    EXPECT_TRUE(schematic.enabled);
    EXPECT_EQ(schematic.caption, "Watershed Schematic");

    Write("proj/notes.kcf", "Meeting notes\r\n");
    fs::copy_file(std::string(KORVA_TEST_DATA_DIR) + "/network/roundtrip/ten-elements.KCF", P("proj/Ten.KCF"));
    for (const char* file : {"proj/notes.kcf", "proj/Ten.KCF"}) {
        session.goTo.HideOtherScreens(0);
        const bool opened = OpenControlFile(session, P(file));
        EXPECT_EQ(schematic.visible, opened) << file;
    }
    EXPECT_EQ(schematic.caption, "Watershed Schematic");
}

TEST_F(FileCommandsTest, OpeningAFileRemovesItsStaleTemporaryFiles) {
    const std::string good =
        std::string(KORVA_TEST_DATA_DIR) + "/network/roundtrip/ten-elements.KCF";
    Write("proj/dam.KCF", ReadFileBytes(good).value());
    // What saves killed half-way left, beside files of the user's that look alike.
    for (const char* name :
         {"dam.KCF.tmp904211", "dam.KCF.korvatmp000001", "other.KCF.korvatmp000002", "dam.KCF.bak"})
        Write(std::string("proj/") + name, "half");
    ASSERT_TRUE(OpenControlFile(session, P("proj/dam.KCF")));
    EXPECT_EQ(Read("proj/dam.KCF.tmp904211"), "half");
    EXPECT_FALSE(fs::exists(P("proj/dam.KCF.korvatmp000001")));
    EXPECT_EQ(Read("proj/other.KCF.korvatmp000002"),
              "half");  // another file's: its own opening takes it
    EXPECT_EQ(Read("proj/dam.KCF.bak"), "half");
}

TEST_F(FileCommandsTest, TheSaveQuestionStopsOnCancelAndOnACancelledDialog) {
    session.project.DataChanged = false;
    EXPECT_TRUE(AskToSaveChanges(session, SaveQuestion::BeforeExit));
    EXPECT_TRUE(fakes.messages.shown.empty());
    session.project.DataChanged = true;
    fakes.messages.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(AskToSaveChanges(session, SaveQuestion::BeforeExit));
    fakes.messages.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(AskToSaveChanges(session, SaveQuestion::BeforeNewFile));  // the dialog was cancelled
    EXPECT_EQ(fakes.messages.shown.back().text,
              "Do you want to save changes to the current file before creating a new file?");
    fakes.messages.answers = {MessageAnswer::No};
    EXPECT_TRUE(AskToSaveChanges(session, SaveQuestion::BeforeOpenFile));
    EXPECT_EQ(fakes.messages.shown.back().buttons, MessageButtons::YesNo);
}

// Yes to the save question of Exit, New File and Open File, and File > Save As, asks before the
// file chosen in the save dialog is replaced: No keeps that file byte for byte and the open file
// as it stood, changed and under its name, as a cancelled dialog does; Yes writes the network
// over it.
TEST_F(FileCommandsTest, EverySaveAsksBeforeItReplacesAnExistingFile) {
    fs::copy_file(std::string(KORVA_TEST_DATA_DIR) + "/network/roundtrip/ten-elements.KCF", P("proj/Plan.KCF"));
    struct Case {
        const char* what;
        std::function<bool()> save;
        std::vector<MessageAnswer> beforeReplacing;  // the answers that lead to the replace question
        const char* currentAfterYes;                  // the control file once the save is done
    };
    const Case cases[] = {
        {"exit", [&] { return AskToSaveChanges(session, SaveQuestion::BeforeExit); }, {MessageAnswer::Yes},
         "proj/Other.KCF"},
        {"new file", [&] { return AskToSaveChanges(session, SaveQuestion::BeforeNewFile); }, {MessageAnswer::Yes},
         "proj/Other.KCF"},
        {"open file", [&] { return AskToSaveChanges(session, SaveQuestion::BeforeOpenFile); }, {MessageAnswer::Yes},
         "proj/Plan.KCF"},
        {"Save As", [&] { return SaveControlFileAs(session); }, {}, "proj/Other.KCF"},
    };
    const std::string kept = "KORVA     01/01/2005OTHER     ANOTHER DESIGN\r\nENDJOB\r\n";
    for (const Case& c : cases) {
        for (const MessageAnswer replace : {MessageAnswer::No, MessageAnswer::Yes}) {
            SCOPED_TRACE(std::string(c.what) + (replace == MessageAnswer::Yes ? ", Yes" : ", No"));
            Write("proj/Other.KCF", kept);
            ASSERT_TRUE(OpenControlFile(session, P("proj/Plan.KCF")));
            session.project.DataChanged = true;
            const std::string network = ControlFileBytes(session);
            fakes.messages.shown.clear();
            fakes.messages.answers.assign(c.beforeReplacing.begin(), c.beforeReplacing.end());
            fakes.messages.answers.push_back(replace);
            fakes.files.answers = {P("proj/Other.KCF")};

            EXPECT_EQ(c.save(), replace == MessageAnswer::Yes);
            ASSERT_EQ(fakes.messages.shown.size(), c.beforeReplacing.size() + 1);
            const test::ShownMessage& question = fakes.messages.shown.back();
            EXPECT_EQ(question.title, "Save As...");
            EXPECT_EQ(question.text, "The file Other.KCF already exists. Do you want to replace it?");
            EXPECT_EQ(question.icon, MessageIcon::Exclamation);
            EXPECT_EQ(question.buttons, MessageButtons::YesNo);
            if (replace == MessageAnswer::No) {
                EXPECT_EQ(Read("proj/Other.KCF"), kept);
                EXPECT_EQ(session.project.CurrentControlFile, P("proj/Plan.KCF"));
                EXPECT_TRUE(session.project.DataChanged);
            } else {
                EXPECT_EQ(Read("proj/Other.KCF"), network);
                EXPECT_EQ(session.project.CurrentControlFile, P(c.currentAfterYes));
            }
        }
    }
}

TEST_F(FileCommandsTest, ARefusedFileLeavesTheOpenFileItsNetworkAndItsName) {
    const std::string good = std::string(KORVA_TEST_DATA_DIR) + "/network/roundtrip/ten-elements.KCF";
    fs::copy_file(good, P("proj/Ten.KCF"));
    session.project.NewFileFlag = false;  // as the home screen's load leaves it
    ASSERT_TRUE(OpenControlFile(session, P("proj/Ten.KCF")));
    const std::string network = SavedNetwork(session);
    // Text that is no control file, and a control file whose framing names a slot out of range.
    Write("proj/notes.kcf", "Meeting notes\r\nnothing else\r\n");
    std::string bad = ReadFileBytes(good).value_or("");
    bad.replace(bad.find("SAVMOV    2    101  1 "), 22, "SAVMOV    2    101  200");
    Write("proj/bad.kcf", bad);
    const std::pair<const char*, const char*> refusals[] = {{"proj/notes.kcf", "is not a KORVA control file"},
                                                            {"proj/bad.kcf", "The control file cannot be read"}};
    for (const auto& [refused, reason] : refusals) {
        fakes.messages.shown.clear();
        EXPECT_FALSE(OpenControlFile(session, P(refused))) << refused;
        ASSERT_EQ(fakes.messages.shown.size(), 1u) << refused;
        EXPECT_NE(fakes.messages.shown[0].text.find(reason), std::string::npos) << fakes.messages.shown[0].text;
        EXPECT_EQ(session.project.CurrentControlFile, P("proj/Ten.KCF")) << refused;
        EXPECT_EQ(SavedNetwork(session), network) << refused;
    }
    // Save As offers the open file's own name, and writes its network.
    fakes.files.answers = {""};
    EXPECT_FALSE(SaveControlFileAs(session));
    EXPECT_EQ(fakes.files.requests.back().fileName, "Ten.KCF");
}

TEST_F(FileCommandsTest, ANameTypedWithoutExtensionGetsTheControlFileExtension) {
    NewControlFile(session);
    fakes.files.answers = {P("proj/Plan")};
    ASSERT_TRUE(SaveControlFileAs(session));
    EXPECT_EQ(session.project.CurrentControlFile, P("proj/Plan.KCF"));
    EXPECT_TRUE(fs::exists(P("proj/Plan.KCF")));
    EXPECT_FALSE(fs::exists(P("proj/Plan")));
    EXPECT_EQ(WithControlFileExtension("a/plan.v2"), "a/plan.v2");
    EXPECT_EQ(WithControlFileExtension(""), "");
}

// The first Add of a new file makes its outlet, the current element, at the schematic's start.
TEST_F(FileCommandsTest, TheFirstAddOfANewFileMakesTheOutlet) {
    NewControlFile(session);
    session.network.AddUpstream = false;  // either way, the first element is the root
    AddElement(session, kReach);
    const ElementTree& tree = session.network;
    EXPECT_EQ(tree.NumImages, 1);
    ASSERT_TRUE(tree.IsLive(tree.RootIndex));
    EXPECT_EQ(tree.CurrIndex, tree.RootIndex);
    EXPECT_EQ(tree.Node(tree.RootIndex).kind, kReach);
    EXPECT_EQ(tree.Node(tree.RootIndex).state, 'C');
    EXPECT_EQ(tree.Node(tree.RootIndex).left, 50);
    EXPECT_EQ(tree.Node(tree.RootIndex).top, 80);
    AddElement(session, kStructure);
    EXPECT_EQ(tree.NumImages, 2);
    EXPECT_EQ(tree.Node(tree.RootIndex).kind, kStructure);  // added downstream of the reach
}

TEST_F(FileCommandsTest, SavingStoresTheElementWhoseScreensAreOpen) {
    NewControlFile(session);
    AddElement(session, kStructure);  // the outlet
    session.network.Select(session.network.RootIndex);
    AddElement(session, kBifurcationPoint);
    const int junction = session.network.Children(session.network.RootIndex).back();
    session.network.Select(junction);
    AddElement(session, kSubwatershed);  // a junction with nothing upstream would not be saved
    session.elements.CurrentElementType = kBifurcationPoint;
    ASSERT_TRUE(LoadElementRecords(session, junction, kBifurcationPoint));
    session.goTo.SetCurrentScreen(36);
    session.screens.Get<JunctionScreen>().TextEdited("txtJunctionID", "J9");
    ASSERT_TRUE(session.project.DataChanged);

    // Leaving the program with a save writes the junction as its Schematic button stores it.
    fakes.messages.answers = {MessageAnswer::Yes};
    fakes.files.answers = {P("proj/Kept.KCF")};
    ASSERT_TRUE(AskToSaveChanges(session, SaveQuestion::BeforeExit));
    EXPECT_EQ(session.elements.ElementID[static_cast<std::size_t>(junction)], "J9");
    EXPECT_FALSE(session.screens.IsLoaded(JunctionScreen::kFormName));
    EXPECT_NE(Read("proj/Kept.KCF").find("J9"), std::string::npos);
    // Nothing is open now: Save As stores nothing more and writes the same bytes.
    EXPECT_EQ(session.elements.OpenSlot, 0);
}

TEST_F(FileCommandsTest, SavingAsksBeforeTheOpenElementDropsARecordAndKeepsItOnNo) {
    const std::string fixture =
        std::string(KORVA_TEST_DATA_DIR) + "/network/settle/record-a-junction-cannot-hold.KCF";
    fs::copy_file(fixture, P("proj/Fork.KCF"));
    ASSERT_TRUE(OpenControlFile(session, P("proj/Fork.KCF")));
    EXPECT_TRUE(fakes.messages.shown.empty());
    session.network.Select(1);
    session.elements.CurrentElementType = kBifurcationPoint;
    ASSERT_TRUE(LoadElementRecords(session, 1, kBifurcationPoint));
    session.goTo.SetCurrentScreen(36);
    session.project.DataChanged = true;

    // Leaving the program with a save: the junction's screens hold no pool data, and No keeps it.
    // Saved over the file itself, after the question before replacing it.
    fakes.messages.answers = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Yes};
    fakes.files.answers = {P("proj/Fork.KCF")};
    ASSERT_TRUE(AskToSaveChanges(session, SaveQuestion::BeforeExit));
    ASSERT_EQ(fakes.messages.shown.size(), 3u);
    EXPECT_EQ(fakes.messages.shown[1].title, kLostRecordTitle);
    EXPECT_EQ(fakes.messages.shown[2].title, "Save As...");
    EXPECT_NE(Read("proj/Fork.KCF").find("POOLDATA  ELEV      1005.0"), std::string::npos);
    EXPECT_EQ(session.elements.OpenSlot, 0);
}

// No to the store question keeps the element as it was opened and throws its edits away: the
// file counts as changed afterwards only when it was before the element was opened, or when
// something else changed while the element was open.
TEST_F(FileCommandsTest, NoToTheStoreQuestionLeavesTheFileChangedOnlyByWhatElseChanged) {
    // A structure without an auxiliary-spillway analysis, below a subwatershed.
    std::string bytes = ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/structure/walk_B.KCF").value_or("");
    const std::string subwatershed = "SAVMOV    101  1" + std::string(54, ' ') +
                                     "2\r\n"
                                     "WSDATA    1A1W11    78        1.25      0.75                0.0\r\n"
                                     "PDIRECT   1.0       3.2       5.6                           9.8\r\n"
                                     "GO,DESIGN\r\n"
                                     "SAVMOV    2    101  2                   W1\r\n";
    bytes.insert(bytes.find("SAVMOV    101  1"), subwatershed);
    Write("proj/Dam.KCF", bytes);

    struct Case {
        const char* what;
        bool changedBefore;              // the file was changed before the structure was opened
        std::function<void()> meanwhile;  // done while the structure is open
        MessageAnswer answer;
        bool changed;
    };
    auto nothing = [] {};
    const Case cases[] = {
        {"nothing else", false, nothing, MessageAnswer::No, false},
        {"a change before the structure was opened", true, nothing, MessageAnswer::No, true},
        // Yes stores the structure without the floor typed: the block it held, and the file stands
        // as it was.
        {"Yes stores the structure as it was", false, nothing, MessageAnswer::Yes, false},
        {"an element added on the schematic", false, [&] { AddElement(session, kSubwatershed); },
         MessageAnswer::No, true},
        {"the title typed on the global data screen", false,
         [&] { session.screens.Get<GlobalDataScreen>().TextEdited("txtTitle", "UPPER CREEK"); }, MessageAnswer::No,
         true},
        // The climate zone chosen on the structure's screen is written into the subwatershed at
        // once.
        {"the climate zone, which the other element takes", false,
         [&] {
             WatershedDataScreen& data = session.screens.Get<WatershedDataScreen>();
             data.UserSelectItem("cmbClimateZone", 3);
             data.Leave("cmbClimateZone");
             const int w1 = session.network.Node(session.network.RootIndex).child;
             EXPECT_NE(session.elements.ElementText[static_cast<std::size_t>(w1)].find("WSDATA    3"),
                       std::string::npos);
         },
         MessageAnswer::No, true},
    };
    std::vector<test::ShownMessage>& shown = fakes.messages.shown;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(OpenControlFile(session, P("proj/Dam.KCF")));
        const int dam = session.network.RootIndex;
        ASSERT_EQ(session.network.KindOf(dam), kStructure);
        const std::string before = session.elements.ElementText[static_cast<std::size_t>(dam)];
        session.project.DataChanged = c.changedBefore;
        session.network.Select(dam);
        session.elements.CurrentElementType = kStructure;
        ASSERT_TRUE(LoadElementRecords(session, dam, kStructure));
        ASSERT_TRUE(session.screens.Get<AuxCrestScreen>().Value("optNoAnalysis"));
        session.screens.Get<ValleyElevScreen>().TextEdited("txtElevation", "995");
        c.meanwhile();
        shown.clear();
        fakes.messages.answers = {c.answer};
        UpdateElementRecords(session, dam, kStructure);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].title, kLostRecordTitle);
        EXPECT_NE(shown[0].text.find("Elevation of Valley Floor, Feet: 995"), std::string::npos) << shown[0].text;
        EXPECT_EQ(session.elements.ElementText[static_cast<std::size_t>(dam)], before);
        EXPECT_EQ(session.project.DataChanged, c.changed);
        // Opening another file, starting a new one or closing the project asks to save only a
        // change.
        for (SaveQuestion question : {SaveQuestion::BeforeOpenFile, SaveQuestion::BeforeNewFile, SaveQuestion::BeforeExit}) {
            shown.clear();
            fakes.messages.answers = {MessageAnswer::No};
            EXPECT_TRUE(AskToSaveChanges(session, question));
            EXPECT_EQ(shown.size(), c.changed ? 1u : 0u);
        }
    }
}

TEST(RunPaths, MessageFileAndOutputs) {
    EXPECT_EQ(MessageFilePath("/p/plan.KCF"), "/p/plan.err");
    EXPECT_EQ(RunOutputExtensions().size(), 17u);
}

}  // namespace
}  // namespace korva
