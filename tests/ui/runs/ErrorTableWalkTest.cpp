// The error table's walk to the field at fault: for each message the checker writes about a
// field of a screen, a double click on its row through the real error table window puts the
// focus into that field (on its tab page, on the cell of a table the message's row names)
// without a key on the way and without a message. The watershed, rainfall, hydrograph and reach
// screens are walked with the checker's own messages; the structure and auxiliary-spillway
// screens with a message file that names every field number the checker reports on them.
#include <QAbstractButton>
#include <QTableWidget>
#include <QTest>
#include <fstream>
#include <iomanip>

#include "app/FileCommands.h"
#include "runs/ErrorTableWindow.h"
#include "screens/GridCellEditor.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "services/KeyInjector.h"
#include "support/QuestionLines.h"
#include "text/RecordText.h"
#include "ui/runs/RunsUiSupport.h"

namespace korva::test {
namespace {

struct WalkCase {
    int code;
    const char* form;
    const char* control;
    // The current cell of a table the message's row names; 0 for a field that is no table.
    int gridRow = 0;
    int gridCol = 0;
};

// A message about field `field` of checker screen `screen`, at row `row`, and where its double
// click must leave the focus (as WalkCase).
struct FieldCase {
    int screen;
    int field;
    int row;
    int code;
    const char* form;
    const char* control;
    int gridRow = 0;
    int gridCol = 0;
    // The material the materials screen must show; 0 for another screen.
    int material = 0;
};

class ErrorTableWalkTest : public ProjectWindowTest {
  protected:
    // Checks the file, then walks each case's row and compares where the focus is.
    void WalkAll(const std::string& fixture, const std::vector<WalkCase>& cases) {
        HomeScreen& home = OpenFixture(fixture, "walk.KCF");
        home.Action("mnuCheckFile")->trigger();
        Settle();
        ASSERT_NE(window->ErrorTable(), nullptr);
        ErrorTableWindow& table = *window->ErrorTable();
        ASSERT_NO_FATAL_FAILURE(ReadyToWalk());
        for (const WalkCase& c : cases) {
            SCOPED_TRACE(c.code);
            DoubleClick(table, RowOf(c.code));
            ExpectFocus(c.form, c.control, c.gridRow, c.gridCol);
        }
    }
    // Opens the fixture, writes its message file with one message per case about the element in
    // slot `element`, opens the error table on it and walks every row in turn.
    void WalkFields(const std::string& fixture, int element, const std::vector<FieldCase>& cases) {
        HomeScreen& home = OpenFixture(fixture, "walk.KCF");
        std::ofstream err(In("walk.err"), std::ios::binary);
        err << std::setw(5) << cases.size() << "\r\n";
        for (const FieldCase& c : cases)
            err << std::setw(10) << c.code << std::setw(10) << element << std::setw(10) << c.screen
                << std::setw(10) << c.row << std::setw(10) << c.field << "\r\n";
        err.close();
        home.Action("mnuErrorTable")->trigger();
        Settle();
        ASSERT_NE(window->ErrorTable(), nullptr);
        ErrorTableWindow& table = *window->ErrorTable();
        ASSERT_EQ(table.Grid()->rowCount(), static_cast<int>(cases.size()));
        ASSERT_NO_FATAL_FAILURE(ReadyToWalk());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const FieldCase& c = cases[i];
            SCOPED_TRACE("screen " + std::to_string(c.screen) + " field " +
                         std::to_string(c.field) + " row " + std::to_string(c.row) + " code " +
                         std::to_string(c.code));
            DoubleClick(table, static_cast<int>(i) + 1);
            Snap(window.get(), QString("error-table-walk-%1-field-%2-row-%3")
                                   .arg(c.screen)
                                   .arg(c.field)
                                   .arg(c.row));
            ExpectFocus(c.form, c.control, c.gridRow, c.gridCol);
            if (c.material > 0) {
                // The material is shown, its boundary too.
                DataEntryView* view = host().ViewOf(c.form);
                EXPECT_EQ(view->Model().At("lblNo").caption, std::to_string(c.material));
                EXPECT_EQ(view->Model().Grid("grdTable").Text(2, 1),
                          session.materials.Material(c.material).Elevation[1]);
            }
        }
    }
    void ReadyToWalk() {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 2000));
        fakes.keys.deliver = [](const std::string& keys) { SendKeys(keys); };
    }
    void DoubleClick(ErrorTableWindow& table, int row) {
        fakes.messages.shown.clear();
        fakes.keys.sent.clear();
        table.OpenRow(row);
        Settle();
    }
    // The focus is in the control on the screen shown (on the cell of a grid), no key was sent
    // and no message shown.
    void ExpectFocus(const char* form, const char* control, int gridRow, int gridCol) {
        ASSERT_EQ(host().ActiveForm(), form);
        DataEntryView* view = host().ViewOf(form);
        QWidget* field = view->Widget(control);
        ASSERT_NE(field, nullptr);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == field || field->isAncestorOf(focus))
            << (focus ? focus->objectName().toStdString() : std::string("no focus"));
        EXPECT_TRUE(field->isVisible());
        if (gridRow > 0) {
            auto* grid = field->findChild<GridCellEditor*>();
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(grid->Grid().row, gridRow);
            EXPECT_EQ(grid->Grid().col, gridCol);
        }
        EXPECT_TRUE(fakes.keys.sent.empty());
        // Leaving an element whose block holds values the run type keeps off its screens asks
        // before they go (the fakes answer Yes): the values and records named are kept for the
        // test to check.
        for (const ShownMessage& m : fakes.messages.shown) {
            if (m.title != kLostRecordTitle) {
                ADD_FAILURE() << m.title << ": " << m.text;
                continue;
            }
            LineCursor lines(m.text);
            while (!lines.AtEnd()) {
                const std::string line(lines.Pop());
                if (!QuestionsOwnLine(line) && std::find(m.records.begin(), m.records.end(), line) == m.records.end())
                    storeNamed.push_back(line);
            }
            storeNamed.insert(storeNamed.end(), m.records.begin(), m.records.end());
        }
    }
    // The values and records the stores on the walk named, in order; a walk that names none
    // checks nothing.
    std::vector<std::string> storeNamed;
    bool storeNamedChecked = false;
    void ExpectStoreNamed(const std::vector<std::string>& records) {
        storeNamedChecked = true;
        std::vector<std::string> named;
        for (const std::string& record : storeNamed) named.push_back(TrimRight(record));
        EXPECT_EQ(named, records);
    }
    void TearDown() override {
        if (!storeNamedChecked)
            for (const std::string& record : storeNamed) ADD_FAILURE() << "named on a store: " << record;
        ProjectWindowTest::TearDown();
    }
    // The table row (from 1) of the first message with the code.
    int RowOf(int code) {
        const auto& rows = session.runs.errorTable.rows;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].code == code) return static_cast<int>(i) + 1;
        ADD_FAILURE() << "no message " << code;
        return 0;
    }
    static std::string Fixture(const char* name) {
        return std::string(KORVA_TEST_DATA_DIR) + "/runs/" + name;
    }
};

