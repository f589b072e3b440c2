/*
 * Runs a benchmark's work in a new process of this same program and brings its time, memory and
 * page faults back through a pipe. A registration ties a function to a name: InChild looks up the
 * function to find the name and passes it on the command line, and in the new process
 * RunChildWorkIfAsked looks up the name to find the function. That call must come before the
 * benchmark library parses the arguments, which it would not recognize. The remaining functions
 * provide a plain pass over a file and a session opened on a hydrograph table; they abort when a
 * step reports failure, so no figure comes from it.
 */
#include "ChildRuns.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Session.h"
#include "app/FileCommands.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "support/FakeServices.h"
#include "support/HydrographTableActions.h"

extern char** environ;

namespace fs = std::filesystem;

namespace korva::bench {

const fs::path& Folder() {
    // Never destroyed, so that the removal at the end still finds it.
    static const fs::path* folder = [] {
        // mkdtemp writes the letters it chose over the X's, so the string must be writable and
        // holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "korva-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        auto* path = new fs::path(pattern);
        // Registered only once the folder exists. The error code keeps a failed removal from
        // throwing while the program exits.
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Folder(), ec);
        });
        return path;
    }();
    return *folder;
}

namespace {

// A static inside a function, since registrations in other source files run during static
// initialization, in no fixed order between files: the first one to arrive creates the list.
std::vector<std::pair<std::string, ChildWork>>& ChildWorks() {
    static std::vector<std::pair<std::string, ChildWork>> works;
    return works;
}

constexpr const char* kChildWorkFlag = "--korva-child-work";

// What the process of a work reports through its pipe.
struct ChildFigures {
    // The struct crosses the pipe as raw bytes. Both ends are the same executable, so the layout
    // agrees; keep the members plain numbers, as a pointer or string would mean nothing to the
    // reader.
    double seconds = 0;
    double peakMB = 0;
    double pageFaults = 0;
    double userMilliseconds = 0;
    double kernelMilliseconds = 0;
};

// The peak of the process's resident pages since it started its program, in MB (VmHWM): unlike
// ru_maxrss, which an exec carries over from the process it replaced, it counts no page of
// another process.
double PeakResidentMB() {
    // Gives 0 when the file cannot be opened or has no such line.
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    double kilobytes = 0;
    while (std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %lf kB", &kilobytes) == 1) break;
    std::fclose(status);
    return kilobytes / 1024.0;
}

}  // namespace

ChildWorkRegistration::ChildWorkRegistration(const char* name, ChildWork work) {
    // Each name finds one work.
    for (const auto& entry : ChildWorks())
        if (entry.first == name) std::abort();
    ChildWorks().emplace_back(name, work);
}

// The function's address may differ in the new process, so the work travels by its registered
// name.
void InChild(benchmark::State& state, ChildWork work, const std::function<std::string()>& prepare) {
    const auto registered = std::find_if(ChildWorks().begin(), ChildWorks().end(),
                                         [work](const auto& entry) { return entry.second == work; });
    if (registered == ChildWorks().end()) {
        state.SkipWithError("the work is not registered with KORVA_CHILD_WORK");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        std::string argument = prepare();
        state.ResumeTiming();
        // The figures come back through a pipe whose writing end the new program keeps open.
        int pipeEnds[2];
        // Both ends are created to close on exec, then the flag is cleared on the writing end
        // alone: the child inherits that one and not the reading end.
        if (::pipe2(pipeEnds, O_CLOEXEC) != 0 || ::fcntl(pipeEnds[1], F_SETFD, 0) != 0) std::abort();
        std::string program = "korva_bench";
        std::string flag = kChildWorkFlag;
        std::string name = registered->first;
        std::string figuresEnd = std::to_string(pipeEnds[1]);
        // Five words, the number RunChildWorkIfAsked checks for. The first is only a label, since
        // the executable comes from /proc/self/exe.
        char* args[] = {program.data(), flag.data(), name.data(), argument.data(), figuresEnd.data(), nullptr};
        pid_t child = 0;
        const int spawned = ::posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, args, environ);
        ::close(pipeEnds[1]);
        ChildFigures figures;
        // This process has closed its own writing end by now, so a child that dies without
        // reporting ends the read with 0 bytes instead of blocking it for good.
        const bool read = spawned == 0 && ::read(pipeEnds[0], &figures, sizeof figures) == sizeof figures;
        ::close(pipeEnds[0]);
        int status = 0;
        // Waited for even when the read failed, so that no zombie stays behind.
        if (spawned == 0) ::waitpid(child, &status, 0);
        if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        // Takes effect for benchmarks registered with UseManualTime. The counters below are
        // overwritten each iteration and so show the last one.
        state.SetIterationTime(figures.seconds);
        state.counters["seconds"] = figures.seconds;
        state.counters["peak_MB"] = figures.peakMB;
        state.counters["faults"] = figures.pageFaults;
        state.counters["user_ms"] = figures.userMilliseconds;
        state.counters["kernel_ms"] = figures.kernelMilliseconds;
    }
}

