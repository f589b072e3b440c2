// The eighteen pages of the stand-in run, the pages of degraded runs, and what the pages draw.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/graphs/EmbankmentFixture.h"
#include "core/graphs/GraphFixtures.h"
#include "graphs/PageBuilders.h"

namespace korva::test {
namespace {

using namespace graphs;

class PagesTest : public testing::Test {
protected:
    // A count above zero adds the error suffix to the titles, so it is cleared here for the plain
    // titles expected below.
    PagesTest() { run.errorCount = 0; }
    std::optional<GraphPage> Build(int graph) { return BuildGraphPage(graph, files, run); }
    // For pages that must exist. A missing page is recorded as a failure, but the test goes on
    // with an empty GraphPage. Tests that expect no page call Build instead.
    GraphPage Page(int graph) {
        auto page = Build(graph);
        EXPECT_TRUE(page) << "graph " << graph;
        return page.value_or(GraphPage{});
    }

    // GoogleTest makes a new fixture for each test, so a file replaced or cleared in one test is
    // whole again in the next.
    RunGraphFiles files = LoadRunGraphFiles(StandInControlFile());
    GraphRun run = RunOf(StandInControlFile());
};

std::vector<std::string> LegendTexts(const GraphPage& page) {
    std::vector<std::string> texts;
    for (const LegendRow& row : page.legendRows) texts.push_back(row.text);
    return texts;
}

TEST_F(PagesTest, EveryPageOfTheStandInRun) {
    const std::vector<std::string> hydrograph = {"Inflow", "Outflow", "Aux. Spil.", "Prin. Spil."};
    const std::vector<std::string> materials = {"clay loam ", "sandstone ", "shale "};
    const std::string ps = "PRIN. SPILLWAY:   Crest = 1008.00";
    const std::string as = "AUX. SPILLWAY:    Crest = 1022.00,   BW = 60.0";
    const std::string ws = "WS = CREEK,   STR = S1,   FILE = graphs";
    const std::string embankmentPs = "PRIN. SPILLWAY:   Crest = 1008.00, TOP of DAM = 1033.20";
    const std::string embankmentAs = "AUX. SPILLWAY:    Crest = 1022.00";
    struct Expected {
        int graph;
        const char* title;
        std::size_t curves;
        Point first;  // curve 0's first point
        Point last;   // the last curve's last point
        std::vector<std::string> legend;
        std::vector<std::string> header;
    };
    // Page 10 ends at the total less the principal spillway's last discharge on page 9: 13842.76 -
    // 96.6 = 13746.16, at the same elevation of 1040.
    const double total = *Single(13842.76);
    // The first point comes from the first curve and the last point from the last, so page 2 runs
    // from (0, 1030) on the first material to (900, 980) on the third. Pages 15 to 18 begin at 0.1
    // because the reading of the water surface leaves out a row at time 0. Trailing blanks in
    // titles and legends are part of the expected text.
    const std::vector<Expected> pages = {
        {1, "Principal Spillway Hydrograph", 2, {0, 0}, {35.9, 37.64}, {"Inflow", "Outflow"}, {ps, ws}},
        {2, "Aux. Spillway Erosion", 3, {0, 1030}, {900, 980}, materials,
         {"AUX. SPILLWAY:,   Crest = 1022.00,   BW = 60.0", ws}},
        {3, "Aux. Spillway Profile", 3, {0, 1030}, {900, 980}, materials, {ws}},
        {4, "Stability Design Hydrograph", 4, {0, 0}, {35.9, 57.27}, hydrograph, {ps, as, ws}},
        {5, "Freeboard Hydrograph", 4, {0, 0}, {35.9, 60.27}, hydrograph, {ps, as, ws}},
        {6, "Storm Hydrograph", 4, {0, 0}, {35.9, 59.72}, hydrograph, {ps, as, ws}},
        {7, "Profile on Dam Center Line", 1, {0, 1045}, {420, 1046}, {}, {embankmentPs, embankmentAs, ws}},
        {8, "Aux. Spillway Geology", 3, {0, 1030}, {900, 980}, materials, {ws}},
        {9, "Principal Spillway Rating", 1, {0, 1008}, {96.6, 1040}, {}, {ps, ws}},
        {10, "Aux. Spillway Rating", 1, {0, 1008}, {total - *Single(96.6), 1040}, {},
         {"AUX. SPILLWAY:   Crest = 1022.00,   BW = 60.0", ws}},
        {11, "Total Discharge Rating", 1, {0, 1008}, {total, 1040}, {}, {ps, as, ws}},
        {12, "Embankment Cross Section", 2, {-142.4, 1000}, {89.8, 1000}, {}, {embankmentPs, embankmentAs, ws}},
        {13, "Reservoir Surface Area ", 1, {16, 1008}, {95, 1040}, {}, {ws}},
        {14, "Reservoir Volume", 1, {72, 1008}, {1800, 1040}, {}, {ws}},
        {15, "Reservoir Water Surface - PSH", 1, {0.1, 1008}, {35.9, 1012.47}, {}, {ps, ws}},
        {16, "Reservoir Water Surface - SDH", 1, {0.1, 1008}, {35.9, 1018.91}, {}, {ps, as, ws}},
        {17, "Reservoir Water Surface - FBH", 1, {0.1, 1008}, {35.9, 1019.89}, {}, {ps, as, ws}},
        {18, "Reservoir Water Surface - Storm", 1, {0.1, 1008}, {35.9, 1019.71}, {}, {ps, as, ws}},
    };
    for (const Expected& e : pages) {
        SCOPED_TRACE("graph " + std::to_string(e.graph));
        const GraphPage page = Page(e.graph);
        EXPECT_EQ(page.title, e.title);
        EXPECT_FALSE(page.errorTitle);
        // The checks below call front() and back(), so a wrong number of curves ends the test
        // here, and the pages after this one are not checked.
        ASSERT_EQ(page.curves.size(), e.curves);
        // The expected coordinates are given to two decimals at most, and 0.005 is half a unit of
        // the last of them.
        EXPECT_NEAR(page.curves.front().points.front().x, e.first.x, 0.005);
        EXPECT_NEAR(page.curves.front().points.front().y, e.first.y, 0.005);
        EXPECT_NEAR(page.curves.back().points.back().x, e.last.x, 0.005);
        EXPECT_NEAR(page.curves.back().points.back().y, e.last.y, 0.005);
        EXPECT_EQ(LegendTexts(page), e.legend);
        std::vector<std::string> header;
        for (const HeaderText& h : page.headerLines) header.push_back(h.text);
        EXPECT_EQ(header, e.header);
    }
}

TEST_F(PagesTest, ClassesAxisTitlesAndCurveInks) {
    EXPECT_EQ(Page(6).kind, kStormPage);
    EXPECT_EQ(Page(6).yTitle, "Discharge(cfs)");
    EXPECT_EQ(Page(13).xTitle, "Area (acres)");
    EXPECT_EQ(Page(14).xTitle, "Volume (acre-ft)");
    EXPECT_EQ(Page(12).xTitle, "Distance (ft)");
    EXPECT_EQ(Page(9).yTitle, "Elevation(ft) ");
    EXPECT_TRUE(Page(12).axisFromFirstStation);
    EXPECT_EQ(Page(12).curves[1].style, LineStyle::Dash);  // the plain template
    std::vector<int> inks;
    for (const PageCurve& c : Page(4).curves) inks.push_back(c.ink);
    // The inks follow the order of the legend: Inflow 4, Outflow 5, Aux. Spil. 6 and Prin. Spil.
    // 7.
    EXPECT_EQ(inks, (std::vector<int>{4, 5, 6, 7}));
    // Materials are filled, drawn from the topmost line down.
    const GraphPage geology = Page(8);
    EXPECT_TRUE(geology.curves[0].fill);
    EXPECT_EQ(geology.valleyFloor, 1000);
    EXPECT_EQ(geology.legend, LegendKind::Boxes);
}

TEST_F(PagesTest, AnErrorInTheRunMarksEveryTitle) {
    run.errorCount = 1;
    const GraphPage page = Page(9);
    EXPECT_EQ(page.title, "Principal Spillway Rating - Error, Check Output!");
    EXPECT_TRUE(page.errorTitle);
    // The run type changes the page's own title, from FBH to Q47, and the error suffix still goes
    // after it. Page builds afresh on each call, so the change takes effect at once.
    run.runType = "H";
    EXPECT_EQ(Page(17).title, "Reservoir Water Surface - Q47 - Error, Check Output!");
}

TEST_F(PagesTest, WithoutARatingFile) {
    files.ratings = std::nullopt;
    // Besides the rating pages this takes in the water-surface pages 15 to 18, which need a rating
    // to turn discharges into elevations.
    for (int g : {9, 10, 11, 13, 14, 15, 16, 17, 18}) EXPECT_FALSE(Build(g)) << g;
    // The hydrograph pages keep the auxiliary-spillway discharge of the hydrograph file.
    const GraphPage page = Page(5);
    EXPECT_EQ(LegendTexts(page), (std::vector<std::string>{"Inflow", "Outflow", "Aux. Spil."}));
    // The crest is still known without the rating file, so the header line is the same as in the
    // whole run.
    EXPECT_EQ(page.headerLines[0].text, "PRIN. SPILLWAY:   Crest = 1008.00");
}

TEST_F(PagesTest, WithTheRatingFilesFirstTableOnly) {
    std::vector<std::string> lines = StandInLines("drg");
    // Cuts the file from the record of table 2 to its end; rfind with position 0 matches only at
    // the start of a line. If no such record were found nothing would be erased, and the missing
    // pages expected below would be built after all.
    lines.erase(std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("3   2", 0) == 0; }),
                lines.end());
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    files.ratings = LinesOf(text);
    const GraphPage rating = Page(9);
    EXPECT_EQ(rating.curves[0].points.size(), 31u);
    EXPECT_EQ(rating.headerLines[0].text, "PRIN. SPILLWAY:   Crest = 1008.00");
    // Pages 16 to 18 convert through table 2, which is gone. Page 15 converts through table 1 and
    // so can still be built.
    for (int g : {10, 11, 13, 14, 16, 17, 18}) EXPECT_FALSE(Build(g)) << g;
    EXPECT_TRUE(Build(15));
    // One curve fewer than the four this page has with the whole rating file.
    EXPECT_EQ(Page(4).curves.size(), 3u);
}

