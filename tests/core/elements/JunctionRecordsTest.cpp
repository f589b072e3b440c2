/*
 * Checks that a junction's comments and ID survive the trip from the screen to the element's
 * record text and back. Each test fills the screen or feeds a block to the reader, then saves
 * through the dispatcher and looks at the text of slot 5. The fixture makes that slot the current
 * element, so the screen, the network node and the stored text all concern the same junction. The
 * comments live in the record block, while the ID is kept beside it in ElementID.
 */
#include <gtest/gtest.h>

#include "Session.h"
#include "elements/JunctionRecords.h"
#include "elements/SaveDispatcher.h"
#include "screens/watershed/JunctionScreen.h"
#include "support/FakeServices.h"

namespace korva {
namespace {

class JunctionRecordsTest : public testing::Test {
protected:
    JunctionRecordsTest() : session(fakes.Get()) {
        session.network.Node(5).state = 'C';
        session.network.Node(5).kind = kBifurcationPoint;
        session.network.CurrIndex = 5;
        session.elements.CurrentElementType = kBifurcationPoint;
    }

    JunctionScreen& Screen() { return session.screens.Get<JunctionScreen>(); }
    const std::string& Text() { return session.elements.ElementText[5]; }

    // Must stay declared before session: members are built in this order, and session is
    // constructed from fakes.Get().
    test::FakeServices fakes;
    Session session;
};

TEST_F(JunctionRecordsTest, ScreenToRecordsToScreenToRecordsIsByteIdentical) {
    Screen().SetText("txtJunctionID", "JCT-0001");
    Screen().SetText(JunctionScreen::CommentName(0), "Confluence of the two creeks");
    Screen().SetText(JunctionScreen::CommentName(1), std::string(60, 'x'));
    UpdateElementRecords(session, 5, kBifurcationPoint);
    // A copy, because Text() returns a reference; the second save would otherwise be compared with
    // itself.
    const std::string first = Text();
    EXPECT_EQ(first, "*         Confluence of the two creeks\r\n*         " + std::string(60, 'x') + "\r\n");
    EXPECT_EQ(session.elements.ElementID[5], "JCT-0001");
    EXPECT_EQ(session.network.Node(5).tooltip, "Bifurcation Point : JCT-0001");
    // The save unloads the screen, so what it shows after the load below comes from the stored
    // records and not from leftover input.
    EXPECT_FALSE(session.screens.IsLoaded<JunctionScreen>());

    ASSERT_TRUE(LoadElementRecords(session, 5, kBifurcationPoint));
    EXPECT_EQ(Screen().Text("txtJunctionID"), "JCT-0001");
    UpdateElementRecords(session, 5, kBifurcationPoint);
    EXPECT_EQ(Text(), first);
}

TEST_F(JunctionRecordsTest, GapsBetweenCommentLinesAreNotKept) {
    Screen().SetText(JunctionScreen::CommentName(2), "third");
    Screen().SetText(JunctionScreen::CommentName(5), "sixth");
    UpdateElementRecords(session, 5, kBifurcationPoint);
    // A record carries no comment number, so comments 2 and 5 come back as 0 and 1.
    EXPECT_EQ(Text(), "*         third\r\n*         sixth\r\n");
    LoadElementRecords(session, 5, kBifurcationPoint);
    EXPECT_EQ(Screen().Text(JunctionScreen::CommentName(0)), "third");
    EXPECT_EQ(Screen().Text(JunctionScreen::CommentName(1)), "sixth");
    EXPECT_EQ(Screen().Text(JunctionScreen::CommentName(2)), "");
}

TEST_F(JunctionRecordsTest, NoCommentsGiveAnEmptyBlockAndKeepTheId) {
    // Set before the load, which brings the ID to the screen; the save then writes it back from
    // there.
    session.elements.ElementID[5] = "J1";
    LoadJunctionRecords(session, "");
    UpdateElementRecords(session, 5, kBifurcationPoint);
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(session.elements.ElementID[5], "J1");
    EXPECT_EQ(session.progress().Maximum(), 1);
}

TEST_F(JunctionRecordsTest, ReaderTakesSevenCommentsTrimmedAndCutToSixtyCharacters) {
    std::string block;
    // Nine lines for seven boxes, each with two extra blanks after the ten-column keyword field
    // and two at the end.
    for (int i = 1; i <= 9; ++i) block += "*           comment " + std::to_string(i) + "  \r\n";
    LoadJunctionRecords(session, block);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Screen().Text(JunctionScreen::CommentName(i)), "comment " + std::to_string(i + 1));

    // The older keyword also fills ten columns; saving writes it back as "*", and the 70
    // characters stay cut to 60.
    LoadJunctionRecords(session, "COMMENT   from the old layout\r\n*         " + std::string(70, 'y') + "\r\n");
    EXPECT_EQ(Screen().Text(JunctionScreen::CommentName(0)), "from the old layout");
    EXPECT_EQ(Screen().Text(JunctionScreen::CommentName(1)), std::string(60, 'y'));
    UpdateElementRecords(session, 5, kBifurcationPoint);
    EXPECT_EQ(Text(), "*         from the old layout\r\n*         " + std::string(60, 'y') + "\r\n");
}

TEST_F(JunctionRecordsTest, ABlankLineEndsTheReadingAndLfOnlyBlocksRead) {
    // Five blanks count as a blank line, so "two" is never reached.
    LoadJunctionRecords(session, "*         one\n     \n*         two\n");
    EXPECT_EQ(Screen().Text(JunctionScreen::CommentName(0)), "one");
    EXPECT_EQ(Screen().Text(JunctionScreen::CommentName(1)), "");
}

TEST_F(JunctionRecordsTest, TheDispatcherIgnoresKindsWithoutAWriter) {
    session.elements.ElementText[5] = "STRUCTURE 1\r\n";
    // Zero, a negative and a large kind must leave both the text and the tooltip as they were.
    for (int kind : {0, 5, -3, 99}) {
        UpdateElementRecords(session, 5, kind);
        EXPECT_EQ(Text(), "STRUCTURE 1\r\n") << kind;
    }
    EXPECT_EQ(session.network.Node(5).tooltip, "");
}

TEST_F(JunctionRecordsTest, SavingNeitherSetsDataChangedNorTouchesJobValues) {
    // Non-empty values, so that a save which cleared or replaced them would show.
    session.job.RainTableId = "TYPE2";
    session.job.StormTableId = "S1";
    UpdateElementRecords(session, 5, kBifurcationPoint);
    EXPECT_FALSE(session.project.DataChanged);
    EXPECT_EQ(session.job.RainTableId, "TYPE2");
    EXPECT_EQ(session.job.StormTableId, "S1");
}

}  // namespace
}  // namespace korva
