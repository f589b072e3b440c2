#include "runs/OutputFiling.h"

#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "Session.h"
#include "files/FileIo.h"
#include "files/TextLines.h"
#include "runs/RunPaths.h"
#include "text/NumberText.h"
#include "text/PathText.h"
#include "text/RecordText.h"

namespace fs = std::filesystem;

namespace korva {

namespace {

const std::string kDashes(61, '-');

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += LineEnd;
    }
    return text;
}

bool Contains(const std::string& line, std::string_view part) { return line.find(part) != std::string::npos; }

// When a file was last written, to the nanosecond, as the system keeps it.
using WriteTime = std::pair<long long, long>;

WriteTime WrittenAt(const struct stat& status) {
    return {static_cast<long long>(status.st_mtim.tv_sec), status.st_mtim.tv_nsec};
}

// The regular files of a folder (links are never followed) whose names pass the test, with
// the times they were last written.
template <typename Test>
std::map<std::string, WriteTime> FilesIn(const std::string& folder, Test test) {
    std::map<std::string, WriteTime> found;
    for (const FolderEntry& entry : ListFolder(folder)) {
        // The name first: a run's folder holds many files, of which few pass, and looking at
        // a file costs a call to the system (one for what it is and when it was written).
        if (!test(entry.name)) continue;
        struct stat status;
        if (::lstat(JoinPath(folder, entry.name).c_str(), &status) == 0 && S_ISREG(status.st_mode))
            found[entry.name] = WrittenAt(status);
    }
    return found;
}

// A summary-values file rewritten line by line; nothing is written when the file has no
// line or the rewrite gives up (returns false). Returns why the file could not be written.
template <typename Rewrite>
std::string RewriteSummaryValues(ProjectFiles& files, const std::string& controlFile,
                                 Rewrite rewrite) {
    const std::string path = FindRunOutput(controlFile, "dis");
    auto bytes = ReadFileBytes(path);
    if (!bytes) return {};
    std::vector<std::string> lines = SplitLines(*bytes);
    if (lines.empty() || !rewrite(lines)) return {};
    std::string error;
    if (!files.Write(path, JoinLines(lines), &error)) return error;
    return {};
}

// True for a name the simulator writes beside the control file of base name `base`: the base
// name, "." and one of the output extensions, in any case.
bool IsSimulatorOutputName(const std::string& name, const std::string& base) {
    if (name.size() <= base.size() + 1 ||
        !EqualsNoCase(name.substr(0, base.size() + 1), base + "."))
        return false;
    const std::string extension = name.substr(base.size() + 1);
    for (const std::string& e : RunOutputExtensions())
        if (EqualsNoCase(extension, e)) return true;
    return false;
}

// A symbolic link, or a file that shares its contents with another name: writing it would
// change a file somewhere else. `written` gets the time a regular file of this name alone was
// last written.
bool WritesElsewhere(const std::string& path, fs::file_type type, WriteTime* written = nullptr) {
    if (type == fs::file_type::symlink) return true;
    if (type != fs::file_type::regular) return false;
    struct stat status;
    if (::lstat(path.c_str(), &status) != 0) return false;
    if (S_ISLNK(status.st_mode) || (S_ISREG(status.st_mode) && status.st_nlink > 1)) return true;
    if (written && S_ISREG(status.st_mode)) *written = WrittenAt(status);
    return false;
}

// `ClearRunOutputNames`, noting in `hydrographs` the hydrograph files left beside the control
// file, regular files each, with the times they were last written.
std::string ClearOutputNames(ProjectFiles& files, const std::string& controlFile,
                             std::map<std::string, WriteTime>* hydrographs);

// SplitOutputFile through the caller's files.
SplitListing SplitInto(Session& session, ProjectFiles& files, const std::string& controlFile,
                       const std::string& folder);

}  // namespace

void RemoveSimulatorOutputs(ProjectFiles& files, const std::string& controlFile) {
    const std::string base = FileNamePart(RunOutputFolder(controlFile));
    const std::string directory = ParentDirectory(controlFile);
    std::vector<std::string> doomed;
    for (const FolderEntry& entry : ListFolder(directory))
        if (IsSimulatorOutputName(entry.name, base) && entry.type == fs::file_type::regular)
            doomed.push_back(JoinPath(directory, entry.name));
    for (const std::string& path : doomed)
        files.Remove(path);
}

std::string ClearRunOutputNames(ProjectFiles& files, const std::string& controlFile) {
    return ClearOutputNames(files, controlFile, nullptr);
}

