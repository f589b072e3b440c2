/*
 * Checks the fixed-column text records a subwatershed element is stored as, and the screens those
 * records are read back into. A fill function types values on the screens, Store() turns them into
 * one block of text, and that block is compared with records built column by column by Rec(). The
 * round-trip suite reopens and stores each fill again, while the golden tests reuse most of the
 * same fills and compare exact columns. Questions raised while storing are answered from the fake
 * message list, which a test must load before it calls Store(). The last two tests call the job
 * record builders directly, without a session.
 */
#include <functional>

#include "app/GlobalDataScreen.h"
#include "app/GoToNavigation.h"
#include "core/watershed/WatershedTestSupport.h"
#include "elements/HydrographRecords.h"
#include "elements/JobRecords.h"
#include "elements/WatershedRecords.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/structure/PoolDataScreen.h"
#include "screens/watershed/RainfallScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "screens/watershed/StormRainfallScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

// Typing helpers over the base fixture's screens. They set fields directly and in no fixed order
// among themselves, except that EnterHydrographs() has to run before TypeSlot(), which types into
// whichever slot is loaded at that moment.
class SubwatershedRecords : public SubwatershedTest {
  public:

    void Identity(const std::string& id, const std::string& area) {
        Info().SetText("txtWatershedId", id);
        Info().SetText("txtDrainage", area);
    }
    // Sets all five fields on every call, so leaving out quick or climatic empties whatever an
    // earlier call put there. An empty base flow leads to a block without a BASEFLOW record.
    void Runoff(const std::string& curve, const std::string& time, const std::string& baseFlow,
                const std::string& quick = "", const std::string& climatic = "") {
        Data().SetText("txtCurve", curve);
        Data().SetText("txtTimeOfCon", time);
        Data().SetText("txtBaseFlow", baseFlow);
        Data().SetText("txtQuickRet", quick);
        Data().SetText("txtClimatic", climatic);
    }
    // Fills one column downwards from row 1, because row 0 holds headings. On the raintable a grid
    // row is one record, so its five columns take one call each; on the constant hydrograph table
    // one call carries the whole series.
    void Discharges(GridModel& grid, int col, std::vector<std::string> values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            grid.SetText(static_cast<int>(i) + 1, col, values[i]);
    }
    // The hydrograph route of the information screen: the slot rule and the first slot loaded.
    void EnterHydrographs() {
        Info().Select("optEnterHydrograph");
        // A fatal assertion returns only from this helper, not from the fill that called it. The
        // test is marked failed, but the typing that follows still runs.
        ASSERT_TRUE(Info().BeforeLeave(LeaveBy::Next));
    }
    // Types one slot's hydrograph and leaves it with Next.
    void TypeSlot(const std::string& title, const std::string& increment,
                  std::vector<std::string> values) {
        Hydro().SetText("txtTitle", title);
        Hydro().SetText("txtConst", increment);
        Discharges(Hydro().Grid("grdTable"), 1, std::move(values));
        ASSERT_TRUE(Hydro().BeforeLeave(LeaveBy::Next));
    }
};

// ---------------------------------------------------------------------------------------------
// Round trips: screens → records → screens → records gives the same bytes.

struct Configuration {
    const char* name;
    // These lambdas live at namespace scope and are not members of the fixture, so everything they
    // touch through the reference has to be public there.
    std::function<void(SubwatershedRecords&)> fill;
};

// Adds the parameter to the same helpers, so one fill can serve both this suite and the plain
// TEST_F tests, which have no parameter.
class SubwatershedRoundTrip : public SubwatershedRecords,
                              public testing::WithParamInterface<Configuration> {};

// GoogleTest finds this overload by the argument's namespace and prints the case name; without it
// a failure would show the raw bytes of the struct.
void PrintTo(const Configuration& c, std::ostream* os) {
    *os << c.name;
}

TEST_P(SubwatershedRoundTrip, StoringAgainWithoutAnEditGivesTheSameBytes) {
    GetParam().fill(*this);
    // Kept as a copy, so the later stores cannot change the text they are compared with.
    const std::string first = Store();
    ASSERT_FALSE(first.empty());
    // Cleared after the first store, so that only the two reopenings below could raise the flag
    // again.
    session.project.DataChanged = false;
    EXPECT_EQ(Reopen(), first) << first;
    // The second pass would catch a value that survives one cycle but drifts on the next.
    EXPECT_EQ(Reopen(), first);
    EXPECT_FALSE(session.project.DataChanged);
}

