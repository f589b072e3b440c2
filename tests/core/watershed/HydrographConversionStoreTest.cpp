// A hydrograph converted to variable time increments and straight back, or imported from a GX-71
// hydrograph file, is stored as one typed is: its increment and discharges stand at the first
// column of their fields, so that the file stored, walked again with Next, asks nothing and comes
// back byte for byte.
#include <optional>
#include <string>
#include <string_view>

#include "core/network/SweepSupport.h"
#include "screens/watershed/HydrographTableScreen.h"

namespace korva::test {
namespace {

// The lines of the block's first HYD table after its head: the increment, then the discharges.
std::vector<std::string> HydrographLines(std::string_view block) {
    std::vector<std::string> out;
    LineCursor lines(block);
    bool in = false;
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Pop();
        if (in && KeywordView(line) == "ENDTABLE") break;
        if (in) out.emplace_back(line);
        in = in || KeywordView(line) == "HYD";
    }
    return out;
}

// No field of the table starts with a blank.
void ExpectNoFieldStartsWithABlank(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        for (std::size_t at = 20; at < line.size(); at += 10)
            EXPECT_TRUE(line[at] != ' ' || TrimView(std::string_view(line).substr(at, 10)).empty()) << line;
}

// The element opened on its first screen and walked with Next to its hydrograph table.
void OnHydrographTable(OpenFile& f, const char* id) {
    f.slot = f.SlotOf(id);
    ASSERT_NE(f.slot, 0);
    f.Edit();
    f.Bring(FirstScreenOf(f.kind));
    ASSERT_TRUE(f.NextTo(HydrographTableScreen::kFormName));
}

TEST(HydrographConversion, ConvertedAndBackIsStoredAsTypedAndWalksBackUnchanged) {
    // W2 holds a principal-spillway hydrograph of 301 discharges at 0.1 hours ("0.0", "0.1", ...).
    OpenFile f(ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/sweep/raintables-and-hydrographs-B3.KCF")
                   .value_or(""));
    ASSERT_NO_FATAL_FAILURE(OnHydrographTable(f, "W2"));
    HydrographTableScreen& h = f.session.screens.Get<HydrographTableScreen>();
    h.Convert();
    ASSERT_TRUE(h.Value("optVariable"));
    h.Convert();
    ASSERT_TRUE(h.Value("optConst"));
    // The values come back as the conversion writes numbers, each without a blank before it.
    EXPECT_EQ(h.Text("txtConst"), ".1");
    const GridModel& table = h.Grid("grdTable");
    EXPECT_EQ(table.Text(1, 1), "0");
    EXPECT_EQ(table.Text(2, 1), ".1");
    EXPECT_EQ(table.Text(13, 1), "12.6");
    EXPECT_EQ(table.Text(301, 1), "0");
    EXPECT_EQ(table.Text(302, 1), "");

    ASSERT_TRUE(f.NextToTheEnd());
    EXPECT_TRUE(Questions(f).empty()) << Asked(Questions(f));
    const std::string stored = f.Block();
    const std::vector<std::string> lines = HydrographLines(stored);
    ASSERT_EQ(lines.size(), 1u + 301 / 5 + 1);
    EXPECT_EQ(lines[0], std::string(20, ' ') + ".1");
    EXPECT_EQ(lines[1].substr(0, 50), std::string(20, ' ') + "0         .1        .4        ");
    ExpectNoFieldStartsWithABlank(lines);

    ExpectTheWalkGivesItBack(f, stored);
}

TEST(HydrographConversion, AGX71HydrographImportedIsStoredAsTypedAndWalksBackUnchanged) {
    OpenFile f(ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/sweep/raintables-and-hydrographs-B3.KCF")
                   .value_or(""));
    ASSERT_NO_FATAL_FAILURE(OnHydrographTable(f, "W2"));
    HydrographTableScreen& h = f.session.screens.Get<HydrographTableScreen>();
    // The second hydrograph of the file, each discharge with the amount its header adds.
    f.fakes.files.answers.push_back(std::string(KORVA_TEST_DATA_DIR) + "/watershed/storms.hyd");
    h.ImportGX71([](const std::vector<std::string>&) { return std::optional<int>(1); });
    const GridModel& table = h.Grid("grdTable");
    EXPECT_EQ(table.Text(1, 1), "15");
    EXPECT_EQ(table.Text(2, 1), "17.5");

    ASSERT_TRUE(f.NextToTheEnd());
    const std::string stored = f.Block();
    const std::vector<std::string> lines = HydrographLines(stored);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(TrimRight(lines[1]), std::string(20, ' ') + "15        17.5      25        8");
    ExpectNoFieldStartsWithABlank(lines);

    ExpectTheWalkGivesItBack(f, stored);
}

}  // namespace
}  // namespace korva::test
