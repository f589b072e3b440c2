#include "text/NumberText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <cstdio>
#include <string>

#include "text/RecordText.h"

namespace korva {
namespace {

// Digits and decimal exponent of a value rounded to `significant` significant digits:
// value = 0.d1d2d3... x 10^exponent (digits without trailing zeros). Held in place: the writers
// turn numbers into texts by the thousand.
struct DecimalDigits {
    bool negative = false;
    char digits[64];
    int count = 0;     // 0 for zero
    int exponent = 0;  // position of the decimal point relative to the first digit
};

// The digits of a value from 10^-8 up to 10^15 (and below 10^significant), rounded to
// `significant` (at most 17) digits, from its exact binary value: the mantissa times a power of
// ten, halved as often as the exponent says, rounded half to even as to_chars rounds, at a
// fraction of what printing it costs. False for any other value.
bool ExactDigits(double magnitude, int significant, DecimalDigits& d) {
    if (significant < 1 || significant > 17 || !(magnitude >= 1e-8) || !(magnitude < 1e15)) return false;
    // magnitude = mantissa / 2^shift, from the bits of the double (a normal one here).
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased;
    if (shift <= 0 || shift > 100) return false;
    // Up to 10^22, the most decimals kept below.
    static const auto powers = [] {
        std::array<unsigned __int128, 23> p{};
        p[0] = 1;
        for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
        return p;
    }();
    // The power of ten below the value, from its power of two: the one below it or the next.
    int exp10 = static_cast<int>(std::floor((biased - 1023) * 0.30102999566398119521));
    for (int attempt = 0; attempt < 4; ++attempt) {
        const int k = significant - 1 - exp10;  // decimals kept
        if (k < 0 || k > 22) return false;
        const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * powers[static_cast<std::size_t>(k)];
        unsigned __int128 q = scaled >> shift;
        // The value lies in [10^exp10, 10^(exp10 + 1)) when its digits before rounding are
        // `significant` many.
        if (q < powers[static_cast<std::size_t>(significant - 1)]) {
            --exp10;
            continue;
        }
        if (q >= powers[static_cast<std::size_t>(significant)]) {
            ++exp10;
            continue;
        }
        const unsigned __int128 rest = scaled - (q << shift);
        const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
        if (rest > half || (rest == half && (q & 1) != 0)) ++q;
        // Rounded up to the next power of ten.
        if (q == powers[static_cast<std::size_t>(significant)]) {
            q = powers[static_cast<std::size_t>(significant - 1)];
            ++exp10;
        }
        // Below 10^17: the digits come from a plain integer.
        auto rounded = static_cast<std::uint64_t>(q);
        char digits[17];
        int count = significant;
        for (int i = count - 1; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + static_cast<int>(rounded % 10));
            rounded /= 10;
        }
        while (count > 0 && digits[count - 1] == '0') --count;
        std::memcpy(d.digits, digits, static_cast<std::size_t>(count));
        d.count = count;
        d.exponent = exp10 + 1;
        return true;
    }
    return false;
}

DecimalDigits Decompose(double value, int significant) {
    DecimalDigits d;
    if (value == 0.0 || !std::isfinite(value)) return d;
    d.negative = value < 0;
    // The values the writers meet are all in the range worked out exactly; the rest, and a
    // count of digits past what a double holds, are printed and read back.
    if (ExactDigits(std::fabs(value), significant, d)) return d;
    char buf[64];
    // to_chars with scientific format and a precision rounds correctly and ignores the locale.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                             significant - 1);
    // "d.ddde+XX": the digits of the mantissa, then the exponent, read in place.
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits[d.count++] = *p;
    int exp10 = 0;
    if (p < res.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), res.ptr, exp10);
    while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
    d.exponent = exp10 + 1;
    if (d.count == 0) d.exponent = 0;
    return d;
}

// The most characters PlainAbsolute writes: the digits and the zeros that place the point of
// the largest or smallest double, the point and a leading zero.
constexpr std::size_t kPlainRoom = 64 + 330;

// Writes the plain text of the absolute value at `out` and returns its length; `leadingZero`
// puts "0" before the point of a value below 1.
std::size_t PlainAbsolute(const DecimalDigits& d, bool leadingZero, char* out) {
    if (d.count == 0) {
        out[0] = '0';
        return 1;
    }
    char* o = out;
    const int n = d.count;
    if (d.exponent <= 0) {
        if (leadingZero) *o++ = '0';
        *o++ = '.';
        for (int i = 0; i < -d.exponent; ++i) *o++ = '0';
        for (int i = 0; i < n; ++i) *o++ = d.digits[i];
    } else if (d.exponent >= n) {
        for (int i = 0; i < n; ++i) *o++ = d.digits[i];
        for (int i = n; i < d.exponent; ++i) *o++ = '0';
    } else {
        for (int i = 0; i < d.exponent; ++i) *o++ = d.digits[i];
        *o++ = '.';
        for (int i = d.exponent; i < n; ++i) *o++ = d.digits[i];
    }
    return static_cast<std::size_t>(o - out);
}

