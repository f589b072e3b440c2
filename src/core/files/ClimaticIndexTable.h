// The climatic-index table "KORVA_CI.txt" of the install directory: a header line, then one
// station per line: state, TAB, county, TAB, station, TAB, climatic index. Fields are taken
// exactly as they stand between the TABs; text after a fourth TAB is ignored; lines of blanks
// or nothing are skipped.
#pragma once

#include <string>
#include <vector>

namespace korva {

inline constexpr const char* kClimaticIndexFile = "KORVA_CI.txt";

struct ClimaticIndexRow {
    std::string state;
    std::string county;
    std::string station;
    std::string index;
};

// The rows in file order. Unless `outlet` is set, stations whose index reads 1 or more are
// left out: they are offered only at the outlet element.
std::vector<ClimaticIndexRow> ParseClimaticIndexTable(const std::string& bytes, bool outlet);

}  // namespace korva
