#include "app/FormPlacement.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWidget>

#include "app/ChildWindows.h"

namespace korva {

QPoint CenteredPosition(const QRect& screen, const QSize& size) {
    int x = size.width() > screen.width() ? 0 : (screen.width() - size.width()) / 2;
    int y = size.height() > screen.height() ? 0 : (screen.height() - size.height()) / 2;
    return {screen.x() + x, screen.y() + y};
}

void CenterForm(QWidget* window) {
    if (!window) return;
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    window->move(CenteredPosition(screen->availableGeometry(), window->frameGeometry().size()));
}

void HideForm(QWidget* window) {
    if (!window || window->isHidden()) return;
    // Normal while it is still shown: a child window of the main window shows itself again when
    // its state changes while it is hidden. A child window is restored as the child area
    // restores its windows, so that it keeps its normal size.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window)) {
        RestoreChildWindow(sub);
    } else {
        window->setWindowState(window->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    }
    window->hide();
}

}  // namespace korva
