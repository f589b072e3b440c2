#include <gtest/gtest.h>

#include "plots/PlotTools.h"

namespace korva {
namespace {

struct ChooseCase {
    PlotTool tool;
    ToolState before;
    bool zoomArmed, zoomOut;
    bool pan, drag, pointer;
    PlotCursor cursor;
};

ToolState AllOn() {
    ToolState s;
    s.zoomArmed = s.zoomOut = s.pan = s.drag = s.pointer = true;
    s.band = 2;
    return s;
}

TEST(PlotTools, EachToolSetsItsFlags) {
    const ChooseCase cases[] = {
        // Frame keeps the pointer read-out and the zoom direction.
        {PlotTool::Frame, AllOn(), false, true, false, false, true, PlotCursor::Default},
        {PlotTool::ZoomIn, AllOn(), true, false, false, false, false, PlotCursor::ZoomIn},
        {PlotTool::ZoomOut, ToolState{}, true, true, false, false, false, PlotCursor::ZoomOut},
        {PlotTool::Drag, AllOn(), false, true, false, true, false, PlotCursor::Drag},
        {PlotTool::Pan, AllOn(), false, true, true, false, false, PlotCursor::Pan},
        {PlotTool::Pointer, AllOn(), false, false, false, false, true, PlotCursor::Default},
    };
    for (const ChooseCase& c : cases) {
        PlotTools tools;
        tools.state = c.before;
        EXPECT_EQ(tools.Choose(c.tool), c.cursor) << static_cast<int>(c.tool);
        const ToolState& s = tools.state;
        EXPECT_EQ(s.zoomArmed, c.zoomArmed) << static_cast<int>(c.tool);
        EXPECT_EQ(s.zoomOut, c.zoomOut) << static_cast<int>(c.tool);
        EXPECT_EQ(s.band, 0) << static_cast<int>(c.tool);
        EXPECT_EQ(s.pan, c.pan) << static_cast<int>(c.tool);
        EXPECT_EQ(s.drag, c.drag) << static_cast<int>(c.tool);
        EXPECT_EQ(s.pointer, c.pointer) << static_cast<int>(c.tool);
    }
}

// Picture coordinates: y grows downward, the data value is ymin + ymax - y.
struct GestureCase {
    const char* name;
    PlotTool tool;
    PlotPoint press;
    std::vector<PlotPoint> moves;
    PlotPoint release;
    PlotView after;
};

TEST(PlotTools, GesturesChangeTheView) {
    const PlotView start{0, 100, 0, 50};
    const GestureCase cases[] = {
        // A click halves the view around the clicked point (picture y 10 is data 40).
        {"zoom in click", PlotTool::ZoomIn, {20, 10}, {}, {20, 10}, {-5, 45, 27.5, 52.5}},
        {"zoom in box", PlotTool::ZoomIn, {10, 5}, {{30, 20}}, {40, 25}, {10, 40, 25, 45}},
        // The same box from its lower right corner to its upper left one.
        {"zoom in box backwards",
         PlotTool::ZoomIn,
         {40, 25},
         {{20, 10}},
         {10, 5},
         {10, 40, 25, 45}},
        // A box without height counts as a click at its centre.
        {"zoom in flat box",
         PlotTool::ZoomIn,
         {10, 20},
         {{20, 20}},
         {30, 20},
         {-5, 45, 17.5, 42.5}},
        {"zoom out click", PlotTool::ZoomOut, {20, 10}, {}, {20, 10}, {-80, 120, -10, 90}},
        // Pan at the right edge moves the view right by half its width.
        {"pan", PlotTool::Pan, {100, 25}, {}, {100, 25}, {50, 150, 0, 50}},
        // The pointer moves right and up by 10: the view moves 10 to the right and 10 down in
        // data values, so the drawing goes against the pointer across and with it upwards.
        {"drag", PlotTool::Drag, {10, 100}, {{15, 95}}, {20, 90}, {10, 110, -10, 40}},
        {"pointer", PlotTool::Pointer, {20, 10}, {{30, 30}}, {40, 40}, {0, 100, 0, 50}},
    };
    for (const GestureCase& c : cases) {
        PlotTools tools;
        tools.Choose(c.tool);
        PlotView v = start;
        tools.Press(MouseButton::Left, c.press, v);
        for (const PlotPoint& m : c.moves)
            tools.Move(m);
        tools.Release(MouseButton::Left, c.release, v);
        EXPECT_DOUBLE_EQ(v.xmin, c.after.xmin) << c.name;
        EXPECT_DOUBLE_EQ(v.xmax, c.after.xmax) << c.name;
        EXPECT_DOUBLE_EQ(v.ymin, c.after.ymin) << c.name;
        EXPECT_DOUBLE_EQ(v.ymax, c.after.ymax) << c.name;
    }
}

TEST(PlotTools, ADragAgainstTheTravelTakesTheDrawingAlongBothWays) {
    PlotTools tools;
    tools.dragAcross = DragAcross::AgainstTravel;
    tools.Choose(PlotTool::Drag);
    PlotView v{0, 100, 0, 50};
    tools.Press(MouseButton::Left, {10, 100}, v);
    EXPECT_TRUE(tools.Release(MouseButton::Left, {20, 90}, v).viewChanged);
    EXPECT_EQ(v, (PlotView{-10, 90, -10, 40}));
}

TEST(PlotTools, TheZoomToolStaysArmedForTheNextClick) {
    PlotTools tools;
    tools.Choose(PlotTool::ZoomIn);
    PlotView v{0, 100, 0, 100};
    tools.Press(MouseButton::Left, {50, 50}, v);
    tools.Release(MouseButton::Left, {50, 50}, v);
    EXPECT_TRUE(tools.state.zoomArmed);
    tools.Press(MouseButton::Left, {50, 50}, v);
    tools.Release(MouseButton::Left, {50, 50}, v);
    EXPECT_EQ(v, (PlotView{37.5, 62.5, 37.5, 62.5}));
}

TEST(PlotTools, TheRubberBandFollowsThePointerOnlyDuringAZoom) {
    PlotTools tools;
    tools.Choose(PlotTool::ZoomIn);
    PlotView v{0, 10, 0, 10};
    EXPECT_FALSE(tools.Move({1, 1}).band);  // armed, not pressed
    tools.Press(MouseButton::Left, {2, 2}, v);
    EXPECT_EQ(tools.state.band, 1);
    const MoveOutcome m = tools.Move({5, 6});
    EXPECT_TRUE(m.band);
    EXPECT_EQ(m.from, (PlotPoint{2, 2}));
    EXPECT_EQ(m.to, (PlotPoint{5, 6}));
    EXPECT_EQ(tools.state.band, 2);
    const ReleaseOutcome r = tools.Release(MouseButton::Left, {5, 6}, v);
    EXPECT_TRUE(r.eraseBand);
    EXPECT_TRUE(r.viewChanged);
    EXPECT_EQ(tools.state.band, 0);

    PlotTools pan;
    pan.Choose(PlotTool::Pan);
    pan.Press(MouseButton::Left, {2, 2}, v);
    EXPECT_FALSE(pan.Move({3, 3}).band);
}

TEST(PlotTools, ThePointerReadsOutWhileTheLeftButtonIsHeld) {
    PlotTools tools;
    tools.Choose(PlotTool::Pointer);
    const PlotView v{0, 100, 1000, 1010};
    PressOutcome p = tools.Press(MouseButton::Left, {12.349, 1004.5}, v);
    EXPECT_TRUE(p.showReadout);
    // The data value is 1000 + 1010 - 1004.5 = 1005.5.
    EXPECT_EQ(p.readout, "( 12.34 , 1005.5 )");
    EXPECT_FALSE(tools.Press(MouseButton::Right, {1, 1}, v).showReadout);
    PlotView same = v;
    const ReleaseOutcome r = tools.Release(MouseButton::Left, {12, 1004}, same);
    EXPECT_TRUE(r.hideReadout);
    EXPECT_FALSE(r.viewChanged);

    // Frame leaves the read-out working.
    tools.Choose(PlotTool::Frame);
    EXPECT_TRUE(tools.Press(MouseButton::Left, {1, 1005}, v).showReadout);
}

}  // namespace
}  // namespace korva
