// The run's hydrograph file ("dhy") and rating file ("drg") as the hydrograph, rating and
// reservoir pages read them.
//
// Hydrograph file: two header lines, then blocks of a block record ("3", the hydrograph code
// in columns 3-6, the principal-spillway crest as word 3), a count line (the number of rows in
// columns 3-7) and the rows ("5", time in columns 3-13, discharge in 14-24, in outflow blocks
// the auxiliary-spillway discharge in 25-35).
//
// Rating file: two header lines, then tables of a table record ("3" in column 1, the table
// number in column 5: 1 the principal-spillway rating, 2 the full rating; the crest as word 3)
// and rows ("4", then elevation, total discharge, principal-spillway discharge, storage and
// surface area in 11-column fields from columns 2, 13, 24, 35 and 46).
#pragma once

#include <optional>

#include "graphs/GraphCurves.h"
#include "graphs/ResultText.h"

namespace korva::graphs {

// The curves of a hydrograph page (graph 1, 4, 5 or 6): curve 0 "Inflow", curve 1 "Outflow",
// on pages 4-6 curve 2 "Aux. Spil." and, after a split by the full rating, curve 3
// "Prin. Spil.". Header lines 1-3 are those of the hydrograph file and the last block record
// read, or, after a split, lines 1-3 of the rating file and its table 2 record.
struct HydrographPage {
    std::vector<GraphCurve> curves;
    HeaderTexts header;
};
// Nothing when the page has no data to draw: the file is missing, ends before two blocks of
// the page's codes were read, or a line searched is neither a number nor a block (a blank
// line included).
std::optional<HydrographPage> ReadHydrographPage(int graph, const FileLines& hydrographs, const FileLines& ratings);

// Splits outflow into principal-spillway flow (by the full rating, linearly between rows and
// along the last two rows beyond the table) and the rest, the auxiliary-spillway flow. Nothing
// when the rating file is missing, has no full rating, or cannot split every point.
struct SpillwaySplit {
    GraphCurve auxiliary;  // "Aux. Spil."
    GraphCurve principal;  // "Prin. Spil."
    HeaderTexts header;
};
std::optional<SpillwaySplit> SplitSpillwayFlows(const FileLines& ratings, const GraphCurve& outflow);

// The rating curve of one choice of X (elevation as Y, one point per row of the full rating):
// 1 principal-spillway discharge (from the principal-spillway rating when there is no full
// one), 2 auxiliary-spillway discharge (total less principal), 3 total discharge, 4 surface
// area, 5 storage. Header lines 1-3: the file's first two lines and the table record used.
struct RatingCurve {
    GraphCurve curve;
    HeaderTexts header;
};
RatingCurve ReadRatingCurve(const FileLines& ratings, int ratingNo);

// The tables a rating file holds, as the rating pages decide from it: none, the
// principal-spillway rating only, or a full rating (the scan stops at the first full rating).
enum class RatingTables { None, Principal, Full };
RatingTables ScanRatingTables(const FileLines& ratings);

// True for a table record of table `number` by its characters: "3" in column 1 and the digit
// in column 5.
bool IsTableRecord(const std::string& line, char number);

}  // namespace korva::graphs
