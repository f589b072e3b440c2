#include "graphs/ResultText.h"

#include <cmath>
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
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<double>(static_cast<float>(value));
}

std::string SingleText(double value) { return DecimalText(static_cast<float>(value), 7); }

}  // namespace korva::graphs
