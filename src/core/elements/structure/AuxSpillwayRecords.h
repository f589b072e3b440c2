// The auxiliary-spillway part of a structure's block: the seam between the structure's
// records and the auxiliary-spillway record groups. The writer calls AuxSpillwayGroup at the
// group's place in the block order; the reader hands every record of those groups to
// ReadAuxSpillwayRecord and calls AuxSpillwayEndActions at the end of the block.
//
// Each group goes to and from its own screens: the analysis, crest, inlet and exit records
// (AuxCrestRecords, AuxTemplateRecords), the surface profile, surface condition and
// bottom-width records (AuxSurfaceRecords), and the material and coordinate records
// (AuxMaterialRecords, with the material store). Only the records that no screen holds
// (MINDISCH and OLDQ47) are kept as the reader met them, with the rows that follow them, and
// written back after the path's records. The outlet under run type "A" has no auxiliary
// spillway: its records are read as any others, and none is written.
#pragma once

#include <string>

#include "text/RecordText.h"

namespace korva {

class Session;
struct StructureSave;

// A keyword of an auxiliary-spillway record (current and older "ES" forms).
bool IsAuxSpillwayKeyword(std::string_view keyword);

// What the reader noted about the auxiliary-spillway records of a block.
struct AuxSpillwaySeen {
    std::string AnalysisCode;
    bool PrecomputedRatingSeen = false;
    bool InletTemplateSeen = false;
    bool SurfaceProfileSeen = false;
    bool DirectFormatSeen = false;
    bool MaterialCoordinatesSeen = false;
    // A rating-form ASDATA record carried the precomputed rating's code 3. The template writes a
    // precomputed rating so where its exit is a fixed point, with the tie-in station and, where a
    // crest was entered, an ASCREST record; the direct entry of coordinates writes it with
    // neither, also before any coordinate was entered. `PrecomputedRatingFormDirect`: such a
    // record read under a run type other than "B" (there the direct entry would change the
    // file's run type, and the record stays the template's).
    bool PrecomputedRatingFormSeen = false;
    bool PrecomputedRatingFormDirect = false;
    // A tie-in station in a rating-form ASDATA record, or an ASCREST record: what only the
    // template writes.
    bool TemplateCrestSeen = false;
    // The last ASDATA record of the rating form carried an exit channel length (columns 31-40),
    // which the writer puts there only for an exit given by a fixed point.
    bool ExitLengthInDataSeen = false;
    // ASINLET records taken so far: the first is the template, the second the fixed point.
    int InletRecordCount = 0;
    // The run type letter the block is read under (a record choosing the data format may change
    // the letter while the block is read).
    std::string LetterRead;
};

// Takes one auxiliary-spillway record and the records that belong to it; `next` receives the
// first record after them ("" at the end of the block) and `linesTaken` counts the records
// taken.
void ReadAuxSpillwayRecord(Session& session, std::string_view head, LineCursor& lines, AuxSpillwaySeen& seen,
                           std::string& next, int& linesTaken);

// The end actions of the reader for the auxiliary spillway: the analysis option and the data
// format of the crest screen. A new structure (a block without a record) holds the first
// analysis its crest screen offers, not "No Auxiliary Spillway Analysis" for want of records.
void AuxSpillwayEndActions(Session& session, bool valleyFloorSeen, const AuxSpillwaySeen& seen,
                           bool newStructure);

// Step 15 of the writer: the auxiliary-spillway records.
void AuxSpillwayGroup(Session& session, StructureSave& save);

}  // namespace korva
