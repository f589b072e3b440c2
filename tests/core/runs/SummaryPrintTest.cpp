/*
 * Checks the layout of the printed summary table as plain numbers, without a printer. The paper
 * width decides how many data columns fit, and SummaryPrintPages then divides runs and fields over
 * pages and returns texts and rules in table units. Text is measured by a function the caller
 * passes in, here a fixed width per character, so positions can be worked out by hand. Order 1
 * puts runs down the page and fields across; order 2 turns that round.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "runs/SummaryPrint.h"

namespace korva {
namespace {

// Every character half a unit wide.
double HalfUnitPerCharacter(const std::string& text) { return 0.5 * static_cast<double>(text.size()); }

// Each value tells where it came from: run number times 100 plus field index, so 4004 is field 4
// of run 40. All fields get values, including those not chosen for display.
SummaryStore Store(int runs, int fields, const std::string& order) {
    SummaryStore store;
    store.SummaryOrderSetting = order;
    for (int k = 0; k < fields; ++k) {
        store.SummaryFieldOrder.push_back(k);
        store.SummaryFieldSelected[static_cast<std::size_t>(k)] = true;
    }
    for (int r = 1; r <= runs; ++r) {
        SummaryRun run{"run" + std::to_string(r), {}};
        for (int k = 0; k < kSummaryFieldCount; ++k) run.values[static_cast<std::size_t>(k)] = std::to_string(r * 100 + k);
        store.rows.push_back(run);
    }
    return store;
}

// The texts of a page at one height.
std::vector<std::string> TextsAt(const SummaryPrintPage& page, double y) {
    std::vector<std::string> texts;
    // Row heights are sums of fractions such as 3 * 1.65, so they are compared with a small
    // tolerance.
    for (const PrintText& t : page.texts)
        if (std::abs(t.y - y) < 1e-9) texts.push_back(t.text);
    return texts;
}

TEST(SummaryPrintArithmetic, ColumnsPerPageAndTheScale) {
    EXPECT_EQ(SummaryColumnsPerPage(12240), 4);  // 8.5 inches: 7.36 -> 7, less 3
    EXPECT_EQ(SummaryColumnsPerPage(15840), 6);  // 11 inches
    // One unit of width separates one data column from none. A result of 0 is a valid input to
    // SummaryPrintPages, which then returns no pages.
    EXPECT_EQ(SummaryColumnsPerPage(7200), 1);
    EXPECT_EQ(SummaryColumnsPerPage(7199), 0);  // too narrow for one data column
    EXPECT_EQ(SummaryColumnsPerPage(0), 0);
    EXPECT_DOUBLE_EQ(SummaryTableWidth(true, 4), 58);
    EXPECT_DOUBLE_EQ(SummaryTableWidth(false, 4), 84);
    // A margin of 10 units on each side makes 58 into 78 units across 12240. The same unit size
    // down the page gives about 100.9 units, so the bottom lies near 90.9.
    const PageScale scale = SummaryPageScale(58, 12240, 15840);
    EXPECT_DOUBLE_EQ(scale.left, -10);
    EXPECT_DOUBLE_EQ(scale.right, 68);
    EXPECT_DOUBLE_EQ(scale.top, -10);
    EXPECT_DOUBLE_EQ(scale.bottom, 15840.0 * 78 / 12240 - 10);  // as long down as across
}

TEST(SummaryPrintArithmetic, PagesByColumnGoFieldGroupByFieldGroup) {
    // Ten fields at 4 per page make groups of 4, 4 and 2, and 40 runs at 36 per page make 36 and
    // 4, hence 3 * 2 pages. Both run pages of a group come before the next group.
    const auto pages = SummaryPrintPages(Store(40, 10, "1"), 4, HalfUnitPerCharacter);
    ASSERT_EQ(pages.size(), 6u);
    struct Expect {
        std::string firstField;
        std::size_t fields;
        std::string firstRun;
        std::string lastRun;
    };
    const Expect expected[] = {{"Korv Identification", 4, "run1", "run36"},
                               {"Korv Identification", 4, "run37", "run40"},
                               {"SDH Rainfall Total (Inches)", 4, "run1", "run36"},
                               {"SDH Rainfall Total (Inches)", 4, "run37", "run40"},
                               {"SDH Inflow Peak (CFS)", 2, "run1", "run36"},
                               {"SDH Inflow Peak (CFS)", 2, "run37", "run40"}};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        const SummaryPrintPage& page = pages[p];
        // Labels stand half a unit in, values half a unit into their columns.
        std::vector<std::string> labels;
        // Data columns begin at 12, so no value can share this x with the row labels.
        for (const PrintText& t : page.texts)
            if (t.x == 0.5) labels.push_back(t.text);
        EXPECT_EQ(labels.front(), expected[p].firstRun);
        EXPECT_EQ(labels.back(), expected[p].lastRun);
        // The header is 5 units high and text sits 0.125 below the top of its row. The extra one
        // in the count is the run's label.
        const auto firstRow = TextsAt(page, 5 + 0.125);
        EXPECT_EQ(firstRow.size(), expected[p].fields + 1);
        // The right edge of the table stands after the page's data columns.
        double right = 0;
        for (const PrintRule& r : page.rules) right = std::max(right, std::max(r.x1, r.x2));
        // The table ends with its last filled column: the pages with 2 fields stop at 36 instead
        // of 60.
        EXPECT_DOUBLE_EQ(right, 12 + 12.0 * static_cast<double>(expected[p].fields));
        bool headerFound = false;
        // A long field name is split over two header lines, so it is enough that a printed line
        // begins the full name.
        for (const PrintText& t : page.texts)
            if ((t.y == 0.8 || t.y == 2.5) && expected[p].firstField.rfind(t.text, 0) == 0) headerFound = true;
        EXPECT_TRUE(headerFound);
    }
    // Values: field f0 + m of run r0 + k.
    EXPECT_EQ(TextsAt(pages[3], 5 + 3 * 1.65 + 0.125),
              (std::vector<std::string>{"run40", "4004", "4005", "4006", "4007"}));
}

TEST(SummaryPrintArithmetic, RowPagesByColumnAndTheOnePageByRow) {
    EXPECT_EQ(SummaryPrintPages(Store(36, 3, "1"), 4, HalfUnitPerCharacter).size(), 1u);
    // The 37th run starts a second page when runs go down the page.
    EXPECT_EQ(SummaryPrintPages(Store(37, 3, "1"), 4, HalfUnitPerCharacter).size(), 2u);
    // By row every shown field is on the one row page; the runs spread across.
    const auto byRow = SummaryPrintPages(Store(9, 47, "2"), 4, HalfUnitPerCharacter);
    ASSERT_EQ(byRow.size(), 3u);
    EXPECT_EQ(TextsAt(byRow[2], 3 + 46 * 1.65 + 0.125), (std::vector<std::string>{"Number of Warnings", "946"}));
    // By row without runs: one page of field names and no data column.
    const auto empty = SummaryPrintPages(Store(0, 3, "2"), 4, HalfUnitPerCharacter);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_EQ(empty[0].texts.size(), 3u);
    // By row the label column is 36 units wide, so no rule may pass that edge when there are no
    // runs.
    for (const PrintRule& r : empty[0].rules) EXPECT_LE(std::max(r.x1, r.x2), 36.0);
    // A page too narrow for one data column prints nothing.
    EXPECT_TRUE(SummaryPrintPages(Store(3, 3, "1"), 0, HalfUnitPerCharacter).empty());
}

TEST(SummaryPrintArithmetic, RulesOfOnePage) {
    const auto pages = SummaryPrintPages(Store(2, 2, "1"), 4, HalfUnitPerCharacter);
    ASSERT_EQ(pages.size(), 1u);
    // The bottom edge: the header's 5 units and two rows of 1.65 each, 8.3 in all.
    const double B = 5 + 2 * 1.65;
    std::vector<std::tuple<double, double, double, double, int>> rules;
    for (const PrintRule& r : pages[0].rules) rules.emplace_back(r.x1, r.y1, r.x2, r.y2, r.width);
    // Comparing whole lists fixes the drawing order as well as the positions. Width 2 is used for
    // the frame, the header and the label column, and width 1 for the lines between data cells.
    const std::vector<std::tuple<double, double, double, double, int>> expected = {
        {0, 0, 36, 0, 2},       {0, 5, 36, 5, 2},  {0, B, 36, B, 2},  {0, 5 + 1.65, 12, 5 + 1.65, 2},
        {12, 5 + 1.65, 36, 5 + 1.65, 1}, {0, 0, 0, B, 2},  {12, 0, 12, B, 2}, {36, 0, 36, B, 2},
        {24, 0, 24, 5, 2},      {24, 5, 24, B, 1}};
    EXPECT_EQ(rules, expected);
}

TEST(SummaryPrintArithmetic, HeaderTextsInTwoLines) {
    struct Case {
        std::string text;
        std::string first;
        std::string second;
    };
    // At half a unit per character the first line must stay narrower than 11 units. "Storage at
    // Max. WS" takes 9; adding " FBH" makes exactly 11, so the break comes before it. Without a
    // blank to break at, the whole text goes to the second line.
    const Case cases[] = {
        {"Top Dam (Feet)", "Top Dam (Feet)", ""},                    // 7 units: fits
        {"Storage at Max. WS FBH or Storm (Acre-Ft)", "Storage at Max. WS", "FBH or Storm (Acre-Ft)"},
        {"NoBlanksButWiderThanEleven", "", "NoBlanksButWiderThanEleven"},
        {"Exactly22characters!!!", "", "Exactly22characters!!!"},  // 11 units is not narrower than 11
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const HeaderLines lines = SplitHeaderText(c.text, HalfUnitPerCharacter);
        EXPECT_EQ(lines.first, c.first);
        EXPECT_EQ(lines.second, c.second);
    }
    // Printed centred in the column, the second line at 2.5 however wide it is.
    const auto pages = SummaryPrintPages(Store(1, 14, "1"), 1, HalfUnitPerCharacter);
    // With one run and one data column per page, the page index equals the field index, here 13.
    const SummaryPrintPage& storage = pages[13];
    ASSERT_EQ(TextsAt(storage, 0.8), (std::vector<std::string>{"Storage at Max. WS"}));
    ASSERT_EQ(TextsAt(storage, 2.5), (std::vector<std::string>{"FBH or Storm (Acre-Ft)"}));
    for (const PrintText& t : storage.texts) {
        if (t.y == 0.8) {
            // The 18 characters measure 9 units in a column 12 wide that starts at 12, so the text
            // begins at 13.5. The second line, 11 units wide, begins at 12.5.
            EXPECT_DOUBLE_EQ(t.x, 12 + (12 - 9.0) / 2);
        } else if (t.y == 2.5) {
            EXPECT_DOUBLE_EQ(t.x, 12 + (12 - 11.0) / 2);
        }
    }
}

}  // namespace
}  // namespace korva
