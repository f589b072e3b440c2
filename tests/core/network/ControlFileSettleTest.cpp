// Files that once changed on every open and save, or lost something on the way: what the open
// makes of each, and that the first save is a fixed point. The fixtures are in
// tests/data/network/settle; every one of them is also checked by the round-trip test's
// settle mode, with and without the rewrite of every element.
#include "core/network/NetworkTestSupport.h"
#include "app/GlobalDataScreen.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/auxspillway/AuxExitTmpScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "support/SettleCheck.h"
#include "text/RecordText.h"

namespace korva::test {
namespace {

using ControlFileSettle = NetworkTest;

// Opens the settle fixture and checks that it settles: as read, and with every element
// rewritten, the question before a lost record answered No and Yes.
void ExpectSettles(const std::string& name) {
    const std::string bytes = ReadFixture("settle/" + name);
    const SettleResult read = CheckSettles(bytes, false);
    EXPECT_TRUE(read.opened) << name << ": " << read.refusal;
    EXPECT_EQ(read.problem, "") << name;
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        const SettleResult result = CheckSettles(bytes, true, answer);
        EXPECT_EQ(result.problem, "")
            << name << " (elements rewritten, " << (answer == MessageAnswer::Yes ? "Yes" : "No") << ")";
    }
}

bool Said(const FakeMessages& messages, const std::string& title, const std::string& part) {
    for (const ShownMessage& m : messages.shown)
        if (m.title == title && m.text.find(part) != std::string::npos) return true;
    return false;
}

TEST_F(ControlFileSettle, TheRecordsOfABlockDecideItsKindWhateverFramesIt) {
    // A block closed by an indexed join that holds a STRUCTURE record is a structure with
    // two elements upstream; saved, it reads back as the same structure.
    ASSERT_TRUE(OpenFixture("settle/structure-closed-as-junction.KCF"));
    EXPECT_EQ(Shape(session), "1:S*<0[2,3]S1 2:W<1[]W1 3:W<1[]W2");
    const std::string saved = Save();
    ASSERT_TRUE(Open(saved));
    EXPECT_EQ(Shape(session), "1:S*<0[2,3]S1 2:W<1[]W1 3:W<1[]W2");
    ExpectSettles("structure-closed-as-junction.KCF");

    // A plain join inside a block adds an element upstream and leaves the kind alone.
    ASSERT_TRUE(OpenFixture("settle/plain-join-inside-a-block.KCF"));
    EXPECT_EQ(Shape(session), "1:W*<0[2]W3 2:W<1[]W1");
    ExpectSettles("plain-join-inside-a-block.KCF");
}

TEST_F(ControlFileSettle, BareRecordsAndBlocksWithoutTheirClosingRecordSettle) {
    ASSERT_TRUE(OpenFixture("settle/bare-wsdata-outlet.KCF"));
    EXPECT_EQ(Shape(session), "1:W*<0[]");
    ExpectSettles("bare-wsdata-outlet.KCF");

    // The records of a block that no closing record ends would belong to no element: the
    // file is refused, naming the first of them, and the open network stays.
    ASSERT_TRUE(OpenFixture("roundtrip/single-structure.KCF"));
    fakes.messages.shown.clear();
    EXPECT_FALSE(OpenFixture("refused/blocks-without-closing-records.KCF"));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_NE(fakes.messages.shown[0].text.find("the record\n*         Lost block\n"),
              std::string::npos);
    EXPECT_EQ(Shape(session), "1:S*<0[]S1");
    // A last block without its closing record is refused the same way.
    std::string text = ReadFixture("roundtrip/single-structure.KCF");
    text.erase(text.find("SAVMOV    2    101  1"), std::string("SAVMOV    2    101  1                   S1\r\n").size());
    fakes.messages.shown.clear();
    EXPECT_FALSE(Open(text));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_NE(fakes.messages.shown[0].text.find("the record\n*         Single dam on Elm Creek\n"),
              std::string::npos);
}

TEST_F(ControlFileSettle, AnEmptyJobStaysEmpty) {
    // Delete All, save, open the saved file and save again: no element appears.
    ASSERT_TRUE(OpenFixture("roundtrip/ten-elements.KCF"));
    DeleteAll(session);
    const std::string empty = Save();
    EXPECT_EQ(empty.find("SAVMOV    101"), std::string::npos);
    std::string path = scratch.File("empty.KCF");
    ASSERT_TRUE(WriteFileAtomic(path, empty));
    std::string error;
    ASSERT_TRUE(LoadControlFileText(session, path, &error)) << error;
    ASSERT_TRUE(GenerateTopoGraph(session, session.project.ControlFileText, false));
    EXPECT_EQ(Shape(session), "");
    EXPECT_EQ(session.network.NumImages, 0);
    EXPECT_EQ(Save(), empty);
    ExpectSettles("empty-job.KCF");
}

TEST_F(ControlFileSettle, ABlankIdStaysBlank) {
    ASSERT_TRUE(OpenFixture("settle/blank-ids.KCF"));
    EXPECT_EQ(Shape(session), "1:S*<0[2]S1 2:S<1[]");
    // An element whose ID the user emptied keeps it empty through a save and an open.
    session.elements.ElementID[1] = "";
    const std::string saved = Save();
    EXPECT_NE(saved.find("SAVMOV    2    101  1                    \r\n"), std::string::npos);
    ASSERT_TRUE(Open(saved));
    EXPECT_EQ(Shape(session), "1:S*<0[2] 2:S<1[]");
    ExpectSettles("blank-ids.KCF");

    // Elements whose records give no name: their closing records end at column 40, and the
    // file comes back byte for byte, also with every element through its reader and writer.
    const std::string unnamed = ReadFixture("settle/unnamed-elements.KCF");
    ASSERT_TRUE(OpenFixture("settle/unnamed-elements.KCF"));
    EXPECT_EQ(Shape(session), "1:J*<0[2] 2:W<1[]");
    EXPECT_EQ(Save(), unnamed);
    EXPECT_NE(unnamed.find("SAVMOV    2    101  2" + std::string(19, ' ') + "\r\n"), std::string::npos);
    EXPECT_EQ(RewriteEveryElement(session), 2);
    EXPECT_EQ(Save(), unnamed);
    ExpectSettles("unnamed-elements.KCF");
}

TEST_F(ControlFileSettle, TheHeadersRunTypeIsSettledAtOpenAndSaid) {
    ASSERT_TRUE(OpenFixture("settle/run-type-letter-and-digit-disagree.KCF"));
    EXPECT_TRUE(Said(fakes.messages, "Run Type", "gives the run type \"A3\""));
    EXPECT_TRUE(Said(fakes.messages, "Run Type", "saved, with the run type \"B3\""));
    EXPECT_EQ(session.job.RunTypeLetter, "B");
    EXPECT_EQ(session.job.RunTypeDigit, "3");
    // The screens see the run type the save writes: opening the element keeps every record.
    const std::string before = session.elements.ElementText[1];
    ASSERT_TRUE(StoreElementUnchanged(session, 1));
    EXPECT_EQ(FirstLostRecord(before, session.elements.ElementText[1]), "");
    EXPECT_EQ(Save().substr(70, 2), "B3");
    ExpectSettles("run-type-letter-and-digit-disagree.KCF");
}

// Stores the element of the slot as opening it on its screens and leaving does, the question
// before a lost record answered with `answer`.
void StoreAnswering(Session& session, FakeMessages& messages, int slot, MessageAnswer answer) {
    messages.answers = {answer};
    ASSERT_TRUE(StoreElementUnchanged(session, slot));
    EXPECT_TRUE(messages.answers.empty()) << "the store did not ask";
}

TEST_F(ControlFileSettle, ARecordTheScreensDoNotHoldIsDroppedOnlyByTheUsersWord) {
    // Storm records under a header whose design option is not a single event: the file opens
    // with the run type a save writes, and says so; the blocks stay as read.
    ASSERT_TRUE(OpenFixture("settle/storm-records-under-a-design-run-type.KCF"));
    EXPECT_EQ(session.job.RunTypeLetter + session.job.RunTypeDigit, "A1");
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Run Type");
    EXPECT_EQ(fakes.messages.shown[0].text,
              "The header record gives the run type \"F1\", which its design option does not: the "
              "file is read, and will be saved, with the run type \"A1\".");
    const std::string held = session.elements.ElementText[1];
    EXPECT_NE(held.find("STORM"), std::string::npos);

    // The screens of a design run type have no place for the storm: leaving the element asks,
    // naming both records that Yes would drop.
    StoreAnswering(session, fakes.messages, 1, MessageAnswer::No);
    const ShownMessage& asked = fakes.messages.shown.back();
    EXPECT_EQ(asked.title, "Store Element");
    EXPECT_EQ(asked.text,
              "The screens of the Subwatershed \"W1\" do not hold these 2 records\n"
              "STORM                         24                            \n"
              "GO,STORM            TYPE2     5.5                           \n"
              "of its stored records. Store the element without them?\n\n"
              "Yes stores the element without the records. No keeps the element as it was before "
              "it was opened.");
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(session.elements.ElementText[1], held);
    EXPECT_EQ(session.elements.ElementID[1], "W1");
    EXPECT_NE(Save().find("STORM"), std::string::npos);

    StoreAnswering(session, fakes.messages, 1, MessageAnswer::Yes);
    EXPECT_EQ(session.elements.ElementText[1].find("STORM"), std::string::npos);
    EXPECT_EQ(FirstLostRecord(held, session.elements.ElementText[1]),
              "STORM                         24                            ");
    ExpectSettles("storm-records-under-a-design-run-type.KCF");
}

// The storm rainfall screen that one element's STORM record loaded goes with that element's
// screens: the next element, whose GO record names a raintable it does not hold, gains no empty
// RAINTABLE for it, whichever element is stored first.
TEST_F(ControlFileSettle, AStormScreenAnEarlierElementLoadedAddsNoRecordToTheNext) {
    ASSERT_TRUE(OpenFixture("settle/storm-screen-of-an-earlier-element.KCF"));
    const std::string held = session.elements.ElementText[3];
    StoreAnswering(session, fakes.messages, 2, MessageAnswer::Yes);
    EXPECT_FALSE(session.flags.StormRainfallLoaded);
    ASSERT_TRUE(StoreElementUnchanged(session, 3));
    EXPECT_EQ(FirstLostRecord(session.elements.ElementText[3], held), "")
        << session.elements.ElementText[3];
    ExpectSettles("storm-screen-of-an-earlier-element.KCF");
}

// An inlet record of another spillway type than the pool data's code calls for (a hood record
// under a two-stage inlet, a single-stage inlet record under a hood) fills no box the writer
// writes. Yes to the question about it stores the block without it, and adds no empty inlet
// record of the code's own type that the block never held: written, that record read back with
// another unit than it was written with.
TEST_F(ControlFileSettle, AnInletRecordOfAnotherSpillwayTypeAddsNoEmptyInletRecord) {
    const struct {
        int slot;
        const char* held;
        const char* added;
    } cases[] = {{2, "PSHOOD", "PSINLET"}, {1, "PSINLET", "PSHOOD"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(OpenFixture("settle/inlet-record-of-another-spillway-type.KCF"));
        ASSERT_NE(session.elements.ElementText[c.slot].find(c.held), std::string::npos);
        StoreAnswering(session, fakes.messages, c.slot, MessageAnswer::Yes);
        ASSERT_TRUE(Said(fakes.messages, "Store Element", c.held)) << c.held;
        const std::string& block = session.elements.ElementText[c.slot];
        EXPECT_EQ(block.find(c.held), std::string::npos) << block;
        EXPECT_EQ(block.find(c.added), std::string::npos) << block;
    }
    ExpectSettles("inlet-record-of-another-spillway-type.KCF");
}

// Run type "L" gives its elements by hydrographs alone. An AREACRT record, which chooses entered
// rainfall elsewhere, leaves that choice to the run type there: the record is asked about as one
// no screen holds, and the drainage area is written in the form it is read back in.
TEST_F(ControlFileSettle, AnArealCorrectionRecordUnderLChoosesNoRainfall) {
    ASSERT_TRUE(OpenFixture("settle/areal-correction-under-L.KCF"));
    ASSERT_TRUE(LoadElementRecords(session, 1, kStructure));
    const WatershedInfoScreen& info = session.screens.Get<WatershedInfoScreen>();
    EXPECT_TRUE(info.Value("optEnterHydrograph"));
    EXPECT_FALSE(info.Value("optEnterRainfall"));
    fakes.messages.answers = {MessageAnswer::Yes};
    UpdateElementRecords(session, 1, kStructure);
    ASSERT_TRUE(Said(fakes.messages, "Store Element", "AREACRT"));
    EXPECT_NE(session.elements.ElementText[1].find("WSDATA                        2.5       \r\n"),
              std::string::npos)
        << session.elements.ElementText[1];
    ExpectSettles("areal-correction-under-L.KCF");
}

// The data format chosen on a structure's crest screen sets the run type of the whole file
// ("B" template, "C" direct entry). No to the store question keeps the element as it was, and so
// the run type it was opened under: the next element is read and written as before.
TEST_F(ControlFileSettle, NoToTheStoreQuestionGivesBackTheRunTypeTheElementWasOpenedUnder) {
    const std::string file = ReadFixture("roundtrip/template_B.KCF");
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        ASSERT_TRUE(OpenFixture("roundtrip/template_B.KCF"));
        ASSERT_TRUE(LoadElementRecords(session, 1, kStructure));
        session.screens.Get<AuxCrestScreen>().Click("optDirect");
        EXPECT_EQ(session.job.RunTypeLetter, "C");
        fakes.messages.answers = {answer};
        UpdateElementRecords(session, 1, kStructure);
        ASSERT_TRUE(fakes.messages.answers.empty()) << "the store did not ask";
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(session.job.RunTypeLetter, "B");
            EXPECT_EQ(Save(), file);
        } else {
            EXPECT_EQ(session.job.RunTypeLetter, "C");
            EXPECT_EQ(Save().substr(70, 2), "C3");
        }
    }
}

