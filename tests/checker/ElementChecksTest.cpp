/*
 * Tests the checks made at the GO record, when the records of a structure are held against each
 * other. Most tests put a few records into a quiet structure and read only the messages posted for
 * its GO record; others build the element by hand to control the drainage record, the direct
 * rainfall or a second structure. The messages name the record at fault, such as POOLDATA, even
 * though they are posted at GO. Whole lists are compared in posting order, and a prefix or code
 * filter is used where only one check is of interest.
 */
#include <gtest/gtest.h>

#include "CheckerTestSupport.h"

namespace vetra {
namespace {

using namespace vetra::test;
using Expected = std::vector<std::string>;

// Joins the parts in the order given. That order matters, because it becomes the order of the
// records in the control file.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::string Pool(std::string_view unit, std::string_view permanent, std::string_view crest,
                 std::string_view sediment, std::string_view valley, std::string_view type) {
    // Column 51 is never filled. An empty argument leaves its field blank, which lets a case omit
    // a level without shifting the later columns.
    return Rec("POOLDATA")
        .At(11, unit)
        .At(21, permanent)
        .At(31, crest)
        .At(41, sediment)
        .At(61, valley)
        .At(71, type);
}

// The messages posted at the GO record of the quiet structure holding the records.
Expected GoMessages(const std::vector<std::string>& records, std::string_view runType = "B3",
                    std::string goRecord = "") {
    // The default has a routing start of 1000 in column 61. Tests pass a bare GO,DESIGN when that
    // value would disturb them: against a table that ends at 120 it draws 3027.
    if (goRecord.empty()) goRecord = Rec("GO,DESIGN").At(61, "1000");
    CheckRun run(StructureWith(records, runType, goRecord));
    // The GO record follows directly after the given ones. With the five records of the elevation
    // table these are 6 to 10, and GO is 11.
    const int go = kSnippetStart + static_cast<int>(records.size());
    return MessagesAbout(run.result, go, go);
}

// Elevations run from 100 to 120, surface areas from 1 to 3 and storages from 10 to 30. The three
// ranges hardly overlap, so a value tested against the wrong column gives a different result.
const std::vector<std::string> kElevationTable =
    Table({Row("100", "1", "0", "", "10"), Row("110", "2", "5", "", "20"),
           Row("120", "3", "10", "", "30")});

TEST(ElementChecksTest, SpillwayRecordsRequiredWithoutTableDischarge) {
    // The auxiliary discharge column is blank throughout, and the principal discharge is 2 at the
    // lowest elevation, which is the value 3184 reports.
    const auto table = Table({Row("100", "1", "2"), Row("110", "2", "0")});
    EXPECT_EQ(GoMessages(table, "B3", Rec("GO,DESIGN")),
              (Expected{"3184 1 6 1 5 STRUCTURE 3 2.000", "3185 1 14 1 1 STRUCTURE 1 0.000",
                        "3186 1 14 1 1 STRUCTURE 1 0.000"}));
    // The same records under run type L9 draw none of the three messages, so the demand for
    // spillway records depends on the run type.
    CheckRun noSpillway(StructureWith(table, "L9", Rec("GO,DESIGN")));
    EXPECT_EQ(MessagesWithCodes(noSpillway.result, {3184, 3185, 3186}), Expected{});
}

TEST(ElementChecksTest, PoolLevelsInInchesAreTurnedIntoAcreFeet) {
    // 2 inches over 1.5 square miles (factor 79.995) are 159.99 acre-feet.
    auto messages = [](std::string_view lastStorage) {
        // The element is built by hand because the quiet WSDATA has an area of 2.5, while the
        // conversion needs 1.5.
        Element e;
        e.Records = Join(
            {{Rec("WSDATA").At(11, "1B").At(21, "75").At(31, "1.5").At(41, "1.5"), QuietPdirect()},
             Table({Row("100", "", "0", "", "100"), Row("110", "", "0", "", "150"),
                    Row("120", "", "0", "", lastStorage)}),
             {Pool("INCHES", "2", "", "", "", "N"), Rec("GO,DESIGN")}});
        CheckRun run(ControlLines(Header(), {e}));
        return MessagesWithCodes(run.result, {3026});
    };
    // The storage of the last row is the upper bound. 160 holds the 159.99 acre-feet and 159.98
    // does not. The message shows the level as typed, 2.000 inches, not the converted volume.
    EXPECT_EQ(messages("160"), Expected{});
    EXPECT_EQ(messages("159.98"), Expected{"3026 1 7 1 2 POOLDATA 2 2.000"});
    // In single precision the typed 159.99 reads just below the 159.99 acre-feet.
    EXPECT_EQ(messages("159.99"), Expected{"3026 1 7 1 2 POOLDATA 2 2.000"});
}

TEST(ElementChecksTest, PoolElevationsAgainstTheTable) {
    // Sediment level 125 lies above the table's top of 120 and permanent pool 95 below its bottom
    // of 100. The crest at 130 is also outside but draws nothing with type NH. The storage case
    // shows that 3026 covers the lower end too: 5 is less than the first storage, 10.
    EXPECT_EQ(GoMessages(Join({kElevationTable, {Pool("ELEV", "95", "130", "125", "", "NH")}}),
                         "B3", Rec("GO,DESIGN")),
              (Expected{"3024 1 7 1 1 POOLDATA 4 125.000", "3025 1 7 1 2 POOLDATA 2 95.000"}));
    EXPECT_EQ(GoMessages(Join({kElevationTable, {Pool("AC-FT", "5", "", "", "", "NH")}}), "B3",
                         Rec("GO,DESIGN")),
              Expected{"3026 1 7 1 2 POOLDATA 2 5.000"});
}

TEST(ElementChecksTest, CrestChecksByTypeAndUnit) {
    struct Case {
        std::string pool;
        Expected expected;
    };
    // The acre-feet cases separate the columns: 2 would fit the surface areas 1 to 3 but is below
    // the storages 10 to 30, so it draws 3035, while 25 fits only the storages and passes. The
    // elevations 99, 121 and 125 lie just outside 100 to 120. Which code is posted depends on the
    // type, and a blank or zero crest has codes of its own.
    const Case cases[] = {
        {Pool("ELEV", "", "125", "", "", "HD"), {"3055 1 14 1 1 POOLDATA 3 125.000"}},
        {Pool("AC-FT", "", "0", "", "", "HD"), {"3056 1 14 1 1 POOLDATA 3 0.000"}},
        // Two-stage inlet with acre-feet: the storage column counts, not the surface areas.
        {Pool("AC-FT", "", "2", "", "", "TC"), {"3035 1 14 1 1 POOLDATA 3 2.000"}},
        {Pool("AC-FT", "", "25", "", "", "TC"), {}},
        {Pool("ELEV", "", "", "", "", "SC"), {"3032 1 14 1 1 POOLDATA 3 0.000"}},
        {Pool("ELEV", "", "99", "", "", "SR"), {"3033 1 14 1 1 POOLDATA 3 99.000"}},
        {Pool("ELEV", "", "121", "", "", "TR"), {"3035 1 14 1 1 POOLDATA 3 121.000"}},
        {Pool("ELEV", "", "0", "", "", "HD"), {"3054 1 14 1 1 POOLDATA 3 0.000"}},
    };
    for (const Case& c : cases) {
        const auto messages = GoMessages(Join({kElevationTable, {c.pool}}), "B4");
        Expected crest;
        for (const auto& m : messages) {
            // The filter keeps codes beginning with 30 that point at the crest field of POOLDATA.
            // Other messages of the GO record, such as those for missing records, stay out of the
            // comparison.
            if (m.rfind("30", 0) == 0 && m.find(" 14 1 1 POOLDATA") != std::string::npos) {
                crest.push_back(m);
            }
        }
        EXPECT_EQ(crest, c.expected) << c.pool;
    }
}

TEST(ElementChecksTest, DirectRainfallAndRunoff) {
    Element e;
    e.Records = {QuietWsdata(), Rec("PDIRECT").At(61, "0").At(71, "5"), Rec("GO,DESIGN")};
    // Items 2, 3, 6 and 7 are filled, which leaves 4 and 5 blank for 3007 and 3008. The 5 in item
    // 7 draws 2059.
    e.Records[1] = Rec("PDIRECT").At(21, "3").At(31, "4").At(61, "7").At(71, "5");
    CheckRun run(ControlLines(Header("B3"), {e}));
    EXPECT_EQ(MessagesWithCodes(run.result, {3004, 3005, 3006, 3007, 3008, 2059}),
              (Expected{"3007 1 5 1 7 PDIRECT 4 0.000", "3008 1 5 1 8 PDIRECT 5 0.000",
                        "2059 1 5 1 9 PDIRECT 7 5.000"}));
    e.Records[1] = Rec("PDIRECT").At(11, "0.5");
    CheckRun empty(ControlLines(Header("B1"), {e}));
    EXPECT_EQ(MessagesWithCodes(empty.result, {3004, 3005, 3006, 3007, 3008}),
              (Expected{"3004 1 5 1 2 PDIRECT 1 0.000", "3005 1 5 1 3 PDIRECT 3 0.000",
                        "3006 1 5 1 4 PDIRECT 6 0.000"}));
    // QDIRECT posts 3011 for its second item before 3010 for its first, and the list comparison
    // fixes that order.
    EXPECT_EQ(GoMessages({"QDIRECT"}, "B1"),
              (Expected{"3011 1 5 1 6 QDIRECT 2 0.000", "3010 1 5 1 5 QDIRECT 1 0.000"}));
}

TEST(ElementChecksTest, ConduitWeirAndTwoStageInlet) {
    // The 125 in PSINLET lies above the table's top of 120 and draws 3038, and the default routing
    // start of 1000 accounts for 3027. The messages do not follow record order: PSDATA and
    // GO,DESIGN come between those about PSINLET, so reordering the checks would fail this test.
    const auto records = Join({kElevationTable,
                               {Pool("ELEV", "", "105", "", "", "TR"),
                                Rec("PSINLET")
                                    .At(11, "ELEV")
                                    .At(21, "0.5")
                                    .At(31, "0")
                                    .At(41, "125")
                                    .At(51, "0")
                                    .At(61, "3"),
                                Rec("PSDATA").At(11, "1").At(51, "0.013").At(61, "110")}});
    EXPECT_EQ(GoMessages(records, "B2"),
              (Expected{"3047 1 14 1 9 PSINLET 2 0.000", "3049 1 14 1 11 PSINLET 3 0.000",
                        "3050 1 14 1 12 PSINLET 4 0.000", "3053 1 14 1 14 PSDATA 6 110.000",
                        "3027 1 7 1 7 GO,DESIGN 8 1000.000", "3036 1 14 1 2 PSINLET 3 0.000",
                        "3044 1 14 1 6 PSINLET 5 0.000", "2004 1 14 1 7 PSINLET 6 3.000",
                        "3038 1 14 1 5 PSINLET 4 125.000"}));
}

TEST(ElementChecksTest, RoutingStart) {
    // Digit 5: a routing start of 0 becomes the crest 1200 (above the sediment at 1190)
    // before it is held against the table, which begins at 1201.
    const auto table = Table({Row("1201", "1", "0"), Row("1250", "2", "5")});
    // The GO record has no routing start, yet 3027 carries 1200, which shows that the crest was
    // filled in before the test was made.
    EXPECT_EQ(GoMessages(Join({table, {Pool("ELEV", "", "1200", "1190", "", "NH")}}), "H5",
                         Rec("GO,DESIGN")),
              (Expected{"3024 1 7 1 1 POOLDATA 4 1190.000", "3027 1 7 1 7 GO,DESIGN 8 1200.000"}));
    // This table begins at 1100, so a start of 1150 lies inside it and only the crest at 1200 can
    // object, with 3197. GO,HYD posts that code with item 4 and GO,DESIGN with item 8. Message
    // 3178 goes with the HYD table that the first run lacks.
    const auto wide = Table({Row("1100", "1", "0"), Row("1250", "2", "5")});
    EXPECT_EQ(GoMessages(Join({wide, {Pool("ELEV", "", "1200", "", "", "NH")}}), "I8",
                         Rec("GO,HYD").At(61, "1150")),
              (Expected{"3178 1 22 1 1 HYD 1 0.000", "3197 1 25 1 4 GO,HYD 4 1150.000"}));
    EXPECT_EQ(GoMessages(Join({wide, {Pool("ELEV", "", "1200", "", "", "NH")}}), "B3",
                         Rec("GO,DESIGN").At(61, "1150")),
              Expected{"3197 1 7 1 8 GO,DESIGN 8 1150.000"});
    // Without a table or a pool record there is nothing to supply a start, and 3210 is the only
    // message.
    EXPECT_EQ(GoMessages({}, "B2", Rec("GO,DESIGN")), Expected{"3210 1 7 1 7 GO,DESIGN 8 0.000"});
}

// Two points, ending at station 60 with elevation 901. That last point is the one that the valley
// floor is compared with.
const std::vector<std::string> kCoordinates = {
    Rec("ASCOORD").At(11, " 1").At(31, "N"),
    Rec("").At(11, "10").At(21, "905").At(31, "60").At(41, "901"), "ENDTABLE"};

TEST(ElementChecksTest, ValleyFloorAgainstTheCoordinates) {
    // Floor 890 is more than 0.005 below the last point at 901, so 3020 is posted. Message 3203 is
    // due because no ASMATERIAL record was given; in the second run an empty material table is
    // enough to silence it, and the blank floor draws 3071 instead of the comparison.
    EXPECT_EQ(GoMessages(Join({{Pool("ELEV", "", "", "", "890", "NH")}, kCoordinates})),
              (Expected{"3020 1 20 1 9 ASCOORD 1 901.000", "3072 1 16 1 1 POOLDATA 6 890.000",
                        "3203 1 16 1 1 ASMATERIAL 6 0.000"}));
    EXPECT_EQ(GoMessages(Join(
                  {{Pool("ELEV", "", "", "", "", "NH"), "ASMATERIAL", "ENDTABLE"}, kCoordinates})),
              Expected{"3071 1 16 1 1 POOLDATA 6 0.000"});
}

TEST(ElementChecksTest, ExitFixedPoint) {
    // The fixed exit point is at station 300 and elevation 890, before the tie-in station 400 and
    // below the valley floor 900. Message 3085 carries the station and 3201 the elevation. The
    // remaining 3027 comes from the default routing start of 1000 against a table ending at 120.
    const std::vector<std::string> records = {
        Pool("ELEV", "", "", "", "900", "NH"), Rec("ASDATA    41").At(14, "400"),
        Rec("ASINLET   41        0.0       0.0").At(41, "40").At(51, "0.0"), "ENDTABLE",
        Rec("ASEXIT    41").At(21, "N").At(41, "300").At(51, "890")};
    const auto messages = GoMessages(Join({kElevationTable, records}));
    EXPECT_EQ(messages,
              (Expected{"3027 1 7 1 7 GO,DESIGN 8 1000.000", "3085 1 18 1 4 ASEXIT 4 300.000",
                        "3201 1 18 1 5 ASEXIT 5 890.000"}));
}

TEST(ElementChecksTest, InletSurfaceRoughness) {
    // With coordinates the second value is tested too: 0.007 is a warning, not an error.
    const std::vector<std::string> records = Join(
        {{Rec("ASDATA    41").At(14, "20"), Rec("ASINSURF  41").At(31, "0.03").At(41, "0.007")},
         kCoordinates});
    Expected inlet;
    // The coordinates bring messages of their own at the GO record, so only those naming ASINSURF
    // are kept. The first value, 0.03, must not appear among them.
    for (const auto& m : GoMessages(records)) {
        if (m.find("ASINSURF") != std::string::npos) inlet.push_back(m);
    }
    EXPECT_EQ(inlet, Expected{"2012 1 17 1 2 ASINSURF 4 0.007"});
}

TEST(ElementChecksTest, GeneralFillMaterialMustBeInTheTable) {
    // The braces deduce an initializer list, which needs elements of one type; hence the explicit
    // conversions of the Rec chains to std::string. The head record names material 7 while the
    // table holds only number 1, so 3205 reports the 7.
    const auto records = {
        Rec("ASMATERIAL").At(21, "7").operator std::string(),
        Rec("").At(11, "1").At(21, "8").At(31, "0.2").At(41, "20").At(51, "110").At(61, "0.5").
        operator std::string(),
        std::string("ENDTABLE")};
    Expected materials;
    for (const auto& m : GoMessages(records)) {
        if (m.rfind("3205", 0) == 0) materials.push_back(m);
    }
    EXPECT_EQ(materials, Expected{"3205 1 21 1 5 ASMATERIAL 2 7.000"});
}

TEST(ElementChecksTest, TopsoilFillNeedsItsMaterial) {
    // No material table in the run: the rows the checks look for do not exist.
    const std::vector<std::string> records = {Rec("ASEXIT    41").At(21, "Y").At(31, "1.5")};
    // Both messages come from the one ASEXIT record: 3206 carries the topsoil depth 1.5 and 3208
    // points at the letter in item 2.
    EXPECT_EQ(GoMessages(records),
              (Expected{"3206 1 18 1 2 ASEXIT 3 1.500", "3208 1 18 1 1 ASEXIT 2 0.000"}));
    // The topsoil depth of a profile stands in its head record, from column 21. The two points are
    // level and draw no attention away from it.
    const std::vector<std::string> profile = {
        "ASSPRFL   41        0.5", Rec("").At(11, "0").At(21, "100").At(31, "50").At(41, "100"),
        "ENDTABLE"};
    Expected topsoil;
    for (const auto& m : GoMessages(profile)) {
        if (m.rfind("3207", 0) == 0) topsoil.push_back(m);
    }
    EXPECT_EQ(topsoil, Expected{"3207 1 26 1 1 ASSPRFL 2 0.500"});
}

TEST(ElementChecksTest, CrestLengthOfTheSurfaceProfile) {
    // Only the elevation at station 50 varies. With 100 the profile is level from station 0 to 50,
    // which gives a crest of some length; with 99 it falls from the first point on, and 3217 is
    // posted.
    auto crestMessages = [](std::string_view secondElevation) {
        const std::vector<std::string> profile = {"ASSPRFL   41",
                                                  Rec("")
                                                      .At(11, "0")
                                                      .At(21, "100")
                                                      .At(31, "50")
                                                      .At(41, secondElevation)
                                                      .At(51, "90")
                                                      .At(61, "95"),
                                                  "ENDTABLE"};
        Expected out;
        for (const auto& m : GoMessages(profile)) {
            if (m.rfind("3217", 0) == 0) out.push_back(m);
        }
        return out;
    };
    EXPECT_EQ(crestMessages("100"), Expected{});
    EXPECT_EQ(crestMessages("99"), Expected{"3217 1 20 1 9 ASSPRFL 1 0.000"});
}

TEST(ElementChecksTest, DownstreamCrestFromDirectCoordinates) {
    // The Y in column 31 sets these tables apart from the N tables used elsewhere. Two points at
    // 905 form a level stretch and pass. With 901 at the second point there is none, and 3215 is
    // posted once for each of the two points.
    auto crestMessages = [](std::string_view secondElevation) {
        const std::vector<std::string> coords = {
            Rec("ASCOORD").At(11, " 1").At(31, "Y"),
            Rec("").At(11, "10").At(21, "905").At(31, "60").At(41, secondElevation), "ENDTABLE"};
        // The CheckRun is a temporary that lives until the end of this statement. That is long
        // enough, because the messages are returned as separate strings.
        return MessagesWithCodes(CheckRun(StructureWith(coords)).result, {3215});
    };
    EXPECT_EQ(crestMessages("905"), Expected{});
    EXPECT_EQ(crestMessages("901"),
              (Expected{"3215 1 20 1 9 ASCOORD 1 0.000", "3215 1 20 2 9 ASCOORD 1 901.000"}));
}

TEST(ElementChecksTest, ElementStateIsClearedForTheNextElement) {
    // The first structure's PSINLET does not reach the second one's GO record.
    Element first;
    // PSINLET stands third, after the two quiet records, so erasing index 2 from the copy removes
    // just that record.
    first.Records = {QuietWsdata(), QuietPdirect(), Rec("PSINLET").At(21, "0.5"),
                     Rec("GO,DESIGN").At(61, "1000")};
    Element second = first;
    second.Slot = 2;
    second.Records.erase(second.Records.begin() + 2);
    CheckRun run(ControlLines(Header(), {first, second}));
    // The single 3047 names element 1. Had the PSINLET values survived into the second structure,
    // the list would hold another 3047 with element 2.
    EXPECT_EQ(MessagesWithCodes(run.result, {3047}), Expected{"3047 1 14 1 9 PSINLET 2 0.000"});
}

}  // namespace
}  // namespace vetra
