// A control file whose subwatershed is given by an entered hydrograph far longer than the
// screens write (300,000 rows unless asked otherwise), each row's five discharges right-aligned
// in their ten columns, as no writer of the program writes them (the writer writes each from the
// first of its columns). Shown on the hydrograph table and stored, the table is written anew: the
// first 5000 discharges, the most the table holds, in the writer's form, and every row behind
// them goes. The store tests and the benchmarks both use it: the file of 300,000 rows for the
// memory the store takes, one of 10,000 rows for the time a store with every shown row changed
// takes (its first discharge deleted with the table's Delete Row, so that every later one moves).
#pragma once

#include <cstdio>
#include <string>

#include "text/RecordText.h"

namespace korva::test {

inline constexpr int kOversizedHydrographRows = 300000;
// The rows of the file whose every shown row a deleted discharge changes.
inline constexpr int kRowDeleteHydrographRows = 10000;

// The discharge of a row (from 1) in its place (0 to 4), made up so that neighbours differ.
inline int OversizedDischarge(int row, int place) {
    static constexpr int kModuli[] = {997, 991, 983, 977, 971};
    return row % kModuli[place] + place;
}

// The discharge at a place of the whole hydrograph, counted from 1 as the table's rows count it.
inline int OversizedDischarge(int number) { return OversizedDischarge((number - 1) / 5 + 1, (number - 1) % 5); }

// A discharge pasted over the hydrograph at a place: three times the one the file holds there, plus
// one, which the file holds at many other places.
inline int PastedDischarge(int number) { return 3 * OversizedDischarge(number) + 1; }

// The discharges of a row, as the file holds them.
inline std::string OversizedHydrographRow(int row) {
    char text[80];
    std::snprintf(text, sizeof text, "%20s%10d%10d%10d%10d%10d\r\n", "", OversizedDischarge(row, 0),
                  OversizedDischarge(row, 1), OversizedDischarge(row, 2), OversizedDischarge(row, 3),
                  OversizedDischarge(row, 4));
    return text;
}

// A row of five discharges as the writer writes them (an empty one left blank).
inline std::string HydrographRowAsStored(const std::string (&discharges)[5]) {
    std::string line(20, ' ');
    for (const std::string& value : discharges) line += LeftJustify(value, 10);
    return line + "\r\n";
}

// The same discharges as the writer writes them.
inline std::string OversizedHydrographRowAsStored(int row) {
    const std::string discharges[5] = {std::to_string(OversizedDischarge(row, 0)), std::to_string(OversizedDischarge(row, 1)),
                                       std::to_string(OversizedDischarge(row, 2)), std::to_string(OversizedDischarge(row, 3)),
                                       std::to_string(OversizedDischarge(row, 4))};
    return HydrographRowAsStored(discharges);
}

// The HYD record and its time increment, which the writer writes as the file holds them.
inline constexpr const char* kOversizedHydrographHead =
    "HYD       1                   Principal Spillway\r\n"
    "                    0.5\r\n";

// The subwatershed "W1", given by the hydrograph of `rows` rows, above the dam "301", under run
// type B3.
inline std::string OversizedHydrographControlFile(int rows = kOversizedHydrographRows) {
    std::string text =
        "KORVA     01/01/2005BIG       OVERSIZED HYDROGRAPH          2.5       B3\r\n"
        "SAVMOV    0    101\r\n"
        "SAVMOV    101  1                                                      2\r\n"
        "*         Gauged inflow\r\n"
        "WSDATA       W11              1.5\r\n";
    text += kOversizedHydrographHead;
    text.reserve(text.size() + static_cast<std::size_t>(rows) * 72 + 1024);
    for (int row = 1; row <= rows; ++row) text += OversizedHydrographRow(row);
    text +=
        "ENDTABLE\r\n"
        "GO,DESIGN           TYPE2     24\r\n"
        "SAVMOV    2    101  2                   W1\r\n"
        "SAVMOV    101  1                                                      1\r\n"
        "STRUCTURE 301       UPPER DAM\r\n"
        "                    1250      0         0                   0\r\n"
        "                    1260      20        30                  90\r\n"
        "ENDTABLE\r\n"
        "WSDATA    1B 01     75        2.5       1.5\r\n"
        "PDIRECT   0.5       5.2       9.8       12.5      14.1      10.2\r\n"
        "POOLDATA  ELEV      1255      1258      1256                          N\r\n"
        "GRAPHICS  I\r\n"
        "GO,DESIGN QL        TYPE2     24\r\n"
        "SAVMOV    2    101  1                   301\r\n"
        "ENDJOB\r\n"
        "ENDRUN\r\n";
    return text;
}

}  // namespace korva::test