// The golden tests pick entries by position, for example [3] for the raintable and [12] for run
// type L. Add new entries at the end, since one inserted earlier would silently give those tests
// another fill. Each fill starts with RunType().
const Configuration kConfigurations[] = {
    {"A1PointRainfallAtTheOutlet",
     [](SubwatershedRecords& t) {
         t.RunType("A", "1");
         t.Outlet();
         // Set on the job rather than typed on a screen. Zone 2 and class A2 come out in columns
         // 11 to 13 of WSDATA, directly before the identifier in column 14: "2A2A".
         t.session.job.ClimateZone = "2";
         t.session.job.DesignClass = "A2";
         t.Identity("A", "1.5");
         t.Info().Select("optComputeAC");
         t.Info().SetText(WatershedInfoScreen::CommentName(0), "Upper basin");
         t.Runoff("75", "1.2", "2", "0.5", "0.35");
         t.Rain().SetText("txtOneDay", "3.1");
         t.Rain().SetText("txtTenDay", "5.2");
         t.Rain().SetText("txtHundred", "5.9");
     }},
    {"A1Runoff",
     [](SubwatershedRecords& t) {
         t.RunType("A", "1");
         t.Identity("R1", "2");
         t.Runoff("80", "0.75", "");
         t.Rain().Select("optRunoff");
         t.Rain().SetText("txtOneDay", "1.1");
         t.Rain().SetText("txtTenDay", "2.2");
     }},
    {"B3InchesStandardTypeIA",
     [](SubwatershedRecords& t) {
         t.RunType("B", "3");
         t.Identity("B", "12.5");
         t.Runoff("72", "3", "1.5", "", "0.5");
         t.Rain().SetText("txtOneDay", "4.2");
         t.Rain().SetText("txtTenDay", "7");
         t.Rain().SetText("txtSDH", "7.5");
         t.Rain().SetText("txtFBH", "12.25");
         t.Rain().Select("optStandard");
         // List entry 2 is Type I A, stored in the job as TYPE1A; entry 3, used under run type H,
         // is TYPE2.
         t.Rain().SetListIndex("cmbStandard", 2);
         t.Rain().BeforeLeave(LeaveBy::Home);
     }},
    {"B2PercentagesWithRaintable",
     [](SubwatershedRecords& t) {
         t.RunType("B", "2");
         t.Identity("P", "640");
         // Choosing acres after the area was typed does not convert the number: 640 is still
         // written as 640, with AC in column 18.
         t.Info().Select("optAcre");
         t.Runoff("68", "2.4", "");
         t.Rain().Select("optPercentages");
         t.Rain().SetText("txtSDH", "50");
         t.Rain().SetText("txtFBH", "75");
         // Three decimals on purpose: the percentages are taken of the rounded 30.46, not of
         // 30.456, and the expected inches depend on it.
         t.Rain().SetText("txtPMP", "30.456");
         t.Table().SetText("txtID", "RT1");
         t.Table().SetText("txtDuration", "24");
         t.Table().SetText("txtTitle", "Design storm");
         GridModel& g = t.Table().Grid("grdTable");
         // Typed by column but stored by row: the five calls give the records 0 .1 .2 .3 .4 and .5
         // .6 .7 .8 1.0.
         t.Discharges(g, 1, {"0", ".5"});
         t.Discharges(g, 2, {".1", ".6"});
         t.Discharges(g, 3, {".2", ".7"});
         t.Discharges(g, 4, {".3", ".8"});
         t.Discharges(g, 5, {".4", "1.0"});
         // Has to follow the last grid edit. Tests that change the table after this fill call it
         // again before storing.
         t.Table().StoreJobValues();
     }},
    {"C3RunoffPercentages",
     [](SubwatershedRecords& t) {
         t.RunType("C", "3");
         t.Identity("C", "3");
         t.Runoff("85", "1", "");
         t.Rain().Select("optRunoff");
         t.Rain().SetText("txtOneDay", "2.5");
         t.Rain().SetText("txtTenDay", "4.5");
         // The amounts typed above as runoff go to the QDIRECT record, while the percentages below
         // go to PDIRECT as inches, so this one element needs both records.
         t.Rain().Select("optPercentages");
         t.Rain().SetText("txtSDH", "40");
         t.Rain().SetText("txtFBH", "60");
         t.Rain().SetText("txtPMP", "25");
     }},
    {"H5TimeOfConcentration",
     [](SubwatershedRecords& t) {
         t.RunType("H", "5");
         t.Identity("H", "320");
         t.Runoff("70", "2.5", "");
         t.Rain().SetText("txtOneDay", "4");
         t.Rain().SetText("txtSDH", "9");
         t.Rain().Select("optStandard");
         t.Rain().SetListIndex("cmbStandard", 3);
         t.Rain().BeforeLeave(LeaveBy::Home);
     }},
    {"H6LengthAndSlopeSecondaryDesign",
     [](SubwatershedRecords& t) {
         t.RunType("H", "6");
         t.Identity("H6", "150");
         t.Data().Select("optLength");
         // Runoff() is not used here because it types a time of concentration. With length and
         // slope chosen, 5200 takes columns 41 onwards, where the time would stand, and 1.8
         // follows at column 51.
         t.Data().SetText("txtCurve", "77");
         t.Data().SetText("txtWSLength", "5200");
         t.Data().SetText("txtWSSlope", "1.8");
         t.Rain().SetText("txtFBHQ47", "6.5");
         t.Rain().SetText("txtSDH", "10");
     }},
    {"H5Percentages",
     [](SubwatershedRecords& t) {
         t.RunType("H", "5");
         t.Identity("HP", "100");
         t.Runoff("74", "1.5", "");
         t.Rain().Select("optPercentages");
         t.Rain().SetText("txtPMP", "20");
         t.Rain().SetText("txtSDH", "50");
         t.Rain().SetText("txtFBHQ47", "25");
     }},
    {"I1SingleStormTypeIA",
     [](SubwatershedRecords& t) {
         t.RunType("I", "8");
         t.Identity("I", "4.2");
         t.Runoff("81", "1.1", "1.5", "", "0.4");
         t.Storm().SetText("txtAmount", "5.5");
         t.Storm().SetListIndex("cmbStandard", 2);
         t.Storm().BeforeLeave(LeaveBy::Home);
         // The elevation belongs to another screen but ends up in this element's GO,STORM record,
         // at column 61.
         t.Screen<PoolDataScreen>().SetText("txtElevation", "512.5");
     }},
    {"FStormRaintable",
     [](SubwatershedRecords& t) {
         t.RunType("F", "8");
         t.Identity("F", "6");
         t.Runoff("79", "2", "");
         t.Storm().SetText("txtAmount", "6.1");
         t.Storm().Select("optEnterRainfall");
         t.Table().SetText("txtID", "ST9");
         t.Table().SetText("txtDuration", "12");
         t.Discharges(t.Table().Grid("grdTable"), 1, {"0", "1"});
         // Makes the first row 0, .4 and leaves the second with its first value alone. A row needs
         // only its first cell to count as a record.
         t.Table().Grid("grdTable").SetText(1, 2, ".4");
         t.Table().StoreJobValues();
     }},
    {"FOneHydrographConstantIncrement",
     [](SubwatershedRecords& t) {
         t.RunType("F", "8");
         t.Screen<GlobalDataScreen>().Select("optSINGLE");
         t.Identity("Q", "2.75");
         t.EnterHydrographs();
         t.TypeSlot("Storm of record", "0.5", {"0", "120", "340.5", "280", "150", "80", "20"});
     }},
    {"FOneHydrographVariableIncrement",
     [](SubwatershedRecords& t) {
         t.RunType("F", "8");
         t.Screen<GlobalDataScreen>().Select("optSINGLE");
         t.Identity("V", "1");
         t.EnterHydrographs();
         HydrographTableScreen& h = t.Hydro();
         // In the variable layout column 0 holds the times and column 1 the discharges, both
         // starting at row 1.
         h.Select("optVariable");
         GridModel& v = h.Grid("varTable");
         t.Discharges(v, 0, {"0", "1", "2.5", "4"});
         t.Discharges(v, 1, {"0", "100", "250", "10"});
         h.SetText("txtDesired", "0.5");
         h.Convert();
         // Convert() must have switched the screen back to the constant layout, because a table
         // still in the variable layout is refused on the way out.
         ASSERT_TRUE(h.Value("optConst"));
         ASSERT_TRUE(h.BeforeLeave(LeaveBy::Next));
     }},
    {"LAuxiliarySpillwayHydrograph",
     [](SubwatershedRecords& t) {
         t.RunType("L", "9");
         t.Outlet();
         t.Screen<GlobalDataScreen>().Select("optSPECIAL");
         t.Identity("L", "8");
         t.EnterHydrographs();
         t.TypeSlot("Aux. Spillway", "1", {"0", "50", "75", "40", "5", "0"});
     }},
    {"B3ThreeHydrographSlots",
     [](SubwatershedRecords& t) {
         t.RunType("B", "3");
         t.Identity("T", "5.5");
         t.EnterHydrographs();
         // The empty title replaces the one the slot had, and its HYD record must then carry no
         // title.
         t.TypeSlot("", "0.25", {"0", "10", "20"});
         t.TypeSlot("Stability Design", "0.5", {"0", "30", "60", "30"});
         t.TypeSlot("Freeboard", "0.5", {"0", "90", "180", "90", "0"});
     }},
    {"A1HydrographInAcres",
     [](SubwatershedRecords& t) {
         t.RunType("A", "1");
         t.Screen<GlobalDataScreen>().SetCheck("boxSDHGX14", false);
         t.Identity("AC", "320");
         t.Info().Select("optAcre");
         t.EnterHydrographs();
         t.TypeSlot("Principal Spillway", "0.2", {"1", "2", "3"});
     }},
};

