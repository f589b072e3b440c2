/*
 * Turns presses, moves and releases into changes of a plot's view. Choose sets the flags that
 * decide what the mouse does, Press records where a zoom box or drag begins, Move stretches the
 * box, and Release applies the result to the view. The tool flags outlast a release, so a tool
 * keeps working until the next Choose.
 */
#include "plots/PlotTools.h"

#include <algorithm>
#include <utility>

namespace korva {

// The view's bound comes first in each call, so a NaN coordinate compares false and leaves the
// bound as it was.
void TakeIn(PlotView& view, const PlotPoint& p) {
    view.xmin = std::min(view.xmin, p.x);
    view.xmax = std::max(view.xmax, p.x);
    view.ymin = std::min(view.ymin, p.y);
    view.ymax = std::max(view.ymax, p.y);
}

PlotCursor PlotTools::Choose(PlotTool tool) {
    ToolState& s = state;
    // Drops a box still in progress, so the next release cannot zoom with it.
    s.band = 0;
    s.pan = false;
    s.drag = false;
    switch (tool) {
        case PlotTool::Frame:
            s.zoomArmed = false;
            return PlotCursor::Default;
        case PlotTool::ZoomIn:
        case PlotTool::ZoomOut:
            s.zoomArmed = true;
            s.zoomOut = tool == PlotTool::ZoomOut;
            s.pointer = false;
            return s.zoomOut ? PlotCursor::ZoomOut : PlotCursor::ZoomIn;
        case PlotTool::Drag:
            s.zoomArmed = false;
            s.drag = true;
            s.pointer = false;
            return PlotCursor::Drag;
        case PlotTool::Pan:
            s.zoomArmed = false;
            s.pan = true;
            s.pointer = false;
            return PlotCursor::Pan;
        case PlotTool::Pointer:
            s.zoomArmed = false;
            s.zoomOut = false;
            s.pointer = true;
            return PlotCursor::Default;
    }
    return PlotCursor::Default;
}

PressOutcome PlotTools::Press(MouseButton button, PlotPoint at, const PlotView& view) {
    PressOutcome out;
    if (state.zoomArmed) {
        // Disarmed while the box is open, because Move ignores an armed tool; Release arms it
        // again.
        state.zoomArmed = false;
        state.band = 1;
        state.bandAnchor = at;
    }
    if (state.drag) state.dragStart = at;
    if (button == MouseButton::Left && state.pointer) {
        out.showReadout = true;
        out.readout = ReadoutText(at, view);
        out.at = at;
    }
    return out;
}

MoveOutcome PlotTools::Move(PlotPoint at) {
    MoveOutcome out;
    if (state.zoomArmed || state.band == 0) return out;
    state.band = 2;
    state.bandCorner = at;
    out.band = true;
    out.from = state.bandAnchor;
    out.to = at;
    return out;
}

ReleaseOutcome PlotTools::Release(MouseButton /*button*/, PlotPoint at, PlotView& view) {
    ReleaseOutcome out;
    out.hideReadout = state.pointer;
    PlotPoint a = state.bandAnchor, b = at;
    if (a.x > b.x) std::swap(a.x, b.x);
    if (a.y > b.y) std::swap(a.y, b.y);
    out.eraseBand = state.band == 2;

    const PlotView old = view;
    const double w = old.Width(), h = old.Height();
    if (state.band != 0) {
        state.zoomArmed = true;
        state.band = 0;
        // Picture y grows downward, so the larger y gives the lower bound: in a view from 0 to 10,
        // picture y 2 to 5 becomes data 5 to 8.
        PlotView box{a.x, b.x, old.ymin + old.ymax - b.y, old.ymin + old.ymax - a.y};
        const double cx = (box.xmin + box.xmax) / 2, cy = (box.ymin + box.ymax) / 2;
        if (state.zoomOut) {
            // Only the box's centre counts here; its size does not change the zoom.
            view = {cx - w, cx + w, cy - h, cy + h};
        } else if (box.xmin == box.xmax || box.ymin == box.ymax) {
            view = {cx - w / 4, cx + w / 4, cy - h / 4, cy + h / 4};
        } else {
            view = box;
        }
    } else if (state.pan) {
        // With y from 0 to 10, a release at picture y 2 means data 8: dy is 3 and the view becomes
        // 3 to 13.
        const double dx = at.x - (old.xmin + w / 2), dy = (old.ymin + h / 2) - at.y;
        view = {old.xmin + dx, old.xmax + dx, old.ymin + dy, old.ymax + dy};
    } else if (state.drag) {
        const double across = at.x - state.dragStart.x;
        const double dx = dragAcross == DragAcross::ByTravel ? across : -across,
                     dy = at.y - state.dragStart.y;
        view = {old.xmin + dx, old.xmax + dx, old.ymin + dy, old.ymax + dy};
    }
    out.viewChanged = !(view == old);
    return out;
}

std::string ReadoutText(PlotPoint at, const PlotView& view) {
    return "( " + ReadoutNumber(at.x) + " , " + ReadoutNumber(view.ymin + view.ymax - at.y) + " )";
}

}  // namespace korva
