/*
 * Cuts fixed-column records into fields, pads text to a width, and splits or rebuilds text by
 * lines. Column cuts give an empty result, not an error, when a line ends early. PopLine and
 * LineCursor end a line at LF only, while FileLines also ends one at a lone CR. NormaliseLines
 * asks IsNormalised first and rebuilds only a text that fails, so the two must agree. FileLines
 * returns views, which hold only as long as the bytes they were cut from.
 */
#include "text/RecordText.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>

#include "text/RecordLayouts.h"

namespace korva {

std::string Trim(std::string_view text) {
    return std::string(TrimView(text));
}

std::string TrimRight(std::string_view text) {
    std::size_t e = text.find_last_not_of(' ');
    if (e == std::string_view::npos) return {};
    return std::string(text.substr(0, e + 1));
}

std::string TrimLeft(std::string_view text) {
    std::size_t b = text.find_first_not_of(' ');
    // An empty or all-blank text stops here, since substr would throw on npos.
    if (b == std::string_view::npos) return {};
    return std::string(text.substr(b));
}

std::string LeftJustify(std::string_view text, std::size_t n) {
    std::string out;
    AppendJustified(out, text, n);
    return out;
}

void AppendJustifiedFromItself(std::string& out, std::string_view text, std::size_t n) {
    text = text.substr(0, n);
    out += text;
    // The append above may have moved the buffer that text points into, so only its size is used
    // from here on. The cut to n keeps the subtraction from wrapping: 3 characters and n = 10 give
    // 7 blanks.
    out.append(n - text.size(), ' ');
}

namespace {

// Columns from..to as a view into the line.
std::string_view ColumnsView(std::string_view line, int from, int to) {
    if (from < 1) from = 1;
    if (to < from) return {};
    const auto start = static_cast<std::size_t>(from - 1);
    if (start >= line.size()) return {};
    // substr shortens the count itself: columns 11 to 20 of a 15-character line start at 10, ask
    // for 10 and get 5.
    return line.substr(start, static_cast<std::size_t>(to - from + 1));
}

}  // namespace

std::string Columns(std::string_view line, int from, int to) {
    return std::string(ColumnsView(line, from, to));
}

std::string ColumnsFrom(std::string_view line, int from) {
    if (from < 1) from = 1;
    std::size_t start = static_cast<std::size_t>(from - 1);
    if (start >= line.size()) return {};
    return std::string(line.substr(start));
}

std::string Keyword(std::string_view line) { return Field(line, 1, 10); }

std::string CommentRecord(std::string_view text) {
    std::string out = "*         ";
    out.append(text);
    out.append(LineEnd);
    return out;
}

void AppendCommentRecord(std::string& out, std::string_view text) {
    out.append("*         ");
    out.append(text);
    out.append(LineEnd);
}

bool IsCommentKeyword(std::string_view keyword) { return WrittenKeyword(keyword) == "*"; }

std::string PopLine(std::string& text) {
    std::size_t lf = text.find('\n');
    if (lf == std::string::npos) {
        std::string rest = std::move(text);
        // A moved-from string has no promised content, so the clear is what makes the text empty.
        text.clear();
        return rest;
    }
    // With AB, CR, LF, CD, lf is 3 and end drops to 2, so AB is returned and the erase of 4
    // characters leaves CD.
    std::size_t end = lf;
    if (end > 0 && text[end - 1] == '\r') --end;
    std::string line = text.substr(0, end);
    text.erase(0, lf + 1);
    return line;
}

std::vector<std::string_view> FileLines(std::string_view bytes, bool* crLf) {
    std::vector<std::string_view> lines;
    lines.reserve(bytes.size() / 32 + 1);
    const bool allCrLf = ForEachFileLine(bytes, [&lines](std::string_view line) { lines.push_back(line); });
    if (crLf) *crLf = allCrLf;
    return lines;
}

int CountBlockLines(std::string_view text) {
    LineCursor cursor(text);
    int n = 0;
    while (!cursor.Pop().empty()) ++n;
    return n;
}

bool InSet(std::string_view value, std::string_view set) {
    return set.find(value) != std::string_view::npos;
}

std::string ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool IsNormalised(std::string_view text) {
    const char* const data = text.data();
    const std::size_t size = text.size();
    if (size == 0) return true;
    if (data[size - 1] != '\n') return false;
    // Every LF has a CR before it and something before that CR other than the line end before
    // it (the first line starts as after an LF). The first characters are looked at one by
    // one; from there on sixteen at a time, each beside the one and the two before it, with no
    // branch per line: a save asks this of the whole file.
    const std::size_t head = size < 16 ? size : 16;
    // Starting as after an LF makes a text that opens with CR LF fail: at that LF, twoBefore holds
    // this starting value.
    char before = '\n';
    char twoBefore = '\0';
    std::size_t i = 0;
    for (; i < head; ++i) {
        if (data[i] == '\n' && (before != '\r' || twoBefore == '\n')) return false;
        twoBefore = before;
        before = data[i];
    }
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    // An LF not after a CR that follows something other than an LF.
    auto misplaced = [&](std::size_t at) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        const __m128i one = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at - 1));
        const __m128i two = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at - 2));
        // andnot inverts its first operand: ended marks bytes with a CR one before and no LF two
        // before, and the return keeps the LFs outside that mark.
        const __m128i ended = _mm_andnot_si128(_mm_cmpeq_epi8(two, lf), _mm_cmpeq_epi8(one, cr));
        return _mm_andnot_si128(ended, _mm_cmpeq_epi8(here, lf));
    };
    // With size 100, the head takes 16, this loop goes on to 80, the next to 96, and the last 4
    // are taken one by one.
    for (; i + 64 <= size; i += 64) {
        const __m128i any = _mm_or_si128(_mm_or_si128(misplaced(i), misplaced(i + 16)),
                                         _mm_or_si128(misplaced(i + 32), misplaced(i + 48)));
        if (_mm_movemask_epi8(any) != 0) return false;
    }
    for (; i + 16 <= size; i += 16)
        if (_mm_movemask_epi8(misplaced(i)) != 0) return false;
    // The vector loops leave before and twoBefore at the head's values, so both are read again
    // from data for the tail.
    if (i > head) {
        before = data[i - 1];
        twoBefore = data[i - 2];
    }
#endif
    for (; i < size; ++i) {
        if (data[i] == '\n' && (before != '\r' || twoBefore == '\n')) return false;
        twoBefore = before;
        before = data[i];
    }
    return true;
}

std::string NormaliseLines(std::string_view text) {
    if (IsNormalised(text)) return std::string(text);
    std::string out;
    LineCursor cursor(text);
    while (!cursor.AtEnd()) {
        std::string_view line = cursor.Pop();
        // A line of blanks only is not empty, so it is kept.
        if (line.empty()) continue;
        out.append(line);
        out.append(LineEnd);
    }
    return out;
}

}  // namespace korva