void RunChildWorkIfAsked(int argc, char** argv) {
    if (argc != 5 || std::strcmp(argv[1], kChildWorkFlag) != 0) return;
    const auto registered = std::find_if(ChildWorks().begin(), ChildWorks().end(),
                                         [name = argv[2]](const auto& entry) { return entry.first == name; });
    if (registered == ChildWorks().end()) ::_exit(3);
    const int figuresEnd = std::atoi(argv[4]);
    // Faults and processor times are differences from here, which leaves out the program's start;
    // the peak memory covers the whole life of the process.
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    registered->second(argv[3]);
    ChildFigures figures;
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    // Read after the second getrusage, so that opening and parsing the status file adds nothing to
    // the faults and times.
    figures.peakMB = PeakResidentMB();
    figures.pageFaults = static_cast<double>(after.ru_minflt - before.ru_minflt + after.ru_majflt - before.ru_majflt);
    // 1 s and 250000 microseconds give 1250 ms.
    auto milliseconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    figures.userMilliseconds = milliseconds(after.ru_utime) - milliseconds(before.ru_utime);
    figures.kernelMilliseconds = milliseconds(after.ru_stime) - milliseconds(before.ru_stime);
    // _exit skips the exit handlers and static destructors, whose work would otherwise add to the
    // wait of the parent.
    if (::write(figuresEnd, &figures, sizeof figures) != sizeof figures) ::_exit(1);
    ::_exit(0);
}

void OnePassOver(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) std::abort();
    static char piece[1 << 16];
    std::size_t lines = 0;
    for (;;) {
        const ssize_t got = ::read(fd, piece, sizeof piece);
        if (got < 0) std::abort();
        if (got == 0) break;
        const char* at = piece;
        const char* const end = piece + got;
        // Only line feeds are counted, so a line cut by the end of a piece counts once, in the
        // piece that holds its end.
        while (const auto* lf = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) {
            ++lines;
            at = lf + 1;
        }
    }
    ::close(fd);
    // Keeps the compiler from dropping the count, and the search with it, as unused.
    benchmark::DoNotOptimize(lines);
}

void OnHydrographTable(const std::string& path, const std::function<void(Session&, int, const test::FakeServices&)>& then) {
    test::FakeServices fakes;
    Session session(fakes.Get());
    if (!ReadControlFileInto(session, path)) std::abort();
    // Slots count from 1, so 0 can stand for "not found"; the loop stops at the first live match.
    int slot = 0;
    for (int s = 1; s <= kMaxElements && slot == 0; ++s)
        if (session.network.IsLive(s) && session.elements.ElementID[static_cast<std::size_t>(s)] == "W1") slot = s;
    if (slot == 0) std::abort();
    session.network.Select(slot);
    session.elements.CurrentElementType = kSubwatershed;
    if (!LoadElementRecords(session, slot, kSubwatershed) || !test::ShowHydrographTable(session)) std::abort();
    then(session, slot, fakes);
}

void StoreHydrographAfter(const std::string& path, const std::function<bool(Session&)>& act) {
    OnHydrographTable(path, [&act](Session& session, int slot, const test::FakeServices& fakes) {
        // A copy, taken before the action, to compare with the stored text.
        const std::string held = session.elements.ElementText[static_cast<std::size_t>(slot)];
        if (!act(session) || !test::StoreFromGoToMenu(session)) std::abort();
        const std::vector<test::ShownMessage>& shown = fakes.messages.shown;
        if (session.elements.ElementText[static_cast<std::size_t>(slot)] == held ||
            std::none_of(shown.begin(), shown.end(), [](const auto& m) { return !m.records.empty(); }))
            std::abort();
    });
}

}  // namespace korva::bench
