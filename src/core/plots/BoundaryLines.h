// Boundary lines that are meant to lie one below the other (the auxiliary spillway's
// materials): the search for two lines that cross, the height of one line under a point of
// another, and their order from top to bottom. A line is its points (station, elevation) with
// the stations taken to increase from point to point.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "plots/PlotTools.h"

namespace korva {

using BoundaryLine = std::vector<PlotPoint>;

struct BoundarySegment {
    PlotPoint start, end;
};

// Whether two segments (each with its start station not above its end station) cross. They do
// not where they share an end point, where the point they meet at lies at an end point of
// either (within 0.001 in station and 0.0001 in elevation: the lines touch), or where they
// run parallel (on top of each other over a stretch, or apart).
bool SegmentsCross(const BoundarySegment& a, const BoundarySegment& b);

// The first crossing of two lines: i < j (0-based line numbers), i's segments from the left,
// then j's; with the two segments that cross.
struct LineCrossing {
    int i = 0, j = 0;
    BoundarySegment a, b;
};
std::optional<LineCrossing> FindCrossing(const std::vector<BoundaryLine>& lines);

// The elevation of a line (points with x and y, of any point type) at `station`, on the
// straight segment between its points around it (the right end point of a segment shorter
// than 0.0001 in station); -1 for a station left of its first or right of its last point, or
// for a line without points. The material graph and the result pages share it.
template <class Points>
double LineElevation(const Points& p, double station) {
    if (p.empty() || station > p.back().x || station < p.front().x) return -1;
    if (p.size() == 1) return p.front().y;
    std::size_t m = 1;
    while (m + 1 < p.size() && p[m].x < station)
        ++m;
    const double dx = p[m].x - p[m - 1].x;
    if (dx < 0.0001) return p[m].y;
    const double r = (p[m].y - p[m - 1].y) / dx;
    return (p[m - 1].y - p[m - 1].x * r) + station * r;
}

// LineElevation, and -1 where the arithmetic gives no finite number.
double ElevationAt(const BoundaryLine& line, double station);

// Whether line `b` lies above line `a` somewhere, so that `b` belongs before `a` in an order
// from the top down: `b` more than 0.0001 above a point of `a`, or a point of `b` more than
// 0.0001 above `a` where `a` has an elevation (`elevation(line, station)`, -1 where it has
// none). The last point of `b` is not tested, unless it is its only one and `onePointCounts`.
template <class Points, class Elevation>
bool LiesAbove(const Points& a, const Points& b, bool onePointCounts, Elevation elevation) {
    for (const auto& p : a)
        if (elevation(b, p.x) - 0.0001 > p.y) return true;
    const std::size_t tested = b.size() == 1 && onePointCounts ? 1 : (b.empty() ? 0 : b.size() - 1);
    for (std::size_t m = 0; m < tested; ++m) {
        const double y = elevation(a, b[m].x) + 0.0001;
        if (y > 0.0001 && b[m].y > y) return true;
    }
    return false;
}

// The lines' order from the top line down (0-based line numbers): for each position in turn,
// every later line that lies above the line there (`LiesAbove`, a line of one point tested at
// that point) takes its place. Lines that nowhere lie above one another keep their order.
std::vector<int> TopToBottomOrder(const std::vector<BoundaryLine>& lines);

}  // namespace korva
