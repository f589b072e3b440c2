#include "elements/StoreNaming.h"

#include <algorithm>

#include "Session.h"
#include "elements/ElementKinds.h"
#include "elements/StoreBoxes.h"
#include "elements/StoreFields.h"
#include "elements/StorePairing.h"
#include "elements/StoreReading.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// The first ten of `items`, a line each, and how many more there are: a store question names
// what Yes gives up.
std::string NamedList(const std::vector<std::string>& items) {
    constexpr std::size_t kNamed = 10;
    std::string list;
    for (std::size_t i = 0; i < items.size() && i < kNamed; ++i)
        list += items[i] + "\n";
    if (items.size() > kNamed)
        list += "(and " + std::to_string(items.size() - kNamed) + " more)\n";
    return list;
}

// Where the line that holds `record` (blanks at its end aside) starts in `block`; the block's
// size when no line does.
std::size_t LineOffset(std::string_view block, const std::string& record) {
    const std::string wanted = TrimRight(record);
    LineCursor lines(block);
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Pop();
        if (TrimRight(line) == wanted) return static_cast<std::size_t>(line.data() - block.data());
    }
    return block.size();
}

// The values named, by choice in the order first met, and under each by screen: "a value that is
// not stored while <choice>:", each value with what it is stored as.
std::string ValuesByChoice(const std::vector<ValueLeftOut>& values) {
    std::vector<std::string> choices;
    for (const ValueLeftOut& v : values)
        if (std::find(choices.begin(), choices.end(), v.choice) == choices.end()) choices.push_back(v.choice);
    std::string text;
    for (std::size_t k = 0; k < choices.size(); ++k) {
        const std::string& choice = choices[k];
        std::vector<std::string> screens;
        std::size_t count = 0;
        for (const ValueLeftOut& v : values) {
            if (v.choice != choice) continue;
            ++count;
            if (std::find(screens.begin(), screens.end(), v.screen) == screens.end()) screens.push_back(v.screen);
        }
        // The values no screen shows come first, under no screen's heading.
        std::stable_partition(screens.begin(), screens.end(), [](const std::string& screen) { return screen.empty(); });
        if (k > 0) text += "and ";
        text += count == 1 ? "a value that is" : "values that are";
        text += " not stored";
        if (!choice.empty()) text += " while " + choice;
        text += ":\n";
        for (const std::string& screen : screens) {
            std::vector<std::string> lines;
            for (const ValueLeftOut& v : values)
                if (v.choice == choice && v.screen == screen)
                    lines.push_back(v.becomes.empty() ? v.value : v.value + ", stored as " + v.becomes);
            if (!screen.empty()) text += "On the \"" + screen + "\" screen:\n";
            text += NamedList(lines);
        }
    }
    return text;
}

// What Yes does to each record of the values named: the records stored without a value they
// held, those that hold another value in the place of each they lose, and those that do both,
// each named once. What Yes does to a record is what it does to the field of the value in it: a
// choice named by the field that held its code is stored as another choice, but its record may
// lose the field. A record stored without values speaks of all the values named (a value typed
// names no record of its own); one stored with values changed, of those it holds changed.
std::string RecordSentences(const std::vector<ValueLeftOut>& values) {
    auto holds = [](const ValueLeftOut& v) -> const std::string& { return v.recordHolds ? *v.recordHolds : v.becomes; };
    auto hasValue = [&values, &holds](const std::string& record, bool replaced) {
        return std::any_of(values.begin(), values.end(), [&](const ValueLeftOut& v) {
            return v.record == record && holds(v).empty() != replaced;
        });
    };
    std::vector<std::string> without;
    std::vector<std::string> changed;
    std::vector<std::string> both;
    for (const ValueLeftOut& v : values) {
        if (v.record.empty()) continue;
        const bool lost = hasValue(v.record, false);
        const bool replaced = hasValue(v.record, true);
        std::vector<std::string>& list = lost && replaced ? both : lost ? without : changed;
        if (std::find(list.begin(), list.end(), v.record) == list.end()) list.push_back(v.record);
    }
    std::string text;
    auto sentence = [&text](const std::vector<std::string>& records, const std::string& how) {
        if (records.empty()) return;
        std::string names;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (i > 0) names += i + 1 == records.size() ? " and " : ", ";
            names += records[i];
        }
        text += "The " + names + (records.size() == 1 ? " record is" : " records are") + " stored " + how + ".\n";
    };
    const bool oneReplaced =
        std::count_if(values.begin(), values.end(), [&](const ValueLeftOut& v) {
            return !holds(v).empty() && std::find(changed.begin(), changed.end(), v.record) != changed.end();
        }) == 1;
    sentence(without, std::string("without ") + (values.size() == 1 ? "it" : "them"));
    sentence(changed, std::string("with ") + (oneReplaced ? "it" : "them") + " changed");
    sentence(both, "without some of them and with the others changed");
    return text;
}

