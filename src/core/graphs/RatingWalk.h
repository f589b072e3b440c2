// A walk along a rating table that places discharges between its rows, reading the rows from
// the file only as far as the largest discharge needs. The current pair of rows carries over
// from one discharge to the next, so that a hydrograph that rises and falls walks the table up
// and down.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "graphs/ResultText.h"

namespace korva::graphs {

class RatingWalk {
public:
    // Rows give their total discharge in columns 14-24 and the value to interpolate in the
    // columns given (the principal-spillway discharge, or the elevation). `in` stands just after
    // the table record.
    RatingWalk(LineReader& in, int valueFrom, int valueTo) : in_(in), from_(valueFrom), to_(valueTo) {}

    // Reads the first two lines as rows, whatever they begin with; false when the file ends or
    // a value is beyond single precision.
    bool Start();

    // Moves to the rows around q: the discharge of the lower row at or below q and that of the
    // upper row above it, or the last two rows when the table has no row above q. False when q
    // lies below the first row, a row cannot be read, or the table goes on past 5001 rows.
    bool Place(double q);

    // The value at q along the current rows; nothing when they have one discharge.
    std::optional<double> ValueAt(double q) const;

    // The stretches where the discharge falls from one row read to the next (lower, higher).
    const std::vector<std::pair<double, double>>& Falling() const { return falling_; }

private:
    bool AddRow(const std::string& line);

    LineReader& in_;
    int from_;
    int to_;
    std::vector<double> discharge_;
    std::vector<double> value_;
    std::vector<std::pair<double, double>> falling_;
    std::size_t k_ = 1;
    bool ended_ = false;
};

}  // namespace korva::graphs
