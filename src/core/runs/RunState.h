// What the runs of the checker and the simulator keep for the whole program: the programs to
// start, the message catalogue, the error table of the last check, the summary store and the
// folder of the last simulator run.
#pragma once

#include <string>

#include "runs/CheckerMessages.h"
#include "runs/ErrorTable.h"
#include "runs/SummaryStore.h"

namespace korva {

struct RunState {
    // The checker and the simulator; chosen once at start-up (ChooseRunPrograms).
    std::string CheckerProgram;
    std::string SimulatorProgram;

    CheckerCatalogue catalogue;
    ErrorTableModel errorTable;
    SummaryStore summary;

    // The folder of the control file the simulator ran on last.
    std::string RunDirectory;
    // The control file Rebuild All is building (the last one afterwards).
    std::string currentFile;
};

}  // namespace korva
