#include "screens/watershed/WatershedView.h"

#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <QPushButton>

#include "Session.h"

namespace korva {

WatershedView::WatershedView(ScreenHost& host, std::shared_ptr<ScreenModel> model)
    : DataEntryView(host, std::move(model)) {}

void WatershedView::FollowRefusals() {
    for (const char* name : {"cmdNext", "cmdPrevious", "cmdHome", "cmdPlot"}) {
        auto* button = qobject_cast<QPushButton*>(Widget(name));
        if (!button) continue;
        // Connected after the button row's own action, so it runs once that action is done.
        connect(button, &QPushButton::clicked, this, [this] {
            if (Detached()) return;
            RefreshGrids();
            std::string focus = std::move(Screen().focusAfterRefusal);
            Screen().focusAfterRefusal.clear();
            if (!focus.empty()) {
                Render();
                FocusControl(focus);
            }
        });
    }
}

void WatershedView::showEvent(QShowEvent* event) {
    DataEntryView::showEvent(event);
    // The window frame exists once the view is shown; a filter installed after the screen
    // host's runs before it.
    if (ownStepsOnClose_ && !frame_ && parentWidget()) {
        frame_ = parentWidget();
        frame_->installEventFilter(this);
    }
    RefreshGrids();
}

bool WatershedView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched == frame_) {
        if (!Detached() && !session().project.UnloadingForms) Model().BeforeLeave(LeaveBy::Close);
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
