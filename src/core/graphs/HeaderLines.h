// The identifying lines at the foot of a graph page: watershed, structure and file of the run,
// and by page the principal-spillway crest, the auxiliary-spillway crest and bottom width and
// the top of dam.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphs/GraphCurves.h"

namespace korva::graphs {

// One line: its text and the top-left corner of the text on a sheet 100 wide and 200 high
// (downward), which keeps 200 units equal to 1.46 times the plot's height whatever the band
// under the plot.
struct HeaderText {
    std::string text;
    double x = 0;
    double y = 0;
    bool operator==(const HeaderText&) const = default;
};

// The lines of graph 1-18 from the header lines its readers left, the summary values' crest and
// bottom width and the control file's name without folder and extension. Nothing when a
// header line needed for a word holds blanks only.
std::optional<std::vector<HeaderText>> ComposeHeaderLines(int graph, const HeaderTexts& header,
                                                          const std::string& auxCrest,
                                                          const std::string& auxBottomWidth,
                                                          const std::string& fileName);

}  // namespace korva::graphs
