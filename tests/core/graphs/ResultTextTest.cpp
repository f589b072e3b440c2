// Words and numbers of the result files.
#include <gtest/gtest.h>

#include "graphs/ResultText.h"

#include <fstream>

#include "support/ScratchDir.h"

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

std::vector<std::string> ReadAll(const FileText& file) {
    std::vector<std::string> lines;
    LineReader in(file);
    while (const std::string* line = in.Next()) lines.push_back(*line);
    return lines;
}

TEST(LineReaderTest, LinesAsTheFilesWriteThem) {
    using Lines = std::vector<std::string>;
    const std::string longLine = std::string(kLineHead, 'a') + "0123456789XY";
    const std::string kept = std::string(kLineHead, 'a') + "23456789XY";
    struct Case {
        std::string text;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"A\r\nB\r\n", {"A", "B"}},                    // CR LF
        {"A\nB", {"A", "B"}},                            // LF, a last line without its end
        {"\r\n\n\nC\r\n", {"", "", "", "C"}},           // empty lines
        {"A\rB\r\n", {"A\rB"}},                         // a CR inside a line stays
        {longLine + "\r\n" + "next\n", {kept, "next"}},  // head and last ten characters
        {std::string(kLineHead, 'b') + "\r\n", {std::string(kLineHead, 'b')}},
        {std::string(kLineHead + 1, 'c') + "\r\n", {std::string(kLineHead, 'c') + std::string(10, 'c')}},
    };
    test::ScratchDir scratch;
    for (const Case& c : cases) {
        EXPECT_EQ(ReadAll(FileText::OfText(c.text)), c.lines) << c.text.substr(0, 20);
        // The same from the file, read in pieces whatever their size.
        std::ofstream(scratch.Path() / "f.txt", std::ios::binary) << c.text;
        EXPECT_EQ(ReadAll(FileText::OfFile(scratch.File("f.txt"))), c.lines) << c.text.substr(0, 20);
    }
    // A line of a million characters across many pieces, its line end split from it.
    const std::string huge = std::string(1000000, ' ') + "LAST  1.25\r\nX";
    std::ofstream(scratch.Path() / "huge.txt", std::ios::binary) << huge;
    const Lines lines = ReadAll(FileText::OfFile(scratch.File("huge.txt")));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), kLineHead + 10);
    EXPECT_EQ(lines[0].substr(kLineHead), "LAST  1.25");
    EXPECT_EQ(lines[1], "X");
    // A file gone since it was found has no lines.
    EXPECT_TRUE(ReadAll(FileText::OfFile(scratch.File("gone.txt"))).empty());
}

}  // namespace
}  // namespace korva::graphs
