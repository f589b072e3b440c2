#include "ChildRuns.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "Session.h"
#include "app/FileCommands.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "support/FakeServices.h"
#include "support/HydrographTableActions.h"

namespace fs = std::filesystem;

namespace korva::bench {

const fs::path& Folder() {
    // Never destroyed, so that the removal at the end still finds it.
    static const fs::path* folder = [] {
        std::string pattern = (fs::temp_directory_path() / "korva-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        auto* path = new fs::path(pattern);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Folder(), ec);
        });
        return path;
    }();
    return *folder;
}

void InChild(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& work) {
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) std::abort();
        const pid_t child = ::fork();
        if (child == 0) {
            const auto start = std::chrono::steady_clock::now();
            work();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            rusage usage{};
            ::getrusage(RUSAGE_SELF, &usage);
            const double figures[2] = {seconds, static_cast<double>(usage.ru_maxrss) / 1024.0};
            if (::write(pipeEnds[1], figures, sizeof figures) != sizeof figures) ::_exit(1);
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        double figures[2] = {0, 0};
        const bool read = ::read(pipeEnds[0], figures, sizeof figures) == sizeof figures;
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the child process failed");
            break;
        }
        state.SetIterationTime(figures[0]);
        state.counters["seconds"] = figures[0];
        state.counters["peak_MB"] = figures[1];
    }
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
        while (const auto* lf = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at)))) {
            ++lines;
            at = lf + 1;
        }
    }
    ::close(fd);
    benchmark::DoNotOptimize(lines);
}

void OnHydrographTable(const std::string& path, const std::function<void(Session&, int, const test::FakeServices&)>& then) {
    test::FakeServices fakes;
    Session session(fakes.Get());
    if (!ReadControlFileInto(session, path)) std::abort();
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
        const std::string held = session.elements.ElementText[static_cast<std::size_t>(slot)];
        if (!act(session) || !test::StoreFromGoToMenu(session)) std::abort();
        const std::vector<test::ShownMessage>& shown = fakes.messages.shown;
        if (session.elements.ElementText[static_cast<std::size_t>(slot)] == held ||
            std::none_of(shown.begin(), shown.end(), [](const auto& m) { return !m.records.empty(); }))
            std::abort();
    });
}

}  // namespace korva::bench
