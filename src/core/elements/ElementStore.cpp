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

void NoteRecordCut(ElementStore& elements, std::string_view held, std::string_view written, int from, int to) {
    // A record as the writers append it ends with its line end, which is no part of any field.
    if (written.ends_with('\n')) written.remove_suffix(1);
    if (written.ends_with('\r')) written.remove_suffix(1);
    const std::string_view value = FieldView(held, from, to);
    if (value.empty() || FieldView(written, from, to) == value) return;
    AddRecordCut(elements, held);
}

std::string_view LastRecordOf(std::string_view block, std::string_view keyword) {
    // The keyword where a line starts, with nothing else in columns 1-10, found by a search of
    // the block's bytes rather than line by line: most of a block's lines are rows of tables.
    if (keyword.empty()) return {};
    std::string_view last;
    for (std::size_t at = block.find(keyword); at != std::string_view::npos; at = block.find(keyword, at + 1)) {
        if (at > 0 && block[at - 1] != '\n') continue;
        std::size_t end = block.find('\n', at);
        if (end == std::string_view::npos) end = block.size();
        std::string_view line = block.substr(at, end - at);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (KeywordView(line) == keyword) last = line;
    }
    return last;
}

void NoteHeldValueCut(ElementStore& elements, std::string_view held, std::string_view written, int from, int to,
                      const std::string* box) {
    if (box && TrimView(*box) != FieldView(held, from, to)) return;
    NoteRecordCut(elements, held, written, from, to);
}

void NoteRecordReplaced(ElementStore& elements, std::string_view held) {
    if (!TrimView(held).empty()) AddRecordCut(elements, held);
}

void NoteValueLeftOut(ElementStore& elements, std::string_view choice, std::string_view label,
                      std::string_view typed, std::string_view read) {
    if (TrimView(typed).empty() || typed == read) return;
    std::vector<LeftOutValues>& groups = elements.ValuesLeftOut;
    auto group =
        std::find_if(groups.begin(), groups.end(), [choice](const LeftOutValues& g) { return g.choice == choice; });
    if (group == groups.end()) group = groups.insert(groups.end(), LeftOutValues{std::string(choice), {}});
    std::string value(TrimRight(label));
    value += ' ';
    value += typed;
    group->values.push_back(std::move(value));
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

bool MaterialStore::AddMaterial() {
    if (MaterialCount >= kMaxMaterials) return false;
    MaterialCount = MaterialCount < 0 ? 1 : MaterialCount + 1;
    // A material deleted earlier never comes back under the new number.
    Material(MaterialCount) = MaterialRecord{};
    return true;
}

bool MaterialStore::InsertMaterial(int n) {
    const int c = MaterialCount;
    if (c >= kMaxMaterials || n < 1 || n > c + 1) return false;
    auto order = [this](int i) -> int& { return MaterialOrder[static_cast<std::size_t>(i)]; };
    const int t = order(c + 1);
    for (int i = c; i >= n; --i) order(i + 1) = order(i);
    order(n) = t;
    MaterialCount = c + 1;
    Material(n) = MaterialRecord{};
    return true;
}

int MaterialStore::DeleteMaterial(int n) {
    const int c = MaterialCount;
    if (c <= 1) {
        MaterialCount = 0;
        return 0;
    }
    if (n < 1 || n > c) return n < 1 ? 1 : c;
    auto order = [this](int i) -> int& { return MaterialOrder[static_cast<std::size_t>(i)]; };
    const int t = order(n);
    for (int i = n; i <= c - 1; ++i) order(i) = order(i + 1);
    order(c) = t;
    MaterialCount = c - 1;
    return n > c - 1 ? c - 1 : n;
}

}  // namespace korva
