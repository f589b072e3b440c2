// Shows the data-entry screens and the program's other child windows in the main window's
// child area, by form name, and carries out where a screen's buttons and close box lead.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>
#include <string>

#include "screens/ScreenModel.h"
#include "screens/ScreenStore.h"

class QWidget;

namespace korva {

class DataEntryView;
class Session;

class ScreenHost : public QObject, public ScreenStoreObserver {
    Q_OBJECT
public:
    ScreenHost(Session& session, QMdiArea* area);
    ~ScreenHost() override;

    Session& session() { return session_; }
    QMdiArea* area() const { return area_; }

    // A window that is not a data-entry screen (the schematic, the home screen): how to show
    // and hide it.
    struct WindowHandlers {
        std::function<void()> show;
        std::function<void()> hide;
    };
    void RegisterWindow(const std::string& form, WindowHandlers handlers);

    // Shows a screen or window in the normal state and activates it; a data-entry screen is
    // loaded first when it is not.
    void ShowScreen(const std::string& form);
    // The same, telling whether the form could be shown: false for a form that is neither a
    // registered window nor a screen with a view (a window that is not part of the program yet),
    // so that a caller does not hide the window the user is in for nothing.
    bool TryShowScreen(const std::string& form);
    // Hides a screen (it stays loaded with its values) and puts it back to the normal state.
    void HideScreen(const std::string& form);
    // Stores the element being edited and shows the schematic.
    void StoreElementAndShowSchematic();

    // A button of a screen: the target of the screen's rules, after the screen's own steps.
    void Leave(DataEntryView& view, LeaveBy by);
    // The close box of a screen while the program is not unloading it.
    void CloseRequested(DataEntryView& view);

    DataEntryView* ViewOf(const std::string& form) const;
    QMdiSubWindow* SubWindowOf(const std::string& form) const;
    // The form name of the active data-entry screen ("" when none is active).
    std::string ActiveForm() const;

    void OnScreenUnloading(const std::string& formName) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DataEntryView* EnsureView(const std::string& form);

    Session& session_;
    QPointer<QMdiArea> area_;
    std::map<std::string, QPointer<QMdiSubWindow>> subWindows_;
    std::map<std::string, WindowHandlers> windows_;
};

// Creates the view of a screen model; nullptr for a screen without a view.
DataEntryView* CreateView(const std::string& form, std::shared_ptr<ScreenModel> model, ScreenHost& host);

}  // namespace korva