namespace {

std::string ClearOutputNames(ProjectFiles& files, const std::string& controlFile,
                             std::map<std::string, WriteTime>* hydrographs) {
    const std::string directory = ParentDirectory(controlFile);
    const std::string folder = RunOutputFolder(controlFile);
    const std::string base = FileNamePart(folder);
    std::vector<std::string> doomed;
    for (const FolderEntry& entry : ListFolder(directory)) {
        const bool hydrograph = IsElementHydrographName(entry.name);
        if (!hydrograph && !IsSimulatorOutputName(entry.name, base)) continue;
        const std::string path = JoinPath(directory, entry.name);
        WriteTime written{-1, -1};
        if (WritesElsewhere(path, entry.type, &written)) {
            doomed.push_back(path);
        } else if (hydrograph && hydrographs && written.first >= 0) {
            (*hydrographs)[entry.name] = written;
        }
    }
    std::error_code ignored;
    if (fs::is_directory(fs::symlink_status(folder, ignored))) {
        for (const FolderEntry& entry : ListFolder(folder)) {
            const std::string path = JoinPath(folder, entry.name);
            if ((IsElementHydrographName(entry.name) || IsElementListingName(entry.name)) &&
                WritesElsewhere(path, entry.type))
                doomed.push_back(path);
        }
    }
    for (const std::string& path : doomed) {
        if (files.Remove(path)) continue;
        const std::string outside = OutsideReason(files.Root(), path);
        return outside.empty() ? path +
                                     " cannot be removed, and the run would write through it "
                                     "into another file."
                               : path + ": " + outside + ".";
    }
    // With the links gone every name lies where its folder lies.
    for (const std::string& name :
         {RunOutputPath(controlFile, "out"), JoinPath(folder, ElementListingName(1))}) {
        const std::string outside = OutsideReason(files.Root(), name);
        if (!outside.empty()) return "the run would write " + name + ", but " + outside + ".";
    }
    return {};
}

}  // namespace

SimulatorRun RunSimulator(Session& session, ProjectFiles& files, const std::string& controlFile) {
    SimulatorRun run;
    // The hydrograph files beside the control file before the run, seen while the way is
    // cleared: only the ones this run writes or rewrites are filed.
    std::map<std::string, WriteTime> before;
    run.error = ClearOutputNames(files, controlFile, &before);
    if (!run.error.empty()) return run;
    const std::string directory = ParentDirectory(controlFile);
    ProcessRequest request;
    request.program = session.runs.SimulatorProgram;
    request.arguments = {controlFile};
    request.workingDirectory = session.project.ProjectDir;
    {
        // What was put off to be removed goes while the simulator runs, and is gone after it;
        // what was filed so far goes to the disk meanwhile.
        struct Removals {
            ProjectFiles& files;
            ~Removals() { files.FinishRemovals(); }
        } removals{files};
        files.StartWhileWaiting();
        run.outcome = session.processes().RunAndWait(request);
    }
    if (run.outcome.exitCode < 0) return run;

    // The hydrograph files this run wrote or rewrote beside the control file.
    std::vector<std::string> written;
    for (const auto& [name, time] :
         FilesIn(directory, [](const std::string& n) { return IsElementHydrographName(n); })) {
        auto old = before.find(name);
        if (old == before.end() || old->second != time) written.push_back(name);
    }
    const std::string folder = RunOutputFolder(controlFile);
    // What this run filed goes again when filing fails, so that no half of it is taken for a
    // run's results, and so does what the run left beside the control file and the folder the
    // filing made for it.
    auto undo = [&] {
        for (const std::string& path : run.filed)
            files.Remove(path);
        run.filed.clear();
        for (const std::string& name : written)
            files.Remove(JoinPath(directory, name));
        RemoveSimulatorOutputs(files, controlFile);
        if (!run.madeFolder.empty()) files.Remove(run.madeFolder);  // only when empty
        run.madeFolder.clear();
    };

    std::error_code ec;
    const fs::file_status status = fs::symlink_status(folder, ec);
    if (fs::is_directory(status)) {
        for (const auto& [name, time] : FilesIn(folder, [](const std::string& n) {
                 return IsElementHydrographName(n) || IsElementListingName(n);
             }))
            files.Remove(JoinPath(folder, name));
    } else if (fs::exists(status)) {
        run.error = "\"" + folder + "\" is not a folder, so the run's element files cannot be filed there.";
        undo();
        return run;
    } else if (std::string error; !files.MakeFolder(folder, &error)) {
        run.error = error;
        undo();
        return run;
    } else {
        run.madeFolder = folder;
    }
    session.runs.RunDirectory = directory;

    for (const std::string& name : written) {
        const std::string target = JoinPath(folder, name);
        std::string error;
        if (!files.Move(JoinPath(directory, name), target, &error)) {
            run.error = error;
            undo();
            return run;
        }
        run.filed.push_back(target);
    }
    const SplitListing split = SplitInto(session, files, controlFile, folder);
    for (const std::string& piece : split.pieces)
        run.filed.push_back(JoinPath(folder, piece));
    if (split.writeFailed) {
        run.writeFailed = true;
        undo();
    }
    return run;
}

