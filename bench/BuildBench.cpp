// Build File and Rebuild All against the simulator alone: a dam below a creek whose auxiliary
// spillway lists 1, 5 or 25 combinations of crest and bottom width, built as the home screen
// builds it (the stand-in simulator run on each alternative, its outputs filed, the summary
// store saved), against the stand-in run on the same alternative files in a folder of their
// own. Both are timed by the clock on the wall: what a build adds is mostly the wait for the
// disk, which the processor's time leaves out.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HundredElements.h"
#include "Ratios.h"
#include "Session.h"
#include "app/Projects.h"
#include "files/FileIo.h"
#include "runs/BuildFile.h"
#include "runs/RunCommands.h"
#include "runs/SummaryStore.h"
#include "support/FakeServices.h"
#include "text/RecordText.h"

extern char** environ;

namespace korva::bench {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "The build benchmark cannot run: %s\n", why.c_str());
    std::exit(2);
}

// The folder of this program, which holds the stand-in simulator and its data file.
const fs::path& ProgramFolder() {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    return folder;
}

std::string Simulator() { return (ProgramFolder() / "Torvex").string(); }

// The time on the wall spent in the simulator's runs, in milliseconds.
double simulatorMilliseconds = 0;

// Runs a program to its end, its input closed and its console thrown away, as the program's own
// runner does (which waits for the process and reads back its exit code).
ProcessOutcome Spawn(const ProcessRequest& request) {
    const auto start = std::chrono::steady_clock::now();
    struct Clock {
        std::chrono::steady_clock::time_point start;
        ~Clock() {
            simulatorMilliseconds +=
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    } clock{start};
    ProcessOutcome outcome;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (!request.workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, request.workingDirectory.c_str());
    std::vector<std::string> words = {request.program};
    words.insert(words.end(), request.arguments.begin(), request.arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, request.program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return outcome;
    outcome.started = true;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) {
        const int code = WEXITSTATUS(status);
        outcome.exitCode = code >= 128 ? code - 256 : code;
    }
    return outcome;
}

std::string Values(int count, int first, int step) {
    std::string fields;
    for (int k = 0; k < count; ++k)
        fields += LeftJustify(std::to_string(first + k * step), 10);
    return fields;
}

// A creek above a flood-control dam whose auxiliary spillway has `crests` crests and `widths`
// bottom widths.
std::string DamFile(int crests, int widths) {
    const std::vector<std::string> lines = {
        "KORVA     01/01/2005CREEK     ALTERNATIVES                  2.7       B2",
        "SAVMOV    0    101",
        "SAVMOV    101  1                                                      2",
        "*         Creek above the reservoir",
        "WSDATA    1B2W11    76        1.8       1.1",
        "PDIRECT             4.0       7.0       6.2       14.5      9.0",
        "GO,DESIGN           TYPE2     24",
        "SAVMOV    2    101  2                   W1",
        "SAVMOV    101  1                                                      1",
        "*         Flood control dam",
        "STRUCTURE S1        MAIN DAM",
        "                    1000      0         0                   0",
        "                    1010      20        30                  90",
        "                    1020      45        60                  400",
        "                    1030      70        80                  980",
        "                    1040      95        95                  1800",
        "ENDTABLE",
        "WSDATA    1B201     78        0.9       0.8",
        "PDIRECT             4.0       7.0       6.2       14.5      9.0",
        "POOLDATA  ELEV      1008      1022      1010                1004      NH",
        "CROWN     0.667",
        "TEMPLATE            3         2.5       14",
        "CLPROFILE           0.0       DAM CENTERLINE PROFILE",
        "          0         1045      120       1020      200       1000",
        "          300       1018      420       1046",
        "ENDTABLE",
        "ASDATA    41                            3                   0.03      1",
        "ASCREST   ELEV      " + Values(crests, 1020, 1),
        "BTMWIDTH  FEET      " + Values(widths, 40, 10),
        "ASMATERIAL",
        "          1         12        0.4       25        105       0.8",
        "          2         0         2.0       -0.5      120       5",
        "ENDTABLE",
        "ASCOORD    1        CLAY LOAM N",
        "          0         1030      150       1028      300       1005",
        "ENDTABLE",
        "ASCOORD    2        SANDSTONE",
        "          0         1015      150       1012      300       995",
        "ENDTABLE",
        "GRAPHICS  I",
        "GO,DESIGN LN        TYPE2                                   1004",
        "SAVMOV    2    101  1                   S1",
        "ENDJOB",
        "ENDRUN",
    };
    std::string text;
    for (const std::string& line : lines) {
        std::string trimmed = line;
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
        text += trimmed + "\r\n";
    }
    return text;
}

void WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) Fail("cannot write " + path.string());
}

