#include "runs/BuildFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>

#include "Session.h"
#include "files/FileIo.h"
#include "files/TextLines.h"
#include "network/ResultViews.h"
#include "runs/OutputFiling.h"
#include "runs/RunPaths.h"
#include "runs/SummaryStore.h"
#include "text/PathText.h"
#include "text/RecordText.h"

namespace fs = std::filesystem;

namespace korva {

namespace {

constexpr const char* kSimulatorDataFile = "ASFILE";

bool IsOpeningRecord(const std::string& line) {
    const std::string head = Trim(Columns(line, 1, 13));
    return head == "SAVMOV    101" || head == "SAVMOV    31";
}

// The record that ends an element: a closing framing record (its slot in columns 21-30) or the
// join that closes a bifurcation point of several branches (its slot in columns 11-20).
bool IsClosingRecord(const std::string& line) {
    return Keyword(line) == "SAVMOV" && !IsOpeningRecord(line) && !Field(line, 21, 30).empty();
}
bool IsIndexedJoin(const std::string& line) { return Keyword(line) == "ADDMOV" && !Field(line, 11, 20).empty(); }

// The values of a BTMWIDTH or ASCREST record: its non-empty fields from column 21 on.
void TakeAlternativeValues(const std::string& line, std::vector<std::string>& values, std::string& lead) {
    lead = Field(line, 11, 20);
    for (int column = 21; column <= 61; column += 10) {
        if (!Reaches(line, column)) break;
        std::string value = Field(line, column, column + 9);
        if (!value.empty()) values.push_back(std::move(value));
    }
}

bool IsRealFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(path, ec));
}

bool SameFolder(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

bool IsRunOutputExtension(std::string_view extension, bool withMessageFile) {
    if (withMessageFile && EqualsNoCase(extension, "err")) return true;
    for (const std::string& e : RunOutputExtensions())
        if (EqualsNoCase(extension, e)) return true;
    return false;
}

// The files that runs put into a control file's folder: per-element files, the alternatives'
// control files ("a.kcf") and their outputs ("a.out", "a.err", ...) and the ASFILE copy.
bool IsRunFolderFile(const std::string& name) {
    if (IsElementHydrographName(name) || IsElementListingName(name) || EqualsNoCase(name, kSimulatorDataFile))
        return true;
    if (name.size() < 3 || name[1] != '.') return false;
    const char letter = name[0];
    if (!((letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z'))) return false;
    const std::string_view extension = std::string_view(name).substr(2);
    return EqualsNoCase(extension, "kcf") || IsRunOutputExtension(extension, true);
}

bool IsLetterFolderName(const std::string& name) {
    return name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'));
}

// The letter of an alternative's file ("a.kcf", "B.out") in lower case; 0 for any other name.
char AlternativeOf(const std::string& name) {
    if (name.size() < 3 || name[1] != '.' || !std::isalpha(static_cast<unsigned char>(name[0]))) return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
}

// The files runs put into a control file's run folder (`IsRunFolderFile`, and the per-element
// files of the alternatives' folders a, b, ...): those no alternative owns, and each
// alternative's by its letter in lower case, its own files and then its folder's, the folder
// last (it goes only when nothing else is left in it). Links are left out, and so are the files
// of the alternatives whose letters `kept` holds. Each list is in name order, so that what is
// left alone is named in an order the user can follow.
struct RunFolderFiles {
    std::vector<std::string> shared;
    std::map<char, std::vector<std::string>> alternatives;
};

RunFolderFiles ListRunFolder(const std::string& folder, const std::string& kept = {}) {
    auto isKept = [&kept](const std::string& name) {
        if (name.empty()) return false;
        const bool alternativeFile = name.size() == 1 || (name.size() > 2 && name[1] == '.');
        return alternativeFile && kept.find(static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])))) !=
                                      std::string::npos;
    };
    std::vector<std::string> runFiles;
    std::vector<fs::path> letterFolders;
    for (const FolderEntry& entry : ListFolder(folder)) {
        const std::string& name = entry.name;
        if (isKept(name)) continue;
        if (entry.type == fs::file_type::regular && (IsRunFolderFile(name) || TemporaryFileTarget(name)))
            runFiles.push_back(JoinPath(folder, name));
        if (entry.type == fs::file_type::directory && IsLetterFolderName(name))
            letterFolders.push_back(fs::path(JoinPath(folder, name)));
    }
    RunFolderFiles found;
    std::sort(runFiles.begin(), runFiles.end());
    for (std::string& path : runFiles) {
        const std::string name = fs::path(path).filename().string();
        const char letter = TemporaryFileTarget(name) ? 0 : AlternativeOf(name);
        (letter ? found.alternatives[letter] : found.shared).push_back(std::move(path));
    }
    std::sort(letterFolders.begin(), letterFolders.end());
    for (const fs::path& sub : letterFolders) {
        std::vector<std::string> elementFiles;
        for (const FolderEntry& entry : ListFolder(sub.string())) {
            if ((IsElementHydrographName(entry.name) || IsElementListingName(entry.name)) &&
                entry.type == fs::file_type::regular)
                elementFiles.push_back(JoinPath(sub.string(), entry.name));
        }
        std::sort(elementFiles.begin(), elementFiles.end());
        std::vector<std::string>& list =
            found.alternatives[static_cast<char>(std::tolower(static_cast<unsigned char>(sub.filename().string()[0])))];
        list.insert(list.end(), elementFiles.begin(), elementFiles.end());
        list.push_back(sub.string());
    }
    return found;
}

