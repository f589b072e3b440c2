#include "elements/StoreCheck.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "Session.h"
#include "elements/ElementKinds.h"
#include "elements/ElementRecordKeys.h"
#include "elements/StoreBoxes.h"
#include "elements/StoreFields.h"
#include "elements/StoreNaming.h"
#include "elements/StorePairing.h"
#include "elements/StoreReading.h"
#include "elements/StoreUserActions.h"
#include "elements/structure/AuxMaterialRecords.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

using namespace storecheck;

// One run of the check: the readings and the steps it shares, and what it names, in the order the
// question names it.
class Check {
  public:
    Check(Session& session, int slot, int kind, std::string_view held, std::string_view stored,
          const StorePairing& pairing, const std::vector<std::string>& wholeRecords)
        : r_(session, slot, kind, held, stored),
          wholeRecords_(wholeRecords),
          materials_(kind == kStructure ? &session.materials : nullptr),
          // A block stored again in a reading of its own holds the materials as they were read.
          readKeys_(kind == kStructure ? std::optional(MaterialRecordKeys(nullptr)) : std::nullopt, nullptr),
          users_(r_),
          boxes_(r_),
          naming_(r_, &readKeys_),
          changed_(FieldsChanged(held, pairing.InPlace(), materials_)) {
        for (const std::string& record : wholeRecords) namedWhole_.insert(TrimView(record));
    }

