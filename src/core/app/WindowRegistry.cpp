/*
 * Tracks open windows by number and builds each window's menu from those flags and its own stored
 * check marks. Numbers out of range are ignored, or reported as not open.
 */
#include "app/WindowRegistry.h"

namespace korva {

void WindowRegistry::AddData(int window) {
    if (window >= 1 && window <= kTopWindows) open_[static_cast<std::size_t>(window)] = true;
}

void WindowRegistry::RemoveData(int window) {
    if (window >= 1 && window <= kTopWindows) open_[static_cast<std::size_t>(window)] = false;
}

bool WindowRegistry::IsOpen(int window) const {
    return window >= 1 && window <= kTopWindows && open_[static_cast<std::size_t>(window)];
}

std::array<WindowsMenuItem, 6> WindowRegistry::MenuOf(int own) {
    std::array<WindowsMenuItem, 6> items{};
    // Window 6 can be registered as open but has no menu, so it gets a list with nothing visible.
    if (own < 1 || own > 5) return items;
    checked_[static_cast<std::size_t>(own)][static_cast<std::size_t>(own)] = true;
    for (int i = 1; i <= 5; ++i) {
        items[static_cast<std::size_t>(i)].visible = open_[static_cast<std::size_t>(i)];
        items[static_cast<std::size_t>(i)].checked = checked_[static_cast<std::size_t>(own)][static_cast<std::size_t>(i)];
    }
    return items;
}

const char* WindowRegistry::ItemCaption(int k, bool summaryTableMenu) {
    switch (k) {
        case 1: return "&Input Interface";
        case 2: return "&Summary Table";
        case 3: return "&Graphics";
        case 4: return summaryTableMenu ? "T&ext Editor" : "Te&xt Editor";
        // The access key is E in the summary table's menu and X elsewhere.
        case 5: return "Su&mmary Graphics";
        default: return "";
    }
}

}  // namespace korva
