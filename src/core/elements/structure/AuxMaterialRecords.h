// The auxiliary spillway's material records that close its section: the material table
// ASMATERIAL (the fills in its head, one row per material, rows for external fills as
// materials 11 and 12) and one coordinate table ASCOORD per material, or a coordinate table
// that carries a barrier station alone. The older "ES" keywords are read alike.
#pragma once

#include <string>
#include <string_view>

#include "text/RecordText.h"

namespace korva {

class Session;
struct AuxSpillwaySeen;
struct StructureSave;

bool IsAuxMaterialKeyword(std::string_view keyword);

// Reads one table, its rows and its ENDTABLE (or up to the end of the block); `linesTaken`
// counts the records taken after the head.
void ReadAuxMaterialRecord(Session& session, std::string_view head, LineCursor& lines, AuxSpillwaySeen& seen,
                           int& linesTaken);

// ASMATERIAL and the ASCOORD tables.
void AuxMaterialRecords(Session& session, StructureSave& save);
// Whether the block written holds the ASCOORD tables of the materials' coordinates.
bool MaterialCoordinatesWritten(Session& session);

// The erodibility field of a material row: the percent clay, or "-" and the detachment rate.
std::string ErodibilityField(bool percentClay, const std::string& percent, const std::string& rate);

}  // namespace korva
