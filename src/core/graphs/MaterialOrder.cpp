#include "graphs/MaterialOrder.h"

#include <algorithm>
#include <utility>

#include "plots/BoundaryLines.h"

namespace korva::graphs {

double ElevationUnder(const GraphCurve& of, std::size_t j, const GraphCurve& line) {
    return LineElevation(line.points, of.points[j].x);
}

ElevationIndex::ElevationIndex(const std::vector<Point>& points) : p_(points) {
    double reach = 0;
    for (std::size_t m = 1; m < p_.size(); ++m) {
        reach = m == 1 ? p_[1].x : std::max(reach, p_[m].x);
        reach_.push_back(reach);
    }
}

double ElevationIndex::At(double station) const {
    if (p_.empty() || station > p_.back().x || station < p_.front().x) return -1;
    if (p_.size() == 1) return p_.front().y;
    // reach_[i] belongs to point i + 1; the walk stops at the last point at the latest.
    const auto last = reach_.end() - 1;
    const auto m = static_cast<std::size_t>(std::lower_bound(reach_.begin(), last, station) - reach_.begin()) + 1;
    const double dx = p_[m].x - p_[m - 1].x;
    if (dx < 0.0001) return p_[m].y;
    const double r = (p_[m].y - p_[m - 1].y) / dx;
    return (p_[m - 1].y - p_[m - 1].x * r) + station * r;
}

std::vector<int> OrderTopToBottom(const std::vector<GraphCurve>& lines) {
    const std::size_t n = lines.size();
    std::vector<ElevationIndex> index;
    index.reserve(n);
    for (const GraphCurve& line : lines) index.emplace_back(line.points);
    auto elevation = [&index](const std::vector<Point>& line, double station) {
        for (const ElevationIndex& i : index)
            if (&i.Points() == &line) return i.At(station);
        return LineElevation(line, station);
    };
    std::vector<int> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<int>(i);
    // Lines that do not cross need at most one exchange per pair; crossing ones would be
    // exchanged back and forth without end.
    const std::size_t limit = n * n + 1;
    std::size_t exchanges = 0;
    // True when line b lies above line a somewhere, so that b belongs before a.
    auto above = [&lines, &elevation](int ia, int ib) {
        return LiesAbove(lines[static_cast<std::size_t>(ia)].points, lines[static_cast<std::size_t>(ib)].points,
                         false, elevation);
    };
    std::size_t k = 0;
    while (k + 1 < n) {
        bool exchanged = false;
        for (std::size_t j = k + 1; j < n && !exchanged; ++j) {
            if (above(order[k], order[j])) {
                std::swap(order[k], order[j]);
                exchanged = true;
            }
        }
        if (!exchanged) ++k;
        else if (++exchanges >= limit) break;
    }
    return order;
}

}  // namespace korva::graphs
