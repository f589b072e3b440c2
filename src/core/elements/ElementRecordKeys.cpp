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

namespace {

// Whether the table the screens name by its keyword and item (the number its head gives in columns
// 11-20, "" for the only one) is the one `head` heads.
bool HeadsTheTable(std::string_view keyword, std::string_view head, const std::string& tableKeyword,
                   const std::string& item) {
    return tableKeyword == keyword && (item.empty() || SameValue(item, FieldView(head, 11, 20)));
}

// Calls `f` with the cells followed of each table of the visit that `head` heads.
template <class F>
void ForEachTableHeaded(const ElementVisit* visit, std::string_view keyword, std::string_view head, F f) {
    if (!visit) return;
    for (const auto& [table, cells] : visit->heldCells)
        if (HeadsTheTable(keyword, head, table.first, table.second)) f(cells);
}

// The rows of `units` (the user's own, those pushed off the table, or those moved apart) as the
// pairing takes them.
std::vector<UsersRow> AsUsersRows(std::vector<UsersUnit> units) {
    std::vector<UsersRow> out;
    for (UsersUnit& unit : units)
        out.push_back({std::move(unit.values), unit.index, unit.missed, std::move(unit.among)});
    return out;
}

}  // namespace

std::vector<UsersRow> ElementRecordKeys::TakenOut(std::string_view keyword, std::string_view head) const {
    std::vector<UsersRow> out;
    ForEachTableHeaded(visit_, keyword, head, [&](const HeldCells& cells) {
        for (UsersRow& row : AsUsersRows(cells.UsersOwn())) out.push_back(std::move(row));
    });
    if (visit_)
        for (const RowTakenOut& row : visit_->rowsTakenOut)
            if (HeadsTheTable(keyword, head, row.keyword, row.item)) out.push_back({row.values, -1});
    return out;
}

std::vector<WrittenRow> ElementRecordKeys::WrittenRows(std::string_view keyword, std::string_view head) const {
    std::vector<WrittenRow> out;
    ForEachTableHeaded(visit_, keyword, head, [&](const HeldCells& cells) {
        for (GridUnit& unit : cells.Units()) out.push_back({std::move(unit.values), unit.own});
    });
    return out;
}

std::vector<UsersRow> ElementRecordKeys::PushedOut(std::string_view keyword, std::string_view head) const {
    std::vector<UsersRow> out;
    ForEachTableHeaded(visit_, keyword, head, [&](const HeldCells& cells) {
        for (UsersRow& row : AsUsersRows(cells.PushedOut())) out.push_back(std::move(row));
    });
    return out;
}

std::vector<UsersRow> ElementRecordKeys::MovedApart(std::string_view keyword, std::string_view head) const {
    std::vector<UsersRow> out;
    ForEachTableHeaded(visit_, keyword, head, [&](const HeldCells& cells) {
        for (UsersRow& row : AsUsersRows(cells.MovedApart())) out.push_back(std::move(row));
    });
    return out;
}

}  // namespace korva