// Removes the files `ListRunFolder` lists: the run files of a folder, and the per-element files
// of its alternatives' folders, which go when nothing else is left in them. A build that writes
// the folder's files anew sets aside (`ProjectFiles::SetAside`) the files of the folder itself.
enum class Clearing { Remove, SetAside };
void ClearRunFolder(ProjectFiles& files, const std::string& folder, const std::string& kept = {},
                    Clearing clearing = Clearing::Remove) {
    const RunFolderFiles found = ListRunFolder(folder, kept);
    for (const std::string& path : found.shared)
        clearing == Clearing::SetAside ? files.SetAside(path) : files.Remove(path);
    for (const auto& [letter, paths] : found.alternatives)
        for (const std::string& path : paths)
            files.Remove(path);
}

// The outputs of runs of base name `base` in a folder (its base name, "." and an output
// extension, the message file's not among them), regular files only, in name order.
std::vector<std::string> RunOutputsIn(const std::string& folder, const std::string& base) {
    std::vector<std::string> found;
    for (const FolderEntry& entry : ListFolder(folder)) {
        const std::string& file = entry.name;
        if (file.size() > base.size() + 1 && EqualsNoCase(file.substr(0, base.size() + 1), base + ".") &&
            IsRunOutputExtension(std::string_view(file).substr(base.size() + 1), false) &&
            entry.type == fs::file_type::regular)
            found.push_back(JoinPath(folder, file));
    }
    std::sort(found.begin(), found.end());
    return found;
}

// What earlier runs of a control file left (`DeleteRunOutputs`), removed while a build of its
// alternatives goes rather than before it: the files of the run folder that no alternative owns
// and the first alternative's go at once, each later alternative's while the one before it runs,
// and the rest (a single run's outputs beside the control file, the alternatives this build has
// no more) while the first runs. An alternative's earlier files are gone before its control file
// is written; what a build that ends early leaves of them goes as it ends.
class EarlierRuns {
public:
    EarlierRuns(Session& session, ProjectFiles& files, const std::string& base, int runs)
        : files_(files), runs_(static_cast<std::size_t>(runs)) {
        rest_ = RunOutputsIn(session.project.ProjectDir, base);
        const std::string runFolder = JoinPath(session.project.ProjectDir, base);
        if (!IsRealFolder(runFolder) || SameFolder(runFolder, session.project.ProjectDir)) return;
        RunFolderFiles found = ListRunFolder(runFolder);
        for (const std::string& path : found.shared)
            files_.Remove(path);
        for (auto& [letter, paths] : found.alternatives) {
            const auto run = static_cast<std::size_t>(letter - 'a');
            if (run < runs_) {
                byRun_[run] = std::move(paths);
            } else {
                rest_.insert(rest_.end(), paths.begin(), paths.end());
            }
        }
        RemoveNow(0);
    }
    EarlierRuns(const EarlierRuns&) = delete;
    EarlierRuns& operator=(const EarlierRuns&) = delete;
    ~EarlierRuns() {
        while (!byRun_.empty())
            RemoveNow(byRun_.begin()->first);
        for (const std::string& path : rest_)
            files_.Remove(path);
    }

