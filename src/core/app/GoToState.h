// The GoTo menu's screen items as data: one item per screen number 2-36 (item 0 the menu's
// title, item 1 a separator), each visible, enabled and checked or not, with the caption its
// screen had when it registered, and the number of the current screen.
#pragma once

#include <array>
#include <string>

namespace korva {

inline constexpr int kHighestScreenItem = 36;
inline constexpr int kHomeScreenItem = 25;
inline constexpr int kGlobalDataItem = 10;
inline constexpr int kSchematicItem = 32;
inline constexpr const char* kHomeScreenCaption = "KORVA Input Interface (Home Screen)";
inline constexpr const char* kSchematicCaption = "Watershed Schematic";

struct GoToItem {
    bool visible = false;
    bool enabled = false;
    bool checked = false;
    std::string caption;
};

class GoToState {
public:
    GoToState();

    GoToItem& Item(int n) { return items_[Index(n)]; }
    const GoToItem& Item(int n) const { return items_[Index(n)]; }

    // A loaded screen's item becomes visible and enabled, with the screen's caption (the home
    // screen's item always reads "KORVA Input Interface (Home Screen)").
    void RegisterScreen(int n, std::string_view caption = {});
    // Unchecks the current item, checks item n and makes it current.
    void SetCurrentScreen(int n);
    // Hides the items 2-36 except the home screen's.
    void HideAllScreens();
    // Hides and unchecks every item 2-36 except `except`; 0 hides them all, the home item too.
    void HideOtherScreens(int except = kSchematicItem);
    // Registers the schematic, global data and home items and hides every other one.
    void ShowSchematicLevelScreens();
    // The title and separator items show only while the menu pops up at the mouse.
    void ShowGoToTitle();
    void HideGoToTitle();

    int CurrentScreen = 1;

private:
    static std::size_t Index(int n) {
        return n >= 0 && n <= kHighestScreenItem ? static_cast<std::size_t>(n) : 0;
    }
    std::array<GoToItem, kHighestScreenItem + 1> items_{};
};

}  // namespace korva
