/*
 * Checks the messages for the STRUCTURE table and for the pool, spillway, inlet and hood records.
 * Table cases go through SnippetMessages. The record cases run a whole control file and keep just
 * the messages tied to the position of the record under test, counted from kSnippetStart, so
 * messages about the set-up around it do not disturb the comparison.
 */
#include <gtest/gtest.h>

#include "CheckerTestSupport.h"

namespace vetra {
namespace {

using namespace vetra::test;
using Expected = std::vector<std::string>;

// The structure tables of these tests carry a title.
std::vector<std::string> StructureTable(std::vector<std::string> rows) {
    return Table(std::move(rows), "STRUCTURE S1        TABLE");
}

// Each faulty table here gives a single message even where a later row looks faulty too. In 100,
// 95, 130 the last step is 35, more than the 21 that gives 2063 in the case before, yet only 3013
// for the fall to 95 appears.
TEST(StructureTableTest, EndOfTableChecks) {
    struct Case {
        std::vector<std::string> rows;
        Expected expected;
    };
    // In the third column a first value of 1 gives 3018, a fall from 10 to 0 gives 3017 and a fall
    // from 5 to 4 gives 3016, while 0, 0, 5 passes. The number after the second code number is the
    // row, but it is not always the row of the printed value: 3015 names row 1 and prints the -2
    // of row 2. For the fourth column's 3, 0, 6, message 3023 names row 3, where the 3 stands, not
    // the row that falls to 0.
    const Case cases[] = {
        {{Row("100", "1"), Row("100", "2"), Row("110", "3")}, {}},
        {{Row("100", "1"), Row("121", "2")}, {"2063 1 6 2 3 STRUCTURE 1 121.000"}},
        {{Row("100", "1"), Row("95", "2"), Row("130", "3")}, {"3013 1 6 2 3 STRUCTURE 1 95.000"}},
        {{Row("100", "1", "", "1"), Row("101", "", "5", "2")}, {"3021 1 6 1 3 STRUCTURE 2 0.000"}},
        {{Row("100", "0"), Row("101", "5"), Row("102", "3")}, {"3014 1 6 3 4 STRUCTURE 3 3.000"}},
        {{Row("100", "", "", "", "0"), Row("101", "", "", "", "10"), Row("102", "", "", "", "30")},
         {}},
        {{Row("100", "", "", "", "20"), Row("101", "", "", "", "10"), Row("102", "", "", "", "30")},
         {"3019 1 6 2 6 STRUCTURE 5 10.000"}},
        {{Row("100", "-1", "", "", "-1"), Row("101", "-2")}, {"3015 1 6 1 4 STRUCTURE 3 -2.000"}},
        {{Row("100", "1"), Row("101", "2"), Row("102", "3", "", "3"), Row("103", "4", "", "0"),
          Row("104", "5", "", "6")},
         {"3023 1 6 3 7 STRUCTURE 4 3.000"}},
        {{Row("100", "1", "", "5"), Row("101", "2", "", "4")}, {"3022 1 6 2 7 STRUCTURE 4 4.000"}},
        {{Row("100", "1", "1"), Row("101", "2", "5"), Row("102", "3", "10")},
         {"3018 1 6 1 5 STRUCTURE 3 1.000"}},
        {{Row("100", "1", "0"), Row("101", "2", "5"), Row("102", "3", "10"), Row("103", "4", "0")},
         {"3017 1 6 4 5 STRUCTURE 3 0.000"}},
        {{Row("100", "1", "0"), Row("101", "2", "5"), Row("102", "3", "4")},
         {"3016 1 6 3 5 STRUCTURE 3 4.000"}},
        {{Row("100", "1", "0"), Row("101", "2", "0"), Row("102", "3", "5")}, {}},
        {{}, {"3183 1 6 1 1 STRUCTURE 1 0.000"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetMessages(StructureTable(c.rows)), c.expected);
}

TEST(StructureTableTest, AOneRowTableNamesTheSecondElevationSlot) {
    // The slot keeps what an earlier table left there.
    std::vector<std::string> records = StructureTable({Row("100", "1"), Row("105", "2")});
    const std::vector<std::string> second = StructureTable({Row("200", "1")});
    records.insert(records.end(), second.begin(), second.end());
    // The second table's only elevation is 200, yet the message names row 2 with 105.000, the
    // second elevation of the first table. Clearing the slots between tables would change this
    // text.
    EXPECT_EQ(SnippetMessages(records), Expected{"3012 1 6 2 3 STRUCTURE 1 105.000"});
}

TEST(StructureTableTest, RowsBeyondTwentyAreReportedAndDropped) {
    std::vector<std::string> rows;
    // Elevations 100 to 121 and second values 1 to 22 rise by one, so no other check speaks up;
    // rows 21 and 22 give one 3171 each.
    for (int i = 0; i < 22; ++i)
        rows.push_back(Row(std::to_string(100 + i), std::to_string(1 + i)));
    EXPECT_EQ(SnippetMessages(StructureTable(rows)),
              (Expected{"3171 1 6 1 1 STRUCTURE 1 0.000", "3171 1 6 1 1 STRUCTURE 1 0.000"}));
}

TEST(StructureTableTest, ChecksGoOnAfterAnEndingMessage) {
    // The blank third value in the last row counts as 0 after 10, which gives the same 3017 as an
    // entered 0. The CROWN record behind the table must still get its own message.
    std::vector<std::string> records = StructureTable(
        {Row("100", "1", "0"), Row("101", "2", "5"), Row("102", "3", "10"), Row("103", "4")});
    records.push_back(Rec("CROWN").At(11, "-1"));
    EXPECT_EQ(SnippetMessages(records),
              (Expected{"3017 1 6 4 5 STRUCTURE 3 0.000", "3158 1 29 1 1 CROWN 1 -1.000"}));
}

TEST(PoolAndSpillwayTest, RecordChecks) {
    struct Case {
        std::vector<std::string> records;
        std::string version;
        Expected expected;
    };
    // The same POOLDATA record gets 3071 under SSEA and nothing under KORVA. For PSINLET both
    // bounds belong to the accepted range: 0.2 and 2.0 pass, 0.19 gives 3037 and 2.1 gives 2002. A
    // blank value gets the same code as one that is too low.
    const Case cases[] = {
        {{Rec("POOLDATA").At(11, "ELEV").At(61, "0")}, "SSEA", {"3071 1 4 1 3 POOLDATA 5 0.000"}},
        {{Rec("POOLDATA").At(11, "ELEV").At(61, "0")}, "KORVA", {}},
        {{Rec("PSDATA").At(11, "0").At(51, "0")},
         "KORVA",
         {"3046 1 14 1 8 PSDATA 1 0.000", "3051 1 14 1 13 PSDATA 5 0.000"}},
        {{Rec("PSDATA").At(11, "1").At(51, "0.2")}, "KORVA", {"2005 1 14 1 13 PSDATA 4 0.200"}},
        {{Rec("PSINLET").At(21, "0.2")}, "KORVA", {}},
        {{Rec("PSINLET").At(21, "2.0")}, "KORVA", {}},
        {{Rec("PSINLET")}, "KORVA", {"3037 1 14 1 3 PSINLET 3 0.000"}},
        {{Rec("PSINLET").At(21, "0.19")}, "KORVA", {"3037 1 14 1 3 PSINLET 3 0.190"}},
        {{Rec("PSINLET").At(21, "2.1")}, "KORVA", {"2002 1 14 1 3 PSINLET 2 2.100"}},
    };
    for (const Case& c : cases) {
        Lines lines = StructureWith(c.records);
        // Padding the name to ten characters keeps the length of the first record, so its later
        // columns stay where they are.
        lines[0].replace(0, 10, Rec(c.version).At(10, " ").operator std::string());
        CheckRun run(lines);
        EXPECT_EQ(MessagesAbout(run.result, kSnippetStart, kSnippetStart), c.expected)
            << c.records[0];
    }
}

TEST(PoolAndSpillwayTest, HoodChecks) {
    const std::string pool = Rec("POOLDATA").At(11, "ELEV").At(31, "100");
    // The explicit conversion at the end makes std::string the lambda's return type; otherwise it
    // would be deduced from what At returns.
    auto hood = [](std::string_view d1, std::string_view d2, std::string_view bend,
                   std::string_view outlet, std::string_view cw, std::string_view ce,
                   std::string_view pipe) {
        return Rec("PSHOOD")
            .At(11, d1)
            .At(21, d2)
            .At(31, bend)
            .At(41, outlet)
            .At(51, cw)
            .At(61, ce)
            .At(71, pipe)
            .
            operator std::string();
    };
    struct Case {
        std::string record;
        Expected expected;
    };
    // The coefficient messages come first, then those of the pipe branch, and 3070 last. With 'S',
    // a blank first size adds 3068 and a blank outlet 3069; with 'B', both sizes, the bend and the
    // outlet are checked. An outlet of 106 or 101 gives 3070 against the pool's 100, and one of 90
    // does not.
    const Case cases[] = {
        {hood("10", "20", "95", "90", "1", "1", "B"), {}},
        {hood("10", "", "", "", "", "0.1", "S"),
         {"3058 1 15 1 3 PSHOOD 5 0.000", "3061 1 15 1 4 PSHOOD 6 0.100",
          "3069 1 15 1 8 PSHOOD 4 0.000"}},
        {hood("", "", "", "", "0.1", "2.5", "S"),
         {"3059 1 15 1 3 PSHOOD 5 0.100", "2007 1 15 1 4 PSHOOD 6 2.500",
          "3068 1 15 1 9 PSHOOD 1 0.000", "3069 1 15 1 8 PSHOOD 4 0.000"}},
        {hood("0", "0", "105", "106", "2.5", "0", "B"),
         {"2006 1 15 1 3 PSHOOD 5 2.500", "3060 1 15 1 4 PSHOOD 6 0.000",
          "3062 1 15 1 5 PSHOOD 1 0.000", "3065 1 15 1 7 PSHOOD 2 0.000",
          "3064 1 15 1 6 PSHOOD 3 105.000", "3067 1 15 1 8 PSHOOD 4 106.000",
          "3070 1 15 1 8 PSHOOD 4 106.000"}},
        {hood("", "", "", "", "1", "1", "B"),
         {"3062 1 15 1 5 PSHOOD 1 0.000", "3065 1 15 1 7 PSHOOD 2 0.000",
          "3063 1 15 1 6 PSHOOD 3 0.000", "3066 1 15 1 8 PSHOOD 4 0.000"}},
        // A lower-case letter runs neither pipe branch, but the outlet still meets the crest.
        {hood("", "", "", "101", "1", "1", "b"), {"3070 1 15 1 8 PSHOOD 4 101.000"}},
    };
    for (const Case& c : cases) {
        CheckRun run(StructureWith({pool, c.record}));
        // The POOLDATA record takes the first place of the snippet, so the hood is the record one
        // further on.
        EXPECT_EQ(MessagesAbout(run.result, kSnippetStart + 1, kSnippetStart + 1), c.expected)
            << c.record;
    }
}

}  // namespace
}  // namespace vetra
