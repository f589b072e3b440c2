// Reading the simulator's result files: words, the two number conversions and a line cursor.
//
// Numbers in result files are read in one of two ways. The tolerant reading skips blanks
// anywhere in a field and takes the longest leading number, so that a field without one reads
// as 0; the strict reading takes only a field that is a number, blanks around it allowed.
// Values the graphs keep are held in single precision, as the files carry them.
#pragma once

#include <iosfwd>
#include <memory>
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

// The text of a result file: the file itself, read again at every reading, or a text held in
// memory. A file is never held whole: a reader takes one line at a time, so that a file of any
// size costs only the lines a reader looks at.
class FileText {
public:
    static FileText OfFile(std::string path);
    static FileText OfText(std::string text);

    const std::string& Path() const { return path_; }
    const std::string* Text() const { return text_.get(); }

private:
    std::string path_;
    std::shared_ptr<const std::string> text_;
};

// A line keeps at most its first kLineHead characters; a longer one keeps them followed by
// its last ten characters, which is all of a line any reader takes.
inline constexpr std::size_t kLineHead = 1024;

// The lines of a file, read one after the other: split at LF, a CR before the LF dropped; a
// last line without a line end counts, a line end at the very end adds no empty line. A file
// that can no longer be opened has no lines. Without `lastTen` a long line keeps its head only.
class LineReader {
public:
    explicit LineReader(const FileText& file, bool lastTen = true);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool AtEnd();
    // The next line, valid until the next call; nothing at the end of the file.
    const std::string* Next();

private:
    bool Fill();

    FileText file_;
    bool lastTen_ = true;
    std::unique_ptr<std::ifstream> stream_;
    std::string chunk_;
    std::string_view data_;
    std::size_t pos_ = 0;
    std::string line_;
};

// The lines of a file as the graphs read it; nothing when the file is missing.
using FileLines = std::optional<FileText>;

}  // namespace korva::graphs
