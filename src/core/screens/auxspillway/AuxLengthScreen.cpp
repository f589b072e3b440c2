/*
 * Builds a screen of two channel lengths and picks its neighbours from the options of the crest
 * screen. The lengths are checked as they are entered, and the exit length also depends on the
 * exit template screen, whose records carry it.
 */
#include "screens/auxspillway/AuxLengthScreen.h"

#include "Session.h"
#include "screens/auxspillway/AuxExitTmpScreen.h"

namespace korva {

AuxLengthScreen::AuxLengthScreen(Session& session) : AuxChainScreen(session) {
    Add(FrameControl("Frame1"));
    Add(LabelControl("Label1", "Inlet Channel Length, Feet:", "Frame1"));
    Add(TextBoxControl("txtInlet", 10, "Frame1"));
    Add(LabelControl("Label2", "Exit Channel Length, Feet:", "Frame1"));
    Add(TextBoxControl("txtExit", 10, "Frame1"));
    AddButtonRow();
}

void AuxLengthScreen::DefineRules() {
    AuxChainScreen::DefineRules();
    auto notPositive = [](double v) { return v <= 0; };
    // Zero is refused as well as a negative length.
    SetRule("txtInlet", NumberRule(notPositive, "Value must greater than 0.", {"txtExit"}));
    SetRule("txtExit", NumberRule(notPositive, "Value must greater than 0.", {"cmdNext"}));
}

void AuxLengthScreen::ExplainLeftOut(std::map<std::string, std::string>& reasons) const {
    // The exit channel length goes into the exit template's records.
    if (!session().screens.Find(AuxExitTmpScreen::kFormName)) reasons["txtExit"] = ScreenNotOpened(AuxExitTmpScreen::kCaption);
}

void AuxLengthScreen::ResetMembers() {
    AuxChainScreen::ResetMembers();
    lengthsRead = false;
}

bool* AuxLengthScreen::LoadedFlag() { return &session().flags.AuxLengthLoaded; }

NavTarget AuxLengthScreen::NextTarget() const {
    // Either of these options ends the chain here; otherwise the cross section screen follows.
    if (Crest("optStability") || Crest("optPrecomput")) return OutputOptionsOrStore();
    return NavTarget::Show("STRfrmAuxCross");
}

NavTarget AuxLengthScreen::PreviousTarget() const {
    // Read from the crest options on each call, so a changed integrity choice changes the way
    // back.
    return NavTarget::Show(Crest("optStabIntegrity") ? "STRfrmAuxExitTmp" : "STRfrmAuxCross");
}

}  // namespace korva
