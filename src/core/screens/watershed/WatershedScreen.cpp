/*
 * Answers questions about the run type and the current element straight from the session at each
 * call, so derived screens follow a change of element without any refresh.
 */
#include "screens/watershed/WatershedScreen.h"

#include "Session.h"

namespace korva {

const std::string& WatershedScreen::Letter() const {
    return session().job.RunTypeLetter;
}
const std::string& WatershedScreen::Digit() const {
    return session().job.RunTypeDigit;
}
int WatershedScreen::ElementType() const {
    return session().elements.CurrentElementType;
}
bool WatershedScreen::IsRoot() const {
    return session().network.CurrIndex == session().network.RootIndex;
}

// Only notes the wanted focus; a later refusal replaces it.
void WatershedScreen::Refuse(const std::string& title, const std::string& message,
                             const std::string& focus) {
    session().messages().Show(title, message, MessageIcon::Exclamation, MessageButtons::Ok);
    focusAfterRefusal = focus;
}

// Overrides call this too, or an old focus request would outlive the reset.
void WatershedScreen::ResetMembers() {
    focusAfterRefusal.clear();
}

}  // namespace korva
