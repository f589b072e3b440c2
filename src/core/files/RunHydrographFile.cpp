/*
 * Finds the hydrographs in a run's output, offers those the import knows, and reads one as rows of
 * relative time and discharge. The scan collects header numbers, the choices are filtered from
 * them, and the number chosen leads the reader back to its header. Times are made relative by a
 * decimal subtraction that rounds away binary noise.
 */
#include "files/RunHydrographFile.h"

#include <algorithm>
#include <cmath>

#include "files/HydrographFile.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

bool IsRunHydrographHeader(const std::string& line) {
    return !line.empty() && line[0] == '3' && !FieldView(line, 2, 12).empty();
}

RunHydrographScan ScanRunHydrographs(const std::vector<std::string>& lines) {
    RunHydrographScan scan;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Tested before the header check, so the scan ends here with the numbers found so far.
        if (KeywordView(lines[k]) == "HYD") {
            scan.hydLine = static_cast<long>(k);
            return scan;
        }
        if (IsRunHydrographHeader(lines[k])) scan.numbers.push_back(Field(lines[k], 2, 5));
    }
    return scan;
}

std::vector<RunHydrographChoice> RunHydrographChoices(const std::vector<std::string>& numbers) {
    static const RunHydrographChoice kOffered[] = {
        {"1", "PSH Inflow Hydrograph"},   {"3", "SDH Inflow Hydrograph"},
        {"5", "FBH Inflow Hydrograph"},   {"7", "Special Event Hydrograph"},
        {"9", "Single Event Hydrograph"},
    };
    std::vector<RunHydrographChoice> out;
    // Looping over the offered list rather than the numbers found fixes the order and lists a
    // repeated number once.
    for (const RunHydrographChoice& c : kOffered)
        if (std::find(numbers.begin(), numbers.end(), c.number) != numbers.end()) out.push_back(c);
    return out;
}

namespace {

// Counts the digits directly after the point, stopping at the first other character: "12.50" gives
// 2, "12" and "12." give 0.
int Decimals(const std::string& text) {
    std::string t = Trim(text);
    std::size_t point = t.find('.');
    if (point == std::string::npos) return 0;
    int n = 0;
    for (std::size_t i = point + 1; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i)
        ++n;
    return n;
}

bool Number(const std::string& text, double& value) {
    return TryParseDouble(text, value);
}

}  // namespace

bool DecimalDifference(const std::string& a, const std::string& b, std::string& out) {
    double x = 0, y = 0;
    if (!Number(a, x) || !Number(b, y)) return false;
    // The result needs no more decimals than the longer operand has. For "12.35" and "12.1" that
    // is 2, so the difference is scaled by 100, rounded to 25 and divided back to 0.25. The cap at
    // 12 limits the scale factor.
    int decimals = std::min(std::max(Decimals(a), Decimals(b)), 12);
    double scale = std::pow(10.0, decimals);
    out = NumberText(std::round((x - y) * scale) / scale);
    return true;
}

RunHydrographStatus ReadRunHydrograph(const std::vector<std::string>& lines,
                                      const std::string& number, RunHydrograph& out) {
    out.rows.clear();
    std::size_t k = 0;
    while (k < lines.size() &&
           !(IsRunHydrographHeader(lines[k]) && Field(lines[k], 2, 5) == number))
        ++k;
    if (k >= lines.size()) return RunHydrographStatus::NotFound;
    // The header must be followed by the base time record and at least one data record, as both
    // are indexed below.
    if (k + 2 >= lines.size()) return RunHydrographStatus::Failed;
    const std::string base = Field(lines[k + 1], 12, 22);
    double baseValue = 0;
    if (!Number(base, baseValue)) return RunHydrographStatus::Failed;
    k += 2;
    std::string timeText = Field(lines[k], 2, 12);
    double time = 0;
    if (!Number(timeText, time)) return RunHydrographStatus::Failed;
    // Lies below any time from 0 up, so that a first record at time 0 is accepted.
    double previous = -1;
    // A time equal to or below the one before ends the hydrograph without an error, and that
    // record is not stored.
    while (time > previous && static_cast<int>(out.rows.size()) < kHydrographRows) {
        std::string relative;
        if (!DecimalDifference(timeText, base, relative)) return RunHydrographStatus::Failed;
        out.rows.emplace_back(relative, Field(lines[k], 13, 23));
        // The comparison uses the times as read, not the relative ones.
        previous = time;
        if (++k >= lines.size()) break;
        // A record of another kind ends the data, as the end of the file does; both give Ok.
        if (lines[k].empty() || lines[k][0] != '5') break;
        timeText = Field(lines[k], 2, 12);
        // On this failure the rows stored before it remain in out, so the caller has to go by the
        // status.
        if (!Number(timeText, time)) return RunHydrographStatus::Failed;
    }
    return RunHydrographStatus::Ok;
}

}  // namespace korva
