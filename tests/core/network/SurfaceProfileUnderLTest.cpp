// Under run type L a structure's chain shows the auxiliary spillway's surface profile screen and
// never the crest screen with its data format. What the user enters on the profile screen is
// stored, asks nothing, walks back with Next and reaches the checker; a block without a profile
// gains none as it is stored again and again.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "app/FileCommands.h"
#include "app/GlobalDataScreen.h"
#include "core/network/SweepSupport.h"
#include "support/CaseNames.h"
#include "support/ScratchDir.h"

namespace korva::test {
namespace {

namespace fs = std::filesystem;

// A box typed into and left, as the user does it.
void Type(ScreenModel& screen, const std::string& box, const std::string& text) {
    screen.TextEdited(box, text);
    EXPECT_FALSE(screen.Leave(box).failed()) << screen.FormName() << " " << box;
}

// Cells of a table typed through its view.
void TypeCells(ScreenModel& screen, const std::string& grid,
               const std::vector<std::tuple<int, int, std::string>>& cells) {
    for (const auto& [row, col, text] : cells) screen.Grid(grid).SetText(row, col, text);
    screen.TableEdited(grid);
}

// What the user enters on each screen of a new structure's chain under run type L9 before pressing
// Next: enough for every screen's check, a surface profile with a topsoil fill depth whose crest is
// two points long, surface conditions that begin and end with the profile, one material, and
// (`topsoilFill`) that material as the topsoil fill.
void Enter(ScreenModel& screen, bool topsoilFill) {
    const std::string form = screen.FormName();
    if (form == "WSDfrmWatershedInfo") {
        Type(screen, "txtWatershedId", "DL");
        Type(screen, "txtDrainage", "2.5");
    } else if (form == "WSDfrmHydrographTable") {
        Type(screen, "txtConst", "0.5");
        TypeCells(screen, "grdTable", {{1, 1, "0"}, {2, 1, "50"}, {3, 1, "120"}, {4, 1, "40"}, {5, 1, "0"}});
    } else if (form == "STRfrmValleyElev") {
        Type(screen, "txtElevation", "1100");
    } else if (form == "STRfrmAuxSurfProfile") {
        Type(screen, "txtTopsoil", "0.5");
        Type(screen, "txtUserLabel", "CREST PROFILE");
        TypeCells(screen, "grdTable",
                  {{1, 1, "0"}, {2, 1, "1110"}, {1, 2, "50"}, {2, 2, "1112"}, {1, 3, "100"}, {2, 3, "1112"},
                   {1, 4, "150"}, {2, 4, "1108"}});
    } else if (form == "STRfrmAuxSurfCondition") {
        Type(screen, "txtEnd", "100");
        Type(screen, "txtDiaSurface", "0.1");
        TypeCells(screen, "grdTable",
                  {{1, 1, "0"}, {1, 2, "150"}, {1, 3, "5.6"}, {1, 4, "0.8"}, {1, 5, "1"}, {1, 6, "2"}});
    } else if (form == "STRfrmAuxCross") {
        Type(screen, "txtSide", "3");
        Type(screen, "txtBottom", "50");
    } else if (form == "STRfrmMaterial") {
        Type(screen, "txtDescript", "ROCK");
        Type(screen, "txtPlastic", "10");
        Type(screen, "txtDry", "105");
        Type(screen, "txtHead", "0.8");
        Type(screen, "txtPercent", "25");
        Type(screen, "txtRepresent", "0.5");
        TypeCells(screen, "grdTable", {{1, 1, "0"}, {2, 1, "1100"}, {1, 2, "150"}, {2, 2, "1100"}});
    } else if (form == "STRfrmTopAndGen" && topsoilFill) {
        screen.Click("optIn(0)");
        Type(screen, "materNum(0)", "1");
    }
}

// The checker program run on the file `name` in `dir`: each message of the message file it
// writes, as "code word" (the message's code and the keyword of the record it is about).
std::vector<std::string> CheckerMessages(const fs::path& dir, const std::string& name) {
    const std::string command =
        "cd '" + dir.string() + "' && '" + KORVA_INSTALL_DIR + "/Vetra' " + name + " < /dev/null > console.txt 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream file(dir / (fs::path(name).stem().string() + ".ERR"), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    std::vector<std::string> lines = LinesOf(text);
    EXPECT_FALSE(lines.empty()) << "no message file";
    std::vector<std::string> messages;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // Code, element, screen, row and field in 10 columns each; the keyword in the next 10.
        const std::string& m = lines[i];
        messages.push_back(Trim(FieldView(m, 1, 10)) + " " + Trim(FieldView(m, 51, 60)));
    }
    if (!lines.empty()) {
        EXPECT_EQ(Trim(lines[0]), std::to_string(messages.size())) << text;
    }
    return messages;
}

struct NewStructureCase {
    const char* name;
    bool topsoilFill;
    // The checker's messages about the saved file.
    std::vector<std::string> messages;
};

void PrintTo(const NewStructureCase& c, std::ostream* os) { *os << c.name; }

class NewStructureUnderL : public testing::TestWithParam<NewStructureCase> {};

// A new file under run type L9 with a new structure, every screen of its chain entered and left by
// Next: the store asks nothing and the block holds the profile as typed; the saved file walks back
// with Next byte for byte; the checker passes it, or names the topsoil fill the user left out.
TEST_P(NewStructureUnderL, StoresTheProfileTypedOnItsScreen) {
    const NewStructureCase& c = GetParam();
    OpenFile f("");
    NewControlFile(f.session);
    auto& global = f.session.screens.Get<GlobalDataScreen>();
    global.Activate();
    global.Click("optSPECIAL");
    ASSERT_TRUE(global.BeforeLeave(LeaveBy::Next));
    ASSERT_EQ(f.session.job.RunTypeLetter + f.session.job.RunTypeDigit, "L9");
    f.slot = AddElementNextTo(f.session, kStructure, 0, false);
    ASSERT_NE(f.slot, 0);
    f.Edit();
    ASSERT_TRUE(f.Bring(FirstScreenOf(f.kind)));
    std::vector<std::string> shown;
    bool stored = false;
    for (int step = 0; step < 32 && f.Front() && !stored; ++step) {
        ScreenModel& screen = *f.Front();
        shown.push_back(f.front);
        Enter(screen, c.topsoilFill);
        const NavTarget target = screen.NextTarget();
        f.fakes.messages.shown.clear();
        ASSERT_TRUE(screen.BeforeLeave(LeaveBy::Next))
            << f.front << ": " << (f.fakes.messages.shown.empty() ? "" : f.fakes.messages.shown[0].text);
        if (target.kind == NavTarget::Kind::Store) {
            f.front.clear();
            UpdateElementRecords(f.session, f.slot, f.kind);
            stored = true;
        } else {
            ASSERT_EQ(target.kind, NavTarget::Kind::Screen) << f.front;
            ASSERT_TRUE(f.Bring(target.screen)) << target.screen;
        }
    }
    ASSERT_TRUE(stored);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "STRfrmAuxSurfProfile"), shown.end());
    EXPECT_EQ(std::find(shown.begin(), shown.end(), "STRfrmAScrest"), shown.end());
    EXPECT_TRUE(Questions(f).empty()) << Asked(Questions(f));
    const std::vector<std::string> lines = LinesOf(f.Block());
    const auto head = std::find(lines.begin(), lines.end(), "ASSPRFL   41        0.5                 CREST PROFILE");
    ASSERT_NE(head, lines.end()) << f.Block();
    ASSERT_GE(std::distance(head, lines.end()), 4) << f.Block();
    EXPECT_EQ(*(head + 1), "          0         1110      50        1112      100       1112");
    EXPECT_EQ(*(head + 2), "          150       1108");
    EXPECT_EQ(*(head + 3), "ENDTABLE");

    const std::string saved = ControlFileBytes(f.session);
    OpenFile again(saved);
    ASSERT_TRUE(again.opened);
    // The file's one element (under run type L the structure table, which names it, is not shown).
    const std::vector<int> slots = SweptSlots({}, again, {kStructure});
    ASSERT_EQ(slots.size(), 1u);
    again.slot = slots[0];
    ExpectTheWalkGivesItBack(again, again.Block());
    EXPECT_EQ(again.stoppedAt, "");
    EXPECT_EQ(ControlFileBytes(again.session), saved);

    ScratchDir scratch;
    {
        std::ofstream out(scratch.Path() / "NEWL9.KCF", std::ios::binary);
        out << saved;
    }
    EXPECT_EQ(CheckerMessages(scratch.Path(), "NEWL9.KCF"), c.messages);
}

