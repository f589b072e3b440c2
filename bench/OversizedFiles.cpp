// Result and summary files of 100 MB, one of each kind, opened as the program opens them: the
// result graphs of a run whose curve-set, hydrograph, rating, embankment, listing or
// summary-values file is that large, the summary store over such a SUMMARY.IDE or values file,
// and the element hydrograph window over such a file. Each opening runs in a process of its own
// (ChildRuns.h), so that its time and its peak memory are its own: the counters give the seconds,
// the peak in MB, the page faults and the processor time, and each figure is set against one
// plain reading pass over a file of the same size (a 100 MB file; for the material lines at the
// limits, their own file). So is the store of an element far larger than the screens write: a
// subwatershed given by a hydrograph of 300,000 rows, its table shown and stored anew, against
// one pass over its control file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <string>

#include "ChildRuns.h"
#include "Ratios.h"
#include "Session.h"
#include "app/FileCommands.h"
#include "graphs/GraphWindowModel.h"
#include "plots/HydrographPlot.h"
#include "runs/SummaryStore.h"
#include "support/FakeServices.h"
#include "support/OversizedHydrograph.h"

namespace fs = std::filesystem;

namespace {

using korva::bench::Folder;
using korva::bench::InChild;
using korva::bench::OnePassOver;

constexpr std::size_t kSize = 100u << 20;

// Writes `head`, then `line` over and over up to 100 MB, then `tail`.
void WriteFile(const fs::path& path, const std::string& head, const std::string& line, const std::string& tail = {}) {
    std::ofstream out(path, std::ios::binary);
    out << head;
    std::string chunk;
    while (chunk.size() < (1u << 20)) chunk += line;
    std::size_t written = head.size();
    while (written + chunk.size() + tail.size() <= kSize) {
        out << chunk;
        written += chunk.size();
    }
    while (written + line.size() + tail.size() <= kSize) {
        out << line;
        written += line.size();
    }
    out << tail;
}

std::string Point(double x, double y) {
    char line[40];
    std::snprintf(line, sizeof line, "%10.2f    %10.2f\r\n", x, y);
    return line;
}

// Thirteen material lines of 5000 points, as much as a page draws, each crossing its
// neighbours, which the ordering from the top down cannot settle.
std::string Materials() {
    std::string text = " CREEK   BOUNDARIES\r\nCREEK    S1\r\n  BOUNDARIES VALLEY FLOOR 900.00\r\n  13\r\n";
    for (int c = 0; c < 13; ++c) {
        char count[24];
        std::snprintf(count, sizeof count, "5000 M%-9d\r\n", c);
        text += count;
        for (int i = 0; i < 5000; ++i) text += Point(i, 1000 - 2 * c + 3 * ((i + c) % 7));
    }
    return text;
}

// A run folder whose control file names the run; `extension` is the oversized file.
std::string RunOf(const std::string& name) {
    const fs::path dir = Folder() / name;
    fs::create_directories(dir);
    std::ofstream(dir / "run.kcf", std::ios::binary) << std::string(70, ' ') + "B1\r\n";
    return (dir / "run.kcf").string();
}

// The files of each kind, generated on first use.
std::string CurveSetRun() {
    static const std::string control = [] {
        const std::string c = RunOf("curves");
        // After the thirteen lines a block far too long, then a million lines more.
        WriteFile(fs::path(c).replace_extension("dg1"), Materials() + "30000 SPILL\r\n", Point(1, 2));
        return c;
    }();
    return control;
}

std::string MaterialsAtTheLimitsRun() {
    static const std::string control = [] {
        const std::string c = RunOf("materials");
        std::ofstream(fs::path(c).replace_extension("dg1"), std::ios::binary) << Materials();
        return c;
    }();
    return control;
}

// A run whose file of the extension is `head`, `line` over and over up to 100 MB, then `tail`;
// generated on first use.
std::string OversizedRun(const std::string& name, const char* extension, const std::string& head,
                         const std::string& line, const std::string& tail = {}) {
    static std::map<std::string, std::string> made;
    if (auto found = made.find(name); found != made.end()) return found->second;
    const std::string c = RunOf(name);
    WriteFile(fs::path(c).replace_extension(extension), head, line, tail);
    return made[name] = c;
}

// Lines the searches pass over, and never a block.
std::string HydrographRun() {
    return OversizedRun("hydrographs", "dhy", " CREEK   HYD\r\n STR S1\r\n", "5    1.000     10.00\r\n");
}

// A full rating of four million rows.
std::string RatingRun() {
    return OversizedRun("ratings", "drg", " CREEK   RATING\r\n STR S1\r\n3   2 1008.00\r\n",
                        "4   1008.00      10.00       5.00      72.00      16.00\r\n");
}

// The tag, then lines the search for the profile's points passes over.
std::string EmbankmentRun() { return OversizedRun("embankment", "dem", "CREEK    KORVEMBK\r\n", "1 2 3 4 5 6\r\n"); }

std::string ListingRun() {
    return OversizedRun("listing", "out", "1KORVA LISTING\r\n",
                        " ELEMENT   1   INFLOW PEAK      1234.5 CFS AT   12.00 HRS\r\n",
                        std::string(27, ' ') + "MATERIAL PROPERTIES\r\n\r\n\r\n\r\n     CLAY LOAM    12\r\n\r\n");
}

std::string ValuesRun() {
    static const std::string control = [] {
        const std::string c = RunOf("values");
        // One value of 100 MB, then the other 46.
        std::string tail = "\r\n";
        for (int k = 2; k <= 47; ++k) tail += std::to_string(k) + "\r\n";
        WriteFile(fs::path(c).replace_extension("dis"), "", "9999999999", tail);
        std::ofstream(fs::path(c).parent_path() / "SUMMARY.IDE", std::ios::binary) << "1\r\n0\r\n\"run\"\r\n";
        return c;
    }();
    return control;
}

// The summary store drops the runs that are gone and rewrites the file: it is written anew
// before every opening.
std::string SummaryProject() {
    const fs::path d = Folder() / "summary";
    fs::create_directories(d);
    std::ofstream(d / "one.dis", std::ios::binary) << "1\r\n";
    // Runs long gone, and the one run that exists at the end.
    WriteFile(d / "SUMMARY.IDE", "3\r\n0\r\n1\r\n2\r\n", "\"gone-run-of-an-old-project\"\r\n", "\"one\"\r\n");
    return d.string();
}

std::string ElementHydrographFile() {
    static const std::string path = [] {
        const fs::path p = Folder() / "H003.PHY";
        WriteFile(p, " HYDROGRAPHS\r\n     1.000\r\n10000\r\n     1.000     0.000\r\n", "   12.5\r\n");
        return p.string();
    }();
    return path;
}

// The control file whose subwatershed holds a hydrograph of 300,000 rows, written on first use.
std::string OversizedElementFile() {
    static const std::string path = [] {
        const fs::path dir = Folder() / "element";
        fs::create_directories(dir);
        std::ofstream(dir / "oversized.KCF", std::ios::binary) << korva::test::OversizedHydrographControlFile();
        return (dir / "oversized.KCF").string();
    }();
    return path;
}

// The graphs of a run opened as the window opens them: the opening pass, then the first page.
void OpenGraphs(const std::string& control) {
    korva::graphs::GraphWindowModel model;
    model.Open(control, 1);
    (void)model.Page(model.Current());
}

// The summary store of a project; it must hold the one run whose values exist.
void LoadSummaryOf(const std::string& projectDir) {
    korva::test::FakeServices fakes;
    korva::Session session(fakes.Get());
    session.project.ProjectDir = projectDir;
    if (!korva::LoadSummary(session) || session.runs.summary.SummaryRowCount() != 1) std::abort();
}

// The works timed in a process of their own, each given its file, its run's control file or its
// project's folder.
void OnePassOverFile(const std::string& path) { OnePassOver(path); }
void OpenMaterialsPage(const std::string& control) {
    korva::graphs::GraphWindowModel model;
    model.Open(control, 1);
    if (!model.Page(8)) std::abort();  // drawn, lines ordered
}
void LoadSummaryAndOpenGraphs(const std::string& control) {
    LoadSummaryOf(fs::path(control).parent_path().string());
    OpenGraphs(control);
}
void LoadElementHydrograph(const std::string& path) {
    korva::test::FakeServices fakes;
    korva::Session session(fakes.Get());
    korva::HydrographPlot plot;
    plot.Load(session, path, 0);
}
void StoreOversizedElement(const std::string& path) {
    korva::bench::StoreHydrographAfter(path, [](korva::Session&) { return true; });
}
KORVA_CHILD_WORK(OnePassOverFile);
KORVA_CHILD_WORK(OpenGraphs);
KORVA_CHILD_WORK(OpenMaterialsPage);
KORVA_CHILD_WORK(LoadSummaryOf);
KORVA_CHILD_WORK(LoadSummaryAndOpenGraphs);
KORVA_CHILD_WORK(LoadElementHydrograph);
KORVA_CHILD_WORK(StoreOversizedElement);

// The file of a run with the extension.
std::string FileOf(const std::string& control, const char* extension) {
    return fs::path(control).replace_extension(extension).string();
}

// One plain pass over a 100 MB file.
void BM_OnePass(benchmark::State& state) {
    InChild(state, OnePassOverFile, [] { return FileOf(RatingRun(), "drg"); });
}

// One plain pass over the material lines' file, which is far below 100 MB.
void BM_OnePassOverMaterials(benchmark::State& state) {
    InChild(state, OnePassOverFile, [] { return FileOf(MaterialsAtTheLimitsRun(), "dg1"); });
}

void BM_CurveSetFile(benchmark::State& state) { InChild(state, OpenGraphs, CurveSetRun); }
void BM_MaterialLinesAtTheLimits(benchmark::State& state) {
    InChild(state, OpenMaterialsPage, MaterialsAtTheLimitsRun);
}
void BM_HydrographFile(benchmark::State& state) { InChild(state, OpenGraphs, HydrographRun); }
void BM_RatingFile(benchmark::State& state) { InChild(state, OpenGraphs, RatingRun); }
void BM_EmbankmentFile(benchmark::State& state) { InChild(state, OpenGraphs, EmbankmentRun); }
void BM_ListingFile(benchmark::State& state) { InChild(state, OpenGraphs, ListingRun); }
void BM_SummaryValuesFile(benchmark::State& state) { InChild(state, LoadSummaryAndOpenGraphs, ValuesRun); }
void BM_SummaryFile(benchmark::State& state) { InChild(state, LoadSummaryOf, SummaryProject); }
void BM_ElementHydrographFile(benchmark::State& state) { InChild(state, LoadElementHydrograph, ElementHydrographFile); }

// One plain pass over the control file of the oversized element.
void BM_OnePassOverElement(benchmark::State& state) { InChild(state, OnePassOverFile, OversizedElementFile); }
void BM_OversizedElementStore(benchmark::State& state) { InChild(state, StoreOversizedElement, OversizedElementFile); }

}  // namespace