// Under the global data's principal-spillway boxes the outlet's WSDATA has one long form for
// the rainfall and for entered hydrographs, and so has the GO,DESIGN record. An outlet given by
// entered hydrographs with none yet ends its WSDATA at the drainage area, as the hydrograph
// form does, while no box of the long form holds a value: it opens with the same choice again.
// Here the climate zone "4" (the older code of areally corrected rainfall) shows it: read as
// the rainfall, it was written as "5".
TEST_F(ControlFileSettle, EnteredHydrographsWithNoneYetAtTheOutletUnderThePrincipalSpillwayBoxesReadBackSo) {
    const std::string file = ReadFixture("settle/hydrographs-none-yet-under-the-principal-spillway-boxes.KCF");
    ASSERT_TRUE(OpenFixture("settle/hydrographs-none-yet-under-the-principal-spillway-boxes.KCF"));
    ASSERT_TRUE(LoadElementRecords(session, 1, kStructure));
    EXPECT_TRUE(session.screens.Get<WatershedInfoScreen>().Value("optEnterHydrograph"));
    UpdateElementRecords(session, 1, kStructure);
    EXPECT_EQ(Save(), file);
    ExpectSettles("hydrographs-none-yet-under-the-principal-spillway-boxes.KCF");

    // An earlier WSDATA record gave the boxes of the long form values: stored, the block holds
    // the long form, which reads as the rainfall, and so it is read at once.
    ASSERT_TRUE(OpenFixture("settle/hydrographs-none-yet-after-a-long-wsdata.KCF"));
    ASSERT_TRUE(LoadElementRecords(session, 1, kStructure));
    EXPECT_TRUE(session.screens.Get<WatershedInfoScreen>().Value("optEnterRainfall"));
    ExpectSettles("hydrographs-none-yet-after-a-long-wsdata.KCF");
}

