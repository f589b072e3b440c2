// The store of an element in which every row the screens show changes: a subwatershed given by
// an entered hydrograph of 10,000 rows, none in the writer's form (tests/support/
// OversizedHydrograph.h), its hydrograph table shown, its first discharge deleted with the
// table's own Delete Row (every later discharge moves back one place, five thousand fields of the
// block changed) and the element stored from the GoTo menu, every question answered Yes. Beside
// it, the same store with only the table's title typed. Each runs in a process of its own
// (ChildRuns.h), the file opened as the Open command opens it, against five hundred plain passes
// over the control file that run nothing of the program's (60 to 75 ms), about as long as either
// store takes. Against one pass, about a millisecond and most of it the child's first touches of its
// memory, the figures swung by a fifth and more between quiet runs, and the title's crossed its
// goal of 100.
// The figures alone:
//     scripts/bench --benchmark_filter='StorePassesOverRowDeleteFile|TitleTypedStore'
//     scripts/bench --benchmark_filter='StorePassesOverRowDeleteFile|RowDeleteStore'
//
// Beside them, the value check alone where it has the most to do: the same subwatershed opened and
// its table shown, and the check of a store whose block gives every one of the 5,000 discharges the
// table shows another value, no action of the user's telling why. No store through the screens comes
// to that any more (the table's cells are followed from the reading on, so that what the user typed,
// pasted or deleted is the user's own before the check looks at a value), but a field the check does
// look at costs a reading of the whole block: past some tens of MB of readings a field is judged by
// the boxes that show its value, and this figure holds that bound. It is set against a thousand
// passes over the control file (0.13 to 0.55 s), not one: a pass of a few milliseconds swung
// fourfold on a busy machine, and the figure without the bound (then 386 to 1,264) came within
// its goal of 400 in some runs. With the bound the check takes 0.1 to 0.66 s and the figure
// stands at 0.8 to 1.4; without it the check takes 1.5 to 6.5 s and the figure 11 to 17.5, on a
// machine busy with other builds and with more work besides. Its goal is 4. The figure alone:
//     scripts/bench --benchmark_filter='PassesOverRowDeleteFile|ValueCheckOfEveryShownDischarge'
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ChildRuns.h"
#include "Ratios.h"
#include "Session.h"
#include "elements/ElementKinds.h"
#include "elements/ElementRecordKeys.h"
#include "elements/StoreCheck.h"
#include "elements/StorePairing.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "text/RecordText.h"
#include "support/HydrographTableActions.h"
#include "support/OversizedHydrograph.h"

namespace fs = std::filesystem;