const NewStructureCase kNewStructureCases[] = {
    {"EveryScreenEntered", true, {}},
    // "Topsoil Fill selected on ASSPRFL but no material #11 entered on ASMATERIAL."
    {"TopsoilFillLeftOut", false, {"3207 ASSPRFL"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, NewStructureUnderL, testing::ValuesIn(kNewStructureCases), CaseNames());

// A file under run type L whose structures hold no surface profile: each structure, left by the
// Schematic button of its first screen, and left so again in the file saved, stores the same
// block and asks nothing the second time; walked with Next, it gives its block back.
struct StoredAgainCase {
    const char* file;     // under tests/data
    const char* runType;  // put in the header; "" keeps the file's own
};

void PrintTo(const StoredAgainCase& c, std::ostream* os) { *os << c.file << " " << c.runType; }

class StoredAgainUnderL : public testing::TestWithParam<StoredAgainCase> {};

// The element in `slot` of `f`, opened and left by the Schematic button of its first screen.
void LeaveFromFirstScreen(OpenFile& f, int slot) {
    f.slot = slot;
    f.Edit();
    ASSERT_TRUE(f.Bring(FirstScreenOf(f.kind)));
    ASSERT_TRUE(f.Store());
}

TEST_P(StoredAgainUnderL, GivesItsBlockBack) {
    const StoredAgainCase& c = GetParam();
    std::string bytes = ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/" + c.file).value_or("");
    ASSERT_FALSE(bytes.empty()) << c.file;
    if (*c.runType) bytes = WithRunType(bytes, c.runType);
    const OpenFile opened(bytes);
    ASSERT_TRUE(opened.opened);
    const std::vector<int> slots = SweptSlots({}, opened, {kStructure});
    ASSERT_FALSE(slots.empty());
    for (int slot : slots) {
        OpenFile first(bytes);
        const std::string id = first.session.elements.ElementID[static_cast<std::size_t>(slot)];
        SCOPED_TRACE(id);
        LeaveFromFirstScreen(first, slot);
        const std::string saved = ControlFileBytes(first.session);
        OpenFile again(saved);
        ASSERT_TRUE(again.opened);
        const int at = again.SlotOf(id);
        ASSERT_NE(at, 0);
        const std::string block = again.session.elements.ElementText[static_cast<std::size_t>(at)];
        LeaveFromFirstScreen(again, at);
        EXPECT_TRUE(Questions(again).empty()) << Asked(Questions(again));
        EXPECT_EQ(again.Block(), block);
        EXPECT_EQ(ControlFileBytes(again.session), saved);
        ExpectTheWalkGivesItBack(again, block);
    }
}

const StoredAgainCase kStoredAgainCases[] = {
    {"sweep/raintables-and-hydrographs-B3.KCF", "L9"},
    {"network/settle/areal-correction-under-L.KCF", ""},
    {"network/settle/inlet-template-under-L.KCF", ""},
};

INSTANTIATE_TEST_SUITE_P(Files, StoredAgainUnderL, testing::ValuesIn(kStoredAgainCases), CaseNames());

}  // namespace
}  // namespace korva::test
