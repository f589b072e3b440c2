/*
 * Tests the auxiliary spillway tables: surface profile, surface conditions, inlet template and
 * exit surface. Each case builds a head record with its rows, runs it through the whole checker in
 * a quiet structure, and compares the messages in posting order. Some messages depend on one row,
 * others on neighbouring rows or on the table as a whole. Values that the checker only keeps, such
 * as the exit surface kind, are observed through messages posted later at the GO record.
 */
#include <gtest/gtest.h>

#include "CheckerTestSupport.h"

namespace vetra {
namespace {

using namespace vetra::test;
using Expected = std::vector<std::string>;

std::string Pairs(std::string_view s1, std::string_view e1, std::string_view s2 = "",
                  std::string_view e2 = "", std::string_view s3 = "", std::string_view e3 = "") {
    // Each pair is a station followed by its elevation. Arguments left out give blank fields, so a
    // row can hold one, two or three points.
    return Rec("").At(11, s1).At(21, e1).At(31, s2).At(41, e2).At(51, s3).At(61, e3);
}

// A surface-condition row: begin, end, curve, cover, maintenance, rooting depth.
std::string Reach(std::string_view b, std::string_view e, std::string_view curve = "0.03",
                  std::string_view cover = "0.5", std::string_view maintenance = "1",
                  std::string_view depth = "1") {
    // The defaults draw no message in a table with sound stations, so a case names only the values
    // it wants to go wrong.
    return Rec("")
        .At(11, b)
        .At(21, e)
        .At(31, curve)
        .At(41, cover)
        .At(51, maintenance)
        .At(61, depth);
}

// The header comes first here, while the Table of the test support takes the rows first. Both are
// visible, and the argument types choose between them.
std::vector<std::string> Table(std::string header, std::vector<std::string> rows) {
    rows.insert(rows.begin(), std::move(header));
    rows.push_back("ENDTABLE");
    return rows;
}

TEST(AssprflTest, ProfileChecks) {
    const std::string header = "ASSPRFL   41";
    struct Case {
        std::vector<std::string> rows;
        Expected expected;
    };
    // Station 40 after 50 draws 3135 with the station as its value; with fewer than two points the
    // same code carries the point count, 1 or 0. Elevation 0 is an error at the middle point, yet
    // the same 0 at the last point draws nothing.
    const Case cases[] = {
        {{Pairs("0", "100", "50", "98", "40", "97")}, {"3135 1 26 1 3 ASSPRFL 3 40.000"}},
        {{Pairs("0", "100", "50", "98", "60", "0")}, {}},
        {{Pairs("0", "100", "50", "0", "60", "97")}, {"3136 1 26 1 4 ASSPRFL 2 0.000"}},
        {{Pairs("0", "100")}, {"3135 1 26 1 3 ASSPRFL 1 1.000"}},
        {{}, {"3135 1 26 1 3 ASSPRFL 1 0.000"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetMessages(Table(header, c.rows)), c.expected);
}

TEST(AssurfaceTest, HeaderAndFirstRowChecks) {
    // The header has end station 150 but no diameter, and the row has only a rooting depth, so its
    // begin and end read as 0. Message 3138 belongs to the header but comes last, after the
    // messages about the row.
    EXPECT_EQ(SnippetMessages(Table("ASSURFACE 41        150", {Rec("").At(61, "1")})),
              (Expected{"3139 1 27 1 2 ASSURFACE 3 0.000", "3140 1 27 1 3 ASSURFACE 1 0.000",
                        "3144 1 27 1 4 ASSURFACE 2 0.000", "3138 1 27 1 1 ASSURFACE 2 150.000"}));
}

TEST(AssurfaceTest, EndOfTableChecks) {
    // End station 150 and diameter 0.5 make a sound header for rows that reach 200. The cases
    // whose rows stop short of 150, or that have none, draw 3138.
    const std::string header = "ASSURFACE 41        150       0.5";
    struct Case {
        std::vector<std::string> rows;
        Expected expected;
    };
    // Each row is held against the one before. Beginning at 90 after an end of 100 draws 3143;
    // beginning at 50 after a reach from 100 to 120 lies before both, so it draws 3141 as well. An
    // end of 200 after 300 draws 3145. Curve values are judged over the table: 0.005 with 0.006
    // draws a single 3147, and in the four-row case 0.006 and 0.6 draw messages while 0.5 and
    // 1.005 draw none. Maintenance 0 draws 3150, and cover 0.95 draws 2025.
    const Case cases[] = {
        {{Reach("0", "100"), Reach("100", "200")}, {}},
        // A single row gets only the end-station test.
        {{Reach("0", "100", "0.001", "-1", "0", "-1")}, {"3138 1 27 1 1 ASSURFACE 2 150.000"}},
        {{Reach("0", "100"), Reach("90", "200")}, {"3143 1 27 2 3 ASSURFACE 1 90.000"}},
        {{Reach("0", "300"), Reach("300", "200")}, {"3145 1 27 2 4 ASSURFACE 2 200.000"}},
        {{Reach("0", "100"), Reach("100", "120"), Reach("50", "200")},
         {"3141 1 27 3 3 ASSURFACE 1 50.000", "3143 1 27 3 3 ASSURFACE 1 50.000"}},
        {{Reach("0", "100", "0.005"), Reach("100", "200", "0.006")},
         {"3147 1 27 1 1 ASSURFACE 3 0.005"}},
        {{Reach("0", "50", "0.006"), Reach("50", "100", "0.5"), Reach("100", "150", "0.6"),
          Reach("150", "200", "1.005")},
         {"2008 1 27 1 1 ASSURFACE 3 0.006", "2009 1 27 3 1 ASSURFACE 3 0.600"}},
        {{Reach("0", "50", "1.5"), Reach("50", "100", "10.0"), Reach("100", "200", "10.5")},
         {"2010 1 27 1 1 ASSURFACE 3 1.500", "2011 1 27 3 1 ASSURFACE 3 10.500"}},
        {{Reach("0", "50", "0.03", "0.5", "2"), Reach("50", "100", "0.03", "0.5", "0"),
          Reach("100", "200", "0.03", "0.5", "4")},
         {"3150 1 27 2 7 ASSURFACE 5 0.000"}},
        {{Reach("0", "50", "0.03", "0.95", "1.5"), Reach("50", "200", "0.03", "-0.1", "4", "-1")},
         {"2025 1 27 1 6 ASSURFACE 4 0.950", "3149 1 27 2 6 ASSURFACE 4 -0.100",
          "3151 1 27 2 7 ASSURFACE 5 4.000", "3152 1 27 2 8 ASSURFACE 6 -1.000"}},
        // A table without rows has no bounds for the end station.
        {{}, {"3138 1 27 1 1 ASSURFACE 2 150.000"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetMessages(Table(header, c.rows)), c.expected);
}

TEST(AssurfaceTest, TheOlderVersionSkipsDiameterAndEndStation) {
    // End station 150 lies beyond the only row, which ends at 100, and the diameter is blank, so
    // under the usual first record both 3138 and 3139 would be due.
    Lines lines = StructureWith(Table("ASSURFACE 41        150", {Reach("0", "100")}));
    // Exactly ten columns are replaced, keyword and padding, so that the date from column 11
    // onward keeps its place.
    lines[0].replace(0, 10, "SSEA      ");
    CheckRun run(lines);
    EXPECT_EQ(MessagesWithCodes(run.result, {3138, 3139}), Expected{});
}

std::string InletRow(std::string_view d1, std::string_view h1, std::string_view d2 = "",
                     std::string_view h2 = "") {
    // Columns 11 to 20 stay blank. A row carries up to two points, each a distance and a height.
    return Rec("").At(21, d1).At(31, h1).At(41, d2).At(51, h2);
}

std::string InletTemplate(std::string_view distance2) {
    // The header line itself holds the first two template points, both at height 0; only the
    // second distance varies.
    return Rec("ASINLET   41        0.0       0.0").At(41, distance2).At(51, "0.0");
}

TEST(AsinletTest, TemplateChecks) {
    struct Case {
        std::vector<std::string> records;
        Expected expected;
    };
    // The second distance is bracketed: blank draws 3077, 29.9 draws 2016 and 30.0 passes. Since
    // the header holds points 1 and 2, the second point of the first row is number 4, and its
    // height of 0 draws 3078 with row 4. In the long template the eighth point also has height 0
    // but draws nothing, because it is not kept.
    const Case cases[] = {
        {{InletTemplate(""), "ENDTABLE"}, {"3077 1 17 1 3 ASINLET 2 0.000"}},
        {{InletTemplate("29.9"), "ENDTABLE"}, {"2016 1 17 1 3 ASINLET 2 29.900"}},
        {{InletTemplate("30.0"), "ENDTABLE"}, {}},
        {{InletTemplate("40"), InletRow("50", "2", "60", "0"), "ENDTABLE"},
         {"3078 1 17 4 5 ASINLET 3 0.000"}},
        {{InletTemplate("40"), InletRow("50", "2", "60", "3"), InletRow("70", "1"), "ENDTABLE"},
         {}},
        // More points than the template holds: the surplus is not kept.
        {{InletTemplate("40"), InletRow("50", "2", "60", "3"), InletRow("70", "1", "80", "2"),
          InletRow("90", "1", "100", "0"), "ENDTABLE"},
         {}},
        // After the template's end an ASINLET record is its fixed point: no table, no message.
        {{InletTemplate("40"), "ENDTABLE", Rec("ASINLET   41").At(21, "500").At(31, "95"),
          Rec("CROWN").At(11, "1")},
         {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetMessages(c.records), c.expected);
}

TEST(AsexsurfTest, ExitSurfaceKindAndDefaults) {
    // The kind is read through the exit-roughness checks of the GO record: the tables below
    // give a blank kind that becomes C for 1.0 (2019 below 2.0) and N for 0.99 (2018).
    auto exitMessages = [](std::string_view channel, std::string_view runType) {
        // The tie-in station and the ASEXIT record accompany the table. Natural ground is left
        // blank on its first line, which is what 3102 reports.
        std::vector<std::string> records = {Rec("ASDATA    41").At(14, "100"),
                                            Rec("ASEXSURF  41").At(31, channel).At(41, ""),
                                            Rec("").At(31, "0.5").At(41, "0.5"),
                                            Rec("").At(31, "1").At(41, "1"),
                                            Rec("").At(31, "1").At(41, "1"),
                                            Rec("").At(31, "0.1"),
                                            "ENDTABLE",
                                            Rec("ASEXIT    41").At(21, "N")};
        CheckRun run(StructureWith(records, runType));
        // Only the exit roughness codes are kept, since the GO record may post others for so
        // sparse a structure.
        return MessagesWithCodes(run.result, {2019, 2018, 3102, 2021, 2022, 3086, 2017});
    };
    // The third character of the story is the run option digit: B3 leaves the blank natural ground
    // at 0 and draws 3102, while H5 fills it in and only 2019 remains.
    EXPECT_EQ(exitMessages("1.0", "B3"),
              (Expected{"2019 1 18 1 6 ASEXSURF 3 1.000", "3102 1 18 1 7 ASEXSURF 4 0.000"}));
    EXPECT_EQ(exitMessages("0.99", "B3"), Expected{"2018 1 18 1 6 ASEXSURF 3 0.990"});
    // Under run options 4 to 7 a blank natural-ground value becomes 0.04.
    EXPECT_EQ(exitMessages("1.0", "H5"), Expected{"2019 1 18 1 6 ASEXSURF 3 1.000"});
}

TEST(AsexsurfTest, LinesBeyondFiveAreNotKept) {
    std::vector<std::string> rows;
    // Eight sound lines follow the header, three more than are kept. The surplus must pass without
    // a message.
    for (int i = 0; i < 8; ++i)
        rows.push_back(Rec("").At(31, "1").At(41, "1"));
    EXPECT_EQ(SnippetMessages(Table("ASEXSURF  41        N         0.03", rows)), Expected{});
}

}  // namespace
}  // namespace vetra
