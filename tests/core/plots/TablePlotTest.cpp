#include <gtest/gtest.h>

#include "Session.h"
#include "plots/TablePlot.h"
#include "screens/GridModel.h"
#include "screens/structure/CenterlineProfileScreen.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "services/ColorList.h"
#include "support/FakeServices.h"
#include "support/PlotData.h"

namespace korva {
namespace {

std::vector<PlotPoint> P(std::initializer_list<PlotPoint> points) {
    return points;
}

void ExpectPoints(const std::vector<PlotPoint>& actual, const std::vector<PlotPoint>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_DOUBLE_EQ(actual[i].x, expected[i].x) << i;
        EXPECT_DOUBLE_EQ(actual[i].y, expected[i].y) << i;
    }
}

class TablePlotTest : public testing::Test {
  protected:
    Session session;
    TablePlot plot;
};

TEST_F(TablePlotTest, ARainfallTableIsSpreadOverItsDuration) {
    RainfallTableScreen& screen = session.screens.Get<RainfallTableScreen>();
    test::FillSampleRaintable(screen);
    ASSERT_TRUE(plot.Load(session, TablePlotKind::RainfallTable));
    ExpectPoints(plot.points, P({{0, 0}, {6, 0.1}, {12, 0.3}, {18, 0.7}, {24, 1}}));
    EXPECT_EQ(plot.caption, "Rainfall Distribution Table");
    EXPECT_EQ(plot.plotTitle, "TYPE X");
    EXPECT_EQ(plot.xTitle, "Time (hrs)");
    EXPECT_EQ(plot.yTitle, "Rainfall (in)");
    EXPECT_EQ(plot.ExitScreen(), "WSDfrmRainfallTable");
    // The reading runs row by row and ends at the first blank cell.
    screen.Table().SetText(2, 1, "1.2");
    screen.Table().SetText(2, 3, "1.4");
    ASSERT_TRUE(plot.Load(session, TablePlotKind::RainfallTable));
    EXPECT_EQ(plot.points.size(), 6u);
}

TEST_F(TablePlotTest, AHydrographRowWithoutADischargeEndsThePlot) {
    HydrographTableScreen& screen = session.screens.Get<HydrographTableScreen>();
    GridModel& g = screen.Grid("grdTable");
    g.SetText(1, 0, "0");
    g.SetText(1, 1, "10");
    g.SetText(2, 0, "1");
    g.SetText(2, 1, "40");
    g.SetText(3, 0, "2");
    g.SetText(4, 0, "3");
    g.SetText(4, 1, "5");
    ASSERT_TRUE(plot.Load(session, TablePlotKind::Hydrograph));
    ExpectPoints(plot.points, P({{0, 10}, {1, 40}}));
    EXPECT_EQ(plot.ExitScreen(), "WSDfrmHydrographTable");

    // The variable layout plots its own table.
    screen.Select("optVariable");
    GridModel& v = screen.Grid("varTable");
    v.SetText(1, 0, "0");
    v.SetText(1, 1, "7");
    v.SetText(2, 0, ".5");
    v.SetText(2, 1, "9");
    ASSERT_TRUE(plot.Load(session, TablePlotKind::Hydrograph));
    ExpectPoints(plot.points, P({{0, 7}, {0.5, 9}}));
}

TEST_F(TablePlotTest, TheCentrelineProfileIsItsUnbrokenRunOfColumns) {
    CenterlineProfileScreen& screen = session.screens.Get<CenterlineProfileScreen>();
    test::FillProfile(screen,
                      {{"0", "900"}, {"50", "920"}, {"100", "921"}, {"150", ""}, {"200", "930"}});
    ASSERT_TRUE(plot.Load(session, TablePlotKind::CenterlineProfile));
    ExpectPoints(plot.points, P({{0, 900}, {50, 920}, {100, 921}}));
    EXPECT_EQ(plot.plotTitle, "DAM CENTERLINE PROFILE");
    EXPECT_EQ(plot.ExitScreen(), "STRfrmCenterlineProfile");
    // A screen that is not loaded plots nothing and changes nothing.
    EXPECT_FALSE(plot.Load(session, TablePlotKind::InletTemplate));
    EXPECT_EQ(plot.points.size(), 3u);
}

TEST_F(TablePlotTest, TheSurfaceProfilePassesOverEmptyColumns) {
    GridModel g(3, 22);
    g.SetText(1, 1, "0");
    g.SetText(2, 1, "100");
    g.SetText(1, 2, "20");
    g.SetText(2, 2, "98");
    g.SetText(1, 3, "30");  // a station without an elevation is left out
    g.SetText(1, 5, "60");
    g.SetText(2, 5, "97.5");
    plot.LoadSurfaceProfile(g, "2");
    ExpectPoints(plot.points, P({{0, 100}, {20, 98}, {60, 97.5}}));
    EXPECT_TRUE(plot.viewMenuVisible);
    EXPECT_EQ(plot.xTitle, "Station Feet");
    EXPECT_EQ(plot.ExitScreen(), "STRfrmAuxSurfProfile");

    // Depth: the view reaches down to the topsoil line, drawn dash-dot 2 ft lower.
    PlotView v;
    plot.FindMinMax(v);
    EXPECT_DOUBLE_EQ(v.ymin, 97.5);
    plot.depthChecked = true;
    plot.FindMinMax(v);
    EXPECT_DOUBLE_EQ(v.ymin, 95.5);
    ColorList colors;
    test::FakeMessages messages;
    PlotEngine engine(TablePlotStyle());
    PlotScene scene;
    engine.Redraw(plot, colors, messages, scene);
    int dashDot = 0;
    for (const SceneItem& item : scene.items)
        if (item.style == LineStyle::DashDot) ++dashDot;
    EXPECT_EQ(dashDot, 2);

    // A later plot of another table in the same window keeps the Depth check but draws no
    // topsoil line under it.
    GridModel profile(3, 100);
    profile.SetText(1, 1, "0");
    profile.SetText(2, 1, "1");
    profile.SetText(1, 2, "5");
    profile.SetText(2, 2, "2");
    plot.LoadCenterline(profile, "");
    EXPECT_TRUE(plot.depthChecked);
    engine.view = {};
    engine.Redraw(plot, colors, messages, scene);
    for (const SceneItem& item : scene.items)
        EXPECT_NE(item.style, LineStyle::DashDot);
}

TEST_F(TablePlotTest, TheInletTemplateIsDrawnInItsDepthView) {
    plot.LoadInletTemplate({"10", "20", "30", "40"}, {"2", "4", "6"});
    ExpectPoints(plot.points, P({{0, 0}, {10, 0}, {20, 2}, {30, 4}, {40, 6}}));
    EXPECT_EQ(plot.caption, "Auxiliary Spillway Inlet Template");
    EXPECT_EQ(plot.plotTitle, "Auxiliary Spillway Inlet Template");
    EXPECT_EQ(plot.ExitScreen(), "STRfrmAuxInTemplate");
    // The extents reach a fifth of the depth range above the surface.
    PlotView v;
    plot.FindMinMax(v);
    EXPECT_DOUBLE_EQ(v.ymin, -1.2);

    ColorList colors;
    test::FakeMessages messages;
    PlotEngine engine(TablePlotStyle());
    PlotScene scene;
    engine.Redraw(plot, colors, messages, scene);
    // Mirrored: distance grows to the left, depth downward.
    const PictureScale& s = scene.finalScale;
    EXPECT_GT(s.left, s.right);
    EXPECT_GT(s.top, s.bottom);
    EXPECT_LT(s.FractionX(40), s.FractionX(0));
    // The series' points: (0, 0) drawn at picture y ymin + ymax - 0, below the deepest point's.
    EXPECT_LT(s.FractionY(engine.view.ymin + engine.view.ymax - 0),
              s.FractionY(engine.view.ymin + engine.view.ymax - 6));
}

TEST_F(TablePlotTest, AnIncompleteInletPointIsLeftOut) {
    // Point 3 has a distance but no depth: the points drawn are the complete ones, in order.
    plot.LoadInletTemplate({"10", "20", "30", ""}, {"", "4", ""});
    ExpectPoints(plot.points, P({{0, 0}, {10, 0}, {30, 4}}));
}

}  // namespace
}  // namespace korva
