#include "elements/structure/AuxSpillwayRecords.h"

#include <array>

#include "Session.h"
#include "elements/structure/AuxCrestRecords.h"
#include "elements/structure/AuxMaterialRecords.h"
#include "elements/structure/AuxSurfaceRecords.h"
#include "elements/structure/AuxTemplateRecords.h"
#include "elements/structure/StructureRecordGroups.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/structure/StructureTableScreen.h"

namespace korva {

namespace {

// Keywords of the auxiliary-spillway records; the older files name some with "ES".
constexpr std::array<const char*, 20> kAuxKeywords = {
    "ASDATA",  "ASCREST",  "ASINSURF", "ASINLET",  "ESINLET",   "ASEXIT",    "ESEXIT",
    "ASEXSURF", "ESEXSURF", "ASSPRFL", "ESSPRFL",  "ASSURFACE", "ESSURFACE", "BTMWIDTH",
    "ASCOORD", "ESCOORD",  "MINDISCH", "OLDQ47",   "ASMATERIAL", "ESMATERIAL"};

// Keywords of the structure's other records: a record of these ends a kept record's rows.
constexpr std::array<const char*, 23> kOtherKeywords = {
    "*",       "COMMENT", "BASEFLOW", "GO,DESIGN", "WSDATA",    "PDIRECT", "QDIRECT", "STORM",
    "RAINTABLE", "HYD",   "STRUCTURE", "AREACRT",  "POOLDATA",  "PSINLET", "PSHOOD",  "PSDATA",
    "CLPROFILE", "TEMPLATE", "CROWN", "STABERM",   "GO,STORM",  "GO,HYD",  "GRAPHICS"};

template <std::size_t N>
bool In(const std::array<const char*, N>& words, std::string_view keyword) {
    for (const char* w : words)
        if (keyword == w) return true;
    return false;
}

// The record's own group reads it into its screens; false for a record that no screen holds.
bool ReadIntoScreens(Session& session, std::string_view head, LineCursor& lines, AuxSpillwaySeen& seen,
                     int& linesTaken) {
    const std::string_view keyword = KeywordView(head);
    if (ReadAuxTemplateRecord(session, head, lines, seen, linesTaken)) return true;
    if (IsAuxSurfaceKeyword(keyword)) {
        ReadAuxSurfaceRecord(session, head, lines, seen, linesTaken);
        return true;
    }
    if (IsAuxMaterialKeyword(keyword)) {
        ReadAuxMaterialRecord(session, head, lines, seen, linesTaken);
        return true;
    }
    return false;
}

}  // namespace

bool IsAuxSpillwayKeyword(std::string_view keyword) {
    return In(kAuxKeywords, keyword);
}

void ReadAuxSpillwayRecord(Session& session, std::string_view head, LineCursor& lines, AuxSpillwaySeen& seen,
                           std::string& next, int& linesTaken) {
    // The outlet under run type "A" has no auxiliary spillway: what its block holds of one is
    // kept as it stands.
    const bool keepAll = session.job.RunTypeLetter == "A" && session.network.CurrIndex == session.network.RootIndex;
    if (!keepAll && ReadIntoScreens(session, head, lines, seen, linesTaken)) {
        next = std::string(lines.Pop());
        ++linesTaken;
        return;
    }
    std::string& kept = session.structure.keptAuxRecords;
    std::string_view line = head;
    for (;;) {
        kept += line;
        kept += LineEnd;
        line = lines.Pop();
        ++linesTaken;
        if (line.empty()) break;
        const std::string_view keyword = KeywordView(line);
        // Each kept record goes with its rows and end record, up to the next record.
        if (In(kOtherKeywords, keyword) || In(kAuxKeywords, keyword)) break;
    }
    next = std::string(line);
}

void AuxSpillwayEndActions(Session& session, bool valleyFloorSeen, const AuxSpillwaySeen& seen) {
    AuxCrestScreen& crest = session.screens.Get<AuxCrestScreen>();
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
    // Run type "C" is the direct entry of coordinates: the letter the block was read under
    // stays, also when the block has no surface condition table.
    crest.ChooseFormat(seen.DirectFormatSeen || seen.LetterRead == "C");
}

void AuxSpillwayGroup(Session& session, StructureSave& save) {
    // ASDATA records that ended before the code keep doing so until the analysis is chosen
    // anew on the crest screen: the reading loads that screen, which alone gives no code.
    std::string code = AuxAnalysisCode(session);
    const StructureEditState& edit = session.structure;
    if (edit.analysisCodeAbsent && code == edit.analysisCodeRead) code.clear();
    if (session.job.RunTypeLetter == "A" && save.outlet) {
        save.block += session.structure.keptAuxRecords;
        return;
    }
    // The crest and the form of the bottom width follow the table as it stands, also when it
    // was edited after the crest and cross-section screens last looked at it.
    if (session.flags.StructureTableLoaded) session.screens.Get<StructureTableScreen>().ComputeAuxFacts();
    AuxCrestScreen& crest = session.screens.Get<AuxCrestScreen>();
    const bool none = crest.Value("optNoAnalysis");
    if (session.job.RunTypeLetter == "L" || (crest.Value("optDirect") && !none)) {
        // The coordinate path.
        AuxProfileAndSurfaceRecords(session, save);
        AuxCoordinateDataRecord(session, save, code);
    } else if (crest.Value("optTemplate") && !none) {
        // The template path.
        AuxTemplateDataRecord(session, save, code);
        AuxCrestRecord(session, save);
        AuxInletExitRecords(session, save);
    }
    save.block += session.structure.keptAuxRecords;
    // The common tail.
    BottomWidthRecord(session, save);
    AuxMaterialRecords(session, save);
}

}  // namespace korva
