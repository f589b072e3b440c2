// The inlet and exit records of the auxiliary spillway's template road: ASINSURF, the ASINLET
// template rows and fixed point, the ASEXSURF table and ASEXIT, written from the inlet and
// exit templates and read back into them (the older "ES" keywords read alike); and the
// template road as a whole, with ASDATA and ASCREST before them.
#pragma once

#include <string>
#include <string_view>

#include "text/RecordText.h"

namespace korva {

class Session;
struct StructureSave;
struct AuxSpillwaySeen;

// The records of the template road after ASDATA and ASCREST.
void AuxInletExitRecords(Session& session, StructureSave& save);

// A keyword of the analysis, crest, inlet and exit records.
bool IsAuxTemplateKeyword(std::string_view keyword);
// Reads one record of those keywords, with the continuation records that belong to it
// (`linesTaken` counts them); false for a record of another keyword.
bool ReadAuxTemplateRecord(Session& session, std::string_view line, LineCursor& lines, AuxSpillwaySeen& seen,
                           int& linesTaken);

}  // namespace korva
