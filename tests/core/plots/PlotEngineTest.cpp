#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "plots/PlotEngine.h"
#include "services/ColorList.h"
#include "support/FakeServices.h"

namespace korva {
namespace {

class LineSource : public PlotSource {
  public:
    std::vector<PlotPoint> points;
    bool fail = false;
    int extentsAsked = 0;
    bool FindMinMax(PlotView& view) override {
        ++extentsAsked;
        if (points.empty()) return false;
        view = {points[0].x, points[0].x, points[0].y, points[0].y};
        for (const PlotPoint& p : points) {
            view.xmin = std::min(view.xmin, p.x);
            view.xmax = std::max(view.xmax, p.x);
            view.ymin = std::min(view.ymin, p.y);
            view.ymax = std::max(view.ymax, p.y);
        }
        return true;
    }
    void DrawGraph(SceneBuilder& picture, const PlotFrame& frame) override {
        if (fail) throw std::runtime_error("Overflow");
        for (std::size_t i = 1; i < points.size(); ++i)
            picture.ClippedSegment(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y,
                                   frame.view, false);
    }
    void DrawLabel(SceneBuilder& picture, const PlotFrame& frame) override {
        DrawStandardAxisTitles(picture, "Distance (ft)", "Elevation (ft)",
                               frame.Color(kColorForeground), {6, false});
    }
    std::string Title() const override { return "Profile"; }
};

const SceneItem* FindText(const PlotScene& scene, const std::string& text) {
    for (const SceneItem& item : scene.items)
        if (item.kind == SceneItem::Kind::Text && item.text == text) return &item;
    return nullptr;
}

std::vector<std::string> Texts(const PlotScene& scene) {
    std::vector<std::string> out;
    for (const SceneItem& item : scene.items)
        if (item.kind == SceneItem::Kind::Text) out.push_back(item.text);
    return out;
}

class PlotEngineTest : public testing::Test {
  protected:
    ColorList colors;
    test::FakeMessages messages;
    LineSource source;
    PlotEngine engine;
    PlotScene scene;
};

TEST_F(PlotEngineTest, AZeroViewTakesTheDataExtentsRoundedToWholeTicks) {
    source.points = {{0, 3}, {47, 12}};
    ASSERT_EQ(engine.Redraw(source, colors, messages, scene), PlotEngine::Redrawn::Drawn);
    EXPECT_EQ(engine.view, (PlotView{0, 50, 3, 12}));
    EXPECT_EQ(scene.background, colors.Color(kColorBackground));
    // Title, tick numbers at every whole interval, axis titles.
    const SceneItem* title = FindText(scene, "Profile");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->align, TextAlign::Center);
    EXPECT_EQ(title->baseline, TextBaseline::Bottom);
    EXPECT_EQ(title->font, (PlotFont{12, true}));
    EXPECT_NE(FindText(scene, " 50"), nullptr);
    EXPECT_NE(FindText(scene, " 12"), nullptr);
    EXPECT_NE(FindText(scene, "Distance (ft)"), nullptr);
    // "Elevation" one letter under another, then "(ft)" on one line.
    const SceneItem* e = FindText(scene, "E");
    const SceneItem* ft = FindText(scene, "(ft)");
    ASSERT_NE(e, nullptr);
    ASSERT_NE(ft, nullptr);
    EXPECT_DOUBLE_EQ(e->y1, 58 - 3.5 * 9);
    EXPECT_DOUBLE_EQ(ft->y1, 26.5 + 3.5 * 9.7);
    EXPECT_DOUBLE_EQ(ft->x1, 2.5);
    // The mouse works in the data scale: 1.2/5 of the width left of the frame.
    EXPECT_DOUBLE_EQ(scene.finalScale.left, -12);
    EXPECT_DOUBLE_EQ(scene.finalScale.right, 60);
    EXPECT_NEAR(scene.finalScale.top, 3 - 9 / 9.5, 1e-12);
}

TEST_F(PlotEngineTest, NothingToPlotLeavesThePictureAsItWas) {
    source.points = {{0, 0}, {10, 10}};
    engine.Redraw(source, colors, messages, scene);
    const std::size_t drawn = scene.items.size();
    source.points.clear();
    engine.view = {};
    EXPECT_EQ(engine.Redraw(source, colors, messages, scene), PlotEngine::Redrawn::Nothing);
    EXPECT_EQ(scene.items.size(), drawn);

    // The hydrograph window's picture is cleared instead.
    engine.style.clearWhenEmpty = true;
    EXPECT_EQ(engine.Redraw(source, colors, messages, scene), PlotEngine::Redrawn::Nothing);
    EXPECT_TRUE(scene.items.empty());
    // ... also when all values are equal on an axis.
    source.points = {{0, 5}, {10, 5}};
    EXPECT_EQ(engine.Redraw(source, colors, messages, scene), PlotEngine::Redrawn::Nothing);
    EXPECT_TRUE(scene.items.empty());
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PlotEngineTest, AKeptViewStaysAndOnlyAZeroViewAsksForTheExtents) {
    source.points = {{0, 0}, {100, 100}};
    engine.view = {20, 40, 30, 45};
    engine.Redraw(source, colors, messages, scene);
    EXPECT_EQ(source.extentsAsked, 0);
    EXPECT_EQ(engine.view, (PlotView{20, 40, 30, 46}));  // rounded to whole intervals of 2
    // A degenerate view with a nonzero X bound is widened, not refitted.
    engine.view = {30, 30, 30, 30};
    engine.Redraw(source, colors, messages, scene);
    EXPECT_EQ(source.extentsAsked, 1);
    EXPECT_NEAR(engine.view.xmin, 30, 0.01);
    EXPECT_LT(engine.view.Width(), 0.01);
}

TEST_F(PlotEngineTest, OnePointNearAThousandFeetDraws) {
    source.points = {{5, 1000.004}};
    EXPECT_EQ(engine.Redraw(source, colors, messages, scene), PlotEngine::Redrawn::Drawn);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_NE(FindText(scene, " 1000"), nullptr);
}

TEST_F(PlotEngineTest, AFailedRoundingWarnsAndDrawsTheLastGoodView) {
    source.points = {{0, 0}, {50, 50}};
    engine.Redraw(source, colors, messages, scene);
    engine.view = {0, std::numeric_limits<double>::infinity(), 0, 10};
    EXPECT_EQ(engine.Redraw(source, colors, messages, scene), PlotEngine::Redrawn::Drawn);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Warning");
    EXPECT_EQ(messages.shown[0].text, "Scaling error, unable to draw graph.");
    EXPECT_EQ(engine.view, (PlotView{0, 50, 0, 50}));

    // The very first rounding failing leaves nothing to draw in: no frame, no ticks.
    PlotEngine fresh;
    PlotScene empty;
    fresh.view = {1, std::numeric_limits<double>::quiet_NaN(), 0, 1};
    EXPECT_EQ(fresh.Redraw(source, colors, messages, empty), PlotEngine::Redrawn::Unscaled);
    EXPECT_TRUE(empty.items.empty());
}

TEST_F(PlotEngineTest, ADrawingFailureIsReportedAndTheRestStays) {
    source.points = {{0, 0}, {50, 50}};
    source.fail = true;
    EXPECT_EQ(engine.Redraw(source, colors, messages, scene), PlotEngine::Redrawn::Drawn);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].title, "Error Message");
    EXPECT_EQ(messages.shown[0].text, "Draw Graph Error: Overflow");
    EXPECT_NE(FindText(scene, " 50"), nullptr);
}

