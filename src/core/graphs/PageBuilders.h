// The eighteen page builders: each turns the run's files into the page it draws, or into
// nothing when the page has no data (no points, or all of them on one station or one
// elevation), which also leaves the page unoffered.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphs/GraphPage.h"
#include "graphs/MaterialTable.h"
#include "graphs/RunGraphFiles.h"

namespace korva::graphs {

// What the window keeps of the run it shows. The run type, the error count and the material
// table are read when the run is opened; the texts the pages read from the summary values and
// the control file are kept from one drawing to the next when a later reading finds nothing.
// The topsoil depth is read by the profile page alone: the erosion page takes it from there.
struct GraphRun {
    std::string controlFile;
    std::string runType;
    int errorCount = 1;
    std::vector<MaterialRow> materialRows;
    // The View menu's Material Properties: the erosion page shows the table under its graph.
    bool materialTableShown = false;

    std::string auxCrest;
    std::string auxBottomWidth;
    BarrierStation barrier;
    std::string topsoilDepth;
    std::string topsoilStart;
    std::string topsoilEnd;
};

std::optional<GraphPage> BuildGraphPage(int graph, const RunGraphFiles& files, GraphRun& run);

}  // namespace korva::graphs
