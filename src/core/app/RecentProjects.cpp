/*
 * Keeps the recent directories in a vector, newest first, and moves them to and from the settings.
 * Update and Remove both find an entry by its clean absolute path, so different spellings of one
 * folder match. Load builds the list through Update, so stored duplicates collapse into one entry.
 */
#include "app/RecentProjects.h"

#include <charconv>

#include "files/FileIo.h"
#include "platform/SettingsStore.h"
#include "text/RecordText.h"

namespace korva {

namespace {

const char* kSection = "ProjectHistory";

// An entry holds the directory when both name one folder; an empty text holds none.
bool Holds(const std::string& entry, const std::string& directory) {
    return !entry.empty() && CleanAbsolutePath(entry) == CleanAbsolutePath(directory);
}

// The last entry that holds the directory, or -1.
int LastHolding(const std::vector<std::string>& entries, const std::string& directory) {
    int found = -1;
    for (int k = 0; k < static_cast<int>(entries.size()); ++k)
        if (Holds(entries[static_cast<std::size_t>(k)], directory)) found = k;
    return found;
}

}  // namespace

std::string RecentProjects::Caption(int k) const {
    if (k < 0 || k >= static_cast<int>(entries_.size())) return {};
    return "&" + std::to_string(k + 1) + " " + entries_[static_cast<std::size_t>(k)];
}

void RecentProjects::Update(const std::string& directory) {
    // The last entry holding the directory goes; an empty text never matches an entry.
    const int found = LastHolding(entries_, directory);
    // Only a new directory can push one out. With A B C D E in the list, C gives C A B D E, while
    // F gives F A B C D.
    if (found >= 0) {
        entries_.erase(entries_.begin() + found);
    } else if (static_cast<int>(entries_.size()) == kMaxEntries) {
        entries_.pop_back();
    }
    entries_.insert(entries_.begin(), directory);
}

void RecentProjects::Remove(const std::string& directory) {
    const int found = LastHolding(entries_, directory);
    if (found >= 0) entries_.erase(entries_.begin() + found);
}

void RecentProjects::Load(const SettingsStore& settings) {
    entries_.clear();
    std::string countText = Trim(settings.Get(kSection, "n", "0"));
    int n = 0;
    auto res = std::from_chars(countText.data(), countText.data() + countText.size(), n);
    // The whole trimmed text must be a number: "3x" stops at the x and leaves the list empty.
    if (res.ec != std::errc() || res.ptr != countText.data() + countText.size()) return;
    if (n <= 0 || n > kMaxEntries) return;
    std::vector<std::string> texts;
    for (int k = 1; k <= n; ++k) texts.push_back(settings.Get(kSection, "Project" + std::to_string(k), ""));
    // Update puts each directory on top, so the texts are added from the last to the first and
    // Project1 ends up first.
    for (int k = n - 1; k >= 0; --k) Update(texts[static_cast<std::size_t>(k)]);
}

void RecentProjects::Save(SettingsStore& settings) const {
    int j = 0;
    for (const std::string& e : entries_)
        if (!e.empty()) ++j;
    settings.Set(kSection, "n", std::to_string(j));
    j = 0;
    // Empty entries are skipped without using up a number, so the names run from Project1 to the
    // count in "n" without a gap.
    for (const std::string& e : entries_)
        if (!e.empty()) settings.Set(kSection, "Project" + std::to_string(++j), e);
}

}  // namespace korva
