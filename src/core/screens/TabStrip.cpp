#include "screens/TabStrip.h"

#include "screens/ScreenModel.h"

namespace korva {

void TabStrip::Sync(ScreenModel& screen) {
    if (!Shown(current_) && Shown(1 - current_)) current_ = 1 - current_;
    for (int t = 0; t < 2; ++t) {
        // What is already so is left untouched.
        const auto& tab = tabs_[static_cast<std::size_t>(t)];
        screen.SetVisible(tab, Shown(t));
        if (screen.Value(tab) != (t == current_)) screen.At(tab).value = t == current_;
        screen.SetVisible(pages_[static_cast<std::size_t>(t)], Shown(t) && t == current_);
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
