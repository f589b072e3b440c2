// What the benchmarks of large files share: a folder for the files they generate, the work run
// in a process of its own (so that its time and its peak memory are its own), and the baseline
// that runs nothing of the program's, one plain pass over a file.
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

// A work timed in a process of its own, given one argument (the path of its file or folder).
using ChildWork = void (*)(const std::string& argument);

// Registers a work under its function's name, so that the benchmark program started anew can
// find it: `KORVA_CHILD_WORK(TitleTypedStore);` at namespace scope, beside the function.
struct ChildWorkRegistration {
    ChildWorkRegistration(const char* name, ChildWork work);
};
#define KORVA_CHILD_WORK(work) \
    static const ::korva::bench::ChildWorkRegistration korvaChildWork_##work(#work, work)

// Runs `prepare` untimed, then `work` on the argument it returned in a new process of the
// benchmark program, each iteration: started anew (not forked), the work inherits nothing that
// earlier benchmarks left in this process, not its heap and the pages that hold it, the
// program's caches or the threads it keeps. The process's seconds are the iteration's time, and
// the counters give them, its peak memory in MB (that of its own pages: a forked child's would
// count this process's too), its page faults and its processor time in user space and in the
// kernel, which tell a work slowed by its page faults from one slowed by its own code. A process
// that fails skips the benchmark with an error.
void InChild(benchmark::State& state, ChildWork work, const std::function<std::string()>& prepare);

// In the process InChild starts: runs the work its command line names, reports its figures and
// ends the program. Returns at once when the command line names none.
void RunChildWorkIfAsked(int argc, char** argv);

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