TEST_F(ControlFileSettle, AFileWhoseElementWouldLoseARecordOpensWholeAndTheStoreAsks) {
    // A junction's screens hold its ID and comments only; the file opens all the same, and
    // saves back as it was while the junction is not opened.
    ASSERT_TRUE(OpenFixture("settle/record-a-junction-cannot-hold.KCF"));
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(Shape(session), "1:J*<0[2,3]J1 2:W<1[]W1 3:W<1[]W2");
    const std::string held = session.elements.ElementText[1];
    const std::string saved = Save();
    EXPECT_NE(saved.find("POOLDATA  ELEV      1005.0"), std::string::npos);

    StoreAnswering(session, fakes.messages, 1, MessageAnswer::No);
    EXPECT_NE(fakes.messages.shown.back().text.find(
                  "The screens of the Bifurcation Point \"J1\" do not hold the record\nPOOLDATA  ELEV"),
              std::string::npos);
    EXPECT_EQ(session.elements.ElementText[1], held);
    EXPECT_EQ(Save(), saved);

    StoreAnswering(session, fakes.messages, 1, MessageAnswer::Yes);
    EXPECT_EQ(session.elements.ElementText[1], "*         The fork\r\n");
    EXPECT_EQ(session.elements.ElementID[1], "J1");
    // Stored again, nothing more is lost and nothing is asked.
    const std::size_t shown = fakes.messages.shown.size();
    ASSERT_TRUE(StoreElementUnchanged(session, 1));
    EXPECT_EQ(fakes.messages.shown.size(), shown);
    ExpectSettles("record-a-junction-cannot-hold.KCF");
}

