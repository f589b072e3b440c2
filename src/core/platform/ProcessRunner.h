// Child processes: the checker and the simulator run as programs of their own, and the
// environment waits for each to end.
#pragma once

#include <string>
#include <vector>

namespace korva {

// One program run: the program's path, its arguments one by one (no shell ever sees them) and
// the folder it starts in.
struct ProcessRequest {
    std::string program;
    std::vector<std::string> arguments;
    std::string workingDirectory;
};

struct ProcessOutcome {
    // False when the program could not be started (missing, not executable).
    bool started = false;
    // The exit code read as a signed value; -1 when the program did not start or did not end
    // normally (a crash).
    int exitCode = -1;
    // What the program wrote to its console (standard output, then standard error).
    std::string console;
};

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    // Starts the program with its input closed, so that it can never wait for a key, and waits
    // for it to end, without a time-out.
    virtual ProcessOutcome RunAndWait(const ProcessRequest& request) = 0;
};

}  // namespace korva