TEST_F(ErrorTableWalkTest, DesignRunWithTabPagesAndTables) {
    // Run type B3: the rainfall screen opens on its auxiliary-spillway page.
    WalkAll(FaultsFixture(),
            {
                // Watershed information of the outlet structure: its design class list stands
                // between the ID and the drainage area.
                {3000, "WSDfrmWatershedInfo", "txtDrainage"},
                // Watershed data: the climate zone list has the focus when the screen opens.
                {3003, "WSDfrmWatershed", "txtCurve"},
                {2068, "WSDfrmWatershed", "txtTimeOfCon"},
                {2000, "WSDfrmWatershed", "txtClimatic"},
                {3172, "WSDfrmWatershed", "cmbClimateZone"},
                // Rainfall data: fields of both pages.
                {3173, "WSDfrmRainfall", "txtOneDay"},
                {3007, "WSDfrmRainfall", "txtSDH"},
                {3006, "WSDfrmRainfall", "txtHundred"},
                {3008, "WSDfrmRainfall", "txtFBH"},
                // Rainfall distribution table: the fifth value lies in row 1, column 5.
                {2042, "WSDfrmRainfallTable", "txtDuration"},
                {3134, "WSDfrmRainfallTable", "grdTable", 1, 5},
                // Reach cross section and reach data.
                {3126, "RCHfrmCrossSection", "grdTable", 3, 1},
                {3028, "RCHfrmReachData", "txtReachLength"},
                {3181, "RCHfrmReachData", "optCrossSection"},
            });
    // The outlet structure, left from its information screen, is stored as a walk on with Next
    // stores it: the structure table gives the pool crest and drops the auxiliary spillway's
    // discharges (the outlet of run type B3 holds none), the pool data screen empties the routing
    // elevation the digit 3 hides, and the crest screen takes the first analysis offered, which
    // keeps the valley floor; a value of its TEMPLATE record that no box holds goes. The
    // subwatershed's raintable is stored with the design storm's duration in place of the one its
    // record held.
    ExpectStoreNamed({"POOLDATA, columns 31-40: 1105, stored as 1100", "TEMPLATE, columns 51-60: 20",
                      "row 2, AS Discharge (CFS): 3", "row 3, AS Discharge (CFS): 0",
                      "row 4, AS Discharge (CFS): 6",
                      "Elevation to Start Routing, Feet: 1090", "Duration in Hours: 100, stored as 24"});
}

