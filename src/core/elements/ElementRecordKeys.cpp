#include "elements/ElementRecordKeys.h"

#include "elements/ElementVisit.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

std::optional<int> ElementRecordKeys::HeldKey(std::string_view keyword, std::string_view line) const {
    return materials_ ? materials_->HeldKey(keyword, line) : std::nullopt;
}

std::optional<int> ElementRecordKeys::StoredKey(std::string_view keyword, std::string_view line) const {
    return materials_ ? materials_->StoredKey(keyword, line) : std::nullopt;
}

std::vector<UsersRow> ElementRecordKeys::TakenOut(std::string_view keyword, std::string_view head) const {
    std::vector<UsersRow> out;
    if (!visit_) return out;
    // Which table of the keyword: the number its head gives in columns 11-20.
    const std::string_view number = FieldView(head, 11, 20);
    auto thisTable = [&](const std::string& tableKeyword, const std::string& item) {
        return tableKeyword == keyword && (item.empty() || SameValue(item, number));
    };
    for (const auto& [table, cells] : visit_->heldCells)
        if (thisTable(table.first, table.second))
            for (UsersUnit& unit : cells.UsersOwn()) out.push_back({std::move(unit.values), unit.index});
    for (const RowTakenOut& row : visit_->rowsTakenOut)
        if (thisTable(row.keyword, row.item)) out.push_back({row.values, -1});
    return out;
}

}  // namespace korva
