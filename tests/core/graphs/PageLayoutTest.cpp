// What a page draws for a view: the items, their places and their colours.
#include <gtest/gtest.h>

#include "core/graphs/GraphFixtures.h"
#include "graphs/GraphPage.h"

namespace korva::test {
namespace {

using namespace graphs;
using Kind = DrawItem::Kind;
using Space = DrawItem::Space;

class PageLayoutTest : public testing::Test {
protected:
    PageLayoutTest() { run.errorCount = 0; }
    GraphPage Page(int graph) { return BuildGraphPage(graph, files, run).value(); }
    std::vector<DrawItem> Items(int graph, const PlotRect& view) { return LayOutPage(Page(graph), view); }

    RunGraphFiles files = LoadRunGraphFiles(StandInControlFile());
    GraphRun run = RunOf(StandInControlFile());
};

const DrawItem* FindText(const std::vector<DrawItem>& items, const std::string& text) {
    for (const DrawItem& i : items)
        if (i.kind == Kind::Text && i.text == text) return &i;
    return nullptr;
}

std::vector<Kind> EngineSteps(const std::vector<DrawItem>& items) {
    std::vector<Kind> steps;
    for (const DrawItem& i : items)
        if (i.kind == Kind::Frame || i.kind == Kind::Ticks || i.kind == Kind::AxisTitles ||
            (i.kind == Kind::Line && (steps.empty() || steps.back() != Kind::Line)))
            steps.push_back(i.kind);
    return steps;
}

TEST_F(PageLayoutTest, TitleAndHeaderLinesOnTheSheet) {
    run.errorCount = 2;
    GraphPage page = Page(9);
    std::vector<DrawItem> items = LayOutPage(page, page.extents);
    const DrawItem* title = FindText(items, "Principal Spillway Rating - Error, Check Output!");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->space, Space::Sheet);
    EXPECT_EQ(title->anchor, DrawItem::Anchor::BottomCentre);
    EXPECT_EQ(title->points[0].x, 50);
    EXPECT_NEAR(title->points[0].y, 7, 1e-12);
    EXPECT_EQ(title->ink, kInkRed);
    EXPECT_EQ(title->fontPoints, 16);
    const DrawItem* ws = FindText(items, "WS = CREEK,   STR = S1,   FILE = graphs");
    ASSERT_TRUE(ws);
    EXPECT_EQ(ws->points[0], (Point{30, 93}));  // 186 of 200

