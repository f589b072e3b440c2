// The boxes of the cross-section, lengths, inlet and exit template screens: their checks and
// messages, the retardance letters, the layouts and the maintenance code.
#include <cmath>

#include "core/structure/StructureTestSupport.h"
#include "screens/auxspillway/Retardance.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

// Tests the auxiliary spillway's template screens by putting a text in a box, leaving the box, and
// comparing the message, the text kept and the focus. Two tables of cases cover checks that
// concern a single box; the other tests cover what also depends on the run type, the crest option
// or a neighbouring box. Limits and layouts come partly from other screens, so those are set
// before the box is left or the screen activated. A screen keeps its state between calls within a
// test, and is unloaded where a test needs it loaded anew.
class AuxBoxes : public StructureTest {
  protected:
    AuxInTemplateScreen& Inlet() { return Screen<AuxInTemplateScreen>(); }
    AuxExitTmpScreen& Exit() { return Screen<AuxExitTmpScreen>(); }
    AuxCrossScreen& Cross() { return Screen<AuxCrossScreen>(); }
    // The message of a box left with a text ("" when it passed).
    std::string LeaveWith(ScreenModel& screen, const std::string& box, const std::string& text) {
        // The text goes in without passing through KeyPress, so Leave gets to judge texts such as
        // "-1" or "cd" whatever the keys would allow. The helper leaves enterPressed alone; tests
        // of the next focus set it and call Leave themselves.
        screen.SetText(box, text);
        return screen.Leave(box).message;
    }
};

struct BoxCase {
    const char* form;
    const char* box;
    const char* text;
    const char* message;  // "" passes
};

// A text of no digit or letter is named by its characters.
std::string Shown(const std::string& text) { return text == "." ? "point" : text; }

// GoogleTest finds this overload through the argument's namespace, so it must stay beside BoxCase;
// without it a case would be printed as raw bytes. Example: STRfrmAuxCross txtSide "-1" refused.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.form << ' ' << c.box << " \"" << Shown(c.text) << (*c.message ? "\" refused" : "\" taken");
}

// The parameter is mixed in as an interface because AuxBoxes already brings the testing::Test
// base; TestWithParam would add a second one.
class BoxChecks : public AuxBoxes, public testing::WithParamInterface<BoxCase> {};

TEST_P(BoxChecks, RefuseWithTheirMessageAndEmptyTheBox) {
    const BoxCase& c = GetParam();
    // The same setting serves each case. The tie-in of 500 is the upper limit of the inlet's
    // station and the lower limit of the exit's, while 1000 and 1020 bound the exit's elevation.
    // The expected messages quote these numbers, so both must be changed together.
    RunType("B", "2");
    Crest().SetText("txtTieIn", "500");
    Valley().SetText("txtElevation", "1000");
    Table();
    FillTable({{"1000", "0", "", "0"}, {"1020", "5", "", "20"}});
    ScreenModel& screen = *session.screens.Get(c.form);
    EXPECT_EQ(LeaveWith(screen, c.box, c.text), c.message);
    // A text that passes stays as typed, so "120ft" is not cut to "120"; a refused one leaves the
    // box empty.
    EXPECT_EQ(screen.Text(c.box), std::string(c.message).empty() ? c.text : "");
}

