#include "graphs/RunGraphFiles.h"

#include "files/FileIo.h"
#include "files/TextLines.h"
#include "runs/RunPaths.h"
#include "text/RecordText.h"

namespace korva::graphs {

std::string GraphControlFile(const std::string& openFileName, const std::string& projectDir,
                             const std::string& currentFileName) {
    if (!openFileName.empty()) return openFileName;
    return JoinPath(projectDir, currentFileName + ".kcf");
}

std::string RunFilePath(const std::string& controlFile, const std::string& extension) {
    return FindRunOutput(controlFile, extension);
}

FileLines ReadRunFile(const std::string& controlFile, const std::string& extension) {
    const std::string path = RunFilePath(controlFile, extension);
    if (!FileExistsNoCase(path)) return std::nullopt;
    auto bytes = ReadFileBytes(path);
    if (!bytes) return std::nullopt;
    return SplitLines(*bytes);
}

RunGraphFiles LoadRunGraphFiles(const std::string& controlFile) {
    RunGraphFiles files;
    files.controlFile = controlFile;
    if (auto path = ResolveNoCase(controlFile); path && FileExistsNoCase(*path)) {
        if (auto bytes = ReadFileBytes(*path)) files.control = SplitLines(*bytes);
    }
    files.summary = ReadRunFile(controlFile, "dis");
    files.hydrographs = ReadRunFile(controlFile, "dhy");
    files.ratings = ReadRunFile(controlFile, "drg");
    files.embankment = ReadRunFile(controlFile, "dem");
    files.geology = ReadRunFile(controlFile, "dg1");
    if (!files.geology) files.geology = ReadRunFile(controlFile, "dg2");
    files.profile = ReadRunFile(controlFile, "dg5");
    files.erosion = ReadRunFile(controlFile, "dg6");
    return files;
}

std::optional<std::string> ReadRunTypeLetter(const FileLines& control) {
    if (!control || control->empty()) return std::nullopt;
    return Columns(control->front(), 71, 71);
}

SummaryTexts ReadSummaryTexts(const FileLines& summary) {
    SummaryTexts texts;
    if (!summary) return texts;
    if (summary->size() >= 30) texts.auxCrest = Trim((*summary)[29]);
    if (summary->size() >= 32) texts.auxBottomWidth = Trim((*summary)[31]);
    return texts;
}

std::optional<std::string> ReadTopsoilDepth(const FileLines& control) {
    if (!control) return std::nullopt;
    std::string depth;
    for (const std::string& line : *control) {
        const std::string key = Field(line, 1, 10);
        if (key == "STRUCTURE") depth.clear();
        else if (key == "ASEXIT" && line.size() > 30) depth = Field(line, 31, 40);
        else if (key == "ASSPRFL" && line.size() > 20) depth = Field(line, 21, 30);
    }
    return depth;
}

std::optional<BarrierStation> ReadBarrierStation(const FileLines& control) {
    if (!control) return std::nullopt;
    for (const std::string& line : *control) {
        const std::string key = Columns(line, 1, 7);
        if (key != "ASCOORD" && key != "ESCOORD") continue;
        const std::string text = Field(line, 41, 50);
        if (text.empty()) return BarrierStation{};
        auto station = StrictNumber(text);
        if (!station) return std::nullopt;
        return BarrierStation{*station, true};
    }
    return std::nullopt;
}

}  // namespace korva::graphs
