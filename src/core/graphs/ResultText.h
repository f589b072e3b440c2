// Reading the simulator's result files: words, the two number conversions and a line cursor.
//
// Numbers in result files are read in one of two ways. The tolerant reading skips blanks
// anywhere in a field and takes the longest leading number, so that a field without one reads
// as 0; the strict reading takes only a field that is a number, blanks around it allowed.
// Values the graphs keep are held in single precision, as the files carry them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korva::graphs {

// Word n (from 1) of a line, words being runs of characters other than the space. A line of
// fewer words gives its last word and an empty line "". A line of spaces only has no word:
// nothing.
std::optional<std::string> GetWord(std::string_view line, int n);

// The tolerant reading of a field: spaces and tabs anywhere are skipped, then the longest
// leading part that forms a number (sign, digits, point, exponent) is taken; 0 without one.
double TolerantNumber(std::string_view field);

// A count read tolerantly: the number taken to the nearest whole number, a half to the even
// one. Nothing when it does not fit 16 bits.
std::optional<int> TolerantCount(std::string_view field);

// The strict reading: the field, with blanks around it, must be a number.
std::optional<double> StrictNumber(std::string_view field);

// The tolerant and the strict reading of columns from..to (from 1) of a line.
double TolerantAt(std::string_view line, int from, int to);
std::optional<double> StrictAt(std::string_view line, int from, int to);

// A value held in single precision; nothing when it lies beyond that range.
std::optional<double> Single(double value);

// The text of a single-precision value: at most seven significant digits, no trailing zeros.
std::string SingleText(double value);

// The lines of a file, read one after the other.
class LineReader {
public:
    explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}
    bool AtEnd() const { return next_ >= lines_.size(); }
    // The next line; nothing at the end of the file.
    const std::string* Next() { return AtEnd() ? nullptr : &lines_[next_++]; }

private:
    const std::vector<std::string>& lines_;
    std::size_t next_ = 0;
};

// The lines of a file as the graphs read it; nothing when the file is missing or unreadable.
using FileLines = std::optional<std::vector<std::string>>;

}  // namespace korva::graphs