TEST_F(ControlFileSettle, AStructureGivenByCoordinatesUnderRunTypeLSavesBackByteForByte) {
    // The zero-storage table, the surface profile and surface tables, the second ASDATA form
    // written before the crest screen was ever loaded (no analysis code), the bottom width and
    // no crest record; the structure has no ID of its own.
    const std::string file = ReadFixture("roundtrip/coordinates-under-L.KCF");
    ASSERT_TRUE(OpenFixture("roundtrip/coordinates-under-L.KCF"));
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(session.job.RunTypeLetter + session.job.RunTypeDigit, "L9");
    EXPECT_EQ(Save(), file);
    for (int store = 1; store <= 2; ++store) {
        SCOPED_TRACE(store);
        ASSERT_TRUE(StoreElementUnchanged(session, 1));
        EXPECT_TRUE(fakes.messages.shown.empty());
        EXPECT_EQ(Save(), file);
    }
    // Once the analysis is chosen on the crest screen, ASDATA carries its code.
    ASSERT_TRUE(LoadElementRecords(session, 1, kStructure));
    session.screens.Get<AuxCrestScreen>().Select("optNoAnalysis");
    UpdateElementRecords(session, 1, kStructure);
    EXPECT_NE(session.elements.ElementText[1].find("ASDATA    41" + std::string(58, ' ') + "4\r\n"),
              std::string::npos);
    ExpectSettles("../roundtrip/coordinates-under-L.KCF");
}