INSTANTIATE_TEST_SUITE_P(Configurations, SubwatershedRoundTrip, testing::ValuesIn(kConfigurations), CaseNames());

// ---------------------------------------------------------------------------------------------
// Golden records of each form.

TEST_F(SubwatershedRecords, RainfallBlockOfRunTypeAAtTheOutlet) {
    kConfigurations[0].fill(*this);
    // The comment line comes ahead of WSDATA. Having called Outlet(), this fill also gets a
    // GRAPHICS record before GO,DESIGN and no 1 in column 16, unlike the fills that did not call
    // it.
    const std::string expected =
        "*         Upper basin\r\n" +
        Rec({{1, "WSDATA"}, {11, "2A2A"}, {21, "75"}, {31, "1.5"}, {41, "1.2"}, {61, "0.5"}}) +
        Rec({{1, "BASEFLOW"}, {21, "2"}}) +
        Rec({{1, "PDIRECT"}, {11, "0.35"}, {21, "3.1"}, {31, "5.2"}, {61, "5.9"}}, 70) +
        Rec({{1, "GRAPHICS  I"}}) + Rec({{1, "GO,DESIGN"}}, 60);
    EXPECT_EQ(Store(), expected);
    EXPECT_EQ(session.elements.ElementID[kSlot], "A");
    EXPECT_EQ(session.network.Node(kSlot).tooltip, "Subwatershed : A");
    // Storing unloads this screen, which is why tests that look at screen values after Store()
    // first call LoadElementRecords().
    EXPECT_FALSE(session.screens.IsLoaded<WatershedInfoScreen>());
}

TEST_F(SubwatershedRecords, RunoffOfRunTypeAIsAQDirectRecordOnly) {
    kConfigurations[1].fill(*this);
    // The identifier starts in column 14 and is two characters wide, with the 1 in column 16: "R1"
    // gives R11 here, while the one-letter "P" gives "P 1" elsewhere.
    EXPECT_EQ(
        Store(),
        Rec({{1, "WSDATA"}, {11, "5"}, {14, "R11"}, {21, "80"}, {31, "2"}, {41, "0.75"}}, 60) +
            Rec({{1, "QDIRECT"}, {21, "1.1"}, {31, "2.2"}}, 40) + Rec({{1, "GO,DESIGN"}}, 60));
}

