/*
 * Drives the watershed input screens the way a user would, by typing, choosing and leaving, and
 * checks what each step leaves in the screens and in the shared session. Screen methods are called
 * directly on the models, so one test can follow a value from a box through Leave or BeforeLeave
 * into session.job, session.hydrographs or the element texts. Run type, current element type and
 * root slot decide the layouts, so they are set before a screen is activated. Later steps in a
 * test often build on what earlier ones left behind, which makes the order of statements part of
 * what is tested.
 */
#include "app/GlobalDataScreen.h"
#include "core/watershed/WatershedTestSupport.h"
#include "elements/HydrographRecords.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/RainfallScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "screens/watershed/StormRainfallScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"

namespace korva::test {
namespace {

// Builds on a session whose current element is the subwatershed in slot 3, under the structure in
// slot 1, with run type B3. A test that needs another setting changes the session first and then
// asks for a screen.
class WatershedScreenRules : public SubwatershedTest {
  public:
    // A fresh screen of the current run type, activated as when it is shown.
    template <class T>
    T& Fresh() {
        // Without the unload, Screen<T>() could hand back the instance laid out for the previous
        // run type. A reference taken from an earlier call for the same type should not be used
        // after this.
        session.screens.Unload(T::kFormName);
        T& s = Screen<T>();
        s.Activate();
        return s;
    }
    bool Shown(ScreenModel& s, const std::string& name) {
        return s.CanFocus(name) || s.At(name).visible;
    }
};

// ---------------------------------------------------------------------------------------------
// Watershed information.

TEST_F(WatershedScreenRules, InformationLayoutByRunType) {
    struct Case {
        const char* letter;
        bool enterRainfall, enterHydrograph, areal, squareMile;
        std::size_t classes;
    };
    // Only A and C offer the computed areal correction, and H alone has a single design class and
    // no square mile option.
    const Case cases[] = {
        {"A", true, true, true, true, 6},    {"C", true, true, true, true, 6},
        {"F", true, true, false, true, 6},   {"I", true, true, false, true, 6},
        {"H", true, false, false, false, 1}, {"L", false, true, false, true, 6},
    };
    for (const Case& c : cases) {
        // The run type has to be in the session before Fresh, because the activation there works
        // out which options are shown.
        RunType(c.letter, "1");
        WatershedInfoScreen& info = Fresh<WatershedInfoScreen>();
        EXPECT_EQ(info.At("optEnterRainfall").visible, c.enterRainfall) << c.letter;
        EXPECT_EQ(info.At("optEnterHydrograph").visible, c.enterHydrograph) << c.letter;
        EXPECT_EQ(info.At("optComputeAC").visible, c.areal) << c.letter;
        EXPECT_EQ(info.At("optSquareMile").enabled, c.squareMile) << c.letter;
        EXPECT_EQ(info.At("cmbDesignClass").items.size(), c.classes) << c.letter;
        // The class box stays hidden for each letter because the current element is a
        // subwatershed; the next test brings it into view with a structure at the root.
        EXPECT_FALSE(info.At("cmbDesignClass").visible) << c.letter;
    }
    // Info() returns the instance made in the last pass of the loop, so this check relies on L
    // staying the last row of the table.
    EXPECT_TRUE(Info().Value("optEnterHydrograph"));  // letter L selects hydrographs
    RunType("F", "8");
    EXPECT_TRUE(Fresh<WatershedInfoScreen>().Value("optEnterAC"));
    RunType("H", "5");
    EXPECT_TRUE(Fresh<WatershedInfoScreen>().Value("optComputeAC"));
}

TEST_F(WatershedScreenRules, DesignClassOfTheRootStructure) {
    session.elements.CurrentElementType = kStructure;
    // Makes slot 3, the current one, the root. Together with the structure type set above, this
    // brings the class box into view.
    Outlet();
    RunType("B", "3");
    WatershedInfoScreen& info = Fresh<WatershedInfoScreen>();
    ASSERT_TRUE(info.At("cmbDesignClass").visible);
    // The pick is stored in the job at once, without leaving the screen.
    info.UserSelectItem("cmbDesignClass", 4);
    EXPECT_EQ(session.job.DesignClass, "C");
    RunType("H", "5");
    // H5 replaces the C picked above with A1 although nothing is chosen from the list, and L9
    // below replaces that in turn with S.
    Fresh<WatershedInfoScreen>().UpdateDesignClass();
    EXPECT_EQ(session.job.DesignClass, "A1");
    RunType("L", "9");
    Fresh<WatershedInfoScreen>().UpdateDesignClass();
    EXPECT_EQ(session.job.DesignClass, "S");
    // A subwatershed never touches it.
    session.elements.CurrentElementType = kSubwatershed;
    RunType("B", "3");
    Fresh<WatershedInfoScreen>().UpdateDesignClass();
    // S is still the value left by the L9 step, so finding it here under B3 shows that the call
    // wrote nothing.
    EXPECT_EQ(session.job.DesignClass, "S");
}

TEST_F(WatershedScreenRules, DrainageAreaInSquareMiles) {
    struct Case {
        const char* typed;
        bool acres;
        const char* squareMiles;
    };
    // Acres are divided by 640, so 100 becomes 100 / 640 = .15625, written with a leading blank
    // and no zero before the point. An empty box in acres counts as 0. Text entered as square
    // miles is passed on as typed, even when it is no number.
    const Case cases[] = {
        {"100", true, " .15625"}, {"640", true, " 1"}, {"12ab", false, "12ab"}, {"", true, " 0"}};
    for (const Case& c : cases) {
        Info().SetText("txtDrainage", c.typed);
        Info().Select(c.acres ? "optAcre" : "optSquareMile");
        // The area is read only after this call, so it has to stay between the edits and the
        // check.
        Info().UpdateDesignClass();
        EXPECT_EQ(Info().drainageArea, c.squareMiles) << c.typed;
    }
}

TEST_F(WatershedScreenRules, CommentLinesMoveUpWhenOneIsEmptied) {
    for (int i = 0; i < 5; ++i)
        Info().SetText(WatershedInfoScreen::CommentName(i), "line " + std::to_string(i + 1));
    EXPECT_EQ(Info().TextEdited(WatershedInfoScreen::CommentName(1), ""), "");
    EXPECT_EQ(Info().Text(WatershedInfoScreen::CommentName(1)), "line 3");
    EXPECT_EQ(Info().Text(WatershedInfoScreen::CommentName(3)), "line 5");
    EXPECT_EQ(Info().Text(WatershedInfoScreen::CommentName(4)), "");
    // A line filled to 60 characters returns the name of the next box to take the focus; from
    // index 6 the focus goes on to the Next button instead.
    EXPECT_EQ(Info().TextEdited(WatershedInfoScreen::CommentName(2), std::string(60, 'x')),
              WatershedInfoScreen::CommentName(3));
    EXPECT_EQ(Info().TextEdited(WatershedInfoScreen::CommentName(6), std::string(60, 'y')),
              "cmdNext");
}

TEST_F(WatershedScreenRules, HydrographsWithoutANeededSlotStayOnTheScreen) {
    // This option needs no hydrograph slot at all, as the slot rule test below shows with a
    // current slot of 0, so there is no table to enter.
    Screen<GlobalDataScreen>().Select("optBELMQ47");
    Info().Select("optEnterHydrograph");
    EXPECT_FALSE(Info().BeforeLeave(LeaveBy::Next));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "current Hydrograph undefined....");
    EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::None);
    // NextTarget still names the hydrograph table after the refusal. It only tells where Next
    // would lead; BeforeLeave is what holds the user back.
    EXPECT_EQ(Info().NextTarget(), NavTarget::Show("WSDfrmHydrographTable"));
}