TEST_F(ErrorTableWalkTest, DesignRunWithRunoffCoefficientsAndHydrographs) {
    // Run type A1: one rainfall page; reaches by coefficients and by a cross section. The rainfall
    // screen offers no raintable under A1 and takes its option away as it is shown, so a store of
    // W6, whose rainfall table the messages 3132 and 3133 are about, asks before its RAINTABLE
    // records go: No keeps every element as the file holds it, and each message's screen is there
    // to walk to.
    fakes.messages.unscripted = MessageAnswer::No;
    WalkAll(Fixture("walk_A1.KCF"), {
                                        {3002, "WSDfrmWatershed", "txtCurve"},
                                        {3001, "WSDfrmWatershed", "txtTimeOfCon"},
                                        {3004, "WSDfrmRainfall", "txtOneDay"},
                                        {3005, "WSDfrmRainfall", "txtTenDay"},
                                        {3006, "WSDfrmRainfall", "txtHundred"},
                                        {3010, "WSDfrmRainfall", "txtOneDay"},
                                        {3011, "WSDfrmRainfall", "txtTenDay"},
                                        // ATT-KIN shows both coefficients; CONVEX only its first.
                                        {3029, "RCHfrmReachData", "txtXC"},
                                        {3030, "RCHfrmReachData", "txtXC"},
                                        {3182, "RCHfrmReachData", "txtXC"},
                                        {3125, "RCHfrmCrossSection", "grdTable", 1, 1},
                                        {3132, "WSDfrmRainfallTable", "txtDuration"},
                                        {3133, "WSDfrmRainfallTable", "grdTable", 1, 1},
                                        {3106, "WSDfrmHydrographTable", "txtConst"},
                                        {3108, "WSDfrmHydrographTable", "grdTable", 1, 1},
                                    });
    // W8, given by hydrographs, carries no quick return flow (named by the box that shows one
    // beside a rainfall); the convex reach no m value (named by the box ATT-KIN shows it in).
    // Each store of R4 and of W6 asks, as each keeps its block.
    const std::vector<std::string> raintable = {"RAINTABLE R6                  SHORT TABLE", "                    0.5",
                                                "ENDTABLE"};
    std::vector<std::string> named = {"m 0.3", "m 0.3"};
    named.insert(named.end(), raintable.begin(), raintable.end());
    named.insert(named.end(), raintable.begin(), raintable.end());
    named.push_back("Quick Ret. Flow, CSM: 0.0");
    ExpectStoreNamed(named);
}

