// Boundary lines that are meant to lie one below the other (the auxiliary spillway's
// materials): the search for two lines that cross, the height of one line under a point of
// another, and their order from top to bottom. A line is its points (station, elevation) with
// the stations taken to increase from point to point.
#pragma once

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

// The elevation of `line` at `station`, on the straight segment between its points around it
// (the right end point of a segment shorter than 0.0001 in station); -1 for a station left of
// its first or right of its last point, or for a line without points.
double ElevationAt(const BoundaryLine& line, double station);

// The lines' order from the top line down (0-based line numbers): for each position in turn,
// every later line that lies more than 0.0001 above a point of the line there, or under whose
// points (save its last) that line lies more than 0.0001 below, takes its place. Lines that
// nowhere lie above one another keep their order.
std::vector<int> TopToBottomOrder(const std::vector<BoundaryLine>& lines);

}  // namespace korva
