// "Choose Scale" (frmChooseScale): asks for a percentage from 20 to 200. A window of its own;
// while it is open the main window is disabled, and OK with a valid value, Cancel or its close
// box enable it again. No command of the program opens it yet.
#pragma once

#include <QDialog>
#include <QPointer>

class QLineEdit;

namespace korva {

class MessageService;

class ScaleDialog : public QDialog {
    Q_OBJECT
public:
    // `mainWindow` is disabled while the dialog is open.
    ScaleDialog(QWidget* mainWindow, MessageService& messages);
    ~ScaleDialog() override;

    // The percentage the dialog shows; set before it is shown.
    void comeIn(double percent) { scalePercent = percent; }
    // The percentage shown, and after OK the one accepted.
    double scalePercent = 0;

    QLineEdit* Percentage() const { return text_; }
    void PressOK();
    void PressCancel();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Finish(int result);

    QPointer<QWidget> main_;
    MessageService& messages_;
    QLineEdit* text_ = nullptr;
};

}  // namespace korva
