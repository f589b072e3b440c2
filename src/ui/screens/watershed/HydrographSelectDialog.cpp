/*
 * Runs a modal list dialog and turns the user's pick into an optional row index. Choose builds the
 * dialog on the stack, blocks in exec and then asks Choice, which reads the dialog result and the
 * current row. The index counts from zero in the order of the entries passed in.
 */
#include "screens/watershed/HydrographSelectDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/QtServices.h"

namespace korva {

HydrographSelectDialog::HydrographSelectDialog(const std::vector<std::string>& entries,
                                               QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmHydrographSelect");
    setWindowTitle("Select Hydrograph");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Please select which hydrograph should be imported:", this));
    list_ = new QListWidget(this);
    list_->setObjectName("List1");
    for (const std::string& entry : entries)
        list_->addItem(ToQ(entry));
    // The first entry is chosen until the user picks another, so OK always takes one.
    if (list_->count() > 0) list_->setCurrentRow(0);
    layout->addWidget(list_);
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // The size hint is taken after the list and the button are in the layout, so the fixed size
    // has room for both.
    setFixedSize(sizeHint());
}

std::optional<int> HydrographSelectDialog::Choice() const {
    // A row is current even when the window is closed, so the result must be tested too. An accept
    // with an empty list has row -1 and also gives nothing.
    if (result() != QDialog::Accepted || list_->currentRow() < 0) return std::nullopt;
    return list_->currentRow();
}

std::optional<int> HydrographSelectDialog::Choose(const std::vector<std::string>& entries,
                                                  QWidget* parent) {
    HydrographSelectDialog dialog(entries, parent);
    dialog.exec();
    return dialog.Choice();
}

}  // namespace korva
