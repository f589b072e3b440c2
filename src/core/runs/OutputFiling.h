// The simulator run of one control file and the filing of what it leaves: the per-element
// hydrograph files and the element pieces of the text listing go into the run's output folder;
// two rewrites adjust the listing and the summary values of auxiliary-spillway-only and
// single-event runs.
#pragma once

#include <string>
#include <vector>

#include "platform/ProcessRunner.h"

namespace korva {

class Session;

struct SimulatorRun {
    // What the process runner reported; a negative exit code means the run did not take place
    // and nothing was filed.
    ProcessOutcome outcome;
    // Why filing failed ("" when it did not): a folder that could not be made or a file that
    // could not be moved.
    std::string error;
};

// Runs the simulator on the control file (its path as the one argument, the project directory
// as the working directory) and files its outputs: the run's output folder (the control
// file's path without extension) is made or cleared of earlier per-element files, the
// hydrograph files H<NNN>.PHY that this run wrote beside the control file are moved into it,
// and the listing is cut into its element pieces there.
SimulatorRun RunSimulator(Session& session, const std::string& controlFile);

// Cuts the control file's listing (its "out" output) into one piece per element, written as
// O<NNN>.TOU into `folder`: each element's input echo segment, and after the echo the result
// sections, each closed by a line starting "HYDOUT", in the order the elements were echoed.
// The last element's piece (the outlet's) starts with the whole input echo. Returns the names
// of the pieces written. A failure shows "Parse Output File Error: " and its reason; the
// pieces cut so far are kept.
std::vector<std::string> SplitOutputFile(Session& session, const std::string& controlFile, const std::string& folder);

// Appends the lines of the source file to the target file. False when either cannot be used.
bool AppendFile(const std::string& target, const std::string& source);

// For a run of an auxiliary-spillway-only analysis: removes from the listing what belongs to
// the false structure, when the echo holds one and the listing no error, and marks summary
// fields 1 and 3 to 29 " N/A", lowering the number of errors by the warnings removed. Every
// failure ends it silently.
void StripFalseStructureOutput(const std::string& controlFile);

// For a single-event run: marks the two top-of-dam summary fields (lines 15 and 16) " N/A".
// Every failure ends it silently.
void MarkSingleEventSummary(const std::string& controlFile);

}  // namespace korva