    // Run `run`'s earlier files (counted from 0) are gone once this returns.
    void Before(std::size_t run) {
        files_.FinishRemovals();
        RemoveNow(run);
    }
    // The next run's earlier files, and with the first run the rest, go while run `run` goes.
    void WhileRunning(std::size_t run) {
        if (auto next = byRun_.find(run + 1); next != byRun_.end()) {
            for (const std::string& path : next->second)
                files_.RemoveWhileWaiting(path);
            byRun_.erase(next);
        }
        if (run != 0) return;
        for (const std::string& path : rest_)
            files_.RemoveWhileWaiting(path);
        rest_.clear();
    }

private:
    void RemoveNow(std::size_t run) {
        auto found = byRun_.find(run);
        if (found == byRun_.end()) return;
        for (const std::string& path : found->second)
            files_.Remove(path);
        byRun_.erase(found);
    }

    ProjectFiles& files_;
    std::size_t runs_;
    std::map<std::size_t, std::vector<std::string>> byRun_;
    std::vector<std::string> rest_;
};

// Removes every file of the name, whatever the case of its letters; a link of the name stays.
void RemoveAnyCase(ProjectFiles& files, const std::string& path) {
    const fs::path target(path);
    const std::string name = target.filename().string();
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::vector<std::string> found;
    for (const FolderEntry& entry : ListFolder(folder.string()))
        if (EqualsNoCase(entry.name, name) && entry.type != fs::file_type::symlink)
            found.push_back((folder / entry.name).string());
    for (const std::string& file : found)
        files.Remove(file);
}

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shows the strip while the runs go and hides it however the build ends.
class ProgressStrip {
public:
    ProgressStrip(Session& session, int runs) : session_(session), runs_(runs) {
        session_.progress().Show();
        session_.progress().SetRange(runs_, 0);
    }
    ~ProgressStrip() { session_.progress().Hide(); }
    void RunDone(int done) { session_.progress().SetRange(runs_, done); }

private:
    Session& session_;
    int runs_;
};

std::string SimulatorNote(const Session& session, const SimulatorRun& run) {
    if (!run.outcome.started)
        return "\r\n\r\nThe simulator " + session.runs.SimulatorProgram + " could not be started.";
    if (run.outcome.exitCode < 0) return "\r\n\r\nThe simulator ended with the exit code " + std::to_string(run.outcome.exitCode) + ".";
    return {};
}

// A run that cannot be counted: its summary values go, so that neither this build nor a later
// loading of the summary takes it for a good run.
void DiscardRun(ProjectFiles& files, const std::string& controlFile) {
    RemoveAnyCase(files, RunOutputPath(controlFile, "dis"));
}

// After a failed build the store lets go of the runs whose summary values are gone (the build
// removed them before it ran, or took them back), so that no window shows them as results.
void DropRunsWithoutValues(Session& session, BuildListener* listener) {
    auto& rows = session.runs.summary.rows;
    const auto gone = std::remove_if(rows.begin(), rows.end(), [&session](const SummaryRun& run) {
        const std::string dis = RunFilePath(session.project.ProjectDir, run.name, "dis");
        return dis.empty() || !FileExistsNoCase(dis);
    });
    if (gone == rows.end()) return;
    rows.erase(gone, rows.end());
    if (listener) listener->RunDropped();
}