TEST_F(PlotEngineTest, TheMirroredViewCountsItsNumbersFromTheOtherEnd) {
    source.points = {{0, 0}, {40, 10}};
    engine.style.mirrored = true;
    engine.Redraw(source, colors, messages, scene);
    // View 0-40 by 0-10: the X tick at 0 shows 40, the Y tick at 0 shows 10.
    const std::vector<std::string> texts = Texts(scene);
    ASSERT_GT(texts.size(), 8u);
    EXPECT_EQ(texts[1], " 10");  // the first Y tick, at 0
    EXPECT_EQ(texts[7], " 40");  // the first X tick, at 0, after the six Y ticks
    EXPECT_EQ(scene.finalScale, MirroredDataScale(engine.view, engine.style.margins));
    EXPECT_GT(scene.finalScale.left, scene.finalScale.right);
}

TEST_F(PlotEngineTest, TheSeriesMayLieBeneathTheFrame) {
    source.points = {{0, 0}, {50, 50}};
    engine.style.seriesBeneathFrame = true;
    engine.Redraw(source, colors, messages, scene);
    // The series' line comes right after the title, before the frame's first side.
    ASSERT_GT(scene.items.size(), 2u);
    EXPECT_EQ(scene.items[0].text, "Profile");
    EXPECT_EQ(scene.items[1].kind, SceneItem::Kind::Line);
    EXPECT_DOUBLE_EQ(scene.items[1].x1, 0);
    EXPECT_DOUBLE_EQ(scene.items[1].y1, 50);  // the point (0, 0) drawn upright at ymin + ymax - 0
}

// What a result page needs beyond the plain engine: a title of its own and its left bound
// moved back to the data's first station after the rounding.
class PageSource : public LineSource {
  public:
    void DrawTitle(SceneBuilder& picture, const PlotFrame&, const PlotStyle& style) override {
        picture.SetColor(RgbColor(255, 0, 0));
        picture.SetFont(style.titleFont);
        picture.Text(50, style.titleFoot, "PAGE - Error, Check Output!", TextAlign::Center,
                     TextBaseline::Bottom);
    }
    void AfterScaling(PlotView& view, const PlotView& before) override {
        view.xmin = std::trunc(before.xmin);
    }
};

TEST_F(PlotEngineTest, AWindowMayDrawItsOwnTitleAndSetTheRoundedView) {
    PageSource page;
    page.points = {{-150.5, 0}, {40, 10}};
    engine.Redraw(page, colors, messages, scene);
    EXPECT_DOUBLE_EQ(engine.view.xmin, -150);
    const SceneItem* title = FindText(scene, "PAGE - Error, Check Output!");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->color, RgbColor(255, 0, 0));
    EXPECT_EQ(FindText(scene, "Profile"), nullptr);
}

}  // namespace
}  // namespace korva
