// Opening a structure: its block read back into the screens, and stored again unchanged.
#include "core/structure/StructureTestSupport.h"
#include "elements/structure/StructureRecords.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/RainfallTableScreen.h"

namespace korva::test {
namespace {

class StructureReader : public StructureTest {
  protected:
    // Reads a block and stores it again without an edit.
    std::string RoundTrip(const std::string& block) {
        Text() = block;
        Open();
        return Store();
    }
    // The store asked one question, the store question, and its text holds `part`; the
    // questions shown are forgotten.
    void ExpectAskedOnce(const std::string& part) {
        std::vector<ShownMessage>& shown = fakes.messages.shown;
        EXPECT_EQ(shown.size(), 1u);
        if (!shown.empty()) {
            EXPECT_EQ(shown[0].title, kLostRecordTitle);
            EXPECT_NE(shown[0].text.find(part), std::string::npos) << shown[0].text;
        }
        shown.clear();
    }
};

// A consistent outlet block of run type B3: table, drainage area, pool with a two-stage inlet,
// the embankment and the centre-line profile; no auxiliary-spillway analysis ("Q"), so no valley
// floor.
const std::string kOutletB = "*         Flood control dam\r\n"
                             "STRUCTURE DAM1      MAIN DAM\r\n" +
                             Rec({{21, "1000"}, {31, "0"}, {61, "0"}}, 70) +
                             Rec({{21, "1010"}, {31, "12.5"}, {61, "40"}}, 70) + "ENDTABLE\r\n" +
                             Rec({{1, "WSDATA    2A101  AC 75"}, {31, "640"}, {41, "1.5"}}, 50) +
                             "PDIRECT   1.0       4.5       8.0       10.40     13.00     10.2      26.00\r\n" +
                             "POOLDATA  ELEV      1005      1003      1002                          TC\r\n"
                             "PSINLET   AC-FT     0.5       12        1008      2         3         \r\n"
                             "PSDATA    1         200       36                  0.013     990       \r\n"
                             "CROWN     0.667\r\n"
                             "TEMPLATE  14        3         2.5       10.0\r\n"
                             "STABERM   8         0         15\r\n"
                             "CLPROFILE           -1.5      DAM CENTERLINE PROFILE\r\n" +
                             Rec({{11, "0"}, {21, "1030"}, {31, "100"}, {41, "1000"}, {51, "200"}, {61, "1031"}}) +
                             "ENDTABLE\r\n"
                             "GRAPHICS  IE\r\n"
                             "GO,DESIGN QELCR     TYPE2     24                            1004\r\n";

TEST_F(StructureReader, AnOutletBlockFillsItsScreensAndStoresBackByteForByte) {
    Screen<GlobalDataScreen>().SetCheck("boxPSGX14", false);
    EXPECT_EQ(RoundTrip(kOutletB), kOutletB);
    Text() = kOutletB;
    Open();
    EXPECT_EQ(Table().Text("txtStructureID"), "DAM1");
    EXPECT_EQ(Table().Table().Text(2, 4), "40");
    EXPECT_EQ(Info().Text(WatershedInfoScreen::CommentName(0)), "Flood control dam");
    EXPECT_TRUE(Info().Value("optAcre"));
    EXPECT_EQ(Rain().Text("txtSDH"), "40.0");  // 10.4 inches of the PMP rainfall 26
    EXPECT_TRUE(Type().Value("optTwoCir"));
    EXPECT_EQ(Conduit().Text("txtLowStage"), "1003");
    EXPECT_TRUE(Conduit().Value("optAcreFeet"));
    EXPECT_TRUE(Valley().Value("optProfile"));
    EXPECT_TRUE(Embankment().Value("optMult"));
    EXPECT_EQ(Profile().Table().Text(2, 3), "1031");
    EXPECT_TRUE(Options().Value("chkDetailList"));
    EXPECT_TRUE(Options().Value("chkFileOfRating"));
    EXPECT_TRUE(Options().Value("opt10Column"));
    EXPECT_EQ(session.job.RainTableId, "TYPE2");
    EXPECT_EQ(session.goTo.CurrentScreen, 31);
}

// An empty block is a new structure: it holds the first analysis its crest screen offers.
TEST_F(StructureReader, AnEmptyBlockEndsWithTheFirstAnalysisOfferedAndTheTemplateFormat) {
    Open();
    EXPECT_TRUE(Crest().Value("optStabIntegrity"));
    EXPECT_TRUE(Crest().Value("optTemplate"));
    EXPECT_EQ(session.materials.MaterialCount, 0);
    EXPECT_EQ(fakes.progress.Maximum(), 1);
    EXPECT_EQ(fakes.progress.Value(), 1);
    EXPECT_TRUE(Options().Value("chkListTable"));
}

TEST_F(StructureReader, TheOpeningLoadsTheScreensOfTheRunType) {
    RunType("A", "1");
    Open();
    EXPECT_FALSE(session.screens.IsLoaded(AuxCrestScreen::kFormName));
    EXPECT_TRUE(session.flags.RainfallLoaded);
    UpdateElementRecords(session, kSlot, kStructure);
    RunType("G", "1");
    Upstream();
    Text().clear();
    Open();
    EXPECT_FALSE(session.screens.IsLoaded("WSDfrmWatershed"));
    EXPECT_FALSE(session.screens.IsLoaded("WSDfrmStormRainfall"));
    EXPECT_TRUE(session.screens.IsLoaded(AuxCrestScreen::kFormName));
    EXPECT_FALSE(session.screens.IsLoaded(OutputOptionScreen::kFormName));
}

TEST_F(StructureReader, AListOfTablesThatWasNotWantedStaysUnwanted) {
    Open();
    Options().SetCheck("chkListTable", false);
    Options().SetCheck("chkFileOfOutflow", true);
    const std::string first = Store();
    EXPECT_EQ(Lines("GO,DESIGN").at(0).substr(10, 10), "O         ");
    EXPECT_EQ(Reopen(), first);
}

TEST_F(StructureReader, TheStormsRaintableTheHydrographsDesignStormAndHsDesignClassComeBack) {
    // A single storm given by a raintable.
    RunType("F", "1");
    Open();
    session.job.StormTableId = "MYTAB";
    Screen<StormRainfallScreen>().SetText("txtAmount", "5.5");
    const std::string storm = Store();
    EXPECT_EQ(Lines("GO,STORM").at(0).substr(20, 10), "MYTAB     ");
    EXPECT_EQ(Reopen(), storm);

    // The design storm of the outlet's GO,HYD record.
    RunType("G", "1");
    Open();
    Info().Select("optEnterHydrograph");
    session.job.RainTableId = "RT1";
    session.job.RainDuration = "12";
    const std::string hyd = Store();
    EXPECT_EQ(Lines("GO,HYD").at(0).substr(20, 20), "RT1       12        ");
    EXPECT_EQ(Reopen(), hyd);

    // The outlet's design class under run type H.
    RunType("H", "5");
    Open();
    session.job.DesignClass = "A2";
    const std::string design = Store();
    EXPECT_EQ(Lines("WSDATA").at(0).substr(10, 3), "5A2");
    EXPECT_EQ(Reopen(), design);
}

// The screens of a structure whose reading stopped hold what was read before the bad record
// and can be edited: the store writes them, after asking about the records never read (No
// keeps the block and the ID as they were).
TEST_F(StructureReader, ABadHydrographNumberStopsTheReadingAndTheStoreAsksBeforeTheRestGoes) {
    const std::string block = "*         one\r\nHYD       2         \r\n   1.0\r\nENDTABLE\r\n*         two\r\n";
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        Text() = block;
        session.elements.ElementID[kSlot] = "OLD";
        fakes.messages.shown.clear();
        Open();
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].text, "Invalid hydrograph in Load Watershed Data.");
        EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::None);
        EXPECT_EQ(Info().Text(WatershedInfoScreen::CommentName(0)), "one");
        EXPECT_EQ(Info().Text(WatershedInfoScreen::CommentName(1)), "");
        Info().TextEdited("txtDrainage", "9.99");
        fakes.messages.answers = {answer};
        Store();
        ASSERT_EQ(fakes.messages.shown.size(), 2u);
        const std::string& question = fakes.messages.shown[1].text;
        EXPECT_NE(question.find("these 3 records\nHYD       2         \n   1.0\n*         two\n"),
                  std::string::npos)
            << question;
        EXPECT_EQ(question.find("one"), std::string::npos) << question;
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(Text(), block);
            EXPECT_EQ(session.elements.ElementID[kSlot], "OLD");
        } else {
            EXPECT_EQ(Text().substr(0, 15), "*         one\r\n");
            EXPECT_EQ(Lines("WSDATA").at(0).substr(30, 4), "9.99");
            EXPECT_EQ(Text().find("HYD"), std::string::npos);
        }
    }
    // The next structure reads normally.
    EXPECT_EQ(RoundTrip(kOutletB).substr(0, 10), "*         ");
}

