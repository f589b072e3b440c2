// The recent-project list of the main window's File menu: up to five directories, most recent
// first, kept in the settings section "ProjectHistory" between runs.
#pragma once

#include <string>
#include <vector>

namespace korva {

class SettingsStore;

class RecentProjects {
public:
    static constexpr int kMaxEntries = 5;

    // The entries in menu order; an entry may be empty (shown, but holding no directory).
    const std::vector<std::string>& Entries() const { return entries_; }
    // The menu caption of entry k (0-based): "&1 C:\Dams", ...
    std::string Caption(int k) const;

    // Puts a directory on top: an entry already in the list (the same folder in its clean
    // absolute form, letter case included) moves up, a new one pushes the fifth out.
    void Update(const std::string& directory);
    // Removes a directory and closes the gap.
    void Remove(const std::string& directory);

    // Fills the list from the settings ("n" and "Project1".."Projectn"); a count that is not a
    // whole number from 1 to 5 loads nothing.
    void Load(const SettingsStore& settings);
    // Writes the entries that hold a directory as "n" and "Project1".."Projectn".
    void Save(SettingsStore& settings) const;

private:
    std::vector<std::string> entries_;
};

}  // namespace korva
