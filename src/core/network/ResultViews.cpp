/*
 * Derives the captions and file paths under which the results of a build are offered. ExtractBW
 * reads crests and bottom widths from the outlet's record text and pairs them into run entries.
 * The index of an entry is also the run number that RunLetter turns into the letter used by
 * GraphFileOfRun and AlternativePath. The per-element paths depend only on the control file's path
 * and the slot.
 */
#include "network/ResultViews.h"

#include "Session.h"
#include "files/FileIo.h"
#include "text/PathText.h"
#include "text/RecordText.h"

namespace korva {

// A count of 1 stands for an empty list here, as the counts are the 1-based place of the next
// value while a list is being filled.
void RunEntries::Reset() {
    RunCrests.fill({});
    RunBottomWidths.fill({});
    RunCrestCount = 1;
    RunBottomWidthCount = 1;
    RunCaption.fill("Run");
    OutCaption.fill("Out");
    GraphCaption.fill("Graph");
    Visible.fill(true);
}

namespace {

// Puts the non-empty fields at columns 21, 31, 41, 51 and 61 of a record into the list, after
// the values already found; values beyond the list's five places are not kept.
void TakeValues(std::string_view line, std::array<std::string, RunEntries::kValues>& values,
                int& count) {
    for (int column = 21; column <= 61; column += 10) {
        if (!Reaches(line, column)) continue;
        std::string value = Field(line, column, column + 9);
        // The list is full once count reaches 6. Records with 3 and then 4 values move count from
        // 1 to 4 to 6, and the last two values are dropped.
        if (value.empty() || count > RunEntries::kValues) continue;
        values[static_cast<std::size_t>(count - 1)] = value;
        ++count;
    }
}

}  // namespace

void ExtractBW(Session& session, int /*node*/) {
    RunEntries& r = session.network.runs;
    // Every extraction starts from empty lists, so that values of an earlier outlet never
    // caption the runs of this one.
    r.RunCrests.fill({});
    r.RunBottomWidths.fill({});
    r.RunBottomWidthCount = 1;
    r.RunCrestCount = 1;
    const int root = session.network.RootIndex;
    // Without a live outlet the text is empty, and the single entry gets the generic captions.
    const std::string text = session.network.IsLive(root)
                                 ? session.elements.ElementText[static_cast<std::size_t>(root)]
                                 : std::string();
    LineCursor cursor(text);
    // Reading ends at the first empty line returned; records after it are not looked at.
    for (std::string_view line = cursor.Pop(); !line.empty(); line = cursor.Pop()) {
        std::string keyword = Keyword(line);
        if (keyword == "BTMWIDTH") {
            TakeValues(line, r.RunBottomWidths, r.RunBottomWidthCount);
        } else if (keyword == "ASCREST") {
            TakeValues(line, r.RunCrests, r.RunCrestCount);
        }
    }
    // Turns the next free place into the number of values: 4 becomes 3. An empty list stays at 1,
    // so that the pairing below still makes one pass with a blank value.
    if (r.RunBottomWidthCount > 1) --r.RunBottomWidthCount;
    if (r.RunCrestCount > 1) --r.RunCrestCount;

    // Entries beyond the pairs found keep their old captions but are hidden.
    for (int j = 1; j < RunEntries::kRuns; ++j)
        r.Visible[static_cast<std::size_t>(j)] = false;
    r.Visible[0] = true;
    int j = 0;
    // Widths vary fastest. With 2 crests and 3 widths, entry 4 pairs the second crest with the
    // second width. Five of each fill exactly the 25 entries.
    for (int i = 0; i < r.RunCrestCount; ++i) {
        for (int k = 0; k < r.RunBottomWidthCount && j < RunEntries::kRuns; ++k) {
            const std::string& crest = r.RunCrests[static_cast<std::size_t>(i)];
            const std::string& width = r.RunBottomWidths[static_cast<std::size_t>(k)];
            std::string caption;
            if (!TrimView(crest).empty()) {
                caption = "Crest: " + crest;
                if (!TrimView(width).empty()) caption += ", ";
            }
            if (!TrimView(width).empty()) caption += "BW: " + width;
            const auto at = static_cast<std::size_t>(j);
            // Generic names are used only when crest and width are both blank.
            r.RunCaption[at] = caption.empty() ? "Hydrograph" : caption;
            r.OutCaption[at] = caption.empty() ? "Output" : caption;
            r.GraphCaption[at] = caption.empty() ? "Graph" : caption;
            r.Visible[at] = true;
            ++j;
        }
    }
}

// Slot 7 gives "0007", cut to "007". Only the last three digits survive, so slots must stay below
// 1000.
std::string SlotDigits(int slot) {
    std::string text = "000" + std::to_string(slot);
    return text.substr(text.size() - 3);
}

// Runs 0 to 24 give 'a' to 'y'; the range is not checked here.
char RunLetter(int run) {
    return static_cast<char>('a' + run);
}

std::string RunFolder(const Session& session) {
    return StripExtension(session.project.CurrentControlFile);
}

std::string ElementListingPath(const Session& session, int slot) {
    if (TrimView(session.project.CurrentControlFile).empty()) return {};
    return JoinPath(RunFolder(session), "O" + SlotDigits(slot) + ".TOU");
}

std::string ElementHydrographPath(const Session& session, int slot) {
    if (TrimView(session.project.CurrentControlFile).empty()) return {};
    return JoinPath(RunFolder(session), "H" + SlotDigits(slot) + ".PHY");
}

std::string GraphFileOfRun(const Session& session, int run) {
    if (!TrimView(session.project.CurrentControlFile).empty() && run >= 0 &&
        run < RunEntries::kRuns) {
        // Run 2 looks for "c.kcf" in the run folder. The path found is returned rather than the
        // candidate, since the letter case on disk may differ.
        std::string candidate =
            JoinPath(RunFolder(session), std::string(1, RunLetter(run)) + ".kcf");
        if (auto found = ResolveNoCase(candidate)) return *found;
    }
    return session.project.CurrentControlFile;
}

// For "jobs/net.kcf" and run 1 the result is "jobs/b/net.kcf".
std::string AlternativePath(const std::string& fileName, int run) {
    return JoinPath(JoinPath(ParentDirectory(fileName), std::string(1, RunLetter(run))),
                    FileNamePart(fileName));
}

}  // namespace korva
