// The records a structure's screens give: each group against its fixed columns.
#include "core/structure/StructureTestSupport.h"
#include "elements/structure/StructureRecordGroups.h"
#include "elements/structure/StructureRecords.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

class StructureRecords : public StructureTest {};

TEST_F(StructureRecords, TheStructureTableWritesTheRowsThatHoldAValueInTheRecordsColumnOrder) {
    Table().SetText("txtStructureID", "DAM1");
    Table().SetText("txtTitle", "STAGE STORAGE");
    FillTable({{"1000", "0", "", "0", ""},
               {"1010", "12.5", "", "40", "0"},
               {"1020", "20", "", "200", "35"},
               {},
               {},
               {"1030", "", "", "", "90"}});
    StructureSave save;
    StructureTableGroup(session, save);
    // No principal-spillway discharge was written: the principal-spillway records apply.
    EXPECT_FALSE(save.TablePSDischargeWritten);
    Table().Table().SetText(6, 3, " ");
    StructureSave withDischarge;
    StructureTableGroup(session, withDischarge);
    EXPECT_TRUE(withDischarge.TablePSDischargeWritten);
    Table().Table().SetText(6, 3, "");
    Store();
    EXPECT_EQ(Group("STRUCTURE"), "STRUCTURE DAM1      STAGE STORAGE\r\n" +
                                      Rec({{21, "1000"}, {31, "0"}, {61, "0"}}, 70) +
                                      Rec({{21, "1010"}, {31, "12.5"}, {51, "0"}, {61, "40"}}, 70) +
                                      Rec({{21, "1020"}, {31, "20"}, {51, "35"}, {61, "200"}}, 70) +
                                      Rec({{21, "1030"}, {51, "90"}}, 70) + "ENDTABLE\r\n");
}

TEST_F(StructureRecords, AFiveColumnTableLeavesTheAuxiliaryDischargeBlankAndAnEmptyTitleEndsTheHead) {
    Table().SetText("txtStructureID", "A");
    Table().Table().Resize(21, 5);
    FillTable({{"1", "2", "3", "4"}, {"", "", "", ""}, {"5", "", "  ", ""}});
    Store();
    EXPECT_EQ(Group("STRUCTURE"), "STRUCTURE A         \r\n" +
                                      Rec({{21, "1"}, {31, "2"}, {41, "3"}, {61, "4"}}, 70) +
                                      Rec({{21, "5"}, {41, "  "}}, 70) + "ENDTABLE\r\n");
}

TEST_F(StructureRecords, TheZeroStorageTableStandsForATableUnderRunTypeLAndSetsTheCrestFacts) {
    RunType("L", "1");
    Table().SetText("txtStructureID", "X");
    FillTable({{"1000", "1", "2", "3"}, {"1001", "1", "2", "3"}});
    // The valley floor, which POOLDATA carries.
    Pool();
    Valley().SetText("txtElevation", "1200");
    // The highest elevation of the entered surface profile, which the direct entry of
    // coordinates writes into the block.
    Crest().ChooseFormat(true);
    GridModel& profile = Screen<AuxSurfProfileScreen>().Table();
    profile.SetText(2, 1, "1240");
    profile.SetText(2, 2, "1250abc");
    profile.SetText(2, 3, "1230");
    Store();
    EXPECT_EQ(Group("STRUCTURE"),
              "STRUCTURE FALSE     ZERO STOREAGE\r\n" + Rec({{21, " 1225"}, {61, "0"}}) +
                  Rec({{21, " 1250"}, {61, "0.01"}}) + Rec({{21, " 1250"}, {61, "0.02"}}) +
                  Rec({{21, " 1250"}, {61, "0.03"}}) + "ENDTABLE\r\n");
    EXPECT_EQ(Lines("ASSPRFL").size(), 1u);
    EXPECT_EQ(session.tableFacts.PSCrestFromTable, "1225");
    EXPECT_EQ(session.tableFacts.StorageAtPSCrest, "1225");
}

