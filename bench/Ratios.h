// Ratios the benchmark program reports: a measured benchmark against its baseline, both timed
// in the same run. A benchmark source file registers its pairs with KORVA_RATIO next to the
// benchmarks themselves.
#pragma once

#include <string>
#include <vector>

namespace korva::bench {

struct RatioPair {
    std::string name;      // as printed: "RATIO <name> <value>"
    std::string baseline;  // benchmark names, as BENCHMARK() registers them
    std::string measured;
};

std::vector<RatioPair>& Ratios();

struct RatioRegistration {
    RatioRegistration(const char* name, const char* baseline, const char* measured) {
        Ratios().push_back({name, baseline, measured});
    }
};

}  // namespace korva::bench

#define KORVA_RATIO_CONCAT2(a, b) a##b
#define KORVA_RATIO_CONCAT(a, b) KORVA_RATIO_CONCAT2(a, b)
#define KORVA_RATIO(name, baseline, measured)                                                  \
    static const ::korva::bench::RatioRegistration KORVA_RATIO_CONCAT(korvaRatio_, __LINE__)( \
        name, #baseline, #measured)
