// The crest and analysis screen: its layout by outlet, run type and the structure table's
// auxiliary-spillway discharges, its option clicks and the run type letter they switch, and
// the ten screens its Next drops.
#include "core/structure/StructureTestSupport.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

class AuxCrest : public StructureTest {
  protected:
    // The structure table is loaded (as the reader loads it), with or without auxiliary-spillway
    // discharges; the crest screen is then created (load pass) and activated.
    AuxCrestScreen& Shown(bool discharges) {
        Table();
        if (discharges) FillTable({{"1000", "0", "", "0", "0"}, {"1004", "5", "", "20", "0"}, {"1008", "9", "", "80", "40"}});
        AuxCrestScreen& crest = Crest();
        crest.Activate();
        return crest;
    }
    bool Visible(const std::string& name) { return Crest().At(name).visible; }
};

struct LayoutRow {
    const char* name;
    bool root;
    const char* letter;
    const char* digit;
    bool discharges;
    const char* analysis;  // selected before the screen is shown ("" keeps the default)
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::vector<std::string> selected;
    bool crestTab;
};

void PrintTo(const LayoutRow& r, std::ostream* os) { *os << r.name; }

class CrestLayout : public AuxCrest, public testing::WithParamInterface<LayoutRow> {};

TEST_P(CrestLayout, ShowsAndSelectsByOutletRunTypeAndTableDischarges) {
    const LayoutRow& r = GetParam();
    RunType(r.letter, r.digit);
    if (!r.root) Upstream();
    Table();
    if (*r.analysis) Crest().Select(r.analysis);
    AuxCrestScreen& crest = Shown(r.discharges);
    for (const std::string& c : r.shown) EXPECT_TRUE(crest.At(c).visible) << c;
    for (const std::string& c : r.hidden) EXPECT_FALSE(crest.At(c).visible) << c;
    for (const std::string& c : r.selected) EXPECT_TRUE(crest.Value(c)) << c;
    EXPECT_EQ(crest.TabShown(AuxCrestScreen::kCrestTab), r.crestTab);
    // Whatever the layout: the precomputed rating's class and length, or the tie-in station.
    EXPECT_EQ(crest.At("Frame6").visible, crest.Value("optPrecomput"));
    EXPECT_EQ(crest.At("Frame1").visible, !crest.Value("optPrecomput"));
    // Showing the screen changes nothing of the element.
    EXPECT_FALSE(session.project.DataChanged);
}

INSTANTIATE_TEST_SUITE_P(
    AuxSpillway, CrestLayout,
    testing::Values(
        LayoutRow{"RootB2", true, "B", "2", false, "",
                  {"Option2", "Option4", "Frame3", "txtAux4", "Frame4", "optStabIntegrity"},
                  {"Option1", "optNoAnalysis", "optPrecomput", "Frame6"},
                  {"Option2", "optTemplate"},
                  true},
        LayoutRow{"RootB3", true, "B", "3", false, "",
                  {"Option1"},
                  {"Option2", "Option4", "Frame3", "optNoAnalysis", "optDirect"},
                  {"Option1"},
                  true},
        LayoutRow{"RootB2Discharges", true, "B", "2", true, "",
                  {"Option2", "optNoAnalysis", "ASElevationLabel"},
                  {"Option1", "Option4", "Frame3", "txtAux2"},
                  {"Option2"},
                  true},
        LayoutRow{"RootH1", true, "H", "1", false, "",
                  {"Option1", "optPrecomput", "Frame2"},
                  {"Option2", "Option4", "Frame3", "optNoAnalysis", "Frame6"},
                  {"Option1"},
                  true},
        LayoutRow{"RootH2Discharges", true, "H", "2", true, "",
                  {"Option2", "optNoAnalysis", "ASElevationLabel"},
                  {"Option1", "Option4", "Frame3"},
                  {"Option2"},
                  true},
        LayoutRow{"RootH2Precomputed", true, "H", "2", false, "optPrecomput",
                  {"Frame6", "comRetardance", "optPrecomput"},
                  {"Frame1", "chkBarrier"},
                  {"optPrecomput"},
                  true},
        LayoutRow{"RootC2", true, "C", "2", false, "", {"Frame4", "optDirect"}, {"Frame6"}, {"optDirect"}, false},
        LayoutRow{"RootA2", true, "A", "2", false, "", {"Frame5"}, {"optPrecomput"}, {"optTemplate"}, true},
        LayoutRow{"RootI8", true, "I", "8", false, "", {"Frame4", "Frame5"}, {"Option1"}, {"Option2"}, true},
        LayoutRow{"UpstreamB2Stability", false, "B", "2", false, "optStability",
                  {"Option2", "Option4", "Frame3"},
                  {"Option1", "txtAux2", "Frame6"},
                  {"Option2", "optStability"},
                  true},
        LayoutRow{"UpstreamC2", false, "C", "2", false, "",
                  {"optDirect"},
                  {"Frame6", "Option1"},
                  {"optDirect"},
                  false},
        LayoutRow{"UpstreamB3Discharges", false, "B", "3", true, "",
                  {"optDirect", "ASElevationLabel"},
                  {"Option1", "Frame3"},
                  {"Option2"},
                  true}),
    CaseNames());