    std::vector<ValueLeftOut> Run() {
        PutInUnseen();
        ChoicesTakenBack();
        ValuesReadAsAnotherOption();
        for (const FieldChanged& field : changed_) FieldThatWent(field);
        HeldChoicesChanged();
        TypedValues();
        ChoicesMade();
        std::stable_sort(done_.begin(), done_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        Materials();
        Hydrographs();
        for (auto& [action, value] : done_) out_.push_back(std::move(value));
        return std::move(out_);
    }

  private:
    void PutInUnseen();
    // The choices the store's walk took back, which the block cannot hold: each is named as not
    // stored, with why.
    void ChoicesTakenBack();
    void ValuesReadAsAnotherOption();
    std::string RecordGiving(const ScreenBox& box, const std::string& text) const;
    void FieldThatWent(const FieldChanged& field);
    void HeldChoiceCode(const FieldChanged& field, const std::vector<BlockReading::Selection>& turned);
    void HeldChoicesChanged();
    void TypedValues();
    void ChoicesMade();
    void Materials();
    void Hydrographs();
    // The values an insert pushed off the end of the table of one item of a list (a material's
    // coordinates, a hydrograph) that `screen` shows: each by the cell it stood in as it was read,
    // after the item's name, unless a record the records question names whole holds it.
    void PushedCellsOf(const HeldCells& held, const ScreenModel& screen, const std::string& caption,
                       const std::string& item, const char* record);

    StoreReadings r_;
    const std::vector<std::string>& wholeRecords_;
    const MaterialRecordKeys materials_;
    const ElementRecordKeys readKeys_;
    UserActions users_;
    BoxFinder boxes_;
    Naming naming_;
    // The fields of the held block whose value the stored block no longer gives in its place.
    const std::vector<FieldChanged> changed_;
    std::unordered_set<std::string_view> namedWhole_;
    std::vector<ValueLeftOut> out_;
    // What the user typed and chose, by the action that did it.
    std::vector<std::pair<int, ValueLeftOut>> done_;
};

// What the screens the user never saw put in as the element was stored from a screen before them
// (the walk on with Next), where the held block gave the place no value: each value that the element
// opened again shows in a box, list or cell that the held block left empty; an option chosen in a
// group of which the held block chose none; a value of the job a list shows,
// where the stored block holds its code more often than the held block did. A held value the walk
// on changes is the values question's.
void Check::PutInUnseen() {
    std::optional<std::unordered_map<std::string, int>> heldWords;
    std::optional<std::unordered_map<std::string, int>> storedWords;
    for (const korva::PutInUnseen& put : r_.visit.putInUnseen) {
        const ScreenModel* own = r_.nothing.Screen(put.box.form, true);
        const Control* c = own && !put.box.IsCell() ? own->Find(put.box.name) : nullptr;
        bool stored = false;
        if (!put.code.empty()) {
            if (!heldWords) heldWords = WordsByValue(r_.held);
            if (!storedWords) storedWords = WordsByValue(r_.stored);
            const std::string key = ValueKey(put.code);
            auto count = [&key](const std::unordered_map<std::string, int>& words) {
                const auto found = words.find(key);
                return found == words.end() ? 0 : found->second;
            };
            stored = count(*storedWords) > count(*heldWords);
        } else if (c && c->kind == ControlKind::Option) {
            const ScreenModel* again = r_.storedReading.Screen(put.box.form);
            const Control* chosen = again ? again->Find(put.box.name) : nullptr;
            const ScreenModel* was = r_.heldReading.Screen(put.box.form);
            const bool groupHeld = was && std::any_of(was->Controls().begin(), was->Controls().end(), [&](const Control& o) {
                return o.value && InOptionGroupOf(o, *c);
            });
            stored = chosen && chosen->value && !groupHeld;
        } else {
            stored = SameValue(r_.storedReading.Text(put.box), put.text) && TrimView(r_.heldReading.Text(put.box)).empty();
        }
        if (!stored) continue;
        ValueLeftOut value;
        value.screen = put.screen;
        value.value = put.caption.empty() ? put.text : put.caption + " " + put.text;
        value.putIn = true;
        out_.push_back(std::move(value));
    }
}

// The values of an option sharing a field that the element opened again reads as the values of
// another option of its group, the field's text unchanged (a watershed length whose slope goes,
// read back as a time of concentration): each is named with what it becomes.
void Check::ValuesReadAsAnotherOption() {
    for (const std::string& form : r_.heldReading.Forms()) {
        const ScreenModel* was = r_.heldReading.Screen(form);
        if (!was || !IsElementScreen(*was) || was->ShowsOneOfMany()) continue;
        for (const FieldSharingOption& option : was->OptionsSharingAField()) {
            if (!was->Value(option.option)) continue;
            for (const std::string& name : option.boxes) {
                const ScreenBox box{form, name};
                const std::string& text = r_.heldReading.Text(box);
                if (text.empty() || users_.TypedOver(box)) continue;
                const std::optional<ScreenBox> as = ReadAsOtherOption(r_, box, text);
                if (!as || users_.TypedOver(*as)) continue;
                ValueLeftOut value;
                naming_.NameByBox(box, text, value);
                value.becomes = r_.storedReading.Caption(*as) + " " + r_.storedReading.Text(*as);
                value.record = RecordGiving(box, text);
                value.choice = naming_.ReasonFor(box, 0);
                out_.push_back(std::move(value));
            }
        }
    }
}

// The record of the field that gives the box its value `text`: the box shows it no more once the
// field is blank.
std::string Check::RecordGiving(const ScreenBox& box, const std::string& text) const {
    for (const FieldChanged& field : OwnValues(r_.held, [&](const FieldChanged& f) { return SameValue(f.text, text); }))
        if (r_.Read(WithFieldsBlank(r_.held, {field})).Text(box) != text) return field.place.keyword;
    return {};
}

// A field of the held block that the stored block no longer gives in its place: looked for in the
// boxes, lists and cells it gives a value (a field read into no box of its own is a choice's code,
// or a value the run type or layout hides); one the user typed over, or an action hid or changed
// before the user's eyes, is the user's; one the element opened again shows as it was is stored
// (moved into another record), and so is a cell's value that a table's Insert or Delete moved
// within the grid, where the element opened again shows it there; the rest is named. A cell's value
// that an insert pushed off the end of its table is named by that cell, whatever it shows now.
void Check::FieldThatWent(const FieldChanged& field) {
    if (namedWhole_.count(TrimView(field.line)) || MovedOnPurpose(field, r_.stored)) return;
    const FieldBoxes boxes = boxes_.Of(field);
    if (boxes.bounded && users_.InTableTheUserEdited(field, boxes.same)) return;
    const auto pushed = std::find_if(boxes.gives.begin(), boxes.gives.end(),
                                     [&](const ScreenBox& box) { return users_.PushedOff(box); });
    if (pushed != boxes.gives.end()) {
        out_.push_back(naming_.FieldByBox(field, *pushed));
        return;
    }
    if (std::any_of(boxes.gives.begin(), boxes.gives.end(), [&](const ScreenBox& box) {
            return IsListItem(box) || users_.TypedOver(box) || users_.HiddenBeforeTheUser(box) ||
                   boxes_.ShowsAgain(box) || users_.StoredWhereItStands(box);
        }))
        return;
    // A value that another field carries (the base flow of BASEFLOW and STORM, a raintable's
    // duration that its GO record repeats, an exit channel length of ASDATA and ASEXIT, the crest
    // that POOLDATA takes from the structure table's row of no discharge, a reach's beginning that
    // repeats the ending above) may be shown by a box that this field does not give its value: where
    // the user typed over a box that showed it and the store puts what the user left there in the
    // field's place, the field holds the user's own. Not a box of an option the held block does not
    // choose, which shows none of its values.
    if (std::any_of(boxes.same.begin(), boxes.same.end(), [&](const ScreenBox& box) {
            const std::optional<std::string> left = users_.LeftByUser(box);
            return left && SameValue(*left, field.now) && boxes_.OfChosenOption(box);
        }))
        return;
    if (!boxes.gives.empty()) {
        out_.push_back(naming_.FieldByBox(field, boxes.gives.front()));
    } else if (!boxes.turned.empty()) {
        HeldChoiceCode(field, boxes.turned);
    } else if (std::optional<ValueLeftOut> value = naming_.FieldByRecord(field, boxes.bounded)) {
        out_.push_back(std::move(*value));
    }
}

// A choice's code is no value gone. The choice it made is the user's where the user chose on its
// group; else, where the element opened again does not show it (the fills that a screen sets to
// "None" as it is shown), it is named as the held block made it.
void Check::HeldChoiceCode(const FieldChanged& field, const std::vector<BlockReading::Selection>& turned) {
    std::vector<std::pair<std::string, const Control*>> lost;
    for (const auto& [form, control] : turned) {
        const Control& c = *control;
        if (users_.ChoseOn(form, c)) return;
        // An option not chosen that goes is the other side of one chosen that does.
        const BlockReading& again = r_.storedReading.Screen(form) ? r_.storedReading : r_.nothing;
        if ((c.kind != ControlKind::Option || c.value) && !(again.Screen(form, true) && again.Stands(form, c)))
            lost.emplace_back(form, &c);
    }
    if (!lost.empty()) out_.push_back(naming_.FieldAsHeldChoice(field, lost.front().first, *lost.front().second));
}

// A choice the block held (not the screen's own start) that the screens still showed as they went,
// the user choosing nothing on its group, and that the element opened again does not show, where
// no field of the element's own that the store changed tells it (those are named above, by their
// value or their choice) and no record the records question names whole makes (those name its
// code): the store changes it (entered hydrographs with none yet, read back as the rainfall once a
// value typed gives the outlet's WSDATA its long form). It is named as the held block made it.
void Check::ChoicesTakenBack() {
    for (const ChoiceTakenBack& taken : r_.visit.choicesTakenBack) {
        ValueLeftOut value;
        value.screen = taken.screen;
        value.value = taken.screen + ": " + taken.label;
        value.choice = taken.why;
        out_.push_back(std::move(value));
    }
}

void Check::HeldChoicesChanged() {
    std::optional<BlockReading> fieldsAsStored;
    for (const ScreenBox& box : r_.visit.chosenAsGoing) {
        const ScreenModel* was = r_.heldReading.Screen(box.form);
        const ScreenModel* again = r_.storedReading.Screen(box.form);
        const Control* option = was ? was->Find(box.name) : nullptr;
        const Control* reopened = again ? again->Find(box.name) : nullptr;
        if (!option || !option->value || !reopened || reopened->value) continue;
        // Not the block's choice where the screen stands so of itself.
        const ScreenModel* own = r_.nothing.Screen(box.form, true);
        const Control* start = own ? own->Find(box.name) : nullptr;
        if (start && start->value) continue;
        if (users_.ChoseOn(box.form, *option)) continue;
        if (!fieldsAsStored) {
            std::string block(r_.held);
            // From the end of the block on, so that a line a field lengthens moves no field yet to come.
            for (auto field = changed_.rbegin(); field != changed_.rend(); ++field) PutInField(block, *field, field->now);
            // Without the records the records question names whole: a choice that goes with them
            // (the design storm of a GO,DESIGN record that the run type does not write) is told there.
            std::string kept;
            LineCursor lines(block);
            while (!lines.AtEnd()) {
                const std::string_view line = lines.Pop();
                if (namedWhole_.count(TrimView(line))) continue;
                kept.append(line).append(LineEnd);
            }
            fieldsAsStored.emplace(r_.Read(kept));
        }
        if (!fieldsAsStored->Stands(box.form, *option)) continue;
        ValueLeftOut value;
        value.screen = r_.heldReading.ScreenCaption(box.form);
        value.value = r_.heldReading.HeldChoice(box.form, *option);
        value.becomes = r_.storedReading.InGroup(box.form, *option);
        value.choice = naming_.ChoiceSince(0);
        out_.push_back(std::move(value));
    }
}

// What the user typed, in the order it was done. A box is stored when the element opened again
// gives it a value of its own (the writer may write a number otherwise); a list, when it shows the
// item chosen; a cell, by its row among the rows that hold a value.
void Check::TypedValues() {
    for (const auto& [box, typed] : r_.visit.typedValues) {
        const std::string& start = UserActions::Left(r_.nothing, box, true);
        if (typed.text.empty() || users_.HiddenBeforeTheUser(box) || typed.text == start) continue;
        const std::string& again = UserActions::Left(r_.storedReading, box);
        const ScreenModel* screen = r_.nothing.Screen(box.form, true);
        const Control* c = box.IsCell() || !screen ? nullptr : screen->Find(box.name);
        const bool list = c && c->kind == ControlKind::ComboBox;
        // A number typed that the element opened again shows as zero is lost (percentages typed
        // beside no PMP rainfall, stored as 0 inches).
        double number = 0;
        const bool none = !list && !SameValue(again, typed.text) && SameValue(again, "0") &&
                          TryParseDouble(TrimView(typed.text), number) && number != 0;
        if (list ? again == typed.text : !again.empty() && again != start && !none) continue;
        // A comment line is stored where the element opened again shows it among the lines of its
        // block, which the records close up (a line typed below empty ones moves up).
        if (c && !box.IsCell()) {
            const std::vector<std::string> lines = screen->CommentLinesBeside(box.name);
            const std::string& form = box.form;
            const std::string_view text = TrimView(typed.text);
            if (std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                    return TrimView(r_.storedReading.Text(ScreenBox{form, line})) == text;
                }))
                continue;
        }
        // A cell's value that a record the records question names whole holds goes with it.
        if (box.IsCell() && InRecords(wholeRecords_, Trim(typed.text))) continue;
        ValueLeftOut value;
        value.screen = typed.screen;
        value.value = typed.caption + " " + typed.text;
        // What it becomes: the value of another option sharing its field that it is read back as,
        // or the value the store puts in its place.
        if (const std::optional<ScreenBox> as = list ? std::nullopt : ReadAsOtherOption(r_, box, typed.text))
            value.becomes = r_.storedReading.Caption(*as) + " " + r_.storedReading.Text(*as);
        else if (none)
            value.becomes = again;
        value.choice = naming_.ReasonFor(box, typed.action);
        done_.emplace_back(typed.action, std::move(value));
    }
}

