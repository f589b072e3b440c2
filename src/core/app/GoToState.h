// The GoTo menu's screen items as data: one item per screen number 2-36, each visible,
// enabled and checked or not, and the number of the current screen.
#pragma once

#include <array>

namespace korva {

inline constexpr int kHighestScreenItem = 36;
inline constexpr int kHomeScreenItem = 25;
inline constexpr int kGlobalDataItem = 10;
inline constexpr int kSchematicItem = 32;

struct GoToItem {
    bool visible = false;
    bool enabled = false;
    bool checked = false;
};

class GoToState {
public:
    GoToItem& Item(int n) { return items_[Index(n)]; }
    const GoToItem& Item(int n) const { return items_[Index(n)]; }

    // A loaded screen's item becomes visible and enabled.
    void RegisterScreen(int n);
    // Unchecks the current item, checks item n and makes it current.
    void SetCurrentScreen(int n);
    // Hides the items 2-36 except the home screen's.
    void HideAllScreens();
    // Hides and unchecks every item 2-36 except the schematic's.
    void HideOtherScreens();

    int CurrentScreen = 1;

private:
    static std::size_t Index(int n) {
        return n >= 0 && n <= kHighestScreenItem ? static_cast<std::size_t>(n) : 0;
    }
    std::array<GoToItem, kHighestScreenItem + 1> items_{};
};

}  // namespace korva
