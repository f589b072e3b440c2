// The auxiliary-spillway part of a structure's block: the seam between the structure's
// records and the auxiliary-spillway record groups (analysis and crest, inlet and exit,
// profile and surface, bottom width, materials). The writer calls AuxSpillwayGroup at the
// group's place in the block order; the reader hands every record of those groups to
// ReadAuxSpillwayRecord and calls AuxSpillwayEndActions at the end of the block.
//
// The analysis, crest, inlet and exit records (AuxCrestRecords, AuxTemplateRecords) are read
// into the crest, cross-section, lengths, inlet and exit template screens and written from
// them. The records of the profile, surface, bottom-width and material groups are kept as the
// reader met them (each with the rows and continuation records that follow it) and written
// back at their place; the reader notes from them what the end actions need.
#pragma once

#include <string>

#include "text/RecordText.h"

namespace korva {

class Session;
struct StructureSave;

// A keyword of an auxiliary-spillway record (current and older "ES" forms).
bool IsAuxSpillwayKeyword(const std::string& keyword);

// What the reader noted about the auxiliary-spillway records of a block.
struct AuxSpillwaySeen {
    std::string AnalysisCode;
    bool PrecomputedRatingSeen = false;
    bool InletTemplateSeen = false;
    bool SurfaceProfileSeen = false;
    bool DirectFormatSeen = false;
    bool MaterialCoordinatesSeen = false;
    // ASINLET records taken so far: the first is the template, the second the fixed point.
    int InletRecordCount = 0;
};

// Takes one auxiliary-spillway record and the records that belong to it (up to the next record
// of another group); `next` receives the first record after them ("" at the end of the block)
// and `linesTaken` counts the records taken.
void ReadAuxSpillwayRecord(Session& session, std::string_view head, LineCursor& lines, AuxSpillwaySeen& seen,
                           std::string& next, int& linesTaken);

// The end actions of the reader for the auxiliary spillway: the analysis option and the data
// format of the crest screen.
void AuxSpillwayEndActions(Session& session, bool valleyFloorSeen, const AuxSpillwaySeen& seen);

// Step 15 of the writer: the auxiliary-spillway records.
void AuxSpillwayGroup(Session& session, StructureSave& save);

}  // namespace korva