// A choice the user made that the element opened again would not show (its records are not
// written, or write it only with values of its own that were left empty): the last one made with
// each control that still stands, with why it goes where its screen tells (a type chosen whose
// conduit screen was never opened). An item chosen in a list whose item the records hold is a
// value typed.
void Check::ChoicesMade() {
    const ElementVisit& visit = r_.visit;
    std::optional<BlockReading> shownAgain;
    for (std::size_t i = 0; i < visit.choices.size(); ++i) {
        const ChoiceMade& choice = visit.choices[i];
        if (!choice.stands || choice.converted) continue;
        if (visit.typedValues.count(ScreenBox{choice.form, choice.control})) continue;
        // The materials screen shows the choice with a material: it is stored where a material of
        // the element opened again makes it.
        if (choice.form == AuxMaterialScreen::kFormName) {
            const MaterialStore& materials = r_.storedReading.Of().materials;
            bool kept = false;
            for (int k = 1; k <= materials.MaterialCount && k <= MaterialStore::kMaxMaterials; ++k)
                kept = kept || AuxMaterialScreen::Chooses(materials.Material(k), choice.control);
            if (kept) continue;
        }
        const bool later =
            std::any_of(visit.choices.begin() + static_cast<std::ptrdiff_t>(i) + 1, visit.choices.end(),
                        [&](const ChoiceMade& c) { return c.form == choice.form && c.control == choice.control; });
        if (later) continue;
        // Chosen back as it stood before the user chose on it: no choice of the user's goes.
        const auto start = visit.choiceStart.find(ScreenBox{choice.form, choice.control});
        if (start != visit.choiceStart.end() && start->second == std::pair(choice.value, choice.listIndex)) continue;
        auto shows = [&](const ScreenModel* screen) {
            const Control* c = screen ? screen->Find(choice.control) : nullptr;
            return c && c->value == choice.value && c->listIndex == choice.listIndex;
        };
        const ScreenModel* reopened = r_.storedReading.Screen(choice.form);
        if (reopened ? shows(reopened) : shows(r_.nothing.Screen(choice.form, true))) continue;
        // A check box its screen sets as it is shown (that of a maintenance code the whole job
        // holds) is looked at as the element opened again shows it, its screen shown.
        const ScreenModel* own = r_.nothing.Screen(choice.form, true);
        const Control* box = own ? own->Find(choice.control) : nullptr;
        if (box && box->kind == ControlKind::CheckBox) {
            if (!shownAgain) shownAgain.emplace(r_.ReadUnder(r_.stored, r_.session.job.RunTypeLetter));
            if (shows(shownAgain->Shown(choice.form))) continue;
        }
        ValueLeftOut value;
        value.screen = choice.screen;
        value.value = choice.screen + ": " + choice.label;
        const auto reason = visit.reasons.find(ScreenBox{choice.form, choice.control});
        value.choice = reason != visit.reasons.end() ? reason->second : naming_.ChoiceSince(choice.action);
        done_.emplace_back(choice.action, std::move(value));
    }
}

