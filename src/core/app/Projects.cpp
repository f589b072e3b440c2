/*
 * Decides what counts as a project directory and opens, creates and deletes such directories. A
 * flag file marks a project: opening and nesting checks only need it to be there, while deletion
 * also reads its fields. For a new project CheckNewProject judges the typed path and
 * CreateProjectDirectory then makes the folder and its files. For a deletion DeleteProjectRefusal
 * must be asked first, because DeleteDirectoryTree removes whatever path it is given without
 * looking for a flag file.
 */
#include "app/Projects.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "Session.h"
#include "files/FileIo.h"
#include "text/RecordText.h"

namespace fs = std::filesystem;

namespace korva {

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The fields of a text read as comma-separated input: a field ends at a comma or at the end of
// a line; blanks before a field are skipped; a field in double quotes runs to its closing quote.
std::vector<std::string> InputFields(const std::string& text) {
    std::vector<std::string> fields;
    LineCursor lines(text);
    while (!lines.AtEnd()) {
        std::string_view line = lines.Pop();
        std::size_t i = 0;
        // The loop runs once even for an empty line, which gives one empty field. A trailing comma
        // gives one too: after "a," i is 2, equal to the size, so a second pass adds "".
        do {
            while (i < line.size() && line[i] == ' ') ++i;
            std::string field;
            if (i < line.size() && line[i] == '"') {
                // A quote that is never closed takes the rest of the line. Text between a closing
                // quote and the next comma is dropped.
                std::size_t close = line.find('"', i + 1);
                field = std::string(line.substr(i + 1, close == std::string_view::npos ? std::string_view::npos
                                                                                          : close - i - 1));
                i = close == std::string_view::npos ? line.size() : close + 1;
                std::size_t comma = line.find(',', i);
                i = comma == std::string_view::npos ? line.size() + 1 : comma + 1;
            } else {
                std::size_t comma = line.find(',', i);
                std::size_t end = comma == std::string_view::npos ? line.size() : comma;
                field = TrimRight(line.substr(i, end - i));
                i = comma == std::string_view::npos ? line.size() + 1 : comma + 1;
            }
            fields.push_back(field);
        } while (i <= line.size());
    }
    return fields;
}

}  // namespace

// The comma in the first line matters: it splits that line into two fields, which makes KORVA the
// third, the one FlagFileIsKorva compares.
std::string FlagFileText() {
    return "This is the flag file of a valid KORVA project directory, the owner is\r\nKORVA\r\n";
}

bool HasFlagFile(const std::string& dir) { return FileExistsNoCase(JoinPath(dir, kFlagFileName)); }

bool FlagFileIsKorva(const std::string& dir) {
    auto path = ResolveNoCase(JoinPath(dir, kFlagFileName));
    if (!path) return false;
    auto text = ReadFileBytes(*path);
    if (!text) return false;
    std::vector<std::string> fields = InputFields(*text);
    // The size test comes first, so a short file is refused without reading past the fields. The
    // comparison is exact, letter case included.
    return fields.size() >= 3 && fields[2] == "KORVA";
}

std::string WithoutTrailingSeparator(const std::string& dir) {
    // A lone "/" stays whole, since cutting it would leave an empty path.
    if (dir.size() > 1 && IsSeparator(dir.back())) return dir.substr(0, dir.size() - 1);
    return dir;
}

bool OpenProjectDirectory(Session& session, const std::string& dir) {
    if (!HasFlagFile(dir)) {
        session.messages().Warn("Open Project", "This is not a valid KORVA project directory!");
        return false;
    }
    std::error_code ec;
    // The session is changed only after the directory has been entered, so a refusal leaves the
    // open project as it was.
    fs::current_path(dir, ec);
    if (ec) {
        session.messages().Warn("Open Project", "Unable to open project directory!");
        return false;
    }
    session.project.ProjectDir = CleanAbsolutePath(WithoutTrailingSeparator(dir));
    session.project.DataChanged = false;
    // What a save cut short left behind is of no use to anyone.
    RemoveStaleTemporaryFiles(session.project.ProjectDir);
    return true;
}

NewProjectVerdict CheckNewProject(const std::string& typed) {
    NewProjectVerdict v;
    std::string path = typed;
    while (!path.empty() && IsSeparator(path.back())) path.pop_back();
    v.path = path;
    // Empty input, or nothing but separators, keeps the verdict Nothing, which has no message.
    if (path.empty()) return v;
    if (path.find_first_of("/\\") == std::string::npos) {
        v.check = NewProjectCheck::InvalidName;
        return v;
    }
    // "//Dams" and "/Dams/" name one folder: the project is known by its clean form only.
    path = CleanAbsolutePath(path);
    v.path = path;
    std::size_t last = path.find_last_of("/\\");
    std::string parent = path.substr(0, last + 1);
    std::error_code ec;
    // Nesting is tested before existence, so a folder that already exists inside a project is
    // reported as Nested. Only the direct parent is looked at.
    if (HasFlagFile(parent)) {
        v.check = NewProjectCheck::Nested;
        // The selection covers the parent's name and the new one: for "/work/Dams/New" last is 10
        // and grand is 5, which selects "Dams/New". Exists selects just "New".
        std::size_t grand = last == 0 ? std::string::npos : path.find_last_of("/\\", last - 1);
        v.selection = grand == std::string::npos ? path : path.substr(grand + 1);
        return v;
    }
    // The status of the link itself is asked for, so a symbolic link with a missing target also
    // counts as existing.
    if (fs::exists(fs::symlink_status(path, ec))) {
        v.check = NewProjectCheck::Exists;
        v.selection = path.substr(last + 1);
        return v;
    }
    if (!fs::is_directory(parent, ec)) {
        v.check = NewProjectCheck::MissingParent;
        return v;
    }
    v.check = NewProjectCheck::Ok;
    return v;
}

