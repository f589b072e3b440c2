// The structure table's own files: the structure table file (STR) with the structure ID, the
// title and one fixed-column line per table row, and the bare table as tab-separated text.
// A read that fails after the header keeps the rows read before the fault, for the table to
// take as they are.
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
    std::string error;  // "" when the whole text was read
    std::string errorTitle;
    // The table takes what was read: the rows, and the ID and title given.
    bool headerRead = false;
    bool idGiven = false;     // the header reaches the ID field
    bool titleGiven = false;  // the header reaches the title field
    std::string id;
    std::string title;
    std::vector<StructureTableRow> rows;
};

inline constexpr int kStructureTableRows = 20;
inline constexpr std::size_t kStructureFieldWidth = 10;

// Reads a structure table file: the header, then rows up to ENDTABLE, at most 20 (the line
// after the 20th row is read and not used). A file that ends before that line is an "Open File
// Error" with the rows read so far. `sixColumns`: the table has the auxiliary-spillway column
// (without it columns 51-60 are not read).
StructureTableRead ParseStructureTableFile(const std::string& text, bool sixColumns);
// The structure table file of a table; fails (with `error` set) when a value is longer than
// its field: the ID 5 characters, the title 50, a table value 10.
bool StructureTableFileText(const std::string& id, const std::string& title, const GridModel& grid,
                            std::string& text, std::string& error);
// The rows of the grid whose elevation is not empty, as tab-separated text.
std::string StructureTableTabText(const GridModel& grid);
// Reads tab-separated text: at most 20 lines, each the grid's columns in order; fails at a
// value longer than 10 characters, with the lines before it.
StructureTableRead ParseStructureTableTabText(const std::string& text, bool sixColumns);

}  // namespace korva
