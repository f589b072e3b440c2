// The hydrograph file of the GX-71 hydrology program (extension hyd), as the hydrograph import
// reads it. After the record "INPUT HYDROGRAPH:" (columns 1-20) come the hydrographs: a header
// record (columns 1-20 not blank; columns 11-20 the name, 51-60 the time increment in hours,
// 71-80 an amount added to every discharge), then data records (columns 1-20 blank) of up to
// five discharges in the 10-column fields from column 21.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace korva {

struct GX71Entry {
    std::string label;       // columns 1-40 of the header, trimmed: what the selection list shows
    std::size_t headerLine;  // the header's line index
};

// Every header after the first "INPUT HYDROGRAPH:" record, in file order; none without it.
std::vector<GX71Entry> ListGX71Hydrographs(const std::vector<std::string>& lines);

struct GX71Hydrograph {
    std::string title;                    // the name
    std::string increment;                // the time increment as it stands in the file
    std::vector<std::string> discharges;  // at most 5000, in the tables' number text
};

// Reads the hydrograph whose header is at `headerLine`; false when a discharge or the added
// amount is no number.
bool ReadGX71Hydrograph(const std::vector<std::string>& lines, std::size_t headerLine,
                        GX71Hydrograph& out);

}  // namespace korva