namespace {

using korva::bench::Folder;
using korva::bench::InChild;
using korva::bench::OnePassOver;
using korva::bench::StoreHydrographAfter;

// Opens the file as the Open command does, the subwatershed "W1" as Edit Element does and its
// hydrograph table from the GoTo menu, and runs the store's value check against a block that gives
// each discharge the table shows one more than the file holds, every row behind the table as the
// file holds it. The check must name no value (the discharges go with the list of the element's
// hydrographs); otherwise the program aborts.
void CheckEveryShownDischargeChanged(const std::string& path) {
    korva::bench::OnHydrographTable(path, [](korva::Session& session, int slot, const korva::test::FakeServices&) {
        const std::string held = session.elements.ElementText[static_cast<std::size_t>(slot)];
        std::string stored;
        korva::LineCursor lines(held);
        int row = 0;
        bool inTable = false;
        while (!lines.AtEnd()) {
            const std::string_view line = lines.Pop();
            if (inTable && korva::KeywordView(line) == "ENDTABLE") inTable = false;
            // The rows after the time increment's, as far as the table shows them.
            if (inTable && ++row > 1 && row - 1 <= korva::HydrographTableScreen::kRows / 5) {
                std::string discharges[5];
                for (int place = 0; place < 5; ++place)
                    discharges[place] = std::to_string(korva::test::OversizedDischarge(row - 1, place) + 100000);
                stored += korva::test::HydrographRowAsStored(discharges);
                continue;
            }
            if (korva::KeywordView(line) == "HYD") inTable = true;
            stored.append(line);
            stored.append(korva::LineEnd);
        }
        const korva::ElementRecordKeys keys(std::nullopt, &session.elements.visit);
        const korva::StorePairing pairing(held, {}, stored, &keys);
        if (!korva::ValuesLeftOutByStore(session, slot, korva::kSubwatershed, held, stored, pairing, {}).empty())
            std::abort();
    });
}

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

// The works timed in a process of their own, each given the control file: plain passes over it,
// one after another, and the stores and the check.
void StorePassesOverFile(const std::string& path) {
    for (int pass = 0; pass < 500; ++pass) OnePassOver(path);
}
void PassesOverFile(const std::string& path) {
    for (int pass = 0; pass < 1000; ++pass) OnePassOver(path);
}
void TitleTypedStore(const std::string& path) {
    StoreHydrographAfter(path, [](korva::Session& session) { return korva::test::TypeHydrographTitle(session, "Gauged Inflow"); });
}
void RowDeleteStore(const std::string& path) { StoreHydrographAfter(path, korva::test::DeleteFirstDischarge); }
KORVA_CHILD_WORK(StorePassesOverFile);
KORVA_CHILD_WORK(PassesOverFile);
KORVA_CHILD_WORK(TitleTypedStore);
KORVA_CHILD_WORK(RowDeleteStore);
KORVA_CHILD_WORK(CheckEveryShownDischargeChanged);

// The stores' baseline: five hundred passes, about as long as either store takes.
void BM_StorePassesOverRowDeleteFile(benchmark::State& state) { InChild(state, StorePassesOverFile, RowDeleteFile); }
// The value check's baseline: a thousand passes, about as long as the check takes with its bound.
// One pass takes a few milliseconds, most of them the child's first touches of its memory, and a
// busy moment of the machine can take it whole: the figure swung fourfold with it.
void BM_PassesOverRowDeleteFile(benchmark::State& state) { InChild(state, PassesOverFile, RowDeleteFile); }
void BM_TitleTypedStore(benchmark::State& state) { InChild(state, TitleTypedStore, RowDeleteFile); }
void BM_RowDeleteStore(benchmark::State& state) { InChild(state, RowDeleteStore, RowDeleteFile); }
void BM_ValueCheckOfEveryShownDischarge(benchmark::State& state) {
    InChild(state, CheckEveryShownDischargeChanged, RowDeleteFile);
}

}  // namespace

BENCHMARK(BM_StorePassesOverRowDeleteFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PassesOverRowDeleteFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleTypedStore)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowDeleteStore)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ValueCheckOfEveryShownDischarge)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The store with the title typed stands at 0.95 to 1.2 on a quiet machine and at 1.1 to 1.35 on
// one busy with builds, alone and among the other benchmarks alike; forked from the benchmark
// program after the others, it took over their heap and stood at 1.35 to 1.9 among them. Most of
// its time is its first touches of some 20 MB, which a processor that the host keeps busy slows
// far more than the passes: there it stood at 1.8 to 2.2, alone as well. The store with a
// discharge deleted should cost at most a few times as much, and stands lower (0.65 to 1.0).
// Against one pass their goals were 100 and 150; five hundred passes last about 60 times as long.
KORVA_RATIO_GOAL("oversized/title-typed-store", BM_StorePassesOverRowDeleteFile, BM_TitleTypedStore, 1.7);
KORVA_RATIO_GOAL("oversized/row-delete-store", BM_StorePassesOverRowDeleteFile, BM_RowDeleteStore, 2.5);
// The check judges most of the 5,000 fields by the boxes that show their values; reading the block
// again for each would cost seconds: about 1 with the bound, 11 to 17.5 without it.
KORVA_RATIO_GOAL("oversized/value-check", BM_PassesOverRowDeleteFile, BM_ValueCheckOfEveryShownDischarge, 4);
