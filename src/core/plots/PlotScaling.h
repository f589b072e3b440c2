// The arithmetic of a plot's view: the data rectangle shown inside the frame, its rounding to
// whole tick intervals with the cache of the last good rounding, the tick values and their
// printed numbers.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace korva {

// The view: the data rectangle shown inside the frame. All four bounds are 0 after a window
// loads and after Frame, which tells the redraw to take the data's extents.
struct PlotView {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    // Equal X bounds or equal Y bounds.
    bool Degenerate() const { return xmax == xmin || ymax == ymin; }
    bool IsZero() const { return xmin == 0 && xmax == 0 && ymin == 0 && ymax == 0; }
    double Width() const { return xmax - xmin; }
    double Height() const { return ymax - ymin; }
    bool operator==(const PlotView&) const = default;
};
std::ostream& operator<<(std::ostream& out, const PlotView& view);

// The last good rounding: its intervals, the view it gave and that view's ranges.
struct ScaleCache {
    double intervalX = 0, intervalY = 0;
    PlotView view;
    double rangeX = 0, rangeY = 0;
};

// How a window rounds its view.
struct ScalingRules {
    // A range below these is widened from the lower bound before the interval is chosen.
    double minRangeX = 0.001;
    double minRangeY = 0.001;
    // A rounding that is not a cache hit first lowers the bottom by this share of the Y range
    // (the inlet template's depth view).
    double lowerBottomBy = 0;
};

// The tick interval of an axis whose view is `range` wide: with p the decade of the range
// (its base-10 logarithm truncated toward zero) and n = 1 + the whole part of
// (range / 10^p - 0.001), 2·10^p when n > 10, 10^p for 6-10, 10^p/2 for 3-5, 10^p/5 below.
// 0 for a range that is not positive or not finite.
double TickInterval(double range);
// The choice among 2, 1, 1/2 and 1/5 of `decade` that TickInterval makes; the summary graph
// makes the same choice with a decade of its own.
double IntervalInDecade(double range, double decade);
// The whole intervals from 0 to an axis's rounded lower bound: the quotient of `low` truncated
// toward zero, one further down when `low` is negative (so that a bound just below 0 gets an
// interval below it).
double IntervalsBelow(double low, double interval);
// The fewest whole intervals above `low` that reach `high`.
double IntervalsUp(double low, double high, double interval);

struct ScalingResult {
    double intervalX = 0, intervalY = 0;
    // The ranges equalled the cache's: its intervals came back and the view was not rounded
    // (a dragged or panned view keeps its exact place).
    bool fromCache = false;
    // The view could not be rounded (a bound that is not a finite number, or one so far from
    // 0 against its interval that the interval arithmetic loses it): the last good rounding
    // came back, view and intervals.
    bool failed = false;
};

// Rounds the view in place to whole tick intervals: X from the largest multiple not above its
// lower bound; Y from its lower bound's multiple truncated toward zero, one interval lower
// when the bound is negative; the upper bounds the fewest whole intervals above that reach
// the old ones. The whole numbers of intervals are wide integers: a view far from 0 and only
// a few thousandths high (one point near 1000 ft) is rounded like any other.
ScalingResult ScaleView(PlotView& view, ScaleCache& cache, const ScalingRules& rules);

// The tick values of an axis from `from` to `to`: from, from + interval, ... while not above
// `to` (a value that exceeds it by rounding noise alone still counts). None for an interval
// that is not positive, bounds that are not finite or lie the wrong way round; never more
// than kMaxTicks.
inline constexpr int kMaxTicks = 1000;
std::vector<double> TickValues(double from, double to, double interval);

// A value cut (not rounded) to two decimals; the noise of binary fractions does not cut a
// value that is a whole hundredth (1.6 stays 1.6, 0.0199 gives 0.01).
double CutToTwoDecimals(double value);
// A tick number as the pictures print numbers: cut to two decimals, a blank before a value of
// zero or more, no zero before the decimal point (" 1.5", " .02", "-5").
std::string TickNumber(double value);
// A coordinate of the pointer read-out: cut to two decimals, plain decimal text ("0.5").
std::string ReadoutNumber(double value);

}  // namespace korva
