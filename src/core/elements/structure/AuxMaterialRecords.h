// The auxiliary spillway's material records that close its section: the material table
// ASMATERIAL (the fills in its head, one row per material, rows for external fills as
// materials 11 and 12) and one coordinate table ASCOORD per material, or a coordinate table
// that carries a barrier station alone. The older "ES" keywords are read alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/RecordPairs.h"
#include "text/RecordText.h"

namespace korva {

class Session;
struct AuxSpillwaySeen;
struct MaterialStore;
struct StructureSave;

// Which held material record each stored one stands for, as the material store knows it: the
// rows of the material table and the coordinate tables go by their material's number, a stored
// one by the number its material was read as (none for a material added or inserted since,
// which then stands only where a held record without a key stood), the fills' rows 11 and 12 by
// theirs. Without a store, the materials stand as
// they were read (a block stored again without the user's actions).
class MaterialRecordKeys final : public RecordKeys {
  public:
    explicit MaterialRecordKeys(const MaterialStore* store) : store_(store) {}
    std::optional<int> HeldKey(std::string_view keyword, std::string_view line) const override;
    std::optional<int> StoredKey(std::string_view keyword, std::string_view line) const override;
    // Whether a field of a held record that names a material by its number (the number of a row
    // of the material table or of a coordinate table, from column 11; a fill's in-place material
    // in the material table's head) names in the stored block, as `stored`, the same material.
    bool NamesTheSameMaterial(std::string_view keyword, bool row, int from, std::string_view held,
                              std::string_view stored) const;

  private:
    std::optional<int> Key(std::string_view keyword, std::string_view line, bool held) const;
    // The number as read of the material stored as `number`.
    int AsRead(int number) const;
    const MaterialStore* store_;
};

// The material a field names by its number (a row of the material table or a coordinate table's
// head from column 11, a fill's in-place material): its leading number rounded to a whole one,
// halves to the even one; -1 for one beyond any material.
int MaterialNumberIn(std::string_view field);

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
