// The per-element hydrograph file H<NNN>.PHY that a build leaves for each element: line 1 a
// heading (not read), line 2 the drainage area in square miles (columns 1-10), then three
// hydrographs, each a point count line (the whole line), and for a count of 1 or more a time
// line (columns 1-10 the time increment, 11-20 the time of the first point, in hours) and one
// discharge per line (cfs); a count of 0 or less is followed by two filler lines. Lines after
// the third hydrograph are not read.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "graphs/ResultText.h"

namespace korva {

struct ElementHydrograph {
    double increment = 0;
    double start = 0;
    // Point k (from 0) lies at start + k * increment.
    std::vector<double> discharges;
    // The runoff as a depth over the drainage area, in inches, from the trapezoidal sum of the
    // discharges; the sum itself when the area is not positive (no depth can be given then).
    double runoff = 0;
    bool runoffIsDepth = false;
    // The file ended inside the discharges: no runoff is given.
    bool cut = false;
};

struct ElementHydrographFile {
    static constexpr int kMaxPoints = 10000;
    // Columns 1-10 of line 2, trimmed.
    std::string drainageAreaText;
    double drainageArea = 0;
    std::array<ElementHydrograph, 3> hydrographs;
};

// Reads an element hydrograph file. False, with `error` saying what is wrong and where, for a
// file that ends before a line it needs (the drainage area, a count line, a time line or a
// filler line), a point count beyond 16 bits or a hydrograph of more than kMaxPoints points;
// `out` is then left as it was. A drainage area or a point count that is not a number (an
// empty count line included), or a file that ends inside a hydrograph's discharges, stops the
// reading there: `out` holds what was read, the hydrograph cut short keeps the discharges read
// and gives no runoff, the hydrographs after it are empty, and `stopped` says why. A discharge
// or time that is not a number counts 0.
bool ParseElementHydrographFile(const graphs::FileText& file, ElementHydrographFile& out, std::string& error,
                                std::string* stopped = nullptr);
bool ParseElementHydrographFile(const std::string& text, ElementHydrographFile& out, std::string& error,
                                std::string* stopped = nullptr);

}  // namespace korva
