#include "FieldReaders.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vetra {

namespace {

// Any field, character by character: digits, "." and the signs count, every other character
// is skipped; the value is held in single precision after each step.
float ReadAnyNumber(std::string_view field) {
    float value = 0.0f;
    float sign = 1.0f;
    float divisor = 0.0f;
    bool afterPoint = false;
    // The whole digits before any point are gathered as an integer while it stays below 2^24:
    // each single-precision step value * 10 + digit is exact there, so the integer is the
    // value those steps give.
    constexpr std::uint32_t kExact = 1u << 24;
    std::uint32_t whole = 0;
    bool gathering = true;
    for (const char ch : field) {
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
    return value * sign;
}

// The first places a fraction digit can take: d / divisor, with the divisor's single-precision
// steps 10, 100, ... as the reading takes them, worked out once. The 38 places reach the last
// divisor that single precision holds; a longer fraction is read character by character.
constexpr int kFractionPlaces = 38;
struct FractionTable {
    std::array<std::array<float, 10>, kFractionPlaces> value{};
    constexpr FractionTable() {
        float divisor = 1.0f;
        for (auto& place : value) {
            divisor = divisor * 10.0f;
            for (int d = 0; d < 10; ++d)
                place[static_cast<size_t>(d)] = static_cast<float>(d) / divisor;
        }
    }
};
constexpr FractionTable kFractions;

unsigned DigitAt(const char* p) {
    return static_cast<unsigned>(static_cast<unsigned char>(*p)) - '0';
}

template <typename Word>
Word Load(const char* p) {
    Word word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// True when the n characters from p are all blanks: up to 16 of them in two overlapping loads
// of their width, whatever n is.
bool AllBlank(const char* p, size_t n) {
    constexpr std::uint64_t kBlanks8 = 0x2020202020202020ull;
    constexpr std::uint32_t kBlanks4 = 0x20202020u;
    constexpr std::uint16_t kBlanks2 = 0x2020u;
    for (; n > 16; p += 8, n -= 8)
        if (Load<std::uint64_t>(p) != kBlanks8) return false;
    if (n >= 8) {
        return Load<std::uint64_t>(p) == kBlanks8 && Load<std::uint64_t>(p + n - 8) == kBlanks8;
    }
    if (n >= 4) {
        return Load<std::uint32_t>(p) == kBlanks4 && Load<std::uint32_t>(p + n - 4) == kBlanks4;
    }
    if (n >= 2) {
        return Load<std::uint16_t>(p) == kBlanks2 && Load<std::uint16_t>(p + n - 2) == kBlanks2;
    }
    return n == 0 || *p == ' ';
}

// The field in the form the writers give it: a sign, at most seven whole digits, a point and
// its digits, then blanks. False, with nothing read, for any other form. The seven whole
// digits stay below 2^24, where each single-precision step value * 10 + digit is exact, so
// the integer they make is the value those steps give; the fraction digits are added as the
// steps add them.
bool ReadPlainNumber(const char* p, const char* end, float& result) {
    float sign = 1.0f;
    if (p < end && (*p == '-' || *p == '+')) {
        if (*p == '-') sign = -1.0f;
        ++p;
    }
    std::uint32_t whole = 0;
    const char* const wholeEnd = p + std::min<std::ptrdiff_t>(end - p, 7);
    for (; p < wholeEnd && DigitAt(p) <= 9; ++p)
        whole = whole * 10 + DigitAt(p);
    float value = static_cast<float>(whole);
    if (p < end && *p == '.') {
        ++p;
        const char* const fractionEnd = p + std::min<std::ptrdiff_t>(end - p, kFractionPlaces);
        for (int place = 0; p < fractionEnd && DigitAt(p) <= 9; ++p, ++place)
            value = value + kFractions.value[static_cast<size_t>(place)][DigitAt(p)];
    }
    if (!AllBlank(p, static_cast<size_t>(end - p))) return false;
    result = value * sign;
    return true;
}

}  // namespace

float XGET(std::string_view record, int first, int last) {
    // Columns before the first or beyond the record's end read as blanks, which change nothing:
    // only the record's own columns of the field are looked at.
    size_t from = static_cast<size_t>(std::max(first, 1)) - 1;
    const size_t to = last < 1 ? 0 : std::min(record.size(), static_cast<size_t>(last));
    // A number most often stands at the start of its field.
    while (from < to && record[from] == ' ')
        ++from;
    float result = 0.0f;
    if (from >= to) return result;
    if (!ReadPlainNumber(record.data() + from, record.data() + to, result)) {
        result = ReadAnyNumber(record.substr(from, to - from));
    }
    // A minus sign before nothing but zeros gives 0, not a negative zero.
    return result == 0.0f ? 0.0f : result;
}

bool GOOPTION(std::string_view record, int first, int last, char letter) {
    if (last < first) return false;
    if (Columns(record, first, last).find(letter) != std::string_view::npos) return true;
    // Columns outside the record read as blanks.
    return letter == ' ' && (first < 1 || static_cast<size_t>(last) > record.size());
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
    const std::string_view columns = Columns(record, first, last);
    return AllBlank(columns.data(), columns.size());
}

}  // namespace vetra
