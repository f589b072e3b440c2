// Runs the registered benchmarks and prints, after Google Benchmark's own table, one line
// "RATIO <name> <value>" per registered pair: the median, over the repetitions, of the measured
// benchmark's time per iteration divided by its baseline's of the same repetition. The machine
// may be busy with other work, so only ratios of code timed side by side are reported.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "Ratios.h"

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            times_[run.run_name.function_name][run.repetition_index] = run.GetAdjustedRealTime();
        }
    }

    // The median of the paired ratios; negative when either benchmark has no runs.
    double Ratio(const std::string& baseline, const std::string& measured) const {
        auto b = times_.find(baseline);
        auto m = times_.find(measured);
        if (b == times_.end() || m == times_.end()) return -1;
        std::vector<double> ratios;
        for (const auto& [repetition, time] : m->second) {
            auto base = b->second.find(repetition);
            if (base != b->second.end() && base->second > 0) ratios.push_back(time / base->second);
        }
        if (ratios.empty()) return -1;
        std::sort(ratios.begin(), ratios.end());
        const std::size_t n = ratios.size();
        return n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    }

  private:
    std::map<std::string, std::map<std::int64_t, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const korva::bench::RatioPair& pair : korva::bench::Ratios()) {
        const double ratio = reporter.Ratio(pair.baseline, pair.measured);
        if (ratio < 0) continue;  // filtered out, or failed (the table above says which)
        std::printf("RATIO %s %.2f\n", pair.name.c_str(), ratio);
    }
    return 0;
}