TEST_F(SubwatershedRecords, InchesWithTheOneDayTabShownAndTheShortFormOfTypeIA) {
    kConfigurations[2].fill(*this);
    // Already known before anything is stored, since the fill chose the list entry and left the
    // rainfall screen.
    EXPECT_EQ(session.job.RainTableId, "TYPE1A");
    const std::string& block = Store();
    // One-day and ten-day amounts stay as typed (4.2 and 7), while SDH and FBH amounts are written
    // with two decimals, so 7.5 becomes 7.50.
    EXPECT_NE(
        block.find(
            Rec({{1, "PDIRECT"}, {11, "0.5"}, {21, "4.2"}, {31, "7"}, {41, "7.50"}, {51, "12.25"}},
                70)),
        std::string::npos)
        << block;
    // Type I A does not fit the 5-column field; its short form does, and reads back as Type I A.
    EXPECT_NE(block.find(Rec({{1, "GO,DESIGN"}, {21, "TP-1A"}, {31, "24"}}, 60)), std::string::npos)
        << block;
    LoadElementRecords(session, kSlot, kSubwatershed);
    EXPECT_EQ(Rain().At("cmbStandard").listIndex, 2);
    EXPECT_TRUE(Rain().Value("optStandard"));
}

// The PMP rainfall is rounded first, 30.456 to 30.46, and the percentages are taken of that: 50
// percent is 15.23 and 75 percent is 22.845, written as 22.85. Taken of the unrounded 30.456, 75
// percent would give 22.84.
TEST_F(SubwatershedRecords, PercentagesAreWrittenInInchesWithThePmpRainfall) {
    kConfigurations[3].fill(*this);
    const std::string& block = Store();
    EXPECT_EQ(block,
              Rec({{1, "WSDATA"},
                   {11, "5"},
                   {14, "P 1"},
                   {18, "AC"},
                   {21, "68"},
                   {31, "640"},
                   {41, "2.4"}},
                  60) +
                  Rec({{1, "PDIRECT"}, {41, "15.23"}, {51, "22.85"}, {71, "30.46"}}) +
                  Rec({{1, "RAINTABLE"}, {11, "RT1"}, {21, "24"}, {31, "Design storm"}}, 70) +
                  Rec({{21, "0"}, {31, ".1"}, {41, ".2"}, {51, ".3"}, {61, ".4"}}, 70) +
                  Rec({{21, ".5"}, {31, ".6"}, {41, ".7"}, {51, ".8"}, {61, "1.0"}}, 70) +
                  "ENDTABLE\r\n" + Rec({{1, "GO,DESIGN"}, {21, "RT1"}, {31, "24"}}, 60));
    LoadElementRecords(session, kSlot, kSubwatershed);
    EXPECT_TRUE(Rain().Value("optPercentages"));
    EXPECT_EQ(Rain().Text("txtSDH"), "50.00");
    // Only inches are stored, so the percentage is worked out again from rounded values: 22.85 /
    // 30.46 is 75.016 percent, shown as 75.02 and not as the 75 that was typed.
    EXPECT_EQ(Rain().Text("txtFBH"), "75.02");
    EXPECT_EQ(Rain().Text("txtPMP"), "30.46");
    EXPECT_TRUE(Rain().Value("optEnterRainfall"));
    EXPECT_EQ(Table().Grid("grdTable").Text(2, 5), "1.0");
}

// Without a PMP rainfall the percentages are of nothing: zero inches, which the checker reports,
// never the percentages written as inches.
TEST_F(SubwatershedRecords, PercentagesWithoutAPmpRainfallAreZeroInches) {
    RunType("B", "3");
    Identity("Z", "1");
    Rain().Select("optRainfall");
    Rain().Select("optPercentages");
    Rain().SetText("txtSDH", "50");
    Rain().SetText("txtFBH", "100");
    // An empty PMP rainfall still leaves its column filled: column 71 reads 0.00 like the two
    // amounts derived from it.
    Rain().SetText("txtPMP", "");
    Store();
    EXPECT_NE(Text().find(Rec({{1, "PDIRECT"}, {41, "0.00"}, {51, "0.00"}, {71, "0.00"}})), std::string::npos)
        << Text();
}

// 40 and 60 percent of the 25 inches in column 71 give 10.00 and 15.00. The one-day and ten-day
// columns of PDIRECT stay blank, because those amounts are runoff and stand in QDIRECT.
TEST_F(SubwatershedRecords, RunoffInPercentagesReachesColumn71AndAddsQDirect) {
    kConfigurations[4].fill(*this);
    const std::string& block = Store();
    EXPECT_NE(block.find(Rec({{1, "PDIRECT"}, {41, "10.00"}, {51, "15.00"}, {71, "25.00"}})),
              std::string::npos)
        << block;
    EXPECT_NE(block.find(Rec({{1, "QDIRECT"}, {21, "2.5"}, {31, "4.5"}}, 40)), std::string::npos)
        << block;
}

