// Fixed-column record texts: fields, justification, keywords and line handling.
//
// A control-file record has its keyword in columns 1-10 and data in 10-column fields from
// column 11 on. Columns are counted from 1. Records are bytes; every record a writer makes
// ends with LineEnd (CR LF). Readers accept CR LF and LF, and a file read from disk a lone CR
// too (FileLines).
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace korva {

inline constexpr std::string_view LineEnd = "\r\n";

// Removes blanks (spaces only) at both ends.
std::string Trim(std::string_view text);
std::string TrimRight(std::string_view text);
std::string TrimLeft(std::string_view text);
// Trim as a view into the text, for a caller that only compares or parses the result. Inline:
// the readers trim every field they take.
// Eight characters are looked at together where the text has them: the blanks before the
// first other character are counted from the bits of the eight that differ from blanks, and
// so are those after the last.
inline std::string_view TrimView(std::string_view text) {
    const char* b = text.data();
    const char* e = b + text.size();
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kEightBlanks = 0x2020202020202020ull;
        auto notBlank = [](const char* p) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            return word ^ kEightBlanks;
        };
        for (; e - b >= 8; b += 8) {
            if (const std::uint64_t bits = notBlank(b)) {
                b += std::countr_zero(bits) / 8;
                // *b is no blank, so the eight before e, where there are eight, end after it.
                for (; e - b >= 8; e -= 8) {
                    if (const std::uint64_t last = notBlank(e - 8)) {
                        e -= std::countl_zero(last) / 8;
                        return {b, static_cast<std::size_t>(e - b)};
                    }
                }
                while (e[-1] == ' ') --e;
                return {b, static_cast<std::size_t>(e - b)};
            }
        }
    }
    while (b < e && *b == ' ') ++b;
    if (b == e) return {};
    while (e[-1] == ' ') --e;
    return {b, static_cast<std::size_t>(e - b)};
}

// The text followed by blanks, cut to its first n characters.
std::string LeftJustify(std::string_view text, std::size_t n);
// LeftJustify appended to `out`, without a string of its own. Inline, as one widening of the
// string and a copy into it: the writers justify every field of every record so.
// The same for a text that lies in `out` itself.
void AppendJustifiedFromItself(std::string& out, std::string_view text, std::size_t n);
inline void AppendJustified(std::string& out, std::string_view text, std::size_t n) {
    const std::size_t at = out.size();
    // A text that lies in `out` itself would move with a string that grows.
    if (at + n > out.capacity() && text.data() >= out.data() && text.data() < out.data() + at)
        return AppendJustifiedFromItself(out, text, n);
    const std::size_t length = text.size() < n ? text.size() : n;
    out.append(n, ' ');
    if (length > 0) std::memcpy(out.data() + at, text.data(), length);
}

// Columns from..to (1-based, inclusive) as the line holds them: fewer characters, or none,
// when the line ends before.
std::string Columns(std::string_view line, int from, int to);

// Field as a view into the line, for a caller that only compares or parses it.
inline std::string_view FieldView(std::string_view line, int from, int to) {
    if (from < 1) from = 1;
    if (to < from) return {};
    const auto start = static_cast<std::size_t>(from - 1);
    if (start >= line.size()) return {};
    return TrimView(line.substr(start, static_cast<std::size_t>(to - from + 1)));
}
// Columns from..to with blanks removed at both ends.
inline std::string Field(std::string_view line, int from, int to) {
    return std::string(FieldView(line, from, to));
}

// Columns from to the end of the line.
std::string ColumnsFrom(std::string_view line, int from);

// The keyword of a record: columns 1-10 with blanks removed at both ends.
std::string Keyword(std::string_view line);
// Keyword as a view into the line.
inline std::string_view KeywordView(std::string_view line) { return FieldView(line, 1, 10); }

// True when the line reaches column `column`.
inline bool Reaches(std::string_view line, int column) {
    return static_cast<int>(line.size()) >= column;
}

// A comment record: "*" and 9 blanks, the text as typed, LineEnd.
std::string CommentRecord(std::string_view text);
// The same appended to `out`, without a string of its own.
void AppendCommentRecord(std::string& out, std::string_view text);