TEST_F(ErrorTableWalkTest, StormRun) {
    // No control has the focus when the storm rainfall screen opens.
    WalkAll(Fixture("walk_F1.KCF"), {{3131, "WSDfrmStormRainfall", "txtAmount"}});
}

TEST_F(ErrorTableWalkTest, EveryFieldOfTheStructureAndTemplateScreens) {
    // Run type B2 at the outlet: a two-stage rectangular inlet, the centre-line profile, single
    // stability berms, the template path, two materials and external fills.
    const char* table = "STRfrmStructureTable";
    const char* pool = "STRfrmPoolData";
    const char* crest = "STRfrmAScrest";
    const char* conduit = "STRfrmPSConduit";
    const char* inlet = "STRfrmAuxInTemplate";
    const char* exit = "STRfrmAuxExitTmp";
    const char* cross = "STRfrmAuxCross";
    const char* materials = "STRfrmMaterial";
    const char* fills = "STRfrmTopAndGen";
    const char* profile = "STRfrmCenterlineProfile";
    const char* embankment = "STRfrmEmbankTemplate";
    WalkFields(Fixture("walk_structure_B2.KCF"), 1,
               {
                   // The table's columns as the screen shows them: storage before AS discharge.
                   {6, 1, 1, 3183, table, "grdTable", 1, 1},
                   {6, 3, 2, 3013, table, "grdTable", 2, 1},
                   {6, 4, 3, 3014, table, "grdTable", 3, 2},
                   {6, 5, 2, 3016, table, "grdTable", 2, 3},
                   {6, 6, 3, 3019, table, "grdTable", 3, 4},
                   {6, 7, 2, 3022, table, "grdTable", 2, 5},
                   {7, 1, 1, 3024, pool, "txtSediment"},
                   {7, 2, 1, 3025, pool, "txtPermanent"},
                   {7, 6, 1, 3197, pool, "txtElevation"},
                   {7, 7, 1, 3027, pool, "txtElevation"},
                   {7, 8, 1, 3197, pool, "txtElevation"},
                   // The analysis chosen; the crest data on their tab page.
                   {8, 1, 1, 3202, crest, "optStabIntegrity"},
                   {8, 3, 1, 3073, crest, "txtTieIn"},
                   {8, 5, 1, 3109, crest, "txtAux1"},
                   {8, 8, 1, 3199, crest, "txtAux1"},
                   // The two-stage inlet's page, then the conduit's; a rectangular conduit has a
                   // width where a circular one has its diameter.
                   {14, 1, 1, 3034, conduit, "txtLowStage"},
                   {14, 2, 1, 3036, conduit, "txtWeirLength"},
                   {14, 3, 1, 3037, conduit, "txtEntranceLoss"},
                   {14, 5, 1, 3040, conduit, "txtHighStage"},
                   {14, 6, 1, 3044, conduit, "txtOrificeHeight"},
                   {14, 7, 1, 3045, conduit, "txtOrificeWidth"},
                   {14, 8, 1, 3046, conduit, "txtNumOfConduit"},
                   {14, 9, 1, 3047, conduit, "txtLengthOfConduit"},
                   {14, 10, 1, 3048, conduit, "txtWidth"},
                   {14, 11, 1, 3049, conduit, "txtWidth"},
                   {14, 12, 1, 3050, conduit, "txtHeight"},
                   {14, 13, 1, 3051, conduit, "txtManning"},
                   {14, 14, 1, 3052, conduit, "txtHGL"},
                   {16, 1, 1, 3072, "STRfrmValleyElev", "txtElevation"},
                   // Field 6 is the checker's number of a retardance warning of the inlet channel.
                   {17, 1, 1, 3075, inlet, "txtInlet"},
                   {17, 2, 1, 3076, inlet, "txtNatural"},
                   {17, 3, 1, 3077, inlet, "txtDis2"},
                   {17, 5, 4, 3078, inlet, "txtDep4"},
                   {17, 6, 1, 2055, inlet, "txtInlet"},
                   {17, 10, 1, 3080, inlet, "txtStation"},
                   {17, 11, 1, 3081, inlet, "txtElev"},
                   // A fixed exit coordinate hides the slope: its option.
                   {18, 1, 1, 3208, exit, "chkExit"},
                   {18, 2, 1, 3206, exit, "txtTopsoilDepth"},
                   {18, 3, 1, 3083, exit, "optSlope"},
                   {18, 4, 1, 3084, exit, "txtStation"},
                   {18, 5, 1, 3200, exit, "txtElev"},
                   {18, 6, 1, 3086, exit, "txtManExit"},
                   {18, 7, 1, 3102, exit, "txtManGround"},
                   {18, 8, 2, 3087, exit, "txtVegExit"},
                   {18, 9, 2, 3087, exit, "txtVegGround"},
                   {18, 10, 3, 3088, exit, "txtMaintExit"},
                   {18, 11, 3, 3088, exit, "txtMaintGround"},
                   {18, 12, 4, 3090, exit, "txtPotExit"},
                   {18, 13, 4, 3090, exit, "txtPotGround"},
                   {18, 14, 5, 3091, exit, "txtTopExit"},
                   // The outlet's alternate bottom widths.
                   {19, 1, 1, 3092, cross, "txtSide"},
                   {19, 2, 1, 3093, cross, "txtAlter(1)"},
                   {19, 3, 1, 3187, cross, "txtAlter(1)"},
                   // A material row brings its material forward; the boundary's row is its point.
                   {20, 1, 1, 3196, materials, "txtDescript", 0, 0, 1},
                   {20, 2, 2, 2066, materials, "txtPlastic", 0, 0, 2},
                   {20, 3, 1, 2032, materials, "txtDry", 0, 0, 1},
                   {20, 4, 2, 3096, materials, "txtHead", 0, 0, 2},
                   {20, 5, 1, 3098, materials, "txtPercent", 0, 0, 1},
                   {20, 6, 2, 3099, materials, "txtDetach", 0, 0, 2},
                   {20, 7, 1, 3100, materials, "txtRepresent", 0, 0, 1},
                   {20, 8, 3, 3103, materials, "grdTable", 1, 3},
                   {20, 9, 2, 3104, materials, "grdTable", 2, 2},
                   // A point beyond the boundary's last column: the last.
                   {20, 9, 30, 3104, materials, "grdTable", 2, 21},
                   // Rows 3 and 4 are the external topsoil and general fill, each on its page;
                   // an in-place material's row is the materials screen's.
                   {21, 4, 3, 3094, fills, "txtPlastic(0)"},
                   {21, 4, 4, 3094, fills, "txtPlastic(1)"},
                   {21, 4, 1, 3094, materials, "txtPlastic", 0, 0, 1},
                   {21, 5, 1, 3205, fills, "optExternal(1)"},
                   // Distances above elevations; the messages name no point.
                   {28, 1, 1, 3154, profile, "grdTable", 1, 1},
                   {28, 3, 1, 3155, profile, "grdTable", 1, 1},
                   {28, 4, 1, 3157, profile, "grdTable", 2, 1},
                   {29, 1, 1, 3158, embankment, "txtCrown"},
                   {29, 3, 1, 2044, embankment, "txtWave"},
                   {29, 4, 1, 3159, embankment, "txtUp"},
                   {29, 5, 1, 3160, embankment, "txtDown"},
                   {29, 6, 1, 3161, embankment, "txtUp2"},
                   {29, 7, 1, 3162, embankment, "txtDown2"},
                   // A single berm's height.
                   {29, 8, 1, 3163, embankment, "txtUp3"},
               });
    // Run type B2 has no principal spillway: the outlet's quick return flow, climatic index and
    // one-day and ten-day rainfalls go.
    ExpectStoreNamed({"Quick Ret. Flow, CSM: 0.5", "Climatic Index: 1.0", "One Day Rainfall: 4.5", "Ten Day Rainfall: 8.0"});
}

