// The eighteen result graphs: their tab captions, their items in the View menu, and the
// window's caption.
#pragma once

#include <string>

namespace korva::graphs {

inline constexpr int kGraphCount = 18;

// The tab caption of graph 1-18. Under run type "H" graphs 4, 5, 16 and 17 carry the
// captions of that run type's events.
std::string TabCaption(int graph, const std::string& runType);

// The View menu lists the graphs in the order of their ordinary captions: item 1-18 of
// graph 1-18, and the graph of an item (0 for none).
int ViewItemOfGraph(int graph);
int GraphOfViewItem(int item);

// True for the graphs whose picture draws itself again when it is repainted.
bool DrawsOnPaint(int graph);

// "Graphics [ <control file> ]", or "Graphics [ Untitled ]" while there is no run to show.
std::string GraphWindowCaption(const std::string& controlFile, bool untitled);

}  // namespace korva::graphs
