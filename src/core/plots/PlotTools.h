// The mouse tools of the plot windows as a state machine over the view: Frame, Zoom In, Zoom
// Out, Drag, Pan and Pointer, chosen from the Edit menu or the tool bar, driven by the
// picture's press, move and release. Positions arrive in picture coordinates of the data
// scale (x in data units, y growing downward: the data value under the pointer is
// ymin + ymax - y). The tools change only the view and their own state; the window redraws
// after every release.
#pragma once

#include <string>

#include "plots/PlotScaling.h"

namespace korva {

enum class PlotTool { Frame, ZoomIn, ZoomOut, Drag, Pan, Pointer };
// The mouse cursor a tool gives the picture.
enum class PlotCursor { Default, ZoomIn, ZoomOut, Drag, Pan };

struct PlotPoint {
    double x = 0, y = 0;
    bool operator==(const PlotPoint&) const = default;
};

// Widens a view (xmin <= xmax, ymin <= ymax) to take in a point.
void TakeIn(PlotView& view, const PlotPoint& point);
// A view of one point.
inline PlotView ViewAt(const PlotPoint& p) {
    return {p.x, p.x, p.y, p.y};
}

enum class MouseButton { Left, Right, Middle };

// The tool state, as the windows keep it.
struct ToolState {
    bool zoomArmed = false;  // the next press starts a zoom box
    bool zoomOut = false;    // a finished box zooms out
    int band = 0;            // 0 no box; 1 pressed, not moved yet; 2 the box is being dragged
    bool pan = false;        // a release recentres the view on the released point
    bool drag = false;       // press and release move the view by the mouse's displacement
    bool pointer = false;    // a left press shows the coordinate read-out
    PlotPoint bandAnchor, bandCorner, dragStart;
    bool operator==(const ToolState&) const = default;
};

struct PressOutcome {
    // The read-out to show while the left button is held: its text and the pointer's place.
    bool showReadout = false;
    std::string readout;
    PlotPoint at;
};

// The rubber band to show after a move (from the anchor to the pointer), if any.
struct MoveOutcome {
    bool band = false;
    PlotPoint from, to;
};

struct ReleaseOutcome {
    bool hideReadout = false;
    // A zoom box was on the picture and goes.
    bool eraseBand = false;
    bool viewChanged = false;
};

// Which way a drag moves the view across. The plot windows of entered data move it by the
// pointer's travel, so that the drawing moves against the pointer across (and with it up and
// down); the material graph and the result graphs move it against the travel, so that the
// drawing follows the pointer both ways.
enum class DragAcross { ByTravel, AgainstTravel };

class PlotTools {
  public:
    ToolState state;
    DragAcross dragAcross = DragAcross::ByTravel;

    // Sets the tool flags as the Edit item does and returns the cursor. Frame leaves Pointer
    // and the zoom direction as they were; the caller then zeroes the view and redraws.
    PlotCursor Choose(PlotTool tool);
    PressOutcome Press(MouseButton button, PlotPoint at, const PlotView& view);
    MoveOutcome Move(PlotPoint at);
    // Zoom: the box in data values becomes the view (zoom in), or the view doubles around the
    // box's centre (zoom out); a click, or a box without width or height, halves the view
    // around its centre. Pan centres the view on the released point; Drag moves the view by
    // the pointer's travel from press to release (across as `dragAcross` says; down the
    // picture, the view's values go up by the travel).
    ReleaseOutcome Release(MouseButton button, PlotPoint at, PlotView& view);
};

// "( x , y )" of the read-out for a picture point: x as it is, y the data value
// ymin + ymax - y, each cut to two decimals.
std::string ReadoutText(PlotPoint at, const PlotView& view);

}  // namespace korva
