// The structure table's own files: the structure table file (STR) with the structure ID, the
// title and one fixed-column line per table row, and the bare table as tab-separated text.
// Both are read all or nothing: a file is parsed whole before a table takes it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "screens/GridModel.h"

namespace korva {

// One table row in grid order: elevation, surface area, principal-spillway discharge,
// storage, auxiliary-spillway discharge.
using StructureTableRow = std::array<std::string, 5>;

struct StructureTableRead {
    std::string error;  // "" when the text was taken
    std::string errorTitle;
    bool idGiven = false;     // the header reaches the ID field
    bool titleGiven = false;  // the header reaches the title field
    std::string id;
    std::string title;
    std::vector<StructureTableRow> rows;
    bool rowsDropped = false;  // more than 20 rows: the first 20 were taken
};

inline constexpr int kStructureTableRows = 20;
inline constexpr std::size_t kStructureFieldWidth = 10;

// Reads a structure table file. `sixColumns`: the table has the auxiliary-spillway column
// (without it columns 51-60 are not read).
StructureTableRead ParseStructureTableFile(const std::string& text, bool sixColumns);
// The structure table file of a table; fails (with `error` set) when a value is longer than
// its field: the ID 5 characters, the title 50, a table value 10.
bool StructureTableFileText(const std::string& id, const std::string& title, const GridModel& grid,
                            std::string& text, std::string& error);
// The rows of the grid whose elevation is not empty, as tab-separated text.
std::string StructureTableTabText(const GridModel& grid);
// Reads tab-separated text: at most 20 lines, each the grid's columns in order; fails when a
// value is longer than 10 characters.
StructureTableRead ParseStructureTableTabText(const std::string& text, bool sixColumns);

}  // namespace korva
