// What the user types into a box, or clicks, is the user's: a value typed over a box that two
// records carry (a raintable's duration and the GO record's, the base flow of BASEFLOW and STORM,
// an exit channel length of ASDATA and ASEXIT) and the maintenance code's check box, ticked,
// unticked, or ticked and unticked again, are asked about by no question, and the element stored so
// walks back with Next unchanged.
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/network/SweepSupport.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

struct TypedCase {
    const char* name;
    const char* file;  // under tests/data
    const char* id;
    const char* form;
    std::function<void(ScreenModel&)> act;
    // What no question may hold.
    std::vector<std::string> unasked;
    // Records of the stored block, as they stand (blanks at their end aside).
    std::vector<std::string> stores;
    // A line of the file replaced before it is opened ("" for none), and its replacement.
    const char* line = "";
    const char* with = "";
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

void Type(ScreenModel& screen, const char* box, const char* text) {
    screen.TextEdited(box, text);
    ASSERT_FALSE(screen.Leave(box).failed()) << box;
}

const char* const kGoHyd = "GO,HYD    L                                       ";

const TypedCase kCases[] = {
    {"RaintableDurationTyped", "sweep/raintables-and-hydrographs-B3.KCF", "W1", "WSDfrmRainfallTable",
     [](ScreenModel& s) { Type(s, "txtDuration", "12"); },
     {"Duration in Hours"},
     {"RAINTABLE R1        12        DESIGN STORM OF TWELVE ROWS", "GO,DESIGN           R1        12"}},
    {"BaseFlowTyped", "network/fullwidth/single-storm.KCF", "W1", "WSDfrmWatershed",
     [](ScreenModel& s) { Type(s, "txtBaseFlow", "2.5"); },
     {"Base Flow"},
     {"BASEFLOW            2.5", "STORM                         24.1234567                    2.5"}},
    {"ExitChannelLengthTyped", "network/roundtrip/exit-point-not-yet-given.KCF", "S1", "STRfrmAuxLength",
     [](ScreenModel& s) { Type(s, "txtExit", "301.25"); },
     {"ASDATA, columns 31-40", "Exit Channel Length"},
     {}},
    {"MaintenanceCodeTickedAndUnticked", "structure/walk_L.KCF", "DL", "STRfrmAuxSurfCondition",
     [](ScreenModel& s) {
         s.Click("MaintenanceCheck");
         s.Click("MaintenanceCheck");
     },
     {"Use Maintenance Code for Integrity"},
     {kGoHyd}},
    {"MaintenanceCodeUntickedWhereTheFileHoldsIt", "structure/walk_L.KCF", "DL", "STRfrmAuxSurfCondition",
     [](ScreenModel& s) {
         ASSERT_TRUE(s.Value("MaintenanceCheck"));
         s.Click("MaintenanceCheck");
     },
     {"Use Maintenance Code for Integrity", "GO,HYD, columns 41-50"},
     {kGoHyd},
     kGoHyd,
     "GO,HYD    L                             1         "},
};

class TypedAndClicked : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedAndClicked, IsAskedAboutByNoQuestionAndWalksBack) {
    const TypedCase& c = GetParam();
    std::string text = ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/" + c.file).value_or("");
    if (*c.line) {
        const std::size_t at = text.find(c.line);
        ASSERT_NE(at, std::string::npos) << c.line;
        text.replace(at, std::string_view(c.line).size(), c.with);
    }
    OpenFile f(text);
    ASSERT_TRUE(f.opened);
    f.slot = f.SlotOf(c.id);
    ASSERT_NE(f.slot, 0);
    f.Edit();
    ASSERT_NE(f.Walk(c.form), Route::None);
    c.act(*f.Front());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(f.Store());
    for (const ShownMessage& m : Questions(f))
        for (const std::string& unasked : c.unasked) EXPECT_EQ(m.text.find(unasked), std::string::npos) << m.text;
    const std::vector<std::string> lines = LinesOf(f.Block());
    for (const std::string& record : c.stores)
        EXPECT_NE(std::find(lines.begin(), lines.end(), TrimRight(record)), lines.end()) << record << "\n" << f.Block();
    ExpectTheWalkGivesItBack(f, f.Block());
}

INSTANTIATE_TEST_SUITE_P(Values, TypedAndClicked, testing::ValuesIn(kCases), CaseNames());

// A store that gives the element back as it was held leaves the file as unchanged as it was: the
// maintenance code's box ticked and unticked again, and the element left by the Schematic button,
// marks nothing that Check File or Open would offer to save. Left ticked, the block changes and the
// file does; a change made elsewhere before the visit keeps the file changed.
TEST(TypedAndClickedBack, AStoreThatGivesTheBlockBackLeavesTheFileAsUnchangedAsItWas) {
    const std::string text = ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/structure/walk_L.KCF").value_or("");
    struct Case {
        bool clickedBack;
        bool changedBefore;
        bool changedAfter;
    };
    for (const Case c : {Case{true, false, false}, Case{false, false, true}, Case{true, true, true}}) {
        OpenFile f(text);
        ASSERT_TRUE(f.opened);
        f.slot = f.SlotOf("DL");
        if (c.changedBefore) f.session.project.DataChanged = true;
        ASSERT_EQ(bool(f.session.project.DataChanged), c.changedBefore);
        const std::string held = f.Block();
        f.Edit();
        ASSERT_EQ(f.Walk("STRfrmAuxSurfCondition"), Route::Next);
        f.Front()->Click("MaintenanceCheck");
        if (c.clickedBack) f.Front()->Click("MaintenanceCheck");
        EXPECT_TRUE(f.session.project.DataChanged);
        ASSERT_TRUE(f.Store());
        if (c.clickedBack) {
            EXPECT_TRUE(Questions(f).empty()) << Asked(Questions(f));
            EXPECT_EQ(f.Block(), held);
        }
        EXPECT_EQ(bool(f.session.project.DataChanged), c.changedAfter)
            << "clicked back " << c.clickedBack << ", changed before " << c.changedBefore;
    }
}

}  // namespace
}  // namespace korva::test