TEST_F(StructureReader, HydrographsGoToTheirSlotsAndNeverReachTheNextElement) {
    Screen<GlobalDataScreen>().Select("optBELMGX14");
    Screen<GlobalDataScreen>().SetCheck("boxPSGX14", true);
    Screen<GlobalDataScreen>().SetCheck("boxSDHGX14", true);
    const std::string one = "HYD       1                   \r\n                    1.0\r\n" +
                            Rec({{21, "0"}, {31, "5"}, {41, "9"}, {51, "4"}, {61, "0"}}, 70) + "ENDTABLE\r\n";
    const std::string five = "HYD       5         \r\n   1.0\r\n0         7         \r\nENDTABLE\r\n";
    const std::string block = "STRUCTURE S         \r\nENDTABLE\r\n" + one + five +
                              "WSDATA    5A1     AC           1\r\n";
    Text() = block;
    Open();
    EXPECT_EQ(session.hydrographs.HydrographSlotText[1], one);
    EXPECT_EQ(session.hydrographs.HydrographSlotText[3], five);
    EXPECT_TRUE(Info().Value("optEnterHydrograph"));
    Store();
    EXPECT_NE(Text().find(one + five), std::string::npos);
    // A structure without hydrographs opened next has none, nor any material or design storm of
    // the element read before.
    session.hydrographs.HydrographSlotText[2] = "HYD       3         \r\nENDTABLE\r\n";
    session.materials.MaterialRecords[3].Description = "CLAY";
    session.materials.MaterialOrder[1] = 3;
    session.job.RainTableId = "OLD";
    session.job.DesignClass = "B";
    Text() = "STRUCTURE S         \r\nENDTABLE\r\n";
    Open();
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(session.hydrographs.HydrographSlotText[static_cast<std::size_t>(k)], "");
    EXPECT_EQ(session.materials.MaterialRecords[3].Description, "");
    EXPECT_EQ(session.materials.MaterialOrder[1], 1);
    EXPECT_EQ(session.materials.MaterialCount, 0);
    EXPECT_EQ(session.job.RainTableId, "");
    EXPECT_EQ(session.job.DesignClass, "");
}

// A storm HYD record may give the drainage area, in square miles, where the WSDATA record gives
// none; the unit is the one the screen is left with when the reading ends (a WSDATA record, read
// after the HYD blocks, may give one). Under run type H, whose screen shows acres, the area is
// shown and stored in acres, as the same area.
TEST_F(StructureReader, AStormHydrographsAreaIsStoredAsTheSameAreaWhateverTheUnit) {
    struct Case {
        const char* wsdata;
        const char* shown;
        const char* unit;  // columns 18-19 stored
        const char* area;  // columns 31-40 stored
    };
    const Case cases[] = {
        {"WSDATA    5A1", "960", "AC", "960"},
        {"WSDATA    5A1    AC", "960", "AC", "960"},
        {"WSDATA    5A1       75", "1.5", "", "1.5"},
    };
    RunType("H", "4");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wsdata);
        Text() = "STRUCTURE S         \r\nENDTABLE\r\nHYD       9         1.5\r\n   1.0\r\nENDTABLE\r\n" +
                 std::string(c.wsdata) + "\r\n";
        Open();
        EXPECT_EQ(Info().Text("txtDrainage"), c.shown);
        const std::string stored = Store();
        const std::string wsdata = Lines("WSDATA").at(0);
        EXPECT_EQ(Field(wsdata, 18, 19), c.unit) << wsdata;
        EXPECT_EQ(Field(wsdata, 31, 40), c.area) << wsdata;
        EXPECT_EQ(Reopen(), stored);
    }
}

// The principal-spillway crest that one structure's pool data gave is not written into the pool
// data of a structure opened after it that has none: its block gains no POOLDATA at all.
TEST_F(StructureReader, ThePoolDataOfOneStructureNeverReachesTheNextElement) {
    const std::string table = "                    1180      0         0                   0\r\n"
                              "                    1190      12        20                  60\r\n"
                              "ENDTABLE\r\n";
    const std::string go = "GO,DESIGN LN        TYPE2                                   1188\r\n";
    RoundTrip("STRUCTURE 301       UPPER DAM\r\n" + table +
              "POOLDATA  ELEV      1185      1258      1186                1180      N\r\n" + go);
    const std::string stored = RoundTrip("STRUCTURE 201       LOWER DAM\r\n" + table + go);
    EXPECT_EQ(stored.find("1258"), std::string::npos) << stored;
    EXPECT_EQ(stored.find("POOLDATA"), std::string::npos) << stored;
    EXPECT_EQ(RoundTrip(stored), stored);
}

// Under the run types whose pool data carries no spillway code, a record without one stands for
// the principal spillway of the table (or none): opened and stored again, it stays.
TEST_F(StructureReader, PoolDataWithoutACodeStaysUnderTheRunTypesThatWriteNone) {
    for (const char* letter : {"B", "C"}) {
        RunType(letter, "3");
        const std::string stored = RoundTrip(
            "POOLDATA  ELEV      951.0     955.0     952.0                         N\r\n"
            "GO,DESIGN NL        TYPE2     24                            951.0\r\n");
        EXPECT_NE(stored.find(
                      "POOLDATA  ELEV      951.0     955.0     952.0                         \r\n"),
                  std::string::npos)
            << letter << "\n"
            << stored;
        EXPECT_EQ(RoundTrip(stored), stored) << letter;
    }
}

// A table that gives the principal-spillway discharges stands for the principal spillway: the
// pool data carries no code, or "N" where a file has it; opened and stored again, the record
// keeps the code it had, under every run type that writes one.
TEST_F(StructureReader, PoolDataBesideATableWithDischargesKeepsItsCode) {
    const std::string table = "STRUCTURE DAM1      MAIN DAM\r\n" +
                              Rec({{21, "1000"}, {31, "0"}, {41, "0"}, {61, "0"}}, 70) +
                              Rec({{21, "1010"}, {31, "12.5"}, {41, "45"}, {61, "40"}}, 70) +
                              "ENDTABLE\r\n";
    const std::string bare = "POOLDATA  ELEV      1005      1003      1002                1000      ";
    // The outlet of run type A has no valley floor.
    const std::string bareA = "POOLDATA  ELEV      1005      1003      1002                          ";
    struct Case {
        const char* letter;
        const char* digit;
        std::string pool;
    };
    const Case cases[] = {{"A", "1", bareA}, {"F", "8", bare}, {"I", "8", bare}, {"A", "1", bareA + "N"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + c.digit + " [" + c.pool.substr(70) + "]");
        RunType(c.letter, c.digit);
        const std::string stored = RoundTrip(table + c.pool + "\r\n");
        ASSERT_EQ(Lines("POOLDATA").size(), 1u) << stored;
        EXPECT_EQ(Lines("POOLDATA")[0], c.pool);
        EXPECT_EQ(RoundTrip(stored), stored);
    }
    // A new structure whose table gives the discharges writes no code under these run types.
    RunType("A", "1");
    Text().clear();
    Open();
    FillTable({{"1000", "0", "0", "0"}, {"1010", "12.5", "45", "40"}});
    Table().ComputeAuxFacts();
    Pool().Select("optElevation");
    session.tableFacts.PSDischargeInTable = true;
    Store();
    ASSERT_EQ(Lines("POOLDATA").size(), 1u);
    EXPECT_EQ(Lines("POOLDATA")[0].size(), 70u) << Lines("POOLDATA")[0];
}

// Of two POOLDATA records in a block, the last speaks for the table: an "N" before it does not
// make a table without discharges stand for the principal spillway, so the stored record is
// read back the same way it was written.
TEST_F(StructureReader, TheLastPoolDataRecordSpeaksForTheTable) {
    RunType("I", "8");
    const std::string table = "STRUCTURE DAM1      MAIN DAM\r\n" +
                              Rec({{21, "1000"}, {31, "0"}, {61, "0"}}, 70) +
                              Rec({{21, "1010"}, {31, "12.5"}, {61, "40"}}, 70) + "ENDTABLE\r\n";
    const std::string go = "GO,STORM  QL        TYPE2     6.5                           1188\r\n";
    const std::string stored =
        RoundTrip(table + "POOLDATA  ELEV      1255      1258      1256                1250      N\r\n" +
                  "POOLDATA  ELEV      1185      1188      1186                1179        \r\n" + go);
    fakes.messages.shown.clear();
    EXPECT_EQ(RoundTrip(stored), stored);
    EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text;
}