// What Yes does to the values named: stores the element without them, with them changed as
// named ("stored as"), or both.
std::string WhatYesDoes(const std::vector<ValueLeftOut>& values) {
    const bool one = values.size() == 1;
    const auto replacedCount =
        std::count_if(values.begin(), values.end(), [](const ValueLeftOut& v) { return !v.becomes.empty(); });
    const char* end = ". No keeps the element as it was before it was opened.";
    if (replacedCount == 0)
        return std::string("Store the element without ") + (one ? "it" : "them") + "?\n\nYes stores the element without " +
               (one ? "the value" : "the values") + end;
    if (static_cast<std::size_t>(replacedCount) == values.size())
        return std::string("Store the element with ") + (one ? "it" : "them") + " changed?\n\nYes stores the element with " +
               (one ? "the value" : "the values") + " changed as named" + end;
    return std::string(
               "Store the element without them or with them changed, as named?\n\nYes stores the element without the "
               "values named alone and with each value named \"stored as\" another changed to that one") +
           end;
}

}  // namespace

std::string LostRecordQuestion(int kind, const std::string& id, const std::vector<std::string>& records) {
    const std::string head = "The screens of the " + ElementTypeName(kind) + " \"" + id + "\" ";
    if (records.size() == 1)
        return head + "do not hold the record\n" + records.front() +
               "\nof its stored records. Store the element without it?\n\nYes stores the element "
               "without the record. No keeps the element as it was before it was opened.";
    // Every record that would go is named: Yes gives up all of them.
    return head + "do not hold these " + std::to_string(records.size()) + " records\n" + NamedList(records) +
           "of its stored records. Store the element without them?\n\nYes stores the element "
           "without the records. No keeps the element as it was before it was opened.";
}

std::string LeftOutRowQuestion(int kind, const std::string& id, const std::vector<std::string>& records,
                               const std::vector<std::string>& rows) {
    const bool one = rows.size() == 1;
    std::string text = "The screens of the " + ElementTypeName(kind) + " \"" + id + "\" ";
    if (!records.empty())
        text += std::string(records.size() == 1 ? "do not hold the record\n" : "do not hold these records\n") +
                NamedList(records) + "of its stored records, and ";
    text += std::string(one ? "hold values in a table row that is not stored:\n"
                            : "hold values in these table rows, which are not stored:\n") +
            NamedList(rows) + "A row is stored only with its first value" +
            (kind == kStructure ? " (a raintable only when its first row has one)" : "") +
            ". Store the element without " + (one && records.empty() ? "it" : "them") +
            "?\n\nYes stores the element without " + (records.empty() ? "" : "the records and ") +
            (one ? "the row" : "the rows") + ". No keeps the element as it was before it was opened.";
    return text;
}

std::string LeftOutValuesQuestion(int kind, const std::string& id, const std::vector<ValueLeftOut>& values) {
    return "The screens of the " + ElementTypeName(kind) + " \"" + id + "\" hold " + ValuesByChoice(values) +
           RecordSentences(values) + WhatYesDoes(values);
}

std::string PutInValuesQuestion(int kind, const std::string& id, const std::vector<ValueLeftOut>& values) {
    const bool one = values.size() == 1;
    std::string text = "Storing the " + ElementTypeName(kind) + " \"" + id + "\" puts in " +
                       (one ? "a value from a screen that was" : "values from screens that were") + " not shown:\n";
    std::vector<std::string> screens;
    for (const ValueLeftOut& v : values)
        if (std::find(screens.begin(), screens.end(), v.screen) == screens.end()) screens.push_back(v.screen);
    for (const std::string& screen : screens) {
        std::vector<std::string> lines;
        for (const ValueLeftOut& v : values)
            if (v.screen == screen) lines.push_back(v.value);
        text += "On the \"" + screen + "\" screen:\n" + NamedList(lines);
    }
    return text + "Store the element with " + (one ? "it" : "them") + "?\n\nYes stores the element with " +
           (one ? "the value" : "the values") + " put in. No keeps the element as it was before it was opened.";
}

