// The list of open top-level windows at the end of a window's Windows menu: a separator, then
// one item for each of the windows 1 to 5 (home screen, summary table, result graphs, text
// viewer, summary graphics), shown while that window is open, the menu's own window checked.
#pragma once

#include "network/ChildWindowArrangement.h"

class QMenu;
class QMenuBar;
class QObject;

namespace korva {

class MainWindow;
class WindowRegistry;

// Adds the separator "mnuWindowsArray0" and the items "mnuWindowsArray1" to "mnuWindowsArray5";
// item k brings window k to the front.
void AddWindowListItems(QMenu* menu, MainWindow& main);
// Shows, hides and checks the items for the menu of window `own`.
void RefreshWindowListItems(QMenu* menu, WindowRegistry& registry, int own);

// The Windows menu "mnuWindows" of window `own`: "&Tile" ("mnuTile", arranging as `tile`),
// "&Cascade" ("mnuCascade"), then the window list, refreshed whenever the menu opens.
QMenu* AddWindowsMenu(QMenuBar* bar, MainWindow& main, QObject* receiver, Arrangement tile,
                      int own);

}  // namespace korva