// True for the keywords a reader takes as a comment record.
bool IsCommentKeyword(std::string_view keyword);

// The first `c` in [p, end), or end when there is none. Inline and sixteen bytes at a time: an
// open and a save pass over every line of the file more than once, and its lines are short,
// so that a call of memchr per line costs more than the search.
inline const char* FindByte(const char* p, const char* end, char c) {
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(c);
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, wanted)));
        if (found) return p + std::countr_zero(found);
    }
#endif
    while (p < end && *p != c) ++p;
    return p;
}

// The first `a` or `b` in [p, end), or end when there is none; as FindByte.
inline const char* FindEither(const char* p, const char* end, char a, char b) {
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(a);
    const __m128i second = _mm_set1_epi8(b);
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const auto found = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, first), _mm_cmpeq_epi8(bytes, second))));
        if (found) return p + std::countr_zero(found);
    }
#endif
    while (p < end && *p != a && *p != b) ++p;
    return p;
}

// Removes the first line from the text and returns it: the characters before the first LF,
// less a CR just before that LF when there is one. Without an LF the whole rest is returned
// and the text becomes empty. An empty line and the end of the text both give "".
std::string PopLine(std::string& text);

// Reads lines from the front of a text without copying the rest each time; the same rules
// as PopLine.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : text_(text) {}
    // The next line; "" for an empty line and at the end. Every reader takes its lines through
    // here, so it stays inline.
    std::string_view Pop() {
        const std::size_t size = text_.size();
        if (pos_ >= size) return {};
        const char* const begin = text_.data() + pos_;
        const char* const last = text_.data() + size;
        const char* const lf = FindByte(begin, last, '\n');
        if (lf == last) {
            pos_ = size;
            return {begin, static_cast<std::size_t>(last - begin)};
        }
        const char* end = lf;
        if (end > begin && end[-1] == '\r') --end;
        pos_ = static_cast<std::size_t>(lf - text_.data()) + 1;
        return {begin, static_cast<std::size_t>(end - begin)};
    }
    bool AtEnd() const { return pos_ >= text_.size(); }
    std::string_view Rest() const { return text_.substr(pos_ < text_.size() ? pos_ : text_.size()); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// Splits the bytes of a file into its lines: a line ends at CR LF, at LF or at a lone CR, so
// that a file of any of the three line ends reads the same. A last line without a line end
// counts; a line end at the very end starts no other line. `crLf`, when given, tells whether
// every line is ended by CR LF. Texts the program builds itself go through LineCursor.
std::vector<std::string_view> FileLines(std::string_view bytes, bool* crLf = nullptr);
// Calls f with each line FileLines gives, in order, without keeping them; returns whether every
// line is ended by CR LF.
template <class F>
bool ForEachFileLine(std::string_view bytes, F&& f) {
    bool allCrLf = true;
    const char* begin = bytes.data();
    const char* const last = begin + bytes.size();
    while (begin < last) {
        // The line ends at its first CR or LF: a CR ends it by itself unless an LF follows.
        const char* const end = FindEither(begin, last, '\n', '\r');
        f(std::string_view(begin, static_cast<std::size_t>(end - begin)));
        if (end == last) return false;
        const bool crLfEnd = *end == '\r' && end + 1 < last && end[1] == '\n';
        allCrLf = allCrLf && crLfEnd;
        begin = end + (crLfEnd ? 2 : 1);
    }
    return allCrLf;
}

// Number of lines before the first empty line (what a reader will take).
int CountBlockLines(std::string_view text);

// Set test on a run-type letter or digit: true when `value` occurs in `set`. An empty value
// counts as a member of every set.
bool InSet(std::string_view value, std::string_view set);

// Upper-case copy (ASCII letters only).
std::string ToUpper(std::string_view text);

// Case-insensitive equality (ASCII).
bool EqualsNoCase(std::string_view a, std::string_view b);

// Joins lines, each ended by CR LF, dropping empty lines.
std::string NormaliseLines(std::string_view text);
// True when the text is so joined already: NormaliseLines gives it back as it is.
bool IsNormalised(std::string_view text);

}  // namespace korva
