// "Summary Graph Selections" (frmSummarySelections): the two summary fields to plot against each
// other and the graph type. View hands them to the summary graphics; View and Cancel hide the
// window, which keeps its choice until the summary graphics close. The main window waits while
// it is shown.
#pragma once

#include <QDialog>

#include "runs/SummaryGraph.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace korva {

class Session;
class SummaryWindows;

class SummarySelectionsDialog : public QDialog {
    Q_OBJECT
public:
    SummarySelectionsDialog(QWidget* parent, Session& session, SummaryWindows& owner);

    // Shows the window with the graph type of the graph on screen.
    void SetOptToShow(bool scatter);
    // Shows the window as it is.
    void Display();

    void ChooseX();
    void ChooseY();
    void View();
    void Cancel();

    QListWidget* List() const { return list_; }
    QLineEdit* X() const { return txtX_; }
    QLineEdit* Y() const { return txtY_; }
    QPushButton* ViewButton() const { return view_; }
    QRadioButton* Scatter() const { return scatter_; }
    QRadioButton* Line() const { return line_; }
    const SummaryGraphChoice& Choice() const { return choice_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Refresh();

    Session& session_;
    SummaryWindows& owner_;
    SummaryGraphChoice choice_;
    QListWidget* list_ = nullptr;
    QLineEdit* txtX_ = nullptr;
    QLineEdit* txtY_ = nullptr;
    QRadioButton* scatter_ = nullptr;
    QRadioButton* line_ = nullptr;
    QPushButton* view_ = nullptr;
};

}  // namespace korva
