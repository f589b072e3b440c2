/*
 * Splits result files into lines and takes words and numbers out of them. LineReader serves a text
 * in memory and a file on disk through the same view, data_ with the position pos_; Fill moves
 * that view to the next chunk of a file, and Next builds a line from as many chunks as it spans.
 * The number readers work on single fields and report a bad value as nothing or, in the tolerant
 * reading, as 0.
 */
#include "graphs/ResultText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>

#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva::graphs {

std::optional<std::string> GetWord(std::string_view line, int n) {
    if (line.empty()) return std::string();
    std::string_view last;
    bool found = false;
    std::size_t pos = 0;
    for (int word = 1; word <= n; ++word) {
        while (pos < line.size() && line[pos] == ' ') ++pos;
        // Trailing spaces end the search with the last word kept: word 3 of "ab  cd " is "cd".
        if (pos >= line.size()) break;
        const std::size_t start = pos;
        while (pos < line.size() && line[pos] != ' ') ++pos;
        last = line.substr(start, pos - start);
        found = true;
        if (pos >= line.size()) break;
    }
    if (!found) return std::nullopt;
    return std::string(last);
}

double TolerantNumber(std::string_view field) {
    std::string packed;
    for (char c : field)
        if (c != ' ' && c != '\t') packed += c;
    return LeadingNumber(packed);
}

std::optional<int> TolerantCount(std::string_view field) {
    const double whole = std::nearbyint(TolerantNumber(field));
    // The negated test also turns away a NaN, which fails both comparisons.
    if (!(whole >= -32768 && whole <= 32767)) return std::nullopt;
    return static_cast<int>(whole);
}

std::optional<double> StrictNumber(std::string_view field) {
    double value = 0;
    if (!TryParseDouble(field, value)) return std::nullopt;
    return value;
}

double TolerantAt(std::string_view line, int from, int to) { return TolerantNumber(Columns(line, from, to)); }

std::optional<double> StrictAt(std::string_view line, int from, int to) { return StrictNumber(Columns(line, from, to)); }

std::optional<double> Single(double value) {
    // The range is tested before the cast, because converting a double beyond float's range is
    // undefined.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<double>(static_cast<float>(value));
}

std::string SingleText(double value) { return DecimalText(static_cast<float>(value), 7); }

FileText FileText::OfFile(std::string path) {
    FileText file;
    file.path_ = std::move(path);
    return file;
}

FileText FileText::OfText(std::string text) {
    FileText file;
    file.text_ = std::make_shared<const std::string>(std::move(text));
    return file;
}

namespace {

constexpr std::size_t kChunk = 1 << 16;
constexpr std::size_t kTail = 10;

}  // namespace

LineReader::LineReader(const FileText& file, bool lastTen) : file_(file), lastTen_(lastTen) {
    if (const std::string* text = file_.Text()) {
        // The view stays valid because file_ is a copy that shares ownership of the text.
        data_ = *text;
        return;
    }
    // Binary mode leaves line ends as they are; Next handles the CR itself.
    stream_ = std::make_unique<std::ifstream>(file_.Path(), std::ios::binary);
    if (!*stream_) stream_.reset();
}

// Defined here, where std::ifstream is complete; the header only declares it.
LineReader::~LineReader() = default;

bool LineReader::Fill() {
    // Refilling overwrites the chunk data_ points into, so it waits until every character is
    // consumed.
    if (pos_ < data_.size()) return true;
    if (!stream_) return false;
    chunk_.resize(kChunk);
    stream_->read(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
    const auto got = static_cast<std::size_t>(std::max<std::streamsize>(0, stream_->gcount()));
    chunk_.resize(got);
    data_ = chunk_;
    pos_ = 0;
    // Dropping the stream at its end makes later calls return false without another read.
    if (got == 0) stream_.reset();
    return got > 0;
}

bool LineReader::AtEnd() { return !Fill(); }

const std::string* LineReader::Next() {
    if (!Fill()) return nullptr;
    // The line's first characters (one more than the head, for a CR before the LF) and its
    // last ones (as many, for the same reason).
    line_.clear();
    std::string tail;
    std::size_t length = 0;
    bool ended = false;
    while (!ended && Fill()) {
        const char* start = data_.data() + pos_;
        const std::size_t left = data_.size() - pos_;
        const void* lf = std::memchr(start, '\n', left);
        const std::size_t take = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : left;
        const std::string_view piece(start, take);
        // Holds at most 1025 characters however long the line is, while length counts them all.
        if (line_.size() <= kLineHead) line_.append(piece.substr(0, kLineHead + 1 - line_.size()));
        tail.append(piece.substr(take > kTail + 1 ? take - kTail - 1 : 0));
        if (tail.size() > kTail + 1) tail.erase(0, tail.size() - kTail - 1);
        length += take;
        pos_ += take + (lf ? 1 : 0);
        ended = lf != nullptr;
    }
    // Only a CR before an LF is dropped; one that ends the file without an LF stays in the line.
    if (ended && !tail.empty() && tail.back() == '\r') {
        --length;
        tail.pop_back();
    }
    if (length <= kLineHead) {
        // Also cuts the CR from the head: 1024 characters and a CR give length 1024.
        line_.resize(length);
    } else {
        line_.resize(kLineHead);
        // Head and tail may overlap: a line of 1030 characters becomes 1034, with characters 1021
        // to 1024 in it twice.
        if (lastTen_) line_.append(tail.substr(tail.size() > kTail ? tail.size() - kTail : 0));
    }
    return &line_;
}

}  // namespace korva::graphs
