/*
 * Runs the whole check of one control text and returns how it ended, the counts and the messages.
 * The lines are counted first, and an unknown control word stops the run there. They then become
 * 1-based records with keyword indices, and the elements are tagged and tested for what their GO
 * records need. Under run option 8 a further pass tests for required spillway records. The main
 * pass then sends each record to its check function, with TableType tying rows and ENDTABLE
 * records to the table opened before them. The passes share one run state, so their order matters.
 */
#include "Checker.h"

#include "AuxMaterialChecks.h"
#include "AuxSpillwayRecordChecks.h"
#include "AuxSpillwayTableChecks.h"
#include "ControlFile.h"
#include "ElementLookup.h"
#include "EmbankmentChecks.h"
#include "FieldReaders.h"
#include "MessagePosting.h"
#include "ReachChecks.h"
#include "StructureChecks.h"
#include "VersionChecks.h"
#include "WatershedChecks.h"

namespace vetra {
namespace {

// Holds the state of one run. The records are views into the caller's text, and the console and
// sink are held by reference, so all of them must outlive this object.
class Checker {
  public:
    Checker(Console& console, const MessageFileSink& sink) : console_(console), sink_(sink) {}

    // Copies messages and counts into the result whichever way the check ended, so an early stop
    // still returns what was posted. The result is moved out, so an object serves for one run.
    CheckResult Run(std::string_view text) {
        result_.End = Check(text);
        result_.Messages = s_.Messages.Messages();
        result_.Counts = s_.Counts;
        return std::move(result_);
    }

  private:
    RunEnd Check(std::string_view text) {
        std::vector<std::string_view> lines = SplitControlLines(text);
        const CountingResult counting = CountControlLines(lines);
        s_.Counts = counting.Counts;
        // InvalidLine is a 0-based index into the lines, and a negative value means that none was
        // found. This stop comes before any record is stored.
        if (counting.InvalidLine >= 0) {
            std::string line(lines[static_cast<size_t>(counting.InvalidLine)]);
            // Pads a short line and cuts a long one, so the echo has the full record width.
            line.resize(kRecordWidth, ' ');
            console_.Line("Invalid Control Word");
            console_.Line(line);
            console_.Line("Press <ENTER> to exit.");
            console_.WaitForEnter();
            return RunEnd::InvalidControlWord;
        }
        ReadRecords(std::move(lines), counting.Keywords);
        ELEMENTGET(s_);
        SetRunOptions(s_);
        if (!TagElements()) return RunEnd::GoRecordError;
        // The flag may be raised by several elements, but the message is posted once, after
        // tagging, and filed one past the last record.
        if (s_.WsdataQuestionable) {
            POSTMSG(s_, KeywordText(Kw::WSDATA), 0.0f, 2, 3, 1, 0, s_.RecordCount + 1, 2052);
        }
        if (s_.RunOptionIs8) CheckAuxSpillwayPresence();
        // Has to follow the presence pass, which leaves its own Seen flags behind.
        StartMainPass();
        // The loop counter is part of the run state because the check functions find their record
        // through it; they take no record argument.
        for (s_.CurrentRecord = 1; s_.CurrentRecord <= s_.RecordCount; ++s_.CurrentRecord) {
            const int keyword = KeywordAt(s_, s_.CurrentRecord);
            if (keyword == Kw::ENDRUN) {
                // A message file that cannot be written is the caller's to report: it knows
                // the file and why.
                CLOSEOUT();
                return RunEnd::EndRun;
            }
            if (keyword == Kw::PRUXO) {
                console_.Line(" This data set needs a complete revision.");
                console_.Line(" Please see the Users Manual for instructions.");
                console_.Line("Press <ENTER> to Exit Program.");
                console_.WaitForEnter();
                return RunEnd::OlderProgram;
            }
            Dispatch(keyword);
        }
        // Without an ENDRUN record the run ends here and CLOSEOUT is not called. The messages
        // still reach the caller through the result.
        return RunEnd::EndOfRecords;
    }