SplitListing SplitOutputFile(Session& session, const std::string& controlFile,
                             const std::string& folder) {
    ProjectFiles files(session.project.ProjectDir);
    return SplitInto(session, files, controlFile, folder);
}

namespace {

SplitListing SplitInto(Session& session, ProjectFiles& files, const std::string& controlFile,
                       const std::string& folder) {
    SplitListing result;
    if (Trim(controlFile).empty()) return result;
    // The pieces by slot, and the slots in the order their pieces were made.
    std::map<int, std::string> pieces;
    std::vector<int> order;
    auto report = [&session](const std::string& reason) {
        session.messages().Warn("Error Message", "Parse Output File Error: " + reason);
    };
    // Writes the pieces; a piece that cannot be written takes the others with it, so that no
    // element is left without its piece while the rest look complete.
    auto writePieces = [&] {
        for (const auto& [slot, text] : pieces) {
            const std::string name = ElementListingName(slot);
            std::string error;
            if (!files.Write(JoinPath(folder, name), text, &error)) {
                for (const std::string& written : result.pieces)
                    files.Remove(JoinPath(folder, written));
                result.pieces.clear();
                result.writeFailed = true;
                report(error);
                return;
            }
            result.pieces.push_back(name);
        }
    };
    auto fail = [&](const std::string& reason) {
        report(reason);
        writePieces();
        return result;
    };
    auto slotOf = [](const std::string& text, int& slot) {
        double value = 0;
        if (!TryParseDouble(text, value) || value != std::floor(value) || value < 1 || value > kMaxElements)
            return false;
        slot = static_cast<int>(value);
        return true;
    };
    auto addPiece = [&](int slot, std::string text) {
        if (order.size() >= static_cast<std::size_t>(kMaxElements)) return false;
        pieces[slot] = std::move(text);
        order.push_back(slot);
        return true;
    };

    const std::string listing = FindRunOutput(controlFile, "out");
    auto bytes = ReadFileBytes(listing);
    if (!bytes) return fail("the listing " + listing + " cannot be read.");
    const std::vector<std::string> lines = SplitLines(*bytes);

    std::string echo;
    std::string segment;
    bool segmentOpen = false;
    bool echoEnded = false;
    std::size_t next = 0;
    for (; next < lines.size(); ++next) {
        const std::string line = TrimRight(lines[next]);
        echo += line;
        echo += LineEnd;
        if (line.size() <= 5) continue;
        const std::string head = Trim(Columns(line, 1, 10));
        if (head == "ENDJOB") {
            echoEnded = true;
            ++next;
            break;
        }
        if (segmentOpen) {
            segment += line;
            segment += LineEnd;
            if (head == "SAVMOV" && !Trim(Columns(line, 21, 30)).empty()) {
                int slot = 0;
                if (!slotOf(Field(line, 21, 30), slot)) return fail("the element number \"" + Field(line, 21, 30) + "\" is no slot.");
                segment += " ";
                segment += LineEnd;
                segment += kDashes;
                segment += LineEnd;
                if (!addPiece(slot, segment)) return fail("the listing holds more than 100 elements.");
                segmentOpen = false;
            }
        } else if (head == "SAVMOV" && (Field(line, 11, 15) == "31" || Field(line, 11, 15) == "101")) {
            segment = std::string(" ") + std::string(LineEnd) + kDashes + std::string(LineEnd) +
                      " ** CONTROL FILE SEGMENT LIST **" + std::string(LineEnd) + line + std::string(LineEnd);
            segmentOpen = true;
        } else if (head == "ADDMOV" && !Field(line, 11, 15).empty()) {
            int slot = 0;
            if (!slotOf(Field(line, 11, 15), slot)) return fail("the element number \"" + Field(line, 11, 15) + "\" is no slot.");
            std::string junction = std::string(LineEnd) + kDashes + std::string(LineEnd) +
                                   " ** CONTROL FILE SEGMENT LIST **" + std::string(LineEnd) +
                                   "    HYDROGRAPH JUNCTION POINT" + std::string(LineEnd) + line +
                                   std::string(LineEnd) + std::string(LineEnd) + kDashes + std::string(LineEnd);
            if (!addPiece(slot, junction)) return fail("the listing holds more than 100 elements.");
        }
    }

    if (echoEnded && !order.empty() && !segmentOpen) {
        // The outlet's piece (made last) starts with the whole echo.
        pieces[order.back()] = echo + pieces[order.back()];
        std::size_t piece = 0;
        for (; next < lines.size(); ++next) {
            const std::string& line = lines[next];
            pieces[order[piece]] += line;
            pieces[order[piece]] += LineEnd;
            if (line.size() > 5 && Trim(line.substr(0, 6)) == "HYDOUT" && piece + 1 < order.size()) ++piece;
        }
    }
    writePieces();
    return result;
}

}  // namespace

