// The schematic picture's coordinate system and its view tools.
//
// The picture has user units: x grows to the right, y downward; an icon's left and top edge
// are given in these units, while the icon keeps its size on the screen (480 twips square),
// so its size in units changes with the scale. The user chooses a view rectangle (Frame, zoom,
// pan, drag); the picture shows it with a margin of a fifth of its size on each side.
#pragma once

#include <vector>

namespace korva {

class ElementTree;

struct LineSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A scroll bar's reach along one axis of the picture, in picture units: from `low` to `high`
// the shown part (`page` long, starting at `value`) can move. `needed` while an icon lies
// beyond the shown part.
struct ScrollRange {
    double low = 0;
    double high = 0;
    double page = 0;
    double value = 0;
    bool needed = false;
};

// Which tool the mouse works with on the picture, and so which cursor it shows.
enum class ViewTool { Pointer, ZoomIn, ZoomOut, Pan, Drag };

class SchematicView {
  public:
    // The picture's coordinate system: the units at its left, top, right and bottom edges.
    double ScaleLeft = 0;
    double ScaleTop = 0;
    double ScaleRight = 100;
    double ScaleBottom = 100;

    // The view rectangle: the region of picture units the user wants to see.
    double ViewLeft = 0;
    double ViewTop = 0;
    double ViewRight = 100;
    double ViewBottom = 100;

    int ZoomMode = 0;  // 0 no zoom tool, 1 zoom in, 2 zoom out
    int PanMode = 0;
    int DragMode = 0;
    bool ZoomBoxReady = true;  // a new zoom box may be started
    double ZoomStartX = 0, ZoomStartY = 0;
    double ZoomCornerX = 0, ZoomCornerY = 0;
    double ZoomEndX = 0, ZoomEndY = 0;
    double DragLastX = 0, DragLastY = 0;
    // Where connecting lines end, as fractions of an icon's height: just above the top of the
    // downstream icon, near the bottom of the upstream one.
    double ParentEndFraction = 0.05;
    double ChildEndFraction = 0.9;

    // The picture's size on the screen and the icon size, in pixels.
    double PictureWidthPx = 525;
    double PictureHeightPx = 354;
    double IconPx = 32;
    // The cursor the picture shows: the default one after Frame, Collapse and Expand even
    // while a tool stays on.
    bool DefaultCursor = true;

    // Back to the state of a window just loaded: scale and view 0-100, no tool.
    void Reset();

    // An icon's size in picture units at the current scale.
    double IconWidth() const;
    double IconHeight() const;
    // Unit <-> pixel conversions at the current scale.
    double ToPxX(double x) const;
    double ToPxY(double y) const;
    double ToUnitX(double px) const;
    double ToUnitY(double py) const;

    // Sets the coordinate system from the view rectangle with its margins.
    void ScalePicture();
    // Switches every tool off and fits the view to all shown icons.
    void Frame(const ElementTree& tree);
    // The picture's new size on the screen.
    void Resize(double widthPx, double heightPx);

    void ZoomInButton();
    void ZoomOutButton();
    void PanButton();
    void DragButton();
    void PointerButton();
    ViewTool Tool() const;

    // Mouse on the picture (not on an icon); x and y in picture units; button 1 is the left
    // one. Each returns whether the picture must be drawn again.
    bool MouseDown(int button, double x, double y);
    bool MouseMove(int buttons, double x, double y);
    bool MouseUp(int button, double x, double y);
    // True while a zoom box is being drawn (from the start point to the corner).
    bool ZoomBoxShown() const { return ZoomMode > 0 && !ZoomBoxReady; }

    // The scroll bars' reach: every shown icon and the part shown now.
    ScrollRange HorizontalRange(const ElementTree& tree) const;
    ScrollRange VerticalRange(const ElementTree& tree) const;
    // Moves the view (its tools as they are) so that the picture's left or top edge lies at
    // the given unit.
    void ScrollToLeft(double left);
    void ScrollToTop(double top);

    // The connecting lines of the network in picture units.
    std::vector<LineSegment> Lines(const ElementTree& tree) const;
};

// Rounds to the nearest whole number, halves to the even one.
double RoundHalfEven(double value);

}  // namespace korva
