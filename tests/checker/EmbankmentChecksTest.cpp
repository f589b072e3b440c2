/*
 * Feeds embankment records to the checker and compares the messages that come back, both text and
 * order, with a fixed list. Records are built by column in ten-column fields, so field 1 starts at
 * column 11 and field 2 at column 21. An empty expected list means the records must pass silently.
 * The profile tests also wrap their data rows in the opening record and the ENDTABLE that enclose
 * such a table.
 */
#include <gtest/gtest.h>

#include "CheckerTestSupport.h"

namespace vetra {
namespace {

using namespace vetra::test;
using Expected = std::vector<std::string>;

TEST(EmbankmentTest, CrownStabermAndTemplate) {
    struct Case {
        std::string record;
        Expected expected;
    };
    // Values sit on both sides of a limit: a CROWN of 9.0 passes and 9.5 draws 2043, while 0
    // passes and -0.5 draws 3158. On TEMPLATE the numbering starts again at column 51, so -1 there
    // is reported as TEMPLATE 1.
    const Case cases[] = {
        {Rec("CROWN").At(11, "0"), {}},
        {Rec("CROWN").At(11, "9.0"), {}},
        {Rec("CROWN").At(11, "-0.5"), {"3158 1 29 1 1 CROWN 1 -0.500"}},
        {Rec("CROWN").At(11, "9.5"), {"2043 1 29 1 1 CROWN 1 9.500"}},
        {"STABERM   0         0",
         {"3163 1 29 1 8 STABERM 3 0.000", "3164 1 29 1 6 STABERM 1 0.000"}},
        {Rec("STABERM").At(31, "5"), {"3164 1 29 1 6 STABERM 1 0.000"}},
        {Rec("STABERM").At(11, "-1").At(21, "51").At(31, "5"),
         {"3161 1 29 1 6 STABERM 1 -1.000", "2050 1 29 1 7 STABERM 2 51.000"}},
        {Rec("STABERM").At(11, "31").At(21, "-2").At(41, "5"),
         {"2049 1 29 1 6 STABERM 1 31.000", "3162 1 29 1 7 STABERM 2 -2.000"}},
        {Rec("TEMPLATE").At(21, "2.0").At(31, "4.0").At(41, "10.0"), {}},
        {Rec("TEMPLATE").At(21, "1.5").At(31, "1.5"),
         {"2045 1 29 1 4 TEMPLATE 2 1.500", "2047 1 29 1 5 TEMPLATE 3 1.500"}},
        {Rec("TEMPLATE").At(41, "31"),
         {"2044 1 29 1 3 TEMPLATE 4 31.000", "3159 1 29 1 4 TEMPLATE 2 0.000",
          "3160 1 29 1 5 TEMPLATE 3 0.000"}},
        {Rec("TEMPLATE").At(21, "4.5").At(31, "5").At(51, "20"),
         {"3163 1 29 1 8 TEMPLATE 3 0.000", "2046 1 29 1 4 TEMPLATE 2 4.500",
          "2048 1 29 1 5 TEMPLATE 3 5.000"}},
        {Rec("TEMPLATE").At(21, "3").At(31, "3").At(51, "-1"), {"3161 1 29 1 6 TEMPLATE 1 -1.000"}},
        {Rec("TEMPLATE").At(21, "3").At(31, "3").At(51, "31").At(61, "2"),
         {"2049 1 29 1 6 TEMPLATE 1 31.000"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetMessages({c.record}), c.expected) << c.record;
}

// Lays three pairs into columns 11 to 70 and leaves the word columns empty. Omitted pairs are
// passed as empty text, which gives a short last row.
std::string Points(std::string_view d1, std::string_view e1, std::string_view d2 = "",
                   std::string_view e2 = "", std::string_view d3 = "", std::string_view e3 = "") {
    return Rec("").At(11, d1).At(21, e1).At(31, d2).At(41, e2).At(51, d3).At(61, e3);
}

TEST(EmbankmentTest, CenterlineProfile) {
    struct Case {
        std::vector<std::string> rows;
        Expected expected;
    };
    // Points are numbered across rows, so a zero in the first pair of the second row is reported
    // as point 4. Distances must grow: 40 after 50 draws 3155 at point 3. Two points are too few,
    // and 3154 carries that count as 2.000.
    const Case cases[] = {
        {{Points("0", "900", "50", "880", "100", "900")}, {}},
        {{Points("0", "900", "50", "880", "40", "870"), Points("100", "900")},
         {"3155 1 28 1 3 CLPROFILE 3 40.000"}},
        {{Points("0", "900", "50", "880", "100", "900"), Points("150", "0")},
         {"3157 1 28 1 4 CLPROFILE 4 0.000"}},
        // A blank last pair is dropped; a blank pair between filled ones stays and fails.
        {{Points("0", "900", "50", "880", "100", "900"), Points("150", "905")}, {}},
        {{Points("0", "900", "", "", "100", "900"), Points("150", "905")},
         {"3155 1 28 1 3 CLPROFILE 2 0.000"}},
        {{Points("0", "900", "50", "880")}, {"3154 1 28 1 1 CLPROFILE 1 2.000"}},
        {{Points("0", "0", "50", "880", "100", "900")}, {"3157 1 28 1 4 CLPROFILE 1 0.000"}},
        {{}, {"3153 1 28 1 3 CLPROFILE 1 0.000"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> records = c.rows;
        records.insert(records.begin(), "CLPROFILE           0.0       DAM CENTERLINE PROFILE");
        records.push_back("ENDTABLE");
        EXPECT_EQ(SnippetMessages(records), c.expected) << c.rows.size();
    }
}

TEST(EmbankmentTest, CenterlineProfileKeepsNinetyNinePoints) {
    std::vector<std::string> records = {"CLPROFILE"};
    // Forty rows of three give 120 points at distances 0, 10, 20 up to 1190. They rise steadily,
    // so the order check stays quiet, and going past ninety-nine points must not draw a message
    // either.
    for (int row = 0; row < 40; ++row) {
        const int d = row * 30;
        records.push_back(Points(std::to_string(d), "900", std::to_string(d + 10), "900",
                                 std::to_string(d + 20), "900"));
    }
    records.push_back("ENDTABLE");
    EXPECT_EQ(SnippetMessages(records), Expected{});
}

}  // namespace
}  // namespace vetra