INSTANTIATE_TEST_SUITE_P(
    AuxSpillway, BoxChecks,
    testing::Values(
        BoxCase{"STRfrmAuxCross", "txtSide", "0", ""},
        BoxCase{"STRfrmAuxCross", "txtSide", "-1", "Side Slope Ratio must be greater than or equal to 0."},
        BoxCase{"STRfrmAuxCross", "txtBottom", ".", ""},
        BoxCase{"STRfrmAuxCross", "txtBottom", "-2", "Bottom Width must be greater than or equal to 0."},
        BoxCase{"STRfrmAuxCross", "txtAlter(3)", "0", "Alternate value must be greater than 0."},
        BoxCase{"STRfrmAuxCross", "txtAlter(5)", ".", "Alternate value must be greater than 0."},
        BoxCase{"STRfrmAuxLength", "txtInlet", "0.0", "Value must greater than 0."},
        BoxCase{"STRfrmAuxLength", "txtExit", "120ft", ""},
        BoxCase{"STRfrmAuxInTemplate", "txtDis2", "0", "Distance must be greater than 0."},
        BoxCase{"STRfrmAuxInTemplate", "txtDis3", "0", ""},
        BoxCase{"STRfrmAuxInTemplate", "txtDep4", "-1", "Depth must be greater than or equal to 0."},
        BoxCase{"STRfrmAuxInTemplate", "txtStation", "500", "Station must be less than  500."},
        BoxCase{"STRfrmAuxInTemplate", "txtStation", "-15", ""},
        BoxCase{"STRfrmAuxInTemplate", "txtElev", "-1", "Elevation must be greater than or equal to 0."},
        BoxCase{"STRfrmAuxExitTmp", "txtStation", "500", "Station must be greater than  500."},
        BoxCase{"STRfrmAuxExitTmp", "txtElev", "1000", ""},
        BoxCase{"STRfrmAuxExitTmp", "txtElev", "1020",
                "Elevation must be greater than or equal to  1000 and less than  1020."},
        BoxCase{"STRfrmAuxExitTmp", "txtElev", "999.9",
                "Elevation must be greater than or equal to  1000 and less than  1020."},
        BoxCase{"STRfrmAuxExitTmp", "txtVegExit", "0.89", ""},
        BoxCase{"STRfrmAuxExitTmp", "txtVegExit", "0.9", "Value must be greater or equal than 0 and less than 0.9."},
        BoxCase{"STRfrmAuxExitTmp", "txtVegGround", "0.9",
                "The value must be greater or equal than 0 and less than 0.9."},
        BoxCase{"STRfrmAuxExitTmp", "txtMaintExit", "2", ""},
        // The exit channel's code counts by its nearest whole number, halves to the even one.
        BoxCase{"STRfrmAuxExitTmp", "txtMaintExit", "2.5", ""},
        BoxCase{"STRfrmAuxExitTmp", "txtMaintExit", "0.6", ""},
        BoxCase{"STRfrmAuxExitTmp", "txtMaintExit", "1.5", ""},
        BoxCase{"STRfrmAuxExitTmp", "txtMaintExit", "3.5", "Value entered must be 1, 2, or 3."},
        BoxCase{"STRfrmAuxExitTmp", "txtMaintExit", "0.5", "Value entered must be 1, 2, or 3."},
        BoxCase{"STRfrmAuxExitTmp", "txtMaintExit", "40000", "Value entered must be 1, 2, or 3."},
        BoxCase{"STRfrmAuxExitTmp", "txtMaintExit", "1E999", "Value entered must be 1, 2, or 3."},
        BoxCase{"STRfrmAuxExitTmp", "txtMaintGround", "2.5", "Valid values are 1, 2, or 3."},
        BoxCase{"STRfrmAuxExitTmp", "txtTopExit", "-1", "Distance must be greater than or equal to 0."},
        BoxCase{"STRfrmAuxExitTmp", "txtExitSlope", "0", "Exit Channel Slope must be greater than 0."},
        BoxCase{"STRfrmAuxExitTmp", "txtExitSlope", "0.5", ""},
        BoxCase{"STRfrmAuxExitTmp", "txtExitSlope", "150", "Exit Channel Slope must be less than 100%"}),
    CaseNames());

struct RoughnessCase {
    const char* text;
    const char* box;      // what the box holds after leaving
    const char* label;    // the letter beside it
    const char* message;  // "" passes
};

// The text alone tells these cases apart, so a new case needs a text not yet in the list.
void PrintTo(const RoughnessCase& c, std::ostream* os) {
    *os << '"' << Shown(c.text) << (*c.message ? "\" refused" : "\" taken");
}

class Roughness : public AuxBoxes, public testing::WithParamInterface<RoughnessCase> {};

