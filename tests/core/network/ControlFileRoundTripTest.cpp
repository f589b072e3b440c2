// Open-then-save fidelity of whole control files.
//
// Every *.KCF / *.kcf file of the folder named by KORVA_FIXTURES (by default the round-trip
// fixtures of these tests) is opened and saved again; the saved bytes must be the file's own.
// Then every element whose kind has a record reader and writer is first opened through its
// reader and stored through its writer, as editing the element without a change would do, so a
// file in the layout the writers produce must still come back byte for byte (KORVA_REWRITE=1:
// only so).
//
// With KORVA_SETTLE=1 the files of the folder need not be in the saved layout: every file must
// open and settle after one save (support/SettleCheck.h), each cycle with the rewrite when
// KORVA_REWRITE=1 as well. The test prints "settled NAME" for each such file; a file that does
// not open fails with its reason, and so does a folder in which no file settles.
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "core/network/NetworkTestSupport.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "text/RecordText.h"
#include "support/ScratchDir.h"
#include "support/SettleCheck.h"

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
    std::array<int, 5> byKind{};
    const int rewritten = rewrite ? RewriteEveryElement(session, &byKind) : 0;
    if (rewrite)
        std::cout << "rewrote " << std::filesystem::path(path).filename().string() << ": " << byKind[kStructure]
                  << " structures, " << byKind[kSubwatershed] << " subwatersheds, " << byKind[kReach]
                  << " reaches, " << byKind[kBifurcationPoint] << " junctions" << std::endl;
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

bool EnvironmentFlag(const char* name) {
    const char* value = std::getenv(name);
    return value && std::string(value) == "1";
}

std::vector<std::filesystem::path> ControlFilesOf(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (IsControlFile(entry.path())) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The ways a settle check runs: the element texts as read, every element rewritten with the
// question before a lost record answered No, then Yes, and every element stored twice by the
// Schematic button of its first screen, every question answered Yes.
struct SettleWay {
    bool rewrite;
    MessageAnswer answer;
    const char* name;
    bool fromFirstScreen = false;
};
constexpr SettleWay kSettleWays[] = {{false, MessageAnswer::No, "as read"},
                                     {true, MessageAnswer::No, "elements rewritten, No"},
                                     {true, MessageAnswer::Yes, "elements rewritten, Yes"},
                                     {true, MessageAnswer::Yes, "stored twice from the first screen, Yes", true}};

// Checks that every control file of the folder opens and settles; prints what each gave and how
// many elements asked before dropping a record. Files refused on purpose live in a folder of
// their own, with their reasons (TheRefusedFilesAreRefusedForTheirReasons).
void ExpectEveryFileSettles(const std::string& folder, bool rewrite) {
    const std::vector<std::filesystem::path> files = ControlFilesOf(folder);
    int settled = 0;
    int asked = 0;
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        const std::string bytes = ReadFileBytes(file.string()).value_or("");
        bool ok = true;
        for (const SettleWay& way : kSettleWays) {
            if (way.rewrite != rewrite) continue;
            const SettleResult result = CheckSettles(bytes, way.rewrite, way.answer, way.fromFirstScreen);
            if (!result.opened) {
                ADD_FAILURE() << name << " is refused: " << OneLine(result.refusal);
                ok = false;
                break;
            }
            if (!result.problem.empty()) {
                ADD_FAILURE() << name << " does not settle (" << way.name << "): " << result.problem;
                ok = false;
            }
            if (way.answer == MessageAnswer::No) asked += result.asked;
            if (result.asked > 0 && way.answer == MessageAnswer::No)
                std::cout << name << ": " << result.asked << " elements asked before a store" << std::endl;
        }
        if (ok) {
            std::cout << "settled " << name << std::endl;
            ++settled;
        }
    }
    std::cout << "Control files in " << folder << ": " << files.size() << ", " << settled
              << " settled" << (rewrite ? " with every element rewritten; " + std::to_string(asked) +
                                              " elements asked before dropping a record"
                                        : std::string())
              << std::endl;
    EXPECT_GT(settled, 0) << "no control file of " << folder << " settles";
}

