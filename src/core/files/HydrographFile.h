// The hydrograph file (extension KHY): one hydrograph table of the control file on its own.
//
// The HYD record ("HYD", the hydrograph number from column 11 or nothing, blanks to column 30,
// the title from column 31), the time-increment record (the increment from column 21), one
// discharge record per five discharges (from columns 21, 31, 41, 51 and 61) and "ENDTABLE".
// The times are not stored: the first discharge belongs to time 0, the next to one increment
// later, and so on.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korva {

inline constexpr int kHydrographRows = 5000;

// The file text of a hydrograph. `discharges` are the texts of the table's discharge column,
// rows 1 to 5000; the records stop at the first group of five whose first text is empty.
std::string HydrographFileText(const std::string& number, const std::string& title,
                               const std::string& increment,
                               const std::vector<std::string>& discharges);

// The HYD table that starts at line `first`: every line up to and including the first whose
// keyword is "ENDTABLE", each followed by CR LF. Nothing when the lines end before it.
std::optional<std::string> ExtractHydBlock(const std::vector<std::string>& lines,
                                           std::size_t first);

}  // namespace korva
