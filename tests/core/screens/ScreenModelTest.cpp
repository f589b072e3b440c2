/*
 * Exercises the data-entry rules that screens share, with no window: key filters, the check on
 * leaving a box, moves by Enter, comment lines, reset and lookup by name. A sample screen built
 * here supplies the controls and rules, and a fixture loads it over fake services. Pressing Enter
 * leaves a pending flag on the screen, and a later leave that passes its check uses the flag up to
 * name the next control. The last tests go through a session's screen store and check what
 * unloading and closing clear.
 */
#include <gtest/gtest.h>

#include <set>

#include "Session.h"
#include "app/ScreenSets.h"
#include "screens/ScreenModel.h"
#include "screens/watershed/JunctionScreen.h"
#include "support/FakeServices.h"

namespace korva {
namespace {

// A screen with a checked number box, a free box and a comment block, to exercise the shared
// data-entry rules without any window.
class SampleScreen : public ScreenModel {
public:
    static constexpr const char* kFormName = "TSTfrmSample";
    explicit SampleScreen(Session& s) : ScreenModel(s) {
        Control c;
        c.name = "txtDepth";
        Add(c);
        FieldRule depth;
        depth.check = [](double v, const std::string&) -> std::optional<std::string> {
            // Both ends are allowed: 1 and 50 pass, while 70 gives the message.
            if (v < 1 || v > 50) return "Depth must be between 1 and 50.";
            return std::nullopt;
        };
        // The hidden box stands first on purpose, so Enter has to skip it to reach txtName.
        depth.enterChain = {"txtHidden", "txtName"};
        SetRule("txtDepth", depth);
        c.name = "txtHidden";
        c.visible = false;
        Add(c);
        c.name = "txtName";
        // The same Control object is added again, so it still carries the false set for txtHidden.
        // Without this line txtName would be hidden too and the Enter chain would not stop there.
        c.visible = true;
        Add(c);
        FieldRule name;
        name.keys = KeyFilter::Free();
        name.enterChain = {"cmdNext"};
        SetRule("txtName", name);
        AddCommentBlock("txtComments", 4, {"cmdNext"}, true);
        AddButtonRow();
    }
    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return "Sample"; }
    int GoToNumber() const override { return 15; }
    // What a load rule may change besides the controls' values.
    void ChangeLayout() {
        // One call replaces a chain the constructor set and the other adds a block it never made,
        // so a reset has something to restore and something to remove.
        SetEnterChain("txtDepth", {"txtName"});
        AddCommentBlock("txtNotes", 2, {"cmdNext"}, false);
    }
};

class ScreenModelTest : public testing::Test {
protected:
    ScreenModelTest() : session(fakes.Get()), screen(session) { screen.RunLoad(); }
    // Members are built in the order declared: the session needs the fakes and the screen needs
    // the session, so keep this order.
    test::FakeServices fakes;
    Session session;
    SampleScreen screen;
};

TEST_F(ScreenModelTest, KeyFiltersRefuseWithABeepAndAcceptedKeysMarkTheDataChanged) {
    KeyOutcome letter = screen.KeyPress("txtDepth", 'a');
    EXPECT_TRUE(letter.beep);
    EXPECT_FALSE(letter.accepted);
    EXPECT_FALSE(session.project.DataChanged);
    EXPECT_TRUE(screen.KeyPress("txtDepth", '7').accepted);
    EXPECT_TRUE(session.project.DataChanged);
    EXPECT_TRUE(screen.KeyPress("txtName", '%').accepted);
}

TEST_F(ScreenModelTest, EnterRunsTheCheckAndMovesOnlyWhenItPasses) {
    screen.SetText("txtDepth", "70");
    KeyOutcome enter = screen.KeyPress("txtDepth", '\r');
    // Enter itself checks nothing; it asks the caller to run the leave, where the check is made.
    EXPECT_TRUE(enter.runLeave);
    LeaveOutcome refused = screen.Leave("txtDepth");
    EXPECT_EQ(refused.message, "Depth must be between 1 and 50.");
    EXPECT_EQ(refused.title, "Data Check");
    EXPECT_EQ(refused.focus, "");
    // The refused 70 is taken out of the box, but the Enter press stays pending, so the next good
    // value still moves on without a second Enter.
    EXPECT_EQ(screen.Text("txtDepth"), "");
    EXPECT_TRUE(screen.enterPressed);

    // An empty box is not checked; the pending Enter move happens once the check passes.
    screen.SetText("txtDepth", "12");
    LeaveOutcome passed = screen.Leave("txtDepth");
    EXPECT_FALSE(passed.failed());
    EXPECT_EQ(passed.focus, "txtName");  // the hidden successor is passed over
    // The passing leave used the pending press up, which is why the same leave repeated below
    // names no control.
    EXPECT_FALSE(screen.enterPressed);
    EXPECT_EQ(screen.Leave("txtDepth").focus, "");  // leaving by mouse moves nothing
}

TEST_F(ScreenModelTest, CommentLinesMoveOnAtSixtyCharactersAndPullLinesUp) {
    EXPECT_EQ(screen.TextEdited(Indexed("txtComments", 0), std::string(60, 'a')), Indexed("txtComments", 1));
    // Index 3 is the last of the four lines, so a full line goes on to the block's chain instead
    // of a further line.
    EXPECT_EQ(screen.TextEdited(Indexed("txtComments", 3), std::string(60, 'd')), "cmdNext");
    screen.SetText(Indexed("txtComments", 1), "b");
    screen.SetText(Indexed("txtComments", 2), "c");
    screen.TextEdited(Indexed("txtComments", 1), "");
    EXPECT_EQ(screen.Text(Indexed("txtComments", 1)), "c");
    EXPECT_EQ(screen.Text(Indexed("txtComments", 2)), std::string(60, 'd'));
    EXPECT_EQ(screen.Text(Indexed("txtComments", 3)), "");
    KeyOutcome enter = screen.KeyPress(Indexed("txtComments", 3), '\r');
    EXPECT_EQ(enter.focus, "cmdNext");
}

TEST(ScreenModelReset, PutsBackWhatTheConstructorLeftAfterEveryLoad) {
    Session session;
    SampleScreen screen(session);
    // The state must be kept before the first load, since it is what Reset goes back to.
    screen.KeepStartState();
    // The second pass shows that a reset leaves the kept state usable for another one.
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        screen.RunLoad();
        screen.ChangeLayout();
        screen.SetText("txtNotes(1)", "added later");
        screen.SetText("txtComments(0)", "a line");
        screen.At("txtHidden").visible = true;
        // Written straight into the control through a pointer, with no setter called; the reset
        // must catch this as well.
        screen.Find("txtName")->text = "N1";
        // Set through the model first, then changed in more through At: put back whole.
        screen.SetText("txtDepth", "12");
        screen.SetVisible("txtDepth", false);
        screen.At("txtDepth").caption = "Depth";
        screen.At("txtDepth").maxLength = 3;
        screen.Reset();
        EXPECT_EQ(screen.At("txtDepth"), SampleScreen(session).At("txtDepth"));
        EXPECT_EQ(screen.Find("txtNotes(1)"), nullptr);
        EXPECT_EQ(screen.Text("txtComments(0)"), "");
        EXPECT_FALSE(screen.At("txtHidden").visible);
        EXPECT_EQ(screen.Text("txtName"), "");
        EXPECT_EQ(screen.Controls().size(), SampleScreen(session).Controls().size());
        ASSERT_NE(screen.RuleOf("txtDepth"), nullptr);
        EXPECT_EQ(screen.RuleOf("txtDepth")->enterChain,
                  (std::vector<std::string>{"txtHidden", "txtName"}));
        EXPECT_TRUE(screen.RuleOf("txtDepth")->check);
        // The rule that came with the added block must go along with its controls.
        EXPECT_EQ(screen.RuleOf("txtNotes(0)"), nullptr);
    }
}

