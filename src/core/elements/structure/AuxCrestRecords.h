// The analysis and crest records of the auxiliary spillway: ASDATA (the precomputed-rating
// form "30", the rating form "41" of the template road and the form of the coordinate road)
// and ASCREST, written from the crest, exit template, cross-section and lengths screens and read
// back into them.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Session;
struct StructureSave;
struct AuxSpillwaySeen;

// The analysis type code that ends every ASDATA record: "1" to "4" by the crest screen's
// analysis option, "" when the crest screen is not loaded.
std::string AuxAnalysisCode(Session& session);

// Whether the inlet and exit channel lengths have their columns in ASDATA and ASEXIT: a rating
// whose lengths screen was loaded by the reading of the block, or holds a length.
bool AuxLengthsApply(Session& session);

// ASDATA of the template road (precomputed-rating or rating form).
void AuxTemplateDataRecord(Session& session, StructureSave& save, const std::string& code);
// ASDATA of the coordinate road.
void AuxCoordinateDataRecord(Session& session, StructureSave& save, const std::string& code);
// ASCREST.
void AuxCrestRecord(Session& session, StructureSave& save);

void ReadAuxData(Session& session, std::string_view line, AuxSpillwaySeen& seen);
void ReadAuxCrest(Session& session, std::string_view line);

}  // namespace korva
