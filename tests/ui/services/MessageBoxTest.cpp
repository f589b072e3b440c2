// The real message box: Enter presses the default button the caller named, or the first
// button when it named none (or one the box does not have); a box with a short message is
// still wide enough for its whole title beside the title bar's icon and buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/QtServices.h"

namespace korva::test {
namespace {

struct EnterCase {
    const char* what;
    MessageButtons buttons;
    std::optional<MessageAnswer> defaultButton;
    MessageAnswer answer;  // what Enter gives
    const char* focused;   // the button that has the focus when the box comes up
};

TEST(MessageBox, EnterPressesTheDefaultButton) {
    const EnterCase cases[] = {
        {"a question with No the default", MessageButtons::YesNo, MessageAnswer::No,
         MessageAnswer::No, "No"},
        {"a question without a default", MessageButtons::YesNo, std::nullopt, MessageAnswer::Yes,
         "Yes"},
        {"Cancel the default", MessageButtons::YesNoCancel, MessageAnswer::Cancel,
         MessageAnswer::Cancel, "Cancel"},
        {"a default the box lacks", MessageButtons::OkCancel, MessageAnswer::No, MessageAnswer::Ok,
         "OK"},
    };
    for (const EnterCase& c : cases) {
        SCOPED_TRACE(c.what);
        QtMessageService messages;
        QString focused;
        // As soon as the box is up and a button has its focus, Enter goes to that button (to
        // the box itself if no button takes the focus within two seconds).
        QTimer press;
        press.setInterval(10);
        int waited = 0;
        QObject::connect(&press, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            auto* button = qobject_cast<QPushButton*>(box->focusWidget());
            if (!button && ++waited < 200) return;
            press.stop();
            if (button) focused = button->text().remove('&');
            QTest::keyClick(button ? static_cast<QWidget*>(button) : box, Qt::Key_Return);
        });
        press.start();
        const MessageAnswer answer = messages.Show(
            "Data Check", "Are you sure?", MessageIcon::Critical, c.buttons, c.defaultButton);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(focused, c.focused);
    }
}

TEST(MessageBox, AShortMessageLeavesRoomForTheWholeTitle) {
    struct TitleCase {
        const char* title;
        const char* text;
    };
    const TitleCase cases[] = {
        {"Integrity Check", "No Errors Found"},
        {"Data Check", "Curve Number must be between 40 and 98."},
        {"Printer Error", "Unable to print graph, check printer."},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.title);
        QtMessageService messages;
        int width = 0;
        int need = 0;
        QTimer close;
        close.setInterval(10);
        QObject::connect(&close, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            close.stop();
            QFont bold = box->font();
            bold.setBold(true);
            // The title in a bold face, and about a hundred pixels for the icon and the three
            // buttons of a title bar.
            need = QFontMetrics(bold).horizontalAdvance(c.title) + 100;
            width = box->width();
            box->accept();
        });
        close.start();
        messages.Show(c.title, c.text, MessageIcon::Exclamation, MessageButtons::Ok);
        EXPECT_GE(width, need);
    }
}

}  // namespace
}  // namespace korva::test
