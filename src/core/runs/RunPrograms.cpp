/*
 * Settles which checker and simulator to start, letting environment variables override the install
 * folder and the simulator, and runs the checker to its end through the session's process runner.
 */
#include "runs/RunPrograms.h"

#include <cstdlib>

#include "Session.h"
#include "files/FileIo.h"
#include "runs/RunPaths.h"

namespace korva {

namespace {

std::string Environment(const char* name) {
    // getenv returns null for an unset variable, which std::string must not be given; unset and
    // empty look alike to the callers.
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

}  // namespace

std::string ProgramPath(const std::string& folder, const std::string& name) {
#ifdef _WIN32
    return JoinPath(folder, name + ".exe");
#else
    return JoinPath(folder, name);
#endif
}

RunPrograms ChooseRunPrograms(const std::string& programDir) {
    RunPrograms programs;
    const std::string install = Environment("KORVA_INSTALL_DIR");
    programs.installDir = install.empty() ? programDir : install;
    const std::string simulator = Environment("KORVA_SIMULATOR");
    // KORVA_SIMULATOR is used as it stands, with no folder or suffix added.
    programs.simulator = simulator.empty() ? ProgramPath(programs.installDir, "Torvex") : simulator;
    // The checker stays with programDir even when KORVA_INSTALL_DIR moves the simulator.
    programs.checker = ProgramPath(programDir, "Vetra");
    return programs;
}

ProcessOutcome RunChecker(Session& session, const std::string& controlFile) {
    ProcessRequest request;
    request.program = session.runs.CheckerProgram;
    request.arguments = {controlFile, MessageFilePath(controlFile)};
    request.workingDirectory = session.project.ProjectDir;
    return session.processes().RunAndWait(request);
}

}  // namespace korva
