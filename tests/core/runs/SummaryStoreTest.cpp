/*
 * Checks how the run summary is read from disk, kept in memory and written back. A test usually
 * puts .dis value files and a SUMMARY.IDE into the fixture's project folder, calls LoadSummary,
 * AddSummaryRow or SaveSummary, and then compares the rows, the rewritten file and the messages
 * caught by the fakes. SUMMARY.IDE holds the number of shown fields, that many field indices, and
 * then the quoted run names. The orientation travels separately, through the session settings. The
 * last two tests cover the name and error-count helpers directly.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "app/Projects.h"
#include "core/runs/RunsTestSupport.h"
#include "runs/SummaryStore.h"

namespace korva {
namespace {

using test::Crlf;

// A summary-values file of `count` lines, line k holding "v<k>".
std::string Values(int count) {
    // Line k ends up in field k - 1, so "v1" is expected in values[0] and "v47" in values[46].
    std::vector<std::string> lines;
    for (int k = 1; k <= count; ++k) {
        std::string line = "v";
        lines.push_back(line += std::to_string(k));
    }
    return Crlf(lines);
}

class SummaryStoreTest : public test::ProjectTest {
protected:
    SummaryStore& Store() { return session.runs.summary; }
    // at() throws for a row that does not exist, and a negative r becomes a huge index that throws
    // too, so a short table fails the test instead of reading past the vector.
    const SummaryRun& Row(int r) { return Store().rows.at(static_cast<std::size_t>(r)); }
    void WriteSummary(const std::vector<std::string>& lines) { Write("proj/SUMMARY.IDE", Crlf(lines)); }
};

TEST_F(SummaryStoreTest, ANewProjectsSummaryShowsEveryFieldAndNoRun) {
    EXPECT_TRUE(LoadSummary(session));
    EXPECT_EQ(Store().SummarySelectedCount(), 47);
    for (int k = 0; k < 47; ++k) EXPECT_EQ(Store().SummaryFieldOrder[static_cast<std::size_t>(k)], k);
    EXPECT_TRUE(Store().SummaryFieldSelected[46]);
    EXPECT_EQ(Store().SummaryRowCount(), 0);
    EXPECT_EQ(Store().SummaryOrderSetting, "2");  // the settings' default
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(SummaryStoreTest, CurrentAndOlderSummaryValues) {
    Write("proj/dam1.dis", Values(47));
    Write("proj/dam2.dis", Values(46));
    std::string odd = Values(47);
    odd.replace(odd.find("v3\r\n"), 4, " N/A\r\nBREACH\r\n12,5\r\n");
    Write("proj/dam3.dis", odd);
    // Two fields, 5 and then 0, in the order they are shown, followed by the runs.
    WriteSummary({"2", "5", "0", "\"dam1\"", "\"dam2\"", "\"dam3\""});
    session.settings().Set("SummaryFields", "summaryOrder", "1");
    ASSERT_TRUE(LoadSummary(session));
    EXPECT_EQ(Store().SummaryOrderSetting, "1");
    EXPECT_EQ(Store().SummaryFieldOrder, (std::vector<int>{5, 0}));
    EXPECT_TRUE(Store().SummaryFieldSelected[5]);
    EXPECT_FALSE(Store().SummaryFieldSelected[1]);
    ASSERT_EQ(Store().SummaryRowCount(), 3);
    for (int k = 0; k < 47; ++k) EXPECT_EQ(Row(0).values[static_cast<std::size_t>(k)], "v" + std::to_string(k + 1));
    // The 46-line layout: fields 0-19 as read, 20-44 not applicable, then errors and warnings.
    EXPECT_EQ(Row(1).values[19], "v20");
    for (int k = 20; k <= 44; ++k) EXPECT_EQ(Row(1).values[static_cast<std::size_t>(k)], "N/A");
    EXPECT_EQ(Row(1).values[45], "v45");
    EXPECT_EQ(Row(1).values[46], "v46");
    // " N/A" reads "N/A"; a comma splits a line in two and the later fields move down.
    EXPECT_EQ(Row(2).values[2], "N/A");
    EXPECT_EQ(Row(2).values[3], "BREACH");
    EXPECT_EQ(Row(2).values[4], "12");
    EXPECT_EQ(Row(2).values[5], "5");
    EXPECT_EQ(Row(2).values[6], "v4");
    EXPECT_EQ(Row(2).values[46], "v44");
}

TEST_F(SummaryStoreTest, AddingARunRefreshesARowOfTheSameNameWhateverItsCase) {
    Write("proj/dam1.dis", Values(47));
    // The result is the row's index, whether the row was added or refreshed, or -1 when the file
    // cannot be read.
    EXPECT_EQ(AddSummaryRow(Store(), In("dam1.dis"), "dam1\\a"), 0);
    EXPECT_EQ(AddSummaryRow(Store(), In("dam1.dis"), "dam1\\b"), 1);
    Write("proj/dam1.dis", Crlf({"new"}));
    // The name matches row 0 without regard to case; the row keeps its first spelling and takes
    // the new values.
    EXPECT_EQ(AddSummaryRow(Store(), In("dam1.dis"), "DAM1\\A"), 0);
    EXPECT_EQ(Store().SummaryRowCount(), 2);
    EXPECT_EQ(Row(0).name, "dam1\\a");
    EXPECT_EQ(Row(0).values[0], "new");
    EXPECT_EQ(Row(0).values[1], "v2");  // fields past the file's end keep what they held
    EXPECT_EQ(AddSummaryRow(Store(), In("missing.dis"), "x"), -1);
    EXPECT_EQ(Store().SummaryRowCount(), 2);
}

TEST_F(SummaryStoreTest, VanishedAndForeignRunsAreDroppedAndTheFileRewritten) {
    Write("proj/one.dis", Values(47));
    Write("proj/dam/c.dis", Values(47));
    // This file really exists, so "../outside" is dropped for where it points and not because its
    // values are missing.
    Write("outside.dis", Values(47));
    Write("proj/three.dis", Values(47));
    // "two" has no .dis file, and "dam\c\d" goes one level too deep. The three runs that remain
    // keep their order in the rewritten file.
    WriteSummary({"1", "3", "\"one\"", "\"two\"", "\"dam\\c\"", "\"../outside\"", "\"/etc/passwd\"", "\"dam\\c\\d\"",
                  "\"three\""});
    ASSERT_TRUE(LoadSummary(session));
    ASSERT_EQ(Store().SummaryRowCount(), 3);
    EXPECT_EQ(Row(0).name, "one");
    EXPECT_EQ(Row(1).name, "dam\\c");
    EXPECT_EQ(Row(2).name, "three");
    EXPECT_EQ(Read("proj/SUMMARY.IDE"), Crlf({"1", "3", "\"one\"", "\"dam\\c\"", "\"three\""}));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(SummaryStoreTest, ARunNamedAgainIsLoadedOnceAndTheReadingStopsAtTheRunsThatExist) {
    Write("proj/one.dis", Values(47));
    Write("proj/two.dis", Values(47));
    std::vector<std::string> lines = {"1", "3", "\"one\"", "\"ONE\""};
    for (int i = 0; i < 200000; ++i) lines.push_back("\"gone" + std::to_string(i) + "\"");
    // Standing behind 200,000 missing runs, "two" shows that a missing run does not end the
    // reading.
    lines.push_back("\"two\"");
    for (int i = 0; i < 200000; ++i) lines.push_back("\"one\"");
    WriteSummary(lines);
    // The clock starts once the files are written, so the load alone is timed. Work per name that
    // grew with the length of the list would not fit the limit for some 400,000 names.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(LoadSummary(session));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(Store().SummaryRowCount(), 2);
    EXPECT_EQ(Row(0).name, "one");
    EXPECT_EQ(Row(1).name, "two");
    EXPECT_EQ(Read("proj/SUMMARY.IDE"), Crlf({"1", "3", "\"one\"", "\"two\""}));
}

TEST_F(SummaryStoreTest, AValueKeepsTheWidthOfAField) {
    // A value of a million characters, and a name as long, are cut as they are read.
    std::string values = Values(47);
    // Replaces just the "v1" of the first line and leaves its line end in place.
    values.replace(0, 2, std::string(1000000, '9'));
    Write("proj/big.dis", values);
    WriteSummary({"1", "0", "\"big\"", "\"" + std::string(1000000, 'x') + "\""});
    ASSERT_TRUE(LoadSummary(session));
    ASSERT_EQ(Store().SummaryRowCount(), 1);
    EXPECT_EQ(Row(0).values[0], std::string(kSummaryValueWidth, '9'));
    // The cut-off rest of the long line is skipped and does not spill into the next field.
    EXPECT_EQ(Row(0).values[1], "v2");
    EXPECT_EQ(AddSummaryRow(Store(), In("big.dis"), "big"), 0);
    EXPECT_EQ(Row(0).values[0].size(), kSummaryValueWidth);
    EXPECT_EQ(Read("proj/SUMMARY.IDE"), Crlf({"1", "0", "\"big\""}));
}

TEST_F(SummaryStoreTest, AFieldIndexOutsideTheFieldsFailsTheLoad) {
    // Valid indices run from 0 to 46. The cases are an index one too high, a count that is no
    // number, a negative index, and a count above the 47 fields.
    for (const auto& lines : std::vector<std::vector<std::string>>{{"1", "47"}, {"x"}, {"2", "1", "-1"}, {"48"}}) {
        // The fake collects messages across loads, so without this the count of one would fail
        // from the second case on.
        fakes.messages.shown.clear();
        WriteSummary(lines);
        EXPECT_FALSE(LoadSummary(session));
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].text, "Unable to load Summary File");
        EXPECT_EQ(fakes.messages.shown[0].title, "Error Message");
        EXPECT_LE(Store().SummaryRowCount(), static_cast<int>(Store().rows.size()));
    }
    std::filesystem::remove(In("SUMMARY.IDE"));
    EXPECT_FALSE(LoadSummary(session));
}

TEST_F(SummaryStoreTest, SavingWritesTheLayoutAndTheOrientation) {
    // The first line written is the length of this list, here 2.
    Store().SummaryFieldOrder = {3, 1};
    Store().rows = {{"dam1", {}}, {"dam1\\a", {}}};
    Store().SummaryOrderSetting = "1";
    ASSERT_TRUE(SaveSummary(session, In("SUMMARY.IDE")));
    EXPECT_EQ(Read("proj/SUMMARY.IDE"), "2\r\n3\r\n1\r\n\"dam1\"\r\n\"dam1\\a\"\r\n");
    EXPECT_EQ(session.settings().Get("SummaryFields", "summaryOrder", ""), "1");
    EXPECT_FALSE(SaveSummary(session, P("no/such/folder/SUMMARY.IDE")));
}

TEST_F(SummaryStoreTest, RunNamesAndTheirFiles) {
    for (const char* good : {"dam1", "dam1\\c", "dam1/c", "plan.v2", "a b"}) EXPECT_TRUE(IsValidRunName(good)) << good;
    // The part after the separator may be one character: "dam1\c" passes and "dam1\cd" does not.
    for (const char* bad : {"", "..", ".", "../x", "/etc/x", "a\\b\\c", "c:x", "dam1\\cd", " dam1", "a//b"})
        EXPECT_FALSE(IsValidRunName(bad)) << bad;
    // An existing file is found whatever its case and returned as spelled on disk; for a file not
    // there, the path is built from the name as given.
    Write("proj/DAM1/C.DIS", "x");
    EXPECT_EQ(RunFilePath(project, "dam1\\c", "dis"), In("DAM1/C.DIS"));
    EXPECT_EQ(RunFilePath(project, "dam2", "out"), In("dam2.out"));
    EXPECT_EQ(RunFilePath(project, "../x", "dis"), "");
}

TEST_F(SummaryStoreTest, TheNumberOfErrorsOfARun) {
    struct Case {
        std::string line46;
        int lines;
        int expected;
    };
    const Case cases[] = {{"   0", 47, 0}, {"2.5", 47, 2}, {"3.5", 47, 4}, {"7", 46, 7}, {"", 47, 1},
                          {"N/A", 47, 1}, {"99999", 47, 1}, {" -2 ", 47, -2}, {"0", 40, 1}};
    for (const Case& c : cases) {
        std::vector<std::string> lines(static_cast<std::size_t>(c.lines), "1");
        // The 40-line case has no element 45 to write to.
        if (c.lines >= 46) lines[45] = c.line46;
        Write("proj/run.dis", Crlf(lines));
        EXPECT_EQ(ReadResultLine46(In("run.dis")), c.expected) << "\"" << c.line46 << "\" in " << c.lines;
    }
    EXPECT_EQ(ReadResultLine46(In("missing.dis")), 1);
}

}  // namespace
}  // namespace korva
