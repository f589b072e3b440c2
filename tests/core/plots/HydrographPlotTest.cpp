/*
 * Checks the reading of element hydrograph files and the plot made from them. FileText builds file
 * contents from Hyd records, and the parser tests tell apart a file that is refused, which leaves
 * the result untouched, from one whose reading stops early, which still counts as success. A table
 * then fixes which of the three curves a run type offers. The plot tests write such text into a
 * scratch folder, load it through a Session with fake services, and look at titles, counts,
 * messages and the drawn scene.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Session.h"
#include "files/ElementHydrographFile.h"
#include "plots/HydrographPlot.h"
#include "services/ColorList.h"
#include "support/FakeServices.h"
#include "support/ScratchDir.h"

namespace korva {
namespace {

// The text of an element hydrograph file: a heading, the area, then per hydrograph its count,
// time line and discharges (a count of 0 or less with its two filler lines).
struct Hyd {
    // Written as given, whatever the size of values, so a test can promise 5 points and supply 3
    // to get a file that is cut short.
    int count;
    double increment = 1;
    double start = 0;
    std::vector<double> values = {};
};

std::string FileText(const std::string& area, const std::vector<Hyd>& hyds) {
    std::ostringstream out;
    out << " HYDROGRAPHS OF ELEMENT 3 DAM1\r\n" << area << "\r\n";
    for (const Hyd& h : hyds) {
        out << h.count << "\r\n";
        if (h.count < 1) {
            out << "\r\n\r\n";
            continue;
        }
        char line[32];
        std::snprintf(line, sizeof line, "%10.3f%10.3f", h.increment, h.start);
        out << line << "\r\n";
        for (double q : h.values)
            out << q << "\r\n";
    }
    return out.str();
}

std::vector<double> Flat(int n, double q) {
    return std::vector<double>(static_cast<std::size_t>(n), q);
}

TEST(ElementHydrographFile, ReadsThreeHydrographsAndTheirRunoff) {
    ElementHydrographFile file;
    std::string error;
    // 100 cfs held for 10 points an hour apart over one square mile: 900 cfs-hours, 1.39 in.
    ASSERT_TRUE(ParseElementHydrographFile(
        FileText("     1.000", {{10, 1, 0, Flat(10, 100)}, {0}, {3, 0.5, 2, {1, 2, 3}}}), file,
        error))
        << error;
    EXPECT_EQ(file.drainageAreaText, "1.000");
    EXPECT_EQ(file.hydrographs[0].discharges.size(), 10u);
    // The two end points count half: 10 * 100 - 50 - 50 = 900.
    EXPECT_NEAR(file.hydrographs[0].runoff, 900 * 0.001549586777, 1e-12);
    EXPECT_TRUE(file.hydrographs[1].discharges.empty());
    EXPECT_DOUBLE_EQ(file.hydrographs[2].start, 2);
    EXPECT_DOUBLE_EQ(file.hydrographs[2].increment, 0.5);
    // A single point counts half its discharge.
    ASSERT_TRUE(
        ParseElementHydrographFile(FileText("2", {{1, 1, 0, {100}}, {0}, {0}}), file, error));
    EXPECT_NEAR(file.hydrographs[0].runoff, 50 * 0.001549586777 / 2, 1e-12);
    // Without a drainage area no depth can be given.
    ASSERT_TRUE(
        ParseElementHydrographFile(FileText("", {{2, 1, 0, {1, 1}}, {0}, {0}}), file, error));
    EXPECT_FALSE(file.hydrographs[0].runoffIsDepth);
}

struct BadFile {
    const char* name;
    std::string text;
    const char* error;
};

TEST(ElementHydrographFile, ABadFileIsReportedAndTakesNothing) {
    // 10001 is one over the point limit yet fits in 16 bits, so it gets the message about points;
    // 40000 is beyond 32767 and is reported as out of range instead.
    std::string tooMany = FileText("1", {{10001, 1, 0, Flat(10001, 1)}, {0}, {0}});
    const BadFile cases[] = {
        {"too many points", tooMany, "line 3: hydrograph 1 has more than 10000 points"},
        {"count beyond 16 bits", FileText("1", {{0}}) + "40000\r\n",
         "line 6: the point count of hydrograph 2 is out of range"},
        {"ends before a count", FileText("1", {{0}}),
         "the file ends before the point count of hydrograph 2"},
        {"ends before a time line", " HEAD\r\n1\r\n3\r\n", "the file ends before the time line of hydrograph 1"},
        {"ends inside filler", " HEAD\r\n1\r\n0\r\n\r\n", "the file ends inside hydrograph 1"},
        {"no area", " HEAD\r\n", "the file ends before its drainage area"},
    };
    for (const BadFile& c : cases) {
        ElementHydrographFile file;
        // A marker that a partly stored result would overwrite.
        file.drainageAreaText = "kept";
        std::string error;
        EXPECT_FALSE(ParseElementHydrographFile(c.text, file, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(file.drainageAreaText, "kept") << c.name;
    }
}

TEST(ElementHydrographFile, AReadingThatStopsEarlyKeepsWhatWasRead) {
    struct Case {
        const char* name;
        std::string text;
        std::array<std::size_t, 3> counts;  // discharges read of each hydrograph
        const char* why;
    };
    // Text where a number belongs ends the reading with a reason, whereas a file that ends before
    // a count is refused. The blank line appended in the second case makes that difference:
    // without it the file would end before the count of hydrograph 2.
    const Case cases[] = {
        {"area not a number", FileText("one", {{2, 1, 0, {1, 2}}, {0}, {0}}), {0, 0, 0},
         "line 2: the drainage area \"one\" is not a number"},
        {"count not a number", FileText("1", {{2, 1, 0, {1, 2}}}) + "\r\n", {2, 0, 0},
         "line 7: the point count of hydrograph 2 is not a number"},
        {"ends inside the discharges", FileText("1", {{2, 1, 0, {7, 8}}, {5, 1, 0, {1, 2, 3}}}), {2, 3, 0},
         "the file ends after 3 of the 5 discharges of hydrograph 2"},
    };
    for (const Case& c : cases) {
        ElementHydrographFile file;
        file.hydrographs[2].discharges = {99};  // nothing of an earlier file stays
        std::string error;
        std::string why;
        ASSERT_TRUE(ParseElementHydrographFile(c.text, file, error, &why)) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
        for (std::size_t h = 0; h < 3; ++h) EXPECT_EQ(file.hydrographs[h].discharges.size(), c.counts[h]) << c.name;
    }
    // The hydrograph cut short gives no runoff; the one before it does.
    ElementHydrographFile file;
    std::string error;
    // The last argument can be left out when the reason is not wanted.
    ASSERT_TRUE(ParseElementHydrographFile(cases[2].text, file, error));
    EXPECT_TRUE(file.hydrographs[1].cut);
    EXPECT_FALSE(file.hydrographs[0].cut);
    EXPECT_DOUBLE_EQ(file.hydrographs[1].discharges.back(), 3);
}

TEST(HydrographItems, FollowTheRunType) {
    struct Case {
        const char* letter;
        const char* digit;
        std::array<const char*, 3> shown;  // nullptr: hidden
    };
    // In the H rows the digit works like a set of bits: 1 adds the first curve, 2 the second and 4
    // the third, so 6 shows the second and third. The other letters do not follow this pattern.
    const Case cases[] = {
        {"A", "1", {"PSH", nullptr, nullptr}},   {"B", "3", {"PSH", "SDH", "FBH"}},
        {"C", "2", {nullptr, "SDH", "FBH"}},     {"H", "4", {nullptr, nullptr, "Q47"}},
        {"H", "5", {"PSH", nullptr, "Q47"}},     {"H", "6", {nullptr, "Sec", "Q47"}},
        {"H", "7", {"PSH", "Sec", "Q47"}},       {"F", "8", {"Storm", nullptr, nullptr}},
        {"L", "9", {"Hyd 1", "Hyd 2", "Hyd 3"}},
    };
    for (const Case& c : cases) {
        const HydrographViewItems items = HydrographItemsFor(c.letter, c.digit);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(items[i].visible, c.shown[i] != nullptr) << c.letter << c.digit << i;
            EXPECT_EQ(items[i].checked, c.shown[i] != nullptr) << c.letter << c.digit << i;
            if (c.shown[i]) {
                EXPECT_EQ(items[i].caption, c.shown[i]) << c.letter << c.digit << i;
            }
        }
    }
}

class HydrographPlotTest : public testing::Test {
  protected:
    HydrographPlotTest() : session(fakes.Get()) {
        // Load takes the plot's title from this tooltip when it is given element 3.
        ElementNode& n = session.network.Node(3);
        n.state = 'N';
        n.tooltip = "Structure : DAM1";
    }
    std::string Write(const std::string& relative, const std::string& text) {
        const std::filesystem::path p = std::filesystem::path(dir.Path()) / relative;
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is handed back. Binary mode keeps the line ends as FileText wrote them.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    // Declared before session because members are built in this order and session's constructor
    // takes its services from fakes; fakes also outlives session on destruction.
    test::FakeServices fakes;
    Session session;
    test::ScratchDir dir;
    HydrographPlot plot;
};

TEST_F(HydrographPlotTest, LoadsTheElementsFileAndTitlesItWithTheElement) {
    const std::string path =
        Write("DAM/H003.PHY",
              FileText("     1.000", {{50, 1, 0, Flat(50, 10)}, {0}, {120, 1, 0, Flat(120, 20)}}));
    ASSERT_TRUE(plot.Load(session, path, 3));
    EXPECT_EQ(plot.Title(), "Structure : DAM1");
    EXPECT_EQ(plot.Count(0), 50u);
    EXPECT_EQ(plot.Count(1), 0u);
    EXPECT_EQ(plot.Count(2), 120u);
    EXPECT_EQ(plot.runoffText[0], "0.76");  // 490 cfs-hours over a square mile
    // Without an element the plot is titled "Hydrograph".
    ASSERT_TRUE(plot.Load(session, path, 0));
    EXPECT_EQ(plot.Title(), "Hydrograph");
    // The control file has no name yet: nothing is read, nothing said.
    EXPECT_FALSE(plot.Load(session, "", 3));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(HydrographPlotTest, AFileMissingFromTheRunFolderIsLookedForInTheRunsSubfolder) {
    // Only this copy exists, so the load can succeed only through the second look: DAM/H003.PHY is
    // asked for, and with run number 2 the file is found at DAM/c/H003.PHY.
    Write("DAM/c/H003.PHY", FileText("1", {{2, 1, 0, {5, 6}}, {0}, {0}}));
    plot.runNumber = 2;
    ASSERT_TRUE(
        plot.Load(session, (std::filesystem::path(dir.Path()) / "DAM/H003.PHY").string(), 3));
    EXPECT_EQ(plot.Count(0), 2u);
}

TEST_F(HydrographPlotTest, AFailedLoadKeepsTheElementShownBefore) {
    const std::string good = Write("DAM/H003.PHY", FileText("1", {{2, 1, 0, {5, 6}}, {0}, {0}}));
    ASSERT_TRUE(plot.Load(session, good, 3));
    const std::string bad = Write("DAM/H004.PHY", FileText("1", {{0}}));
    // Because element 0 is passed, a failed load that took it over would show up as the title
    // "Hydrograph".
    EXPECT_FALSE(plot.Load(session, bad, 0));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Error Message");
    EXPECT_EQ(fakes.messages.shown[0].text,
              "Load File Error: " + bad + ": the file ends before the point count of hydrograph 2");
    EXPECT_EQ(plot.Title(), "Structure : DAM1");
    EXPECT_EQ(plot.Count(0), 2u);

    EXPECT_FALSE(
        plot.Load(session, (std::filesystem::path(dir.Path()) / "DAM/H009.PHY").string(), 9));
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    // A search held to position 0 tests only how the message begins.
    EXPECT_EQ(fakes.messages.shown[1].text.rfind("Load File Error: File not found: ", 0), 0u);
}

TEST_F(HydrographPlotTest, AFileCutShortIsShownAsFarAsItWasRead) {
    const std::string cut = Write("DAM/H003.PHY", FileText("1", {{3, 1, 0, {0, 10, 0}}, {5, 1, 0, {1, 2}}}));
    ASSERT_TRUE(plot.Load(session, cut, 3));
    // The parser's reason for stopping early is not put before the user.
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(plot.Title(), "Structure : DAM1");
    EXPECT_EQ(plot.Count(0), 3u);
    EXPECT_EQ(plot.Count(1), 2u);
    // 10 cfs-hours over one square mile give 0.0155 in., shown with two decimals.
    EXPECT_EQ(plot.runoffText[0], "0.02");
    EXPECT_EQ(plot.runoffText[1], "");  // no runoff of a hydrograph cut short
}

TEST_F(HydrographPlotTest, TheLegendRowsFollowTheCurvesShown) {
    const std::string path =
        Write("DAM/H003.PHY",
              FileText("1", {{3, 1, 0, {0, 10, 0}}, {3, 1, 0, {0, 20, 0}}, {3, 1, 0, {0, 5, 0}}}));
    ASSERT_TRUE(plot.Load(session, path, 3));
    ColorList colors;
    PlotEngine engine(HydrographPlotStyle());
    PlotScene scene;
    engine.Redraw(plot, colors, fakes.messages, scene);
    // Copied after the first redraw. It also serves for the second, because the engine keeps a
    // view that is already set instead of fitting it to the data again.
    const PlotView v = engine.view;
    // Gives a caption's place in percent of the view height from ymin, after adding back the 3
    // percent by which the caption is offset. The scene is captured by reference, so the same
    // lambda reads the second drawing; -1 means the caption is absent.
    auto rowOf = [&](const std::string& caption) {
        for (const SceneItem& item : scene.items)
            if (item.text == caption)
                return (item.y1 + 0.03 * v.Height() - v.ymin) / v.Height() * 100;
        return -1.0;
    };
    // Rows stand at 1 + 6n percent, with n = 1, 3 and 5 while three curves are shown.
    EXPECT_NEAR(rowOf("Hyd 1"), 7, 1e-9);
    EXPECT_NEAR(rowOf("Hyd 2"), 19, 1e-9);
    EXPECT_NEAR(rowOf("Hyd 3"), 31, 1e-9);
    // The curves in their colours: PS, outflow, auxiliary-spillway hydrograph.
    bool psColour = false;
    for (const SceneItem& item : scene.items)
        if (item.kind == SceneItem::Kind::Line && item.color == colors.Color(kColorPSHydrograph))
            psColour = true;
    EXPECT_TRUE(psColour);

    plot.items[1].checked = false;
    engine.Redraw(plot, colors, fakes.messages, scene);
    EXPECT_EQ(rowOf("Hyd 2"), -1);
    // With the second curve hidden the third moves from n = 5 to n = 4, from 31 to 25 percent: one
    // row up, not two.
    EXPECT_NEAR(rowOf("Hyd 3"), 1 + 6 * (2 + 2), 1e-9);
}

TEST_F(HydrographPlotTest, EqualDischargesLeaveThePictureEmpty) {
    // Times run from 0 to 2, but the discharges have no range. An engine of default style widens a
    // view without extent and draws it; here not even a frame is expected.
    const std::string path = Write("DAM/H003.PHY", FileText("1", {{3, 1, 0, {0, 0, 0}}, {0}, {0}}));
    ASSERT_TRUE(plot.Load(session, path, 3));
    ColorList colors;
    PlotEngine engine(HydrographPlotStyle());
    PlotScene scene;
    EXPECT_EQ(engine.Redraw(plot, colors, fakes.messages, scene), PlotEngine::Redrawn::Nothing);
    EXPECT_TRUE(scene.items.empty());
}

}  // namespace
}  // namespace korva
