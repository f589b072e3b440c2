/*
 * Drives the shared data-entry behaviour through real widgets: key presses and clicks go to a
 * view, and the checks read the boxes, the model, the session and the messages held by the fakes.
 * The first half uses a small sample model and view made for the purpose, the second half the
 * junction screen opened through the host on element 3. In both, the fixture's constructor builds
 * and activates the window before a test touches it. Settle() follows most focus moves and clicks,
 * before their results are read.
 */
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "elements/SaveDispatcher.h"
#include "screens/watershed/JunctionScreen.h"
#include "support/UiFixture.h"

namespace korva::test {
namespace {

// A screen with a checked number box, used to drive the shared data-entry pattern through a
// real view.
class SampleScreen : public ScreenModel {
public:
    static constexpr const char* kFormName = "TSTfrmSample";
    explicit SampleScreen(Session& s) : ScreenModel(s) {
        Control c;
        c.name = "txtDepth";
        Add(c);
        FieldRule depth;
        // Both ends are allowed: 1 and 50 pass, while the tests' 0 and 75 return the message. An
        // empty optional means the value is accepted.
        depth.check = [](double v, const std::string&) -> std::optional<std::string> {
            if (v < 1 || v > 50) return "Depth must be between 1 and 50 feet.";
            return std::nullopt;
        };
        // Names the control Enter goes to from an accepted value: depth to width, then width to
        // cmdNext.
        depth.enterChain = {"txtWidth"};
        SetRule("txtDepth", depth);
        c.name = "txtWidth";
        Add(c);
        FieldRule width;
        width.enterChain = {"cmdNext"};
        SetRule("txtWidth", width);
        AddButtonRow();
        Add(CheckBoxControl("chkWide", "&Wide"));
    }
    const char* FormName() const override { return kFormName; }
    std::string_view Caption() const override { return "Sample"; }
    int depthLeft = 0;  // the depth box's leave rule ran and passed

protected:
    void OnLeft(const std::string& name) override {
        // Counts accepted departures only: typing 12 and leaving gives 1, a refused 75 leaves it
        // at 0.
        if (name == "txtDepth") ++depthLeft;
    }
};

// Lays out widgets for the controls SampleScreen adds. The names must match the model's, since a
// box and its rule are tied together by name alone.
class SampleView : public DataEntryView {
public:
    SampleView(ScreenHost& host, std::shared_ptr<ScreenModel> model) : DataEntryView(host, std::move(model)) {
        AddTextBox("txtDepth", 240, 240, 1335);
        AddTextBox("txtWidth", 240, 720, 1335);
        AddButtonRow();
        AddCheckBox("chkWide", 240, 1200, 1335);
        Finish();
    }
};

class DataEntryPattern : public UiFixture {
protected:
    DataEntryPattern() {
        // The fixture keeps its own share of the model beside the view's, so a test can read
        // depthLeft and the stored text directly.
        model = std::make_shared<SampleScreen>(session);
        model->RunLoad();
        view = new SampleView(host(), model);
        // The MDI area takes ownership of the view here, so the raw pointer is never deleted by
        // the fixture.
        QMdiSubWindow* sub = window->area()->addSubWindow(view);
        sub->show();
        window->area()->setActiveSubWindow(sub);
        // On a real display the keyboard focus needs the active window.
        MakeActive(window.get());
        Settle();
        depth = view->findChild<QLineEdit*>("txtDepth");
        width = view->findChild<QLineEdit*>("txtWidth");
        // Each test starts with the focus in the empty depth box.
        view->FocusControl("txtDepth");
        Settle();
    }
    std::shared_ptr<SampleScreen> model;
    SampleView* view = nullptr;
    QLineEdit* depth = nullptr;
    QLineEdit* width = nullptr;
};

TEST_F(DataEntryPattern, DeleteEditsTheBoxWithoutTheKeyFilter) {
    QTest::keyClicks(depth, "125");
    // Typing 125 has already marked the data as changed; clearing the mark lets the last check
    // prove that Delete sets it by itself.
    session.project.DataChanged = false;
    QTest::keyClick(depth, Qt::Key_Home);
    // Delete as an X11 desktop delivers it: with the DEL character as its text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    // sendEvent returns only after the box has handled the key, so the results can be checked at
    // once. With the cursor at Home, Delete takes the 1 off 125 and leaves 25.
    QApplication::sendEvent(depth, &press);
    EXPECT_EQ(fakes.messages.beeps, 0);
    EXPECT_EQ(depth->text(), "25");
    EXPECT_EQ(model->Text("txtDepth"), "25");
    EXPECT_TRUE(session.project.DataChanged);
}

TEST_F(DataEntryPattern, ARefusedCharacterBeepsAndLeavesTheTextAlone) {
    ASSERT_EQ(Focused(), depth);
    QTest::keyClicks(depth, "x");
    EXPECT_EQ(fakes.messages.beeps, 1);
    EXPECT_EQ(depth->text(), "");
    // A refused key must not count as an edit, whereas the 7 typed next must.
    EXPECT_FALSE(session.project.DataChanged);
    QTest::keyClicks(depth, "7");
    EXPECT_EQ(depth->text(), "7");
    EXPECT_EQ(model->Text("txtDepth"), "7");
    EXPECT_TRUE(session.project.DataChanged);
}

TEST_F(DataEntryPattern, EnterOnABadValueShowsDataCheckAndKeepsTheFocus) {
    QTest::keyClicks(depth, "75");
    QTest::keyClick(depth, Qt::Key_Return);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Data Check");
    EXPECT_EQ(fakes.messages.shown[0].text, "Depth must be between 1 and 50 feet.");
    EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);
    // The refused 75 is wiped, so the 12 typed next stands alone and does not become 7512.
    EXPECT_EQ(depth->text(), "");
    EXPECT_EQ(Focused(), depth);