TEST_F(PagesTest, WithoutAProfileFile) {
    files.profile = std::nullopt;
    // Both pages take their materials from another file, so losing the profile removes the
    // surface, the spillway, the topsoil and the barrier but not the page.
    for (int g : {2, 3}) {
        const GraphPage page = Page(g);
        EXPECT_EQ(page.curves.size(), 3u);  // the materials
        EXPECT_TRUE(page.surface.empty() && page.spillwayProfile.empty() && page.topsoil.empty());
        EXPECT_FALSE(page.spillwayBarrier);
    }
    // The erosion curves are drawn all the same.
    EXPECT_EQ(Page(2).eroded.size(), 4u);
}

TEST_F(PagesTest, AnEmbankmentFileWithoutItsTag) {
    std::string first = StandInLines("dem").front();
    // Eight characters are overwritten with eight, so the rest of the first line keeps its
    // columns, and the tag alone makes pages 7 and 12 fail.
    files.embankment = StandInWithLine("dem", 0, first.replace(9, 8, "EMBANKMT"));
    EXPECT_FALSE(Build(7));
    EXPECT_FALSE(Build(12));
}

TEST_F(PagesTest, TheErosionPageTakesTheTopsoilDepthTheProfilePageReadAndShowsTheTable) {
    // Until the profile page has been drawn the erosion page has no topsoil depth, and no line.
    EXPECT_TRUE(Page(2).topsoil.empty());
    // Called for its effect on the next erosion page; the page it returns is not needed.
    Page(3);
    const GraphPage erosion = Page(2);
    ASSERT_EQ(erosion.topsoil.size(), 2u);
    // The line lies the topsoil depth of 1.5 below the surface: 1022 - 1.5 = 1020.5 at station
    // 100, and 1000 - 1.5 = 998.5 at station 883.33.
    EXPECT_EQ(erosion.topsoil.front().front(), (Point{100, 1022 - 1.5}));
    EXPECT_NEAR(erosion.topsoil.back().back().x, 883.33, 1e-9);
    EXPECT_NEAR(erosion.topsoil.back().back().y, 1000 - 1.5, 1e-4);
    ASSERT_TRUE(erosion.erosionBarrier);
    EXPECT_EQ(erosion.erosionBarrier->station, 160);
    EXPECT_EQ(erosion.erosionBarrier->lowerEnd, 1000);
    EXPECT_EQ(erosion.erosionBarrier->offsets.size(), 5u);
    EXPECT_EQ(erosion.deltaY, 0.36);

    // Then with the depth of that drawing: a profile page drawn from a control file without a
    // depth takes the line away again.
    files.control = LinesOf("CONTROL FILE WITHOUT ANY SPILLWAY RECORD\n");
    Page(3);
    EXPECT_TRUE(Page(2).topsoil.empty());

    run.materialTableShown = true;
    run.materialRows = {MaterialRow{"CLAY LOAM", "12", "105", "0.8", "25", "", "0.4"}};
    const GraphPage withTable = Page(2);
    // The band is measured in plot heights. With the margin of a tenth, the picture is 0.1 + 1 +
    // 0.36 = 1.46 plot heights without the table and 0.1 + 1 + 1.82 = 2.92 with it. That is
    // exactly twice as much, so the plot takes up half its former share of the picture.
    EXPECT_EQ(withTable.deltaY, 1.82);
    EXPECT_EQ(withTable.legend, LegendKind::None);
    EXPECT_EQ(withTable.steps.back(), PageStep::MaterialTable);
    EXPECT_EQ(withTable.materialTable.size(), 1u);
}

