// The auxiliary spillway's surface records: the surface profile table ASSPRFL and the surface
// condition table ASSURFACE of the coordinate path, and the bottom-width record BTMWIDTH that
// starts the section's common tail. The older "ES" keywords are read alike.
#pragma once

#include <string>
#include <string_view>

#include "text/RecordText.h"

namespace korva {

class Session;
struct AuxSpillwaySeen;
struct StructureSave;

bool IsAuxSurfaceKeyword(std::string_view keyword);

// Reads one such record and the rows of its table up to its ENDTABLE (or the end of the
// block); `linesTaken` counts the records taken after the head.
void ReadAuxSurfaceRecord(Session& session, std::string_view head, LineCursor& lines, AuxSpillwaySeen& seen,
                          int& linesTaken);

// The coordinate path's tables: ASSPRFL (SurfaceProfileWritten) and ASSURFACE.
void AuxProfileAndSurfaceRecords(Session& session, StructureSave& save);
// Whether the coordinate path writes the entered surface profile (ASSPRFL); no screen is loaded
// to tell. It needs the profile screen loaded with its profile chosen, and the direct entry of
// coordinates; under run type "L", whose chain never shows the crest screen and its data format,
// it needs a profile the block held or the screen holds instead.
bool SurfaceProfileWritten(const Session& session);
// BTMWIDTH.
void BottomWidthRecord(Session& session, StructureSave& save);

// A row of three points (stations and elevations), appended to `out` with its line end: ten
// blanks, then the six values in 10-column fields, the last one left as it is (`lastWhole`) or
// filled to its 10 columns.
void AppendPointRow(std::string& out, const std::string_view (&values)[6], bool lastWhole);
// The six values of a point row (the text of every field it reaches, "" beyond its end).
void ReadPointRow(std::string_view row, std::string (&values)[6]);

}  // namespace korva
