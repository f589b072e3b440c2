/*
 * Takes the side slope ratio of the auxiliary spillway with either one bottom width or five
 * alternate values, and decides which screens come before and after. Layout picks between the two
 * forms from the run type, the outlet test and the structure table's facts; it runs on load and
 * again on activation, because those facts can change in between. The navigation methods read the
 * crest options at the time of the move, so a changed crest choice alters the route.
 */
#include "screens/auxspillway/AuxCrossScreen.h"

#include "Session.h"
#include "screens/structure/StructureTableScreen.h"

namespace korva {

AuxCrossScreen::AuxCrossScreen(Session& session) : AuxChainScreen(session) {
    Add(FrameControl("Frame1"));
    Add(LabelControl("Label1", "Side Slope Ratio:", "Frame1"));
    Add(TextBoxControl("txtSide", 10, "Frame1"));
    Add(LabelControl("Label7", "Bottom Width, Feet:", "Frame1"));
    Add(TextBoxControl("txtBottom", 10, "Frame1"));
    Add(FrameControl("Frame3", "Bottom Width:"));
    // The label numbers run one ahead of the alternates: Label2 to Label6 fit between Label1 and
    // Label7, so a sixth alternate would collide with Label7.
    for (int k = 1; k <= kAlternates; ++k) {
        Add(LabelControl("Label" + std::to_string(k + 1), "Alternate " + std::to_string(k) + " Value:", "Frame3"));
        Add(TextBoxControl(AlternateName(k), 10, "Frame3"));
    }
    Add(FrameControl("Frame2", "", "Frame3"));
    Add(OptionControl("Option1", "Bottom Width, Feet", "unit", true, "Frame2"));
    Add(OptionControl("Option2", "Velocity, fps", "unit", false, "Frame2"));
    Add(OptionControl("Option3", "Stress, lbs./sq.ft.", "unit", false, "Frame2"));
    AddButtonRow();

}

void AuxCrossScreen::DefineRules() {
    AuxChainScreen::DefineRules();
    auto negative = [](double v) { return v < 0; };
    SetRule("txtSide", NumberRule(negative, "Side Slope Ratio must be greater than or equal to 0.",
                                  {"txtBottom", AlternateName(1), "cmdNext"}));
    SetRule("txtBottom", NumberRule(negative, "Bottom Width must be greater than or equal to 0.",
                                    {AlternateName(1), "cmdNext"}));
    // An alternate must be above 0, while the side slope and the single width may be 0. The last
    // alternate leads to the unit options, with Next named for the layouts that hide them (run
    // types G and I).
    for (int k = 1; k <= kAlternates; ++k) {
        std::vector<std::string> chain;
        if (k < kAlternates)
            chain = {AlternateName(k + 1)};
        else
            chain = {"Option1", "Option2", "Option3", "cmdNext"};
        SetRule(AlternateName(k), NumberRule([](double v) { return v <= 0; },
                                             "Alternate value must be greater than 0.", chain));
    }
    FieldRule unit;
    unit.enterChain = {"cmdNext"};
    for (const char* o : {"Option1", "Option2", "Option3"}) SetRule(o, unit);
}

bool* AuxCrossScreen::LoadedFlag() { return &session().flags.AuxCrossLoaded; }

void AuxCrossScreen::Layout() {
    const std::string& letter = Letter();
    bool single = true;
    bool units = false;
    if (letter == "A" || letter == "H" || letter == "J" || letter == "L") {
        single = true;
    } else if (letter == "B" || letter == "C" || letter == "F" || letter == "G" || letter == "I") {
        // Run type B at the outlet with no discharge in the table gets the five alternates; the
        // same type at another element, or with discharges in the table, gets the single width.
        single = !IsRoot() || session().tableFacts.ASDischargeInTable;
        units = letter == "B" || letter == "C" || letter == "F";
    } else {
        return;  // other letters leave the screen as it is
    }
    Show("Frame3", !single);
    Show("Frame2", !single && units);
    Show("Label7", single);
    Show("txtBottom", single);
    Enable("txtBottom", single);
}

void AuxCrossScreen::OnLoad() { Layout(); }

std::string AuxCrossScreen::OnActivate() {
    // This must come before Layout, which reads the table's facts.
    if (session().flags.StructureTableLoaded) session().screens.Get<StructureTableScreen>().ComputePublicVars();
    Layout();
    return CanFocus("txtSide") ? "txtSide" : "";
}

// The first match wins: run type L goes to the material screen even when a precomputed rating is
// chosen.
NavTarget AuxCrossScreen::NextTarget() const {
    if (Letter() == "L" || Crest("optStabIntegrity")) return NavTarget::Show("STRfrmMaterial");
    if (Crest("optPrecomput")) return OutputOptionsOrStore();
    if (Crest("optTemplate")) return NavTarget::Show("STRfrmAuxLength");
    if (IsRoot() && Crest("optStability")) return NavTarget::Show("STRfrmOutputOption");
    return NavTarget::StoreElement();
}

NavTarget AuxCrossScreen::PreviousTarget() const {
    const std::string& letter = Letter();
    if (letter == "C" || letter == "L") return NavTarget::Show("STRfrmAuxSurfCondition");
    if (Crest("optStabIntegrity") || Crest("optStability"))
        return NavTarget::Show(Crest("optTemplate") ? "STRfrmAuxExitTmp" : "STRfrmAuxSurfCondition");
    if (letter == "H") return NavTarget::Show(session().flags.AuxExitTmpLoaded ? "STRfrmAuxExitTmp" : "STRfrmMaterial");
    // A precomputed rating comes through the exit template; without an analysis the screen
    // before this one is the crest screen.
    return NavTarget::Show(Crest("optPrecomput") ? "STRfrmAuxExitTmp" : kCrestForm);
}

}  // namespace korva
