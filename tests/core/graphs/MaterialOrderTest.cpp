// Material boundary lines ordered from the top down.
#include <gtest/gtest.h>

#include "graphs/MaterialOrder.h"

namespace korva::graphs {
namespace {

GraphCurve Line(std::vector<Point> points) { return {std::move(points), ""}; }

TEST(MaterialOrderTest, LinesFromTheTopDown) {
    const std::vector<GraphCurve> lines = {
        Line({{0, 990}, {300, 985}}),             // lowest
        Line({{0, 1030}, {150, 1026}, {300, 1015}}),  // top
        Line({{50, 1010}, {250, 1000}}),          // between, shorter
    };
    EXPECT_EQ(OrderTopToBottom(lines), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(ElevationUnder(lines[2], 0, lines[1]), 1030 - 4.0 / 150 * 50);
    EXPECT_EQ(ElevationUnder(lines[1], 0, lines[2]), -1);  // station 0 lies outside the line
}

TEST(MaterialOrderTest, ALineOfOnePointIsNotFoundAboveByItsPoint) {
    // The material graph would put the single point first; the result pages keep the order.
    const std::vector<GraphCurve> lines = {Line({{0, 10}, {100, 10}}), Line({{50, 20}})};
    EXPECT_EQ(OrderTopToBottom(lines), (std::vector<int>{0, 1}));
}

TEST(MaterialOrderTest, CrossingLinesEndTheSortingAllTheSame) {
    const std::vector<GraphCurve> crossing = {Line({{0, 10}, {100, 0}}), Line({{0, 0}, {100, 10}}),
                                              Line({{0, -5}, {100, -5}})};
    const std::vector<int> order = OrderTopToBottom(crossing);
    EXPECT_EQ(order.size(), 3u);
    EXPECT_EQ(order.back(), 2);
}

}  // namespace
}  // namespace korva::graphs
