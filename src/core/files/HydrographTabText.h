// Tab-separated hydrograph text: one line per table row, the time, a TAB and the discharge.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace korva {

using TimeDischarge = std::pair<std::string, std::string>;

// The rows from the first on, up to the first whose time or discharge is empty after
// trimming; both texts are written trimmed.
std::string HydrographTabText(const std::vector<TimeDischarge>& rows);

struct HydrographTabContent {
    std::vector<TimeDischarge> rows;  // at most 5000; texts as they stand, not trimmed
    bool rowsDropped = false;         // lines after the 5000th held something
};

// Line k gives row k: the text before the first TAB as its time, the text after it up to the
// next TAB (or the end of the line) as its discharge.
HydrographTabContent ParseHydrographTabText(const std::string& bytes);

}  // namespace korva