// Every record a store would drop is named, in the block's order: Yes gives up all of them.
TEST(LostRecords, NamesEveryRecordThatIsGoneAndTheQuestionListsThem) {
    const std::string before = "WSDATA    1\r\nSTORM     24\r\nRAINTABLE R1\r\n          0.1\r\n"
                               "          0.2\r\n          0.3\r\nENDTABLE\r\nGO,STORM  TYPE2\r\n";
    const std::string after = "WSDATA    1\r\nRAINTABLE R1\r\n          0.1\r\nENDTABLE\r\n";
    const std::vector<std::string> lost = LostRecords(before, after);
    EXPECT_EQ(lost, (std::vector<std::string>{"STORM     24", "          0.2", "          0.3",
                                              "GO,STORM  TYPE2"}));
    EXPECT_TRUE(LostRecords(before, before).empty());
    EXPECT_EQ(LostRecordQuestion(kSubwatershed, "W1", {lost.front()}),
              "The screens of the Subwatershed \"W1\" do not hold the record\nSTORM     24\nof its "
              "stored records. Store the element without it?\n\nYes stores the element without the "
              "record. No keeps the element as it was before it was opened.");
    // A long list names its first ten and says how many more go.
    std::vector<std::string> rows;
    for (int i = 1; i <= 12; ++i)
        rows.push_back("          " + std::to_string(i));
    const std::string asked = LostRecordQuestion(kStructure, "S1", rows);
    EXPECT_NE(asked.find("do not hold these 12 records\n          1\n"), std::string::npos) << asked;
    EXPECT_NE(asked.find("          10\n(and 2 more)\nof its stored records. Store the element "
                         "without them?"),
              std::string::npos)
        << asked;
}

