/*
 * Derives the names of a run's files from the control file's path, and decides which files on disk
 * belong to a run. RunOutputPath forms an output name without looking at the disk, and
 * FindRunOutput adds a lookup that ignores case. RunOutputFiles works the other way, from a
 * folder's entries back to the control file, against the same extension list. Apart from that
 * constant list the functions share no state.
 */
#include "runs/RunPaths.h"

#include <filesystem>

#include "Session.h"
#include "files/FileIo.h"
#include "text/PathText.h"
#include "text/RecordText.h"

namespace fs = std::filesystem;

namespace korva {

const std::vector<std::string>& RunOutputExtensions() {
    static const std::vector<std::string> extensions = {"out", "dis", "dec", "drg", "dem", "dhy",
                                                        "dpr", "ddd", "drr", "dsm", "dg1", "dg2",
                                                        "dg4", "dg5", "dg6", "dsp", "dws"};
    return extensions;
}

std::string RunOutputPath(const std::string& controlFile, std::string_view extension) {
    return StripExtension(controlFile) + "." + std::string(extension);
}

std::string FindRunOutput(const std::string& controlFile, std::string_view extension) {
    std::string path = RunOutputPath(controlFile, extension);
    if (auto found = ResolveNoCase(path)) return *found;
    return path;
}

std::string MessageFilePath(const std::string& controlFile) { return RunOutputPath(controlFile, "err"); }

std::string RunOutputFolder(const std::string& controlFile) { return StripExtension(controlFile); }

namespace {

// Padding with zeros and keeping the last three characters turns slot 7 into "0007" and then
// "007". The names are distinct only for slots 0 to 999.
std::string SlotFileName(char letter, int slot, const char* extension) {
    std::string digits = "000" + std::to_string(slot);
    return letter + digits.substr(digits.size() - 3) + extension;
}

bool IsSlotFileName(std::string_view name, char letter, std::string_view extension) {
    // The length test comes first so that the indexing and substr(4) below stay in range. `letter`
    // must be upper case, because the other form accepted is computed as its lower-case partner.
    if (name.size() != 8 || (name[0] != letter && name[0] != letter + ('a' - 'A'))) return false;
    for (std::size_t i = 1; i <= 3; ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return EqualsNoCase(name.substr(4), extension);
}

}  // namespace

std::string ElementListingName(int slot) { return SlotFileName('O', slot, ".TOU"); }
std::string ElementHydrographName(int slot) { return SlotFileName('H', slot, ".PHY"); }
bool IsElementListingName(std::string_view name) { return IsSlotFileName(name, 'O', ".TOU"); }
bool IsElementHydrographName(std::string_view name) { return IsSlotFileName(name, 'H', ".PHY"); }

bool ControlFileInProject(const std::string& projectDir, const std::string& controlFile) {
    if (Trim(projectDir).empty() || StripExtension(FileNamePart(controlFile)).empty()) return false;
    std::error_code ec;
    const fs::path file(controlFile);
    if (!fs::is_regular_file(file, ec)) return false;
    fs::path folder = file.parent_path();
    // A bare file name has an empty parent path; "." gives the comparison below a real folder.
    if (folder.empty()) folder = ".";
    // The project's folder named as the project names it needs no look at the disk; a name
    // with ".." in it may lead through a link elsewhere, and is looked at.
    if (folder.string() == projectDir && projectDir.find("..") == std::string::npos) return true;
    // A folder that cannot be compared counts as outside the project.
    return fs::equivalent(folder, fs::path(projectDir), ec) && !ec;
}

std::vector<std::string> RunOutputFiles(const std::string& folder, const std::string& controlFileName) {
    std::vector<std::string> found;
    const std::string base = StripExtension(controlFileName);
    std::error_code ec;
    // A folder that cannot be opened gives an empty list rather than an exception.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        // For plan.kcf the prefix is "plan." and a name must be longer than those five characters.
        // plan.v2.kcf passes here, but its remainder "v2.kcf" matches no output extension below.
        if (name.size() <= base.size() + 1 || !EqualsNoCase(name.substr(0, base.size() + 1), base + ".")) continue;
        const std::string extension = name.substr(base.size() + 1);
        // "err" is tested separately because RunOutputExtensions does not contain it.
        bool output = EqualsNoCase(extension, "err");
        for (const std::string& e : RunOutputExtensions()) output = output || EqualsNoCase(extension, e);
        if (output) found.push_back(it->path().string());
    }
    return found;
}

void ReportLeftAlone(Session& session, const ProjectFiles& files) {
    const std::string text = files.LeftAloneText();
    if (!text.empty()) session.messages().Warn("Warning", text);
}

}  // namespace korva
