// The checker on the 100-element control file, run inside this process as the program runs it
// (the file read, checked and the message file written), against reading the file and
// splitting it into lines.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "HundredElements.h"
#include "Program.h"
#include "Ratios.h"

namespace korva::bench {
namespace {

void VetraCheck(benchmark::State& state) {
    const std::vector<std::string> arguments = {HundredElementPath(),
                                                (BenchFolder() / "hundred.ERR").string()};
    for (auto _ : state) {
        std::istringstream in;
        std::ostringstream out;
        if (vetra::RunVetra(arguments, in, out) != 0) {
            state.SkipWithError("the checker failed");
            break;
        }
    }
}
BENCHMARK(VetraCheck);

KORVA_RATIO_GOAL("vetra_check_100", ReadAndSplitLines, VetraCheck, 8);

}  // namespace
}  // namespace korva::bench
