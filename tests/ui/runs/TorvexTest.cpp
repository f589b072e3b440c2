// The stand-in simulator run as the environment runs it: the layouts of what it writes, and
// each of its failure switches through a build.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Session.h"
#include "app/Projects.h"
#include "files/ElementHydrographFile.h"
#include "files/FileIo.h"
#include "files/RunHydrographFile.h"
#include "files/TextLines.h"
#include "network/SchematicWindow.h"
#include "platform/QtProcessRunner.h"
#include "plots/HydrographPlot.h"
#include "plots/HydrographWindow.h"
#include "plots/PlotWindows.h"
#include "runs/BuildFile.h"
#include "runs/RunPaths.h"
#include "runs/SummaryStore.h"
#include "services/ColorList.h"
#include "support/CaseNames.h"
#include "support/FakeServices.h"
#include "support/ScratchDir.h"
#include "text/NumberText.h"
#include "text/RecordText.h"
#include "ui/runs/RunsUiSupport.h"

namespace fs = std::filesystem;

namespace korva::test {
namespace {

class TorvexTest : public testing::Test {
protected:
    TorvexTest() : session(fakes.Get(), KORVA_INSTALL_DIR) {
        UseRealPrograms(fakes);
        EXPECT_TRUE(CreateProjectDirectory(project));
        session.project.ProjectDir = project;
        LoadSummary(session);
    }
    ~TorvexTest() override {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
    }
    std::string In(const std::string& rel) const { return (fs::path(project) / rel).string(); }
    std::vector<std::string> Lines(const std::string& rel) const {
        return SplitLines(ReadFileBytes(In(rel)).value_or(""));
    }
    // Copies a build case's input into the project.
    std::string Copy(const std::string& fixture, const std::string& name) {
        fs::copy_file(std::string(KORVA_TEST_DATA_DIR) + "/" + fixture, In(name));
        return In(name);
    }
    // Builds the dam of the build case "single" with each text `from` of its control file replaced
    // by `to`, and returns its 47 summary values.
    std::vector<std::string> BuildEditedSingle(const std::vector<std::pair<std::string, std::string>>& edits) {
        std::string text =
            ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/build/single/input/single.KCF").value_or("");
        for (const auto& [from, to] : edits) {
            const std::size_t at = text.find(from);
            if (at == std::string::npos) {
                ADD_FAILURE() << from;
                return {};
            }
            text.replace(at, from.size(), to);
        }
        std::ofstream(In("dam.kcf"), std::ios::binary) << text;
        EXPECT_TRUE(BuildFile(session, In("dam.kcf")));
        std::vector<std::string> dis = Lines("dam.dis");
        EXPECT_EQ(dis.size(), 47u);
        return dis;
    }

