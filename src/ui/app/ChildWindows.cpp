#include "app/ChildWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>

#include "Session.h"
#include "screens/DataEntryView.h"

namespace korva {

QMenu* AddNamedMenu(QMenuBar* bar, const QString& caption, const char* name) {
    QMenu* menu = bar->addMenu(caption);
    menu->menuAction()->setObjectName(name);
    return menu;
}

QAction* AddHelpItem(QMenuBar* bar, const char* name, QObject* receiver, Session& session,
                     const std::string& topic) {
    QAction* help = bar->addAction("&Help");
    help->setObjectName(name);
    QObject::connect(help, &QAction::triggered, receiver,
                     [&session, topic] { session.help().ShowTopic(topic); });
    return help;
}

QWidget* PageUnderMenuBar(QWidget* window) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* menus = new QMenuBar(window);
    menus->setObjectName("menus");
    layout->setMenuBar(menus);
    auto* page = new QWidget(window);
    layout->addWidget(page, 1);
    return page;
}

QMdiSubWindow* AddTopLevelChild(QMdiArea* area, QWidget* window, QObject* filter, QSize minimum) {
    QMdiSubWindow* sub =
        area->addSubWindow(window, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->installEventFilter(filter);
    if (minimum.isValid()) sub->setMinimumSize(minimum);
    sub->resize(DataEntryView::Px(DataEntryView::kChildFormWidth),
                DataEntryView::Px(DataEntryView::kChildFormHeight));
    sub->move(0, 0);
    FollowMaximisedState(sub);
    return sub;
}

namespace {

constexpr const char* kMaximised = "childrenMaximised";
constexpr const char* kFollowing = "followsMaximisedState";

}  // namespace

namespace {

// A shown window in front that can be maximised: the one whose state the area keeps.
QMdiSubWindow* StateCarrier(const QMdiArea& area) {
    QMdiSubWindow* front = area.activeSubWindow();
    if (!front || !front->isVisible() ||
        !front->windowFlags().testFlag(Qt::WindowMaximizeButtonHint))
        return nullptr;
    return front;
}

// Takes the state of the window in front, once the area has finished moving the maximised
// state from the window it left to the one it activated.
void KeepStateLater(QMdiArea* area) {
    QTimer::singleShot(0, area, [area] {
        if (const QMdiSubWindow* front = StateCarrier(*area))
            area->setProperty(kMaximised, front->isMaximized());
    });
}

}  // namespace

void FollowMaximisedState(QMdiSubWindow* sub) {
    QMdiArea* area = sub->mdiArea();
    if (!area) return;
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, area,
                     [area] { KeepStateLater(area); });
    if (area->property(kFollowing).toBool()) return;
    area->setProperty(kFollowing, true);
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [area](QMdiSubWindow* active) {
        // The window that comes to the front while the windows are maximised (the one under a
        // window that was hidden) is maximised too, when it can be.
        if (active && active == StateCarrier(*area) && !active->isMaximized() &&
            area->property(kMaximised).toBool())
            active->showMaximized();
        KeepStateLater(area);
    });
}

void ShowInAreaState(QMdiSubWindow* sub) {
    if (!sub) return;
    QMdiArea* area = sub->mdiArea();
    const QMdiSubWindow* front = area ? StateCarrier(*area) : nullptr;
    const bool maximised =
        front ? front->isMaximized() : area && area->property(kMaximised).toBool();
    if (maximised) {
        sub->showMaximized();
    } else {
        sub->showNormal();
    }
    sub->show();
}

void HideChildWindow(QMdiSubWindow* sub) {
    if (!sub) return;
    QMdiArea* area = sub->mdiArea();
    const bool inFront = area && area->activeSubWindow() == sub;
    sub->hide();
    if (!inFront) return;
    const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.crbegin(); it != history.crend(); ++it)
        if (*it != sub && (*it)->isVisible()) {
            area->setActiveSubWindow(*it);
            return;
        }
}

}  // namespace korva
