// The state of the open project and control file.
#pragma once

#include <string>

namespace korva {

struct ProjectState {
    std::string ProjectDir;          // no trailing separator; also the working directory
    std::string CurrentControlFile;  // full path of the open control file
    std::string ControlFileText;     // the whole file while it is read or assembled
    bool DataChanged = false;        // set by every edit on the screens
    bool NewFileFlag = true;
    bool FileNamed = false;
    // Set while the program itself unloads windows; otherwise the data-entry screens refuse
    // to close (except those that store their element and return to the schematic).
    bool UnloadingForms = false;
};

}  // namespace korva
