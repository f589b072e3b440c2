// The error table's walk to the field at fault on the watershed, rainfall, hydrograph and reach
// screens: for each message the checker writes about one of their fields, a double click on its
// row through the real error table window puts the focus into that field (on its tab page, on
// the cell of a table the message's row names) without a key on the way and without a message.
#include <QTableWidget>
#include <QTest>

#include "runs/ErrorTableWindow.h"
#include "screens/GridCellEditor.h"
#include "services/KeyInjector.h"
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

class ErrorTableWalkTest : public ProjectWindowTest {
  protected:
    // Checks the file, then walks each case's row and compares where the focus is.
    void WalkAll(const std::string& fixture, const std::vector<WalkCase>& cases) {
        HomeScreen& home = OpenFixture(fixture, "walk.KCF");
        home.Action("mnuCheckFile")->trigger();
        Settle();
        ASSERT_NE(window->ErrorTable(), nullptr);
        ErrorTableWindow& table = *window->ErrorTable();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 2000));
        fakes.keys.deliver = [](const std::string& keys) { SendKeys(keys); };
        for (const WalkCase& c : cases) {
            SCOPED_TRACE(c.code);
            fakes.messages.shown.clear();
            fakes.keys.sent.clear();
            table.OpenRow(RowOf(c.code));
            Settle();
            ASSERT_EQ(host().ActiveForm(), c.form);
            DataEntryView* view = host().ViewOf(c.form);
            QWidget* field = view->Widget(c.control);
            ASSERT_NE(field, nullptr);
            QWidget* focus = QApplication::focusWidget();
            EXPECT_TRUE(focus == field || field->isAncestorOf(focus))
                << (focus ? focus->objectName().toStdString() : std::string("no focus"));
            EXPECT_TRUE(field->isVisible());
            if (c.gridRow > 0) {
                auto* grid = field->findChild<GridCellEditor*>();
                ASSERT_NE(grid, nullptr);
                EXPECT_EQ(grid->Grid().row, c.gridRow);
                EXPECT_EQ(grid->Grid().col, c.gridCol);
            }
            EXPECT_TRUE(fakes.keys.sent.empty());
            EXPECT_TRUE(fakes.messages.shown.empty())
                << (fakes.messages.shown.empty() ? std::string() : fakes.messages.shown[0].text);
        }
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
}

TEST_F(ErrorTableWalkTest, DesignRunWithRunoffCoefficientsAndHydrographs) {
    // Run type A1: one rainfall page; reaches by coefficients and by a cross section.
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
}

TEST_F(ErrorTableWalkTest, StormRun) {
    // No control has the focus when the storm rainfall screen opens.
    WalkAll(Fixture("walk_F1.KCF"), {{3131, "WSDfrmStormRainfall", "txtAmount"}});
}

}  // namespace
}  // namespace korva::test