RecordsQuestion RecordsGone(int kind, const std::string& id, std::string_view held,
                            const std::vector<std::string_view>& lost, const std::vector<std::string>& recordsCut,
                            const std::vector<LeftOutRow>& rowsLeftOut) {
    // Each record named with where it stands in the block, so that the question lists them in the
    // block's order.
    std::vector<std::pair<std::size_t, std::string>> placed;
    for (std::string_view line : lost) placed.emplace_back(static_cast<std::size_t>(line.data() - held.data()), line);
    auto named = [&placed](const std::string& record) {
        return std::any_of(placed.begin(), placed.end(),
                           [&](const auto& l) { return TrimRight(l.second) == TrimRight(record); });
    };
    // So would the values of a record written again without them, where the run type or the
    // element's place hides them from every screen: the record is named as it stood.
    for (const std::string& record : recordsCut)
        if (!named(record)) placed.emplace_back(LineOffset(held, record), record);
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    RecordsQuestion question;
    for (const auto& [at, record] : placed) question.records.push_back(record);
    // So would a table row holding values that the writer passed over for want of its first
    // value, unless it is named already as a record of the stored block.
    std::vector<std::string> rows;
    for (const LeftOutRow& row : rowsLeftOut)
        if (!named(row.record)) rows.push_back(row.name);
    question.text = !rows.empty()                ? LeftOutRowQuestion(kind, id, question.records, rows)
                    : !question.records.empty() ? LostRecordQuestion(kind, id, question.records)
                                                : std::string();
    return question;
}

