// "Summary Fields" (frmSummaryFields): the modal dialog in which the user chooses the summary
// fields the table shows, their order and the table's orientation; OK applies and saves the
// choice and rebuilds an open summary table; Cancel leaves the fields and SUMMARY.IDE as they
// were, and the orientation as last clicked.
#pragma once

#include <QDialog>

#include "runs/SummaryFields.h"

class QListWidget;
class QPushButton;
class QRadioButton;

namespace korva {

class Session;
class SummaryWindows;

class SummaryFieldsDialog : public QDialog {
    Q_OBJECT
public:
    SummaryFieldsDialog(QWidget* parent, Session& session, SummaryWindows& owner);

    void Insert();
    void Remove();
    void RemoveAll();
    void Ok();
    void Cancel();
    void OpenFile();
    void SaveAs();

    QListWidget* Available() const { return available_; }
    QListWidget* Selected() const { return selected_; }
    QPushButton* Button(const QString& name) const;
    QRadioButton* ByColumn() const { return column_; }
    QRadioButton* ByRow() const { return row_; }
    SummaryFieldSelection& Model() { return model_; }

protected:
    void reject() override;

private:
    // The lists from the model, and the model's choice from the lists.
    void Render();
    void TakeChoice();

    Session& session_;
    SummaryWindows& owner_;
    SummaryFieldSelection model_;
    QListWidget* available_ = nullptr;
    QListWidget* selected_ = nullptr;
    QRadioButton* column_ = nullptr;
    QRadioButton* row_ = nullptr;
    bool rendering_ = false;
};

}  // namespace korva
