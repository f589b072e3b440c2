// Tab orders of the data-entry screens: from the field that has the focus when the screen opens,
// Tab visits the screen's controls in its tab order, passing those that are hidden or disabled
// in the layout at hand, and comes back to the first. The structure and auxiliary-spillway
// screens keep the orders they were given; the watershed, rainfall, hydrograph and reach
// screens follow the fields as the input checker numbers them.
#include <QAbstractButton>

#include "screens/GridCellEditor.h"
#include "screens/structure/SpillwayTypeScreen.h"
#include "ui/structure/StructureWalkSupport.h"

namespace korva::test {
namespace {

using Names = std::vector<std::string>;

class TabOrderTest : public StructureWalk {
  protected:
    // The control a widget of the view stands for: a grid's cells are its grid; the tab in
    // front of a tab strip is the strip.
    static std::string ControlOf(DataEntryView* view, QWidget* w) {
        if (!w) return "(none)";
        if (auto* grid = qobject_cast<GridCellEditor*>(w)) return grid->GridName();
        std::string name = view->NameOf(w);
        if (qobject_cast<QAbstractButton*>(w) && name.rfind("tab", 0) == 0) return "SSTab1";
        return name.empty() ? w->metaObject()->className() : name;
    }
    // Whether the control can take the focus in the layout at hand.
    static bool Focusable(DataEntryView* view, const std::string& name) {
        if (name == "SSTab1") return true;
        QWidget* w = view->Widget(name);
        return w && w->isVisible() && w->isEnabled();
    }
    // Shows the screen, then Tabs from the field with the focus until it comes back: the
    // controls on the way, from that field on, against `order` less what cannot take the focus.
    void ExpectOrder(const std::string& form, const Names& order) {
        SCOPED_TRACE(form);
        host().ShowScreen(form);
        Settle();
        ASSERT_EQ(host().ActiveForm(), form);
        DataEntryView* view = host().ViewOf(form);
        QWidget* start = QApplication::focusWidget();
        if (!start || !view->isAncestorOf(start)) {
            // A screen that leaves the focus where the toolkit puts it.
            QTest::keyClick(view, Qt::Key_Tab);
            start = QApplication::focusWidget();
        }
        ASSERT_NE(start, nullptr);
        Names walked{ControlOf(view, start)};
        for (int i = 0; i < 60; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            Settle();
            if (QApplication::focusWidget() == start) break;
            walked.push_back(ControlOf(view, QApplication::focusWidget()));
        }
        Names expected;
        for (const std::string& name : order)
            if (Focusable(view, name)) expected.push_back(name);
        auto first = std::find(expected.begin(), expected.end(), walked.front());
        ASSERT_NE(first, expected.end()) << walked.front();
        std::rotate(expected.begin(), first, expected.end());
        EXPECT_EQ(walked, expected);
        fakes.messages.shown.clear();
    }
    void EditElement(int slot) {
        session.network.Select(slot);
        schematic().EditElement();
        Settle();
    }
};

const Names kStructureTable = {"txtStructureID", "txtTitle", "grdTable", "cmdNext",
                               "cmdPrevious",    "cmdHome",  "cmdHelp",  "cmdPlot"};
const Names kSpillwayType = {"optSingleCir", "optSingleRec", "optTwoCir", "optTwoRec", "optHood",
                             "cmdNext",      "cmdPrevious",  "cmdHome",   "cmdHelp",   "optNone"};
const Names kConduit = {"txtPrincipalCrest",
                        "optElevation",
                        "optInches",
                        "optAcreFeet",
                        "txtWeirLength",
                        "txtEntranceLoss",
                        "txtHighStage",
                        "txtLowStage",
                        "txtOrificeHeight",
                        "txtElevationOfCrest",
                        "txtDiameterOfConduitHood",
                        "txtWeirCoef",
                        "txtEntranceCoefficient",
                        "txtOrificeWidth",
                        "txtNumOfConduit",
                        "txtLengthOfConduit",
                        "txtDiameterOfConduit",
                        "txtManning",
                        "txtHGL",
                        "txtWidth",
                        "txtHorizInToBen",
                        "txtElevationOfBend",
                        "txtHorizBenToOut",
                        "txtElevationOfOutlet",
                        "txtHeight",
                        "optBendInPipe",
                        "optStraightPipe",
                        "cmdNext",
                        "cmdPrevious",
                        "cmdHome",
                        "cmdHelp",
                        "SSTab1"};
const Names kPoolData = {"txtSediment",  "txtPermanent", "optElevation", "optInches", "optAcre",
                         "txtElevation", "cmdNext",      "cmdPrevious",  "cmdHome",   "cmdHelp"};
const Names kCenterline = {"txtAdjust",   "txtTitle", "grdTable", "cmdNext",
                           "cmdPrevious", "cmdHome",  "cmdHelp",  "cmdPlot"};
const Names kOutputOptions = {"chkListTable",    "chkDetailList",    "chkDetailHydrograph",
                              "chkFileOfInflow", "chkFileOfOutflow", "chkFileOfRating",
                              "chkTable",        "opt10Column",      "opt12Column",
                              "cmdNext",         "cmdPrevious",      "cmdHome",
                              "Command3"};
const Names kMaterials = {
    "txtDescript",    "txtPlastic",      "txtDry",         "txtHead",           "optPercent",
    "txtPercent",     "optDetach",       "txtDetach",      "txtRepresent",      "grdTable",
    "cmdPreMaterial", "cmdNextMaterial", "cmdAddMaterial", "cmdInsertMaterial", "cmdDeleteMaterial",
    "cmdNext",        "cmdPrevious",     "cmdHome",        "cmdHelp",           "cmdPlot"};

TEST_F(TabOrderTest, StructureScreensKeepTheirGivenOrders) {
    OpenFixture("walk_B.KCF");
    EditStructure();
    ExpectOrder("STRfrmStructureTable", kStructureTable);
    ExpectOrder("STRfrmPoolData", kPoolData);
    ExpectOrder("STRfrmSpillwayType", kSpillwayType);
    ExpectOrder("STRfrmCenterlineProfile", kCenterline);
    ExpectOrder("STRfrmOutputOption", kOutputOptions);
    // Each spillway type lays the conduit screen out anew; both of its pages.
    for (const char* type : {"optSingleCir", "optSingleRec", "optTwoCir", "optTwoRec", "optHood"}) {
        SCOPED_TRACE(type);
        session.screens.Get("STRfrmSpillwayType")->Select(type);
        for (const char* tab : {"tabInlet", "tabConduit"}) {
            host().ShowScreen("STRfrmPSConduit");
            Settle();
            static_cast<QAbstractButton*>(host().ViewOf("STRfrmPSConduit")->Widget(tab))->click();
            Settle();
            ExpectOrder("STRfrmPSConduit", kConduit);
        }
    }
}

TEST_F(TabOrderTest, NoPrincipalSpillwayComesAfterTheButtons) {
    OpenFixture("walk_H.KCF");
    EditStructure();
    // Digit 4 (no principal-spillway design) offers "No Principal Spillway".
    session.job.RunTypeDigit = "4";
    ExpectOrder("STRfrmSpillwayType", kSpillwayType);
    EXPECT_TRUE(host().ViewOf("STRfrmSpillwayType")->Widget("optNone")->isVisible());
}

TEST_F(TabOrderTest, MaterialsKeepTheirGivenOrder) {
    OpenFixture("direct_C.KCF", "auxspillway");
    EditStructure();
    ExpectOrder("STRfrmMaterial", kMaterials);
}

TEST_F(TabOrderTest, WatershedAndReachScreensFollowTheCheckersFields) {
    OpenFixture("Example.KCF", "../../data/Example");
    EditElement(4);  // a subwatershed, run type A1
    ExpectOrder("WSDfrmWatershed",
                {"optTime", "cmbClimateZone", "txtTimeOfCon", "optLength", "txtWSLength",
                 "txtWSSlope", "txtCurve", "txtBaseFlow", "txtQuickRet", "txtClimatic", "cmdLookUp",
                 "cmdNext", "cmdPrevious", "cmdHome", "cmdHelp"});
    host().StoreElementAndShowSchematic();
    Settle();

    OpenFixture("faults.KCF", "runs");
    EditElement(2);  // the subwatershed, run type B3
    ExpectOrder("WSDfrmWatershedInfo",
                {"txtWatershedId",   "txtDrainage",        "optSquareMile",  "optAcre",
                 "cmbDesignClass",   "txtComments(0)",     "txtComments(1)", "txtComments(2)",
                 "txtComments(3)",   "txtComments(4)",     "txtComments(5)", "txtComments(6)",
                 "optEnterRainfall", "optEnterHydrograph", "optComputeAC",   "optEnterAC",
                 "cmdNext",          "cmdPrevious",        "cmdHome",        "cmdHelp"});
    const Names rainfall = {"optRainfall", "optRunoff",        "txtOneDay",      "txtTenDay",
                            "txtHundred",  "txtSDH",           "txtFBH",         "txtFBHQ47",
                            "txtPMP",      "optInches",        "optPercentages", "optStandard",
                            "cmbStandard", "optEnterRainfall", "txtDuration",    "cmdNext",
                            "cmdPrevious", "cmdHome",          "cmdHelp",        "SSTab1"};
    ExpectOrder("WSDfrmRainfall", rainfall);
    static_cast<QAbstractButton*>(host().ViewOf("WSDfrmRainfall")->Widget("tabPrincipal"))->click();
    Settle();
    ExpectOrder("WSDfrmRainfall", rainfall);
    ExpectOrder("WSDfrmRainfallTable", {"txtID", "txtDuration", "txtTitle", "grdTable", "cmdNext",
                                        "cmdPrevious", "cmdHome", "cmdHelp", "cmdPlot"});

    host().StoreElementAndShowSchematic();
    Settle();
    EditElement(3);  // the reach
    ExpectOrder("RCHfrmReachData",
                {"cmbRoutingMethod", "txtReachLength", "txtValleyLength", "optCrossSection",
                 "optCoefficients", "txtXC", "txtM", "txtBankFull", "txtLowGround", "txtBaseFlow",
                 "cmdNext", "cmdPrevious", "cmdHome", "cmdHelp"});
    ExpectOrder("RCHfrmCrossSection", {"chkDetailedOutput", "grdTable", "cmdNext", "cmdPrevious",
                                       "cmdHome", "cmdHelp", "cmdPlot"});
}

TEST_F(TabOrderTest, StormAndHydrographScreensFollowTheCheckersFields) {
    OpenFixture("walk_F1.KCF", "runs");
    EditElement(1);
    ExpectOrder("WSDfrmStormRainfall",
                {"optStandard", "cmbStandard", "txtAmount", "txtDuration", "optEnterRainfall",
                 "cmdNext", "cmdPrevious", "cmdHome", "cmdHelp"});
    host().StoreElementAndShowSchematic();
    Settle();

    OpenFixture("walk_A1.KCF", "runs");
    EditElement(8);  // a subwatershed given by its hydrograph
    ExpectOrder(
        "WSDfrmHydrographTable",
        {"txtTitle", "txtConst", "optConst", "optVariable", "grdTable", "txtDesired", "cmdConvert",
         "varTable", "txtQuickRet", "cmdNext", "cmdPrevious", "cmdHome", "cmdHelp", "cmdPlot"});
}

}  // namespace
}  // namespace korva::test
