// Structures opened from the schematic and walked through their screens with Next: the chain
// of each run type, the screens' flags, the records stored on the way back, and every value of
// a reopened structure in place.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTimer>

#include "app/FileCommands.h"
#include "elements/SaveDispatcher.h"
#include "files/FileIo.h"
#include "network/ControlFileCodec.h"
#include "screens/GridCellEditor.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/structure/PSConduitScreen.h"
#include "screens/structure/PoolDataScreen.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/structure/StructureTableView.h"
#include "ui/structure/StructureWalkSupport.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

struct WalkCase {
    const char* file;
    std::vector<std::string> chain;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << "run type " << std::string(c.file).substr(5, 1); }

class StructureWalkByRunType : public StructureWalk, public testing::WithParamInterface<WalkCase> {};

TEST_P(StructureWalkByRunType, FromTheSchematicThroughTheChainAndBackWithTheSameRecords) {
    const WalkCase& c = GetParam();
    OpenFixture(c.file);
    const std::string before = Stored();
    const std::string id = session.elements.ElementID[1];
    EditStructure();
    ASSERT_EQ(host().ActiveForm(), "WSDfrmWatershedInfo");
    EXPECT_FALSE(SchematicShown());
    EXPECT_EQ(WalkWithNext(QString("walk") + c.file[5]), c.chain);
    ASSERT_TRUE(SchematicShown());
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(session.elements.ElementID[1], id);
    EXPECT_EQ(session.network.Node(1).tooltip, "Structure : " + id);
    // The flags that outlive the element stay set; the others are cleared with its screens.
    EXPECT_TRUE(session.flags.PoolDataLoaded);
    EXPECT_FALSE(session.flags.StructureTableLoaded);
    EXPECT_FALSE(session.flags.ValleyElevLoaded);
    EXPECT_FALSE(session.screens.IsLoaded(PoolDataScreen::kFormName));
    EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text;
}

INSTANTIATE_TEST_SUITE_P(
    Structure, StructureWalkByRunType,
    testing::Values(
        WalkCase{"walk_A.KCF",
                 {"WSDfrmWatershedInfo", "STRfrmStructureTable", "WSDfrmWatershed", "WSDfrmRainfall", "STRfrmPoolData",
                  "STRfrmSpillwayType", "STRfrmPSConduit", "STRfrmOutputOption"}},
        // No auxiliary-spillway analysis: from the crest screen to the output options.
        WalkCase{"walk_B.KCF",
                 {"WSDfrmWatershedInfo", "STRfrmStructureTable", "WSDfrmWatershed", "WSDfrmRainfall", "STRfrmPoolData",
                  "STRfrmSpillwayType", "STRfrmPSConduit", "STRfrmValleyElev", "STRfrmAScrest", "STRfrmOutputOption"}},
        WalkCase{"walk_H.KCF",
                 {"WSDfrmWatershedInfo", "STRfrmStructureTable", "WSDfrmWatershed", "WSDfrmRainfall", "STRfrmPoolData",
                  "STRfrmSpillwayType", "STRfrmPSConduit", "STRfrmValleyElev", "STRfrmAScrest", "STRfrmOutputOption"}},
        // Run type L: the coordinate path through every auxiliary-spillway screen it takes.
        WalkCase{"walk_L.KCF",
                 {"WSDfrmWatershedInfo", "WSDfrmHydrographTable", "STRfrmValleyElev", "STRfrmAuxSurfProfile",
                  "STRfrmAuxSurfCondition", "STRfrmAuxCross", "STRfrmMaterial", "STRfrmTopAndGen"}}),
    CaseNames());