TEST_F(PagesTest, TheProfileOnTheDamCentreLineDrawsItsBermLines) {
    const GraphPage page = Page(7);
    std::vector<std::pair<double, LineStyle>> levels;
    for (const LevelLine& l : page.levelLines) levels.emplace_back(l.elevation, l.style);
    // Elevations are compared exactly, so the expected values with decimals go through Single too.
    // Whole numbers such as 1008 need no conversion. The berms lie 10 and 20 below the top of the
    // dam.
    const double top = *Single(1033.2), berm1 = *Single(1023.2), berm2 = *Single(1013.2);
    // The order is part of the check: the top of the dam, the two dotted lines of the wave berm,
    // then the pair of berms twice.
    EXPECT_EQ(levels, (std::vector<std::pair<double, LineStyle>>{{top, LineStyle::Solid},
                                                                {1008, LineStyle::Dot},
                                                                {*Single(1008.8), LineStyle::Dot},
                                                                {berm1, LineStyle::DashDot},
                                                                {berm2, LineStyle::DashDot},
                                                                {berm1, LineStyle::DashDot},
                                                                {berm2, LineStyle::DashDot}}));
    EXPECT_EQ(page.crestMarks.size(), 2u);
    EXPECT_EQ(page.crestMarks[1].label, "  AS");
    EXPECT_EQ(page.crestMarks[1].elevation, 1022);
}