// Neither runoff form carries a climatic index: one typed on the watershed data screen is named
// before it goes, under run type A (QDIRECT alone) as under B (PDIRECT of the runoff form). No
// keeps the element as it was, Yes stores the runoff without it.
TEST_F(SubwatershedRecords, AClimaticIndexTypedBesideRunoffIsNamedBeforeItGoes) {
    // A reference to the live list, so it follows the clear() at the end of each pass and the
    // count starts from zero every time.
    const std::vector<ShownMessage>& shown = fakes.messages.shown;
    for (const char* letter : {"A", "B"}) {
        for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            SCOPED_TRACE(std::string(letter) + (answer == MessageAnswer::Yes ? " Yes" : " No"));
            // The std::string makes this compare characters; two const char pointers would be
            // compared by address.
            RunType(letter, letter == std::string("A") ? "1" : "3");
            // The previous pass may have stored a block. Emptying the text and loading it again
            // starts every pass from an empty element, so after No the expected text is the empty
            // string.
            Text().clear();
            LoadElementRecords(session, kSlot, kSubwatershed);
            Identity("R1", "2");
            Data().TextEdited("txtClimatic", "1.2");
            Rain().Click("optRunoff");
            Rain().TextEdited("txtOneDay", "1.1");
            fakes.messages.answers = {answer};
            const std::string& stored = Store();
            // Fatal, so that shown[0] is not read from an empty list.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_NE(shown[0].text.find("a value that is not stored while \"Runoff\" is chosen on the \"Rainfall "
                                         "Data\" screen:\nOn the \"Watershed Data\" screen:\nClimatic Index: 1.2\n"),
                      std::string::npos)
                << shown[0].text;
            if (answer == MessageAnswer::No) {
                EXPECT_EQ(stored, "");
            } else {
                // No other value typed here contains 1.2, so finding it anywhere in the block
                // would mean the climatic index was stored.
                EXPECT_EQ(stored.find("1.2"), std::string::npos) << stored;
                EXPECT_NE(stored.find(Rec({{1, "QDIRECT"}, {21, "1.1"}}, 40)), std::string::npos) << stored;
            }
            fakes.messages.shown.clear();
        }
    }
}

// Under H the area carries AC although the fill never chose acres, and the rain table is written
// twice, the second time with Q47 appended. The untyped amount at column 41 becomes 0.00 rather
// than a blank.
TEST_F(SubwatershedRecords, RunTypeHWritesW3AndTheQ47FormOfGoDesign) {
    kConfigurations[5].fill(*this);
    EXPECT_EQ(
        Store(),
        Rec({{1, "WSDATA"}, {14, "H 1"}, {18, "AC"}, {21, "70"}, {31, "320"}, {41, "2.5"}}) +
            Rec({{1, "PDIRECT"}, {21, "4"}, {41, "0.00"}, {51, "9.00"}}, 70) +
            Rec({{1, "GO,DESIGN"}, {21, "TYPE2"}, {31, "24"}, {41, "TYPE2Q47"}, {51, "24"}}, 60));
    // The H form leaves column 11 blank, where run types A and B write the zone, yet the zone in
    // the job must survive the store.
    EXPECT_EQ(session.job.ClimateZone, "5");
}

// Under H column 41 holds txtFBHQ47 and column 51 txtSDH, here 6.50 and 10.00. Run type B puts
// txtSDH in column 41 and txtFBH in column 51, so the two layouts must not be mixed up.
TEST_F(SubwatershedRecords, LengthAndSlopeGiveW4AndTheHiddenTabGivesP4) {
    kConfigurations[6].fill(*this);
    EXPECT_EQ(Store(), Rec({{1, "WSDATA"},
                            {14, "H61"},
                            {18, "AC"},
                            {21, "77"},
                            {31, "150"},
                            {41, "5200"},
                            {51, "1.8"}}) +
                           Rec({{1, "PDIRECT"}, {41, "6.50"}, {51, "10.00"}}, 70) +
                           Rec({{1, "GO,DESIGN"}}, 60));
}

// Under "H" the secondary Q47 design rainfall is in inches: only the SDH percentage becomes
// inches with the PMP rainfall, and only it is read back as a percentage.
TEST_F(SubwatershedRecords, RunTypeHPercentagesScaleTheSdhRainfallOnly) {
    // The typed 25 stays 25.00 inches at column 41, while the SDH value is 50 percent of the 20
    // inches PMP, giving 10.00 at column 51.
    kConfigurations[7].fill(*this);
    const std::string& block = Store();
    EXPECT_NE(block.find(Rec({{1, "PDIRECT"}, {41, "25.00"}, {51, "10.00"}, {71, "20.00"}})),
              std::string::npos)
        << block;
    LoadElementRecords(session, kSlot, kSubwatershed);
    EXPECT_EQ(Rain().Text("txtFBHQ47"), "25.00");
    EXPECT_EQ(Rain().Text("txtSDH"), "50.00");
}

TEST_F(SubwatershedRecords, SingleStormRecordsOfRunTypeI) {
    kConfigurations[8].fill(*this);
    // The climatic index is enough to require a PDIRECT record, here with no rainfall in it. The
    // storm amount 5.5 and the pool elevation 512.5 both go into GO,STORM, which also names the
    // rain table by its full TYPE1A.
    EXPECT_EQ(Store(),
              Rec({{1, "WSDATA"}, {11, "5S I 1"}, {21, "81"}, {31, "4.2"}, {41, "1.1"}}, 60) +
                  Rec({{1, "BASEFLOW"}, {21, "1.5"}}) + Rec({{1, "PDIRECT"}, {11, "0.4"}}, 20) +
                  Rec({{1, "STORM"}, {31, "24"}, {61, "1.5"}}, 70) +
                  Rec({{1, "GO,STORM"}, {21, "TYPE1A"}, {31, "5.5"}, {61, "512.5"}}, 70));
    LoadElementRecords(session, kSlot, kSubwatershed);
    EXPECT_EQ(session.job.StormTableId, "TYPE1A");
    EXPECT_EQ(Storm().At("cmbStandard").listIndex, 2);
    EXPECT_EQ(Storm().Text("txtAmount"), "5.5");
}

