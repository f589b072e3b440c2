#include "elements/StoreCheck.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "elements/ElementKinds.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "text/RecordText.h"

namespace korva {

namespace {

bool IsElementScreen(const ScreenModel& screen) { return screen.HomeTarget().kind == NavTarget::Kind::Store; }

// A cell of a table's data, not one of its headings.
bool IsDataCell(const GridModel& grid, int row, int col) { return row >= grid.FixedRows() && col >= grid.FixedCols(); }

const std::string& NoText() {
    static const std::string none;
    return none;
}

// A block read as opening the element reads it, in a session of its own made to stand as the
// element's own does (the run type, the job values, the loaded flags, the network and the global
// data screen), so that nothing of the open file changes. The empty block gives what the screens
// show of themselves: a reading shows a value only where it differs from that.
class Reading {
  public:
    Reading(const Session& live, int slot, int kind, std::string_view block, const std::string& letter)
        : session_(std::make_unique<Session>(Services{}, live.installDir)) {
        Session& s = *session_;
        s.job = live.job;
        s.job.RunTypeLetter = letter;
        s.flags = live.flags;
        s.network = live.network;
        s.network.CurrIndex = slot;
        s.elements.ElementID = live.elements.ElementID;
        s.elements.CurrentElementType = kind;
        if (const ScreenModel* global = live.screens.Find(GlobalDataScreen::kFormName))
            if (ScreenModel* own = s.screens.Get(GlobalDataScreen::kFormName)) own->TakeValuesOf(*global);
        if (slot < 1 || slot > kMaxElements) return;
        std::string& text = s.elements.ElementText[static_cast<std::size_t>(slot)];
        text.assign(block);
        if (const ElementReader reader = HandlersOf(kind).reader) reader(s, text);
    }

    // The screen when the reading loaded it; with `load`, a screen the reading did not load is
    // loaded as it stands of itself.
    const ScreenModel* Screen(const std::string& form, bool load = false) const {
        if (ScreenModel* screen = session_->screens.Find(form)) return screen;
        return load ? session_->screens.Get(form) : nullptr;
    }

    // What the reading leaves in a box or cell ("" where its screen is not loaded).
    const std::string& Text(const ScreenBox& box, bool load = false) const {
        const ScreenModel* screen = Screen(box.form, load);
        if (!screen) return NoText();
        if (box.IsCell()) {
            const GridModel* grid = screen->FindGrid(box.name);
            return grid && box.row < grid->Rows() && box.col < grid->Cols() ? grid->Text(box.row, box.col) : NoText();
        }
        const Control* control = screen->Find(box.name);
        return control ? control->text : NoText();
    }

    // Every box and cell of the element's screens that holds a value after the reading.
    std::vector<std::pair<ScreenBox, std::string>> Values() const {
        std::vector<std::pair<ScreenBox, std::string>> values;
        for (const std::string& form : session_->screens.LoadedNames()) {
            const ScreenModel* screen = session_->screens.Find(form);
            if (!screen || !IsElementScreen(*screen) || screen->ShowsOneOfMany()) continue;
            for (const Control& c : screen->Controls())
                if (c.kind == ControlKind::TextBox && !c.text.empty()) values.push_back({{form, c.name}, c.text});
            for (const auto& entry : screen->Grids()) {
                const std::string& name = entry.first;
                const GridModel& grid = entry.second;
                grid.ForEachFilled([&](int row, int col, const std::string& text) {
                    if (IsDataCell(grid, row, col)) values.push_back({{form, name, row, col}, text});
                });
            }
        }
        return values;
    }

    std::string Caption(const ScreenBox& box) const {
        const ScreenModel* screen = Screen(box.form);
        if (!screen) return box.name;
        return box.IsCell() ? screen->CellCaption(box.name, box.row, box.col) : screen->BoxCaption(box.name);
    }
    // Stores the element as its writer does, with nothing changed on its screens; the block.
    std::string WriteBack(int slot, int kind) {
        if (slot < 1 || slot > kMaxElements) return {};
        if (const ElementWriter writer = HandlersOf(kind).writer) writer(*session_, slot);
        return session_->elements.ElementText[static_cast<std::size_t>(slot)];
    }
    bool ShowsJobValue(const ScreenBox& box) const {
        const ScreenModel* screen = Screen(box.form);
        return screen && !box.IsCell() && screen->ShowsJobValue(box.name);
    }
    const Session& Of() const { return *session_; }
    // Why the store leaves out what each box of the reading's screens holds, where a screen tells.
    std::map<ScreenBox, std::string> Reasons() const {
        std::map<ScreenBox, std::string> out;
        for (const std::string& form : session_->screens.LoadedNames()) {
            const ScreenModel* screen = session_->screens.Find(form);
            if (!screen || !IsElementScreen(*screen)) continue;
            std::map<std::string, std::string> told;
            screen->ExplainLeftOut(told);
            for (auto& [box, reason] : told) out[{form, box}] = std::move(reason);
        }
        return out;
    }
    std::string ScreenCaption(const std::string& form) const {
        const ScreenModel* screen = Screen(form);
        return screen ? std::string(screen->Caption()) : std::string();
    }