TEST_F(ErrorTableWalkTest, EveryFieldOfTheChannelLengthsOfARating) {
    WalkFields(CheckerFixture("template_spillway.KCF"), 1,
               {
                   {23, 1, 1, 3127, "STRfrmAuxLength", "txtInlet"},
                   {23, 2, 1, 3129, "STRfrmAuxLength", "txtExit"},
               });
    // Run type B2: the outlet's quick return flow goes, and the principal spillway's crest
    // follows the structure table, as the walk with Next through that table gives it.
    ExpectStoreNamed({"POOLDATA, columns 31-40: 1188, stored as 1180", "Quick Ret. Flow, CSM: 1"});
}

TEST_F(ErrorTableWalkTest, EveryFieldOfTheHoodInlet) {
    // Run type H5: a hood inlet with a bent pipe, its fields counted as screen 15.
    const char* conduit = "STRfrmPSConduit";
    WalkFields(std::string(KORVA_TEST_DATA_DIR) + "/structure/walk_H.KCF", 1,
               {
                   {14, 1, 1, 3054, conduit, "txtElevationOfCrest"},
                   {15, 2, 1, 3048, conduit, "txtDiameterOfConduitHood"},
                   {15, 3, 1, 3058, conduit, "txtWeirCoef"},
                   {15, 4, 1, 3060, conduit, "txtEntranceCoefficient"},
                   {15, 5, 1, 3062, conduit, "txtHorizInToBen"},
                   {15, 6, 1, 3063, conduit, "txtElevationOfBend"},
                   {15, 7, 1, 3065, conduit, "txtHorizBenToOut"},
                   {15, 8, 1, 3066, conduit, "txtElevationOfOutlet"},
                   {15, 9, 1, 3068, conduit, "txtHorizInToBen"},
                   {15, 10, 1, 3052, conduit, "txtHGL"},
               });
}

