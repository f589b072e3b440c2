/*
 * Takes a storm's amount and distribution and turns a standard distribution into a table code and
 * a duration. Clicks and activation switch the boxes to suit the option chosen. On the way out,
 * LeaveChecks may hold the user back, LeaveStep stores the standard distribution in the hidden
 * duration box and the session's job, and NextTarget picks the screen that follows.
 */
#include "screens/watershed/StormRainfallScreen.h"

#include "Session.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "app/ScreenTables.h"
#include "screens/watershed/WatershedControls.h"

namespace korva {

using namespace watershed;

StormRainfallScreen::StormRainfallScreen(Session& session) : WatershedScreen(session) {
    Add(FrameControl("fraDistribution", "Distribution"));
    Add(OptionControl("optStandard", "Standard Distribution:", "dist", true, "fraDistribution"));
    Add(ComboBoxControl("cmbStandard", StandardDistributions(), 3, "fraDistribution"));
    Add(OptionControl("optEnterRainfall", "Raintable", "dist", false, "fraDistribution"));
    Add(FrameControl("fraStorm", "Storm"));
    Add(LabelControl("Label1", "Storm Rainfall Amount, Inches:", "fraStorm"));
    Add(TextBoxControl("txtAmount", 10, "fraStorm"));
    Add(LabelControl("Label2", "Storm Duration:", "fraStorm"));
    Add(TextBoxControl("txtDuration", 10, "fraStorm"));
    Add(LabelControl("Label3", "Hours", "fraStorm"));
    SetEnabled("Label2", false);

    AddButtonRow();
}

void StormRainfallScreen::DefineRules() {
    WatershedScreen::DefineRules();
    // Both boxes take a positive number and select nothing when they get the focus.
    const auto positive = [this](const char* box, std::vector<std::string> chain,
                                 const char* message) {
        FieldRule rule = FieldRule::Chain(std::move(chain),
                                          RefuseWhen([](double v) { return v <= 0; }, message));
        rule.selectOnFocus = 0;
        SetRule(box, rule);
    };
    // Zero is refused as well as negative amounts. The duration box is normally hidden, so cmdNext
    // stands behind it in the chain.
    positive("txtAmount", {"txtDuration", "cmdNext"}, "Storm Amount must greater than 0.");
    positive("txtDuration", {"cmdNext"}, "Storm Duration must greater than 0.");
    SetEnterChain("optStandard", {"cmbStandard"});
    SetEnterChain("optEnterRainfall", {"cmdNext"});
    SetEnterChain("cmbStandard", {"cmdNext"});

}

bool* StormRainfallScreen::LoadedFlag() {
    return &session().flags.StormRainfallLoaded;
}

// Only hides the box and its labels; the text stays, and StoreStandardDistribution still writes to
// it.
void StormRainfallScreen::HideDuration() {
    Show("txtDuration", false);
    Show("Label2", false);
    Show("Label3", false);
}

// Sets the boxes from the option already chosen, without a click. If neither option is set,
// nothing changes.
void StormRainfallScreen::DistributionRule() {
    if (Value("optStandard")) {
        Show("cmbStandard", true);
        Show("Label1", true);
        Show("txtAmount", true);
    } else if (Value("optEnterRainfall")) {
        Show("Label1", true);
        Show("txtAmount", true);
        Show("cmbStandard", false);
    }
}

void StormRainfallScreen::OnLoad() {
    // Entry 3, counted from 0, is "BELM 24 hr Type II".
    At("cmbStandard").listIndex = 3;
    HideDuration();
    DistributionRule();
}

std::string StormRainfallScreen::OnActivate() {
    DistributionRule();
    return {};
}

void StormRainfallScreen::OnClick(const std::string& name) {
    if (name == "optStandard") {
        Show("cmbStandard", true);
        Show("Label1", true);
        Show("txtAmount", true);
        HideDuration();
        HideInapplicableScreens(session());
    } else if (name == "optEnterRainfall") {
        Show("cmbStandard", false);
        Show("Label1", true);
        Show("txtAmount", true);
        HideDuration();
    }
}

void StormRainfallScreen::StoreStandardDistribution() {
    // With a raintable the duration and StormTableId are left alone, because the raintable screen
    // supplies them.
    if (Value("optEnterRainfall") || !Value("optStandard")) return;
    const int index = At("cmbStandard").listIndex;
    // The check must come before the lookups: for an index of -1 DistributionDuration would still
    // answer "24", and a storm nobody chose would be stored.
    if (index < 0 || index > 4) return;
    // Entry 3 gives the duration "24" and the code "TYPE2"; entry 0 gives the duration "6".
    At("txtDuration").text = DistributionDuration(index);
    session().job.StormTableId = DistributionCode(index);
}

NavTarget StormRainfallScreen::NextTarget() const {
    // Tested before the element type, so a structure with a raintable goes to the table first and
    // not straight to its pool data.
    if (Value("optEnterRainfall")) return NavTarget::Show("WSDfrmRainfallTable");
    if (ElementType() == kStructure) return NavTarget::Show("STRfrmPoolData");
    if (ElementType() == kSubwatershed) return NavTarget::StoreElement();
    return NavTarget::Nothing();
}

bool StormRainfallScreen::TakeBackChoiceNotHeld(ChoiceTakenBack& taken) {
    return TakeBackRaintableNotEntered(*this, taken);
}

bool StormRainfallScreen::LeaveChecks(LeaveBy by) {
    // Only Next insists on the amount; the other ways out pass with the box empty.
    if (by == LeaveBy::Next && Value("optEnterRainfall") && Visible("txtAmount") && Text("txtAmount").empty()) {
        Refuse("Data Check", "You must provide rainfall amount data", "txtAmount");
        return false;
    }
    return true;
}

bool StormRainfallScreen::LeaveStep() {
    StoreStandardDistribution();
    return true;
}

}  // namespace korva