// The lists that screens show one item of at a time: the materials of the auxiliary spillway as
// they stand now, against those the element opened again would hold.
void Check::Materials() {
    if (r_.kind != kStructure) return;
    const auto* screen = static_cast<const AuxMaterialScreen*>(r_.nothing.Screen(AuxMaterialScreen::kFormName, true));
    const MaterialStore& now = r_.session.materials;
    const MaterialStore& reopened = r_.storedReading.Of().materials;
    std::optional<BlockReading> plain;
    for (int k = 1; screen && k <= now.MaterialCount && k <= MaterialStore::kMaxMaterials; ++k) {
        std::vector<std::pair<std::string, std::string>> kept;
        if (k <= reopened.MaterialCount) kept = screen->ValuesOf(reopened.Material(k));
        for (const auto& entry : screen->ValuesOf(now.Material(k))) {
            if (auto same = std::find(kept.begin(), kept.end(), entry); same != kept.end()) {
                kept.erase(same);
                continue;
            }
            // The value the material held as read, under the number it was read as.
            const int read = now.NumberAsRead(k);
            const std::string& was = read > 0 ? r_.heldReading.Text({kMaterialList, entry.first, read}) : NoText();
            // A material's value the records question names with its records goes with them; one the
            // user typed is no value of those records, whatever number they hold elsewhere.
            if (was == entry.second && InRecords(wholeRecords_, screen->ValueAsWritten(entry))) continue;
            // One the held block stored without any of the user's actions loses too goes by the run
            // type or the block's own form.
            bool plainLoss = false;
            if (was == entry.second) {
                if (!plain) plain.emplace(r_.Read(naming_.StoredWithoutTheUser()));
                plainLoss = plain->Text({kMaterialList, entry.first, read}) != was;
            }
            ValueLeftOut value;
            value.screen = std::string(screen->Caption());
            value.value = "Material " + std::to_string(k) + ", " + entry.first + " " + entry.second;
            // One the block held goes from its record; one typed names no record.
            if (was == entry.second) value.record = screen->RecordOf(entry.first);
            value.choice = plainLoss ? std::string() : naming_.ChoiceSince(0);
            done_.emplace_back(0, std::move(value));
        }
        // The values an insert pushed off the end of its coordinates, which neither the material
        // now nor the one opened again holds: each by the cell it stood in as it was read.
        const int read = now.NumberAsRead(k);
        const auto& tables = r_.visit.heldCells;
        const auto held = read > 0 ? tables.find({"ASCOORD", std::to_string(read)}) : tables.end();
        if (held != tables.end())
            PushedCellsOf(held->second, *screen, std::string(screen->Caption()), "Material " + std::to_string(k),
                          "ASCOORD");
    }
}

