// Project directories: the flag file that marks them, the checks of the New, Open and Delete
// Project commands, creating a project and deleting a directory tree.
#pragma once

#include <string>
#include <vector>

namespace korva {

class Session;

inline constexpr const char* kFlagFileName = "owner";

// The flag file's text: two lines, CR LF.
std::string FlagFileText();

// True when the directory holds a flag file (its content is not read).
bool HasFlagFile(const std::string& dir);

// True when the flag file's third comma-separated field is exactly "KORVA".
bool FlagFileIsKorva(const std::string& dir);

// The directory without one trailing separator.
std::string WithoutTrailingSeparator(const std::string& dir);

// Opens a directory as the project: checks the flag file ("This is not a valid KORVA project
// directory!", title "Open Project"), sets ProjectDir and the working directory, clears
// DataChanged. Returns false (after its message) when the directory is no project or cannot be
// entered.
bool OpenProjectDirectory(Session& session, const std::string& dir);

// What New Project's OK finds for the typed path.
enum class NewProjectCheck { Nothing, InvalidName, Nested, Exists, MissingParent, Ok };
struct NewProjectVerdict {
    NewProjectCheck check = NewProjectCheck::Nothing;
    std::string path;       // the typed path without trailing separators
    std::string selection;  // the part of the path to select after Nested or Exists
};
NewProjectVerdict CheckNewProject(const std::string& typed);

// The message of a refused New Project verdict ("" for Nothing and Ok).
std::string NewProjectMessage(NewProjectCheck check);

// Creates the project directory with its SUMMARY.IDE and flag file. Returns false when any step
// fails; `error` says which.
bool CreateProjectDirectory(const std::string& path, std::string* error = nullptr);

// The text of a new project's SUMMARY.IDE: every field shown in its standard order, no runs.
std::string NewSummaryFileText();

// Why a directory may not be deleted as a project; "" when it may. Only a real project (a
// directory holding a flag file whose third field is "KORVA") is deleted; a symbolic link, the
// root, the user's home directory and a regular file are refused.
std::string DeleteProjectRefusal(const std::string& dir);

// Deletes a directory and everything below it, removing read-only files too. Symbolic links are
// removed as links: what they point to is never touched. Returns false when something could not
// be removed; what was removed stays removed.
bool DeleteDirectoryTree(const std::string& path, std::string* error = nullptr);

}  // namespace korva
