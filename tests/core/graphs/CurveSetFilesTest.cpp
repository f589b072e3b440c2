// The material, profile and erosion curve sets of the auxiliary spillway.
#include <gtest/gtest.h>

#include "core/graphs/GraphFixtures.h"
#include "graphs/CurveSetFiles.h"

namespace korva::test {
namespace {

using namespace graphs;

const std::string kHead = " CREEK   BOUNDARIES\nCREEK    S1\n  BOUNDARIES VALLEY FLOOR 1000.00\n";

std::vector<std::string> Names(const std::vector<GraphCurve>& curves) {
    std::vector<std::string> names;
    for (const GraphCurve& c : curves) names.push_back(c.name);
    return names;
}

TEST(CurveSetFilesTest, StandInMaterialProfileAndErosionCurves) {
    const RunGraphFiles files = LoadRunGraphFiles(StandInControlFile());
    const MaterialCurves geology = ReadGeologyCurves(files.geology);
    EXPECT_EQ(Names(geology.curves), (std::vector<std::string>{"CLAY LOAM", "SANDSTONE", "SHALE"}));
    EXPECT_EQ(geology.curves[2].points.back(), (Point{900, 980}));
    EXPECT_EQ(geology.header[1], "CREEK    S1");
    EXPECT_EQ(geology.header[3], "1030");  // the largest elevation

    const SpillwayCurves s = ReadSpillwayCurves(files.geology, files.profile);
    EXPECT_EQ(s.materials.curves.size(), 3u);
    ASSERT_TRUE(s.surface && s.profile);
    EXPECT_EQ(s.surface->points.front(), (Point{0, 1023}));
    EXPECT_EQ(s.profile->points.back(), (Point{*Single(883.33), 1000}));
    EXPECT_EQ(s.topsoilStart, "100.00");
    EXPECT_EQ(s.topsoilEnd, "883.33");

    const ErosionCurves e = ReadErosionCurves(files.erosion);
    ASSERT_EQ(e.curves.size(), 3u);  // profile, eroded surface and one further curve
    EXPECT_EQ(e.curves[1].points.back(), (Point{*Single(883.33), *Single(993.77)}));
    EXPECT_EQ(e.header[2], "  EROSION CURVES VALLEY FLOOR 1000.00");
}

TEST(CurveSetFilesTest, ACutFileKeepsThePointsRead) {
    // The second block says five points and the file ends after two: the curve holds the two.
    const FileLines cut = LinesOf(kHead + "   2\n   1 TOP\n      0.00       1030.00\n   5 LOW\n"
                                          "      0.00       1010.00\n    100.00       1005.00\n");
    const MaterialCurves m = ReadGeologyCurves(cut);
    ASSERT_EQ(m.curves.size(), 2u);
    EXPECT_EQ(m.curves[1].points, (std::vector<Point>{{0, 1010}, {100, 1005}}));
    EXPECT_EQ(m.header[3], "");  // the largest elevation only after a whole file
}

TEST(CurveSetFilesTest, BlankCountLinesAndTheTwoElevationFields) {
    // An empty line where a count line stands makes a curve of no points. A point line
    // longer than 24 characters: the geology page takes its last ten characters, the profile
    // pages columns 15-24.
    const FileLines file = LinesOf(kHead + "   2\n\n   1 ROCK\n      5.00       1001.00      99.0\n");
    const MaterialCurves geology = ReadGeologyCurves(file);
    ASSERT_EQ(geology.curves.size(), 2u);
    EXPECT_TRUE(geology.curves[0].points.empty());
    EXPECT_EQ(geology.curves[1].points[0].y, 99);
    EXPECT_EQ(ReadSpillwayCurves(file, std::nullopt).materials.curves[1].points[0].y, 1001);
}

TEST(CurveSetFilesTest, TheProfileFileAndItsTopsoilStations) {
    const FileLines materials = LinesOf(kHead + "   1\n   2 ROCK\n      0.00       1001.00\n     50.00       1002.00\n");
    // Without a profile file there is no surface and no profile.
    SpillwayCurves s = ReadSpillwayCurves(materials, std::nullopt);
    EXPECT_EQ(s.materials.curves.size(), 1u);
    EXPECT_FALSE(s.surface || s.profile || s.topsoilStart);
    // A line 3 of 20 characters gives the start station only.
    const std::string block = "   2\n      0.00       1001.00\n     50.00       1003.00\n";
    s = ReadSpillwayCurves(materials, LinesOf("A\nB\n          12.5     \nD\n" + block + block));
    EXPECT_EQ(s.topsoilStart, "12.5");
    EXPECT_EQ(s.topsoilEnd, std::nullopt);
    ASSERT_TRUE(s.profile);
    EXPECT_EQ(s.profile->points.back(), (Point{50, 1003}));
    // Without a material file nothing is read, the profile file neither.
    EXPECT_FALSE(ReadSpillwayCurves(std::nullopt, LinesOf("A\nB\nC\nD\n" + block)).surface);
}

}  // namespace
}  // namespace korva::test