TEST_F(WatershedScreenRules, ArealCorrectionOptionsSetTheClimateZone) {
    Info().Select("optEnterAC");
    // Choosing the option is not enough: the zone is written when the option is left, and entering
    // corrected rainfall sets it to 5.
    Info().OptionLeft("optEnterAC");
    EXPECT_EQ(session.job.ClimateZone, "5");
    Data().SetListIndex("cmbClimateZone", 0);
    Info().Select("optComputeAC");
    // Going back to the computed correction replaces zone 5 with 2 and moves the list on the data
    // screen to match.
    Info().OptionLeft("optComputeAC");
    EXPECT_EQ(session.job.ClimateZone, "2");
    EXPECT_EQ(Data().At("cmbClimateZone").listIndex, 2);
    // A zone of 4 is kept when the same option is left again, so the change to 2 is not made for
    // just any zone.
    session.job.ClimateZone = "4";
    Info().OptionLeft("optComputeAC");
    EXPECT_EQ(session.job.ClimateZone, "4");
}

// ---------------------------------------------------------------------------------------------
// Watershed data.

TEST_F(WatershedScreenRules, WatershedDataChecksAndTheirMessages) {
    struct Case {
        const char* box;
        const char* text;
        const char* message;
        const char* title;
    };
    // The limits themselves are accepted: 40 and 98 pass while 39 and 98.5 fail, and 0.05 passes
    // while 0.04 fails. Length and slope must be above 0. An empty box passes, so a missing value
    // is not reported on leaving the box.
    const Case cases[] = {
        {"txtCurve", "40", "", ""},
        {"txtCurve", "98", "", ""},
        {"txtCurve", "39", "Curve Number must be between 40 and 98.", "Data Check"},
        {"txtCurve", "98.5", "Curve Number must be between 40 and 98.", "Data Check"},
        {"txtTimeOfCon", "0.05", "", ""},
        {"txtTimeOfCon", "0.04", "Time must be greater than or equal to 0.05 hours.", "Data Check"},
        {"txtWSLength", "0", "WS Length must greater than 0.", "Data Check"},
        {"txtWSSlope", "0", "WS Slope must greater than 0.", "Data Check"},
        {"txtBaseFlow", "-1", "Base Flow must be greater than or equal to 0.", "Data Check"},
        {"txtQuickRet", "-.5", "Quick Return Flow must be greater than or equal to 0, type again.",
         "Input Quick Return Flow"},
        {"txtWSLength", "", "", ""},
    };
    for (const Case& c : cases) {
        LeaveOutcome out = Typed(Data(), c.box, c.text);
        EXPECT_EQ(out.message, c.message) << c.box << " " << c.text;
        EXPECT_EQ(out.title, c.title);
        // A refused value is wiped from the box, while an accepted one stays exactly as typed.
        EXPECT_EQ(Data().Text(c.box), out.failed() ? "" : c.text);
    }
}