// The storm distribution is known by the code as the reader takes it, without the blanks before
// it: the writer puts it back from column 21, so a code written after a blank reads back as the
// same distribution and the block stays as its first store wrote it.
TEST_F(StructureReader, AStormCodeAfterABlankNamesTheSameDistributionWhenReadAgain) {
    RunType("I", "8");
    const std::string table = "STRUCTURE 201       SPILLWAY DAM\r\n" +
                              Rec({{21, "1180"}, {31, "0"}, {61, "0"}}, 70) +
                              Rec({{21, "1190"}, {31, "12"}, {61, "60"}}, 70) + "ENDTABLE\r\n" +
                              "POOLDATA  ELEV      1185      1188      1186                1180      N\r\n";
    struct Case {
        const char* code;
        const char* stored;
        int list;
    };
    for (const Case& c : {Case{"TP-1A", "TYPE1A", 2}, Case{" TP-1A", "TYPE1A", 2},
                          Case{"   TYPE3", "TYPE3", 4}, Case{" ST9", "ST9", -1}}) {
        SCOPED_TRACE(c.code);
        Text() = table + Rec({{1, "GO,STORM"}, {11, "QL"}, {21, c.code}, {31, "6.5"}, {61, "1188"}});
        Open();
        if (c.list >= 0) {
            EXPECT_EQ(Screen<StormRainfallScreen>().At("cmbStandard").listIndex, c.list);
        }
        const std::string stored = Store();
        EXPECT_EQ(Lines("GO,STORM").at(0).substr(20, 10), Rec({{1, c.stored}}, 10).substr(0, 10));
        EXPECT_EQ(RoundTrip(stored), stored);
    }
}

// The screens of one session are built once and reset for every later element: what one
// structure's block held (its exit record) never reaches the next one opened.
TEST_F(StructureReader, WhatOneStructureReadLeavesNeverReachesTheNext) {
    RunType("B", "2");
    const std::string head = "STRUCTURE DB        WALK B\r\n"
                             "                    1000                                    0         \r\n"
                             "                    1010                                    60        \r\n"
                             "ENDTABLE\r\n"
                             "WSDATA    1A101     75        2.5       1.2       \r\n"
                             "PDIRECT                                 10.40     13.00     10.2      26.00\r\n"
                             "POOLDATA  ELEV      1002      1003      1                   1000      SC\r\n"
                             "PSINLET             0.5       12        \r\n"
                             "PSDATA    1         200       36                  0.013     990       \r\n"
                             "ASDATA    41 -20                        2.5                           1\r\n"
                             "ASCREST   AC-FT     120       150                           \r\n"
                             "ASINSURF  41                  0.035     10.0                           A\r\n"
                             "ASINLET   41        0.0       0.0       30        0.0                 3\r\n"
                             "                                                                      5\r\n"
                             "                    90        3         \r\n"
                             "ENDTABLE\r\n";
    const std::string tail = "BTMWIDTH  FEET      30        40        50        60        70\r\n"
                             "GRAPHICS  I\r\n"
                             "GO,DESIGN L         TYPE2     24                            1001\r\n";
    const std::string surface = "ASEXSURF  41                  0.04      4.4\r\n"
                                "                              0.3       0.6\r\n"
                                "ENDTABLE\r\n";
    const std::string withExit =
        head + surface + "ASEXIT    41        N         1.2       450       1002\r\n" + tail;
    // The exit surface alone: the block gains no ASEXIT record.
    const std::string withoutExit = head + surface + tail;
    const std::string alone = RoundTrip(withoutExit);
    EXPECT_EQ(alone.find("ASEXIT"), std::string::npos) << alone;
    // The third load of a screen in the session is the first that reuses it.
    for (int pass = 0; pass < 3; ++pass) {
        RoundTrip(withExit);
        EXPECT_EQ(RoundTrip(withoutExit), alone) << "pass " << pass;
    }
}

TEST_F(StructureReader, TableRowsPastTheGridAreReportedAndTheReadingGoesOn) {
    std::string block = "STRUCTURE S         \r\n";
    for (int r = 1; r <= 25; ++r) block += Rec({{21, std::to_string(1000 + r)}}, 70);
    block += "ENDTABLE\r\n*         after\r\n";
    Text() = block;
    Open();
    EXPECT_EQ(Table().Table().Text(20, 1), "1020");
    EXPECT_EQ(Info().Text(WatershedInfoScreen::CommentName(0)), "after");
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_NE(fakes.messages.shown[0].text.find("more than 20 rows"), std::string::npos);
    // A table that the block ends before its ENDTABLE fills what it holds.
    Text() = "STRUCTURE S         \r\n" + Rec({{21, "5"}, {61, "1"}}, 70);
    Open();
    EXPECT_EQ(Table().Table().Text(1, 4), "1");
}

TEST_F(StructureReader, AStructureKeepsItsOwnIdWithTheZeroStorageTable) {
    RunType("L", "1");
    session.elements.ElementID[kSlot] = "";
    Open();
    const std::string first = Store();
    EXPECT_EQ(session.elements.ElementID[kSlot], "");
    EXPECT_EQ(first.substr(0, 33), "STRUCTURE FALSE     ZERO STOREAGE");
    EXPECT_EQ(Reopen(), first);
    EXPECT_EQ(session.elements.ElementID[kSlot], "");

    session.elements.ElementID[kSlot] = "L7";
    Open();
    EXPECT_EQ(Table().Text("txtStructureID"), "L7");
    Store();
    EXPECT_EQ(session.elements.ElementID[kSlot], "L7");

    // A file may give an ID longer than the box takes when typed: it is kept whole.
    Text() = "STRUCTURE DAM-NORTH\r\nENDTABLE\r\n";
    Open();
    Store();
    EXPECT_EQ(session.elements.ElementID[kSlot], "DAM-NORTH");
    EXPECT_EQ(Reopen().substr(0, 33), "STRUCTURE FALSE     ZERO STOREAGE");
    EXPECT_EQ(session.elements.ElementID[kSlot], "DAM-NORTH");
}

TEST_F(StructureReader, AZeroStorageTableIsWrittenFromTheSurfaceTheCrossSectionAndTheValleyFloor) {
    RunType("C", "3");
    const std::string table = "STRUCTURE FALSE     ZERO STOREAGE\r\n" + Rec({{21, " 1125"}, {61, "0"}}) +
                              Rec({{21, " 1150"}, {61, "0.01"}}) + Rec({{21, " 1152.5"}, {61, "0.02"}}) +
                              Rec({{21, " 1155"}, {61, "0.03"}}) + "ENDTABLE\r\n";
    // The surface profile's highest point is 1150 and the cross section has a bottom width.
    Text() = table + "ASSPRFL   41\r\n" + Rec({{11, "0"}, {21, "1140"}, {31, "50"}, {41, "1150"}}) +
             "ENDTABLE\r\nBTMWIDTH  FEET      40\r\n";
    Open();
    // The floor, carried by the principal spillway's POOLDATA record.
    Valley().SetText("txtElevation", "1100");
    Type().Select("optSingleCir");
    Conduit();
    Store();
    EXPECT_EQ(Text().substr(0, table.size()), table);
    // A table entered on the screen takes its place.
    Open();
    Table().Table().SetText(1, 1, "1100");
    Table().Table().SetText(2, 1, "1110");
    Store();
    EXPECT_EQ(Text().substr(0, 20), "STRUCTURE           ");
}

TEST_F(StructureReader, RunTypeLStructuresDoNotChangeFromSaveToSave) {
    RunType("L", "1");
    Open();
    Valley().SetText("txtElevation", "1180");
    Pool().SetText("txtSediment", "1");
    const std::string first = Store();
    EXPECT_EQ(Lines("POOLDATA").at(0).substr(70), "N");
    EXPECT_EQ(Reopen(), first);
    EXPECT_EQ(Reopen(), first);
}

// Without an auxiliary-spillway analysis the valley floor and the low point do not apply: the
// store leaves them out, except under run type L and with the run type digit 8.
TEST_F(StructureReader, ValleyFloorAndLowPointGoWithoutAnAuxiliarySpillwayAnalysis) {
    struct Case {
        const char* letter;
        const char* digit;
        const char* analysis;
        const char* lowAndFloor;  // columns 51-70 of the stored POOLDATA
    };
    const Case cases[] = {
        {"B", "3", "optNoAnalysis", "                    "},
        {"B", "3", "optStabIntegrity", "1001      1000      "},
        {"B", "8", "optNoAnalysis", "1001      1000      "},
        {"L", "1", "optNoAnalysis", "1001      1000      "},
    };
    Upstream();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + c.digit + " " + c.analysis);
        RunType(c.letter, c.digit);
        Text() = "STRUCTURE S         \r\n" +
                 Rec({{21, "1"}, {31, "1"}, {41, "5"}, {61, "1"}}, 70) +
                 "ENDTABLE\r\nPOOLDATA  ELEV      1         1                   1001      1000\r\n";
        Open();
        // Nothing in the block names an analysis: the reading ends with none.
        EXPECT_TRUE(Crest().Value("optNoAnalysis"));
        Crest().Select(c.analysis);
        Store();
        ASSERT_EQ(Lines("POOLDATA").size(), 1u);
        EXPECT_EQ(Lines("POOLDATA")[0].substr(50, 20), c.lowAndFloor);
    }
}