TEST_F(StructureWalk, AReopenedStructureShowsItsValuesInPlace) {
    OpenFixture("walk_B.KCF");
    EditStructure();
    Press("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "STRfrmStructureTable");
    auto* table = static_cast<StructureTableView*>(host().ViewOf("STRfrmStructureTable"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(table->Widget("txtStructureID"))->text(), "DB");
    EXPECT_EQ(table->Table()->model()->index(1, 4).data().toString(), "60");
    Snap(table, "structure-table-with-data");
    // An edit on the way: the table's title.
    auto* title = qobject_cast<QLineEdit*>(table->Widget("txtTitle"));
    title->setFocus();
    title->selectAll();
    Type(title, "EDITED");
    Settle();
    EXPECT_TRUE(session.project.DataChanged);
    Press("cmdHome");
    ASSERT_TRUE(SchematicShown());
    EXPECT_NE(Stored().find("STRUCTURE DB        EDITED\r\n"), std::string::npos);
    // Opened again, every screen holds the element's values.
    EditStructure();
    host().ShowScreen("STRfrmPSConduit");
    Settle();
    auto& conduit = session.screens.Get<PSConduitScreen>();
    EXPECT_EQ(conduit.Text("txtPrincipalCrest"), "1003");
    EXPECT_EQ(conduit.Text("txtDiameterOfConduit"), "36");
    auto* crest = qobject_cast<QLineEdit*>(host().ViewOf("STRfrmPSConduit")->Widget("txtPrincipalCrest"));
    ASSERT_NE(crest, nullptr);
    EXPECT_EQ(crest->text(), "1003");
    EXPECT_TRUE(crest->isVisible());
    EXPECT_EQ(host().ViewOf("STRfrmPSConduit")->parentWidget()->windowTitle(),
              "Principal Spillway: Single Stage Inlet, Circular Conduit");
    EXPECT_EQ(session.screens.Get<PoolDataScreen>().Text("txtPermanent"), "1002");
    EXPECT_EQ(session.screens.Get<PoolDataScreen>().Text("txtSediment"), "1");
    Press("cmdHome");
    EXPECT_TRUE(SchematicShown());
}

// The hand-written form of walk_B.KCF, whose structure also holds a routing elevation that run
// type B3 does not use and a valley floor that no auxiliary-spillway analysis uses: walked with
// Next, it is stored as the writers write walk_B.KCF.
TEST_F(StructureWalk, AStructureWalkedKeepsNothingItsRunTypeAndAnalysisLeaveOut) {
    OpenFixture("walk_B.KCF");
    const std::string written = Stored();
    OpenFixture("hidden_routing_B3.KCF", "runs");
    ASSERT_NE(Stored(), written);
    EditStructure();
    WalkWithNext("hidden-routing");
    ASSERT_TRUE(SchematicShown());
    EXPECT_EQ(Stored(), written);
    EXPECT_TRUE(session.project.DataChanged);
}

// The outlet structure of a new file holds the first analysis of the run type from its first
// opening: the crest screen shows it, and Next goes on into the auxiliary spillway's screens.
TEST_F(StructureWalk, ANewOutletStructureGoesOnIntoTheAuxiliarySpillwayScreens) {
    for (const char* runType : {"B3", "H4"}) {
        SCOPED_TRACE(runType);
        NewControlFile(session);
        session.job.RunTypeLetter = std::string(1, runType[0]);
        session.job.RunTypeDigit = std::string(1, runType[1]);
        host().ShowScreen("frmTopoModel");
        Settle();
        schematic().AddElementOfKind(kStructure);  // the outlet
        EditStructure();
        ASSERT_EQ(host().ActiveForm(), "WSDfrmWatershedInfo");
        GridModel& table = session.screens.Get<StructureTableScreen>().Table();
        table.SetText(1, 1, "1000");
        table.SetText(2, 1, "1010");
        table.SetText(1, 4, "0");
        table.SetText(2, 4, "60");
        // Into the structure's own chain at the pool data, then on with Next.
        host().ShowScreen("STRfrmPoolData");
        Settle();
        std::vector<std::string> forms;
        while (forms.size() < 8 && host().ActiveForm() != "STRfrmAScrest") {
            forms.push_back(host().ActiveForm());
            Press("cmdNext");
        }
        EXPECT_EQ(forms, (std::vector<std::string>{"STRfrmPoolData", "STRfrmSpillwayType",
                                                   "STRfrmPSConduit", "STRfrmValleyElev"}));
        ASSERT_EQ(host().ActiveForm(), "STRfrmAScrest");
        DataEntryView* view = host().ViewOf("STRfrmAScrest");
        Snap(view->parentWidget(), QString("new-outlet-crest-") + runType);
        EXPECT_TRUE(view->Model().Value("optStabIntegrity"));
        EXPECT_FALSE(view->Model().Value("optNoAnalysis"));
        EXPECT_TRUE(view->Widget("optStabIntegrity")->isVisible());
        EXPECT_FALSE(view->Widget("optNoAnalysis")->isVisible());
        Press("cmdNext");
        EXPECT_EQ(host().ActiveForm(), "STRfrmAuxInTemplate");
        Press("cmdHome");
        ASSERT_TRUE(SchematicShown());
        EXPECT_EQ(Stored().find("GO,DESIGN Q"), std::string::npos) << Stored();
        fakes.messages.shown.clear();
    }
}

TEST_F(StructureWalk, ATableThatFailsItsCheckKeepsTheUserOnTheScreenWithTheCellInTheGrid) {
    OpenFixture("walk_A.KCF");
    EditStructure();
    Press("cmdNext");
    auto& screen = session.screens.Get<StructureTableScreen>();
    screen.Table().SetText(2, 1, "");
    Press("cmdNext");
    EXPECT_EQ(host().ActiveForm(), "STRfrmStructureTable");
    // The grid's commands are changes of the element.
    session.project.DataChanged = false;
    auto* tableView = static_cast<StructureTableView*>(host().ViewOf("STRfrmStructureTable"));
    tableView->Table()->Run(GridCommand::InsertRow);
    EXPECT_TRUE(session.project.DataChanged);
    tableView->Table()->Run(GridCommand::DeleteRow);
    ASSERT_FALSE(fakes.messages.shown.empty());
    EXPECT_EQ(fakes.messages.shown.back().text, "At least two entries are requried for this column.");
    auto* view = static_cast<StructureTableView*>(host().ViewOf("STRfrmStructureTable"));
    EXPECT_TRUE(view->Table()->hasFocus());
    EXPECT_EQ(screen.Table().row, 2);
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

// Every structure screen as a user sees it, and the conduit's layouts on both pages.
TEST_F(StructureWalk, PicturesOfEveryStructureScreen) {
    OpenFixture("walk_B.KCF");
    EditStructure();
    for (const char* form : {"STRfrmStructureTable", "STRfrmPoolData", "STRfrmSpillwayType", "STRfrmValleyElev",
                             "STRfrmCenterlineProfile", "STRfrmEmbankTemplate", "STRfrmOutputOption"}) {
        host().ShowScreen(form);
        Settle();
        ASSERT_EQ(host().ActiveForm(), form);
        EXPECT_TRUE(host().ViewOf(form)->isVisible());
        Snap(host().ViewOf(form)->parentWidget(), QString("screen-") + form);
        ExpectButtonsShowTheirCaptions(*host().ViewOf(form));
    }
    const char* types[] = {"optSingleCir", "optSingleRec", "optTwoCir", "optTwoRec", "optHood"};
    for (const char* type : types) {
        session.screens.Get("STRfrmSpillwayType")->Select(type);
        host().ShowScreen("STRfrmPSConduit");
        Settle();
        DataEntryView* view = host().ViewOf("STRfrmPSConduit");
        ASSERT_NE(view, nullptr);
        Snap(view->parentWidget(), QString("conduit-") + type + "-inlet");
        qobject_cast<QAbstractButton*>(view->Widget("tabConduit"))->click();
        Settle();
        EXPECT_TRUE(view->Widget("txtNumOfConduit")->isVisible()) << type;
        Snap(view->parentWidget(), QString("conduit-") + type + "-conduit");
        ExpectButtonsShowTheirCaptions(*view);
        qobject_cast<QAbstractButton*>(view->Widget("tabInlet"))->click();
        Settle();
    }
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

// The example project's dam walked with Next from its first screen to the end: nothing asked,
// nothing changed.
// The structure of a file that was not written by these screens, opened and left at once with
// the Schematic button, then shown on every screen of its chain and left: the screens' loading
// and activation add no record, table or row to its block.
TEST_F(StructureWalk, OpenedAndLeftWithoutAnEditTheStructureGainsNoRecord) {
    OpenFixture("single.KCF", "build/single/input");
    ASSERT_EQ(session.network.KindOf(1), kStructure);
    const std::string before = Stored();
    EditStructure();
    ASSERT_EQ(host().ActiveForm(), "WSDfrmWatershedInfo");
    Press("cmdHome");
    ASSERT_TRUE(SchematicShown());
    EXPECT_EQ(FirstLostRecord(Stored(), before), "") << Stored();
    EXPECT_EQ(FirstLostRecord(before, Stored()), "") << Stored();
    EXPECT_EQ(Stored().find("ASEXSURF"), std::string::npos);
    EXPECT_EQ(Stored().find("ASEXIT"), std::string::npos);

    EditStructure();
    int shown = 0;
    for (const char* form : {"STRfrmStructureTable", "WSDfrmWatershed", "WSDfrmRainfall", "STRfrmPoolData",
                             "STRfrmSpillwayType", "STRfrmValleyElev", "STRfrmEmbankTemplate",
                             "STRfrmCenterlineProfile", "STRfrmAScrest", "STRfrmAuxInTemplate", "STRfrmAuxExitTmp",
                             "STRfrmAuxCross", "STRfrmMaterial", "STRfrmTopAndGen", "STRfrmOutputOption"}) {
        if (!host().TryShowScreen(form)) continue;
        Settle();
        ++shown;
    }
    EXPECT_GE(shown, 10);
    Press("cmdHome");
    ASSERT_TRUE(SchematicShown());
    EXPECT_EQ(FirstLostRecord(Stored(), before), "") << Stored();
    EXPECT_EQ(FirstLostRecord(before, Stored()), "") << Stored();
    // The first store, left from the information screen, is the one a walk on with Next makes: it
    // asks once, naming the values run type B2 keeps off the screens (the one-day and ten-day
    // rainfalls of the principal spillway, which it does not design) and the record stored without
    // them, and the pool data's crest (the auxiliary spillway's, beside the code "NH" that run type
    // B does not write), read as the principal spillway's, with the crest the structure table gives
    // in its place. Answered Yes, the records are written again so, and the second store, after
    // every screen was shown, asks nothing.
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << fakes.messages.shown.back().text;
    EXPECT_EQ(fakes.messages.shown[0].title, kLostRecordTitle);
    EXPECT_NE(fakes.messages.shown[0].text.find("hold values that are not stored:\nPOOLDATA, columns 31-40: 1022, "
                                                "stored as 1000\nOn the \"Rainfall Data\" screen:\nOne Day Rainfall: "
                                                "4.0\nTen Day Rainfall: 7.0\nThe PDIRECT record is stored without them.\n"
                                                "The POOLDATA record is stored with it changed.\n"),
              std::string::npos)
        << fakes.messages.shown[0].text;
    EXPECT_TRUE(fakes.messages.shown[0].records.empty());
    EXPECT_NE(Stored().find("\r\nPDIRECT                                 6.20      14.50     9.0"),
              std::string::npos)
        << Stored();
}

// The Schematic button stores through the one place that asks before a record of the block is
// dropped: the junction's screens hold no pool data.
TEST_F(StructureWalk, TheSchematicButtonAsksBeforeDroppingARecord) {
    OpenFixture("record-a-junction-cannot-hold.KCF", "network/settle");
    const std::string before = session.elements.ElementText[1];
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        fakes.messages.shown.clear();
        fakes.messages.answers = {answer};
        session.network.Select(1);
        schematic().EditElement();
        Settle();
        ASSERT_EQ(host().ActiveForm(), "JCTfrmJunction");
        Press("cmdHome");
        ASSERT_TRUE(SchematicShown());
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].title, "Store Element");
        EXPECT_NE(fakes.messages.shown[0].text.find("do not hold the record\nPOOLDATA  ELEV"), std::string::npos);
        EXPECT_EQ(session.elements.ElementText[1] == before, answer == MessageAnswer::No);
    }
    EXPECT_EQ(session.elements.ElementText[1].find("POOLDATA"), std::string::npos);
}

TEST_F(StructureWalk, TheExampleProjectsDamWalksThroughItsScreensUnchanged) {
    ASSERT_TRUE(LoadControlFileText(session, std::string(KORVA_TEST_DATA_DIR) + "/../../data/Example/Example.KCF"));
    ASSERT_TRUE(GenerateTopoGraph(session, session.project.ControlFileText, false));
    host().ShowScreen("frmTopoModel");
    Settle();
    session.project.DataChanged = false;
    const int slot = session.network.RootIndex;
    ASSERT_EQ(session.network.KindOf(slot), kStructure);
    const std::string before = session.elements.ElementText[static_cast<std::size_t>(slot)];
    session.network.Select(slot);
    schematic().EditElement();
    Settle();
    EXPECT_EQ(WalkWithNext("example"),
              (std::vector<std::string>{"WSDfrmWatershedInfo", "STRfrmStructureTable", "WSDfrmWatershed",
                                        "WSDfrmRainfall", "STRfrmPoolData", "STRfrmOutputOption"}));
    ASSERT_TRUE(SchematicShown());
    EXPECT_EQ(session.elements.ElementText[static_cast<std::size_t>(slot)], before);
    EXPECT_FALSE(session.project.DataChanged);
    for (const ShownMessage& m : fakes.messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

TEST_F(StructureWalk, TheTablesCloseBoxStoresTheCrestOfTheTableLeft) {
    ASSERT_TRUE(LoadControlFileText(session, std::string(KORVA_TEST_DATA_DIR) + "/../../data/Example/Example.KCF"));
    ASSERT_TRUE(GenerateTopoGraph(session, session.project.ControlFileText, false));
    host().ShowScreen("frmTopoModel");
    Settle();
    const int slot = session.network.RootIndex;
    EditElementIn(slot);
    Press("cmdNext");
    ASSERT_EQ(host().ActiveForm(), "STRfrmStructureTable");
    // The table's first row, the crest 1000.0, deleted by its Edit menu's Delete Row.
    GridModel& table = session.screens.Get<StructureTableScreen>().Table();
    table.row = table.rowSel = 1;
    table.col = table.colSel = 1;
    static_cast<StructureTableView*>(host().ViewOf("STRfrmStructureTable"))->Table()->Run(GridCommand::DeleteRow);
    host().SubWindowOf("STRfrmStructureTable")->close();
    Settle();
    ASSERT_TRUE(SchematicShown());
    const std::string& stored = session.elements.ElementText[static_cast<std::size_t>(slot)];
    EXPECT_NE(stored.find("\nPOOLDATA  ELEV                1010.0    1008.0"), std::string::npos) << stored;
}

TEST_F(StructureWalk, EnterInTheTitleGoesIntoTheTableWhereTypingFillsTheCells) {
    OpenFixture("walk_A.KCF");
    EditStructure();
    Press("cmdNext");
    auto* view = static_cast<StructureTableView*>(host().ViewOf("STRfrmStructureTable"));
    QWidget* title = view->Widget("txtTitle");
    title->setFocus();
    Settle();
    QTest::keyClick(title, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(view->Table()->hasFocus());
    GridModel& grid = session.screens.Get<StructureTableScreen>().Table();
    EXPECT_EQ(grid.row, 1);
    EXPECT_EQ(grid.col, 1);
    QTest::keyClicks(view->Table(), "995");
    QTest::keyClick(view->Table(), Qt::Key_Return);
    Settle();
    // Smaller than nothing above it: taken, and the cursor moves along the row.
    EXPECT_EQ(grid.Text(1, 1), "995");
    EXPECT_EQ(grid.col, 2);
    EXPECT_TRUE(session.project.DataChanged);
    QTest::keyClick(view->Table(), Qt::Key_Minus);
    EXPECT_GE(fakes.messages.beeps, 1);
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

// The profile's title box takes 40 characters: typing on past them keeps the first 40, and
// leaving the box keeps them without a message.
TEST_F(StructureWalk, TheProfileTitleStopsTakingCharactersAtForty) {
    OpenFixture("walk_B.KCF");
    EditStructure();
    host().ShowScreen("STRfrmCenterlineProfile");
    Settle();
    DataEntryView* view = host().ViewOf("STRfrmCenterlineProfile");
    ASSERT_NE(view, nullptr);
    auto* title = qobject_cast<QLineEdit*>(view->Widget("txtTitle"));
    ASSERT_NE(title, nullptr);
    title->setFocus();
    title->selectAll();
    const QString typed = "LEFT ABUTMENT TO RIGHT ABUTMENT, STATIONS 0+00 TO 9+50";
    QTest::keyClicks(title, typed);
    QTest::keyClick(title, Qt::Key_Return);
    Settle();
    const std::string kept = typed.left(40).toStdString();
    EXPECT_EQ(session.screens.Find("STRfrmCenterlineProfile")->Text("txtTitle"), kept);
    EXPECT_EQ(title->text().toStdString(), kept);
    for (const ShownMessage& m : fakes.messages.shown)
        ADD_FAILURE() << m.title << ": " << m.text;
}

// The structure table holds surface areas and storages. Leaving it by Schematic, the "Choose
// Value" dialog asks which column stays; answered, it empties the other before the user's eyes,
// and the store asks nothing more about it.
TEST_F(StructureWalk, TheColumnTheChooseValueDialogEmptiesIsNotAskedAboutAgain) {
    for (const bool storage : {false, true}) {
        SCOPED_TRACE(storage ? "Storage Volume column" : "Surface Area column");
        OpenFixture("surface-and-storage.KCF");
        EditStructure();
        Press("cmdNext");
        ASSERT_EQ(host().ActiveForm(), "STRfrmStructureTable");
        bool asked = false;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            asked = dialog->windowTitle() == "Choose Value";
            if (storage) QTest::mouseClick(dialog->findChildren<QRadioButton*>().value(1), Qt::LeftButton);
            // Enter presses OK, the dialog's default button.
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        fakes.messages.shown.clear();
        Press("cmdHome");
        EXPECT_TRUE(asked);
        ASSERT_TRUE(SchematicShown());
        for (const ShownMessage& m : fakes.messages.shown) ADD_FAILURE() << m.title << ": " << m.text;
        const std::string stored = Stored();
        const std::string row = storage ? "                    1010.0              45.0                40.0      \r\n"
                                        : "                    1010.0    12.5      45.0                          \r\n";
        EXPECT_NE(stored.find(row), std::string::npos) << stored;
    }
}

}  // namespace
}  // namespace korva::test
