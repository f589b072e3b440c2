// What the element's screens know of its records when it is stored (RecordKeys): which held
// material a stored material's records stand for, the rows and points of its tables the user
// made his own (took out with the tables' own Delete Row and Delete Cell, typed over, emptied or
// pasted over), those an insert pushed a value of off the end of the table, and those whose
// values a cell command moved apart.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "elements/structure/AuxMaterialRecords.h"
#include "text/RecordPairs.h"

namespace korva {

struct ElementVisit;

class ElementRecordKeys final : public RecordKeys {
  public:
    // `materials`: the structure's material keys (none for another kind); `visit`: the user's
    // actions on the element's screens, none for a block stored with no action of the user's.
    ElementRecordKeys(std::optional<MaterialRecordKeys> materials, const ElementVisit* visit)
        : materials_(std::move(materials)), visit_(visit) {}

    std::optional<int> HeldKey(std::string_view keyword, std::string_view line) const override;
    std::optional<int> StoredKey(std::string_view keyword, std::string_view line) const override;
    std::vector<UsersRow> TakenOut(std::string_view keyword, std::string_view head) const override;
    std::vector<WrittenRow> WrittenRows(std::string_view keyword, std::string_view head) const override;
    std::vector<UsersRow> PushedOut(std::string_view keyword, std::string_view head) const override;
    std::vector<UsersRow> MovedApart(std::string_view keyword, std::string_view head) const override;
    const MaterialRecordKeys* Materials() const { return materials_ ? &*materials_ : nullptr; }

  private:
    std::optional<MaterialRecordKeys> materials_;
    const ElementVisit* visit_;
};

}  // namespace korva