// The valley floor and the low point typed on a structure without an analysis go only with the
// user's word: the store names them first. No keeps the element as it was, Yes stores it
// without them; an analysis chosen before the store keeps them, and nothing is asked.
TEST_F(StructureReader, ValleyValuesNoAnalysisStoresAreNamedBeforeTheyGo) {
    // The outlet of run type B3 with a single-stage inlet and no analysis ("Q").
    const std::string block = "STRUCTURE DB        WALK B\r\n" + Rec({{21, "1000"}, {61, "0"}}, 70) +
                              Rec({{21, "1010"}, {61, "60"}}, 70) + "ENDTABLE\r\n" +
                              "WSDATA    1A101     75        2.5       1.2                 0.5       \r\n"
                              "PDIRECT   1.0       4.5       8.0       10.40     13.00     10.2      26.00\r\n"
                              "POOLDATA  ELEV      1002      1003      1                             SC\r\n"
                              "PSINLET             0.5       12        \r\n"
                              "PSDATA    1         200       36                  0.013     990       \r\n"
                              "GRAPHICS  I\r\n"
                              "GO,DESIGN QL        TYPE2     24                            \r\n";
    auto typeValley = [this](const std::string& floor, const std::string& lowPoint) {
        Open();
        ASSERT_TRUE(Crest().Value("optNoAnalysis"));
        Valley().TextEdited("txtElevation", floor);
        Valley().TextEdited("txtLowPoint", lowPoint);
    };
    const std::vector<ShownMessage>& shown = fakes.messages.shown;
    Text() = block;
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
        typeValley("995", "998");
        fakes.messages.answers = {answer};
        EXPECT_EQ(Store(), block);
        ExpectAskedOnce("not stored while \"No Auxiliary Spillway Analysis\" is chosen on the "
                        "\"Auxiliary Spillway (AS) Crest\" screen:\n"
                        "On the \"Valley Elevations\" screen:\n"
                        "Elevation of Valley Floor, Feet: 995\n"
                        "Low Point on Embankment Centerline: 998\n");
    }
    // Only what holds a value is named: here the floor alone.
    typeValley("995", "");
    Store();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("a value that is not stored"), std::string::npos) << shown[0].text;
    EXPECT_EQ(shown[0].text.find("Low Point"), std::string::npos) << shown[0].text;
    fakes.messages.shown.clear();
    // An analysis chosen afterwards on the crest screen stores both.
    typeValley("995", "998");
    Crest().Click("optStabIntegrity");
    Store();
    EXPECT_TRUE(shown.empty()) << shown.front().text;
    ASSERT_EQ(Lines("POOLDATA").size(), 1u);
    EXPECT_EQ(Lines("POOLDATA")[0].substr(50, 20), "998       995       ");
    // A floor the block held goes only after the store question names it: No keeps the block,
    // Yes stores it without the floor. Emptied by the user, it goes without a word.
    Text() = block;
    Text().replace(Text().find("1                             SC"), 32, "1                   1000      SC");
    const std::string held = Text();
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
        Text() = held;
        Open();
        EXPECT_EQ(Valley().Text("txtElevation"), "1000");
        fakes.messages.answers = {answer};
        EXPECT_EQ(Store(), answer == MessageAnswer::No ? held : block);
        ExpectAskedOnce("a value that is not stored while \"No Auxiliary Spillway Analysis\" is chosen on the "
                        "\"Auxiliary Spillway (AS) Crest\" screen:\nOn the \"Valley Elevations\" screen:\n"
                        "Elevation of Valley Floor, Feet: 1000\nThe POOLDATA record is stored without it.\n");
    }
    Text() = held;
    Open();
    Valley().TextEdited("txtElevation", "");
    EXPECT_EQ(Store(), block);
    EXPECT_TRUE(shown.empty()) << shown.front().text;
}

// Under run type I the valley floor goes into the record of a principal spillway only with
// "Stability and Integrity": a floor typed while it was chosen, and stored after another
// analysis was chosen, is named before it goes.
TEST_F(StructureReader, AValleyFloorTypedUnderRunTypeIIsNamedWhenItsAnalysisIsNoLongerChosen) {
    const std::vector<ShownMessage>& shown = fakes.messages.shown;
    RunType("I", "1");
    for (bool integrity : {true, false}) {
        SCOPED_TRACE(integrity ? "Stability and Integrity" : "Stability/Rating");
        Text().clear();
        Open();
        ASSERT_TRUE(Crest().Value("optStabIntegrity"));
        Type().Select("optSingleCir");
        Conduit().TextEdited("txtPrincipalCrest", "1000");
        Valley().TextEdited("txtElevation", "995");
        if (!integrity) Crest().Click("optStability");
        fakes.messages.answers = {MessageAnswer::Yes};
        Store();
        ASSERT_EQ(Lines("POOLDATA").size(), 1u);
        EXPECT_EQ(Lines("POOLDATA")[0].substr(60, 10), integrity ? "995       " : "          ");
        if (integrity) {
            EXPECT_TRUE(shown.empty()) << shown.front().text;
            continue;
        }
        ExpectAskedOnce("a value that is not stored while \"Stability and Integrity\" is not chosen on "
                        "the \"Auxiliary Spillway (AS) Crest\" screen:\n"
                        "On the \"Valley Elevations\" screen:\n"
                        "Elevation of Valley Floor, Feet: 995\n");
    }
}

// While the principal spillway's records apply (B3, no discharges in the table), the pool data
// step writes nothing before a spillway type is chosen: the flood-pool sediment and the
// permanent pool typed on a new outlet, or on a block without POOLDATA, are named first. No
// keeps the element as it was, Yes stores it without them.
TEST_F(StructureReader, PoolValuesTypedWithoutASpillwayTypeAreNamedBeforeTheyGo) {
    Text().clear();
    Open();
    const std::string noPool = Store();
    ASSERT_TRUE(Lines("POOLDATA").empty()) << noPool;
    for (const std::string& block : {std::string(), noPool}) {
        for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
            SCOPED_TRACE((block.empty() ? "new, " : "block, ") +
                         std::string(answer == MessageAnswer::Yes ? "Yes" : "No"));
            Text() = block;
            Open();
            Pool().TextEdited("txtSediment", "1003");
            Pool().TextEdited("txtPermanent", "1002");
            fakes.messages.answers = {answer};
            EXPECT_EQ(Store(), answer == MessageAnswer::No ? block : noPool);
            ExpectAskedOnce("hold values that are not stored while no spillway type is chosen on the "
                            "\"Principal Spillway Type\" screen:\n"
                            "On the \"Pool Data\" screen:\n"
                            "Flood Pool Sediment: 1003\n"
                            "Permanent Pool: 1002\n"
                            "Store the element without them?");
        }
    }
}

// Nothing else typed on the way goes without a word either: the spillway type chosen while its
// conduit screen was never opened, the conduit values typed in the hood layout that the screen
// shows without a type, the valley floor and the low point. A value the block held is not named
// (it goes by the block's own rules), and a type with its conduit stores every value.
TEST_F(StructureReader, EveryValueThePoolDataStepLeavesOutIsNamed) {
    const std::vector<ShownMessage>& shown = fakes.messages.shown;
    // A type chosen on a structure whose conduit screen was never opened in this file.
    Text().clear();
    Open();
    Pool().TextEdited("txtSediment", "1003");
    Type().Click("optSingleCir");
    Valley().TextEdited("txtElevation", "995");
    Valley().TextEdited("txtLowPoint", "998");
    Valley().Click("optLowPoint");
    ASSERT_FALSE(session.flags.PSConduitLoaded);
    fakes.messages.answers = {MessageAnswer::No};
    EXPECT_EQ(Store(), "");
    ExpectAskedOnce("values that are not stored while the \"Principal Spillway: Single Stage Inlet, Circular "
                    "Conduit\" screen has not been opened:\n"
                    "On the \"Pool Data\" screen:\n"
                    "Flood Pool Sediment: 1003\n"
                    "On the \"Principal Spillway Type\" screen:\n"
                    "Principal Spillway Type: Single Stage Inlet, Circular Conduit\n"
                    "On the \"Valley Elevations\" screen:\n"
                    "Elevation of Valley Floor, Feet: 995\n"
                    "Low Point on Embankment Centerline: 998\n");
    // No type: the conduit screen is laid out for a hood.
    Text().clear();
    Open();
    Conduit().Activate();
    Conduit().TextEdited("txtElevationOfCrest", "1000");
    Conduit().TextEdited("txtManning", "0.013");
    Valley().TextEdited("txtElevation", "995");
    fakes.messages.answers = {MessageAnswer::No};
    EXPECT_EQ(Store(), "");
    ExpectAskedOnce("values that are not stored while no spillway type is chosen on the \"Principal "
                    "Spillway Type\" screen:\n"
                    "On the \"Principal Spillway: Hood Inlet\" screen:\n"
                    "Elevation of Crest, Elev.: 1000\n"
                    "Manning's \"n\" Value: 0.013\n"
                    "On the \"Valley Elevations\" screen:\n"
                    "Elevation of Valley Floor, Feet: 995\n");
    // With a type and its conduit, every value is stored and nothing is asked.
    Text().clear();
    Open();
    Pool().TextEdited("txtSediment", "1003");
    Type().Click("optSingleCir");
    Conduit().Activate();
    Conduit().TextEdited("txtPrincipalCrest", "1000");
    Valley().TextEdited("txtElevation", "995");
    Store();
    EXPECT_TRUE(shown.empty()) << shown.front().text;
    ASSERT_EQ(Lines("POOLDATA").size(), 1u);
    EXPECT_EQ(Lines("POOLDATA")[0], "POOLDATA  ELEV                1000      1003                995       SC");
    // A table whose principal-spillway discharges the user takes out: the pool data goes with the
    // principal spillway's records, and the value typed in its place is named.
    const std::string block = "STRUCTURE DAM1      MAIN DAM\r\n" + Rec({{21, "1000"}, {31, "0"}, {41, "0"}, {61, "0"}}, 70) +
                              Rec({{21, "1010"}, {31, "12.5"}, {41, "45"}, {61, "40"}}, 70) + "ENDTABLE\r\n" +
                              "POOLDATA  ELEV      1005      1003      1002                1000      \r\n";
    Text() = block;
    Open();
    ASSERT_TRUE(session.tableFacts.PSDischargeInTable);
    for (int r = 1; r <= 2; ++r) Table().Table().SetText(r, 3, "");
    Table().TableEdited("grdTable");
    Table().ComputePublicVars();
    Pool().TextEdited("txtPermanent", "1010");
    fakes.messages.answers = {MessageAnswer::No};
    EXPECT_EQ(Store(), block);
    ExpectAskedOnce("a value that is not stored while no spillway type is chosen on the \"Principal "
                    "Spillway Type\" screen:\n"
                    "On the \"Pool Data\" screen:\n"
                    "Permanent Pool: 1010\n"
                    "Store the element without it?");
}

