#include <gtest/gtest.h>

#include "text/PathText.h"
#include "text/RecordText.h"

namespace korva {
namespace {

TEST(RecordFields, JustifyCutAndReadColumns) {
    EXPECT_EQ(LeftJustify("123456789012", 10), "1234567890");
    EXPECT_EQ(LeftJustify("12.5", 10), "12.5      ");
    EXPECT_EQ(LeftJustify("", 10), std::string(10, ' '));
    EXPECT_EQ(Field("WSDATA    1A  ", 11, 20), "1A");
    EXPECT_EQ(Field("SHORT", 11, 20), "");
    EXPECT_EQ(Columns("ABCDEFGHIJKL", 11, 20), "KL");
    EXPECT_EQ(Keyword("  GO      ,REACH"), "GO");
    EXPECT_EQ(CommentRecord("hello"), "*         hello\r\n");
}

// The views that readers compare and parse must read exactly what the copying helpers read,
// at the edges of a line too.
TEST(RecordFields, ViewsReadWhatTheCopiesRead) {
    struct Case {
        std::string_view line;
        int from;
        int to;
        std::string_view field;
    };
    const Case cases[] = {
        {"WSDATA    1A  ", 11, 20, "1A"},            // ends inside the field
        {"SHORT", 11, 20, ""},                       // ends before it
        {"KEY         ", 11, 20, ""},                // blanks only
        {"KEY         4.5   7", 11, 20, "4.5   7"},  // blanks inside are kept
        {"ABCDEFGHIJKL", 0, 3, "ABC"},  // a column before the first counts as the first
        {"ABCDEFGHIJKL", 5, 4, ""},     // an empty range
        {"  GO      ,REACH", 1, 10, "GO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line));
        EXPECT_EQ(FieldView(c.line, c.from, c.to), c.field);
        EXPECT_EQ(Field(c.line, c.from, c.to), c.field);
        EXPECT_EQ(KeywordView(c.line), Keyword(c.line));
    }
    EXPECT_EQ(TrimView("   "), "");
    EXPECT_EQ(TrimView(" a b "), "a b");
    // Every run of blanks before and after a text, inside and across the eight characters the
    // trimming takes together; the text holds blanks of its own and ends the view's source
    // short of more characters.
    for (std::size_t before = 0; before <= 18; ++before)
        for (std::size_t length : {0, 1, 2, 7, 8, 9, 17})
            for (std::size_t after = 0; after <= 18; ++after) {
                std::string inner(length, 'x');
                if (length > 2) inner[length / 2] = ' ';
                const std::string padded = std::string(before, ' ') + inner + std::string(after, ' ') + "y";
                const std::string_view view(padded.data(), padded.size() - 1);
                EXPECT_EQ(TrimView(view), length == 0 ? "" : inner) << before << " " << length << " " << after;
            }

    std::string out = "ID";
    AppendJustified(out, "123456789012", 10);
    AppendJustified(out, "7", 3);
    AppendJustified(out, "", 2);
    EXPECT_EQ(out, "ID12345678907    ");
    // A field taken from the record itself survives the record's growing.
    out.shrink_to_fit();
    AppendJustified(out, std::string_view(out).substr(2, 10), 64);
    EXPECT_EQ(out, "ID12345678907    1234567890" + std::string(54, ' '));
}

TEST(PopLine, StripsACarriageReturnOnlyWhenThereIsOne) {
    std::string text = "one\r\ntwo\nthree";
    EXPECT_EQ(PopLine(text), "one");
    EXPECT_EQ(PopLine(text), "two");  // an LF-only line loses no character
    EXPECT_EQ(PopLine(text), "three");
    EXPECT_EQ(text, "");
    EXPECT_EQ(PopLine(text), "");

    std::string blank = "a\r\n\r\nb\r\n";
    EXPECT_EQ(PopLine(blank), "a");
    EXPECT_EQ(PopLine(blank), "");  // an empty line ends a block
    EXPECT_EQ(PopLine(blank), "b");
}

TEST(LineCursor, ReadsLikePopLineAndCountsABlock) {
    LineCursor cursor("x\ny\r\n\r\nz");
    EXPECT_EQ(cursor.Pop(), "x");
    EXPECT_EQ(cursor.Pop(), "y");
    EXPECT_EQ(cursor.Pop(), "");
    EXPECT_EQ(cursor.Pop(), "z");
    EXPECT_TRUE(cursor.AtEnd());
    EXPECT_EQ(CountBlockLines("a\r\nb\r\n\r\nc\r\n"), 2);
    EXPECT_EQ(CountBlockLines(""), 0);
}

// A file's lines end at CR LF, LF or a lone CR, wherever the line end falls; the long lines
// put a line end on both sides of the sixteen bytes the search takes at a time.
TEST(FileLines, EveryLineEndSplitsAndOnlyCrLfThroughoutCounts) {
    const std::string fifteen(15, 'x');
    const std::string thirty(30, 'y');
    struct Case {
        std::string bytes;
        std::vector<std::string_view> lines;
        bool crLf;
    };
    const Case cases[] = {
        {"", {}, true},
        {"A\r\nB\r\n", {"A", "B"}, true},
        {"A\nB", {"A", "B"}, false},
        {"A\rB\r\n", {"A", "B"}, false},
        {"A\r", {"A"}, false},
        {"\r\n\r\n", {"", ""}, true},
        {fifteen + "\r\n" + thirty + "\r\n" + fifteen + "\r\n", {fifteen, thirty, fifteen}, true},
        {thirty + "\r" + fifteen + "\n" + thirty, {thirty, fifteen, thirty}, false},
    };
    for (const Case& c : cases) {
        bool crLf = !c.crLf;
        EXPECT_EQ(FileLines(c.bytes, &crLf), c.lines) << c.bytes;
        EXPECT_EQ(crLf, c.crLf) << c.bytes;
    }
}

TEST(FileLines, NormalisedTextEndsEveryLineWithCrLfAfterSomething) {
    const std::string fifteen(15, 'x');
    EXPECT_TRUE(IsNormalised(""));
    EXPECT_TRUE(IsNormalised("AB\r\n" + fifteen + "\r\n" + fifteen + fifteen + "\r\n"));
    EXPECT_FALSE(IsNormalised("AB\n"));
    EXPECT_FALSE(IsNormalised("\r\n"));
    EXPECT_FALSE(IsNormalised(fifteen + "\r\n\r\n"));
    EXPECT_FALSE(IsNormalised("AB\r\nCD"));
    EXPECT_FALSE(IsNormalised(fifteen + "\r\n" + fifteen + "\n"));
    // The line ends on both sides of the sixteenth and the thirty-second character.
    EXPECT_TRUE(IsNormalised(fifteen + "\r\n" + fifteen + "\r\n"));
    EXPECT_FALSE(IsNormalised(std::string(13, 'x') + "\r\n\r\n" + fifteen + "\r\n"));
    EXPECT_TRUE(IsNormalised(std::string(31, 'x') + "\r\n" + fifteen + "\r\n"));
    EXPECT_FALSE(IsNormalised(std::string(29, 'x') + "\r\n\r\n" + fifteen + "\r\n"));
    // Lines of every length up to 24 in a long text: a CR gone, or a line left empty, at any
    // line end of it is found, wherever the end falls among the characters taken at a time.
    std::string text;
    for (int length = 1; length <= 24; ++length)
        text += std::string(static_cast<std::size_t>(length), 'x') + "\r\n";
    EXPECT_TRUE(IsNormalised(text));
    for (std::size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', lf + 1)) {
        std::string lone = text;
        lone[lf - 1] = 'x';
        EXPECT_FALSE(IsNormalised(lone)) << lf;
        std::string empty = text;
        empty.insert(lf + 1, "\r\n");
        EXPECT_FALSE(IsNormalised(empty)) << lf;
    }
}

TEST(RunTypeSets, AnEmptyValueIsInEverySet) {
    EXPECT_TRUE(InSet("A", "ABCDEH"));
    EXPECT_FALSE(InSet("F", "ABCDEH"));
    EXPECT_TRUE(InSet("", "1357"));
}

struct PathCase {
    const char* path;
    const char* expected;
};

TEST(PathText, StripExtension) {
    const PathCase cases[] = {
        {"C:\\Proj\\Run1.KCF", "C:\\Proj\\Run1"}, {"C:\\Proj.old\\Run1", "C:\\Proj.old\\Run1"},
        {"  name.txt  ", "name"},                {".txt", ""},
        {"name.", "name"},                        {"archive.tar.gz", "archive.tar"},
        {"/home/u/proj.v2/run", "/home/u/proj.v2/run"}, {"/home/u/run.kcf", "/home/u/run"},
    };
    for (const PathCase& c : cases) EXPECT_EQ(StripExtension(c.path), c.expected) << c.path;
}

TEST(PathText, FileNamePartAndParentDirectory) {
    EXPECT_EQ(FileNamePart("C:\\Proj\\Run1.KCF"), "Run1.KCF");
    EXPECT_EQ(FileNamePart("C:\\Proj\\"), "");
    EXPECT_EQ(FileNamePart("Run1.KCF"), "Run1.KCF");
    EXPECT_EQ(FileNamePart("/tmp/p/Run1.KCF"), "Run1.KCF");
    EXPECT_EQ(ParentDirectory("C:\\Proj\\Run1.KCF"), "C:\\Proj");
    EXPECT_EQ(ParentDirectory("C:\\Run1.KCF"), "C:");
    EXPECT_EQ(ParentDirectory("\\Run1.KCF"), "");
    EXPECT_EQ(ParentDirectory("Run1.KCF"), "");
    EXPECT_EQ(ParentDirectory("/tmp/p/Run1.KCF"), "/tmp/p");
}

TEST(PathText, PopTabField) {
    std::string text = "1.5\t2.0\t3";
    EXPECT_EQ(PopTabField(text), "1.5");
    EXPECT_EQ(text, "2.0\t3");
    EXPECT_EQ(PopTabField(text), "2.0");
    EXPECT_EQ(PopTabField(text), "3");
    EXPECT_EQ(text, "");
    std::string lead = "\tx";
    EXPECT_EQ(PopTabField(lead), "");
    EXPECT_EQ(lead, "x");
    std::string single = "a\t";
    EXPECT_EQ(PopTabField(single), "a");
    EXPECT_EQ(single, "");
}

}  // namespace
}  // namespace korva
