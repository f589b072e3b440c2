// The files of one run that the result graphs read, and the small readers of the control file
// and the summary values.
//
// Every file is named from the run's control file: its path without the extension, whatever
// the extension's case, then the file's own extension ("plan.Kcf" gives "plan.dhy"); a file
// is found whatever the case of its name. A run shown without a control file of its own is
// the run chosen in the summary table: the project directory, the run's name and ".kcf".
#pragma once

#include <string>

#include "graphs/ResultText.h"

namespace korva::graphs {

// The control file whose graphs are shown: `openFileName`, or, when that is empty, the run
// chosen in the summary table.
std::string GraphControlFile(const std::string& openFileName, const std::string& projectDir,
                             const std::string& currentFileName);

// The path of one of the run's files ("dhy", "out", ...): the existing file whatever the case
// of its name, else the name formed from the control file.
std::string RunFilePath(const std::string& controlFile, const std::string& extension);

// The lines of a run's file, or nothing when it does not exist or cannot be read.
FileLines ReadRunFile(const std::string& controlFile, const std::string& extension);

// The files a page is drawn from, read at once, so that each drawing takes the files as they
// stand then. The listing is read only when a run is opened (its material table).
struct RunGraphFiles {
    std::string controlFile;
    FileLines control;      // the control file
    FileLines summary;      // "dis", the summary values
    FileLines hydrographs;  // "dhy"
    FileLines ratings;      // "drg"
    FileLines embankment;   // "dem"
    FileLines geology;      // "dg1", or "dg2" when there is no "dg1"
    FileLines profile;      // "dg5"
    FileLines erosion;      // "dg6"
};
RunGraphFiles LoadRunGraphFiles(const std::string& controlFile);

// The run-type letter of the control file: column 71 of its first line ("" when the line is
// shorter); nothing when the file cannot be read.
std::optional<std::string> ReadRunTypeLetter(const FileLines& control);

// The auxiliary-spillway crest and bottom width of the summary values (lines 30 and 32,
// trimmed); each is nothing when the file does not reach its line.
struct SummaryTexts {
    std::optional<std::string> auxCrest;
    std::optional<std::string> auxBottomWidth;
};
SummaryTexts ReadSummaryTexts(const FileLines& summary);

// The topsoil depth of the structure written last: after the last STRUCTURE record, the last
// ASEXIT field in columns 31-40 (of a record longer than 30 characters) or ASSPRFL field in
// columns 21-30 (of a record longer than 20 characters), trimmed; "" when there is none.
// Nothing when the control file cannot be read.
std::optional<std::string> ReadTopsoilDepth(const FileLines& control);

// The barrier station of the first ASCOORD or ESCOORD record (columns 41-50): given when the
// field holds a number, not given when it is blank. Nothing when there is no such record, the
// field is not a number or the file cannot be read.
struct BarrierStation {
    double station = 0;
    bool given = false;
};
std::optional<BarrierStation> ReadBarrierStation(const FileLines& control);

}  // namespace korva::graphs
