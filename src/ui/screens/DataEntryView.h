// The one view base of every data-entry screen: button row, key filters, the Enter chain,
// leave checks with the "Data Check" box, close classes, activation and focus.
//
// A screen view creates its widgets at their form positions (in twips, as the forms were laid
// out), binds each to its model control by name and calls Finish(). From then on the base
// pushes user input into the model and re-renders the widgets from the model after each event.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "screens/ScreenModel.h"

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFocusEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QRadioButton;

namespace korva {

class ScreenHost;
class Session;

class DataEntryView : public QWidget {
    Q_OBJECT
public:
    DataEntryView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
    ~DataEntryView() override;

    ScreenModel& Model() { return *model_; }
    Session& session();
    ScreenHost& host() { return host_; }

    // Model → widgets: texts, states, captions, visibility; only what differs is set.
    void Render();
    // The screen became the active window.
    void OnActivated();
    // Moves the focus to a control when it can take it (window shown, control visible and
    // enabled); returns whether it did.
    bool FocusControl(const std::string& name);
    QWidget* Widget(const std::string& name) const;
    std::string NameOf(const QObject* widget) const;

    // The screen's tab order: the named controls in the order Tab visits them (a control that
    // cannot take the focus at the moment is passed by).
    void SetTabOrder(const std::vector<std::string>& names);
    // Readies the way to a field at fault: the first of the place's controls that can take the
    // focus once its tab page is in front; for a grid, the place's cell (or else the cell that
    // the message's row names) becomes current. Returns that control, "" when none can take
    // the focus.
    std::string PrepareFieldAtFault(const FieldPlace& place, int row);

    // The model was unloaded: the view no longer touches the session.
    void Detach() { detached_ = true; }
    bool Detached() const { return detached_; }

    // The button row's actions.
    void PressNext();
    void PressPrevious();
    void PressHome();
    void PressHelp();
    virtual void PressPlot() {}
    // The screen is being left by a button (its checks passed), before the target is shown:
    // what the view holds open beside the screen can go.
    virtual void Leaving(LeaveBy) {}

    // A close request of the window; true lets it close.
    bool HandleClose();

    // Child window size of every data-entry screen, in twips.
    static constexpr int kChildFormWidth = 7932;
    static constexpr int kChildFormHeight = 6084;
    static int Px(int twips) { return (twips + 7) / 15; }
    // The inside of a data-entry screen's window of that size.
    static QSize ScreenSize() { return {Px(kChildFormWidth) - 8, Px(kChildFormHeight) - 30}; }

protected:
    QLineEdit* AddTextBox(const std::string& name, int x, int y, int w, int h = 285, QWidget* parent = nullptr);
    QLabel* AddLabel(const std::string& name, int x, int y, int w, int h = 255, QWidget* parent = nullptr);
    QLabel* AddCaption(const QString& caption, int x, int y, int w, int h = 255, QWidget* parent = nullptr);
    QRadioButton* AddOption(const std::string& name, int x, int y, int w, int h = 255, QWidget* parent = nullptr);
    QCheckBox* AddCheckBox(const std::string& name, int x, int y, int w, int h = 255, QWidget* parent = nullptr);
    QComboBox* AddComboBox(const std::string& name, int x, int y, int w, int h = 315, QWidget* parent = nullptr);
    QGroupBox* AddFrame(const std::string& name, int x, int y, int w, int h, QWidget* parent = nullptr);
    QPushButton* AddButton(const std::string& name, int x, int y, int w = 1335, int h = 375,
                           QWidget* parent = nullptr);
    // A tab of a tab strip: an option button of the model drawn as a tab; picking it runs
    // `pick` (which changes no value) in place of the option's click handling.
    QRadioButton* AddTab(const std::string& name, int x, int y, int w, int h, std::function<void()> pick);
    // The standard button row from the model's button controls.
    void AddButtonRow();
    // A tab order's fields followed by the button row.
    static std::vector<std::string> WithButtonRow(std::vector<std::string> fields);
    // The ID box under its label and the comment lines under theirs, from `top` down.
    void AddIdAndComments(const std::string& idName, const std::string& idLabel, int idWidth, int commentLines,
                          int top);
    // Widens an ID box to the right, within its parent, until the most characters its field
    // takes show whole at its font, even as wide capitals ("WWWWW").
    void FitIdBox(const std::string& name);
    // Installs the event handling and renders the model once; the last step of a view's
    // constructor.
    void Finish();
    // Runs `refresh` whenever the view's window becomes the active one of the child area (a
    // table laid out afresh by the model's activation), while the view is attached.
    void RefreshOnActivation(std::function<void()> refresh);
    // The view's own rendering after the controls were rendered (widgets whose place follows
    // the model's layout).
    virtual void AfterRender() {}

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Bind(const std::string& name, QWidget* widget);
    // Runs a box's leave rule; false when it refused the value.
    bool RunLeave(const std::string& name);
    // The focus left a box or list.
    void FocusLeft(const std::string& name, const QFocusEvent& event);
    // An access key presses its button as a mouse click does; true when the press ends there.
    bool PressByAccessKey(QAbstractButton& button);
    // Whether the press of `button` took the focus from a box whose leave rule refused its value
    // (the press then goes no further); answers once.
    bool PressRefused(const QObject* button);
    void Clicked(const std::string& name);
    void Leave(LeaveBy by);
    void Beep();

    ScreenHost& host_;
    std::shared_ptr<ScreenModel> model_;
    std::map<std::string, QWidget*> widgets_;
    std::map<const QObject*, std::string> names_;
    // The tabs of tab strips: only the one in front is a Tab stop, as a tab control is one.
    std::vector<std::string> tabs_;
    // The button whose press took the focus from a box that refused its value, until the press
    // reaches it or the events of the moment are over.
    QPointer<QWidget> refusedPress_;
    bool detached_ = false;
    bool inLeave_ = false;
    bool rendering_ = false;
};

}  // namespace korva
