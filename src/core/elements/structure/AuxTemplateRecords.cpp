#include "elements/structure/AuxTemplateRecords.h"

#include "Session.h"
#include "elements/structure/AuxCrestRecords.h"
#include "elements/structure/AuxSpillwayRecords.h"
#include "elements/structure/StructureRecordGroups.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/auxspillway/AuxExitTmpScreen.h"
#include "screens/auxspillway/AuxInTemplateScreen.h"
#include "screens/auxspillway/AuxLengthScreen.h"
#include "screens/structure/OutputOptionScreen.h"
#include "text/RecordLayouts.h"

namespace korva {

namespace {

const std::string kBlank10(10, ' ');
const std::string kBlank20(20, ' ');

std::string LJ(const std::string& text, std::size_t n = 10) { return LeftJustify(text, n); }
std::string End(std::string record) {
    record += LineEnd;
    return record;
}
bool Blank(const std::string& text) {
    return TrimView(text).empty();
}

// Whether a template screen holds anything entered: a screen that was only looked at adds no
// records of literals and zeros to a structure that had none. The maintenance check box
// stands for the job's maintenance code, which the job record carries.
bool HoldsEntry(const ScreenModel& screen, const char* given = nullptr, const std::string& givenText = {}) {
    for (const Control& c : screen.Controls()) {
        // A box that still holds what another record gave it is no entry of this screen's.
        if (given && c.name == given && c.text == givenText) continue;
        if (c.kind == ControlKind::TextBox && !Blank(c.text)) return true;
        if (c.kind == ControlKind::CheckBox && c.value && c.name != "MaintenanceCheck") return true;
    }
    return false;
}

// The inlet group: ASINSURF when `surface`, the ASINLET table when `table`, and the fixed point
// when it is given.
void InletGroup(Session& session, StructureSave& save, const std::string& tableFlag, bool surface, bool table) {
    AuxInTemplateScreen& in = session.screens.Get<AuxInTemplateScreen>();
    auto t = [&in](const char* box) -> const std::string& { return in.Text(box); };
    const std::string inletLetter = Trim(in.At("lblinlet").caption);
    if (surface)
        save.block += End("ASINSURF  41        " + kBlank10 + LJ(t("txtInlet")) + LJ(t("txtNatural")) +
                          LJ(tableFlag) + kBlank10 + LJ(inletLetter.substr(0, 1), 1) +
                          Trim(in.At("lblNatural").caption));
    // Points 3 and 4 follow in a second row and point 5 in a third; the first row says that a
    // second one follows whenever any of them holds a value, so that none is lost.
    const bool fifth = !Blank(t("txtDis5")) || !Blank(t("txtDep5"));
    const bool second = fifth || !Blank(t("txtDis3")) || !Blank(t("txtDep3")) || !Blank(t("txtDis4")) ||
                        !Blank(t("txtDep4"));
    if (table) {
        save.block += End("ASINLET   41        0.0       0.0       " + LJ(t("txtDis2")) + "0.0       " +
                          (second ? kBlank10 + "3" : std::string()));
        if (second)
            save.block += End(kBlank20 + LJ(t("txtDis3")) + LJ(t("txtDep3")) + LJ(t("txtDis4")) +
                              LJ(t("txtDep4")) + (fifth ? kBlank10 + "5" : std::string()));
        if (fifth) save.block += End(kBlank20 + LJ(t("txtDis5")) + LJ(t("txtDep5")));
        save.block += End("ENDTABLE");
    }
    if (!t("txtStation").empty() || !t("txtElev").empty())
        save.block += End("ASINLET   41        " + LJ(t("txtStation")) + t("txtElev"));
}

void ExitSurfaceGroup(Session& session, StructureSave& save) {
    AuxExitTmpScreen& exit = session.screens.Get<AuxExitTmpScreen>();
    const bool fill = exit.Value("chkExit");
    struct Row {
        const char* exit;
        const char* ground;  // nullptr: the row has the exit channel's value only
        bool zeroWhenEmpty;
    };
    const Row rows[] = {{"txtManExit", "txtManGround", false},
                        {"txtVegExit", "txtVegGround", true},
                        {"txtMaintExit", "txtMaintGround", false},
                        {"txtPotExit", "txtPotGround", true},
                        {"txtTopExit", nullptr, true}};
    auto value = [&exit](const char* box, bool zero) {
        const std::string& text = exit.Text(box);
        return text.empty() && zero ? std::string("0") : text;
    };
    bool head = true;
    for (const Row& row : rows) {
        std::string record = (head ? "ASEXSURF  41        " : kBlank20) + kBlank10;
        head = false;
        const std::string exitValue = value(row.exit, row.zeroWhenEmpty);
        if (!fill && row.ground)
            record += LJ(exitValue) + value(row.ground, row.zeroWhenEmpty);
        else
            record += exitValue;
        save.block += End(record);
    }
    save.block += End("ENDTABLE");
}

void ExitRecord(Session& session, StructureSave& save, AuxCrestScreen& crest) {
    AuxExitTmpScreen& exit = session.screens.Get<AuxExitTmpScreen>();
    // The topsoil fill goes with the integrity analysis: a rating has none.
    if (crest.Value("optStability")) exit.SetText("txtTopsoilDepth", "");
    const std::string fill = exit.Value("chkExit") ? "Y" : "N";
    const bool lengths = AuxLengthsApply(session);
    const std::string exitLength = lengths ? session.screens.Get<AuxLengthScreen>().Text("txtExit") : std::string();
    std::string record = "ASEXIT    41        " + LJ(fill);
    const std::string& topsoil = exit.Text("txtTopsoilDepth");
    if (exit.Value("optStation")) {
        record += LJ(topsoil) + LJ(exit.Text("txtStation"));
        record += lengths ? LJ(exit.Text("txtElev")) + exitLength : exit.Text("txtElev");
    } else {
        record += lengths ? LJ(topsoil) + kBlank20 + exitLength : topsoil;
    }
    save.block += End(record);
}

// ---------------------------------------------------------------------------------------------
// Reading.

// Takes the next line when it is a table row (no keyword); a record or the end of the block is
// left for the reader's loop.
bool TakeRow(LineCursor& lines, int& taken, std::string& row) {
    LineCursor peek = lines;
    const std::string_view next = peek.Pop();
    if (next.empty() || !KeywordView(next).empty()) return false;
    row = std::string(lines.Pop());
    ++taken;
    return true;
}

void ReadInSurf(Session& session, std::string_view line) {
    session.structure.inletTemplateRead = true;
    AuxInTemplateScreen& in = session.screens.Get<AuxInTemplateScreen>();
    in.surfaceRead = true;
    if (Reaches(line, 31)) in.SetText("txtInlet", Field(line, 31, 40));
    if (Reaches(line, 41)) in.SetText("txtNatural", Field(line, 41, 50));
    if (Reaches(line, 51) && FieldView(line, 51, 60) == "1" &&
        session.network.CurrIndex == session.network.RootIndex)
        session.screens.Get<OutputOptionScreen>().SetCheck("chkTable", true);
    if (!FieldView(line, 71, 72).empty()) {
        in.SetText("lblinlet", Field(line, 71, 71));
        in.SetText("lblNatural", Field(line, 72, 72));
    }
}

void ReadInlet(Session& session, std::string_view line, LineCursor& lines, AuxSpillwaySeen& seen, int& taken) {
    seen.InletTemplateSeen = true;
    session.structure.inletTemplateRead = true;
    AuxInTemplateScreen& in = session.screens.Get<AuxInTemplateScreen>();
    auto fill = [&in](std::string_view record, const char* box, int column) {
        if (Reaches(record, column)) in.SetText(box, Field(record, column, column + 9));
    };
    if (seen.InletRecordCount == 0) {
        in.tableRead = true;
        fill(line, "txtDis2", 41);
        std::string second;
        if (Reaches(line, 71) && FieldView(line, 71, 71) == "3" && TakeRow(lines, taken, second)) {
            fill(second, "txtDis3", 21);
            fill(second, "txtDep3", 31);
            fill(second, "txtDis4", 41);
            fill(second, "txtDep4", 51);
            std::string third;
            if (Reaches(second, 71) && FieldView(second, 71, 71) == "5" &&
                TakeRow(lines, taken, third)) {
                fill(third, "txtDis5", 21);
                fill(third, "txtDep5", 31);
            }
        }
    } else if (seen.InletRecordCount == 1) {
        fill(line, "txtStation", 21);
        fill(line, "txtElev", 31);
    }
    ++seen.InletRecordCount;
}

void ReadExit(Session& session, std::string_view line, const AuxSpillwaySeen& seen) {
    session.structure.exitTemplateRead = true;
    AuxExitTmpScreen& exit = session.screens.Get<AuxExitTmpScreen>();
    exit.exitRead = true;
    exit.SetCheck("chkExit", FieldView(line, 21, 30) == "Y");
    if (Reaches(line, 31)) exit.SetText("txtTopsoilDepth", Field(line, 31, 40));
    const std::string station = Field(line, 41, 50);
    const std::string elevation = Field(line, 51, 60);
    if (!station.empty()) {
        exit.Select("optStation");
        exit.SetText("txtStation", station);
    }
    if (!elevation.empty()) {
        exit.Select("optStation");
        exit.SetText("txtElev", elevation);
    }
    // The exit slope without lengths ends by column 40; a record that goes on with blank
    // station and elevation is a fixed exit coordinate that names no point. With the lengths
    // both forms go on to the exit channel length in columns 61-70, and the ASDATA record tells
    // them apart: it carries that length too only for the fixed point.
    const bool point = exit.Value("optStation");
    if (station.empty() && elevation.empty() && Reaches(line, 41) &&
        (!Reaches(line, 60) || seen.ExitLengthInDataSeen))
        exit.Select("optStation");
    if (Reaches(line, 61)) {
        AuxLengthScreen& lengths = session.screens.Get<AuxLengthScreen>();
        lengths.SetText("txtExit", Field(line, 61, 70));
        lengths.lengthsRead = true;
    } else if (line.size() == 60 && (!point || line[59] == ' ')) {
        // The lengths applied and the exit channel length was empty.
        session.screens.Get<AuxLengthScreen>().lengthsRead = true;
    }
}

void ReadExSurf(Session& session, std::string_view line, LineCursor& lines, int& taken) {
    session.structure.exitTemplateRead = true;
    AuxExitTmpScreen& exit = session.screens.Get<AuxExitTmpScreen>();
    exit.surfaceRead = true;
    auto fill = [&exit](std::string_view record, const char* box, int column) {
        if (Reaches(record, column)) exit.SetText(box, Field(record, column, column + 9));
    };
    fill(line, "txtManExit", 31);
    fill(line, "txtManGround", 41);
    const char* rows[][2] = {
        {"txtVegExit", "txtVegGround"}, {"txtMaintExit", "txtMaintGround"}, {"txtPotExit", "txtPotGround"},
        {"txtTopExit", nullptr}};
    // Four rows follow the head; a shorter table ends at its ENDTABLE or the next record.
    for (const auto& row : rows) {
        std::string record;
        if (!TakeRow(lines, taken, record)) break;
        fill(record, row[0], 31);
        if (row[1]) fill(record, row[1], 41);
    }
}

// Whether one of `boxes` holds more than blanks.
bool AnyBoxHolds(const ScreenModel& screen, std::initializer_list<const char*> boxes) {
    for (const char* box : boxes)
        if (!Blank(screen.Text(box))) return true;
    return false;
}

}  // namespace

void AuxInletExitRecords(Session& session, StructureSave& save) {
    AuxCrestScreen& crest = session.screens.Get<AuxCrestScreen>();
    const LoadedFlags& flags = session.flags;
    std::string tableFlag;
    if (flags.OutputOptionLoaded && session.screens.Get<OutputOptionScreen>().Value("chkTable")) tableFlag.assign(1, '1');
    const bool precomputed = crest.Value("optPrecomput");
    const StructureEditState& state = session.structure;
    if (flags.AuxInTemplateLoaded && !precomputed) {
        const AuxInTemplateScreen& in = session.screens.Get<AuxInTemplateScreen>();
        auto holds = [&in](std::initializer_list<const char*> boxes) { return AnyBoxHolds(in, boxes); };
        if (!state.inletTemplateRead) {
            if (!tableFlag.empty() || HoldsEntry(in)) InletGroup(session, save, tableFlag, true, true);
        } else {
            // A block that held inlet template records gains neither of the two it lacked
            // unless the boxes of that record hold something.
            const bool surface = in.surfaceRead || !tableFlag.empty() || holds({"txtInlet", "txtNatural"});
            const bool table = in.tableRead || holds({"txtDis2", "txtDis3", "txtDep3", "txtDis4", "txtDep4",
                                                      "txtDis5", "txtDep5"});
            InletGroup(session, save, tableFlag, surface, table);
        }
    }
    // The exit channel length of a rating goes into ASEXIT (into ASDATA as well beside a fixed
    // exit point): a length typed on the lengths screen makes the record, also where the exit
    // template was only walked past. Without the exit template no exit record is written.
    const ScreenModel* lengths = AuxLengthsApply(session) ? session.screens.Find(AuxLengthScreen::kFormName) : nullptr;
    const bool exitLength = lengths && !Blank(lengths->Text("txtExit"));
    bool surface = false;
    bool exitRecord = false;
    if (flags.AuxExitTmpLoaded) {
        const AuxExitTmpScreen& exit = session.screens.Get<AuxExitTmpScreen>();
        auto holds = [&exit](std::initializer_list<const char*> boxes) { return AnyBoxHolds(exit, boxes); };
        if (!state.exitTemplateRead) {
            // The exit slope of ASDATA, as read, is that record's value and no entry here.
            surface = exitRecord = HoldsEntry(exit, "txtExitSlope", exit.slopeRead);
        } else {
            // A block that held exit template records gains neither of the two it lacked
            // unless the boxes of that record hold something.
            surface = exit.surfaceRead || holds({"txtManExit", "txtManGround", "txtVegExit", "txtVegGround",
                                                 "txtMaintExit", "txtMaintGround", "txtPotExit", "txtPotGround",
                                                 "txtTopExit"});
            exitRecord =
                exit.exitRead || exit.Value("chkExit") || holds({"txtTopsoilDepth", "txtStation", "txtElev"});
        }
        exitRecord = exitRecord || exitLength;
    }
    if ((crest.Value("optStabIntegrity") || crest.Value("optStability")) && surface) ExitSurfaceGroup(session, save);
    if (exitRecord && !precomputed) ExitRecord(session, save, crest);
}

bool IsAuxTemplateKeyword(std::string_view keyword) {
    keyword = WrittenKeyword(keyword);
    for (const char* k : {"ASDATA", "ASCREST", "ASINSURF", "ASINLET", "ASEXIT", "ASEXSURF"})
        if (keyword == k) return true;
    return false;
}

bool ReadAuxTemplateRecord(Session& session, std::string_view line, LineCursor& lines, AuxSpillwaySeen& seen,
                           int& linesTaken) {
    const std::string_view keyword = WrittenKeyword(KeywordView(line));
    if (keyword == "ASDATA")
        ReadAuxData(session, line, seen);
    else if (keyword == "ASCREST") {
        ReadAuxCrest(session, line);
        seen.TemplateCrestSeen = true;
    } else if (keyword == "ASINSURF")
        ReadInSurf(session, line);
    else if (keyword == "ASINLET")
        ReadInlet(session, line, lines, seen, linesTaken);
    else if (keyword == "ASEXIT")
        ReadExit(session, line, seen);
    else if (keyword == "ASEXSURF")
        ReadExSurf(session, line, lines, linesTaken);
    else
        return false;
    return true;
}

}  // namespace korva
