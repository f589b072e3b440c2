// Words and numbers of the result files.
#include <gtest/gtest.h>

#include "graphs/ResultText.h"

namespace korva::graphs {
namespace {

TEST(GetWordTest, WordsAreRunsOfNonBlanks) {
    struct Case {
        const char* line;
        int n;
        const char* word;
    };
    const Case cases[] = {
        {"", 1, ""},                         // an empty line has an empty word
        {"ONE", 2, "ONE"},                   // fewer words: the last one
        {"  3   2 1008.00 RATING", 2, "2"},  // leading and repeated blanks skipped
        {"  3   2 1008.00 RATING", 3, "1008.00"},
        {"A B   ", 4, "B"},                  // trailing blanks: the last word found
        {"A\tB C", 1, "A\tB"},               // a tab belongs to its word
    };
    for (const Case& c : cases) EXPECT_EQ(GetWord(c.line, c.n), std::optional<std::string>(c.word)) << c.line;
    EXPECT_EQ(GetWord("    ", 1), std::nullopt);  // blanks only: no word at all
}

TEST(ResultNumberTest, TolerantAndStrictReadings) {
    EXPECT_EQ(TolerantNumber(" 1 0 2 2.5 "), 1022.5);  // blanks anywhere are skipped
    EXPECT_EQ(TolerantNumber("  12.5ft"), 12.5);       // the rest after the number is ignored
    EXPECT_EQ(TolerantNumber("-1.5E+2x"), -150);
    EXPECT_EQ(TolerantNumber("   "), 0);
    EXPECT_EQ(TolerantNumber("RATING"), 0);
    EXPECT_EQ(TolerantCount(" 2.5"), 2);  // a half to the even neighbour
    EXPECT_EQ(TolerantCount("3.5"), 4);
    EXPECT_EQ(TolerantCount("40000"), std::nullopt);  // beyond 16 bits
    EXPECT_EQ(StrictNumber(" 105 "), 105);
    EXPECT_EQ(StrictNumber("105x"), std::nullopt);
    EXPECT_EQ(StrictNumber(""), std::nullopt);
    EXPECT_EQ(Single(1e40), std::nullopt);
    EXPECT_EQ(SingleText(*Single(1022.35)), "1022.35");
}

}  // namespace
}  // namespace korva::graphs
