// The conversion of a hydrograph between the variable-increment table (time and discharge
// pairs at any spacing) and the constant-increment table (discharges at one increment):
// reading the pairs and interpolating them linearly onto a constant increment.
#pragma once

#include <vector>

#include "screens/GridModel.h"

namespace korva {

inline constexpr int kConversionPoints = 5000;
inline constexpr double kSmallestIncrement = 0.0009;

// The pairs read from the variable table: Ti[1..ni] and Qi[1..ni] (index 0 unused). A row with
// a time but no discharge ends the reading; its time is kept in Ti[ni + 1].
struct TimePairs {
    std::vector<double> Ti = std::vector<double>(kConversionPoints + 2, 0.0);
    std::vector<double> Qi = std::vector<double>(kConversionPoints + 2, 0.0);
    int ni = 0;
    // Where the reading stopped (row and column of the variable table).
    int stopRow = 1;
    int stopCol = 0;
};

// Reads rows 1-5000 of the variable table (column 0 time, column 1 discharge) up to the first
// row with an empty time or discharge.
TimePairs LoadTiQiArrays(const GridModel& varTable);

struct Interpolation {
    long long nc = 0;       // number of points; below 1 when the times run backwards
    double ainc = 0;        // the increment used, hours
    std::vector<double> Q;  // Q[1..nc] (index 0 unused), every value 0 or more
};

// Interpolates the pairs onto the increment `pinc` (raised to 0.0009 hours when smaller); a
// hydrograph that would need more than 5000 points is spread over exactly 5000.
Interpolation QLint(double pinc, const TimePairs& pairs);

}  // namespace korva
