#include "screens/auxspillway/CrestOptions.h"

#include "Session.h"
#include "screens/structure/CrestOptionsStandIn.h"

namespace korva {

ScreenModel& CrestScreen(Session& session) { return session.screens.Get<CrestOptionsStandIn>(); }

bool CrestOption(Session& session, const std::string& name) {
    const Control* c = CrestScreen(session).Find(name);
    return c && c->value;
}

void SelectDirectFormat(Session& session) {
    auto& crest = session.screens.Get<CrestOptionsStandIn>();
    crest.At("optDirect").visible = true;
    crest.ChooseFormat(true);
}

}  // namespace korva
