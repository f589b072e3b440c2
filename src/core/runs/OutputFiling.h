// The simulator run of one control file and the filing of what it leaves: the per-element
// hydrograph files and the element pieces of the text listing go into the run's output folder;
// two rewrites adjust the listing and the summary values of auxiliary-spillway-only and
// single-event runs.
#pragma once

#include <string>
#include <vector>

#include "platform/ProcessRunner.h"

namespace korva {

class ProjectFiles;
class Session;

struct SimulatorRun {
    // What the process runner reported; a negative exit code means the run did not take place
    // and nothing was filed.
    ProcessOutcome outcome;
    // Why the run did not start or its outputs could not be filed ("" when nothing went
    // wrong): a name the run writes that leads out of the project, a folder that could not be
    // made or a file that could not be moved.
    std::string error;
    // A write of the filing failed; it was reported as "Parse Output File Error: ".
    bool writeFailed = false;
    // The files this run filed into its output folder; removed again when filing failed.
    std::vector<std::string> filed;
    // The output folder when the filing made it for this run ("" when it was there before).
    std::string madeFolder;
};

// Clears the way for a run of the control file: each name the run writes (its simulator
// outputs and hydrograph files beside it, the per-element files in its output folder) that is
// a symbolic link, or a file with other hard links, is removed, so that the run writes a file
// of its own and never through a link. Returns why the run may not start ("" when it may): a
// link that cannot be removed or a name that lies outside the project folder.
std::string ClearRunOutputNames(ProjectFiles& files, const std::string& controlFile);

// Runs the simulator on the control file (its path as the one argument, the project directory
// as the working directory) once the way is clear (`ClearRunOutputNames`); the removals `files`
// put off go while it runs, and are over before anything is filed. Then it files its
// outputs: the run's output folder (the control file's path without extension) is made or
// cleared of earlier per-element files, the hydrograph files H<NNN>.PHY that this run wrote
// beside the control file are moved into it, and the listing is cut into its element pieces
// there; the pieces and the moved files reach the disk together. When filing fails, what it
// filed is removed again, and so is what the run left beside the control file (its outputs and
// the hydrograph files not yet moved), so that nothing half-written stays behind.
SimulatorRun RunSimulator(Session& session, ProjectFiles& files, const std::string& controlFile);

// Removes the simulator's outputs of the control file beside it (its base name, "." and one of
// the output extensions, in any case): what a run left that cannot be counted.
void RemoveSimulatorOutputs(ProjectFiles& files, const std::string& controlFile);

struct SplitListing {
    // The names of the pieces written.
    std::vector<std::string> pieces;
    // A piece could not be written: the pieces of this listing were removed again.
    bool writeFailed = false;
};

// Cuts the control file's listing (its "out" output) into one piece per element, written as
// O<NNN>.TOU into `folder`: each element's input echo segment, and after the echo the result
// sections, each closed by a line starting "HYDOUT", in the order the elements were echoed.
// The last element's piece (the outlet's) starts with the whole input echo. A failure shows
// "Parse Output File Error: " and its reason; after a listing that cannot be read or cut the
// pieces cut so far are kept, after a piece that cannot be written none is.
SplitListing SplitOutputFile(Session& session, const std::string& controlFile,
                             const std::string& folder);

// Appends the lines of the source file to the target file. False when either cannot be used.
bool AppendFile(const std::string& target, const std::string& source);

// For a run of an auxiliary-spillway-only analysis: removes from the listing what belongs to
// the false structure, when the echo holds one and the listing no error, and marks summary
// fields 1 and 3 to 29 " N/A", lowering the number of errors by the warnings removed. A file
// that cannot be read or a count that is no number ends it silently; a file that cannot be
// written is returned as the reason ("" otherwise), the file then left as it was.
std::string StripFalseStructureOutput(ProjectFiles& files, const std::string& controlFile);

// For a single-event run: marks the two top-of-dam summary fields (lines 15 and 16) " N/A".
// Returns why the file could not be written ("" otherwise); other failures end it silently.
std::string MarkSingleEventSummary(ProjectFiles& files, const std::string& controlFile);

}  // namespace korva
