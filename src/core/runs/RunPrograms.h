// The two programs the environment runs: the checker beside the environment's own program and
// the simulator in the install folder, unless the environment names others.
#pragma once

#include <string>

#include "platform/ProcessRunner.h"

namespace korva {

class Session;

struct RunPrograms {
    // Where ASFILE, the climatic-index table and the help live.
    std::string installDir;
    std::string checker;
    std::string simulator;
};

// Chooses the programs once, at start-up: the install folder is `programDir` unless
// KORVA_INSTALL_DIR names another; the simulator is the install folder's Torvex unless
// KORVA_SIMULATOR names another program; the checker is Vetra beside the program.
RunPrograms ChooseRunPrograms(const std::string& programDir);

// The path of a program in a folder (with the platform's suffix for programs).
std::string ProgramPath(const std::string& folder, const std::string& name);

// Runs the checker on a control file in the project directory and waits for it; the message
// file is named to it explicitly, so that the two never disagree about its name.
ProcessOutcome RunChecker(Session& session, const std::string& controlFile);

}  // namespace korva