    // The records are the lines themselves, a keyword that stands after blanks
    // left-justified in a copy; their keyword indices (those the counting pass read are taken
    // from it); blank tags.
    void ReadRecords(std::vector<std::string_view> lines, const std::vector<int>& counted) {
        const size_t n = lines.size();
        s_.RecordCount = static_cast<int>(n);
        s_.ControlRecords.clear();
        s_.ControlRecords.reserve(n + 1);
        // Slot 0 is an empty filler, so records, tags and keyword indices share numbers from 1 to
        // RecordCount. The line at index 0 becomes record 1.
        s_.ControlRecords.emplace_back();
        s_.ControlRecords.insert(s_.ControlRecords.end(), lines.begin(), lines.end());
        s_.RecordTags.assign(n + 1, ' ');
        s_.KeywordIndex.assign(n + 1, 0);
        for (size_t r = 1; r <= n; ++r) {
            std::string_view& record = s_.ControlRecords[r];
            if (counted[r - 1] != Kw::NONE) {
                // A word the counting pass knew stands at column 1: nothing to justify.
                s_.KeywordIndex[r] = counted[r - 1];
                continue;
            }
            const std::string_view word = record.substr(0, 10);
            if (IsBlank(word, 1, 10)) {
                // Blank control columns: the row of a table the counting pass passed over.
                s_.KeywordIndex[r] = Kw::TABLE_ROW;
                continue;
            }
            if (word[0] == ' ') {
                auto justified = std::make_unique<std::string>(record);
                // Gives a short line all ten control columns before the keyword is shifted.
                if (justified->size() < 10) justified->resize(10, ' ');
                LeftJustifyKeyword(*justified);
                // The view is pointed at the copy. The copy sits on the heap behind its own
                // pointer, so the view stays valid when OwnedRecords grows and moves its pointers.
                record = *justified;
                s_.OwnedRecords.push_back(std::move(justified));
            }
            const int keyword = KeywordLookup(record.substr(0, 10));
            s_.KeywordIndex[r] = keyword;
            // An unknown word is shown on the console but does not stop the run. Its record stays
            // in place, so the numbering of the others is unchanged.
            if (keyword == Kw::NONE) {
                std::string shown(record);
                shown.resize(kRecordWidth, ' ');
                console_.Line(shown);
                console_.Line("The above record is invalid.");
            }
        }
    }

    // ElementClosing is one past the element's last record. An opening of 5 and a closing of 12
    // give records 5 to 11, with the GO record expected at 11.
    void SetElementRange(int i) {
        s_.ElementFirst = s_.ElementOpening[i];
        s_.ElementLast = s_.ElementClosing[i] - 1;
    }

    void WriteTag(char tag) {
        // The range is clipped to 1 through RecordCount, which keeps the index inside RecordTags
        // and leaves the filler slot alone.
        for (int r = std::max(s_.ElementFirst, 1); r <= s_.ElementLast && r <= s_.RecordCount;
             ++r) {
            s_.RecordTags[static_cast<size_t>(r)] = tag;
        }
    }