    ScratchDir scratch;
    std::string project = (scratch.Path() / "proj").string();
    FakeServices fakes;
    Session session;
};

TEST_F(TorvexTest, TheOutputsHaveTheLayoutsTheirReadersFix) {
    ASSERT_TRUE(BuildFile(session, Copy("build/single/input/single.KCF", "plan.kcf")));
    const std::vector<std::string> dis = Lines("plan.dis");
    ASSERT_EQ(dis.size(), 47u);
    EXPECT_EQ(dis[29], "1022.00");  // AS Crest
    EXPECT_EQ(dis[31], "60.0");     // AS Width
    EXPECT_EQ(ReadResultLine46(In("plan.dis")), 0);

    // Hydrographs: block records with the code in columns 3-6 (word 2) and the principal
    // spillway crest as word 3; rows of time and discharge that the import also reads. A run of
    // several events has the three design events and the storm of the 100-year rainfall.
    const std::vector<std::string> dhy = Lines("plan.dhy");
    EXPECT_EQ(Columns(dhy[0], 2, 8), "CREEK  ");
    RunHydrographScan scan = ScanRunHydrographs(dhy);
    EXPECT_EQ(scan.numbers, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    RunHydrograph inflow;
    ASSERT_EQ(ReadRunHydrograph(dhy, "5", inflow), RunHydrographStatus::Ok);
    EXPECT_GT(inflow.rows.size(), 100u);
    const std::size_t block = static_cast<std::size_t>(std::find_if(dhy.begin(), dhy.end(), [](const std::string& l) {
                                                           return Columns(l, 1, 1) == "3" && Field(l, 3, 6) == "6";
                                                       }) - dhy.begin());
    ASSERT_LT(block, dhy.size());
    EXPECT_EQ(Field(dhy[block], 7, 20), "1022.00");  // POOLDATA columns 31-40
    const std::string row = dhy[block + 3];
    EXPECT_EQ(row.substr(0, 2), "5 ");
    EXPECT_EQ(row[12], ' ');
    EXPECT_EQ(row[23], ' ');
    EXPECT_GT(SafeToDouble(Columns(row, 25, 35)), -1.0);

    // Ratings: a principal-spillway table and a full table, rows of five 11-column fields
    // whose first column is blank, the total rising from row to row.
    const std::vector<std::string> drg = Lines("plan.drg");
    EXPECT_EQ(Columns(drg[2], 1, 6), "3   1 ");
    double last = -1;
    bool full = false;
    for (const std::string& line : drg) {
        if (Columns(line, 1, 5) == "3   2") full = true;
        if (!full || line[0] != '4') continue;
        for (int column : {2, 13, 24, 35, 46}) EXPECT_EQ(line[static_cast<std::size_t>(column - 1)], ' ') << line;
        const double total = SafeToDouble(Columns(line, 13, 23));
        EXPECT_GT(total, last);
        last = total;
    }
    EXPECT_TRUE(full);

    // Embankment: the tag, the top of dam as word 2 of line 4, point lines of code 7.
    const std::vector<std::string> dem = Lines("plan.dem");
    EXPECT_EQ(Columns(dem[0], 10, 17), "KORVEMBK");
    EXPECT_EQ(Field(dem[3], 3, 11), dis[14]);
    EXPECT_EQ(dem[4].substr(0, 2), "5 ");
    EXPECT_EQ(dem.back().substr(0, 3), "7  ");
    EXPECT_EQ(Field(dem.back(), 4, 13), "420.00");
    EXPECT_EQ(Field(dem.back(), 14, 22), "1046.00");

    // Material curves, profile and erosion curve sets.
    const std::vector<std::string> dg1 = Lines("plan.dg1");
    EXPECT_EQ(Field(dg1[3], 1, 4), "2");
    EXPECT_EQ(Field(dg1[4], 5, 15), "CLAY LOAM");
    EXPECT_EQ(dg1[5].size(), 24u);
    const std::vector<std::string> dg5 = Lines("plan.dg5");
    EXPECT_FALSE(Field(dg5[2], 6, 15).empty());
    EXPECT_FALSE(Field(dg5[2], 33, 42).empty());
    EXPECT_TRUE(fs::exists(In("plan.dg6")));

    // The listing's material table and the element hydrograph files.
    const std::string listing = ReadFileBytes(In("plan.out")).value_or("");
    const std::size_t marker = listing.find("MATERIAL PROPERTIES");
    ASSERT_NE(marker, std::string::npos);
    EXPECT_EQ(marker - listing.rfind('\n', marker), 28u);
    // Under B2 the first of the three hydrographs is empty: its count 0 and two filler lines.
    const std::vector<std::string> phy = Lines("plan/H001.PHY");
    EXPECT_EQ(Field(phy[1], 1, 10), "2.700");
    EXPECT_EQ(phy[2], "0");
    EXPECT_EQ(phy[3] + phy[4], "");
    const std::size_t points = static_cast<std::size_t>(SafeToDouble(phy[5]));
    EXPECT_GT(points, 100u);
    EXPECT_EQ(Field(phy[6], 1, 10), "0.100");
    EXPECT_EQ(SafeToDouble(phy[7 + points]), static_cast<double>(points));  // the FBH has as many
    EXPECT_TRUE(fs::exists(In("plan/O002.TOU")));
}

// Two creeks, each with its channel, join above a dam that also takes a third creek: every
// element's hydrograph file and listing section show its own area, or the area above it.
TEST_F(TorvexTest, EachElementShowsTheAreaThatDrainsToIt) {
    ASSERT_TRUE(BuildFile(session, Copy("torvex/network.KCF", "net.kcf")));
    const std::string listing = ReadFileBytes(In("net.out")).value_or("");
    struct Case {
        const char* slot;
        const char* kind;
        const char* id;
        const char* own;
        const char* above;
    };
    for (const Case& c :
         {Case{"5", "SUBWATERSHED", "W1", "1.10", "1.10"},
          Case{"6", "SUBWATERSHED", "W2", "0.80", "0.80"},
          Case{"7", "SUBWATERSHED", "W3", "2.30", "2.30"}, Case{"3", "REACH", "R1", "0.00", "1.10"},
          Case{"4", "REACH", "R2", "0.00", "0.80"}, Case{"2", "JUNCTION", "J1", "0.00", "1.90"},
          Case{"1", "STRUCTURE", "S1", "0.40", "4.60"}}) {
        SCOPED_TRACE(c.id);
        const std::vector<std::string> phy = Lines(std::string("net/H00") + c.slot + ".PHY");
        ASSERT_GE(phy.size(), 2u);
        EXPECT_EQ(phy[0], std::string(" HYDROGRAPHS OF ELEMENT ") + c.slot + " " + c.id);
        EXPECT_EQ(Field(phy[1], 1, 10), std::string(c.above) + "0");
        const std::size_t section = listing.find(std::string(" ELEMENT   ") + c.slot + "   " +
                                                 c.kind + "  " + c.id + "\r\n");
        ASSERT_NE(section, std::string::npos);
        const std::string areas = SplitLines(listing.substr(section))[1];
        EXPECT_EQ(Field(areas, 30, 39), c.own);
        EXPECT_EQ(Field(areas, 54, 63), c.above);
    }
    // The summary's drainage area is the dam's, and the area above the dam excludes its own.
    const std::vector<std::string> dis = Lines("net.dis");
    EXPECT_EQ(dis[2], "4.60");
    EXPECT_EQ(dis[44], "4.20");
    // Each channel carries only its own creek: the south channel's inflow peak is its creek's.
    auto peaks = [&listing](const std::string& id) {
        // The element's section, behind the input echo.
        const std::size_t at = listing.find("  " + id + "\r\n", listing.find("\r\n ELEMENT "));
        const std::size_t line = listing.find("PEAK INFLOW", at);
        return listing.substr(line, listing.find('\r', line) - line).substr(26);
    };
    EXPECT_EQ(peaks("R2"), peaks("W2"));
    EXPECT_EQ(peaks("R1"), peaks("W1"));
}

// A subwatershed's runoff comes from its own rainfall: a wetter north creek changes its own
// peaks and those below it, not the other creeks'.
TEST_F(TorvexTest, ASubwatershedRunsOffItsOwnRainfall) {
    std::string text =
        ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/torvex/network.KCF").value_or("");
    std::ofstream(In("dry.kcf"), std::ios::binary) << text;
    const std::string rain = "PDIRECT             4.0       7.0       6.2       14.5      9.0";
    text.replace(text.find(rain), rain.size(),
                 "PDIRECT             5.0       9.0       8.0       18.0      9.0");
    std::ofstream(In("wet.kcf"), std::ios::binary) << text;
    ASSERT_TRUE(BuildFile(session, In("dry.kcf")));
    ASSERT_TRUE(BuildFile(session, In("wet.kcf")));
    auto peaks = [this](const std::string& run, const std::string& id) {
        const std::string listing = ReadFileBytes(In(run + ".out")).value_or("");
        const std::size_t at = listing.find("  " + id + "\r\n", listing.find("\r\n ELEMENT "));
        const std::size_t line = listing.find("PEAK INFLOW", at);
        return listing.substr(line, listing.find('\r', line) - line);
    };
    for (const char* id : {"W1", "R1", "J1", "S1"})
        EXPECT_NE(peaks("dry", id), peaks("wet", id)) << id;
    for (const char* id : {"W2", "R2", "W3"})
        EXPECT_EQ(peaks("dry", id), peaks("wet", id)) << id;
}

// What each place of an element hydrograph file holds under a run type: the column of the
// listing's peaks (PSH, SDH, FBH) whose storm it is, "" for a place left empty.
struct RunTypeCase {
    const char* letter;
    const char* digit;
    std::array<const char*, 3> storms;
};
void PrintTo(const RunTypeCase& c, std::ostream* os) { *os << "run type " << c.letter << c.digit; }

class ElementHydrographsByRunType : public TorvexTest, public testing::WithParamInterface<RunTypeCase> {};

// Every element's hydrograph file holds, in its three places, the hydrographs that the
// hydrograph window names under the run type and only those: a structure's the design
// hydrographs flowing into it, any other element's the hydrographs it passes on, each of the
// storm whose peak the listing shows for the element.
TEST_P(ElementHydrographsByRunType, HoldTheHydrographsTheWindowNames) {
    const RunTypeCase& c = GetParam();
    std::string text = ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/torvex/network.KCF").value_or("");
    ASSERT_GT(text.size(), 72u);
    text[70] = c.letter[0];
    text[71] = c.digit[0];
    std::ofstream(In("net.kcf"), std::ios::binary) << text;
    ASSERT_TRUE(BuildFile(session, In("net.kcf")));
    const std::string listing = ReadFileBytes(In("net.out")).value_or("");
    const HydrographViewItems items = HydrographItemsFor(c.letter, c.digit);
    for (int slot = 1; slot <= 7; ++slot) {
        SCOPED_TRACE("element " + std::to_string(slot));
        ElementHydrographFile file;
        std::string error;
        ASSERT_TRUE(ParseElementHydrographFile(ReadFileBytes(In("net/H00" + std::to_string(slot) + ".PHY")).value_or(""),
                                               file, error))
            << error;
        // The element's peaks in the listing: inflow for the dam (slot 1), outflow otherwise.
        const std::size_t section = listing.find(" ELEMENT   " + std::to_string(slot) + "   ", listing.find("\r\n ELEMENT "));
        ASSERT_NE(section, std::string::npos);
        const std::size_t row = listing.find(slot == 1 ? "PEAK INFLOW" : "PEAK OUTFLOW", section);
        ASSERT_NE(row, std::string::npos);
        const std::string peaks = listing.substr(row, listing.find('\r', row) - row);
        for (std::size_t h = 0; h < 3; ++h) {
            SCOPED_TRACE("place " + std::to_string(h + 1));
            const std::vector<double>& q = file.hydrographs[h].discharges;
            const std::string storm = c.storms[h];
            EXPECT_EQ(!q.empty(), items[h].visible);
            EXPECT_EQ(storm.empty(), q.empty());
            if (q.empty() || storm.empty()) continue;
            const int column = storm == "PSH" ? 0 : storm == "SDH" ? 1 : 2;
            const double listed = SafeToDouble(peaks.substr(26 + 12 * static_cast<std::size_t>(column), 12));
            EXPECT_GT(listed, 0.0);
            EXPECT_NEAR(*std::max_element(q.begin(), q.end()), listed, 0.06);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ElementHydrographsByRunType,
    testing::Values(RunTypeCase{"A", "1", {"PSH", "", ""}}, RunTypeCase{"B", "2", {"", "SDH", "FBH"}},
                    RunTypeCase{"C", "3", {"PSH", "SDH", "FBH"}}, RunTypeCase{"H", "4", {"", "", "FBH"}},
                    RunTypeCase{"H", "5", {"PSH", "", "FBH"}}, RunTypeCase{"H", "6", {"", "SDH", "FBH"}},
                    RunTypeCase{"H", "7", {"PSH", "SDH", "FBH"}}, RunTypeCase{"F", "8", {"FBH", "", ""}},
                    RunTypeCase{"L", "9", {"PSH", "SDH", "FBH"}}),
    CaseNames());

class ElementHydrographWindow : public ProjectWindowTest {};

// A subwatershed's View Hydrographs after a build under run type B draws the stability-design
// and freeboard hydrographs that the window names, each with its runoff.
TEST_F(ElementHydrographWindow, ASubwatershedShowsItsStabilityAndFreeboardHydrographs) {
    HomeScreen& home = OpenFixture(std::string(KORVA_TEST_DATA_DIR) + "/build/graphs/input/graphs.KCF", "graphs.KCF");
    home.Action("mnuBuildFile")->trigger();
    Settle();
    ASSERT_EQ(session.runs.summary.SummaryRowCount(), 1);
    fakes.messages.shown.clear();
    session.network.CurrIndex = 2;  // the subwatershed W1
    window->Schematic()->ViewHydrographs();
    Settle();
    HydrographWindow* w = window->plots().Hydrographs();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(w->Plot().Title(), session.network.Node(2).tooltip);
    EXPECT_FALSE(w->HydItem(0)->isVisible());
    const QImage& image = w->Canvas()->Image();
    const PlotView v = w->Engine().view;
    const std::array<int, 3> colors{kColorPSHydrograph, kColorOutflowHydrograph, kColorASHydrograph};
    for (int h : {1, 2}) {
        SCOPED_TRACE(w->HydItem(h)->text().toStdString());
        EXPECT_TRUE(w->HydItem(h)->isChecked());
        ASSERT_GT(w->Plot().Count(h), 100u);
        EXPECT_FALSE(w->Plot().runoffText[static_cast<std::size_t>(h)].empty());
        // The curve passes through its peak, in its colour.
        std::size_t top = 0;
        for (std::size_t k = 0; k < w->Plot().Count(h); ++k)
            if (w->Plot().Point(h, k).y > w->Plot().Point(h, top).y) top = k;
        const PlotPoint peak = w->Plot().Point(h, top);
        const QPoint at = w->Canvas()->ToPixel({peak.x, v.ymin + v.ymax - peak.y}).toPoint();
        const QColor color = ToQColor(session.colors.Color(colors[static_cast<std::size_t>(h)]));
        bool found = false;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                found = found || (image.valid(at + QPoint(dx, dy)) && QColor(image.pixel(at + QPoint(dx, dy))) == color);
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(w->HydItem(1)->text(), "SDH");
    EXPECT_EQ(w->HydItem(2)->text(), "FBH");
    EXPECT_NE(w->Plot().runoffText[1], w->Plot().runoffText[2]);
}

TEST_F(TorvexTest, EachFailureSwitch) {
    const std::string plan = Copy("build/single/input/single.KCF", "plan.kcf");
    // Nothing outside the project may change.
    std::ofstream((scratch.Path() / "beside.txt").string()) << "x";
    {
        ScopedEnvironment fail("TORVEX_FAIL", "exit");
        EXPECT_FALSE(BuildFile(session, plan));
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].text.rfind("Unable to build the summary file for plan.", 0), 0u);
        EXPECT_NE(fakes.messages.shown[0].text.find("exit code -1"), std::string::npos);
        EXPECT_FALSE(fs::exists(In("plan")));  // nothing filed
        EXPECT_FALSE(fs::exists(In("plan.out")));
    }
    fakes.messages.shown.clear();
    {
        ScopedEnvironment fail("TORVEX_FAIL", "nosummary");
        EXPECT_FALSE(BuildFile(session, plan));
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].text, "Unable to build the summary file for plan.");
        EXPECT_TRUE(fs::exists(In("ASFILE")));  // the copy stays after a run without summary
        EXPECT_TRUE(fs::exists(In("plan/H001.PHY")));
    }
    fs::remove(In("ASFILE"));
    fakes.messages.shown.clear();
    {
        ScopedEnvironment fail("TORVEX_FAIL", "error");
        EXPECT_TRUE(BuildFile(session, plan));
        EXPECT_EQ(ReadResultLine46(In("plan.dis")), 1);
        EXPECT_NE(ReadFileBytes(In("plan.out")).value_or("").find("***** ERROR"), std::string::npos);
        EXPECT_FALSE(fs::exists(In("ASFILE")));
    }
    {
        ScopedEnvironment fail("TORVEX_FAIL", "summary46");
        EXPECT_TRUE(BuildFile(session, plan));
        EXPECT_EQ(Lines("plan.dis").size(), 46u);
        ASSERT_EQ(session.runs.summary.SummaryRowCount(), 1);
        const SummaryRun& run = session.runs.summary.rows[0];
        EXPECT_EQ(run.values[19], Lines("plan.dis")[19]);
        EXPECT_EQ(run.values[20], "N/A");
        EXPECT_EQ(run.values[45], "0");
        EXPECT_EQ(run.values[46], Lines("plan.dis")[45]);
    }
    EXPECT_TRUE(fakes.messages.shown.empty());
    std::vector<std::string> outside;
    for (const auto& entry : fs::directory_iterator(scratch.Path())) outside.push_back(entry.path().filename().string());
    std::sort(outside.begin(), outside.end());
    EXPECT_EQ(outside, (std::vector<std::string>{"beside.txt", "proj"}));
}

TEST_F(TorvexTest, AFailureInOneAlternativeStopsTheRest) {
    const std::string dam = Copy("build/alternatives/input/dam.KCF", "dam.kcf");
    ScopedEnvironment fail("TORVEX_FAIL", "nosummary");
    ScopedEnvironment only("TORVEX_FAIL_ON", "C");
    EXPECT_FALSE(BuildFile(session, dam));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Unable to build the summary file for c.");
    EXPECT_TRUE(fs::exists(In("dam/b.dis")));
    EXPECT_FALSE(fs::exists(In("dam/d.kcf")));
    EXPECT_TRUE(fs::exists(In("dam/ASFILE")));
}

TEST_F(TorvexTest, AnAuxiliarySpillwayOnlyRunLosesItsFalseStructure) {
    std::string text = ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/build/single/input/single.KCF").value_or("");
    text.replace(text.find("B2\r\n"), 4, "L9\r\n");
    text.replace(text.find("STRUCTURE S1        MAIN DAM"), 28, "STRUCTURE FALSE     ZERO STOREAGE");
    std::ofstream(In("aux.kcf"), std::ios::binary) << text;
    ASSERT_TRUE(BuildFile(session, In("aux.kcf")));
    const std::string listing = ReadFileBytes(In("aux.out")).value_or("");
    EXPECT_NE(listing.find("FALSE STRUCTURE RELATED DATA REMOVED"), std::string::npos);
    EXPECT_EQ(listing.find("A STRUCTURE TABLE EXTENDS"), std::string::npos);
    EXPECT_NE(listing.find("SUMMARY OF AUXILIARY SPILLWAY ANALYSIS"), std::string::npos);
    const std::vector<std::string> dis = Lines("aux.dis");
    EXPECT_EQ(dis[1], " N/A");
    EXPECT_EQ(dis[29], " N/A");
    EXPECT_NE(dis[30], " N/A");
}

// The stand-in reads each value from the columns its writer puts it in: a line of the summary
// values after one change to the dam's records (each replacing a text of the record).
struct RecordFieldCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> edits;
    std::size_t line;  // of the summary values
    const char* value;
};
void PrintTo(const RecordFieldCase& c, std::ostream* os) { *os << c.name; }

class StandInRecordFields : public TorvexTest, public testing::WithParamInterface<RecordFieldCase> {};

TEST_P(StandInRecordFields, AreReadFromTheirWritersColumns) {
    const RecordFieldCase& c = GetParam();
    const std::vector<std::string> dis = BuildEditedSingle(c.edits);
    ASSERT_EQ(dis.size(), 47u);
    EXPECT_EQ(dis[c.line], c.value);
}

const std::string kPool = "POOLDATA  ELEV      1008      1022      1010                1004      NH";
const std::string kDamArea = "WSDATA    1B201     78        0.9       0.8";

INSTANTIATE_TEST_SUITE_P(
    Torvex, StandInRecordFields,
    testing::Values(
        // Columns 31-40 of POOLDATA are the crest; 21-30 the permanent pool.
        RecordFieldCase{"pool-crest", {}, 19, "1022.00"},
        RecordFieldCase{"pool-crest-of-a-conduit",
                        {{kPool, "POOLDATA  ELEV      1008      1016      1010                1004      SC"}},
                        19, "1016.00"},
        // A crest in acre-feet is no elevation: the stand-in puts one a quarter of the way up.
        RecordFieldCase{"pool-crest-in-acre-feet", {{"POOLDATA  ELEV", "POOLDATA  AC-FT"}}, 19, "1010.00"},
        // A box conduit: width and height in feet, after a POOLDATA code of a rectangular one.
        RecordFieldCase{"box-conduit",
                        {{kPool, "POOLDATA  ELEV      1008      1016      1010                1004      SR\r\n"
                                 "PSDATA    2         200       4         3         0.013     990"}},
                        24, "24.00"},
        // The routing starts at the GO record's elevation, not at the valley floor.
        RecordFieldCase{"starting-elevation", {{"TYPE2                                   1004", "TYPE2                                   1006"}},
                        10, "1006.00"},
        RecordFieldCase{"area-in-acres", {{kDamArea, "WSDATA    1B201  AC 78        576       0.8"}}, 2, "2.70"},
        // Under "H" the stability rainfall is in columns 51-60, and a slope in 51-60 makes
        // 41-50 the watershed's length.
        RecordFieldCase{"q47-rainfalls", {{"B2\r\n", "H6\r\n"}}, 4, "14.50"},
        RecordFieldCase{"q47-length-and-slope",
                        {{"B2\r\n", "H6\r\n"}, {kDamArea, "WSDATA       01     78        0.9       5000      2.5"}},
                        3, "1.00"},
        RecordFieldCase{"bottom-width-by-velocity", {{"BTMWIDTH  FEET      60", "BTMWIDTH  VELOCITY  6"}}, 31, "50.0"},
        // Crests in acre-feet: the pool's crest of a dam without a principal spillway stands.
        RecordFieldCase{"auxiliary-crest-in-acre-feet", {{"ASCREST   ELEV      1022", "ASCREST   AC-FT     500"}},
                        29, "1022.00"}),
    CaseNames());

// The example dam's crest is the lowest elevation of its structure table: the run keeps it,
// starts the routing there, and names it on every hydrograph and rating.
TEST_F(TorvexTest, TheExampleDamKeepsTheCrestAtTheFootOfItsTable) {
    fs::copy_file(std::string(KORVA_INSTALL_DIR) + "/Example/Example.KCF", In("Example.KCF"));
    ASSERT_TRUE(BuildFile(session, In("Example.KCF")));
    ASSERT_EQ(session.runs.summary.SummaryRowCount(), 1);
    const SummaryRun& run = session.runs.summary.rows[0];
    EXPECT_EQ(run.values[19], "1000.00");  // PS Crest
    EXPECT_EQ(run.values[10], "1000.00");  // Initial Reservoir Elevation
    int blocks = 0;
    for (const std::string& line : Lines("Example.dhy")) {
        if (Columns(line, 1, 1) != "3") continue;
        EXPECT_EQ(Field(line, 7, 20), "1000.00") << line;
        ++blocks;
    }
    EXPECT_GT(blocks, 0);
    EXPECT_EQ(Columns(Lines("Example.drg").at(2), 1, 13), "3   1 1000.00");
}

// A crest at the table's bounds or outside it is the file's; a blank one, or one that is no
// finite number, lies a quarter of the way up. Whatever the crest, every output holds numbers
// only and the ratings climb from the crest.
struct CrestCase {
    const char* name;
    const char* crest;  // POOLDATA columns 31-40
    const char* start;  // the GO record's starting elevation
    const char* psCrest;
    const char* initial;
    const char* asCrest;  // without an ASCREST record: above the principal crest, or on it
};
void PrintTo(const CrestCase& c, std::ostream* os) { *os << c.name; }

class StandInCrests : public TorvexTest, public testing::WithParamInterface<CrestCase> {};

TEST_P(StandInCrests, AreTheFilesWhereverTheyLie) {
    const CrestCase& c = GetParam();
    // A dam with a conduit and no ASCREST record: its auxiliary crest follows the principal one.
    const std::vector<std::pair<std::string, std::string>> edits = {
        {"POOLDATA  ELEV      1008      1022      1010                1004      NH",
         "POOLDATA  ELEV      1008      " + std::string(c.crest) + std::string(10 - std::string(c.crest).size(), ' ') +
             "1010                1004      SC"},
        {"ASCREST   ELEV      1022\r\n", ""},
        {"TYPE2                                   1004", "TYPE2                                   " + std::string(c.start)}};
    const std::vector<std::string> dis = BuildEditedSingle(edits);
    ASSERT_EQ(dis.size(), 47u);
    EXPECT_EQ(dis[19], c.psCrest);
    EXPECT_EQ(dis[10], c.initial);
    EXPECT_EQ(dis[29], c.asCrest);

    for (const auto& entry : fs::recursive_directory_iterator(project)) {
        if (!entry.is_regular_file()) continue;
        for (std::string line : SplitLines(ReadFileBytes(entry.path().string()).value_or(""))) {
            std::transform(line.begin(), line.end(), line.begin(), [](unsigned char ch) { return std::tolower(ch); });
            std::istringstream words(line);
            for (std::string word; words >> word;) {
                word.erase(0, word.find_first_not_of("+-"));
                EXPECT_TRUE(word != "nan" && word != "inf" && word != "infinity" && word.rfind("nan(", 0) != 0)
                    << entry.path().filename() << ": " << line;
            }
        }
    }
    // Both ratings start at the crest and climb.
    int tables = 0;
    double elevation = 0;
    double total = 0;
    for (const std::string& line : Lines("dam.drg")) {
        if (Columns(line, 1, 1) == "3") {
            EXPECT_EQ(Field(line, 7, 14), c.psCrest);
            ++tables;
            elevation = -1e9;
            total = -1;
        } else if (Columns(line, 1, 1) == "4") {
            EXPECT_GT(SafeToDouble(Columns(line, 2, 12)), elevation) << line;
            EXPECT_GE(SafeToDouble(Columns(line, 13, 23)), total) << line;
            elevation = SafeToDouble(Columns(line, 2, 12));
            total = SafeToDouble(Columns(line, 13, 23));
        }
    }
    EXPECT_EQ(tables, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Torvex, StandInCrests,
    testing::Values(CrestCase{"at-the-foot-of-the-table", "1000", "", "1000.00", "1000.00", "1024.00"},
                    CrestCase{"at-the-top-of-the-table", "1040", "", "1040.00", "1040.00", "1040.00"},
                    CrestCase{"at-the-top-with-the-routing-starting-low", "1040", "1001", "1040.00", "1001.00", "1040.00"},
                    CrestCase{"below-the-table", "990", "", "990.00", "990.00", "1020.00"},
                    CrestCase{"above-the-table", "1050", "", "1050.00", "1050.00", "1050.00"},
                    CrestCase{"above-the-table-with-the-routing-starting-low", "1050", "1001", "1050.00", "1001.00",
                              "1050.00"},
                    CrestCase{"blank", "", "", "1010.00", "1010.00", "1028.00"},
                    CrestCase{"no-finite-number", "1E999", "", "1010.00", "1010.00", "1028.00"}),
    CaseNames());

// A reach's routing length is GO,REACH columns 31-40: a longer channel delays its peak.
TEST_F(TorvexTest, AReachRoutesOverItsOwnLength) {
    std::string text = ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/torvex/network.KCF").value_or("");
    std::ofstream(In("long.kcf"), std::ios::binary) << text;
    const std::string length = "AR1            2400.0";
    text.replace(text.find(length), length.size(), "AR1            100.0 ");
    std::ofstream(In("short.kcf"), std::ios::binary) << text;
    ASSERT_TRUE(BuildFile(session, In("long.kcf")));
    ASSERT_TRUE(BuildFile(session, In("short.kcf")));
    auto peakTime = [this](const std::string& run) {
        // The reach's stability-design hydrograph in its file (the second place under B2): its
        // count, its time step and start, then the discharges.
        const std::vector<std::string> phy = Lines(run + "/H003.PHY");
        const std::size_t count = static_cast<std::size_t>(SafeToDouble(phy.at(5)));
        std::size_t at = 7;
        for (std::size_t i = 7; i < 7 + count && i < phy.size(); ++i)
            if (SafeToDouble(phy[i]) > SafeToDouble(phy[at])) at = i;
        return at;
    };
    EXPECT_GT(peakTime("long"), peakTime("short"));
}

TEST(QtProcessRunner, ExitCodesArgumentsAndInput) {
    QtProcessRunner runner;
    ProcessOutcome missing = runner.RunAndWait({"/no/such/program", {}, ""});
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.exitCode, -1);
    EXPECT_EQ(runner.RunAndWait({"/bin/sh", {"-c", "exit 5"}, ""}).exitCode, 5);
    EXPECT_EQ(runner.RunAndWait({"/bin/sh", {"-c", "exit 255"}, ""}).exitCode, -1);
    ScratchDir dir;
    const ProcessOutcome echo =
        runner.RunAndWait({"/bin/sh", {"-c", "printf '%s|' \"$1\"; pwd; read line; echo read=$?", "sh", "a b \"c\""},
                           dir.Path().string()});
    EXPECT_EQ(echo.exitCode, 0);
    EXPECT_EQ(echo.console, "a b \"c\"|" + dir.Path().string() + "\nread=1\n");  // input closed
}

}  // namespace
}  // namespace korva::test
