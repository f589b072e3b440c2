/*
 * Runs whole data sets through the checker and looks at how the run ended, what it printed, which
 * messages it collected and whether the message file was written. Most tests start from a data set
 * that passes and change one record, so that the outcome can be traced to that change. Elements
 * are built as record lists, and several tests replace or erase records by position, which ties
 * them to the order Structure gives. Where a change may draw other messages too, the result is
 * filtered by code before it is compared.
 */
#include <gtest/gtest.h>

#include "CheckerTestSupport.h"

namespace vetra {
namespace {

using namespace vetra::test;

// Builds an element with WSDATA at position 0, PDIRECT at position 1, then the extra records and
// the GO record last. Tests index Records on that basis, so a new record must not be put in front.
// Column 16 of WSDATA decides the structure's tag.
Element Structure(int slot, std::string_view column16, std::string goRecord,
                  std::vector<std::string> extra = {}) {
    Element e;
    e.Slot = slot;
    e.Id = std::string("S") + std::to_string(slot);
    e.Records = {
        Rec("WSDATA").At(11, "1B ").At(16, column16).At(21, "75").At(31, "2.5").At(41, "1.5"),
        QuietPdirect()};
    e.Records.insert(e.Records.end(), extra.begin(), extra.end());
    e.Records.push_back(goRecord);
    return e;
}

TEST(ProgramFlowTest, ARunWithoutMessagesWritesTheCountAlone) {
    // This data set is the baseline for the tests below: it must draw no message, or their
    // expected lists would no longer show the effect of one change.
    CheckRun run(StructureWith({}));
    EXPECT_EQ(run.result.End, RunEnd::EndRun);
    EXPECT_TRUE(run.result.MessageFileWritten);
    EXPECT_EQ(run.result.MessageFileText, "    0\r\n");
    EXPECT_EQ(run.out.str(), "");
}

TEST(ProgramFlowTest, AnUnknownControlWordStopsBeforeAnyCheck) {
    // The second SAVMOV is indented by two columns, and the keyword lookup does not skip leading
    // blanks, so it counts as an unknown word.
    CheckRun run(Lines{Header(), "SAVMOV    0    101", "  SAVMOV  101", "ENDRUN"});
    EXPECT_EQ(run.result.End, RunEnd::InvalidControlWord);
    EXPECT_FALSE(run.result.MessageFileWritten);
    // Setting column 80 stretches the expected record to full card width, as it is echoed. The
    // conversion is called by name because the string operator+ is a template and does not apply
    // conversions to its arguments.
    EXPECT_EQ(run.out.str(), "Invalid Control Word\n" +
                                 Rec("  SAVMOV  101").At(80, " ").operator std::string() +
                                 "\nPress <ENTER> to exit.\n");
}

TEST(ProgramFlowTest, UnknownWordsInsideCountedTablesAreReportedAndPassedBy) {
    // Inside a table an unknown word is echoed with a notice and the run carries on to ENDRUN,
    // where the same kind of word among the control records ends it.
    CheckRun run(StructureWith({"ASSPRFL   41", "BOGUS     100       98", "ENDTABLE"}));
    EXPECT_EQ(run.out.str(), Rec("BOGUS     100       98").At(80, " ").operator std::string() +
                                 "\nThe above record is invalid.\n");
    EXPECT_EQ(run.result.End, RunEnd::EndRun);
}

TEST(ProgramFlowTest, RecordsAfterEndrunAreIgnoredAndAMissingEndrunWritesNothing) {
    Lines lines = StructureWith({});
    lines.push_back("          ");
    // A crown of -5 would draw 3158 if this line were still read.
    lines.push_back("CROWN     -5");
    CheckRun after(lines);
    EXPECT_EQ(after.result.End, RunEnd::EndRun);
    EXPECT_EQ(after.result.MessageFileText, "    0\r\n");

    Element e = Structure(1, " ", Rec("GO,DESIGN"));
    Lines noEnd = ControlLines(Header(), {e}, false);
    noEnd.push_back("          ");  // a 3209 that is never written out
    CheckRun without(noEnd);
    EXPECT_EQ(without.result.End, RunEnd::EndOfRecords);
    EXPECT_FALSE(without.result.MessageFileWritten);
    // The message was collected even though the file was not written, so the two results must be
    // checked separately.
    EXPECT_EQ(without.result.Messages.size(), 1u);
}

TEST(ProgramFlowTest, ABlankLineOutsideTablesIsInvalidData) {
    Lines lines = StructureWith({});
    // The blank goes in as the third line, ahead of the element's records, so the message carries
    // element number 0.
    lines.insert(lines.begin() + 2, "");
    CheckRun run(lines);
    EXPECT_EQ(Describe(run.result.Messages), std::vector<std::string>{"3209 0 1 1 1 SSEA 1 0.000"});
}

TEST(ProgramFlowTest, HeaderChecksRunOnRecordOne) {
    struct Case {
        std::string id;
        std::string date;
        std::vector<std::string> expected;
    };
    // The id starts in column 21, so the ninth character "#" falls in column 29 and passes, while
    // the underscore in "WS_1" is within reach and draws 2051. The dates in 2002 and 2005 pass and
    // the one in 2006 draws 3170.
    const Case cases[] = {
        {"WS_1", "01/01/2005", {"2051 0 1 1 1 KORVA 2 0.000"}},
        {"WS 12ab", "02/09/2002", {}},
        {"WSABCDEF#", "01/01/2005", {}},  // column 29 is not looked at
        {"WS", "01/01/2006", {"3170 0 1 1 1 KORVA 1 0.000"}},
    };
    for (const Case& c : cases) {
        Lines lines = StructureWith({});
        lines[0] = Header("B3", c.date, c.id);
        CheckRun run(lines);
        EXPECT_EQ(Describe(run.result.Messages), c.expected) << c.id << " " << c.date;
    }
}

TEST(ProgramFlowTest, TheDateIsAlwaysTakenFromRecordOne) {
    Lines lines = StructureWith({});
    lines[0] = Header("B3", "01/01/2006");
    // This record carries a date that would pass, yet it draws 3170 as well, because the date
    // tested is the one in record one.
    lines.insert(lines.begin() + 1, Rec("SSEA").At(11, "01/01/2005"));
    CheckRun run(lines);
    EXPECT_EQ(
        Describe(run.result.Messages),
        (std::vector<std::string>{"3170 0 1 1 1 KORVA 1 0.000", "3170 0 1 1 1 SSEA 1 0.000"}));
}

TEST(ProgramFlowTest, TheOlderProgramsVersionRecordEndsTheRun) {
    Lines lines = StructureWith({});
    // The word of record one alone changes the ending: the run prints its notice and leaves
    // without a message file.
    lines[0] = Rec("PRUXO").At(11, "01/01/2005").At(72, "3");
    CheckRun run(lines);
    EXPECT_EQ(run.result.End, RunEnd::OlderProgram);
    EXPECT_FALSE(run.result.MessageFileWritten);
    EXPECT_EQ(run.out.str(),
              " This data set needs a complete revision.\n"
              " Please see the Users Manual for instructions.\n"
              "Press <ENTER> to Exit Program.\n");
}

TEST(ProgramFlowTest, MessagesCarryTheElementNumberOfTheirRecord) {
    // Slot 7 comes back as the second number of the message.
    Element e = Structure(7, " ", Rec("GO,DESIGN"), {Rec("CROWN").At(11, "-1")});
    CheckRun run(ControlLines(Header(), {e}));
    EXPECT_EQ(Describe(run.result.Messages),
              std::vector<std::string>{"3158 7 29 1 1 CROWN 1 -1.000"});
}

TEST(ProgramFlowTest, AnElementThatIsNotEndedByAGoRecordStopsTheRun) {
    // GRAPHICS takes the last place, where a GO record is required.
    Element bad = Structure(2, " ", Rec("GRAPHICS").At(11, "I"));
    Element first = Structure(1, "2", Rec("GO,DESIGN"));
    first.Records.erase(first.Records.begin());  // no WSDATA: 3177
    CheckRun run(ControlLines(Header(), {first, bad}));
    EXPECT_EQ(run.result.End, RunEnd::GoRecordError);
    EXPECT_EQ(run.out.str(), " GO record error.\n<Enter> to exit program\n");
    ASSERT_TRUE(run.result.MessageFileWritten);
    EXPECT_EQ(Describe(run.result.Messages),
              std::vector<std::string>{"3177 1 3 1 1 GO,DESIGN 1 0.000"});

    // The same error without an earlier message leaves no file, whereas above the 3177 of the
    // first element was enough to have it written.
    CheckRun quiet(ControlLines(Header(), {bad}));
    EXPECT_EQ(quiet.result.End, RunEnd::GoRecordError);
    EXPECT_FALSE(quiet.result.MessageFileWritten);
}

TEST(ProgramFlowTest, AnElementWithoutClosingMarkerEndsAsAGoRecordError) {
    // The lines are put together by hand so that the closing marker can be left out. The element
    // does have its GO record, which shows that the marker is needed too.
    Lines lines = {Header(),      "SAVMOV    0    101", OpeningMarker(1),
                   QuietWsdata(), Rec("GO,DESIGN"),     "ENDJOB",
                   "ENDRUN"};
    CheckRun run(lines);
    EXPECT_EQ(run.result.End, RunEnd::GoRecordError);
}

TEST(ProgramFlowTest, ElementsBeyondTheHundredthAreNotTaken) {
    std::vector<Element> elements;
    for (int slot = 1; slot <= 103; ++slot) {
        Element e;
        e.Kind = 3;
        e.Slot = slot;
        e.Records = {Rec("GO,REACH  1    C").At(31, "100").At(41, "0.3")};
        elements.push_back(e);
    }
    // The other reaches have their length in column 31, so the single expected message can come
    // only from this last one.
    elements.back().Records[0] = Rec("GO,REACH  1    C").At(41, "0.3");  // 3028
    Lines lines = ControlLines(Header(), elements);
    lines.insert(lines.begin() + 2, ClosingMarker(9, "STRAY"));  // closes nothing
    CheckRun run(lines);
    EXPECT_EQ(run.result.End, RunEnd::EndRun);
    // The 103rd reach lies in no element the tables hold: element number 0.
    EXPECT_EQ(Describe(run.result.Messages),
              std::vector<std::string>{"3028 0 11 1 1 GO,REACH 6 0.000"});
}

TEST(ProgramFlowTest, TaggingStopsAfterAGoHydElement) {
    // GO,HYD ends the tagging, so the element after it goes without the WSDATA check that would
    // otherwise report it.
    Element hyd = Structure(1, "2", Rec("GO,HYD"), {"HYD       1", "          .5", "ENDTABLE"});
    Element later = Structure(2, "2", Rec("GO,DESIGN"));
    later.Records.erase(later.Records.begin());  // would draw 3177 if it were tagged
    CheckRun run(ControlLines(Header("B8"), {hyd, later}));
    EXPECT_TRUE(MessagesWithCodes(run.result, {3177}).empty());
}

TEST(ProgramFlowTest, StructureTagsComeFromWsdataColumn16) {
    // Column 16 of 1 keeps the tag of the element before: U here, so 3031 applies.
    const std::string pdirect = Rec("PDIRECT").At(11, "1.5").At(21, "5").At(31, "8");
    Element upstream = Structure(1, "2", Rec("GO,DESIGN"));
    Element sameTag = Structure(2, "1", Rec("GO,DESIGN"));
    // Position 1 holds the quiet PDIRECT, which is swapped for one that 3031 objects to under tag
    // U. The element number 2 in the result shows that the tag was carried over from the first
    // element.
    sameTag.Records[1] = pdirect;
    CheckRun run(ControlLines(Header(), {upstream, sameTag}));
    EXPECT_EQ(MessagesWithCodes(run.result, {3031}),
              std::vector<std::string>{"3031 2 4 1 1 PDIRECT 1 1.500"});

    // Column 16 above 2 gives W, which 3031 does not apply to; one 2052 for the run.
    Element w4 = Structure(1, "4", Rec("GO,STORM").At(31, "5"));
    Element w7 = Structure(2, "7", Rec("GO,STORM").At(31, "5"));
    w4.Records[1] = pdirect;
    CheckRun questionable(ControlLines(Header("F8"), {w4, w7}));
    EXPECT_EQ(MessagesWithCodes(questionable.result, {3031, 2052}),
              std::vector<std::string>{"2052 0 3 1 0 WSDATA 2 0.000"});
}

TEST(ProgramFlowTest, GoRecordsNeedTheirRecords) {
    // With Q47 in column 46 the missing PDIRECT is reported against GO,DESIGN with the value
    // 5.000. Without it, as in the second run, the same code names PDIRECT and carries 0.000.
    Element q47 = Structure(3, "2", Rec("GO,DESIGN").At(46, "Q47"));
    q47.Records.erase(q47.Records.begin() + 1);  // no PDIRECT
    // This element has no WSDATA, yet the expected list holds no 3177 for it, unlike a first
    // element in the same state.
    Element next = Structure(4, " ", Rec("GO,DESIGN"));
    next.Records.erase(next.Records.begin());
    CheckRun run(ControlLines(Header(), {q47, next}));
    EXPECT_EQ(MessagesWithCodes(run.result, {3176, 3177}),
              std::vector<std::string>{"3176 3 4 1 1 GO,DESIGN 1 5.000"});

    Element plain = Structure(1, "2", Rec("GO,DESIGN"));
    plain.Records.erase(plain.Records.begin() + 1);
    CheckRun pdirect(ControlLines(Header(), {plain}));
    EXPECT_EQ(MessagesWithCodes(pdirect.result, {3176}),
              std::vector<std::string>{"3176 1 5 1 2 PDIRECT 1 0.000"});

    // Here WSDATA and PDIRECT are both present, so 3175 comes from GO,STORM lacking a table it
    // needs under this run option.
    Element storm = Structure(1, " ", Rec("GO,STORM").At(31, "5"));
    CheckRun noTable(ControlLines(Header("F8"), {storm}));
    EXPECT_EQ(MessagesWithCodes(noTable.result, {3175}),
              std::vector<std::string>{"3175 1 4 1 1 GO,STORM 1 6.000"});
}

TEST(ProgramFlowTest, AuxiliarySpillwayPresenceIsCheckedForRunOptionEight) {
    const std::vector<std::string> inlet = {"ASINLET   41        0.0       0.0       40",
                                            "ENDTABLE",
                                            Rec("ASCREST").At(11, "ELEV").At(21, "100")};
    // The inlet table and ASCREST are given and the other spillway records are not, so each
    // missing one draws its own message, from BTMWIDTH to ASEXSURF. The codes 3192, 3195 and 3196
    // are in the filter to show that they stay away for tag U.
    Element up = Structure(5, "2", Rec("GO,STORM").At(31, "5"), inlet);
    CheckRun run(ControlLines(Header("I8"), {up}));
    EXPECT_EQ(
        MessagesWithCodes(run.result, {3187, 3188, 3189, 3190, 3191, 3192, 3195, 3196}),
        (std::vector<std::string>{"3187 5 19 1 3 BTMWIDTH 1 0.000", "3188 5 8 1 1 ASDATA 1 0.000",
                                  "3189 5 17 1 1 ASINSURF 1 0.000", "3190 5 18 1 1 ASEXIT 1 0.000",
                                  "3191 5 18 1 1 ASEXSURF 1 0.000"}));

    // A blank column 16 changes which records are required: ASCOORD and ASMATERIAL are now
    // reported. ASCREST is left out of the extras.
    Element down = Structure(6, " ", Rec("GO,STORM").At(31, "5"), {inlet[0], inlet[1]});
    CheckRun downstream(ControlLines(Header("I8"), {down}));
    EXPECT_EQ(MessagesWithCodes(downstream.result, {3192, 3195, 3196}),
              (std::vector<std::string>{"3195 6 20 1 1 ASCOORD 1 0.000",
                                        "3196 6 20 1 1 ASMATERIAL 1 0.000"}));
    // The same element under option 3 draws neither code, so the check depends on the digit in the
    // header.
    CheckRun otherOption(ControlLines(Header("I3"), {down}));
    EXPECT_TRUE(MessagesWithCodes(otherOption.result, {3195, 3196}).empty());
}

}  // namespace
}  // namespace vetra