TEST_F(ErrorTableWalkTest, EveryFieldOfTheDirectCoordinateScreens) {
    // Run type C3 at the outlet: the entered surface profile and the surface conditions.
    const char* profile = "STRfrmAuxSurfProfile";
    const char* surface = "STRfrmAuxSurfCondition";
    WalkFields(std::string(KORVA_TEST_DATA_DIR) + "/auxspillway/direct_C.KCF", 1,
               {
                   {26, 1, 1, 3207, profile, "txtTopsoil"},
                   {26, 3, 1, 3135, profile, "grdTable", 1, 1},
                   {26, 3, 2, 3142, profile, "grdTable", 1, 1},
                   {26, 4, 1, 3136, profile, "grdTable", 2, 1},
                   // Field 1 is the channel's end, and the checker's number of the retardance
                   // curve index too (the table's third column).
                   {27, 1, 1, 3137, surface, "txtEnd"},
                   {27, 1, 2, 3147, surface, "grdTable", 2, 3},
                   {27, 2, 1, 3139, surface, "txtDiaSurface"},
                   {27, 3, 2, 3143, surface, "grdTable", 2, 1},
                   {27, 4, 1, 3144, surface, "grdTable", 1, 2},
                   {27, 6, 2, 3149, surface, "grdTable", 2, 4},
                   {27, 7, 1, 3150, surface, "grdTable", 1, 5},
                   {27, 8, 2, 3152, surface, "grdTable", 2, 6},
               });
}

