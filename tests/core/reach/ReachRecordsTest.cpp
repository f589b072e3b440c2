/*
 * Checks how a reach's screens are written to fixed-column records and read back. A test fills the
 * info, data and cross-section screens, UpdateElementRecords turns them into a slot's text in
 * ElementText, and LoadElementRecords or LoadReachRecords takes such text back to the screens.
 * Expected records are spelled out to their last blank, because a value's column says which field
 * it is. The steps of a test share one session, so a later step starts from what an earlier one
 * left there.
 */
#include <gtest/gtest.h>

#include "Session.h"
#include "elements/ReachRecords.h"
#include "elements/SaveDispatcher.h"
#include "files/FileIo.h"
#include "screens/watershed/CrossSectionScreen.h"
#include "screens/watershed/ReachDataScreen.h"
#include "screens/watershed/ReachInfoScreen.h"
#include "support/FakeServices.h"
#include "text/RecordText.h"

namespace korva {
namespace {

// EXPECT_TRUE does not stop the test, so with a missing data file the caller goes on with an empty
// string.
std::string Fixture(const std::string& name) {
    auto text = ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/reach/" + name);
    EXPECT_TRUE(text.has_value()) << name;
    return text.value_or("");
}

class ReachRecordsTest : public testing::Test {
  protected:
    ReachRecordsTest() : session(fakes.Get()) {
        // Slots 12 and 3 are both reaches, with 3 as the root: tests on 12 see a reach inside the
        // network, tests on 3 see the outlet's records.
        for (int slot : {12, 3}) {
            session.network.Node(slot).state = 'N';
            session.network.Node(slot).kind = kReach;
        }
        session.network.RootIndex = 3;
        session.network.CurrIndex = 12;
        session.elements.CurrentElementType = kReach;
    }
    ReachInfoScreen& Info() { return session.screens.Get<ReachInfoScreen>(); }
    ReachDataScreen& Data() { return session.screens.Get<ReachDataScreen>(); }
    CrossSectionScreen& Cross() { return session.screens.Get<CrossSectionScreen>(); }
    // The reference shows the slot's live text, which the next store changes. A test that compares
    // before and after copies it into a string of its own first.
    const std::string& Text() { return session.elements.ElementText[12]; }

    // Opens the slot's block through the reader and stores it again through the writer.
    std::string Reopened() {
        LoadElementRecords(session, 12, kReach);
        UpdateElementRecords(session, 12, kReach);
        return Text();
    }

