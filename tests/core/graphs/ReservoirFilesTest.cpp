// The reservoir pages' readings: surface area and storage from the full rating, and the water
// surface while a routed hydrograph passes.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/graphs/GraphFixtures.h"
#include "graphs/ReservoirFiles.h"

namespace korva::test {
namespace {

using namespace graphs;

std::string Row(double t, double q) {
    char b[64];
    std::snprintf(b, sizeof b, "5 %10.3f %10.2f\n", t, q);
    return b;
}
// The outflow of the stability-design hydrograph (code 4), a row of time and discharge each.
std::string Outflow(const std::vector<double>& q, int code = 4) {
    std::string text = " CREEK   HYD\n STR S1\n3   " + std::to_string(code) + " 100.00\n  " + std::to_string(q.size()) + "\n";
    for (std::size_t i = 0; i < q.size(); ++i) text += Row(static_cast<double>(i), q[i]);
    return text;
}
std::string RatingRow(double e, double total) {
    char b[80];
    std::snprintf(b, sizeof b, "4%11.2f%11.2f%11.2f%11.2f%11.2f\n", e, total, 0.0, 0.0, 0.0);
    return b;
}
std::string Rating(const std::vector<std::pair<double, double>>& rows, const std::string& record = "3   2 100.00") {
    std::string text = " CREEK   RATINGS\n STR S1\n LINE THREE\n" + record + "\n";
    for (const auto& [e, q] : rows) text += RatingRow(e, q);
    return text;
}
std::vector<double> Elevations(const std::optional<ReservoirCurve>& r) {
    std::vector<double> out;
    if (r)
        for (const Point& p : r->curve.points) out.push_back(p.y);
    return out;
}

TEST(ReservoirFilesTest, WaterSurfaceTableChoice) {
    const FileLines twoThenOne = LinesOf(" H\n H\n3   2 1\n4 x\n3   1 1\n");
    EXPECT_EQ(WaterSurfaceTable(15, twoThenOne), 1);
    EXPECT_EQ(WaterSurfaceTable(16, twoThenOne), 2);
    EXPECT_EQ(WaterSurfaceTable(15, LinesOf(" H\n3   2 1\n")), 2);
    EXPECT_EQ(WaterSurfaceTable(17, LinesOf(" H\n3   1 1\n")), 0);
    EXPECT_EQ(WaterSurfaceTable(18, std::nullopt), 0);
}

TEST(ReservoirFilesTest, DischargesBecomeElevationsThroughTheRating) {
    const FileLines rating = LinesOf(Rating({{100, 0}, {101, 10}, {102, 50}, {103, 150}}));
    // A first row at time 0 is left out; a discharge equal to a row's gives its elevation,
    // halfway between two rows their mean, beyond the last row the line through the last two.
    const auto r = ReadWaterSurface(16, LinesOf(Outflow({0, 10, 30, 200})), rating);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->curve.points.front().x, 1);
    EXPECT_EQ(Elevations(r), (std::vector<double>{101, 101.5, 103.5}));
    EXPECT_EQ(r->header[2], " LINE THREE");
    EXPECT_EQ(r->header[3], "3   2 100.00");
    // Several rows of one discharge: the last of them.
    EXPECT_EQ(Elevations(ReadWaterSurface(16, LinesOf(Outflow({5, 0})), LinesOf(Rating({{98, 0}, {99, 0}, {100, 0}, {101, 10}})))),
              (std::vector<double>{100}));
}

TEST(ReservoirFilesTest, AFallingStretchOfTheRatingLeavesItsDischargesOut) {
    const FileLines rating = LinesOf(Rating({{100, 0}, {101, 10}, {102, 30}, {103, 20}, {104, 60}}));
    // 25 is plotted before the falling row is read and left out afterwards.
    const auto r = ReadWaterSurface(16, LinesOf(Outflow({1, 25, 50, 25})), rating);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->curve.points.size(), 2u);
    EXPECT_EQ(r->curve.points[0].x, 1);
    EXPECT_EQ(r->curve.points[1].x, 2);
}

TEST(ReservoirFilesTest, WhatGivesNoWaterSurface) {
    const FileLines rating = LinesOf(Rating({{100, 5}, {101, 10}, {102, 50}}));
    EXPECT_FALSE(ReadWaterSurface(16, LinesOf(Outflow({1, 20}, 6)), rating));    // not the page's hydrograph
    EXPECT_FALSE(ReadWaterSurface(16, LinesOf(Outflow({1, 2, 20})), rating));    // below the first row
    EXPECT_FALSE(ReadWaterSurface(16, std::nullopt, rating));
    EXPECT_FALSE(ReadWaterSurface(16, LinesOf(Outflow({1, 20})), LinesOf(Rating({{100, 0}}, "3   1 100.00"))));
}

TEST(ReservoirFilesTest, StandInSurfaceAreaVolumeAndWaterSurface) {
    const RunGraphFiles files = LoadRunGraphFiles(StandInControlFile());
    const ReservoirCurve area = ReadReservoirRating(13, files.ratings);
    ASSERT_EQ(area.curve.points.size(), 41u);
    EXPECT_EQ(area.curve.points.front(), (Point{16, 1008}));
    EXPECT_EQ(area.curve.points.back(), (Point{95, 1040}));
    EXPECT_EQ(ReadReservoirRating(14, files.ratings).curve.points.back(), (Point{1800, 1040}));
    // The principal-spillway page converts through the principal-spillway rating.
    const auto psh = ReadWaterSurface(15, files.hydrographs, files.ratings);
    ASSERT_TRUE(psh);
    EXPECT_EQ(psh->curve.points.size(), 359u);
    EXPECT_EQ(psh->header[2], "3   1 1008.00  PRINCIPAL SPILLWAY RATING");
}

}  // namespace
}  // namespace korva::test
