/*
 * Answers questions about the graphs from one constant table. Captions, paint flags and menu items
 * are looked up through EntryOf, which checks the graph number, while GraphOfViewItem searches the
 * same table the other way. Nothing here changes at run time, so the functions can be called in
 * any order.
 */
#include "graphs/GraphTable.h"

namespace korva::graphs {

namespace {

struct GraphEntry {
    const char* caption;
    const char* captionH;  // under run type "H"; nullptr: the same
    int viewItem;
    bool drawsOnPaint;
};

// A row's position is the graph number less one, so rows cannot be reordered. The viewItem values
// hold each of 1-18 once, which makes the two menu lookups inverses: graph 4 has item 16, and item
// 16 leads back to graph 4.
const GraphEntry kGraphs[kGraphCount] = {
    {"Principal Spillway Hydrograph", nullptr, 7, true},
    {"Aux. Spillway Erosion", nullptr, 1, true},
    {"Aux. Spillway Profile", nullptr, 3, true},
    {"Stability Design Hydrograph", "Q47 Secondary Design Hydrograph", 16, true},
    {"Freeboard Hydrograph", "Q47 Design Hydrograph", 6, true},
    {"Storm Hydrograph", nullptr, 17, true},
    {"Profile on Dam Center Line", nullptr, 9, true},
    {"Aux. Spillway Geology", nullptr, 2, true},
    {"Principal Spillway Rating", nullptr, 8, false},
    {"Aux. Spillway Rating", nullptr, 4, false},
    {"Total Discharge Rating", nullptr, 18, false},
    {"Embankment Cross Section", nullptr, 5, false},
    {"Reservoir Surface Area ", nullptr, 10, true},
    {"Reservoir Volume", nullptr, 11, true},
    {"Reservoir Water Surface - PSH", nullptr, 13, false},
    {"Reservoir Water Surface - SDH", "Reservoir Water Surface - Sec", 14, true},
    {"Reservoir Water Surface - FBH", "Reservoir Water Surface - Q47", 12, true},
    {"Reservoir Water Surface - Storm", nullptr, 15, true},
};

// Outside 1-18 the result is nullptr, which callers turn into an empty caption, 0 or false.
const GraphEntry* EntryOf(int graph) { return graph >= 1 && graph <= kGraphCount ? &kGraphs[graph - 1] : nullptr; }

}  // namespace

std::string TabCaption(int graph, const std::string& runType) {
    const GraphEntry* e = EntryOf(graph);
    if (!e) return {};
    return runType == "H" && e->captionH ? e->captionH : e->caption;
}

int ViewItemOfGraph(int graph) {
    const GraphEntry* e = EntryOf(graph);
    return e ? e->viewItem : 0;
}

int GraphOfViewItem(int item) {
    for (int g = 1; g <= kGraphCount; ++g)
        if (kGraphs[g - 1].viewItem == item) return g;
    return 0;
}

bool DrawsOnPaint(int graph) {
    const GraphEntry* e = EntryOf(graph);
    return e && e->drawsOnPaint;
}

std::string GraphWindowCaption(const std::string& controlFile, bool untitled) {
    return untitled ? "Graphics [ Untitled ]" : "Graphics [ " + controlFile + " ]";
}

}  // namespace korva::graphs