TEST(ScreenModelNames, EveryByteOfANameCountsAndNamesOfABlockSpreadOverTheTable) {
    // Names of every length up to past sixteen bytes, each changed in every byte in turn.
    const std::string letters = "txtBottomWidth(12)x";
    for (std::size_t n = 0; n <= letters.size(); ++n) {
        const std::string name = letters.substr(0, n);
        // The copy has storage of its own, so equality has to come from the bytes and not from a
        // shared address.
        EXPECT_TRUE(SameName(name, std::string(name)));
        EXPECT_FALSE(SameName(name, name + "a"));
        for (std::size_t i = 0; i < n; ++i) {
            std::string other = name;
            // Flipping one bit guarantees a different byte. For a letter it swaps the case, t
            // becoming T, so names that differ only in case must count as different.
            other[i] = static_cast<char>(other[i] ^ 0x20);
            EXPECT_FALSE(SameName(name, other)) << name << " / " << other;
        }
    }
    // A screen finds each of them by name, and no name that differs from them in a byte or in
    // length: names of one repeated byte, and a long name with the ends of a shorter one.
    Session session;
    SampleScreen screen(session);
    std::vector<std::string> names;
    for (std::size_t n = 1; n <= letters.size(); ++n) {
        names.push_back(letters.substr(0, n));
        names.push_back(std::string(n, 'a'));
    }
    // These two, of 24 and 16 bytes, share their first eight and last eight bytes; only the middle
    // and the length tell them apart.
    names.push_back("abcdefgh12345678ijklmnop");
    names.push_back("abcdefghijklmnop");
    for (const std::string& name : names)
        screen.Add(TextBoxControl(name)).text = "=" + name;
    for (const std::string& name : names) {
        ASSERT_NE(screen.Find(name), nullptr) << name;
        EXPECT_EQ(screen.Text(name), "=" + name);
        for (std::size_t i = 0; i < name.size(); ++i) {
            std::string other = name;
            other[i] = static_cast<char>(other[i] ^ 0x01);
            // A changed name might happen to belong to another control, so a hit is allowed as
            // long as it carries exactly the name asked for.
            if (const Control* c = screen.Find(other)) {
                EXPECT_EQ(c->name, other);
            }
        }
    }
    EXPECT_EQ(screen.Find("abcdefgh1234567ijklmnop"), nullptr);
    EXPECT_EQ(screen.Find(std::string(21, 'a')), nullptr);
    // Lines of a block differ in one character: a small table must not put them on one slot.
    std::set<std::size_t> slots;
    // The mask keeps the low six bits, as a table of 64 slots would; ten lines must then fall on
    // at least six slots.
    for (int i = 0; i < 10; ++i)
        slots.insert(HashName(Indexed("txtComments", i)) & 63);
    EXPECT_GE(slots.size(), 6u);
}

