#include <gtest/gtest.h>

#include "network/ElementTree.h"

namespace korva {
namespace {

struct Rect {
    double left, top, right, bottom;
};

void ExpectView(const SchematicView& v, Rect r) {
    EXPECT_DOUBLE_EQ(v.ViewLeft, r.left);
    EXPECT_DOUBLE_EQ(v.ViewTop, r.top);
    EXPECT_DOUBLE_EQ(v.ViewRight, r.right);
    EXPECT_DOUBLE_EQ(v.ViewBottom, r.bottom);
}

// A view whose icons are 6 units square at the scale of a window just loaded.
SchematicView SixUnitIcons() {
    SchematicView v;
    v.Reset();
    v.PictureWidthPx = 100;
    v.PictureHeightPx = 100;
    v.IconPx = 6;
    return v;
}

TEST(SchematicView, FramingTheRootAloneAddsTheMinimumSizeAndTheMargins) {
    ElementTree tree;
    tree.LoadWindowState();
    SchematicView v = SixUnitIcons();
    v.Frame(tree);
    ExpectView(v, {23, 46, 83, 108});
    EXPECT_DOUBLE_EQ(v.ScaleLeft, 11);
    EXPECT_DOUBLE_EQ(v.ScaleTop, 33.6);
    EXPECT_DOUBLE_EQ(v.ScaleRight, 95);
    EXPECT_DOUBLE_EQ(v.ScaleBottom, 120);
    EXPECT_EQ(v.Tool(), ViewTool::Pointer);
    EXPECT_FALSE(v.ZoomBoxReady);
}

struct ZoomCase {
    const char* what;
    int tool;  // 1 zoom in, 2 zoom out, 3 pan
    double x0, y0, x1, y1;
    Rect view;
};

TEST(SchematicView, ZoomAndPanMoveTheViewRectangle) {
    const ZoomCase cases[] = {
        {"zoom in by a click", 1, 50, 50, 50, 50, {15, 15, 85, 85}},
        {"zoom in to a box", 1, 20, 30, 60, 90, {20, 30, 60, 90}},
        {"a box 1.5 units wide is a click", 1, 10, 10, 11.5, 40, {15, 15, 85, 85}},
        {"zoom out by a click", 2, 70, 70, 70, 70, {-15, -15, 115, 115}},
        {"zoom out around a box", 2, 20, 30, 40, 50, {-35, -25, 95, 105}},
        {"pan to a click", 3, 70, 20, 70, 20, {20, -30, 120, 70}},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.what);
        SchematicView v = SixUnitIcons();
        if (c.tool == 1) v.ZoomInButton();
        if (c.tool == 2) v.ZoomOutButton();
        if (c.tool == 3) v.PanButton();
        v.MouseDown(1, c.x0, c.y0);
        v.MouseMove(1, (c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2);
        v.MouseMove(1, c.x1, c.y1);
        EXPECT_TRUE(v.MouseUp(1, c.x1, c.y1));
        ExpectView(v, c.view);
        // A zoom tool stays on for the next box.
        EXPECT_EQ(v.ZoomBoxReady, c.tool != 3);
    }
}

TEST(SchematicView, TheZoomBoxIsShownWhileTheButtonIsHeld) {
    SchematicView v = SixUnitIcons();
    v.ZoomInButton();
    EXPECT_FALSE(v.DefaultCursor);
    v.MouseDown(1, 10, 10);
    EXPECT_FALSE(v.ZoomBoxShown());
    v.MouseMove(1, 30, 40);
    EXPECT_TRUE(v.ZoomBoxShown());
    EXPECT_DOUBLE_EQ(v.ZoomCornerX, 30);
    v.MouseUp(1, 30, 40);
    EXPECT_FALSE(v.ZoomBoxShown());
    // Without a tool the picture takes no mouse.
    v.PointerButton();
    EXPECT_FALSE(v.MouseUp(1, 80, 80));
    EXPECT_TRUE(v.DefaultCursor);
}

TEST(SchematicView, DraggingShiftsTheViewAgainstTheMouse) {
    SchematicView v = SixUnitIcons();
    v.DragButton();
    v.MouseDown(1, 40, 40);
    v.MouseMove(1, 45, 38);
    ExpectView(v, {-5, 2, 95, 102});
    EXPECT_DOUBLE_EQ(v.DragLastX, 45);
    // Moves without the left button do nothing.
    v.MouseMove(0, 60, 60);
    ExpectView(v, {-5, 2, 95, 102});
}

TEST(SchematicView, ScalingIgnoresFarViewValuesAndKeepsAMinimumSize) {
    SchematicView v = SixUnitIcons();
    v.ViewLeft = 40000;
    v.ViewRight = 10;
    v.ViewTop = 0;
    v.ViewBottom = 10;
    v.ScalePicture();
    // Left reads 0; the 10-unit rectangle is widened to 50 before the margins.
    EXPECT_DOUBLE_EQ(v.ScaleLeft, -10);
    EXPECT_DOUBLE_EQ(v.ScaleRight, 20);
    EXPECT_DOUBLE_EQ(v.ScaleTop, -10);
    EXPECT_DOUBLE_EQ(v.ScaleBottom, 20);
    // The view rectangle itself keeps what it was given.
    EXPECT_DOUBLE_EQ(v.ViewLeft, 40000);
    // A window made smaller than its tool bar leaves the picture one pixel, never less.
    v.Resize(-10, 0);
    EXPECT_DOUBLE_EQ(v.PictureWidthPx, 1);
    EXPECT_DOUBLE_EQ(v.PictureHeightPx, 1);
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.5), 2);
    EXPECT_DOUBLE_EQ(RoundHalfEven(3.5), 4);
    EXPECT_DOUBLE_EQ(RoundHalfEven(-2.5), -2);
}

TEST(SchematicView, LinesRunFromBelowAnIconToJustAboveItsDownstreamIcon) {
    ElementTree tree;
    tree.LoadWindowState();
    tree.view = SixUnitIcons();
    tree.AddElement(kSubwatershed);
    std::vector<LineSegment> lines = tree.view.Lines(tree);
    ASSERT_EQ(lines.size(), 1u);
    // Upstream icon at (50, 60), downstream at (50, 80), icons 6 units square.
    EXPECT_DOUBLE_EQ(lines[0].x1, 53);
    EXPECT_DOUBLE_EQ(lines[0].y1, 65);
    EXPECT_DOUBLE_EQ(lines[0].x2, 53);
    EXPECT_DOUBLE_EQ(lines[0].y2, 80);
    // Pixels and units convert both ways at the current scale.
    EXPECT_DOUBLE_EQ(tree.view.ToUnitX(tree.view.ToPxX(37.5)), 37.5);
}

}  // namespace
}  // namespace korva
