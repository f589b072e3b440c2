// Structures with an auxiliary spillway walked along their template roads with Next to the
// output options and back with Previous, through the real windows: nothing asked, nothing
// changed; and pictures of the crest screen in its layouts and of each template screen.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "network/ControlFileCodec.h"
#include "network/SchematicWindow.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "support/UiFixture.h"

namespace korva::test {
namespace {

class AuxWalk : public UiFixture {
  protected:
    AuxWalk() {
        MakeActive(window.get());
        host().RegisterWindow("frmGlobalData", {[] {}, {}});
        host().RegisterWindow("frmKorva", {[] {}, {}});
    }

    void Open(const std::string& file) {
        ASSERT_TRUE(LoadControlFileText(session, std::string(KORVA_TEST_DATA_DIR) + "/network/roundtrip/" + file));
        ASSERT_TRUE(GenerateTopoGraph(session, session.project.ControlFileText, false));
        host().ShowScreen("frmTopoModel");
        Settle();
        stored = session.elements.ElementText[1];
        session.network.Select(1);
        window->Schematic()->EditElement();
        Settle();
        session.project.DataChanged = false;
    }
    bool SchematicShown() { return window->Schematic()->SubWindow()->isVisible() && host().ActiveForm().empty(); }
    void Press(const std::string& button) {
        DataEntryView* view = host().ViewOf(host().ActiveForm());
        ASSERT_NE(view, nullptr);
        auto* b = qobject_cast<QAbstractButton*>(view->Widget(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
        Settle();
    }
    // Presses a button until the schematic is back or the screen stays; the forms shown.
    std::vector<std::string> Walk(const std::string& from, const std::string& button, const QString& shots,
                                  int limit = 20) {
        host().ShowScreen(from);
        Settle();
        std::vector<std::string> forms;
        for (int step = 0; step < limit && !SchematicShown(); ++step) {
            const std::string form = host().ActiveForm();
            if (!forms.empty() && forms.back() == form) break;
            forms.push_back(form);
            Snap(host().ViewOf(form)->parentWidget(), shots + "-" + QString::number(step + 1) + "-" + QString::fromStdString(form));
            Press(button);
        }
        return forms;
    }
    // The road as far as this build has windows for it: the walk follows it to its end, or to
    // the last screen before one without a window, whose Next leads there.
    void ExpectRoad(const std::vector<std::string>& walked, const std::vector<std::string>& road) {
        ASSERT_LE(walked.size(), road.size());
        EXPECT_TRUE(std::equal(walked.begin(), walked.end(), road.begin()));
        if (walked.size() == road.size()) return;
        ScreenModel* last = session.screens.Find(walked.back());
        ASSERT_NE(last, nullptr);
        EXPECT_EQ(last->NextTarget(), NavTarget::Show(road[walked.size()]));
        EXPECT_FALSE(host().TryShowScreen(road[walked.size()]));
    }
    void ExpectNothingAskedOrChanged() {
        for (const ShownMessage& m : fakes.messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
        EXPECT_FALSE(session.project.DataChanged);
    }

    std::string stored;
};

TEST_F(AuxWalk, ARatingWithTemplatesWalksToTheOutputOptionsAndBack) {
    Open("aux-rating-template.KCF");
    const std::vector<std::string> road = {"STRfrmAScrest",   "STRfrmAuxInTemplate", "STRfrmAuxExitTmp",
                                           "STRfrmAuxCross",  "STRfrmAuxLength",     "STRfrmOutputOption"};
    // Back from the output options with Previous, and on into the structure's screens.
    EXPECT_EQ(Walk("STRfrmOutputOption", "cmdPrevious", "rating-previous", 7),
              (std::vector<std::string>{"STRfrmOutputOption", "STRfrmAuxLength", "STRfrmAuxCross", "STRfrmAuxExitTmp",
                                        "STRfrmAuxInTemplate", "STRfrmAScrest", "STRfrmValleyElev"}));
    // The values are in place on the way.
    auto* tieIn = qobject_cast<QLineEdit*>(host().ViewOf("STRfrmAScrest")->Widget("txtTieIn"));
    EXPECT_EQ(tieIn->text(), "300");
    EXPECT_EQ(Walk("STRfrmAScrest", "cmdNext", "rating"), road);
    ASSERT_TRUE(SchematicShown());
    EXPECT_EQ(session.elements.ElementText[1], stored);
    ExpectNothingAskedOrChanged();
}

TEST_F(AuxWalk, StabilityAndIntegrityWithTemplatesWalksTowardsTheOutputOptions) {
    Open("aux-integrity-template.KCF");
    const std::vector<std::string> walked = Walk("STRfrmAScrest", "cmdNext", "integrity");
    ExpectRoad(walked, {"STRfrmAScrest", "STRfrmAuxInTemplate", "STRfrmAuxExitTmp", "STRfrmAuxCross", "STRfrmMaterial",
                        "STRfrmTopAndGen", "STRfrmOutputOption"});
    // The exit template shows the natural ground and the fixed exit coordinate it was stored with.
    host().ShowScreen("STRfrmAuxExitTmp");
    Settle();
    DataEntryView* exit = host().ViewOf("STRfrmAuxExitTmp");
    EXPECT_TRUE(exit->Widget("txtManGround")->isVisible());
    EXPECT_TRUE(exit->Widget("txtStation")->isVisible());
    EXPECT_FALSE(exit->Widget("txtExitSlope")->isVisible());
    EXPECT_EQ(qobject_cast<QLineEdit*>(exit->Widget("txtElev"))->text(), "1002");
    Press("cmdHome");
    ASSERT_TRUE(SchematicShown());
    EXPECT_EQ(session.elements.ElementText[1], stored);
    ExpectNothingAskedOrChanged();
}

TEST_F(AuxWalk, APrecomputedRatingWalksThroughTheExitTemplateToTheOutputOptions) {
    Open("aux-precomputed-H.KCF");
    EXPECT_EQ(Walk("STRfrmAScrest", "cmdNext", "precomputed"),
              (std::vector<std::string>{"STRfrmAScrest", "STRfrmAuxExitTmp", "STRfrmAuxCross", "STRfrmOutputOption"}));
    ASSERT_TRUE(SchematicShown());
    EXPECT_EQ(session.elements.ElementText[1], stored);
    ExpectNothingAskedOrChanged();
}

TEST_F(AuxWalk, TypingIntoTheTemplatesAsAUserDoes) {
    Open("aux-rating-template.KCF");
    host().ShowScreen("STRfrmAuxInTemplate");
    Settle();
    DataEntryView* inlet = host().ViewOf("STRfrmAuxInTemplate");
    QWidget* box = inlet->Widget("txtInlet");
    box->setFocus();
    qobject_cast<QLineEdit*>(box)->selectAll();
    Type(box, "d");
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
    EXPECT_EQ(qobject_cast<QLineEdit*>(box)->text(), "4.4");
    EXPECT_EQ(qobject_cast<QLabel*>(inlet->Widget("lblinlet"))->text(), "D");
    // The natural ground is hidden for a rating: Enter goes on to distance #2.
    EXPECT_EQ(Focused(), inlet->Widget("txtDis2"));
    EXPECT_TRUE(session.project.DataChanged);
    QTest::keyClick(Focused(), Qt::Key_Minus);
    EXPECT_GE(fakes.messages.beeps, 1);
    Press("cmdHome");
    EXPECT_NE(session.elements.ElementText[1].find("ASINSURF  41                  4.4"), std::string::npos);
}

// The crest screen in its layouts and each template screen, as a user sees them.
TEST_F(AuxWalk, PicturesOfTheCrestScreenAndTheTemplates) {
    Open("aux-rating-template.KCF");
    auto& crest = session.screens.Get<AuxCrestScreen>();
    host().ShowScreen("STRfrmAScrest");
    Settle();
    DataEntryView* view = host().ViewOf("STRfrmAScrest");
    Snap(view->parentWidget(), "crest-rating-options");
    qobject_cast<QAbstractButton*>(view->Widget("tabCrest"))->click();
    Settle();
    EXPECT_TRUE(view->Widget("txtAux2")->isVisible());
    Snap(view->parentWidget(), "crest-rating-crest-data");
    crest.Click("optStabIntegrity");
    crest.Click("chkBarrier");
    view->Render();
    Settle();
    EXPECT_TRUE(view->Widget("txtBarrier")->isVisible());
    Snap(view->parentWidget(), "crest-integrity-barrier");
    crest.Click("optDirect");
    view->Render();
    Settle();
    EXPECT_FALSE(view->Widget("tabCrest")->isVisible());
    Snap(view->parentWidget(), "crest-direct");
    crest.Click("optTemplate");
    for (const char* form : {"STRfrmAuxInTemplate", "STRfrmAuxExitTmp", "STRfrmAuxCross", "STRfrmAuxLength"}) {
        host().ShowScreen(form);
        Settle();
        Snap(host().ViewOf(form)->parentWidget(), QString("screen-") + form);
    }
    Press("cmdHome");
    // A precomputed rating: its class and crest length.
    Open("aux-precomputed-H.KCF");
    host().ShowScreen("STRfrmAScrest");
    Settle();
    view = host().ViewOf("STRfrmAScrest");
    qobject_cast<QAbstractButton*>(view->Widget("tabCrest"))->click();
    Settle();
    EXPECT_TRUE(view->Widget("comRetardance")->isVisible());
    EXPECT_FALSE(view->Widget("txtTieIn")->isVisible());
    Snap(view->parentWidget(), "crest-precomputed");
    host().ShowScreen("STRfrmAuxExitTmp");
    Settle();
    Snap(host().ViewOf("STRfrmAuxExitTmp")->parentWidget(), "exit-precomputed");
}

}  // namespace
}  // namespace korva::test
