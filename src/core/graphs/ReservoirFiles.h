// The reservoir pages' readings of the rating and hydrograph files: surface area and storage
// against elevation from the full rating (graphs 13 and 14), and the water surface during a
// routed hydrograph (graphs 15-18), each outflow turned into an elevation by the rating.
#pragma once

#include <optional>

#include "graphs/GraphCurves.h"
#include "graphs/ResultText.h"

namespace korva::graphs {

// Graph 13: surface area, graph 14: storage, each against elevation, from the full rating.
// Header lines 1 and 2 are the rating file's first lines. An empty curve when the file has no
// full rating.
struct ReservoirCurve {
    GraphCurve curve;
    HeaderTexts header;
};
ReservoirCurve ReadReservoirRating(int graph, const FileLines& ratings);

// The rating table a water-surface page converts through: graph 15 the principal-spillway
// rating when the file has one, else the full rating; graphs 16-18 the full rating only.
// 0 when the file has no such table.
int WaterSurfaceTable(int graph, const FileLines& ratings);

// The water-surface elevation against time while the page's outflow hydrograph (code 2, 4, 6
// or 8 for graphs 15-18) passes: each discharge placed in the rating table between the rows
// around it, along the last two rows beyond it. A first row at time 0 is left out, and so is
// a discharge on a stretch where the rating's discharge falls. Header lines: 15 the rating
// file's lines 1-2 and the table record as 3; 16-18 its lines 1-3 and the table record as 4.
// Nothing when the hydrograph is not there, a file ends early, or a discharge cannot be
// placed (below the first row, or beyond two last rows of equal discharge).
std::optional<ReservoirCurve> ReadWaterSurface(int graph, const FileLines& hydrographs, const FileLines& ratings);

}  // namespace korva::graphs
