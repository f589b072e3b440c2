// The order of material boundary lines from the top down, so that each drawn line, filled to
// the floor, leaves the band between itself and the next lower line.
#pragma once

#include <vector>

#include "graphs/GraphCurves.h"

namespace korva::graphs {

// The elevation of `line` at the station of point `j` of `of`, along the segment around it
// (the material graph's `LineElevation`); -1 when the station lies outside `line` (or `line`
// has no points).
double ElevationUnder(const GraphCurve& of, std::size_t j, const GraphCurve& line);

// A line's elevations as `ElevationUnder` finds them, by halving instead of walking, so that
// ordering lines of thousands of points stays quick: the segment taken is the one the walk
// stops at, the first point from the second on whose station reaches the station asked (the
// last one when none does), found through the farthest station reached so far, which never
// falls.
class ElevationIndex {
public:
    explicit ElevationIndex(const std::vector<Point>& points);
    const std::vector<Point>& Points() const { return p_; }
    // -1 outside the line, as `ElevationUnder`.
    double At(double station) const;

private:
    const std::vector<Point>& p_;
    std::vector<double> reach_;
};

// The curves' indexes from the topmost line to the lowest: a line moves up past another that
// lies above it (the material graph's `LiesAbove`, a line of one point never found above by
// its point). Lines that cross have no such order; the sorting stops after a bounded number
// of exchanges and the order reached stands. Unlike the material graph's `TopToBottomOrder`,
// which settles each position in one pass, a position is looked at again after every
// exchange: the pages have always been drawn in the order this sorting gives.
std::vector<int> OrderTopToBottom(const std::vector<GraphCurve>& lines);

}  // namespace korva::graphs