    // With the material table the erosion page's band is five times deeper: its lines move up
    // to just under the middle of the picture and the title stays above the plot.
    run.materialTableShown = true;
    page = Page(2);
    items = LayOutPage(page, page.extents);
    EXPECT_EQ(FindText(items, "WS = CREEK,   STR = S1,   FILE = graphs")->points[0], (Point{30, 45.25}));
    EXPECT_NEAR(FindText(items, page.title)->points[0].y, 3.5, 1e-12);
}

TEST_F(PageLayoutTest, HydrographLegendInTheRightMargin) {
    const PlotRect view{0, 0, 40, 8000};
    const std::vector<DrawItem> items = Items(4, view);
    const DrawItem* name = FindText(items, "Prin. Spil.");
    ASSERT_TRUE(name);
    // Row 3: its line at 0.01 + 0.18 of the height below the top, 0.01 to 0.06 of the width
    // right of the plot; the name 0.07 right of it and 0.03 higher.
    EXPECT_EQ(name->points[0], (Point{40 + 2.8, 8000 - 80 - 18 * 80 + 3 * 80}));
    EXPECT_EQ(name->ink, 7);
    const auto line = std::find_if(items.begin(), items.end(), [](const DrawItem& i) {
        return i.kind == Kind::Line && !i.clipped && i.ink == 7;
    });
    ASSERT_NE(line, items.end());
    EXPECT_EQ(line->points, (std::vector<Point>{{40.4, 8000 - 80 - 18 * 80}, {42.4, 8000 - 80 - 18 * 80}}));
    // The storm page draws its ticks over its curves.
    const std::vector<DrawItem> storm = Items(6, view);
    EXPECT_EQ(EngineSteps(storm), (std::vector<Kind>{Kind::Frame, Kind::AxisTitles, Kind::Line, Kind::Ticks}));
}

TEST_F(PageLayoutTest, MaterialPagesLegendValleyFloorAndBarrier) {
    const std::vector<DrawItem> items = Items(3, {0, 980, 1000, 1040});
    const DrawItem* sandstone = FindText(items, "sandstone ");
    ASSERT_TRUE(sandstone);
    EXPECT_EQ(sandstone->space, Space::Sheet);
    // Row 2 of the upward legend: 80-85. The swatch ends at 89; the name starts a gap of 0.6
    // past it so that its first letter does not stand on the colour.
    EXPECT_EQ(sandstone->points[0], (Point{89.6, 100 - 84}));
    for (const DrawItem& i : items)
        if (i.kind == Kind::Box) {
            EXPECT_GT(sandstone->points[0].x, std::max(i.points[0].x, i.points[1].x));
        }
    const DrawItem* floor = FindText(items, "VALLEY FLOOR");
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor->points[0].y, 1000 + 0.066 * 60, 1e-9);
    // The barrier at station 160 reaches the surface there, two dotted lines right of it.
    std::vector<const DrawItem*> barrier;
    for (const DrawItem& i : items)
        if (i.kind == Kind::Line && i.ink == 8) barrier.push_back(&i);
    ASSERT_EQ(barrier.size(), 2u);
    EXPECT_EQ(barrier[0]->style, LineStyle::Dot);
    EXPECT_NEAR(barrier[0]->points[0].x, 160 + 1000.0 / 600, 1e-9);
    EXPECT_EQ(barrier[0]->points[0].y, 1000);
    EXPECT_NEAR(barrier[0]->points[1].y, 1024 - 22.0 * 10 / (883.33 - 150), 1e-3);
    const DrawItem* label = FindText(items, "BARRIER");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->ink, kInkBlack);
    EXPECT_EQ(label->points[0], (Point{10, 980 + 1040 - (1000 + 12)}));
}

TEST_F(PageLayoutTest, ErosionHatchingAndMarks) {
    const std::vector<DrawItem> items = Items(2, {0, 980, 1000, 1040});
    int hatches = 0;
    int barrier = 0;
    for (const DrawItem& i : items) {
        if (i.kind == Kind::Line && i.ink == 3 && i.width == 1 && i.points.size() == 2 &&
            i.points[0].x == i.points[1].x)
            ++hatches;
        if (i.kind == Kind::Line && i.ink == 8) ++barrier;
    }
    // Hatches every ten feet where the eroded surface lies below the profile (10 to 880).
    EXPECT_EQ(hatches, 88);
    EXPECT_EQ(barrier, 2 + 5);
    // The crest marks of the embankment pages stand only inside the view.
    const std::vector<DrawItem> marks = Items(12, {-150, 1010, 150, 1040});
    EXPECT_TRUE(FindText(marks, "  AS"));
    EXPECT_FALSE(FindText(marks, "  PS"));
}

TEST_F(PageLayoutTest, MaterialTableRowsAndSwatches) {
    run.materialTableShown = true;
    run.materialRows = {{"CLAY", "12", "105", "0.8", "25", "", "0.4"}, {"TS_FILL", "", "", "", "", "", ""},
                        {"GEN_FILL", "", "", "", "", "", ""}};
    for (char c = 'A'; c < 'J'; ++c) run.materialRows.push_back({std::string(1, c), "", "", "", "", "", ""});
    const GraphPage page = Page(2);
    const std::vector<DrawItem> items = LayOutPage(page, page.extents);
    std::vector<int> swatches;
    for (const DrawItem& i : items)
        if (i.kind == Kind::Box) swatches.push_back(i.ink);
    EXPECT_EQ(swatches, (std::vector<int>{11, 9, 10, 14, 15, 16, 17, 18, 19, 20, 9, 10}));
    const DrawItem* clay = FindText(items, " CLAY");
    ASSERT_TRUE(clay);
    EXPECT_EQ(clay->points[0], (Point{5, 117.5 / 2}));
    EXPECT_EQ(clay->fontPoints, 6);
    EXPECT_TRUE(FindText(items, "(ft/h)/(lb/sq ft)"));
    EXPECT_FALSE(FindText(items, "clay loam "));  // no legend beside the table
}

}  // namespace
}  // namespace korva::test
