// The structure screens' own rules: the table's values and column checks, its cell editing and
// files, the conduit's layouts and checks, and the rules of the other screens.
#include "app/GoToNavigation.h"
#include "core/structure/StructureTestSupport.h"
#include "files/FileIo.h"
#include "support/ScratchDir.h"

namespace korva::test {
namespace {

// Drives the structure input screens the way a user would and checks what they show, refuses and
// store. A test fills boxes or grid cells through the base fixture, triggers a leave, click, key
// press or file command, and then reads back the texts, the shown messages, the next screen and
// the session. The session is what the screens share: facts worked out by the table check, the run
// type and the network's root decide what other screens show and where they lead. The message and
// file-dialog fakes work by queue, so an answer must be pushed before the action that asks for it.
// The parser for structure table files is also tested directly, without a screen.
class StructureScreens : public StructureTest {
  protected:
    // Empties the message list before the check runs, so LastMessage afterwards speaks only of
    // this check and not of an earlier one.
    bool Check(StructureTableScreen::CheckVariant v = StructureTableScreen::CheckVariant::Leaving) {
        fakes.messages.shown.clear();
        return Table().CheckStructureTable(v);
    }
    // Gives an empty string when nothing was shown, so a missing message fails a comparison
    // instead of reading the back of an empty list.
    std::string LastMessage() const {
        return fakes.messages.shown.empty() ? std::string() : fakes.messages.shown.back().text;
    }
};

// A failed check also moves the grid cursor to the cell at fault and asks for focus there, so both
// are tested with the message.
TEST_F(StructureScreens, TheElevationColumnMustHoldTwoRisingValuesWithoutAGap) {
    struct Case {
        std::vector<std::vector<std::string>> rows;
        int row;
        std::string message;
    };
    // Rows count from 1. An empty table points at row 1 and a single value at row 2, the first
    // entry still missing. For a repeat the later row is named: 100, 101, 101 gives 3. The blank
    // in the last case is a gap because 103 follows it. Messages are compared whole, punctuation
    // included.
    const Case cases[] = {
        {{}, 1, "At least two entries are required for this column."},
        {{{"100"}}, 2, "At least two entries are requried for this column."},
        {{{"100"}, {"100"}}, 2, "The values in this column must be increasing"},
        {{{"100"}, {"101"}, {"101"}}, 3, "The values in this column must be increasing."},
        {{{"100"}, {"101"}, {""}, {"103"}}, 3, "This cell must contain data."},
    };
    for (const Case& c : cases) {
        // The cases share one table, so it is cleared first to keep rows of the previous case out
        // of the next.
        ClearFormGrid(Table().Table());
        FillTable(c.rows);
        EXPECT_FALSE(Check());
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(Table().Table().row, c.row);
        EXPECT_EQ(Table().Table().col, 1);
        EXPECT_TRUE(Table().focusGrid);
    }
}

TEST_F(StructureScreens, TheLeavingCheckEmptiesBelowTheLastElevationAndSetsTheTableFacts) {
    // Columns are elevation, surface area, principal spillway discharge, storage and auxiliary
    // spillway discharge. Rows 6 and 7 carry values but no elevation, so they lie below the end of
    // the table.
    FillTable({{"100", "1", "0", "", "0"},
               {"101", "2", "0", "", "0"},
               {"102", "3", "0", "", "0"},
               {"103", "4", "5", "", "7"},
               {"104", "5", "10", "", "9"},
               {"", "6", "11"},
               {"", "7", "12"}});
    ASSERT_TRUE(Check());
    // This is a reference into the session, so the same name shows the new facts after the second
    // check below.
    const StructureTableFacts& f = session.tableFacts;
    EXPECT_EQ(f.TableMinElevation, 100);
    EXPECT_EQ(f.TableMaxElevation, 104);
    EXPECT_TRUE(f.PSDischargeInTable);
    // The leaving check takes the last row that still has zero discharge. Column 3 reads 0, 0, 0,
    // 5, 10, so the crest is row 3's elevation, 102; column 5 first rises at 103 as well and gives
    // the same crest.
    EXPECT_EQ(f.PSCrestFromTable, "102");
    EXPECT_TRUE(f.ASDischargeInTable);
    EXPECT_EQ(f.ASCrestFromTable, "102");
    EXPECT_EQ(Table().Table().Text(6, 2), "");
    EXPECT_EQ(Table().Table().Text(7, 3), "");
    // The plot variant takes the first zero discharge's row.
    EXPECT_TRUE(Check(StructureTableScreen::CheckVariant::Plot));
    // The same rows gave 102 under the leaving check, so the crest held in the session depends on
    // which variant ran last.
    EXPECT_EQ(f.PSCrestFromTable, "101");
}

TEST_F(StructureScreens, SurfaceAreaAndStorageTogetherAskWhichColumnStays) {
    FillTable({{"100", "1", "", "0"}, {"101", "2", "", "4"}, {"102", "3", "", "9"}});
    // Stands in for the user's choice between the two columns. Keeping storage empties column 2,
    // and the 4 in column 4 survives.
    Table().chooseValue = [] { return std::string("storage"); };
    ASSERT_TRUE(Check());
    EXPECT_EQ(Table().Table().Text(2, 2), "");
    EXPECT_EQ(Table().Table().Text(2, 4), "4");
    // With no callback set, surface area is the column that stays. Column 2 is refilled while
    // storage is still there, so the conflict arises again.
    Table().chooseValue = nullptr;
    Table().Table().SetText(1, 2, "1");
    Table().Table().SetText(2, 2, "0.5");
    // The surface areas 1 and 0.5 fall, so the check fails, yet storage has already been emptied
    // by then: a failed check can still alter the table.
    EXPECT_FALSE(Check());
    EXPECT_EQ(LastMessage(), "The values in this column must be non-decreasing.");
    EXPECT_EQ(Table().Table().Text(3, 4), "");  // the surface area stayed
    EXPECT_TRUE(session.project.DataChanged);
}

TEST_F(StructureScreens, TableValuesOfTheTableScreen) {
    StructureTableScreen& t = Table();
    FillTable({{"100", "", "0", "1"}, {"101", "", "0", "2"}, {"102", "", "0", "3"}, {"103", "", "5"}, {"104", "", "10"}});
    // Discharge is zero through row 3, so the crest is 102, and the storage fact is read from that
    // same row, 3.
    t.ComputePublicVars();
    EXPECT_EQ(session.tableFacts.PSCrestFromTable, "102");
    EXPECT_EQ(session.tableFacts.StorageAtPSCrest, "3");
    ClearFormGrid(t.Table());
    t.computeMinMaxElevation();
    // An empty table yields the widest range, 0 to 1e30, rather than an error.
    EXPECT_EQ(session.tableFacts.TableMinElevation, 0);
    EXPECT_EQ(session.tableFacts.TableMaxElevation, 1e30);
    FillTable({{"1"}, {"2"}, {""}, {"3"}});
    // The result is the row at fault, or 0 when there is none. For a gap it is the blank row
    // itself, here 3.
    EXPECT_EQ(t.ColumnIncreasing(1), 3);
    EXPECT_EQ(LastMessage(), "This cell must contain data.");
    ClearFormGrid(t.Table());
    FillTable({{"1"}, {"3"}, {"2"}});
    // For a fall it is the row before the drop: 3 in row 2 is followed by 2, so the answer is 2
    // and not 3.
    EXPECT_EQ(t.ColumnIncreasing(1), 2);
    ClearFormGrid(t.Table());
    FillTable({{""}, {""}, {"4"}, {"4"}});
    // A column that begins with blanks gives 0, even though 4 stands twice further down.
    EXPECT_EQ(t.ColumnIncreasing(1), 0);
}

TEST_F(StructureScreens, TypingIntoTheTableAndItsEnterCheck) {
    StructureTableScreen& t = Table();
    GridModel& g = t.Table();
    bool enter = false;
    g.row = 1;
    g.col = 1;
    // Keys go in one at a time, since the editor judges them singly; setting the text directly
    // would bypass its rules.
    for (char k : std::string("12.5")) t.editing.KeyPress(g, k, enter);
    EXPECT_EQ(g.Text(1, 1), "12.5");
    EXPECT_TRUE(t.editing.KeyPress(g, '-', enter).beep);
    t.editing.KeyPress(g, '\r', enter);
    EXPECT_EQ(g.col, 2);
    g.row = 2;
    g.col = 1;
    // The test moved the cursor itself, so the editor has to be told before the next key arrives.
    t.editing.SelectionChanged();
    t.editing.KeyPress(g, '9', enter);
    // The order rule is applied on Enter, not while typing. 9 is below the 12.5 in row 1, so the
    // entry is refused and the cell emptied, which leaves it ready for the Enter that ends the
    // entry.
    GridKeyResult r = t.editing.KeyPress(g, '\r', enter);
    EXPECT_EQ(r.message, "Values must be increasing.");
    EXPECT_EQ(g.Text(2, 1), "");
    // Enter on an empty first cell ends the entry.
    EXPECT_TRUE(t.editing.KeyPress(g, '\r', enter).focusNext);
    // Insert Row on row 1 moves the table down.
    g.row = 1;
    EXPECT_TRUE(t.editing.InsertRow(g));
    EXPECT_EQ(g.Text(2, 1), "12.5");
    EXPECT_EQ(g.Text(1, 1), "");
}

// A point is one column of this grid, with two values in rows 1 and 2. Enter therefore goes down
// first and then to the top of the next column, unlike the structure table, where it goes to the
// right.
TEST_F(StructureScreens, ThePofileTakesItsPointsDownEachColumn) {
    CenterlineProfileScreen& p = Profile();
    GridModel& g = p.Table();
    bool enter = false;
    g.row = 1;
    g.col = 1;
    for (char k : std::string("10")) p.editing.KeyPress(g, k, enter);
    p.editing.KeyPress(g, '\r', enter);
    EXPECT_EQ(g.row, 2);
    // Row 2 takes a negative value, and the rising rule is not applied between the two values of
    // one point: -5 below 10 is accepted.
    for (char k : std::string("-5")) p.editing.KeyPress(g, k, enter);
    p.editing.KeyPress(g, '\r', enter);
    EXPECT_EQ(g.row, 1);
    EXPECT_EQ(g.col, 2);
    p.editing.KeyPress(g, '5', enter);
    // Row 1 must rise from point to point, so 5 after 10 is refused and its cell emptied.
    GridKeyResult r = p.editing.KeyPress(g, '\r', enter);
    EXPECT_EQ(r.message, "Values must be increasing.");
    EXPECT_EQ(g.Text(1, 2), "");
    EXPECT_TRUE(p.editing.KeyPress(g, '\r', enter).focusNext);
    // Insert and delete a point.
    g.col = 1;
    // Inserting at column 1 shifts whole points to the right: 10 and -5 move together to column 2.
    // Deleting there brings them back.
    EXPECT_TRUE(p.editing.InsertRow(g));
    EXPECT_EQ(g.Text(1, 2), "10");
    EXPECT_EQ(g.Text(2, 2), "-5");
    EXPECT_TRUE(p.editing.DeleteRow(g));
    EXPECT_EQ(g.Text(1, 1), "10");
    EXPECT_EQ(g.Text(0, 99), "99");  // headings are never shifted
}

TEST_F(StructureScreens, TheProfileTitleTakesFortyCharactersAndALongerOneIsEmptiedOnLeaving) {
    CenterlineProfileScreen& p = Profile();
    EXPECT_EQ(p.At("txtTitle").maxLength, 40);
    p.SetText("txtTitle", std::string(40, 'T'));
    EXPECT_EQ(p.Leave("txtTitle").message, "");
    EXPECT_EQ(p.Text("txtTitle"), std::string(40, 'T'));
    // Only a title set from elsewhere can be longer.
    p.SetText("txtTitle", std::string(41, 'T'));
    // A title over the limit is emptied, not cut to 40 characters, so 41 characters lose the whole
    // text.
    EXPECT_EQ(p.Leave("txtTitle").message, "Title cannot exceed 40 characters.");
    EXPECT_EQ(p.Text("txtTitle"), "");
}

TEST_F(StructureScreens, StructureTableFilesEmptyTheTableAndKeepTheRowsReadBeforeAFault) {
    ScratchDir scratch;
    StructureTableScreen& t = Table();
    t.SetText("txtStructureID", "D1");
    t.SetText("txtTitle", "POND");
    // The blank second row is not written to the file, so 102 comes back in row 2 after reading.
    // The file also holds column 5 before column 4, which is why the line ends in 4, 3 while the
    // grid has 3, 4.
    FillTable({{"100", "1", "2", "3", "4"}, {}, {"102", "5"}});
    const std::string file = scratch.File("t.STR");
    // The queued path plays the file the user picks in the dialog; one is pushed before each save
    // or open below.
    fakes.files.answers.push_back(file);
    t.SaveAs();
    EXPECT_EQ(ReadFileBytes(file).value_or(""),
              "STRUCTURE D1        POND\r\n                    100       1         2         4         3\r\n"
              "                    102       5                             \r\nENDTABLE\r\n");
    ClearFormGrid(t.Table());
    // Cleared so that the flag seen after opening can only come from the opening itself.
    session.project.DataChanged = false;
    fakes.files.answers.push_back(file);
    t.OpenFile();
    EXPECT_TRUE(session.project.DataChanged);
    EXPECT_EQ(t.Table().Text(2, 1), "102");
    EXPECT_EQ(t.Table().Text(1, 5), "4");

    // A file that ends before its ENDTABLE: the table is emptied, the rows read stay, and the
    // ID comes from the header.
    ASSERT_TRUE(WriteFileAtomic(file, "STRUCTURE X\r\n                    7\r\n"));
    fakes.files.answers.push_back(file);
    t.OpenFile();
    EXPECT_EQ(LastMessage(), "Open File Error");
    EXPECT_EQ(fakes.messages.shown.back().title, "Error Message");
    EXPECT_EQ(t.Table().Text(1, 1), "7");
    EXPECT_EQ(t.Table().Text(2, 1), "");
    EXPECT_EQ(t.Table().Text(1, 5), "");
    EXPECT_EQ(t.Text("txtStructureID"), "X");
    // The header has an ID but no title, so the ID is replaced and the old title is left alone.
    EXPECT_EQ(t.Text("txtTitle"), "POND");
    // More than 20 rows without ENDTABLE: the first 20, and nothing to say.
    std::string many = "STRUCTURE\r\n";
    for (int r = 1; r <= 22; ++r)
        many += std::string(20, ' ') + std::to_string(r) + "\r\n";
    ASSERT_TRUE(WriteFileAtomic(file, many));
    // Earlier messages are still in the list, so silence is shown by an unchanged count rather
    // than by an empty list.
    const std::size_t shown = fakes.messages.shown.size();
    fakes.files.answers.push_back(file);
    t.OpenFile();
    EXPECT_EQ(fakes.messages.shown.size(), shown);
    EXPECT_EQ(t.Table().Text(20, 1), "20");
    EXPECT_EQ(t.Text("txtStructureID"), "X");
    // A file that is no structure table changes nothing.
    ASSERT_TRUE(WriteFileAtomic(file, "POOLDATA  1\r\n                    9\r\nENDTABLE\r\n"));
    fakes.files.answers.push_back(file);
    t.OpenFile();
    EXPECT_EQ(LastMessage(), "The selected file is not in the correct format.");
    EXPECT_EQ(fakes.messages.shown.back().title, "Select File");
    // The header is checked before the table is emptied, so the twentieth row of the previous file
    // is still there.
    EXPECT_EQ(t.Table().Text(20, 1), "20");

    // A value longer than its field is refused, and no file is written.
    t.Table().SetText(1, 2, "12345678901");
    const std::string other = scratch.File("u.STR");
    fakes.files.answers.push_back(other);
    t.SaveAs();
    EXPECT_NE(LastMessage().find("longer than 10 characters"), std::string::npos);
    EXPECT_FALSE(ReadFileBytes(other).has_value());

    // Tab-separated text.
    EXPECT_EQ(t.ImportText("1\t2\t3\r\n4\t5\t6\t7\t8\t9\r\n"), "");
    EXPECT_EQ(t.Table().Text(1, 3), "3");
    EXPECT_EQ(t.Table().Text(1, 4), "");
    EXPECT_EQ(t.Table().Text(2, 5), "8");
    // A value no cell takes ends the import; the lines before it stay.
    EXPECT_NE(t.ImportText("5\t6\r\n1\t12345678901\r\n"), "");
    EXPECT_EQ(t.Table().Text(1, 1), "5");
    EXPECT_EQ(t.Table().Text(2, 1), "");
    EXPECT_EQ(t.Table().Text(2, 5), "");
}

// The rows of a structure table file: up to ENDTABLE and at most 20, the line after the 20th
// row read and not used; a file that ends first keeps its rows and reports the fault.
TEST(StructureTableFile, ReadsRowsUpToEndtableOrTwentyAndKeepsThemAtAFault) {
    // Rows are numbered from 1001, so the first value of the last row tells how many were read:
    // 1020 means twenty.
    auto rows = [](int n, bool end) {
        std::string text = "STRUCTURE D1        POND\r\n";
        for (int i = 1; i <= n; ++i)
            text += std::string(20, ' ') + std::to_string(1000 + i) + "\r\n";
        return text + (end ? "ENDTABLE\r\n" : "");
    };
    struct Case {
        const char* what;
        std::string text;
        std::size_t rows;
        const char* error;
    };
    // Reading looks one line past the twentieth row. With exactly 20 rows that line is missing and
    // the fault is reported; with 21 it exists, is dropped unread into the table, and there is no
    // fault.
    const Case cases[] = {
        {"closed table", rows(3, true), 3, ""},
        {"no ENDTABLE", rows(3, false), 3, "Open File Error"},
        {"20 rows, no ENDTABLE", rows(20, false), 20, "Open File Error"},
        {"21 rows, no ENDTABLE", rows(21, false), 20, ""},
        {"22 rows, no ENDTABLE", rows(22, false), 20, ""},
        {"25 rows and ENDTABLE", rows(25, true), 20, ""},
        {"header alone", "STRUCTURE", 0, "Open File Error"},
        {"empty file", "", 0, "Open File Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StructureTableRead read = ParseStructureTableFile(c.text, true);
        EXPECT_EQ(read.error, c.error);
        EXPECT_EQ(read.rows.size(), c.rows);
        // The header-only and empty cases have no rows, and back() on an empty vector is
        // undefined.
        if (!read.rows.empty()) {
            EXPECT_EQ(read.rows.back()[0], std::to_string(1000 + c.rows));
        }
    }
    EXPECT_FALSE(ParseStructureTableFile("", true).headerRead);
    // A header without ID and title gives neither; the 5-column layout skips columns 51-60.
    const std::string bare = "STRUCTURE\r\n" + std::string(20, ' ') +
                             "1000      2         3         4         5\r\n"
                             "ENDTABLE\r\n";
    const StructureTableRead five = ParseStructureTableFile(bare, false);
    EXPECT_TRUE(five.headerRead);
    EXPECT_FALSE(five.idGiven);
    EXPECT_FALSE(five.titleGiven);
    ASSERT_EQ(five.rows.size(), 1u);
    // Without the extra field, 4 is skipped and 5 becomes the fourth value, leaving the fifth
    // empty. With it, 4 goes to the fifth value instead, the same crossing of columns as in the
    // saved file.
    EXPECT_EQ(five.rows[0], (StructureTableRow{"1000", "2", "3", "5", ""}));
    EXPECT_EQ(ParseStructureTableFile(bare, true).rows[0],
              (StructureTableRow{"1000", "2", "3", "5", "4"}));
}

TEST_F(StructureScreens, TheConduitLaysItselfOutByTheSpillwayType) {
    PSConduitScreen& c = Conduit();
    // The conduit screen takes its layout from the type screen when it is activated, so the type
    // must be chosen first and Activate called again after a change.
    Type().Select("optTwoRec");
    c.Activate();
    EXPECT_EQ(c.Caption(), "Principal Spillway: Two Stage Inlet, Rectangular Conduit");
    EXPECT_TRUE(c.At("txtHighStage").visible);
    EXPECT_TRUE(c.Value("optElevation"));
    EXPECT_TRUE(c.At("txtWidth").visible);
    EXPECT_FALSE(c.At("txtDiameterOfConduit").visible);
    EXPECT_EQ(c.places.at("txtManning").second, 2760);
    Type().Select("optNone");
    // With no spillway type chosen, the pipe's shape decides the layout: a straight pipe gives the
    // hood inlet and has no bend elevation to ask for.
    c.Select("optStraightPipe");
    c.Activate();
    EXPECT_EQ(c.Caption(), "Principal Spillway: Hood Inlet");
    EXPECT_FALSE(c.At("txtElevationOfBend").visible);
    EXPECT_EQ(c.At(PSConduitScreen::LabelName(19)).caption, "Horiz. Distance, Inlet to Outlet, Feet:");
    EXPECT_EQ(c.HelpTopic(), "html/shel3dbo.htm");
    // Choosing the pipe marks the data changed.
    session.project.DataChanged = false;
    // Unlike the choices above, the click lays the screen out at once; no Activate follows it.
    c.Click("optBendInPipe");
    EXPECT_TRUE(session.project.DataChanged);
    EXPECT_TRUE(c.At("txtElevationOfBend").visible);
}

TEST_F(StructureScreens, ConduitChecksAndTheMinimumDiameterQuestion) {
    PSConduitScreen& c = Conduit();
    // Just above the upper limit of 2.0, so the limit itself is what is tested.
    c.SetText("txtEntranceLoss", "2.01");
    EXPECT_EQ(c.Leave("txtEntranceLoss").message, "Entrance Loss Coefficient must be between 0.2 and 2.0.");
    c.SetText("txtNumOfConduit", "1.5");
    EXPECT_FALSE(c.Leave("txtNumOfConduit").failed());
    c.SetText("txtDiameterOfConduit", "12");
    c.Leave("txtDiameterOfConduit");
    // Here the minimum is only a notice: 12 is under 18 inches, yet the value stays in the box.
    EXPECT_EQ(LastMessage(), "GX-14 criteria requires a minimum diameter of 18 inches.");
    EXPECT_EQ(c.Text("txtDiameterOfConduit"), "12");

    RunType("H", "5");
    // Under this run type the small diameter raises a question instead, so the answer is queued
    // before the box is left.
    fakes.messages.answers.push_back(MessageAnswer::No);
    c.SetText("txtDiameterOfConduit", "6");
    c.Leave("txtDiameterOfConduit");
    EXPECT_EQ(LastMessage(), "Do you wish to override current BELM criteria for pipe diameter?");
    EXPECT_FALSE(session.structure.PipeDiameterOverride);
    // Asked once in a run; the "No" given then still holds, for this element or another.
    UpdateElementRecords(session, kSlot, kStructure);
    fakes.messages.shown.clear();
    Conduit().SetText("txtDiameterOfConduit", "8");
    Conduit().Leave("txtDiameterOfConduit");
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_FALSE(session.structure.PipeDiameterOverride);
}

TEST_F(StructureScreens, NoPrincipalSpillwayIsAChangeAndLeadsToTheValleyUnderH) {
    RunType("H", "4");
    session.project.DataChanged = false;
    Type().Click("optNone");
    EXPECT_TRUE(session.project.DataChanged);
    // Without a principal spillway there is no conduit to describe under H, so the next screen is
    // the valley one. Under B the way leads to the conduit, and showing the screen hides the
    // choice of none.
    EXPECT_EQ(Type().NextTarget(), NavTarget::Show("STRfrmValleyElev"));
    RunType("B", "3");
    EXPECT_EQ(Type().NextTarget(), NavTarget::Show("STRfrmPSConduit"));
    Type().Activate();
    EXPECT_FALSE(Type().At("optNone").visible);
    EXPECT_TRUE(session.flags.SpillwayTypeLoaded);
}

TEST_F(StructureScreens, ThePoolScreensRoutingElevationIsCheckedAgainstTheTable) {
    FillTable({{"100"}, {"110"}, {"120"}});
    Pool().SetText("txtElevation", "95");
    LeaveOutcome out = Pool().Leave("txtElevation");
    // The limits are the table's ends widened by one: 100 - 1 and 120 + 1. They are exclusive, so
    // 120 passes, while 95 is refused but left in the box for correction.
    EXPECT_EQ(out.message, "Elevation to Start Routing must be greater than  99 and less than  121.");
    EXPECT_EQ(Pool().Text("txtElevation"), "95");
    Pool().SetText("txtElevation", "120");
    EXPECT_FALSE(Pool().Leave("txtElevation").failed());
    Pool().SetText("txtSediment", "-1");
    EXPECT_EQ(Pool().Leave("txtSediment").message, "Flood Pool Sediment must be greater than or equal to 0.");
}

// A box that does not apply to the run type is hidden and emptied each time the screen is shown,
// which changes the element; one that applies keeps its value.
TEST_F(StructureScreens, ShowingThePoolScreenHidesAndEmptiesWhatDoesNotApply) {
    struct Case {
        const char* letter;
        const char* digit;
        bool outlet;
        bool permanent;  // the permanent pool applies (shown, kept)
        bool elevation;  // the routing elevation applies
    };
    const Case cases[] = {
        {"A", "1", true, false, false}, {"A", "2", false, true, true},
        {"B", "3", true, true, false},  {"B", "2", true, true, true},
        {"F", "2", true, false, true},  {"I", "5", false, false, false},
        {"H", "", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.letter) + c.digit + (c.outlet ? " outlet" : " upstream"));
        RunType(c.letter, c.digit);
        // The structure is the outlet when the network's root is its own slot; pointing the root
        // at another slot puts it upstream.
        session.network.RootIndex = c.outlet ? kSlot : kOutletSlot;
        // The three boxes are filled before the screen is shown, so that hiding one has something
        // to empty.
        Pool().SetText("txtSediment", "2");
        Pool().SetText("txtPermanent", "5");
        Pool().SetText("txtElevation", "1001");
        session.project.DataChanged = false;
        Pool().Activate();
        EXPECT_TRUE(Pool().At("txtSediment").visible);
        EXPECT_EQ(Pool().Text("txtSediment"), "2");
        EXPECT_EQ(Pool().At("txtPermanent").visible, c.permanent);
        EXPECT_EQ(Pool().Text("txtPermanent"), c.permanent ? "5" : "");
        EXPECT_EQ(Pool().At("txtElevation").visible, c.elevation);
        EXPECT_EQ(Pool().Text("txtElevation"), c.elevation ? "1001" : "");
        // One emptied box is enough to mark a change. B with 2 keeps both boxes and leaves the
        // flag false; A with 1 at the outlet loses both.
        EXPECT_EQ(session.project.DataChanged, !c.permanent || !c.elevation);
        // Shown again with nothing left to empty: no change.
        session.project.DataChanged = false;
        Pool().Activate();
        EXPECT_FALSE(session.project.DataChanged);
    }
    session.network.RootIndex = kSlot;
    RunType("A", "1");
    // With principal spillway discharge already in the table, the spillway type screen is passed
    // over: the outlet goes on to the output options, an upstream structure to the auxiliary
    // crest. Without it, the type screen comes next.
    session.tableFacts.PSDischargeInTable = true;
    Pool().Activate();
    EXPECT_FALSE(Pool().At("optInches").enabled);
    EXPECT_EQ(Pool().NextTarget(), NavTarget::Show("STRfrmOutputOption"));
    Upstream();
    EXPECT_EQ(Pool().NextTarget(), NavTarget::Show("STRfrmAScrest"));
    session.tableFacts.PSDischargeInTable = false;
    EXPECT_EQ(Pool().NextTarget(), NavTarget::Show("STRfrmSpillwayType"));
}

TEST_F(StructureScreens, TheValleyScreenByRunTypeAndTheTemplateComingBackWithTheProfile) {
    RunType("F", "1");
    EXPECT_FALSE(Valley().At("optProfile").enabled);
    UpdateElementRecords(session, kSlot, kStructure);
    RunType("B", "3");
    // The crown width is entered before the low point is chosen, to show that hiding the template
    // does not lose its data: GoTo item 11 disappears and returns, and the stored line still has
    // 1.5.
    Embankment().SetText("txtCrown", "1.5");
    Valley().Click("optLowPoint");
    EXPECT_FALSE(session.goTo.Item(11).visible);
    Valley().Click("optProfile");
    EXPECT_TRUE(session.flags.EmbankTemplateLoaded);
    EXPECT_TRUE(session.goTo.Item(11).visible);
    Store();
    EXPECT_EQ(Lines("CROWN"), std::vector<std::string>{"CROWN     1.5"});
    Valley().SetText("txtLowPoint", "0");
    EXPECT_EQ(Valley().Leave("txtLowPoint").message, "Low Point on Embankment Centerline must be greater than 0.");
    EXPECT_EQ(Valley().NextTarget(), NavTarget::Show("STRfrmAScrest"));
    Upstream();
    EXPECT_EQ(Valley().NextTarget(), NavTarget::Show("STRfrmAuxInTemplate"));
}

TEST_F(StructureScreens, EmbankmentChecksAndBermLayout) {
    EmbankTemplateScreen& t = Embankment();
    // An empty box counts as not greater than 0 here, so the maximum cannot be left blank.
    t.SetText("txtMax", "");
    EXPECT_EQ(t.Leave("txtMax").message, "Value must be greater than 0.");
    // The top width also takes this word in place of a number; a number must be 0 or more.
    t.SetText("txtTop", "Computed");
    EXPECT_FALSE(t.Leave("txtTop").failed());
    t.SetText("txtTop", "-1");
    EXPECT_EQ(t.Leave("txtTop").message, "Top Width must be greater than or equal to 0.");
    // A click returns the name of the box that should get the focus next.
    EXPECT_EQ(t.Click("optSingle"), "txtUp2");
    t.SetText("txtDown2", "5");
    // The move to the next box depends on the leave having come from Enter, so the flag is set by
    // hand.
    t.enterPressed = true;
    EXPECT_EQ(t.Leave("txtDown2").focus, "txtDown3");
    EXPECT_TRUE(t.At("Frame7").visible);
    EXPECT_FALSE(t.At("txtUp3").visible);
    t.Click("optMult");
    EXPECT_FALSE(t.At("Frame7").visible);
    EXPECT_TRUE(t.At("Frame6").visible);
    RunType("C", "3");
    EXPECT_EQ(t.NextTarget(), NavTarget::Show("STRfrmAuxSurfProfile"));
    RunType("F", "1");
    EXPECT_EQ(t.NextTarget(), NavTarget::Nothing());
}

TEST_F(StructureScreens, OutputOptionsOfRunTypesLAndHAndTheirPrevious) {
    RunType("L", "1");
    Options().Activate();
    EXPECT_FALSE(Options().At("chkListTable").enabled);
    EXPECT_EQ(Options().At("chkDetailList").caption, "Detailed List of Coeff., Parameters, Dim. Hyd.");
    RunType("A", "1");
    EXPECT_EQ(Options().PreviousTarget(), NavTarget::Nothing());
    // Called only for its effect: it brings the conduit screen into being, and Previous then leads
    // there instead of nowhere.
    Conduit();
    EXPECT_EQ(Options().PreviousTarget(), NavTarget::Show("STRfrmPSConduit"));
    RunType("H", "5");
    Crest().Select("optNoAnalysis");
    EXPECT_EQ(Options().PreviousTarget(), NavTarget::Show("STRfrmAScrest"));
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

TEST_F(StructureScreens, GoToItemsLeadToTheStructuresScreensAndTheSchematicStoresItUnchanged) {
    Open();
    FillTable({{"1000", "", "", "0"}, {"1010", "", "", "60"}});
    Type().Select("optSingleCir");
    Conduit().SetText("txtPrincipalCrest", "1003");
    // Stored from the information screen, whose every way out works out the design class, as the
    // GoTo menu from it below does.
    session.screens.Get<WatershedInfoScreen>().BeforeLeave(LeaveBy::Home);
    // This text is the reference for the round trip: opening the element again, visiting screens
    // and going back must produce it exactly.
    const std::string before = Store();
    Open();
    for (int item : {27, 15, 21, 17, 14})
        EXPECT_TRUE(session.goTo.Item(item).visible) << item;
    session.goTo.SetCurrentScreen(31);
    EXPECT_EQ(GoToClick(session, 27).show, "STRfrmStructureTable");
    EXPECT_EQ(GoToClick(session, 17).show, "STRfrmPSConduit");
    EXPECT_EQ(GoToClick(session, 15).show, "STRfrmPoolData");
    // Going back to the schematic stores the structure and unloads its screens, so the text can be
    // compared right away without calling Store.
    const GoToMove back = GoToClick(session, 32);
    EXPECT_EQ(back.show, "frmTopoModel");
    EXPECT_EQ(Text(), before);
    EXPECT_FALSE(session.screens.IsLoaded(StructureTableScreen::kFormName));
}

}  // namespace
}  // namespace korva::test
