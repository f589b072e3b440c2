/*
 * Moves summary fields between an available and a selected list, and carries the result to and
 * from selection files and the summary store. Read rebuilds both lists by taking each index it
 * reads out of the available list, and Insert and Remove keep that exchange going, so a field is
 * never in both. The edits stay in the object until Apply copies them to the store and saves the
 * project's summary file. The orientation is the exception: Read and SetByColumn write it to the
 * store straight away, so Open has to note the old value first for Cancel to compare.
 */
#include "runs/SummaryFields.h"

#include <algorithm>

#include "Session.h"
#include "files/FileIo.h"
#include "runs/SummaryItems.h"
#include "runs/SummaryStore.h"
#include "text/PathText.h"

namespace korva {

namespace {

constexpr const char* kOrderSection = "SummaryFields";
constexpr const char* kOrderKey = "summaryOrder";

FileDialogRequest SelectionFileRequest(const Session& session) {
    FileDialogRequest r = FileDialogRequest::ForFiles("", "IDE Files (*.IDE)", "*.IDE");
    r.folder = session.project.ProjectDir;
    return r;
}

// An existing file is used under the case it has on disk; otherwise the standard name is returned,
// so that a save can create it.
std::string ProjectSummaryFile(const Session& session) {
    const std::string path = JoinPath(session.project.ProjectDir, kSummaryFileName);
    return ResolveNoCase(path).value_or(path);
}

}  // namespace

// Appends without clearing, so the callers empty the list first; otherwise fields would appear
// twice.
void SummaryFieldSelection::FillAvailableFields() {
    for (int i = 0; i < kSummaryFieldCount; ++i) available.push_back({i, false});
}

// Leaves exactly one entry chosen, or none in an empty list. The position is clamped, so callers
// may pass the index of an entry that has just been removed from the end.
void SummaryFieldSelection::ChooseAvailable(int position) {
    for (FieldEntry& e : available) e.selected = false;
    if (available.empty()) return;
    position = std::clamp(position, 0, static_cast<int>(available.size()) - 1);
    available[static_cast<std::size_t>(position)].selected = true;
}

bool SummaryFieldSelection::Open(Session& session) {
    // Must come before Read, which overwrites the store's orientation with the one from the
    // settings.
    openedOrder_ = session.runs.summary.SummaryOrderSetting;
    const bool read = Read(session, ProjectSummaryFile(session));
    if (!read) session.messages().Warn("Error Message", "Open File Error");
    return read;
}

bool SummaryFieldSelection::Read(Session& session, const std::string& path) {
    available.clear();
    selected.clear();
    selectedCurrent = -1;
    FillAvailableFields();
    // The orientation comes from the settings and not from the file, so it is set even when the
    // file turns out to be unreadable.
    order = session.settings().Get(kOrderSection, kOrderKey, "2");
    session.runs.summary.SummaryOrderSetting = order;
    bool ok = true;
    auto bytes = ReadFileBytes(ResolveNoCase(path).value_or(path));
    if (!bytes) {
        ok = false;
    } else {
        ItemReader reader(*bytes);
        double count = 0;
        // A fraction such as 2.5 differs from its integer part and is refused. Since no field can
        // be chosen twice, a count above the number of fields cannot be right either.
        if (reader.AtEnd() || !reader.Number(count) || count != static_cast<int>(count) || count < 1 ||
            count > kSummaryFieldCount) {
            ok = false;
        } else {
            for (int i = 0; i < static_cast<int>(count); ++i) {
                int k = 0;
                if (reader.AtEnd() || !ReadFieldIndex(reader, k)) {
                    ok = false;
                    break;
                }
                // This one search covers two errors: an index out of range was never in the list,
                // and a repeated one has already been taken out of it.
                auto at = std::find_if(available.begin(), available.end(), [k](const FieldEntry& e) { return e.field == k; });
                if (at == available.end()) {
                    ok = false;
                    break;
                }
                available.erase(at);
                selected.push_back({k, false});
            }
        }
    }
    // Runs after a failed read too, so that partly filled lists still have a valid current entry.
    ChooseAvailable(0);
    if (!selected.empty()) {
        selected.front().selected = true;
        selectedCurrent = 0;
    }
    return ok;
}

// Writes the count, then one field index per line in display order, then the run names in quotes.
// Read stops after the indices and does not look at the names.
bool SummaryFieldSelection::Write(Session& session, const std::string& path) const {
    std::string text = std::to_string(selected.size());
    text += LineEnd;
    for (const FieldEntry& e : selected) {
        text += std::to_string(e.field);
        text += LineEnd;
    }
    for (const SummaryRun& run : session.runs.summary.rows) {
        text += '"' + run.name + '"';
        text += LineEnd;
    }
    if (!WriteFileAtomic(path, text)) return false;
    // Reached only after the file has been written, so a failed save leaves the stored orientation
    // alone.
    session.settings().Set(kOrderSection, kOrderKey, session.runs.summary.SummaryOrderSetting);
    return true;
}

void SummaryFieldSelection::RemoveAll() {
    available.clear();
    selected.clear();
    selectedCurrent = -1;
    FillAvailableFields();
    ChooseAvailable(0);
}

// Selected [1, 2] with 1 current, and fields 5 and 7 chosen in Available, becomes [1, 5, 7, 2]:
// each inserted field becomes the current entry, and the next one goes below it.
void SummaryFieldSelection::Insert() {
    int lastRemoved = -1;
    // The index advances only past entries that stay, because erasing moves the next entry into
    // the same place.
    for (std::size_t i = 0; i < available.size();) {
        if (!available[i].selected) {
            ++i;
            continue;
        }
        const int field = available[i].field;
        available.erase(available.begin() + static_cast<std::ptrdiff_t>(i));
        lastRemoved = static_cast<int>(i);
        int at = 0;
        if (!selected.empty()) {
            at = std::clamp(selectedCurrent, -1, static_cast<int>(selected.size()) - 1) + 1;
            if (selectedCurrent >= 0 && selectedCurrent < static_cast<int>(selected.size()))
                selected[static_cast<std::size_t>(selectedCurrent)].selected = false;
        }
        selected.insert(selected.begin() + at, {field, true});
        selectedCurrent = at;
    }
    // Chooses the entry that moved into the last gap, or the new last entry when the gap was at
    // the end.
    if (lastRemoved >= 0) ChooseAvailable(lastRemoved);
}

void SummaryFieldSelection::Remove() {
    int lastRemoved = -1;
    for (std::size_t i = 0; i < selected.size();) {
        if (!selected[i].selected) {
            ++i;
            continue;
        }
        const int field = selected[i].field;
        selected.erase(selected.begin() + static_cast<std::ptrdiff_t>(i));
        lastRemoved = static_cast<int>(i);
        // Cleared for each returned field, so only the last one put back ends up chosen in
        // Available.
        for (FieldEntry& e : available) e.selected = false;
        // Inserting before the first index that is not smaller keeps Available in ascending order;
        // with 2 and 6 there, field 4 goes between them.
        auto place = std::find_if(available.begin(), available.end(), [field](const FieldEntry& e) { return e.field >= field; });
        available.insert(place, {field, true});
    }
    if (lastRemoved < 0) return;
    for (FieldEntry& e : selected) e.selected = false;
    if (selected.empty()) {
        selectedCurrent = -1;
        return;
    }
    // From [4, 9, 2] with 9 and 2 chosen, both are removed at index 1; only 4 is left, so the
    // current entry becomes 0.
    selectedCurrent = std::min(lastRemoved, static_cast<int>(selected.size()) - 1);
    selected[static_cast<std::size_t>(selectedCurrent)].selected = true;
}

void SummaryFieldSelection::SetByColumn(Session& session, bool byColumn) {
    order.assign(1, byColumn ? '1' : '2');
    session.runs.summary.SummaryOrderSetting = order;
}

bool SummaryFieldSelection::Apply(Session& session) const {
    SummaryStore& store = session.runs.summary;
    // Has to be worked out before the store is cleared below. The fields in `selected` are
    // distinct, so equal size and every field already shown mean the same set. A change from 3, 5
    // to 5, 3 alone therefore returns false.
    const bool sameSet =
        static_cast<int>(selected.size()) == store.SummarySelectedCount() &&
        std::all_of(selected.begin(), selected.end(),
                    [&store](const FieldEntry& e) { return store.SummaryFieldSelected[static_cast<std::size_t>(e.field)]; });
    store.SummaryFieldOrder.clear();
    store.SummaryFieldSelected.fill(false);
    for (const FieldEntry& e : selected) {
        store.SummaryFieldOrder.push_back(e.field);
        store.SummaryFieldSelected[static_cast<std::size_t>(e.field)] = true;
    }
    store.SummaryOrderSetting = order;
    SaveSummary(session, ProjectSummaryFile(session));
    return !sameSet;
}

bool SummaryFieldSelection::Cancel(const Session& session) const {
    return session.runs.summary.SummaryOrderSetting != openedOrder_;
}

void SummaryFieldSelection::OpenCommand(Session& session) {
    FileDialogRequest request = SelectionFileRequest(session);
    const std::string path = session.files().OpenFile(request);
    // An empty path ends the command before Read would empty the lists.
    if (Trim(path).empty()) return;
    if (!Read(session, path)) session.messages().Warn("Error Message", "Open File Error");
}

void SummaryFieldSelection::SaveAsCommand(Session& session) const {
    FileDialogRequest request = SelectionFileRequest(session);
    request.fileName = JoinPath(session.project.ProjectDir, "Summary.IDE");
    const std::string path = session.files().SaveFile(request);
    if (Trim(path).empty()) return;
    // The test ignores case, so a file whose name differs only in case also brings up the
    // question.
    if (FileExistsNoCase(path)) {
        const MessageAnswer answer = session.messages().Show(
            "Save As...", "Summary IDE file " + FileNamePart(path) + " already exists. Do you want to replace it?",
            MessageIcon::Exclamation, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) return;
    }
    Write(session, path);
}

}  // namespace korva
