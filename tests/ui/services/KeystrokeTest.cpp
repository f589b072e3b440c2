/*
 * Sends key strings to a real data entry screen and follows the focus and the typed text, then
 * checks how a parsed string becomes single Qt key events. Sent keys wait in the event queue, so a
 * test must call Settle() before it looks at their effect.
 */
#include "screens/GridCellEditor.h"
#include "screens/watershed/JunctionScreen.h"
#include "services/KeyInjector.h"
#include "support/UiFixture.h"

namespace korva::test {
namespace {

class Keystrokes : public UiFixture {
protected:
    Keystrokes() { MakeActive(window.get()); }
    // Gives an empty name when the screen has no view, so a comparison fails instead of crashing.
    std::string FocusName() {
        DataEntryView* view = host().ViewOf(JunctionScreen::kFormName);
        return view ? view->NameOf(Focused()) : std::string();
    }
};

TEST_F(Keystrokes, PostedTabsAndEnterWalkAScreensTabOrder) {
    host().ShowScreen(JunctionScreen::kFormName);
    Settle();
    DataEntryView* view = host().ViewOf(JunctionScreen::kFormName);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->FocusControl("txtJunctionID"));
    Settle();
    ASSERT_EQ(FocusName(), "txtJunctionID");

    // The keys arrive after the sender has returned, each at the widget that has the focus
    // when it arrives.
    SendKeys("J7~");
    EXPECT_EQ(FocusName(), "txtJunctionID");
    Settle();
    auto& screen = session.screens.Get<JunctionScreen>();
    EXPECT_EQ(screen.Text("txtJunctionID"), "J7");
    // The tilde acts as Enter, which moves on to the next field instead of adding text.
    EXPECT_EQ(FocusName(), JunctionScreen::CommentName(0));
    SendKeys("{TAB 2}");
    Settle();
    EXPECT_EQ(FocusName(), JunctionScreen::CommentName(2));
    SendKeys("+{TAB}");
    Settle();
    EXPECT_EQ(FocusName(), JunctionScreen::CommentName(1));
    // The session's keystroke service of the program is the same sender.
    QtKeystrokeService keys;
    // The tab moves from comment 1 to comment 2. Within the parentheses the plus is typed as a
    // character, while in "+{TAB}" above it means Shift.
    keys.SendKeys("{TAB}(a+b)");
    Settle();
    EXPECT_EQ(FocusName(), JunctionScreen::CommentName(2));
    EXPECT_EQ(screen.Text(JunctionScreen::CommentName(2)), "a+b");
}

TEST(KeyDeliveries, ModifiersAndTextFollowTheEvents) {
    UsKeyboardLayout layout;
    const auto d = QtKeyDeliveries(ParseKeyString("+{TAB}A{DOWN}\xE2\x82\xAC", layout));
    // Shift+Tab and the capital A take four events each, as Shift is pressed and released around
    // the key; Down and the euro sign, one character of three UTF-8 bytes, take two each.
    ASSERT_EQ(d.size(), 12u);
    EXPECT_EQ(d[0].key, Qt::Key_Shift);
    EXPECT_EQ(d[1].key, Qt::Key_Backtab);
    EXPECT_EQ(d[1].modifiers, Qt::ShiftModifier);
    EXPECT_EQ(d[3].modifiers, Qt::NoModifier);  // Shift released
    EXPECT_EQ(d[5].key, Qt::Key_A);
    EXPECT_EQ(d[5].text, "A");
    EXPECT_EQ(d[5].modifiers, Qt::ShiftModifier);
    EXPECT_EQ(d[8].key, Qt::Key_Down);
    EXPECT_EQ(d[8].type, QEvent::KeyPress);
    EXPECT_EQ(d[9].type, QEvent::KeyRelease);
    EXPECT_EQ(d[10].text, QString::fromUtf8("\xE2\x82\xAC"));
}

}  // namespace
}  // namespace korva::test
