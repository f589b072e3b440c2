// The surface profile, surface conditions and fill screens: their Next checks, their Next and
// Previous targets as data, and the cell editing of their grids.
#include "core/auxspillway/AuxTestSupport.h"

namespace korva::test {
namespace {

class AuxScreens : public AuxTest {
  protected:
    AuxScreens() { Open(); }
    void Stations(GridModel& g, std::vector<std::string> stations, bool elevations = true) {
        for (std::size_t i = 0; i < stations.size(); ++i) {
            g.SetText(1, static_cast<int>(i) + 1, stations[i]);
            if (elevations && !stations[i].empty()) g.SetText(2, static_cast<int>(i) + 1, "1000");
        }
    }
    std::string LastMessage() { return Shown().empty() ? std::string() : Shown().back().text; }
    // Types keys into the grid at its current cell.
    GridKeyResult Keys(ScreenModel& screen, GridCellEditing& editing, GridModel& g, const std::string& keys) {
        GridKeyResult out;
        for (char k : keys) out = editing.KeyPress(g, k, screen.enterPressed);
        return out;
    }
};

TEST_F(AuxScreens, TheProfileIsCheckedOnNext) {
    struct Case {
        std::vector<std::string> stations;
        bool elevations;
        const char* message;
        int row, col;
    };
    const Case cases[] = {
        {{"0", "50", "100"}, true, "", 0, 0},
        {{"0", "50", "50"}, true, "Values must be increasing.", 1, 3},
        {{"0", "50", "", "70"}, true, "Data must be entered continuously.", 1, 3},
        {{"0", "50", "", "", "90"}, true, "Data must be entered continuously.", 1, 4},
        {{"", "50"}, true, "First entry is required for this column.", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        AuxSurfProfileScreen& p = SurfProfile();
        ClearGridCells(p.Table());
        Stations(p.Table(), c.stations, c.elevations);
        const std::size_t before = Shown().size();
        const bool passed = p.BeforeLeave(LeaveBy::Next);
        EXPECT_EQ(passed, *c.message == '\0');
        if (passed) continue;
        ASSERT_EQ(Shown().size(), before + 1);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(p.Table().row, c.row);
        EXPECT_EQ(p.Table().col, c.col);
    }
    EXPECT_EQ(Shown().back().title, "Input Data Check");
    // A station without its elevation; the first one passes without.
    AuxSurfProfileScreen& p = SurfProfile();
    ClearGridCells(p.Table());
    Stations(p.Table(), {"0", "50"}, false);
    EXPECT_FALSE(p.BeforeLeave(LeaveBy::Next));
    EXPECT_EQ(LastMessage(), "This cell must contain data.");
    EXPECT_EQ(p.Table().row, 2);
    EXPECT_EQ(p.Table().col, 2);
    // The existing surface checks nothing.
    p.Select("optExist");
    EXPECT_TRUE(p.BeforeLeave(LeaveBy::Next));
    EXPECT_EQ(p.NextTarget(), NavTarget::Show("STRfrmAuxSurfCondition"));
}

TEST_F(AuxScreens, TheProfilesPreviousFollowsTheRunTypeAndTheCrestOptions) {
    struct Case {
        const char* letter;
        const char* digit;
        bool outlet;
        const char* analysis;
        bool direct;
        bool profile;
        const char* target;
    };
    const Case cases[] = {
        {"B", "3", false, "optStabIntegrity", false, false, "STRfrmValleyElev"},
        {"B", "3", false, "optStability", false, false, "STRfrmAScrest"},
        {"I", "3", true, "optStability", false, false, "STRfrmAScrest"},
        {"C", "3", true, "optStability", true, false, "STRfrmAScrest"},
        {"C", "3", true, "optStabIntegrity", true, true, "STRfrmEmbankTemplate"},
        {"C", "3", true, "optStabIntegrity", true, false, "STRfrmAScrest"},
        {"E", "3", true, "optStabIntegrity", true, false, "STRfrmValleyElev"},
        {"A", "8", true, "optStability", true, false, "STRfrmAScrest"},
        {"B", "3", true, "optStability", true, false, ""},
        {"G", "3", true, "optStabIntegrity", false, false, "STRfrmValleyElev"},
        {"H", "3", true, "optStabIntegrity", false, false, "STRfrmAScrest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + c.digit + c.analysis);
        session.network.RootIndex = c.outlet ? kSlot : kOutletSlot;
        // The crest screen's format options switch the letters "B" and "C": the case's letter
        // is set after them.
        RunType("D", c.digit);
        Crest().Select(c.analysis);
        Crest().Select(c.direct ? "optDirect" : "optTemplate");
        RunType(c.letter, c.digit);
        Valley().Select(c.profile ? "optProfile" : "optLowPoint");
        const NavTarget want = *c.target ? NavTarget::Show(c.target) : NavTarget::Nothing();
        EXPECT_EQ(SurfProfile().PreviousTarget(), want);
    }
}

TEST_F(AuxScreens, StabilityRatingHidesTheTopsoilAndTheExistingSurface) {
    AuxSurfProfileScreen& p = SurfProfile();
    p.Select("optExist");
    Crest().Select("optStability");
    RunType("B", "9");
    p.Activate();
    EXPECT_TRUE(p.Value("optEnter"));
    EXPECT_FALSE(p.At("optExist").visible);
    EXPECT_FALSE(p.At("txtTopsoil").visible);
    EXPECT_TRUE(p.At("Frame3").visible);
    p.Click("chkBarrier");
    EXPECT_TRUE(p.At("txtBarrier").visible);
    // Enter on the option skips the hidden topsoil box.
    EXPECT_EQ(p.EnterOn("optEnter"), "txtUserLabel");
}

TEST_F(AuxScreens, TheSurfaceTableIsCheckedAndCompletedOnNext) {
    AuxSurfConditionScreen& s = Surface();
    GridModel& g = s.Table();
    auto fill = [&](std::vector<std::vector<std::string>> rows) {
        ClearGridCells(g);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                g.SetText(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c]);
    };
    fill({{"0", "100", "", "", "1"}, {"7", "200", "", "", "1"}, {"", "200", "", "", "2"}});
    EXPECT_TRUE(s.BeforeLeave(LeaveBy::Next));
    EXPECT_EQ(g.Text(2, 1), "100");
    EXPECT_EQ(g.Text(3, 1), "200");
    EXPECT_EQ(g.Text(1, 4), "0");
    EXPECT_EQ(g.Text(4, 4), "");

    fill({{"0", "100"}, {"", "200"}, {"", "150"}});
    EXPECT_FALSE(s.BeforeLeave(LeaveBy::Next));
    EXPECT_EQ(LastMessage(), "Values must be increasing.");
    EXPECT_EQ(g.Text(3, 2), "");

    fill({{"0", "100", "", "", "1"}, {"", "200", "", "", "1"}, {"", "300"}, {"", ""}, {"", "500"}});
    EXPECT_FALSE(s.BeforeLeave(LeaveBy::Next));
    EXPECT_EQ(LastMessage(), "Data required for this cell.");
    EXPECT_EQ(g.row, 4);
    EXPECT_EQ(g.col, 2);

    // The last reach may go without a maintenance code when it is a point of the profile.
    fill({{"0", "100", "", "", "1"}, {"100", "100"}});
    EXPECT_TRUE(s.BeforeLeave(LeaveBy::Next));
    fill({{"0", "100", "", "", "1"}, {"", "150"}});
    EXPECT_FALSE(s.BeforeLeave(LeaveBy::Next));
    EXPECT_EQ(g.Text(2, 4), "0");
    SurfProfile().Select("optExist");
    EXPECT_TRUE(s.BeforeLeave(LeaveBy::Next));
}

TEST_F(AuxScreens, TheMaintenanceCodeFollowsTheTableAndTheBox) {
    AuxSurfConditionScreen& s = Surface();
    RunType("B", "8");
    Upstream();
    s.Activate();
    // Hidden on a structure that is not the outlet, and its checked value still counts.
    EXPECT_FALSE(s.At("MaintenanceCheck").visible);
    s.Table().SetText(1, 1, "0");
    s.Table().SetText(1, 2, "100");
    s.Table().SetText(1, 5, "1");
    EXPECT_TRUE(s.BeforeLeave(LeaveBy::Next));
    EXPECT_EQ(session.job.MaintenanceCode, "1");
    RunType("B", "9");
    s.Activate();
    EXPECT_TRUE(s.At("MaintenanceCheck").visible);
    s.Click("MaintenanceCheck");
    EXPECT_EQ(session.job.MaintenanceCode, "");
    s.Table().SetText(1, 5, "1.0");
    session.job.MaintenanceCode = "x";
    EXPECT_TRUE(s.BeforeLeave(LeaveBy::Next));
    EXPECT_EQ(session.job.MaintenanceCode, "x");
}

TEST_F(AuxScreens, TheSurfaceGridTakesRetardanceLettersAndChainsItsStations) {
    AuxSurfConditionScreen& s = Surface();
    GridModel& g = s.Table();
    g.row = 1;
    g.col = 3;
    Keys(s, s.editing, g, "b");
    EXPECT_EQ(g.Text(1, 3), "7.6");
    g.col = 4;
    s.editing.SelectionChanged();
    EXPECT_TRUE(Keys(s, s.editing, g, "A").beep);
    EXPECT_TRUE(Keys(s, s.editing, g, "-").beep);
    g.col = 3;
    s.editing.SelectionChanged();
    Keys(s, s.editing, g, "1A");
    EXPECT_EQ(g.Text(1, 3), "1A");
    // Enter on an empty station sends the focus on and still moves the cell.
    g.col = 2;
    s.editing.SelectionChanged();
    GridKeyResult out = Keys(s, s.editing, g, "\r");
    EXPECT_TRUE(out.focusNext);
    EXPECT_EQ(g.col, 3);
    EXPECT_TRUE(s.enterPressed);
    // The last cell returns to the first reach.
    g.row = 20;
    g.col = 6;
    out = Keys(s, s.editing, g, "\r");
    EXPECT_TRUE(out.focusNext);
    EXPECT_EQ(g.row, 1);
    EXPECT_EQ(g.col, 2);
    // The chain: a reach with values begins where the one above ends.
    g.SetText(1, 2, "100");
    g.SetText(2, 4, "x");
    g.SetText(3, 1, "keep");
    s.editing.afterSelectionChange(g);
    EXPECT_EQ(g.Text(2, 1), "100");
    EXPECT_EQ(g.Text(3, 1), "keep");
}

// Enter moves the current cell on, which changes the selection as a click does: the beginnings in
// sight are chained at once, the ending typed becoming the beginning below it, and the cell Enter
// moved to stays current.
TEST_F(AuxScreens, EnterMovingThroughTheSurfaceGridChainsTheBeginnings) {
    AuxSurfConditionScreen& s = Surface();
    GridModel& g = s.Table();
    const std::vector<std::vector<std::string>> reaches = {{"0", "7.5", "5.6"}, {"7.5", "15", "4.4"}, {"15", "22.5", "5.6"}};
    for (std::size_t r = 0; r < reaches.size(); ++r)
        for (std::size_t c = 0; c < reaches[r].size(); ++c)
            g.SetText(static_cast<int>(r) + 1, static_cast<int>(c) + 1, reaches[r][c]);
    g.row = 2;
    g.col = 2;
    s.editing.SelectionChanged();
    Keys(s, s.editing, g, "16\r");
    EXPECT_EQ(g.Text(2, 2), "16");
    EXPECT_EQ(g.Text(3, 1), "16");
    EXPECT_EQ(g.row, 2);
    EXPECT_EQ(g.col, 3);
}

TEST_F(AuxScreens, TheTwoRowGridsCheckStationsAndTheirLastPoint) {
    // The surface profile empties a falling station; the materials grid keeps it.
    AuxSurfProfileScreen& p = SurfProfile();
    GridModel& g = p.Table();
    Stations(g, {"10", "20"});
    g.row = 1;
    g.col = 3;
    GridKeyResult out = Keys(p, p.editing, g, "15\r");
    EXPECT_EQ(out.message, "Values must be increasing.");
    EXPECT_EQ(g.Text(1, 3), "");
    AuxMaterialScreen& m = Materials();
    GridModel& mg = m.Table();
    Stations(mg, {"10", "20"});
    mg.row = 1;
    mg.col = 3;
    out = Keys(m, m.editing, mg, "15\r");
    EXPECT_EQ(mg.Text(1, 3), "15");
    // An empty elevation: the profile goes on to the next station, the materials end there.
    g.row = 2;
    g.col = 5;
    out = Keys(p, p.editing, g, "\r");
    EXPECT_FALSE(out.focusNext);
    EXPECT_EQ(g.col, 6);
    mg.row = 2;
    mg.col = 5;
    EXPECT_TRUE(Keys(m, m.editing, mg, "\r").focusNext);
    // The last elevation is required once its station is given.
    g.SetText(1, 21, "500");
    g.row = 2;
    g.col = 21;
    EXPECT_EQ(Keys(p, p.editing, g, "\r").message, "This cell must contain data.");
    mg.SetText(1, 21, "500");
    mg.row = 2;
    mg.col = 21;
    EXPECT_EQ(Keys(m, m.editing, mg, "\r").message, "Data required for this entry.");
    Keys(m, m.editing, mg, "7");
    out = Keys(m, m.editing, mg, "\r");
    EXPECT_TRUE(out.focusNext);
    EXPECT_EQ(mg.row, 1);
    // Insert Column shifts whole points; the last one is lost. Insert and Delete Column leave
    // the elevation of the current point current, on both grids of points.
    Stations(mg, {"1", "2", "3"});
    mg.row = 1;
    mg.col = 2;
    m.editing.InsertRow(mg);
    EXPECT_EQ(mg.Text(1, 2), "");
    EXPECT_EQ(mg.Text(1, 3), "2");
    EXPECT_EQ(mg.Text(2, 3), "1000");
    EXPECT_EQ(mg.row, 2);
    EXPECT_EQ(mg.col, 2);
    mg.row = 1;
    m.editing.DeleteRow(mg);
    EXPECT_EQ(mg.Text(1, 2), "2");
    EXPECT_EQ(mg.row, 2);
    EXPECT_EQ(mg.col, 2);
    for (bool inserting : {true, false}) {
        g.row = 1;
        g.col = 3;
        EXPECT_TRUE(inserting ? p.editing.InsertRow(g) : p.editing.DeleteRow(g));
        EXPECT_EQ(g.row, 2);
        EXPECT_EQ(g.col, 3);
    }
}

TEST_F(AuxScreens, TheFillScreenChecksNumbersAndLeadsOnByTheElement) {
    TopAndGenScreen& f = Fills();
    session.materials.MaterialCount = 3;
    f.Click("optIn(0)");
    EXPECT_TRUE(f.At("materNum(0)").visible);
    for (const auto& [text, refused] : {std::pair{"0", true}, {"3", false}, {"4", true}}) {
        f.TextEdited("materNum(0)", text);
        const LeaveOutcome out = f.Leave("materNum(0)");
        EXPECT_EQ(out.failed(), refused) << text;
        if (refused) {
            EXPECT_EQ(out.message, "The Material Number must be in the range of input materials.");
        }
    }
    f.Click("optExternal(1)");
    EXPECT_TRUE(f.TabShown(2));
    f.TextEdited("txtDry(1)", "350.5");
    EXPECT_EQ(f.Leave("txtDry(1)").message, "Dry Density must be greater than 74, and less than 351.");
    // Enter through the topsoil's last property goes on to the general fill's page.
    f.Click("optExternal(0)");
    f.SelectTab(1);
    f.KeyPress("txtRepresent(0)", '\r');
    EXPECT_EQ(f.Leave("txtRepresent(0)").focus, "txtPlastic(1)");
    EXPECT_EQ(f.CurrentTab(), 2);
    EXPECT_EQ(f.NextTarget(), NavTarget::Show("STRfrmOutputOption"));
    RunType("L", "1");
    EXPECT_EQ(f.NextTarget(), NavTarget::StoreElement());
    // The existing surface leaves both fills absent.
    SurfProfile().Select("optExist");
    f.Activate();
    EXPECT_TRUE(f.Value("optNone(0)"));
    EXPECT_FALSE(f.At("optIn(1)").visible);
    EXPECT_EQ(f.Text("txtDry(1)"), "");
}

}  // namespace
}  // namespace korva::test