TEST_F(AuxCrest, TheCaptionsSayAnalysisAtTheOutletAndDataElsewhere) {
    Table();
    EXPECT_EQ(Crest().At("optStability").caption, "Stability/Rating");
    EXPECT_EQ(Crest().At("Frame5").caption, "Aux. Spil. Analysis");
    session.screens.Unload(AuxCrestScreen::kFormName);
    Upstream();
    EXPECT_EQ(Crest().At("optStabIntegrity").caption, "Surface and Geology");
    EXPECT_EQ(Crest().At("optNoAnalysis").caption, "No Auxiliary Spillway Data");
    EXPECT_EQ(Crest().HelpTopic(), "html/shel4fg3.htm");
}

TEST_F(AuxCrest, TheDataFormatSwitchesRunTypeBAndCAndTheCrestTab) {
    RunType("B", "2");
    AuxCrestScreen& crest = Shown(false);
    crest.Click("optDirect");
    EXPECT_EQ(session.job.RunTypeLetter, "C");
    EXPECT_FALSE(crest.TabShown(AuxCrestScreen::kCrestTab));
    EXPECT_EQ(crest.CurrentTab(), AuxCrestScreen::kOptionsTab);
    crest.Click("optTemplate");
    EXPECT_EQ(session.job.RunTypeLetter, "B");
    EXPECT_TRUE(crest.TabShown(AuxCrestScreen::kCrestTab));
    // Other letters stay.
    RunType("H", "2");
    crest.Click("optDirect");
    EXPECT_EQ(session.job.RunTypeLetter, "H");
}

TEST_F(AuxCrest, EveryChoiceOfTheUserMarksTheDataChanged) {
    RunType("B", "2");
    AuxCrestScreen& crest = Shown(false);
    for (const char* control : {"optNoAnalysis", "optTemplate", "Option1", "Option4", "chkBarrier"}) {
        session.project.DataChanged = false;
        crest.Click(control);
        EXPECT_TRUE(session.project.DataChanged) << control;
    }
    session.project.DataChanged = false;
    crest.UserSelectItem("comCrest", 2);
    EXPECT_TRUE(session.project.DataChanged);
    session.project.DataChanged = false;
    EXPECT_TRUE(crest.KeyPress("txtBarrier", '5').accepted);
    EXPECT_TRUE(session.project.DataChanged);
}

TEST_F(AuxCrest, TheBarrierStationTakesNumbersOnlyWithinItsField) {
    AuxCrestScreen& crest = Shown(false);
    EXPECT_TRUE(crest.KeyPress("txtBarrier", '-').accepted);
    EXPECT_TRUE(crest.KeyPress("txtBarrier", '.').accepted);
    EXPECT_TRUE(crest.KeyPress("txtBarrier", 'x').beep);
    EXPECT_EQ(crest.At("txtBarrier").maxLength, 10);
    EXPECT_EQ(crest.At("txtTieIn").maxLength, 7);
    crest.Click("chkBarrier");
    EXPECT_TRUE(crest.At("txtBarrier").visible);
    crest.Click("chkBarrier");
    EXPECT_FALSE(crest.At("txtBarrier").visible);
    crest.Click("optStability");
    crest.Click("optStabIntegrity");
    EXPECT_TRUE(crest.At("txtBarrier").visible);
}

TEST_F(AuxCrest, CrestsBelowZeroAreRefusedFromTheSecondOn) {
    AuxCrestScreen& crest = Shown(false);
    for (const char* box : {"txtAux2", "txtAux3", "txtAux4"}) {
        crest.SetText(box, "-1");
        EXPECT_EQ(crest.Leave(box).message, "Crest must be greater than or equal to 0.");
        EXPECT_EQ(crest.Text(box), "");
        crest.SetText(box, "0");
        EXPECT_FALSE(crest.Leave(box).failed());
    }
    crest.SetText("txtAux1", "-1");
    EXPECT_FALSE(crest.Leave("txtAux1").failed());
    EXPECT_TRUE(crest.KeyPress("txtAux2", '-').beep);
    EXPECT_TRUE(crest.KeyPress("txtTieIn", '-').accepted);
}

TEST_F(AuxCrest, EnterMovesThroughTheTabs) {
    RunType("B", "2");
    AuxCrestScreen& crest = Shown(false);
    EXPECT_EQ(crest.EnterOn("optStabIntegrity"), "optTemplate");
    EXPECT_EQ(crest.EnterOn("optTemplate"), "txtTieIn");
    EXPECT_EQ(crest.CurrentTab(), AuxCrestScreen::kCrestTab);
    EXPECT_EQ(crest.EnterOn("tabCrest"), "optStabIntegrity");
    EXPECT_EQ(crest.EnterOn("Option2"), "txtAux1");
    // Without the crest tab, Enter goes to Next.
    crest.Click("optDirect");
    EXPECT_EQ(crest.EnterOn("optDirect"), "cmdNext");
    // The crest length list moves on at any key.
    EXPECT_EQ(crest.CrestListKey(), "cmdNext");
}

