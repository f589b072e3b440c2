/*
 * Drives the cross section screen as a user would: keys typed into its table, row and cell edits,
 * attempts to leave, and the file commands. Fake services record the messages and file dialogs and
 * supply the chosen paths, while real files go to a scratch directory. The routing method set on
 * the reach data screen gives the table three or five data columns, and activating the screen
 * applies it, so tests activate first and then fill or select cells.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Session.h"
#include "files/FileIo.h"
#include "screens/watershed/CrossSectionScreen.h"
#include "screens/watershed/ReachDataScreen.h"
#include "screens/watershed/ReachInfoScreen.h"
#include "support/FakeServices.h"
#include "support/ScratchDir.h"

namespace korva {
namespace {

class CrossSectionScreenTest : public testing::Test {
  protected:
    CrossSectionScreenTest() : session(fakes.Get()) { session.network.CurrIndex = 4; }

    ReachDataScreen& Data() { return session.screens.Get<ReachDataScreen>(); }
    CrossSectionScreen& Cross() { return session.screens.Get<CrossSectionScreen>(); }
    GridModel& Grid() { return Cross().Table(); }
    // Makes one cell both the current cell and the whole selection, then tells the editor. Setting
    // the grid's fields alone would leave the editor without notice of the move.
    void At(int r, int c) {
        Grid().row = Grid().rowSel = r;
        Grid().col = Grid().colSel = c;
        Cross().editing.SelectionChanged();
    }
    // Keys typed into the table's current cell; returns the last key's result and counts beeps.
    GridKeyResult Type(const std::string& keys) {
        // A carriage return in the keys stands for Enter. The beep count is a fixture member, so
        // it adds up over all calls within one test, while the returned result covers just the
        // last key.
        GridKeyResult last;
        for (char k : keys) {
            last = Cross().editing.KeyPress(Grid(), k, Cross().enterPressed);
            beeps += last.beep ? 1 : 0;
        }
        return last;
    }
    std::pair<int, int> Current() { return {Grid().row, Grid().col}; }
    // Shows the screen as the host does when it becomes the active window.
    void Activate(int method) {
        Data().SetListIndex("cmbRoutingMethod", method);
        Cross().Activate();
    }
    std::string TempPath(const std::string& name) {
        return scratch.File(name);
    }

    // Must be declared before the session: members are built in declaration order, and the
    // session's constructor takes these services. Destruction runs in reverse, so the services
    // also outlive the session.
    test::FakeServices fakes;
    Session session;
    test::ScratchDir scratch;
    int beeps = 0;
};

TEST_F(CrossSectionScreenTest, EnterRefusesAValueThatDoesNotRiseInTheFirstFourColumns) {
    Activate(ReachDataScreen::kMuskingumCunge);
    // Row 1 holds 100 in the slope column too, so the accepted slope of 1 below it shows that this
    // column is left out of the comparison.
    for (int c = 1; c <= 5; ++c)
        Grid().SetText(1, c, "100");
    // The comparison is by number and an equal value is refused. As text, 90, 99.9 and 100.0 would
    // all sort after 100 and pass.
    struct Case {
        int col;
        const char* typed;
        bool refused;
    } cases[] = {
        {1, "90", true},     {1, "100", true},  {1, "101", false},
        {2, "100.0", true},  {3, "99.9", true}, {4, "100", true},
        {4, "100.5", false}, {5, "1", false},  // the slope column is not compared
        {5, "100", false},
    };
    for (const Case& c : cases) {
        // Selecting the cell again makes the next typed value replace the old one: in column 5 the
        // 100 typed after 1 gives 100, not 1100.
        At(2, c.col);
        GridKeyResult out = Type(std::string(c.typed) + "\r");
        if (c.refused) {
            EXPECT_EQ(out.message, "Values must be increasing.") << c.col << " " << c.typed;
            EXPECT_EQ(out.title, "Data Check");
            EXPECT_EQ(Grid().Text(2, c.col), "");
            EXPECT_EQ(Current(), std::make_pair(2, c.col));
            // A refused Enter still reports a change, although the cell ends up empty.
            EXPECT_TRUE(out.changed);
        } else {
            EXPECT_EQ(out.message, "") << c.col << " " << c.typed;
            EXPECT_EQ(Grid().Text(2, c.col), c.typed);
            EXPECT_NE(Current(), std::make_pair(2, c.col));
        }
    }
    // Enter without typing moves on whatever the cell holds; only the typed value is tested.
    Grid().SetText(3, 1, "5");
    At(3, 1);
    EXPECT_EQ(Type("\r").message, "");
    EXPECT_EQ(Current(), std::make_pair(3, 2));
}

TEST_F(CrossSectionScreenTest, EveryWayOutKeepsTheUserOnValuesWithoutAnElevation) {
    Activate(ReachDataScreen::kAttKin);
    Grid().SetText(1, 1, "100");
    Grid().SetText(1, 2, "0");
    Grid().SetText(2, 1, "   ");  // a blank elevation alone: nothing typed is left out
    Grid().SetText(3, 1, "102");
    // This is the row that blocks leaving. The blank row 2 before it must not be reported in its
    // place.
    Grid().SetText(4, 3, "80");   // an end area without its elevation
    EXPECT_EQ(Cross().Closing(), CloseClass::RefuseAndPrevious);  // the close box runs Previous
    for (LeaveBy by : {LeaveBy::Next, LeaveBy::Previous, LeaveBy::Home, LeaveBy::GoTo}) {
        fakes.messages.shown.clear();
        // Starts away from row 4, so the jump to its elevation cell has to come from the refusal
        // itself.
        At(1, 2);
        EXPECT_FALSE(Cross().BeforeLeave(by));
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].title, "Data Check");
        EXPECT_EQ(fakes.messages.shown[0].text,
                  "Row 4 has no elevation, so the values beside it would not be stored. Enter its "
                  "elevation or delete the row.");
        EXPECT_EQ(Current(), std::make_pair(4, 1));
        // Go To is the one way out that asks for no focus on the table after a refusal.
        EXPECT_EQ(Cross().focusAfterRefusal, by == LeaveBy::GoTo ? "" : "grdTable");
    }
    Grid().SetText(4, 1, "104");
    EXPECT_TRUE(Cross().BeforeLeave(LeaveBy::Home));
    // Top width and slope count only while the table has them.
    Grid().SetText(4, 1, "");
    Grid().SetText(4, 3, "");
    Activate(ReachDataScreen::kMuskingumCunge);
    // Row 5 has a slope and no elevation, which counts while the method uses five columns.
    Grid().SetText(5, 5, "0.01");
    EXPECT_FALSE(Cross().BeforeLeave(LeaveBy::Home));
    // The method changes here without the screen being activated again, and the check must follow
    // it at once: the slope no longer blocks leaving.
    Data().SetListIndex("cmbRoutingMethod", ReachDataScreen::kConvex);
    EXPECT_TRUE(Cross().BeforeLeave(LeaveBy::Home));
}

TEST_F(CrossSectionScreenTest, KeysAndEnterMovesFollowTheTable) {
    Activate(ReachDataScreen::kMuskingumCunge);
    At(1, 1);
    // The minus sign is refused like the letters, so a negative value cannot be typed. Each of the
    // four keys beeps once.
    Type("-aZ+");
    EXPECT_EQ(beeps, 4);
    EXPECT_EQ(Grid().Text(1, 1), "");
    // Eleven characters do not fit the record field: the eleventh beeps.
    Type("1234567.901");
    EXPECT_EQ(beeps, 5);
    EXPECT_EQ(Grid().Text(1, 1), "1234567.90");
    // Along the row, then to the next row; from the last cell of row 20 back to (1, 1) with the
    // focus on the Next button.
    At(1, 5);
    Type("\r");
    EXPECT_EQ(Current(), std::make_pair(2, 1));
    At(20, 5);
    GridKeyResult wrap = Type("\r");
    EXPECT_TRUE(wrap.focusNext);
    EXPECT_EQ(Current(), std::make_pair(1, 1));

    // Three data columns with the other methods: Enter turns at column 3.
    Activate(ReachDataScreen::kConvex);
    // Column 3 is now the last data column, so Enter goes to row 2 where five columns would have
    // led to column 4.
    At(1, 3);
    Type("\r");
    EXPECT_EQ(Current(), std::make_pair(2, 1));
}

TEST_F(CrossSectionScreenTest, TheOtherMethodsCutTheTableToThreeColumns) {
    Activate(ReachDataScreen::kMuskingumCunge);
    // Column 0 holds the row numbers, so six columns mean five of data, and the four after the cut
    // mean three.
    EXPECT_EQ(Grid().Cols(), 6);
    EXPECT_EQ(Grid().Text(0, 4), "  Top Width\n   (feet)");
    for (int c = 1; c <= 5; ++c)
        Grid().SetText(1, c, std::to_string(c));
    At(1, 5);
    // Set before the next activation, which copies the ID into this screen's caption.
    session.screens.Get<ReachInfoScreen>().SetText("txtReachID", "R7");

    Activate(ReachDataScreen::kAttKin);
    EXPECT_EQ(Cross().At("txtReachID").caption, "R7");
    EXPECT_EQ(Grid().Cols(), 4);
    // The current cell was in column 5, which is gone, so it moves to the last column left in the
    // same row.
    EXPECT_EQ(Current(), std::make_pair(1, 3));
    EXPECT_EQ(Cross().editing.Rules().lastCol, 3);
    EXPECT_EQ(Grid().Text(1, 3), "3");

    // Top width and slope come back empty.
    Activate(ReachDataScreen::kMuskingumCunge);
    EXPECT_EQ(Grid().Cols(), 6);
    EXPECT_EQ(Grid().Text(1, 4), "");
    EXPECT_EQ(Grid().Text(1, 5), "");
    EXPECT_EQ(Grid().Text(0, 5), "   Slope\n ");
}

TEST_F(CrossSectionScreenTest, RowsAndCellsShiftDownToRowTwenty) {
    Activate(ReachDataScreen::kMuskingumCunge);
    // Row times ten plus column gives each cell its own value, 191 to 195 in row 19 and 201 to 205
    // in row 20, so a shifted cell shows where it came from.
    for (int r = 1; r <= 20; ++r)
        for (int c = 1; c <= 5; ++c)
            Grid().SetText(r, c, std::to_string(r * 10 + c));
    At(19, 2);
    EXPECT_TRUE(Cross().editing.InsertRow(Grid()));
    EXPECT_EQ(Current(), std::make_pair(19, 2));
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(Grid().Text(19, c), "");
        EXPECT_EQ(Grid().Text(20, c), std::to_string(190 + c));  // row 20's values are gone
    }
    // Deleting the inserted row brings 191 back up to row 19, but it does not restore row 20: the
    // last row is left blank, since its old values fell off the end.
    EXPECT_TRUE(Cross().editing.DeleteRow(Grid()));
    EXPECT_EQ(Grid().Text(19, 1), "191");
    EXPECT_EQ(Grid().Text(20, 1), "");

    At(1, 3);
    // Only column 3 moves: 13 goes from row 1 to row 2, and deleting the cell pulls it back up.
    EXPECT_TRUE(Cross().editing.InsertCell(Grid()));
    EXPECT_EQ(Grid().Text(1, 3), "");
    EXPECT_EQ(Grid().Text(2, 3), "13");
    EXPECT_EQ(Grid().Text(2, 2), "22");  // the other columns stay
    EXPECT_TRUE(Cross().editing.DeleteCell(Grid()));
    EXPECT_EQ(Grid().Text(1, 3), "13");
    EXPECT_EQ(Current(), std::make_pair(1, 3));
    // The row numbers are no data column.
    At(4, 0);
    EXPECT_FALSE(Cross().editing.InsertCell(Grid()));
}

TEST_F(CrossSectionScreenTest, FileCommandsReportAMissingNameUntilSaveAsHasRun) {
    Activate(ReachDataScreen::kMuskingumCunge);
    auto last = [this] {
        return fakes.messages.shown.empty()
                   ? std::string("<none>")
                   : fakes.messages.shown.back().title + ": " + fakes.messages.shown.back().text;
    };
    // No answer is queued in the fake, so each dialog comes back without a name. Open words its
    // message differently from Import and Export.
    Cross().OpenFile();
    EXPECT_EQ(last(), "Open File: No filename provided.");
    Cross().Import();
    EXPECT_EQ(last(), "Select a File: No filename is provided");
    fakes.messages.shown.clear();
    Cross().Export();
    EXPECT_EQ(last(), "Select a File: No filename is provided");
    EXPECT_EQ(fakes.files.requests.back().title, "Select a file");

    // Once Save As has run, a cancelled dialog is silent for every command.
    fakes.messages.shown.clear();
    // This dialog is cancelled too and adds no message of its own. Having run is enough to silence
    // the commands after it, even though nothing was saved.
    Cross().SaveAs();
    EXPECT_EQ(fakes.files.requests.back().title, "Save File");
    EXPECT_EQ(fakes.files.requests.back().filters[1].second, "*.XSD");
    Cross().OpenFile();
    Cross().Import();
    Cross().Export();
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(CrossSectionScreenTest, SaveAsAndOpenGoThroughTheFile) {
    Activate(ReachDataScreen::kMuskingumCunge);
    Data().SetText("txtBankFull", "812");
    Grid().SetText(1, 1, "800");
    Grid().SetText(1, 4, "12.5");
    Grid().SetText(3, 1, "801");  // the gap of row 2 closes in the file
    const std::string path = TempPath("reach.XSD");
    fakes.files.answers = {path};
    Cross().SaveAs();
    ASSERT_TRUE(fakes.messages.shown.empty());
    // Blank cells between two values still take ten characters each, which keeps 12.5 in the
    // fourth field. The empty slope comes last and adds nothing, so the lines end with the padding
    // of the field before it.
    EXPECT_EQ(ReadFileBytes(path).value_or(""),
              "XSECTN    004       812       \r\n"
              "                    800                           12.5      \r\n"
              "                    801                                     \r\n"
              "ENDTABLE\r\n");

    // The table and the elevation are emptied first, so the values found after opening can only
    // come from the file.
    ClearFormGrid(Grid());
    Data().SetText("txtBankFull", "");
    session.project.DataChanged = false;
    fakes.files.answers = {path};
    Cross().OpenFile();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(Data().Text("txtBankFull"), "812");
    // This value was in row 3 when saved. Rows are written without gaps, so it returns in row 2.
    EXPECT_EQ(Grid().Text(2, 1), "801");
    EXPECT_EQ(Grid().Text(1, 4), "12.5");
    EXPECT_EQ(Current(), std::make_pair(1, 1));
    EXPECT_TRUE(session.project.DataChanged);

    // A file that cannot be read.
    fakes.files.answers = {TempPath("no-such-file.XSD")};
    Cross().OpenFile();
    EXPECT_EQ(fakes.messages.shown.back().title, "Error Message");
    EXPECT_EQ(fakes.messages.shown.back().text, "Open File Error");
    // A failed open leaves the loaded table as it was.
    EXPECT_EQ(Grid().Text(2, 1), "801");
}

TEST_F(CrossSectionScreenTest, RowsBeyondTwentyAreReportedWhenLoaded) {
    Activate(ReachDataScreen::kAttKin);
    std::string tab, file = "XSECTN\r\n";
    for (int r = 1; r <= 21; ++r) {
        tab += std::to_string(r) + "\t1\t2\r\n";
        file += std::string(20, ' ') + std::to_string(r) + "\r\n";
    }
    file += "ENDTABLE\r\n";
    const char* dropped =
        "The file holds more than 20 rows; the rows after row 20 were not loaded.";
    const std::string tabPath = TempPath("rows.txt");
    const std::string filePath = TempPath("rows.XSD");
    ASSERT_TRUE(WriteFileAtomic(tabPath, tab));
    ASSERT_TRUE(WriteFileAtomic(filePath, file));
    // Answers are used in order: Import takes the tab file and Open takes the record file.
    fakes.files.answers = {tabPath, filePath};
    Cross().Import();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown.back().text, dropped);
    // The extra row is dropped with a message, but the first twenty are still loaded.
    EXPECT_EQ(Grid().Text(20, 1), "20");
    Cross().OpenFile();
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown.back().text, dropped);
    EXPECT_EQ(Grid().Text(20, 1), "20");

    // Exactly twenty rows, or blank lines after them, load without a word.
    tab.erase(tab.find("21\t"));
    ASSERT_TRUE(WriteFileAtomic(tabPath, tab + "\r\n\t\t\r\n"));
    fakes.files.answers = {tabPath};
    Cross().Import();
    // Still the two earlier messages: an empty line and a line of tabs alone do not count as rows
    // past the twentieth.
    EXPECT_EQ(fakes.messages.shown.size(), 2u);
}

}  // namespace
}  // namespace korva