// Without a type the conduit screen is laid out for a hood. What is typed there then and is not
// in the layout of the type chosen afterwards is in none of its records: it is named before it
// goes. A value the chosen type lays out too is stored; so is all of it when the type chosen is the
// hood. Typed for a hood chosen on purpose and another type chosen later, it is named the same way.
TEST_F(StructureReader, ConduitValuesTypedBeforeATypeIsChosenAreNamedOnceItIs) {
    const std::vector<ShownMessage>& shown = fakes.messages.shown;
    auto typeWithoutType = [this](const char* chosen) {
        Text().clear();
        Open();
        Conduit().Activate();
        ASSERT_EQ(Conduit().Caption(), "Principal Spillway: Hood Inlet");
        Conduit().TextEdited("txtElevationOfCrest", "1005");
        Conduit().TextEdited("txtDiameterOfConduitHood", "30");
        Conduit().TextEdited("txtManning", "0.013");
        Type().Click(chosen);
    };
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
        typeWithoutType("optSingleCir");
        fakes.messages.answers = {answer};
        const std::string stored = Store();
        ExpectAskedOnce("hold values that are not stored while \"Single Stage Inlet, Circular Conduit\" is chosen on "
                        "the \"Principal Spillway Type\" screen:\n"
                        "On the \"Principal Spillway: Hood Inlet\" screen:\n"
                        "Elevation of Crest, Elev.: 1005\n"
                        "Dia. of Conduit, In. : 30\n"
                        "Store the element without them?");
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(stored, "");
        } else {
            ASSERT_EQ(Lines("PSDATA").size(), 1u) << stored;
            EXPECT_EQ(FieldView(Lines("PSDATA")[0], 51, 60), "0.013");
        }
    }
    typeWithoutType("optHood");
    Store();
    EXPECT_TRUE(shown.empty()) << shown.front().text;
    ASSERT_EQ(Lines("POOLDATA").size(), 1u);
    EXPECT_EQ(FieldView(Lines("POOLDATA")[0], 31, 40), "1005");
    // Typed for a hood chosen on purpose, then another type chosen.
    Text().clear();
    Open();
    Type().Click("optHood");
    Conduit().Activate();
    Conduit().TextEdited("txtElevationOfCrest", "1005");
    Type().Click("optSingleCir");
    fakes.messages.answers = {MessageAnswer::No};
    EXPECT_EQ(Store(), "");
    ExpectAskedOnce("a value that is not stored while \"Single Stage Inlet, Circular Conduit\" is chosen on the "
                    "\"Principal Spillway Type\" screen:\n"
                    "On the \"Principal Spillway: Hood Inlet\" screen:\n"
                    "Elevation of Crest, Elev.: 1005\n");
}

// A new structure holds, from its first opening, the analysis its crest screen would select:
// the valley floor and the low point typed before that screen is ever shown are stored.
TEST_F(StructureReader, ANewStructureKeepsItsValleyElevationsWithoutTheCrestScreenShown) {
    struct Case {
        bool outlet;
        const char* letter;
        const char* digit;
    };
    const Case cases[] = {{true, "B", "3"}, {true, "B", "4"}, {true, "H", "4"}, {true, "C", "2"}, {false, "B", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.outlet ? "outlet " : "upstream ") + c.letter + c.digit);
        session.network.RootIndex = c.outlet ? kSlot : kOutletSlot;
        RunType(c.letter, c.digit);
        Text().clear();
        Open();
        EXPECT_TRUE(Crest().Value("optStabIntegrity"));
        EXPECT_FALSE(session.project.DataChanged);
        // Walked as far as the valley elevations: a principal spillway on the way.
        Type().Select("optSingleCir");
        Conduit().TextEdited("txtPrincipalCrest", "1000");
        Valley().TextEdited("txtElevation", "995");
        Valley().TextEdited("txtLowPoint", "998");
        Store();
        ASSERT_EQ(Lines("POOLDATA").size(), 1u);
        EXPECT_EQ(Lines("POOLDATA")[0].substr(50, 20), "998       995       ");
        const std::vector<std::string> go = Lines("GO,DESIGN");
        ASSERT_EQ(go.size(), 1u);
        EXPECT_EQ(go[0].substr(10, 10).find('Q'), std::string::npos);
        // Opened again, the structure holds what it was stored with.
        const std::string stored = Text();
        EXPECT_EQ(Reopen(), stored);
        session.project.DataChanged = false;
    }
}

// The outlet of run type A has no valley elevations and no auxiliary spillway: the valley
// columns of POOLDATA are not read, and no auxiliary-spillway record is written. The store asks
// before the records of the block go; No keeps the block as it was.
TEST_F(StructureReader, TheOutletOfRunTypeAHasNoValleyValuesAndNoAuxiliarySpillwayRecords) {
    RunType("A", "1");
    const std::string block = "POOLDATA  ELEV      1005.0    1010.0    1008.0    1001.0    1000.0    N\r\n"
                              "ASDATA    41 300                        3                   .02       1\r\n"
                              "ASCREST   ELEV      1004      \r\n"
                              "MINDISCH  40\r\n"
                              "GO,DESIGN LN        TYPE2     24\r\n";
    Text() = block;
    Open();
    EXPECT_FALSE(session.flags.ValleyElevLoaded);
    EXPECT_EQ(Valley().Text("txtElevation"), "");
    // The valley values POOLDATA held in its columns 51-70 are named first, by the boxes that show
    // them under the run types that have them, then the records that go; No keeps the block.
    fakes.messages.answers = {MessageAnswer::Yes, MessageAnswer::No};
    EXPECT_EQ(Store(), block);
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown[0].title, kLostRecordTitle);
    ExpectShownHolds(0, "On the \"Valley Elevations\" screen:\nLow Point on Embankment Centerline: 1001.0\n"
                        "Elevation of Valley Floor, Feet: 1000.0\nThe POOLDATA record is stored without them.\n");
    for (const char* record : {"ASDATA", "ASCREST", "MINDISCH"})
        EXPECT_NE(fakes.messages.shown[1].text.find(record), std::string::npos) << record;

    Open();
    fakes.messages.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    Store();
    EXPECT_EQ(Lines("POOLDATA").at(0), "POOLDATA  ELEV      1005.0    1010.0    1008.0                        N");
    for (const char* record : {"ASDATA", "ASCREST", "MINDISCH", "BTMWIDTH"}) EXPECT_TRUE(Lines(record).empty()) << record;
    // What is stored then comes back as it is.
    const std::string stored = Text();
    const std::size_t asked = fakes.messages.shown.size();
    EXPECT_EQ(Reopen(), stored);
    EXPECT_EQ(fakes.messages.shown.size(), asked);
}

TEST_F(StructureReader, PrincipalSpillwayRecordsFollowTheirPoolCode) {
    Text() = "PSINLET             0.5       12\r\n"
             "POOLDATA  ELEV      1         1003      1                             SR\r\n"
             "PSDATA    1         200       5         4         0.013     990\r\n"
             "PSHOOD    50                  990       985\r\n";
    Open();
    EXPECT_EQ(Conduit().Text("txtEntranceLoss"), "");
    EXPECT_EQ(Conduit().Text("txtPrincipalCrest"), "1003");
    EXPECT_EQ(Conduit().Text("txtWidth"), "5");
    EXPECT_EQ(Conduit().Text("txtHeight"), "4");
    EXPECT_EQ(Conduit().Text("txtHorizInToBen"), "50");
    EXPECT_TRUE(Conduit().Value("optBendInPipe"));
    EXPECT_EQ(session.tableFacts.PSCrestFromTable, "1003");
}

