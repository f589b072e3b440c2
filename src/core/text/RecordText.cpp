#include "text/RecordText.h"

#include <algorithm>
#include <cctype>
#include <cstring>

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
    if (b == std::string_view::npos) return {};
    return std::string(text.substr(b));
}

std::string LeftJustify(std::string_view text, std::size_t n) {
    std::string out;
    AppendJustified(out, text, n);
    return out;
}

void AppendJustified(std::string& out, std::string_view text, std::size_t n) {
    text = text.substr(0, n);
    out += text;
    out.append(n - text.size(), ' ');
}

namespace {

// Columns from..to as a view into the line.
std::string_view ColumnsView(std::string_view line, int from, int to) {
    if (from < 1) from = 1;
    if (to < from) return {};
    const auto start = static_cast<std::size_t>(from - 1);
    if (start >= line.size()) return {};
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

bool IsCommentKeyword(std::string_view keyword) {
    return keyword == "*" || keyword == "COMMENT";
}

std::string PopLine(std::string& text) {
    std::size_t lf = text.find('\n');
    if (lf == std::string::npos) {
        std::string rest = std::move(text);
        text.clear();
        return rest;
    }
    std::size_t end = lf;
    if (end > 0 && text[end - 1] == '\r') --end;
    std::string line = text.substr(0, end);
    text.erase(0, lf + 1);
    return line;
}

std::vector<std::string_view> FileLines(std::string_view bytes, bool* crLf) {
    std::vector<std::string_view> lines;
    lines.reserve(bytes.size() / 32 + 1);
    bool allCrLf = true;
    const char* const data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t pos = 0;
    while (pos < size) {
        const char* const begin = data + pos;
        const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', size - pos));
        const char* const end = lf ? lf : data + size;
        const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', static_cast<std::size_t>(end - begin)));
        if (cr && !(lf && cr + 1 == lf)) {
            // A CR that no LF follows ends the line by itself.
            lines.emplace_back(begin, static_cast<std::size_t>(cr - begin));
            allCrLf = false;
            pos = static_cast<std::size_t>(cr - data) + 1;
            continue;
        }
        const bool crBeforeLf = cr != nullptr;
        allCrLf = allCrLf && crBeforeLf;
        lines.emplace_back(begin, static_cast<std::size_t>((crBeforeLf ? cr : end) - begin));
        pos = lf ? static_cast<std::size_t>(lf - data) + 1 : size;
    }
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
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        // A line ends with CR LF and holds something before its CR.
        if (lf == std::string_view::npos || lf < start + 2 || text[lf - 1] != '\r') return false;
        start = lf + 1;
    }
    return true;
}

std::string NormaliseLines(std::string_view text) {
    if (IsNormalised(text)) return std::string(text);
    std::string out;
    LineCursor cursor(text);
    while (!cursor.AtEnd()) {
        std::string_view line = cursor.Pop();
        if (line.empty()) continue;
        out.append(line);
        out.append(LineEnd);
    }
    return out;
}

}  // namespace korva