TEST_F(WatershedScreenRules, WatershedDataLayoutByRunType) {
    struct Case {
        const char* letter;
        const char* digit;
        bool root;
        bool climate, design, quick, length;
    };
    // B2 and B3 differ in the root as well as the digit: the design frame and the quick return box
    // appear for B3 at the root and not for B2 below it. The length option is enabled for H5
    // alone.
    const Case cases[] = {
        {"A", "1", false, true, true, false, false},  {"B", "2", false, true, false, false, false},
        {"B", "3", true, true, true, true, false},    {"F", "8", false, false, false, false, false},
        {"H", "5", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        RunType(c.letter, c.digit);
        // Slot 3 is the element being edited, so this decides whether it is the root; slot 1 is
        // the structure above it.
        session.network.RootIndex = c.root ? kSlot : 1;
        session.screens.Unload(WatershedInfoScreen::kFormName);
        Fresh<WatershedInfoScreen>();  // its activation decides the areal correction
        // Compares the letters as strings, so A and B choose the computed correction while F and
        // H, which do not offer that option, are left as activation set them.
        if (std::string(c.letter) < "F") Info().Select("optComputeAC");
        WatershedDataScreen& data = Fresh<WatershedDataScreen>();
        const std::string label = std::string(c.letter) + c.digit;
        EXPECT_EQ(data.At("fraClimate").visible, c.climate) << label;
        EXPECT_EQ(data.At("fraDesign").visible, c.design) << label;
        EXPECT_EQ(data.CanFocus("txtQuickRet"), c.quick) << label;
        EXPECT_EQ(data.At("optLength").enabled, c.length) << label;
        EXPECT_EQ(data.At("cmdLookUp").visible, c.design) << label;
    }
    // The run type is still H5 from the last row, which leads on to the design rainfall; L9 leads
    // to the storm rainfall instead.
    EXPECT_EQ(Data().NextTarget(), NavTarget::Show("WSDfrmRainfall"));
    RunType("L", "9");
    EXPECT_EQ(Data().NextTarget(), NavTarget::Show("WSDfrmStormRainfall"));
    EXPECT_EQ(Data().PreviousTarget(), NavTarget::Show("WSDfrmWatershedInfo"));
}

TEST_F(WatershedScreenRules, BaseFlowEnterSkipsHiddenDesignBoxes) {
    RunType("B", "2");
    WatershedDataScreen& data = Fresh<WatershedDataScreen>();
    // The Enter key and the leaving are two steps: the press is remembered, and Leave then answers
    // with the box that gets the focus. With B2 the design frame is hidden, so the focus goes
    // straight to Next.
    data.KeyPress("txtBaseFlow", '\r');
    EXPECT_EQ(data.Leave("txtBaseFlow").focus, "cmdNext");
}

// A zone the user picks is the whole job's; one the list is set to by the program is the
// element's only.
TEST_F(WatershedScreenRules, ALeftClimateZoneGoesIntoTheOtherElements) {
    // Adds slot 4 as a second subwatershed beside slot 3, both under structure 1, so that the zone
    // has more than one other element to reach.
    session.network.Node(4).state = 'N';
    session.network.Node(4).kind = kSubwatershed;
    session.network.Node(kSlot).sibling = 4;
    session.network.Node(4).parent = 1;
    // The zone is the character in column 11: the six letters of WSDATA and four blanks put the 2
    // there.
    session.elements.ElementText[1] = "WSDATA    2A1ST 1\r\nGO,DESIGN\r\n";
    session.elements.ElementText[4] = "*         x\r\nWSDATA    5  B1\r\nWSDATA    0\r\n";
    session.job.ClimateZone = "2";
    // Set by the program, so leaving the list changes only the job's zone, from 2 to 1, and
    // element 1 keeps its 2. The same Leave after a user's pick, further down, rewrites that 2 as
    // 3.
    Data().SetListIndex("cmbClimateZone", 1);
    Data().Leave("cmbClimateZone");
    EXPECT_EQ(session.job.ClimateZone, "1");
    EXPECT_EQ(session.elements.ElementText[1], "WSDATA    2A1ST 1\r\nGO,DESIGN\r\n");
    Data().UserSelectItem("cmbClimateZone", 3);
    Data().Leave("cmbClimateZone");
    EXPECT_EQ(session.job.ClimateZone, "3");
    EXPECT_EQ(session.elements.ElementText[1], "WSDATA    3A1ST 1\r\nGO,DESIGN\r\n");
    // Column 11 of "5" stays, and a record of 11 columns is too short to change.
    EXPECT_EQ(session.elements.ElementText[4], "*         x\r\nWSDATA    5  B1\r\nWSDATA    0\r\n");
}

// ---------------------------------------------------------------------------------------------
// Rainfall data.

TEST_F(WatershedScreenRules, RainfallLayoutByRunType) {
    struct Case {
        const char* letter;
        const char* digit;
        bool principal, auxiliary, units, fbh, secondary;
        const char* sdhLabel;
    };
    // The secondary frame belongs to H6 and H7, and each H run uses the Q47 wording and hides the
    // units frame and the FBH box.
    const Case cases[] = {
        {"A", "1", true, false, true, true, false, "SDH Point Rainfall:"},
        {"B", "2", false, true, true, true, false, "SDH Point Rainfall:"},
        {"B", "3", true, true, true, true, false, "SDH Point Rainfall:"},
        {"H", "4", false, true, false, false, false, "Q47 Design Rainfall:"},
        {"H", "5", true, true, false, false, false, "Q47 Design Rainfall:"},
        {"H", "6", false, true, false, false, true, "Q47 Design Rainfall:"},
        {"H", "7", true, true, false, false, true, "Q47 Design Rainfall:"},
    };
    // The "Point" in the expected captions depends on this choice; with corrected rainfall entered
    // by the user the captions drop the word, as a later test shows.
    Info().Select("optComputeAC");
    for (const Case& c : cases) {
        RunType(c.letter, c.digit);
        RainfallScreen& rain = Fresh<RainfallScreen>();
        const std::string label = std::string(c.letter) + c.digit;
        EXPECT_EQ(rain.TabShown(RainfallScreen::kPrincipalTab), c.principal) << label;
        EXPECT_EQ(rain.TabShown(RainfallScreen::kAuxiliaryTab), c.auxiliary) << label;
        EXPECT_EQ(rain.At("Frame5").visible, c.units) << label;
        EXPECT_EQ(rain.At("txtFBH").visible, c.fbh) << label;
        EXPECT_EQ(rain.At("Frame8").visible, c.secondary) << label;
        EXPECT_EQ(rain.At("Label1").caption, c.sdhLabel) << label;
    }
    RunType("H", "5");
    EXPECT_EQ(Fresh<RainfallScreen>().At("lblOneDay").caption, "Q47 One Day Rainfall:");
}

TEST_F(WatershedScreenRules, TheHundredYearRowFollowsTheTenDayRainfall) {
    RunType("B", "3");
    RainfallScreen& rain = Fresh<RainfallScreen>();
    rain.SetText("txtHundred", "5");
    // Exactly 6 still shows the hundred year row; 6.01 hides it and clears its value, so the 5
    // typed before is lost.
    Typed(rain, "txtTenDay", "6");
    EXPECT_TRUE(rain.At("txtHundred").visible);
    EXPECT_EQ(rain.Text("txtHundred"), "5");
    Typed(rain, "txtTenDay", "6.01");
    EXPECT_FALSE(rain.At("txtHundred").visible);
    EXPECT_EQ(rain.Text("txtHundred"), "");
    rain.Click("optRunoff");
    EXPECT_EQ(rain.At("lblOneDay").caption, "One Day Runoff:");
    // A ten day value of 2 would show the row for rainfall, but for runoff it stays hidden
    // whatever this small value suggests.
    Typed(rain, "txtTenDay", "2");
    EXPECT_FALSE(rain.At("txtHundred").visible);
    EXPECT_EQ(Typed(rain, "txtOneDay", "-1").message,
              "One Day value must be greater than or equal to 0.");
}

TEST_F(WatershedScreenRules, DesignStormValuesByTheWayTheScreenIsLeft) {
    // Run type A shows no design storm: leaving the screen keeps the element's own.
    RunType("A", "1");
    session.job.RainTableId = "TYPE2";
    session.job.RainDuration = "24";
    Fresh<RainfallScreen>().BeforeLeave(LeaveBy::Home);
    EXPECT_EQ(session.job.RainTableId, "TYPE2");
    EXPECT_EQ(session.job.RainDuration, "24");

    RunType("B", "2");
    RainfallScreen& rain = Fresh<RainfallScreen>();
    // Clicking the option marks the project as changed, yet leaving before a distribution is
    // picked from the list keeps TYPE2 and 24.
    rain.Click("optStandard");
    EXPECT_TRUE(session.project.DataChanged);
    rain.BeforeLeave(LeaveBy::Home);
    EXPECT_EQ(session.job.RainTableId, "TYPE2");
    EXPECT_EQ(session.job.RainDuration, "24");
    // The first list entry is stored as an empty table id with a duration of 6, replacing TYPE2
    // and 24.
    rain.UserSelectItem("cmbStandard", 0);
    rain.BeforeLeave(LeaveBy::Previous);
    EXPECT_EQ(session.job.RainTableId, "");
    EXPECT_EQ(session.job.RainDuration, "6");

    rain.Click("optEnterRainfall");
    // Stands in for the raintable screen, which writes its id to the same job field. Leaving this
    // screen by Next or by Home must not overwrite that id while the user's own rainfall is
    // chosen.
    session.job.RainTableId = "RT1";
    EXPECT_EQ(rain.NextTarget(), NavTarget::Show("WSDfrmRainfallTable"));
    rain.BeforeLeave(LeaveBy::Next);
    rain.BeforeLeave(LeaveBy::Home);
    EXPECT_EQ(session.job.RainTableId, "RT1");
}

TEST_F(WatershedScreenRules, TheLastDesignRainfallsAreOfferedToTheNextElement) {
    RunType("B", "3");
    RainfallScreen& rain = Fresh<RainfallScreen>();
    Typed(rain, "txtSDH", "7.5");
    // A value equal to zero is not remembered, so the next element is offered an empty FBH box
    // rather than .00.
    Typed(rain, "txtFBH", ".00");
    Typed(rain, "txtPMP", "30");
    EXPECT_EQ(session.job.LastSdhRainfall.text, "7.5");
    EXPECT_EQ(session.job.LastFbhRainfall.text, "");
    // The first screen is unloaded here; the values reach the new one through the Last... fields
    // of the job.
    RainfallScreen& next = Fresh<RainfallScreen>();
    EXPECT_EQ(next.Text("txtSDH"), "7.5");
    EXPECT_EQ(next.Text("txtFBH"), "");
    // The PMP rainfall is offered once "Percentages" brings its box into sight.
    EXPECT_EQ(next.Text("txtPMP"), "");
    next.Click("optPercentages");
    EXPECT_EQ(next.Text("txtPMP"), "30");
}

TEST_F(WatershedScreenRules, EnterInThePmpBoxGoesToTheDistribution) {
    RunType("B", "3");
    RainfallScreen& rain = Fresh<RainfallScreen>();
    // Brings the PMP box into sight before Enter is pressed in it.
    rain.Select("optPercentages");
    rain.Select("optStandard");
    rain.KeyPress("txtPMP", '\r');
    EXPECT_EQ(rain.Leave("txtPMP").focus, "cmbStandard");
    // With the user's own rainfall there is no standard distribution to pick, so Enter now skips
    // the list and goes to Next.
    rain.Select("optEnterRainfall");
    rain.KeyPress("txtPMP", '\r');
    EXPECT_EQ(rain.Leave("txtPMP").focus, "cmdNext");
}

TEST_F(WatershedScreenRules, CorrectedRainfallChangesTheCaptions) {
    // Chosen before the rainfall screen is activated, since that is when the captions are set.
    Info().Select("optEnterAC");
    RainfallScreen& rain = Fresh<RainfallScreen>();
    EXPECT_EQ(rain.At("Label1").caption, "SDH Rainfall:");
    EXPECT_EQ(rain.At("Label3").caption, "PMP Rainfall:");
    EXPECT_EQ(rain.At("optRainfall").caption, "Rainfall");
}

// ---------------------------------------------------------------------------------------------
// Storm rainfall and the raintable.

TEST_F(WatershedScreenRules, StormDistributionIsStoredWhenTheScreenIsLeft) {
    RunType("I", "8");
    StormRainfallScreen& storm = Fresh<StormRainfallScreen>();
    // The first distribution gives 6 hours and an empty table id, and the one at index 2 gives 24
    // hours and TYPE1A. Both are checked after BeforeLeave, once through Home and once through
    // Close.
    storm.UserSelectItem("cmbStandard", 0);
    storm.BeforeLeave(LeaveBy::Home);
    EXPECT_EQ(storm.Text("txtDuration"), "6");
    EXPECT_EQ(session.job.StormTableId, "");
    storm.UserSelectItem("cmbStandard", 2);
    storm.BeforeLeave(LeaveBy::Close);
    EXPECT_EQ(storm.Text("txtDuration"), "24");
    EXPECT_EQ(session.job.StormTableId, "TYPE1A");
    EXPECT_EQ(Typed(storm, "txtAmount", "0").message, "Storm Amount must greater than 0.");
    storm.Click("optEnterRainfall");
    // The zero amount was refused just above, so no usable amount exists. Next is held back and
    // the focus is sent to the amount box; with 4 entered, it goes on to the raintable.
    EXPECT_FALSE(storm.BeforeLeave(LeaveBy::Next));
    EXPECT_EQ(fakes.messages.shown.back().text, "You must provide rainfall amount data");
    EXPECT_EQ(storm.focusAfterRefusal, "txtAmount");
    storm.SetText("txtAmount", "4");
    EXPECT_TRUE(storm.BeforeLeave(LeaveBy::Next));
    EXPECT_EQ(storm.NextTarget(), NavTarget::Show("WSDfrmRainfallTable"));
}

TEST_F(WatershedScreenRules, RaintableNextChecksInOrder) {
    RainfallTableScreen& table = Table();
    GridModel& g = table.Table();
    // Tries to leave by Next and returns the message of the refusal, or an empty string when
    // leaving is allowed. Clearing the old messages first makes sure the text comes from this
    // attempt. Each step below mends one fault, so that the following check comes to light.
    auto next = [&]() {
        fakes.messages.shown.clear();
        bool ok = table.BeforeLeave(LeaveBy::Next);
        return ok ? std::string() : fakes.messages.shown.back().text;
    };
    EXPECT_EQ(next(), "Table ID is a required entry.");
    EXPECT_EQ(table.focusAfterRefusal, "txtID");
    table.SetText("txtID", "T1");
    EXPECT_EQ(next(), "Duration (in hours) is a required entry.");
    // The id is already stored although the duration check then refused the leave.
    EXPECT_EQ(session.job.RainTableId, "T1");
    table.SetText("txtDuration", "6");
    g.SetText(1, 1, "0");
    EXPECT_EQ(next(), "A minimum of 2 entries are required for the table.");
    // The cursor is put on the first missing cell, next to the single value entered.
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(1, 2));
    // Fills row 1 as 0, 20, 0, 40, 50. The fall from 20 to 0 in column 3 is the fault to be found.
    for (int c = 2; c <= 5; ++c)
        g.SetText(1, c, c == 3 ? "0" : std::to_string(c) + "0");
    EXPECT_EQ(next(), "Values must be increasing.");
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(1, 3));
    // Calling the check directly with true words the same fault differently from Next.
    EXPECT_FALSE(table.CheckTable(true));
    EXPECT_EQ(fakes.messages.shown.back().text, "Values must be in increasing order.");
    g.SetText(1, 3, "30");
    // Row 2 becomes 50, 60, a blank and 70, so the blank at column 3 lies between values.
    g.SetText(2, 1, "50");
    g.SetText(2, 2, "60");
    g.SetText(2, 4, "70");
    EXPECT_EQ(next(), "No blank entries are allowed between values.");
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(2, 3));
    // The finished table is 0, 20, 30, 40, 50 and then 50, 60, 60, 70. Equal neighbours pass, even
    // across the two rows; despite the wording of the message, only a fall is refused.
    g.SetText(2, 3, "60");
    EXPECT_EQ(next(), "");
    EXPECT_EQ(session.job.RainDuration, "6");
    EXPECT_EQ(table.NextTarget(), NavTarget::StoreElement());
}

