/*
 * Holds the side slope, the single bottom width and the five alternates in plain boxes without
 * frames. LayOut runs on load and on activation and settles one thing: whether txtBottom is
 * enabled.
 */
#include "screens/auxspillway/AuxCrossStandIn.h"

#include "Session.h"
#include "text/RecordText.h"

namespace korva {

AuxCrossStandIn::AuxCrossStandIn(Session& session) : StructureScreen(session) {
    Add(TextBoxControl("txtSide", 10));
    Add(TextBoxControl("txtBottom", 10));
    Add(OptionControl("Option1", "Bottom Width, Feet", "alternates", true));
    Add(OptionControl("Option2", "Velocity, fps", "alternates"));
    Add(OptionControl("Option3", "Stress, lbs./sq.ft.", "alternates"));
    for (int i = 1; i <= 5; ++i) Add(TextBoxControl(AlterName(i), 10));
}

bool* AuxCrossStandIn::LoadedFlag() { return &session().flags.AuxCrossLoaded; }

void AuxCrossStandIn::LayOut() {
    const std::string& letter = Letter();
    // At the outlet under run type F with no discharge in the table, the single width is disabled;
    // under H it is enabled.
    const bool alternates = IsRoot() && !letter.empty() && InSet(letter, "BCFGI") &&
                            !session().tableFacts.ASDischargeInTable;
    Enable("txtBottom", !alternates);
}

void AuxCrossStandIn::OnLoad() { LayOut(); }

std::string AuxCrossStandIn::OnActivate() {
    LayOut();
    return {};
}

}  // namespace korva
