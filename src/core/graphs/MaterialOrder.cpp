#include "graphs/MaterialOrder.h"

#include <utility>

namespace korva::graphs {

double ElevationUnder(const GraphCurve& of, std::size_t j, const GraphCurve& line) {
    const std::vector<Point>& p = line.points;
    if (p.empty()) return -1;
    const double x = of.points[j].x;
    if (x > p.back().x || x < p.front().x) return -1;
    if (p.size() == 1) return p[0].y;
    std::size_t m = 1;
    while (m + 1 < p.size() && p[m].x < x) ++m;
    const double d = p[m].x - p[m - 1].x;
    if (d < 0.0001) return p[m].y;
    const double slope = (p[m].y - p[m - 1].y) / d;
    return (p[m - 1].y - slope * p[m - 1].x) + slope * x;
}

std::vector<int> OrderTopToBottom(const std::vector<GraphCurve>& lines) {
    const std::size_t n = lines.size();
    std::vector<int> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = static_cast<int>(i);
    // Lines that do not cross need at most one exchange per pair; crossing ones would be
    // exchanged back and forth without end.
    const std::size_t limit = n * n + 1;
    std::size_t exchanges = 0;
    // True when line b lies above line a somewhere, so that b belongs before a.
    auto above = [&lines](int ia, int ib) {
        const GraphCurve& a = lines[static_cast<std::size_t>(ia)];
        const GraphCurve& b = lines[static_cast<std::size_t>(ib)];
        for (std::size_t m = 0; m < a.points.size(); ++m)
            if (ElevationUnder(a, m, b) - 0.0001 > a.points[m].y) return true;
        for (std::size_t m = 0; m + 1 < b.points.size(); ++m) {
            const double v = ElevationUnder(b, m, a) + 0.0001;
            if (v > 0.0001 && v < b.points[m].y) return true;
        }
        return false;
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