    // Loop 1: tags every element's records and checks that its GO record has what it needs;
    // false after the "GO record error." stop.
    bool TagElements() {
        for (int i = 1; i <= s_.ElementCount; ++i) {
            SetElementRange(i);
            PSCLEAR(s_);
            const int last = s_.ElementLast;
            const int goKeyword = KeywordAt(s_, last);
            // A reach needs no WSDATA record, so it is tagged and left before the tests below.
            if (goKeyword == Kw::GO_REACH) {
                s_.CurrentTag = 'R';
                WriteTag(s_.CurrentTag);
                continue;
            }
            // Stays at -1 when the element has no WSDATA record, which keeps that case apart from
            // a 0 read from column 16.
            int w = -1;
            bool found = false;
            // The first WSDATA record decides; later ones in the same element are not read here.
            for (int r = s_.ElementFirst; r <= last && !found; ++r) {
                if (KeywordAt(s_, r) != Kw::WSDATA) continue;
                found = true;
                w = ToInteger(XGET(Record(s_, r), 16, 16));
            }
            const std::string_view goWord = Columns(Record(s_, last), 1, 10);
            if (!found) POSTMSG(s_, goWord, 0.0f, 1, 3, 1, 1, last, 3177);
            // Codes above 2 are folded into 3, so a 5 is treated as a 3 and, for an element of
            // kind 1, gives the tag 'W'. The flag brings message 2052 after the loop.
            if (w > 2) {
                w = 3;
                s_.WsdataQuestionable = true;
            }
            const int holder = ELEMENTINDX(s_, s_.ElementFirst);
            // An index of 0 means no element was found for the record, and it is turned into kind
            // 0, which gives a blank tag.
            const int kind = holder == 0 ? 0 : s_.ElementKind[holder];
            if (kind == 1) {
                if (w == 2) s_.CurrentTag = 'U';
                if (w == 0) s_.CurrentTag = 'D';
                if (w == 3) s_.CurrentTag = 'W';
            } else if (kind == 2) {
                s_.CurrentTag = 'S';
            } else if (kind == 3) {
                s_.CurrentTag = 'R';
            } else {
                s_.CurrentTag = ' ';
            }
            WriteTag(s_.CurrentTag);

            const float lastAsNumber = static_cast<float>(last);
            if (goKeyword == Kw::GO_STORM) {
                // The STRUCTURE test applies to code 0 alone; with other codes the loop goes on to
                // the next element.
                if (w != 0) continue;
                if (!ElementHolds(s_, i, Kw::STRUCTURE)) {
                    POSTMSG(s_, goWord, lastAsNumber, 1, 4, 1, 1, last, 3175);
                }
                // Returning true ends the tagging for the whole run without an error stop. Records
                // of later elements keep the blank tag given when the records were read.
                return true;
            }
            if (goKeyword == Kw::GO_HYD) return true;
            if (goKeyword == Kw::GO_DESIGN) {
                const bool direct =
                    ElementHolds(s_, i, Kw::PDIRECT) || ElementHolds(s_, i, Kw::QDIRECT);
                // The columns are padded to five characters, so the comparison needs the blanks
                // after Q47. With this option the element must hold PDIRECT or QDIRECT; a HYD
                // table is not enough.
                if (PaddedColumns(Record(s_, last), 46, 50) == "Q47  ") {
                    if (direct) continue;
                    POSTMSG(s_, goWord, lastAsNumber, 1, 4, 1, 1, last, 3176);
                    return true;
                }
                // Without Q47 a HYD table serves as well as a direct record. If all three are
                // absent, the message is filed under PDIRECT.
                if (direct || ElementHolds(s_, i, Kw::HYD)) continue;
                POSTMSG(s_, KeywordText(Kw::PDIRECT), 0.0f, 1, 5, 1, 2, last, 3176);
                return true;
            }
            // Reached when the element's last record is none of the GO records handled above. The
            // message file is written first if anything was posted, because the main pass that
            // normally writes it will not run.
            if (s_.Messages.Count() > 0) CLOSEOUT();
            console_.Line(" GO record error.");
            console_.Line("<Enter> to exit program");
            console_.WaitForEnter();
            return false;
        }
        return true;
    }

    // Loop 2 (run option 8): the auxiliary-spillway records each structure's records require.
    void CheckAuxSpillwayPresence() {
        for (int i = 1; i <= s_.ElementCount; ++i) {
            SetElementRange(i);
            PSCLEAR(s_);
            const int last = s_.ElementLast;
            const char tag = TagOf(s_, last);
            bool upstream = false;
            // For these tags the GO record's own H option is read now, since it decides below
            // whether coordinates and materials are required. Tag 'U' does not consult it, and
            // elements with other tags are skipped.
            if (tag == 'D' || tag == 'W') {
                s_.GoOptionFlags[GoOptionIndex('H')] = GOOPTION(Record(s_, last), 11, 20, 'H');
            } else if (tag == 'U') {
                upstream = true;
            } else {
                continue;
            }
            // Cleared for each element, so that a record in one structure cannot satisfy the need
            // of the next.
            s_.SeenBTMWIDTH = s_.SeenASDATA = s_.SeenASINLET = s_.SeenASSURFACE = false;
            s_.SeenASCOORD = s_.SeenASCREST = s_.SeenASINSURF = s_.SeenASEXIT = false;
            s_.SeenASEXSURF = s_.SeenASSPRFL = s_.SeenASMATERIAL = false;
            for (int r = s_.ElementFirst; r <= last; ++r) {
                switch (KeywordAt(s_, r)) {
                    case Kw::ASCOORD:
                        s_.SeenASCOORD = true;
                        break;
                    case Kw::ASMATERIAL:
                        s_.SeenASMATERIAL = true;
                        break;
                    case Kw::ASDATA:
                        s_.SeenASDATA = true;
                        break;
                    case Kw::ASCREST:
                        s_.SeenASCREST = true;
                        break;
                    case Kw::ASSPRFL:
                        s_.SeenASSPRFL = true;
                        break;
                    case Kw::ASSURFACE:
                        s_.SeenASSURFACE = true;
                        break;
                    case Kw::ASINLET:
                        s_.SeenASINLET = true;
                        break;
                    case Kw::ASINSURF:
                        s_.SeenASINSURF = true;
                        break;
                    case Kw::ASEXIT:
                        s_.SeenASEXIT = true;
                        break;
                    case Kw::ASEXSURF:
                        s_.SeenASEXSURF = true;
                        break;
                    case Kw::BTMWIDTH:
                        s_.SeenBTMWIDTH = true;
                        break;
                    default:
                        break;
                }
            }
            // The messages are filed at the record after the GO record, because a missing record
            // has no place of its own.
            const int closing = last + 1;
            auto post = [&](int code, int keyword, int screen, int field) {
                POSTMSG(s_, KeywordText(keyword), 0.0f, 1, screen, 1, field, closing, code);
            };
            // The needs depend on what is present. A 'D' element without option H that holds just
            // ASCREST and ASINLET posts 3187 and 3188 for the crest, 3189 to 3191 for the inlet,
            // and then 3195 and 3196.
            if (s_.SeenASCREST && !s_.SeenBTMWIDTH) post(3187, Kw::BTMWIDTH, 19, 3);
            if (s_.SeenASCREST && !s_.SeenASDATA) post(3188, Kw::ASDATA, 8, 1);
            // The remaining needs arise from an inlet table, so an element without one is finished
            // here.
            if (!s_.SeenASINLET) continue;
            if (!s_.SeenASINSURF) post(3189, Kw::ASINSURF, 17, 1);
            if (!s_.SeenASEXIT) post(3190, Kw::ASEXIT, 18, 1);
            if (!s_.SeenASEXSURF) post(3191, Kw::ASEXSURF, 18, 1);
            if (upstream) {
                if (!s_.SeenASCREST) post(3192, Kw::ASCREST, 8, 1);
            } else if (!s_.GoOptionFlags[GoOptionIndex('H')]) {
                if (!s_.SeenASCOORD) post(3195, Kw::ASCOORD, 20, 1);
                if (!s_.SeenASMATERIAL) post(3196, Kw::ASMATERIAL, 20, 1);
            }
        }
    }

