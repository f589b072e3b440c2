// The stand-in run of tests/data/graphs/standin (a build of tests/data/build/graphs by the
// stand-in simulator) and helpers for the graph tests: file texts as lines, and copies of the
// run in a folder of the test's own for degraded variants.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "files/FileIo.h"
#include "files/TextLines.h"
#include "graphs/PageBuilders.h"
#include "graphs/ResultText.h"
#include "support/ScratchDir.h"

namespace korva::graphs {

inline void PrintTo(const Point& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

}  // namespace korva::graphs

namespace korva::test {

inline std::string StandInDir() { return std::string(KORVA_TEST_DATA_DIR) + "/graphs/standin"; }
inline std::string StandInControlFile() { return StandInDir() + "/graphs.KCF"; }

// A file's lines from a text whose lines end with LF.
inline graphs::FileLines LinesOf(const std::string& text) { return graphs::FileText::OfText(text); }

// The lines of one of the stand-in run's files.
inline std::vector<std::string> StandInLines(const std::string& extension) {
    return SplitLines(ReadFileBytes(StandInDir() + "/graphs." + extension).value_or(""));
}

// One of the stand-in run's files with line `index` (from 0) replaced.
inline graphs::FileLines StandInWithLine(const std::string& extension, std::size_t index, const std::string& line) {
    std::vector<std::string> lines = StandInLines(extension);
    lines.at(index) = line;
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return graphs::FileText::OfText(text);
}

// A copy of the stand-in run in a scratch folder; its control file's path.
inline std::string CopyStandIn(const ScratchDir& scratch, const std::string& controlName = "graphs.KCF") {
    std::filesystem::path dir = scratch.Path() / "run";
    std::filesystem::create_directories(dir);
    for (const auto& entry : std::filesystem::directory_iterator(StandInDir())) {
        std::string name = entry.path().filename().string();
        if (name == "graphs.KCF") name = controlName;
        std::filesystem::copy_file(entry.path(), dir / name);
    }
    return (dir / controlName).string();
}

// A run opened as the window opens it: its control file and everything read of it.
inline graphs::GraphRun RunOf(const std::string& controlFile) {
    graphs::GraphRun run;
    run.controlFile = controlFile;
    return run;
}

}  // namespace korva::test
