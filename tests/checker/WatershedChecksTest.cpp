/*
 * Checks the messages for watershed and rainfall input: WSDATA, PDIRECT, RAINTABLE and HYD tables,
 * and the GO records that depend on them. Small builders place values at fixed columns, and the
 * records then run either as a snippet inside a ready control file or as an element built by hand.
 * Where the set-up itself gives messages, the results are filtered by code or by record position
 * before they are compared. Several cases repeat one record under another run type or version to
 * show which checks that choice turns off.
 */
#include <gtest/gtest.h>

#include "CheckerTestSupport.h"

namespace vetra {
namespace {

using namespace vetra::test;
using Expected = std::vector<std::string>;

// The design class fills two columns, 12 and 13, so callers pass "B " with its blank; " B" puts
// the letter in the wrong column and is reported.
std::string Wsdata(std::string_view designClass, std::string_view curve, std::string_view area,
                   std::string_view tc, std::string_view quickReturn = "",
                   std::string_view unit = "") {
    return Rec("WSDATA")
        .At(11, "1")
        .At(12, designClass)
        .At(18, unit)
        .At(21, curve)
        .At(31, area)
        .At(41, tc)
        .At(61, quickReturn);
}

TEST(WsdataTest, ChecksClassCurveNumberAreaAndTiming) {
    struct Case {
        std::string record;
        Expected expected;
    };
    // The curve number may be 40 or 100 but not 39.9 or 100.1, and a blank one has its own code,
    // 3002 instead of 3003. The design class must be upper case. For 640 with unit AC, a time of
    // 8.0 gives 2068 and 8.5 does not. A quick return of 10.0 passes and 10.1 gives 2067. Blank
    // area and time are both reported, the area first.
    const Case cases[] = {
        {Wsdata("B ", "75", "2.5", "1.5"), {}},
        {Wsdata("b ", "75", "2.5", "1.5"), {"3172 1 4 1 7 WSDATA 2 0.000"}},
        {Wsdata(" B", "75", "2.5", "1.5"), {"3172 1 4 1 7 WSDATA 2 0.000"}},
        {Wsdata("A1", "40", "2.5", "1.5"), {}},
        {Wsdata("A1", "100", "2.5", "1.5"), {}},
        {Wsdata("A1", "39.9", "2.5", "1.5"), {"3003 1 4 1 3 WSDATA 6 39.900"}},
        {Wsdata("A1", "100.1", "2.5", "1.5"), {"3003 1 4 1 3 WSDATA 6 100.100"}},
        {Wsdata("A1", "", "2.5", "1.5"), {"3002 1 4 1 3 WSDATA 6 0.000"}},
        {Wsdata("S ", "75", "640", "8.0", "", "AC"), {"2068 1 4 1 2 WSDATA 10 8.000"}},
        {Wsdata("S ", "75", "640", "8.5", "", "AC"), {}},
        {Wsdata("S ", "75", "-4", "0.1"),
         {"3000 1 3 1 2 WSDATA 7 -4.000"}},  // no 2068 for a negative area
        {Wsdata("S ", "75", "", ""),
         {"3000 1 3 1 2 WSDATA 7 0.000", "3001 1 4 1 2 WSDATA 8 0.000"}},
        {Wsdata("C ", "75", "2.5", "1.5", "10.0"), {}},
        {Wsdata("C ", "75", "2.5", "1.5", "10.1"), {"2067 1 4 1 2 WSDATA 10 10.100"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetMessages({c.record}), c.expected) << c.record;
}

TEST(WsdataTest, EnteredHydrographsSkipTheRainfallChecks) {
    // The form written for entered hydrographs: no zone, class, curve number or timing.
    const std::string w5 = Rec("WSDATA").At(14, "W1").At(31, "-2").At(61, "11");
    // The WSDATA record is tried both before and after the hydrograph table, because the outcome
    // must not depend on which the checker reads first.
    for (bool hydFirst : {true, false}) {
        Element e;
        e.Kind = 2;
        e.Records = {w5,
                     "HYD       1                   TITLE",
                     Rec("").At(21, ".5"),
                     Rec("").At(21, "10").At(31, "20").At(41, "5"),
                     "ENDTABLE",
                     Rec("GO,HYD")};
        // Moves the first record behind the next four, so the order becomes HYD, its two rows,
        // ENDTABLE, WSDATA; GO,HYD lies outside the range and stays last.
        if (hydFirst) std::rotate(e.Records.begin(), e.Records.begin() + 1, e.Records.begin() + 5);
        CheckRun run(ControlLines(Header("I8"), {e}));
        // All seven WSDATA codes are asked for, but only two may appear: the area of -2 and the
        // quick return of 11, above 10. The absent class, curve number and time stay unreported.
        EXPECT_EQ(MessagesWithCodes(run.result, {3172, 3000, 3001, 3002, 3003, 2067, 2068}),
                  (Expected{"3000 1 3 1 2 WSDATA 7 -2.000", "2067 1 4 1 2 WSDATA 10 11.000"}));
    }
}

TEST(WsdataTest, RunTypeHLeavesTheDesignClassBlank) {
    EXPECT_EQ(SnippetMessages({Wsdata("  ", "75", "2.5", "1.5")}, "H5"), Expected{});
    // The same record under run type B shows that it is the H that makes the blank class
    // acceptable.
    EXPECT_EQ(SnippetMessages({Wsdata("  ", "75", "2.5", "1.5")}, "B5"),
              Expected{"3172 1 4 1 7 WSDATA 2 0.000"});
}

std::string Pdirect(std::string_view index, std::string_view oneDay, std::string_view tenDay) {
    return Rec("PDIRECT").At(11, index).At(21, oneDay).At(31, tenDay);
}

TEST(PdirectTest, ChecksClimaticIndexAndRainfalls) {
    // An index of 0 passes although it lies below the 0.4 bound that 0.3 and 0.399 break.
    EXPECT_EQ(SnippetMessages({Pdirect("0", "5", "8")}), Expected{});
    EXPECT_EQ(SnippetMessages({Pdirect("0.3", "5", "8")}),
              Expected{"2000 1 4 1 1 PDIRECT 1 0.300"});
    // The warning's bound itself: an index of 0.4 is within it.
    EXPECT_EQ(SnippetMessages({Pdirect("0.4", "5", "8")}), Expected{});
    EXPECT_EQ(SnippetMessages({Pdirect("0.399", "5", "8")}),
              Expected{"2000 1 4 1 1 PDIRECT 1 0.399"});
    EXPECT_EQ(SnippetMessages({Pdirect("1.5", "5", "8")}), Expected{});  // tagged D
    // A one-day rainfall of 5 above a ten-day rainfall of 4 gives 3173, which prints the one-day
    // value.
    EXPECT_EQ(SnippetMessages({Pdirect("0.5", "5", "4")}),
              Expected{"3173 1 5 1 2 PDIRECT 2 5.000"});
    // The same PDIRECT record passes once a QDIRECT record stands before it.
    EXPECT_EQ(SnippetMessages({Rec("QDIRECT").At(21, "1").At(31, "2"), Pdirect("0.5", "5", "4")}),
              Expected{});
    // This record breaks both rules, 0.3 being below 0.4 and 5 above 4, so an empty result shows
    // that run type H skips both checks.
    EXPECT_EQ(SnippetMessages({Pdirect("0.3", "5", "4")}, "H5"), Expected{});
}

// Takes the header first and then the rows, the reverse of the Table call in
// StructureChecksTest.cpp. Both arguments are copies, so the caller's rows stay as they were.
std::vector<std::string> Table(std::string header, std::vector<std::string> rows) {
    rows.insert(rows.begin(), std::move(header));
    rows.push_back("ENDTABLE");
    return rows;
}

// A row holds up to five values; those left out stay blank, as in the last row of a table that is
// only partly filled.
std::string RainRow(std::string_view a, std::string_view b = "", std::string_view c = "",
                    std::string_view d = "", std::string_view e = "") {
    return Rec("").At(21, a).At(31, b).At(41, c).At(51, d).At(61, e);
}

TEST(RaintableTest, ChecksDurationAndRisingValues) {
    struct Case {
        std::vector<std::string> records;
        Expected expected;
    };
    const std::string rain = Rec("RAINTABLE").At(11, "R1").At(21, "24");
    // Equal neighbours such as 0.5, 0.5 pass, but the drop to 0.4 gives 3134 with its position, 5.
    // The blanks after 0.7 do not count as a fall to zero. A 1.0 followed by zeros gives 3133 and
    // not 3134, the same code that a table without rows gets.
    const Case cases[] = {
        {Table(rain, {RainRow("0.0", "0.2", "0.5", "0.5", "0.4")}),
         {"3134 1 25 5 4 RAINTABLE 5 0.400"}},
        {Table(rain, {RainRow("0.0", "0.2", "0.5", "0.5", "0.6"), RainRow("0.7")}), {}},
        {Table(rain, {RainRow("1.0", "0", "0")}), {"3133 1 25 1 4 RAINTABLE 1 1.000"}},
        {Table(rain, {}), {"3133 1 25 1 4 RAINTABLE 1 0.000"}},
        {Table(Rec("RAINTABLE").At(21, "0"), {RainRow("0", "1")}),
         {"3132 1 25 1 2 RAINTABLE 2 0.000"}},
        {Table(Rec("RAINTABLE").At(21, "100"), {RainRow("0", "1")}),
         {"2042 1 25 1 2 RAINTABLE 2 100.000"}},
        // The long-duration warning's bound: 96 hours is within it.
        {Table(Rec("RAINTABLE").At(21, "96"), {RainRow("0", "1")}), {}},
        {Table(Rec("RAINTABLE").At(21, "96.01"), {RainRow("0", "1")}),
         {"2042 1 25 1 2 RAINTABLE 2 96.010"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetMessages(c.records), c.expected);

    // The long-duration warning is given once per run.
    CheckRun run(StructureWith({Table(Rec("RAINTABLE").At(21, "100"), {RainRow("0", "1")})[0],
                                RainRow("0", "1"), "ENDTABLE", Rec("RAINTABLE").At(21, "120"),
                                RainRow("0", "1"), "ENDTABLE"}));
    // Durations of 100 and 120 both exceed 96, so a warning for each table would make this two.
    EXPECT_EQ(MessagesWithCodes(run.result, {2042}).size(), 1u);
}

TEST(RaintableTest, KeepsThreeHundredValues) {
    std::vector<std::string> rows;
    // 61 rows of five make 305 values, so the limit of 300 is passed before the extra row is
    // added. If that row were checked, its 0.5 after 1 would be a fall and give 3134.
    for (int i = 0; i < 61; ++i)
        rows.push_back(RainRow("1", "1", "1", "1", "1"));
    rows.push_back(RainRow("0.5"));  // beyond the 300 values: not kept, not checked
    EXPECT_EQ(SnippetMessages(Table(Rec("RAINTABLE").At(21, "24"), rows)), Expected{});
}

// Puts two tables one after the other in a single record list, so that a case can show whether the
// first affects the second.
std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(HydTableTest, ChecksTimeIncrementAndValues) {
    struct Case {
        std::vector<std::string> records;
        std::string version;
        Expected expected;
    };
    const std::string hyd = "HYD       1";
    // The first row holds only the time increment and the values start in the next row. An
    // increment without values gives 3108 and values that are all zero give 3179; under SSEA
    // neither is reported. An increment of 2.5 gives 2041 and one of 0 gives 3106. In the joined
    // case the 7 belongs to the first table, so the second, with -2 as its only nonzero value,
    // still gets 3179. In the last case a single .1 at the very end is enough.
    const Case cases[] = {
        {Table(hyd, {RainRow(".5")}), "KORVA", {"3108 1 22 1 5 HYD 2 0.000"}},
        {Table(hyd, {}), "KORVA", {"3108 1 22 1 5 HYD 2 0.000"}},
        {Table(hyd, {RainRow(".5"), RainRow("0", "0", "0")}),
         "KORVA",
         {"3179 1 22 1 5 HYD 3 0.000"}},
        {Table(hyd, {RainRow("2.5"), RainRow("1", "2", "3")}),
         "KORVA",
         {"2041 1 22 1 2 HYD 1 2.500"}},
        {Table(hyd, {RainRow("0"), RainRow("1", "2", "3")}),
         "KORVA",
         {"3106 1 22 1 2 HYD 1 0.000"}},
        {Table(hyd, {RainRow(".5")}), "SSEA", {}},
        {Table(hyd, {RainRow(".5"), RainRow("0", "0", "0")}), "SSEA", {}},
        // Each table is judged by its own values: a positive value in the table before does not
        // count, and a positive value anywhere in the table does.
        {Joined(Table(hyd, {RainRow(".5"), RainRow("0", "7", "-1")}),
                Table(hyd, {RainRow(".5"), RainRow("0", "-2", "0", "0", "0")})),
         "KORVA",
         {"3179 1 22 1 5 HYD 3 0.000"}},
        {Table(hyd, {RainRow(".5"), RainRow("-1", "0", "0"), RainRow("0", "0", "0", "0", ".1")}),
         "KORVA",
         {}},
    };
    for (const Case& c : cases) {
        Lines lines = StructureWith(c.records);
        // Only the first ten columns change, padded with blanks, so the rest of the header record
        // keeps its columns.
        lines[0].replace(0, 10, Rec(c.version).At(10, " ").operator std::string());
        CheckRun run(lines);
        // The range runs from the table's header to its ENDTABLE: three records cover
        // kSnippetStart to kSnippetStart + 2.
        EXPECT_EQ(MessagesAbout(run.result, kSnippetStart,
                                kSnippetStart + static_cast<int>(c.records.size()) - 1),
                  c.expected)
            << c.records.size() << " " << c.version;
    }
}

TEST(GoRecordTest, GoHydNeedsAHydTable) {
    // The empty snippet means that no HYD table comes before the GO,HYD record.
    CheckRun run(StructureWith({}, "I8", Rec("GO,HYD")));
    EXPECT_EQ(MessagesWithCodes(run.result, {3178}), Expected{"3178 1 22 1 1 HYD 1 0.000"});
}

TEST(GoRecordTest, GoStormNeedsRainfallAndAnAmount) {
    Element e;
    e.Kind = 2;
    e.Records = {Rec("GO,STORM").At(31, "0")};
    CheckRun run(ControlLines(Header("I8"), {e}));
    // No WSDATA (3177 in the set-up), no STORM, no PDIRECT, and no amount.
    EXPECT_EQ(MessagesWithCodes(run.result, {3180, 3131}),
              (Expected{"3180 1 5 1 1 GO,STORM 1 0.000", "3131 1 24 1 3 GO,STORM 4 0.000"}));
    // One STORM record supplies the rainfall and 5.5 the amount, so both codes disappear together.
    CheckRun withStorm(
        StructureWith({Rec("STORM").At(31, "24")}, "I8", Rec("GO,STORM").At(31, "5.5")));
    EXPECT_TRUE(MessagesWithCodes(withStorm.result, {3180, 3131}).empty());
}

TEST(GoRecordTest, GoDesignChecksDirectRainfallAndTheFarCoordinate) {
    Element e;
    // PDIRECT is present, but its index and both rainfall fields are blank, and 2061 reports this.
    // Only columns 41 and 51 are filled.
    e.Records = {Rec("WSDATA").At(11, "0B ").At(21, "75").At(31, "2.5").At(41, "1.5"),
                 Rec("PDIRECT").At(41, "1").At(51, "1"), Rec("GO,DESIGN").At(61, "1000")};
    CheckRun run(ControlLines(Header("B2"), {e}));
    EXPECT_EQ(MessagesWithCodes(run.result, {2061}), Expected{"2061 1 4 1 7 PDIRECT 1 0.000"});

    const std::vector<std::string> far = {
        Rec("POOLDATA").At(11, "ELEV").At(61, "900"), Rec("ASCOORD").At(11, " 1").At(31, "Y"),
        Rec("").At(11, "10").At(21, "905").At(31, "60").At(41, "901"), "ENDTABLE"};
    CheckRun farRun(StructureWith(far));
    // The value reported is 901, from column 41 of the coordinate row and one above the 900 in the
    // POOLDATA record; it is not the 905 in column 21.
    EXPECT_EQ(MessagesWithCodes(farRun.result, {3020}),
              Expected{"3020 1 20 1 9 ASCOORD 1 901.000"});
}

}  // namespace
}  // namespace vetra