TEST_P(Roughness, TakesAManningsNACurveIndexOrAClassLetter) {
    const RoughnessCase& c = GetParam();
    // The label starts with a letter so that a case expecting an empty label proves that leaving
    // the box cleared it.
    Inlet().SetText("lblinlet", "B");
    EXPECT_EQ(LeaveWith(Inlet(), "txtInlet", c.text), c.message);
    // A class letter is replaced by its index and moves to the label: "b" leaves 7.6 in the box
    // and "B" beside it. A refusal empties both.
    EXPECT_EQ(Inlet().Text("txtInlet"), c.box);
    EXPECT_EQ(Inlet().At("lblinlet").caption, c.label);
}

// Two ranges are valid, 0.01 to 0.5 and 2 to 15, with their ends included; 0.51 falls into the gap
// and 1E999 lies above both. "BA" gets the message for a number that is too small, unlike "AB".
// 1E1 equals 10 and so shows "A", yet the box keeps the text "1E1"; 0.03 matches no class and
// clears the label.
INSTANTIATE_TEST_SUITE_P(
    AuxSpillway, Roughness,
    testing::Values(RoughnessCase{"b", "7.6", "B", ""}, RoughnessCase{"E", "2.9", "E", ""},
                    RoughnessCase{"AB", "", "", "Entry limited to one character."},
                    RoughnessCase{"cd", "", "", "Entry limited to one character."},
                    RoughnessCase{"BA", "", "", "Value must greater than or equal to 0.01."},
                    RoughnessCase{".", "", "", "Value must greater than or equal to 0.01."},
                    RoughnessCase{"0.01", "0.01", "", ""}, RoughnessCase{"0.5", "0.5", "", ""},
                    RoughnessCase{"2", "2", "", ""}, RoughnessCase{"15", "15", "", ""},
                    RoughnessCase{"0.009", "", "", "Value must greater than or equal to 0.01."},
                    RoughnessCase{"0.51", "", "", "Value must be in the range of 0.01 to 0.5 or 2.0 to 15."},
                    RoughnessCase{"15.01", "", "", "Value must be in the range of 0.01 to 0.5 or 2.0 to 15."},
                    RoughnessCase{"1E999", "", "", "Value must be in the range of 0.01 to 0.5 or 2.0 to 15."},
                    // An index keeps the letter that matches it, whatever the label showed.
                    RoughnessCase{"1E1", "1E1", "A", ""}, RoughnessCase{"4.4", "4.4", "D", ""},
                    RoughnessCase{"0.03", "0.03", "", ""}),
    CaseNames());

TEST_F(AuxBoxes, TheRoughnessBoxesTakeDigitsAndClassLettersOnly) {
    // F is the first letter after the classes A to E, and the minus sign is refused as a key
    // because no valid value is negative.
    for (char key : {'-', 'F', 'z', ' '}) {
        EXPECT_TRUE(Inlet().KeyPress("txtNatural", key).beep) << key;
        EXPECT_TRUE(Exit().KeyPress("txtManExit", key).beep) << key;
    }
    EXPECT_TRUE(Exit().KeyPress("txtManGround", 'e').accepted);
    // Keys are judged one at a time, so two class letters in a row are left for Leave to refuse.
    // The wording differs from box to box.
    EXPECT_EQ(LeaveWith(Exit(), "txtManGround", "Ea"), "Input one character.");
    EXPECT_EQ(LeaveWith(Exit(), "txtManExit", "Ea"), "Enter one character.");
    // 1 lies between the two valid ranges.
    EXPECT_EQ(LeaveWith(Inlet(), "txtNatural", "1"),
              "The value must be in the range of 0.01 and 0.5 or 2.0 and 15.");
}

