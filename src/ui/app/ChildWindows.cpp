#include "app/ChildWindows.h"

#include <QApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QStyleFactory>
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
constexpr const char* kRestoring = "restoringWindowState";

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

// Maximises `sub` if it is still the window in front and the windows are kept maximised.
void MaximiseIfKept(QMdiArea* area, QMdiSubWindow* sub) {
    if (sub && sub == StateCarrier(*area) && !sub->isMaximized() &&
        area->property(kMaximised).toBool())
        sub->showMaximized();
}

// Waits for the mouse button that is down to come up, and then maximises the window a press
// brought to the front: maximised under the pressed button, the window would move the button
// away from the release and the click would be lost.
class MaximiseAfterRelease : public QObject {
  public:
    MaximiseAfterRelease(QMdiArea* area, QMdiSubWindow* sub) : QObject(area), area_(area), sub_(sub) {
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && !done_) {
            done_ = true;
            // After the release has reached its widget, so that its click goes first.
            QTimer::singleShot(0, area_, [area = area_, sub = sub_] { MaximiseIfKept(area, sub); });
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QMdiArea* area_;
    QPointer<QMdiSubWindow> sub_;
    bool done_ = false;
};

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
        // window that was hidden) is maximised too, when it can be; brought forward by a mouse
        // press, only once the button is up again. A window that comes forward because it is
        // being restored stays normal: maximised in the middle of its restore, it would be left
        // maximised, its normal size lost.
        if (active && active == StateCarrier(*area) && !active->isMaximized() &&
            !active->property(kRestoring).toBool() && area->property(kMaximised).toBool()) {
            if (QApplication::mouseButtons() != Qt::NoButton) {
                new MaximiseAfterRelease(area, active);
            } else {
                active->showMaximized();
            }
        }
        KeepStateLater(area);
    });
}

namespace {

// The state a window shown now takes: that of the window in front, or the one the user keeps.
bool KeptMaximised(const QMdiArea* area) {
    if (!area) return false;
    const QMdiSubWindow* front = StateCarrier(*area);
    return front ? front->isMaximized() : area->property(kMaximised).toBool();
}

// Shows `sub` in the state given, never through another: a shown maximised window put back to
// normal on its way to maximised again would come forward in the middle of its restore.
void ShowInState(QMdiSubWindow* sub, bool maximised) {
    if (maximised) {
        if (!sub->isMaximized()) sub->showMaximized();
    } else {
        RestoreChildWindow(sub);
    }
    sub->show();
}

}  // namespace

void RestoreChildWindow(QMdiSubWindow* sub) {
    if (!sub || !(sub->isMaximized() || sub->isMinimized())) return;
    sub->setProperty(kRestoring, true);
    sub->showNormal();
    sub->setProperty(kRestoring, false);
}

void ShowInAreaState(QMdiSubWindow* sub) {
    if (!sub) return;
    ShowInState(sub, KeptMaximised(sub->mdiArea()));
}

void BringToFront(QMdiSubWindow* sub, const QRect& normalPlace) {
    if (!sub) return;
    QMdiArea* area = sub->mdiArea();
    // Taken before the window is placed: restoring it brings it to the front.
    const bool maximised = KeptMaximised(area);
    if (normalPlace.isValid()) {
        // The normal place is given while the window is normal; Qt keeps it through maximising.
        RestoreChildWindow(sub);
        sub->setGeometry(normalPlace);
    }
    ShowInState(sub, maximised);
    if (area && area->activeSubWindow() != sub) area->setActiveSubWindow(sub);
}

void KeepChildWindowsNormal(QMdiArea* area) {
    if (area) area->setProperty(kMaximised, false);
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

namespace {

constexpr const char* kKept = "keptByChildArea";
constexpr const char* kManaged = "childAreaManaged";

// Maximised child windows draw their own title bars: they never move their buttons into the
// main window's menu bar or their captions into its caption behind the main window's back (the
// main window follows the child in front itself).
class OwnTitleBarStyle : public QProxyStyle {
  public:
    // Over a style of the application's own kind (the proxy owns it).
    OwnTitleBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Workspace_FillSpaceOnMaximize) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// One for the program: a child window taken out of the area may outlive the area.
QStyle* ChildWindowStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        style = new OwnTitleBarStyle;
        style->setParent(qApp);
    }
    return style;
}

