/*
 * Checks the tables that tie the checker's codes to screen items, form names and display names,
 * and the go-to items whose visibility and check marks follow the current screen and element. The
 * table tests call plain lookup functions, while the go-to test drives one GoToState through a
 * sequence in which each expectation depends on the calls before it. The hiding rules run once per
 * HideCase: a new Session gets its element type, run type, options and loaded flags, all items are
 * registered, and the items hidden afterwards are compared with the list in the case.
 */
#include <gtest/gtest.h>

#include "Session.h"
#include "app/ScreenTables.h"
#include "screens/ScreenModel.h"
#include "support/CaseNames.h"

namespace korva {
namespace {

TEST(ScreenTables, CheckerCodesLeadToTheirScreensAndNames) {
    struct Case {
        int code;
        int item;
        const char* form;
        const char* name;
    } cases[] = {
        {1, 10, "frmGlobalData", "Watershed Data"},       {4, 30, "WSDfrmWatershed", "Watershed Data"},
        {2, 32, "frmTopoModel", "Watershed Schematic"},    {9, 36, "JCTfrmJunction", "Junction Information"},
        {12, 33, "RCHfrmCrossSection", "Reach Cross Section"}, {14, 16, "STRfrmPSConduit", "Principal Spillway"},
        {15, 16, "STRfrmPSConduit", "Principal Spillway"}, {22, 12, "WSDfrmHydrographTable", "Hydrograph Data Table"},
        {25, 24, "WSDfrmRainfallTable", "Rainfall Distribution Table"},
        {29, 11, "STRfrmEmbankTemplate", "Embankment Template"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckerScreenItem(c.code), c.item) << c.code;
        // The form is reached in two steps: code 4 gives item 30, and item 30 gives
        // "WSDfrmWatershed". Codes 14 and 15 share item 16, so an item does not lead back to one
        // code.
        EXPECT_STREQ(ScreenForm(CheckerScreenItem(c.code)), c.form) << c.code;
        EXPECT_STREQ(CheckerScreenName(c.code), c.name) << c.code;
    }
    // Codes without a screen give item 0 and an empty string; a null name would fail the string
    // comparison.
    for (int code : {0, 30, -1, 99}) {
        EXPECT_EQ(CheckerScreenItem(code), 0);
        EXPECT_STREQ(CheckerScreenName(code), "");
    }
    EXPECT_STREQ(ScreenForm(1), "");
    EXPECT_STREQ(ScreenForm(37), "");
    for (int item : {16, 17, 18, 19, 20}) EXPECT_STREQ(ScreenForm(item), "STRfrmPSConduit");
    // Items 16 to 20 share this form, so the lookup by form cannot undo the lookup by item: item
    // 16 gives the form, and the form gives back 17.
    EXPECT_EQ(ScreenItemOf("STRfrmPSConduit"), 17);
    EXPECT_EQ(ScreenItemOf("WSDfrmHydrographTable"), 12);
    EXPECT_EQ(ScreenItemOf("frmKorva"), 25);
    EXPECT_EQ(ScreenItemOf("nothing"), 0);
}

TEST(GoToItems, HidingCheckingAndTheSchematicLevel) {
    GoToState g;
    for (int n = 2; n <= 36; ++n) g.RegisterScreen(n, "x");
    // The home item keeps its own caption although the loop has just registered it with "x".
    EXPECT_EQ(g.Item(25).caption, "KORVA Input Interface (Home Screen)");
    g.HideAllScreens();
    EXPECT_TRUE(g.Item(25).visible);
    EXPECT_FALSE(g.Item(36).visible);
    g.RegisterScreen(31, "Watershed Information");
    g.SetCurrentScreen(31);
    // Making the same screen current twice must leave its item checked, not toggle the mark off.
    g.SetCurrentScreen(31);
    EXPECT_TRUE(g.Item(31).checked);
    // With 0 even the home item goes, which HideAllScreens leaves visible, and the check mark on
    // item 31 is cleared.
    g.HideOtherScreens(0);
    EXPECT_FALSE(g.Item(25).visible);
    EXPECT_FALSE(g.Item(31).checked);
    g.ShowSchematicLevelScreens();
    for (int n = 2; n <= 36; ++n) EXPECT_EQ(g.Item(n).visible, n == 10 || n == 25 || n == 32) << n;
    g.ShowGoToTitle();
    g.HideGoToTitle();
    EXPECT_FALSE(g.Item(0).visible);
    EXPECT_TRUE(g.Item(1).visible);
}

// Stand-ins for the option screens the rules read, put into the store as a reader leaves them.
template <const char* Form>
class OptionStub : public ScreenModel {
public:
    static constexpr const char* kFormName = Form;
    explicit OptionStub(Session& s) : ScreenModel(s) {}
    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return kFormName; }
    void SetOption(const char* name, bool chosen) {
        Control c;
        c.name = name;
        c.kind = ControlKind::Option;
        // Each option is the only member of its group, so no other option is tied to its value.
        c.group = name;
        c.value = chosen;
        Add(c);
    }
};

// The form names are named arrays because a string literal cannot be a template argument; each
// array gives OptionStub a distinct type.
constexpr char kInfo[] = "WSDfrmWatershedInfo";
constexpr char kRainfall[] = "WSDfrmRainfall";
constexpr char kReachData[] = "RCHfrmReachData";
constexpr char kValley[] = "STRfrmValleyElev";

struct HideCase {
    const char* name;
    int kind;
    const char* letter;
    const char* digit;
    bool hydrographs;       // watershed information: "Enter Hydrograph(s)"
    bool rainfallStandard;  // rainfall screen loaded with "Standard Distribution:"
    bool coefficients;      // reach data: "Coefficient:"
    bool lowPoint;          // valley elevations loaded with the low point
    // Items in ascending order, since the test collects them from 2 to 36 and compares the vectors
    // element by element.
    std::vector<int> hidden;
};

// GoogleTest finds this overload through the namespace of HideCase, so it must stay beside the
// struct.
void PrintTo(const HideCase& c, std::ostream* os) { *os << c.name; }

class HideInapplicable : public testing::TestWithParam<HideCase> {};

TEST_P(HideInapplicable, HidesTheItemsOfScreensThatDoNotApply) {
    const HideCase& c = GetParam();
    Session s;
    s.elements.CurrentElementType = c.kind;
    s.job.RunTypeLetter = c.letter;
    s.job.RunTypeDigit = c.digit;
    s.screens.Get<OptionStub<kInfo>>().SetOption("optEnterHydrograph", c.hydrographs);
    s.screens.Get<OptionStub<kReachData>>().SetOption("optCoefficients", c.coefficients);
    s.screens.Get<OptionStub<kRainfall>>().SetOption("optStandard", c.rainfallStandard);
    // The loaded flags are set in every case, so the cases differ in the option values and not in
    // whether a screen is loaded.
    s.flags.RainfallLoaded = true;
    s.screens.Get<OptionStub<kValley>>().SetOption("optLowPoint", c.lowPoint);
    s.flags.ValleyElevLoaded = true;
    s.flags.EmbankTemplateLoaded = true;
    // Registering comes before the rules so that all items start visible; the case with an empty
    // list confirms that none is hidden beforehand.
    for (int n = 2; n <= 36; ++n) s.goTo.RegisterScreen(n, "x");

    HideInapplicableScreens(s);

    std::vector<int> hidden;
    for (int n = 2; n <= 36; ++n)
        if (!s.goTo.Item(n).visible) hidden.push_back(n);
    EXPECT_EQ(hidden, c.hidden);
    // The template's item is hidden with the low point, but its values stay with the element.
    EXPECT_TRUE(s.flags.EmbankTemplateLoaded);
}

// Neighbouring cases isolate one condition each. For a structure under A1, choosing hydrographs
// changes the hidden items from 12 to 26 and 30, and the valley low point adds 11 to 12. Under
// letter L the structure and the junction hide the same items, except that the structure also
// hides 12.
INSTANTIATE_TEST_SUITE_P(
    Rules, HideInapplicable,
    testing::Values(
        HideCase{"reach with a cross section", kReach, "A", "1", false, false, false, false, {}},
        HideCase{"reach with coefficients", kReach, "A", "1", false, false, true, false, {33}},
        HideCase{"subwatershed with standard rainfall", kSubwatershed, "B", "3", false, true, false, false, {24}},
        HideCase{"subwatershed, digit 8", kSubwatershed, "I", "8", false, false, false, false, {15}},
        HideCase{"structure, digit 8 keeps pool data", kStructure, "I", "8", false, false, false, false, {12}},
        HideCase{"structure with rainfall", kStructure, "A", "1", false, false, false, false, {12}},
        HideCase{"structure with hydrographs", kStructure, "A", "1", true, false, false, false, {26, 30}},
        HideCase{"structure under letter L", kStructure, "L", "9", false, false, false, false,
                 {2, 4, 12, 14, 15, 26, 27, 30}},
        HideCase{"structure with the valley low point", kStructure, "A", "1", false, false, false, true, {11, 12}},
        HideCase{"junction under letter L", kBifurcationPoint, "L", "9", false, false, false, false,
                 {2, 4, 14, 15, 26, 27, 30}}),
    test::CaseNames());

// Item 12 is the hydrograph table's form; in a new session it can be left just as item 31 can.
TEST(CanLeaveScreen, OnlyTheHydrographTableWithoutAConstantIncrementHoldsTheUser) {
    Session s;
    EXPECT_TRUE(CanLeaveScreen(s, 31));
    EXPECT_TRUE(CanLeaveScreen(s, 12));  // no table loaded
}

}  // namespace
}  // namespace korva
