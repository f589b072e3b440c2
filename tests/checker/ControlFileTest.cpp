#include <gtest/gtest.h>

#include "CheckerTestSupport.h"
#include "ControlFile.h"

namespace vetra {
namespace {

using test::Lines;

TEST(ControlFileTest, SplitsLinesOfEveryEndingAndCutsThemAtEightyColumns) {
    const std::string longLine(95, 'x');
    // CR LF, LF and a lone CR each end a line, as the environment reads a file.
    const std::string text = "A\r\nB\n\r\n" + longLine + "\nOLD\rMAC\r" + longLine + "\rLAST\r";
    const auto lines = SplitControlLines(text);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "A");
    EXPECT_EQ(lines[1], "B");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], std::string(80, 'x'));
    EXPECT_EQ(lines[4], "OLD");
    EXPECT_EQ(lines[5], "MAC");
    EXPECT_EQ(lines[6], std::string(80, 'x'));
    EXPECT_EQ(lines[7], "LAST");
    EXPECT_TRUE(SplitControlLines("").empty());
}

TEST(ControlFileTest, MeasuresTheTablesOfTheFile) {
    Lines lines = {"KORVA", "ASCOORD"};
    for (int i = 0; i < 10; ++i)
        lines.push_back("          1");
    lines.insert(lines.end(), {"ENDTABLE", "GO,DESIGN", "ASCOORD"});
    for (int i = 0; i < 4; ++i)
        lines.push_back("          1");
    lines.insert(lines.end(), {"ENDTABLE", "ASCOORD", "ENDTABLE", "GO,REACH", "HYD", "          .5",
                               "          1", "          2", "ENDTABLE", "ASSURFACE", "ANYTHING",
                               "ENDTABLE", "ASSPRFL", "  x", "ENDTABLE"});
    const CountingResult counting = CountControlLines({lines.begin(), lines.end()});
    EXPECT_EQ(counting.InvalidLine, -1);
    EXPECT_EQ(counting.Counts.RecordCount, static_cast<int>(lines.size()));
    EXPECT_EQ(counting.Counts.MaxAscoordValues, 30);
    EXPECT_EQ(counting.Counts.AscoordSlots, 4);  // two tables in the second element
    EXPECT_EQ(counting.Counts.MaxHydValues, 10);
    EXPECT_EQ(counting.Counts.MaxAssurfaceRows, 1);
    EXPECT_EQ(counting.Counts.MaxAssprflValues, 3);
}

TEST(ControlFileTest, FindsTheFirstLineWithoutAControlWord) {
    EXPECT_EQ(CountControlLines({"KORVA", "", "  SAVMOV", "ENDRUN"}).InvalidLine, 2);
    // Inside a counted table anything passes; an unclosed table runs to the end of the file.
    EXPECT_EQ(CountControlLines({"KORVA", "HYD", "junk", "junk"}).InvalidLine, -1);
    EXPECT_EQ(CountControlLines({"KORVA", "XSECTN", "junk"}).InvalidLine, 2);
}

TEST(ControlFileTest, ATableEndsAtItsEndtableWordAlone) {
    // Only columns 1-10 count, blanks beyond a short line included; the words the pass read are
    // kept, the rows it passed over are not.
    const CountingResult counting =
        CountControlLines({"KORVA", "HYD", "          .5", "ENDTAB", "ENDTABLES", " ENDTABLE",
                           "ENDTABLE  9", "XSECTN", "          1", "ENDTABLE", "GO,REACH"});
    EXPECT_EQ(counting.InvalidLine, -1);
    EXPECT_EQ(counting.Counts.MaxHydValues, 15);
    EXPECT_EQ(counting.Keywords,
              (std::vector<int>{Kw::KORVA, Kw::HYD, 0, 0, 0, 0, Kw::ENDTABLE, Kw::XSECTN,
                                Kw::TABLE_ROW, Kw::ENDTABLE, Kw::GO_REACH}));
}

TEST(ControlFileTest, LeftJustifiesTheKeyword) {
    std::string record = "  SAVMOV  101";
    LeftJustifyKeyword(record);
    EXPECT_EQ(record, "SAVMOV    101");
    std::string blank(12, ' ');
    LeftJustifyKeyword(blank);
    EXPECT_EQ(blank, std::string(12, ' '));
}

}  // namespace
}  // namespace vetra
