/*
 * Finds where boundary lines cross and orders them from the top down. FindCrossing goes through
 * the pairs of lines, hands segments that overlap in station to SegmentsCross and stops at the
 * first hit. TopToBottomOrder compares whole lines with LiesAbove, which takes its heights from
 * ElevationAt. The functions keep no state and count on stations that do not decrease along a
 * line.
 */
#include "plots/BoundaryLines.h"

#include <algorithm>
#include <cmath>

namespace korva {

bool SegmentsCross(const BoundarySegment& a, const BoundarySegment& b) {
    const double x1s = a.start.x, y1s = a.start.y, x1e = a.end.x, y1e = a.end.y;
    const double x2s = b.start.x, y2s = b.start.y, x2e = b.end.x, y2e = b.end.y;

    // A shared end point: the first pair of ends with equal stations decides.
    const PlotPoint pairs[4][2] = {
        {a.start, b.start}, {a.start, b.end}, {a.end, b.start}, {a.end, b.end}};
    for (const auto& pair : pairs) {
        if (pair[0].x != pair[1].x) continue;
        if (pair[0].y == pair[1].y) return false;
        break;
    }

    double x = 0, y = 0;
    const bool vertical1 = x1s == x1e, vertical2 = x2s == x2e;
    if (vertical1 && vertical2) return false;  // two steps at one station meet only end to end
    // A vertical segment has no slope, so its one station is put into the equation of the other
    // segment, whose run is not zero here.
    if (vertical1) {
        const double s2 = (y2s - y2e) / (x2s - x2e);
        x = x1e;
        y = (y2s - x2s * s2) + x * s2;
    } else if (vertical2) {
        const double s1 = (y1s - y1e) / (x1s - x1e);
        x = x2s;
        y = (y1s - x1s * s1) + x * s1;
    } else {
        const double s1 = (y1s - y1e) / (x1s - x1e), s2 = (y2s - y2e) / (x2s - x2e);
        // Parallel lines never cross: they are either apart or on top of each other.
        if (std::fabs(s1 - s2) < 1e-6) return false;
        const double b1 = y1s - x1s * s1, b2 = y2s - x2s * s2;
        // Setting the two equations equal gives the station. For (0,0)-(10,10) and (0,10)-(10,0)
        // the slopes are 1 and -1 and the intercepts 0 and 10, so x = 10 / 2 = 5 and y = 5.
        x = (b2 - b1) / (s1 - s2);
        y = b1 + x * s1;
    }
    if (!std::isfinite(x) || !std::isfinite(y)) return false;

    // The point found lies on the endless lines, so it must also fall within both segments.
    // Stations run from start to end, but elevations may rise or fall, hence the min and max.
    const double xl = std::max(x1s, x2s), xr = std::min(x1e, x2e);
    const double yb = std::max(std::min(y1s, y1e), std::min(y2s, y2e));
    const double yt = std::min(std::max(y1s, y1e), std::max(y2s, y2e));
    if (!(xl <= x && x <= xr && yb <= y && y <= yt)) return false;
    for (const PlotPoint& end : {a.start, a.end, b.start, b.end})
        if (std::fabs(x - end.x) < 0.001 && std::fabs(y - end.y) < 0.0001) return false;
    return true;
}

std::optional<LineCrossing> FindCrossing(const std::vector<BoundaryLine>& lines) {
    const int n = static_cast<int>(lines.size());
    for (int i = 0; i + 1 < n; ++i) {
        const BoundaryLine& li = lines[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < n; ++j) {
            const BoundaryLine& lj = lines[static_cast<std::size_t>(j)];
            for (std::size_t k = 0; k + 1 < li.size(); ++k) {
                for (std::size_t l = 0; l + 1 < lj.size(); ++l) {
                    // Stations do not decrease along lj, so once a segment starts at or past the
                    // right end of li's segment, the later ones do too.
                    if (lj[l].x >= li[k + 1].x) break;
                    if (!(lj[l + 1].x > li[k].x)) continue;
                    const BoundarySegment a{li[k], li[k + 1]}, b{lj[l], lj[l + 1]};
                    if (SegmentsCross(a, b)) return LineCrossing{i, j, a, b};
                }
            }
        }
    }
    return std::nullopt;
}

double ElevationAt(const BoundaryLine& line, double station) {
    const double y = LineElevation(line, station);
    // -1 is also what LineElevation gives outside a line, and LiesAbove passes over such a station
    // when it tests the points of b.
    return std::isfinite(y) ? y : -1;
}

std::vector<int> TopToBottomOrder(const std::vector<BoundaryLine>& lines) {
    const int n = static_cast<int>(lines.size());
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        order[static_cast<std::size_t>(k)] = k;
    for (int m = 0; m + 1 < n; ++m) {
        for (int q = m + 1; q < n; ++q) {
            // These are references into the order, so after a swap the later lines are compared
            // with the one that moved up. Level lines at 10, 30 and 20 over the same stations go
            // from 0,1,2 to 1,0,2 and then to 1,2,0. Lines that cross can each lie above the
            // other, so LiesAbove is not the strict ordering that std::sort requires.
            int& a = order[static_cast<std::size_t>(m)];
            int& b = order[static_cast<std::size_t>(q)];
            if (LiesAbove(lines[static_cast<std::size_t>(a)], lines[static_cast<std::size_t>(b)],
                          true, ElevationAt))
                std::swap(a, b);
        }
    }
    return order;
}

}  // namespace korva
