#include "screens/TabStrip.h"

#include "screens/ScreenModel.h"

namespace korva {

void TabStrip::Sync(ScreenModel& screen) {
    if (!Shown(current_) && Shown(1 - current_)) current_ = 1 - current_;
    for (int t = 0; t < 2; ++t) {
        Control& tab = screen.At(tabs_[static_cast<std::size_t>(t)]);
        tab.visible = Shown(t);
        tab.value = t == current_;
        screen.At(pages_[static_cast<std::size_t>(t)]).visible = Shown(t) && t == current_;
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