std::string NewProjectMessage(NewProjectCheck check) {
    switch (check) {
        case NewProjectCheck::InvalidName: return "You have entered an invalid directory name!";
        case NewProjectCheck::Nested: return "KORVA project directories cannot be nested!";
        case NewProjectCheck::Exists: return "Project directory already exists, please try another name.";
        case NewProjectCheck::MissingParent: return "Cannot create the KORVA project directory!";
        default: return {};
    }
}

std::string NewSummaryFileText() {
    // The first line is the count of the lines after it: 0 to 46 makes 47. Change both together.
    std::string text = " 47\r\n";
    for (int i = 0; i <= 46; ++i) text += " " + std::to_string(i) + "\r\n";
    return text;
}

bool CreateProjectDirectory(const std::string& path, std::string* error) {
    std::error_code ec;
    // create_directory makes one level only and returns false for a folder that is already there,
    // so an existing folder is not filled with project files.
    if (!fs::create_directory(path, ec) || ec) {
        if (error) *error = "Cannot create the KORVA project directory!";
        return false;
    }
    ProjectFiles files(path);
    if (!files.Write(JoinPath(path, "SUMMARY.IDE"), NewSummaryFileText(), error)) return false;
    // The flag file comes last, so the folder does not count as a project until its SUMMARY.IDE
    // has been written.
    std::string flag = JoinPath(path, kFlagFileName);
    if (!files.Write(flag, FlagFileText(), error)) return false;
    // Read-only like the original flag file; the file system here has no hidden attribute.
    fs::permissions(flag, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, ec);
    return true;
}

std::string DeleteProjectRefusal(const std::string& dir) {
    const std::string refusal = "This is not a valid project directory!";
    if (dir.empty()) return refusal;
    std::error_code ec;
    fs::path p(dir);
    // symlink_status does not follow a link, so a link to a project is seen as a link and refused.
    fs::file_status link = fs::symlink_status(p, ec);
    if (ec || fs::is_symlink(link) || !fs::is_directory(link)) return refusal;
    // The comparisons use the resolved path, so that "/usr/.." is recognized as the root.
    fs::path canonical = fs::weakly_canonical(p, ec);
    if (ec || canonical == canonical.root_path()) return refusal;
    if (const char* home = std::getenv("HOME")) {
        std::error_code ec2;
        if (fs::weakly_canonical(home, ec2) == canonical) return refusal;
    }
    if (!HasFlagFile(dir) || !FlagFileIsKorva(dir)) return refusal;
    return {};
}

namespace {

// Empties a folder of the tree below `files`' root, folders before the folder that holds them.
bool EmptyFolder(ProjectFiles& files, const fs::path& folder) {
    std::error_code ec;
    // The entries are collected before any is removed, so the deletions cannot disturb the running
    // iteration.
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        entries.push_back(it->path());
    bool ok = !ec;
    for (const fs::path& entry : entries) {
        const fs::file_status s = fs::symlink_status(entry, ec);
        // The recursive call stands left of &&, so it runs even after an earlier failure and as
        // much as possible is removed.
        if (!ec && fs::is_directory(s)) ok = EmptyFolder(files, entry) && ok;
        // Only regular files get write permission here: fs::permissions follows links, and on a
        // link it would change the target.
        if (!ec && fs::is_regular_file(s))
            fs::permissions(entry, fs::perms::owner_write, fs::perm_options::add, ec);
        ok = files.Remove(entry.string()) && ok;
    }
    return ok;
}

}  // namespace

bool DeleteDirectoryTree(const std::string& path, std::string* error) {
    std::error_code ec;
    fs::path root(path);
    fs::file_status status = fs::symlink_status(root, ec);
    if (ec || !fs::exists(status)) {
        if (error) *error = "Unable to remove all files in the project directory.";
        return false;
    }
    bool ok = true;
    // A link is removed as a link; a folder is emptied first, and nothing is removed that does
    // not lie inside it.
    if (fs::is_directory(status)) {
        ProjectFiles files(path);
        ok = EmptyFolder(files, root);
    }
    // A folder must be empty to be removed, so anything left inside makes this step fail as well.
    fs::remove(root, ec);
    if (ec) ok = false;
    if (!ok && error) *error = "Unable to remove all files in the project directory.";
    return ok;
}

}  // namespace korva
