/*
 * Checks the conversions between doubles and text. Tables of examples pin down rounding to a count
 * of decimals, reading a number from a whole text or from its start, and writing one with or
 * without the leading blank. DecimalText is also compared with PrintedDecimal, a second way to the
 * same digits built on std::to_chars, over chosen edge values at each count from 1 to 17 and over
 * 20,000 seeded random ones.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <random>
#include <string>

#include "text/NumberText.h"
#include "support/CaseNames.h"

namespace korva {
namespace {

struct RoundCase {
    double value;
    int decimals;
    // Compared to the last character, so "2.00" and "2" are different results.
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundCase.
void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << std::setprecision(10) << c.value << " to " << c.decimals << " decimals";
}

class RoundToDecimalsTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToDecimalsTest, RoundsHalfAwayFromZeroAndCutsTheText) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(RoundToDecimals(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
}

// The double nearest 1.005 lies just below it, so rounding its exact binary value would give 1.00;
// the expected 1.01 follows the decimal number as typed.
INSTANTIATE_TEST_SUITE_P(
    Examples, RoundToDecimalsTest,
    testing::Values(RoundCase{12.3456, 2, "12.35"}, RoundCase{12.344, 2, "12.34"}, RoundCase{2, 2, "2.00"},
                    RoundCase{1.005, 2, "1.01"}, RoundCase{1.995, 2, "2"}, RoundCase{0, 2, "0.00"},
                    RoundCase{2.25, 1, "2.3"}, RoundCase{0.004, 2, "0.00"},
                    RoundCase{10000000000000000.0, 2, "10000000000000000"},
                    // Negative values round away from zero like positive ones.
                    RoundCase{-1.234, 2, "-1.23"}, RoundCase{-1.235, 2, "-1.24"}, RoundCase{-2.25, 1, "-2.3"},
                    RoundCase{-0.001, 2, "0.00"}, RoundCase{1234.5678, 1, "1234.6"}),
    test::CaseNames());

struct ParseCase {
    const char* text;
    double expected;
};

TEST(SafeToDouble, ConvertsWholeTextsAndGivesZeroOtherwise) {
    // Blanks around the number are accepted, but "12abc" gives 0 here where LeadingNumber would
    // keep the 12. A value beyond the range of a double, such as 1e400, gives 0 and not infinity.
    const ParseCase cases[] = {
        {" 12.5 ", 12.5}, {"12abc", 0}, {".", 0}, {"1.2.3", 0}, {"", 0}, {"1E2", 100}, {"-3", -3},
        {"+4.5", 4.5},    {".5", 0.5},  {"5.", 5},  {"1e400", 0}, {"inf", 0}, {"nan", 0}, {"1D2", 0},
    };
    for (const ParseCase& c : cases) EXPECT_DOUBLE_EQ(SafeToDouble(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
    // An exponent counts only when digits follow it, so "1e" reads as 1, and "3.4.5" ends at its
    // second point.
    const ParseCase cases[] = {
        {"12ab", 12}, {"  7.25 ft", 7.25}, {"1e3", 1000}, {"1e", 1}, {"abc", 0}, {"", 0},
        {"-.5x", -0.5}, {".", 0}, {"3.4.5", 3.4}, {"-", 0}, {"2E+2", 200},
    };
    for (const ParseCase& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << '"' << c.text << '"';
}

TEST(NumberText, WritesABlankBeforeNonNegativeValuesAndNoLeadingZero) {
    EXPECT_EQ(NumberText(100.0 / 640.0), " .15625");
    EXPECT_EQ(NumberText(640.0 / 640.0), " 1");
    EXPECT_EQ(NumberText(0), " 0");
    EXPECT_EQ(NumberText(-0.5), "-.5");
    EXPECT_EQ(NumberText(1234.5), " 1234.5");
    EXPECT_EQ(NumberText(1.0 / 3.0), " .333333333333333");
}

TEST(DecimalText, WritesPlainDecimalsWithFifteenSignificantDigits) {
    EXPECT_EQ(DecimalText(2), "2");
    EXPECT_EQ(DecimalText(0.5), "0.5");
    EXPECT_EQ(DecimalText(1.23456789012), "1.23456789012");
    EXPECT_EQ(DecimalText(1e16), "10000000000000000");
    EXPECT_EQ(DecimalText(0.00001), "0.00001");
    EXPECT_EQ(DecimalText(-12.5), "-12.5");
    // The sum is stored as 0.30000000000000004; fifteen digits round the tail away and the zeros
    // left behind are dropped.
    EXPECT_EQ(DecimalText(0.1 + 0.2), "0.3");
}

// The digits of a value rounded to a count of significant digits, as the standard library
// prints them (correctly rounded, ties to even), written out plainly as DecimalText writes them.
std::string PrintedDecimal(double value, int significant) {
    if (value == 0) return "0";
    char buf[64];
    // Scientific precision counts the digits after the point, hence one less than the significant
    // digits. The sign is left out here and put back when the plain text is built.
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific,
                                   significant - 1);
    std::string digits;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.') digits += *p;
    int exponent = 0;
    // std::from_chars takes a minus but no plus, so the plus of "e+08" is stepped over.
    std::from_chars(p + (p[1] == '+' ? 2 : 1), res.ptr, exponent);
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    // For 1234.5 at five digits, 1.2345e+03 gives digits 12345 and point 4, so "1234.5". For
    // 0.00125, point is -2 and two zeros go in after "0.".
    const int point = exponent + 1;  // digits before the point
    const int n = static_cast<int>(digits.size());
    std::string plain = value < 0 ? "-" : "";
    if (point <= 0)
        plain += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    else if (point >= n)
        plain += digits + std::string(static_cast<std::size_t>(point - n), '0');
    else
        plain += digits.substr(0, static_cast<std::size_t>(point)) + "." + digits.substr(static_cast<std::size_t>(point));
    return plain;
}

// Values are broken into their digits from their exact binary value: every value and count of
// digits reads as the standard library rounds it, ties, powers of ten and the ends of the range
// worked out so among them.
TEST(DecimalText, GivesTheDigitsTheStandardLibraryRoundsTo) {
    // Ties go to even here, unlike in RoundToDecimals: 2.5 at one digit reads "2". The neighbours
    // just below 1e-8 and 1e15 make a carry run through all the nines into a new power of ten.
    const double edges[] = {123456789.0078125,  // halfway between two fifteen-digit values
                            0.125, 2.5, 0.0625, 1.005, 2.675, 0.1 + 0.2, 9.99999999999999e-8,
                            9.999999999999999e-8, 1e-8, std::nextafter(1e-8, 0.0), 1e15,
                            std::nextafter(1e15, 0.0), 999999999999999.5, 0.5e-7, 1.0, 10.0, 100.0,
                            -2.345, -0.0005};
    for (const double v : edges)
        for (int significant = 1; significant <= 17; ++significant)
            EXPECT_EQ(DecimalText(v, significant), PrintedDecimal(v, significant)) << v << " " << significant;
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 20000; ++i) {
        // Spreads the values evenly over the powers of ten, from 1e-9 to about 2e16, so small ones
        // are tried as often as large ones.
        const double v = std::pow(10.0, -9 + 25 * unit(random)) * (1 + unit(random));
        // The remainder keeps the count within 1 to 17 even if the draw comes out as 1.
        const int significant = 1 + static_cast<int>(17 * unit(random)) % 17;
        ASSERT_EQ(DecimalText(v, significant), PrintedDecimal(v, significant)) << v << " " << significant;
        ASSERT_EQ(DecimalText(v, 15), PrintedDecimal(v, 15)) << v;
    }
}

}  // namespace
}  // namespace korva