BENCHMARK(BM_OnePass)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnePassOverMaterials)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CurveSetFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MaterialLinesAtTheLimits)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HydrographFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RatingFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmbankmentFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListingFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryValuesFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ElementHydrographFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OnePassOverElement)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OversizedElementStore)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

KORVA_RATIO("oversized/curve-set-file", BM_OnePass, BM_CurveSetFile);
KORVA_RATIO("oversized/material-lines-at-the-limits", BM_OnePassOverMaterials, BM_MaterialLinesAtTheLimits);
KORVA_RATIO("oversized/hydrograph-file", BM_OnePass, BM_HydrographFile);
KORVA_RATIO("oversized/rating-file", BM_OnePass, BM_RatingFile);
KORVA_RATIO("oversized/embankment-file", BM_OnePass, BM_EmbankmentFile);
KORVA_RATIO("oversized/listing-file", BM_OnePass, BM_ListingFile);
KORVA_RATIO("oversized/summary-values-file", BM_OnePass, BM_SummaryValuesFile);
KORVA_RATIO("oversized/summary-file", BM_OnePass, BM_SummaryFile);
KORVA_RATIO("oversized/element-hydrograph-file", BM_OnePass, BM_ElementHydrographFile);
KORVA_RATIO_GOAL("oversized/element-store", BM_OnePassOverElement, BM_OversizedElementStore, 800);
