/*
 * Turns two fields of the store's runs into a drawing made of plain coordinates and texts, which a
 * window can then paint. BuildPointList collects and ranks the points, Scaling picks each axis's
 * range, and DrawSummaryGraph places ticks, labels, dots and line on a frame 100 units square.
 * Failures are reported through the drawing's outcome, not by messages. SummaryGraphChoice
 * separately keeps the picked fields and the viewed ones, and decides when View is allowed.
 */
#include "runs/SummaryGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "plots/PlotScaling.h"
#include "text/NumberText.h"

namespace korva {

namespace {

// More ticks than any interval of Scaling gives; beyond it the arithmetic has lost its way.
constexpr double kMostIntervals = 200;

double PlottedValue(const std::string& text) { return text == "BREACH" ? 0 : SafeToDouble(text); }

// The ticks of a scaled axis: n + 1 ticks 100 / r units apart, r the number of intervals.
struct TickRun {
    int count = 0;
    double step = 0;
};

// A scale from 0 to 50 with interval 10 gives r = 5, hence six ticks 20 units apart. An interval
// of zero makes r infinite or NaN, which the test below refuses.
std::optional<TickRun> TicksOf(const AxisScale& scale) {
    const double r = (scale.max - scale.min) / scale.interval;
    if (!std::isfinite(r) || r <= 0 || r > kMostIntervals) return std::nullopt;
    return TickRun{static_cast<int>(std::nearbyint(r)), 100 / r};
}

}  // namespace

SummaryPointList BuildPointList(const SummaryStore& store, int xField, int yField) {
    SummaryPointList list;
    // An index out of range gives an empty list, which DrawSummaryGraph reports as NoPoints before
    // it uses the index on the field names.
    if (xField < 0 || xField >= kSummaryFieldCount || yField < 0 || yField >= kSummaryFieldCount) return list;
    for (const SummaryRun& run : store.rows) {
        const std::string& xText = run.values[static_cast<std::size_t>(xField)];
        const std::string& yText = run.values[static_cast<std::size_t>(yField)];
        if (xText == "N/A" || yText == "N/A") continue;
        SummaryPoint point{PlottedValue(xText), PlottedValue(yText), 0};
        // Each pair of points raises the rank of exactly one of them, so the ranks fill 0 to n - 1
        // without gaps. For x values 5, 3, 5 the ranks end as 2, 0, 1 and xOrder as 1, 2, 0.
        for (SummaryPoint& earlier : list.points) {
            if (earlier.x >= point.x) {
                ++earlier.rank;
            } else {
                ++point.rank;
            }
        }
        list.points.push_back(point);
    }
    list.xOrder.assign(list.points.size(), 0);
    for (std::size_t i = 0; i < list.points.size(); ++i)
        list.xOrder[static_cast<std::size_t>(list.points[i].rank)] = static_cast<int>(i);
    if (!list.points.empty()) {
        const auto [low, high] = std::minmax_element(list.points.begin(), list.points.end(),
                                                     [](const SummaryPoint& a, const SummaryPoint& b) { return a.y < b.y; });
        list.dataMinY = low->y;
        list.dataMaxY = high->y;
    }
    return list;
}

std::optional<AxisScale> Scaling(double min, double max) {
    // Equal ends give no scale; DrawSummaryGraph handles such a flat axis itself and does not call
    // this.
    const double d = max - min;
    if (!std::isfinite(min) || !std::isfinite(max) || !std::isfinite(d) || d <= 0) return std::nullopt;
    // The plot windows' choice of interval, but from the base-10 logarithm's own decade: a
    // range of exactly a power of ten is that decade here, one below it in the plot windows.
    const double interval = IntervalInDecade(d, std::pow(10.0, std::trunc(std::log10(d))));
    if (!std::isfinite(interval) || interval <= 0) return std::nullopt;
    AxisScale scale;
    scale.interval = interval;
    scale.min = IntervalsBelow(min, interval) * interval;
    // Counted up from the minimum already moved out, so scale.min has to be set first.
    scale.max = IntervalsUp(scale.min, max, interval) * interval + scale.min;
    // Testing TicksOf here is what lets DrawSummaryGraph dereference its result without a check.
    if (!std::isfinite(scale.min) || !std::isfinite(scale.max) || !(scale.max > scale.min) || !TicksOf(scale))
        return std::nullopt;
    return scale;
}

// Not the plot windows' TickNumber: the summary graph writes a tick's value in full (up to 15
// significant digits) where the plot windows cut theirs to two decimals.
std::string TickLabel(double value) {
    // Negative zero compares equal to 0, so the assignment replaces it with plain zero.
    if (value == 0) value = 0;  // no "-0"
    char text[40];
    std::snprintf(text, sizeof text, "%.15G", value);
    // One blank takes the place of the minus sign: 5 becomes " 5" and -5 stays "-5".
    std::string label(value < 0 ? 0 : 1, ' ');
    label += text;
    return label;
}

SummaryGraphDrawing DrawSummaryGraph(const SummaryStore& store, int xField, int yField, bool scatter) {
    SummaryGraphDrawing drawing;
    // The outcome keeps its initial value NoRuns here.
    if (store.SummaryRowCount() == 0) return drawing;
    const SummaryPointList list = BuildPointList(store, xField, yField);
    if (list.points.empty()) {
        drawing.outcome = GraphOutcome::NoPoints;
        return drawing;
    }
    drawing.outcome = GraphOutcome::Drawn;
    const auto& names = SummaryFieldNames();
    auto text = [&drawing](double x, double y, std::string t) { drawing.texts.push_back({x, y, std::move(t)}); };

    // X axis.
    text(30, 106, names[static_cast<std::size_t>(xField)]);
    // The ends of xOrder are the points with the smallest and largest x, so no separate search is
    // needed.
    const double xmin = list.points[static_cast<std::size_t>(list.xOrder.front())].x;
    const double xmax = list.points[static_cast<std::size_t>(list.xOrder.back())].x;
    std::optional<AxisScale> xScale;
    // A single run, or runs with the same x, leave no range to scale; one tick in the middle of
    // the axis carries the value.
    if (xmin == xmax) {
        drawing.flatAxes += 1;
        drawing.ticks.push_back({50, 100, 50, 99});
        text(48, 101, TickLabel(xmin));
    } else if ((xScale = Scaling(xmin, xmax))) {
        const TickRun ticks = *TicksOf(*xScale);
        for (int i = 0; i <= ticks.count; ++i) {
            const double t = i * ticks.step;
            drawing.ticks.push_back({t, 100, t, 99});
            text(t - 2, 101, TickLabel(i * xScale->interval + xScale->min));
        }
    } else {
        drawing.outcome = GraphOutcome::ScaleFailed;
    }

    // Y axis.
    text(-8, -6, names[static_cast<std::size_t>(yField)]);
    std::optional<AxisScale> yScale;
    if (list.dataMinY == list.dataMaxY) {
        drawing.flatAxes += 2;
        drawing.ticks.push_back({0, 50, 1, 50});
        text(-7, 48, TickLabel(list.dataMinY));
    } else if ((yScale = Scaling(list.dataMinY, list.dataMaxY))) {
        const TickRun ticks = *TicksOf(*yScale);
        for (int i = 0; i <= ticks.count; ++i) {
            const double t = i * ticks.step;
            drawing.ticks.push_back({0, t, 1, t});
            // Picture coordinates grow downward, so the labels start with the maximum at the top
            // and count down.
            text(-7, t - 2, TickLabel(yScale->max - i * yScale->interval));
        }
    } else {
        drawing.outcome = GraphOutcome::ScaleFailed;
    }
    // Waits until both axes have been tried, so the labels of an axis that could be scaled are
    // still in the drawing; dots and line are left out.
    if (drawing.outcome == GraphOutcome::ScaleFailed) return drawing;

    // With both axes scaled from 0 to 50, the point (10, 10) lands at (20, 80), since Y is turned
    // over. A flat axis has no scale and puts its points at 50.
    auto position = [&](const SummaryPoint& p) {
        const double X = xScale ? 100 * (p.x - xScale->min) / (xScale->max - xScale->min) : 50;
        const double Y = yScale ? 100 - 100 * (p.y - yScale->min) / (yScale->max - yScale->min) : 50;
        return GraphDot{X, Y};
    };
    // When both axes are flat all points coincide, so a single dot stands for them and no line is
    // made, even for a line graph.
    if (drawing.flatAxes == 3) {
        drawing.dots.push_back({50, 50});
        return drawing;
    }
    // The dots follow store order, while the line follows xOrder so that it runs from left to
    // right.
    for (const SummaryPoint& p : list.points) drawing.dots.push_back(position(p));
    if (!scatter)
        for (int index : list.xOrder) drawing.line.push_back(position(list.points[static_cast<std::size_t>(index)]));
    return drawing;
}

std::string SummaryGraphCaption(bool scatter, const std::string& savedFile) {
    if (scatter)
        return savedFile.empty() ? "Summary Graphics [ Scatter Plot ]"
                                 : "Summary Graphics [ Scatter Plot ] ( file: " + savedFile + " )";
    return savedFile.empty() ? "Summary Graphics [ Line Graph ]"
                             : "Summary Graphics [ Line Plot ] ( file: " + savedFile + " )";
}

// An index out of range leaves the earlier pick in place. View needs both fields set and
// different: X = 3 with Y = 3 disables it, and changing Y to 5 enables it again.
void SummaryGraphChoice::ChooseX(int field) {
    if (field < 0 || field >= kSummaryFieldCount) return;
    pickedX = field;
    xSet = true;
    if (xSet && ySet) viewEnabled = true;
    if (pickedX == pickedY) viewEnabled = false;
}

void SummaryGraphChoice::ChooseY(int field) {
    if (field < 0 || field >= kSummaryFieldCount) return;
    pickedY = field;
    ySet = true;
    if (xSet && ySet) viewEnabled = true;
    if (pickedX == pickedY) viewEnabled = false;
}

// The viewed fields are -1 until View has run, and the picks then stay as they are. After that,
// picks changed since the last View are overwritten, so View has to be called before the next
// display for them to take effect.
void SummaryGraphChoice::Displayed() {
    if (viewedX >= 0) {
        pickedX = viewedX;
        xSet = true;
    }
    if (viewedY >= 0) {
        pickedY = viewedY;
        ySet = true;
    }
    viewEnabled = xSet && ySet && pickedX != pickedY;
}

void SummaryGraphChoice::View(bool scatter) {
    viewedX = pickedX;
    viewedY = pickedY;
    viewedScatter = scatter;
}

}  // namespace korva