TEST_F(StructureReader, ProfileTableReadsPointsIntoColumnsAndStopsAtTheGrid) {
    std::string block = "CLPROFILE           2.5\r\n";
    for (int r = 0; r < 34; ++r)
        block += Rec({{11, "1"}, {21, "2"}, {31, "3"}, {41, "4"}, {51, "5"}, {61, "6"}});
    block += "ENDTABLE\r\nCROWN\r\n";
    Text() = block;
    Open();
    EXPECT_TRUE(Valley().Value("optProfile"));
    EXPECT_EQ(Profile().Text("txtAdjust"), "2.5");
    EXPECT_EQ(Profile().Text("txtTitle"), "DAM CENTERLINE PROFILE");
    EXPECT_EQ(Profile().Table().Text(1, 99), "5");
    EXPECT_EQ(Embankment().Text("txtCrown"), "");
    ASSERT_FALSE(fakes.messages.shown.empty());
    EXPECT_NE(fakes.messages.shown.back().text.find("more than 99 points"), std::string::npos);
}

TEST_F(StructureReader, AnEmptyProfileTitleAndAnEmptyCrownComeBackEmpty) {
    Open();
    Valley().Select("optProfile");
    Profile().SetText("txtTitle", "");
    Profile().Table().SetText(1, 1, "0");
    Embankment().SetText("txtCrown", "");
    const std::string first = Store();
    EXPECT_EQ(Lines("CLPROFILE").at(0), "CLPROFILE                     ");
    EXPECT_EQ(Reopen(), first);
}

TEST_F(StructureReader, EmbankmentRecordsWithoutATemplateComeBackWithoutOne) {
    // The four template boxes emptied: CROWN (and STABERM) are written without TEMPLATE, and
    // reading them back must not fill the boxes with the screen's first values, or the next
    // store would write a TEMPLATE that nobody entered.
    for (const char* berms : {"optNo", "optSingle"}) {
        SCOPED_TRACE(berms);
        Text().clear();
        Open();
        EmbankTemplateScreen& t = Embankment();
        t.Select(berms);
        for (const char* box : {"txtTop", "txtUp", "txtDown", "txtWave"})
            t.SetText(box, "");
        const std::string first = Store();
        EXPECT_EQ(Lines("CROWN").size(), 1u);
        EXPECT_TRUE(Lines("TEMPLATE").empty());
        Open();
        EXPECT_EQ(Embankment().Text("txtUp"), "");
        EXPECT_EQ(Store(), first);
    }
    // A TEMPLATE record is read as it stands wherever it comes.
    Text() = "TEMPLATE  14        3\r\nCROWN     0.667\r\n";
    Open();
    EXPECT_EQ(Embankment().Text("txtUp"), "3");
    EXPECT_EQ(Embankment().Text("txtDown"), "");
}

TEST_F(StructureReader, StabermFormsAreToldByTheirLength) {
    struct Case {
        std::string record;
        const char* option;
        std::string up2, down2, max, up3, down3;
    };
    const Case cases[] = {
        {"STABERM", "optNo", "", "", "", "", ""},
        {"STABERM   0         0", "optSingle", "", "", "", "", ""},
        {"STABERM   5         6         ", "optSingle", "5", "6", "", "", ""},
        {"STABERM   5         6         12345", "optMult", "5", "6", "12345", "", ""},
        {"STABERM   5         6         9         2         3", "optSingle", "5", "6", "", "2", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        Text() = c.record + "\r\n";
        Open();
        EmbankTemplateScreen& t = Embankment();
        EXPECT_TRUE(t.Value(c.option));
        EXPECT_EQ(t.Text("txtUp2"), c.up2);
        EXPECT_EQ(t.Text("txtDown2"), c.down2);
        EXPECT_EQ(t.Text("txtMax"), c.max);
        EXPECT_EQ(t.Text("txtUp3"), c.up3);
        EXPECT_EQ(t.Text("txtDown3"), c.down3);
        Store();
    }
}

TEST_F(StructureReader, AuxiliarySpillwayRecordsComeBackAndChooseTheAnalysis) {
    RunType("C", "3");
    Upstream();
    Open();
    Table().Table().SetText(1, 1, "1000");
    Table().Table().SetText(1, 3, "0");
    // A block without auxiliary-spillway records, which the lines below go into.
    Crest().Select("optNoAnalysis");
    std::string block = Store();
    // The coordinate path's tables, its analysis record and the bottom width.
    const std::string blank10(10, ' ');
    const std::string aux = "ASSPRFL   41" + std::string(28, ' ') + "\r\n" + blank10 + "0         1015" +
                            std::string(36, ' ') + "\r\nENDTABLE\r\n" + "ASSURFACE 41" + std::string(18, ' ') +
                            "\r\n" + blank10 + "0         1" + std::string(39, ' ') + "\r\nENDTABLE\r\n" +
                            Rec({{1, "ASDATA    41"}, {41, "3"}, {71, "2"}}) + "BTMWIDTH  FEET      50\r\n";
    block.insert(block.find("GO,DESIGN"), aux);
    // The letters of an upstream structure with an analysis.
    block.replace(block.find("GO,DESIGN QL"), 12, "GO,DESIGN NL");
    EXPECT_EQ(RoundTrip(block), block);
    Text() = block;
    Open();
    EXPECT_TRUE(Crest().Value("optStability"));
    EXPECT_TRUE(Crest().Value("optDirect"));
    EXPECT_EQ(Screen<AuxCrossScreen>().Text("txtSide"), "3");
    EXPECT_EQ(session.job.RunTypeLetter, "C");
}

TEST_F(StructureReader, AnAnalysisLeftWithoutItsCodeReadsBackAsTheSameAnalysis) {
    // The reading infers the analysis from the block's records while no ASDATA record names it.
    // Records stored without the code must infer the analysis chosen, also when the store adds
    // or drops a record that the inference relies on.
    const std::string table =
        "STRUCTURE 301       UPPER DAM\r\n" + Rec({{21, "1250"}, {31, "0"}, {41, "0"}, {61, "0"}}) +
        Rec({{21, "1260"}, {31, "20"}, {41, "30"}, {61, "90"}}) + "ENDTABLE\r\n" +
        Rec({{1, "POOLDATA  ELEV"},
             {21, "1255"},
             {31, "1258"},
             {41, "1256"},
             {61, "1250"},
             {71, "N"}});
    const std::string named = Rec({{1, "ASDATA    41 200"}, {41, "3"}, {71, "1"}});
    const std::string unnamed = Rec({{1, "ASDATA    41 200"}, {41, "3"}}, 70);
    const std::string inlet = Rec({{1, "ASINSURF  41"}, {31, "0.035"}, {41, "0.04"}});
    const std::string go = "GRAPHICS  I\r\nGO,DESIGN L         TYPE2\r\n";
    struct Case {
        const char* name;
        std::string block;
        const char* option;  // the analysis the block is read with, and read back with
        bool code;           // the stored ASDATA record carries the code
    };
    const Case cases[] = {
        // The code of one record names the analysis; the inlet record gains its template rows,
        // which alone would infer "Stability", so the code is written.
        {"one record names it", table + named + unnamed + inlet + go, "optStabIntegrity", true},
        // No record names it, and the stored records infer the same analysis: still no code.
        {"none names it",
         table + unnamed + inlet +
             "ASINLET   41        0.0       0.0                 0.0\r\nENDTABLE\r\n" + go,
         "optStability", false},
    };
    fakes.messages.unscripted = MessageAnswer::Yes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text() = c.block;
        Open();
        EXPECT_TRUE(Crest().Value(c.option));
        Store();
        const std::vector<std::string> data = Lines("ASDATA");
        ASSERT_EQ(data.size(), 1u);
        EXPECT_EQ(data[0].size(), c.code ? 71u : 70u) << data[0];
        const std::string stored = Text();
        Open();
        EXPECT_TRUE(Crest().Value(c.option));
        EXPECT_EQ(Store(), stored);
    }
}

TEST_F(StructureReader, UnderRunTypeLTheCodeOfTheCoordinateRecordKeepsTheAnalysisChosen) {
    // Without the records that would infer it (no material coordinates, no inlet template),
    // the analysis comes back from the code that the coordinate form of ASDATA ends with.
    RunType("L", "9");
    for (const char* option : {"optStabIntegrity", "optStability", "optNoAnalysis"}) {
        SCOPED_TRACE(option);
        Text().clear();
        Open();
        Screen<AuxCrossScreen>().SetText("txtSide", "3");
        Crest().Select(option);
        const std::string stored = Store();
        ASSERT_EQ(Lines("ASDATA").size(), 1u) << stored;
        Open();
        EXPECT_TRUE(Crest().Value(option));
        EXPECT_EQ(Store(), stored);
    }
}

