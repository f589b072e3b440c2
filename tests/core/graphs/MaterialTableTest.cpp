// The material properties table of the listing.
#include <gtest/gtest.h>

#include <cstdio>

#include "core/graphs/GraphFixtures.h"
#include "graphs/MaterialTable.h"

namespace korva::test {
namespace {

using namespace graphs;

const std::string kMarker = std::string(27, ' ') + "MATERIAL PROPERTIES\n";
const std::string kHeadings = "  HEADING 1\n  HEADING 2\n  HEADING 3\n";

std::string Row(const char* name, const char* pi, const char* dry, const char* kh, const char* clay = "",
                const char* rate = "", const char* diameter = "") {
    char b[120];
    std::snprintf(b, sizeof b, "     %-10s%8s%10s%10s%12s%12s%15s\n", name, pi, dry, kh, clay, rate, diameter);
    return b;
}

TEST(MaterialTableTest, StandInListing) {
    const std::vector<MaterialRow> rows = ReadMaterialTable(LinesOf(ReadFileBytes(StandInDir() + "/graphs.out").value()));
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], (MaterialRow{"CLAY LOAM", "12", "105", "0.8", "25", "", "0.4"}));
    EXPECT_EQ(rows[1].detachmentRate, "0.5");
    EXPECT_EQ(rows[3].name, "TS_FILL");
    EXPECT_EQ(rows[4].name, "GEN_FILL");
}

TEST(MaterialTableTest, TheLastTableOfTheListing) {
    // The second table is shown; a row of it that ends at column 40 keeps the first table's
    // texts in the fields it does not reach.
    const std::string first = kMarker + kHeadings + Row("CLAY", "12", "105", "0.8", "25", "0.1", "0.4") +
                              Row("SAND", "0", "120", "5") + "\n";
    const std::string second = kMarker + kHeadings + "     SILT           9       110    2\n\n";
    const std::vector<MaterialRow> rows = ReadMaterialTable(LinesOf(first + "  TEXT\n" + second));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (MaterialRow{"SILT", "9", "110", "2", "25", "0.1", "0.4"}));
}

TEST(MaterialTableTest, ListingsWithoutATable) {
    EXPECT_TRUE(ReadMaterialTable(std::nullopt).empty());
    EXPECT_TRUE(ReadMaterialTable(LinesOf(" " + kMarker + kHeadings + Row("CLAY", "1", "2", "3"))).empty());
    // The end of the listing inside the headings keeps nothing.
    EXPECT_TRUE(ReadMaterialTable(LinesOf(kMarker + "  HEADING\n")).empty());
    // At most twelve rows.
    std::string text = kMarker + kHeadings;
    for (char c = 'A'; c <= 'M'; ++c) text += Row(std::string(1, c).c_str(), "1", "2", "3");
    EXPECT_EQ(ReadMaterialTable(LinesOf(text)).size(), 12u);
}

}  // namespace
}  // namespace korva::test
