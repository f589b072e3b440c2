// The raintable file (extension RTB) and the tab-separated raintable text.
//
// A raintable file holds a raintable in the fixed columns of the control file's raintable
// records: a head line ("RAINTABLE", the ID from column 11, the duration from column 21 and the
// title from column 31), one line per table row with its five values from columns 21, 31, 41,
// 51 and 61, and "ENDTABLE". Texts are written as the boxes and cells hold them; a reader takes
// 10-column fields (the ID 5 columns, the title 40) and trims them.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace korva {

inline constexpr int kRainTableRows = 60;
inline constexpr int kRainTableColumns = 5;

using RainTableRow = std::array<std::string, kRainTableColumns>;

struct RainTable {
    std::string id;
    std::string duration;
    std::string title;
    std::vector<RainTableRow> rows;
};

// The file text of a table; every row given is written.
std::string RainTableFileText(const RainTable& table);

enum class RainTableFileStatus {
    Ok,
    Empty,         // the file holds no line
    NotRainTable,  // the first line is not a raintable head
    NoEndTable,    // the file ends before its ENDTABLE record
};

struct RainTableFileContent {
    RainTableFileStatus status = RainTableFileStatus::Ok;
    RainTable table;
    // Whether the head line reaches the ID, duration and title fields; a box the head does not
    // reach keeps its text.
    bool hasId = false;
    bool hasDuration = false;
    bool hasTitle = false;
    // The file holds more rows than the table can take; rows after the 60th were not read.
    bool rowsDropped = false;
};

RainTableFileContent ParseRainTableFile(const std::string& bytes);

// Tab-separated text: one line per row, the five cells separated by TAB.
std::string RainTableTabText(const std::vector<RainTableRow>& rows);

struct RainTableTabContent {
    std::vector<RainTableRow> rows;  // at most 60, line i in row i
    bool rowsDropped = false;        // lines after the 60th held something
};

// Fields are taken as they are, without trimming; missing fields leave their cells empty and
// fields after the fifth are ignored.
RainTableTabContent ParseRainTableTabText(const std::string& bytes);

}  // namespace korva
