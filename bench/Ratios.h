// Ratios the benchmark program reports: a measured benchmark against its baseline, both timed
// in the same run. A benchmark source file registers its pairs with KORVA_RATIO next to the
// benchmarks themselves, or with KORVA_RATIO_GOAL when the figure has a goal it should stay
// within: a guard printed beside the figure, never a test that fails.
#pragma once

#include <string>
#include <vector>

namespace korva::bench {

struct RatioPair {
    std::string name;      // as printed: "RATIO <name> <value>"
    std::string baseline;  // benchmark names, as BENCHMARK() registers them
    std::string measured;
    double goal = 0;  // the most the ratio should be; 0 for none
};

std::vector<RatioPair>& Ratios();

struct RatioRegistration {
    RatioRegistration(const char* name, const char* baseline, const char* measured, double goal = 0) {
        Ratios().push_back({name, baseline, measured, goal});
    }
};

}  // namespace korva::bench

#define KORVA_RATIO_CONCAT2(a, b) a##b
#define KORVA_RATIO_CONCAT(a, b) KORVA_RATIO_CONCAT2(a, b)
#define KORVA_RATIO_GOAL(name, baseline, measured, goal)                                       \
    static const ::korva::bench::RatioRegistration KORVA_RATIO_CONCAT(korvaRatio_, __LINE__)( \
        name, #baseline, #measured, goal)
#define KORVA_RATIO(name, baseline, measured) KORVA_RATIO_GOAL(name, baseline, measured, 0)
