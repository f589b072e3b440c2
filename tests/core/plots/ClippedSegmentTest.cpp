/*
 * Checks how ClipSegment turns one line segment and a plot box into the draw steps that paint it.
 * Expected steps are written in data coordinates and go through DataLine, which flips y;
 * ExpectSteps then compares them with the returned steps in order. The cases cover the line alone,
 * the fill beneath it, and input that must yield no steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plots/ClippedSegment.h"

namespace korva {
namespace {

const PlotRect kBox{0, 0, 10, 10};

// A line step in data coordinates (the steps carry flipped y).
DrawStep DataLine(double x1, double y1, double x2, double y2) {
    // kBox is 10 high from 0, so the flip is 10 - y: the data point (2, 2) is drawn at y 8.
    return {DrawStep::Kind::Line, x1, 10 - y1, x2, 10 - y2};
}

std::vector<DrawStep> Lines(const std::vector<DrawStep>& steps) {
    std::vector<DrawStep> out;
    for (const DrawStep& s : steps)
        if (s.kind == DrawStep::Kind::Line) out.push_back(s);
    return out;
}

// Leaves out the kind of the steps; a caller who cares about it checks it separately, as the fill
// test does for its box.
void ExpectSteps(const std::vector<DrawStep>& actual, const std::vector<DrawStep>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x1, expected[i].x1, 1e-9) << i;
        EXPECT_NEAR(actual[i].y1, expected[i].y1, 1e-9) << i;
        EXPECT_NEAR(actual[i].x2, expected[i].x2, 1e-9) << i;
        EXPECT_NEAR(actual[i].y2, expected[i].y2, 1e-9) << i;
    }
}

struct ClipCase {
    const char* name;
    double x1, y1, x2, y2;
    std::vector<DrawStep> expected;
};

TEST(ClipSegment, DrawsWhatLiesInsideAndRunsAlongTheTopEdge) {
    // Top and bottom differ. What rises above the top is drawn along it: (2, 5) to (8, 11) meets y
    // 10 at x 7, and the rest runs along the edge to x 8. What falls below the bottom is dropped,
    // so (2, 4) to (8, -2) ends at x 6. Steps come out left to right even when the ends are given
    // in reverse.
    const ClipCase cases[] = {
        {"inside", 2, 2, 8, 6, {DataLine(2, 2, 8, 6)}},
        {"ends on the right edge", 2, 2, 10, 6, {DataLine(2, 2, 10, 6)}},
        {"vertical", 5, 1, 5, 9, {DataLine(5, 1, 5, 9)}},
        {"on the upper edge", 2, 10, 8, 10, {DataLine(2, 10, 8, 10)}},
        {"leaves through the top", 2, 5, 8, 11, {DataLine(2, 5, 7, 10), DataLine(7, 10, 8, 10)}},
        {"same, drawn backwards", 8, 11, 2, 5, {DataLine(2, 5, 7, 10), DataLine(7, 10, 8, 10)}},
        {"starts on the left edge", 0, 5, 10, 15, {DataLine(0, 5, 5, 10), DataLine(5, 10, 10, 10)}},
        {"wholly above", 2, 12, 8, 14, {DataLine(2, 10, 8, 10)}},
        {"wholly above and wider", -5, 12, 20, 14, {DataLine(0, 10, 10, 10)}},
        {"wholly below", 2, -5, 8, -1, {}},
        {"wholly left", -8, 2, -2, 5, {}},
        {"wholly right", 12, 2, 18, 5, {}},
        {"leaves through the bottom", 2, 4, 8, -2, {DataLine(2, 4, 6, 0)}},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSteps(ClipSegment(c.x1, c.y1, c.x2, c.y2, kBox, false), c.expected);
    }
}

TEST(ClipSegment, FillPaintsAFanAndABoxDownToTheLowerEdge) {
    auto steps = ClipSegment(0, 2, 10, 8, kBox, true);
    ASSERT_GE(steps.size(), 3u);
    ExpectSteps({steps[0]}, {DataLine(0, 2, 10, 8)});
    // The fan runs from (0, 2) to (10, y) for y = 8 down to 2 in steps of 10 / 2000.
    auto fan = Lines(std::vector<DrawStep>(steps.begin() + 1, steps.end()));
    // With the box filtered out, 6 / 0.005 + 1 = 1201 lines remain.
    ASSERT_EQ(fan.size(), 1201u);
    ExpectSteps({fan.front()}, {DataLine(0, 2, 10, 8)});
    ExpectSteps({fan.back()}, {DataLine(0, 2, 10, 2)});
    const DrawStep& box = steps.back();
    EXPECT_EQ(box.kind, DrawStep::Kind::FilledBox);
    // In data coordinates this box spans y 2 down to 0, the strip below the fan's last line.
    ExpectSteps({box}, {{DrawStep::Kind::FilledBox, 0, 8, 10, 10}});
}

TEST(ClipSegment, DegenerateBoxesAndNonFiniteInputDrawNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Zero width, zero height, then left and right bounds swapped.
    EXPECT_TRUE(ClipSegment(1, 1, 2, 2, PlotRect{0, 0, 0, 10}, true).empty());
    EXPECT_TRUE(ClipSegment(1, 1, 2, 2, PlotRect{0, 5, 10, 5}, true).empty());
    EXPECT_TRUE(ClipSegment(1, 1, 2, 2, PlotRect{10, 0, 0, 10}, true).empty());
    EXPECT_TRUE(ClipSegment(nan, 1, 2, 2, kBox, true).empty());
    EXPECT_TRUE(ClipSegment(1, 1, inf, 2, kBox, true).empty());
    EXPECT_TRUE(ClipSegment(1, 1, 2, 2, PlotRect{0, 0, 10, inf}, true).empty());
    // A vast box still paints with a bounded number of steps.
    EXPECT_LT(ClipSegment(0, 0, 1e300, 1e300, PlotRect{0, 0, 1e300, 1e300}, true).size(), 2100u);
}

}  // namespace
}  // namespace korva