// Under the template format the entered profile is not written: its elevations stay out of the
// zero-storage table too, which would otherwise change when the stored block is read again. Run
// type L, whose chain shows the profile screen and never the data format, writes a profile entered
// with either format, and the table takes its highest point.
TEST_F(StructureRecords, AProfileTheBlockDoesNotHoldLeavesTheZeroStorageTableAlone) {
    RunType("B", "3");
    Crest().Select("optStability");
    Crest().ChooseFormat(false);
    Pool();
    Valley().SetText("txtElevation", "1200");
    Screen<AuxSurfProfileScreen>().Table().SetText(2, 1, "1240");
    const std::string stored = Store();
    EXPECT_EQ(stored.find("ASSPRFL"), std::string::npos) << stored;
    // (The pool data of run type B carry no valley floor.)
    EXPECT_EQ(Group("STRUCTURE"),
              "STRUCTURE FALSE     ZERO STOREAGE\r\n" + Rec({{21, " 0"}, {61, "0"}}) +
                  Rec({{21, " 0"}, {61, "0.01"}}) + Rec({{21, " 0"}, {61, "0.02"}}) +
                  Rec({{21, " 0"}, {61, "0.03"}}) + "ENDTABLE\r\n");

    RunType("L", "1");
    Pool();
    Valley().SetText("txtElevation", "1200");
    Screen<AuxSurfProfileScreen>().Table().SetText(2, 1, "1240");
    EXPECT_FALSE(Crest().Value("optDirect"));
    Store();
    EXPECT_EQ(Lines("ASSPRFL").size(), 1u);
    EXPECT_EQ(Group("STRUCTURE"),
              "STRUCTURE FALSE     ZERO STOREAGE\r\n" + Rec({{21, " 1220"}, {61, "0"}}) +
                  Rec({{21, " 1240"}, {61, "0.01"}}) + Rec({{21, " 1240"}, {61, "0.02"}}) +
                  Rec({{21, " 1240"}, {61, "0.03"}}) + "ENDTABLE\r\n");
}

TEST_F(StructureRecords, TheZeroStorageTableTakesTheSurfaceAndTheHeadAllowanceFromTheScreens) {
    RunType("L", "1");
    Pool();
    Valley().SetText("txtElevation", "1200");
    // The existing surface: the highest point of the material boundaries, which the block
    // holds in its ASCOORD tables.
    Screen<AuxSurfProfileScreen>().Select("optExist");
    Screen<AuxMaterialScreen>();
    session.materials.MaterialCount = 2;
    session.materials.Material(1).Elevation[1] = "1240";
    session.materials.Material(2).Elevation[3] = "1260";
    session.materials.Material(3).Elevation[1] = "1300";  // beyond the count
    // A cross section gives the head allowance of 5 feet above it.
    Screen<AuxCrossScreen>().SetText("txtSide", "3");
    Store();
    EXPECT_EQ(Group("STRUCTURE"),
              "STRUCTURE FALSE     ZERO STOREAGE\r\n" + Rec({{21, " 1230"}, {61, "0"}}) +
                  Rec({{21, " 1260"}, {61, "0.01"}}) + Rec({{21, " 1262.5"}, {61, "0.02"}}) +
                  Rec({{21, " 1265"}, {61, "0.03"}}) + "ENDTABLE\r\n");
    EXPECT_EQ(Lines("ASCOORD").size(), 2u);
    // Boundaries the block does not hold give no surface: read back, it would have none.
    RunType("L", "1");
    Pool();
    Valley().SetText("txtElevation", "1200");
    Screen<AuxSurfProfileScreen>().Select("optExist");
    session.materials.MaterialCount = 2;
    session.materials.Material(2).Elevation[3] = "1260";
    Store();
    EXPECT_TRUE(Lines("ASCOORD").empty());
    EXPECT_EQ(Group("STRUCTURE"),
              "STRUCTURE FALSE     ZERO STOREAGE\r\n" + Rec({{21, " 600"}, {61, "0"}}) +
                  Rec({{21, " 0"}, {61, "0.01"}}) + Rec({{21, " 0"}, {61, "0.02"}}) +
                  Rec({{21, " 0"}, {61, "0.03"}}) + "ENDTABLE\r\n");
    // Screens never opened count with their start values, and reading them loads none: a
    // structure with direct entry gains no empty profile table. (The principal spillway's
    // POOLDATA record carries the floor.)
    RunType("C", "1");
    Valley().SetText("txtElevation", "1200");
    Type().Select("optSingleCir");
    Conduit();
    Store();
    EXPECT_EQ(Group("STRUCTURE"),
              "STRUCTURE FALSE     ZERO STOREAGE\r\n" + Rec({{21, " 600"}, {61, "0"}}) +
                  Rec({{21, " 0"}, {61, "0.01"}}) + Rec({{21, " 0"}, {61, "0.02"}}) +
                  Rec({{21, " 0"}, {61, "0.03"}}) + "ENDTABLE\r\n");
    ASSERT_FALSE(Lines("ASDATA").empty());
    EXPECT_TRUE(Lines("ASSPRFL").empty());
}

