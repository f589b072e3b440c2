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

// The identifying lines a reader keeps (entries 1 to 4 are [0] to [3]); an entry no reader
// set is empty.
using HeaderTexts = std::array<std::string, 4>;

}  // namespace korva::graphs