TEST_F(StructureReader, AStandardDistributionOfTheGoRecordIsChosenOverARaintableReadAfterIt) {
    // The GO record closes the written block: read before the raintable, its distribution is
    // chosen all the same, and the store asks before leaving the raintable out.
    Upstream();
    const std::string block = "STRUCTURE 301       UPPER DAM\r\n" +
                              Rec({{21, "1250"}, {31, "0"}, {61, "0"}}) + "ENDTABLE\r\n" +
                              Rec({{1, "GO,DESIGN NL"}, {21, "TYPE2"}, {31, "24"}}) +
                              Rec({{1, "RAINTABLE"}, {11, "R1"}, {21, "24"}}, 70) +
                              Rec({{21, "0"}, {31, "1"}}, 70) + "ENDTABLE\r\n";
    Text() = block;
    Open();
    EXPECT_TRUE(Rain().Value("optStandard"));
    fakes.messages.unscripted = MessageAnswer::No;
    EXPECT_EQ(Store(), block);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, kLostRecordTitle);
}

TEST_F(StructureReader, ARaintableWithoutItsFirstValueIsNotWrittenAndTheStoreNamesWhatGoes) {
    // Read from the block: the store names the records it would drop, once each.
    Upstream();
    const std::string head = "STRUCTURE 301       UPPER DAM\r\n" + Rec({{21, "1250"}, {31, "0"}, {61, "0"}}) +
                             "ENDTABLE\r\n" + Rec({{1, "GO,DESIGN NL"}, {21, "RT7"}, {31, "12"}});
    const std::string block = head + Rec({{1, "RAINTABLE"}, {11, "RT7"}, {21, "12"}}, 70) +
                              Rec({{31, ".5"}}, 70) + Rec({{21, "0"}, {31, "1"}}, 70) + "ENDTABLE\r\n";
    Text() = block;
    Open();
    EXPECT_EQ(Screen<RainfallTableScreen>().Table().Text(1, 1), "");
    fakes.messages.unscripted = MessageAnswer::No;
    EXPECT_EQ(Store(), block);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, kLostRecordTitle);
    EXPECT_NE(fakes.messages.shown[0].text.find("RAINTABLE RT7"), std::string::npos);
    EXPECT_EQ(fakes.messages.shown[0].text.find("Raintable row"), std::string::npos)
        << fakes.messages.shown[0].text;

    // Typed on the screens: the rows below an empty first row are named, and Yes stores the
    // structure without a raintable.
    Text().clear();
    fakes.messages.shown.clear();
    Open();
    Rain().Select("optEnterRainfall");
    GridModel& g = Screen<RainfallTableScreen>().Table();
    g.SetText(2, 1, "0");
    g.SetText(2, 2, ".5");
    fakes.messages.unscripted = MessageAnswer::Yes;
    const std::string stored = Store();
    EXPECT_EQ(stored.find("RAINTABLE"), std::string::npos) << stored;
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    const std::string& question = fakes.messages.shown[0].text;
    EXPECT_NE(question.find("hold values in a table row that is not stored:\nRaintable row 2: 0 .5\n"
                            "A row is stored only with its first value (a raintable only when its "
                            "first row has one). Store the element without it?"),
              std::string::npos)
        << question;
}

TEST_F(StructureReader, TheGoDurationReachesARaintableReadAfterIt) {
    // Written with one duration, the two records read back the same whichever came first.
    Upstream();
    Text() = "STRUCTURE 301       UPPER DAM\r\n" + Rec({{21, "1250"}, {31, "0"}, {61, "0"}}) +
             "ENDTABLE\r\n" + Rec({{1, "GO,DESIGN NL"}, {21, "RT7"}, {31, "12"}}) +
             Rec({{1, "RAINTABLE"}, {11, "RT7"}, {21, "6"}}, 70) + Rec({{21, "0"}, {31, "1"}}, 70) +
             "ENDTABLE\r\n";
    Open();
    EXPECT_EQ(Screen<RainfallTableScreen>().Text("txtDuration"), "12");
    const std::string first = Store();
    EXPECT_EQ(Reopen(), first);
}

TEST_F(StructureReader, ADirectFormatTurnsRunTypeBIntoCAndRunTypeCStaysWithoutOne) {
    struct Case {
        const char* block;
        const char* letter;  // the run type the block is read under
        const char* after;
        bool direct;
    };
    const std::string surface = "ASSURFACE 41        \r\nENDTABLE\r\n";
    const std::string profile = "ASSPRFL   41        \r\nENDTABLE\r\n";
    const Case cases[] = {
        {surface.c_str(), "B", "C", true},
        // A structure without coordinates does not turn the file's run type back.
        {"", "C", "C", true},
        {"", "B", "B", false},
        // A profile without surface conditions chooses the direct entry on its way only: the
        // block's run type decides.
        {profile.c_str(), "B", "B", false},
        {profile.c_str(), "C", "C", true},
    };
    Upstream();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + " " + c.block);
        RunType(c.letter, "3");
        Text() = c.block;
        Open();
        EXPECT_EQ(session.job.RunTypeLetter, c.after);
        EXPECT_EQ(Crest().Value("optDirect"), c.direct);
        EXPECT_EQ(Crest().Value("optTemplate"), !c.direct);
    }
}

// A precomputed rating stored by the direct entry of coordinates before any coordinate was
// entered holds ASDATA in its general form: it reads back as that entry, and is written back as it
// stands, not as a template's precomputed rating with a retardance class and a crest length no one
// chose.
TEST_F(StructureReader, APrecomputedRatingOfTheDirectEntryComesBackAsItWas) {
    RunType("H", "5");
    const std::string block = "ASDATA    41                            3                             3\r\n"
                              "BTMWIDTH  FEET      40\r\n";
    Text() = block;
    Open();
    EXPECT_TRUE(Crest().Value("optDirect"));
    EXPECT_TRUE(Crest().Value("optPrecomput"));
    const std::string first = Store();
    EXPECT_EQ(Lines("ASDATA"), std::vector<std::string>{TrimRight(block.substr(0, block.find("\r\n")))});
    EXPECT_EQ(Reopen(), first);
    EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown[0].text;
}

// A precomputed rating whose exit is a fixed point is written in the same form, with the tie-in
// station and, where a crest was entered, an ASCREST record, neither of which the direct entry
// writes: beside either it reads back as that precomputed rating on its template, under the run
// types that read the form, and is written back as it stands. (The odd digits let the program
// set the crest: there no ASCREST record is written.)
TEST_F(StructureReader, APrecomputedRatingOfTheTemplateWithAFixedExitPointComesBackAsItWas) {
    const std::string tieIn = "ASDATA    41 300                        3                             3";
    const std::string noTieIn = "ASDATA    41                            3                             3";
    const std::string crest = "ASCREST   ELEV      1004                                    ";
    struct Case {
        const char* runType;
        const std::string* data;
        bool crest;
    };
    const Case cases[] = {{"H5", &tieIn, false}, {"H4", &tieIn, true}, {"H4", &noTieIn, true},
                          {"B3", &tieIn, false}, {"B2", &noTieIn, true}, {"F3", &tieIn, false},
                          {"I8", &tieIn, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.runType) + " " + *c.data + (c.crest ? " with ASCREST" : ""));
        RunType(std::string(1, c.runType[0]), std::string(1, c.runType[1]));
        Text() = *c.data + "\r\n" + (c.crest ? crest + "\r\n" : "") + "BTMWIDTH  FEET      40\r\n";
        Open();
        EXPECT_TRUE(Crest().Value("optTemplate"));
        EXPECT_TRUE(Crest().Value("optPrecomput"));
        EXPECT_EQ(Crest().Text("txtTieIn"), c.data == &tieIn ? "300" : "");
        fakes.messages.shown.clear();
        const std::string first = Store();
        EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown[0].text;
        EXPECT_EQ(Lines("ASDATA"), std::vector<std::string>{*c.data});
        EXPECT_EQ(Lines("ASCREST"), c.crest ? std::vector<std::string>{crest} : std::vector<std::string>{});
        EXPECT_EQ(Reopen(), first);
        EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown[0].text;
        EXPECT_EQ(session.job.RunTypeLetter, std::string(1, c.runType[0]));
    }
    // A class chosen takes the precomputed rating's own form, which holds no tie-in station: the
    // store names it before it goes.
    RunType("H", "5");
    Text() = tieIn + "\r\nBTMWIDTH  FEET      40\r\n";
    Open();
    Crest().SetListIndex("comRetardance", 1);
    fakes.messages.answers = {MessageAnswer::Yes};
    Store();
    ExpectAskedOnce("Tie-in Station, Downstream Crest: 300");
    EXPECT_EQ(Lines("ASDATA").at(0), "ASDATA    30B025                        3                             3");
}