TEST_F(StructureRecords, TheZeroStorageTableOfEmptyScreensAndItsHeadAllowance) {
    std::string first;
    EXPECT_EQ(ZeroStorageTable(0, 0, 0, &first),
              "STRUCTURE FALSE     ZERO STOREAGE\r\n" + Rec({{21, " 0"}, {61, "0"}}) + Rec({{21, " 0"}, {61, "0.01"}}) +
                  Rec({{21, " 0"}, {61, "0.02"}}) + Rec({{21, " 0"}, {61, "0.03"}}) + "ENDTABLE\r\n");
    EXPECT_EQ(first, "0");
    EXPECT_EQ(ZeroStorageTable(900.5, 950, 5, &first),
              "STRUCTURE FALSE     ZERO STOREAGE\r\n" + Rec({{21, " 925.25"}, {61, "0"}}) +
                  Rec({{21, " 950"}, {61, "0.01"}}) + Rec({{21, " 952.5"}, {61, "0.02"}}) +
                  Rec({{21, " 955"}, {61, "0.03"}}) + "ENDTABLE\r\n");
}

// The drainage area's WSDATA forms.
struct WsDataCase {
    const char* name;
    bool outlet;
    bool watershedLoaded;
    bool length;        // watershed length and slope instead of the time of concentration
    bool principal;     // a principal-spillway design box of the global data is checked
    bool hydrographs;   // hydrographs entered
    std::string expected;
};

void PrintTo(const WsDataCase& c, std::ostream* os) { *os << c.name; }

class WsDataForms : public StructureTest, public testing::WithParamInterface<WsDataCase> {};

