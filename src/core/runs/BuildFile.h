// Build File: runs the simulator on one control file of the project. When the outlet
// structure lists several auxiliary-spillway crests or bottom widths, one control file per
// combination (an alternative a, b, ...) is written into the file's own folder and run instead.
// Each run's outputs are filed and its summary values added to the summary store; at the end
// SUMMARY.IDE is rewritten and reloaded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva {

class ProjectFiles;
class Session;

// The outlet of a control file as the build reads it.
struct OutletValues {
    // Header flags: an auxiliary-spillway-only analysis (column 71 "L"), a single-event run
    // (column 71 "F" or column 72 "8").
    bool auxSpillwayOnly = false;
    bool singleEvent = false;
    // True when the network's root element is a structure; only then are alternatives taken.
    bool isStructure = false;
    // The root element's records: lines [blockBegin, blockEnd) of the file.
    std::size_t blockBegin = 0;
    std::size_t blockEnd = 0;
    // The values of its ASCREST and BTMWIDTH records (at most five of each) and the records'
    // leading fields (columns 11-20).
    std::vector<std::string> crests;
    std::vector<std::string> bottomWidths;
    std::string crestLead;
    std::string widthLead;
    // Why the outlet cannot be built ("" when it can): a second ASCREST or BTMWIDTH record.
    std::string problem;

    int CrestCount() const { return crests.size() > 1 ? static_cast<int>(crests.size()) : 1; }
    int WidthCount() const { return bottomWidths.size() > 1 ? static_cast<int>(bottomWidths.size()) : 1; }
    bool HasAlternatives() const { return CrestCount() > 1 || WidthCount() > 1; }
};

// Reads the header flags and the outlet of a control file's lines. The outlet is the element
// closed last (the network's root); when that is a bifurcation point of several branches or no
// structure, no upstream structure's values are taken.
OutletValues ReadOutletValues(const std::vector<std::string>& lines);

// The letter of alternative (crest i, bottom width j), both counted from 1.
char AlternativeLetter(const OutletValues& outlet, int crest, int width);

// The text of alternative (crest i, bottom width j): the control file with the outlet's
// BTMWIDTH record cut to bottom width j (when there are several), its ASCREST record cut to
// crest i (when there are several) and a POOLDATA record marked "NH" in columns 71-72 carrying
// crest i in columns 31-40; every line ended by CR LF.
std::string AlternativeText(const std::vector<std::string>& lines, const OutletValues& outlet, int crest, int width);

// Told of a build's progress; the summary windows refresh themselves through it.
class BuildListener {
public:
    virtual ~BuildListener() = default;
    // A run's values were added to the summary store as row `row`.
    virtual void RunAdded(int /*row*/) {}
    // SUMMARY.IDE was rewritten and the store reloaded.
    virtual void SummaryReloaded() {}
    // A run failed, and the store let go of the row an earlier build had left of it.
    virtual void RunDropped() {}
};

// Builds the control file: true when every run left its summary-values file and was filed
// whole. A file outside the project directory, a second ASCREST or BTMWIDTH record at the
// outlet, a missing ASFILE, a file that cannot be read or written, a name a run writes that
// leads out of the project, a run without summary values and a failed write of the filing are
// each reported; a run that failed leaves no summary values and no row in the store. Files
// left alone because they lie outside the project are named after the build.
bool BuildFile(Session& session, const std::string& controlFile, BuildListener* listener = nullptr);

// Removes the outputs of a run named by a control file's base name (or an alternative's
// name): its 17 simulator outputs beside the control file, and in the folder of the same name
// the files that runs put there (per-element files, alternatives' control files and outputs,
// the ASFILE copy). Nothing else is touched, links are not followed and no folder is removed;
// a file that lies outside the project (through a link on the way to it) is left alone and
// named to the user. The files of the alternatives named in `keptRuns` ("name\x") stay in that
// folder.
void DeleteRunOutputs(Session& session, const std::string& name, const std::vector<std::string>& keptRuns = {});
// The same through the caller's `files`, which keep what was left alone for one message.
void DeleteRunOutputs(Session& session, ProjectFiles& files, const std::string& name,
                      const std::vector<std::string>& keptRuns = {});

// The text after a file name's first "."; "" when it has none.
std::string ExtensionOf(std::string_view name);

}  // namespace korva
