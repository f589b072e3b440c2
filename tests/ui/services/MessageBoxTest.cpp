// The real message box: Enter presses the default button the caller named, or the first
// button when it named none (or one the box does not have); a box with a short message is
// still wide enough for its whole title beside the title bar's icon and buttons; records that a
// question names are shown in a fixed-pitch font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "platform/QtServices.h"

namespace korva::test {
namespace {

// Hands the message box to `act` as soon as it is up (`act` closes it).
void OnceShown(QTimer& timer, const std::function<void(QMessageBox&)>& act) {
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&timer, act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        timer.stop();
        act(*box);
    });
    timer.start();
}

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
        OnceShown(close, [&](QMessageBox& box) {
            QFont bold = box.font();
            bold.setBold(true);
            // The title in a bold face, and about a hundred pixels for the icon and the three
            // buttons of a title bar.
            need = QFontMetrics(bold).horizontalAdvance(c.title) + 100;
            width = box.width();
            box.accept();
        });
        messages.Show(c.title, c.text, MessageIcon::Exclamation, MessageButtons::Ok);
        EXPECT_GE(width, need);
    }
}

// Whether every character of the font takes the same room: a narrow one as much as a wide one
// and a blank (what a fixed-pitch font's flag says is not always set for one).
bool FixedPitch(const QFont& font) {
    const QFontMetrics metrics(font);
    const int blank = metrics.horizontalAdvance(' ');
    return metrics.horizontalAdvance('i') == blank && metrics.horizontalAdvance('M') == blank;
}

// The records a question names stand in a fixed-pitch font, with every blank, so that their
// columns line up; the rest of the text is in the box's own font, and the box reads as the text
// it was given.
TEST(MessageBox, TheRecordsAQuestionNamesStandInAFixedPitchFont) {
    const std::vector<std::string> records = {"HYD       7", "                    0.5", "ENDTABLE",
                                              "GO,HYD    LN  <1>"};
    std::string text = "The screens of the Subwatershed \"W1\" do not hold these 4 records\n";
    for (const std::string& record : records) text += record + "\n";
    text += "of its stored records. Store the element without them?\n\nYes stores the element without "
            "the records. No keeps the element as it was before it was opened.";
    QtMessageService messages;
    QString title;
    QString shown;
    std::vector<std::pair<QString, bool>> lines;  // each line of the box, and whether it is fixed-pitch
    QTimer answer;
    OnceShown(answer, [&](QMessageBox& box) {
        title = box.windowTitle();
        if (auto* label = box.findChild<QLabel*>("qt_msgbox_label")) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            if (label->textFormat() == Qt::RichText) document.setHtml(label->text());
            else document.setPlainText(label->text());
            shown = document.toPlainText();
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextFragment fragment = it.fragment();
                    for (const QString& part : fragment.text().split(QChar::LineSeparator))
                        if (!part.isEmpty())
                            lines.emplace_back(QString(part).replace(QChar::Nbsp, ' '),
                                               FixedPitch(fragment.charFormat().font()));
                }
        }
        QTest::mouseClick(box.button(QMessageBox::No), Qt::LeftButton);
    });
    EXPECT_EQ(messages.ShowWithRecords("Store Element", text, records, MessageIcon::Question, MessageButtons::YesNo),
              MessageAnswer::No);
    EXPECT_EQ(title, "Store Element");
    EXPECT_EQ(shown, ToQ(text));
    ASSERT_FALSE(lines.empty());
    for (const auto& [line, fixed] : lines) {
        const bool record = std::find(records.begin(), records.end(), line.toStdString()) != records.end();
        EXPECT_EQ(fixed, record) << line.toStdString();
    }
}

}  // namespace
}  // namespace korva::test