bool AppendFile(const std::string& target, const std::string& source) {
    auto from = ReadFileBytes(source);
    auto to = ReadFileBytes(target);
    if (!from || !to) return false;
    return WriteFileAtomic(target, *to + JoinLines(SplitLines(*from)));
}

std::string StripFalseStructureOutput(ProjectFiles& files, const std::string& controlFile) {
    if (Trim(controlFile).empty()) return {};
    const std::string listing = FindRunOutput(controlFile, "out");
    auto bytes = ReadFileBytes(listing);
    if (!bytes) return {};
    const std::vector<std::string> lines = SplitLines(*bytes);
    std::vector<std::string> kept;
    int state = 0;
    bool falseStructure = false;
    bool error = false;
    int removedWarnings = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const bool warning = Contains(line, "***** WARNING");
        bool stop = Contains(line, "***** ERROR");
        error = error || stop;
        switch (state) {
            case 0:
                kept.push_back(line);
                if (Contains(line, "80-80 LIST OF INPUT")) state = 1;
                break;
            case 1:
                kept.push_back(line);
                if (Contains(line, "STRUCTURE FALSE     ZERO")) falseStructure = true;
                if (Contains(line, "ENDJOB")) {
                    state = 2;
                    if (!falseStructure) stop = true;
                }
                break;
            case 2:
                if (Contains(line, "NING - A STRUCTURE TABLE E")) {
                    ++i;  // the line after the warning goes with it
                    ++removedWarnings;
                } else if (Contains(line, "BASIC DATA")) {
                    kept.insert(kept.end(), {"  USER ENTERED AUXILIARY SPILLWAY OUTFLOW", "  AUXILIARY SPILLWAY ANALYSIS ONLY", " ",
                                             "  FALSE STRUCTURE RELATED DATA REMOVED", " "});
                    state = 3;
                } else {
                    kept.push_back(line);
                }
                break;
            case 3:
                if (Contains(line, "SUMMARY OF AUXIL")) {
                    kept.push_back(line);
                    state = 4;
                } else if (warning) {
                    ++removedWarnings;
                }
                break;
            case 4:
                kept.push_back(line);
                if (Contains(line, "***********")) state = 5;
                break;
            case 5:
                if (Contains(line, "SPILLWAY --")) {
                    state = 6;
                } else if (warning) {
                    ++removedWarnings;
                }
                break;
            case 6:
                kept.push_back(line);
                if (Contains(line, "1KORVA....JOB")) state = 7;
                break;
            case 7:
                if (Contains(line, "***********************")) {
                    state = 8;
                } else if (warning) {
                    ++removedWarnings;
                }
                break;
            default:
                kept.push_back(line);
                break;
        }
        if (stop) break;
    }
    if (error) {
        falseStructure = false;
        removedWarnings = 0;
    }
    std::string unwritten;
    if (falseStructure && !files.Write(listing, JoinLines(kept), &unwritten)) return unwritten;

    return RewriteSummaryValues(
        files, controlFile, [removedWarnings](std::vector<std::string>& values) {
            for (std::size_t k = 0; k < values.size(); ++k) {
                const std::size_t line = k + 1;
                if (line == 2 || (line >= 4 && line <= 30)) values[k] = " N/A";
            }
            if (removedWarnings > 0 && values.size() >= 46) {
                double errors = 0;
                if (!TryParseDouble(values[45], errors)) return false;
                values[45] = std::to_string(
                    std::max(0, static_cast<int>(std::nearbyint(errors)) - removedWarnings));
            }
            return true;
        });
}

std::string MarkSingleEventSummary(ProjectFiles& files, const std::string& controlFile) {
    if (Trim(controlFile).empty()) return {};
    return RewriteSummaryValues(files, controlFile, [](std::vector<std::string>& values) {
        for (std::size_t k = 14; k <= 15 && k < values.size(); ++k)
            values[k] = " N/A";
        return true;
    });
}

}  // namespace korva
