/*
 * Checks the messages drawn by ASMATERIAL rows and ASCOORD tables, and which far point a run keeps
 * from its coordinate tables. Small builders lay out fixed-column rows, wrap them between a head
 * record and ENDTABLE, and send them through the whole checker inside a structure that is
 * otherwise quiet. The results come back as text lines in posting order, so the expected lists fix
 * the order of the messages as well as their content. The far point is not read directly but shows
 * through a message posted later, at the GO record.
 */
#include <gtest/gtest.h>

#include "CheckerTestSupport.h"

namespace vetra {
namespace {

using namespace vetra::test;
using Expected = std::vector<std::string>;

// A material row: number, plasticity index, diameter, clay or detachment, dry density,
// headcut index.
std::string Material(std::string_view pi, std::string_view d, std::string_view c,
                     std::string_view dd, std::string_view k) {
    // The keyword columns stay blank because the line is a table row. The material number is fixed
    // at 1, and an empty argument leaves its column blank.
    return Rec("").At(11, "1").At(21, pi).At(31, d).At(41, c).At(51, dd).At(61, k);
}

Expected MaterialMessages(const std::string& row) {
    // The result covers the head record, the row and ENDTABLE, so a message posted for any of the
    // three would break the comparison.
    return SnippetMessages({"ASMATERIAL", row, "ENDTABLE"});
}

TEST(AsmaterialTest, RowTestsAgainstLimitsAndEachOther) {
    struct Case {
        std::string row;
        Expected expected;
    };
    // Several pairs bracket a limit: dry density 145 passes, while 150 draws 2033 and 2034. Fields
    // also act on each other: diameter 0.2 is accepted at density 110 but draws 2039 at 150, and
    // clay -5 draws 3097 with plasticity index 8 but nothing with index 0. A headcut index of
    // 0.0005 appears as 0.001 because the text has three decimals. Where a row fails several
    // tests, posting order is not column order: 2032 and 3095 concern the same density but stand
    // apart.
    const Case cases[] = {
        {Material("8.0", "0.2", "20.0", "110.0", "0.5"), {}},
        {Material("8.0", "15.0", "20.0", "110.0", "0.5"),
         {"2040 1 20 1 7 ASMATERIAL 3 15.000", "2031 1 20 1 2 ASMATERIAL 2 8.000"}},
        {Material("120", "0.2", "20.0", "110.0", "0.5"), {"2066 1 20 1 2 ASMATERIAL 2 120.000"}},
        {Material("-1", "0.2", "20.0", "110.0", "0.5"), {"3094 1 21 1 4 ASMATERIAL 2 -1.000"}},
        {Material("8.0", "0.2", "20.0", "150.0", "0.5"),
         {"2039 1 20 1 7 ASMATERIAL 3 0.200", "2033 1 20 1 3 ASMATERIAL 5 150.000",
          "2034 1 20 1 3 ASMATERIAL 5 150.000"}},
        {Material("8.0", "0.2", "20.0", "145.0", "0.5"), {}},
        {Material("8.0", "0.2", "20.0", "110.0", "0.0005"), {"2064 1 20 1 4 ASMATERIAL 6 0.001"}},
        {Material("8.0", "0.2", "20.0", "110.0", "0.0"), {"3096 1 20 1 4 ASMATERIAL 6 0.000"}},
        {Material("8.0", "0.2", "20.0", "110.0", "2.5"),
         {"2036 1 20 1 4 ASMATERIAL 6 2.500", "2037 1 20 1 4 ASMATERIAL 6 2.500",
          "2038 1 20 1 4 ASMATERIAL 6 2.500"}},
        {Material("8.0", "0.2", "-", "110.0", "0.5"), {"3099 1 20 1 6 ASMATERIAL 4 0.000"}},
        {Material("0", "0.2", "-5", "110.0", "0.5"), {}},
        {Material("8.0", "0.2", "-5", "110.0", "0.5"), {"3097 1 20 1 5 ASMATERIAL 4 -5.000"}},
        {Material("0", "130", "-11", "0", "200000"),
         {"2032 1 20 1 3 ASMATERIAL 5 0.000", "2064 1 20 1 4 ASMATERIAL 6 200000.000",
          "2065 1 20 1 7 ASMATERIAL 3 130.000", "2035 1 20 1 5 ASMATERIAL 4 -11.000",
          "3095 1 20 1 3 ASMATERIAL 5 0.000", "2040 1 20 1 7 ASMATERIAL 3 130.000"}},
        {Material("", "", "101", "", ""),
         {"3100 1 20 1 7 ASMATERIAL 3 0.000", "3098 1 20 1 5 ASMATERIAL 4 101.000",
          "2032 1 20 1 3 ASMATERIAL 5 0.000", "3096 1 20 1 4 ASMATERIAL 6 0.000",
          "3095 1 20 1 3 ASMATERIAL 5 0.000"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaterialMessages(c.row), c.expected) << c.row;
}

std::string Pairs(std::string_view s1, std::string_view e1, std::string_view s2 = "",
                  std::string_view e2 = "", std::string_view s3 = "", std::string_view e3 = "") {
    return Rec("").At(11, s1).At(21, e1).At(31, s2).At(41, e2).At(51, s3).At(61, e3);
}

std::vector<std::string> Coord(std::string_view material, std::vector<std::string> rows) {
    // The head record goes in front of the caller's rows, which were taken by value, so the case
    // table stays unchanged. The material number starts in column 11.
    rows.insert(rows.begin(), Rec("ASCOORD").At(11, material).At(31, "N"));
    rows.push_back("ENDTABLE");
    return rows;
}

TEST(AscoordTest, PointChecks) {
    struct Case {
        std::vector<std::string> rows;
        Expected expected;
    };
    // The value posted with 3101 is the number of points left, not a station: a second point at
    // station 0 is dropped, which leaves 1, and a table without rows gives 0. Elevation 0 at
    // station 50 draws 3104 with row 2, the number of the point.
    const Case cases[] = {
        {{Pairs("0", "100", "50", "98", "50", "97")}, {}},
        {{Pairs("0", "100", "50", "0")}, {"3104 1 20 2 9 ASCOORD 1 0.000"}},
        {{Pairs("10", "100", "5", "98", "50", "0")}, {"3103 1 20 2 8 ASCOORD 1 5.000"}},
        // The trailing point with station 0 is dropped before any test.
        {{Pairs("10", "100", "50", "98", "0", "0")}, {}},
        {{Pairs("10", "100", "0", "98")}, {"3101 1 20 1 8 ASCOORD 1 1.000"}},
        {{}, {"3101 1 20 1 8 ASCOORD 1 0.000"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetMessages(Coord(" 1", c.rows)), c.expected);
}

TEST(AscoordTest, AnyMaterialNumberIsReadSafely) {
    // The numbers include zero, a negative one and one beyond the 16-bit range. Each table must
    // still draw the ordinary 3104 for its second point, so a strange material number neither
    // stops the point checks nor adds a message.
    for (std::string_view material : {"0", "-3", "13", "32767", "99999"}) {
        EXPECT_EQ(SnippetMessages(Coord(material, {Pairs("0", "100", "50", "0")})),
                  Expected{"3104 1 20 2 9 ASCOORD 1 0.000"})
            << material;
    }
}

// The far point of the coordinates shows through 3020 at the GO,DESIGN record: a valley floor
// of 900 lies more than 0.005 below the far point's elevation.
Expected FarPointMessage(const std::vector<std::vector<std::string>>& tables) {
    std::vector<std::string> records = {Rec("POOLDATA").At(11, "ELEV").At(61, "900")};
    for (const auto& t : tables)
        records.insert(records.end(), t.begin(), t.end());
    // The valley floor record comes first, ahead of the tables. Filtering on 3020 removes whatever
    // else the GO record posts for these tables.
    CheckRun run(StructureWith(records));
    return MessagesWithCodes(run.result, {3020});
}

// Material 1 ends at station 300 with elevation 901. A material 2 table ending at 250 leaves that
// point in place, while one ending at 350 replaces it with 903. A second table for material 1
// ending at 200 then yields 904, although 200 is less than 350, so the rule is not a plain running
// maximum over all tables read.
TEST(AscoordTest, TheFarPointFollowsTheLargestLastStation) {
    const auto m1 = Coord(" 1", {Pairs("10", "905", "300", "901")});
    const auto m2Short = Coord(" 2", {Pairs("10", "905", "250", "902")});
    const auto m2Long = Coord(" 2", {Pairs("10", "905", "350", "903")});
    const auto m1Again = Coord(" 1", {Pairs("10", "905", "200", "904")});
    EXPECT_EQ(FarPointMessage({m1, m2Short}), Expected{"3020 1 20 1 9 ASCOORD 1 901.000"});
    EXPECT_EQ(FarPointMessage({m1, m2Long}), Expected{"3020 1 20 1 9 ASCOORD 1 903.000"});
    EXPECT_EQ(FarPointMessage({m1, m2Long, m1Again}), Expected{"3020 1 20 1 9 ASCOORD 1 904.000"});
    // A table without a point leaves the far point as it was.
    EXPECT_EQ(FarPointMessage({m1, Coord(" 1", {})}), Expected{"3020 1 20 1 9 ASCOORD 1 901.000"});
}

}  // namespace
}  // namespace vetra