    QTest::keyClicks(depth, "12");
    QTest::keyClick(depth, Qt::Key_Return);
    // Still the one message from 75: the accepted 12 adds none.
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(Focused(), width);
    QTest::keyClick(width, Qt::Key_Return);
    EXPECT_EQ(Focused(), view->findChild<QPushButton*>("cmdNext"));
}

TEST_F(DataEntryPattern, LeavingABadValueByTabShowsTheMessageAndGoesWhereTheUserWent) {
    QTest::keyClicks(depth, "0");
    QTest::keyClick(depth, Qt::Key_Tab);
    Settle();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(depth->text(), "");
    // Unlike Enter, Tab is not held back by the refusal: the box is emptied, yet the focus goes on
    // to the width box.
    EXPECT_EQ(Focused(), width);
}

// A press of a check box by the mouse or by its access key takes the focus first: the box it
// comes from runs its leave rule once, before the click, and a value refused there ends the
// press. Pressed from elsewhere, no leave rule runs.
TEST_F(DataEntryPattern, APressTakesTheFocusFromTheBoxFirstByTheMouseOrTheAccessKey) {
    auto* wide = view->findChild<QCheckBox*>("chkWide");
    struct Case {
        const char* depth;  // typed into the depth box before the press; nullptr: the focus is on Next
        bool byKey;
        bool refused;
    };
    // The order matters: the last case types nothing and expects an empty depth box, which the
    // refused 75 before it leaves behind.
    for (const Case& c : {Case{"12", false, false}, Case{"12", true, false}, Case{"75", false, true},
                          Case{"75", true, true}, Case{nullptr, true, false}}) {
        SCOPED_TRACE(std::string(c.depth ? c.depth : "from Next") + (c.byKey ? " by Alt+W" : " by the mouse"));
        // Every case starts unchecked, so a completed press must end checked and a refused one
        // must stay unchecked.
        model->SetCheck("chkWide", false);
        view->Render();
        view->FocusControl(c.depth ? "txtDepth" : "cmdNext");
        Settle();
        if (c.depth) {
            // An accepted 12 stays in the box from one case to the next; selecting it makes the
            // new text replace it.
            depth->selectAll();
            Type(depth, c.depth);
        }
        // Cleared once the focus and text are in place, so the counts below come from the press
        // alone.
        model->depthLeft = 0;
        fakes.messages.shown.clear();
        if (c.byKey) {
            QTest::keyClick(view->window(), Qt::Key_W, Qt::AltModifier);
        } else {
            // Aims near the left edge, where the check mark is drawn, because a check box ignores
            // clicks on the blank part of its width.
            QTest::mouseClick(wide, Qt::LeftButton, {}, QPoint(6, wide->height() / 2));
        }
        // An access key holds its button down a moment before the click.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !wide->isDown(); }, 1000));
        Settle();

        EXPECT_EQ(model->depthLeft, c.depth && !c.refused ? 1 : 0);
        ASSERT_EQ(fakes.messages.shown.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(fakes.messages.shown[0].text, "Depth must be between 1 and 50 feet.");
        }
        EXPECT_EQ(depth->text(), c.depth && !c.refused ? c.depth : "");
        EXPECT_EQ(model->Value("chkWide"), !c.refused);
        EXPECT_EQ(wide->isChecked(), !c.refused);
        // Even a refused press moves the focus to the check box; only the click is dropped.
        EXPECT_EQ(Focused(), wide);
        // The focus moving on from the check box runs no leave rule again.
        view->FocusControl("txtWidth");
        Settle();
        EXPECT_EQ(model->depthLeft, c.depth && !c.refused ? 1 : 0);
        EXPECT_EQ(fakes.messages.shown.size(), c.refused ? 1u : 0u);
    }
}

class JunctionScreenView : public UiFixture {
protected:
    // The node, the element's type and its stored text must be set before LoadElementRecords, and
    // the records loaded before the screen is shown, since the tests expect these values in its
    // boxes.
    JunctionScreenView() {
        session.network.Node(3).state = 'C';
        session.network.Node(3).kind = kBifurcationPoint;
        session.network.CurrIndex = 3;
        session.elements.CurrentElementType = kBifurcationPoint;
        session.elements.ElementID[3] = "J7";
        session.elements.ElementText[3] = "*         upstream of the dam\r\n";
        LoadElementRecords(session, 3, kBifurcationPoint);
        host().ShowScreen(JunctionScreen::kFormName);
        MakeActive(window.get());
        Settle();
        view = host().ViewOf(JunctionScreen::kFormName);
    }
    QLineEdit* Line(int i) { return view->findChild<QLineEdit*>(ToQ(JunctionScreen::CommentName(i))); }
    DataEntryView* view = nullptr;
};

TEST_F(JunctionScreenView, ShowsTheStoredValuesAndMovesAlongItsLines) {
    ASSERT_NE(view, nullptr);
    auto* id = view->findChild<QLineEdit*>("txtJunctionID");
    EXPECT_EQ(id->text(), "J7");
    // The stored line's leading star and blanks and its line end are not shown in the box.
    EXPECT_EQ(Line(0)->text(), "upstream of the dam");
    EXPECT_EQ(session.goTo.CurrentScreen, 36);
    Snap(window.get(), "junction-screen");

    view->FocusControl("txtJunctionID");
    Settle();
    session.project.DataChanged = false;
    QTest::keyClick(id, Qt::Key_Return);
    EXPECT_EQ(Focused(), Line(0));
    EXPECT_FALSE(session.project.DataChanged);  // Enter alone is no edit

    view->FocusControl(JunctionScreen::CommentName(6));
    Settle();
    // No Enter is sent: typing 60 characters into this line is enough to move the focus on to
    // cmdNext.
    QTest::keyClicks(Line(6), QString(60, 'z'));
    EXPECT_TRUE(session.project.DataChanged);
    EXPECT_EQ(Focused(), view->findChild<QPushButton*>("cmdNext"));
}

TEST_F(JunctionScreenView, TheCloseBoxStoresTheElementAndReturnsToTheSchematic) {
    view->FocusControl("txtJunctionID");
    Settle();
    auto* id = view->findChild<QLineEdit*>("txtJunctionID");
    id->selectAll();
    QTest::keyClicks(id, "JUNC2");
    // The new name is still being edited, with the focus in its box, so closing has to store it
    // without a prior leave.
    host().SubWindowOf(JunctionScreen::kFormName)->close();
    Settle();
    EXPECT_EQ(session.elements.ElementID[3], "JUNC2");
    // The comment was not edited and must come back exactly as stored, with its star, blanks and
    // line end.
    EXPECT_EQ(session.elements.ElementText[3], "*         upstream of the dam\r\n");
    EXPECT_EQ(session.network.Node(3).tooltip, "Bifurcation Point : JUNC2");
    EXPECT_FALSE(session.screens.IsLoaded(JunctionScreen::kFormName));
    EXPECT_EQ(host().SubWindowOf(JunctionScreen::kFormName), nullptr);
    ASSERT_NE(window->area()->activeSubWindow(), nullptr);
    EXPECT_EQ(window->area()->activeSubWindow()->widget()->objectName(), "frmTopoModel");
}

TEST_F(JunctionScreenView, NextStoresTooAndHelpOpensTheTopic) {
    view->findChild<QPushButton*>("cmdHelp")->click();
    // Help leaves the screen open, so the same view can still be used to press Next.
    ASSERT_EQ(fakes.help.topics.size(), 1u);
    EXPECT_EQ(fakes.help.topics[0], "html/korv4ilq.htm");
    view->findChild<QPushButton*>("cmdNext")->click();
    Settle();
    EXPECT_FALSE(session.screens.IsLoaded(JunctionScreen::kFormName));
    // Nothing was edited, so storing writes the same J7 back.
    EXPECT_EQ(session.elements.ElementID[3], "J7");
}

}  // namespace
}  // namespace korva::test
