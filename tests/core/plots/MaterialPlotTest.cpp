/*
 * Checks the geometry behind the material boundary plot and then the plot itself. The free
 * functions decide whether two segments cross, find the first crossing among several lines, read
 * an elevation off a line and order lines from top to bottom. The fixture tests follow the order
 * of use: fill a MaterialStore, Read it into boundaries, Sort them, then frame or draw. Sort
 * returns an empty text and a plotting order when nothing crosses; otherwise it names two
 * materials and sets the view to the crossing.
 */
#include <gtest/gtest.h>

#include <set>

#include "elements/ElementStore.h"
#include "plots/MaterialPlot.h"
#include "services/ColorList.h"
#include "support/FakeServices.h"
#include "support/PlotData.h"

namespace korva {
namespace {

using test::Material;

struct CrossCase {
    const char* name;
    BoundarySegment a, b;
    bool crosses;
};

TEST(SegmentsCross, TouchingSharingAndParallelSegmentsDoNotCross) {
    // To cross, a line must pass from one side of the other to the opposite side; contact alone is
    // not enough. With equal start stations, the first line is 2 above at station 0 and 10 below
    // at station 10, hence a crossing.
    const CrossCase cases[] = {
        {"an X", {{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, true},
        {"a shared end point", {{0, 0}, {10, 10}}, {{10, 10}, {20, 0}}, false},
        {"a common start", {{0, 5}, {10, 10}}, {{0, 5}, {10, 0}}, false},
        // The first pair of equal stations decides: starts at 0 with different elevations.
        {"equal start stations apart", {{0, 6}, {10, 0}}, {{0, 4}, {10, 10}}, true},
        {"touching at an end point", {{0, 0}, {10, 10}}, {{5, 5}, {15, 0}}, false},
        {"touching within tolerance", {{0, 0}, {10, 10}}, {{5.0005, 5.00002}, {15, 12}}, false},
        {"collinear overlap", {{0, 0}, {10, 10}}, {{5, 5}, {15, 15}}, false},
        // Parallel and apart, around station 0 and elevation -1: never a crossing.
        {"parallel apart", {{-10, -2}, {10, 0}}, {{-10, -2.5}, {10, -0.5}}, false},
        {"a vertical step crossed", {{5, 0}, {5, 10}}, {{0, 5}, {10, 5}}, true},
        {"a vertical step beside", {{5, 0}, {5, 4}}, {{0, 5}, {10, 5}}, false},
        {"two steps at one station", {{5, 0}, {5, 10}}, {{5, 2}, {5, 8}}, false},
        {"apart", {{0, 0}, {10, 1}}, {{0, 5}, {10, 6}}, false},
    };
    for (const CrossCase& c : cases)
        EXPECT_EQ(SegmentsCross(c.a, c.b), c.crosses) << c.name;
}

TEST(FindCrossing, ComparesOnlySegmentsThatOverlapInStation) {
    // Station ranges that only touch are not compared, even where the lines would meet.
    const std::vector<BoundaryLine> touching{{{0, 0}, {10, 10}}, {{10, 0}, {20, 10}}};
    EXPECT_FALSE(FindCrossing(touching));
    // The first crossing: the lowest pair, segments from the left.
    const std::vector<BoundaryLine> lines{
        {{0, 10}, {10, 10}, {20, 10}}, {{0, 5}, {10, 5}, {20, 5}}, {{0, 0}, {10, 8}, {20, 12}}};
    const std::optional<LineCrossing> found = FindCrossing(lines);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->i, 0);
    EXPECT_EQ(found->j, 2);
    EXPECT_EQ(found->a.start, (PlotPoint{10, 10}));
    EXPECT_EQ(found->b.start, (PlotPoint{10, 8}));
    // One point or none takes part in no crossing, and the search ends.
    EXPECT_FALSE(FindCrossing({{{5, 5}}, {{0, 0}, {10, 10}}, {}}));
}

TEST(ElevationAt, InterpolatesBetweenThePointsAround) {
    const BoundaryLine line{{0, 10}, {10, 20}, {10.00005, 30}, {20, 30}};
    EXPECT_DOUBLE_EQ(ElevationAt(line, 5), 15);
    EXPECT_DOUBLE_EQ(ElevationAt(line, 0), 10);
    // -1 is the answer for a station outside the line, and also for a line without points.
    EXPECT_EQ(ElevationAt(line, -1), -1);
    EXPECT_EQ(ElevationAt(line, 21), -1);
    // A segment shorter than 0.0001 gives its right end.
    EXPECT_DOUBLE_EQ(ElevationAt(line, 10.00002), 30);
    EXPECT_DOUBLE_EQ(ElevationAt({{4, 7}}, 4), 7);
    EXPECT_EQ(ElevationAt({{4, 7}}, 5), -1);
    EXPECT_EQ(ElevationAt({}, 0), -1);
}

TEST(TopToBottomOrder, PutsTheHigherLineFirst) {
    const BoundaryLine low{{0, 0}, {20, 2}}, high{{0, 10}, {20, 12}}, middle{{0, 5}, {20, 6}};
    // The result holds indices into the argument: high is 1, middle 2 and low 0.
    EXPECT_EQ(TopToBottomOrder({low, high, middle}), (std::vector<int>{1, 2, 0}));
    // Lines beside each other keep their numbers' order.
    const BoundaryLine left{{0, 1}, {5, 1}}, right{{10, 100}, {20, 100}};
    EXPECT_EQ(TopToBottomOrder({left, right}), (std::vector<int>{0, 1}));
    // A line of one point is ordered by that point.
    EXPECT_EQ(TopToBottomOrder({low, {{10, 50}}}), (std::vector<int>{1, 0}));
}

class MaterialPlotTest : public testing::Test {
  protected:
    MaterialPlotTest() { store.StartElement(); }
    void Add(MaterialRecord r) {
        // Raised first because MaterialOrder is filled from index 1; the first material lands in
        // slot 12, the second in slot 11.
        ++store.MaterialCount;
        // Material n lives in slot 13 - n, to show that the order is followed.
        const int slot = 12 - store.MaterialCount + 1;
        store.MaterialOrder[static_cast<std::size_t>(store.MaterialCount)] = slot;
        store.MaterialRecords[static_cast<std::size_t>(slot)] = std::move(r);
    }
    MaterialStore store;
    MaterialPlot plot;
    PlotView view;
};

TEST_F(MaterialPlotTest, ReadsTheBoundariesInMaterialOrderWithoutGaps) {
    // A row with both cells blank is skipped, whereas a half-filled row makes the material
    // invalid, as the next test shows.
    Add(Material("CLAY", "HC123456", {{"0", "100"}, {"", ""}, {"50", "98"}}));
    Add(Material("ROCK", "", {{"0", "90"}, {"50", "85"}}));
    const MaterialPlot::ReadOutcome read = plot.Read(store);
    EXPECT_TRUE(read.invalid.empty());
    EXPECT_TRUE(read.noPoints.empty());
    ASSERT_EQ(plot.materials.size(), 2u);
    EXPECT_EQ(plot.materials[0].boundary, (BoundaryLine{{0, 100}, {50, 98}}));
    // The second text is cut to five characters for the legend.
    EXPECT_EQ(plot.LegendText(0), " CLAY (HC123)");
    EXPECT_EQ(plot.LegendText(1), " ROCK ()");
    EXPECT_EQ(plot.Sort(view), "");
    EXPECT_EQ(plot.plotOrder, (std::vector<int>{0, 1}));
}

TEST_F(MaterialPlotTest, ReportsAMaterialWithoutPointsOrWithTextThatIsNoNumber) {
    Add(Material("A", "", {}));
    Add(Material("B", "", {{"0", "1"}, {"5", "2"}}));
    Add(Material("C", "", {}));
    // A has no points either; of several such materials the last is named.
    EXPECT_EQ(plot.Read(store).noPoints, "Material C contains no coordinate information.");

    MaterialStore bad;
    bad.StartElement();
    // Drops the materials added so far, so the next Add starts again at material 1.
    store = bad;
    Add(Material("SAND", "", {{"0", "1"}, {"5", ""}}));
    EXPECT_EQ(plot.Read(store).invalid, "Material SAND contains invalid data.");
    store = bad;
    Add(Material("SILT", "", {{"x0", "1"}}));
    EXPECT_EQ(plot.Read(store).invalid, "Material SILT contains invalid data.");
}

TEST_F(MaterialPlotTest, CrossingBoundariesAreNamedAndShownCloseUp) {
    Add(Material("TOP", "", {{"0", "10"}, {"10", "10"}, {"20", "10"}}));
    Add(Material("MID", "", {{"0", "5"}, {"20", "5"}}));
    Add(Material("LOW", "", {{"0", "0"}, {"10", "8"}, {"20", "12"}}));
    plot.Read(store);
    // LOW crosses MID as well, yet the pair with the lowest numbers is reported.
    EXPECT_EQ(plot.Sort(view), "Unable to plot materials TOP and LOW due to line crossing error.");
    EXPECT_TRUE(plot.crossingFound);
    // The bounds of the two crossing segments, (10, 10) to (20, 10) and (10, 8) to (20, 12).
    EXPECT_EQ(view, (PlotView{10, 20, 8, 12}));

    // Only the two crossing boundaries are painted, each in its own colour.
    ColorList colors;
    test::FakeMessages messages;
    PlotEngine engine(MaterialPlotStyle());
    // Redraw keeps a view that is already set, so the close-up is drawn and not the full extents.
    engine.view = view;
    PlotScene scene;
    engine.Redraw(plot, colors, messages, scene);
    // A set reduces the boxes to their colours, so MID's colour, if painted, would show as a third
    // entry. Boxes outside the default picture area are not counted.
    std::set<int> painted;
    for (const SceneItem& item : scene.items)
        if (item.kind == SceneItem::Kind::FilledBox && item.area == PictureArea{})
            painted.insert(item.color);
    EXPECT_EQ(painted, (std::set<int>{colors.Color(MaterialColorEntry(0)),
                                      colors.Color(MaterialColorEntry(2))}));
}

TEST_F(MaterialPlotTest, FrameTakesEveryMaterialsPoints) {
    Add(Material("TOP", "", {{"0", "10"}, {"40", "12"}}));
    Add(Material("LOW", "", {{"-5", "1"}, {"30", "3"}}));
    plot.Read(store);
    plot.Sort(view);
    PlotView v;
    ASSERT_TRUE(plot.FindMinMax(v));
    // -5 and 1 come from LOW, 40 and 12 from TOP.
    EXPECT_EQ(v, (PlotView{-5, 40, 1, 12}));

    ColorList colors;
    test::FakeMessages messages;
    PlotScene page;
    plot.DrawLegendPage(page, colors);
    bool title = false;
    for (const SceneItem& item : page.items)
        title = title || item.text == "Legend";
    EXPECT_TRUE(title);
}

}  // namespace
}  // namespace korva