TEST_F(AuxCrest, NextAtTheOutletOfRunTypeCWithoutAnalysisDropsTheAuxiliarySpillwayScreens) {
    RunType("C", "2");
    AuxCrestScreen& crest = Shown(false);
    Screen<AuxInTemplateScreen>();
    Screen<AuxCrossScreen>();
    Embankment();
    crest.Click("optNoAnalysis");
    EXPECT_EQ(crest.NextTarget(), NavTarget::Show("STRfrmOutputOption"));
    EXPECT_TRUE(crest.BeforeLeave(LeaveBy::Next));
    EXPECT_FALSE(session.screens.IsLoaded(AuxInTemplateScreen::kFormName));
    EXPECT_FALSE(session.screens.IsLoaded(AuxCrossScreen::kFormName));
    EXPECT_FALSE(session.flags.AuxCrossLoaded);
    EXPECT_FALSE(session.flags.EmbankTemplateLoaded);
    EXPECT_TRUE(session.flags.AScrestLoaded);
    EXPECT_FALSE(session.project.UnloadingForms);
    // Under "B" nothing is dropped.
    RunType("B", "2");
    Screen<AuxCrossScreen>();
    EXPECT_TRUE(crest.BeforeLeave(LeaveBy::Next));
    EXPECT_TRUE(session.flags.AuxCrossLoaded);
}

// A new structure holds the first analysis offered from its first opening: showing the crest
// screen changes nothing. "No Auxiliary Spillway Analysis" that the records hold stays selected
// and in view wherever the layout would not offer it, and the structure stores back unchanged.
TEST_F(AuxCrest, ANewStructureHoldsTheFirstAnalysisAndAHeldNoAnalysisStays) {
    struct Case {
        bool root;
        const char* letter;
        const char* digit;
        bool offered;  // "No Auxiliary Spillway Analysis" is offered
    };
    const Case cases[] = {
        {true, "B", "3", false},  {true, "H", "4", false}, {true, "B", "4", true},
        {false, "B", "3", false}, {false, "B", "4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root ? "outlet " : "upstream ") + c.letter + c.digit);
        session.network.RootIndex = c.root ? kSlot : kOutletSlot;
        RunType(c.letter, c.digit);
        Text().clear();
        Open();
        ASSERT_TRUE(Crest().Value("optStabIntegrity"));
        session.project.DataChanged = false;
        Crest().Activate();
        EXPECT_TRUE(Crest().Value("optStabIntegrity"));
        EXPECT_EQ(Visible("optNoAnalysis"), c.offered);
        EXPECT_FALSE(session.project.DataChanged);
        // Stored with no analysis, opened and shown again: the choice stays in view.
        Crest().Select("optNoAnalysis");
        const std::string stored = Store();
        Open();
        session.project.DataChanged = false;
        Crest().Activate();
        EXPECT_TRUE(Crest().Value("optNoAnalysis"));
        EXPECT_TRUE(Visible("optNoAnalysis"));
        EXPECT_FALSE(session.project.DataChanged);
        EXPECT_EQ(Store(), stored);
    }
}

// Another analysis that the records hold where the run type and place do not offer it (a
// precomputed rating outside run type H) gives way, when the screen is shown, to the first
// analysis offered, and the element has changed. Opened and stored without the screen shown,
// it stays.
TEST_F(AuxCrest, AHeldAnalysisTheLayoutDoesNotOfferGivesWayToTheFirstOffered) {
    struct Case {
        bool root;
        const char* letter;
        const char* digit;
        const char* shown;  // the analysis selected once the screen is shown
    };
    const Case cases[] = {
        {true, "B", "2", "optStabIntegrity"},
        {false, "B", "2", "optStabIntegrity"},
        {true, "H", "2", "optPrecomput"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root ? "outlet " : "upstream ") + c.letter + c.digit);
        session.network.RootIndex = c.root ? kSlot : kOutletSlot;
        RunType(c.letter, c.digit);
        Text().clear();
        Open();
        Crest().Select("optPrecomput");
        const std::string stored = Store();
        EXPECT_EQ(Reopen(), stored);
        Open();
        ASSERT_TRUE(Crest().Value("optPrecomput"));
        session.project.DataChanged = false;
        Crest().Activate();
        EXPECT_TRUE(Crest().Value(c.shown));
        EXPECT_TRUE(Visible(c.shown));
        EXPECT_EQ(session.project.DataChanged, std::string(c.shown) != "optPrecomput");
        Store();
    }
}

TEST_F(AuxCrest, ActivatedWithoutTheStructureTableTheScreenGoes) {
    Crest();
    ASSERT_FALSE(session.flags.StructureTableLoaded);
    EXPECT_EQ(Crest().Activate(), "");
    EXPECT_FALSE(session.screens.IsLoaded(AuxCrestScreen::kFormName));
    EXPECT_FALSE(session.flags.AScrestLoaded);
}

}  // namespace
}  // namespace korva::test
