/*
 * Builds a window's Windows menu and ties its window list to the registry. The list items are made
 * once, hidden, and found again by object name whenever the menu is about to open; the registry
 * then decides which of them are visible and checked.
 */
#include "app/WindowsMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "Session.h"
#include "app/ChildWindows.h"
#include "app/MainWindow.h"
#include "app/WindowRegistry.h"

namespace korva {

void AddWindowListItems(QMenu* menu, MainWindow& main) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName("mnuWindowsArray0");
    for (int k = 1; k <= 5; ++k) {
        QAction* item = menu->addAction(WindowRegistry::ItemCaption(k));
        item->setObjectName(QString("mnuWindowsArray%1").arg(k));
        item->setCheckable(true);
        item->setVisible(false);
        // The menu is the context object, so the connection ends with it; main is held by
        // reference and has to outlive the menu.
        QObject::connect(item, &QAction::triggered, menu, [&main, k] { main.RaiseScreen(k); });
    }
}

void RefreshWindowListItems(QMenu* menu, WindowRegistry& registry, int own) {
    const auto items = registry.MenuOf(own);
    for (QAction* a : menu->actions()) {
        const QString name = a->objectName();
        if (name == "mnuWindowsArray0") {
            a->setVisible(true);
            continue;
        }
        if (!name.startsWith("mnuWindowsArray")) continue;
        // The prefix is 15 characters long, so "mnuWindowsArray3" gives 3. A suffix that is not a
        // number gives 0 and is dropped by the range check, which also keeps the index into items
        // within 1 to 5.
        const int k = name.mid(15).toInt();
        if (k < 1 || k > 5) continue;
        a->setVisible(items[static_cast<std::size_t>(k)].visible);
        a->setChecked(items[static_cast<std::size_t>(k)].checked);
    }
}

QMenu* AddWindowsMenu(QMenuBar* bar, MainWindow& main, QObject* receiver, Arrangement tile,
                      int own) {
    QMenu* windows = AddNamedMenu(bar, "&Windows", "mnuWindows");
    const MenuItems add(receiver);
    add(windows, "mnuTile", "&Tile", [&main, tile] { ArrangeChildWindows(main.area(), tile); });
    add(windows, "mnuCascade", "&Cascade",
        [&main] { ArrangeChildWindows(main.area(), Arrangement::Cascade); });
    AddWindowListItems(windows, main);
    QObject::connect(windows, &QMenu::aboutToShow, receiver, [windows, &main, own] {
        RefreshWindowListItems(windows, main.session().windows, own);
    });
    return windows;
}

}  // namespace korva
