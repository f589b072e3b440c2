// The hydrograph and rating files as the hydrograph, rating and reservoir pages read them.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/graphs/GraphFixtures.h"
#include "graphs/HydrographFiles.h"

namespace korva::test {
namespace {

using namespace graphs;

// Lines of the hydrograph and rating files in their layouts.
std::string BlockRecord(int code) { return "3   " + std::to_string(code) + " 1008.00\n"; }
std::string CountLine(int n) {
    char b[32];
    std::snprintf(b, sizeof b, "  %5d          0.000\n", n);
    return b;
}
std::string Row(double t, double q, double aux = 0) {
    char b[64];
    std::snprintf(b, sizeof b, "5 %10.3f %10.2f %10.2f\n", t, q, aux);
    return b;
}
std::string Block(int code, const std::vector<double>& q, double aux = 0) {
    std::string text = BlockRecord(code) + CountLine(static_cast<int>(q.size()));
    for (std::size_t i = 0; i < q.size(); ++i) text += Row(0.5 * static_cast<double>(i), q[i], aux);
    return text;
}
const std::string kHeader = " CREEK   TORVEX RUN HYDROGRAPHS\n STR S1 RUN plan\n";

std::string RatingRow(double e, double total, double ps) {
    char b[80];
    std::snprintf(b, sizeof b, "4%11.2f%11.2f%11.2f%11.2f%11.2f\n", e, total, ps, 10.0 * e - 990, e - 90);
    return b;
}
// A full rating of four rows: totals 0, 10, 50 and 150, principal-spillway flows 0, 10, 20, 30.
const std::string kFullRating = "3   2 100.00  TOTAL RATING\n" + RatingRow(100, 0, 0) + RatingRow(101, 10, 10) +
                                RatingRow(102, 50, 20) + RatingRow(103, 150, 30);
const std::string kPrincipalRating = "3   1 100.00  PRINCIPAL\n" + RatingRow(100, 0, 0) + RatingRow(104, 40, 40);
const std::string kRatingHeader = " CREEK   TORVEX RATINGS\n STR S1 RUN plan\n";

std::vector<Point> Points(const GraphCurve& c) { return c.points; }

TEST(HydrographPageTest, StandInPrincipalSpillwayPage) {
    const RunGraphFiles files = LoadRunGraphFiles(StandInControlFile());
    const auto page = ReadHydrographPage(1, files.hydrographs, files.ratings);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->curves.size(), 2u);
    EXPECT_EQ(page->curves[0].name, "Inflow");
    EXPECT_EQ(page->curves[1].name, "Outflow");
    EXPECT_EQ(page->curves[0].points.size(), 360u);
    EXPECT_EQ(page->curves[0].points[1], (Point{*Single(0.1), *Single(56.73)}));
    EXPECT_EQ(page->curves[1].points.back(), (Point{*Single(35.9), *Single(37.64)}));
    EXPECT_EQ(page->header[0], " CREEK   TORVEX RUN HYDROGRAPHS");
    EXPECT_EQ(page->header[2], "3   2 1008.00");
}

TEST(HydrographPageTest, BlocksInAnyOrderAndTheSearchForThem) {
    // An outflow block before its inflow block is read all the same; the block read last
    // names the page.
    auto page = ReadHydrographPage(1, LinesOf(kHeader + Block(2, {0, 5, 1}) + Block(1, {0, 9, 2})), std::nullopt);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->curves[0].points[1].y, 9);
    EXPECT_EQ(page->curves[1].points[1].y, 5);
    EXPECT_EQ(page->header[2], "3   1 1008.00");

    // On the storm page codes 7 and 9 are both inflow: the second replaces the first and the
    // outflow after them is not read.
    page = ReadHydrographPage(6, LinesOf(kHeader + Block(7, {0, 1, 0}) + Block(9, {0, 7, 7}) + Block(8, {0, 3, 0})),
                              std::nullopt);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->curves.size(), 2u);
    EXPECT_EQ(page->curves[0].points[1].y, 7);
    EXPECT_TRUE(page->curves[1].points.empty());

    // One block of the page's two, or a line of text on the way, gives no page.
    EXPECT_FALSE(ReadHydrographPage(1, LinesOf(kHeader + Block(1, {0, 9, 2})), std::nullopt));
    EXPECT_FALSE(ReadHydrographPage(1, LinesOf(kHeader + Block(1, {0, 9, 2}) + "\n" + Block(2, {0, 5, 1})), std::nullopt));
    EXPECT_FALSE(ReadHydrographPage(1, LinesOf(kHeader + "END\n" + Block(1, {0, 9}) + Block(2, {0, 5})), std::nullopt));
    EXPECT_FALSE(ReadHydrographPage(1, std::nullopt, std::nullopt));
}

TEST(HydrographPageTest, ABlockCutShortKeepsTheRowsRead) {
    // The second block ends with the file: its curve holds the rows that are there.
    std::string text = kHeader + Block(1, {0, 9, 2}) + BlockRecord(2) + CountLine(5) + Row(0, 0) + Row(0.5, 4);
    auto page = ReadHydrographPage(1, LinesOf(text), std::nullopt);
    ASSERT_TRUE(page);
    EXPECT_EQ(Points(page->curves[1]), (std::vector<Point>{{0, 0}, {0.5, 4}}));
    // Cut short in the first block, the page has nothing to show.
    text = kHeader + BlockRecord(1) + CountLine(5) + Row(0, 0);
    EXPECT_FALSE(ReadHydrographPage(1, LinesOf(text), std::nullopt));
}