    void StartMainPass() {
        // The presence pass can leave SeenASINLET raised from the last element it scanned. Without
        // this reset the first inlet header of the main pass would be read as a fixed point.
        s_.SeenASINLET = s_.SeenASEXSURF = s_.InletTableStarted = false;
        PSCLEAR(s_);
        // Zero means that no table is open.
        s_.TableType = 0;
        s_.LowestCrest = 0.0f;
        s_.AscoordMaxRows = 0;
        s_.GoKeyword = 0;
        s_.RecordTag = ' ';
        s_.FirstAscoordPending = true;
        s_.SeenHYD = s_.SeenGODESIGN = s_.SeenSTORM = false;
        s_.AscoordSlots = s_.Counts.AscoordSlots;
    }

    // Sends the current record to its check by keyword. Table keywords go to an opening function,
    // and the rows that follow carry no keyword of their own, so they arrive as TABLE_ROW and are
    // routed by TableType. A new table needs a case here, in TableRow and in EndTable.
    void Dispatch(int keyword) {
        switch (keyword) {
            case Kw::SSEA:
            case Kw::KORVA:
                CheckVersionRecord(s_);
                break;
            case Kw::STRUCTURE:
                OpenStructureTable(s_);
                break;
            case Kw::WSDATA:
                CheckWsdata(s_);
                break;
            case Kw::PDIRECT:
                CheckPdirect(s_);
                break;
            case Kw::POOLDATA:
                CheckPooldata(s_);
                break;
            case Kw::PSDATA:
                CheckPsdata(s_);
                break;
            case Kw::PSINLET:
                CheckPsinlet(s_);
                break;
            case Kw::ASCOORD:
                OpenAscoord(s_);
                break;
            case Kw::ASMATERIAL:
                OpenAsmaterial(s_);
                break;
            case Kw::ASDATA:
                CheckAsdata(s_);
                break;
            case Kw::ASCREST:
                CheckAscrest(s_);
                break;
            case Kw::ASSPRFL:
                OpenAssprfl(s_);
                break;
            case Kw::ASSURFACE:
                OpenAssurface(s_);
                break;
            case Kw::ASINLET:
                CheckAsinlet(s_);
                break;
            case Kw::ASINSURF:
                CheckAsinsurf(s_);
                break;
            case Kw::ASEXIT:
                CheckAsexit(s_);
                break;
            case Kw::ASEXSURF:
                OpenAsexsurf(s_);
                break;
            case Kw::BTMWIDTH:
                CheckBtmwidth(s_);
                break;
            case Kw::GO_DESIGN:
                CheckGoDesign(s_);
                break;
            case Kw::STORM:
                CheckStorm(s_);
                break;
            case Kw::RAINTABLE:
                OpenRaintable(s_);
                break;
            case Kw::GO_STORM:
                CheckGoStorm(s_);
                break;
            case Kw::HYD:
                OpenHyd(s_);
                break;
            case Kw::GO_HYD:
                CheckGoHyd(s_);
                break;
            case Kw::CLPROFILE:
                OpenClprofile(s_);
                break;
            case Kw::ENDTABLE:
                EndTable();
                break;
            case Kw::QDIRECT:
                CheckQdirect(s_);
                break;
            case Kw::TABLE_ROW:
                TableRow();
                break;
            case Kw::XSECTN:
                OpenXsectn(s_);
                break;
            case Kw::GO_REACH:
                CheckGoReach(s_);
                break;
            case Kw::PSHOOD:
                CheckPshood(s_);
                break;
            case Kw::CROWN:
                CheckCrown(s_);
                break;
            case Kw::STABERM:
                CheckStaberm(s_);
                break;
            case Kw::TEMPLATE:
                CheckTemplate(s_);
                break;
            case Kw::MINDISCH:
                CheckMindisch(s_);
                break;
            // Also takes the records whose keyword was not recognized when they were read.
            default:
                NOTUSED(Record(s_, s_.CurrentRecord));
                break;
        }
    }

