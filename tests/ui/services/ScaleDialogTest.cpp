/*
 * Checks that the scale dialog blocks the main window while it is open, accepts only percentages
 * in its range, and gives the window back on OK, Cancel or the close box.
 */
#include <QLineEdit>
#include <QPushButton>

#include "services/ScaleDialog.h"
#include "support/UiFixture.h"

namespace korva::test {
namespace {

class Scale : public UiFixture {};

TEST_F(Scale, TheMainWindowIsDisabledWhileTheDialogIsOpen) {
    auto* dialog = new ScaleDialog(window.get(), fakes.messages);
    // Qt carries out this deletion later, from the event loop, so the dialog can still be read
    // after the accepting PressOK as long as no events are processed in between.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->comeIn(150);
    dialog->show();
    Settle();
    EXPECT_FALSE(window->isEnabled());
    EXPECT_TRUE(dialog->isEnabled());
    EXPECT_EQ(dialog->windowTitle(), "Choose Scale");
    EXPECT_EQ(dialog->Percentage()->text(), "150");
    // Values just outside 20 to 200, and no value at all; each must leave the dialog open with the
    // text as typed.
    for (const char* refused : {"19.5", "201", ""}) {
        dialog->Percentage()->setText(refused);
        dialog->PressOK();
        EXPECT_TRUE(dialog->isVisible()) << refused;
        EXPECT_EQ(fakes.messages.shown.back().text,
                  "Yor are recommended to choose the percentage between 20% and 200%!");
        EXPECT_EQ(fakes.messages.shown.back().title, "Warning");
        EXPECT_EQ(dialog->Percentage()->text(), refused);
    }
    // A trailing percent sign is accepted and dropped, giving 150.
    dialog->Percentage()->setText("150%");
    dialog->PressOK();
    EXPECT_EQ(dialog->scalePercent, 150);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(Scale, TheCloseBoxGivesTheMainWindowBack) {
    ScaleDialog dialog(window.get(), fakes.messages);
    dialog.show();
    Settle();
    EXPECT_EQ(dialog.Percentage()->text(), "0");
    EXPECT_FALSE(window->isEnabled());
    dialog.close();
    Settle();
    EXPECT_TRUE(window->isEnabled());
    dialog.show();
    dialog.PressCancel();
    EXPECT_TRUE(window->isEnabled());
}

}  // namespace
}  // namespace korva::test
