#include "elements/StoreUserActions.h"

#include <algorithm>
#include <map>

#include "Session.h"
#include "elements/StoreBoxes.h"
#include "elements/StoreFields.h"
#include "elements/StoreReading.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "text/RecordText.h"

namespace korva {

using storecheck::IsDataCell;
using storecheck::IsElementScreen;
using storecheck::RowsHoldingValues;
using storecheck::ValueOf;

void NoteScreenGoing(Session& session, const ScreenModel& screen) {
    ElementVisit& visit = session.elements.visit;
    if (session.elements.OpenSlot == 0 || visit.closed || !IsElementScreen(screen)) return;
    // Screens no one saw or touched stand as the reading left them: the store check reads them
    // again from the held block if it needs them.
    if (visit.Untouched()) return;
    const std::string_view form = screen.FormName();
    // A screen of one item of a list keeps its items elsewhere: they are looked for there.
    if (screen.ShowsOneOfMany()) {
        std::erase_if(visit.typed, [&](const auto& entry) { return entry.first.form == form; });
        std::erase_if(visit.editedTables, [&](const auto& entry) { return entry.first.first == form; });
    }
    // Named as it stood when the user last saw it.
    auto seenAs = [&](const ScreenBox& box, std::string caption) {
        const auto seen = visit.seen.find(box);
        if (seen == visit.seen.end()) return SeenAs{std::string(screen.Caption()), std::move(caption)};
        return SeenAs{seen->second.screen, seen->second.caption.empty() ? std::move(caption) : seen->second.caption};
    };
    for (const auto& [box, action] : visit.typed) {
        if (box.form != form || screen.ShowsJobValue(box.name)) continue;
        const Control* c = screen.Find(box.name);
        if (!c) continue;
        SeenAs as = seenAs(box, screen.BoxCaption(box.name));
        visit.typedValues[box] = {ValueOf(*c), std::move(as.caption), std::move(as.screen), action};
    }
    for (const auto& edited : visit.editedTables) {
        const std::pair<std::string, std::string>& table = edited.first;
        const int action = edited.second;
        if (table.first != form) continue;
        const GridModel* grid = screen.FindGrid(table.second);
        if (!grid) continue;
        // What the table held when its screen went before stands no more.
        std::erase_if(visit.typedValues, [&](const auto& entry) {
            return entry.first.IsCell() && entry.first.form == form && entry.first.name == table.second;
        });
        const std::string tableScreen = seenAs({std::string(form), table.second}, {}).screen;
        // Each cell by its row among the rows that hold a value, named as the user saw it.
        const std::vector<int> rows = RowsHoldingValues(*grid);
        grid->ForEachFilled([&](int row, int col, const std::string& text) {
            const auto at = std::lower_bound(rows.begin(), rows.end(), row);
            if (!IsDataCell(*grid, row, col) || at == rows.end() || *at != row) return;
            const int among = grid->FixedRows() + static_cast<int>(at - rows.begin());
            visit.typedValues[{std::string(form), table.second, among, col}] = {
                text, screen.CellCaption(table.second, row, col), tableScreen, action};
        });
    }
    std::erase_if(visit.chosenAsGoing, [&](const ScreenBox& box) { return box.form == form; });
    for (const Control& c : screen.Controls())
        if (c.kind == ControlKind::Option && c.value && !c.group.empty() && !IsPageTab(c) &&
            screen.Shown(c.name))
            visit.chosenAsGoing.insert({std::string(form), c.name});
    std::map<std::string, std::string> reasons;
    screen.ExplainLeftOut(reasons);
    for (auto& [box, reason] : reasons) visit.reasons[{std::string(form), box}] = std::move(reason);
    for (ChoiceMade& choice : visit.choices) {
        if (choice.form != form) continue;
        const Control* c = screen.Find(choice.control);
        choice.stands = c && c->value == choice.value && c->listIndex == choice.listIndex;
        choice.converted = screen.StoresConverted(choice.control);
    }
}

void NoteHydrographsHeld(Session& session) {
    if (auto* table = static_cast<HydrographTableScreen*>(session.screens.Find(HydrographTableScreen::kFormName)))
        table->StoreShownSlot();
    const HydrographSlots& slots = session.hydrographs;
    ElementVisit& visit = session.elements.visit;
    visit.hydrographs.clear();
    for (std::size_t k = 1; k < slots.HydrographSlotText.size(); ++k)
        if (slots.HydrographSlotNeeded[k] && !slots.HydrographSlotText[k].empty())
            visit.hydrographs.emplace_back(slots.HydrographSlotName[k], slots.HydrographSlotText[k]);
}

namespace storecheck {

bool UserActions::InSight(const ScreenBox& box) const {
    const ElementVisit& visit = r_.visit;
    return visit.changedInSight.count(box) > 0 ||
           (box.IsCell() && visit.changedInSight.count(ScreenBox{box.form, box.name}) > 0);
}

HeldCellFate UserActions::FateOf(const ScreenBox& box, const HeldCells** found) const {
    if (found) *found = nullptr;
    if (!box.IsCell()) return {};
    const HeldCells* table = nullptr;
    for (const auto& entry : r_.visit.heldCells) {
        const HeldCells& cells = entry.second;
        if (cells.Form() != box.form || cells.GridName() != box.name) continue;
        // A grid that showed several tables in turn (one item of a list at a time) does not tell
        // which of them the cell showed.
        if (table) return {};
        table = &cells;
    }
    if (!table) return {};
    if (found) *found = table;
    return table->FateOf(box.row, box.col, r_.heldReading.Text(box));
}

bool UserActions::TypedOver(const ScreenBox& box) const {
    const ElementVisit& visit = r_.visit;
    if (visit.typed.count(ScreenBox{box.form, box.name}) > 0) return true;
    if (!box.IsCell()) return false;
    // A cell is the user's only where the user's action touched it: a value of a column the grid
    // never showed, or one an insert pushed off the table, is not, whatever else was done to it.
    switch (FateOf(box).kind) {
        case HeldCellFate::Users: return true;
        case HeldCellFate::None:
        case HeldCellFate::PushedOut:
        case HeldCellFate::ByScreen:
        case HeldCellFate::Stands: return false;
        case HeldCellFate::Unknown: break;
    }
    // Where the grid's cells are not followed, every cell of a table the user edited is the user's.
    return visit.editedTables.count({box.form, box.name}) > 0;
}

std::optional<std::string> UserActions::LeftByUser(const ScreenBox& box) const {
    if (!box.IsCell()) {
        const auto typed = r_.visit.typedValues.find(box);
        if (typed == r_.visit.typedValues.end() || !TypedOver(box)) return std::nullopt;
        return typed->second.text;
    }
    // A cell the user typed or pasted over, where the grid still shows it, by what it shows now.
    const HeldCells* cells = nullptr;
    if (FateOf(box, &cells).kind != HeldCellFate::Users || !cells) return std::nullopt;
    std::optional<std::string> now = cells->LeftByUser(box.row, box.col, r_.heldReading.Text(box));
    if (!now || TrimView(*now).empty()) return std::nullopt;
    return now;
}

bool UserActions::PushedOff(const ScreenBox& box) const { return FateOf(box).kind == HeldCellFate::PushedOut; }

bool UserActions::StoredWhereItStands(const ScreenBox& box) const {
    const HeldCells* cells = nullptr;
    const HeldCellFate fate = FateOf(box, &cells);
    if (fate.kind != HeldCellFate::Stands) return false;
    const ScreenModel* again = r_.storedReading.Screen(box.form);
    const GridModel* grid = again ? again->FindGrid(box.name) : nullptr;
    return grid && SameValue(cells->TextAmongUnits(*grid, fate.among, fate.slot), r_.heldReading.Text(box));
}

bool UserActions::HiddenByOtherOption(const ScreenBox& box) const {
    // It keeps its text, but the store writes the other option's into its field: hiding it told
    // the user nothing of its value going.
    const auto sharing = SharingOf(r_, box);
    const ScreenModel* screen = sharing.first;
    const std::string& own = sharing.second;
    if (own.empty()) return false;
    const std::vector<FieldSharingOption> options = screen->OptionsSharingAField();
    return std::any_of(r_.visit.choices.begin(), r_.visit.choices.end(), [&](const ChoiceMade& choice) {
        if (choice.form != box.form || !choice.stands || !choice.value || choice.control == own) return false;
        const Control* chosen = screen->Find(choice.control);
        const Control* mine = screen->Find(own);
        if (!chosen || !mine || chosen->group != mine->group || chosen->container != mine->container) return false;
        return std::any_of(options.begin(), options.end(), [&](const FieldSharingOption& o) {
            return o.option == choice.control && std::any_of(o.boxes.begin(), o.boxes.end(), [&](const std::string& b) {
                       return !InSight(ScreenBox{box.form, b});
                   });
        });
    });
}

bool UserActions::HiddenBeforeTheUser(const ScreenBox& box) const { return InSight(box) && !HiddenByOtherOption(box); }

bool UserActions::ChoseOn(const std::string& form, const Control& c) const {
    return std::any_of(r_.visit.choices.begin(), r_.visit.choices.end(), [&](const ChoiceMade& m) {
        if (m.form != form) return false;
        if (m.control == c.name) return true;
        const ScreenModel* screen = r_.heldReading.Screen(form);
        const Control* chosen = screen ? screen->Find(m.control) : nullptr;
        return chosen && !c.group.empty() && chosen->group == c.group;
    });
}

bool UserActions::InTableTheUserEdited(const FieldChanged& field, const std::vector<ScreenBox>& same) const {
    const auto edited = r_.visit.recordsOfTablesEdited.find(field.place.keyword);
    if (field.place.row == 0 || edited == r_.visit.recordsOfTablesEdited.end()) return false;
    const std::pair<std::string, std::string>& table = edited->second;
    const ScreenModel* screen = r_.nothing.Screen(table.first, true);
    return screen && (screen->ShowsOneOfMany() || std::any_of(same.begin(), same.end(), [&](const ScreenBox& box) {
                          return box.IsCell() && box.form == table.first && box.name == table.second;
                      }));
}

const std::string& UserActions::Left(const BlockReading& reading, const ScreenBox& box, bool load) {
    return box.IsCell() ? reading.CellAmongRowsHoldingValues(box, load) : reading.Text(box, load);
}

}  // namespace storecheck
}  // namespace korva
