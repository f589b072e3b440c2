// What the user types into a box, or clicks, is the user's, and so is what the screens work out from
// it: a value typed over a box that two records carry (a raintable's duration and the GO record's,
// the base flow of BASEFLOW and STORM, an exit channel length of ASDATA and ASEXIT), a value typed on
// one screen that another screen's box mirrors (the quick return flow of the principal spillway's
// hydrograph, which the watershed data carry), a cell typed over whose value another record or cell
// repeats (the structure table's elevation of no discharge, POOLDATA's crest; a reach's ending, the
// beginning of the reach below it), a row taken out with the ending the next beginning repeats, and
// the maintenance code's check box, ticked, unticked, or ticked and unticked again, are asked about
// by no question, whether the element is left by the Schematic button or by Next to the end of its
// chain, and the element stored so walks back with Next unchanged. A choice clicked back gives back
// what its click emptied.
#include <algorithm>
#include <functional>
#include <memory>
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

// A cell of the screen's table typed over through the table's view.
void TypeCell(ScreenModel& screen, int row, int col, const char* text) {
    screen.Grid("grdTable").SetText(row, col, text);
    screen.TableEdited("grdTable");
}

// The table's own Delete Row at a row, as its Edit menu runs it.
void DeleteRow(ScreenModel& screen, int row) {
    GridModel& table = screen.Grid("grdTable");
    table.row = table.rowSel = row;
    table.col = table.colSel = 1;
    ASSERT_TRUE(screen.DeleteTableRow("grdTable", *screen.CellEditingOf("grdTable")));
}

const char* const kTwentyReaches = "sweep/surface-conditions-of-twenty-rows.KCF";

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
    {"QuickReturnFlowTypedOnTheHydrographTable", "network/fullwidth/structure-coordinates.KCF", "DAMCOORD12",
     "WSDfrmHydrographTable", [](ScreenModel& s) { Type(s, "txtQuickRet", "1.37346"); },
     {"Quick Ret. Flow"},
     {"WSDATA    1A1       75.12345671234.567891.23456789          1.37346"}},
    {"ElevationOfNoDischargeTyped", "", "S1", "STRfrmStructureTable",
     [](ScreenModel& s) { TypeCell(s, 1, 1, "999.0"); },
     {"POOLDATA", "1000.0"},
     {"                    999.0               0.0                 0.0",
      "POOLDATA  ELEV                999.0     1008.0                        N"}},
    {"EndingTypedAboveAChainedBeginning", kTwentyReaches, "DC", "STRfrmAuxSurfCondition",
     [](ScreenModel& s) { TypeCell(s, 2, 2, "16"); },
     {"Reach Station Beginning"},
     {"          7.5       16        4.4       0.6       2         1.5",
      "          16        22.5      5.6       0.8       1         2"}},
    {"RowDeletedAboveAChainedBeginning", kTwentyReaches, "DC", "STRfrmAuxSurfCondition",
     [](ScreenModel& s) { DeleteRow(s, 5); },
     {"Reach Station Beginning"},
     {"          22.5      30        4.4       0.6       2         1.5",
      "          30        45        4.4       0.6       2         1.5"}},
};

class TypedAndClicked : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedAndClicked, IsAskedAboutByNoQuestionAndWalksBack) {
    const TypedCase& c = GetParam();
    std::string text = ReadFileBytes(*c.file ? std::string(KORVA_TEST_DATA_DIR) + "/" + c.file : ExamplePath()).value_or("");
    if (*c.line) {
        const std::size_t at = text.find(c.line);
        ASSERT_NE(at, std::string::npos) << c.line;
        text.replace(at, std::string_view(c.line).size(), c.with);
    }
    // Left by the Schematic button, and by Next to the end of the chain.
    for (const bool byNext : {false, true}) {
        SCOPED_TRACE(byNext ? "left by Next" : "left by the Schematic button");
        OpenFile f(text);
        ASSERT_TRUE(f.opened);
        f.slot = f.SlotOf(c.id);
        ASSERT_NE(f.slot, 0);
        f.Edit();
        ASSERT_NE(f.Walk(c.form), Route::None);
        c.act(*f.Front());
        if (HasFatalFailure()) return;
        ASSERT_TRUE(byNext ? f.NextToTheEnd() : f.Store());
        for (const ShownMessage& m : Questions(f))
            for (const std::string& unasked : c.unasked) EXPECT_EQ(m.text.find(unasked), std::string::npos) << m.text;
        const std::vector<std::string> lines = LinesOf(f.Block());
        for (const std::string& record : c.stores)
            EXPECT_NE(std::find(lines.begin(), lines.end(), TrimRight(record)), lines.end()) << record << "\n" << f.Block();
        ExpectTheWalkGivesItBack(f, f.Block());
    }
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

// The example's subwatershed W1 under run type A1, whose rainfall screen shows the 100-year rainfall
// 9.8 with the one-day and ten-day rainfalls empty: "Runoff" empties it, and "Point Rainfall" clicked
// back, which hides the row while the ten-day rainfall is empty, gives it back. The element is
// stored as it is stored with nothing clicked, asked the same questions, and walks back unchanged.
TEST(TypedAndClickedBack, AChoiceGivesBackWhatItsClickEmptied) {
    const std::string text = WithRunType(
        ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/sweep/time-and-length-H4.KCF").value_or(""), "A1");
    auto store = [&](bool clicked) {
        auto f = std::make_unique<OpenFile>(text);
        EXPECT_TRUE(f->opened);
        f->slot = f->SlotOf("W1");
        f->Edit();
        EXPECT_NE(f->Walk("WSDfrmRainfall"), Route::None);
        ScreenModel& screen = *f->Front();
        EXPECT_EQ(screen.Text("txtHundred"), "9.8");
        if (clicked) {
            screen.Click("optRunoff");
            EXPECT_EQ(screen.Text("txtHundred"), "");
            screen.Click("optRainfall");
            EXPECT_EQ(screen.Text("txtHundred"), "9.8");
        }
        EXPECT_TRUE(f->Store());
        return f;
    };
    const std::unique_ptr<OpenFile> baseline = store(false);
    const std::unique_ptr<OpenFile> f = store(true);
    std::vector<std::string> asked;
    std::vector<std::string> askedBefore;
    for (const ShownMessage& m : Questions(*f)) asked.push_back(m.text);
    for (const ShownMessage& m : Questions(*baseline)) askedBefore.push_back(m.text);
    EXPECT_EQ(asked, askedBefore);
    EXPECT_EQ(f->Block(), baseline->Block());
    EXPECT_NE(f->Block().find("PDIRECT   1.0                                               9.8"), std::string::npos)
        << f->Block();
    ExpectTheWalkGivesItBack(*f, f->Block());
}

}  // namespace
}  // namespace korva::test
