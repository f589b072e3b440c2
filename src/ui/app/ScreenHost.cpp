/*
 * Shows, hides and closes the program's screens, which are known by form name. A name leads either
 * to handlers registered for a special window or to a sub-window whose view is built from the
 * session's screen model at first use and kept in a map for later. Leaving a screen asks its model
 * for the target and for permission, then shows the target before hiding the screen left. When the
 * session unloads a screen, the observer call takes its window out of the map, so a later show
 * builds a new one.
 */
#include "app/ScreenHost.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "Session.h"
#include "app/FormPlacement.h"
#include "elements/SaveDispatcher.h"
#include "screens/DataEntryView.h"

namespace korva {

ScreenHost::ScreenHost(Session& session, QMdiArea* area) : session_(session), area_(area) {
    session_.screens.AddObserver(this);
    // Qt sends a null window when no sub-window is active any more, and child windows that hold
    // something other than a data entry view are passed over.
    connect(area_, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        if (!sub) return;
        if (auto* view = qobject_cast<DataEntryView*>(sub->widget())) view->OnActivated();
    });
}

// The session would otherwise go on calling an observer that no longer exists.
ScreenHost::~ScreenHost() { session_.screens.RemoveObserver(this); }

void ScreenHost::RegisterWindow(const std::string& form, WindowHandlers handlers) {
    windows_[form] = std::move(handlers);
}

DataEntryView* ScreenHost::ViewOf(const std::string& form) const {
    QMdiSubWindow* sub = SubWindowOf(form);
    return sub ? qobject_cast<DataEntryView*>(sub->widget()) : nullptr;
}

QMdiSubWindow* ScreenHost::SubWindowOf(const std::string& form) const {
    auto it = subWindows_.find(form);
    return it == subWindows_.end() ? nullptr : it->second.data();
}

std::string ScreenHost::ActiveForm() const {
    QMdiSubWindow* active = area_ ? area_->activeSubWindow() : nullptr;
    for (const auto& [form, sub] : subWindows_)
        if (sub && sub == active) return form;
    return {};
}

// Returns nullptr when the session has no model under this name or CreateView makes no view for
// it; nothing is added to the map then.
DataEntryView* ScreenHost::EnsureView(const std::string& form) {
    if (DataEntryView* view = ViewOf(form)) return view;
    if (!session_.screens.Get(form)) return nullptr;
    std::shared_ptr<ScreenModel> model = session_.screens.Shared(form);
    DataEntryView* view = CreateView(form, model, *this);
    if (!view) return nullptr;
    QMdiSubWindow* sub = area_->addSubWindow(view, Qt::SubWindow | Qt::WindowTitleHint |
                                                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Otherwise closing would destroy the sub-window together with its view; this way the same
    // window can be shown again.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWindowTitle(view->windowTitle());
    sub->installEventFilter(this);
    sub->move(0, 0);
    subWindows_[form] = sub;
    return view;
}

void ScreenHost::ShowScreen(const std::string& form) { TryShowScreen(form); }

// Registered handlers win over a screen model of the same name. False means that nothing was
// shown: the handlers lack a show function, or no view could be had.
bool ScreenHost::TryShowScreen(const std::string& form) {
    auto special = windows_.find(form);
    if (special != windows_.end()) {
        if (!special->second.show) return false;
        special->second.show();
        return true;
    }
    DataEntryView* view = EnsureView(form);
    if (!view) return false;
    QMdiSubWindow* sub = SubWindowOf(form);
    sub->showNormal();
    sub->show();
    // Activating the window that is already active brings no activation signal, so the view is
    // told directly; in the other case the signal connected in the constructor does it.
    if (area_->activeSubWindow() == sub) {
        view->OnActivated();
    } else {
        area_->setActiveSubWindow(sub);
    }
    return true;
}

void ScreenHost::HideScreen(const std::string& form) {
    auto special = windows_.find(form);
    if (special != windows_.end()) {
        if (special->second.hide) special->second.hide();
        return;
    }
    HideForm(SubWindowOf(form));
}

void ScreenHost::StoreElementAndShowSchematic() {
    UpdateElementRecords(session_, session_.network.CurrIndex, session_.elements.CurrentElementType);
    ShowScreen("frmTopoModel");
}

// The order matters: without a target nothing runs at all, and a BeforeLeave that refuses stops
// the move before the view is told. A way out other than Next or Previous uses the home target.
void ScreenHost::Leave(DataEntryView& view, LeaveBy by) {
    ScreenModel& model = view.Model();
    NavTarget target = by == LeaveBy::Next       ? model.NextTarget()
                       : by == LeaveBy::Previous ? model.PreviousTarget()
                                                 : model.HomeTarget();
    if (target.kind == NavTarget::Kind::None) return;
    if (!model.BeforeLeave(by)) return;
    view.Leaving(by);
    if (target.kind == NavTarget::Kind::Store) {
        StoreElementAndShowSchematic();
        return;
    }
    std::string self = model.FormName();
    ShowScreen(target.screen);
    // A screen may name itself as its target; it is then shown anew and must not be hidden.
    if (target.screen != self) HideScreen(self);
}

void ScreenHost::CloseRequested(DataEntryView& view) {
    ScreenModel& model = view.Model();
    switch (model.Closing()) {
        case CloseClass::Refuse:
            break;
        case CloseClass::RefuseAndPrevious:
            // This takes the full Previous route, so BeforeLeave can still refuse and the screen
            // stays.
            Leave(view, LeaveBy::Previous);
            break;
        case CloseClass::StoreAndReturn:
            // The screen's own steps for a way out come first, as for its buttons: the element
            // is stored with the values Next works out (none of Next's checks run).
            if (!model.BeforeLeave(LeaveBy::Close)) break;
            StoreElementAndShowSchematic();
            break;
        // Goes straight to the model's target without asking BeforeLeave.
        case CloseClass::RefuseAndShow: {
            std::string self = model.FormName();
            ShowScreen(model.CloseShowTarget());
            HideScreen(self);
            break;
        }
    }
}

void ScreenHost::OnScreenUnloading(const std::string& formName) {
    auto it = subWindows_.find(formName);
    if (it == subWindows_.end()) return;
    // The guarded pointer is copied before erase makes the iterator invalid. The entry goes first,
    // so a lookup during the steps below no longer finds the window.
    QPointer<QMdiSubWindow> sub = it->second;
    subWindows_.erase(it);
    if (!sub) return;
    if (auto* view = qobject_cast<DataEntryView*>(sub->widget())) view->Detach();
    // The window may be the one whose button started the unload: it goes after the event.
    sub->hide();
    area_->removeSubWindow(sub);
    sub->deleteLater();
}

bool ScreenHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        auto* view = sub ? qobject_cast<DataEntryView*>(sub->widget()) : nullptr;
        // A view that declines the close keeps its window: the event is ignored, and returning
        // true keeps it from the sub-window's own close handling.
        if (view && !view->HandleClose()) {
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace korva
