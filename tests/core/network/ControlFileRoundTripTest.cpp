// Open-then-save fidelity of whole control files.
//
// Every *.KCF / *.kcf file of the folder named by KORVA_FIXTURES (by default the round-trip
// fixtures of these tests) is opened and saved again; the saved bytes must be the file's own.
// With KORVA_REWRITE=1 every element whose kind has a record reader and writer is first
// opened through its reader and stored through its writer, as editing the element without a
// change would do, so a file in the layout the writers produce must still come back byte for
// byte.
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "core/network/NetworkTestSupport.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "text/RecordText.h"
#include "support/ScratchDir.h"

namespace korva::test {
namespace {

std::string FirstDifference(const std::string& want, const std::string& got) {
    LineCursor a(want);
    LineCursor b(got);
    for (int line = 1; !a.AtEnd() || !b.AtEnd(); ++line) {
        std::string_view x = a.Pop();
        std::string_view y = b.Pop();
        if (x != y)
            return "line " + std::to_string(line) + ":\n  file:  \"" + std::string(x) +
                   "\"\n  saved: \"" + std::string(y) + "\"";
    }
    return "line ends differ";
}

// Opens a control file, runs every element through its reader and writer when asked, and
// returns the bytes a save writes ("" when the file could not be opened).
std::string OpenAndSave(const std::string& path, bool rewrite, std::string* note,
                        int* rewrittenCount = nullptr) {
    FakeServices fakes;
    Session session(fakes.Get());
    std::string error;
    if (!LoadControlFileText(session, path, &error)) {
        *note = error;
        return {};
    }
    if (!GenerateTopoGraph(session, session.project.ControlFileText, false)) {
        *note = fakes.messages.shown.empty() ? "refused" : fakes.messages.shown.back().text;
        return {};
    }
    int rewritten = 0;
    int byKind[5] = {0, 0, 0, 0, 0};
    if (rewrite) {
        ElementTree& tree = session.network;
        for (int slot = 1; slot <= kMaxElements; ++slot) {
            const int kind = tree.KindOf(slot);
            const ElementKindHandlers& handlers = HandlersOf(kind);
            if (!handlers.reader || !handlers.writer) continue;
            tree.Select(slot);
            session.elements.CurrentElementType = kind;
            LoadElementRecords(session, slot, kind);
            UpdateElementRecords(session, slot, kind);
            ++rewritten;
            ++byKind[kind];
        }
        std::cout << "rewrote " << std::filesystem::path(path).filename().string() << ": " << byKind[kStructure]
                  << " structures, " << byKind[kSubwatershed] << " subwatersheds, " << byKind[kReach]
                  << " reaches, " << byKind[kBifurcationPoint] << " junctions" << std::endl;
    }
    for (const ShownMessage& m : fakes.messages.shown)
        *note += "[" + m.title + "] " + m.text + "\n";
    if (rewrite) *note += std::to_string(rewritten) + " elements through reader and writer\n";
    if (rewrittenCount) *rewrittenCount += rewritten;
    test::ScratchDir scratch;
    const std::string out = scratch.File("round-trip.KCF");
    if (!SaveControlFile(session, out, &error)) {
        *note += error;
        return {};
    }
    return ReadFileBytes(out).value_or("");
}

bool IsControlFile(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    return std::filesystem::is_regular_file(p) && EqualsNoCase(ext, ".kcf");
}

TEST(ControlFileRoundTrip, EveryControlFileOfTheFolderSavesBackByteForByte) {
    const char* env = std::getenv("KORVA_FIXTURES");
    const std::string folder = env && *env ? env : NetworkFixturePath("roundtrip");
    const char* rewriteEnv = std::getenv("KORVA_REWRITE");
    const bool rewrite = rewriteEnv && std::string(rewriteEnv) == "1";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (IsControlFile(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());

    int rewritten = 0;
    for (const auto& file : files) {
        SCOPED_TRACE(file.string());
        std::string note;
        const std::string saved = OpenAndSave(file.string(), rewrite, &note, &rewritten);
        const std::string original = ReadFileBytes(file.string()).value_or("");
        EXPECT_TRUE(saved == original)
            << (saved.empty() ? note : FirstDifference(original, saved) + "\n" + note);
    }
    std::cout << "Control files checked in " << folder << ": " << files.size()
              << (rewrite ? ", " + std::to_string(rewritten) +
                                " elements rewritten through their readers and writers"
                          : std::string())
              << std::endl;
    RecordProperty("folder", folder);
    RecordProperty("files", static_cast<int>(files.size()));
    EXPECT_FALSE(files.empty());
}

TEST(ControlFileRoundTrip, TheExampleProjectsControlFileSavesBackByteForByte) {
    const std::string path = std::string(KORVA_TEST_DATA_DIR) + "/../../data/Example/Example.KCF";
    std::string note;
    const std::string saved = OpenAndSave(path, true, &note);
    const std::string original = ReadFileBytes(path).value_or("");
    ASSERT_FALSE(original.empty());
    EXPECT_TRUE(saved == original) << FirstDifference(original, saved) << "\n" << note;
}

}  // namespace
}  // namespace korva::test