// Half a unit of the last of `decimals` decimals, as std::pow gives it, worked out once for the
// decimals the writers round to.
double HalfUnit(int decimals) {
    static const auto table = [] {
        std::array<double, 32> t{};
        for (int i = 0; i < static_cast<int>(t.size()); ++i) t[static_cast<std::size_t>(i)] = 0.5 * std::pow(10.0, -i);
        return t;
    }();
    if (decimals < static_cast<int>(table.size())) return table[static_cast<std::size_t>(decimals)];
    return 0.5 * std::pow(10.0, -decimals);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Scans a number at the front of `text` from position `pos`; returns the end position, or
// `pos` when no digits were found. `allowExponent` reads "E", "e", "D" or "d" exponents.
std::size_t ScanNumber(std::string_view text, std::size_t pos, bool& sawDigits) {
    std::size_t i = pos;
    sawDigits = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        sawDigits = true;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            sawDigits = true;
        }
    }
    if (!sawDigits) return pos;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j])) ++j;
            i = j;
        }
    }
    return i;
}

// Converts a scanned number (sign, digits, point, exponent with E or D) to a double.
bool ConvertScanned(std::string_view number, double& value) {
    std::string s(number);
    for (char& c : s)
        if (c == 'D' || c == 'd') c = 'e';
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (first != last && *first == '+') ++first;
    auto res = std::from_chars(first, last, value, std::chars_format::general);
    if (res.ec != std::errc() || res.ptr != last) return false;
    return std::isfinite(value);
}

}  // namespace

std::string DecimalText(double value, int significant) {
    const DecimalDigits d = Decompose(value, significant);
    char text[kPlainRoom + 1];
    // The sign goes before a value that does not read 0.
    const bool sign = d.negative && d.count > 0;
    if (sign) text[0] = '-';
    const std::size_t n = PlainAbsolute(d, true, text + 1);
    return sign ? std::string(text, n + 1) : std::string(text + 1, n);
}

std::string NumberText(double value) {
    const DecimalDigits d = Decompose(value, 15);
    char text[kPlainRoom + 1];
    text[0] = d.negative && d.count > 0 ? '-' : ' ';
    return std::string(text, PlainAbsolute(d, false, text + 1) + 1);
}

std::string RoundToDecimals(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value)) return "0";
    // Half a unit of the last kept decimal is added to the magnitude, so a negative value
    // rounds half away from zero like a positive one.
    const bool negative = value < 0;
    const double magnitude = std::fabs(value) + HalfUnit(decimals);
    char text[kPlainRoom + 1];
    char* body = text + 1;
    std::size_t n = PlainAbsolute(Decompose(magnitude, 15), true, body);
    // Cut after the last kept decimal.
    const char* point = static_cast<const char*>(std::memchr(body, '.', n));
    if (point) {
        const std::size_t p = static_cast<std::size_t>(point - body);
        const std::size_t keep = decimals == 0 ? p : p + 1 + static_cast<std::size_t>(decimals);
        if (keep <= n) n = keep;
    }
    // A minus sign only before a value that does not read as zero.
    bool nonZero = false;
    for (std::size_t i = 0; i < n && !nonZero; ++i)
        nonZero = body[i] != '0' && body[i] != '.';
    if (negative && nonZero) {
        text[0] = '-';
        return std::string(text, n + 1);
    }
    return std::string(body, n);
}

bool TryParseDouble(std::string_view text, double& value) {
    std::string t = Trim(text);
    value = 0;
    if (t.empty()) return false;
    bool sawDigits = false;
    std::size_t end = ScanNumber(t, 0, sawDigits);
    if (!sawDigits || end != t.size()) return false;
    // Only "E"/"e" exponents are part of the standard conversion.
    if (t.find_first_of("Dd") != std::string::npos) return false;
    double v = 0;
    if (!ConvertScanned(t, v)) return false;
    value = v;
    return true;
}

bool SameValue(std::string_view a, std::string_view b) {
    a = TrimView(a);
    b = TrimView(b);
    if (a == b) return true;
    double x = 0;
    double y = 0;
    return !a.empty() && !b.empty() && TryParseDouble(a, x) && TryParseDouble(b, y) && x == y &&
           std::signbit(x) == std::signbit(y);
}

double SafeToDouble(std::string_view text) {
    double v = 0;
    return TryParseDouble(text, v) ? v : 0.0;
}

double LeadingNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t')) ++pos;
    bool sawDigits = false;
    std::size_t end = ScanNumber(text, pos, sawDigits);
    if (!sawDigits) return 0.0;
    double v = 0;
    if (!ConvertScanned(text.substr(pos, end - pos), v)) return 0.0;
    return v;
}

}  // namespace korva
