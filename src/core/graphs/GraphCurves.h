// What the readers of the result files give the graph pages: curves of points and the first
// lines of the file read, which name the run at the foot of a page.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace korva::graphs {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

// A curve as read: its points in file order and the name the file gives it.
struct GraphCurve {
    std::vector<Point> points;
    std::string name;
};

// The limits of what a page holds. A reader stores at most 21 curves of at most 5001 points
// and stops reading where a file goes beyond them; a page draws at most 13 curves of at most
// 5000 points, and a page whose curves go beyond that is not drawn.
inline constexpr std::size_t kStoredCurves = 21;
inline constexpr std::size_t kStoredPoints = 5001;
inline constexpr std::size_t kPageCurves = 13;
inline constexpr std::size_t kPagePoints = 5000;

// The identifying lines a reader keeps (entries 1 to 4 are [0] to [3]); an entry no reader
// set is empty.
using HeaderTexts = std::array<std::string, 4>;

}  // namespace korva::graphs