TEST_F(WatershedScreenRules, RaintableKeepsTheUserOnValuesTheRecordsWouldLeaveOut) {
    RainfallTableScreen& table = Table();
    GridModel& g = table.Table();
    const LeaveBy waysOut[] = {LeaveBy::Previous, LeaveBy::Home, LeaveBy::GoTo};
    // Returns the refusal's text, or an empty string when the user may go. The cursor is first
    // moved to row 2, column 2 and the focus cleared, so that the positions checked afterwards can
    // only come from this attempt.
    auto refusal = [&](LeaveBy by) {
        fakes.messages.shown.clear();
        g.row = g.col = 2;
        table.focusAfterRefusal.clear();
        if (table.BeforeLeave(by)) return std::string();
        EXPECT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown.back().title, "Data Check");
        // Home and Previous send the focus to the grid, while GoTo leaves it unset.
        EXPECT_EQ(table.focusAfterRefusal, by == LeaveBy::GoTo ? "" : "grdTable");
        return fakes.messages.shown.back().text;
    };
    g.SetText(1, 1, "0");
    g.SetText(1, 2, ".5");
    g.SetText(3, 3, ".7");  // row 3 has no first value
    for (LeaveBy by : waysOut) {
        EXPECT_EQ(refusal(by),
                  "Row 3 has no first value, so the values beside it would not be stored. Enter "
                  "its first value or delete the row.");
        EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(3, 1));
    }
    // An empty row between others holds nothing typed: it is passed over, and the user may go.
    g.SetText(3, 3, "");
    g.SetText(4, 1, "1");
    for (LeaveBy by : waysOut) EXPECT_EQ(refusal(by), "");
    // A structure's table is stored only from its first value; a subwatershed's rows move up.
    g.SetText(1, 1, "");
    g.SetText(1, 2, "");
    // Row 4 still holds its 1 while rows 1 to 3 are empty. The same table is refused for a
    // structure and accepted for a subwatershed.
    session.elements.CurrentElementType = kStructure;
    EXPECT_EQ(refusal(LeaveBy::Home),
              "Row 1 has no first value, so the values below it would not be stored. Enter its "
              "first value or delete the row.");
    EXPECT_EQ(std::make_pair(g.row, g.col), std::make_pair(1, 1));
    session.elements.CurrentElementType = kSubwatershed;
    EXPECT_EQ(refusal(LeaveBy::Home), "");
}

