/*
 * Builds the inlet template's entry screen, attaches a rule to each entry box and decides where
 * its navigation leads. The constructor creates the controls, and the rules, layout and event
 * handlers then reach them by name, so a renamed box must be renamed in all of them. Which
 * controls are visible and whether the plot button is on is worked out again on loading and on
 * every activation, because both depend on state that can change while another screen is up.
 * Leaving a box refreshes only what hangs on that box.
 */
#include "screens/auxspillway/AuxInTemplateScreen.h"

#include "Session.h"
#include "screens/auxspillway/Retardance.h"

namespace korva {

AuxInTemplateScreen::AuxInTemplateScreen(Session& session) : AuxChainScreen(session) {
    Add(FrameControl("Frame1"));
    Add(LabelControl("Label1", "Manning's \"n\" or Veg. Retardance, Constructed Inlet Channel:", "Frame1"));
    Add(TextBoxControl("txtInlet", 10, "Frame1"));
    Add(LabelControl("lblinlet", "", "Frame1"));
    Add(LabelControl("Label2", "Manning's \"n\" or Veg. Retardance, Upstream Natural Ground:", "Frame1"));
    Add(TextBoxControl("txtNatural", 10, "Frame1"));
    Add(LabelControl("lblNatural", "", "Frame1"));
    Add(FrameControl("Frame2", "Inlet Template"));
    for (const char* box : {"txtDis2", "txtDis3", "txtDep3", "txtDis4", "txtDep4", "txtDis5", "txtDep5"})
        Add(TextBoxControl(box, 10, "Frame2"));
    Add(FrameControl("Frame3", "Fixed Point"));
    Add(LabelControl("Label13", "Station (ft):", "Frame3"));
    Add(TextBoxControl("txtStation", 10, "Frame3"));
    Add(LabelControl("Label14", "Elevation (ft):", "Frame3"));
    Add(TextBoxControl("txtElev", 10, "Frame3"));
    AddButtonRow(/*withPlot=*/true);
    At("cmdPlot").caption = "&Plot";

}

// The length is tested first, so box[6] is read only where it exists; "txtDep3" gives "Depth #3:".
// Another name of seven characters, such as "txtElev", fails the digit test and goes to the base
// class.
std::string AuxInTemplateScreen::BoxCaption(std::string_view box) const {
    // txtDisN and txtDepN, N from 2 to 5, beside the captions the screen gives each point.
    if (box.size() == 7 && box[6] >= '2' && box[6] <= '5') {
        if (box.starts_with("txtDis")) return std::string("Distance #") + box[6] + ":";
        if (box.starts_with("txtDep")) return std::string("Depth #") + box[6] + ":";
    }
    return AuxChainScreen::BoxCaption(box);
}

void AuxInTemplateScreen::DefineRules() {
    AuxChainScreen::DefineRules();
    // The chain goes on past txtNatural because Layout can hide that box.
    SetRule("txtInlet", RetardanceRule(*this, {"Entry limited to one character.",
                                               "Value must be in the range of 0.01 to 0.5 or 2.0 to 15.",
                                               {"txtNatural", "txtDis2", "cmdNext"},
                                               "lblinlet"}));
    SetRule("txtNatural", RetardanceRule(*this, {"Entry limited to one character.",
                                                 "The value must be in the range of 0.01 and 0.5 or 2.0 and 15.",
                                                 {"txtDis2"},
                                                 "lblNatural"}));
    auto notPositive = [](double v) { return v <= 0; };
    auto negative = [](double v) { return v < 0; };
    const char* distance = "Distance must be greater than 0.";
    const char* depth = "Depth must be greater than or equal to 0.";
    SetRule("txtDis2", NumberRule(notPositive, distance, {"txtDis3"}));
    // A distance of 0 is accepted here, while points 2, 4 and 5 need more than 0.
    SetRule("txtDis3", NumberRule(negative, "Distance must be greater than or equal to 0.", {"txtDep3"}));
    SetRule("txtDep3", NumberRule(negative, depth, {"txtDis4"}));
    SetRule("txtDis4", NumberRule(notPositive, distance, {"txtDep4"}));
    SetRule("txtDep4", NumberRule(negative, depth, {"txtDis5"}));
    SetRule("txtDis5", NumberRule(notPositive, distance, {"txtDep5"}));
    SetRule("txtDep5", NumberRule(negative, depth, {"txtStation"}));
    FieldRule station;
    // A sign is allowed because the limit itself can be negative: a tie-in station of 20 and a
    // distance of 50 give -30, so only stations below -30 pass.
    station.keys = KeyFilter::SignedNumeric();
    station.check = [this](double, const std::string& text) -> std::optional<std::string> {
        // The fixed point lies upstream of the crest: below the tie-in station less the
        // distance of point 2.
        ScreenModel* crest = this->session().screens.Get(kCrestForm);
        // Both numbers are read at the moment of the check, so a later change to the crest screen
        // or to point 2 counts at the next check. With a tie-in station of 500 and a distance of
        // 40 the limit is 460: 460 is refused and 459.9 passes.
        const double limit = TypedNumber(crest->Text("txtTieIn")) - TypedNumber(Text("txtDis2"));
        if (TypedNumber(text) >= limit) return "Station must be less than " + MessageNumber(limit) + ".";
        return std::nullopt;
    };
    station.enterChain = {"txtElev"};
    SetRule("txtStation", station);
    SetRule("txtElev", NumberRule(negative, "Elevation must be greater than or equal to 0.", {"cmdNext"}));
    // A refused point leaves its box empty, and "&Plot" follows.
    for (const char* box : {"txtDis2", "txtDis3", "txtDep3"}) {
        // Works on a copy of the rule set above, so this loop has to come after those SetRule
        // calls. The lambda captures the old check by value before the new one replaces it; it
        // therefore calls the plain number check and not itself.
        FieldRule rule = *RuleOf(box);
        rule.check = [this, check = rule.check](double v, const std::string& text) {
            std::optional<std::string> refused = check(v, text);
            if (refused) Enable("cmdPlot", false);
            return refused;
        };
        SetRule(box, rule);
    }
}

bool* AuxInTemplateScreen::LoadedFlag() { return &session().flags.AuxInTemplateLoaded; }

// Starts from "shown" on each call, so the natural ground's box and both labels come back once the
// crest screen no longer has the stability option chosen.
void AuxInTemplateScreen::Layout() {
    bool natural = true;
    // The natural ground is not part of a rating: the crest screen is read only when loaded.
    if (session().flags.AScrestLoaded && LoadedOption(kCrestForm, "optStability")) natural = false;
    for (const char* c : {"txtNatural", "lblNatural", "Label2"}) Show(c, natural);
}

// Looks only at whether the first three entry boxes hold text, so a "0" counts as filled. Points 4
// and 5 and the fixed point have no say in it.
void AuxInTemplateScreen::PlotRule() {
    Enable("cmdPlot", !Text("txtDis2").empty() && !Text("txtDis3").empty() && !Text("txtDep3").empty());
}

void AuxInTemplateScreen::ResetMembers() {
    AuxChainScreen::ResetMembers();
    surfaceRead = false;
    tableRead = false;
}

void AuxInTemplateScreen::OnLoad() {
    Layout();
    PlotRule();
}

// The crest option may have changed since the last visit, so the layout is settled before CanFocus
// is asked. An empty result names no control for the focus.
std::string AuxInTemplateScreen::OnActivate() {
    Layout();
    PlotRule();
    return CanFocus("txtInlet") ? "txtInlet" : "";
}

void AuxInTemplateScreen::OnLeft(const std::string& name) {
    if (name == "txtInlet") ApplyRetardance(*this, name, "lblinlet");
    if (name == "txtNatural") ApplyRetardance(*this, name, "lblNatural");
    // This is also what turns the plot button on again after a refusal, once all three boxes hold
    // text.
    if (name == "txtDis2" || name == "txtDis3" || name == "txtDep3") PlotRule();
}

// The order of the tests matters. The crest screen is the answer for a root outside "I" and "8"
// before any crest option is looked at. The last line is reached only with "I" or "8" and with
// neither direct coordinates nor integrity chosen; with integrity chosen the same run goes back to
// the valley elevation screen.
NavTarget AuxInTemplateScreen::PreviousTarget() const {
    const bool iOrEight = Letter() == "I" || Digit() == "8";
    if (!iOrEight && IsRoot()) return NavTarget::Show(kCrestForm);
    // Direct coordinates without integrity have no screen before this one: the user stays.
    if (Crest("optDirect") && !Crest("optStabIntegrity")) return NavTarget::Nothing();
    if (Crest("optStabIntegrity") || !iOrEight) return NavTarget::Show("STRfrmValleyElev");
    return NavTarget::Show(kCrestForm);
}

}  // namespace korva
