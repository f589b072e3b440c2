/*
 * Offers the spillway types and turns the option chosen into the number 1 to 5 by which the
 * conduit screen is laid out. The run type letter and digit decide which options are shown, both
 * at loading and again at each activation. ChosenType tells whether a type is chosen at all, while
 * TypeOf always gives a number, so the two are used together where no choice is possible.
 */
#include "screens/structure/SpillwayTypeScreen.h"

#include "Session.h"
#include "screens/structure/PSConduitScreen.h"
#include "text/RecordText.h"

namespace korva {

SpillwayTypeScreen::SpillwayTypeScreen(Session& session) : StructureScreen(session) {
    Add(FrameControl("Frame6"));
    Add(OptionControl("optSingleCir", "Single Stage Inlet, Circular Conduit", "type", false, "Frame6"));
    Add(OptionControl("optSingleRec", "Single Stage Inlet, Rectangular Conduit", "type", false, "Frame6"));
    Add(OptionControl("optTwoCir", "Two Stage Inlet, Circular Conduit", "type", false, "Frame6"));
    Add(OptionControl("optTwoRec", "Two Stage Inlet, Rectangular Conduit", "type", false, "Frame6"));
    Add(OptionControl("optHood", "Hood Inlet, Circular Conduit", "type", false, "Frame6"));
    Add(OptionControl("optNone", "No Principal Spillway", "type", false, "Frame6"));
    AddButtonRow();
}

void SpillwayTypeScreen::DefineRules() {
    StructureScreen::DefineRules();
    FieldRule toNext;
    toNext.enterChain = {"cmdNext"};
    for (const char* o : kTypeOptions) SetRule(o, toNext);
}

void SpillwayTypeScreen::ExplainLeftOut(std::map<std::string, std::string>& reasons) const {
    // The records of a type are written from its conduit screen: a type chosen while that screen
    // was never opened writes none. The screen is named as the type chosen lays it out.
    if (session().screens.Find(PSConduitScreen::kFormName)) return;
    // With optTwoCir chosen, TypeOf gives 3 and the reason carries the caption for type 3. All
    // five type options get that same reason; optNone gets none.
    const std::string reason = ScreenNotOpened(PSConduitScreen::CaptionFor(TypeOf(*this)));
    for (const char* o : kTypeOptions) reasons[o] = reason;
}

const char* SpillwayTypeScreen::ChosenType(const ScreenModel* type) {
    if (!type) return nullptr;
    for (const char* o : kTypeOptions)
        if (type->Value(o)) return o;
    return nullptr;
}

std::string SpillwayTypeScreen::NoTypeChosen() {
    return "no spillway type is chosen on the \"" + std::string(kCaption) + "\" screen";
}

// The numbers must keep the order of kTypeOptions. 5 stands for the hood and also for no choice,
// so a caller that has to tell these apart asks ChosenType first.
int SpillwayTypeScreen::TypeOf(const ScreenModel& screen) {
    if (screen.Value("optSingleCir")) return 1;
    if (screen.Value("optSingleRec")) return 2;
    if (screen.Value("optTwoCir")) return 3;
    if (screen.Value("optTwoRec")) return 4;
    return 5;
}

void SpillwayTypeScreen::OnLoad() {
    const bool twoStage = Letter() != "H";
    Show("optTwoCir", twoStage);
    Show("optTwoRec", twoStage);
}

// Repeats the test of OnLoad, so that the two-stage options follow the letter in force at this
// activation.
std::string SpillwayTypeScreen::OnActivate() {
    const bool twoStage = Letter() != "H";
    Show("optTwoCir", twoStage);
    Show("optTwoRec", twoStage);
    Enable("optTwoCir", twoStage);
    Enable("optTwoRec", twoStage);
    // InSet counts an empty digit as a member, so H with no digit hides this option, while H with
    // digit 2 shows it.
    Show("optNone", Letter() == "H" && !InSet(Digit(), "1357"));
    // The screen's flag is set when the form itself gets the focus, which is its activation.
    session().flags.SpillwayTypeLoaded = true;
    for (const char* o : {"optSingleCir", "optSingleRec", "optTwoCir", "optTwoRec", "optHood", "optNone"})
        if (Value(o) && CanFocus(o)) return o;
    return {};
}

NavTarget SpillwayTypeScreen::NextTarget() const {
    // optNone counts only under letter H; a choice of it under another letter still leads to the
    // conduit screen.
    if (Letter() == "H" && Value("optNone")) return NavTarget::Show("STRfrmValleyElev");
    return NavTarget::Show("STRfrmPSConduit");
}

}  // namespace korva
