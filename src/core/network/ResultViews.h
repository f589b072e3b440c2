// The results of a build as the schematic offers them: for the outlet, three lists of run
// entries (hydrographs, listing, graphs), one entry per alternative of the build, captioned
// with the auxiliary-spillway crest and bottom width of its run; for every element, its own
// listing and hydrograph files.
#pragma once

#include <array>
#include <string>

namespace korva {

class Session;

struct RunEntries {
    static constexpr int kRuns = 25;
    static constexpr int kValues = 5;

    // Crest values of the outlet's ASCREST records and bottom widths of its BTMWIDTH records.
    std::array<std::string, kValues> RunCrests;
    std::array<std::string, kValues> RunBottomWidths;
    int RunCrestCount = 1;
    int RunBottomWidthCount = 1;

    // Entry j of "&Hydrographs" (mnuRun), "&Output" (mnuOut) and "&Graphs" (mnuGraph); an
    // entry is offered when it is visible.
    std::array<std::string, kRuns> RunCaption;
    std::array<std::string, kRuns> OutCaption;
    std::array<std::string, kRuns> GraphCaption;
    std::array<bool, kRuns> Visible{};

    // The entries before any extraction: all 25 offered, captioned "Run", "Out" and "Graph".
    void Reset();
};

// Reads the crests and bottom widths of the outlet's record text (at most five of each) and
// captions the run entries crest-major: "Crest: <c>, BW: <w>". Entry 0 is always offered.
// `node` is the slot the caller names; the outlet (RootIndex) is read whatever it is.
void ExtractBW(Session& session, int node);

// The three-digit slot of per-element result files ("007").
std::string SlotDigits(int slot);
// The letter of run j ("a" for run 0).
char RunLetter(int run);
// The control file's path without its extension: the folder of a plain run's outputs.
std::string RunFolder(const Session& session);
// "<folder>/O<NNN>.TOU" and "<folder>/H<NNN>.PHY" of a slot; "" when the control file has no
// path yet.
std::string ElementListingPath(const Session& session, int slot);
std::string ElementHydrographPath(const Session& session, int slot);
// The control file whose graphs run j shows: the alternative's control file when it exists,
// the open control file otherwise.
std::string GraphFileOfRun(const Session& session, int run);
// The file of an alternative: the name's folder, the run's letter as a subfolder, the name.
std::string AlternativePath(const std::string& fileName, int run);

}  // namespace korva
