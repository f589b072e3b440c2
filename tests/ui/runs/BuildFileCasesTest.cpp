// Builds each case folder under tests/data/build (or under KORVA_BUILD_CASES): the case's
// input/NAME.KCF is copied into a fresh project directory ($KORVA_BUILD_OUT/CASE, kept, or a
// scratch folder) and built with the simulator and install folder the program would choose;
// every file under the case's expected/ must equal the project's file at the same place.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <iostream>

#include "Session.h"
#include "app/Projects.h"
#include "files/FileIo.h"
#include "platform/QtProcessRunner.h"
#include "runs/BuildFile.h"
#include "runs/RunPrograms.h"
#include "runs/SummaryStore.h"
#include "support/FakeServices.h"
#include "support/ScratchDir.h"
#include "text/RecordText.h"

namespace fs = std::filesystem;

namespace korva::test {
namespace {

// An unset variable reads as empty, so the callers need one test for both; std::string must not be
// built from the null that getenv returns.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The case's control file: the one file of input/ whose extension is KCF in any case.
std::string ControlFileOf(const fs::path& input) {
    std::string found;
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields no entries instead of an
    // exception; BuildCase then reports the empty name.
    for (const auto& entry : fs::directory_iterator(input, ec)) {
        const std::string name = entry.path().filename().string();
        // dam.KCF has seven characters, so the last four are compared from index 3. A file called
        // just .kcf has no name before its extension and is passed over.
        if (name.size() > 4 && EqualsNoCase(name.substr(name.size() - 4), ".kcf")) {
            EXPECT_TRUE(found.empty()) << input << " holds more than one control file";
            found = name;
        }
    }
    return found;
}

// A failed ASSERT leaves this function only, so the loop in the test goes on with the next case;
// SCOPED_TRACE adds the case's name to each failure.
void BuildCase(const fs::path& caseDir, const fs::path& projectDir) {
    SCOPED_TRACE(caseDir.filename().string());
    const std::string name = ControlFileOf(caseDir / "input");
    ASSERT_FALSE(name.empty()) << caseDir << " has no input/NAME.KCF";
    std::error_code ec;
    if (fs::exists(projectDir, ec)) {
        // Only a directory that holds the project's flag file is deleted; without it the case
        // stops before anything is removed.
        ASSERT_TRUE(HasFlagFile(projectDir.string())) << projectDir << " is in the way and is no project";
        ASSERT_TRUE(DeleteDirectoryTree(projectDir.string()));
    }
    fs::create_directories(projectDir.parent_path(), ec);
    ASSERT_TRUE(CreateProjectDirectory(projectDir.string()));
    fs::copy(caseDir / "input", projectDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);

    const RunPrograms programs = ChooseRunPrograms(KORVA_INSTALL_DIR);
    FakeServices fakes;
    QtProcessRunner processes;
    Services services = fakes.Get();
    // The simulator has to run for real, so the fake process service is replaced. The other
    // services stay fakes, which is how the messages are collected.
    services.processes = &processes;
    Session session(services, programs.installDir);
    session.runs.SimulatorProgram = programs.simulator;
    session.project.ProjectDir = projectDir.string();
    LoadSummary(session);
    BuildFile(session, (projectDir / name).string());
    std::cout << "BuildFileCases: " << caseDir.filename().string() << " built in " << projectDir.string() << std::endl;
    for (const ShownMessage& m : fakes.messages.shown)
        std::cout << "  message \"" << m.title << "\": " << m.text << std::endl;

    const fs::path expected = caseDir / "expected";
    // A case without expected/ is built and reported but compared with nothing.
    if (!fs::is_directory(expected)) return;
    for (const auto& entry : fs::recursive_directory_iterator(expected)) {
        if (!entry.is_regular_file()) continue;
        const fs::path rel = fs::relative(entry.path(), expected);
        // Bytes are compared, so line endings count too. Files the build wrote beyond the expected
        // ones are not looked at.
        const auto want = ReadFileBytes(entry.path().string());
        const auto got = ReadFileBytes((projectDir / rel).string());
        ASSERT_TRUE(got.has_value()) << rel << " was not written";
        EXPECT_TRUE(want == got) << rel << " differs from " << entry.path();
    }
}

TEST(BuildFileCases, EveryCaseBuildsAsExpected) {
    const std::string casesDir = Environment("KORVA_BUILD_CASES").empty() ? std::string(KORVA_TEST_DATA_DIR) + "/build"
                                                                          : Environment("KORVA_BUILD_CASES");
    const std::string out = Environment("KORVA_BUILD_OUT");
    std::vector<fs::path> cases;
    for (const auto& entry : fs::directory_iterator(casesDir))
        if (entry.is_directory() && fs::is_directory(entry.path() / "input")) cases.push_back(entry.path());
    // Directory iteration has no fixed order; sorting makes the cases run and report in the same
    // order each time.
    std::sort(cases.begin(), cases.end());
    ASSERT_FALSE(cases.empty()) << "no case under " << casesDir;
    ScratchDir scratch;
    const fs::path saved = fs::current_path();
    for (const fs::path& caseDir : cases) {
        const fs::path project = out.empty() ? scratch.Path() / caseDir.filename() : fs::path(out) / caseDir.filename();
        BuildCase(caseDir, project);
    }
    // Put back before the scratch folder is removed at the end of the test, as a build may have
    // changed the current directory.
    fs::current_path(saved);
}

}  // namespace
}  // namespace korva::test
