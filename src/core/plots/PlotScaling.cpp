#include "plots/PlotScaling.h"

#include <cmath>
#include <ostream>

#include "text/NumberText.h"

namespace korva {

namespace {

// Beyond this many intervals from 0 a bound no longer moves by whole intervals in doubles.
constexpr double kMaxSteps = 1e15;

bool Finite(const PlotView& v) {
    return std::isfinite(v.xmin) && std::isfinite(v.xmax) && std::isfinite(v.ymin) &&
           std::isfinite(v.ymax);
}

}  // namespace

double IntervalsUp(double low, double high, double interval) {
    return 1 + std::trunc((high - low) / interval - 0.0001);
}

double IntervalsBelow(double low, double interval) {
    const double k = std::trunc(low / interval);
    return low < 0 ? k - 1 : k;
}

double IntervalInDecade(double range, double decade) {
    const double n = 1 + std::trunc(range / decade - 0.001);
    if (n > 10) return 2 * decade;
    if (n >= 6) return decade;
    if (n >= 3) return decade / 2;
    return decade / 5;
}

std::ostream& operator<<(std::ostream& out, const PlotView& v) {
    return out << "x " << v.xmin << " to " << v.xmax << ", y " << v.ymin << " to " << v.ymax;
}

double TickInterval(double range) {
    if (!(range > 0) || !std::isfinite(range)) return 0;
    // The decade from the quotient of natural logarithms, as the plot windows have always
    // rounded: at an exact power of ten it falls one short (a range of 1000 gets ticks of
    // 100). The summary graph takes the base-10 logarithm itself and keeps its own decade.
    const double p = std::trunc(std::log(range) / std::log(10.0));
    return IntervalInDecade(range, std::pow(10.0, p));
}

ScalingResult ScaleView(PlotView& view, ScaleCache& cache, const ScalingRules& rules) {
    ScalingResult result;
    double rangeX = view.xmax - view.xmin;
    double rangeY = view.ymax - view.ymin;
    if (rangeX >= 0.001 && rangeY >= 0.001 && rangeX == cache.rangeX && rangeY == cache.rangeY) {
        result.intervalX = cache.intervalX;
        result.intervalY = cache.intervalY;
        result.fromCache = true;
        return result;
    }

    PlotView v = view;
    auto fail = [&] {
        view = cache.view;
        result.intervalX = cache.intervalX;
        result.intervalY = cache.intervalY;
        result.failed = true;
        return result;
    };
    if (!Finite(v)) return fail();
    if (rules.lowerBottomBy != 0) {
        v.ymin -= rules.lowerBottomBy * rangeY;
        rangeY = v.ymax - v.ymin;
    }
    if (rangeX < rules.minRangeX) {
        v.xmax = v.xmin + rules.minRangeX;
        rangeX = rules.minRangeX;
    }
    if (rangeY < rules.minRangeY) {
        v.ymax = v.ymin + rules.minRangeY;
        rangeY = rules.minRangeY;
    }
    const double ix = TickInterval(rangeX);
    const double iy = TickInterval(rangeY);
    if (!(ix > 0) || !(iy > 0)) return fail();

    const double kx = std::floor(v.xmin / ix);
    const double ky = IntervalsBelow(v.ymin, iy);
    if (!(std::fabs(kx) < kMaxSteps) || !(std::fabs(ky) < kMaxSteps)) return fail();
    v.xmin = kx * ix;
    v.ymin = ky * iy;
    const double mx = IntervalsUp(v.xmin, v.xmax, ix);
    const double my = IntervalsUp(v.ymin, v.ymax, iy);
    if (!(mx >= 1 && mx < kMaxTicks) || !(my >= 1 && my < kMaxTicks)) return fail();
    v.xmax = v.xmin + mx * ix;
    v.ymax = v.ymin + my * iy;
    if (!Finite(v) || v.Degenerate()) return fail();

    view = v;
    cache.intervalX = ix;
    cache.intervalY = iy;
    cache.view = v;
    cache.rangeX = v.xmax - v.xmin;
    cache.rangeY = v.ymax - v.ymin;
    result.intervalX = ix;
    result.intervalY = iy;
    return result;
}

std::vector<double> TickValues(double from, double to, double interval) {
    std::vector<double> values;
    if (!(interval > 0) || !std::isfinite(interval) || !std::isfinite(from) || !std::isfinite(to) ||
        to < from)
        return values;
    // Each tick is counted from the first, so that no sum of intervals drifts: the last tick
    // of a view that ends on a whole interval is always drawn.
    const double slack = interval * 1e-9;
    for (int k = 0; k < kMaxTicks; ++k) {
        const double v = from + k * interval;
        if (v > to + slack) break;
        values.push_back(v);
        if (v + interval == v) break;
    }
    return values;
}

double CutToTwoDecimals(double value) {
    if (!std::isfinite(value)) return value;
    const double hundredths = value * 100;
    const double noise = std::fabs(hundredths) * 1e-12;
    const double cut = std::trunc(hundredths + (hundredths < 0 ? -noise : noise));
    return cut / 100;
}

std::string TickNumber(double value) {
    return NumberText(CutToTwoDecimals(value));
}

std::string ReadoutNumber(double value) {
    return DecimalText(CutToTwoDecimals(value));
}

}  // namespace korva
