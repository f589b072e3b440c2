/*
 * Follows the summary graph from table rows to drawing: two fields become points, the value ranges
 * become axes with round steps, and the points are placed on a plot of 0 to 100 units each way
 * with y growing downwards. Dots are drawn for both graph kinds, and the line graph also joins
 * them in order of x. The last tests cover the state behind the field picker and the window
 * caption. Stores are built in memory, so no files are needed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runs/SummaryGraph.h"

namespace korva {
namespace {

constexpr int kX = 14;  // Top Dam (Feet)
constexpr int kY = 3;   // Watershed Time of Concentration (Hours)

// Values stay text, as in a real summary, so that entries such as N/A and BREACH reach the code
// that interprets them. Fields other than the two graphed stay empty.
SummaryStore Runs(const std::vector<std::pair<std::string, std::string>>& xy) {
    SummaryStore store;
    int n = 0;
    for (const auto& [x, y] : xy) {
        SummaryRun run{"run" + std::to_string(++n), {}};
        run.values[kX] = x;
        run.values[kY] = y;
        store.rows.push_back(run);
    }
    return store;
}

// Exact comparison works because each row of labels has a fixed height: 101 for the x ticks, 106
// for the x title and -6 for the y title.
std::vector<std::string> Labels(const SummaryGraphDrawing& d, double y) {
    std::vector<std::string> labels;
    for (const GraphText& t : d.texts)
        if (t.y == y) labels.push_back(t.text);
    return labels;
}

TEST(SummaryGraphPoints, BuildPointListCases) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> runs;
        std::vector<double> xs;
        std::vector<int> xOrder;
        double minY, maxY;
    };
    // The order list holds positions among the kept points, not row numbers. For x of 3, 47, 20 it
    // is 0, 2, 1. In the N/A case the one usable run is the third row but has position 0.
    const Case cases[] = {
        {"three runs", {{"3", "1"}, {"47", "2"}, {"20", "3"}}, {3, 47, 20}, {0, 2, 1}, 1, 3},
        {"N/A leaves a run out", {{"5", "N/A"}, {"N/A", "2"}, {"7", "4"}}, {7}, {0}, 4, 4},
        {"BREACH and no number are 0", {{"BREACH", "1"}, {"abc", "2"}, {"-1", "-5"}}, {0, 0, -1}, {2, 1, 0}, -5, 2},
        {"equal x: the later run first", {{"2", "1"}, {"2", "2"}, {"1", "3"}}, {2, 2, 1}, {2, 1, 0}, 1, 3},
        {"no usable run", {{"N/A", "1"}}, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The points themselves stay in row order; sorting them in place would break the first
        // case.
        const SummaryPointList list = BuildPointList(Runs(c.runs), kX, kY);
        std::vector<double> xs;
        for (const SummaryPoint& p : list.points) xs.push_back(p.x);
        EXPECT_EQ(xs, c.xs);
        EXPECT_EQ(list.xOrder, c.xOrder);
        EXPECT_EQ(list.dataMinY, c.minY);
        EXPECT_EQ(list.dataMaxY, c.maxY);
    }
}

TEST(SummaryGraphScaling, ScalingCases) {
    struct Case {
        double min, max;
        double axisMin, axisMax, interval;
    };
    // The c in these remarks is the range divided by its power of ten, rounded up. From 3 to 47
    // the range is 44, 4.4 gives 5, and half of 10 makes the step 5. The axis then ends at the
    // enclosing multiples, 0 and 50.
    const Case cases[] = {
        {3, 47, 0, 50, 5},         // c = 5: half the power of ten
        {-3, 12, -4, 12, 2},       // c = 2: a fifth; a negative end moves one interval further
        {0, 100, 0, 100, 20},      // c = 1: a fifth of the power of ten
        {1, 7, 1, 7, 1},           // c = 6: the power of ten
        {0, 35, 0, 35, 5},         // c = 4
        {0.2, 0.7, 0.2, 0.8, 0.2}, // a range below 1
        {1000, 1000.5, 1000, 1000.6, 0.2},
        {-0.5, 5, -1, 5, 1},       // a negative end less than one interval below 0
        {-3, 40, -5, 40, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + " to " + std::to_string(c.max));
        const auto scale = Scaling(c.min, c.max);
        // Scaling may return nothing, so the test must stop here before reading through the
        // result.
        ASSERT_TRUE(scale);
        EXPECT_NEAR(scale->min, c.axisMin, 1e-9);
        EXPECT_NEAR(scale->max, c.axisMax, 1e-9);
        EXPECT_NEAR(scale->interval, c.interval, 1e-12);
    }
    const double inf = std::numeric_limits<double>::infinity();
    // None of these gives a positive, finite range: equal ends, reversed ends, an infinite end, a
    // difference that overflows a double, and a value that is not a number.
    for (const auto& [min, max] : std::vector<std::pair<double, double>>{
             {5, 5}, {6, 5}, {0, inf}, {-1e308, 1e308}, {std::nan(""), 1}}) {
        SCOPED_TRACE(std::to_string(min) + " to " + std::to_string(max));
        EXPECT_FALSE(Scaling(min, max));
    }
}

TEST(SummaryGraphScaling, TickLabels) {
    // Numbers without a minus get a blank in its place. The product 0.1 * 3 is slightly above 0.3
    // in binary and must still print as 0.3, and negative zero must not show a sign.
    EXPECT_EQ(TickLabel(25), " 25");
    EXPECT_EQ(TickLabel(-4), "-4");
    EXPECT_EQ(TickLabel(0.1 * 3), " 0.3");
    EXPECT_EQ(TickLabel(-0.0), " 0");
    EXPECT_EQ(TickLabel(1234.5), " 1234.5");
}

TEST(SummaryGraphDrawing, AxesTicksDotsAndTheLine) {
    // The x axis runs from 0 to 50, so each foot takes 2 plot units: 3, 20 and 47 land at 6, 40
    // and 94. The y axis runs from 1 to 3, which puts y = 1 at 100 and y = 3 at 0.
    const SummaryGraphDrawing d = DrawSummaryGraph(Runs({{"3", "1"}, {"47", "2"}, {"20", "3"}}), kX, kY, false);
    ASSERT_EQ(d.outcome, GraphOutcome::Drawn);
    EXPECT_EQ(d.flatAxes, 0);
    EXPECT_EQ(Labels(d, 101), (std::vector<std::string>{" 0", " 5", " 10", " 15", " 20", " 25", " 30", " 35", " 40",
                                                        " 45", " 50"}));
    EXPECT_EQ(Labels(d, 106), (std::vector<std::string>{"Top Dam (Feet)"}));
    EXPECT_EQ(Labels(d, -6), (std::vector<std::string>{"Watershed Time of Concentration (Hours)"}));
    // X ticks every 10 units; Y from 3 at the top down to 1 at the bottom.
    EXPECT_DOUBLE_EQ(d.ticks[1].x1, 10);
    // Dots follow row order, so the third is the run with y = 3, while the line takes the same run
    // second.
    ASSERT_EQ(d.dots.size(), 3u);
    EXPECT_DOUBLE_EQ(d.dots[0].x, 6);
    EXPECT_DOUBLE_EQ(d.dots[0].y, 100);
    EXPECT_DOUBLE_EQ(d.dots[2].y, 0);
    // The line goes through x = 3, 20, 47.
    ASSERT_EQ(d.line.size(), 3u);
    EXPECT_DOUBLE_EQ(d.line[0].x, 6);
    EXPECT_DOUBLE_EQ(d.line[1].x, 40);
    EXPECT_DOUBLE_EQ(d.line[2].x, 94);
    // The last argument asks for a scatter plot, which has no line.
    EXPECT_TRUE(DrawSummaryGraph(Runs({{"3", "1"}, {"47", "2"}}), kX, kY, true).line.empty());
}

TEST(SummaryGraphDrawing, FlatAxesOneRunAndNothingToDraw) {
    // One run: one dot in the middle and a single middle tick on each axis.
    const SummaryGraphDrawing one = DrawSummaryGraph(Runs({{"12.5", "7"}}), kX, kY, false);
    ASSERT_EQ(one.outcome, GraphOutcome::Drawn);
    // The flags add up: 1 marks a flat x axis, as in the column case below, and 3 means both axes
    // are flat.
    EXPECT_EQ(one.flatAxes, 3);
    ASSERT_EQ(one.dots.size(), 1u);
    EXPECT_DOUBLE_EQ(one.dots[0].x, 50);
    EXPECT_DOUBLE_EQ(one.dots[0].y, 50);
    // A single point makes no line even when a line graph is asked for.
    EXPECT_TRUE(one.line.empty());
    EXPECT_EQ(one.ticks.size(), 2u);
    EXPECT_EQ(Labels(one, 101), (std::vector<std::string>{" 12.5"}));
    // The y label sits 2 units above the middle tick at 50.
    EXPECT_EQ(Labels(one, 48), (std::vector<std::string>{" 7"}));

    // All x equal: the dots on the centre line, the line through them in reversed row order.
    const SummaryGraphDrawing column = DrawSummaryGraph(Runs({{"4", "1"}, {"4", "3"}, {"4", "2"}}), kX, kY, false);
    EXPECT_EQ(column.flatAxes, 1);
    for (const GraphDot& dot : column.dots) EXPECT_DOUBLE_EQ(dot.x, 50);
    ASSERT_EQ(column.line.size(), 3u);
    EXPECT_DOUBLE_EQ(column.line[0].y, 50);  // run 3 (y 2) first
    EXPECT_DOUBLE_EQ(column.line[1].y, 0);   // then run 2 (y 3)

    // A store with rows but no usable value is told apart from one without rows.
    EXPECT_EQ(DrawSummaryGraph(Runs({{"N/A", "1"}}), kX, kY, true).outcome, GraphOutcome::NoPoints);
    EXPECT_EQ(DrawSummaryGraph(SummaryStore{}, kX, kY, true).outcome, GraphOutcome::NoRuns);
    // Each value is finite, but their difference overflows, so no axis can be built and no dots
    // are left in the result.
    const SummaryGraphDrawing unscaled = DrawSummaryGraph(Runs({{"-1e308", "1"}, {"1e308", "2"}}), kX, kY, false);
    EXPECT_EQ(unscaled.outcome, GraphOutcome::ScaleFailed);
    EXPECT_TRUE(unscaled.dots.empty());
}

TEST(SummaryGraphChoiceTest, ChooseViewAndDisplay) {
    SummaryGraphChoice choice;
    // With no graph viewed yet, a display leaves the button disabled and the kind at scatter.
    choice.Displayed();
    EXPECT_FALSE(choice.viewEnabled);
    EXPECT_TRUE(choice.viewedScatter);
    choice.ChooseX(-1);  // nothing selected in the list
    EXPECT_FALSE(choice.xSet);
    choice.ChooseX(14);
    // A field cannot be graphed against itself, so viewing stays disabled until the two picks
    // differ.
    choice.ChooseY(14);
    EXPECT_FALSE(choice.viewEnabled);
    choice.ChooseY(3);
    EXPECT_TRUE(choice.viewEnabled);
    choice.View(false);
    EXPECT_EQ(choice.viewedX, 14);
    EXPECT_EQ(choice.viewedY, 3);
    // Picks changed and then cancelled go back to the graph on screen at the next display.
    choice.ChooseX(20);
    choice.Displayed();
    EXPECT_EQ(choice.pickedX, 14);
    EXPECT_TRUE(choice.viewEnabled);
}

TEST(SummaryGraphCaptionTest, Captions) {
    EXPECT_EQ(SummaryGraphCaption(true, ""), "Summary Graphics [ Scatter Plot ]");
    EXPECT_EQ(SummaryGraphCaption(true, "/p/a.bmp"), "Summary Graphics [ Scatter Plot ] ( file: /p/a.bmp )");
    // The line caption reads Graph without a file and Plot with one, so it cannot be made by
    // appending the file part to a fixed text.
    EXPECT_EQ(SummaryGraphCaption(false, ""), "Summary Graphics [ Line Graph ]");
    EXPECT_EQ(SummaryGraphCaption(false, "/p/b.bmp"), "Summary Graphics [ Line Plot ] ( file: /p/b.bmp )");
}

}  // namespace
}  // namespace korva
