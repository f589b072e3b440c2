/*
 * Sets up the reach form and keeps its boxes in step with the routing method. The constructor adds
 * the controls and then lays them out; ApplyLayout runs again on activation and when the method
 * list is left. It ends in ApplyCoefficientBoxes, which a click on either option also runs. The
 * option chosen then decides in NextTarget whether the reach still needs its cross-section table.
 */
#include "screens/watershed/ReachDataScreen.h"

namespace korva {

namespace {

// Every value goes into one 10-column field of the GO,REACH or XSECTN record: a box takes no
// more than the field holds, so that nothing typed is cut off when the reach is stored.
constexpr int kField = 10;

}  // namespace

ReachDataScreen::ReachDataScreen(Session& session) : ScreenModel(session) {
    Control combo;
    combo.kind = ControlKind::ComboBox;
    combo.name = "cmbRoutingMethod";
    // The order must match the Method enum, because MethodIndex returns the list index and the
    // layout compares it with the enum's values.
    combo.items = {"MUSKINGUM-CUNGE", "ATT-KIN", "CONVEX"};
    combo.listIndex = 0;
    Add(combo);
    Add(LabelControl("lblRoutingMethod", "Reach Routing Method"));
    Add(LabelControl("lblReachLength", "Channel Length, ft."));
    Add(TextBoxControl("txtReachLength", kField));
    Add(LabelControl("lblValleyLength", "Valley Length, ft."));
    Add(TextBoxControl("txtValleyLength", kField));

    Add(OptionControl("optCrossSection", "Cross Section", "data", true));
    Add(OptionControl("optCoefficients", "Coefficient:", "data")).enabled = false;

    Add(LabelControl("Label3", "x"));
    Add(TextBoxControl("txtXC", kField));
    Add(LabelControl("Label4", "m"));
    Add(TextBoxControl("txtM", kField));
    Add(LabelControl("lblBankFull", "Bank Full Elevation, ft."));
    Add(TextBoxControl("txtBankFull", kField));
    Add(LabelControl("lblLowGround", "Low Ground Elevation, ft."));
    Add(TextBoxControl("txtLowGround", kField));
    Add(FrameControl("Frame4"));
    Add(LabelControl("lblBaseFlow", "Base Flow, cfs", "Frame4"));
    Add(TextBoxControl("txtBaseFlow", kField, "Frame4"));
    AddButtonRow();

    // Must come after the last Add, since the layout looks the controls up by name. With index 0
    // it starts on the Muskingum-Cunge boxes.
    ApplyLayout();
}

void ReachDataScreen::DefineRules() {
    ScreenModel::DefineRules();
    auto rule = [this](const char* name, std::vector<std::string> chain) {
        FieldRule r;
        r.keys = KeyFilter::Free();
        r.enterDirect = true;
        r.enterChain = std::move(chain);
        SetRule(name, r);
    };
    rule("cmbRoutingMethod", {"txtReachLength"});
    // The chains name several controls because the layout hides some: with ATT-KIN the valley
    // length is not shown, so the options stand behind it.
    rule("txtReachLength", {"txtValleyLength", "optCrossSection", "optCoefficients"});
    rule("txtValleyLength", {"optCrossSection", "optCoefficients"});
    rule("optCrossSection", {"txtBankFull", "txtBaseFlow", "cmdNext"});
    rule("optCoefficients", {"txtXC"});
    rule("txtXC", {"txtM", "txtBaseFlow", "cmdNext"});
    rule("txtM", {"txtBaseFlow"});
    rule("txtBankFull", {"txtLowGround"});
    rule("txtLowGround", {"txtBaseFlow"});
    rule("txtBaseFlow", {"cmdNext"});
}

NavTarget ReachDataScreen::NextTarget() const {
    if (Value("optCoefficients")) return NavTarget::StoreElement();
    return NavTarget::Show("RCHfrmCrossSection");
}

void ReachDataScreen::ApplyCoefficientBoxes() {
    const int method = MethodIndex();
    const bool coefficients = Value("optCoefficients");
    // x shows for ATT-KIN and CONVEX, m for ATT-KIN alone, and both only while the coefficient
    // option is chosen.
    const bool show = method != kMuskingumCunge && coefficients;
    SetVisible("Label3", show);
    SetVisible("txtXC", show);
    SetVisible("Label4", show && method == kAttKin);
    SetVisible("txtM", show && method == kAttKin);
}

void ReachDataScreen::ApplyLayout() {
    const int method = MethodIndex();
    const bool muskingum = method == kMuskingumCunge;
    for (const char* name : {"lblValleyLength", "txtValleyLength", "lblBankFull", "txtBankFull",
                             "lblLowGround", "txtLowGround"})
        SetVisible(name, muskingum);
    if (muskingum) {
        SetEnabled("optCoefficients", false);
        // Disabling the coefficient option would not undo it: if it stayed chosen, NextTarget
        // would store the reach without asking for a cross section.
        Select("optCrossSection");
    } else {
        SetEnabled("optCoefficients", true);
    }
    At("Label3").caption = method == kConvex ? "c" : "x";
    At("Label4").caption = method == kConvex ? "" : "m";
    SetVisible("Frame4", method != kConvex);
    // Comes last because the Select above can change the option that decides which coefficient
    // boxes show.
    ApplyCoefficientBoxes();
}

std::string ReachDataScreen::OnActivate() {
    ApplyLayout();
    return "cmbRoutingMethod";
}

void ReachDataScreen::OnClick(const std::string& name) {
    if (name == "optCrossSection" || name == "optCoefficients") ApplyCoefficientBoxes();
}

void ReachDataScreen::OnLeft(const std::string& name) {
    // The boxes follow a new method when the user leaves the list, not while they move through it.
    if (name == "cmbRoutingMethod") ApplyLayout();
}

}  // namespace korva
