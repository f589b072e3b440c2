// The cost of an open and a save of the 100-element control file. The program's own work is
// measured apart from the disk's: an open as the Open command opens it and the assembly of the
// bytes a save writes, in memory, against reading the same file and splitting it into lines;
// and the whole save to disk against writing the same bytes as durably in the same folder.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "HundredElements.h"
#include "Ratios.h"
#include "Session.h"
#include "app/FileCommands.h"
#include "elements/SaveDispatcher.h"
#include "network/ControlFileCodec.h"

namespace korva::bench {
namespace {

void OpenAndAssemble(benchmark::State& state, bool rewrite) {
    const std::string& path = HundredElementPath();
    for (auto _ : state) {
        Session session;
        if (!ReadControlFileInto(session, path)) {
            state.SkipWithError("the file does not open");
            break;
        }
        if (rewrite)
            for (int slot = 1; slot <= kMaxElements; ++slot)
                StoreElementUnchanged(session, slot);
        std::string normalised;
        const std::string& bytes = SavedBytes(session, normalised);
        if (bytes.size() != HundredElementFile().size()) {
            state.SkipWithError("the saved bytes differ from the file's");
            break;
        }
        benchmark::DoNotOptimize(bytes.data());
    }
}

// Open, and the bytes a save writes with the elements passed through as they were read.
void OpenSave(benchmark::State& state) {
    OpenAndAssemble(state, false);
}
BENCHMARK(OpenSave);

// Open, every element opened on its screens and left without an edit, and the bytes a save
// writes.
void OpenRewriteSave(benchmark::State& state) {
    OpenAndAssemble(state, true);
}
BENCHMARK(OpenRewriteSave);

KORVA_RATIO_GOAL("open_save_100", ReadAndSplitLines, OpenSave, 6);
KORVA_RATIO_GOAL("open_rewrite_save_100", ReadAndSplitLines, OpenRewriteSave, 40);

// The least a durable save must do: the bytes written to a temporary file beside the target,
// flushed to the disk, renamed over the target, and the folder flushed.
void DurableWrite(benchmark::State& state) {
    const std::filesystem::path target = BenchFolder() / "durable.KCF";
    const std::string temporary = target.string() + ".part";
    const std::string& bytes = HundredElementFile();
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        bool written = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
                       ::fsync(fd) == 0;
        if (fd >= 0) written = ::close(fd) == 0 && written;
        written = written && std::rename(temporary.c_str(), target.c_str()) == 0;
        const int folder = ::open(BenchFolder().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        written = written && folder >= 0 && ::fsync(folder) == 0;
        if (folder >= 0) ::close(folder);
        if (!written) {
            state.SkipWithError("the file cannot be written");
            break;
        }
    }
}
BENCHMARK(DurableWrite)->UseRealTime();

// The Save command on the opened file: the assembly and the write to disk.
void DurableSave(benchmark::State& state) {
    const std::string target = (BenchFolder() / "saved.KCF").string();
    Session session;
    if (!ReadControlFileInto(session, HundredElementPath())) {
        state.SkipWithError("the file does not open");
        return;
    }
    for (auto _ : state) {
        if (!SaveControlFile(session, target)) {
            state.SkipWithError("the file cannot be saved");
            break;
        }
    }
}
BENCHMARK(DurableSave)->UseRealTime();

KORVA_RATIO_GOAL("durable_save_100", DurableWrite, DurableSave, 1.2);

}  // namespace
}  // namespace korva::bench
