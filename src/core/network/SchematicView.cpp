/*
 * Keeps the mapping between picture units and pixels and lets the mouse tools change it. Two
 * rectangles carry the state: the view, which framing, zooming, panning and dragging edit, and the
 * scale, which ScalePicture derives from it with margins and which the conversions, icon sizes and
 * scroll ranges read. A change to the view therefore takes effect only after ScalePicture has run;
 * scrolling is the exception and shifts both rectangles itself. The tool buttons set one mode and
 * clear the others, and the mouse handlers act on the mode they find.
 */
#include "network/SchematicView.h"

#include <algorithm>
#include <cmath>

#include "network/ElementTree.h"

namespace korva {

// std::round takes halves away from zero, so exact halves are redone at half size: 2.5 gives 2 *
// round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
double RoundHalfEven(double value) {
    double r = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
    return r;
}

// The scale starts equal to the view, without margins, until ScalePicture first runs. The
// picture's pixel size is kept.
void SchematicView::Reset() {
    ScaleLeft = 0;
    ScaleTop = 0;
    ScaleRight = 100;
    ScaleBottom = 100;
    ViewLeft = 0;
    ViewTop = 0;
    ViewRight = 100;
    ViewBottom = 100;
    ZoomMode = 0;
    PanMode = 0;
    DragMode = 0;
    ZoomBoxReady = true;
    ZoomStartX = ZoomStartY = ZoomCornerX = ZoomCornerY = ZoomEndX = ZoomEndY = 0;
    DragLastX = DragLastY = 0;
    ParentEndFraction = 0.05;
    ChildEndFraction = 0.9;
    DefaultCursor = true;
}

// At the default 525 pixels for 100 units, a 32-pixel icon is about 6.1 units wide. Zooming in
// shrinks this number, as fewer units share the same pixels.
double SchematicView::IconWidth() const {
    return PictureWidthPx > 0 ? IconPx * (ScaleRight - ScaleLeft) / PictureWidthPx : 0;
}

double SchematicView::IconHeight() const {
    return PictureHeightPx > 0 ? IconPx * (ScaleBottom - ScaleTop) / PictureHeightPx : 0;
}

// Divides by the width of the scale, which ScalePicture keeps above 1 unit.
double SchematicView::ToPxX(double x) const {
    return (x - ScaleLeft) / (ScaleRight - ScaleLeft) * PictureWidthPx;
}

double SchematicView::ToPxY(double y) const {
    return (y - ScaleTop) / (ScaleBottom - ScaleTop) * PictureHeightPx;
}

// Inverse of ToPxX; a picture without width maps every pixel to the left edge.
double SchematicView::ToUnitX(double px) const {
    return PictureWidthPx > 0 ? ScaleLeft + px / PictureWidthPx * (ScaleRight - ScaleLeft)
                              : ScaleLeft;
}

double SchematicView::ToUnitY(double py) const {
    return PictureHeightPx > 0 ? ScaleTop + py / PictureHeightPx * (ScaleBottom - ScaleTop)
                               : ScaleTop;
}

void SchematicView::ScalePicture() {
    // View values far outside any network are read as 0 rather than trusted.
    auto rounded = [](double v) { return std::fabs(v) >= 30000 ? 0.0 : RoundHalfEven(v); };
    const double l = rounded(ViewLeft);
    const double t = rounded(ViewTop);
    const double r = rounded(ViewRight);
    const double b = rounded(ViewBottom);
    // The margin is computed from at least 50 units, so a view 10 units wide still gets 10 on each
    // side. A view of 0 to 100 gives a scale of -20 to 120.
    const double w = std::max(r - l, 50.0);
    const double h = std::max(b - t, 50.0);
    const double x1 = l - 0.2 * w;
    const double y1 = t - 0.2 * h;
    const double x2 = r + 0.2 * w;
    const double y2 = RoundHalfEven(b + 0.2 * h);
    // A reversed or nearly flat result, possible when one edge was read as 0, leaves the previous
    // scale in force, so the conversions never divide by zero.
    if (y1 < y2 - 1 && x1 < x2 - 1) {
        ScaleLeft = x1;
        ScaleTop = y1;
        ScaleRight = x2;
        ScaleBottom = y2;
    }
}

// The root slot must hold an element, since its icon is the starting rectangle.
void SchematicView::Frame(const ElementTree& tree) {
    DefaultCursor = true;
    ZoomBoxReady = false;
    ZoomMode = 0;
    PanMode = 0;
    DragMode = 0;
    // Icon size is taken at the scale in force on entry; the scale changes only at the end.
    const double w = IconWidth();
    const double h = IconHeight();
    const ElementNode& root = tree.Node(tree.RootIndex);
    ViewLeft = root.left;
    ViewRight = root.left + w;
    ViewTop = root.top;
    ViewBottom = root.top + h;
    if (tree.NumImages > 1) {
        for (int slot = 1; slot <= ElementTree::MaxElements; ++slot) {
            if (!tree.IsLive(slot) || !tree.NotHidden(slot)) continue;
            const ElementNode& n = tree.Node(slot);
            // The view is never narrower than one icon, so an icon that reaches past the left edge
            // can't also reach past the right one. The same holds for top and bottom.
            if (n.left < ViewLeft) {
                ViewLeft = n.left;
            } else if (n.left + w > ViewRight) {
                ViewRight = n.left + w;
            }
            if (n.top < ViewTop) {
                ViewTop = n.top;
            } else if (n.top + h > ViewBottom) {
                ViewBottom = n.top + h;
            }
        }
    }
    // Widens around the centre: a lone icon 6 units wide lacks 54, so each side moves out by 27.
    if (ViewRight - ViewLeft < 60) {
        const double shortfall = 60 - (ViewRight - ViewLeft);
        ViewLeft -= shortfall / 2;
        ViewRight += shortfall / 2;
    }
    if (ViewBottom - ViewTop < 50) {
        const double shortfall = 50 - (ViewBottom - ViewTop);
        ViewTop -= shortfall / 2;
        ViewBottom += shortfall / 2;
    }
    // Adds room above only, so the icons sit a little below the middle.
    ViewTop -= 12;
    ScalePicture();
}

void SchematicView::Resize(double widthPx, double heightPx) {
    // At least one pixel, because the unit conversions and icon sizes divide by these values.
    PictureWidthPx = std::max(1.0, widthPx);
    PictureHeightPx = std::max(1.0, heightPx);
    ScalePicture();
}

void SchematicView::ZoomInButton() {
    DefaultCursor = false;
    ZoomMode = 1;
    PanMode = 0;
    DragMode = 0;
    // Arms the box, so that the next press records its start point.
    ZoomBoxReady = true;
}

void SchematicView::ZoomOutButton() {
    DefaultCursor = false;
    ZoomMode = 2;
    PanMode = 0;
    DragMode = 0;
    ZoomBoxReady = true;
}

void SchematicView::PanButton() {
    DefaultCursor = false;
    ZoomMode = 0;
    PanMode = 1;
    DragMode = 0;
    ZoomBoxReady = false;
}

// ZoomBoxReady is left as it was, which has no effect here because it is consulted only while a
// zoom mode is on.
void SchematicView::DragButton() {
    DefaultCursor = false;
    ZoomMode = 0;
    PanMode = 0;
    DragMode = 1;
}

void SchematicView::PointerButton() {
    DefaultCursor = true;
    ZoomMode = 0;
    PanMode = 0;
    DragMode = 0;
    ZoomBoxReady = false;
}

ViewTool SchematicView::Tool() const {
    if (ZoomMode == 1) return ViewTool::ZoomIn;
    if (ZoomMode == 2) return ViewTool::ZoomOut;
    if (PanMode > 0) return ViewTool::Pan;
    if (DragMode > 0) return ViewTool::Drag;
    return ViewTool::Pointer;
}

bool SchematicView::MouseDown(int /*button*/, double x, double y) {
    // The start point is taken only while no box is open; a further press during a drawn box
    // doesn't move it.
    if (ZoomMode > 0 && ZoomBoxReady) {
        ZoomStartX = x;
        ZoomStartY = y;
    }
    if (DragMode > 0) {
        DragLastX = x;
        DragLastY = y;
    }
    return false;
}

bool SchematicView::MouseMove(int buttons, double x, double y) {
    bool redraw = false;
    if (ZoomMode > 0) {
        // The first move with only the left button down opens the box. Clearing the flag makes
        // ZoomBoxShown true and locks the start point until the button is released.
        if (buttons == 1 && ZoomBoxReady) {
            ZoomBoxReady = false;
            ZoomCornerX = ZoomStartX;
            ZoomCornerY = ZoomStartY;
        }
        if (buttons == 1) {
            ZoomCornerX = x;
            ZoomCornerY = y;
            redraw = true;
        }
    }
    if (DragMode > 0 && buttons == 1) {
        // The view moves against the mouse so that the content follows it: from 50 to 45 gives dx
        // = 5, and a view of 0 to 100 becomes 5 to 105.
        const double dx = DragLastX - x;
        const double dy = DragLastY - y;
        ViewLeft += dx;
        ViewRight += dx;
        ViewTop += dy;
        ViewBottom += dy;
        // The point as received, in the coordinates of the picture before this move.
        DragLastX = x;
        DragLastY = y;
        ScalePicture();
        redraw = true;
    }
    return redraw;
}

bool SchematicView::MouseUp(int /*button*/, double x, double y) {
    if (ZoomMode > 0) {
        ZoomEndX = x;
        ZoomEndY = y;
        ZoomBoxReady = false;
        const double xlo = std::min(ZoomStartX, x);
        const double xhi = std::max(ZoomStartX, x);
        const double ylo = std::min(ZoomStartY, y);
        const double yhi = std::max(ZoomStartY, y);
        // A box thinner than 2 units in either direction counts as a click, which avoids zooming
        // to a sliver.
        const bool click = xhi - xlo < 2 || yhi - ylo < 2;
        double cx = (ViewLeft + ViewRight) / 2;
        double cy = (ViewTop + ViewBottom) / 2;
        double hw;
        double hh;
        if (ZoomMode == 1) {
            if (click) {
                // Half sizes: 0.35 leaves 70 percent of the view about its old centre, so 0 to 100
                // becomes 15 to 85. The place of the click does not matter.
                hw = 0.35 * (ViewRight - ViewLeft);
                hh = 0.35 * (ViewBottom - ViewTop);
            } else {
                // The drawn box itself becomes the view: 20 to 60 gives centre 40 and half width
                // 20.
                hw = (xhi - xlo) / 2;
                hh = (yhi - ylo) / 2;
                cx = (xlo + xhi) / 2;
                cy = (ylo + yhi) / 2;
            }
        } else {
            // Enlarges the view to 130 percent, 0 to 100 becoming -15 to 115. A drawn box only
            // chooses the new centre; its size has no influence.
            hw = 0.65 * (ViewRight - ViewLeft);
            hh = 0.65 * (ViewBottom - ViewTop);
            if (!click) {
                cx = (xlo + xhi) / 2;
                cy = (ylo + yhi) / 2;
            }
        }
        ViewLeft = cx - hw;
        ViewRight = cx + hw;
        ViewTop = cy - hh;
        ViewBottom = cy + hh;
        // Armed again, as the zoom tool stays on for the next box.
        ZoomBoxReady = true;
        ScalePicture();
        return true;
    }
    if (PanMode > 0) {
        // The released point becomes the centre of the view: at x = 70, a view of 0 to 100 becomes
        // 20 to 120.
        const double dx = x - (ViewLeft + (ViewRight - ViewLeft) / 2);
        const double dy = y - (ViewTop + (ViewBottom - ViewTop) / 2);
        ViewLeft += dx;
        ViewRight += dx;
        ViewTop += dy;
        ViewBottom += dy;
        ScalePicture();
        return true;
    }
    return false;
}

namespace {

// The reach of one axis: the icons' extent from `from` to `to` joined with the shown part.
ScrollRange RangeOver(double from, double to, double shownLow, double shownHigh) {
    ScrollRange r;
    r.page = shownHigh - shownLow;
    r.value = shownLow;
    // Joining with the shown part keeps value within the range. Icons from -40 to 90 with 0 to 100
    // shown give a reach of -40 to 100, and the bar is needed.
    r.low = std::min(from, shownLow);
    r.high = std::max(to, shownHigh);
    r.needed = from < shownLow || to > shownHigh;
    return r;
}

// The extent of the shown icons along one axis; false when no icon is shown.
template <class Edge>
bool IconExtent(const ElementTree& tree, Edge edge, double size, double& from, double& to) {
    // The first shown icon overwrites from and to, later ones widen them. Without any shown icon
    // both keep the caller's values.
    bool any = false;
    for (int slot = 1; slot <= ElementTree::MaxElements; ++slot) {
        if (!tree.IsLive(slot) || !tree.NotHidden(slot)) continue;
        const double at = edge(tree.Node(slot));
        from = any ? std::min(from, at) : at;
        to = any ? std::max(to, at + size) : at + size;
        any = true;
    }
    return any;
}

}  // namespace

ScrollRange SchematicView::HorizontalRange(const ElementTree& tree) const {
    // Preset to the shown part, so a picture without icons yields a range that needs no bar; the
    // result of IconExtent can therefore be ignored.
    double from = ScaleLeft, to = ScaleRight;
    IconExtent(
        tree, [](const ElementNode& n) { return n.left; }, IconWidth(), from, to);
    return RangeOver(from, to, ScaleLeft, ScaleRight);
}

ScrollRange SchematicView::VerticalRange(const ElementTree& tree) const {
    double from = ScaleTop, to = ScaleBottom;
    IconExtent(
        tree, [](const ElementNode& n) { return n.top; }, IconHeight(), from, to);
    return RangeOver(from, to, ScaleTop, ScaleBottom);
}

// Both rectangles shift by the same amount, which keeps zoom and margins. ScalePicture is not
// called, because its rounding could move the edge off the requested unit.
void SchematicView::ScrollToLeft(double left) {
    const double shift = left - ScaleLeft;
    ViewLeft += shift;
    ViewRight += shift;
    ScaleLeft += shift;
    ScaleRight += shift;
}

void SchematicView::ScrollToTop(double top) {
    const double shift = top - ScaleTop;
    ViewTop += shift;
    ViewBottom += shift;
    ScaleTop += shift;
    ScaleBottom += shift;
}

std::vector<LineSegment> SchematicView::Lines(const ElementTree& tree) const {
    std::vector<LineSegment> lines;
    const double w = IconWidth();
    const double h = IconHeight();
    for (const auto& [n, p] : tree.ConnectedPairs()) {
        const ElementNode& up = tree.Node(n);
        const ElementNode& down = tree.Node(p);
        // Runs from inside the upstream icon's lower part to just above the downstream icon, both
        // at mid width. With icons 20 units high, that is 18 below the upper icon's top and 1
        // above the lower one's.
        lines.push_back({up.left + w / 2, up.top + RoundHalfEven(h * ChildEndFraction),
                         down.left + w / 2, down.top - RoundHalfEven(h * ParentEndFraction)});
    }
    return lines;
}

}  // namespace korva