TEST_F(PagesTest, ALevelSpansTheValleyWhereTheProfileReachesIt) {
    EmbankmentTemplate t = WorkedTemplate();
    t.top = 105;
    // A wave berm of no width still gives its two lines, while the emptied up and down leave no
    // berm lines. That makes 1 + 2 = 3 levels.
    t.waveBermWidth = 0;
    t.up = {};
    t.down = {};
    files.embankment = LinesOf(EmbankmentText(t));
    const GraphPage page = Page(7);
    ASSERT_EQ(page.levelLines.size(), 3u);  // the top of dam and the wave berm's two lines
    EXPECT_EQ(page.levelLines[0].elevation, 105);
    // The line stops at the stations where its elevation meets the profile and does not run across
    // the whole plot.
    EXPECT_EQ(page.levelLines[0].from, 25);
    EXPECT_EQ(page.levelLines[0].to, 62.5);
}

TEST_F(PagesTest, TheCrossSectionLeavesNoFileBehind) {
    ScratchDir scratch;
    const std::string control = CopyStandIn(scratch);
    // The empty braces stand for a default directory_iterator, which is the end, so this counts
    // the entries of the folder. It is taken after the copy and before the build, so a file left
    // by the build would raise the second count.
    const auto before = std::distance(std::filesystem::directory_iterator(scratch.Path() / "run"), {});
    GraphRun copy = RunOf(control);
    // The page must really be built, or an unchanged count would prove nothing.
    EXPECT_TRUE(BuildGraphPage(12, LoadRunGraphFiles(control), copy));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path() / "run"), {}), before);
}

