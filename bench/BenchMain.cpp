// Runs the registered benchmarks and prints, after Google Benchmark's own table, one line
// "RATIO <name> <value>" per registered pair: the median, over the repetitions, of the measured
// benchmark's time per iteration divided by its baseline's of the same repetition, followed by
// "(goal <= <goal>)" for a figure that has a goal (", over it" within the brackets when the
// figure printed is above it). The machine
// may be busy with other work, so only ratios of code timed side by side are reported, only
// over at least kMinimumPairs repetitions (the program runs seven unless told otherwise), and
// of the process's CPU time: time the program spends waiting while other work has the machine
// does not count. A benchmark that times its work itself (work done in a child process, whose
// CPU time this process never sees) is compared by the time it measured, and one timed by the
// clock on the wall (work that waits for the disk or for a child process) by that time.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ChildRuns.h"
#include "Ratios.h"

namespace {

constexpr std::size_t kMinimumPairs = 5;
constexpr const char* kRepetitions = "--benchmark_repetitions=7";

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Without colours: their escape codes would stand before the first RATIO line, which a
    // script reads from the start of the line.
    RatioReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            // In seconds: two benchmarks may report in different units.
            const bool byTheClock = run.run_name.time_type == "manual_time" ||
                                    run.run_name.time_type == "real_time";
            const double time = byTheClock ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            times_[run.run_name.function_name][run.repetition_index] =
                time / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    // Whether any repetition of the benchmark ran (a filter may have left it out).
    bool Ran(const std::string& name) const { return times_.count(name) != 0; }

    // The median of the paired ratios; negative when fewer than kMinimumPairs repetitions of
    // both benchmarks ran.
    double Ratio(const std::string& baseline, const std::string& measured) const {
        auto b = times_.find(baseline);
        auto m = times_.find(measured);
        if (b == times_.end() || m == times_.end()) return -1;
        std::vector<double> ratios;
        for (const auto& [repetition, time] : m->second) {
            auto base = b->second.find(repetition);
            if (base != b->second.end() && base->second > 0) ratios.push_back(time / base->second);
        }
        if (ratios.size() < kMinimumPairs) return -1;
        std::sort(ratios.begin(), ratios.end());
        const std::size_t n = ratios.size();
        return n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
    }

  private:
    std::map<std::string, std::map<std::int64_t, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // The figures time code that allocates and frees buffers the size of a file on every
    // iteration. With the allocator's own thresholds, whether such a buffer comes from the heap
    // or from fresh pages (a page fault for every 4 KB) depends on what ran before, and the
    // baseline alone swings tenfold between runs of the same program. Fixed thresholds keep
    // large buffers in the heap and the heap's top in place, for every benchmark alike, as a
    // program running for a while has them.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // A benchmark's work started in a process of its own (ChildRuns.h) runs here, with the same
    // thresholds, and ends the program.
    korva::bench::RunChildWorkIfAsked(argc, argv);
    // Seven repetitions unless the command line asks for another number.
    std::vector<char*> args(argv, argv + argc);
    bool repetitionsGiven = false;
    for (char* arg : args)
        repetitionsGiven =
            repetitionsGiven || std::strncmp(arg, "--benchmark_repetitions", 23) == 0;
    std::string repetitions = kRepetitions;
    if (!repetitionsGiven) args.push_back(repetitions.data());
    argc = static_cast<int>(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const korva::bench::RatioPair& pair : korva::bench::Ratios()) {
        // A pair whose measured benchmark the filter left out says nothing.
        if (!reporter.Ran(pair.measured)) continue;
        const double ratio = reporter.Ratio(pair.baseline, pair.measured);
        if (ratio < 0) {
            // Baseline filtered out, failed (the table above says which) or too few repetitions.
            std::fprintf(stderr, "no RATIO %s: fewer than %zu repetitions of %s and %s ran\n",
                         pair.name.c_str(), kMinimumPairs, pair.baseline.c_str(),
                         pair.measured.c_str());
            continue;
        }
        if (pair.goal <= 0) {
            std::printf("RATIO %s %.2f\n", pair.name.c_str(), ratio);
            continue;
        }
        // Compared as printed: a figure that shows as the goal is within it.
        const bool over = std::round(ratio * 100) / 100 > pair.goal;
        std::printf("RATIO %s %.2f (goal <= %g%s)\n", pair.name.c_str(), ratio, pair.goal,
                    over ? ", over it" : "");
    }
    return 0;
}
