#include "elements/StoreBoxes.h"

#include <algorithm>

#include "Session.h"
#include "elements/ElementKinds.h"
#include "elements/StoreFields.h"

namespace korva::storecheck {

namespace {

// The option of the screen whose boxes share a field of the records with another option's
// (OptionsSharingAField) and count `box` among them; "" where none does.
std::string SharingOptionOf(const ScreenModel& screen, std::string_view box) {
    for (const FieldSharingOption& o : screen.OptionsSharingAField())
        if (std::find(o.boxes.begin(), o.boxes.end(), box) != o.boxes.end()) return o.option;
    return {};
}

// The option that stands chosen on the screen in the group of `option`, among those sharing its
// field; none where none does.
const FieldSharingOption* ChosenBeside(const ScreenModel& screen, std::string_view option,
                                       const std::vector<FieldSharingOption>& options) {
    const Control* own = screen.Find(option);
    if (!own || own->group.empty()) return nullptr;
    for (const FieldSharingOption& o : options) {
        const Control* c = screen.Find(o.option);
        if (c && c->value && c->group == own->group && c->container == own->container) return &o;
    }
    return nullptr;
}

}  // namespace

std::pair<const ScreenModel*, std::string> SharingOf(const StoreReadings& r, const ScreenBox& box) {
    if (box.IsCell() || IsListItem(box)) return {nullptr, {}};
    const ScreenModel* screen = r.nothing.Screen(box.form, true);
    return {screen, screen ? SharingOptionOf(*screen, box.name) : std::string()};
}

std::optional<FieldSharingOption> OtherOptionAgain(const StoreReadings& r, const ScreenBox& box) {
    const auto sharing = SharingOf(r, box);
    const ScreenModel* screen = sharing.first;
    const std::string& own = sharing.second;
    const ScreenModel* again = own.empty() ? nullptr : r.storedReading.Screen(box.form);
    if (!again) return std::nullopt;
    const std::vector<FieldSharingOption> options = screen->OptionsSharingAField();
    const FieldSharingOption* chosen = ChosenBeside(*again, own, options);
    if (!chosen || chosen->option == own) return std::nullopt;
    return *chosen;
}

std::optional<ScreenBox> ReadAsOtherOption(const StoreReadings& r, const ScreenBox& box, const std::string& text) {
    const ScreenModel* again = r.storedReading.Screen(box.form);
    if (!again || again->ShowsOneOfMany()) return std::nullopt;
    const std::optional<FieldSharingOption> other = OtherOptionAgain(r, box);
    if (!other) return std::nullopt;
    for (const std::string& b : other->boxes)
        if (SameValue(r.storedReading.Text({box.form, b}), text)) return ScreenBox{box.form, b};
    return std::nullopt;
}

ScreenBox BoxFinder::StoredItem(ScreenBox box) const {
    if (box.form != kMaterialList || r_.kind != kStructure) return box;
    const MaterialStore& store = r_.session.materials;
    const int held = box.row;
    box.row = 0;
    for (int k = 1; k <= store.MaterialCount && k <= MaterialStore::kMaxMaterials; ++k)
        if (store.NumberAsRead(k) == held) box.row = k;
    return box;
}

bool BoxFinder::ShowsAgain(const ScreenBox& box) const {
    const std::string& was = r_.heldReading.Text(box);
    return SameValue(r_.storedReading.Text(StoredItem(box)), was) && !SameValue(r_.nothing.Text(box, true), was);
}

bool BoxFinder::OfChosenOption(const ScreenBox& box) const {
    const std::string own = SharingOf(r_, box).second;
    const ScreenModel* was = own.empty() ? nullptr : r_.heldReading.Screen(box.form);
    return !was || was->Value(own);
}

bool BoxFinder::MayRead(int readings) {
    const std::size_t cost = static_cast<std::size_t>(readings) * std::max<std::size_t>(r_.held.size(), 1);
    if (cost > readingBytesLeft_) return false;
    readingBytesLeft_ -= cost;
    return true;
}

std::vector<ScreenBox> BoxFinder::Showing(const FieldChanged& field) {
    const auto& heldValues = r_.heldReading.Values();
    if (!indexed_) {
        indexed_ = true;
        for (std::size_t k = 0; k < heldValues.size(); ++k) {
            const ScreenBox& box = heldValues[k].first;
            valuesByKey_[ValueKey(heldValues[k].second)].push_back(k);
            const ScreenModel* screen = box.IsCell() || IsListItem(box) ? nullptr : r_.heldReading.Screen(box.form);
            const std::string_view before = screen ? screen->WrittenBefore(box.name) : std::string_view();
            if (!before.empty()) writtenAfterPrefix_.emplace_back(k, before);
        }
    }
    std::vector<std::size_t> at;
    if (const auto found = valuesByKey_.find(ValueKey(field.text)); found != valuesByKey_.end()) at = found->second;
    // As the records write it (a fill's detachment rate after its minus sign).
    for (const auto& [k, before] : writtenAfterPrefix_)
        if (std::string_view(field.text).starts_with(before) &&
            SameValue(heldValues[k].second, std::string_view(field.text).substr(before.size())))
            at.push_back(k);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    std::vector<ScreenBox> same;
    for (std::size_t k : at) same.push_back(heldValues[k].first);
    return same;
}

FieldBoxes BoxFinder::Of(const FieldChanged& field) {
    FieldBoxes boxes;
    boxes.same = Showing(field);
    auto standsOnce = [&] {
        if (!heldWords_) heldWords_ = WordsByValue(r_.held);
        const auto words = heldWords_->find(ValueKey(field.text));
        return words != heldWords_->end() && words->second == 1;
    };
    const bool alone = boxes.same.size() == 1 && standsOnce();
    boxes.bounded = !alone && !MayRead(4);
    if (alone || boxes.bounded)
        boxes.gives = boxes.same;
    else
        Gives(field, boxes);
    // A field of a hydrograph's records is shown by the list of the element's hydrographs, each item
    // a slot's whole block, which no value of the field gives: past the bound it goes with that list
    // as a reading with the field changed finds it does.
    if (boxes.bounded && field.place.keyword == "HYD")
        for (const auto& [box, text] : r_.heldReading.Values())
            if (box.form == kHydrographList) boxes.gives.push_back(box);
    // A box of an option sharing the field that the held block does not choose shows no value of
    // the block's (the time of concentration that the reading fills from column 41 beside a
    // watershed length and slope).
    std::vector<ScreenBox> chosen;
    for (const ScreenBox& box : boxes.gives)
        if (OfChosenOption(box)) chosen.push_back(box);
    if (!chosen.empty()) boxes.gives = std::move(chosen);
    return boxes;
}

void BoxFinder::Gives(const FieldChanged& field, FieldBoxes& boxes) {
    const BlockReading& held = r_.heldReading;
    const BlockReading asStored = r_.Read(WithFieldAsStored(r_.held, field));
    for (const ScreenBox& box : boxes.same)
        if (asStored.Text(box) != held.Text(box)) boxes.gives.push_back(box);
    // A box that shows the value of two fields (the exit channel length of ASDATA and of ASEXIT)
    // goes with both: it shows the value while this field alone holds it, and no more once none
    // does. That is where the field is emptied: one the store gives another value (a pool crest
    // the structure table gives, beside the same number as the auxiliary spillway's crest) says
    // that other value, whatever the box still shows.
    if (boxes.gives.empty() && !boxes.same.empty() && TrimView(field.now).empty()) {
        const BlockReading withoutAny = r_.Read(WithValueBlank(r_.held, field.text, nullptr));
        const BlockReading withoutOthers = r_.Read(WithValueBlank(r_.held, field.text, &field));
        for (const ScreenBox& box : boxes.same)
            if (withoutAny.Text(box) != held.Text(box) && withoutOthers.Text(box) == held.Text(box))
                boxes.gives.push_back(box);
    }
    if (!boxes.gives.empty()) return;
    for (const BlockReading::Selection& selection : held.Selections())
        if (!asStored.Stands(selection.form, *selection.control)) boxes.turned.push_back(selection);
    if (boxes.turned.empty() && MayRead(2)) {
        // A code that only a screen shown sets a control by (the maintenance code of the whole job,
        // which "Use Maintenance Code for Integrity" shows as its screen is shown): the choices are
        // looked at with the screens the user was shown shown, as the user saw them.
        if (!heldShown_) {
            heldShown_.emplace(r_.Read(r_.held));
            heldShown_->ShowAsShown(r_.visit.shownForms);
        }
        BlockReading asStoredShown = r_.Read(WithFieldAsStored(r_.held, field));
        asStoredShown.ShowAsShown(r_.visit.shownForms);
        for (const BlockReading::Selection& selection : heldShown_->Selections())
            if (!asStoredShown.Stands(selection.form, *selection.control)) boxes.turned.push_back(selection);
    }
    if (!boxes.turned.empty() && TrimView(field.now).empty()) {
        // A value that also tells a choice (the exit channel length of ASDATA tells a fixed exit
        // point) goes with the box that shows it, where that box shows it no more. A material
        // deleted goes with its records, which the records question names.
        for (const ScreenBox& box : boxes.same)
            if (!ShowsAgain(box) && !(IsListItem(box) && StoredItem(box).row == 0)) boxes.gives.push_back(box);
    } else if (boxes.turned.empty()) {
        // A value a box shows converted (an area in acres from square miles).
        for (const auto& [box, text] : held.Values())
            if (asStored.Text(box) != text) boxes.gives.push_back(box);
    }
}

}  // namespace korva::storecheck
