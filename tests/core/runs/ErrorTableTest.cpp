/*
 * Follows a checker error file from its text on disk to the screen that a double click on its row
 * leads to. Message builds the fixed-width lines, LoadErrorTable turns a file into the rows of
 * session.runs.errorTable, and ErrorRowDoubleClick reads that table to choose an action. The table
 * belongs to the session and is filled anew by each load, so several tests load twice to show that
 * nothing is carried over. Counting needs only the path of the file. The last test leaves error
 * files aside and checks that text typed into an element's screen reaches the session's records.
 */
#include <gtest/gtest.h>

#include "elements/SaveDispatcher.h"
#include "network/ControlFileCodec.h"
#include "runs/ErrorTable.h"
#include "core/runs/RunsTestSupport.h"
#include "screens/watershed/JunctionScreen.h"

namespace korva {
namespace {

using test::Crlf;

// Builds one checker line from columns ten characters wide. A negative number leaves its column
// out altogether, so only trailing numbers may be omitted, or later ones would slide into the
// wrong column. Message(3003, 2, 4, 1, 3) is 50 characters long; with a word added, the value
// would start at character 71. Without a word the value is dropped too.
std::string Message(int code, int element = -1, int screen = -1, int row = -1, int field = -1,
                    const std::string& word = "", const std::string& value = "") {
    auto col = [](int v) {
        std::string t = std::to_string(v);
        // Right-justifies the number. It must have no more than 10 characters, because the
        // unsigned subtraction would otherwise wrap to a huge length.
        return std::string(10 - t.size(), ' ') + t;
    };
    std::string line = col(code);
    if (element >= 0) line += col(element);
    if (screen >= 0) line += col(screen);
    if (row >= 0) line += col(row);
    if (field >= 0) line += col(field);
    if (!word.empty()) line += LeftJustify(word, 10) + std::string(10, ' ') + value;
    return line;
}

class ErrorTableTest : public test::ProjectTest {
protected:
    // The network of the checker's faults fixture (without the records the element screens
    // cannot hold): element 1 a structure, 2 a subwatershed, 3 a reach.
    void OpenFaultsFixture() {
        // A failed ASSERT returns from this helper only, so the calling test carries on and fails
        // again at its own checks.
        std::string error;
        ASSERT_TRUE(LoadControlFileText(session, std::string(KORVA_TEST_DATA_DIR) + "/runs/faults.KCF", &error));
        ASSERT_TRUE(GenerateTopoGraph(session, session.project.ControlFileText, false));
    }
    const std::vector<ErrorRow>& Rows() { return session.runs.errorTable.rows; }
};

TEST_F(ErrorTableTest, CountingErrorsAndWarnings) {
    struct Case {
        const char* name;
        std::string text;
        int expected;
    };
    // A positive result counts errors (3000 and up), a negative one counts warnings (2000 to
    // 2999), and warnings show only when there are no errors: 3001, 3105 and 2010 give 2, not 3 or
    // 1. The value -9999 is kept apart for a file that can't be read as a message list, which
    // includes one with a blank line among its messages.
    const Case cases[] = {
        {"no message", Crlf({"    0"}), 0},
        {"empty file", "", -9999},
        {"errors win over warnings", Crlf({"    3", Message(3001), Message(3105), Message(2010)}), 2},
        {"warnings only", Crlf({"    1", Message(2010)}), -1},
        {"an empty line", Crlf({"    2", "", Message(2010)}), -9999},
        {"a line of blanks", Crlf({"    1", "     "}), -9999},
        {"codes below 2000 count as neither", Crlf({"    1", Message(1500)}), 0},
        {"3000 is the first error", Crlf({"    2", Message(3000), Message(2010)}), 1},
        {"2000 and 2999 are warnings", Crlf({"    2", Message(2000), Message(2999)}), -2},
        {"1999 is neither", Crlf({"    1", Message(1999)}), 0},
        {"LF line ends", "    1\n" + Message(3001) + "\n", 1},
    };
    for (const Case& c : cases) {
        Write("proj/plan.err", c.text);
        EXPECT_EQ(CountCheckerMessages(In("plan.err")), c.expected) << c.name;
    }
    EXPECT_EQ(CountCheckerMessages(In("missing.err")), -9999);
}

TEST_F(ErrorTableTest, TheFaultsFixtureGivesCatalogueTextsElementIdsAndScreenNames) {
    OpenFaultsFixture();
    ASSERT_TRUE(LoadErrorTable(session, std::string(KORVA_TEST_DATA_DIR) + "/checker/faults.ERR"));
    ASSERT_EQ(Rows().size(), 43u);
    // Cell 0 holds the row number counted from 1, so vector index 0 shows "1" and index 3 is the
    // fourth message.
    const ErrorRow& global = Rows()[0];
    EXPECT_EQ(global.cells[0], "1");
    EXPECT_EQ(global.cells[1], "Structure");  // the tool tip of icon 0
    EXPECT_EQ(global.cells[2], "2051");
    EXPECT_EQ(global.cells[4], "Watershed Data");
    EXPECT_EQ(global.cells[5], "KORVA");
    const ErrorRow& curve = Rows()[3];
    EXPECT_EQ(curve.cells[1], "Subwatershed: SW2");
    EXPECT_EQ(curve.cells[2], "3003");
    EXPECT_EQ(curve.cells[3], "The Curve Number must be between 40 and 100.");
    EXPECT_EQ(curve.cells[4], "Watershed Data");
    EXPECT_EQ(curve.cells[5], "WSDATA");
    EXPECT_EQ(curve.cells[6], "39.900");
    // The numbers are kept beside the display texts, because a double click needs the element,
    // screen, row and field as integers.
    EXPECT_EQ((std::array<int, 5>{curve.code, curve.element, curve.screen, curve.row, curve.field}),
              (std::array<int, 5>{3003, 2, 4, 1, 3}));
    EXPECT_EQ(Rows()[14].cells[1], "Reach: R3");
    EXPECT_EQ(Rows()[14].cells[4], "Reach Cross Section");
    EXPECT_EQ(Rows()[17].cells[1], "Structure: D1");
    EXPECT_EQ(Rows()[17].cells[4], "Structure Data Table");
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(ErrorTableTest, RowsComeFromTheLinesReadNotFromTheCountLine) {
    OpenFaultsFixture();
    // The count line claims fewer messages than follow, or more.
    Write("proj/plan.err", Crlf({"    1", Message(3001, 2, 4), Message(2010, 1, 6)}));
    ASSERT_TRUE(LoadErrorTable(session, In("plan.err")));
    EXPECT_EQ(Rows().size(), 2u);
    Write("proj/plan.err", Crlf({"    9", Message(3001, 2, 4), Message(2010, 1, 6)}));
    ASSERT_TRUE(LoadErrorTable(session, In("plan.err")));
    EXPECT_EQ(Rows().size(), 2u);
    // Two rows were read although the count line says 9, so row 3 is already past the end and
    // leads nowhere.
    EXPECT_EQ(ErrorRowDoubleClick(session.runs.errorTable, 3).kind, ErrorRowAction::Kind::None);
}

TEST_F(ErrorTableTest, RowsOutsideTheCatalogueAndRowHeights) {
    // Four kinds of line: a code whose row keeps nothing but its number, a code shown without a
    // text, an empty line, and a code with a long text. Each still takes a row, so row numbers
    // stay in step with the lines of the file.
    Write("proj/plan.err", Crlf({"    4", Message(3217, 1, 4), Message(3009, 0, 1), "", Message(3004, 0, 1)}));
    ASSERT_TRUE(LoadErrorTable(session, In("plan.err")));
    ASSERT_EQ(Rows().size(), 4u);
    EXPECT_EQ(Rows()[0].cells, (std::array<std::string, 7>{"1", "", "", "", "", "", ""}));
    EXPECT_EQ(Rows()[0].code, 0);
    EXPECT_EQ(Rows()[1].cells[2], "3009");
    EXPECT_EQ(Rows()[1].cells[3], "");
    EXPECT_EQ(Rows()[1].heightTwips, 225);
    EXPECT_EQ(Rows()[2].cells[0], "3");  // an empty line keeps its number alone
    EXPECT_EQ(Rows()[2].cells[2], "");
    // 3004 has 69 characters: (69 / 26) * 225 + 225.
    EXPECT_EQ(session.runs.catalogue.Text(3004).size(), 69u);
    EXPECT_EQ(Rows()[3].heightTwips, 675);
    // Whole-number division decides the height: 20 / 26 is 0, which leaves the single line of 225,
    // while 60 / 26 is 2 and gives 2 * 225 + 225 = 675.
    EXPECT_EQ(ErrorRowHeight(20, 2400), 225);
    EXPECT_EQ(ErrorRowHeight(60, 2400), 675);
    // The text column doesn't grow one for one with the table: 1160 more in total width gives it
    // 1660 more.
    EXPECT_EQ(ErrorTableColumnWidths(10840)[3], 2400);
    EXPECT_EQ(ErrorTableColumnWidths(12000)[3], 4060);
}

TEST_F(ErrorTableTest, EveryLoadStartsFromAnEmptyTable) {
    // The first load fills the word and value cells, and the second brings a shorter line without
    // them, so any leftover would show up in cells 5 and 6.
    Write("proj/plan.err", Crlf({"    2", Message(3001, 0, 1, 1, 1, "KORVA", "9.5"), Message(3002, 0, 1)}));
    ASSERT_TRUE(LoadErrorTable(session, In("plan.err")));
    Write("proj/plan.err", Crlf({"    1", Message(3001, 0)}));
    ASSERT_TRUE(LoadErrorTable(session, In("plan.err")));
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].cells[5], "");  // nothing of the earlier load stays
    EXPECT_EQ(Rows()[0].cells[6], "");
}

TEST_F(ErrorTableTest, NoMessageAndUnreadableFiles) {
    Write("proj/plan.err", Crlf({"    0"}));
    // A count of zero is a successful load: it returns true with an empty table and tells the user
    // so in a message.
    EXPECT_TRUE(LoadErrorTable(session, In("plan.err")));
    EXPECT_TRUE(Rows().empty());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Error Table");
    EXPECT_EQ(fakes.messages.shown[0].text, "No Errors Found");

    const std::vector<std::string> bad = {
        Crlf({"    1", Message(3001, 101, 4)}),    // no icon has that number
        Crlf({"    1", Message(3001, 2, 30)}),     // no such screen
        Crlf({"    1", Message(3001, 2, 0)}),      // no such screen
        Crlf({"    1", "      3001      x"}),      // an element that is no number
        Crlf({"  one"}),                           // a count that is no number
        "",                                        // nothing at all
    };
    for (const std::string& text : bad) {
        // A good file is loaded first so that the table has a row to lose; an empty table after
        // the failure then proves that the old rows were dropped.
        Write("proj/plan.err", Crlf({"    1", Message(3001, 0, 1)}));
        LoadErrorTable(session, In("plan.err"));
        // Earlier messages, including "No Errors Found" from above, must go, or the check for
        // exactly one message would fail.
        fakes.messages.shown.clear();
        Write("proj/plan.err", text);
        EXPECT_FALSE(LoadErrorTable(session, In("plan.err"))) << text;
        EXPECT_TRUE(Rows().empty()) << text;
        ASSERT_EQ(fakes.messages.shown.size(), 1u) << text;
        EXPECT_EQ(fakes.messages.shown[0].text, "Unable to load Error File");
        EXPECT_EQ(fakes.messages.shown[0].title, "Error Message");
    }
}

TEST_F(ErrorTableTest, AMessageAboutTheLastSlotNamesItsIcon) {
    // Slot 100 is the highest one accepted, as 101 is refused in the test above. The element cell
    // is taken from the node's tool tip, so the test sets one it can recognise.
    session.network.Node(100).tooltip = "Subwatershed: W100";
    Write("proj/plan.err", Crlf({"    1", Message(3001, 100, 4, 1, 2, "WSDATA", "0.000")}));
    ASSERT_TRUE(LoadErrorTable(session, In("plan.err")));
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(Rows()[0].element, 100);
    EXPECT_EQ(Rows()[0].cells[1], "Subwatershed: W100");
    const ErrorRowAction open = ErrorRowDoubleClick(session.runs.errorTable, 1);
    EXPECT_EQ(open.kind, ErrorRowAction::Kind::OpenElement);
    EXPECT_EQ(open.element, 100);
    EXPECT_EQ(open.form, "WSDfrmWatershed");
    EXPECT_EQ(open.fault.value, "0.000");
}

TEST_F(ErrorTableTest, WhereADoubleClickLeads) {
    Write("proj/plan.err", Crlf({"    5", Message(3170, 0, 1), Message(3003, 2, 4, 1, 3), Message(2051, 0, 1),
                                 Message(3209, 2, 4), Message(3001, 3)}));
    ASSERT_TRUE(LoadErrorTable(session, In("plan.err")));
    // This refers to the session's own table, so after the second load below it shows the new rows
    // without being taken again.
    const ErrorTableModel& t = session.runs.errorTable;
    // Rows are addressed from 1 here; 0 and 6 lie just outside the five rows loaded.
    EXPECT_EQ(ErrorRowDoubleClick(t, 0).kind, ErrorRowAction::Kind::None);
    EXPECT_EQ(ErrorRowDoubleClick(t, 6).kind, ErrorRowAction::Kind::None);
    EXPECT_EQ(ErrorRowDoubleClick(t, 1).text, "Save or Import the control file to update the KORVA Date Field.");
    const ErrorRowAction open = ErrorRowDoubleClick(t, 2);
    EXPECT_EQ(open.kind, ErrorRowAction::Kind::OpenElement);
    EXPECT_EQ(open.element, 2);
    EXPECT_EQ(open.form, "WSDfrmWatershed");
    EXPECT_EQ(open.fault.code, 3003);
    EXPECT_EQ(open.fault.screen, 4);
    EXPECT_EQ(open.fault.row, 1);
    EXPECT_EQ(open.fault.field, 3);
    EXPECT_EQ(ErrorRowDoubleClick(t, 3).text,
              "Save or Import the control file to update the KORVA Date Field before checking this warning/error.");
    // Code 3209 gives a global message even though its line names element 2 and screen 4, so the
    // code outranks the element.
    EXPECT_EQ(ErrorRowDoubleClick(t, 4).kind, ErrorRowAction::Kind::GlobalMessage);  // 3209
    // An element without a screen number can still be opened, but the form name stays empty.
    const ErrorRowAction noScreen = ErrorRowDoubleClick(t, 5);
    EXPECT_EQ(noScreen.kind, ErrorRowAction::Kind::OpenElement);
    EXPECT_EQ(noScreen.form, "");

    // Code 2051 now stands alone and gets a different text from the one it had among the other
    // messages, so the answer depends on the table and not just on the code.
    Write("proj/plan.err", Crlf({"    1", Message(2051, 0, 1)}));
    ASSERT_TRUE(LoadErrorTable(session, In("plan.err")));
    EXPECT_EQ(ErrorRowDoubleClick(t, 1).text, "Global Error Message -- Check Input File.");
}

TEST_F(ErrorTableTest, AnOpenElementIsStoredBeforeAnotherTakesItsScreens) {
    ElementTree& tree = session.network;
    // The node, the current index and the current element type must agree on slot 5 before its
    // records are loaded, since together they describe what is open.
    tree.Node(5).state = 'C';
    tree.Node(5).kind = kBifurcationPoint;
    tree.CurrIndex = 5;
    session.elements.CurrentElementType = kBifurcationPoint;
    ASSERT_TRUE(LoadElementRecords(session, 5, kBifurcationPoint));
    session.screens.Get<JunctionScreen>().SetText(JunctionScreen::CommentName(0), "typed and not yet stored");
    StoreElementBeingEdited(session);
    // The comment text starts in column 11, after the asterisk and nine blanks. Storing also
    // unloads the screen, which frees it for the next element.
    EXPECT_EQ(session.elements.ElementText[5], "*         typed and not yet stored\r\n");
    EXPECT_FALSE(session.screens.IsLoaded<JunctionScreen>());
    // With nothing open, nothing is stored.
    session.elements.ElementText[5] = "kept";
    StoreElementBeingEdited(session);
    EXPECT_EQ(session.elements.ElementText[5], "kept");
}

}  // namespace
}  // namespace korva