namespace storecheck {

namespace {

// The run type letters a value hidden by the element's own run type may be shown under.
constexpr const char* kLetters[] = {"A", "B", "C", "H", "L", "F", "G", "I", "J", "D", "E"};

// The codes of a record that lay out the screen its values are read into: a reach's routing
// method (column 16 of GO,REACH) shows the boxes of its own method only.
struct LayoutCode {
    const char* keyword;
    int column;
    const char* codes;
};
constexpr LayoutCode kLayoutCodes[] = {{"GO,REACH", 16, "MAC"}};

// The record alone (RecordAlone) with each other code of its layout, where it has one.
std::vector<std::string> OtherLayouts(const std::string& alone, const FieldChanged& field) {
    std::vector<std::string> out;
    if (field.place.row > 0) return out;
    for (const LayoutCode& layout : kLayoutCodes) {
        const auto at = static_cast<std::size_t>(layout.column - 1);
        if (field.place.keyword != layout.keyword || at >= field.line.size()) continue;
        for (const char* code = layout.codes; *code; ++code) {
            if (*code == alone[at]) continue;
            out.push_back(alone);
            out.back()[at] = *code;
        }
    }
    return out;
}

// A field named by its record and the ten columns it starts (a field that runs to the end of its
// line, as far as its text does not go on), a table's row by its number.
std::string RecordAndColumns(const FieldChanged& field) {
    const int to = field.open ? std::max(field.to, field.from + 9) : field.to;
    return field.place.keyword + (field.place.row > 0 ? " row " + std::to_string(field.place.row) : std::string()) +
           ", columns " + std::to_string(field.from) + "-" + std::to_string(to) + ": " + field.text;
}

}  // namespace

Naming::Naming(const StoreReadings& readings, const RecordKeys* keysAsRead) : r_(readings), keysAsRead_(keysAsRead) {}

Naming::~Naming() = default;

const ChoiceMade* Naming::ChoiceMadeSince(int action, int until) const {
    const ChoiceMade* found = nullptr;
    for (const ChoiceMade& choice : r_.visit.choices) {
        if (!choice.stands || choice.action <= action || choice.action > until) continue;
        if (found && found->phrase != choice.phrase) return nullptr;
        found = &choice;
    }
    return found;
}

std::string Naming::ChoiceSince(int action, int until) const {
    const ChoiceMade* found = ChoiceMadeSince(action, until);
    return found ? found->phrase : std::string();
}

const RecordsInPlace& Naming::PlainStore() {
    if (!plain_) {
        BlockReading plain = r_.Read(r_.held);
        plain.ShowAsShown(r_.visit.shownForms);
        plainBlock_ = plain.WriteBack(r_.slot, r_.kind);
        plain_ = std::make_unique<RecordsInPlace>(r_.held, plainBlock_, keysAsRead_);
    }
    return *plain_;
}

bool Naming::GoesWithoutTheUser(const FieldChanged& field) { return !SameValue(PlainStore().Field(field), field.text); }

const std::string& Naming::StoredWithoutTheUser() {
    PlainStore();
    return plainBlock_;
}

// The choice made on the held block's screens in a session of its own, the screens the user was
// shown shown in turn, against the same store without it: a value whose record the choice leaves
// as it is goes by another of the user's actions (a row of the structure table deleted, which the
// crest follows), and the choice is no reason for it.
bool Naming::ChangesTheRecord(const ChoiceMade& choice, const FieldChanged& field) {
    BlockReading alone = r_.Read(r_.held);
    alone.ShowAsShown(r_.visit.shownForms);
    if (!alone.Make(choice)) return true;
    const std::string block = alone.WriteBack(r_.slot, r_.kind);
    const RecordsInPlace& plain = PlainStore();
    return WithoutEndBlanks(RecordsInPlace(r_.held, block, keysAsRead_).Record(field)) !=
           WithoutEndBlanks(plain.Record(field));
}

std::string Naming::ChoiceTakingOut(const FieldChanged& field, int action, int until) {
    const ChoiceMade* found = ChoiceMadeSince(action, until);
    return found && ChangesTheRecord(*found, field) ? found->phrase : std::string();
}

// Screens no one saw or touched stand as the held block's reading leaves them, and tell it so.
const std::map<ScreenBox, std::string>& Naming::Reasons() {
    if (!r_.visit.Untouched()) return r_.visit.reasons;
    if (!heldReasons_) heldReasons_ = r_.heldReading.Reasons();
    return *heldReasons_;
}

std::string Naming::ReasonFor(const ScreenBox& box, int action, const FieldChanged* field) {
    const auto& told = Reasons();
    auto reason = told.find(ScreenBox{box.form, box.name});
    if (reason != told.end()) return reason->second;
    // A box its screen emptied or hid as it was shown went by a choice made before that.
    const auto shown = r_.visit.changedOnShow.find(ScreenBox{box.form, box.name});
    const int until = shown != r_.visit.changedOnShow.end() ? shown->second : std::numeric_limits<int>::max();
    return field ? ChoiceTakingOut(*field, action, until) : ChoiceSince(action, until);
}

void Naming::NameByBox(const ScreenBox& box, const std::string& text, ValueLeftOut& value) {
    const auto seen = r_.visit.seen.find(box.IsCell() ? ScreenBox{box.form, box.name} : box);
    if (seen != r_.visit.seen.end() && (box.IsCell() || !seen->second.caption.empty())) {
        value.screen = seen->second.screen;
        value.value = (box.IsCell() ? r_.heldReading.Caption(box) : seen->second.caption) + " " + text;
        return;
    }
    // A value the user never saw is named as the held block lays its screen out; a cell by its row
    // and its column's heading as the table holds them, whatever the layout shows of the table (a
    // column the run type cuts off), as where the user saw the table.
    if (!laidOut_) laidOut_ = std::make_unique<BlockReading>(r_.Read(r_.held));
    laidOut_->Show(box.form);
    value.screen = laidOut_->ScreenCaption(box.form);
    value.value = (box.IsCell() ? r_.heldReading.Caption(box) : laidOut_->Caption(box)) + " " + text;
}

ValueLeftOut Naming::FieldByBox(const FieldChanged& field, const ScreenBox& box) {
    ValueLeftOut value;
    value.record = field.place.keyword;
    value.becomes = Trim(field.now);
    const bool plainLoss = GoesWithoutTheUser(field);
    const std::string& shown = r_.heldReading.Text(box);
    NameByBox(box, shown, value);
    // A box that shows the value in another unit than its record holds it is named so; what its
    // place holds now is in the record's unit.
    if (!SameValue(shown, field.text)) value.becomes.clear();
    // The value goes where its place holds now what the element opened again shows as another
    // value: that of another option sharing the field (a detachment rate in place of the percent
    // clay), or one another box shows (the crest length written in the tie-in station's columns).
    auto shownElsewhere = [&] {
        const auto& values = r_.storedReading.Values();
        return !SameValue(r_.storedReading.Text(box), field.now) &&
               std::any_of(values.begin(), values.end(),
                           [&](const auto& v) { return v.first != box && SameValue(v.second, field.now); });
    };
    if (!value.becomes.empty() && (OtherOptionAgain(r_, box) || shownElsewhere())) value.becomes.clear();
    value.choice = ReasonFor(box, plainLoss ? std::numeric_limits<int>::max() : 0, &field);
    return value;
}

ValueLeftOut Naming::FieldAsHeldChoice(const FieldChanged& field, const std::string& form, const Control& control) {
    ValueLeftOut value;
    value.record = field.place.keyword;
    const bool plainLoss = GoesWithoutTheUser(field);
    value.screen = r_.heldReading.ScreenCaption(form);
    value.value = r_.heldReading.HeldChoice(form, control);
    // What the element opened again shows in its place.
    const BlockReading& again = r_.storedReading.Screen(form) ? r_.storedReading : r_.nothing;
    again.Screen(form, true);
    value.becomes = again.InGroup(form, control);
    value.recordHolds = Trim(field.now);
    value.choice = plainLoss ? std::string() : ChoiceTakingOut(field);
    return value;
}

std::optional<ValueLeftOut> Naming::FieldByRecord(const FieldChanged& field, bool bounded) {
    ValueLeftOut value;
    value.record = field.place.keyword;
    value.becomes = Trim(field.now);
    value.choice = GoesWithoutTheUser(field) ? std::string() : ChoiceTakingOut(field);
    if (bounded) {
        value.value = RecordAndColumns(field);
        return value;
    }
    // Named by the box that shows it where its record stands alone, under the run type the
    // element is in or another, else where the record lays its screen out otherwise (a reach of
    // another routing method).
    const std::string alone = RecordAlone(r_.held, field);
    FieldChanged inAlone = field;
    inAlone.at = alone.rfind(field.line) + static_cast<std::size_t>(field.from - 1);
    std::vector<std::pair<std::string, std::string>> readings{{alone, r_.heldLetter}};
    for (const char* l : kLetters)
        if (l != r_.heldLetter) readings.emplace_back(alone, l);
    for (std::string& other : OtherLayouts(alone, field)) readings.emplace_back(std::move(other), r_.heldLetter);
    for (const auto& [block, letter] : readings) {
        BlockReading shown = r_.ReadUnder(block, letter);
        const BlockReading without = r_.ReadUnder(WithFieldsBlank(block, {inAlone}), letter);
        const auto& values = shown.Values();
        // Not a box the element opened again still shows the value in (from another record): the
        // record and its columns tell which value goes.
        const auto found = std::find_if(values.begin(), values.end(), [&](const auto& v) {
            return !IsListItem(v.first) && SameValue(v.second, field.text) && without.Text(v.first) != v.second &&
                   !(SameValue(r_.storedReading.Text(v.first), field.text) &&
                     SameValue(r_.heldReading.Text(v.first), field.text));
        });
        if (found == values.end()) continue;
        shown.Show(found->first.form);
        value.screen = shown.ScreenCaption(found->first.form);
        value.value = shown.Caption(found->first) + " " + found->second;
        return value;
    }
    // No box shows it. What the writer writes there again of itself, the field read blank, is a
    // code it derives (a two-stage inlet's unit word that reads back as the default), no value.
    const std::string again = r_.Read(WithFieldsBlank(r_.held, {field})).WriteBack(r_.slot, r_.kind);
    if (SameValue(RecordsInPlace(r_.held, again, keysAsRead_).Field(field), field.text)) return std::nullopt;
    value.value = RecordAndColumns(field);
    return value;
}

}  // namespace storecheck
}  // namespace korva
