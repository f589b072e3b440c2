// The result graph window as data: the graph table, opening a run and opening another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/graphs/GraphFixtures.h"
#include "graphs/GraphWindowModel.h"

namespace korva::test {
namespace {

using namespace graphs;

// Asks for each number from 1 up, so the result is ascending and an empty vector means no page is
// offered.
std::vector<int> OfferedGraphs(const GraphWindowModel& model) {
    std::vector<int> offered;
    for (int g = 1; g <= kGraphCount; ++g)
        if (model.Offered(g)) offered.push_back(g);
    return offered;
}

TEST(GraphTableTest, TheViewMenuListsTheCaptionsInAlphabeticalOrder) {
    std::vector<int> graphs;
    std::vector<std::string> captions;
    for (int item = 1; item <= kGraphCount; ++item) {
        graphs.push_back(GraphOfViewItem(item));
        captions.push_back(TabCaption(graphs.back(), "B"));
    }
    // The position in this list is the menu item and the value its graph: item 1 opens graph 2,
    // item 7 opens graph 1.
    EXPECT_EQ(graphs, (std::vector<int>{2, 8, 3, 10, 12, 5, 1, 9, 7, 13, 14, 17, 15, 16, 18, 4, 6, 11}));
    EXPECT_TRUE(std::is_sorted(captions.begin(), captions.end()));
    // Item 19 is one past the eighteen entries and gives 0, which is no graph number since graphs
    // count from 1. The loop after it holds the two mappings to be inverse: graph 1 goes to item 7
    // and back to 1.
    EXPECT_EQ(GraphOfViewItem(19), 0);
    for (int g = 1; g <= kGraphCount; ++g) EXPECT_EQ(GraphOfViewItem(ViewItemOfGraph(g)), g);
    // Run type H names four pages after its events; "h" does not.
    EXPECT_EQ(TabCaption(4, "H"), "Q47 Secondary Design Hydrograph");
    EXPECT_EQ(TabCaption(5, "H"), "Q47 Design Hydrograph");
    EXPECT_EQ(TabCaption(16, "H"), "Reservoir Water Surface - Sec");
    EXPECT_EQ(TabCaption(17, "h"), "Reservoir Water Surface - FBH");
    EXPECT_FALSE(DrawsOnPaint(9));
    EXPECT_TRUE(DrawsOnPaint(2));
}

TEST(GraphWindowModelTest, TheStandInRunOffersAllEighteenPages) {
    GraphWindowModel model;
    model.Open(StandInControlFile(), 1);
    EXPECT_EQ(model.Caption(), "Graphics [ " + StandInControlFile() + " ]");
    EXPECT_EQ(OfferedGraphs(model).size(), 18u);
    EXPECT_EQ(model.Current(), 2);  // the erosion page comes first
    EXPECT_EQ(model.Run().errorCount, 0);
    EXPECT_EQ(model.Run().runType, "B");
    EXPECT_EQ(model.Run().materialRows.size(), 5u);
    EXPECT_EQ(model.TabCaptionOf(4), "Stability Design Hydrograph");
}

TEST(GraphWindowModelTest, WithoutSummaryRowsTheWindowIsUntitled) {
    GraphWindowModel model;
    model.Open(StandInControlFile(), 0);
    EXPECT_EQ(model.Caption(), "Graphics [ Untitled ]");
    EXPECT_TRUE(OfferedGraphs(model).empty());
    // The files are the ones that offer eighteen pages above; only the 0 passed to Open differs.
    // Current still gives 2, so the current page is not necessarily an offered one.
    EXPECT_EQ(model.Current(), 2);
}

TEST(GraphWindowModelTest, TheFirstPageFollowsTheFilesThere) {
    ScratchDir scratch;
    const std::string control = CopyStandIn(scratch);
    const std::filesystem::path dir = scratch.Path() / "run";
    // This one model is reopened after each removal and keeps what it offered before, so the order
    // of the steps matters.
    GraphWindowModel model;
    std::filesystem::remove(dir / "graphs.dg6");
    model.Open(control, 1);
    EXPECT_EQ(model.Current(), 3);
    std::filesystem::remove(dir / "graphs.dg5");
    model.Open(control, 1);
    EXPECT_EQ(model.Current(), 1);
    // A new pass never withdraws a page; a window opened afresh does not offer them.
    EXPECT_TRUE(model.Offered(3));
    GraphWindowModel fresh;
    fresh.Open(control, 1);
    EXPECT_FALSE(fresh.Offered(2) || fresh.Offered(3));
    EXPECT_TRUE(fresh.Offered(8));
    // No summary values: every title carries the error mark.
    std::filesystem::remove(dir / "graphs.dis");
    model.Open(control, 1);
    EXPECT_EQ(model.Run().errorCount, 1);
    EXPECT_TRUE(model.Page(1)->errorTitle);
    // Without any page with data the page on show stays; without runs nothing stays.
    for (const char* e : {"dg1", "dhy", "drg", "dem"}) std::filesystem::remove(dir / (std::string("graphs.") + e));
    model.Open(control, 1);
    EXPECT_EQ(model.Current(), 1);
    EXPECT_TRUE(model.Offered(1));
    model.Open(control, 0);
    EXPECT_FALSE(model.Offered(1));
    EXPECT_EQ(model.Current(), 2);
}

TEST(GraphWindowModelTest, OpeningAnotherRunReadsEverythingAfresh) {
    // A run of type H without an embankment file and without a material table in its listing.
    ScratchDir scratch;
    const std::string other = CopyStandIn(scratch, "other.KCF");
    const std::filesystem::path dir = scratch.Path() / "run";
    std::vector<std::string> lines = SplitLines(ReadFileBytes(other).value());
    // The run type is read from index 70 of the control file's first line, which must have at
    // least 71 characters for this write to stay inside the string.
    lines[0][70] = 'H';
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    ASSERT_TRUE(WriteFileAtomic(other, text));
    // The dem file is not in this list: it stays behind as graphs.dem, and the run named other has
    // none. That costs it graphs 7 and 12, which leaves 18 - 2 = 16 pages.
    for (const char* e : {"dhy", "drg", "dg1", "dg5", "dg6", "dis"})
        std::filesystem::rename(dir / (std::string("graphs.") + e), dir / (std::string("other.") + e));
    // The temporary stream closes at the end of this statement, so the text is written out before
    // Open reads the listing.
    std::ofstream(dir / "other.out") << "NO TABLE\r\n";

    GraphWindowModel model;
    model.Open(StandInControlFile(), 1);
    // Moving to another control file must withdraw graphs 7 and 12, offered a moment ago, whereas
    // reopening the same run keeps its pages.
    model.Open(other, 1);
    EXPECT_EQ(model.Run().runType, "H");
    EXPECT_EQ(model.TabCaptionOf(17), "Reservoir Water Surface - Q47");
    EXPECT_TRUE(model.Run().materialRows.empty());
    EXPECT_FALSE(model.Offered(7) || model.Offered(12));
    EXPECT_EQ(OfferedGraphs(model).size(), 16u);
    EXPECT_EQ(model.Caption(), "Graphics [ " + other + " ]");

    model.Open(StandInControlFile(), 1);
    EXPECT_EQ(model.Run().runType, "B");
    EXPECT_EQ(model.TabCaptionOf(17), "Reservoir Water Surface - FBH");
    EXPECT_EQ(model.Run().materialRows.size(), 5u);
    EXPECT_EQ(OfferedGraphs(model).size(), 18u);
}

TEST(GraphWindowModelTest, MaterialPropertiesScrollSizeAndPictureHeight) {
    // Answers are held within 1 to 3: 0.5 is raised to 1, 7 is lowered to 3 and 2.5 stays. Text
    // that is not a number gives no value instead of a limit.
    EXPECT_EQ(ScrollSizeFromAnswer("0.5"), 1.0);
    EXPECT_EQ(ScrollSizeFromAnswer("2.5"), 2.5);
    EXPECT_EQ(ScrollSizeFromAnswer("7"), 3.0);
    EXPECT_EQ(ScrollSizeFromAnswer(""), std::nullopt);
    EXPECT_EQ(ScrollSizeFromAnswer("two"), std::nullopt);
    // The height follows the check, however often the page is drawn.
    EXPECT_EQ(ErosionPictureHeight(400, true, 3), 1200);
    EXPECT_EQ(ErosionPictureHeight(400, true, 3), 1200);
    EXPECT_EQ(ErosionPictureHeight(400, false, 3), 400);

    GraphWindowModel model;
    // The choice is made before a run is open and has to outlast Open, which resets so much else.
    model.ShowMaterialTable(true);
    model.Open(StandInControlFile(), 1);
    EXPECT_TRUE(model.MaterialTableShown());
    EXPECT_EQ(model.Page(2)->deltaY, 1.82);
}

}  // namespace
}  // namespace korva::test
