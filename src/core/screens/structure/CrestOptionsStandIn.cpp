/*
 * Gives the structure screens the option buttons and boxes they look up by name, and keeps the run
 * type letter in step with the chosen data format. The options form three groups, analysis, format
 * and crest, and in each the first one starts selected.
 */
#include "screens/structure/CrestOptionsStandIn.h"

#include "Session.h"

namespace korva {

CrestOptionsStandIn::CrestOptionsStandIn(Session& session) : WatershedScreen(session) {
    Add(OptionControl("optStabIntegrity", "Stability and Integrity", "analysis", true));
    Add(OptionControl("optStability", "Stability / Rating", "analysis"));
    Add(OptionControl("optPrecomput", "Stability (Precomputed Rating)", "analysis"));
    Add(OptionControl("optNoAnalysis", "No Auxiliary Spillway Analysis", "analysis"));
    Add(OptionControl("optTemplate", "Auxiliary Spillway Template", "format", true));
    Add(OptionControl("optDirect", "Direct Entry of Auxiliary Spillway Coordinates", "format"));
    Add(OptionControl("Option1", "Let KORVA Program set Crest of AS", "crest", true));
    Add(OptionControl("Option2", "Enter Crest Elevation in Feet", "crest"));
    Add(OptionControl("Option4", "Enter Crest Volume in Acre Feet", "crest"));
    for (int i = 1; i <= 4; ++i) Add(TextBoxControl("txtAux" + std::to_string(i), 10));
    Add(CheckBoxControl("chkBarrier", "Barrier Station (ft)"));
    Add(TextBoxControl("txtBarrier", 10)).visible = false;
}

bool* CrestOptionsStandIn::LoadedFlag() { return &session().flags.AScrestLoaded; }

void CrestOptionsStandIn::ChooseFormat(bool direct) {
    const char* option = direct ? "optDirect" : "optTemplate";
    // Read before Select, since afterwards the option is chosen either way and a change could no
    // longer be told. From the template with letter "B", ChooseFormat(true) gives "C"; a second
    // ChooseFormat(true) returns before it touches the letter.
    const bool change = !Value(option);
    Select(option);
    if (!change) return;
    std::string& letter = session().job.RunTypeLetter;
    if (direct && letter == "B") letter = "C";
    if (!direct && letter == "C") letter = "B";
}

}  // namespace korva