TEST(FirstLostRecord, NamesTheRecordThatIsGoneNotTheLastOfItsKeyword) {
    const std::string before = "STRUCTURE S1\r\n          1000      0\r\n          1010      5\r\n"
                               "          1020      9\r\nENDTABLE\r\nCLPROFILE\r\n          0         1045\r\n"
                               "ENDTABLE\r\n";
    std::string after = before;
    after.erase(after.find("          1010"), std::string("          1010      5\r\n").size());
    EXPECT_EQ(FirstLostRecord(before, after), "          1010      5");
    // Rows written again with other blanks at their ends still count as kept.
    std::string padded = before;
    padded.replace(padded.find("1045"), 4, "1045      ");
    EXPECT_EQ(FirstLostRecord(before, padded), "");
    EXPECT_EQ(FirstLostRecord(before, "STRUCTURE S1\r\n"), "          1000      0");
}

// A block of many keywords, some alike at both ends and in length:
// the one gone is named whichever of them it is, and none when the records are only moved.
TEST(LostRecords, FindsTheRecordGoneAmongManyKeywords) {
    std::vector<std::string> records;
    for (int i = 0; i < 150; ++i)
        records.push_back("K" + std::to_string(i % 7) + std::string(static_cast<std::size_t>(i % 5), 'X') +
                          std::to_string(i) + "Z      1");
    auto block = [&records](int without, bool reversed) {
        std::string text;
        for (int n = 0; n < static_cast<int>(records.size()); ++n) {
            const int i = reversed ? static_cast<int>(records.size()) - 1 - n : n;
            if (i != without) text += records[static_cast<std::size_t>(i)] + "\r\n";
        }
        return text;
    };
    const std::string all = block(-1, false);
    EXPECT_TRUE(LostRecords(all, block(-1, true)).empty());
    for (int gone : {0, 40, 63, 64, 100, 149})
        EXPECT_EQ(LostRecords(all, block(gone, true)), std::vector<std::string>{records[static_cast<std::size_t>(gone)]})
            << gone;
}

TEST_F(ControlFileSettle, ARaintableKeepsItsDurationWhenTheGoRecordGivesNone) {
    ASSERT_TRUE(OpenFixture("settle/raintable-without-go-duration.KCF"));
    ASSERT_TRUE(StoreElementUnchanged(session, 1));
    EXPECT_NE(session.elements.ElementText[1].find("RAINTABLE R1        24"), std::string::npos);
    ASSERT_TRUE(StoreElementUnchanged(session, 1));
    EXPECT_NE(session.elements.ElementText[1].find("RAINTABLE R1        24"), std::string::npos);
    ExpectSettles("raintable-without-go-duration.KCF");
}

