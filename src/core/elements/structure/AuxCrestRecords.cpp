#include "elements/structure/AuxCrestRecords.h"

#include "Session.h"
#include "elements/DrainageAreaRecords.h"
#include "elements/structure/AuxSpillwayRecords.h"
#include "elements/structure/StructureRecordGroups.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/auxspillway/AuxCrossScreen.h"
#include "screens/auxspillway/AuxExitTmpScreen.h"
#include "screens/auxspillway/AuxLengthScreen.h"
#include "text/RecordText.h"

namespace korva {

namespace {

const std::string kBlank10(10, ' ');

std::string LJ(const std::string& text, std::size_t n = 10) { return LeftJustify(text, n); }
std::string End(std::string record) {
    record += LineEnd;
    return record;
}

const char* AnalysisOption(const std::string& code) {
    if (code == "2") return "optStability";
    if (code == "3") return "optPrecomput";
    if (code == "4") return "optNoAnalysis";
    return "optStabIntegrity";
}

// Columns 1-40 of the precomputed-rating form: class letter and crest length.
std::string PrecomputedHead(const AuxCrestScreen& crest) {
    const std::string& retardance = crest.At("comRetardance").SelectedItem();
    return "ASDATA    30" + LJ(retardance.substr(0, 1), 1) + LJ(crest.At("comCrest").SelectedItem(), 7) +
           std::string(20, ' ');
}

}  // namespace

// The inlet and exit channel lengths go into the records of a rating whose lengths screen was
// loaded. A lengths screen only walked past, both boxes empty, gives them no columns: a rating
// stored before that screen was loaded writes its exit record without them, and the walk that
// loads it afterwards must write the same record again. The columns stay where the block's exit
// record had them, empty or not, and wherever a length is given.
bool AuxLengthsApply(Session& session) {
    const AuxCrestScreen& crest = session.screens.Get<AuxCrestScreen>();
    if (!crest.Value("optStability") || crest.Value("optDirect") || !session.flags.AuxLengthLoaded) return false;
    const AuxLengthScreen& length = session.screens.Get<AuxLengthScreen>();
    return length.lengthsRead || !length.Text("txtInlet").empty() || !length.Text("txtExit").empty();
}

std::string AuxAnalysisCode(Session& session) {
    if (!session.flags.AScrestLoaded) return {};
    const AuxCrestScreen& crest = session.screens.Get<AuxCrestScreen>();
    const char* codes[][2] = {
        {"optStabIntegrity", "1"}, {"optStability", "2"}, {"optPrecomput", "3"}, {"optNoAnalysis", "4"}};
    for (const auto& [option, code] : codes)
        if (crest.Value(option)) return code;
    return {};
}

void AuxTemplateDataRecord(Session& session, StructureSave& save, const std::string& code) {
    AuxCrestScreen& crest = session.screens.Get<AuxCrestScreen>();
    // The analysis, the tie-in station and the side slope are written whether or not the exit
    // template was ever opened; its exit slope when it was.
    const std::string side = session.screens.Get<AuxCrossScreen>().Text("txtSide");
    const bool lengths = AuxLengthsApply(session);
    std::string slope;
    bool fixedPoint = false;
    if (session.flags.AuxExitTmpLoaded) {
        AuxExitTmpScreen& exit = session.screens.Get<AuxExitTmpScreen>();
        fixedPoint = !exit.Value("optSlope");
        if (!fixedPoint) slope = exit.SlopeInFeetPerFoot();
    }
    std::string head;
    // A precomputed rating keeps its class and crest length whichever way the exit ends. One the
    // block held in the rating form, which holds neither, keeps that form while its exit has no
    // slope and neither list was changed.
    if (crest.Value("optPrecomput") && !(slope.empty() && crest.KeepsPrecomputedRatingForm())) {
        head = PrecomputedHead(crest);
    } else {
        head = "ASDATA    41 " + LJ(crest.Text("txtTieIn"), 7);
        AuxLengthScreen* length = lengths ? &session.screens.Get<AuxLengthScreen>() : nullptr;
        head += length ? LJ(length->Text("txtInlet")) : kBlank10;
        head += length && fixedPoint ? LJ(length->Text("txtExit")) : kBlank10;
    }
    save.block += End(head + LJ(side) + kBlank10 + LJ(slope) + code);
}

void AuxCoordinateDataRecord(Session& session, StructureSave& save, const std::string& code) {
    // Written with every coordinate road, so that the analysis reads back as it was chosen.
    const std::string side = session.screens.Get<AuxCrossScreen>().Text("txtSide");
    // The template's values (the precomputed class and crest length or the tie-in station, the
    // inlet and exit lengths, the exit slope) have no place here.
    save.block += End("ASDATA    41        " + std::string(20, ' ') + LJ(side) + std::string(20, ' ') + code);
}

void AuxCrestRecord(Session& session, StructureSave& save) {
    AuxCrestScreen& crest = session.screens.Get<AuxCrestScreen>();
    const StructureTableFacts& facts = session.tableFacts;
    const std::string& first = crest.Text("txtAux1");
    auto four = [&crest]() {
        std::string out;
        for (int i = 1; i <= 4; ++i) out += LJ(crest.Text("txtAux" + std::to_string(i)));
        return out;
    };
    if (!TrimView(first).empty()) {
        if (facts.ASDischargeInTable)
            save.block += End("ASCREST   ELEV      " + LJ(first));
        else if (crest.Value("Option2"))
            save.block += End("ASCREST   ELEV      " + four());
        else if (crest.Value("Option4"))
            save.block += End("ASCREST   AC-FT     " + four());
        return;
    }
    if (!facts.ASCrestFromTable.empty() && facts.ASDischargeInTable)
        save.block += End("ASCREST   ELEV      " + facts.ASCrestFromTable);
}

// ---------------------------------------------------------------------------------------------
// Reading.

void ReadAuxData(Session& session, std::string_view line, AuxSpillwaySeen& seen) {
    AuxCrestScreen& crest = session.screens.Get<AuxCrestScreen>();
    AuxCrossScreen& cross = session.screens.Get<AuxCrossScreen>();
    if (FieldView(line, 71, 71).empty()) session.structure.analysisCodeAbsent = true;
    if (Reaches(line, 11)) {
        if (FieldView(line, 11, 12) == "30") {
            crest.Select("optPrecomput");
            const std::string letter = Columns(line, 13, 13);
            if (!TrimView(letter).empty()) seen.PrecomputedRatingSeen = true;
            const std::vector<std::string>& classes = crest.At("comRetardance").items;
            for (std::size_t i = 0; i < classes.size(); ++i)
                if (letter == classes[i]) crest.SetListIndex("comRetardance", static_cast<int>(i));
            const std::string length = Field(line, 14, 20);
            const std::vector<std::string>& lengths = crest.At("comCrest").items;
            for (std::size_t i = 0; i < lengths.size(); ++i)
                if (length == lengths[i]) crest.SetListIndex("comCrest", static_cast<int>(i));
        } else if (session.job.RunTypeLetter != "L") {
            const std::string inlet = Field(line, 21, 30);
            if (!inlet.empty()) session.screens.Get<AuxLengthScreen>().SetText("txtInlet", inlet);
            seen.ExitLengthInDataSeen = !FieldView(line, 31, 40).empty();
            if (Reaches(line, 14)) crest.SetText("txtTieIn", Field(line, 14, 20));
            if (Reaches(line, 71)) seen.AnalysisCode = Field(line, 71, 71);
            crest.Select(AnalysisOption(seen.AnalysisCode));
            // A precomputed rating in this form is the template's or the direct entry's: the end
            // of the block tells them apart (AuxSpillwayEndActions).
            if (seen.AnalysisCode == "3") {
                seen.PrecomputedRatingFormSeen = true;
                if (session.job.RunTypeLetter != "B") seen.PrecomputedRatingFormDirect = true;
            }
            if (!FieldView(line, 14, 20).empty()) seen.TemplateCrestSeen = true;
        } else if (!Field(line, 71, 71).empty()) {
            // Under "L" the record has the coordinate form, which ends with the analysis code as
            // well: the code written is the analysis chosen, where the block's records alone
            // could infer another one.
            seen.AnalysisCode = Field(line, 71, 71);
            crest.Select(AnalysisOption(seen.AnalysisCode));
        }
    }
    if (Reaches(line, 41)) cross.SetText("txtSide", Field(line, 41, 50));
    // The exit slope's columns load the exit template with the slope in ft/ft, a blank one too:
    // the writer leaves them blank only for a slope in ft/ft left empty (an empty percentage is
    // " 0"), and so does a structure whose exit template was never opened. A record that ends
    // before them (written by hand or by another program) gives a blank slope as well: the
    // template shows it empty in ft/ft, and walking past it keeps it blank. The template's own
    // records, which follow, choose no unit.
    const std::string slope = Field(line, 61, 70);
    AuxExitTmpScreen& exit = session.screens.Get<AuxExitTmpScreen>();
    exit.Select("optSlope");
    exit.Select("optFt");
    exit.SetText("txtExitSlope", slope);
    exit.slopeRead = exit.Text("txtExitSlope");
    exit.slopeFieldRead = TrimRight(Columns(line, 61, 70));
}

void ReadAuxCrest(Session& session, std::string_view line) {
    AuxCrestScreen& crest = session.screens.Get<AuxCrestScreen>();
    const std::string how = Field(line, 11, 20);
    crest.Select(how == "ELEV" ? "Option2" : how == "AC-FT" ? "Option4" : "Option1");
    const StructureTableFacts& facts = session.tableFacts;
    // The crest the structure table gives is written as it stands there: the crest box stays
    // empty, so that the crest keeps following the table.
    if (facts.ASDischargeInTable && !facts.ASCrestFromTable.empty() &&
        line.size() == 20 + facts.ASCrestFromTable.size() && ColumnsFrom(line, 21) == facts.ASCrestFromTable)
        return;
    const int first = FieldView(line, 21, 30).empty() ? 31 : 21;
    for (int n = 0; n < 4; ++n) {
        const int column = first + 10 * n;
        if (column == 21 || Reaches(line, column))
            crest.SetText("txtAux" + std::to_string(n + 1), Field(line, column, column + 9));
    }
}

}  // namespace korva