TEST_F(SubwatershedRecords, StormRaintableIsWrittenAndReadBackOnTheStormScreen) {
    kConfigurations[9].fill(*this);
    const std::string& block = Store();
    EXPECT_NE(block.find(Rec({{1, "RAINTABLE"}, {11, "ST9"}, {21, "12"}}, 70)), std::string::npos)
        << block;
    EXPECT_NE(block.find(Rec({{1, "GO,STORM"}, {21, "ST9"}, {31, "6.1"}}, 70)), std::string::npos)
        << block;
    LoadElementRecords(session, kSlot, kSubwatershed);
    EXPECT_TRUE(Storm().Value("optEnterRainfall"));
}

TEST_F(SubwatershedRecords, EnteredHydrographGivesW5TheHydBlockAndGoHyd) {
    kConfigurations[10].fill(*this);
    // The increment gets a record of its own after the HYD line, then the seven discharges follow
    // five to a line, 5 + 2, closed by ENDTABLE.
    EXPECT_EQ(Store(),
              Rec({{1, "WSDATA"}, {14, "Q 1"}, {31, "2.75"}}) +
                  Rec({{1, "HYD"}, {11, "9"}, {31, "Storm of record"}}) + Rec({{21, "0.5"}}) +
                  Rec({{21, "0"}, {31, "120"}, {41, "340.5"}, {51, "280"}, {61, "150"}}, 70) +
                  Rec({{21, "80"}, {31, "20"}}, 70) + "ENDTABLE\r\n" + Rec({{1, "GO,HYD"}}, 60));
    EXPECT_EQ(session.hydrographs.HydrographSlotText[1], "");
    EXPECT_FALSE(session.hydrographs.HydrographSlotNeeded[1]);
}

TEST_F(SubwatershedRecords, RainTableRowsWithoutAFirstValueAreNoRecordsAndAreNamed) {
    // Rows 1 and 2 filled; row 3 holds a value beside an empty first cell, row 4 is empty and
    // row 5 holds a first value: rows 1, 2 and 5 are the table's records.
    kConfigurations[3].fill(*this);
    Table().Grid("grdTable").SetText(3, 2, "1.2");
    Table().Grid("grdTable").SetText(5, 1, "1.5");
    Table().StoreJobValues();
    const std::string rows = Rec({{21, "0"}, {31, ".1"}, {41, ".2"}, {51, ".3"}, {61, ".4"}}, 70) +
                             Rec({{21, ".5"}, {31, ".6"}, {41, ".7"}, {51, ".8"}, {61, "1.0"}}, 70) +
                             Rec({{21, "1.5"}}, 70) + "ENDTABLE\r\n";
    // The value beside the empty first cell is not stored without a word: No keeps the element
    // as it was, Yes stores the table without row 3.
    fakes.messages.answers = {MessageAnswer::No};
    // Empty because nothing had been stored for this element before; No leaves that as it was.
    EXPECT_EQ(Store(), "");
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Store Element");
    EXPECT_NE(fakes.messages.shown[0].text.find("hold values in a table row that is not stored:\n"
                                                "Raintable row 3: 1.2\n"),
              std::string::npos)
        << fakes.messages.shown[0].text;

    // The whole fill is typed again before the second answer, so the Yes case does not depend on
    // what the refused store left on the screens.
    kConfigurations[3].fill(*this);
    Table().Grid("grdTable").SetText(3, 2, "1.2");
    Table().Grid("grdTable").SetText(5, 1, "1.5");
    Table().StoreJobValues();
    fakes.messages.answers = {MessageAnswer::Yes};
    const std::string rain = Store();
    EXPECT_NE(rain.find(rows), std::string::npos) << rain;
    // The list was not cleared in between: one question was answered No and one Yes. It must still
    // be two after the reopening.
    EXPECT_EQ(fakes.messages.shown.size(), 2u);
    // The table reads back closed up, and stores again as it stands, without a question.
    EXPECT_EQ(Reopen(), rain);
    EXPECT_EQ(fakes.messages.shown.size(), 2u);
    LoadElementRecords(session, kSlot, kSubwatershed);
    // Row 5 has moved up to row 3, since only rows 1, 2 and 5 became records, and the 1.2 that
    // stood beside an empty cell is gone.
    EXPECT_EQ(Table().Grid("grdTable").Text(3, 1), "1.5");
    EXPECT_EQ(Table().Grid("grdTable").Text(3, 2), "");
}

TEST_F(SubwatershedRecords, ARainTableValueInItsLastRowIsNamedAfterEmptyRows) {
    // The rows between the table's end and row 60 hold only their headings; a value in the last
    // column of the last row is still found.
    kConfigurations[3].fill(*this);
    // Row 60 and column 5 are the far corner of the grid, so a search that stops at the first
    // empty row would miss this value.
    Table().Grid("grdTable").SetText(60, 5, "9.9");
    Table().StoreJobValues();
    fakes.messages.answers = {MessageAnswer::No};
    EXPECT_EQ(Store(), "");
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_NE(fakes.messages.shown[0].text.find("Raintable row 60: 9.9\n"), std::string::npos)
        << fakes.messages.shown[0].text;
}

