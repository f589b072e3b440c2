/*
 * Decides which graph pages a run offers and which one is shown. Open clears the state for another
 * run, reads the run's files and lets RunOpeningPass try the pages, whose result goes into
 * offered_ and current_. Page later builds a single page from freshly loaded files and can add it
 * to the offered ones.
 */
#include "graphs/GraphWindowModel.h"

#include <algorithm>
#include <cmath>

#include "graphs/HydrographFiles.h"
#include "runs/SummaryStore.h"

namespace korva::graphs {

OpeningPass RunOpeningPass(const RunGraphFiles& files, GraphRun& run) {
    OpeningPass pass;
    auto tryPage = [&](int graph) {
        if (!BuildGraphPage(graph, files, run)) return;
        // The order of trying decides, not the number: when graphs 2 and 1 both build, 2 is shown.
        if (pass.first == 0) pass.first = graph;
        if (std::find(pass.offered.begin(), pass.offered.end(), graph) == pass.offered.end())
            pass.offered.push_back(graph);
    };
    const bool materials = files.geology.has_value();
    if (files.erosion) tryPage(2);
    if (materials && files.profile) tryPage(3);
    if (files.hydrographs)
        for (int g : {1, 4, 5, 6}) tryPage(g);
    if (files.ratings) {
        // A full rating tries 9, 10 and 11, a principal one only 9; 13 and 14 are tried even when
        // no table is found.
        const RatingTables tables = ScanRatingTables(files.ratings);
        if (tables != RatingTables::None) tryPage(9);
        if (tables == RatingTables::Full) {
            tryPage(10);
            tryPage(11);
        }
        tryPage(13);
        tryPage(14);
    }
    if (files.embankment) {
        tryPage(12);
        tryPage(7);
    }
    if (materials) tryPage(8);
    if (files.ratings && files.hydrographs)
        for (int g : {15, 16, 17, 18}) tryPage(g);
    return pass;
}

void GraphWindowModel::Open(const std::string& controlFile, int summaryRowCount) {
    // Without runs in the summary table nothing of the run shown before stays either.
    const bool again = opened_ && controlFile == run_.controlFile && summaryRowCount > 0;
    // Set only after the test above has read it, so that the first Open never counts as a
    // reopening.
    opened_ = true;
    sameRun_ = again;
    if (!again) {
        // Another run: nothing of the one shown before stays.
        const bool shown = run_.materialTableShown;
        run_ = GraphRun{};
        // The table option belongs to the window rather than the run, so it is carried over the
        // reset.
        run_.materialTableShown = shown;
        run_.controlFile = controlFile;
        offered_ = {};
        current_ = 2;
    }
    if (summaryRowCount == 0) {
        caption_ = GraphWindowCaption("", true);
        return;
    }
    caption_ = GraphWindowCaption(controlFile, false);
    const RunGraphFiles files = LoadRunGraphFiles(controlFile);
    // These values must be in run_ before the opening pass, which hands run_ to the page builders.
    run_.runType = ReadRunTypeLetter(files.control).value_or("");
    run_.errorCount = ReadResultLine46(RunFilePath(controlFile, "dis"));
    run_.materialRows = ReadMaterialTable(ReadRunFile(controlFile, "out"));
    const OpeningPass pass = RunOpeningPass(files, run_);
    for (int g : pass.offered) offered_[static_cast<std::size_t>(g)] = true;
    if (pass.first != 0) current_ = pass.first;
}

std::optional<GraphPage> GraphWindowModel::Page(int graph) {
    auto page = BuildGraphPage(graph, LoadRunGraphFiles(run_.controlFile), run_);
    // The array has one slot more than there are graphs, so the graph number is the index; the
    // range test keeps other numbers out of it.
    if (page && graph >= 1 && graph <= kGraphCount) offered_[static_cast<std::size_t>(graph)] = true;
    return page;
}

int ErosionPictureHeight(int pageHeight, bool tableShown, double scrollSize) {
    if (!tableShown) return pageHeight;
    // A height of 400 at scroll size 1.25 gives 500; a size of 5 is held to 3 and gives 1200.
    return static_cast<int>(std::lround(pageHeight * std::clamp(scrollSize, 1.0, 3.0)));
}

std::optional<double> ScrollSizeFromAnswer(const std::string& answer) {
    const auto value = StrictNumber(answer);
    if (!value) return std::nullopt;
    if (!(*value > 1)) return 1.0;
    return std::min(*value, 3.0);
}

}  // namespace korva::graphs