TEST_P(WsDataForms, WritesTheFormOfItsCase) {
    const WsDataCase& c = GetParam();
    // Run type H offers no entered hydrographs; B does, and takes the job's zone as it is.
    RunType(c.hydrographs ? "B" : "H", "5");
    if (!c.outlet) Upstream();
    session.job.ClimateZone = "2";
    session.job.DesignClass = "A2";
    Info().SetText("txtWatershedId", "7");
    Info().SetText("txtDrainage", "12.5");
    Info().Select("optAcre");
    if (c.hydrographs) Info().Select("optEnterHydrograph");
    Screen<GlobalDataScreen>().SetCheck("boxPSGX14", c.principal);
    Screen<GlobalDataScreen>().SetCheck("boxPS", false);
    if (c.watershedLoaded) {
        Data().At("optLength").enabled = true;
        Data().Select(c.length ? "optLength" : "optTime");
        Data().SetText("txtCurve", "75");
        Data().SetText("txtTimeOfCon", "1.5");
        Data().SetText("txtWSLength", "1200");
        Data().SetText("txtWSSlope", "2.5");
        Data().SetText("txtQuickRet", "");
    }
    Store();
    EXPECT_EQ(Group("WSDATA", false), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Structure, WsDataForms,
    testing::Values(
        // Run type H: zone 5; an upstream structure's design class is "S".
        WsDataCase{"W6", false, true, false, false, false, "WSDATA    5S 7 2 AC 75        12.5      1.5\r\n"},
        WsDataCase{"W7", true, true, true, false, false, "WSDATA    5A27   AC 75        12.5      1200      2.5\r\n"},
        WsDataCase{"W8", true, true, false, true, false,
                   Rec({{1, "WSDATA    5A27   AC 75"}, {31, "12.5"}, {41, "1.5"}}, 70)},
        WsDataCase{"W9", true, true, false, false, false, Rec({{1, "WSDATA    5A27   AC 75"}, {31, "12.5"}, {41, "1.5"}}, 50)},
        WsDataCase{"W10", true, true, false, false, true, Rec({{1, "WSDATA    2A27   AC "}, {31, "12.5"}}, 40)},
        // A watershed data screen never loaded writes what its start-up values give, here
        // the W9 form with empty boxes: read back, the record loads the screen with just
        // those values, and the next save writes it again unchanged. (Only the area as
        // typed, ending the record at its last character, came back padded.)
        WsDataCase{"W11", true, false, false, false, false, Rec({{1, "WSDATA    5A27   AC "}, {31, "12.5"}}, 50)}),
    CaseNames());

// Whether an element opened before loaded the watershed data screen decides nothing: the
// rainfall of a structure whose data screen was never loaded is written all the same, with the
// screen's empty climatic index, and the screen stays unloaded.
TEST_F(StructureRecords, TheRainfallIsWrittenWhetherOrNotTheWatershedDataScreenWasLoaded) {
    RunType("B", "3");
    Rain().Select("optRainfall");
    Rain().Select("optInches");
    Rain().SetText("txtOneDay", "4.5");
    Rain().SetText("txtTenDay", "8");
    Rain().SetText("txtSDH", "6.2");
    Rain().SetText("txtFBH", "14.5");
    ASSERT_FALSE(session.flags.WatershedLoaded);
    Store();
    EXPECT_EQ(Lines("PDIRECT").at(0), "PDIRECT             4.5       8         6.20      14.50               ");
    EXPECT_FALSE(session.flags.WatershedLoaded);
}

TEST_F(StructureRecords, TheDesignRainfallsAreWrittenInInchesWithThePmpRainfallAfterColumn70) {
    RunType("B", "3");
    Rain().Select("optRainfall");
    Rain().Select("optPercentages");
    Rain().SetText("txtPMP", "40");
    Rain().SetText("txtSDH", "50");
    Rain().SetText("txtFBH", "75");
    Rain().SetText("txtOneDay", "4.5");
    Rain().SetText("txtTenDay", "8");
    Rain().SetText("txtHundred", "10.2");
    Data().SetText("txtClimatic", "1.0");
    Store();
    EXPECT_EQ(Lines("PDIRECT").at(0), "PDIRECT   1.0       4.5       8         20.00     30.00     10.2      40.00");
    // Without a PMP rainfall the percentages are of nothing: zero inches, which the checker
    // reports.
    Rain().Select("optRainfall");
    Rain().Select("optPercentages");
    Rain().SetText("txtSDH", "50");
    Rain().SetText("txtFBH", "100");
    Store();
    EXPECT_EQ(Lines("PDIRECT").at(0), "PDIRECT                                 0.00      0.00                0.00");
}

TEST_F(StructureRecords, RunoffUnderHWritesTheSecondDesignRainfallFirstAndQDirectForItsDigits) {
    RunType("H", "5");
    Open();
    Rain().Select("optRunoff");
    Rain().Select("optInches");
    Rain().SetText("txtSDH", "3");
    Rain().SetText("txtFBHQ47", "4.255");
    Rain().SetText("txtOneDay", "1.1");
    Rain().SetText("txtTenDay", "2.2");
    Store();
    EXPECT_EQ(Lines("PDIRECT").at(0), "PDIRECT                                 4.26      3.00      ");
    EXPECT_EQ(Lines("QDIRECT").at(0), "QDIRECT             1.1       2.2       ");
}

// The point-rainfall forms of PDIRECT by run type and digit (the rainfall screen's values are
// climatic 1.0, one-day 4.5, ten-day 8, 100-year 10.2, design rainfalls 3 and 4.255).
struct PointRainfallCase {
    const char* name;
    const char* letter;
    const char* digit;
    bool percentages;  // with a PMP rainfall of 40
    const char* record;
};

void PrintTo(const PointRainfallCase& c, std::ostream* os) { *os << c.name; }

class PointRainfallForms : public StructureTest,
                           public testing::WithParamInterface<PointRainfallCase> {};

TEST_P(PointRainfallForms, WriteTheirColumns) {
    const PointRainfallCase& c = GetParam();
    RunType(c.letter, c.digit);
    Open();
    Rain().Select("optRainfall");
    Rain().Select(c.percentages ? "optPercentages" : "optInches");
    Rain().SetText("txtPMP", "40");
    Rain().SetText("txtSDH", "3");
    Rain().SetText("txtFBH", "4.255");
    Rain().SetText("txtFBHQ47", "4.255");
    Rain().SetText("txtOneDay", "4.5");
    Rain().SetText("txtTenDay", "8");
    Rain().SetText("txtHundred", "10.2");
    Data().SetText("txtClimatic", "1.0");
    Store();
    EXPECT_EQ(Lines("PDIRECT").at(0), c.record);
}

INSTANTIATE_TEST_SUITE_P(
    StructureRecords, PointRainfallForms,
    testing::Values(
        PointRainfallCase{"A", "A", "1", false,
                          "PDIRECT   1.0       4.5       8                             10.2      "},
        PointRainfallCase{
            "APercentages", "A", "1", true,
            "PDIRECT   1.0       4.5       8                             10.2      40.00"},
        PointRainfallCase{"B2", "B", "2", false,
                          "PDIRECT                                 3.00      4.26      10.2      "},
        PointRainfallCase{"B3", "B", "3", false,
                          "PDIRECT   1.0       4.5       8         3.00      4.26      10.2      "},
        PointRainfallCase{"H3", "H", "3", false,
                          "PDIRECT   1.0       4.5       8                   3.00      "},
        PointRainfallCase{"H4", "H", "4", false,
                          "PDIRECT   1.0                                     3.00      "},
        PointRainfallCase{"H6", "H", "6", false,
                          "PDIRECT   1.0                           4.26      3.00      10.2      "},
        PointRainfallCase{
            "H7Percentages", "H", "7", true,
            "PDIRECT   1.0       4.5       8         4.26      3.00      10.2      "}),
    CaseNames());

TEST_F(StructureRecords, ASingleStormRunCarriesItsClimaticIndexWithoutARainfallScreen) {
    RunType("F", "1");
    Data().SetText("txtClimatic", "1.25");
    Store();
    EXPECT_EQ(Lines("PDIRECT"), std::vector<std::string>{"PDIRECT   1.25      "});
}

// POOLDATA with each spillway code and the principal-spillway records that follow it.
struct SpillwayCase {
    const char* option;
    std::string records;
};

void PrintTo(const SpillwayCase& c, std::ostream* os) { *os << c.option; }

class SpillwayCodes : public StructureTest, public testing::WithParamInterface<SpillwayCase> {
  protected:
    void FillConduit() {
        const char* boxes[] = {"txtPrincipalCrest",  "txtLowStage",        "txtElevationOfCrest", "txtEntranceLoss",
                               "txtWeirLength",      "txtHighStage",       "txtOrificeHeight",    "txtOrificeWidth",
                               "txtNumOfConduit",    "txtLengthOfConduit", "txtDiameterOfConduit", "txtWidth",
                               "txtHeight",          "txtManning",         "txtHGL",              "txtHorizInToBen",
                               "txtHorizBenToOut",   "txtElevationOfBend", "txtElevationOfOutlet", "txtWeirCoef",
                               "txtEntranceCoefficient", "txtDiameterOfConduitHood"};
        for (const char* b : boxes) Conduit().SetText(b, b + 3);
    }
};

TEST_P(SpillwayCodes, WriteTheirInletAndConduitRecords) {
    const SpillwayCase& c = GetParam();
    Pool().SetText("txtPermanent", "1005");
    Pool().SetText("txtSediment", "1008");
    Valley().SetText("txtElevation", "1000");
    Valley().SetText("txtLowPoint", "1001");
    FillConduit();
    Conduit().Select("optAcreFeet");
    Type().Select(c.option);
    Store();
    const std::string block = Text();
    const std::size_t from = block.find("POOLDATA");
    // The principal spillway's records, up to the auxiliary spillway's.
    const std::size_t to = block.find("ASDATA");
    ASSERT_NE(from, std::string::npos);
    EXPECT_EQ(block.substr(from, to - from), c.records);
}

INSTANTIATE_TEST_SUITE_P(
    Structure, SpillwayCodes,
    testing::Values(
        SpillwayCase{"optSingleCir", "POOLDATA  ELEV      1005      PrincipalC1008      1001      1000      SC\r\n"
                                     "PSINLET             EntranceLoWeirLength\r\n"
                                     "PSDATA    NumOfConduLengthOfCoDiameterOf          Manning   HGL       \r\n"},
        SpillwayCase{"optSingleRec", "POOLDATA  ELEV      1005      PrincipalC1008      1001      1000      SR\r\n"
                                     "PSINLET             EntranceLoWeirLength\r\n"
                                     "PSDATA    NumOfConduLengthOfCoWidth     Height    Manning   HGL       \r\n"},
        SpillwayCase{"optTwoCir", "POOLDATA  ELEV      1005      LowStage  1008      1001      1000      TC\r\n"
                                  "PSINLET   AC-FT     EntranceLoWeirLengthHighStage OrificeHeiOrificeWid\r\n"
                                  "PSDATA    NumOfConduLengthOfCoDiameterOf          Manning   HGL       \r\n"},
        SpillwayCase{"optTwoRec", "POOLDATA  ELEV      1005      LowStage  1008      1001      1000      TR\r\n"
                                  "PSINLET   AC-FT     EntranceLoWeirLengthHighStage OrificeHeiOrificeWid\r\n"
                                  "PSDATA    NumOfConduLengthOfCoWidth     Height    Manning   HGL       \r\n"},
        SpillwayCase{"optHood", "POOLDATA  ELEV      1005      ElevationO1008      1001      1000      HD\r\n"
                                "PSHOOD    HorizInToBHorizBenToElevationOElevationOWeirCoef  EntranceCoB\r\n"
                                "PSDATA    NumOfCondu          DiameterOfConduitHooManning   HGL       \r\n"}),
    CaseNames());

TEST_F(StructureRecords, AStraightHoodPipeLeavesTheBendColumnsBlank) {
    Type().Select("optHood");
    Conduit().SetText("txtHorizInToBen", "50");
    Conduit().SetText("txtHorizBenToOut", "30");
    Conduit().SetText("txtElevationOfBend", "990");
    Conduit().SetText("txtElevationOfOutlet", "985");
    Conduit().Select("optStraightPipe");
    Store();
    EXPECT_EQ(Lines("PSHOOD").at(0), Rec({{1, "PSHOOD    50"}, {41, "985"}, {71, "S"}}).substr(0, 71));
}

TEST_F(StructureRecords, NoPrincipalSpillwayUnderHTakesTheFirstAuxiliaryCrest) {
    RunType("H", "4");
    Pool();
    Type().Select("optNone");
    Crest().SetText("txtAux1", "1020");
    Valley().SetText("txtElevation", "1000");
    Store();
    EXPECT_EQ(Lines("POOLDATA").at(0) + "\r\n", Rec({{1, "POOLDATA  ELEV"}, {31, "1020"}, {61, "1000"}, {71, "NH"}}));
    EXPECT_TRUE(Lines("PSINLET").empty());
}

// A table that gives the principal-spillway discharges: pool data without a code under every
// run type; "N" only where the table facts say it gives none (the zero-storage table of L).
TEST_F(StructureRecords, ATableWithDischargesGivesPoolDataWithoutACode) {
    for (const char* letter : {"A", "B", "F", "H", "L"}) {
        SCOPED_TRACE(letter);
        RunType(letter, "1");
        Table().SetText("txtStructureID", "S");
        FillTable({{"1000", "0", "0", "0"}, {"1010", "5", "40", "10"}});
        Pool();
        session.tableFacts.PSDischargeInTable = true;
        session.tableFacts.PSCrestFromTable = "1000";
        Store();
        EXPECT_EQ(Lines("POOLDATA").at(0).substr(70), "");
    }
    RunType("L", "9");
    Pool();
    session.tableFacts.PSDischargeInTable = false;
    Store();
    EXPECT_EQ(Lines("POOLDATA").at(0).substr(70), "N");
}

// The embankment records in every form.
struct EmbankmentCase {
    const char* name;
    const char* berm;
    std::string up2, down2, up3, down3, max;
    std::string staberm;  // "" for no record
};

void PrintTo(const EmbankmentCase& c, std::ostream* os) { *os << c.name; }

class EmbankmentForms : public StructureTest, public testing::WithParamInterface<EmbankmentCase> {};

TEST_P(EmbankmentForms, WriteTheirStabermRecord) {
    const EmbankmentCase& c = GetParam();
    Open();
    EmbankTemplateScreen& t = Embankment();
    t.Select(c.berm);
    t.SetText("txtUp2", c.up2);
    t.SetText("txtDown2", c.down2);
    t.SetText("txtUp3", c.up3);
    t.SetText("txtDown3", c.down3);
    t.SetText("txtMax", c.max);
    Store();
    EXPECT_EQ(Lines("CROWN"), std::vector<std::string>{"CROWN     0.667"});
    EXPECT_EQ(Lines("TEMPLATE"), std::vector<std::string>{"TEMPLATE            2.5       2.5       10.0"});
    if (c.staberm.empty())
        EXPECT_TRUE(Lines("STABERM").empty());
    else
        EXPECT_EQ(Lines("STABERM"), std::vector<std::string>{c.staberm});
    // Read back, the record gives the same screen and the same record.
    const std::string first = Text();
    EXPECT_EQ(Reopen(), first);
}

INSTANTIATE_TEST_SUITE_P(
    Structure, EmbankmentForms,
    testing::Values(
        EmbankmentCase{"None", "optNo", "5", "6", "", "", "", ""},
        EmbankmentCase{"SingleBoth", "optSingle", "5", "6", "2", "3", "", "STABERM   5         6                   2         3"},
        EmbankmentCase{"SingleDownstream", "optSingle", "", "6", "2", "3", "", "STABERM   0         6                             3"},
        EmbankmentCase{"SingleUpstream", "optSingle", "5", "", "2", "3", "", "STABERM   5         0                   2         "},
        EmbankmentCase{"SingleNeither", "optSingle", "", "", "2", "3", "", "STABERM   0         0"},
        EmbankmentCase{"MultipleBoth", "optMult", "5", "6", "", "", "20", "STABERM   5         6         20"},
        EmbankmentCase{"MultipleDownstream", "optMult", "", "6", "", "", "20", "STABERM   0         6         20"},
        EmbankmentCase{"MultipleUpstream", "optMult", "5", "", "", "", "20", "STABERM   5         0         20"},
        // An empty increment keeps the record within columns 31-40 so that it reads back as
        // multiple berms.
        EmbankmentCase{"MultipleNeitherNoIncrement", "optMult", "", "", "", "", "", "STABERM   0         0          "}),
    CaseNames());

TEST_F(StructureRecords, TemplateTopWidthAndEmptyBoxes) {
    EmbankTemplateScreen& t = Embankment();
    for (const char* top : {"Computed", "", "0"}) {
        t.SetText("txtTop", top);
        StructureSave save;
        EmbankmentGroup(session, save);
        EXPECT_NE(save.block.find("TEMPLATE            2.5"), std::string::npos) << top;
    }
    t.SetText("txtTop", "computed");
    StructureSave lower;
    EmbankmentGroup(session, lower);
    EXPECT_NE(lower.block.find("TEMPLATE  computed  2.5"), std::string::npos);
    for (const char* box : {"txtTop", "txtUp", "txtDown", "txtWave", "txtCrown"}) t.SetText(box, "");
    StructureSave empty;
    EmbankmentGroup(session, empty);
    EXPECT_EQ(empty.block, "CROWN     \r\n");
}

TEST_F(StructureRecords, TheCentreLineProfileWritesEachTripleThatHoldsAValue) {
    Valley().Select("optProfile");
    CenterlineProfileScreen& p = Profile();
    p.SetText("txtAdjust", " -1.5 ");
    GridModel& g = p.Table();
    for (int c = 1; c <= 5; ++c) {
        g.SetText(1, c, std::to_string(c * 10));
        g.SetText(2, c, std::to_string(1000 + c));
    }
    g.SetText(2, 7, "999");  // its triple's first distance is empty: the values beside it stay
    g.SetText(1, 8, "80");
    Store();
    EXPECT_EQ(Group("CLPROFILE"), "CLPROFILE           -1.5      DAM CENTERLINE PROFILE\r\n"
                                          "          10        1001      20        1002      30        1003\r\n" +
                                              Rec({{11, "40"}, {21, "1004"}, {31, "50"}, {41, "1005"}}, 60) +
                                              Rec({{21, "999"}, {31, "80"}}, 60) + "ENDTABLE\r\n");
    EXPECT_EQ(Lines("GRAPHICS"), std::vector<std::string>{"GRAPHICS  IE"});
    EXPECT_EQ(Reopen(), Text());
    Open();
    EXPECT_EQ(Profile().Table().Text(2, 7), "999");
    EXPECT_EQ(Profile().Table().Text(1, 8), "80");
}

TEST_F(StructureRecords, ThePrifileIsNotWrittenWithTheLowPoint) {
    Profile().Table().SetText(1, 1, "10");
    Valley();
    Store();
    EXPECT_TRUE(Lines("CLPROFILE").empty());
    EXPECT_EQ(Lines("GRAPHICS"), std::vector<std::string>{"GRAPHICS  I"});
}

// The output option letters of the outlet.
TEST_F(StructureRecords, OutputOptionLettersOfTheOutlet) {
    RunType("H", "5");
    Options().Select("opt12Column");
    Options().SetCheck("chkFileOfRating", true);
    Crest().Select("optStability");
    BuildOutputOptionLetters(session);
    EXPECT_EQ(session.job.OutputOptionLetters, "HLTB");

    // The outlet of run type "A" has no auxiliary spillway: an analysis its records left on the
    // crest screen gives no letter, so that it does not outlive the records that chose it.
    RunType("A", "1");
    Options().SetCheck("chkFileOfRating", false);
    for (const char* analysis : {"optNoAnalysis", "optPrecomput", "optStability"}) {
        Crest().Select(analysis);
        BuildOutputOptionLetters(session);
        EXPECT_EQ(session.job.OutputOptionLetters, "LN") << analysis;
    }

    // Without the crest screen a run-type "A" outlet writes the fixed letters and no duration.
    session.flags.AScrestLoaded = false;
    session.job.RainDuration = "24";
    Options().SetCheck("chkDetailList", true);
    BuildOutputOptionLetters(session);
    EXPECT_EQ(session.job.OutputOptionLetters, "LNC");
    EXPECT_EQ(session.job.RainDuration, "");

    RunType("B", "1");
    BuildOutputOptionLetters(session);
    EXPECT_EQ(session.job.OutputOptionLetters, "");
}

TEST_F(StructureRecords, AnUpstreamStructureWritesNoGraphicsAndTheLettersOfItsAnalysis) {
    Upstream();
    Crest().Select("optNoAnalysis");
    Store();
    EXPECT_TRUE(Lines("GRAPHICS").empty());
    EXPECT_EQ(Lines("GO,DESIGN").at(0).substr(10, 10), "QL        ");
    Crest().Select("optStability");
    Store();
    EXPECT_EQ(Lines("GO,DESIGN").at(0).substr(10, 10), "NL        ");
    RunType("L", "1");
    Store();
    EXPECT_EQ(Lines("GO,HYD"), std::vector<std::string>{"GO,HYD"});
}

TEST_F(StructureRecords, JobRecordsOfTheOutletByRunType) {
    Options();
    session.job.MaintenanceCode = "1";
    session.job.StormTableId = "TYPE2";
    session.job.RainTableId = "TYPE1A";
    session.job.RainDuration = "24";
    Pool().SetText("txtElevation", "1005");
    Screen<StormRainfallScreen>().SetText("txtAmount", "6.5");
    struct Case {
        const char* letter;
        bool rainfall;
        std::string record;
    };
    const Case cases[] = {
        {"B", true, "GO,DESIGN QL        TP-1A     24                            1005"},
        {"H", true, "GO,DESIGN QL        TP-1A     24        TP-1AQ47  24        1005"},
        {"F", true, "GO,STORM  L         TYPE2     6.5       1                   1005      "},
        {"G", false, "GO,HYD    QL        TYPE1A    24        1                   1005"},
        {"I", false, "GO,HYD    QL                            1                   1005"},
        {"L", true, "GO,HYD    L                             1         "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        RunType(c.letter, "3");
        Info().Select(c.rainfall ? "optEnterRainfall" : "optEnterHydrograph");
        Crest().Select(c.letter == std::string("F") ? "optStabIntegrity" : "optNoAnalysis");
        StructureSave save;
        save.outlet = true;
        JobGroup(session, save);
        EXPECT_EQ(save.block.substr(save.block.find("GO,")), c.record + "\r\n");
    }
}

}  // namespace
}  // namespace korva::test