TEST_F(SubwatershedRecords, ARowReadWithoutItsFirstValueIsNamedOnceAsTheRecordItWas) {
    kConfigurations[3].fill(*this);
    const std::string canonical = Store();
    const std::string firstRow = Rec({{21, "0"}, {31, ".1"}, {41, ".2"}, {51, ".3"}, {61, ".4"}}, 70);
    // A table line with columns 21 to 30 blank: it has a second value but no first one, so it
    // cannot be written back as a table row.
    const std::string odd = Rec({{31, ".55"}}, 70);
    std::string block = canonical;
    block.insert(block.find(firstRow) + firstRow.size(), odd);
    // Puts the altered block straight into the element's stored text, as if it had been read that
    // way, without passing through the screens.
    Text() = block;
    fakes.messages.answers = {MessageAnswer::No};
    EXPECT_EQ(Reopen(), block);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    const std::string& question = fakes.messages.shown[0].text;
    // The last two characters, CR and LF, are dropped because the question ends its lines with LF
    // alone.
    EXPECT_NE(question.find("do not hold the record\n" + odd.substr(0, odd.size() - 2) + "\n"),
              std::string::npos)
        << question;
    // The same value must not be reported a second time as a raintable row.
    EXPECT_EQ(question.find("Raintable row"), std::string::npos) << question;
    fakes.messages.answers = {MessageAnswer::Yes};
    EXPECT_EQ(Reopen(), canonical);
}

TEST_F(SubwatershedRecords, DischargesAfterAnEmptyGroupKeepTheirPlaces) {
    // Discharges after a line of five empty ones.
    RunType("F", "8");
    Screen<GlobalDataScreen>().Select("optSINGLE");
    Identity("Q", "2.75");
    EnterHydrographs();
    // The blank group has to be written as a line of 70 spaces. Without it 50 would be read as the
    // sixth discharge instead of the eleventh, five steps of 0.5 too early.
    TypeSlot("Storm", "0.5", {"0", "10", "20", "30", "40", "", "", "", "", "", "50", "60"});
    const std::string hyd = Store();
    EXPECT_NE(hyd.find(Rec({{21, "0"}, {31, "10"}, {41, "20"}, {51, "30"}, {61, "40"}}, 70) +
                       std::string(70, ' ') + "\r\n" + Rec({{21, "50"}, {31, "60"}}, 70) + "ENDTABLE\r\n"),
              std::string::npos)
        << hyd;
    EXPECT_EQ(Reopen(), hyd);
}

TEST_F(SubwatershedRecords, GoToTheSchematicFromTheHydrographTableKeepsWhatItHolds) {
    RunType("F", "8");
    Screen<GlobalDataScreen>().Select("optSINGLE");
    Identity("Q", "2.75");
    EnterHydrographs();
    Hydro().SetText("txtTitle", "Typed on the table");
    Hydro().SetText("txtConst", "0.5");
    Discharges(Hydro().Grid("grdTable"), 1, {"0", "75", "30"});
    // The helpers reach the screens directly, so the current screen is set by hand before
    // GoToClick() is used.
    session.goTo.SetCurrentScreen(12);
    // In the variable layout the table cannot be stored: the user stays, as on every way out.
    Hydro().Select("optVariable");
    EXPECT_EQ(GoToClick(session, 32), (GoToMove{HydrographTableScreen::kFormName, ""}));
    EXPECT_EQ(fakes.messages.shown.back().text, "Constant time increment must be selected.");
    EXPECT_TRUE(session.screens.IsLoaded(HydrographTableScreen::kFormName));
    // A refused move must not leave a partly stored element behind.
    EXPECT_EQ(Text(), "");
    // In the constant layout the element is stored with the table as it stands.
    Hydro().Select("optConst");
    EXPECT_EQ(GoToClick(session, 32), (GoToMove{"frmTopoModel", ""}));
    EXPECT_NE(Text().find(Rec({{1, "HYD"}, {11, "9"}, {31, "Typed on the table"}})), std::string::npos) << Text();
    EXPECT_NE(Text().find(Rec({{21, "0"}, {31, "75"}, {41, "30"}}, 70)), std::string::npos) << Text();
}

TEST_F(SubwatershedRecords, ASaveStoresTheOpenElementUnlessItsScreenKeepsTheUser) {
    // Opens the slot before anything is typed, because StoreOpenElement() works on the open slot
    // rather than on one passed to it.
    ASSERT_TRUE(LoadElementRecords(session, kSlot, kSubwatershed));
    RunType("F", "8");
    Screen<GlobalDataScreen>().Select("optSINGLE");
    Identity("Q", "2.75");
    EnterHydrographs();
    Hydro().SetText("txtConst", "0.5");
    Discharges(Hydro().Grid("grdTable"), 1, {"0", "75", "30"});
    session.goTo.SetCurrentScreen(12);
    Hydro().Select("optVariable");
    EXPECT_FALSE(StoreOpenElement(session));
    EXPECT_EQ(fakes.messages.shown.back().text, "Data must be converted to constant time before saving");
    EXPECT_EQ(Text(), "");
    // After a refusal the element stays open, so the save can be repeated once the layout is put
    // right; after a successful store the open slot goes back to 0.
    EXPECT_EQ(session.elements.OpenSlot, kSlot);
    Hydro().Select("optConst");
    EXPECT_TRUE(StoreOpenElement(session));
    EXPECT_NE(Text().find(Rec({{21, "0"}, {31, "75"}, {41, "30"}}, 70)), std::string::npos) << Text();
    EXPECT_EQ(session.elements.OpenSlot, 0);
    EXPECT_FALSE(session.screens.IsLoaded(HydrographTableScreen::kFormName));
    // Nothing open: nothing to store, nothing refused.
    EXPECT_TRUE(StoreOpenElement(session));
}

