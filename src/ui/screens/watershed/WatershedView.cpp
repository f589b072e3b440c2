#include "screens/watershed/WatershedView.h"

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include "Session.h"

namespace korva {

WatershedView::WatershedView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : DataEntryView(host, std::move(model)) {}

void WatershedView::FollowRefusals() {
    followsRefusals_ = true;
    for (const char* name : {"cmdNext", "cmdPrevious", "cmdHome", "cmdPlot"}) {
        auto* button = qobject_cast<QPushButton*>(Widget(name));
        if (!button) continue;
        // Connected after the button row's own action, so it runs once that action is done.
        connect(button, &QPushButton::clicked, this, [this] { TakeRefusalFocus(); });
    }
}

void WatershedView::TakeRefusalFocus() {
    if (Detached()) return;
    RefreshGrids();
    std::string focus = std::move(Screen().focusAfterRefusal);
    Screen().focusAfterRefusal.clear();
    if (!focus.empty()) {
        Render();
        FocusControl(focus);
    }
}

void WatershedView::showEvent(QShowEvent* event) {
    DataEntryView::showEvent(event);
    // The window frame exists once the view is shown; a filter installed after the screen
    // host's runs before it.
    if (followsRefusals_ && !frame_ && parentWidget()) {
        frame_ = parentWidget();
        frame_->installEventFilter(this);
    }
    RefreshGrids();
}

bool WatershedView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched == frame_) {
        // A close the screen refused (it runs Previous) moves the focus as a refused button
        // does, once the screen host has handled it.
        if (followsRefusals_) QTimer::singleShot(0, this, [this] { TakeRefusalFocus(); });
        return false;
    }
    bool handled = DataEntryView::eventFilter(watched, event);
    if (!Detached() && (event->type() == QEvent::FocusOut || event->type() == QEvent::KeyPress))
        RefreshGrids();
    return handled;
}

void WatershedView::AddGridScreenMenus(GridCellEditor* grid, const std::vector<GridMenuItem>& shiftItems) {
    AddGridScreenMenuBar(this, grid, shiftItems, {}, true, [this] { RefreshGrids(); });
}

}  // namespace korva
