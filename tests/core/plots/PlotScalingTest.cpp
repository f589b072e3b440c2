#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "plots/PlotScaling.h"

namespace korva {
namespace {

struct IntervalCase {
    double range;
    double interval;
};

TEST(TickInterval, FollowsTheDecadeAndCountRule) {
    const IntervalCase cases[] = {
        {50, 5},
        {7, 1},
        {15, 2},
        {0.05, 0.02},
        {100, 20},
        // The logarithm's quotient falls just short of 3: decade 2, count 10.
        {1000, 100},
        {0.001, 0.002},
        {250, 50},
        {47, 5},
    };
    for (const IntervalCase& c : cases)
        EXPECT_DOUBLE_EQ(TickInterval(c.range), c.interval) << c.range;
    EXPECT_EQ(TickInterval(0), 0);
    EXPECT_EQ(TickInterval(-3), 0);
    EXPECT_EQ(TickInterval(std::numeric_limits<double>::quiet_NaN()), 0);
}

struct ViewCase {
    const char* name;
    PlotView before;
    PlotView after;
    double intervalX, intervalY;
};

TEST(ScaleView, RoundsViewsToWholeIntervals) {
    const ViewCase cases[] = {
        {"0 to 50", {0, 50, 0, 50}, {0, 50, 0, 50}, 5, 5},
        {"0 to 47", {0, 47, 0, 47}, {0, 50, 0, 50}, 5, 5},
        {"-3 to 12 on both axes", {-3, 12, -3, 12}, {-4, 12, -4, 12}, 2, 2},
        // A negative lower Y that is a whole multiple goes one interval lower; X stays.
        {"negative multiple", {-10, 30, -10, 30}, {-10, 30, -15, 30}, 5, 5},
        {"13 to 263", {13, 263, 0, 0.05}, {0, 300, 0, 0.06}, 50, 0.02},
    };
    for (const ViewCase& c : cases) {
        PlotView v = c.before;
        ScaleCache cache;
        const ScalingResult r = ScaleView(v, cache, {});
        EXPECT_FALSE(r.failed) << c.name;
        EXPECT_FALSE(r.fromCache) << c.name;
        EXPECT_DOUBLE_EQ(r.intervalX, c.intervalX) << c.name;
        EXPECT_DOUBLE_EQ(r.intervalY, c.intervalY) << c.name;
        EXPECT_NEAR(v.xmin, c.after.xmin, 1e-9) << c.name;
        EXPECT_NEAR(v.xmax, c.after.xmax, 1e-9) << c.name;
        EXPECT_NEAR(v.ymin, c.after.ymin, 1e-9) << c.name;
        EXPECT_NEAR(v.ymax, c.after.ymax, 1e-9) << c.name;
        EXPECT_EQ(cache.view, v) << c.name;
    }
}

TEST(ScaleView, WidensADegenerateViewFromItsLowerBound) {
    // One point near 1000 ft: 1000 / 0.002 intervals is far beyond 16 bits, and it still draws.
    PlotView v{5, 5, 1000.004, 1000.004};
    ScaleCache cache;
    const ScalingResult r = ScaleView(v, cache, {});
    EXPECT_FALSE(r.failed);
    EXPECT_DOUBLE_EQ(r.intervalX, 0.002);
    EXPECT_DOUBLE_EQ(r.intervalY, 0.002);
    EXPECT_LE(v.xmin, 5);
    EXPECT_GE(v.xmax, 5.001);
    EXPECT_LE(v.ymin, 1000.004);
    EXPECT_GE(v.ymax, 1000.005);
    EXPECT_LT(v.ymax - v.ymin, 0.01);

    // The material graph's elevations are widened to 0.01, whose decade is -1.
    PlotView m{0, 10, 812.5, 812.5};
    ScalingRules rules;
    rules.minRangeY = 0.01;
    ScaleCache other;
    EXPECT_DOUBLE_EQ(ScaleView(m, other, rules).intervalY, 0.02);
    EXPECT_NEAR(m.ymin, 812.5, 1e-9);
    EXPECT_NEAR(m.ymax, 812.52, 1e-9);
}

TEST(ScaleView, KeepsAPannedViewThatHasTheCachedRanges) {
    PlotView v{0, 47, 0, 47};
    ScaleCache cache;
    ScaleView(v, cache, {});
    // A pan moves both bounds by the same amount: the ranges stay, so do view and intervals.
    PlotView panned{v.xmin + 1.37, v.xmax + 1.37, v.ymin - 2.11, v.ymax - 2.11};
    const PlotView before = panned;
    const ScalingResult r = ScaleView(panned, cache, {});
    EXPECT_TRUE(r.fromCache);
    EXPECT_EQ(panned, before);
    EXPECT_DOUBLE_EQ(r.intervalX, 5);
}

TEST(ScaleView, AViewThatCannotBeRoundedBringsTheLastGoodOneBack) {
    PlotView v{0, 50, 0, 50};
    ScaleCache cache;
    ScaleView(v, cache, {});
    PlotView bad{0, std::numeric_limits<double>::infinity(), 0, 10};
    const ScalingResult r = ScaleView(bad, cache, {});
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(bad, (PlotView{0, 50, 0, 50}));
    EXPECT_DOUBLE_EQ(r.intervalX, 5);

    // With no good rounding yet the view and the intervals are zero.
    ScaleCache empty;
    PlotView nan{0, std::numeric_limits<double>::quiet_NaN(), 0, 1};
    const ScalingResult first = ScaleView(nan, empty, {});
    EXPECT_TRUE(first.failed);
    EXPECT_TRUE(nan.IsZero());
    EXPECT_EQ(first.intervalX, 0);
    // A bound so far from 0 that a whole interval no longer moves it fails too.
    PlotView far{1e20, 1e20 + 1e5, 0, 1};
    EXPECT_TRUE(ScaleView(far, empty, {}).failed);
}

TEST(ScaleView, TheInletViewLowersTheBottomBeforeRounding) {
    PlotView v{0, 10, -2, 10};
    ScaleCache cache;
    ScalingRules rules;
    rules.lowerBottomBy = 0.05;
    ScaleView(v, cache, rules);
    // -2 - 0.6 = -2.6 with interval 2 (range 12.6): -1 - 1 = -2 intervals, then -4.
    EXPECT_DOUBLE_EQ(v.ymin, -4);
    EXPECT_DOUBLE_EQ(v.ymax, 10);
}

TEST(TickValues, CountsEachTickFromTheFirst) {
    EXPECT_EQ(TickValues(0, 50, 5).size(), 11u);
    // Three additions of 0.1 exceed 0.3; the last tick is drawn all the same.
    const std::vector<double> tenths = TickValues(0, 0.3, 0.1);
    ASSERT_EQ(tenths.size(), 4u);
    EXPECT_EQ(TickNumber(tenths.back()), " .3");
    // After a pan the ticks start at the unrounded bound.
    const std::vector<double> panned = TickValues(1.37, 11.37, 5);
    ASSERT_EQ(panned.size(), 3u);
    EXPECT_EQ(TickNumber(panned[1]), " 6.37");
    EXPECT_EQ(TickValues(3, 3, 1).size(), 1u);
}

TEST(TickValues, NeverRunsWithoutAnInterval) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(TickValues(0, 10, 0).empty());
    EXPECT_TRUE(TickValues(0, 10, -1).empty());
    EXPECT_TRUE(TickValues(0, 10, nan).empty());
    EXPECT_TRUE(TickValues(nan, 10, 1).empty());
    EXPECT_TRUE(TickValues(10, 0, 1).empty());
    EXPECT_EQ(TickValues(0, 1e9, 1).size(), static_cast<std::size_t>(kMaxTicks));
    // An interval lost against its bound ends the ticks at once.
    EXPECT_EQ(TickValues(1e20, 1e20 + 10, 1).size(), 1u);
}

TEST(TickNumber, CutsToTwoDecimalsAsThePicturesPrint) {
    EXPECT_EQ(TickNumber(0.2 * 8), " 1.6");
    EXPECT_EQ(TickNumber(1.5999999999999999), " 1.6");
    EXPECT_EQ(TickNumber(0.0199), " .01");
    EXPECT_EQ(TickNumber(12.349), " 12.34");
    EXPECT_EQ(TickNumber(-2.5), "-2.5");
    EXPECT_EQ(TickNumber(-0.019), "-.01");
    EXPECT_EQ(TickNumber(0), " 0");
    EXPECT_EQ(TickNumber(1000), " 1000");
    EXPECT_EQ(ReadoutNumber(12.349), "12.34");
    EXPECT_EQ(ReadoutNumber(0.5), "0.5");
    EXPECT_EQ(ReadoutNumber(1005.5), "1005.5");
}

}  // namespace
}  // namespace korva
