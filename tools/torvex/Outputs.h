// What the stand-in writes beside the control file: the listing with its input echo and one
// result section per element (each closed by a line starting "HYDOUT"), the 47-line summary
// values, one hydrograph file H<NNN>.PHY per element (the hydrographs that the hydrograph window
// names under the run type) and, when the outlet is a structure, the graph files of the result
// pages (hydrographs, ratings, embankment, material, profile and erosion curve sets).
#pragma once

#include <string>

#include "Input.h"
#include "Simulation.h"

namespace torvex {

enum class Failure {
    None,
    Exit,        // nothing written, exit code -1
    NoSummary,   // everything but the summary values
    ErrorLine,   // an error line in the listing, one error in the summary values
    OldSummary,  // the older 46-line summary values
};

// Writes the outputs; false (after a line on the console) when a file cannot be written.
bool WriteOutputs(const std::string& controlFile, const ControlInput& input, const Simulation& sim, Failure failure);

// The listing alone, for a run that cannot take place: the echo and the error line.
bool WriteErrorListing(const std::string& controlFile, const ControlInput& input, const std::string& error);

}  // namespace torvex
