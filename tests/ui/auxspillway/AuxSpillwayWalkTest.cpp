// Structures with an auxiliary spillway walked through the real windows along every road of the
// chain: from the schematic through the structure screens and the auxiliary-spillway screens to
// the output options and back with Previous, nothing asked and nothing changed, the stored block
// the same as the file's; typing as a user does; the Plot buttons; and pictures of the screens.
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "plots/MaterialGraphWindow.h"
#include "plots/PlotWindows.h"
#include "plots/TablePlotWindow.h"
#include "screens/GridCellEditor.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/auxspillway/AuxMaterialView.h"
#include "screens/auxspillway/AuxSurfConditionView.h"
#include "screens/auxspillway/AuxSurfProfileView.h"
#include "ui/structure/StructureWalkSupport.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

// Adds to the structure walk what the auxiliary-spillway tests share: opening a fixture with its
// stored block put aside, jumping to a screen by name, walking with one button, and checking that
// a walk left no trace.
class AuxWalk : public StructureWalk {
  protected:
    // Opens a fixture and the structure in it from the schematic; `stored` is its block.
    void Open(const std::string& file, const std::string& folder = "network/roundtrip") {
        // The block is read before EditStructure opens the screens, so it is what the file gave
        // and not what a screen made of it. The changed flag is cleared last, which makes a later
        // check see only changes made by the test's own steps.
        OpenFixture(file, folder);
        stored = Stored();
        EditStructure();
        session.project.DataChanged = false;
    }
    void Show(const std::string& form) {
        host().ShowScreen(form);
        Settle();
        ASSERT_EQ(host().ActiveForm(), form);
    }
    // Presses a button from a screen on until the schematic is back, the screen stays or
    // `limit` screens were shown; the forms shown.
    std::vector<std::string> Walk(const std::string& from, const std::string& button, const QString& shots,
                                  std::size_t limit = 20) {
        host().ShowScreen(from);
        Settle();
        std::vector<std::string> forms;
        // The schematic, the limit or the same form twice in a row ends the walk. The form check
        // looks only at the last entry, so two screens that lead to each other run on to the
        // limit. The button is pressed on the last recorded screen as well, so a walk ended by its
        // limit can leave the host one step further.
        while (forms.size() < limit && !SchematicShown()) {
            const std::string form = host().ActiveForm();
            if (!forms.empty() && forms.back() == form) break;
            forms.push_back(form);
            // The number is taken after push_back and so starts at 1: the first picture of the
            // road "rating" on its way back is named "rating-previous-1-STRfrmOutputOption".
            Snapshot(form, shots + "-" + QString::number(forms.size()) + "-" + QString::fromStdString(form));
            ExpectButtonsShowTheirCaptions(*host().ViewOf(form));
            Press(button);
        }
        return forms;
    }
    // Reads an input box or a label alike; a widget of another type gives an empty text, which
    // then fails the comparison with a real value. The form must have a view, because the view is
    // used at once.
    QString TextOf(const std::string& form, const char* name) {
        QWidget* w = host().ViewOf(form)->Widget(name);
        if (auto* box = qobject_cast<QLineEdit*>(w)) return box->text();
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
        return {};
    }
    void Snapshot(const std::string& form, const QString& name) { Snap(host().ViewOf(form)->parentWidget(), name); }
    void ExpectNothingAskedOrChanged() {
        // Each message becomes a failure of its own with its title and text, so the log says what
        // was asked and not only that something was.
        for (const ShownMessage& m : fakes.messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
        EXPECT_FALSE(session.project.DataChanged);
    }
    PlotWindows& Plots() { return window->plots(); }

    std::string stored;
};

// A road of the chain: the file, the screens from the crest screen to the output options, and
// the screen before the crest screen on the way in.
struct Road {
    const char* name;
    const char* file;
    const char* folder;
    std::vector<std::string> screens;
    const char* beforeCrest;
};

// GoogleTest finds this function by argument lookup because it stands in Road's namespace; without
// it a failing case would be printed as raw bytes.
void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

class AuxRoads : public AuxWalk, public testing::WithParamInterface<Road> {};

TEST_P(AuxRoads, FromTheSchematicToTheOutputOptionsAndBackWithTheSameRecords) {
    const Road& road = GetParam();
    Open(road.file, road.folder);
    // In with Next from the watershed information to the output options, and on: the element is
    // stored and the schematic shown.
    std::vector<std::string> in = WalkWithNext(QString(road.name) + "-next");
    ASSERT_TRUE(SchematicShown());
    // Of the screens ahead of the crest only the one directly before it is compared; a road is
    // that screen and everything from the crest on.
    const auto crest = std::find(in.begin(), in.end(), "STRfrmAScrest");
    ASSERT_NE(crest, in.end());
    // The entry in front of the crest is read next, and it exists only if the crest is not the
    // first form.
    ASSERT_NE(crest, in.begin());
    EXPECT_EQ(*(crest - 1), road.beforeCrest);
    EXPECT_EQ(std::vector<std::string>(crest, in.end()), road.screens);
    // Next went through the screens and stored the element at the end, so equal text means that
    // loading a block into the screens and writing it back changed nothing.
    EXPECT_EQ(Stored(), stored);
    ExpectNothingAskedOrChanged();

    // Back with Previous from the output options past the crest screen.
    EditStructure();
    session.project.DataChanged = false;
    // For "precomputed" the four screens reversed and the valley screen after them make five
    // forms. That size is also the limit handed to Walk, so it stops there instead of going on to
    // the screens before.
    std::vector<std::string> back(road.screens.rbegin(), road.screens.rend());
    back.push_back(road.beforeCrest);
    EXPECT_EQ(Walk("STRfrmOutputOption", "cmdPrevious", QString(road.name) + "-previous", back.size()), back);
    // A walk ended by its limit has not returned to the schematic, so Home does it and stores the
    // element.
    Press("cmdHome");
    ASSERT_TRUE(SchematicShown());
    EXPECT_EQ(Stored(), stored);
    ExpectNothingAskedOrChanged();
}

// All five roads come from the valley elevation screen, begin at the crest screen and end at the
// output options. In between, the rating road has the length screen where the integrity road has
// the material and fill screens, the precomputed road has neither and skips the inlet template,
// and the direct road takes the surface profile and condition screens in place of both templates.
INSTANTIATE_TEST_SUITE_P(
    AuxSpillway, AuxRoads,
    testing::Values(
        Road{"integrity", "aux-integrity-template.KCF", "network/roundtrip",
             {"STRfrmAScrest", "STRfrmAuxInTemplate", "STRfrmAuxExitTmp", "STRfrmAuxCross", "STRfrmMaterial",
              "STRfrmTopAndGen", "STRfrmOutputOption"},
             "STRfrmValleyElev"},
        Road{"rating", "aux-rating-template.KCF", "network/roundtrip",
             {"STRfrmAScrest", "STRfrmAuxInTemplate", "STRfrmAuxExitTmp", "STRfrmAuxCross", "STRfrmAuxLength",
              "STRfrmOutputOption"},
             "STRfrmValleyElev"},
        // ASDATA with a blank exit slope and no exit template records: the slope stays blank.
        Road{"blank-exit-slope", "template_B.KCF", "auxspillway",
             {"STRfrmAScrest", "STRfrmAuxInTemplate", "STRfrmAuxExitTmp", "STRfrmAuxCross", "STRfrmMaterial",
              "STRfrmTopAndGen", "STRfrmOutputOption"},
             "STRfrmValleyElev"},
        Road{"precomputed", "aux-precomputed-H.KCF", "network/roundtrip",
             {"STRfrmAScrest", "STRfrmAuxExitTmp", "STRfrmAuxCross", "STRfrmOutputOption"}, "STRfrmValleyElev"},
        Road{"direct", "direct_C.KCF", "auxspillway",
             {"STRfrmAScrest", "STRfrmAuxSurfProfile", "STRfrmAuxSurfCondition", "STRfrmAuxCross", "STRfrmMaterial",
              "STRfrmTopAndGen", "STRfrmOutputOption"},
             "STRfrmValleyElev"}),
    CaseNames());

TEST_F(AuxWalk, TheTemplatesShowWhatTheStructureWasStoredWith) {
    Open("aux-integrity-template.KCF");
    Show("STRfrmAScrest");
    EXPECT_EQ(TextOf("STRfrmAScrest", "txtTieIn"), "-20");
    // The exit template shows the natural ground and the fixed exit coordinate.
    Show("STRfrmAuxExitTmp");
    DataEntryView* exit = host().ViewOf("STRfrmAuxExitTmp");
    EXPECT_TRUE(exit->Widget("txtManGround")->isVisible());
    EXPECT_TRUE(exit->Widget("txtStation")->isVisible());
    EXPECT_FALSE(exit->Widget("txtExitSlope")->isVisible());
    EXPECT_EQ(TextOf("STRfrmAuxExitTmp", "txtElev"), "1002");
    Show("STRfrmAuxCross");
    EXPECT_EQ(TextOf("STRfrmAuxCross", "txtAlter(5)"), "70");
    Show("STRfrmMaterial");
    EXPECT_EQ(TextOf("STRfrmMaterial", "txtDescript"), "CLAY LOAM");
    Show("STRfrmTopAndGen");
    EXPECT_EQ(TextOf("STRfrmTopAndGen", "txtNum2"), "1");
    // Show jumps between the screens without Next, so this checks that Home stores the same block
    // from a screen in the middle of the chain.
    Press("cmdHome");
    ASSERT_TRUE(SchematicShown());
    EXPECT_EQ(Stored(), stored);
    ExpectNothingAskedOrChanged();
}

TEST_F(AuxWalk, TheDirectCoordinatesShowWhatTheStructureWasStoredWith) {
    Open("direct_C.KCF", "auxspillway");
    EXPECT_EQ(session.job.RunTypeLetter, "C");
    Show("STRfrmAuxSurfProfile");
    Snapshot("STRfrmAuxSurfProfile", "aux-profile");
    EXPECT_EQ(TextOf("STRfrmAuxSurfProfile", "txtTopsoil"), "0.5");
    EXPECT_EQ(TextOf("STRfrmAuxSurfProfile", "txtUserLabel"), "EXIT PROFILE");
    auto* profile = static_cast<AuxSurfProfileView*>(host().ViewOf("STRfrmAuxSurfProfile"));
    // Qt counts model rows and columns from 0, so this is the second row and the fifth column of
    // the table.
    EXPECT_EQ(profile->Table()->model()->index(1, 4).data().toString(), "1008");
    // From here on Next leads from screen to screen, and each ASSERT on the active form makes sure
    // that the reads after it belong to the expected screen.
    Press("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "STRfrmAuxSurfCondition");
    Snapshot("STRfrmAuxSurfCondition", "aux-conditions");
    EXPECT_EQ(TextOf("STRfrmAuxSurfCondition", "txtEnd"), "150");
    Press("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "STRfrmAuxCross");
    EXPECT_EQ(TextOf("STRfrmAuxCross", "txtAlter(2)"), "60");
    Press("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "STRfrmMaterial");
    Snapshot("STRfrmMaterial", "aux-materials-1");
    ExpectButtonsShowTheirCaptions(*host().ViewOf("STRfrmMaterial"));  // "Previous Material" whole
    EXPECT_EQ(TextOf("STRfrmMaterial", "lblNo"), "1");
    EXPECT_EQ(TextOf("STRfrmMaterial", "txtDescript"), "CLAY LOAM");
    EXPECT_TRUE(host().ViewOf("STRfrmMaterial")->Widget("txtPercent")->isVisible());
    Press("cmdNextMaterial");
    EXPECT_EQ(TextOf("STRfrmMaterial", "txtDescript"), "SANDSTONE");
    // The two materials need different boxes: txtPercent is checked for the first and txtDetach
    // for the second, so the layout has to follow the material shown.
    EXPECT_TRUE(host().ViewOf("STRfrmMaterial")->Widget("txtDetach")->isVisible());
    EXPECT_EQ(TextOf("STRfrmMaterial", "txtDetach"), "0.5");
    Snapshot("STRfrmMaterial", "aux-materials-2");
    Press("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "STRfrmTopAndGen");
    Snapshot("STRfrmTopAndGen", "aux-fills");
    DataEntryView* fills = host().ViewOf("STRfrmTopAndGen");
    EXPECT_TRUE(fills->Widget("txtNum2")->isVisible());
    EXPECT_EQ(TextOf("STRfrmTopAndGen", "txtNum2"), "2");
    qobject_cast<QAbstractButton*>(fills->Widget("tab1"))->click();
    Settle();
    EXPECT_EQ(TextOf("STRfrmTopAndGen", "txtPlastic(0)"), "5");
    Snapshot("STRfrmTopAndGen", "aux-fills-topsoil");
    Press("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "STRfrmOutputOption");
    Press("cmdNext");
    ASSERT_TRUE(SchematicShown());
    EXPECT_EQ(Stored(), stored);
    EXPECT_FALSE(session.flags.MaterialLoaded);
    ExpectNothingAskedOrChanged();
}

TEST_F(AuxWalk, TypingIntoTheTemplatesAsAUserDoes) {
    Open("aux-rating-template.KCF");
    Show("STRfrmAuxInTemplate");
    DataEntryView* inlet = host().ViewOf("STRfrmAuxInTemplate");
    QWidget* box = inlet->Widget("txtInlet");
    box->setFocus();
    // Selecting everything first makes the typed letter replace the stored value; otherwise it
    // would be added to it.
    qobject_cast<QLineEdit*>(box)->selectAll();
    Type(box, "d");
    QTest::keyClick(box, Qt::Key_Return);
    Settle();
    // On Return the letter is exchanged for its number: d leaves 4.4 in the box, and the label
    // keeps the letter as D.
    EXPECT_EQ(qobject_cast<QLineEdit*>(box)->text(), "4.4");
    EXPECT_EQ(qobject_cast<QLabel*>(inlet->Widget("lblinlet"))->text(), "D");
    // The natural ground is hidden for a rating: Enter goes on to distance #2.
    EXPECT_EQ(Focused(), inlet->Widget("txtDis2"));
    EXPECT_TRUE(session.project.DataChanged);
    QTest::keyClick(Focused(), Qt::Key_Minus);
    // The minus sign goes to distance #2, where the focus now is, and is answered with a beep.
    EXPECT_GE(fakes.messages.beeps, 1);
    Press("cmdHome");
    // The record gets the number and not the letter, and the blanks in the search text fix the
    // column it is written in.
    EXPECT_NE(Stored().find("ASINSURF  41                  4.4"), std::string::npos);
}

TEST_F(AuxWalk, TypingIntoAMaterialIsKeptWhicheverWayTheScreenIsLeft) {
    Open("direct_C.KCF", "auxspillway");
    Show("STRfrmMaterial");
    QWidget* description = host().ViewOf("STRfrmMaterial")->Widget("txtDescript");
    description->setFocus();
    qobject_cast<QLineEdit*>(description)->selectAll();
    Type(description, "SILTY");
    EXPECT_TRUE(session.project.DataChanged);
    // Away through another screen and back: the material shows what was typed.
    Show("STRfrmAuxSurfProfile");
    Show("STRfrmMaterial");
    EXPECT_EQ(TextOf("STRfrmMaterial", "txtDescript"), "SILTY");
    Press("cmdHome");
    ASSERT_TRUE(SchematicShown());
    EXPECT_NE(Stored().find("ASCOORD    1        SILTY     N"), std::string::npos);
}

TEST_F(AuxWalk, TheGridsEndTheirEntryOnTheRightButton) {
    Open("direct_C.KCF", "auxspillway");
    Show("STRfrmMaterial");
    auto* view = static_cast<AuxMaterialView*>(host().ViewOf("STRfrmMaterial"));
    GridCellEditor* grid = view->Table();
    grid->setFocus();
    grid->Grid().row = 1;
    grid->Grid().col = 5;
    // Row and column are set on the grid's data directly, so Refresh is called to bring the editor
    // to that cell before the key is sent.
    grid->Refresh();
    QTest::keyClick(grid, Qt::Key_Return);
    Settle();
    // Return in this cell ends the table: the focus moves to the button for the next material
    // instead of to another cell.
    EXPECT_EQ(QApplication::focusWidget(), view->Widget("cmdNextMaterial"));
    Show("STRfrmAuxSurfCondition");
    auto* surface = static_cast<AuxSurfConditionView*>(host().ViewOf("STRfrmAuxSurfCondition"));
    surface->Table()->setFocus();
    surface->Table()->Grid().row = 3;
    surface->Table()->Grid().col = 3;
    surface->Table()->Refresh();
    QTest::keyClick(surface->Table(), Qt::Key_C);
    // Letters work in the grid as well, each with its own number: c gives 5.6 here as d gives 4.4
    // in the inlet box.
    EXPECT_EQ(surface->Table()->Grid().Text(3, 3), "5.6");
}

TEST_F(AuxWalk, ThePlotButtonsOfTheInletTemplateAndTheSurfaceProfileOpenTheGraph) {
    Open("aux-rating-template.KCF");
    Show("STRfrmAuxInTemplate");
    ASSERT_TRUE(host().ViewOf("STRfrmAuxInTemplate")->Widget("cmdPlot")->isEnabled());
    Press("cmdPlot");
    TablePlotWindow* graph = Plots().Table();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->IsShown());
    EXPECT_EQ(graph->Plot().kind, TablePlotKind::InletTemplate);
    // Point 1 at 0, 0, distance #2, then points 3 and 4 of the template.
    EXPECT_EQ(graph->Plot().points.size(), 4u);
    EXPECT_FALSE(host().ViewOf("STRfrmAuxInTemplate")->isVisible());
    Snap(graph->SubWindow(), "plot-inlet-template");
    graph->Exit();
    Settle();
    EXPECT_EQ(host().ActiveForm(), "STRfrmAuxInTemplate");
    Press("cmdHome");

    Open("direct_C.KCF", "auxspillway");
    Show("STRfrmAuxSurfProfile");
    Press("cmdPlot");
    // The pointer is fetched again, since the earlier graph was closed by Exit and need not be the
    // same window.
    graph = Plots().Table();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->IsShown());
    EXPECT_EQ(graph->Plot().kind, TablePlotKind::SurfaceProfile);
    EXPECT_EQ(graph->Plot().points.size(), 4u);
    EXPECT_DOUBLE_EQ(graph->Plot().topsoilDepth, 0.5);
    Snap(graph->SubWindow(), "plot-surface-profile");
    graph->Exit();
    Settle();
    EXPECT_EQ(host().ActiveForm(), "STRfrmAuxSurfProfile");
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(AuxWalk, TheMaterialsPlotStoresTheMaterialShownAndPreviousTakesThePlotAway) {
    Open("direct_C.KCF", "auxspillway");
    Show("STRfrmMaterial");
    // A point typed and not yet stored by a material button reaches the plot.
    auto* view = static_cast<AuxMaterialView*>(host().ViewOf("STRfrmMaterial"));
    // Row 1 holds the stations: the value put into column 5 is found in Station[5] of material 1
    // once Plot has stored the screen.
    view->Table()->Grid().SetText(1, 5, "400");
    view->Table()->Grid().SetText(2, 5, "990");
    Press("cmdPlot");
    MaterialGraphWindow* graph = Plots().Materials();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->IsShown());
    // dataOK tells whether Plot accepted the materials: true here, and false further down for the
    // material without points.
    EXPECT_TRUE(session.screens.Get<AuxMaterialScreen>().dataOK);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(session.materials.Material(1).Station[5], "400");
    Snap(graph->SubWindow(), "plot-materials");
    // Back on the screen, Previous closes the plot and shows the cross section.
    Show("STRfrmMaterial");
    Press("cmdPrevious");
    EXPECT_EQ(Plots().Materials(), nullptr);
    EXPECT_EQ(host().ActiveForm(), "STRfrmAuxCross");
    // A material without points is reported and the screen stays.
    Show("STRfrmMaterial");
    Press("cmdAddMaterial");
    Press("cmdPlot");
    // Nothing was reported earlier in this test, so the count of one belongs to the material just
    // added. The two blanks in a row are part of the text compared next.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Material  contains no coordinate information.");
    EXPECT_FALSE(session.screens.Get<AuxMaterialScreen>().dataOK);
    EXPECT_TRUE(view->isVisible());
}

// The crest screen in its layouts and each screen of the templates, as a user sees them.
TEST_F(AuxWalk, PicturesOfTheCrestScreenAndTheTemplates) {
    Open("aux-rating-template.KCF");
    // The options are clicked on the screen object and not on the widgets, so Render has to follow
    // before a check or a picture can show them.
    auto& crest = session.screens.Get<AuxCrestScreen>();
    Show("STRfrmAScrest");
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
    // The direct option is taken back here because the screens of the template chain are shown
    // next.
    crest.Click("optTemplate");
    for (const char* form : {"STRfrmAuxInTemplate", "STRfrmAuxExitTmp", "STRfrmAuxCross", "STRfrmAuxLength"}) {
        Show(form);
        Snapshot(form, QString("screen-") + form);
    }
    Press("cmdHome");
    // A precomputed rating: its class and crest length.
    Open("aux-precomputed-H.KCF");
    Show("STRfrmAScrest");
    view = host().ViewOf("STRfrmAScrest");
    qobject_cast<QAbstractButton*>(view->Widget("tabCrest"))->click();
    Settle();
    EXPECT_TRUE(view->Widget("comRetardance")->isVisible());
    EXPECT_FALSE(view->Widget("txtTieIn")->isVisible());
    Snap(view->parentWidget(), "crest-precomputed");
    Show("STRfrmAuxExitTmp");
    Snapshot("STRfrmAuxExitTmp", "exit-precomputed");
}

}  // namespace
}  // namespace korva::test
