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

std::vector<std::vector<std::string>> ElementRecordKeys::TakenOut(std::string_view keyword,
                                                                  std::string_view head) const {
    std::vector<std::vector<std::string>> out;
    if (!visit_) return out;
    // Which table of the keyword: the number its head gives in columns 11-20.
    const std::string_view number = FieldView(head, 11, 20);
    for (const RowTakenOut& row : visit_->rowsTakenOut)
        if (row.keyword == keyword && (row.item.empty() || SameValue(row.item, number))) out.push_back(row.values);
    return out;
}

}  // namespace korva
