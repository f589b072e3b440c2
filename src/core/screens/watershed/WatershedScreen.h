// What the watershed screens' models share beyond the data-entry screen pattern: the run type
// and element they lay themselves out by, and the focus a refused leave asks for.
#pragma once

#include <string>
#include <string_view>

#include "screens/ScreenModel.h"

namespace korva {

class WatershedScreen : public ScreenModel {
  public:
    using ScreenModel::ScreenModel;

    // Where the focus goes after a button refused to leave the screen ("" leaves it where it
    // is); the view takes it after the button's action and empties it.
    std::string focusAfterRefusal;

    const std::string& Letter() const;
    const std::string& Digit() const;
    int ElementType() const;
    // The element being edited is the outlet of the network.
    bool IsRoot() const;

  protected:
    void ResetMembers() override;
    void Show(std::string_view name, bool visible) { SetVisible(name, visible); }
    void Enable(std::string_view name, bool enabled) { SetEnabled(name, enabled); }
    // Shows a message with the exclamation icon and asks for the focus in `focus`.
    void Refuse(const std::string& title, const std::string& message, const std::string& focus);
};

}  // namespace korva