// Brings the most recently active shown window to the front when none is (the window in front
// was hidden or closed).
void BringNextToFront(QMdiArea* area) {
    const QMdiSubWindow* active = area->activeSubWindow();
    if (active && active->isVisible()) return;
    const QList<QMdiSubWindow*> history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = history.crbegin(); it != history.crend(); ++it)
        if ((*it)->isVisible() && !(*it)->isMinimized()) {
            area->setActiveSubWindow(*it);
            return;
        }
}

class ChildAreaKeeper : public QObject {
  public:
    ChildAreaKeeper(QMdiArea* area, std::function<bool()> mayBringForward)
        : QObject(area), area_(area), mayBringForward_(std::move(mayBringForward)) {
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        area->viewport()->installEventFilter(this);
        for (QMdiSubWindow* sub : area->subWindowList()) Adopt(sub);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildPolished && watched == area_->viewport()) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(static_cast<QChildEvent*>(event)->child())) Adopt(sub);
        } else if (event->type() == QEvent::Resize && watched == area_->viewport()) {
            FitHiddenMaximised(static_cast<QResizeEvent*>(event)->size());
        } else if (event->type() == QEvent::MouseButtonPress &&
                   qobject_cast<QMdiSubWindow*>(watched)) {
            // A title bar acts on the button the pointer last moved over it. A window that came
            // to the front under a pointer that has not moved since (the one under a window just
            // closed by its close box, whose own close box lies at the same place) would take
            // the press as none, or as a move of the window, and only the next click would act:
            // it learns where the pointer is first.
            const auto* press = static_cast<QMouseEvent*>(event);
            QMouseEvent moved(QEvent::MouseMove, press->position(), press->scenePosition(),
                              press->globalPosition(), Qt::NoButton, Qt::NoButton,
                              press->modifiers(), press->pointingDevice());
            QCoreApplication::sendEvent(watched, &moved);
        } else if (event->type() == QEvent::Hide && qobject_cast<QMdiSubWindow*>(watched)) {
            // Once whatever hid it has shown the window it meant to show, if any.
            QTimer::singleShot(0, area_, [this] {
                if (!mayBringForward_ || mayBringForward_()) BringNextToFront(area_);
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // The area fits its maximised windows to its new size, the hidden ones too; but Qt takes
    // the maximised mark off a hidden window the first time its size changes (it puts it back
    // only once the window is shown), and the area leaves an unmarked window at the size it had
    // from then on. A window hidden while maximised (the home screen behind the colour editor)
    // is fitted here, before the area looks at it, and keeps its mark: shown again, it covers
    // the area as it is then, and a restore puts it back to its normal size.
    void FitHiddenMaximised(QSize size) {
        for (QMdiSubWindow* sub : area_->subWindowList()) {
            if (sub->isVisible() || !sub->isMaximized()) continue;
            sub->resize(size.expandedTo(sub->minimumSizeHint()));
            sub->overrideWindowState(sub->windowState() | Qt::WindowMaximized);
        }
    }

    void Adopt(QMdiSubWindow* sub) {
        if (sub->property(kKept).toBool()) return;
        sub->setProperty(kKept, true);
        sub->setStyle(ChildWindowStyle());
        sub->installEventFilter(this);
        // A form laid out at a fixed size keeps to the top left of its frame; a window that
        // grows with its frame fills it.
        QWidget* form = sub->widget();
        if (form && sub->layout() && form->minimumSize() == form->maximumSize()) {
            sub->layout()->setAlignment(form, Qt::AlignLeft | Qt::AlignTop);
            // The layout keeps the sizes it last read of the form until it is told they changed.
            form->updateGeometry();
        }
    }

    QMdiArea* area_;
    std::function<bool()> mayBringForward_;
};

}  // namespace

void ManageChildArea(QMdiArea* area, std::function<bool()> mayBringForward) {
    if (!area || area->property(kManaged).toBool()) return;
    area->setProperty(kManaged, true);
    new ChildAreaKeeper(area, std::move(mayBringForward));
}

}  // namespace korva