TEST_F(ControlFileSettle, OnlyTheLastOfTwoJobsIsReadAndTheUserIsTold) {
    ASSERT_TRUE(OpenFixture("settle/two-jobs.KCF"));
    EXPECT_TRUE(Said(fakes.messages, "Control File",
                     "The file holds 2 jobs: it has header records on lines 1 and 11. Only the "
                     "last job, from line 11, is read"));
    EXPECT_EQ(Shape(session), "3:W*<0[]W2");
    ExpectSettles("two-jobs.KCF");
}

TEST_F(ControlFileSettle, TheHeaderCountsOnlyTheElementsTheSaveKeeps) {
    // A reach with nothing upstream is removed by the save; the WSDATA record of its block
    // must not count in the header's total drainage area.
    Add(kStructure);
    Fill(1, "S1", "STRUCTURE S1\r\nWSDATA    1A101     75        2.5\r\n");
    const int reach = Add(kReach, 1);
    Fill(reach, "R1", "WSDATA    1A101     75        1.0\r\nGO,REACH  1    AR1\r\n");
    const std::string saved = Save();
    EXPECT_FALSE(session.network.IsLive(reach));
    EXPECT_EQ(saved.substr(60, 10), "2.5       ");
}

TEST_F(ControlFileSettle, ARowOfBlanksInATableStaysARow) {
    // The exit surface table writes a row of blanks for a maintenance code left empty: the
    // rows after it keep their places through the open, the element's screens, the save, the
    // control file window's text and an undo.
    ASSERT_TRUE(OpenFixture("settle/exit-surface-blank-row.KCF"));
    const std::string rows = "                              0.5       0.4\r\n" + std::string(40, ' ') +
                             "\r\n                              2         3\r\n";
    const std::string& text = session.elements.ElementText[1];
    EXPECT_NE(text.find(rows), std::string::npos);
    session.network.Select(1);
    ASSERT_TRUE(LoadElementRecords(session, 1, kStructure));
    const AuxExitTmpScreen& exit = session.screens.Get<AuxExitTmpScreen>();
    EXPECT_EQ(exit.Text("txtMaintExit"), "");
    EXPECT_EQ(exit.Text("txtMaintGround"), "");
    EXPECT_EQ(exit.Text("txtPotExit"), "2");
    EXPECT_EQ(exit.Text("txtPotGround"), "3");
    EXPECT_EQ(exit.Text("txtTopExit"), "0.1");
    ASSERT_TRUE(StoreElementUnchanged(session, 1));
    EXPECT_NE(Save().find(rows), std::string::npos);
    EXPECT_EQ(NormaliseRecordBlock(text), text);
    // Blank lines anywhere else are dropped.
    EXPECT_EQ(NormaliseRecordBlock("*         A\r\n   \r\nSTRUCTURE S1\r\nENDTABLE\r\n     \r\n"
                                   "\r\nWSDATA    1\r\n   \r\n"),
              "*         A\r\nSTRUCTURE S1\r\nENDTABLE\r\nWSDATA    1\r\n");
    GenerateFile2(session);
    Undo(session);
    EXPECT_EQ(Shape(session), "1:S*<0[]S1");
    EXPECT_NE(session.elements.ElementText[1].find(rows), std::string::npos);
    ExpectSettles("exit-surface-blank-row.KCF");
}