TEST(HydrographPageTest, ASkippedBlockIsSkippedByItsCount) {
    // The count line of a three-row block reads "3" as its first and its second word; the
    // stability page passes over the block whole instead of taking that line for its own.
    const std::string text = kHeader + BlockRecord(1) + "      3\n" + Row(0, 1) + Row(0.5, 2) + Row(1, 3) +
                             Block(3, {0, 30, 10}) + Block(4, {0, 20, 5}, 2);
    const auto page = ReadHydrographPage(4, LinesOf(text), std::nullopt);
    ASSERT_TRUE(page);
    ASSERT_EQ(page->curves.size(), 3u);
    EXPECT_EQ(page->curves[0].points[1].y, 30);
    EXPECT_EQ(page->curves[1].points[1].y, 20);
    EXPECT_EQ(page->curves[2].name, "Aux. Spil.");
    EXPECT_EQ(page->curves[2].points[1].y, 2);  // the file's own auxiliary-spillway discharge
}

TEST(HydrographPageTest, TheOutflowIsSplitByTheFullRating) {
    const std::string dhy = kHeader + Block(5, {0, 40, 200, 10}) + Block(6, {10, 30, 200, 10}, 1);
    const auto page = ReadHydrographPage(5, LinesOf(dhy), LinesOf(kRatingHeader + kPrincipalRating + kFullRating));
    ASSERT_TRUE(page);
    ASSERT_EQ(page->curves.size(), 4u);
    EXPECT_EQ(page->curves[3].name, "Prin. Spil.");
    // 10 falls in the interval that starts at its row; 30 halfway between 10 and 50; 200
    // along the last two rows beyond the table.
    std::vector<double> principal;
    std::vector<double> auxiliary;
    for (const Point& p : page->curves[3].points) principal.push_back(p.y);
    for (const Point& p : page->curves[2].points) auxiliary.push_back(p.y);
    EXPECT_EQ(principal, (std::vector<double>{10, 15, 35, 10}));
    EXPECT_EQ(auxiliary, (std::vector<double>{0, 15, 165, 0}));
    EXPECT_EQ(page->header[2], "3   1 100.00  PRINCIPAL");  // the rating file's third line
    EXPECT_EQ(page->header[3], "3   2 100.00  TOTAL RATING");
}

TEST(HydrographPageTest, ASplitThatCannotBeMadeLeavesTheFilesCurves) {
    const std::string dhy = kHeader + Block(3, {0, 40, 20}) + Block(4, {0, 30, 20}, 7);
    auto unsplit = [&](const FileLines& ratings) {
        const auto page = ReadHydrographPage(4, LinesOf(dhy), ratings);
        if (!page) return false;
        return page->curves.size() == 3 && page->curves[2].points[1].y == 7 && page->header[2] == "3   4 1008.00";
    };
    EXPECT_TRUE(unsplit(std::nullopt));                                  // no rating file
    EXPECT_TRUE(unsplit(LinesOf(kRatingHeader + kPrincipalRating)));     // table 1 only
    // An outflow below the first row's discharge: nothing of the split is kept, not even the
    // points split before it.
    EXPECT_TRUE(unsplit(LinesOf(kRatingHeader + "3   2 100.00\n" + RatingRow(100, 5, 5) + RatingRow(101, 50, 20))));
}

TEST(RatingCurveTest, TheTableEachChoiceReads) {
    const FileLines principalOnly = LinesOf(kRatingHeader + kPrincipalRating);
    RatingCurve r = ReadRatingCurve(principalOnly, 1);
    EXPECT_EQ(Points(r.curve), (std::vector<Point>{{0, 100}, {40, 104}}));
    EXPECT_EQ(r.header[2], "3   1 100.00  PRINCIPAL");
    for (int choice = 2; choice <= 5; ++choice) EXPECT_TRUE(ReadRatingCurve(principalOnly, choice).curve.points.empty());

    const FileLines both = LinesOf(kRatingHeader + kPrincipalRating + kFullRating);
    EXPECT_EQ(ReadRatingCurve(both, 1).curve.points.back(), (Point{30, 103}));   // table 2's column
    EXPECT_EQ(ReadRatingCurve(both, 2).curve.points.back(), (Point{120, 103}));  // total less principal
    EXPECT_EQ(ReadRatingCurve(both, 3).curve.points.back(), (Point{150, 103}));
    EXPECT_EQ(ReadRatingCurve(both, 4).curve.points.back(), (Point{13, 103}));   // surface area
    EXPECT_EQ(ReadRatingCurve(both, 5).curve.points.back(), (Point{40, 103}));   // storage
    EXPECT_EQ(ReadRatingCurve(both, 3).header[2], "3   2 100.00  TOTAL RATING");

    EXPECT_EQ(ScanRatingTables(principalOnly), RatingTables::Principal);
    EXPECT_EQ(ScanRatingTables(LinesOf(kRatingHeader + kFullRating + kPrincipalRating)), RatingTables::Full);
    EXPECT_EQ(ScanRatingTables(LinesOf(kRatingHeader)), RatingTables::None);
    EXPECT_EQ(ScanRatingTables(std::nullopt), RatingTables::None);
}

}  // namespace
}  // namespace korva::test
