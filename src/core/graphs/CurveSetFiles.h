// The run's curve-set files of the auxiliary spillway: the material boundaries ("dg1", or
// "dg2" when there is no "dg1"), the surface and the spillway profile with the topsoil stations
// ("dg5"), and the profile before and after erosion ("dg6").
//
// A curve block is a count line (the number of points in columns 1-4; in the material file the
// material's name in columns 5-15) followed by as many point lines (station in columns 1-10,
// elevation in columns 15-24, the line's last ten characters). The material file has three
// header lines and the number of materials on line 4; the profile file two lines, the topsoil
// stations on line 3 (columns 6-15 and 33-42) and a fourth line; the erosion file three header
// lines, the blocks of the profile and the eroded surface, the number of further blocks and
// those blocks. A file cut short keeps the curves and points read up to the cut; reading stops
// at the store's limits (21 curves in all, 5001 points in a curve), whatever follows.
#pragma once

#include <optional>

#include "graphs/GraphCurves.h"
#include "graphs/ResultText.h"

namespace korva::graphs {

// Curves read from a curve-set file. Header lines 1-3 are the file's; line 4 is the largest
// elevation read (not below 0) once the whole file was read.
struct CurveSet {
    std::vector<GraphCurve> curves;
    HeaderTexts header;
    bool headed = false;  // the file's header lines were read
};

// The material boundaries, one curve per block read, named by the file.
using MaterialCurves = CurveSet;

// As the geology page reads them: elevations from the point lines' last ten characters.
MaterialCurves ReadGeologyCurves(const FileLines& materials);

// As the profile and erosion pages read them: the material curves with elevations from
// columns 15-24 (header line 4 is the file's line 4 until the file was read whole), then the
// surface and the spillway profile of the profile file and its topsoil stations (each only
// when line 3 reaches it). Nothing of the profile file without a material file.
struct SpillwayCurves {
    MaterialCurves materials;
    std::optional<GraphCurve> surface;
    std::optional<GraphCurve> profile;
    std::optional<std::string> topsoilStart;
    std::optional<std::string> topsoilEnd;
};
SpillwayCurves ReadSpillwayCurves(const FileLines& materials, const FileLines& profile);

// The erosion curves: [0] the profile before erosion, [1] the eroded surface, then the further
// curves.
using ErosionCurves = CurveSet;
ErosionCurves ReadErosionCurves(const FileLines& erosion);

}  // namespace korva::graphs