// The rewrites the run type asks for; why one could not write its file, or "".
std::string RewriteOutputs(ProjectFiles& files, const std::string& controlFile,
                           const OutletValues& outlet) {
    std::string error;
    if (outlet.auxSpillwayOnly) error = StripFalseStructureOutput(files, controlFile);
    if (error.empty() && outlet.singleEvent) error = MarkSingleEventSummary(files, controlFile);
    return error;
}

// A rewrite could not write its file: the message, and the run's filed files and what it left
// beside the control file (its summary values among them) go.
void RewriteFailed(Session& session, ProjectFiles& files, const SimulatorRun& run,
                   const std::string& controlFile, const std::string& error) {
    session.messages().Warn("Error Message", "Parse Output File Error: " + error);
    for (const std::string& path : run.filed)
        files.Remove(path);
    if (!run.madeFolder.empty()) files.Remove(run.madeFolder);  // only when nothing else is in it
    RemoveSimulatorOutputs(files, controlFile);
    DiscardRun(files, controlFile);
}

// One run and what follows it up to the summary row; false when the run left no summary values
// or its filing failed (after the message).
bool RunAndAddRow(Session& session, ProjectFiles& files, const std::string& controlFile,
                  const std::string& rowName, const std::string& shownName,
                  const OutletValues& outlet, bool rewritesBeforeRow, BuildListener* listener,
                  SimulatorRun& run) {
    run = RunSimulator(session, files, controlFile);
    if (!run.error.empty()) {
        DiscardRun(files, controlFile);
        throw Failure(run.error);
    }
    if (run.writeFailed) {
        DiscardRun(files, controlFile);
        return false;
    }
    if (rewritesBeforeRow) {
        const std::string error = RewriteOutputs(files, controlFile, outlet);
        if (!error.empty()) {
            RewriteFailed(session, files, run, controlFile, error);
            return false;
        }
    }
    const std::string dis = FindRunOutput(controlFile, "dis");
    std::error_code ec;
    if (run.outcome.exitCode < 0 || !fs::is_regular_file(dis, ec)) {
        session.messages().Warn("Error Message",
                                "Unable to build the summary file for " + shownName + "." + SimulatorNote(session, run));
        DiscardRun(files, controlFile);
        return false;
    }
    const int row = AddSummaryRow(session.runs.summary, dis, rowName);
    if (row < 0) throw Failure("the summary values " + dis + " cannot be read.");
    if (listener) listener->RunAdded(row);
    return true;
}

// A copy of the simulator's data file beside a control file, for its run only. It goes again
// after a good run, so it is written without waiting for the disk; a run that fails leaves it,
// and it then reaches the disk with what the build filed.
class RunDataFile {
public:
    RunDataFile(ProjectFiles& files, const std::string& source, const std::string& path)
        : files_(files), path_(path) {
        auto bytes = ReadFileBytes(source);
        std::string error;
        if (!bytes || !files.WriteForRun(path, *bytes, &error))
            throw Failure("the simulator's data file cannot be copied to " + path + ". " + error);
    }
    RunDataFile(const RunDataFile&) = delete;
    RunDataFile& operator=(const RunDataFile&) = delete;
    ~RunDataFile() {
        if (!removed_) files_.KeepOnDisk(path_);
    }
    void Remove() {
        files_.Remove(path_);
        removed_ = true;
    }

private:
    ProjectFiles& files_;
    std::string path_;
    bool removed_ = false;
};

void CopyDataFile(ProjectFiles& files, const std::string& source, const std::string& target) {
    auto bytes = ReadFileBytes(source);
    std::string error;
    if (!bytes || !files.Write(target, *bytes, &error))
        throw Failure("the simulator's data file cannot be copied to " + target + ". " + error);
}

