/*
 * Pins down the low-level parts of the checker: reading numbers, letters and blanks from fixed
 * columns, looking up keywords, and formatting the message file. Columns count from 1, both ends
 * of a range are included, and columns past the end of a record count as blanks. The number reader
 * is checked against hand-picked fields and then against a plain reference loop on random ones.
 * The message tests compare exact text, because the layout depends on column positions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "FieldReaders.h"
#include "KeywordTable.h"
#include "MessageList.h"
#include "Program.h"

namespace vetra {
namespace {

// Ten leading blanks put the text at column 11, where the first field of a record starts.
std::string Field(const std::string& text) {
    return std::string(10, ' ') + text;
}

TEST(XgetTest, ReadsNumbersTheWayTheRecordsHoldThem) {
    struct Case {
        std::string columns11To20;
        float expected;
    };
    // Blanks and unknown characters are skipped, so "1 2" gives 12 and "1E3" gives 13. A sign
    // counts wherever it stands and the last one wins, so "-3+4" gives 34. A second point starts
    // again at tenths: "1.2.5" is 1 + 0.2 + 0.5 = 1.7.
    const Case cases[] = {
        {"  12.5    ", 12.5f}, {"1 2       ", 12.0f},  {"1.2.5     ", 1.7f},
        {"5-        ", -5.0f}, {"1E3       ", 13.0f},  {"          ", 0.0f},
        {"-3+4      ", 34.0f}, {"0.005     ", 0.005f}, {"-         ", 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XGET(Field(c.columns11To20), 11, 20), c.expected) << c.columns11To20;
    }
    // Columns beyond the record read as blanks.
    EXPECT_EQ(XGET("ABC", 11, 20), 0.0f);
    // A lone minus sign gives a plain zero, not a negative one.
    EXPECT_FALSE(std::signbit(XGET(Field("-"), 11, 20)));
}

TEST(XgetTest, WorksInSinglePrecision) {
    EXPECT_EQ(XGET(Field("1.01"), 11, 20), 1.0f + 0.0f / 10.0f + 1.0f / 100.0f);
    EXPECT_EQ(XGET(Field("0.1"), 11, 20), 0.1f);
    // Long runs of whole digits round at every step, as ten-fold steps in single precision do.
    auto steps = [](const char* digits) {
        float v = 0.0f;
        for (const char* d = digits; *d; ++d)
            v = v * 10.0f + static_cast<float>(*d - '0');
        return v;
    };
    // Single precision holds whole numbers exactly up to 16777216, so the digits on either side of
    // that limit show whether rounding happens at the same steps. Texts shorter than ten columns
    // also rely on the missing columns being blank.
    for (const char* digits :
         {"16777215", "16777217", "1677721", "99999999", "9999999999", "1234567891", "0000000017"})
        EXPECT_EQ(XGET(digits, 1, 10), steps(digits)) << digits;
    // Near 123456789 neighbouring floats lie 8 apart, so the added 0.5 is rounded away and the
    // result must equal the whole part.
    const float before = steps("123456789");
    EXPECT_EQ(XGET("123456789.5", 1, 11), before + 5.0f / 10.0f);
}

// The reading as the records define it, one single-precision step per character.
float StepByStep(const std::string& field) {
    float value = 0.0f, sign = 1.0f, divisor = 0.0f;
    bool afterPoint = false;
    for (char ch : field) {
        if (ch >= '0' && ch <= '9') {
            const float d = static_cast<float>(ch - '0');
            if (afterPoint) {
                // Each fraction digit is divided and added on its own: "1.25" is 1 + 2/10 + 5/100.
                // In a very long fraction the divisor overflows to infinity, and further digits
                // then add zero.
                value = value + d / divisor;
                divisor = divisor * 10.0f;
            } else {
                value = value * 10.0f + d;
            }
        } else if (ch == '.') {
            afterPoint = true;
            divisor = 10.0f;
        } else if (ch == '+' || ch == '-') {
            // The sign is only noted here and applied once at the end, so a later sign replaces an
            // earlier one.
            sign = ch == '-' ? -1.0f : 1.0f;
        }
    }
    const float result = value * sign;
    // Minus zero compares equal to zero, so this turns it into plain zero. The caller compares
    // bits, where the two would differ.
    return result == 0.0f ? 0.0f : result;
}

TEST(XgetTest, EveryFieldReadsAsItsStepsGive) {
    // Fields in the writers' form (sign, whole digits, point, fraction, blanks around) and fields
    // of any characters, at any place in the record, long fractions and long runs of blanks
    // included.
    std::mt19937 random(2005);
    // Gives 0 to n - 1, so n must be positive. The fixed seed and the plain remainder repeat the
    // same fields on each run, which a library distribution would not promise across platforms.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::string any = "0123456789.  -+E";
    for (int n = 0; n < 20000; ++n) {
        std::string field(static_cast<size_t>(pick(4)), ' ');
        if (n % 2 == 0) {
            if (pick(3) == 0) field += pick(2) == 0 ? '-' : '+';
            for (int i = pick(10); i > 0; --i)
                field += static_cast<char>('0' + pick(10));
            // One time in three there is no point, and the digits meant as a fraction then
            // lengthen the whole part. With up to 59 of them the value can reach infinity, which
            // both readings must give alike.
            if (pick(3) > 0) field += '.';
            for (int i = pick(n % 10 == 0 ? 60 : 6); i > 0; --i)
                field += static_cast<char>('0' + pick(10));
        } else {
            for (int i = pick(14); i > 0; --i)
                field += any[static_cast<size_t>(pick(static_cast<int>(any.size())))];
        }
        // Blanks after the number, now and then with a stray character among them.
        field.append(static_cast<size_t>(pick(n % 3 == 0 ? 24 : 4)), ' ');
        if (n % 7 == 0) {
            field += any[static_cast<size_t>(pick(static_cast<int>(any.size())))];
            field.append(static_cast<size_t>(pick(20)), ' ');
        }
        const int first = 1 + pick(20);
        const std::string record = std::string(static_cast<size_t>(first - 1), 'X') + field;
        const float expected = StepByStep(field);
        // An empty field makes the last column one less than the first, and that empty range must
        // read as zero.
        const float read = XGET(record, first, first + static_cast<int>(field.size()) - 1);
        // Comparing bytes also tells minus zero from zero, and ASSERT stops at the first mismatch.
        ASSERT_EQ(std::memcmp(&read, &expected, sizeof read), 0)
            << "\"" << field << "\" " << read << " vs " << expected;
    }
}

TEST(XgetTest, IntegersAreTruncatedTowardZeroWithinSixteenBits) {
    EXPECT_EQ(ToInteger(99.9f), 99);
    EXPECT_EQ(ToInteger(-2.7f), -2);
    // Converting a float that does not fit the integer type is undefined in C++, so values out of
    // range, infinity included, must be held to the 16-bit limits first.
    EXPECT_EQ(ToInteger(1.0e9f), 32767);
    EXPECT_EQ(ToInteger(-1.0e9f), -32768);
    EXPECT_EQ(ToInteger(std::numeric_limits<float>::infinity()), 32767);
}

TEST(GooptionTest, FindsExactLettersInTheColumns) {
    const std::string go = "GO,DESIGN LPl                ";
    EXPECT_TRUE(GOOPTION(go, 11, 20, 'L'));
    EXPECT_TRUE(GOOPTION(go, 11, 20, 'P'));
    EXPECT_FALSE(GOOPTION("GO,DESIGN l", 11, 20, 'L'));
    EXPECT_FALSE(GOOPTION(go, 20, 11, 'L'));
    // Columns beyond the record's end hold blanks and nothing else.
    EXPECT_FALSE(GOOPTION("GO,DESIGN L", 11, 20, 'S'));
    // The record ends at column 11, so columns 12 to 20 supply the blank. In the next check the
    // letters fill columns 11 to 20 and no blank is found until the range reaches column 21.
    EXPECT_TRUE(GOOPTION("GO,DESIGN L", 11, 20, ' '));
    EXPECT_FALSE(GOOPTION("GO,DESIGN LPRIOCETBS", 11, 20, ' '));
    EXPECT_TRUE(GOOPTION("GO,DESIGN LPRIOCETBS", 11, 21, ' '));
}

TEST(IsBlankTest, CountsColumnsBeyondTheRecordAsBlanks) {
    EXPECT_TRUE(IsBlank("ABC", 4, 30));
    EXPECT_TRUE(IsBlank("ABC", 5, 4));
    // The "x" stands in column 24, so a range ending at 23 is blank and one ending at 30 is not.
    EXPECT_FALSE(IsBlank("ABC" + std::string(20, ' ') + "x", 4, 30));
    EXPECT_TRUE(IsBlank("ABC" + std::string(20, ' ') + "x", 4, 23));
    EXPECT_FALSE(IsBlank("ABC   x  ", 4, 30));
}

TEST(KeywordTableTest, HoldsTheWordsInTheirOrder) {
    EXPECT_EQ(KeywordLookup("SSEA      "), 1);
    EXPECT_EQ(KeywordLookup("GO,DESIGN "), 19);
    EXPECT_EQ(KeywordLookup("          "), 46);
    EXPECT_EQ(KeywordLookup("ipt       "), 95);
    EXPECT_EQ(KeywordLookup("KORVA     "), 99);
    EXPECT_EQ(KeywordLookup("MODIFIED  "), 102);
    EXPECT_EQ(KeywordLookup("*"), 33);
    EXPECT_EQ(KeywordLookup("@@@@@@@@@ "), 38);
    // Zero means not found. Case matters, and leading blanks are not skipped.
    EXPECT_EQ(KeywordLookup("korva     "), 0);
    EXPECT_EQ(KeywordLookup("  SAVMOV  "), 0);
    EXPECT_EQ(KeywordText(Kw::ASSURFACE), "ASSURFACE ");
    // Every word of the table is found at its own index, the first where a word stands twice.
    for (int i = 1; i <= kKeywordCount; ++i) {
        int first = 1;
        // Stops at i at the latest, since a word equals itself.
        while (KeywordText(first) != KeywordText(i))
            ++first;
        EXPECT_EQ(KeywordLookup(KeywordText(i)), first) << KeywordText(i);
    }
}

TEST(MessageListTest, WritesTheCountAndEightyFiveColumnRecords) {
    MessageList list;
    EXPECT_EQ(list.FileText(), "    0\r\n");
    list.Add({3000, 2, 3, 1, 2, "WSDATA", 7, 12.5f, 5});
    list.Add({2000, 0, 4, 1, 1, "PDIRECT", 1, -1.25f, 5});
    list.Add({3017, 0, 6, 4, 5, "STRUCTURE", 3, 0.0f, 5});
    // A record is five numbers of ten columns, the word in ten, another number in ten and the
    // value in fifteen, 85 in total. The ninth value given to Add does not appear in the text.
    EXPECT_EQ(list.FileText(),
              "    3\r\n"
              "      3000         2         3         1         2WSDATA             7"
              "         12.500\r\n"
              "      2000         0         4         1         1PDIRECT            1"
              "         -1.250\r\n"
              "      3017         0         6         4         5STRUCTURE          3"
              "          0.000\r\n");
}

TEST(MessageListTest, WritesAsterisksForValuesTooWide) {
    // Offset 70 is where the value starts. 1.0e12 needs 17 characters with its decimals, two more
    // than fit.
    EXPECT_EQ(FormatMessageRecord({3000, 0, 1, 1, 1, "X", 1, 1.0e12f, 0}).substr(70),
              std::string(15, '*'));
    EXPECT_EQ(FormatMessageRecord({3000, 0, 1, 1, 1, "X", 1, 12345678.0f, 0}).substr(70),
              "   12345678.000");
    EXPECT_EQ(FormatMessageRecord({3000, 0, 1, 1, 1, "X", 1, -0.0f, 0}).substr(70),
              "          0.000");
}

TEST(MessageListTest, ValuesAreRoundedAsPrintfRoundsThem) {
    // Halfway cases (exact in binary) go to the even digit, others to the nearest; wide and
    // negative values and integers beyond the field's ten columns keep their digits.
    const float values[] = {0.0625f,    0.1875f,     2.5625f, -0.0625f, 0.0005f,   1.0005f, 0.3f,
                            -123.4567f, 99999999.0f, 1.0e11f, 3.4e38f,  -1.0e-30f, 0.9995f};
    for (float v : values) {
        // The longest value, 3.4e38, prints 39 digits and four more characters, well within the
        // buffer. A tiny negative such as -1.0e-30 keeps its sign as "-0.000", unlike exact minus
        // zero.
        char expected[64];
        std::snprintf(expected, sizeof expected, "%15.3f", static_cast<double>(v));
        EXPECT_EQ(FormatMessageRecord({3000, 0, 1, 1, 1, "X", 1, v, 0}).substr(70),
                  std::string(expected).size() > 15 ? std::string(15, '*') : std::string(expected))
            << v;
    }
    EXPECT_EQ(
        FormatMessageRecord({-12345, 123456789, 901, 0, -1, "LONGERWORD12", 0, 1, 0}).substr(0, 70),
        "    -12345 123456789       901         0        -1LONGERWORD         0");
}

TEST(MessageListTest, KeepsTwoThousandMessages) {
    MessageList list;
    for (int i = 0; i < 2100; ++i)
        list.Add({3209, 0, 1, 1, 1, "SSEA", 1, 0.0f, i});
    // The last hundred additions leave the count unchanged, and the file's first line agrees with
    // it.
    EXPECT_EQ(list.Count(), 2000);
    EXPECT_EQ(list.FileText().substr(0, 7), " 2000\r\n");
}

TEST(MessageFileNameTest, ReplacesTheExtension) {
    EXPECT_EQ(MessageFileNameFor("dam.KCF"), "dam.ERR");
    EXPECT_EQ(MessageFileNameFor("C:\\proj\\dam.kcf"), "C:\\proj\\dam.ERR");
    // A dot in a directory name does not start an extension, nor does one that begins the file
    // name.
    EXPECT_EQ(MessageFileNameFor("/home/a.b/dam"), "/home/a.b/dam.ERR");
    EXPECT_EQ(MessageFileNameFor("C:\\a.b\\dam"), "C:\\a.b\\dam.ERR");
    EXPECT_EQ(MessageFileNameFor(".dam"), ".dam.ERR");
    EXPECT_EQ(MessageFileNameFor("dam."), "dam.ERR");
    EXPECT_EQ(IXLC("dam.KCF   "), 3);
}

}  // namespace
}  // namespace vetra
