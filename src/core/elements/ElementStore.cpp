/*
 * Maps element kinds to names, notes the records a store replaces, and keeps the list of
 * auxiliary-spillway materials. A material number reaches its record through MaterialOrder, so
 * inserting and deleting shift slot numbers and leave the records where they are. Slots past
 * MaterialCount are the spare ones that the next new material takes.
 */
#include "elements/ElementStore.h"

#include <algorithm>

#include "text/RecordText.h"

namespace korva {

int BaseKind(int iconKind) {
    if (iconKind >= 1 && iconKind <= 4) return iconKind;
    if (iconKind >= 5 && iconKind <= 8) return iconKind - 4;
    return kNoKind;
}

const std::string& ElementTypeName(int kind) {
    static const std::array<std::string, 5> names = {"", "Structure", "Subwatershed", "Reach",
                                                     "Bifurcation Point"};
    if (kind < 1 || kind > 4) return names[0];
    return names[static_cast<std::size_t>(kind)];
}

namespace {

// Adds `held` to the records cut, once.
void AddRecordCut(ElementStore& elements, std::string_view held) {
    std::vector<std::string>& cut = elements.RecordsCut;
    if (std::find(cut.begin(), cut.end(), held) == cut.end()) cut.emplace_back(held);
}

}  // namespace

void NoteRecordReplaced(ElementStore& elements, std::string_view held) {
    if (!TrimView(held).empty()) AddRecordCut(elements, held);
}

void ClearJobRecordValues(JobValues& job) {
    job.RainTableId.clear();
    job.RainDuration.clear();
    job.StormTableId.clear();
    job.MaintenanceCode.clear();
}

namespace {

std::size_t SlotIndex(const MaterialStore& store, int k) {
    if (k < 0 || k > MaterialStore::kMaterials) return 0;
    const int slot = store.MaterialOrder[static_cast<std::size_t>(k)];
    return slot < 0 || slot > MaterialStore::kMaterials ? 0 : static_cast<std::size_t>(slot);
}

}  // namespace

MaterialRecord& MaterialStore::Material(int k) { return MaterialRecords[SlotIndex(*this, k)]; }
const MaterialRecord& MaterialStore::Material(int k) const { return MaterialRecords[SlotIndex(*this, k)]; }

int MaterialStore::NumberAsRead(int k) const {
    if (k < 1 || k > MaterialCount) return 0;
    return ReadAs[SlotIndex(*this, k)];
}

bool MaterialStore::AddMaterial() {
    if (MaterialCount >= kMaxMaterials) return false;
    // A negative count is taken as no material, so the first one added is number 1.
    MaterialCount = MaterialCount < 0 ? 1 : MaterialCount + 1;
    // A material deleted earlier never comes back under the new number.
    Material(MaterialCount) = MaterialRecord{};
    // The slot may still carry the number of a material read from the block; 0 keeps NumberAsRead
    // from tying the new material to that one.
    ReadAs[SlotIndex(*this, MaterialCount)] = 0;
    return true;
}

bool MaterialStore::InsertMaterial(int n) {
    const int c = MaterialCount;
    if (c >= kMaxMaterials || n < 1 || n > c + 1) return false;
    auto order = [this](int i) -> int& { return MaterialOrder[static_cast<std::size_t>(i)]; };
    // The spare slot just past the count is moved to place n. With three materials in slots 1, 2,
    // 3 and slot 4 spare, inserting at 2 gives the order 1, 4, 2, 3.
    const int t = order(c + 1);
    for (int i = c; i >= n; --i) order(i + 1) = order(i);
    order(n) = t;
    MaterialCount = c + 1;
    Material(n) = MaterialRecord{};
    ReadAs[SlotIndex(*this, n)] = 0;
    return true;
}

int MaterialStore::DeleteMaterial(int n) {
    const int c = MaterialCount;
    // With one material left, n is not looked at and the order needs no change: its slot already
    // stands first past a count of 0.
    if (c <= 1) {
        MaterialCount = 0;
        return 0;
    }
    if (n < 1 || n > c) return n < 1 ? 1 : c;
    auto order = [this](int i) -> int& { return MaterialOrder[static_cast<std::size_t>(i)]; };
    // The freed slot goes to the place just past the new count, where the next new material finds
    // it. Deleting 1 of slots 1, 2, 3 gives the order 2, 3, 1 with a count of 2.
    const int t = order(n);
    for (int i = n; i <= c - 1; ++i) order(i) = order(i + 1);
    order(c) = t;
    MaterialCount = c - 1;
    return n > c - 1 ? c - 1 : n;
}

}  // namespace korva