TEST_F(SubwatershedRecords, RunTypeLWritesTheOptionLettersNLForItsOwnStoreAlone) {
    kConfigurations[12].fill(*this);
    const std::string& block = Store();
    EXPECT_NE(block.find(Rec({{1, "HYD"}, {11, "9"}, {31, "Aux. Spillway"}})), std::string::npos)
        << block;
    // The search runs across both lines, so it also checks that GRAPHICS comes directly before
    // GO,HYD.
    EXPECT_NE(block.find("GRAPHICS  I\r\n" + Rec({{1, "GO,HYD"}, {11, "NL"}}, 60)),
              std::string::npos)
        << block;
    // The letters end with the store that set them.
    EXPECT_EQ(session.job.OutputOptionLetters, "");
}

TEST_F(SubwatershedRecords, ThreeSlotsAreWrittenInSlotOrder) {
    kConfigurations[13].fill(*this);
    const std::string& block = Store();
    std::size_t one = block.find("HYD       1");
    std::size_t three = block.find("HYD       3");
    std::size_t five = block.find("HYD       5");
    // Checking the last position is enough: npos is the largest value, so a missing first or
    // second record fails one of the comparisons below.
    ASSERT_NE(five, std::string::npos) << block;
    EXPECT_LT(one, three);
    EXPECT_LT(three, five);
    // A slot whose title was emptied keeps no title at all (the record ends at column 30).
    EXPECT_NE(block.find("HYD       1" + std::string(19, ' ') + "\r\n"), std::string::npos);
}

TEST_F(SubwatershedRecords, AcresAreWrittenAsSquareMilesInW5) {
    kConfigurations[14].fill(*this);
    // 320 acres / 640 is .5 square miles, written with a leading blank. The AC in column 14 is the
    // identifier typed by the fill; the acre mark would stand in column 18 and is absent here.
    const std::string w5 = Rec({{1, "WSDATA"}, {14, "AC1"}, {31, " .5"}});
    EXPECT_EQ(Store().substr(0, w5.size()), w5);
}

// ---------------------------------------------------------------------------------------------
// The job records' forms of every writer.

TEST(JobRecords, EveryGoForm) {
    EXPECT_EQ(GraphicsRecord(), "GRAPHICS  I\r\n");
    EXPECT_EQ(GraphicsRecord(true), "GRAPHICS  IE\r\n");
    EXPECT_EQ(GoDesignD1("LN", "TYPE2", "24", "100.5"),
              Rec({{1, "GO,DESIGN"}, {11, "LN"}, {21, "TYPE2"}, {31, "24"}, {61, "100.5"}}));
    // This form uses the short TP-1A, also in front of Q47, whereas the D3 form below keeps TYPE1A
    // in full.
    EXPECT_EQ(GoDesignD2("HLTB", "TYPE1A", "24", ""), Rec({{1, "GO,DESIGN"},
                                                           {11, "HLTB"},
                                                           {21, "TP-1A"},
                                                           {31, "24"},
                                                           {41, "TP-1AQ47"},
                                                           {51, "24"}},
                                                          60));
    EXPECT_EQ(GoDesignD3("", "TYPE1A", "24", "1234.56789012"),
              Rec({{1, "GO,DESIGN"}, {21, "TYPE1A"}, {31, "24"}, {61, "1234.56789012"}}));
    // The elevation is cut to ten characters, columns 61 to 70, giving 1234.56789, while D3 above
    // lets all thirteen characters through.
    EXPECT_EQ(GoStormS1("QL", "TYPE3", "6.5", "1", "1234.56789012"), Rec({{1, "GO,STORM"},
                                                                          {11, "QL"},
                                                                          {21, "TYPE3"},
                                                                          {31, "6.5"},
                                                                          {41, "1"},
                                                                          {61, "1234.56789"}}));
    // An empty table name leaves its field blank and does not move the amount, which stays at
    // column 31.
    EXPECT_EQ(GoStormS2("NL", "", "3", ""), Rec({{1, "GO,STORM"}, {11, "NL"}, {31, "3"}}, 70));
    EXPECT_EQ(GoHydH1("", "RT1", "12", "1", "90"),
              Rec({{1, "GO,HYD"}, {21, "RT1"}, {31, "12"}, {41, "1"}, {61, "90"}}));
    EXPECT_EQ(GoHydH2("C", "1", ""), Rec({{1, "GO,HYD"}, {11, "C"}, {41, "1"}}, 60));
    EXPECT_EQ(GoHydH3("NL", "", "", ""), Rec({{1, "GO,HYD"}, {11, "NL"}}, 60));
    EXPECT_EQ(GoHydH4("1"), Rec({{1, "GO,HYD"}, {11, "L"}, {41, "1"}}, 50));
    EXPECT_EQ(GoHydH5(), "GO,HYD\r\n");
}

TEST(JobRecords, DistributionCodesOfTheStandardLists) {
    struct Case {
        const char* field;
        int index;
    };
    // Both spellings of Type I A give list index 2. TYPE1A must not be taken for TYPE1 by its
    // first five characters, and a trailing blank must not matter. A blank field gives 0, and a
    // name outside the standard list, such as RT1, gives -1.
    const Case cases[] = {{"", 0},      {"TYPE1", 1}, {"TP-1A", 2}, {"TYPE1A", 2},
                          {"TYPE2", 3}, {"TYPE3", 4}, {"RT1", -1},  {"TYPE1 ", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(StandardDistributionIndex(Rec({{1, "GO,DESIGN"}, {21, c.field}}, 40)), c.index)
            << c.field;
}

}  // namespace
}  // namespace korva::test
