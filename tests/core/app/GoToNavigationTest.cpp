/*
 * Clicks Go To menu items through GoToClick and checks the returned GoToMove, the messages shown
 * and what the session keeps. The fixture puts the session on element 4, a bifurcation point, and
 * each test sets the current item with SetCurrentScreen before it clicks. The screen being left
 * must pass its own checks before another item becomes current.
 */
#include <gtest/gtest.h>

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "app/GoToNavigation.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/JunctionScreen.h"
#include "support/FakeServices.h"

namespace korva {
namespace {

class GoToNavigationTest : public testing::Test {
protected:
    GoToNavigationTest() : session(fakes.Get()) {
        session.network.Node(4).state = 'C';
        session.network.Node(4).kind = kBifurcationPoint;
        session.network.CurrIndex = 4;
        session.elements.CurrentElementType = kBifurcationPoint;
    }
    // Members are constructed in declaration order, so the fakes must stay above the session,
    // whose constructor takes the result of fakes.Get().
    test::FakeServices fakes;
    Session session;
};

// CurrIndex is 4, so the ID typed on the junction screen has to end up in ElementID[4], and the
// form is unloaded afterwards.
TEST_F(GoToNavigationTest, TheSchematicItemStoresTheElementBeingEdited) {
    session.screens.Get<JunctionScreen>().SetText("txtJunctionID", "J4");
    session.goTo.SetCurrentScreen(36);
    EXPECT_EQ(GoToClick(session, 32), (GoToMove{"frmTopoModel", ""}));
    EXPECT_EQ(session.elements.ElementID[4], "J4");
    EXPECT_FALSE(session.screens.IsLoaded(JunctionScreen::kFormName));
}

TEST_F(GoToNavigationTest, TheGlobalDataScreenChecksItsBoxesAndRebuildsTheHeader) {
    auto& global = session.screens.Get<GlobalDataScreen>();
    global.Select("optBELMGX14");
    session.goTo.SetCurrentScreen(10);
    // A refused click returns the form being left instead of the target, and item 10 stays
    // current.
    EXPECT_EQ(GoToClick(session, 25), (GoToMove{"frmGlobalData", ""}));
    EXPECT_EQ(fakes.messages.shown.back().text, "At least one box must be checked.");
    EXPECT_EQ(session.goTo.CurrentScreen, 10);

    global.SetCheck("boxSDHGX14", true);
    EXPECT_EQ(GoToClick(session, 10), GoToMove{});  // the current item: only the check and the header
    // substr throws if the text is shorter than 70 characters, so the rebuilt header must reach
    // that column.
    EXPECT_EQ(session.elements.ElementText[0].substr(70, 2), "B2");
    EXPECT_EQ(GoToClick(session, 25), (GoToMove{"frmKorva", "frmGlobalData"}));
    EXPECT_EQ(session.goTo.CurrentScreen, 25);
    EXPECT_TRUE(session.goTo.Item(25).checked);
    EXPECT_FALSE(session.goTo.Item(10).checked);
    EXPECT_EQ(GoToClick(session, 0), GoToMove{});
}

TEST_F(GoToNavigationTest, TheHydrographTableNeedsAConstantIncrementToBeLeft) {
    auto& table = session.screens.Get<HydrographTableScreen>();
    table.Select("optVariable");
    session.goTo.SetCurrentScreen(12);
    EXPECT_EQ(GoToClick(session, 31), (GoToMove{"WSDfrmHydrographTable", ""}));
    EXPECT_EQ(fakes.messages.shown.back().title, "Data Check");
    EXPECT_EQ(fakes.messages.shown.back().text, "Constant time increment must be selected.");
    table.Select("optConst");
    EXPECT_EQ(GoToClick(session, 31), (GoToMove{"WSDfrmWatershedInfo", "WSDfrmHydrographTable"}));
}

}  // namespace
}  // namespace korva
