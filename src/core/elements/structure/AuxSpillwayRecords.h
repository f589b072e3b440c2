// The auxiliary-spillway part of a structure's block: the seam between the structure's
// records and the auxiliary-spillway record groups (analysis and crest, inlet and exit,
// profile and surface, bottom width, materials). The writer calls AuxSpillwayGroup at the
// group's place in the block order; the reader hands every record of those groups to
// ReadAuxSpillwayRecord and calls AuxSpillwayEndActions at the end of the block.
//
// The surface profile, surface condition and bottom-width records (AuxSurfaceRecords) and the
// material and coordinate records (AuxMaterialRecords) go to and from their screens and the
// material store. Until the other auxiliary-spillway screens hold their records (analysis and
// crest, inlet and exit), the reader keeps those as they were read (each with the rows and
// continuation records that follow it) and the writer writes them back unchanged, between the
// coordinate path's tables and the common tail; the reader takes from them only what the
// structure's own screens and records need: the analysis option and data format, the first
// crest, the table flag of the output options, and the zero-storage inputs.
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