void Check::PushedCellsOf(const HeldCells& held, const ScreenModel& screen, const std::string& caption,
                          const std::string& item, const char* record) {
    for (const PushedCell& cell : held.PushedCells()) {
        if (InRecords(wholeRecords_, Trim(cell.text))) continue;
        ValueLeftOut value;
        value.screen = caption;
        value.value = item + ", " + screen.CellCaption(held.GridName(), cell.row, cell.col) + " " + cell.text;
        value.record = record;
        done_.emplace_back(0, std::move(value));
    }
}

// The hydrographs the element held for its records that the block stored does not hold, where they
// are no HYD block of the block it was read from (the records question names those).
void Check::Hydrographs() {
    for (const auto& [name, text] : r_.visit.hydrographs) {
        if (r_.stored.find(text) != std::string_view::npos || r_.held.find(text) != std::string_view::npos) continue;
        ValueLeftOut value;
        value.screen = HydrographTableScreen::kCaption;
        value.value = name + " hydrograph";
        value.choice = naming_.ChoiceSince(0);
        done_.emplace_back(0, std::move(value));
    }
    // The discharges an insert pushed off the end of a hydrograph, which neither the hydrograph
    // now nor the one opened again holds: each by the cell it stood in as it was read, under the name
    // of the slot the held block's reading put its table in.
    const HydrographSlots& slots = r_.heldReading.Of().hydrographs;
    for (std::size_t k = 1; k < slots.HydrographSlotText.size(); ++k) {
        const std::string& numberRead = slots.HydrographSlotNumberRead[k];
        const std::string& read = numberRead.empty() ? slots.HydrographSlotNumber[k] : numberRead;
        const auto held = r_.visit.heldCells.find({"HYD", read});
        if (read.empty() || held == r_.visit.heldCells.end()) continue;
        if (const ScreenModel* screen = r_.heldReading.Screen(held->second.Form(), true))
            PushedCellsOf(held->second, *screen, HydrographTableScreen::kCaption,
                          slots.HydrographSlotName[k] + " hydrograph", "HYD");
    }
}

}  // namespace

std::vector<ValueLeftOut> ValuesLeftOutByStore(Session& session, int slot, int kind, std::string_view held,
                                               std::string_view stored, const StorePairing& pairing,
                                               const std::vector<std::string>& wholeRecords) {
    if (!HandlersOf(kind).reader) return {};
    return Check(session, slot, kind, held, stored, pairing, wholeRecords).Run();
}

}  // namespace korva