TEST_F(AuxBoxes, TheNaturalGroundOfTheInletIsHiddenForARatingAndPlotNeedsThreePoints) {
    Crest().Select("optStability");
    Inlet().Activate();
    EXPECT_FALSE(Inlet().At("txtNatural").visible);
    // Leave is to name the next box as Enter would; with txtNatural hidden, that is the first
    // distance.
    Inlet().enterPressed = true;
    Inlet().SetText("txtInlet", "0.03");
    EXPECT_EQ(Inlet().Leave("txtInlet").focus, "txtDis2");
    EXPECT_FALSE(Inlet().At("cmdPlot").enabled);
    // The plot button is judged again as boxes are left: off after txtInlet alone, on once these
    // three hold 5, and off again after the negative distance below.
    for (const char* box : {"txtDis2", "txtDis3", "txtDep3"}) LeaveWith(Inlet(), box, "5");
    EXPECT_TRUE(Inlet().At("cmdPlot").enabled);
    LeaveWith(Inlet(), "txtDis3", "-1");
    EXPECT_FALSE(Inlet().At("cmdPlot").enabled);
}

TEST_F(AuxBoxes, TheExitTemplateLaysOutByRunTypeAndAnalysis) {
    RunType("B", "2");
    Crest().Select("optStability");
    // The layout is worked out on activation, so each change of run type or crest option here is
    // followed by Activate.
    Exit().Activate();
    EXPECT_FALSE(Exit().At("Frame1").visible);
    EXPECT_FALSE(Exit().At("txtManGround").visible);
    Crest().Select("optStabIntegrity");
    Exit().Activate();
    EXPECT_TRUE(Exit().At("Frame2").visible);
    EXPECT_TRUE(Exit().At("txtManGround").visible);
    // This click hides the ground's box at once, without another activation, and Enter from
    // txtManExit then passes over it.
    Exit().Click("chkExit");
    EXPECT_FALSE(Exit().At("txtManGround").visible);
    Exit().enterPressed = true;
    Exit().SetText("txtManExit", "0.03");
    EXPECT_EQ(Exit().Leave("txtManExit").focus, "txtVegExit");
    Exit().Click("optStation");
    EXPECT_TRUE(Exit().At("txtStation").visible);
    EXPECT_FALSE(Exit().At("txtExitSlope").visible);
    // A precomputed rating under "H" keeps only the exit slope.
    RunType("H", "2");
    Crest().Select("optPrecomput");
    Exit().Activate();
    EXPECT_FALSE(Exit().At("Frame5").visible);
    EXPECT_FALSE(Exit().At("optStation").visible);
    // The station option was chosen above and is now hidden, so activation has to move the choice
    // back to the slope.
    EXPECT_TRUE(Exit().Value("optSlope"));
}

TEST_F(AuxBoxes, AnExitSlopeOfOneFootPerFootOrMoreIsEmptiedAndTheFocusGoesToTheUnit) {
    RunType("B", "2");
    // The unit decides how the slope is judged: 1.5 is too steep in feet per foot, where the limit
    // is 1.0, while the percent limit is 100.
    Exit().Select("optFt");
    Exit().enterPressed = true;
    Exit().SetText("txtExitSlope", "1.5");
    const LeaveOutcome out = Exit().Leave("txtExitSlope");
    EXPECT_EQ(out.message, "Exit Channel Slope must be less than 1.0 ft/ft.");
    EXPECT_EQ(out.focus, "optFt");
    EXPECT_EQ(Exit().Text("txtExitSlope"), "");
    // The refusal also cancels the pending Enter, unlike the answer No to the topsoil question,
    // which keeps it.
    EXPECT_FALSE(Exit().enterPressed);
    // The precomputed rating's lower bounds.
    RunType("H", "2");
    Crest().Select("optPrecomput");
    // The foot unit chosen at the start still holds. Both lower bounds are the same slope, 0.01
    // ft/ft being 1%, so 0.005 fails here and 0.5 fails as a percentage.
    EXPECT_EQ(LeaveWith(Exit(), "txtExitSlope", "0.005"), "Exit Channel Slope must be greater than or equal to 0.01 ft/ft.");
    Exit().Select("optPercent");
    EXPECT_EQ(LeaveWith(Exit(), "txtExitSlope", "0.5"), "Exit Channel Slope must be greater than or equal to 1%.");
}

