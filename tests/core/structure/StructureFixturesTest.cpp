// Control files of structures in the layout the structure writer produces: every element
// opened through its reader and stored through its writer, without a message, gives the file
// back byte for byte.
#include <filesystem>

#include "core/network/NetworkTestSupport.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "support/ScratchDir.h"
#include "text/RecordText.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

class StructureFixtures : public testing::TestWithParam<const char*> {};

TEST_P(StructureFixtures, EveryStructureFileComesBackThroughTheReadersAndWriters) {
    const std::string folder = std::string(KORVA_TEST_DATA_DIR) + "/" + GetParam();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!EqualsNoCase(entry.path().extension().string(), ".kcf")) continue;
        SCOPED_TRACE(entry.path().string());
        ++files;
        FakeServices fakes;
        Session session(fakes.Get());
        std::string error;
        ASSERT_TRUE(LoadControlFileText(session, entry.path().string(), &error)) << error;
        ASSERT_TRUE(GenerateTopoGraph(session, session.project.ControlFileText, false));
        int structures = 0;
        for (int slot = 1; slot <= kMaxElements; ++slot) {
            const int kind = session.network.KindOf(slot);
            if (!HandlersOf(kind).reader) continue;
            session.network.Select(slot);
            session.elements.CurrentElementType = kind;
            LoadElementRecords(session, slot, kind);
            UpdateElementRecords(session, slot, kind);
            if (kind == kStructure) ++structures;
        }
        EXPECT_GE(structures, 1);
        EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text;
        ScratchDir scratch;
        const std::string out = scratch.File("saved.KCF");
        ASSERT_TRUE(SaveControlFile(session, out, &error)) << error;
        EXPECT_EQ(ReadFileBytes(out).value_or(""), ReadFileBytes(entry.path().string()).value_or("-"));
    }
    EXPECT_GE(files, 4);
}

// The structures of every run type, and the auxiliary spillway's template and direct-coordinate
// paths, a barrier station alone and the existing surface.
INSTANTIATE_TEST_SUITE_P(Structure, StructureFixtures, testing::Values("structure", "auxspillway"), CaseNames());

// Every structure of every control file of the fixtures, opened on its screens and left without
// an edit: the stored block holds no record, table or row that the block did not hold.
TEST(StructureFixtures, OpeningAndLeavingAStructureAddsNoRecord) {
    const std::string data = KORVA_TEST_DATA_DIR;
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"structure", "auxspillway", "network/roundtrip"})
        for (const auto& entry : std::filesystem::directory_iterator(data + "/" + folder))
            files.push_back(entry.path());
    for (const auto& build : std::filesystem::directory_iterator(data + "/build"))
        if (std::filesystem::is_directory(build.path() / "input"))
            for (const auto& entry : std::filesystem::directory_iterator(build.path() / "input"))
                files.push_back(entry.path());
    int structures = 0;
    for (const auto& file : files) {
        if (!EqualsNoCase(file.extension().string(), ".kcf")) continue;
        SCOPED_TRACE(file.string());
        FakeServices fakes;
        Session session(fakes.Get());
        std::string error;
        ASSERT_TRUE(LoadControlFileText(session, file.string(), &error)) << error;
        ASSERT_TRUE(GenerateTopoGraph(session, session.project.ControlFileText, false));
        for (int slot = 1; slot <= kMaxElements; ++slot) {
            if (session.network.KindOf(slot) != kStructure) continue;
            const std::string before = session.elements.ElementText[static_cast<std::size_t>(slot)];
            ASSERT_TRUE(StoreElementUnchanged(session, slot));
            const std::string& after = session.elements.ElementText[static_cast<std::size_t>(slot)];
            EXPECT_EQ(FirstLostRecord(after, before), "") << "slot " << slot << " gains it:\n" << after;
            ++structures;
        }
    }
    EXPECT_GE(structures, 20);
}

}  // namespace
}  // namespace korva::test
