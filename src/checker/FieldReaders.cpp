#include "FieldReaders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vetra {

float XGET(std::string_view record, int first, int last) {
    float value = 0.0f;
    float sign = 1.0f;
    float divisor = 0.0f;
    bool afterPoint = false;
    // Columns before the first or beyond the record's end read as blanks, which change nothing:
    // only the record's own columns of the field are looked at.
    size_t from = static_cast<size_t>(std::max(first, 1)) - 1;
    size_t to = last < 1 ? 0 : std::min(record.size(), static_cast<size_t>(last));
    // Most columns of a field are the blanks around its number.
    while (to > from && record[to - 1] == ' ')
        --to;
    while (from < to && record[from] == ' ')
        ++from;
    // The whole digits before any point are gathered as an integer while it stays below 2^24:
    // each single-precision step value * 10 + digit is exact there, so the integer is the
    // value those steps give.
    constexpr std::uint32_t kExact = 1u << 24;
    std::uint32_t whole = 0;
    bool gathering = true;
    for (size_t i = from; i < to; ++i) {
        const char ch = record[i];
        const auto digit = static_cast<std::uint32_t>(static_cast<unsigned char>(ch) - '0');
        if (digit <= 9) {
            if (gathering) {
                if (whole < kExact / 10) {
                    whole = whole * 10 + digit;
                    continue;
                }
                gathering = false;
                value = static_cast<float>(whole);
            }
            const float d = static_cast<float>(digit);
            if (afterPoint) {
                value = value + d / divisor;
                divisor = divisor * 10.0f;
            } else {
                value = value * 10.0f + d;
            }
        } else if (ch == ' ') {
            continue;
        } else if (ch == '.') {
            if (gathering) {
                gathering = false;
                value = static_cast<float>(whole);
            }
            afterPoint = true;
            divisor = 10.0f;
        } else if (ch == '+') {
            sign = 1.0f;
        } else if (ch == '-') {
            sign = -1.0f;
        }
    }
    if (gathering) value = static_cast<float>(whole);
    const float result = value * sign;
    // A minus sign before nothing but zeros gives 0, not a negative zero.
    return result == 0.0f ? 0.0f : result;
}

bool GOOPTION(std::string_view record, int first, int last, char letter) {
    for (int c = first; c <= last; ++c) {
        if (Column(record, c) == letter) return true;
    }
    return false;
}

int ToInteger(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 32767.0f) return 32767;
    if (value <= -32768.0f) return -32768;
    return static_cast<int>(value);
}

char Column(std::string_view record, int column) {
    if (column < 1 || static_cast<size_t>(column) > record.size()) return ' ';
    return record[static_cast<size_t>(column) - 1];
}

std::string_view Columns(std::string_view record, int first, int last) {
    if (first < 1) first = 1;
    if (last < first || static_cast<size_t>(first) > record.size()) return {};
    const size_t end = std::min(record.size(), static_cast<size_t>(last));
    return record.substr(static_cast<size_t>(first) - 1, end - (static_cast<size_t>(first) - 1));
}

std::string PaddedColumns(std::string_view record, int first, int last) {
    std::string columns(Columns(record, first, last));
    columns.resize(static_cast<size_t>(std::max(last - first + 1, 0)), ' ');
    return columns;
}

bool IsBlank(std::string_view record, int first, int last) {
    for (int c = first; c <= last; ++c) {
        if (Column(record, c) != ' ') return false;
    }
    return true;
}

}  // namespace vetra