TEST_F(AuxBoxes, RootDepthsAskAboutVegetation) {
    // The letter becomes the index 2.9, which together with the cover of 0.5 counts as vegetated,
    // so an empty rooting depth is questioned.
    Exit().SetText("txtManExit", "e");
    Exit().Leave("txtManExit");
    ASSERT_EQ(Exit().Text("txtManExit"), "2.9");
    Exit().SetText("txtVegExit", "0.5");
    // The answer must be queued before Leave, which puts the question while it runs.
    fakes.messages.answers = {MessageAnswer::Yes};
    // The question goes through the message fake, so the outcome of Leave itself carries no
    // message.
    EXPECT_EQ(LeaveWith(Exit(), "txtPotExit", ""), "");
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text,
              "Vegetal conditions indicated: Potential rooting depth needed. Do you want input value again?");
    // Non-vegetated: the exit asks before emptying, the ground empties with a message.
    Exit().SetText("txtManExit", "0.03");
    Exit().SetText("txtVegExit", "");
    fakes.messages.answers = {MessageAnswer::Yes};
    EXPECT_EQ(LeaveWith(Exit(), "txtPotExit", "1"), "");
    EXPECT_EQ(Exit().Text("txtPotExit"), "");
    Exit().SetText("txtManGround", "2");
    Exit().SetText("txtVegGround", "0.5");
    // The ground's roughness of 2 is a curve index, so it counts as vegetated; its missing depth
    // is reported in the outcome instead of being asked about.
    EXPECT_EQ(LeaveWith(Exit(), "txtPotGround", ""), "Vegetal conditions indicated: Potential rooting depth needed.");
    EXPECT_EQ(LeaveWith(Exit(), "txtPotExit", "0"), "");
}

TEST_F(AuxBoxes, ATopsoilDepthAboveOneAndAHalfFeetIsAskedAboutWithNoTheDefault) {
    // The limit itself passes without a question; only a depth above 1.5 raises one.
    Exit().SetText("txtTopsoilDepth", "1.5");
    EXPECT_EQ(Exit().Leave("txtTopsoilDepth").message, "");
    EXPECT_TRUE(fakes.messages.shown.empty());
    fakes.messages.answers = {MessageAnswer::No};
    Exit().enterPressed = true;
    Exit().SetText("txtTopsoilDepth", "2");
    const LeaveOutcome no = Exit().Leave("txtTopsoilDepth");
    EXPECT_EQ(Exit().Text("txtTopsoilDepth"), "");
    // After No the box is emptied and no next box is named.
    EXPECT_EQ(no.focus, "");
    EXPECT_TRUE(Exit().enterPressed);
    fakes.messages.answers = {MessageAnswer::Yes};
    Exit().SetText("txtTopsoilDepth", "2");
    // Enter is still pending from the first attempt, so Yes keeps the 2 and leads on to the slope
    // option.
    EXPECT_EQ(Exit().Leave("txtTopsoilDepth").focus, "optSlope");
    EXPECT_EQ(Exit().Text("txtTopsoilDepth"), "2");
    // Two questions for the two attempts with 2, none for 1.5.
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    const ShownMessage& question = fakes.messages.shown.back();
    EXPECT_EQ(question.text, "Are you sure the Topsoil Fill Depth is greater than 1.5?");
    EXPECT_EQ(question.icon, MessageIcon::Critical);
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.defaultButton, MessageAnswer::No);
}

TEST_F(AuxBoxes, TheMaintenanceCodeFollowsItsBoxAndNextUnderRunTypeI) {
    RunType("I", "8");
    Crest().Select("optStabIntegrity");
    Exit().Activate();
    ASSERT_TRUE(Exit().At("MaintenanceCheck").visible);
    Exit().Click("MaintenanceCheck");
    EXPECT_EQ(session.job.MaintenanceCode, "1");
    Exit().Click("MaintenanceCheck");
    EXPECT_EQ(session.job.MaintenanceCode, "");
    // The code is set directly while the box stays unticked, so the checks below can tell a code
    // left alone from one rewritten from the box.
    session.job.MaintenanceCode = "1";
    // The ground's entry counts by its text, not its value: "1.0" leaves the code alone, while "1"
    // makes Next take it from the unticked box, which empties it.
    Exit().SetText("txtMaintGround", "1.0");
    EXPECT_TRUE(Exit().BeforeLeave(LeaveBy::Next));
    EXPECT_EQ(session.job.MaintenanceCode, "1");
    Exit().SetText("txtMaintGround", "1");
    EXPECT_TRUE(Exit().BeforeLeave(LeaveBy::Next));
    EXPECT_EQ(session.job.MaintenanceCode, "");
    // Digit 9 offers the box when the screen loads; its first activation takes it away.
    session.screens.Unload(AuxExitTmpScreen::kFormName);
    RunType("B", "9");
    EXPECT_TRUE(Exit().At("MaintenanceCheck").visible);
    Exit().Activate();
    EXPECT_FALSE(Exit().At("MaintenanceCheck").visible);
}

