/*
 * Cuts one segment to the plot rectangle and returns the lines and boxes that draw it. ClipSegment
 * orders the ends from left to right, finds which edges the segment meets, and from those chooses
 * a path P-Q, or P-Q-C when part of it runs along the upper edge. PaintUnder fills below each
 * piece when asked. The geometry is worked out with y pointing up; Line and Box flip it as they
 * add a step, so a point must not be flipped before it reaches them.
 */
#include "plots/ClippedSegment.h"

#include <algorithm>
#include <cmath>

namespace korva {
namespace {

struct Pt {
    double x = 0, y = 0;
};

bool Inside(const Pt& p, const PlotRect& r) {
    return r.xmin <= p.x && p.x <= r.xmax && r.ymin <= p.y && p.y <= r.ymax;
}

double Flip(double y, const PlotRect& r) { return r.ymin + r.ymax - y; }

void Line(std::vector<DrawStep>& out, const PlotRect& r, Pt a, Pt b) {
    out.push_back({DrawStep::Kind::Line, a.x, Flip(a.y, r), b.x, Flip(b.y, r)});
}

void Box(std::vector<DrawStep>& out, const PlotRect& r, Pt a, Pt b) {
    out.push_back({DrawStep::Kind::FilledBox, a.x, Flip(a.y, r), b.x, Flip(b.y, r)});
}

// Paints between the segment p-q and the lower edge: a fan of lines over the triangle between
// the segment and the horizontal through its lower end, then a box down to ymin. The fan's
// lines stand closer than a pixel on any screen, so that no gap between them shows.
void PaintUnder(std::vector<DrawStep>& out, const PlotRect& r, Pt p, Pt q) {
    // In a rectangle 100 high the fan's spacing is 0.05, so a segment that climbs 40 takes about
    // 800 lines.
    double s = (r.ymax - r.ymin) / 2000.0;
    // The fan never takes more than about 2000 steps across the rectangle's height.
    const int kMaxSteps = 100000;
    if (q.y > p.y) {
        int n = 0;
        // Each y is worked out from the step number instead of by repeated subtraction, so
        // rounding errors do not add up along the fan. The fan spreads from the lower end p to
        // points on the vertical through q; the branch for a falling segment mirrors this.
        for (double y = q.y; y >= p.y && n < kMaxSteps; y = q.y - (++n) * s) Line(out, r, p, {q.x, y});
        Box(out, r, p, {q.x, r.ymin});
    } else if (q.y < p.y) {
        int n = 0;
        for (double y = q.y; y <= p.y && n < kMaxSteps; y = q.y + (++n) * s) Line(out, r, {p.x, y}, q);
        Box(out, r, {p.x, r.ymin}, q);
    } else {
        Box(out, r, p, {q.x, r.ymin});
    }
}

}  // namespace

std::vector<DrawStep> ClipSegment(double x1, double y1, double x2, double y2, const PlotRect& rect,
                                  bool fill) {
    std::vector<DrawStep> out;
    const double xmin = rect.xmin, ymin = rect.ymin, xmax = rect.xmax, ymax = rect.ymax;
    for (double v : {x1, y1, x2, y2, xmin, ymin, xmax, ymax})
        if (!std::isfinite(v)) return out;
    if (!(xmin < xmax) || !(ymin < ymax)) return out;

    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    // A vertical or nearly vertical segment gets a run of 0.0001 in place of its own, which keeps
    // the slope from dividing by zero. The intercept is taken from the right end, so the line
    // passes through that end in either case.
    double m = std::fabs(x1 - x2) > 0.0001 ? (y2 - y1) / (x2 - x1) : (y2 - y1) / 0.0001;
    double b = y2 - m * x2;
    if (!std::isfinite(m) || !std::isfinite(b)) return out;

    // Left and right crossings must lie strictly between the corners, while upper and lower ones
    // may lie on them. A line through a corner is thus marked for the upper or lower edge and not
    // for the side as well.
    bool L = false, T = false, R = false, B = false;
    Pt lp, tp, rp, bp;
    if (x1 <= xmin && xmin < x2) {
        double y = b + m * xmin;
        if (ymin < y && y < ymax) {
            L = true;
            lp = {xmin, y};
        }
    }
    if (((y1 <= ymax && y2 >= ymax) || (y1 >= ymax && y2 <= ymax)) && m != 0) {
        double x = (ymax - b) / m;
        if (xmin <= x && x <= xmax) {
            T = true;
            tp = {x, ymax};
        }
    }
    if (x1 <= xmax && xmax < x2) {
        double y = b + m * xmax;
        if (ymin < y && y < ymax) {
            R = true;
            rp = {xmax, y};
        }
    }
    if (((y1 <= ymin && y2 >= ymin) || (y1 >= ymin && y2 <= ymin)) && m != 0) {
        double x = (ymin - b) / m;
        if (xmin <= x && x <= xmax) {
            B = true;
            bp = {x, ymin};
        }
    }

    Pt P, Q, C;
    bool hasC = false;
    const Pt p1{x1, y1}, p2{x2, y2};
    // The order of the cases matters: the later ones rely on the earlier ones having taken their
    // combinations. Where one crossing is known, the other end of the path is the segment's own
    // end inside the rectangle.
    if (L && R) {
        P = lp, Q = rp;
    } else if (L && B) {
        P = lp, Q = bp;
    } else if (B && R) {
        P = bp, Q = rp;
    } else if (L && !T) {
        P = lp, Q = p2;
    } else if (R && !T) {
        P = p1, Q = rp;
    } else if (B && !T && y1 >= ymin && y2 <= ymin) {
        P = p1, Q = bp;
    } else if (B && !T && y2 >= ymin) {
        P = bp, Q = p2;
    } else if (L && T) {
        P = lp, Q = tp, C = {std::min(x2, xmax), ymax}, hasC = true;
    } else if (R && T) {
        P = {std::max(x1, xmin), ymax}, Q = tp, C = rp, hasC = true;
    } else if (B && T && y1 < y2) {
        P = bp, Q = tp, C = {std::min(x2, xmax), ymax}, hasC = true;
    } else if (B && T) {
        P = {std::max(x1, xmin), ymax}, Q = tp, C = bp, hasC = true;
    } else if (T && y1 < y2) {
        // In a rectangle from 0 to 10 both ways, (2,5)-(8,15) meets the upper edge at x = 5. The
        // path is (2,5), (5,10), (8,10): the segment up to the edge, then along it as far as the
        // segment reaches.
        P = p1, Q = tp, C = {std::min(x2, xmax), ymax}, hasC = true;
    } else if (T) {
        P = {std::max(x1, xmin), ymax}, Q = tp, C = p2, hasC = true;
    } else if (!L && !R && !B && xmin <= x1 && x1 <= xmax && ymin <= y1 && y1 <= ymax) {
        P = p1, Q = p2;
    } else if (!L && !R && !B && x2 >= xmin && x1 <= xmax && (y1 >= ymax || y2 >= ymax) &&
               (b + m * xmin >= ymax || b + m * xmax >= ymax)) {
        // The segment passes over the rectangle, so its span is drawn on the upper edge. One high
        // end is not enough: with the same rectangle (-10,20)-(1,-5) has fallen to about -2.7 at x
        // = 0, and the test on the line's height at both sides leaves it out.
        P = {std::max(x1, xmin), ymax}, Q = {std::min(x2, xmax), ymax};
    } else {
        return out;
    }

    // The segment's own ends enter some paths without being clamped. One point outside drops the
    // whole path, so that no step leaves the rectangle.
    if (!Inside(P, rect) || !Inside(Q, rect) || (hasC && !Inside(C, rect))) return out;

    Line(out, rect, P, Q);
    if (fill) PaintUnder(out, rect, P, Q);
    if (hasC) {
        Line(out, rect, Q, C);
        if (fill) PaintUnder(out, rect, Q, C);
    }
    return out;
}

}  // namespace korva
