// The result graph window's state as data: the run it shows, its caption, the tab captions,
// which pages the run offers and which one is on show, and the erosion page's table option.
// Opening a run (first or anew, after a build) reads everything afresh.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "graphs/GraphPage.h"
#include "graphs/GraphTable.h"
#include "graphs/PageBuilders.h"

namespace korva::graphs {

// The pages a run offers, in the order opening it tries them, and the first one, which is
// shown. Each page is tried only when its files exist: erosion (dg6), profile (a material file
// and dg5), the hydrographs (dhy), the ratings as the rating file holds them, surface area and
// volume (drg), cross section and centre-line profile (dem), geology (a material file) and the
// water surfaces (drg and dhy).
struct OpeningPass {
    std::vector<int> offered;
    int first = 0;  // 0 when no page has data
};
OpeningPass RunOpeningPass(const RunGraphFiles& files, GraphRun& run);

class GraphWindowModel {
public:
    // Shows the run of a control file. Without runs in the summary table the window is
    // untitled and offers nothing. The run type and its tab captions, the error count and the
    // material table are read afresh. Opening the run shown again (after a build or a
    // deletion) never withdraws a page: the pages offered before stay offered, the page on
    // show stays when no page has data, and the texts kept from earlier drawings stay; another
    // run starts from nothing.
    void Open(const std::string& controlFile, int summaryRowCount);
    // True when the last Open showed the run shown before.
    bool SameRun() const { return sameRun_; }

    const std::string& Caption() const { return caption_; }
    std::string TabCaptionOf(int graph) const { return TabCaption(graph, run_.runType); }
    bool Offered(int graph) const { return graph >= 1 && graph <= kGraphCount && offered_[graph]; }
    // The page on show: the first page with data; 2 while there is none.
    int Current() const { return current_; }
    void SetCurrent(int graph) { current_ = graph; }

    // The page as the run's files give it now; a page that has data is offered from then on.
    std::optional<GraphPage> Page(int graph);

    // Material Properties: the erosion page shows the material table under its graph.
    void ShowMaterialTable(bool shown) { run_.materialTableShown = shown; }
    bool MaterialTableShown() const { return run_.materialTableShown; }

    const GraphRun& Run() const { return run_; }

private:
    GraphRun run_;
    std::string caption_ = GraphWindowCaption("", true);
    std::array<bool, kGraphCount + 1> offered_{};
    int current_ = 2;
    bool opened_ = false;
    bool sameRun_ = false;
};

// The erosion picture's height: the page's height, and while the table is shown that height
// times the scroll size the user chose.
int ErosionPictureHeight(int pageHeight, bool tableShown, double scrollSize);

// The answer to "Enter scroll screen height as a multiple of current screen height (1-3):" as
// a scroll size from 1 to 3; nothing for an answer that is not a number.
std::optional<double> ScrollSizeFromAnswer(const std::string& answer);

}  // namespace korva::graphs
