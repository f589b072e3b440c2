// The names of the files a run of a control file leaves beside it.
#pragma once

#include <string>
#include <vector>

namespace korva {

// The extensions of the simulator's outputs of one control file ("out", "dis", ...).
const std::vector<std::string>& RunOutputExtensions();

// The checker's message file of a control file: its path less the last three characters
// followed by "err" (found without regard to case).
std::string MessageFilePath(const std::string& controlFile);

// The files in a folder that belong to a control file's runs: the control file's base name
// (its name up to the extension dot) followed by "." and one of the output extensions or "err",
// compared without regard to case. Other files that only share the name up to the first dot
// (plan.v2.kcf beside plan.kcf) are not among them.
std::vector<std::string> RunOutputFiles(const std::string& folder, const std::string& controlFileName);

}  // namespace korva
