/*
 * Reaches the crest screen through the session on behalf of the other screens; an option that
 * screen does not have counts as not selected.
 */
#include "screens/auxspillway/CrestOptions.h"

#include "Session.h"
#include "screens/auxspillway/AuxCrestScreen.h"

namespace korva {

ScreenModel& CrestScreen(Session& session) { return *session.screens.Get(kCrestForm); }

bool CrestOption(Session& session, const std::string& name) {
    const Control* c = CrestScreen(session).Find(name);
    return c && c->value;
}

void SelectDirectFormat(Session& session) { session.screens.Get<AuxCrestScreen>().ChooseFormat(true); }

}  // namespace korva