TEST_F(ErrorTableWalkTest, FieldsTheLayoutHidesOrNoScreenPlaces) {
    // Run type B3 at the outlet: a single-stage circular inlet and a 5-column structure table.
    const char* conduit = "STRfrmPSConduit";
    WalkFields(std::string(KORVA_TEST_DATA_DIR) + "/structure/walk_B.KCF", 1,
               {
                   {14, 1, 1, 3032, conduit, "txtPrincipalCrest"},
                   {14, 10, 1, 3048, conduit, "txtDiameterOfConduit"},
                   // The width of a rectangular conduit fills the diameter's record field.
                   {14, 11, 1, 3049, conduit, "txtDiameterOfConduit"},
                   // A single-stage inlet has no orifice: the focus stays where the screen puts it.
                   {14, 6, 1, 3044, conduit, "txtPrincipalCrest"},
                   // No AS discharge column in this layout: the row's first cell.
                   {6, 7, 2, 3022, "STRfrmStructureTable", "grdTable", 2, 1},
               });
}

// A run type B3 file whose outlet structure holds a routing elevation that the run type does
// not use: the checker finds it below the crest and the error table shows the pool data screen,
// where that box is hidden and emptied. Stored from there and saved, the file checks without
// the message.
TEST_F(ErrorTableWalkTest, ARoutingElevationTheRunTypeHidesLeavesTheFileFromItsScreen) {
    HomeScreen& home = OpenFixture(Fixture("hidden_routing_B3.KCF"), "walk.KCF");
    home.Action("mnuCheckFile")->trigger();
    Settle();
    ASSERT_NE(window->ErrorTable(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ReadyToWalk());
    DoubleClick(*window->ErrorTable(), RowOf(3197));
    ASSERT_EQ(host().ActiveForm(), "STRfrmPoolData");
    DataEntryView* pool = host().ViewOf("STRfrmPoolData");
    EXPECT_FALSE(pool->Widget("txtElevation")->isVisible());
    EXPECT_EQ(pool->Model().Text("txtElevation"), "");
    EXPECT_TRUE(session.project.DataChanged);
    qobject_cast<QAbstractButton*>(pool->Widget("cmdHome"))->click();
    Settle();
    const std::string stored = session.elements.ElementText[1];
    EXPECT_NE(stored.find("GO,DESIGN QL        TYPE2     24                            \r\n"),
              std::string::npos)
        << stored;

    // Checked again: saved first, then no message about the routing elevation.
    fakes.messages.shown.clear();
    fakes.messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    fakes.files.answers = {In("walk.KCF")};
    home.Action("mnuCheckFile")->trigger();
    Settle();
    EXPECT_EQ(ReadFileBytes(In("walk.KCF")).value_or("").find("1001"), std::string::npos);
    for (const auto& row : session.runs.errorTable.rows)
        EXPECT_NE(row.code, 3197);
    EXPECT_FALSE(session.runs.errorTable.rows.empty());
}

// A store that the question confirms changes the file as an edit does. The crest screen that
// the error table opens, left with nothing typed, stores the structure without the one-day and
// ten-day rainfalls that the run type hides: Yes leaves a file that Check File, Build File and
// Exit offer to save, where the file on disk still holds them. The element stored again as it
// now is marks nothing (nor does a walk with Next of a file stored as it was: the example
// project's walk).
TEST_F(ErrorTableWalkTest, AStoreTheQuestionConfirmsMarksTheFileChanged) {
    HomeScreen& home = OpenFixture(std::string(KORVA_TEST_DATA_DIR) + "/build/single/input/single.KCF", "single.KCF");
    EXPECT_FALSE(session.project.DataChanged);
    home.Action("mnuCheckFile")->trigger();
    Settle();
    ASSERT_NE(window->ErrorTable(), nullptr);
    ASSERT_NO_FATAL_FAILURE(ReadyToWalk());
    DoubleClick(*window->ErrorTable(), RowOf(3073));
    ASSERT_EQ(host().ActiveForm(), "STRfrmAScrest");
    EXPECT_FALSE(session.project.DataChanged);
    fakes.messages.answers = {MessageAnswer::Yes};
    qobject_cast<QAbstractButton*>(host().ViewOf("STRfrmAScrest")->Widget("cmdHome"))->click();
    Settle();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_NE(fakes.messages.shown[0].text.find("One Day Rainfall: 4.0"), std::string::npos)
        << fakes.messages.shown[0].text;
    EXPECT_TRUE(session.project.DataChanged);
    const std::string stored = session.elements.ElementText[1];

    // Each command that reads the file from disk offers to save it first.
    const struct {
        const char* action;
        const char* question;
    } commands[] = {
        {"mnuCheckFile", "Do you want to save changes to the current file before checking integrity?"},
        {"mnuBuildFile", "Do you want to save changes to the current file before building?"},
    };
    for (const auto& command : commands) {
        fakes.messages.shown.clear();
        fakes.messages.answers = {MessageAnswer::No};
        home.Action(command.action)->trigger();
        Settle();
        ASSERT_FALSE(fakes.messages.shown.empty()) << command.action;
        EXPECT_EQ(fakes.messages.shown[0].text, command.question);
        EXPECT_TRUE(session.project.DataChanged) << command.action;
    }
    fakes.messages.shown.clear();
    fakes.messages.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(AskToSaveChanges(session, SaveQuestion::BeforeExit));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Do you want to save changes to the current file before exiting?");

    // Stored again as it now is, the element changes nothing more.
    session.project.DataChanged = false;
    fakes.messages.shown.clear();
    ASSERT_TRUE(StoreElementUnchanged(session, 1));
    EXPECT_EQ(session.elements.ElementText[1], stored);
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_FALSE(session.project.DataChanged);
}

// An outlet given by entered hydrographs, none entered yet, under the principal-spillway boxes:
// the checker finds no curve number, and the error table brings the user to its box on "Watershed
// Data", shown and enabled, while "Enter Hydrograph(s)" stays chosen. The curve number typed gives
// the outlet's WSDATA its long form, which opens again as the rainfall: the store names the
// choice it changes, and Yes stores the element as it opens again.
TEST_F(ErrorTableWalkTest, ACurveNumberTypedBesideHydrographsNoneYetNamesTheChoiceTheStoreChanges) {
    WalkAll(std::string(KORVA_TEST_DATA_DIR) +
                "/network/settle/hydrographs-none-yet-under-the-principal-spillway-boxes.KCF",
            {{3002, "WSDfrmWatershed", "txtCurve"}});
    EXPECT_TRUE(session.screens.Get<WatershedInfoScreen>().Value("optEnterHydrograph"));
    DataEntryView* data = host().ViewOf("WSDfrmWatershed");
    QWidget* curve = data->Widget("txtCurve");
    ASSERT_TRUE(curve->isVisible() && curve->isEnabled());
    QTest::keyClicks(curve, "75");
    fakes.messages.shown.clear();
    fakes.messages.answers = {MessageAnswer::Yes};
    QTest::mouseClick(qobject_cast<QAbstractButton*>(data->Widget("cmdHome")), Qt::LeftButton);
    Settle();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, kLostRecordTitle);
    const std::string& text = fakes.messages.shown[0].text;
    EXPECT_EQ(text.substr(0, text.find("Store the element")),
              "The screens of the Structure \"DH\" hold a value that is not stored:\n"
              "On the \"Watershed Information\" screen:\n"
              "Hydrologic Data Options: Enter Hydrograph(s), stored as Enter Rainfall\n");
    const std::string stored = session.elements.ElementText[1];
    EXPECT_NE(stored.find("WSDATA    5A101     75        1.5"), std::string::npos) << stored;
    // Opened again, the element is given by the rainfall.
    ASSERT_TRUE(LoadElementRecords(session, 1, kStructure));
    EXPECT_TRUE(session.screens.Get<WatershedInfoScreen>().Value("optEnterRainfall"));
    UpdateElementRecords(session, 1, kStructure);
}

}  // namespace
}  // namespace korva::test