TEST_F(WatershedScreenRules, RaintableDurationAndWhereItsPreviousLeads) {
    // A lone point counts as 0, which is not a valid duration.
    LeaveOutcome out = Typed(Table(), "txtDuration", ".");
    EXPECT_EQ(out.message, "Duration must longer than 0.");
    EXPECT_EQ(out.title, "Duration");
    for (const char* letter : {"A", "B", "H", ""}) {
        RunType(letter, "1");
        EXPECT_EQ(Table().PreviousTarget(), NavTarget::Show("WSDfrmRainfall")) << letter;
    }
    for (const char* letter : {"F", "G", "I", "L"}) {
        RunType(letter, "8");
        EXPECT_EQ(Table().PreviousTarget(), NavTarget::Show("WSDfrmStormRainfall")) << letter;
    }
    // The run type is still L8 from the loop, so the id goes to the storm table field. Under B3,
    // in the test of the Next checks, it went to RainTableId.
    Table().TextEdited("txtID", "Q9");
    Table().Leave("txtID");
    EXPECT_EQ(session.job.StormTableId, "Q9");
}

// ---------------------------------------------------------------------------------------------
// Hydrograph data table.

TEST_F(WatershedScreenRules, TheSlotRuleFollowsTheGlobalOptions) {
    GlobalDataScreen& global = Screen<GlobalDataScreen>();
    struct Case {
        const char* option;
        bool ps, sdh;
        int current;
        const char* name1;
    };
    // The rule returns the first needed slot: 1 when the principal spillway is checked, 2 when it
    // is not, and 0 when no slot is needed.
    const Case cases[] = {
        {"optBELMGX14", true, true, 1, "Principal Spillway"},
        {"optBELMGX14", false, true, 2, ""},
        {"optSINGLE", false, false, 1, "Storm"},
        {"optSPECIAL", false, false, 1, "Aux. Spillway"},
        {"optBELMQ47", false, false, 0, ""},
    };
    // Text already entered for a slot must survive each change of options, even one that makes the
    // slot unneeded.
    session.hydrographs.HydrographSlotText[2] = "kept";
    for (const Case& c : cases) {
        global.Select(c.option);
        global.SetCheck("boxPSGX14", c.ps);
        global.SetCheck("boxSDHGX14", c.sdh);
        EXPECT_EQ(ApplyHydrographSlotRule(session), c.current) << c.option;
        EXPECT_EQ(session.hydrographs.HydrographSlotName[1], c.name1);
        EXPECT_EQ(session.hydrographs.HydrographSlotNeeded[3], c.sdh);
    }
    EXPECT_EQ(session.hydrographs.HydrographSlotText[2], "kept");
}

