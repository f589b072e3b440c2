// The embankment file: its tag, its profile with the berm levels, and the cross section
// computed from its template and berm records.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/graphs/EmbankmentFixture.h"
#include "core/graphs/GraphFixtures.h"
#include "graphs/EmbankmentFile.h"

namespace korva::test {
namespace {

using namespace graphs;

TEST(EmbankmentFileTest, TheWorkedCrossSection) {
    const auto section = ComputeEmbankmentSection(LinesOf(EmbankmentText(WorkedTemplate())));
    ASSERT_TRUE(section);
    EXPECT_EQ(section->outline, (std::vector<Point>{{-55, 100}, {-43, 104}, {-30, 105}, {-24, 107}, {-16, 107},
                                                    {-7, 110}, {7, 110}, {22, 104}, {28, 104}, {38, 100}}));
    EXPECT_EQ(section->plain, (std::vector<Point>{{-37, 100}, {-7, 110}, {7, 110}, {32, 100}}));
    EXPECT_EQ(section->header[3].substr(0, 1), "4");
}

TEST(EmbankmentFileTest, SectionsWithoutBermsAndWithBermsAtTheTop) {
    EmbankmentTemplate plain = WorkedTemplate();
    plain.waveBermWidth = 0;
    plain.upWidth = 0;
    plain.downWidth = 0;
    plain.up = {};
    plain.down = {};
    auto section = ComputeEmbankmentSection(LinesOf(EmbankmentText(plain)));
    ASSERT_TRUE(section);
    EXPECT_EQ(section->outline, section->plain);

    // A wave berm at the top of dam is no berm; an upstream berm line at the top moves the toe
    // out but is passed over in the walk; a downstream one at the top is drawn.
    EmbankmentTemplate top = WorkedTemplate();
    top.waveBerm = 110;
    top.up = {110};
    top.down = {110};
    section = ComputeEmbankmentSection(LinesOf(EmbankmentText(top)));
    ASSERT_TRUE(section);
    EXPECT_EQ(section->outline, (std::vector<Point>{{-45, 100}, {-7, 110}, {7, 110}, {7, 110}, {13, 110}, {38, 100}}));
}

TEST(EmbankmentFileTest, FilesThatGiveNoSection) {
    EmbankmentTemplate many = WorkedTemplate();
    many.up.assign(11, 105);
    EXPECT_FALSE(ComputeEmbankmentSection(LinesOf(EmbankmentText(many))));
    std::string untagged = EmbankmentText(WorkedTemplate());
    untagged.replace(9, 8, "XXXXXXXX");
    EXPECT_FALSE(ComputeEmbankmentSection(LinesOf(untagged)));
    EXPECT_FALSE(ReadEmbankmentProfile(LinesOf(untagged)));
    EXPECT_FALSE(ComputeEmbankmentSection(std::nullopt));
}

TEST(EmbankmentFileTest, TheProfileReadsItsBermLines) {
    // The berm elevations stand on the lines after record 6; the profile draws a level for each.
    auto profile = ReadEmbankmentProfile(LinesOf(EmbankmentText(WorkedTemplate())));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->levels, (std::vector<double>{107, 104}));
    EXPECT_EQ(profile->waveBerm, 104);
    EXPECT_EQ(profile->points, (std::vector<Point>{{0, 110}, {50, 100}, {100, 120}}));

    // Single berms: those above 0.
    EmbankmentTemplate single = WorkedTemplate();
    single.up = {};
    single.down = {};
    single.singleUp = 105;
    profile = ReadEmbankmentProfile(LinesOf(EmbankmentText(single)));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->levels, (std::vector<double>{105}));

    // A line before the points that is not a record ends the reading.
    std::string text = EmbankmentText(WorkedTemplate());
    text.insert(text.find("\n5 ") + 1, "REMARK\n");
    EXPECT_FALSE(ReadEmbankmentProfile(LinesOf(text)));
}

TEST(EmbankmentFileTest, ThePointLinesEndWhereTheLayoutEnds) {
    // A line that begins like a point line but is 24 characters long is no point.
    const std::string text = EmbankmentText(WorkedTemplate()) + "7        150.00   130.00X\n";
    EXPECT_EQ(ReadEmbankmentPoints(LinesOf(text)).size(), 3u);
    const std::vector<Point> standIn = ReadEmbankmentPoints(LoadRunGraphFiles(StandInControlFile()).embankment);
    ASSERT_EQ(standIn.size(), 5u);
    EXPECT_EQ(standIn.front(), (Point{0, 1045}));
    EXPECT_EQ(standIn.back(), (Point{420, 1046}));
    EXPECT_TRUE(ReadEmbankmentPoints(LinesOf(" CREEK   KORVEMBK\n2 S1\n")).empty());
}

}  // namespace
}  // namespace korva::test