TEST(ScreenStore, LoadsOnFirstUseAndUnloadsWithTheElement) {
    Session s;
    EXPECT_FALSE(s.screens.IsLoaded<JunctionScreen>());
    s.screens.Get<JunctionScreen>().SetText("txtJunctionID", "J");
    EXPECT_TRUE(s.screens.IsLoaded("JCTfrmJunction"));
    EXPECT_TRUE(s.goTo.Item(36).visible);
    UnloadJunctionForms(s);
    EXPECT_FALSE(s.screens.IsLoaded<JunctionScreen>());
    EXPECT_FALSE(s.goTo.Item(36).visible);
    // The flag must be down again once the unload has finished.
    EXPECT_FALSE(s.project.UnloadingForms);
    // A new load starts from the design values.
    EXPECT_EQ(s.screens.Get<JunctionScreen>().Text("txtJunctionID"), "");
    EXPECT_EQ(s.screens.Get("no such form"), nullptr);
}

TEST(ScreenSets, FlagsWithoutAnUnloadRuleStayUntilTheFileCloses) {
    Session s;
    s.flags.PoolDataLoaded = true;
    s.flags.StructureTableLoaded = true;
    s.flags.RainfallLoaded = true;
    s.job.RainTableId = "TYPE2";
    s.job.MaintenanceCode = "1";
    UnloadStructureForms(s);
    // The same unload that clears the table and rainfall flags leaves this one up; closing the
    // file below clears it.
    EXPECT_TRUE(s.flags.PoolDataLoaded);
    EXPECT_FALSE(s.flags.StructureTableLoaded);
    EXPECT_FALSE(s.flags.RainfallLoaded);
    EXPECT_EQ(s.job.RainTableId, "");
    EXPECT_EQ(s.job.MaintenanceCode, "");

    s.elements.ElementText[3] = "x";
    s.job.ClimateZone = "2";
    CloseCurrentFile(s);
    EXPECT_FALSE(s.flags.PoolDataLoaded);
    EXPECT_EQ(s.elements.ElementText[3], "");
    EXPECT_EQ(s.job.ClimateZone, "");
    // Closing leaves a material count of one, not zero.
    EXPECT_EQ(s.materials.MaterialCount, 1);
}

}  // namespace
}  // namespace korva
