// A choice the element's block cannot hold is named as not stored, and the element is stored with
// the choice its block read back shows: a raintable chosen with none entered (on the storm screen
// or on the design storm's tab), entered hydrographs chosen for a structure with none entered, whose
// records read back as the rainfall. The block stored is the one stored with nothing chosen, and the
// saved file walks back with Next asking nothing and giving its bytes back.
#include <ostream>
#include <string>
#include <vector>

#include "core/network/SweepSupport.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

struct NotHeldCase {
    const char* name;
    const char* file;  // under tests/data; "" for the example project
    const char* runType;
    const char* id;
    const char* form;     // the screen of the choice
    const char* option;   // the option chosen
    const char* leaveOn;  // the screen the GoTo menu shows before the Schematic button ("" none)
    const char* named;    // the question's lines
};

void PrintTo(const NotHeldCase& c, std::ostream* os) { *os << c.name; }

const NotHeldCase kCases[] = {
    {"RaintableOnTheStormScreen", "", "I8", "W1", "WSDfrmStormRainfall", "optEnterRainfall", "",
     "hold a value that is not stored while no raintable is entered:\n"
     "On the \"Storm Rainfall Data\" screen:\n"
     "Storm Rainfall Data: Raintable\n"},
    {"RaintableLeftFromItsEmptyTable", "", "I8", "W1", "WSDfrmStormRainfall", "optEnterRainfall",
     "WSDfrmRainfallTable",
     "hold a value that is not stored while no raintable is entered:\n"
     "On the \"Storm Rainfall Data\" screen:\n"
     "Storm Rainfall Data: Raintable\n"},
    {"RaintableOnTheDesignStormTab", "sweep/material-of-twenty-one-points.KCF", "B3", "DC", "WSDfrmRainfall",
     "optEnterRainfall", "",
     "hold a value that is not stored while no raintable is entered:\n"
     "On the \"Rainfall Data\" screen:\n"
     "Rainfall Data: Raintable\n"},
    {"HydrographsOfAStructure", "sweep/raintables-and-hydrographs-B3.KCF", "", "S1", "WSDfrmWatershedInfo",
     "optEnterHydrograph", "",
     "hold a value that is not stored while no hydrograph is entered:\n"
     "On the \"Watershed Information\" screen:\n"
     "Watershed Information: Enter Hydrograph(s)\n"},
};

std::string Bytes(const NotHeldCase& c) {
    const std::string text = *c.file ? ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/" + c.file).value_or("")
                                     : ReadFileBytes(ExamplePath()).value_or("");
    return *c.runType ? WithRunType(text, c.runType) : text;
}

class ChoicesNotHeld : public testing::TestWithParam<NotHeldCase> {};

TEST_P(ChoicesNotHeld, AreNamedAndTheBlockStoredWalksBack) {
    const NotHeldCase& c = GetParam();
    const std::string bytes = Bytes(c);
    // The element stored the same way with nothing chosen.
    std::string due;
    {
        OpenFile f(bytes);
        f.slot = f.SlotOf(c.id);
        ASSERT_NE(f.slot, 0) << c.id;
        f.Edit();
        ASSERT_NE(f.Walk(c.form), Route::None);
        ASSERT_TRUE(f.Store());
        due = f.Block();
    }
    OpenFile f(bytes);
    f.slot = f.SlotOf(c.id);
    f.Edit();
    ASSERT_NE(f.Walk(c.form), Route::None);
    ASSERT_FALSE(f.Front()->Value(c.option));
    f.Front()->Click(c.option);
    if (*c.leaveOn) {
        ASSERT_TRUE(f.GoTo(ScreenItemOf(c.leaveOn)));
    }
    ASSERT_TRUE(f.Store());
    const std::vector<ShownMessage> asked = Questions(f);
    ASSERT_FALSE(asked.empty());
    EXPECT_NE(asked[0].text.find(c.named), std::string::npos) << asked[0].text;
    EXPECT_EQ(f.Block(), due);
    ExpectTheWalkGivesItBack(f, f.Block());
}

INSTANTIATE_TEST_SUITE_P(Choices, ChoicesNotHeld, testing::ValuesIn(kCases), CaseNames());

}  // namespace
}  // namespace korva::test
