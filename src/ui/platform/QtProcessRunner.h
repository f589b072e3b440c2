// Child processes through QProcess: a program with its arguments one by one (no shell) in an
// explicit working directory, its input closed, its console captured.
#pragma once

#include "platform/ProcessRunner.h"

namespace korva {

class QtProcessRunner : public ProcessRunner {
public:
    // Waits without a time-out. While the child runs the windows repaint (the progress strip
    // shows the runs) but take no input, and no window can be closed.
    ProcessOutcome RunAndWait(const ProcessRequest& request) override;
};

}  // namespace korva
