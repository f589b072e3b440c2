#include "elements/structure/AuxSpillwayRecords.h"

#include <array>

#include "Session.h"
#include "elements/structure/AuxCrestRecords.h"
#include "elements/structure/AuxMaterialRecords.h"
#include "elements/structure/AuxSurfaceRecords.h"
#include "elements/structure/AuxTemplateRecords.h"
#include "elements/structure/StructureRecordGroups.h"
#include "elements/structure/StructureRecords.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/structure/StructureTableScreen.h"
#include "text/RecordLayouts.h"

namespace korva {

namespace {

// Keywords of the auxiliary-spillway records as the writers write them (the older files name some
// with "ES", which the readers take alike: WrittenKeyword).
constexpr std::array<const char*, 13> kAuxKeywords = {
    "ASDATA",    "ASCREST", "ASINSURF", "ASINLET", "ASEXIT",   "ASEXSURF",  "ASSPRFL",
    "ASSURFACE", "BTMWIDTH", "ASCOORD", "MINDISCH", "OLDQ47", "ASMATERIAL"};

// Keywords of the structure's other records: a record of these ends a kept record's rows.
constexpr std::array<const char*, 22> kOtherKeywords = {
    "*",         "BASEFLOW", "GO,DESIGN", "WSDATA",   "PDIRECT", "QDIRECT", "STORM",    "RAINTABLE",
    "HYD",       "STRUCTURE", "AREACRT",  "POOLDATA", "PSINLET", "PSHOOD",  "PSDATA",   "CLPROFILE",
    "TEMPLATE",  "CROWN",    "STABERM",   "GO,STORM", "GO,HYD",  "GRAPHICS"};

// Whether the readers take `keyword` as one of the words.
template <std::size_t N>
bool In(const std::array<const char*, N>& words, std::string_view keyword) {
    keyword = WrittenKeyword(keyword);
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

// What the reading of a block saw that decides the analysis when no ASDATA record names one.
struct AnalysisEvidence {
    bool valleyFloor = false;
    bool materialCoordinates = false;
    bool inletTemplate = false;
    bool surfaceProfile = false;
    bool precomputedRating = false;
};

// The analysis option that the records seen give, by the first rule that applies.
const char* InferredAnalysisOption(const AnalysisEvidence& e) {
    if (e.valleyFloor && e.materialCoordinates) return "optStabIntegrity";
    if (!e.materialCoordinates && (e.inletTemplate || e.surfaceProfile)) return "optStability";
    if (e.precomputedRating) return "optPrecomput";
    return "optNoAnalysis";
}

// The evidence in a block as the writer writes it: records whose rows run to an ENDTABLE are
// passed over with their rows, as the reading takes them.
AnalysisEvidence EvidenceOfBlock(std::string_view block, const std::string& letter, bool outlet) {
    AnalysisEvidence e;
    bool inTable = false;
    LineCursor cursor(block);
    while (!cursor.AtEnd()) {
        const std::string_view line = cursor.Pop();
        const std::string_view keyword = WrittenKeyword(KeywordView(line));
        if (inTable) {
            inTable = keyword != "ENDTABLE";
            continue;
        }
        inTable = TakesRowsToEndTable(keyword);
        if (keyword == "ASSPRFL") {
            e.surfaceProfile = true;
        } else if (keyword == "POOLDATA") {
            // The valley screen of the outlet under "G" and "L" takes the floor without it.
            const bool valleyScreen = outlet && (letter == "G" || letter == "L");
            if (!valleyScreen && Reaches(line, 51) && !Field(line, 61, 70).empty())
                e.valleyFloor = true;
        } else if (keyword == "ASCOORD") {
            e.materialCoordinates = true;
        } else if (keyword == "ASINLET") {
            e.inletTemplate = true;
        } else if (keyword == "ASDATA") {
            if (Reaches(line, 11) && Field(line, 11, 12) == "30" && !Field(line, 13, 13).empty())
                e.precomputedRating = true;
        }
    }
    return e;
}

// Puts the analysis code into column 71 of the ASDATA records from `from` on that end at
// column 70.
void PutAnalysisCode(std::string& block, std::size_t from, const std::string& code) {
    std::size_t begin = from;
    while (begin < block.size()) {
        std::size_t end = block.find(LineEnd, begin);
        if (end == std::string::npos) end = block.size();
        const std::string_view line(block.data() + begin, end - begin);
        if (line.size() == 70 && Keyword(line) == "ASDATA") {
            block.insert(end, code);
            end += code.size();
        }
        begin = end + LineEnd.size();
    }
}

}  // namespace

bool IsAuxSpillwayKeyword(std::string_view keyword) {
    return In(kAuxKeywords, keyword);
}

void ReadAuxSpillwayRecord(Session& session, std::string_view head, LineCursor& lines, AuxSpillwaySeen& seen,
                           std::string& next, int& linesTaken) {
    if (ReadIntoScreens(session, head, lines, seen, linesTaken)) {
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

void AuxSpillwayEndActions(Session& session, bool valleyFloorSeen, const AuxSpillwaySeen& seen,
                           bool newStructure) {
    AuxCrestScreen& crest = session.screens.Get<AuxCrestScreen>();
    // A new structure starts with the analysis its crest screen selects when it is shown, so
    // that what is typed on the screens before (the valley floor, the low point) is kept
    // whether or not the crest screen is ever shown.
    if (newStructure)
        crest.SelectFirstOffered();
    else if (seen.AnalysisCode.empty())
        crest.Select(InferredAnalysisOption({valleyFloorSeen, seen.MaterialCoordinatesSeen,
                                             seen.InletTemplateSeen, seen.SurfaceProfileSeen,
                                             seen.PrecomputedRatingSeen}));
    // Run type "C" is the direct entry of coordinates: the letter the block was read under
    // stays, also when the block has no surface condition table. A precomputed rating in the
    // rating form is the direct entry's where the block holds nothing that only the template
    // writes; beside a tie-in station or a crest it is the template's, written so for an exit
    // given by a fixed point.
    const bool direct = seen.DirectFormatSeen || seen.LetterRead == "C" ||
                        (seen.PrecomputedRatingFormDirect && !seen.TemplateCrestSeen);
    crest.ChooseFormat(direct);
    if (!direct && seen.PrecomputedRatingFormSeen) crest.NotePrecomputedRatingForm();
}

void AuxSpillwayGroup(Session& session, StructureSave& save) {
    // ASDATA records that ended before the code keep doing so until the analysis is chosen
    // anew on the crest screen: the reading loads that screen, which alone gives no code.
    std::string code = AuxAnalysisCode(session);
    const std::string chosen = code;
    const StructureEditState& edit = session.structure;
    const bool heldBack = edit.analysisCodeAbsent && !code.empty() && code == edit.analysisCodeRead;
    if (heldBack) code.clear();
    // The outlet under run type "A" has no auxiliary spillway: none of its records is written
    // (the store asks before the records of a block that held them go).
    if (!save.auxSpillway) return;
    // The crest and the form of the bottom width follow the table as it stands, also when it
    // was edited after the crest and cross-section screens last looked at it.
    if (session.flags.StructureTableLoaded) session.screens.Get<StructureTableScreen>().ComputeAuxFacts();
    AuxCrestScreen& crest = session.screens.Get<AuxCrestScreen>();
    const bool none = crest.Value("optNoAnalysis");
    const std::size_t start = save.block.size();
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
    // Records without the code read back as the analysis that the block's records infer. Where
    // the records written now infer another one (the store added or dropped a record that the
    // inference relies on), the code is written after all, so that the analysis stays.
    if (heldBack && !crest.Value(InferredAnalysisOption(
                        EvidenceOfBlock(save.block, session.job.RunTypeLetter, save.outlet))))
        PutAnalysisCode(save.block, start, chosen);
}

}  // namespace korva
