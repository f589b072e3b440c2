#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/GlobalDataScreen.h"
#include "support/UiFixture.h"

namespace korva::test {
namespace {

class GlobalDataViewTest : public UiFixture {
protected:
    // The option is selected before the form is shown, and the view is fetched after that, once
    // pending events have run.
    GlobalDataViewTest() {
        // The state a new file leaves: GX-14 with both of its boxes cleared.
        session.screens.Get<GlobalDataScreen>().Select("optBELMGX14");
        host().RegisterWindow("frmKorva", {[this] { ++homeShown; }, [] {}});
        host().ShowScreen(GlobalDataScreen::kFormName);
        Settle();
        view = host().ViewOf(GlobalDataScreen::kFormName);
    }
    // Both the type and the object name must match: findChild returns null otherwise, and callers
    // use the result at once.
    template <class W>
    W* Get(const char* name) {
        return view->findChild<W*>(name);
    }
    DataEntryView* view = nullptr;
    int homeShown = 0;
};

TEST_F(GlobalDataViewTest, NextNeedsAGx14BoxAndBuildsTheHeader) {
    ASSERT_NE(view, nullptr);
    Snap(window.get(), "global-data-screen");
    EXPECT_EQ(session.goTo.CurrentScreen, 10);
    Get<QPushButton>("cmdNext")->click();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "BELM (GX-14) Error");
    EXPECT_EQ(fakes.messages.shown[0].text, "At least one box must be checked.");
    EXPECT_TRUE(host().SubWindowOf(GlobalDataScreen::kFormName)->isVisible());

    Get<QCheckBox>("boxPSGX14")->click();
    EXPECT_TRUE(session.project.DataChanged);
    auto* title = Get<QLineEdit>("txtTitle");
    title->setFocus();
    QTest::keyClicks(title, "Upper Creek");
    QTest::keyClick(title, Qt::Key_Return);  // Enter presses Next
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
    // The title starts at offset 30 of the header record, element 0; "Upper Creek" is 11
    // characters long.
    EXPECT_EQ(session.elements.ElementText[0].substr(30, 11), "Upper Creek");
    EXPECT_EQ(session.job.RunTypeLetter, "A");
    EXPECT_FALSE(host().SubWindowOf(GlobalDataScreen::kFormName)->isVisible());
}

TEST_F(GlobalDataViewTest, HomeAndTheCloseBoxLeaveWithoutTheBoxCheck) {
    auto* id = Get<QLineEdit>("txtWatershedId");
    id->setFocus();
    QTest::keyClicks(id, "WS9");
    QTest::keyClick(id, Qt::Key_Escape);  // Esc presses Home Screen
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(homeShown, 1);
    // The ID fills ten characters from offset 20, so "WS9" is followed by seven blanks. Leaving by
    // Esc still stores what was typed.
    EXPECT_EQ(session.elements.ElementText[0].substr(20, 10), "WS9       ");

    host().ShowScreen(GlobalDataScreen::kFormName);
    host().SubWindowOf(GlobalDataScreen::kFormName)->close();
    Settle();
    EXPECT_EQ(homeShown, 2);
    // Closing the window leaves the screen loaded in the session.
    EXPECT_TRUE(session.screens.IsLoaded(GlobalDataScreen::kFormName));
}

TEST_F(GlobalDataViewTest, OptionsShowAndHideTheirBoxes) {
    Get<QRadioButton>("optBELMQ47")->click();
    EXPECT_TRUE(Get<QCheckBox>("boxQ47")->isChecked());
    EXPECT_FALSE(Get<QCheckBox>("boxPSGX14")->isVisible());
    EXPECT_TRUE(Get<QCheckBox>("boxSD")->isVisible());
    // A click would normally clear a checked box; this one must stay checked while its option is
    // chosen.
    Get<QCheckBox>("boxQ47")->click();
    EXPECT_TRUE(Get<QCheckBox>("boxQ47")->isChecked());
    Get<QRadioButton>("optSPECIAL")->click();
    EXPECT_FALSE(Get<QRadioButton>("optBELMQ47")->isChecked());
    EXPECT_FALSE(Get<QCheckBox>("boxQ47")->isVisible());
}

TEST_F(GlobalDataViewTest, ItsOwnMenusReplaceTheMainWindowsWhileItIsInFront) {
    auto* bar = view->findChild<QMenuBar*>("menus");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    QStringList top;
    for (QAction* a : bar->actions()) top << a->text();
    EXPECT_EQ(top, QStringList({"&File", "&Help"}));
    QStringList file;
    for (QAction* a : bar->actions()[0]->menu()->actions()) file << a->text();
    EXPECT_EQ(file, QStringList({"&Next Screen", "&Previous Screen", "Ho&me Screen"}));
    EXPECT_FALSE(window->menuBar()->isVisible());
    Snap(window.get(), "global-data-screen-menus");

    // The menu items do what the buttons do; Help acts when it is clicked.
    Get<QAction>("mnuNextScreen")->trigger();
    // This proves the item runs the same box check as cmdNext, since the fixture left both boxes
    // cleared.
    EXPECT_EQ(fakes.messages.shown.back().text, "At least one box must be checked.");
    Get<QAction>("mnuHelp")->trigger();
    EXPECT_EQ(fakes.help.topics.back(), "html/shel3q75.htm");
    Get<QAction>("mnuHomeScreen")->trigger();
    EXPECT_EQ(homeShown, 1);
    Settle();
    // With no window of its own menus in front, the main window's come back.
    EXPECT_TRUE(window->menuBar()->isVisible());
}

}  // namespace
}  // namespace korva::test
