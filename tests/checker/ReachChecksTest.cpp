/*
 * Runs the checker on small control files built around reach elements and compares the messages it
 * gives, as text lines, with the expected ones. The builders place values at fixed columns,
 * ReachMessages wraps the records in a control file, and the whole list is compared, so an extra
 * message or another order also fails a case. The tests cover cross-section tables, the GO,REACH
 * record, and what one element leaves for the next.
 */
#include <gtest/gtest.h>

#include "CheckerTestSupport.h"

namespace vetra {
namespace {

using namespace vetra::test;
using Expected = std::vector<std::string>;

std::string Section(std::string_view e, std::string_view q, std::string_view a) {
    return Rec("").At(21, e).At(31, q).At(41, a);
}

// Empty defaults leave the last two fields without a value, so a case can tell a missing
// coefficient from an entered one.
std::string GoReach(char routing, std::string_view section, std::string_view length,
                    std::string_view c1 = "", std::string_view c2 = "") {
    return Rec("GO,REACH  1")
        .At(16, std::string(1, routing))
        .At(17, "R1")
        .At(21, section)
        .At(31, length)
        .At(41, c1)
        .At(51, c2);
}

// The messages of a reach element (slot 4) made of the given records.
Expected ReachMessages(std::vector<std::string> records) {
    Element reach;
    reach.Kind = 3;
    reach.Slot = 4;
    reach.Records = std::move(records);
    CheckRun run(ControlLines(Header(), {reach}));
    return Describe(run.result.Messages);
}

TEST(ReachTest, CrossSectionTable) {
    const std::string go = GoReach('A', "4", "1000");
    EXPECT_EQ(ReachMessages({"XSECTN    4", Section("100", "0", "0"), "ENDTABLE", go}),
              Expected{"3125 4 12 1 2 XSECTN 1 0.000"});
    // Two identical rows pass: an equal value is not a fall.
    EXPECT_EQ(ReachMessages({"XSECTN    4", Section("100", "5", "10"), Section("100", "5", "10"),
                             "ENDTABLE", go}),
              Expected{});
    // Only the second value falls, from 6 to 4, while the others rise; 3126 names row 3.
    EXPECT_EQ(ReachMessages({"XSECTN    4", Section("100", "5", "10"), Section("101", "6", "11"),
                             Section("102", "4", "12"), "ENDTABLE", go}),
              Expected{"3126 4 12 3 2 XSECTN 7 0.000"});
}

TEST(ReachTest, CrossSectionTableKeepsTwentyRows) {
    std::vector<std::string> records = {"XSECTN    4"};
    for (int i = 0; i < 20; ++i) {
        records.push_back(Section(std::to_string(100 + i), std::to_string(i), std::to_string(i)));
    }
    records.push_back(Section("0", "0", "0"));  // a 21st row is not kept
    records.push_back("ENDTABLE");
    records.push_back(GoReach('A', "4", "1000"));
    EXPECT_EQ(ReachMessages(records), Expected{});
}

TEST(ReachTest, GoReachRouting) {
    struct Case {
        std::vector<std::string> records;
        Expected expected;
    };
    // With 0.3 and 1.2, 'A' passes, but 'a' gets 3030 for the 1.2, the code that 'C' gets for its
    // 0.2. Section 6 gives 3181 because the table before it is numbered 5. A blank length gives
    // 3028, a negative one nothing.
    const Case cases[] = {
        {{GoReach('A', "", "1000", "0.3")}, {"3029 4 11 1 4 GO,REACH 7 0.300"}},
        {{GoReach('A', "", "1000", "0.3", "1.2")}, {}},
        {{GoReach('C', "", "1000", "0.3", "0.2")}, {"3030 4 11 1 5 GO,REACH 8 0.200"}},
        {{GoReach('C', "", "1000")}, {"3182 4 11 1 6 GO,REACH 7 0.000"}},
        {{GoReach('a', "", "1000", "0.3", "1.2")}, {"3030 4 11 1 5 GO,REACH 8 1.200"}},
        {{"XSECTN    5", Section("100", "5", "10"), Section("101", "6", "11"), "ENDTABLE",
          GoReach('A', "6", "1000")},
         {"3181 4 11 1 3 GO,REACH 5 6.000"}},
        {{GoReach('C', "", "", "0.3")}, {"3028 4 11 1 1 GO,REACH 6 0.000"}},
        {{GoReach('C', "", "-5", "0.3")}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReachMessages(c.records), c.expected);
}

TEST(ReachTest, GoReachEndsTheElementsCrossSection) {
    // The second reach routes by coefficients: the first reach's table no longer counts.
    Element first;
    first.Kind = 3;
    first.Records = {"XSECTN    1", Section("100", "5", "10"), Section("101", "6", "11"),
                     "ENDTABLE", GoReach('A', "1", "1000")};
    Element second;
    second.Kind = 3;
    second.Slot = 2;
    second.Records = {GoReach('A', "", "1000", "0.3")};
    CheckRun run(ControlLines(Header(), {first, second}));
    // This is the 3029 case of GoReachRouting again, now reported for slot 2.
    EXPECT_EQ(Describe(run.result.Messages), Expected{"3029 2 11 1 4 GO,REACH 7 0.300"});
}

}  // namespace
}  // namespace vetra
