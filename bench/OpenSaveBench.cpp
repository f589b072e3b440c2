// The cost of an open: a 100-element control file opened as the Open command opens it and
// saved again, against reading the same file from disk and splitting it into lines.
#include <benchmark/benchmark.h>

#include <string>

#include "HundredElements.h"
#include "Ratios.h"
#include "Session.h"
#include "app/FileCommands.h"
#include "elements/SaveDispatcher.h"
#include "network/ControlFileCodec.h"

namespace korva::bench {
namespace {

void OpenAndSave(benchmark::State& state, bool rewrite) {
    const std::string& path = HundredElementPath();
    const std::string saved = (BenchFolder() / "saved.KCF").string();
    for (auto _ : state) {
        Session session;
        if (!ReadControlFileInto(session, path)) {
            state.SkipWithError("the file does not open");
            break;
        }
        if (rewrite)
            for (int slot = 1; slot <= kMaxElements; ++slot)
                StoreElementUnchanged(session, slot);
        if (!SaveControlFile(session, saved)) {
            state.SkipWithError("the file cannot be saved");
            break;
        }
    }
}

// Open and save, the elements passed through as they were read.
void OpenSave(benchmark::State& state) {
    OpenAndSave(state, false);
}
BENCHMARK(OpenSave);

// Open, every element opened on its screens and left without an edit, save.
void OpenRewriteSave(benchmark::State& state) {
    OpenAndSave(state, true);
}
BENCHMARK(OpenRewriteSave);

KORVA_RATIO("open_save_100", ReadAndSplitLines, OpenSave);
KORVA_RATIO("open_rewrite_save_100", ReadAndSplitLines, OpenRewriteSave);

}  // namespace
}  // namespace korva::bench
