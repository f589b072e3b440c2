#include "elements/structure/AuxSpillwayRecords.h"

#include <array>

#include "Session.h"
#include "elements/structure/AuxMaterialRecords.h"
#include "elements/structure/AuxSurfaceRecords.h"
#include "elements/structure/StructureRecordGroups.h"
#include "screens/structure/CrestOptionsStandIn.h"
#include "screens/structure/OutputOptionScreen.h"

namespace korva {

namespace {

// Keywords of the auxiliary-spillway records; the older files name some with "ES".
constexpr std::array<const char*, 20> kAuxKeywords = {
    "ASDATA",  "ASCREST",  "ASINSURF", "ASINLET",  "ESINLET",   "ASEXIT",    "ESEXIT",
    "ASEXSURF", "ESEXSURF", "ASSPRFL", "ESSPRFL",  "ASSURFACE", "ESSURFACE", "BTMWIDTH",
    "ASCOORD", "ESCOORD",  "MINDISCH", "OLDQ47",   "ASMATERIAL", "ESMATERIAL"};

// Keywords of the structure's other records: a record of these ends a run of
// auxiliary-spillway records.
constexpr std::array<const char*, 23> kOtherKeywords = {
    "*",       "COMMENT", "BASEFLOW", "GO,DESIGN", "WSDATA",    "PDIRECT", "QDIRECT", "STORM",
    "RAINTABLE", "HYD",   "STRUCTURE", "AREACRT",  "POOLDATA",  "PSINLET", "PSHOOD",  "PSDATA",
    "CLPROFILE", "TEMPLATE", "CROWN", "STABERM",   "GO,STORM",  "GO,HYD",  "GRAPHICS"};

template <std::size_t N>
bool In(const std::array<const char*, N>& words, const std::string& keyword) {
    for (const char* w : words)
        if (keyword == w) return true;
    return false;
}

const char* AnalysisOption(const std::string& code) {
    if (code == "2") return "optStability";
    if (code == "3") return "optPrecomput";
    if (code == "4") return "optNoAnalysis";
    return "optStabIntegrity";
}

// What the structure's own screens take from one record.
void NoteRecord(Session& session, std::string_view line, AuxSpillwaySeen& seen) {
    const std::string keyword = Keyword(line);
    const bool outlet = session.network.CurrIndex == session.network.RootIndex;
    if (keyword == "ASDATA") {
        CrestOptionsStandIn& crest = session.screens.Get<CrestOptionsStandIn>();
        if (!Reaches(line, 11)) return;
        if (Field(line, 11, 12) == "30") {
            crest.Select("optPrecomput");
            if (!Field(line, 13, 13).empty()) seen.PrecomputedRatingSeen = true;
        } else if (session.job.RunTypeLetter != "L") {
            if (Reaches(line, 71)) seen.AnalysisCode = Field(line, 71, 71);
            crest.Select(AnalysisOption(seen.AnalysisCode));
        }
    } else if (keyword == "ASCREST") {
        CrestOptionsStandIn& crest = session.screens.Get<CrestOptionsStandIn>();
        const std::string how = Field(line, 11, 20);
        crest.Select(how == "ELEV" ? "Option2" : how == "AC-FT" ? "Option4" : "Option1");
        const int first = Field(line, 21, 30).empty() ? 31 : 21;
        for (int n = 0; n < 4; ++n) {
            const int column = first + 10 * n;
            if (column == 21 || Reaches(line, column))
                crest.SetText("txtAux" + std::to_string(n + 1), Field(line, column, column + 9));
        }
    } else if (keyword == "ASINSURF") {
        if (outlet && Reaches(line, 51) && Field(line, 51, 60) == "1")
            session.screens.Get<OutputOptionScreen>().SetCheck("chkTable", true);
    } else if (keyword == "ASINLET" || keyword == "ESINLET") {
        seen.InletTemplateSeen = true;
    }
}

}  // namespace

bool IsAuxSpillwayKeyword(const std::string& keyword) { return In(kAuxKeywords, keyword); }

void ReadAuxSpillwayRecord(Session& session, std::string_view head, LineCursor& lines, AuxSpillwaySeen& seen,
                           std::string& next, int& linesTaken) {
    std::string& kept = session.structure.keptAuxRecords;
    std::string_view line = head;
    for (;;) {
        const std::string word = Keyword(line);
        if (IsAuxSurfaceKeyword(word)) {
            ReadAuxSurfaceRecord(session, line, lines, seen, linesTaken);
        } else if (IsAuxMaterialKeyword(word)) {
            ReadAuxMaterialRecord(session, line, lines, seen, linesTaken);
        } else {
            kept += line;
            kept += LineEnd;
            NoteRecord(session, line, seen);
        }
        line = lines.Pop();
        ++linesTaken;
        if (line.empty()) break;
        const std::string keyword = Keyword(line);
        if (In(kOtherKeywords, keyword)) break;
    }
    next = std::string(line);
}

void AuxSpillwayEndActions(Session& session, bool valleyFloorSeen, const AuxSpillwaySeen& seen) {
    CrestOptionsStandIn& crest = session.screens.Get<CrestOptionsStandIn>();
    if (seen.AnalysisCode.empty()) {
        if (valleyFloorSeen && seen.MaterialCoordinatesSeen)
            crest.Select("optStabIntegrity");
        else if (!seen.MaterialCoordinatesSeen && (seen.InletTemplateSeen || seen.SurfaceProfileSeen))
            crest.Select("optStability");
        else if (seen.PrecomputedRatingSeen)
            crest.Select("optPrecomput");
        else
            crest.Select("optNoAnalysis");
    }
    crest.ChooseFormat(seen.DirectFormatSeen);
}

void AuxSpillwayGroup(Session& session, StructureSave& save) {
    // The section starts by reading the crest screen's analysis and format options; the outlet
    // of run type "A" has no section.
    const bool section = session.job.RunTypeLetter != "A" || !save.outlet;
    if (section) {
        session.screens.Get<CrestOptionsStandIn>();
        AuxProfileAndSurfaceRecords(session, save);
    }
    save.block += session.structure.keptAuxRecords;
    if (section) {
        BottomWidthRecord(session, save);
        AuxMaterialRecords(session, save);
    }
}

}  // namespace korva
