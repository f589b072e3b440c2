#include <gtest/gtest.h>

#include "plots/ElevationSeriesPlot.h"
#include "screens/GridModel.h"
#include "services/ColorList.h"
#include "support/FakeServices.h"

namespace korva {
namespace {

// A structure table grid: rows of elevation and the four quantities ("" leaves a cell empty).
GridModel Table(int cols, std::initializer_list<std::vector<const char*>> rows) {
    GridModel g(21, cols);
    int r = 1;
    for (const auto& row : rows) {
        int c = 1;
        for (const char* text : row)
            g.SetText(r, c++, text);
        ++r;
    }
    return g;
}

struct ItemState {
    bool enabled, checked;
};

void ExpectItems(const ElevationSeriesPlot& plot, std::array<ItemState, 4> expected) {
    for (std::size_t s = 0; s < 4; ++s) {
        EXPECT_EQ(plot.series[s].enabled, expected[s].enabled) << "item " << s + 1;
        EXPECT_EQ(plot.series[s].checked, expected[s].checked) << "item " << s + 1;
    }
}

TEST(StructureTablePlot, ReadsEachQuantityAgainstTheElevations) {
    StructureTablePlot plot;
    plot.LoadStructureData(Table(6, {{"100", "0", "0", "0", "0"},
                                     {"101", "5", "", "2", ""},
                                     {"102", "9", "", "9", ""},
                                     {"", "12", "", "", ""},  // a value without an elevation
                                     {"104", "15", "", "30", ""},
                                     {"105", "20", "", "50", ""}}));
    EXPECT_EQ(plot.series[0].points.size(), 5u);
    EXPECT_DOUBLE_EQ(plot.series[0].points[3].x, 15);
    EXPECT_DOUBLE_EQ(plot.series[0].points[3].y, 104);
    // Surface area is checked and shown first; a column of one value offers no item.
    ExpectItems(plot, {{{true, true}, {false, false}, {true, false}, {false, false}}});

    PlotView v;
    ASSERT_TRUE(plot.FindMinMax(v));
    EXPECT_EQ(v, (PlotView{0, 20, 100, 105}));
    // Another item: only that series, re-framed.
    plot.Check(2);
    ASSERT_TRUE(plot.FindMinMax(v));
    EXPECT_EQ(v, (PlotView{0, 50, 100, 105}));
}

TEST(StructureTablePlot, TheFirstSeriesOfTwoPointsIsChecked) {
    StructureTablePlot plot;
    // Five columns: no auxiliary-spillway discharge; surface area of one value.
    plot.LoadStructureData(
        Table(5, {{"100", "3", "0", ""}, {"101", "", "10", ""}, {"102", "", "25", ""}}));
    ExpectItems(plot, {{{false, false}, {true, true}, {false, false}, {false, false}}});
}

TEST(StructureTablePlot, NoSeriesOfTwoPointsShowsAnEmptyFrame) {
    StructureTablePlot plot;
    plot.LoadStructureData(Table(6, {{"100", "3", "", "", ""}}));
    EXPECT_EQ(plot.Checked(), -1);
    PlotView v;
    EXPECT_TRUE(plot.FindMinMax(v));
    EXPECT_TRUE(v.Degenerate());

    ColorList colors;
    test::FakeMessages messages;
    PlotEngine engine;
    PlotScene scene;
    EXPECT_EQ(engine.Redraw(plot, colors, messages, scene), PlotEngine::Redrawn::Drawn);
    // Frame and ticks, no X title; the Y title stands down the left side.
    bool elevationLetter = false, xTitle = false;
    for (const SceneItem& item : scene.items) {
        if (item.text == "E") elevationLetter = true;
        if (item.text.find("(acres)") != std::string::npos) xTitle = true;
    }
    EXPECT_TRUE(elevationLetter);
    EXPECT_FALSE(xTitle);

    StructureTablePlot empty;
    empty.LoadStructureData(Table(6, {}));
    EXPECT_FALSE(empty.FindMinMax(v));
}

TEST(ReachSectionPlot, EveryRowWithAnElevationIsAPoint) {
    ReachSectionPlot plot;
    // Rows 1, 2 and 4; row 2 without a discharge plots at 0.
    plot.LoadReachGraphData(Table(6, {{"100", "0", "0", "5", ".01"},
                                      {"101", "", "20", "8", ".01"},
                                      {"", "", "", "", ""},
                                      {"103", "400", "90", "30", ".02"}}),
                            false);
    ASSERT_EQ(plot.series[0].points.size(), 3u);
    EXPECT_DOUBLE_EQ(plot.series[0].points[1].x, 0);
    EXPECT_DOUBLE_EQ(plot.series[0].points[2].y, 103);
    // Top width and slope are not read without Muskingum-Cunge, and not offered.
    EXPECT_TRUE(plot.series[2].points.empty());
    plot.Activate(false);
    ExpectItems(plot, {{{true, true}, {true, false}, {false, false}, {false, false}}});

    plot.LoadReachGraphData(
        Table(6, {{"100", "0", "0", "5", ".01"}, {"101", "10", "20", "8", ".01"}}), true);
    plot.Activate(true);
    plot.Check(3);
    PlotView v;
    ASSERT_TRUE(plot.FindMinMax(v));
    EXPECT_EQ(v, (PlotView{0.01, 0.01, 100, 101}));
    // The method changed back: the checked slope gives way to the discharge.
    plot.Activate(false);
    EXPECT_EQ(plot.Checked(), 0);
}

TEST(ReachSectionPlot, OneRowPlotsOnePointInAWidenedView) {
    ReachSectionPlot plot;
    plot.LoadReachGraphData(Table(4, {{"812.5", "40", "12"}}), false);
    ColorList colors;
    test::FakeMessages messages;
    PlotEngine engine;
    PlotScene scene;
    EXPECT_EQ(engine.Redraw(plot, colors, messages, scene), PlotEngine::Redrawn::Drawn);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_LT(engine.view.Width(), 0.01);
    EXPECT_LE(engine.view.ymin, 812.5);
    EXPECT_GE(engine.view.ymax, 812.5);
    // No elevation at all: nothing to plot.
    ReachSectionPlot empty;
    empty.LoadReachGraphData(Table(4, {}), false);
    PlotView v;
    EXPECT_FALSE(empty.FindMinMax(v));
}

}  // namespace
}  // namespace korva
