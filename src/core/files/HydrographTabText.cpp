/*
 * Converts between table rows and tab-separated lines, one line per row. Writing stops at the
 * first incomplete row, while parsing keeps a row for each line up to the row limit, blank ones
 * included, so that line and row positions stay the same.
 */
#include "files/HydrographTabText.h"

#include "files/HydrographFile.h"
#include "files/TextLines.h"
#include "text/PathText.h"
#include "text/RecordText.h"

namespace korva {

std::string HydrographTabText(const std::vector<TimeDischarge>& rows) {
    std::string text;
    for (const TimeDischarge& row : rows) {
        std::string time = Trim(row.first);
        std::string discharge = Trim(row.second);
        if (time.empty() || discharge.empty()) break;
        text += time + "\t" + discharge + std::string(LineEnd);
    }
    return text;
}

HydrographTabContent ParseHydrographTabText(const std::string& bytes) {
    HydrographTabContent out;
    std::vector<std::string> lines = SplitLines(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The loop runs on past the limit only to learn whether text is lost; trailing blank lines
        // do not set the flag.
        if (static_cast<int>(i) >= kHydrographRows) {
            if (!TrimView(lines[i]).empty()) out.rowsDropped = true;
            continue;
        }
        std::string rest = lines[i];
        // Each call takes its field off the front of rest, so the time must be popped before the
        // discharge.
        std::string time = PopTabField(rest);
        std::string discharge = PopTabField(rest);
        out.rows.emplace_back(time, discharge);
    }
    return out;
}

}  // namespace korva