// The inputs of one size: a project holding the dam file, and beside it a folder of the
// alternative files the build writes (or the file itself, when it has no alternatives) with
// the simulator's data file, for the simulator alone.
struct Inputs {
    fs::path project;
    std::string controlFile;
    std::vector<std::string> simulatorInputs;
};

const Inputs& InputsOf(int crests, int widths) {
    static std::vector<std::pair<int, Inputs>> made;
    const int key = crests * 10 + widths;
    for (const auto& [k, inputs] : made)
        if (k == key) return inputs;
    Inputs inputs;
    const fs::path root = BenchFolder() / ("build-" + std::to_string(crests) + "x" + std::to_string(widths));
    inputs.project = root / "project";
    fs::create_directories(root);
    if (std::string why; !CreateProjectDirectory(inputs.project.string(), &why)) Fail(why);
    const std::string text = DamFile(crests, widths);
    inputs.controlFile = (inputs.project / "dam.kcf").string();
    WriteText(inputs.controlFile, text);
    const fs::path alone = root / "alone";
    fs::create_directories(alone);
    fs::copy_file(ProgramFolder() / "ASFILE", alone / "ASFILE", fs::copy_options::overwrite_existing);
    const std::vector<std::string> lines = [&] {
        std::vector<std::string> split;
        LineCursor cursor(text);
        while (!cursor.AtEnd()) split.emplace_back(cursor.Pop());
        return split;
    }();
    const OutletValues outlet = ReadOutletValues(lines);
    if (!outlet.HasAlternatives()) {
        const std::string file = (alone / "dam.kcf").string();
        WriteText(file, text);
        inputs.simulatorInputs.push_back(file);
    }
    for (int i = 1; outlet.HasAlternatives() && i <= outlet.CrestCount(); ++i) {
        for (int j = 1; j <= outlet.WidthCount(); ++j) {
            const std::string file = (alone / (std::string(1, AlternativeLetter(outlet, i, j)) + ".kcf")).string();
            WriteText(file, AlternativeText(lines, outlet, i, j));
            inputs.simulatorInputs.push_back(file);
        }
    }
    if (static_cast<int>(inputs.simulatorInputs.size()) != crests * widths)
        Fail(std::to_string(inputs.simulatorInputs.size()) + " runs instead of " + std::to_string(crests * widths));
    made.emplace_back(key, std::move(inputs));
    return made.back().second;
}

// A session on the project, the simulator run by Spawn; every box it would show fails the
// benchmark.
struct BuildSession {
    explicit BuildSession(const Inputs& inputs) : session(fakes.Get(), ProgramFolder().string()) {
        fakes.processes.run = Spawn;
        session.project.ProjectDir = inputs.project.string();
        session.runs.SimulatorProgram = Simulator();
        LoadSummary(session);
    }
    bool Quiet(benchmark::State& state) {
        if (fakes.messages.shown.empty()) return true;
        state.SkipWithError(("the build said: " + fakes.messages.shown.front().text).c_str());
        return false;
    }
    test::FakeServices fakes;
    Session session;
};

// The processor time of this process and of its children, in milliseconds.
double ProcessorMilliseconds() {
    double total = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        ::getrusage(who, &usage);
        for (const timeval& t : {usage.ru_utime, usage.ru_stime})
            total += static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    }
    return total;
}