TEST_F(AuxBoxes, AFixedExitCoordinateWithoutStationAndElevationMayBeLeftEveryWay) {
    Exit().Click("optStation");
    for (LeaveBy by : {LeaveBy::Next, LeaveBy::Previous, LeaveBy::Home, LeaveBy::GoTo}) {
        EXPECT_TRUE(Exit().BeforeLeave(by));
        EXPECT_TRUE(fakes.messages.shown.empty());
    }
    // Leaving with both boxes empty must not switch the choice back to the slope.
    EXPECT_TRUE(Exit().Value("optStation"));
}

TEST_F(AuxBoxes, TheCrossSectionOffersAlternatesAtTheOutletWithoutTableDischarges) {
    struct Case {
        const char* letter;
        // Whether the current structure is the network's outlet.
        bool root;
        // Expected visibility of Frame3; the single bottom width is enabled exactly when the
        // alternates are not offered.
        bool alternates;
        bool units;
    };
    for (const Case& c : {Case{"B", true, true, true}, Case{"G", true, true, false}, Case{"B", false, false, false},
                          Case{"H", true, false, false}, Case{"L", true, false, false}}) {
        SCOPED_TRACE(c.letter);
        RunType(c.letter, "2");
        session.network.RootIndex = c.root ? kSlot : kOutletSlot;
        // Each case starts from a freshly loaded screen, so the layout of the case before cannot
        // carry over.
        session.screens.Unload(AuxCrossScreen::kFormName);
        Cross().Activate();
        EXPECT_EQ(Cross().At("Frame3").visible, c.alternates);
        EXPECT_EQ(Cross().At("Frame2").visible, c.units);
        EXPECT_EQ(Cross().At("txtBottom").enabled, !c.alternates);
    }
    // Discharges in the table give the single width.
    RunType("B", "2");
    session.network.RootIndex = kSlot;
    Table();
    // Run type B at the outlet offered alternates in the first case above; the filled table alone
    // makes the difference here.
    FillTable({{"1000", "0", "", "0", "0"}, {"1010", "5", "", "20", "30"}});
    Cross().Activate();
    EXPECT_FALSE(Cross().At("Frame3").visible);
    EXPECT_TRUE(Cross().At("txtBottom").enabled);
}

// The screens' limits rely on this reading: an overflow becomes infinity and so fails an upper
// limit like any large number, and a lone point becomes 0. A zero with a huge exponent stays 0.
TEST(AuxNumbers, ATypedNumberReadsItsLeadingNumberAndOverflowsToInfinity) {
    EXPECT_EQ(TypedNumber("120ft"), 120);
    EXPECT_EQ(TypedNumber("1E1"), 10);
    EXPECT_EQ(TypedNumber("."), 0);
    EXPECT_EQ(TypedNumber("1E-999"), 0);
    EXPECT_TRUE(std::isinf(TypedNumber("1E999")));
    EXPECT_LT(TypedNumber("-1e999"), 0);
    EXPECT_EQ(TypedNumber("0E999"), 0);
    EXPECT_EQ(RetardanceIndex("c"), "5.6");
    // The letter is looked up by value, so 7.60 matches the class whose index is written 7.6.
    EXPECT_EQ(RetardanceLetter(TypedNumber("7.60")), "B");
}

}  // namespace
}  // namespace korva::test
