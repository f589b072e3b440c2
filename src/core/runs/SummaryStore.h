// The summary store: the 47 key results of every run the project knows, which fields the
// summary table shows and in which order, and the project's summary file SUMMARY.IDE that
// keeps the field choice and the list of runs. The values are always read again from each
// run's summary-values file (extension "dis", one value per line, line k + 1 holding field k).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

class ProjectFiles;
class Session;

inline constexpr int kSummaryFieldCount = 47;
inline constexpr const char* kSummaryFileName = "SUMMARY.IDE";
// The widest value a run's summary field keeps (wider than any value the table shows) and the
// longest run name read (longer than any file name can be, so that a name cut there names no
// run).
inline constexpr std::size_t kSummaryValueWidth = 24;
inline constexpr std::size_t kRunNameWidth = 260;

// The display names of the 47 fields, index 0 to 46.
const std::array<const char*, kSummaryFieldCount>& SummaryFieldNames();

struct SummaryRun {
    // The run's control file relative to the project directory, without extension: "dam1",
    // or "dam1\c" for the third alternative of dam1.
    std::string name;
    // The text of each field as read from the run's summary-values file ("N/A" where a field
    // does not apply).
    std::array<std::string, kSummaryFieldCount> values;
};

struct SummaryStore {
    std::array<bool, kSummaryFieldCount> SummaryFieldSelected{};
    // The shown fields in display order (0-based field indices).
    std::vector<int> SummaryFieldOrder;
    std::vector<SummaryRun> rows;
    // Table orientation: "1" one column per field, "2" one row per field.
    std::string SummaryOrderSetting = "1";

    int SummarySelectedCount() const { return static_cast<int>(SummaryFieldOrder.size()); }
    int SummaryRowCount() const { return static_cast<int>(rows.size()); }
};

// True for a run name that can only name a run of this project: a control file's base name
// (no separator, not "." or ".."), alone or followed by "\" or "/" and one letter.
bool IsValidRunName(std::string_view name);

// The file of a run's output: the project directory, the run name (its "\" taken as a folder
// separator) and the extension; found without regard to case. "" for an invalid run name.
std::string RunFilePath(const std::string& projectDir, const std::string& runName, std::string_view extension);

// Adds the run when the store does not hold its name (compared without regard to case), or
// refreshes its row, reading the summary-values file's values into fields 0, 1, 2, ... until 47
// are read or the file ends. Returns the row index, or -1 when the file cannot be read (the
// store is then unchanged).
int AddSummaryRow(SummaryStore& store, const std::string& disPath, const std::string& name);

// Rebuilds the store from the project's SUMMARY.IDE and the runs' summary-values files; the
// table orientation comes from the settings, also when the file cannot be read. A run whose
// file is missing, or whose name cannot name a run of the project, or that the file names
// again, is dropped and SUMMARY.IDE is rewritten without it; the reading stops once every run
// whose values exist is loaded. Values keep at most kSummaryValueWidth characters. Any other
// failure shows "Unable to load Summary File" and leaves the runs read so far; returns false.
bool LoadSummary(Session& session);

// Writes the field choice and the run names in the SUMMARY.IDE layout (through a temporary
// file) and stores the table orientation in the settings. False when the file cannot be
// written. A build passes its own files (`filing`, whose flushes are put off): the summary then
// reaches its name only once every file the build filed is on the disk, and `error` says why
// when that fails.
bool SaveSummary(Session& session, const std::string& path, ProjectFiles* filing = nullptr,
                 std::string* error = nullptr);

// The number of errors of a run: line 46 of its summary-values file as a whole number (a half
// rounded to the even neighbour); 1 when the file, the line or the number cannot be read.
int ReadResultLine46(const std::string& path);

}  // namespace korva