    // Routes a row by the number its opening function stored. Those numbers are plain literals
    // repeated in EndTable, so a change must be made in all three places: ASSPRFL, for example,
    // sets 4 when it opens.
    void TableRow() {
        switch (s_.TableType) {
            case 1:
                StructureRow(s_);
                break;
            case 2:
                AscoordRow(s_);
                break;
            case 3:
                AsmaterialRow(s_);
                break;
            case 4:
                AssprflRow(s_);
                break;
            case 5:
                AssurfaceRow(s_);
                break;
            case 6:
                HydRow(s_);
                break;
            case 7:
                XsectnRow(s_);
                break;
            case 8:
                AsinletRow(s_);
                break;
            case 9:
                AsexsurfRow(s_);
                break;
            case 10:
                RaintableRow(s_);
                break;
            case 11:
                ClprofileRow(s_);
                break;
            default:
                // A row with no table open, such as a blank line after an ENDTABLE record, posts
                // 3209.
                PostHere(s_, 3209, KeywordText(Kw::SSEA), 1, 1, 1, 1, 0.0f);
                break;
        }
    }

    // Runs the closing checks of the open table. They see the whole table at once, which the order
    // checks between rows and the trimming of unfilled points rely on.
    void EndTable() {
        switch (s_.TableType) {
            case 1:
                EndStructureTable(s_);
                break;
            case 2:
                EndAscoord(s_);
                break;
            case 3:
                EndAsmaterial(s_);
                break;
            case 4:
                EndAssprfl(s_);
                break;
            case 5:
                EndAssurface(s_);
                break;
            case 6:
                EndHyd(s_);
                break;
            case 7:
                EndXsectn(s_);
                break;
            case 8:
                EndAsinlet(s_);
                break;
            case 9:
                EndAsexsurf(s_);
                break;
            case 10:
                EndRaintable(s_);
                break;
            case 11:
                EndClprofile(s_);
                break;
            default:
                break;
        }
        // Closes the table only after its end function has run. A second ENDTABLE then does
        // nothing, and a stray row is reported instead of being added to a finished table.
        s_.TableType = 0;
    }

    // Writes the message file: its count line and every message in posting order.
    void CLOSEOUT() {
        // The text is kept in the result as well, so a caller that passes no sink can still get
        // it.
        result_.MessageFileText = s_.Messages.FileText();
        // Set before the sink runs, so it tells that the text was produced and not that the sink
        // managed to store it.
        result_.MessageFileWritten = true;
        if (sink_) sink_(result_.MessageFileText);
    }

    Console& console_;
    const MessageFileSink& sink_;
    RunState s_;
    CheckResult result_;
};

}  // namespace

CheckResult CheckControlText(std::string_view text, Console& console, const MessageFileSink& sink) {
    // A fresh object for each call, so nothing carries over from one text to the next.
    Checker checker(console, sink);
    return checker.Run(text);
}

}  // namespace vetra
