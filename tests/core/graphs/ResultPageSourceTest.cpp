// Result pages drawn by the plot engine: the page scale and its band, the title of a run with
// errors, the cross section's first station, the page's own drawing order, and the rounding
// that fails before any rounding succeeded.
#include <gtest/gtest.h>

#include <cmath>

#include "core/graphs/GraphFixtures.h"
#include "graphs/ResultPageSource.h"
#include "services/ColorList.h"
#include "support/FakeServices.h"

namespace korva::test {
namespace {

using namespace graphs;

class ResultPageSourceTest : public testing::Test {
  protected:
    ResultPageSourceTest() : run(RunOf(StandInControlFile())), files(LoadRunGraphFiles(StandInControlFile())) {
        run.errorCount = 0;
    }
    // The page drawn in its data's extents.
    PlotEngine::Redrawn Draw(int graph) {
        source.page = BuildGraphPage(graph, files, run);
        engine.view = {};
        scene = {};
        return engine.Redraw(source, colors, messages, scene);
    }
    // Where an item of a kind and a text, or a line along the frame's left side, stands.
    std::vector<std::size_t> FrameLeftSides() const {
        std::vector<std::size_t> at;
        const PlotView& v = engine.view;
        for (std::size_t i = 0; i < scene.items.size(); ++i) {
            const SceneItem& item = scene.items[i];
            if (item.kind == SceneItem::Kind::Line && item.x1 == v.xmin && item.x2 == v.xmin && item.y1 == v.ymin &&
                item.y2 == v.ymax)
                at.push_back(i);
        }
        return at;
    }
    std::size_t LastOf(SceneItem::Kind kind, int color) const {
        std::size_t last = 0;
        for (std::size_t i = 0; i < scene.items.size(); ++i)
            if (scene.items[i].kind == kind && scene.items[i].color == color) last = i;
        return last;
    }
    const SceneItem* Text(const std::string& text) const {
        for (const SceneItem& item : scene.items)
            if (item.kind == SceneItem::Kind::Text && item.text == text) return &item;
        return nullptr;
    }

    GraphRun run;
    RunGraphFiles files;
    ColorList colors;
    FakeMessages messages;
    PlotEngine engine{ResultPageStyle()};
    ResultPageSource source;
    PlotScene scene;
};

TEST_F(ResultPageSourceTest, ThePageScaleHasTheMarginsAndTheBandOfThePage) {
    ASSERT_EQ(Draw(1), PlotEngine::Redrawn::Drawn);
    const PlotView v = engine.view;
    const double w = v.Width(), h = v.Height();
    EXPECT_EQ(scene.finalScale, (PictureScale{v.xmin - 1.2 / 5 * w, v.ymin - h / 10, v.xmax + w / 5, v.ymax + 0.36 * h}));
    EXPECT_EQ(scene.background, colors.Color(kColorBackground));
    // The title centred above the plot, 16 points, in the foreground colour; the axis titles.
    const SceneItem* title = Text("Principal Spillway Hydrograph");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.points, 16);
    EXPECT_EQ(title->color, colors.Color(kColorForeground));
    EXPECT_EQ(title->align, TextAlign::Center);
    EXPECT_DOUBLE_EQ(title->y1, 7.0);
    const SceneItem* xTitle = Text("Time (hrs)");
    ASSERT_NE(xTitle, nullptr);
    EXPECT_DOUBLE_EQ(xTitle->x1, 45);
    EXPECT_DOUBLE_EQ(xTitle->y1, 81.5);
    ASSERT_NE(Text("(cfs)"), nullptr);

    // The erosion page with its material table: a band of 1.82 plot heights, the titles at
    // the same places against the plot.
    run.materialTableShown = true;
    run.materialRows = ReadMaterialTable(ReadRunFile(StandInControlFile(), "out"));
    ASSERT_EQ(Draw(2), PlotEngine::Redrawn::Drawn);
    const PlotView e = engine.view;
    EXPECT_DOUBLE_EQ(scene.finalScale.bottom, e.ymax + 1.82 * e.Height());
    EXPECT_DOUBLE_EQ(Text("Station (ft)")->y1, 81.5 / 2);
    EXPECT_DOUBLE_EQ(Text("Aux. Spillway Erosion")->y1, 3.5);
    EXPECT_NE(Text(" SHALE"), nullptr);
}

TEST_F(ResultPageSourceTest, ARunWithErrorsHasItsTitleInRedOnAWhitePicture) {
    run.errorCount = 1;
    ASSERT_EQ(Draw(9), PlotEngine::Redrawn::Drawn);
    EXPECT_EQ(scene.background, RgbColor(255, 255, 255));
    const SceneItem* title = Text("Principal Spillway Rating - Error, Check Output!");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->color, RgbColor(255, 0, 0));
}

TEST_F(ResultPageSourceTest, TheCrossSectionStartsAtItsFirstStation) {
    source.page = BuildGraphPage(12, files, run);
    ASSERT_TRUE(source.page);
    const double first = source.page->extents.xmin;
    ASSERT_EQ(Draw(12), PlotEngine::Redrawn::Drawn);
    EXPECT_EQ(engine.view.xmin, std::trunc(first));
    // The ticks count from there.
    EXPECT_NE(Text(TickNumber(std::trunc(first))), nullptr);
}

TEST_F(ResultPageSourceTest, EachPageDrawsInItsOwnOrder) {
    // The materials are filled before the frame and the ticks are drawn over them.
    ASSERT_EQ(Draw(8), PlotEngine::Redrawn::Drawn);
    const std::vector<std::size_t> sides = FrameLeftSides();
    ASSERT_EQ(sides.size(), 2u);
    EXPECT_GT(sides.back(), LastOf(SceneItem::Kind::FilledBox, colors.Color(11)));
    // The storm page puts its ticks over its curves.
    ASSERT_EQ(Draw(6), PlotEngine::Redrawn::Drawn);
    const std::size_t lastCurve = LastOf(SceneItem::Kind::Line, colors.Color(kColorInflowHydrograph));
    std::size_t lastTick = 0;
    for (std::size_t i = 0; i < scene.items.size(); ++i)
        if (scene.items[i].kind == SceneItem::Kind::Text && scene.items[i].text == " 0") lastTick = i;
    EXPECT_GT(lastTick, lastCurve);
    // Every other page: frame, ticks and titles once, under the curves.
    ASSERT_EQ(Draw(13), PlotEngine::Redrawn::Drawn);
    EXPECT_EQ(FrameLeftSides().size(), 1u);
}

TEST_F(ResultPageSourceTest, AViewThatCannotBeRoundedBeforeAnyRoundingDrawsNoTicks) {
    source.page = BuildGraphPage(13, files, run);
    engine.view = {1e17, 1e17 + 64, 0, 10};
    EXPECT_EQ(engine.Redraw(source, colors, messages, scene), PlotEngine::Redrawn::Unscaled);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Scaling error, unable to draw graph.");
    EXPECT_TRUE(scene.items.empty());
    // The next page in its data's extents draws as usual.
    EXPECT_EQ(Draw(13), PlotEngine::Redrawn::Drawn);
    EXPECT_GT(engine.intervalX, 0);
    EXPECT_GT(engine.intervalY, 0);
}

TEST_F(ResultPageSourceTest, APageWithoutDataIsNotDrawn) {
    source.page.reset();
    EXPECT_EQ(engine.Redraw(source, colors, messages, scene), PlotEngine::Redrawn::Nothing);
    EXPECT_TRUE(scene.items.empty());
}

}  // namespace
}  // namespace korva::test
