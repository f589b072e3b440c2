// The names of the files a run of a control file leaves: one rule for every output (message
// file, listing, summary values, graph files) and for the per-element files, and the test that
// a control file may be checked or built at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva {

class ProjectFiles;
class Session;

// The extensions of the simulator's outputs of one control file ("out", "dis", ...).
const std::vector<std::string>& RunOutputExtensions();

// The file of a run's output: the control file's path without its extension, whatever the case
// and length of that extension, then "." and the extension as given ("plan.KCF" and "out" give
// "plan.out"). Readers find the file without regard to case (FindRunOutput).
std::string RunOutputPath(const std::string& controlFile, std::string_view extension);

// The existing file of that output whatever the case of its name, or the formed name when no
// such file exists.
std::string FindRunOutput(const std::string& controlFile, std::string_view extension);

// The checker's message file of a control file (the "err" output).
std::string MessageFilePath(const std::string& controlFile);

// The folder that takes a run's per-element files: the control file's path without its
// extension. For an alternative a of dam1.kcf that is the folder dam1/a.
std::string RunOutputFolder(const std::string& controlFile);

// The per-element files of a slot: "O007.TOU" (the element's piece of the listing) and
// "H007.PHY" (its hydrographs).
std::string ElementListingName(int slot);
std::string ElementHydrographName(int slot);
// True for a name of that form, "O" or "H", three digits and ".TOU" or ".PHY", in any case.
bool IsElementListingName(std::string_view name);
bool IsElementHydrographName(std::string_view name);

// True when the path names an existing file directly in the project directory (the two folders
// compared as the file system resolves them, not as texts) whose name has something before its
// extension. Check File and Build File take no other file.
bool ControlFileInProject(const std::string& projectDir, const std::string& controlFile);

// The files in a folder that belong to a control file's runs: the control file's base name
// (its name up to the extension dot) followed by "." and one of the output extensions or "err",
// compared without regard to case. Other files that only share the name up to the first dot
// (plan.v2.kcf beside plan.kcf) are not among them.
std::vector<std::string> RunOutputFiles(const std::string& folder, const std::string& controlFileName);

// Tells the user which files a command left alone because they lie outside the project, and
// why (nothing when it left none).
void ReportLeftAlone(Session& session, const ProjectFiles& files);

}  // namespace korva
