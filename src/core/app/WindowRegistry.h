// Which of the six top-level windows are open, and what each one's Windows menu lists.
#pragma once

#include <array>
#include <string>

namespace korva {

// Window numbers: 1 home screen, 2 summary table, 3 result graphs, 4 text viewer, 5 summary
// graphics, 6 error table.
inline constexpr int kTopWindows = 6;

struct WindowsMenuItem {
    bool visible = false;
    bool checked = false;
};

class WindowRegistry {
public:
    void AddData(int window);
    void RemoveData(int window);
    bool IsOpen(int window) const;

    // The Windows-menu items 1-5 of window `own`: one for every open window among 1-5, its own
    // item checked. Items are never unchecked once a list has checked them.
    std::array<WindowsMenuItem, 6> MenuOf(int own);

    // The caption of Windows-menu item k (1-5) in a window's menu.
    static const char* ItemCaption(int k, bool summaryTableMenu = false);

private:
    std::array<bool, kTopWindows + 1> open_{};
    std::array<std::array<bool, 6>, 6> checked_{};
};

}  // namespace korva
