/*
 * Checks how a reach's cross section table turns into text and back, using strings alone with no
 * dialog. The fixed-field form carries the reach number and two elevations in its header, while
 * the tab form carries only the table. The routing method on the reach data screen decides how
 * many columns pass, and that screen also holds the elevations.
 */
#include <gtest/gtest.h>

#include "Session.h"
#include "screens/watershed/CrossSectionScreen.h"
#include "screens/watershed/ReachDataScreen.h"
#include "text/RecordText.h"

namespace korva {
namespace {

class CrossSectionFileTest : public testing::Test {
  protected:
    CrossSectionFileTest() { session.network.CurrIndex = 7; }
    ReachDataScreen& Data() { return session.screens.Get<ReachDataScreen>(); }
    CrossSectionScreen& Cross() { return session.screens.Get<CrossSectionScreen>(); }
    GridModel& Grid() { return Cross().Table(); }
    // Row 2 stays empty and row 3 lacks its third value, which gives the tests a gap between rows
    // and one inside a row.
    void Fill() {
        Grid().SetText(1, 1, "100");
        Grid().SetText(1, 2, "0");
        Grid().SetText(1, 3, "0");
        Grid().SetText(1, 4, "10");
        Grid().SetText(1, 5, ".002");
        Grid().SetText(3, 1, "104");
        Grid().SetText(3, 2, "500");
        Grid().SetText(3, 3, "");
        Grid().SetText(3, 4, "40");
        Grid().SetText(3, 5, ".002");
    }
    Session session;
};

TEST_F(CrossSectionFileTest, SavesTheTableInTheRecordLayout) {
    Data().SetText("txtBankFull", "103.5");
    Data().SetText("txtLowGround", "99");
    Fill();
    std::string text, error;
    ASSERT_TRUE(Cross().SaveTableText(text, error));
    // Fields are ten characters wide, the last of a line unpadded, and rows start after two blank
    // fields. Row 2 is skipped, but row 3's missing value keeps its ten blanks so that 40 stays in
    // the fourth field.
    EXPECT_EQ(text,
              "XSECTN    007       103.5     99\r\n"
              "                    100       0         0         10        .002\r\n"
              "                    104       500                 40        .002\r\n"
              "ENDTABLE\r\n");

    // Convex drops the last two columns and the header's elevations as well.
    Data().SetListIndex("cmbRoutingMethod", ReachDataScreen::kConvex);
    ASSERT_TRUE(Cross().SaveTableText(text, error));
    EXPECT_EQ(text,
              "XSECTN    007\r\n"
              "                    100       0         0\r\n"
              "                    104       500       \r\n"
              "ENDTABLE\r\n");
}

TEST_F(CrossSectionFileTest, AValueLongerThanItsFieldIsRefused) {
    Fill();
    Grid().SetText(3, 2, "12345678901");
    std::string text = "unchanged", error;
    EXPECT_FALSE(Cross().SaveTableText(text, error));
    EXPECT_NE(error.find("12345678901"), std::string::npos);
    EXPECT_EQ(text, "unchanged");
    EXPECT_NE(Cross().ImportText("1\t12345678901\t3\r\n"), "");
    EXPECT_EQ(Grid().Text(1, 1), "100");  // the table is as it was
}

TEST_F(CrossSectionFileTest, OpenReadsAllOrNothing) {
    Fill();
    session.project.DataChanged = false;
    EXPECT_EQ(Cross().OpenTableText("STRUCTURE\r\n"), "Invalid cross section data file.");
    // The header is right here, but a single row with no ENDTABLE after it is an error.
    EXPECT_EQ(Cross().OpenTableText("XSECTN    001\r\n" + std::string(20, ' ') + "1\r\n"),
              "Open File Error");
    EXPECT_EQ(Grid().Text(3, 1), "104");
    EXPECT_FALSE(session.project.DataChanged);

    // A file saved with Muskingum-Cunge opened under ATT-KIN: three columns and the elevations.
    Data().SetListIndex("cmbRoutingMethod", ReachDataScreen::kAttKin);
    // A row's first twenty characters, A and B here, are passed over. 200, 5 and 9 fill the three
    // columns, and the 1 in the fourth field is dropped.
    EXPECT_EQ(Cross().OpenTableText("XSECTN    001       7\nA         B         200       5        "
                                    " 9         1\nENDTABLE\n"),
              "");
    EXPECT_EQ(Data().Text("txtBankFull"), "7");
    EXPECT_EQ(Grid().Text(1, 1), "200");
    EXPECT_EQ(Grid().Text(1, 3), "9");
    EXPECT_EQ(Grid().Text(1, 4), "");
    EXPECT_EQ(Grid().Text(3, 1), "");
    EXPECT_TRUE(session.project.DataChanged);

    // Twenty-two rows open without ENDTABLE, unlike the single row above.
    std::string many = "XSECTN\r\n";
    for (int r = 1; r <= 22; ++r)
        many += std::string(20, ' ') + std::to_string(r) + "\r\n";
    EXPECT_EQ(Cross().OpenTableText(many), "");
    EXPECT_EQ(Grid().Text(20, 1), "20");
}

TEST_F(CrossSectionFileTest, TabTextExchangesTheShownColumns) {
    Fill();
    EXPECT_EQ(Cross().ExportText(), "100\t0\t0\t10\t.002\r\n104\t500\t\t40\t.002\r\n");
    Data().SetListIndex("cmbRoutingMethod", ReachDataScreen::kConvex);
    EXPECT_EQ(Cross().ExportText(), "100\t0\t0\r\n104\t500\t\r\n");
    session.project.DataChanged = false;
    // Values past the third column are dropped, a short row leaves its remaining cells blank, and
    // the old row 3 is emptied.
    EXPECT_EQ(Cross().ImportText("1\t2\t3\t4\t5\n6\t7\n"), "");
    EXPECT_EQ(Grid().Text(1, 3), "3");
    EXPECT_EQ(Grid().Text(1, 4), "");
    EXPECT_EQ(Grid().Text(2, 3), "");
    EXPECT_EQ(Grid().Text(3, 1), "");
    EXPECT_TRUE(session.project.DataChanged);
}

}  // namespace
}  // namespace korva
