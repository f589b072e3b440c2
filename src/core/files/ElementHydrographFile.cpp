/*
 * Reads the file front to back through one cursor that also counts lines, so that messages can
 * name the line at fault. A hard failure returns false with the caller's result untouched; an
 * early stop hands over what was read so far and still returns true, with the reason in `stopped`.
 * Both overloads share this one path.
 */
#include "files/ElementHydrographFile.h"

#include <cmath>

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

bool ParseElementHydrographFile(const graphs::FileText& file, ElementHydrographFile& out, std::string& error,
                                std::string* stopped) {
    graphs::LineReader in(file, false);
    std::size_t at = 0;  // lines read
    auto next = [&in, &at]() -> const std::string* {
        const std::string* line = in.Next();
        if (line) ++at;
        return line;
    };
    // Filled apart from `out` and moved over only on a true return.
    ElementHydrographFile read;
    // Reading stops early: what was read is the file's content.
    auto stop = [&](std::string why) {
        if (stopped) *stopped = std::move(why);
        out = std::move(read);
        return true;
    };
    const std::string* line = next();
    if (line) line = next();
    if (!line) {
        error = "the file ends before its drainage area";
        return false;
    }
    read.drainageAreaText = Field(*line, 1, 10);
    // A blank area is accepted and stays 0, so each runoff below is then the bare sum.
    if (!read.drainageAreaText.empty() && !TryParseDouble(read.drainageAreaText, read.drainageArea)) {
        read.drainageArea = 0;
        return stop(LineNo(at - 1) + ": the drainage area \"" + read.drainageAreaText + "\" is not a number");
    }
    for (int h = 0; h < 3; ++h) {
        const std::string which = "hydrograph " + std::to_string(h + 1);
        ElementHydrograph& hyd = read.hydrographs[static_cast<std::size_t>(h)];
        if (!(line = next())) {
            error = "the file ends before the point count of " + which;
            return false;
        }
        double countValue = 0;
        if (!TryParseDouble(*line, countValue))
            return stop(LineNo(at - 1) + ": the point count of " + which + " is not a number");
        // Under the default rounding mode halves go to the even number: 2.5 counts as 2 points,
        // and 0.5 as 0, which takes the filler branch.
        const double count = std::nearbyint(countValue);
        if (count < -32768 || count > 32767) {
            error = LineNo(at - 1) + ": the point count of " + which + " is out of range";
            return false;
        }
        if (count > ElementHydrographFile::kMaxPoints) {
            error = LineNo(at - 1) + ": " + which + " has more than " +
                    std::to_string(ElementHydrographFile::kMaxPoints) + " points";
            return false;
        }
        if (count < 1) {
            if (!next() || !next()) {
                error = "the file ends inside " + which;
                return false;
            }
            continue;
        }
        if (!(line = next())) {
            error = "the file ends before the time line of " + which;
            return false;
        }
        hyd.increment = SafeToDouble(Columns(*line, 1, 10));
        hyd.start = SafeToDouble(Columns(*line, 11, 20));
        const auto n = static_cast<std::size_t>(count);
        double sum = 0;
        for (std::size_t k = 0; k < n; ++k) {
            if (!(line = next())) {
                hyd.cut = true;
                return stop("the file ends after " + std::to_string(k) + " of the " + std::to_string(n) +
                            " discharges of " + which);
            }
            const double q = SafeToDouble(*line);
            hyd.discharges.push_back(q);
            // The first and last points weigh half, as the trapezoidal rule asks; a lone point is
            // halved too.
            sum += k == 0 || k + 1 == n ? q / 2 : q;
        }
        if (read.drainageArea > 0) {
            // Discharges 0, 100, 0 at 0.1 hour over 0.1 square mile sum to 100 and give about
            // 0.155 inch.
            hyd.runoff = sum * hyd.increment * kDepthPerCfsHour / read.drainageArea;
            hyd.runoffIsDepth = true;
        } else {
            hyd.runoff = sum;
        }
    }
    // Clears any reason left from an earlier call; the false returns leave `stopped` as it was.
    if (stopped) stopped->clear();
    out = std::move(read);
    return true;
}

bool ParseElementHydrographFile(const std::string& text, ElementHydrographFile& out, std::string& error,
                                std::string* stopped) {
    return ParseElementHydrographFile(graphs::FileText::OfText(text), out, error, stopped);
}

}  // namespace korva
