/*
 * Reads options of other screens and a fact of the structure table from the session, and sets the
 * text box lengths; both option readers answer false when the screen or the control is not found.
 */
#include "screens/structure/StructureScreen.h"

#include "Session.h"

namespace korva {

bool StructureScreen::OptionOf(const std::string& form, const std::string& option) const {
    // Get may load the screen and so change the session, hence the cast; LoadedOption is the
    // reader without that effect.
    ScreenModel* screen = const_cast<Session&>(session()).screens.Get(form);
    return screen && screen->Find(option) && screen->Value(option);
}

bool StructureScreen::LoadedOption(const std::string& form, const std::string& option) const {
    const ScreenModel* screen = session().screens.Find(form);
    return screen && screen->Find(option) && screen->Value(option);
}

void StructureScreen::FitBoxesToFields(std::initializer_list<std::pair<const char*, int>> wider) {
    for (const Control& c : Controls()) {
        if (c.kind != ControlKind::TextBox) continue;
        int length = 10;
        for (const auto& [name, width] : wider)
            if (c.name == name) length = width;
        At(c.name).maxLength = length;
    }
}

bool StructureScreen::PSDischargeInTable() const { return session().tableFacts.PSDischargeInTable; }

}  // namespace korva