// Counts the processor time of the iterations, the simulator's included, and the time on the
// wall of the simulator's runs: beside the whole time on the wall, they say where a build's
// time goes.
class ProcessorTime {
  public:
    explicit ProcessorTime(benchmark::State& state)
        : state_(state), start_(ProcessorMilliseconds()), simulator_(simulatorMilliseconds) {}
    ~ProcessorTime() {
        if (state_.iterations() <= 0) return;
        const auto n = static_cast<double>(state_.iterations());
        state_.counters["cpu_ms"] = (ProcessorMilliseconds() - start_) / n;
        state_.counters["simulator_ms"] = (simulatorMilliseconds - simulator_) / n;
    }

  private:
    benchmark::State& state_;
    double start_;
    double simulator_;
};

void SimulatorAlone(benchmark::State& state, int crests, int widths) {
    const Inputs& inputs = InputsOf(crests, widths);
    ProcessorTime processor(state);
    for (auto _ : state) {
        for (const std::string& file : inputs.simulatorInputs) {
            ProcessRequest request{Simulator(), {file}, inputs.project.string()};
            if (Spawn(request).exitCode != 0) {
                state.SkipWithError("the simulator failed");
                return;
            }
        }
    }
}

void Build(benchmark::State& state, int crests, int widths) {
    const Inputs& inputs = InputsOf(crests, widths);
    BuildSession build(inputs);
    ProcessorTime processor(state);
    for (auto _ : state) {
        if (!BuildFile(build.session, inputs.controlFile) || !build.Quiet(state)) {
            state.SkipWithError("the build failed");
            return;
        }
    }
}

void Rebuild(benchmark::State& state, int crests, int widths) {
    const Inputs& inputs = InputsOf(crests, widths);
    BuildSession build(inputs);
    const fs::path before = fs::current_path();
    {
        ProcessorTime processor(state);
        for (auto _ : state) {
            RebuildAll(build.session);
            if (build.session.runs.summary.SummaryRowCount() != crests * widths || !build.Quiet(state)) {
                state.SkipWithError("the rebuild failed");
                break;
            }
        }
    }
    fs::current_path(before);
}

void SimulatorAlone1(benchmark::State& state) { SimulatorAlone(state, 1, 1); }
void SimulatorAlone5(benchmark::State& state) { SimulatorAlone(state, 1, 5); }
void SimulatorAlone25(benchmark::State& state) { SimulatorAlone(state, 5, 5); }
void BuildFile1(benchmark::State& state) { Build(state, 1, 1); }
void BuildFile5(benchmark::State& state) { Build(state, 1, 5); }
void BuildFile25(benchmark::State& state) { Build(state, 5, 5); }
void RebuildAll1(benchmark::State& state) { Rebuild(state, 1, 1); }
void RebuildAll5(benchmark::State& state) { Rebuild(state, 1, 5); }
void RebuildAll25(benchmark::State& state) { Rebuild(state, 5, 5); }

BENCHMARK(SimulatorAlone1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SimulatorAlone5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SimulatorAlone25)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildFile1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildFile5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BuildFile25)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildAll1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildAll5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RebuildAll25)->UseRealTime()->Unit(benchmark::kMillisecond);

KORVA_RATIO("build_alternatives_1", SimulatorAlone1, BuildFile1);
KORVA_RATIO_GOAL("build_alternatives_5", SimulatorAlone5, BuildFile5, 1.15);
KORVA_RATIO("build_alternatives_25", SimulatorAlone25, BuildFile25);
KORVA_RATIO("rebuild_all_1", SimulatorAlone1, RebuildAll1);
KORVA_RATIO("rebuild_all_5", SimulatorAlone5, RebuildAll5);
KORVA_RATIO("rebuild_all_25", SimulatorAlone25, RebuildAll25);

}  // namespace
}  // namespace korva::bench