TEST_F(WatershedScreenRules, NextAndPreviousStepThroughTheNeededSlots) {
    Info().Select("optEnterHydrograph");
    // Leaving the information screen picks the first needed slot, so it has to succeed before the
    // table screen is activated.
    ASSERT_TRUE(Info().BeforeLeave(LeaveBy::Next));
    HydrographTableScreen& h = Hydro();
    h.Activate();
    EXPECT_EQ(h.Caption(), "Principal Spillway Hydrograph Data");
    EXPECT_EQ(h.Text("txtTitle"), "Principal Spillway");
    GridModel& g = h.Grid("grdTable");
    g.SetText(1, 1, "1");
    g.SetText(2, 1, "2");
    EXPECT_FALSE(h.BeforeLeave(LeaveBy::Next));
    EXPECT_EQ(fakes.messages.shown.back().text,
              "A minimum of three entries are required for the table.");
    EXPECT_FALSE(h.BeforeLeave(LeaveBy::Home));
    EXPECT_EQ(fakes.messages.shown.back().text, "Minimum of 3 entries required for the table");
    g.SetText(3, 1, " ");  // a cell of one blank counts as filled
    // The target is the same screen because slot 2 is still to come. It is read before
    // BeforeLeave, which moves on to that slot and loads it into the same grid; that is why g
    // shows an empty first cell afterwards.
    EXPECT_EQ(h.NextTarget(), NavTarget::Show(HydrographTableScreen::kFormName));
    ASSERT_TRUE(h.BeforeLeave(LeaveBy::Next));
    EXPECT_EQ(session.hydrographs.CurrentHydrographSlot, 2);
    EXPECT_EQ(h.Caption(), "Stability Design Hydrograph Data");
    EXPECT_EQ(g.Text(1, 1), "");
    // Previous from the first needed slot after 1 goes back to slot 1, which shows its values.
    ASSERT_TRUE(h.BeforeLeave(LeaveBy::Previous));
    EXPECT_EQ(session.hydrographs.CurrentHydrographSlot, 1);
    EXPECT_EQ(g.Text(2, 1), "2");
    EXPECT_EQ(h.PreviousTarget(), NavTarget::Show("WSDfrmWatershedInfo"));
    // Slot 3 has no needed slot after it, so Next stores the element instead of showing the table
    // again.
    session.hydrographs.CurrentHydrographSlot = 3;
    EXPECT_EQ(h.NextTarget(), NavTarget::StoreElement());
}