TEST_F(ControlFileSettle, ALineOfBlanksThatWouldOpenABlockIsDropped) {
    // Before the rows stands a record that the element's block does not keep (the header of a
    // file without framing, a "/*/" line that names no kind): the line of blanks would be the
    // first line of the block, and after a save a framing record stands before it.
    const std::string row = "                    1020.0    20.0";
    for (const std::string name :
         {"blank-line-after-the-header.KCF", "blank-line-after-a-dropped-kind-mark.KCF"}) {
        ASSERT_TRUE(OpenFixture("settle/" + name)) << name;
        EXPECT_EQ(session.elements.ElementText[1].rfind(row + "\r\nENDTABLE\r\n", 0), 0u) << name;
        ExpectSettles(name);
    }
}

TEST_F(ControlFileSettle, AZeroStorageTableWithoutAnAnalysisIsWrittenFromTheFloorAsStored) {
    // Without an auxiliary-spillway analysis the store empties the valley floor; the
    // zero-storage table written in the same store starts from the floor as it is stored, not
    // from the one the block held, or the next store would write another table.
    ASSERT_TRUE(OpenFixture("settle/zero-storage-without-analysis.KCF"));
    session.network.Select(1);
    ASSERT_TRUE(StoreElementUnchanged(session, 1));
    const std::string once = session.elements.ElementText[1];
    ASSERT_TRUE(StoreElementUnchanged(session, 1));
    EXPECT_EQ(session.elements.ElementText[1], once);
    ExpectSettles("zero-storage-without-analysis.KCF");
}

// Yes to the store question stores what the screens hold from the block and from typing, and
// nothing else: the element opened again gives the same screens, and its store the same
// records. Each fixture names a line the stored block holds after Yes.
TEST_F(ControlFileSettle, YesToTheStoreQuestionStoresOnlyWhatTheScreensHold) {
    struct Case {
        const char* name;
        std::string line;
        const char* absent = nullptr;  // a record the stored block must not gain
    };
    const Case cases[] = {
        // The POOLDATA record that carried the valley floor goes: the zero-storage table
        // starts from no floor, as the block read back gives it.
        {"zero-storage-floor-of-a-dropped-record.KCF", std::string(20, ' ') + " 0" + std::string(38, ' ') + "0"},
        // The empty row that no record keeps does not decide the auxiliary spillway's crest.
        {"structure-table-with-an-empty-first-row.KCF", "ASCREST   ELEV      300"},
        // The cross section is laid out for the structure table as the store finds it (the
        // table read last gives no auxiliary-spillway discharges), not as it was when the
        // screen was loaded: the block's BTMWIDTH comes back in that form.
        {"second-structure-table-after-the-cross-section.KCF", "BTMWIDTH  FEET" + std::string(46, ' ')},
        // Run type H offers no entered hydrographs: the element is stored as given by rainfall,
        // as its information screen shows it.
        {"hydrograph-under-a-run-type-without-them.KCF", "WSDATA    5B 01  AC           2.5       1.5       "},
        // Entered hydrographs chosen, none left: stored and read back so.
        {"subwatershed-reading-stopped.KCF", "WSDATA       C11              1"},
        // A structure whose reading stopped keeps what its records read leave for the writer
        // (the pool data code beside a table that gives the discharges), and the analysis they
        // give (none), not the crest screen's first choice.
        {"structure-reading-stopped-after-its-pool-data.KCF",
         "POOLDATA  ELEV      1005.0    1010.0    1008.0              1000.0    N", "ASDATA"},
    };
    for (const Case& c : cases) {
        ExpectSettles(c.name);
        const SettleCycle yes = RunSettleCycle(ReadFixture(std::string("settle/") + c.name), true, false,
                                               MessageAnswer::Yes);
        EXPECT_EQ(yes.asked.size(), 1u) << c.name;
        EXPECT_NE(yes.saved.find("\r\n" + c.line + "\r\n"), std::string::npos) << c.name << "\n" << yes.saved;
        if (c.absent) {
            EXPECT_EQ(yes.saved.find(c.absent), std::string::npos) << c.name << "\n" << yes.saved;
        }
    }
}

}  // namespace
}  // namespace korva::test
