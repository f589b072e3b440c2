// What the structure screens' models share beyond the element screens' base: reading an option
// of another screen (which loads that screen, as any use of a screen does) and the facts of
// the structure table.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "screens/watershed/WatershedScreen.h"

namespace korva {

class StructureScreen : public WatershedScreen {
  public:
    using WatershedScreen::WatershedScreen;

  protected:
    // The value of an option button or check box of another screen; a screen that is not
    // loaded is loaded first.
    bool OptionOf(const std::string& form, const std::string& option) const;
    // The option when its screen is loaded; false otherwise, and nothing is loaded.
    bool LoadedOption(const std::string& form, const std::string& option) const;
    bool PSDischargeInTable() const;
    // Every text box takes at most the 10 characters of its record field, so that no typed
    // character is cut when the element is stored; `wider` names boxes with other widths.
    void FitBoxesToFields(std::initializer_list<std::pair<const char*, int>> wider = {});
    // The element is the outlet and the run type digit is not "8".
    bool OutletNotEight() const { return IsRoot() && Digit() != "8"; }
};

}  // namespace korva
