/*
 * Keeps the two tabs' state and the screen's controls in step, and climbs a control's containers
 * to find the page to bring forward.
 */
#include "screens/TabStrip.h"

#include "screens/ScreenModel.h"

#include <utility>

namespace korva {

void TabStrip::Sync(ScreenModel& screen) {
    // With neither tab shown, current_ stays as it is and both pages are hidden.
    if (!Shown(current_) && Shown(1 - current_)) current_ = 1 - current_;
    for (int t = 0; t < 2; ++t) {
        // Each control is read first, and handed out for change only when it changes.
        const char* tabName = tabs_[static_cast<std::size_t>(t)];
        screen.SetVisible(tabName, Shown(t));
        if (std::as_const(screen).At(tabName).value != (t == current_)) screen.At(tabName).value = t == current_;
        screen.SetVisible(pages_[static_cast<std::size_t>(t)], Shown(t) && t == current_);
    }
}

void TabStrip::Reveal(ScreenModel& screen, const std::string& name) {
    for (const Control* c = screen.Find(name); c && !c->container.empty();
         c = screen.Find(c->container)) {
        for (int t = 0; t < 2; ++t) {
            // An inner frame matches neither page, so the climb goes on to its own container.
            if (c->container != pages_[static_cast<std::size_t>(t)] || !Offered(t)) continue;
            current_ = t;
            Sync(screen);
            return;
        }
    }
}

}  // namespace korva
