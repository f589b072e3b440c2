/*
 * Finds the files of one run from its control file and reads single values out of the control and
 * summary files. LoadRunGraphFiles gathers the handles; no line is read until one of the readers
 * opens a LineReader on a handle. Each reader passes a missing file on as nothing or as empty
 * texts, so callers need not test for it first.
 */
#include "graphs/RunGraphFiles.h"

#include "files/FileIo.h"
#include "runs/RunPaths.h"
#include "text/RecordLayouts.h"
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
    // Tested here so that a missing file is nothing, rather than a handle whose reader yields no
    // lines.
    if (!FileExistsNoCase(path)) return std::nullopt;
    return FileText::OfFile(path);
}

RunGraphFiles LoadRunGraphFiles(const std::string& controlFile) {
    RunGraphFiles files;
    files.controlFile = controlFile;
    if (auto path = ResolveNoCase(controlFile); path && FileExistsNoCase(*path))
        files.control = FileText::OfFile(*path);
    files.summary = ReadRunFile(controlFile, "dis");
    files.hydrographs = ReadRunFile(controlFile, "dhy");
    files.ratings = ReadRunFile(controlFile, "drg");
    files.embankment = ReadRunFile(controlFile, "dem");
    files.geology = ReadRunFile(controlFile, "dg1");
    // The second geology file is looked for only when the first is missing; when both exist, "dg1"
    // is used.
    if (!files.geology) files.geology = ReadRunFile(controlFile, "dg2");
    files.profile = ReadRunFile(controlFile, "dg5");
    files.erosion = ReadRunFile(controlFile, "dg6");
    return files;
}

std::optional<std::string> ReadRunTypeLetter(const FileLines& control) {
    if (!control) return std::nullopt;
    LineReader in(*control);
    const std::string* first = in.Next();
    if (!first) return std::nullopt;
    return Columns(*first, 71, 71);
}

SummaryTexts ReadSummaryTexts(const FileLines& summary) {
    SummaryTexts texts;
    if (!summary) return texts;
    LineReader in(*summary);
    for (int number = 1; number <= 32; ++number) {
        const std::string* line = in.Next();
        if (!line) break;
        if (number == 30) texts.auxCrest = Trim(*line);
        if (number == 32) texts.auxBottomWidth = Trim(*line);
    }
    return texts;
}

std::optional<std::string> ReadTopsoilDepth(const FileLines& control) {
    if (!control) return std::nullopt;
    std::string depth;
    LineReader in(*control);
    while (const std::string* next = in.Next()) {
        const std::string& line = *next;
        const std::string key = Field(line, 1, 10);
        // A new structure forgets the depth of the one before, so that it cannot pass for the last
        // structure's. A record too short to reach its field leaves the depth alone, while a
        // longer one with a blank field sets it to "".
        if (key == "STRUCTURE") depth.clear();
        else if (key == "ASEXIT" && line.size() > 30) depth = Field(line, 31, 40);
        else if (key == "ASSPRFL" && line.size() > 20) depth = Field(line, 21, 30);
    }
    return depth;
}

std::optional<BarrierStation> ReadBarrierStation(const FileLines& control) {
    if (!control) return std::nullopt;
    LineReader in(*control);
    while (const std::string* next = in.Next()) {
        const std::string& line = *next;
        const std::string key = Columns(line, 1, 7);
        // The keyword is compared after WrittenKeyword, so that another spelling of the record can
        // match too.
        if (WrittenKeyword(key) != "ASCOORD") continue;
        const std::string text = Field(line, 41, 50);
        // The first matching record decides whatever its field holds; later ones are not looked
        // at. A blank field gives a station with given false, which differs from nothing.
        if (text.empty()) return BarrierStation{};
        auto station = StrictNumber(text);
        if (!station) return std::nullopt;
        return BarrierStation{*station, true};
    }
    return std::nullopt;
}

}  // namespace korva::graphs
