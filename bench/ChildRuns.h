// What the benchmarks of large files share: a folder for the files they generate, the work run
// in a child process of its own (so that its peak memory is its own), and the baseline that runs
// nothing of the program's, one plain pass over a file.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>

namespace korva {
class Session;
namespace test {
struct FakeServices;
}
}

namespace korva::bench {

// The folder of the generated files, made on first use and removed when the program ends.
const std::filesystem::path& Folder();

// Runs `prepare` untimed, then `work` in a child process, each iteration: the child's seconds are
// the iteration's time, and the counters give them and its peak memory in MB. A child that fails
// skips the benchmark with an error.
void InChild(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& work);

// One plain pass over a file, line by line: read in pieces with the system's calls alone, each
// line's end found with memchr. It runs nothing of the program's, so that a faster reading in
// the program shows in the figures instead of making the baseline faster too.
void OnePassOver(const std::filesystem::path& file);

// The control file at `path` opened as the Open command opens it, its subwatershed "W1" opened as
// Edit Element does and its hydrograph table shown from the GoTo menu, as the screen host shows it;
// `then` goes on from there with the session, the subwatershed's slot and the services' fakes.
void OnHydrographTable(const std::string& path,
                       const std::function<void(Session&, int slot, const test::FakeServices&)>& then);

// The same, where `act` does what the user does on the table, then the element is stored from the
// menu's schematic item, every question answered Yes. The block must change and the records
// question name the rows the table cannot hold; otherwise the program aborts.
void StoreHydrographAfter(const std::string& path, const std::function<bool(Session&)>& act);

}  // namespace korva::bench
