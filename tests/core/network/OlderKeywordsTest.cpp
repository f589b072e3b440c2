// A file that names its records with the older keywords the readers also take ("COMMENT" for "*",
// "ES..." for the auxiliary spillway's "AS..." records) walked with Next, element by element,
// typing nothing: no question is asked, and each element is stored with the writer's keywords and
// the values its block held.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/network/BlockFields.h"
#include "core/network/SweepSupport.h"
#include "support/CaseNames.h"
#include "text/RecordPairs.h"
#include "text/RecordText.h"

namespace korva::test {
namespace {

struct OlderKeywordsCase {
    const char* file;     // under tests/data/network/older-keywords
    const char* written;  // the same file in the writer's keywords; "" for the example project
};

void PrintTo(const OlderKeywordsCase& c, std::ostream* os) { *os << c.file; }

const OlderKeywordsCase kCases[] = {
    {"older-es-keywords.KCF", "auxspillway/direct_C.KCF"},
    {"older-es-keywords-template.KCF", "network/roundtrip/aux-integrity-template.KCF"},
    {"older-comment-keyword.KCF", ""},
};

// The records of a block, each without the blanks at its end.
std::vector<std::string> Records(std::string_view block) {
    std::vector<std::string> out;
    LineCursor lines(block);
    while (!lines.AtEnd())
        if (const std::string_view line = lines.Pop(); IsBlockRecord(line)) out.emplace_back(WithoutEndBlanks(line));
    return out;
}

std::string Bytes(const std::string& path) {
    const std::optional<std::string> bytes = ReadFileBytes(path);
    EXPECT_TRUE(bytes) << path;
    return bytes.value_or("");
}

class OlderKeywords : public testing::TestWithParam<OlderKeywordsCase> {};

TEST_P(OlderKeywords, AreStoredUnderTheWritersKeywordsWithoutAQuestion) {
    const OlderKeywordsCase& c = GetParam();
    const std::string data = KORVA_TEST_DATA_DIR;
    OpenFile older(Bytes(data + "/network/older-keywords/" + c.file));
    const OpenedControlFile written(Bytes(*c.written ? data + "/" + c.written : ExamplePath()));
    ASSERT_TRUE(older.opened);
    ASSERT_TRUE(written.opened);
    int inOlderKeywords = 0;
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!older.session.network.IsLive(slot)) continue;
        older.slot = slot;
        const std::string id = older.Id();
        const std::string held = older.Block();
        const int there = written.SlotOf(id);
        ASSERT_NE(there, 0) << id;
        // The same element in the writer's keywords: what the store is to give back.
        const std::string& wanted = written.session.elements.ElementText[static_cast<std::size_t>(there)];
        older.Edit();
        ASSERT_TRUE(older.WalkToTheEnd()) << id;
        const std::vector<ShownMessage>& asked = older.fakes.messages.shown;
        EXPECT_TRUE(asked.empty()) << id << ": " << asked.front().text;
        EXPECT_EQ(Records(older.Block()), Records(wanted)) << id;
        inOlderKeywords += Records(held) != Records(wanted) ? 1 : 0;
    }
    // Elements of the file hold records in the older keywords, or it would show nothing.
    EXPECT_GT(inOlderKeywords, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, OlderKeywords, testing::ValuesIn(kCases), CaseNames());

}  // namespace
}  // namespace korva::test
