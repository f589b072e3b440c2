/*
 * Runs a small form that edits one number, scalePercent, while the main window is disabled.
 * showEvent disables that window and fills the field from scalePercent; PressOK checks the text
 * and stores the result, and both buttons leave through Finish, which enables the main window
 * again.
 */
#include "services/ScaleDialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/FormPlacement.h"
#include "platform/MessageService.h"
#include "platform/QtServices.h"
#include "screens/DataEntryView.h"
#include "services/ScalePercent.h"

namespace korva {

namespace {

int Px(int twips) { return DataEntryView::Px(twips); }

}  // namespace

ScaleDialog::ScaleDialog(QWidget* mainWindow, MessageService& messages)
    : QDialog(nullptr), main_(mainWindow), messages_(messages) {
    setObjectName("frmChooseScale");
    setWindowTitle("Choose Scale");
    setFixedSize(Px(5160), Px(1830) - Px(400));
    auto* label = new QLabel("Percentage:", this);
    label->setObjectName("Label1");
    label->setGeometry(Px(360), Px(300), Px(1800), Px(285));
    text_ = new QLineEdit(this);
    text_->setObjectName("txtPercentage");
    text_->setGeometry(Px(2280), Px(270), Px(2400), Px(315));
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("cmdOK");
    ok->setGeometry(Px(960), Px(840), Px(1335), Px(375));
    ok->setDefault(true);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("cmdCancel");
    cancel->setGeometry(Px(2880), Px(840), Px(1335), Px(375));
    connect(ok, &QPushButton::clicked, this, &ScaleDialog::PressOK);
    connect(cancel, &QPushButton::clicked, this, &ScaleDialog::PressCancel);
}

ScaleDialog::~ScaleDialog() {
    // Covers a dialog deleted while it is open; enabling an enabled window again does nothing.
    if (main_) main_->setEnabled(true);
}

void ScaleDialog::showEvent(QShowEvent* event) {
    if (main_) main_->setEnabled(false);
    // The field is filled at each showing, so text left over from a cancelled or refused entry
    // does not come back.
    text_->setText(ToQ(ScalePercentText(scalePercent)));
    CenterForm(this);
    QDialog::showEvent(event);
}

void ScaleDialog::PressOK() {
    const std::optional<double> percent = AcceptedScalePercent(FromQ(text_->text()));
    // A refused entry leaves the dialog open and scalePercent unchanged, so the user can correct
    // the text.
    if (!percent) {
        messages_.Warn(kScaleWarningTitle, kScaleWarning);
        return;
    }
    scalePercent = *percent;
    Finish(QDialog::Accepted);
}

void ScaleDialog::PressCancel() { Finish(QDialog::Rejected); }

void ScaleDialog::Finish(int result) {
    // Enabled before the dialog goes away, so that the main window can become active again.
    if (main_) main_->setEnabled(true);
    done(result);
}

void ScaleDialog::closeEvent(QCloseEvent* event) {
    // The close box gives the main window back as Cancel does.
    if (main_) main_->setEnabled(true);
    QDialog::closeEvent(event);
}

}  // namespace korva