TEST_F(WatershedScreenRules, IncrementBoxFillsTheTimes) {
    HydrographTableScreen& h = Hydro();
    // Row r gets (r - 1) times the increment: row 2 has .25 and row 5 has 4 * .25 = 1.
    Typed(h, "txtConst", "0.25");
    GridModel& g = h.Grid("grdTable");
    EXPECT_EQ(g.Text(1, 0), " 0");
    EXPECT_EQ(g.Text(2, 0), " .25");
    EXPECT_EQ(g.Text(5, 0), " 1");
    LeaveOutcome refused = Typed(h, "txtConst", "0");
    EXPECT_EQ(refused.message, "Constant time increment must greater than 0.");
    // A refused increment leaves the times already in the grid alone.
    EXPECT_EQ(g.Text(2, 0), " .25");
    h.KeyPress("txtConst", '\r');
    EXPECT_EQ(h.Leave("txtConst").focus, "grdTable");
    // Leaving by Enter after the refusal fills the times again with an increment of 0, so row 2
    // drops from .25 to 0.
    EXPECT_EQ(g.Text(2, 0), " 0");
    EXPECT_EQ(Typed(h, "txtTitle", std::string(41, 't')).message,
              "Title cannot exceed 40 characters.");
}

TEST_F(WatershedScreenRules, QuickReturnFlowOnlyForTheOutletsPrincipalSpillwaySlot) {
    Outlet();
    // The value starts on the data screen, is shown on the table screen, and an edit made there is
    // written back.
    Data().SetText("txtQuickRet", "0.7");
    Info().Select("optEnterHydrograph");
    ASSERT_TRUE(Info().BeforeLeave(LeaveBy::Next));
    HydrographTableScreen& h = Hydro();
    EXPECT_TRUE(h.At("txtQuickRet").visible);
    EXPECT_EQ(h.Text("txtQuickRet"), "0.7");
    h.TextEdited("txtQuickRet", "0.9");
    h.Leave("txtQuickRet");
    EXPECT_EQ(Data().Text("txtQuickRet"), "0.9");
    session.hydrographs.CurrentHydrographSlot = 2;
    // Loading the slot is what decides whether the box is shown, so the changed slot number needs
    // this call to take effect.
    LoadHydrographTable(session, "");
    EXPECT_FALSE(h.At("txtQuickRet").visible);
}

