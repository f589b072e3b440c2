#include <gtest/gtest.h>

#include <iomanip>

#include "text/NumberText.h"
#include "support/CaseNames.h"

namespace korva {
namespace {

struct RoundCase {
    double value;
    int decimals;
    const char* expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << std::setprecision(10) << c.value << " to " << c.decimals << " decimals";
}

class RoundToDecimalsTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundToDecimalsTest, RoundsHalfAwayFromZeroAndCutsTheText) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(RoundToDecimals(c.value, c.decimals), c.expected) << c.value << " at " << c.decimals;
}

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
    const ParseCase cases[] = {
        {" 12.5 ", 12.5}, {"12abc", 0}, {".", 0}, {"1.2.3", 0}, {"", 0}, {"1E2", 100}, {"-3", -3},
        {"+4.5", 4.5},    {".5", 0.5},  {"5.", 5},  {"1e400", 0}, {"inf", 0}, {"nan", 0}, {"1D2", 0},
    };
    for (const ParseCase& c : cases) EXPECT_DOUBLE_EQ(SafeToDouble(c.text), c.expected) << '"' << c.text << '"';
}

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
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
    EXPECT_EQ(DecimalText(0.1 + 0.2), "0.3");
}

}  // namespace
}  // namespace korva