bool BuildChecked(Session& session, ProjectFiles& files, const std::string& path,
                  BuildListener* listener) {
    const std::string base = StripExtension(FileNamePart(path));
    auto bytes = ReadFileBytes(path);
    if (!bytes) throw Failure("the file cannot be read.");
    const std::vector<std::string> lines = SplitLines(*bytes);
    const OutletValues outlet = ReadOutletValues(lines);
    if (!outlet.problem.empty()) throw Failure(outlet.problem);
    const auto dataFile = ResolveNoCase(JoinPath(session.installDir, kSimulatorDataFile));
    if (!dataFile || !fs::is_regular_file(*dataFile))
        throw Failure("the simulator's data file ASFILE is not in " + session.installDir + ".");

    const std::string folder = RunOutputFolder(path);
    std::error_code ec;
    const fs::file_status folderStatus = fs::symlink_status(folder, ec);
    if (fs::exists(folderStatus) && !fs::is_directory(folderStatus))
        throw Failure("\"" + folder + "\" is in the way of the run's folder.");
    const bool folderThere = fs::is_directory(folderStatus);

    SimulatorRun run;
    if (outlet.HasAlternatives()) {
        const int crests = outlet.CrestCount();
        const int widths = outlet.WidthCount();
        ProgressStrip strip(session, crests * widths);
        EarlierRuns earlier(session, files, base, crests * widths);
        if (std::string error; !IsRealFolder(folder) && !files.MakeFolder(folder, &error))
            throw Failure(error);
        CopyDataFile(files, *dataFile, JoinPath(folder, kSimulatorDataFile));
        const std::string folderName = FileNamePart(folder);
        for (int i = 1; i <= crests; ++i) {
            for (int j = 1; j <= widths; ++j) {
                const auto index = static_cast<std::size_t>((i - 1) * widths + (j - 1));
                const std::string letter(1, AlternativeLetter(outlet, i, j));
                const std::string alternative = JoinPath(folder, letter + ".kcf");
                earlier.Before(index);
                std::string error;
                if (!files.Write(alternative, AlternativeText(lines, outlet, i, j), &error))
                    throw Failure("the alternative " + alternative + " cannot be written. " + error);
                earlier.WhileRunning(index);
                if (!RunAndAddRow(session, files, alternative, folderName + "\\" + letter, letter,
                                  outlet, true, listener, run))
                    return false;
                strip.RunDone((i - 1) * widths + j);
            }
        }
    } else {
        ProgressStrip strip(session, 1);
        // A build that ends early leaves no earlier file set aside, and no folder of none.
        struct Cleared {
            ProjectFiles& files;
            std::string folder;
            bool built = false;
            ~Cleared() {
                if (built || folder.empty()) return;
                files.ReleaseSpares();
                files.Remove(folder);  // only when nothing else is in it
            }
        } cleared{files, {}};
        if (folderThere && !SameFolder(folder, session.project.ProjectDir)) {
            // The earlier run's files go before the simulator starts: a single run is short, and
            // removing them beside it slowed the run by more than their removal takes. Those of
            // the folder itself are set aside for this run's files to be written over.
            cleared.folder = folder;
            ClearRunFolder(files, folder, {}, Clearing::SetAside);
            // It goes only when nothing else is in it: not while it holds what was set aside.
            if (!files.HoldsSpareIn(folder)) files.Remove(folder);
        }
        RemoveAnyCase(files, RunOutputPath(path, "dis"));
        const std::string besideFile = JoinPath(ParentDirectory(path), kSimulatorDataFile);
        std::optional<RunDataFile> copy;
        if (!ResolveNoCase(besideFile)) copy.emplace(files, *dataFile, besideFile);
        if (!RunAndAddRow(session, files, path, base, base, outlet, false, listener, run))
            return false;
        if (copy) copy->Remove();
        const std::string error = RewriteOutputs(files, path, outlet);
        if (!error.empty()) {
            RewriteFailed(session, files, run, path, error);
            return false;
        }
        strip.RunDone(1);
        cleared.built = true;
    }

    // Every file the runs filed is on the disk before the summary names the runs.
    const std::string summaryFile = JoinPath(session.project.ProjectDir, kSummaryFileName);
    if (std::string error; !SaveSummary(session, ResolveNoCase(summaryFile).value_or(summaryFile), &files, &error))
        throw Failure(std::string(kSummaryFileName) + " cannot be written. " + error);
    LoadSummary(session);
    if (listener) listener->SummaryReloaded();

    const std::string& current = session.project.CurrentControlFile;
    if (!Trim(current).empty() &&
        (SameFolder(current, path) || EqualsNoCase(StripExtension(current), StripExtension(path))))
        ExtractBW(session, session.network.RootIndex);
    return true;
}

}  // namespace