TEST_F(PagesTest, CurveColoursWrapAfterTen) {
    std::string text = " CREEK   BOUNDARIES\nCREEK    S1\n  VALLEY FLOOR AT 900\n  12\n";
    // Each material is a level line of two points, 5 lower than the one before, from 1000 down to
    // 945. The file is therefore already in the order from the topmost line down, and curve i is
    // material Mi.
    for (int i = 0; i < 12; ++i) {
        const std::string y = std::to_string(1000 - 5 * i);
        text += "   2 M";
        text += std::to_string(i);
        text += "\n      0.00       ";
        text += y;
        text += ".00\n    100.00       ";
        text += y;
        text += ".00\n";
    }
    files.geology = LinesOf(text);
    const GraphPage page = Page(8);
    ASSERT_EQ(page.curves.size(), 12u);
    std::vector<int> inks;
    for (const PageCurve& c : page.curves) inks.push_back(c.ink);
    // The ink is 11 + i % 10: curve 9 has 20, curve 10 starts again at 11 and curve 11 has 12. The
    // legend row must wrap in the same way as its curve.
    EXPECT_EQ(inks, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 11, 12}));
    EXPECT_EQ(page.legendRows.back().ink, 12);
    EXPECT_EQ(page.legendRows.back().text, "m11 ");
}

TEST_F(PagesTest, PagesBeyondTheStoreLimitsAreNotDrawn) {
    // Hydrographs of 5001 rows and fourteen material lines: more than a page draws.
    std::string rows;
    for (int i = 0; i < 5001; ++i) rows += "5 " + std::to_string(i) + ".000      1" + std::to_string(i % 7) + ".00\n";
    const std::string count = "   5001\n";
    // Both hydrographs have 5001 rows, and the count written before each agrees with them, so it
    // is their length that stops the page.
    files.hydrographs = LinesOf(" CREEK   HYD\n STR S1\n3   1 1008.00\n" + count + rows + "3   2 1008.00\n" + count + rows);
    EXPECT_FALSE(Build(1));

    // The count in the header is too low on purpose: the page is refused for the lines actually
    // held. The twelve materials of the test before are still drawn.
    std::string text = " CREEK   BOUNDARIES\nCREEK    S1\n  VALLEY FLOOR AT 900\n   1\n";  // says one, holds fourteen
    for (int i = 0; i < 14; ++i) {
        const std::string y = std::to_string(1000 - 5 * i);
        text += "   2 M\n      0.00       ";
        text += y;
        text += ".00\n    100.00       ";
        text += y;
        text += ".00\n";
    }
    files.geology = LinesOf(text);
    EXPECT_FALSE(Build(8));
    // The spillway profile draws the same materials as page 8 and so is refused with it.
    EXPECT_FALSE(Build(3));
}

TEST_F(PagesTest, TheProfileBeforeErosionWithoutABarrierMark) {
    // A valley floor that is no number leaves the barrier out, not the profile before erosion.
    files.erosion = StandInWithLine("dg6", 2, "  EROSION CURVES VALLEY FLOOR UNKNOWN");
    const GraphPage page = Page(2);
    EXPECT_FALSE(page.erosionBarrier);
    EXPECT_EQ(page.beforeErosion.size(), 4u);
    const std::vector<DrawItem> items = LayOutPage(page, page.extents);
    // Looks for the profile before erosion as one line of all four points, in ink 2 and width 2,
    // whose second point is at the crest of 1022. This shows that the profile is drawn and not
    // only held by the page.
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const DrawItem& i) {
        return i.kind == DrawItem::Kind::Line && i.ink == 2 && i.width == 2 && i.points.size() == 4 &&
               i.points[1].y == 1022;
    }));
}

}  // namespace
}  // namespace korva::test