    // Declared ahead of session, which is built from fakes.Get(). Members are built in this order
    // and destroyed in reverse, so the fakes outlast the session.
    test::FakeServices fakes;
    Session session;
};

TEST_F(ReachRecordsTest, AttKinCrossSectionRecordsAsLaidOut) {
    Info().SetText("txtReachID", "R1");
    Info().SetText(ReachInfoScreen::CommentName(1), "Main channel below the dam");
    Data().SetListIndex("cmbRoutingMethod", ReachDataScreen::kAttKin);
    Data().SetText("txtReachLength", "2500");
    Data().SetText("txtBaseFlow", "1.5");
    Cross().SetCheck("chkDetailedOutput", true);
    GridModel& g = Cross().Table();
    g.SetText(1, 1, "100.0");
    g.SetText(1, 2, "0");
    g.SetText(1, 3, "0");
    g.SetText(2, 1, "   ");  // a blank elevation skips the row
    g.SetText(3, 1, "102.5");
    g.SetText(3, 2, "350");
    g.SetText(3, 3, "80");
    g.SetText(4, 2, "400");  // a value beside an empty elevation: the row is no record
    // One answer, for the one question expected: row 4 raises it, while the blank row 2 is passed
    // over silently.
    fakes.messages.answers = {MessageAnswer::Yes};
    UpdateElementRecords(session, 12, kReach);
    // Counted from column 1, the GO record holds L for the detailed output at 13, the method
    // letter A at 16 with the reach ID right after it, cross section 12 at 21, the length at 31
    // and the base flow at 61. The two table rows follow each other with no gap for row 2.
    EXPECT_EQ(Text(),
              "*         Main channel below the dam\r\n"
              "XSECTN    12\r\n"
              "                    100.0     0         0         \r\n"
              "                    102.5     350       80        \r\n"
              "ENDTABLE\r\n"
              "GO,REACH  1 L  AR1  12        2500                          1.5       \r\n");
    // Not without a word: the store named the row it left out, and Yes stored without it.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_NE(fakes.messages.shown[0].text.find("Cross-section row 4: 400\n"), std::string::npos)
        << fakes.messages.shown[0].text;
    EXPECT_EQ(session.elements.ElementID[12], "R1");
    EXPECT_EQ(session.network.Node(12).tooltip, "Reach : R1");
    EXPECT_FALSE(session.screens.IsLoaded(ReachInfoScreen::kFormName));
    const std::string first = Text();
    EXPECT_EQ(Reopened(), first);
    // The second store asks nothing: row 4 never reached the text, so the reopened grid has no
    // value beside an empty elevation.
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
    LoadElementRecords(session, 12, kReach);
    // Grid row 3 was written as the second record and so comes back as row 2: 350 moves from (3,
    // 2) to (2, 2), and row 3 is empty.
    EXPECT_EQ(Cross().Table().Text(2, 2), "350");
    EXPECT_EQ(Cross().Table().Text(3, 2), "");
}

TEST_F(ReachRecordsTest, CoefficientAndOutletForms) {
    struct Case {
        int method;
        const char* expectedGo;
    } cases[] = {
        {ReachDataScreen::kMuskingumCunge,
         "GO,REACH  1    MR2            900       1000                1.5       \r\n"},
        {ReachDataScreen::kAttKin,
         "GO,REACH  1    AR2            900       0.4       1.2       1.5       \r\n"},
        {ReachDataScreen::kConvex, "GO,REACH  1    CR2            900       0.4       \r\n"},
    };
    session.network.CurrIndex = 3;  // the outlet
    for (const Case& c : cases) {
        Info().SetText("txtReachID", "R2");
        Data().SetListIndex("cmbRoutingMethod", c.method);
        Data().Select("optCoefficients");
        // The same five values go in for each method, and the record takes those that its method
        // uses. Column 41 holds the valley length 1000 for M but 0.4 for A and C, 1.2 appears for
        // A alone, and the C record stops before the base flow.
        for (auto [box, value] : {std::pair{"txtReachLength", "900"},
                                  {"txtValleyLength", "1000"},
                                  {"txtXC", "0.4"},
                                  {"txtM", "1.2"},
                                  {"txtBaseFlow", "1.5"}})
            Data().SetText(box, value);
        Cross().SetCheck("chkDetailedOutput", true);  // ignored with coefficients
        UpdateElementRecords(session, 3, kReach);
        EXPECT_EQ(session.elements.ElementText[3], std::string("GRAPHICS  I\r\n") + c.expectedGo)
            << c.method;
    }
}

TEST_F(ReachRecordsTest, NoMethodGivesNoGoRecordAndConvexCrossSectionEndsAtColumn40) {
    // Index -1 is no selection. The cross-section table is still written, empty, but no GO record
    // follows it.
    Data().SetListIndex("cmbRoutingMethod", -1);
    UpdateElementRecords(session, 12, kReach);
    EXPECT_EQ(Text(), "XSECTN    12\r\nENDTABLE\r\n");
    Data().SetListIndex("cmbRoutingMethod", ReachDataScreen::kConvex);
    Data().SetText("txtReachLength", "75");
    UpdateElementRecords(session, 12, kReach);
    // Four groups of ten columns make 40 characters. No reach ID was entered, so the columns after
    // the letter C stay blank.
    EXPECT_EQ(Text(), "XSECTN    12\r\nENDTABLE\r\nGO,REACH  1    C    12        75        \r\n");
}

// Every method with a cross section or coefficients comes back byte for byte after it is
// opened and stored without an edit.
TEST_F(ReachRecordsTest, BlocksRoundTripByteIdentical) {
    for (int method = 0; method <= 2; ++method) {
        for (bool coefficients : {false, true}) {
            Info().SetText("txtReachID", "RC9");
            Info().SetText(ReachInfoScreen::CommentName(0), "one");
            Info().SetText(ReachInfoScreen::CommentName(9), "ten");
            Data().SetListIndex("cmbRoutingMethod", method);
            Data().Select(coefficients ? "optCoefficients" : "optCrossSection");
            for (auto [box, value] : {std::pair{"txtReachLength", "1200"},
                                      {"txtValleyLength", "1500"},
                                      {"txtXC", "0.25"},
                                      {"txtM", "1.3"},
                                      {"txtBankFull", "812.5"},
                                      {"txtLowGround", "806"},
                                      {"txtBaseFlow", "2.75"}})
                Data().SetText(box, value);
            GridModel& g = Cross().Table();
            // The hundred cells get distinct values, from 11 at (1, 1) to 205 at (20, 5), so a
            // cell that changed its row or column would alter the text.
            for (int r = 1; r <= 20; ++r)
                for (int c = 1; c <= 5; ++c)
                    g.SetText(r, c, std::to_string(r * 10 + c));
            Cross().SetCheck("chkDetailedOutput", method == 1);
            UpdateElementRecords(session, 12, kReach);
            const std::string first = Text();
            EXPECT_EQ(Reopened(), first) << method << coefficients;
            // The second reopening starts with the screens already used by the first, so anything
            // left behind on them would show here.
            EXPECT_EQ(Reopened(), first) << method << coefficients;
        }
    }
}

TEST_F(ReachRecordsTest, TheOlderTableLayoutReadsAndSavesInTheCurrentLayout) {
    session.elements.ElementText[12] = Fixture("older-layout.txt");
    EXPECT_EQ(Reopened(), Fixture("older-layout-saved.txt"));
}

TEST_F(ReachRecordsTest, ReaderEdgeCases) {
    // More than twenty rows: the first twenty are kept, the rest skipped.
    std::string block = "XSECTN    12\r\n";
    // Twenty blanks put the elevation at column 21. The rows carry 101 to 125, which makes 120 the
    // last one kept.
    for (int r = 1; r <= 25; ++r)
        block += std::string(20, ' ') + LeftJustify(std::to_string(100 + r), 10) + "5\r\n";
    block += "ENDTABLE\r\nGO,REACH  1    A    12        40\r\n";
    LoadReachRecords(session, block);
    EXPECT_EQ(Cross().Table().Text(20, 1), "120");
    EXPECT_TRUE(Data().Value("optCrossSection"));
    EXPECT_EQ(Data().MethodIndex(), ReachDataScreen::kAttKin);
    EXPECT_EQ(Data().Text("txtReachLength"), "40");

    // A short GO,REACH: a 41-character line leaves the valley length, 42 characters give one.
    LoadReachRecords(session, "GO,REACH  1    M    " + std::string(20, ' ') + "5\r\n");
    EXPECT_EQ(Data().Text("txtValleyLength"), "");
    LoadReachRecords(session, "GO,REACH  1    M    " + std::string(20, ' ') + " 7\r\n");
    EXPECT_EQ(Data().Text("txtValleyLength"), "7");
    EXPECT_TRUE(Data().Value("optCoefficients"));

    // An empty block; a table without its end record; LF-only lines.
    LoadReachRecords(session, "");
    // With no lines to read the progress range is still 1, not 0.
    EXPECT_EQ(session.progress().Maximum(), 1);
    EXPECT_EQ(session.goTo.CurrentScreen, 35);
    // Here the end of the text closes the table, and the one row before it is kept.
    LoadReachRecords(session, "XSECTN    12\n" + std::string(20, ' ') + "1\n");
    EXPECT_EQ(Cross().Table().Text(1, 1), "1");
    EXPECT_EQ(Cross().Table().Text(2, 1), "");
}

TEST_F(ReachRecordsTest, CoefficientRoutingHidesTheCrossSectionItem) {
    // Registers the screens around 33 too, so that Item(33) is there to be hidden.
    for (int n = 2; n <= 36; ++n)
        session.goTo.RegisterScreen(n, "x");
    // The block has no XSECTN table, and the item is hidden although the record carries 12 at
    // column 21. For the letter C, the value at column 41 goes to txtXC.
    LoadReachRecords(session, "GO,REACH  1    C    12        40        0.5\r\n");
    EXPECT_FALSE(session.goTo.Item(33).visible);
    EXPECT_EQ(Data().Text("txtXC"), "0.5");
}

}  // namespace
}  // namespace korva
