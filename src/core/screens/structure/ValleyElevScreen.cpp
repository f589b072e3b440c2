/*
 * Takes the valley floor elevation and either a low point or a profile along the embankment
 * centerline, and steers the user to the screens that this choice calls for. The run's letter and
 * digit and whether the structure is the root decide which controls show and where Next and
 * Previous lead. OnLoad sets the controls by letter, OnActivate adds the rule for the digit, and
 * OnClick keeps the low point's box and the chain of screens in step with the option.
 */
#include "screens/structure/ValleyElevScreen.h"

#include "Session.h"
#include "app/ScreenTables.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/structure/PoolDataScreen.h"
#include "text/RecordText.h"

namespace korva {

ValleyElevScreen::ValleyElevScreen(Session& session) : StructureScreen(session) {
    Add(FrameControl("Frame1"));
    Add(LabelControl("Label1", "Elevation of Valley Floor, Feet:", "Frame1"));
    Add(TextBoxControl("txtElevation", 0, "Frame1"));
    Add(FrameControl("Frame2", "", "Frame1"));
    Add(OptionControl("optLowPoint", "Low Point on Embankment Centerline:", "valley", true, "Frame2"));
    Add(OptionControl("optProfile", "Profile along Embankment Centerline", "valley", false, "Frame2"));
    Add(TextBoxControl("txtLowPoint", 0, "Frame2"));

    // Comes after the boxes are added, each with a length of 0.
    FitBoxesToFields();
    AddButtonRow();
}

void ValleyElevScreen::DefineRules() {
    StructureScreen::DefineRules();
    SetEnterChain("txtElevation", {"optLowPoint", "optProfile", "cmdNext"});
    SetEnterChain("optLowPoint", {"txtLowPoint", "cmdNext"});
    SetEnterChain("optProfile", {"cmdNext"});
    FieldRule lowPoint;
    // Zero itself is refused as well; 0.1 passes.
    lowPoint.check = RefuseWhen([](double v) { return v <= 0; },
                                "Low Point on Embankment Centerline must be greater than 0.");
    lowPoint.enterChain = {"cmdNext"};
    SetRule("txtLowPoint", lowPoint);
}

void ValleyElevScreen::ExplainLeftOut(std::map<std::string, std::string>& reasons) const {
    // Both elevations go into POOLDATA, which the principal spillway's records may hold back.
    const std::string pool = PoolDataScreen::HeldBackBecause(session());
    // Set first, so that a reason from the auxiliary-spillway choice below replaces it where both
    // hold. If the crest screen is not found, this one stands.
    if (!pool.empty()) reasons["txtElevation"] = reasons["txtLowPoint"] = pool;
    const ScreenModel* crest = session().screens.Find(AuxCrestScreen::kFormName);
    if (!crest) return;
    // Without an auxiliary-spillway analysis neither elevation applies; under "I" the floor goes
    // with "Stability and Integrity" only.
    if (crest->Value("optNoAnalysis")) {
        reasons["txtElevation"] = reasons["txtLowPoint"] = ChoiceOnScreen(*crest, "optNoAnalysis", true);
    } else if (Letter() == "I" && !crest->Value("optStabIntegrity")) {
        reasons["txtElevation"] = ChoiceOnScreen(*crest, "optStabIntegrity", false);
    }
}

std::string ValleyElevScreen::BoxCaption(std::string_view box) const {
    // The box has no caption of its own and borrows that of its option, without trailing blanks.
    if (box == "txtLowPoint") return TrimRight(At("optLowPoint").caption);
    return ScreenModel::BoxCaption(box);
}

bool* ValleyElevScreen::LoadedFlag() { return &session().flags.ValleyElevLoaded; }

void ValleyElevScreen::OnLoad() {
    const std::string& letter = Letter();
    if (letter == "B" || letter == "C" || letter == "H") {
        Show("Frame2", true);
        Enable("optProfile", true);
        Show("txtLowPoint", Value("optLowPoint"));
    } else if (letter == "F" || letter == "G" || letter == "I" || letter == "J") {
        // These letters allow no profile, so the option is disabled and the low point chosen in
        // its place; a profile chosen earlier would otherwise stay in force.
        Show("Frame2", true);
        Enable("optProfile", false);
        At("optProfile").value = false;
        At("optLowPoint").value = true;
        Show("txtLowPoint", true);
    } else if (letter == "L") {
        Show("Frame2", false);
    }
    // Stands last because it overrules the letter: a structure that is not the root shows no
    // choice even under "B".
    if (!IsRoot()) Show("Frame2", false);
}

std::string ValleyElevScreen::OnActivate() {
    // OnLoad looks at the letter only, so digit "8" has to hide the frame here.
    if (Digit() == "8") Show("Frame2", false);
    return Visible("txtElevation") ? "txtElevation" : "";
}

void ValleyElevScreen::OnClick(const std::string& name) {
    if (name == "optLowPoint") {
        Show("txtLowPoint", true);
        HideInapplicableScreens(session());
    } else if (name == "optProfile") {
        Show("txtLowPoint", false);
        // The embankment template comes back into the chain with the values it holds.
        if (session().screens.IsLoaded("STRfrmEmbankTemplate")) {
            session().flags.EmbankTemplateLoaded = true;
            session().goTo.RegisterScreen(11, "Embankment Template Data");
        }
    }
}

void ValleyElevScreen::OnLeft(const std::string& name) {
    // Enter in the valley floor with the low point chosen goes to the option, and the low
    // point's box is made visible for the next Enter.
    if (name == "txtElevation" && enterPressed && CanFocus("optLowPoint") && Value("optLowPoint"))
        Show("txtLowPoint", true);
}

// The first match wins, so the digit and the root test go before letter "L" and the option. In the
// first case the crest screen has already been passed, and its direct option picks between surface
// profile and inlet template.
NavTarget ValleyElevScreen::NextTarget() const {
    if (Letter() == "I" || Digit() == "8" || !IsRoot())
        return NavTarget::Show(OptionOf("STRfrmAScrest", "optDirect") ? "STRfrmAuxSurfProfile" : "STRfrmAuxInTemplate");
    if (Letter() == "L") return NavTarget::Show("STRfrmAuxSurfProfile");
    if (Value("optLowPoint")) return NavTarget::Show("STRfrmAScrest");
    return NavTarget::Show("STRfrmCenterlineProfile");
}

// Mirrors the first tests of NextTarget: under "I", digit "8" or away from the root this screen
// follows STRfrmAScrest, while elsewhere a chosen low point leads on to it. The spillway type is
// asked only when the table gives no principal discharges.
NavTarget ValleyElevScreen::PreviousTarget() const {
    if (Letter() == "I" || Digit() == "8" || !IsRoot()) return NavTarget::Show("STRfrmAScrest");
    if (Letter() == "L") return NavTarget::Show("WSDfrmHydrographTable");
    if (PSDischargeInTable()) return NavTarget::Show("STRfrmPoolData");
    if (Letter() == "H" && OptionOf("STRfrmSpillwayType", "optNone")) return NavTarget::Show("STRfrmSpillwayType");
    return NavTarget::Show("STRfrmPSConduit");
}

}  // namespace korva
