#include "files/ElementHydrographFile.h"

#include <cmath>

#include "files/TextLines.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// Inches of runoff over a square mile from a sum of cfs over hours.
constexpr double kDepthPerCfsHour = 0.001549586777;

std::string LineNo(std::size_t index) {
    return "line " + std::to_string(index + 1);
}

}  // namespace

bool ParseElementHydrographFile(const std::string& text, ElementHydrographFile& out,
                                std::string& error) {
    const std::vector<std::string> lines = SplitLines(text);
    ElementHydrographFile read;
    std::size_t at = 1;
    if (lines.size() < 2) {
        error = "the file ends before its drainage area";
        return false;
    }
    read.drainageAreaText = Field(lines[at], 1, 10);
    if (!read.drainageAreaText.empty() &&
        !TryParseDouble(read.drainageAreaText, read.drainageArea)) {
        error =
            LineNo(at) + ": the drainage area \"" + read.drainageAreaText + "\" is not a number";
        return false;
    }
    ++at;
    for (int h = 0; h < 3; ++h) {
        const std::string which = "hydrograph " + std::to_string(h + 1);
        ElementHydrograph& hyd = read.hydrographs[static_cast<std::size_t>(h)];
        if (at >= lines.size()) {
            error = "the file ends before the point count of " + which;
            return false;
        }
        double countValue = 0;
        if (!TryParseDouble(lines[at], countValue)) {
            error = LineNo(at) + ": the point count of " + which + " is not a number";
            return false;
        }
        const double count = std::nearbyint(countValue);
        if (count > ElementHydrographFile::kMaxPoints) {
            error = LineNo(at) + ": " + which + " has more than " +
                    std::to_string(ElementHydrographFile::kMaxPoints) + " points";
            return false;
        }
        ++at;
        if (count < 1) {
            if (at + 2 > lines.size()) {
                error = "the file ends inside " + which;
                return false;
            }
            at += 2;
            continue;
        }
        if (at >= lines.size()) {
            error = "the file ends before the time line of " + which;
            return false;
        }
        hyd.increment = SafeToDouble(Columns(lines[at], 1, 10));
        hyd.start = SafeToDouble(Columns(lines[at], 11, 20));
        ++at;
        const auto n = static_cast<std::size_t>(count);
        if (lines.size() - at < n) {
            error = "the file ends after " + std::to_string(lines.size() - at) + " of the " +
                    std::to_string(n) + " discharges of " + which;
            return false;
        }
        double sum = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const double q = SafeToDouble(lines[at + k]);
            hyd.discharges.push_back(q);
            sum += k == 0 || k + 1 == n ? q / 2 : q;
        }
        at += n;
        if (read.drainageArea > 0) {
            hyd.runoff = sum * hyd.increment * kDepthPerCfsHour / read.drainageArea;
            hyd.runoffIsDepth = true;
        } else {
            hyd.runoff = sum;
        }
    }
    out = std::move(read);
    return true;
}

}  // namespace korva