OutletValues ReadOutletValues(const std::vector<std::string>& lines) {
    OutletValues outlet;
    std::size_t end = lines.size();
    bool framed = false;
    std::size_t lastOpening = 0;
    bool opened = false;
    std::size_t lastEnd = 0;
    bool closedByJoin = false;
    bool closed = false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string& line = lines[k];
        const std::string head = Columns(line, 1, 5);
        if (head == "KORVA" || head == "PRUXO") {
            outlet.auxSpillwayOnly = Columns(line, 71, 71) == "L";
            outlet.singleEvent = Columns(line, 71, 71) == "F" || Columns(line, 72, 72) == "8";
        }
        if (Keyword(line) == "ENDJOB") {
            end = k;
            break;
        }
        if (IsOpeningRecord(line)) {
            lastOpening = k;
            opened = framed = true;
        } else if (IsClosingRecord(line) || IsIndexedJoin(line)) {
            lastEnd = k;
            closedByJoin = IsIndexedJoin(line);
            closed = framed = true;
        }
    }
    if (!framed) {
        // A file of the older layout holds one element: all of it.
        outlet.blockBegin = 0;
        outlet.blockEnd = end;
    } else if (opened && (!closed || lastOpening > lastEnd)) {
        outlet.blockBegin = lastOpening + 1;
        outlet.blockEnd = end;
    } else if (closedByJoin || !opened) {
        // The root is a bifurcation point of several branches: it has no records of its own.
        outlet.blockBegin = outlet.blockEnd = lastEnd;
    } else {
        outlet.blockBegin = lastOpening + 1;
        outlet.blockEnd = lastEnd;
    }
    for (std::size_t k = outlet.blockBegin; k < outlet.blockEnd; ++k)
        if (Trim(Columns(lines[k], 1, 9)) == "STRUCTURE") outlet.isStructure = true;
    if (!outlet.isStructure) return outlet;
    int widthRecords = 0;
    int crestRecords = 0;
    for (std::size_t k = outlet.blockBegin; k < outlet.blockEnd; ++k) {
        const std::string keyword = Keyword(lines[k]);
        if (keyword == "BTMWIDTH") {
            ++widthRecords;
            TakeAlternativeValues(lines[k], outlet.bottomWidths, outlet.widthLead);
        } else if (keyword == "ASCREST") {
            ++crestRecords;
            TakeAlternativeValues(lines[k], outlet.crests, outlet.crestLead);
        }
    }
    if (crestRecords > 1) {
        outlet.problem = "the outlet structure holds more than one ASCREST record, so its crests are not clear.";
    } else if (widthRecords > 1) {
        outlet.problem = "the outlet structure holds more than one BTMWIDTH record, so its bottom widths are not clear.";
    }
    return outlet;
}

char AlternativeLetter(const OutletValues& outlet, int crest, int width) {
    return static_cast<char>('a' + (crest - 1) * outlet.WidthCount() + (width - 1));
}

