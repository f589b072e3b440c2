// Control files in the writers' form whose every field fills its columns, one for each family
// of records: the header, subwatersheds with hydrographs and a raintable, a reach and a
// junction; a structure on the template path with its embankment, centre-line profile,
// auxiliary spillway and materials; a structure given by hydrographs on the coordinate path;
// the records of a single storm and of the Q47 design, with the other routing methods.
// A reader that takes a field narrower than its columns, or a writer that cuts one, loses what
// the field held beyond, and the file no longer comes back byte for byte.
#include <algorithm>

#include "core/network/NetworkTestSupport.h"
#include "elements/ElementKinds.h"
#include "support/CaseNames.h"
#include "support/SettleCheck.h"
#include "text/RecordText.h"

namespace korva::test {
namespace {

struct FullWidthFile {
    const char* file;
    std::array<int, 5> rewritten;  // elements through their reader and writer, by kind
};

void PrintTo(const FullWidthFile& f, std::ostream* os) { *os << f.file; }

// Opens the text, puts every element through its reader and writer and returns what a save
// writes; `rewritten` counts the elements by kind, `shown` what the program said.
std::string OpenRewriteAndSave(const std::string& text, std::array<int, 5>& rewritten,
                               std::vector<ShownMessage>& shown) {
    FakeServices fakes;
    Session session(fakes.Get());
    if (!ReadControlFileText(session, text) ||
        !GenerateTopoGraph(session, session.project.ControlFileText, false))
        return {};
    RewriteEveryElement(session, &rewritten);
    shown = fakes.messages.shown;
    return ControlFileBytes(session);
}

class FullWidthFields : public testing::TestWithParam<FullWidthFile> {};

TEST_P(FullWidthFields, ComeBackByteForByteThroughTheirReadersAndWriters) {
    const FullWidthFile& f = GetParam();
    const std::string text = ReadFixture(std::string("fullwidth/") + f.file);
    ASSERT_FALSE(text.empty());
    std::array<int, 5> rewritten{};
    std::vector<ShownMessage> shown;
    const std::string saved = OpenRewriteAndSave(text, rewritten, shown);
    EXPECT_EQ(rewritten, f.rewritten);
    for (const ShownMessage& m : shown) ADD_FAILURE() << "[" << m.title << "] " << m.text;
    EXPECT_TRUE(saved == text) << FirstDifferentLine(text, saved);
}

INSTANTIATE_TEST_SUITE_P(RecordFamilies, FullWidthFields,
                         testing::Values(FullWidthFile{"subwatersheds.KCF", {0, 0, 2, 1, 1}},
                                         FullWidthFile{"structure-template.KCF", {0, 1, 0, 0, 0}},
                                         FullWidthFile{"structure-coordinates.KCF", {0, 1, 0, 0, 0}},
                                         FullWidthFile{"single-storm.KCF", {0, 0, 1, 1, 0}},
                                         FullWidthFile{"design-Q47.KCF", {0, 0, 1, 1, 0}}),
                         CaseNames());

// The PMP rainfall of a PDIRECT record ends in column 78: digits after it are no part of it, in
// a subwatershed's record as in a structure's, and the save drops them.
TEST(FullWidthPdirect, ThePmpRainfallEndsInColumn78) {
    for (const char* file : {"subwatersheds.KCF", "structure-template.KCF"}) {
        SCOPED_TRACE(file);
        const std::string text = ReadFixture(std::string("fullwidth/") + file);
        const std::size_t pdirect = text.find("\r\nPDIRECT   ");
        ASSERT_NE(pdirect, std::string::npos);
        const std::size_t end = text.find("\r\n", pdirect + 2);
        ASSERT_EQ(end - pdirect - 2, 78u) << "the PDIRECT record of the fixture ends with its PMP rainfall";
        std::string longer = text;
        longer.insert(end, "99");
        std::array<int, 5> rewritten{};
        std::vector<ShownMessage> shown;
        const std::string saved = OpenRewriteAndSave(longer, rewritten, shown);
        EXPECT_TRUE(saved == text) << FirstDifferentLine(text, saved);
    }
}

}  // namespace
}  // namespace korva::test