TEST_F(StructureReader, PercentagesOfThePmpRainfallComeBackAsTheyWereTyped) {
    Open();
    Rain().Select("optPercentages");
    Rain().SetText("txtPMP", "30");
    Rain().SetText("txtSDH", "33.33");
    Rain().SetText("txtFBH", "41.7");
    const std::string first = Store();
    EXPECT_EQ(Reopen(), first);
    Open();
    EXPECT_EQ(Rain().Text("txtFBH"), "41.7");

    // Ten digits of inches over a large PMP rainfall: the percentage shown keeps the decimals
    // that give those inches back, or they would drift on every store.
    Open();
    Rain().Select("optPercentages");
    Rain().SetText("txtPMP", "1485");
    Rain().SetText("txtSDH", "448933782.1548");
    Rain().SetText("txtFBH", "10");
    const std::string large = Store();
    EXPECT_NE(large.find("6666666665"), std::string::npos) << large;
    EXPECT_EQ(Reopen(), large);
}

// A structure's PDIRECT record whose PMP rainfall reads as 0 holds inches that no percentage of
// it gives: they are read as inches and stored so, the same screens at the next opening. Rainfalls
// of 0 beside it are the writer's percentages of it and come back byte for byte.
TEST_F(StructureReader, InchesBesideAPmpRainfallOfZeroAreReadAsInches) {
    const std::string held = "PDIRECT   1.0       4.5       8.0       10.40     13.00     10.2      26.00\r\n";
    auto with = [&held](const std::string& record) {
        std::string block = kOutletB;
        block.replace(block.find(held), held.size(), record);
        return block;
    };
    Screen<GlobalDataScreen>().SetCheck("boxPSGX14", false);
    Text() = with("PDIRECT   1.0       4.5       8.0       10.40     13.00     10.2      0.00\r\n");
    Open();
    EXPECT_TRUE(Rain().Value("optInches"));
    EXPECT_EQ(Rain().Text("txtSDH"), "10.40");
    EXPECT_EQ(Rain().Text("txtFBH"), "13.00");
    const std::string stored = Store();
    EXPECT_EQ(stored, with("PDIRECT   1.0       4.5       8.0       10.40     13.00     10.2      \r\n"));
    Open();
    EXPECT_TRUE(Rain().Value("optInches"));
    EXPECT_EQ(Rain().Text("txtSDH"), "10.40");
    EXPECT_EQ(Store(), stored);

    const std::string zeros = with("PDIRECT   1.0       4.5       8.0       0.00      0.00      10.2      0.00\r\n");
    Text() = zeros;
    Open();
    EXPECT_TRUE(Rain().Value("optPercentages"));
    EXPECT_EQ(Store(), zeros);
}

// Without a QDIRECT record after it (the run type's digit writes none), the runoff option is
// known by its PDIRECT record alone; under "I", whose rainfall option writes no PDIRECT, and
// "H", whose rainfall option never writes the PMP rainfall, also in the form that carries it.
TEST_F(StructureReader, ARunoffRecordComesBackAsRunoff) {
    struct Case {
        const char* letter;
        const char* digit;
        bool percentages;
        std::size_t width;
    };
    for (const Case& c : {Case{"B", "2", false, 60}, Case{"I", "8", false, 60},
                          Case{"I", "8", true, 75}, Case{"H", "6", true, 75}}) {
        SCOPED_TRACE(std::string(c.letter) + c.digit + (c.percentages ? " percentages" : ""));
        RunType(c.letter, c.digit);
        Text().clear();
        Open();
        Rain().Select("optRunoff");
        if (c.percentages) {
            Rain().Select("optPercentages");
            Rain().SetText("txtPMP", "20");
        }
        Rain().SetText("txtSDH", "3");
        Rain().SetText("txtFBH", "4");
        const std::string first = Store();
        EXPECT_EQ(Lines("PDIRECT").at(0).size(), c.width);
        EXPECT_EQ(Reopen(), first);
        Open();
        EXPECT_TRUE(Rain().Value("optRunoff"));
        Store();
    }
}

// "Runoff" gives the design values as runoff, whose records carry no climatic index: an index
// typed on the watershed data screen is named before it goes. No keeps the element as it was,
// Yes stores the runoff without it; the index the block held goes only after the question names
// it. So does the 100-year rainfall, which "Runoff" empties while its row is hidden (the ten-day
// rainfall is above 6 inches).
TEST_F(StructureReader, AClimaticIndexTypedBesideRunoffIsNamedBeforeItGoes) {
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "Yes" : "No");
        Text() = kOutletB;
        Open();
        Data().TextEdited("txtClimatic", "1.2");
        Rain().Click("optRunoff");
        fakes.messages.answers = {answer};
        Store();
        ExpectAskedOnce("values that are not stored while \"Runoff\" is chosen on the \"Rainfall Data\" "
                        "screen:\nOn the \"Rainfall Data\" screen:\n100 Year-10 Day Rainfall: 10.2\n"
                        "On the \"Watershed Data\" screen:\nClimatic Index: 1.2\nThe PDIRECT record is stored "
                        "without them.\n");
        if (answer == MessageAnswer::No)
            EXPECT_EQ(Text(), kOutletB);
        else
            EXPECT_EQ(Lines("PDIRECT").at(0).substr(10, 10), std::string(10, ' '));
        fakes.messages.shown.clear();
    }
    Text() = kOutletB;
    Open();
    Rain().Click("optRunoff");
    fakes.messages.answers = {MessageAnswer::No};
    EXPECT_EQ(Store(), kOutletB);
    ExpectAskedOnce("values that are not stored while \"Runoff\" is chosen on the \"Rainfall Data\" "
                    "screen:\nOn the \"Watershed Data\" screen:\nClimatic Index: 1.0\n"
                    "On the \"Rainfall Data\" screen:\n100 Year-10 Day Rainfall: 10.2\nThe PDIRECT record is stored "
                    "without them.\n");
}

TEST_F(StructureReader, ASingleStormRunsClimaticIndexComesBack) {
    RunType("F", "1");
    Open();
    Data().SetText("txtClimatic", "1.25");
    const std::string first = Store();
    EXPECT_EQ(Reopen(), first);
    Open();
    EXPECT_EQ(Data().Text("txtClimatic"), "1.25");
    EXPECT_FALSE(session.flags.RainfallLoaded);
}

TEST_F(StructureReader, TheProgressBarStepsOncePerRecord) {
    Text() = kOutletB;
    Open();
    EXPECT_EQ(fakes.progress.Maximum(), CountBlockLines(kOutletB));
    EXPECT_EQ(fakes.progress.Value(), CountBlockLines(kOutletB));
}

// The design class a structure's block leaves in the job, which a subwatershed downstream
// writes: that of the last WSDATA record outside a table's rows, read up to a hydrograph the
// reader stops at. A table ends at the first line whose keyword is ENDTABLE, and only there.
TEST(DesignClassOfABlock, ComesFromTheLastWsdataRecordOutsideTheTables) {
    const struct {
        const char* name;
        std::string block;
        const char* designClass;
    } cases[] = {
        {"after_a_table", "STRUCTURE S\r\n" + Rec({{21, "1000"}}) + "ENDTABLE\r\nWSDATA    1A2\r\n", "A2"},
        {"among_the_rows", "STRUCTURE S\r\nWSDATA    1B\r\nENDTABLE\r\n", ""},
        {"end_after_two_blanks", "STRUCTURE S\r\n  ENDTABLE\r\nWSDATA    1C\r\n", "C"},
        {"no_end_after_three_blanks", "STRUCTURE S\r\n   ENDTABLE\r\nWSDATA    1C\r\n", ""},
        {"end_word_in_a_row", "STRUCTURE S\r\n" + Rec({{21, "ENDTABLE"}}) + "WSDATA    1C\r\nENDTABLE\r\nWSDATA    1S\r\n",
         "S"},
        {"longer_keyword_and_text_after_the_end",
         "RAINTABLE\r\nENDTABLEX\r\nWSDATA    1B\r\nENDTABLE  x\r\nWSDATA    1A3\r\n", "A3"},
        {"end_with_a_second_carriage_return", "ASMATERIAL\r\nENDTABLE\r\r\nWSDATA    1C\r\n", ""},
        {"line_feeds_only", "CLPROFILE\nWSDATA    1B\nENDTABLE\nWSDATA    1A1\n", "A1"},
        {"end_on_the_last_line_without_a_line_end", "WSDATA    1B\r\nESCOORD\r\nENDTABLE", "B"},
        {"unreadable_hydrograph_stops", "WSDATA    1B\r\nHYD       7\r\nWSDATA    1C\r\n", "B"},
        {"readable_hydrograph_is_a_table", "HYD       1\r\nWSDATA    1C\r\nENDTABLE\r\nWSDATA    1A1\r\n", "A1"},
        {"record_without_a_class", "WSDATA    1B\r\nWSDATA    1\r\n", "B"},
        {"past_an_empty_line", "WSDATA    1B\r\n\r\nWSDATA    1C\r\n", "C"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesignClassOfBlock(c.block), c.designClass) << c.name;
}

}  // namespace
}  // namespace korva::test
