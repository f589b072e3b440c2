#include "text/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "text/RecordText.h"

namespace korva {
namespace {

// Digits and decimal exponent of a value rounded to `significant` significant digits:
// value = 0.d1d2d3... x 10^exponent (digits without trailing zeros).
struct DecimalDigits {
    bool negative = false;
    std::string digits;  // empty for zero
    int exponent = 0;    // position of the decimal point relative to the first digit
};

DecimalDigits Decompose(double value, int significant) {
    DecimalDigits d;
    if (value == 0.0 || !std::isfinite(value)) return d;
    d.negative = value < 0;
    char buf[64];
    // to_chars with scientific format and a precision rounds correctly and ignores the locale.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                             significant - 1);
    // "d.ddde+XX": the digits of the mantissa, then the exponent, read in place.
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits.push_back(*p);
    int exp10 = 0;
    if (p < res.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), res.ptr, exp10);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    d.exponent = exp10 + 1;
    if (d.digits.empty()) d.exponent = 0;
    return d;
}

// Plain text of the absolute value; `leadingZero` puts "0" before the point of a value below 1.
std::string PlainAbsolute(const DecimalDigits& d, bool leadingZero) {
    if (d.digits.empty()) return "0";
    std::string out;
    int n = static_cast<int>(d.digits.size());
    if (d.exponent <= 0) {
        if (leadingZero) out = "0";
        out += ".";
        out.append(static_cast<std::size_t>(-d.exponent), '0');
        out += d.digits;
    } else if (d.exponent >= n) {
        out = d.digits;
        out.append(static_cast<std::size_t>(d.exponent - n), '0');
    } else {
        out = d.digits.substr(0, static_cast<std::size_t>(d.exponent));
        out += ".";
        out += d.digits.substr(static_cast<std::size_t>(d.exponent));
    }
    return out;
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
    DecimalDigits d = Decompose(value, significant);
    std::string body = PlainAbsolute(d, true);
    if (d.negative && body != "0") return "-" + body;
    return body;
}

std::string NumberText(double value) {
    DecimalDigits d = Decompose(value, 15);
    std::string body = PlainAbsolute(d, false);
    return (d.negative && !d.digits.empty() ? "-" : " ") + body;
}

std::string RoundToDecimals(double value, int decimals) {
    if (decimals < 0) decimals = 0;
    if (!std::isfinite(value)) return "0";
    // Half a unit of the last kept decimal is added to the magnitude, so a negative value
    // rounds half away from zero like a positive one.
    bool negative = value < 0;
    double magnitude = std::fabs(value) + 0.5 * std::pow(10.0, -decimals);
    std::string text = DecimalText(magnitude, 15);
    std::size_t p = text.rfind('.');
    if (p != std::string::npos) {
        std::size_t keep = decimals == 0 ? p : p + 1 + static_cast<std::size_t>(decimals);
        if (keep <= text.size()) text = text.substr(0, keep);
    }
    if (negative && text.find_first_not_of("0.") != std::string::npos) text = "-" + text;
    return text;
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
