/*
 * Collects the timing, runoff and spillway design values of a drainage area and shows only the
 * boxes that suit the run type and the element. OnLoad makes a first choice of boxes and
 * OnActivate settles it each time the screen comes up. The climate zone belongs to the whole job:
 * OnLoad selects it in the list, OnListChanged notes a pick by the user, and OnLeft writes it to
 * the job and, after a pick, passes it on to the other elements.
 */
#include "screens/watershed/WatershedDataScreen.h"

#include "Session.h"
#include "elements/HydrologyRecords.h"
#include "screens/watershed/WatershedControls.h"
#include "screens/watershed/RainfallScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "text/RecordText.h"

namespace korva {

using namespace watershed;

WatershedDataScreen::WatershedDataScreen(Session& session) : WatershedScreen(session) {
    Add(FrameControl("fraClimate", "Climate"));
    Add(LabelControl("lblClimateZone", "Climate Area Zone:", "fraClimate"));
    Add(ComboBoxControl("cmbClimateZone", {"0", "1", "2", "3"}, 2, "fraClimate"));
    Add(FrameControl("fraTime", "Timing"));
    Add(OptionControl("optTime", "Time of Concentration, Hours:", "time", true, "fraTime"));
    Add(TextBoxControl("txtTimeOfCon", 10, "fraTime"));
    Add(OptionControl("optLength", "WS Length, Ft. :", "time", false, "fraTime"));
    Add(TextBoxControl("txtWSLength", 10, "fraTime"));
    Add(LabelControl("lblWSSlope", "WS Slope, %:", "fraTime"));
    Add(TextBoxControl("txtWSSlope", 10, "fraTime"));
    Add(FrameControl("fraRunoff", "Runoff"));
    Add(LabelControl("lblCurve", "Curve Number:", "fraRunoff"));
    Add(TextBoxControl("txtCurve", 10, "fraRunoff"));
    Add(LabelControl("lblBaseFlow", "Base Flow, CSM:", "fraRunoff"));
    Add(TextBoxControl("txtBaseFlow", 10, "fraRunoff"));
    Add(FrameControl("fraDesign", "Principal Spillway Design"));
    Add(LabelControl("lblQuickRet", "Quick Ret. Flow, CSM:", "fraDesign"));
    Add(TextBoxControl("txtQuickRet", 10, "fraDesign"));
    Add(LabelControl("lblClimatic", "Climatic Index:", "fraDesign"));
    Add(TextBoxControl("txtClimatic", 10, "fraDesign"));
    Add(ButtonControl("cmdLookUp", "Look Up", "fraDesign"));

    AddButtonRow();
}

void WatershedDataScreen::DefineRules() {
    WatershedScreen::DefineRules();
    // Both timing boxes are named because BoxesFollowOption shows only one of them at a time.
    SetEnterChain("cmbClimateZone", {"txtTimeOfCon", "txtWSLength"});
    SetEnterChain("optTime", {"txtTimeOfCon"});
    SetEnterChain("optLength", {"txtWSLength"});

    SetRule("txtTimeOfCon",
            FieldRule::Chain({"txtCurve"},
                             RefuseWhen([](double v) { return v < 0.05; },
                                        "Time must be greater than or equal to 0.05 hours.")));
    SetRule("txtWSLength",
            FieldRule::Chain({"txtWSSlope"}, RefuseWhen([](double v) { return v <= 0; },
                                                        "WS Length must greater than 0.")));
    SetRule("txtWSSlope",
            FieldRule::Chain({"txtCurve"}, RefuseWhen([](double v) { return v <= 0; },
                                                      "WS Slope must greater than 0.")));
    SetRule("txtCurve", FieldRule::Chain({"txtBaseFlow"},
                                         RefuseWhen([](double v) { return v < 40 || v > 98; },
                                                    "Curve Number must be between 40 and 98.")));
    SetRule("txtBaseFlow",
            FieldRule::Chain({"txtQuickRet", "txtClimatic", "cmdNext"},
                             RefuseWhen([](double v) { return v < 0; },
                                        "Base Flow must be greater than or equal to 0.")));
    FieldRule quickReturn = FieldRule::Chain(
        {"txtClimatic"},
        RefuseWhen([](double v) { return v < 0; },
                   "Quick Return Flow must be greater than or equal to 0, type again."));
    quickReturn.title = "Input Quick Return Flow";
    SetRule("txtQuickRet", quickReturn);
    // The climatic index gets an Enter chain but no range check here, unlike the boxes above.
    SetEnterChain("txtClimatic", {"cmdNext"});

}

void WatershedDataScreen::ExplainLeftOut(std::map<std::string, std::string>& reasons) const {
    // Runoff carries no climatic index.
    const ScreenModel* rain = session().screens.Find(RainfallScreen::kFormName);
    if (rain && rain->Value("optRunoff")) reasons["txtClimatic"] = ChoiceOnScreen(*rain, "optRunoff", true);
}

void WatershedDataScreen::ResetMembers() {
    WatershedScreen::ResetMembers();
    // A pick left over from before the reset would make the next OnLeft treat a zone as the user's
    // and spread it.
    zonePicked_ = false;
}

bool* WatershedDataScreen::LoadedFlag() {
    return &session().flags.WatershedLoaded;
}

// For every run type letter but H: the watershed length is no way to give the timing there, so its
// option is disabled and its boxes are hidden.
void WatershedDataScreen::TimeOfConcentrationOnly() {
    Select("optTime");
    Enable("optLength", false);
    Show("txtWSLength", false);
    Show("txtWSSlope", false);
    Show("lblWSSlope", false);
}

void WatershedDataScreen::BoxesFollowOption() {
    const bool time = Value("optTime");
    Show("txtTimeOfCon", time);
    Show("txtWSLength", !time);
    Show("txtWSSlope", !time);
    Show("lblWSSlope", !time);
}

void WatershedDataScreen::OnLoad() {
    const std::string& zone = session().job.ClimateZone;
    Control& list = At("cmbClimateZone");
    zonePicked_ = false;
    // A negative index means that the list has no entry for the job's zone.
    if (const int index = ClimateZoneIndex(zone); index >= 0) {
        list.listIndex = index;
    } else {
        // The zone is the whole job's: where the job holds none the list can show, it shows the
        // one the file's elements hold, and "2" only where none holds one.
        const std::string file = ClimateZoneOfTheFile(session());
        list.listIndex = file.empty() ? 2 : ClimateZoneIndex(file);
    }
    const std::string& letter = Letter();
    if (letter == "A") {
        Show("fraClimate", false);
        Show("fraDesign", true);
        TimeOfConcentrationOnly();
    } else if (letter != "H") {
        TimeOfConcentrationOnly();
        Show("fraClimate", true);
        Show("fraDesign", true);
    } else {
        Show("fraClimate", false);
        Show("fraDesign", false);
        Enable("optLength", true);
        BoxesFollowOption();
    }
    // The element type overrides what the letter chose above. A structure under letter H gets the
    // design frame here, but OnActivate hides it again.
    if (ElementType() == kStructure) Show("fraDesign", true);
    if (ElementType() == kSubwatershed) Show("fraDesign", false);
}

// The steps run from general to specific, and a later Show overrides an earlier one, so their
// order decides what the user sees.
std::string WatershedDataScreen::OnActivate() {
    const std::string& letter = Letter();
    if (letter == "A") {
        Show("fraClimate", true);
        TimeOfConcentrationOnly();
    } else if (letter != "H") {
        TimeOfConcentrationOnly();
        Show("fraClimate", true);
        Show("fraDesign", true);
    } else {
        Show("fraClimate", false);
        Enable("optLength", true);
        BoxesFollowOption();
    }
    // The digit overrides the letter's branch: letter B with digit 3 keeps the design frame, with
    // digit 2 it loses it.
    Show("fraDesign", InSet(Digit(), "1357"));
    // Without optComputeAC on the information screen the climate zone stays hidden, whatever the
    // letter.
    if (!session().screens.Get<WatershedInfoScreen>().Value("optComputeAC"))
        Show("fraClimate", false);
    if (Visible("fraDesign")) {
        // Quick return flow is asked for only at the root element; elsewhere the design frame
        // shows without it.
        Show("txtQuickRet", IsRoot());
        Show("lblQuickRet", IsRoot());
    }
    // Has to follow the digit's rule, so that H hides the frame even with digit 1, 3, 5 or 7. The
    // Look Up button comes after it because it depends on the frame's final state.
    if (letter == "H") Show("fraDesign", false);
    Show("cmdLookUp", Visible("fraDesign") && Visible("txtClimatic"));
    // The zone list may be hidden by now, so the timing option is next in line; an empty name
    // means that neither can take the focus.
    if (CanFocus("cmbClimateZone")) return "cmbClimateZone";
    if (CanFocus("optTime") && Value("optTime")) return "optTime";
    return {};
}

void WatershedDataScreen::OnClick(const std::string& name) {
    if (name == "optTime" || name == "optLength") BoxesFollowOption();
}

void WatershedDataScreen::OnListChanged(const std::string& name) {
    // UserActing keeps a selection made by code, as in OnLoad, from counting as a pick.
    if (name == "cmbClimateZone" && UserActing()) zonePicked_ = true;
}

void WatershedDataScreen::OnLeft(const std::string& name) {
    if (name != "cmbClimateZone") return;
    const std::string& text = At("cmbClimateZone").SelectedItem();
    const bool picked = zonePicked_;
    // Cleared even when the zone turns out unchanged, so that one pick counts for one leaving of
    // the list only.
    zonePicked_ = false;
    // If the job holds "1" and the user picks "3", the job takes "3" and the update starts from
    // the root. If the job holds no zone and the list merely shows "2", leaving it stores "2" in
    // the job and goes no further.
    if (text != session().job.ClimateZone) {
        session().job.ClimateZone = text;
        // The element takes the zone shown; the others change only for a zone the user picked.
        if (picked) UpdateClimateZone(session(), session().network.RootIndex);
    }
}

// Fills the box without PutByUser, so an index the user looked up has to go through ApplyLookup
// instead.
void WatershedDataScreen::ReadClimaticIndex(const std::string& index) {
    SetText("txtClimatic", index);
}

void WatershedDataScreen::ApplyLookup(const std::string& index) {
    // The index the user looked up is the user's, as one typed is.
    if (Text("txtClimatic") != index) PutByUser([&] {
        SetText("txtClimatic", index);
        return true;
    });
}

NavTarget WatershedDataScreen::NextTarget() const {
    // The letters split into those with the general rainfall screen and those with a single storm.
    // A letter in neither set, such as K, leads nowhere.
    if (InSet(Letter(), "ABCDEH")) return NavTarget::Show("WSDfrmRainfall");
    if (InSet(Letter(), "FGIJL")) return NavTarget::Show("WSDfrmStormRainfall");
    return NavTarget::Nothing();
}

NavTarget WatershedDataScreen::PreviousTarget() const {
    if (ElementType() == kStructure) return NavTarget::Show("STRfrmStructureTable");
    if (ElementType() == kSubwatershed) return NavTarget::Show("WSDfrmWatershedInfo");
    return NavTarget::Nothing();
}

}  // namespace korva
