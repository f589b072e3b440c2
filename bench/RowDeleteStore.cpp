// The store of an element in which every row the screens show changes: a subwatershed given by
// an entered hydrograph of 10,000 rows, none in the writer's form (tests/support/
// OversizedHydrograph.h), its hydrograph table shown, its first discharge deleted with the
// table's own Delete Row (every later discharge moves back one place, five thousand fields of the
// block changed) and the element stored from the GoTo menu, every question answered Yes. Beside
// it, the same store with only the table's title typed. Each runs in a child process of its own,
// the file opened as the Open command opens it, against one pass over the control file that runs
// nothing of the program's.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ChildRuns.h"
#include "Ratios.h"
#include "Session.h"
#include "support/HydrographTableActions.h"
#include "support/OversizedHydrograph.h"

namespace fs = std::filesystem;

namespace {

using korva::bench::Folder;
using korva::bench::InChild;
using korva::bench::OnePassOver;
using korva::bench::StoreHydrographAfter;

// The control file whose subwatershed holds a hydrograph of 10,000 rows, written on first use.
const std::string& RowDeleteFile() {
    static const std::string path = [] {
        const fs::path dir = Folder() / "row-delete";
        fs::create_directories(dir);
        std::ofstream(dir / "rows.KCF", std::ios::binary)
            << korva::test::OversizedHydrographControlFile(korva::test::kRowDeleteHydrographRows);
        return (dir / "rows.KCF").string();
    }();
    return path;
}

// One plain pass over the control file.
void BM_OnePassOverRowDeleteFile(benchmark::State& state) {
    InChild(state, [] { (void)RowDeleteFile(); }, [] { OnePassOver(RowDeleteFile()); });
}
void BM_TitleTypedStore(benchmark::State& state) {
    InChild(state, [] { (void)RowDeleteFile(); }, [] {
        StoreHydrographAfter(RowDeleteFile(),
                             [](korva::Session& session) { return korva::test::TypeHydrographTitle(session, "Gauged Inflow"); });
    });
}
void BM_RowDeleteStore(benchmark::State& state) {
    InChild(state, [] { (void)RowDeleteFile(); }, [] { StoreHydrographAfter(RowDeleteFile(), korva::test::DeleteFirstDischarge); });
}

}  // namespace

BENCHMARK(BM_OnePassOverRowDeleteFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleTypedStore)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowDeleteStore)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The store with the title typed stands at about 40; the store with a discharge deleted should
// cost at most a few times as much.
KORVA_RATIO_GOAL("oversized/title-typed-store", BM_OnePassOverRowDeleteFile, BM_TitleTypedStore, 100);
KORVA_RATIO_GOAL("oversized/row-delete-store", BM_OnePassOverRowDeleteFile, BM_RowDeleteStore, 150);