// Every file of the folder opened and saved, its element texts passed through as read and with
// every element through its reader and writer; KORVA_REWRITE=1 runs the second way alone.
TEST(ControlFileRoundTrip, EveryControlFileOfTheFolderSavesBackByteForByte) {
    const char* env = std::getenv("KORVA_FIXTURES");
    const std::string folder = env && *env ? env : NetworkFixturePath("roundtrip");
    const bool rewriteOnly = EnvironmentFlag("KORVA_REWRITE");
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    if (EnvironmentFlag("KORVA_SETTLE")) {
        ExpectEveryFileSettles(folder, rewriteOnly);
        return;
    }

    const std::vector<std::filesystem::path> files = ControlFilesOf(folder);
    for (bool rewrite : {false, true}) {
        if (rewriteOnly && !rewrite) continue;
        SCOPED_TRACE(rewrite ? "elements rewritten" : "element texts as read");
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
        if (rewrite) {
            EXPECT_GT(rewritten, 0);
        }
    }
    RecordProperty("folder", folder);
    RecordProperty("files", static_cast<int>(files.size()));
    EXPECT_FALSE(files.empty());
}

// Files that once did not settle (small cases of what the fuzz target found), and the fuzz
// target's corpus: each one opens and settles, with and without the rewrite of its elements.
TEST(ControlFileRoundTrip, TheSettleFixturesSettle) {
    for (bool rewrite : {false, true}) {
        SCOPED_TRACE(rewrite ? "elements rewritten" : "element texts as read");
        ExpectEveryFileSettles(NetworkFixturePath("settle"), rewrite);
    }
}

TEST(ControlFileRoundTrip, TheFuzzCorpusSettles) {
    const std::string folder = NetworkFixturePath("corpus");
    int files = 0;
    int asked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string bytes = ReadFileBytes(entry.path().string()).value_or("");
        const std::string name = entry.path().filename().string();
        for (const SettleWay& way : kSettleWays) {
            const SettleResult result = CheckSettles(bytes, way.rewrite, way.answer, way.fromFirstScreen);
            if (!result.opened) {
                ADD_FAILURE() << name << " is refused (a file refused on purpose goes to the folder "
                              << NetworkFixturePath("refused") << " with its reason): " << OneLine(result.refusal);
                break;
            }
            EXPECT_EQ(result.problem, "") << name << " (" << way.name << ")";
            if (way.rewrite && way.answer == MessageAnswer::No) asked += result.asked;
        }
        ++files;
    }
    std::cout << "Fuzz corpus: " << files << " files; " << asked
              << " elements asked before dropping a record" << std::endl;
    EXPECT_GT(files, 0);
}

// Files whose framing cannot be read, from the fuzz target's findings and from files that once
// did not settle: each NAME is refused with the reason NAME.refusal beside it holds, word for
// word, so that a refusal can neither go unnoticed nor change its reason.
TEST(ControlFileRoundTrip, TheRefusedFilesAreRefusedForTheirReasons) {
    const std::string folder = NetworkFixturePath("refused");
    const std::string sidecar = ".refusal";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string path = entry.path().string();
        const std::string name = entry.path().filename().string();
        if (path.size() > sidecar.size() && path.compare(path.size() - sidecar.size(), sidecar.size(), sidecar) == 0) {
            EXPECT_TRUE(std::filesystem::exists(path.substr(0, path.size() - sidecar.size())))
                << name << " is the reason of no file";
            continue;
        }
        const std::optional<std::string> reason = ReadFileBytes(path + sidecar);
        if (!reason) {
            ADD_FAILURE() << name << " has no " << sidecar << " file with the reason it must be refused for";
            continue;
        }
        const SettleResult result = CheckSettles(ReadFileBytes(path).value_or(""), false);
        EXPECT_FALSE(result.opened) << name << " opens";
        EXPECT_EQ(result.refusal, *reason) << name;
        ++files;
    }
    std::cout << "Refused files: " << files << std::endl;
    EXPECT_GT(files, 0);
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
