// What the structure screens' models share beyond the element screens' base: reading an option
// of another screen (which loads that screen, as any use of a screen does) and the facts of
// the structure table.
#pragma once

#include <string>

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
    // The element is the outlet and the run type digit is not "8".
    bool OutletNotEight() const { return IsRoot() && Digit() != "8"; }
};

}  // namespace korva
