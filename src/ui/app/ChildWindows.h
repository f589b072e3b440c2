// What the top-level child windows of the main window share: their place in the child area,
// their named menu items and the Help item on their menu bars.
#pragma once

#include <QAction>
#include <QMenu>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <string>

class QMdiArea;
class QMdiSubWindow;
class QMenuBar;
class QWidget;

namespace korva {

class Session;

// Adds named menu items whose handlers live as long as `receiver`:
//     const MenuItems add(this);
//     add(file, "mnuExit", "E&xit", [this] { Exit(); });
// The item's object name is the name given.
class MenuItems {
  public:
    explicit MenuItems(QObject* receiver) : receiver_(receiver) {}

    template <class Handler>
    QAction* operator()(QMenu* menu, const char* name, const QString& caption,
                        Handler handler) const {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        QObject::connect(a, &QAction::triggered, receiver_, handler);
        return a;
    }

  private:
    QObject* receiver_;
};

// A menu of the menu bar whose menu action is named `name`.
QMenu* AddNamedMenu(QMenuBar* bar, const QString& caption, const char* name);

// "&Help" on the menu bar itself, named `name`: it shows the help topic.
QAction* AddHelpItem(QMenuBar* bar, const char* name, QObject* receiver, Session& session,
                     const std::string& topic);

// Lays `window` out as a column without margins: the menu bar "menus" over a page that takes
// the rest. Returns the page.
QWidget* PageUnderMenuBar(QWidget* window);

// Places `window` in the child area as a top-level child window: title bar, system menu,
// minimize, maximize and close boxes, kept (not deleted) when closed, `filter` watching it, no
// smaller than `minimum` (when given), at the standard child size in the area's corner.
QMdiSubWindow* AddTopLevelChild(QMdiArea* area, QWidget* window, QObject* filter,
                                QSize minimum = {});

// The child area keeps the state the user gives its windows: maximising a shown window keeps
// the windows maximised, restoring one keeps them normal; hiding a window (which puts it back
// to normal) changes nothing. A top-level child window reports its state changes so.
void FollowMaximisedState(QMdiSubWindow* sub);
// Shows a top-level child window in that state: maximised while the user keeps the windows
// maximised (a window shown in place of another, such as the home screen after New File or
// the schematic once the control file window is closed), normal otherwise. A window that is
// already in that state is left as it is.
void ShowInAreaState(QMdiSubWindow* sub);
// Shows a top-level child window in that state and brings it to the front, however often it is
// opened: a result window opened from the schematic, the control file window, the error table,
// the colour editor. `normalPlace`, when given, is where the window stands whenever it is
// normal, now or once restored.
void BringToFront(QMdiSubWindow* sub, const QRect& normalPlace = {});
// Puts a maximised or minimised child window back to normal, at the place it had before. A
// shown window not in front comes to the front on the way (Qt shows it again while it restores
// it); the area leaves it normal there.
void RestoreChildWindow(QMdiSubWindow* sub);
// The user arranged the windows (Cascade, Tile): from now on they are kept normal.
void KeepChildWindowsNormal(QMdiArea* area);
// Hides a top-level child window (its state as it is) and brings the shown window that was in
// front before it to the front again.
void HideChildWindow(QMdiSubWindow* sub);

// The main window's child area, set up once: a window never becomes maximised only because it
// comes to the front (a data-entry screen opens at its own size, wherever it is opened from);
// a form of fixed size sits at the top left of a frame larger than itself; a maximised window
// draws its own title bar and leaves the main window's menu bar and caption alone; and when the
// window in front is hidden or closed, the shown window under it comes to the front at once, in
// the state the user keeps, so that the next click acts on it rather than only bringing it
// forward; a press on a title bar acts on the button under the pointer, even one that came there
// with the window while the pointer stood still (the close box of the window under a closed one).
// `mayBringForward`, when given, tells whether a window may come forward so (not once
// the project is closed, when the main window's own menus are the ones to use).
void ManageChildArea(QMdiArea* area, std::function<bool()> mayBringForward = {});

}  // namespace korva
