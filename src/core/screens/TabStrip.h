// A strip of two tabs drawn from option controls, each over its page frame: which tabs are
// offered and which one is in front. The rainfall screen and the auxiliary-spillway crest
// screen keep their tab controls this way, so that the records written from a screen never
// depend on whether it was shown.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace korva {

class ScreenModel;

class TabStrip {
  public:
    TabStrip(std::array<const char*, 2> tabs, std::array<const char*, 2> pages, int current)
        : tabs_(tabs), pages_(pages), current_(current) {}

    bool Shown(int tab) const { return shown_[static_cast<std::size_t>(tab)]; }
    int Current() const { return current_; }
    // A tab the user can pick: one of the two, offered.
    bool Offered(int tab) const { return tab >= 0 && tab <= 1 && Shown(tab); }
    void SetShown(int tab, bool shown) { shown_[static_cast<std::size_t>(tab)] = shown; }
    void SetCurrent(int tab) { current_ = tab; }

    // The controls follow the state: a tab hidden while it is in front gives way to the other
    // one; the tab options show which tabs are offered and which one is in front, and only the
    // page in front is shown.
    void Sync(ScreenModel& screen);
    // Brings forward the offered page that holds control `name` (in its frames), if any.
    void Reveal(ScreenModel& screen, const std::string& name);

  private:
    std::array<const char*, 2> tabs_;
    std::array<const char*, 2> pages_;
    std::array<bool, 2> shown_{true, true};
    int current_;
};

}  // namespace korva