  private:
    std::unique_ptr<Session> session_;
};

// A field of a record of the held block that holds text where the record stored in its place
// holds none.
struct FieldLeftOut {
    std::string keyword;
    int from = 0;
    int to = 0;
    std::string text;
    bool claimed = false;
};

// The fields of a record that belong to the element: ten columns from column 11 (the PMP rainfall
// of PDIRECT in 71-78), but for WSDATA's zone, design class and position, and none of the GO
// records but GO,REACH: their option letters and design storm belong to the whole job.
std::vector<std::pair<int, int>> OwnFields(std::string_view keyword) {
    if (keyword.starts_with("GO,") && keyword != "GO,REACH") return {};
    std::vector<std::pair<int, int>> fields;
    if (keyword == "WSDATA")
        fields.emplace_back(14, 15);
    else
        fields.emplace_back(11, 20);
    for (int from = 21; from <= 61; from += 10) fields.emplace_back(from, from + 9);
    if (keyword == "PDIRECT") fields.emplace_back(71, 78);
    return fields;
}

// The records of a block by where they stand: a record with a keyword by its keyword and how
// many of the keyword came before it, a row of a table by the record that heads its table and
// its number in the table.
std::map<std::string, std::string_view> RecordsByPlace(std::string_view block) {
    std::map<std::string, std::string_view> places;
    std::map<std::string, int> seen;
    std::string head;
    int row = 0;
    LineCursor lines(block);
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Pop();
        const std::string_view keyword = KeywordView(line);
        if (keyword.empty() && TrimView(line).empty()) continue;
        if (IsCommentKeyword(keyword)) continue;
        if (keyword.empty()) {
            if (!head.empty()) places.emplace(head + "/" + std::to_string(++row), line);
            continue;
        }
        head = std::string(keyword) + "#" + std::to_string(seen[std::string(keyword)]++);
        row = 0;
        places.emplace(head, line);
    }
    return places;
}

// The words of a field, split at its blanks.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(' ', at);
        if (start == std::string_view::npos) break;
        const std::size_t end = std::min(text.find(' ', start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// The fields of the held block's records that the stored block keeps the record of but not the
// field's text.
std::vector<FieldLeftOut> FieldsLeftOut(std::string_view held, std::string_view stored) {
    const std::map<std::string, std::string_view> before = RecordsByPlace(held);
    const std::map<std::string, std::string_view> after = RecordsByPlace(stored);
    std::vector<FieldLeftOut> out;
    for (const auto& [place, line] : before) {
        const auto kept = after.find(place);
        if (kept == after.end()) continue;
        const std::string_view keyword = KeywordView(line);
        const std::string_view owner = keyword.empty() ? std::string_view(place).substr(0, place.find('#')) : keyword;
        for (const auto& [from, to] : OwnFields(keyword.empty() ? std::string_view{} : owner)) {
            // Some fields are split in narrower ones (ASDATA's 11-12 and 14-20): where the stored
            // field holds fewer words, the words it does not hold are left out (a word in place of
            // another is a value changed, not one left out).
            std::vector<std::string_view> after = Words(FieldView(kept->second, from, to));
            const std::vector<std::string_view> before = Words(FieldView(line, from, to));
            std::size_t fewer = before.size() > after.size() ? before.size() - after.size() : 0;
            for (std::string_view word : before) {
                auto same = std::find(after.begin(), after.end(), word);
                if (same != after.end()) {
                    after.erase(same);
                    continue;
                }
                if (fewer == 0) break;
                --fewer;
                out.push_back({std::string(owner), from, to, std::string(word)});
            }
        }
    }
    return out;
}

// How many times the element's own fields of a block's records hold each word.
class OwnWords {
  public:
    explicit OwnWords(std::string_view block) {
        for (const auto& [place, line] : RecordsByPlace(block))
            for (const auto& [from, to] : OwnFields(KeywordView(line)))
                for (std::string_view word : Words(FieldView(line, from, to))) ++counts_[std::string(word)];
    }
    int Count(const std::string& text) const {
        const auto found = counts_.find(text);
        return found == counts_.end() ? 0 : found->second;
    }

  private:
    std::map<std::string, int, std::less<>> counts_;
};

// Whether `text` stands in one of the records from column 11 on, as words of its own (a title
// of several words in its forty columns).
bool InRecords(const std::vector<std::string>& records, const std::string& text) {
    for (const std::string& record : records) {
        const std::string_view fields = std::string_view(record).substr(std::min<std::size_t>(10, record.size()));
        for (std::size_t at = fields.find(text); at != std::string_view::npos; at = fields.find(text, at + 1)) {
            const std::size_t end = at + text.size();
            if ((at == 0 || fields[at - 1] == ' ') && (end == fields.size() || fields[end] == ' ')) return true;
        }
    }
    return false;
}

}  // namespace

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
    for (const auto& [box, action] : visit.typed) {
        if (box.form != form || screen.ShowsJobValue(box.name)) continue;
        const Control* c = screen.Find(box.name);
        if (!c) continue;
        visit.typedValues[box] = {c->text, screen.BoxCaption(box.name), std::string(screen.Caption()), action};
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
        grid->ForEachFilled([&](int row, int col, const std::string& text) {
            if (!IsDataCell(*grid, row, col)) return;
            visit.typedValues[{std::string(form), table.second, row, col}] = {
                text, screen.CellCaption(table.second, row, col), std::string(screen.Caption()), action};
        });
    }
    visit.screenCaptions[std::string(form)] = screen.Caption();
    std::map<std::string, std::string> reasons;
    screen.ExplainLeftOut(reasons);
    for (auto& [box, reason] : reasons) visit.reasons[{std::string(form), box}] = std::move(reason);
    for (ChoiceMade& choice : visit.choices) {
        if (choice.form != form) continue;
        const Control* c = screen.Find(choice.control);
        choice.stands = c && c->value == choice.value && c->listIndex == choice.listIndex;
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

std::vector<ValueLeftOut> ValuesLeftOutByStore(Session& session, int slot, int kind, std::string_view held,
                                               std::string_view stored,
                                               const std::vector<std::string>& wholeRecords) {
    if (!HandlersOf(kind).reader) return {};
    const ElementVisit& visit = session.elements.visit;
    const std::string& letter = session.job.RunTypeLetter;
    const std::string& opened = session.elements.OpenRunTypeLetter;
    const std::string& heldLetter = session.elements.OpenSlot == slot && !opened.empty() ? opened : letter;
    const Reading heldReading(session, slot, kind, held, heldLetter);
    const Reading storedReading(session, slot, kind, stored, letter);
    const Reading nothing(session, slot, kind, {}, letter);
    const std::unique_ptr<Reading> nothingHeld =
        heldLetter == letter ? nullptr : std::make_unique<Reading>(session, slot, kind, std::string_view{}, heldLetter);
    const Reading& nothingBefore = nothingHeld ? *nothingHeld : nothing;

    // Whether the stored block gives the box a value of its own: opened again, the element shows
    // something there other than what the screen shows of itself.
    auto storedGives = [&](const ScreenBox& box) {
        const std::string& text = storedReading.Text(box);
        return !text.empty() && text != nothing.Text(box, true);
    };
    auto inSight = [&](const ScreenBox& box) {
        return visit.changedInSight.count(box) > 0 ||
               (box.IsCell() && visit.changedInSight.count(ScreenBox{box.form, box.name}) > 0);
    };
    auto typedOver = [&](const ScreenBox& box) {
        return visit.typed.count(ScreenBox{box.form, box.name}) > 0 ||
               (box.IsCell() && visit.editedTables.count({box.form, box.name}) > 0);
    };
    // The one choice that still stands made since `action` (the value's box was not in the
    // user's sight at it, or it would not be named).
    auto choiceSince = [&](int action) {
        const ChoiceMade* found = nullptr;
        for (const ChoiceMade& choice : visit.choices) {
            if (!choice.stands || choice.action <= action) continue;
            if (found && found->phrase != choice.phrase) return std::string();
            found = &choice;
        }
        return found ? found->phrase : std::string();
    };

    const OwnWords heldWords(held);
    const OwnWords storedWords(stored);
    // The words of the block the element's store writes without any of the user's actions: the
    // held block read and stored in a session of its own.
    std::unique_ptr<OwnWords> plainWords;
    auto plainStore = [&]() -> const OwnWords& {
        if (!plainWords)
            plainWords = std::make_unique<OwnWords>(Reading(session, slot, kind, held, heldLetter).WriteBack(slot, kind));
        return *plainWords;
    };
    // Why a value goes: what its screen tells, else the one choice since it was typed. Screens
    // no one saw or touched stand as the held block's reading leaves them, and tell it so.
    std::map<ScreenBox, std::string> heldReasons;
    bool heldReasonsDone = false;
    auto reasons = [&]() -> const std::map<ScreenBox, std::string>& {
        if (!visit.Untouched()) return visit.reasons;
        if (!heldReasonsDone) {
            heldReasonsDone = true;
            heldReasons = heldReading.Reasons();
        }
        return heldReasons;
    };
    auto reasonFor = [&](const ScreenBox& box, int action) {
        const auto& told = reasons();
        auto reason = told.find(ScreenBox{box.form, box.name});
        return reason != told.end() ? reason->second : choiceSince(action);
    };
    std::vector<FieldLeftOut> fields = FieldsLeftOut(held, stored);
    std::vector<ValueLeftOut> out;
    // The values the block held that a box shows, where what becomes of the box tells what became
    // of a field of that text left out: the user typed over it, an action emptied or hid it in
    // sight, it is named here, or the record stored holds it in another of its fields.
    std::vector<std::string> accounted;
    auto claim = [&fields](const std::string& text) -> FieldLeftOut* {
        auto field = std::find_if(fields.begin(), fields.end(),
                                  [&](const FieldLeftOut& f) { return !f.claimed && f.text == text; });
        if (field == fields.end()) return nullptr;
        field->claimed = true;
        return &*field;
    };
    std::vector<std::pair<ScreenBox, std::string>> lost;
    for (const auto& [box, text] : heldReading.Values()) {
        if (text == nothingBefore.Text(box, true) || heldReading.ShowsJobValue(box)) continue;
        if (storedGives(box)) continue;
        accounted.push_back(text);
        // A field the user typed over, or that an action emptied or hid in sight, is theirs.
        if (typedOver(box) || inSight(box))
            claim(text);
        else
            lost.push_back({box, text});
    }
    for (const auto& item : lost) {
        const ScreenBox& box = item.first;
        const std::string& text = item.second;
        ValueLeftOut value;
        // Under the caption the user saw the screen with.
        const auto seen = visit.screenCaptions.find(box.form);
        value.screen = seen != visit.screenCaptions.end() ? seen->second : heldReading.ScreenCaption(box.form);
        value.value = heldReading.Caption(box) + " " + text;
        // The record that held it and is stored without it. A value of a record named whole is
        // named with it; one read from the field of a box the user typed over or saw go (the
        // reading fills some boxes from one field) went with that box.
        // One whose field the block stored still holds (the reading fills some boxes from one
        // field, and shows the same value in a box of another form) is stored.
        const int heldCount = heldWords.Count(text);
        if (const FieldLeftOut* field = claim(text))
            value.record = field->keyword;
        else if (InRecords(wholeRecords, text) ||
                 std::any_of(fields.begin(), fields.end(), [&](const FieldLeftOut& f) { return f.text == text; }) ||
                 (heldCount > 0 && storedWords.Count(text) >= heldCount))
            continue;
        // A value the element stored without any of the user's choices would lose too goes by
        // the run type or the block's own form, not by a choice made now.
        const bool plainLoss = heldCount > 0 && plainStore().Count(text) < heldCount;
        value.choice = plainLoss ? reasonFor(box, std::numeric_limits<int>::max()) : reasonFor(box, 0);
        out.push_back(std::move(value));
    }
    // What the user typed and chose, in the order it was done.
    std::vector<std::pair<int, ValueLeftOut>> done;
    for (const auto& [box, typed] : visit.typedValues) {
        if (typed.text.empty() || storedGives(box) || inSight(box)) continue;
        if (typed.text == nothing.Text(box, true)) continue;
        ValueLeftOut value;
        value.screen = typed.screen;
        value.value = typed.caption + " " + typed.text;
        value.choice = reasonFor(box, typed.action);
        done.emplace_back(typed.action, std::move(value));
    }
    // A choice the user made that the element opened again would not show (its records are not
    // written): the last one made with each control that still stands, where its screen tells
    // why it goes (a type chosen whose conduit screen was never opened); a choice whose own boxes
    // were left empty goes with them.
    for (std::size_t i = 0; i < visit.choices.size(); ++i) {
        const ChoiceMade& choice = visit.choices[i];
        const auto reason = visit.reasons.find(ScreenBox{choice.form, choice.control});
        if (!choice.stands || reason == visit.reasons.end()) continue;
        const bool later =
            std::any_of(visit.choices.begin() + static_cast<std::ptrdiff_t>(i) + 1, visit.choices.end(),
                        [&](const ChoiceMade& c) { return c.form == choice.form && c.control == choice.control; });
        if (later) continue;
        auto shows = [&](const ScreenModel* screen) {
            const Control* c = screen ? screen->Find(choice.control) : nullptr;
            return c && c->value == choice.value && c->listIndex == choice.listIndex;
        };
        const ScreenModel* reopened = storedReading.Screen(choice.form);
        if (reopened ? shows(reopened) : shows(nothing.Screen(choice.form, true))) continue;
        ValueLeftOut value;
        value.screen = choice.screen;
        value.value = choice.screen + ": " + choice.label;
        value.choice = reason->second;
        done.emplace_back(choice.action, std::move(value));
    }
    std::stable_sort(done.begin(), done.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The lists that screens show one item of at a time. The materials of the auxiliary spillway
    // as they stand now, against those the element opened again would hold.
    if (kind == kStructure) {
        const auto* screen = static_cast<const AuxMaterialScreen*>(nothing.Screen(AuxMaterialScreen::kFormName, true));
        const MaterialStore& now = session.materials;
        const MaterialStore& reopened = storedReading.Of().materials;
        for (int k = 1; screen && k <= now.MaterialCount && k <= MaterialStore::kMaxMaterials; ++k) {
            std::vector<std::pair<std::string, std::string>> kept;
            if (k <= reopened.MaterialCount) kept = screen->ValuesOf(reopened.Material(k));
            for (const auto& entry : screen->ValuesOf(now.Material(k))) {
                auto same = std::find(kept.begin(), kept.end(), entry);
                if (same != kept.end()) {
                    kept.erase(same);
                    continue;
                }
                const std::string& text = entry.second;
                const int heldCount = heldWords.Count(text);
                if (InRecords(wholeRecords, text)) continue;
                ValueLeftOut value;
                value.screen = std::string(screen->Caption());
                value.value = "Material " + std::to_string(k) + ", " + entry.first + " " + text;
                const bool plainLoss = heldCount > 0 && plainStore().Count(text) < heldCount;
                value.choice = plainLoss ? std::string() : choiceSince(0);
                done.emplace_back(0, std::move(value));
            }
        }
    }
    // The hydrographs the element held for its records that the block stored does not hold,
    // where they are no HYD block of the block it was read from (the records question names
    // those).
    for (const auto& [name, text] : visit.hydrographs) {
        if (stored.find(text) != std::string_view::npos || held.find(text) != std::string_view::npos) continue;
        ValueLeftOut value;
        value.screen = HydrographTableScreen::kCaption;
        value.value = name + " hydrograph";
        value.choice = choiceSince(0);
        done.emplace_back(0, std::move(value));
    }
    for (auto& [action, value] : done) out.push_back(std::move(value));
    // A value of the block that no screen shows as it stands in its record, unless the block
    // stored holds it as often elsewhere (moved to another field or record, as runoff moves the
    // one-day and ten-day values to QDIRECT).
    for (const FieldLeftOut& field : fields) {
        if (field.claimed || std::find(accounted.begin(), accounted.end(), field.text) != accounted.end()) continue;
        if (storedWords.Count(field.text) >= heldWords.Count(field.text)) continue;
        ValueLeftOut value;
        value.value = field.keyword + ", columns " + std::to_string(field.from) + "-" + std::to_string(field.to) +
                      ": " + field.text;
        value.record = field.keyword;
        out.push_back(std::move(value));
    }
    return out;
}

}  // namespace korva
