// Clipping of one plotted segment to the plot rectangle.
//
// The part of a segment that lies above the rectangle is drawn along its upper edge, so a
// curve that runs off the top stays visible; parts below, left or right are not drawn. With
// fill the area between the drawn segment and the lower edge is painted.
//
// The result is a list of drawing steps in surface coordinates (y flipped: y' = ymin + ymax - y);
// a painter only draws what it gets.
#pragma once

#include <vector>

namespace korva {

struct DrawStep {
    enum class Kind { Line, FilledBox };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // surface coordinates; a box by two corners
    bool operator==(const DrawStep&) const = default;
};

struct PlotRect {
    double xmin = 0, ymin = 0, xmax = 1, ymax = 1;
};

// Steps that draw the segment (x1, y1)-(x2, y2) clipped to the rectangle. A degenerate
// rectangle or a non-finite coordinate draws nothing.
std::vector<DrawStep> ClipSegment(double x1, double y1, double x2, double y2, const PlotRect& rect,
                                  bool fill);

}  // namespace korva
