// "Find" (frmFind): the find dialog of the text viewer, modeless, a window of its own. It
// searches the viewer's text, or the viewer's selection as it was when the dialog became
// active, and selects each hit in the viewer (services/FindSearch holds the search). Cancel
// hides it and keeps its list of searched texts; its close box unloads it, list and all.
#pragma once

#include <QWidget>
#include <memory>

#include "services/FindSearch.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace korva {

class Session;

class FindDialog : public QWidget {
    Q_OBJECT
public:
    FindDialog(Session& session, QPlainTextEdit* viewerText, QWidget* owner);
    ~FindDialog() override;

    // Shows the dialog and makes it the active window.
    void ShowDialog();
    // The dialog became the active window.
    void Activated();

    FindSearch& Search() { return *search_; }
    QComboBox* FindWhat() const { return text_; }
    QPushButton* FindNextButton() const { return next_; }
    QCheckBox* WholeWord() const { return whole_; }
    QCheckBox* MatchCase() const { return case_; }

    void FindNext();
    void Cancel();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Search state → widgets: the list, Find Next, hidden.
    void Sync();

    Session& session_;
    std::unique_ptr<FindTarget> target_;
    std::unique_ptr<FindSearch> search_;
    QComboBox* text_ = nullptr;
    QCheckBox* whole_ = nullptr;
    QCheckBox* case_ = nullptr;
    QPushButton* next_ = nullptr;
    bool syncing_ = false;
    // The dialog lost the activation to a modal box (one of its own messages): getting it back
    // is no new activation.
    bool lostToModal_ = false;
};

}  // namespace korva
