#include "graphs/MaterialOrder.h"

#include <utility>

#include "plots/BoundaryLines.h"

namespace korva::graphs {

double ElevationUnder(const GraphCurve& of, std::size_t j, const GraphCurve& line) {
    return LineElevation(line.points, of.points[j].x);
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
        return LiesAbove(lines[static_cast<std::size_t>(ia)].points,
                         lines[static_cast<std::size_t>(ib)].points, false,
                         LineElevation<std::vector<Point>>);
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
