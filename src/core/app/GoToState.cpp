#include "app/GoToState.h"

namespace korva {

void GoToState::RegisterScreen(int n) {
    if (n < 1 || n > kHighestScreenItem) return;
    Item(n).visible = true;
    Item(n).enabled = true;
}

void GoToState::SetCurrentScreen(int n) {
    if (CurrentScreen >= 0 && CurrentScreen <= kHighestScreenItem) Item(CurrentScreen).checked = false;
    if (n >= 0 && n <= kHighestScreenItem) Item(n).checked = true;
    CurrentScreen = n;
}

void GoToState::HideAllScreens() {
    for (int n = 2; n <= kHighestScreenItem; ++n)
        if (n != kHomeScreenItem) Item(n).visible = false;
}

void GoToState::HideOtherScreens() {
    for (int n = 2; n <= kHighestScreenItem; ++n) {
        if (n == kSchematicItem) continue;
        Item(n).visible = false;
        Item(n).checked = false;
    }
}

}  // namespace korva