TEST_F(WatershedScreenRules, LeavingThroughGoToKeepsTheSlotsEdits) {
    Screen<GlobalDataScreen>().Select("optSINGLE");
    Info().Select("optEnterHydrograph");
    ASSERT_TRUE(Info().BeforeLeave(LeaveBy::Next));
    HydrographTableScreen& h = Hydro();
    h.SetText("txtConst", "1");
    for (int r = 1; r <= 3; ++r)
        h.Grid("grdTable").SetText(r, 1, std::to_string(r * 10));
    ASSERT_TRUE(h.BeforeLeave(LeaveBy::GoTo));
    // Discharges are stored in fields ten columns wide: "10" and eight blanks come before "20".
    EXPECT_NE(session.hydrographs.HydrographSlotText[1].find("10        20        30"),
              std::string::npos);
    // And a title typed before the slot was first stored survives the window's activation.
    session.hydrographs.HydrographSlotText[1].clear();
    h.SetText("txtTitle", "typed");
    h.Activate();
    EXPECT_EQ(h.Text("txtTitle"), "typed");
}

TEST_F(WatershedScreenRules, ADischargeAnywhereInTheTableIsWrittenAtItsPlaceAndReadBackAlone) {
    // The first and last rows, a row after the first line, and each of the table's last line.
    for (int row : {1, 7, 4995, 4996, 4999, 5000}) {
        SCOPED_TRACE(row);
        HydrographTableScreen& h = Hydro();
        GridModel& table = h.Grid("grdTable");
        table.SetText(row, 1, "12.5");
        // The block is made before the 99s are written, since for row 5000 one of them replaces
        // the 12.5 in the live table.
        const std::string block = HydBlockText("1", "", "0.5", table);
        // The table holds discharges elsewhere before the block is loaded over it.
        for (int r : {2, 4000, 5000}) table.SetText(r, 1, "99");
        LoadHydrographTable(session, block);
        int held = 0;
        table.ForEachFilled([&](int r, int c, const std::string& text) {
            // Column 0 holds the times and row 0 is no data row, so only discharges are counted.
            if (c != 1 || r == 0) return;
            EXPECT_EQ(r, row);
            EXPECT_EQ(text, "12.5");
            ++held;
        });
        // Exactly one discharge proves both that the 12.5 was read back and that loading cleared
        // the 99s.
        EXPECT_EQ(held, 1);
        // Hydro() returns the same screen in each pass, so the table is emptied for the next row.
        LoadHydrographTable(session, "");
    }
}

}  // namespace
}  // namespace korva::test
