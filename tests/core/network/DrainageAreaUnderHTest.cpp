// Run type H shows the drainage area in acres: "Square Miles" is not offered. An area that a
// record gives in square miles is stored as the same area whatever the screen shows it in, so
// every control file opened under H and stored element by element (the store question answered
// Yes) keeps the area each WSDATA record stands for.
#include <filesystem>
#include <map>

#include "core/network/BlockFields.h"
#include "core/network/NetworkTestSupport.h"
#include "elements/SaveDispatcher.h"
#include "support/CaseNames.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva::test {
namespace {

// The records of `block` that the reading took: those before the record it stopped at, the first
// of `unread`, which the store question lets go.
std::string_view ReadPart(std::string_view block, std::string_view unread) {
    const std::size_t at = unread.empty() ? std::string_view::npos : block.find(LineCursor(unread).Pop());
    return at == std::string_view::npos ? block : block.substr(0, at);
}

// The area the last WSDATA record of `block` stands for, which the readers show: its columns
// 31-40 in square miles (divided by 640 where columns 18-19 say "AC"), the text itself where it
// is no number, "" where the block gives none.
std::string SquareMilesOf(std::string_view block) {
    std::string_view wsdata;
    LineCursor lines(block);
    for (std::string_view line = lines.Pop(); !line.empty(); line = lines.Pop())
        if (KeywordView(line) == "WSDATA") wsdata = line;
    const std::string area = Field(wsdata, 31, 40);
    double value = 0;
    if (area.empty() || !TryParseDouble(area, value)) return area;
    if (FieldView(wsdata, 18, 19) == "AC") value /= 640.0;
    return DecimalText(value, 17);
}

struct AreaFiles {
    const char* name;
    const char* path;  // a control file or a folder of them, under the repository
};

void PrintTo(const AreaFiles& f, std::ostream* os) { *os << f.name; }

class DrainageAreaUnderH : public testing::TestWithParam<AreaFiles> {};

TEST_P(DrainageAreaUnderH, IsTheSameAfterEveryElementIsStored) {
    const std::filesystem::path at = std::filesystem::path(KORVA_TEST_DATA_DIR) / "../.." / GetParam().path;
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(at)) {
        for (const auto& entry : std::filesystem::directory_iterator(at))
            if (EqualsNoCase(entry.path().extension().string(), ".kcf")) files.push_back(entry.path());
    } else {
        files.push_back(at);
    }
    ASSERT_FALSE(files.empty()) << at;
    int areas = 0;
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        FakeServices fakes;
        fakes.messages.unscripted = MessageAnswer::Yes;
        Session session(fakes.Get());
        const std::string text = WithRunType(ReadFileBytes(file.string()).value_or(""), "H4");
        ASSERT_TRUE(ReadControlFileText(session, text) &&
                    GenerateTopoGraph(session, session.project.ControlFileText, false));
        ASSERT_EQ(session.job.RunTypeLetter, "H");
        for (int slot = 1; slot <= kMaxElements; ++slot) {
            const int kind = session.network.KindOf(slot);
            if (kind != kStructure && kind != kSubwatershed) continue;
            // Opened on its screens and left without an edit, as StoreElementUnchanged does.
            const std::string& stored = session.elements.ElementText[static_cast<std::size_t>(slot)];
            const std::string held = stored;
            session.network.Select(slot);
            session.elements.CurrentElementType = kind;
            LoadElementRecords(session, slot, kind);
            const std::string before = SquareMilesOf(ReadPart(held, session.elements.UnreadRecords));
            UpdateElementRecords(session, slot, kind);
            EXPECT_EQ(SquareMilesOf(stored), before)
                << session.elements.ElementID[static_cast<std::size_t>(slot)] << " stored as\n" << stored;
            if (!before.empty()) ++areas;
        }
    }
    EXPECT_GT(areas, 0) << "no element of these files gives an area";
}

INSTANTIATE_TEST_SUITE_P(
    Files, DrainageAreaUnderH,
    testing::Values(AreaFiles{"Example", "data/Example/Example.KCF"}, AreaFiles{"runs", "tests/data/runs"},
                    AreaFiles{"fullwidth", "tests/data/network/fullwidth"},
                    AreaFiles{"roundtrip", "tests/data/network/roundtrip"},
                    AreaFiles{"settle", "tests/data/network/settle"},
                    AreaFiles{"structure", "tests/data/structure"},
                    AreaFiles{"auxspillway", "tests/data/auxspillway"},
                    AreaFiles{"watershed", "tests/data/watershed"}, AreaFiles{"checker", "tests/data/checker"},
                    AreaFiles{"convert", "tests/data/network/convert"},
                    AreaFiles{"torvex", "tests/data/torvex"}, AreaFiles{"graphs", "tests/data/graphs/standin"},
                    AreaFiles{"build_graphs", "tests/data/build/graphs/input"},
                    AreaFiles{"build_single", "tests/data/build/single/input"},
                    AreaFiles{"build_alternatives", "tests/data/build/alternatives/input"}),
    CaseNames());

}  // namespace
}  // namespace korva::test
