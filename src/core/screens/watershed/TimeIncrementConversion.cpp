/*
 * Reads time and discharge pairs into arrays counted from 1 and resamples them at even steps.
 * QLint takes the result of LoadTiQiArrays, settles the number of points and the step, then walks
 * once along the pairs.
 */
#include "screens/watershed/TimeIncrementConversion.h"

#include <cmath>

#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

TimePairs LoadTiQiArrays(const GridModel& varTable) {
    TimePairs p;
    for (int row = 1; row <= kConversionPoints; ++row) {
        std::string time = Trim(varTable.Text(row, 0));
        p.stopRow = row;
        p.stopCol = 0;
        if (time.empty()) break;
        p.Ti[static_cast<std::size_t>(p.ni + 1)] = LeadingNumber(time);
        std::string discharge = Trim(varTable.Text(row, 1));
        p.stopCol = 1;
        if (discharge.empty()) break;
        p.Qi[static_cast<std::size_t>(p.ni + 1)] = LeadingNumber(discharge);
        ++p.ni;
    }
    return p;
}

Interpolation QLint(double pinc, const TimePairs& pairs) {
    Interpolation out;
    // The negated comparison also catches NaN, which a plain "less than" would let through.
    if (!(pinc >= kSmallestIncrement)) pinc = kSmallestIncrement;
    const auto& Ti = pairs.Ti;
    const auto& Qi = pairs.Qi;
    const int ni = pairs.ni;
    auto at = [](const std::vector<double>& v, int i) {
        return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
    };
    const double T = at(Ti, ni) - at(Ti, 1);
    // The count is taken in floating point first, so that no data can overflow it.
    double count = std::floor(T / pinc + 0.51) + 1.0;
    if (!std::isfinite(count)) count = T > 0 ? 1e12 : -1e12;
    count = std::fmax(std::fmin(count, 1e12), -1e12);
    out.nc = static_cast<long long>(count);
    if (out.nc > kConversionPoints) {
        // 5000 points enclose 4999 steps, so the last point falls on the last time.
        out.ainc = T / (kConversionPoints - 1);
        out.nc = kConversionPoints;
    } else {
        out.ainc = pinc;
    }
    if (out.nc < 1) return out;
    out.Q.assign(static_cast<std::size_t>(out.nc) + 1, 0.0);
    int j = 1;
    for (long long i = 1; i <= out.nc; ++i) {
        const double t = at(Ti, 1) + out.ainc * static_cast<double>(i - 1);
        // j never moves back because t only grows, and it stops at ni - 1 so that j + 1 is still a
        // pair that was read.
        while (j < ni - 1 && t > at(Ti, j + 1))
            ++j;
        const double d = at(Ti, j + 1) - at(Ti, j);
        double q;
        if (std::fabs(at(Ti, j) - t) < 1e-6 || d < 1e-6) {
            q = at(Qi, j);
        } else if (std::fabs(at(Ti, j + 1) - t) < 1e-6) {
            q = at(Qi, j + 1);
        } else {
            q = at(Qi, j) + (t - at(Ti, j)) / d * (at(Qi, j + 1) - at(Qi, j));
        }
        // Rounding can put the last point past the last time: times 0 to 10 at an increment of 4
        // give 0, 4, 8 and 12. There the last segment is extended and could fall below zero.
        out.Q[static_cast<std::size_t>(i)] = q < 0 ? 0 : q;
    }
    return out;
}

}  // namespace korva
