// Result files beyond what a page holds, generated in a folder of the test's own: reading stops
// at the store's limits (21 curves, 5001 points in a curve), a page draws at most 13 curves of
// at most 5000 points, and whatever follows in the file is never read.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "core/graphs/GraphFixtures.h"
#include "graphs/CurveSetFiles.h"
#include "graphs/HydrographFiles.h"
#include "graphs/MaterialOrder.h"
#include "graphs/PageBuilders.h"

namespace korva::test {
namespace {

using namespace graphs;

const std::string kMaterialHead = " CREEK   BOUNDARIES\nCREEK    S1\n  BOUNDARIES VALLEY FLOOR 900.00\n";

// A station and elevation point line of the curve-set files.
std::string PointLine(double x, double y) {
    char line[40];
    std::snprintf(line, sizeof line, "%10.2f    %10.2f\n", x, y);
    return line;
}

// `curves` material lines of `points` points each, one above the other, none crossing.
std::string MaterialBlocks(int curves, int points) {
    std::string text;
    for (int c = 0; c < curves; ++c) {
        char count[24];
        std::snprintf(count, sizeof count, "%4d M%-9d\n", points, c);
        text += count;
        for (int i = 0; i < points; ++i) text += PointLine(i, 1000 - 5 * c + (i % 3));
    }
    return text;
}

std::string MaterialFile(int curves, int points) {
    return kMaterialHead + "   " + std::to_string(curves) + "\n" + MaterialBlocks(curves, points);
}

class OversizedFilesTest : public testing::Test {
protected:
    OversizedFilesTest() { run.errorCount = 0; }
    // Writes a file of the run's; the run then reads it from there.
    FileLines Write(const std::string& extension, const std::string& text) {
        const std::string path = scratch.File("run." + extension);
        std::ofstream(path, std::ios::binary) << text;
        return FileText::OfFile(path);
    }
    ScratchDir scratch;
    RunGraphFiles files;
    GraphRun run = RunOf(scratch.File("run.kcf"));
};

TEST_F(OversizedFilesTest, ACurveSetFileIsReadUpToTheStoresLimits) {
    // 21 curves are stored; the 22nd block, and a million lines after it, end the reading.
    std::string junk;
    for (int i = 0; i < 1000000; ++i) junk += "   1\n" + PointLine(i, i);
    const FileLines geology = Write("dg1", MaterialFile(22, 3) + junk);
    const auto start = std::chrono::steady_clock::now();
    const MaterialCurves m = ReadGeologyCurves(geology);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(m.curves.size(), 21u);
    EXPECT_EQ(m.header[3], "");  // the file was not read whole
    EXPECT_EQ(m.curves[20].name, "M20");

    // A block of 6000 points keeps its first 5001 and ends the reading there.
    const MaterialCurves big = ReadGeologyCurves(Write("dg1", MaterialFile(1, 6000) + MaterialBlocks(1, 2)));
    ASSERT_EQ(big.curves.size(), 1u);
    EXPECT_EQ(big.curves[0].points.size(), 5001u);

    // The profile file's curves follow the materials in the same store.
    const SpillwayCurves s =
        ReadSpillwayCurves(Write("dg1", MaterialFile(20, 3)), Write("dg5", "\n\n\n\n" + MaterialBlocks(2, 3)));
    EXPECT_EQ(s.materials.curves.size(), 20u);
    EXPECT_TRUE(s.surface);
    EXPECT_FALSE(s.profile);

    // The erosion file's further curves stop at the store's last curve.
    const ErosionCurves e = ReadErosionCurves(Write("dg6", kMaterialHead + MaterialBlocks(2, 3) + "  30\n" +
                                                               MaterialBlocks(30, 3)));
    EXPECT_EQ(e.curves.size(), 21u);
}

TEST_F(OversizedFilesTest, APageDrawsThirteenCurvesOfFiveThousandPointsAtMost) {
    struct Case {
        int curves;
        int points;
        bool drawn;
    };
    const Case cases[] = {{13, 5000, true}, {14, 3, false}, {1, 5001, false}, {13, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.curves) + " curves of " + std::to_string(c.points));
        files.geology = Write("dg1", MaterialFile(c.curves, c.points));
        const auto start = std::chrono::steady_clock::now();
        const auto page = BuildGraphPage(8, files, run);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        ASSERT_EQ(page.has_value(), c.drawn);
        if (page) {
            EXPECT_EQ(page->curves.size(), static_cast<std::size_t>(c.curves));
        }
    }

    // A hydrograph block of 5001 rows is read whole, and is one point too long to draw.
    auto hydrographs = [](int rows) {
        std::string block;
        for (int i = 0; i < rows; ++i)
            block += "5 " + std::to_string(i) + ".000      1" + std::to_string(i % 7) + ".00\n";
        const std::string count = "   " + std::to_string(rows) + "\n";
        return " CREEK   HYD\n STR S1\n3   1 1008.00\n" + count + block + "3   2 1008.00\n" + count + block;
    };
    files.hydrographs = Write("dhy", hydrographs(5000));
    EXPECT_EQ(BuildGraphPage(1, files, run)->curves[1].points.size(), 5000u);
    files.hydrographs = Write("dhy", hydrographs(5001));
    EXPECT_EQ(ReadHydrographPage(1, files.hydrographs, std::nullopt)->curves[1].points.size(), 5001u);
    EXPECT_FALSE(BuildGraphPage(1, files, run));
}

TEST_F(OversizedFilesTest, ARatingTableOfAMillionRowsIsNotDrawn) {
    std::string text = " CREEK   RATING\n STR S1\n3   2 1008.00\n";
    for (int i = 0; i < 1000000; ++i) {
        char row[64];
        std::snprintf(row, sizeof row, "4%10.2f %10.2f %10.2f %10.2f %10.2f\n", 1000 + i * 0.01, i * 1.0, i * 0.5,
                      i * 2.0, i * 3.0);
        text += row;
    }
    files.ratings = Write("drg", text);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(ReadRatingCurve(files.ratings, 3).curve.points.empty());
    for (int g : {9, 10, 11, 13, 14}) EXPECT_FALSE(BuildGraphPage(g, files, run)) << g;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(ElevationIndexTest, HalvingFindsTheSegmentTheWalkFinds) {
    // Stations that go back and forth: the walk stops at the first point from the second on
    // that reaches the station, which halving must find too.
    const std::vector<Point> line = {{0, 10}, {50, 20}, {30, 5}, {80, 40}, {60, 0}, {100, 30}};
    const ElevationIndex index(line);
    const GraphCurve curve{line, ""};
    for (double x = -10; x <= 110; x += 2.5) {
        const GraphCurve at{{{x, 0}}, ""};
        EXPECT_EQ(index.At(x), ElevationUnder(at, 0, curve)) << x;
    }
    EXPECT_EQ(ElevationIndex({{5, 7}}).At(5), 7);
    EXPECT_EQ(ElevationIndex({}).At(5), -1);
}

}  // namespace
}  // namespace korva::test