std::string AlternativeText(const std::vector<std::string>& lines, const OutletValues& outlet, int crest, int width) {
    const bool severalCrests = outlet.CrestCount() > 1;
    const bool severalWidths = outlet.WidthCount() > 1;
    const std::string crestValue = severalCrests            ? outlet.crests[static_cast<std::size_t>(crest - 1)]
                                   : outlet.crests.empty() ? std::string()
                                                            : outlet.crests.front();
    std::string text;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        std::string line = lines[k];
        if (k >= outlet.blockBegin && k < outlet.blockEnd) {
            const std::string keyword = Keyword(line);
            if (keyword == "BTMWIDTH" && severalWidths) {
                line = LeftJustify("BTMWIDTH", 10) + LeftJustify(outlet.widthLead, 10) +
                       outlet.bottomWidths[static_cast<std::size_t>(width - 1)];
            } else if (keyword == "ASCREST" && severalCrests) {
                line = LeftJustify("ASCREST", 10) + LeftJustify(outlet.crestLead, 10) + crestValue;
            } else if (keyword == "POOLDATA" && line.size() >= 71 && Columns(line, 71, 72) == "NH") {
                line = LeftJustify(Columns(line, 1, 30), 30) + LeftJustify(crestValue, 10) + ColumnsFrom(line, 41);
            }
        }
        text += line;
        text += LineEnd;
    }
    return text;
}

bool BuildFile(Session& session, const std::string& controlFile, BuildListener* listener) {
    const std::string name = FileNamePart(controlFile);
    const std::string base = StripExtension(name);
    std::error_code ec;
    if (!IsValidRunName(base) || StripExtension(name) == Trim(name) || !fs::is_regular_file(controlFile, ec)) {
        session.messages().Warn("Error Message", "Invalid Filename");
        return false;
    }
    if (!ControlFileInProject(session.project.ProjectDir, controlFile)) {
        session.messages().Warn("Warning", "First, you must import the file into the current KORVA project directory.");
        return false;
    }
    // What the build files reaches the disk in one go, once the runs are over: a wait for the
    // disk for every file would cost a build of many alternatives more than its runs.
    ProjectFiles files(session.project.ProjectDir);
    files.PutOffFlushes();
    bool built = false;
    try {
        built = BuildChecked(session, files, controlFile, listener);
    } catch (const std::exception& failure) {
        session.messages().Warn("Error Message", "Unable to build " + name + ": " + failure.what());
    }
    // Whatever the build put off to be removed is gone before the store looks for the runs'
    // values and the user is told what was left alone.
    files.FinishRemovals();
    if (!built) DropRunsWithoutValues(session, listener);
    ReportLeftAlone(session, files);
    return built;
}

void DeleteRunOutputs(Session& session, const std::string& name, const std::vector<std::string>& keptRuns) {
    ProjectFiles files(session.project.ProjectDir);
    DeleteRunOutputs(session, files, name, keptRuns);
    ReportLeftAlone(session, files);
}

void DeleteRunOutputs(Session& session, ProjectFiles& files, const std::string& name,
                      const std::vector<std::string>& keptRuns) {
    if (!IsValidRunName(name)) return;
    std::string folder = session.project.ProjectDir;
    std::string base = name;
    if (name.size() >= 3 && (name[name.size() - 2] == '\\' || name[name.size() - 2] == '/')) {
        folder = JoinPath(folder, name.substr(0, name.size() - 2));
        base = name.substr(name.size() - 1);
    }
    for (const std::string& path : RunOutputsIn(folder, base))
        files.Remove(path);
    // The letters of the kept alternatives of this run's folder.
    std::string keptLetters;
    for (const std::string& kept : keptRuns) {
        if (kept.size() == name.size() + 2 && IsValidRunName(kept) && (kept[name.size()] == '\\' || kept[name.size()] == '/') &&
            EqualsNoCase(kept.substr(0, name.size()), name))
            keptLetters += static_cast<char>(std::tolower(static_cast<unsigned char>(kept.back())));
    }
    const std::string runFolder = JoinPath(folder, base);
    if (IsRealFolder(runFolder) && !SameFolder(runFolder, session.project.ProjectDir))
        ClearRunFolder(files, runFolder, keptLetters);
}

std::string ExtensionOf(std::string_view name) {
    const std::size_t dot = name.find('.');
    return dot == std::string_view::npos ? std::string() : std::string(name.substr(dot + 1));
}

}  // namespace korva
