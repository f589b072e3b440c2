/*
 * Keeps the GoTo menu as an array of flags and captions plus the number of the current screen; it
 * draws nothing. Loading a screen registers its item, moving to a screen shifts the check mark,
 * and the hiding methods change items without touching CurrentScreen. Item() maps a number outside
 * 0 to 36 to the title item, so registering and checking test the range first.
 */
#include "app/GoToState.h"

namespace korva {

GoToState::GoToState() {
    items_[0].caption = "GoTo";
    items_[1].caption = "-";
}

void GoToState::RegisterScreen(int n, std::string_view caption) {
    if (n < 1 || n > kHighestScreenItem) return;
    GoToItem& item = Item(n);
    item.visible = true;
    item.enabled = true;
    // Assigned in place: a screen registers its item on every load, mostly with the caption
    // it had.
    if (n == kHomeScreenItem)
        item.caption = kHomeScreenCaption;
    else
        item.caption = caption;
}

void GoToState::SetCurrentScreen(int n) {
    if (CurrentScreen >= 0 && CurrentScreen <= kHighestScreenItem) Item(CurrentScreen).checked = false;
    if (n >= 0 && n <= kHighestScreenItem) Item(n).checked = true;
    // The number is kept even when it is out of range; then no item carries the check mark.
    CurrentScreen = n;
}

void GoToState::HideAllScreens() {
    for (int n = kHighestScreenItem; n >= 2; --n)
        if (n != kHomeScreenItem) Item(n).visible = false;
}

void GoToState::HideOtherScreens(int except) {
    for (int n = 2; n <= kHighestScreenItem; ++n) {
        if (n == except) continue;
        Item(n).visible = false;
        // Unlike HideAllScreens, this also takes away the check mark.
        Item(n).checked = false;
    }
}

void GoToState::ShowSchematicLevelScreens() {
    for (int n : {kSchematicItem, kGlobalDataItem, kHomeScreenItem}) {
        Item(n).visible = true;
        Item(n).enabled = true;
        if (n == kHomeScreenItem) Item(n).caption = kHomeScreenCaption;
    }
    for (int n = kHighestScreenItem; n >= 2; --n)
        if (n != kSchematicItem && n != kGlobalDataItem && n != kHomeScreenItem) Item(n).visible = false;
}

void GoToState::ShowGoToTitle() {
    Item(0).visible = true;
    Item(1).visible = true;
}

void GoToState::HideGoToTitle() { Item(0).visible = false; }

}  // namespace korva
