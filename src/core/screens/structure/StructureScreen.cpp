#include "screens/structure/StructureScreen.h"

#include "Session.h"

namespace korva {

bool StructureScreen::OptionOf(const std::string& form, const std::string& option) const {
    ScreenModel* screen = const_cast<Session&>(session()).screens.Get(form);
    return screen && screen->Find(option) && screen->Value(option);
}

bool StructureScreen::LoadedOption(const std::string& form, const std::string& option) const {
    const ScreenModel* screen = session().screens.Find(form);
    return screen && screen->Find(option) && screen->Value(option);
}

bool StructureScreen::PSDischargeInTable() const { return session().tableFacts.PSDischargeInTable; }

}  // namespace korva
