#include "screens/TabStrip.h"

#include "screens/ScreenModel.h"

#include <utility>

namespace korva {

void TabStrip::Sync(ScreenModel& screen) {
    if (!Shown(current_) && Shown(1 - current_)) current_ = 1 - current_;
    for (int t = 0; t < 2; ++t) {
        // Read first, and handed out for change only when it changes.
        const char* tabName = tabs_[static_cast<std::size_t>(t)];
        const Control& tab = std::as_const(screen).At(tabName);
        if (tab.visible != Shown(t) || tab.value != (t == current_)) {
            Control& changed = screen.At(tabName);
            changed.visible = Shown(t);
            changed.value = t == current_;
        }
        const char* pageName = pages_[static_cast<std::size_t>(t)];
        const bool pageShown = Shown(t) && t == current_;
        if (std::as_const(screen).At(pageName).visible != pageShown) screen.At(pageName).visible = pageShown;
    }
}

void TabStrip::Reveal(ScreenModel& screen, const std::string& name) {
    for (const Control* c = screen.Find(name); c && !c->container.empty();
         c = screen.Find(c->container)) {
        for (int t = 0; t < 2; ++t) {
            if (c->container != pages_[static_cast<std::size_t>(t)] || !Offered(t)) continue;
            current_ = t;
            Sync(screen);
            return;
        }
    }
}

}  // namespace korva
