// Helpers of the run view tests: a project with a fixture control file open in a main window
// whose checker and simulator are the real programs beside the tests.
#pragma once

#include <QAction>
#include <filesystem>
#include <fstream>

#include "app/HomeScreen.h"
#include "app/Projects.h"
#include "files/FileIo.h"
#include "platform/QtProcessRunner.h"
#include "support/ScratchDir.h"
#include "support/UiFixture.h"

namespace korva::test {

// Runs the real programs through QProcess.
inline void UseRealPrograms(FakeServices& fakes) {
    fakes.processes.run = [](const ProcessRequest& request) { return QtProcessRunner().RunAndWait(request); };
}

// Sets an environment variable for the life of the object (the child programs inherit it).
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) { qputenv(name, value); }
    ~ScopedEnvironment() { qunsetenv(name_); }

private:
    const char* name_;
};

class ProjectWindowTest : public UiFixture {
protected:
    ProjectWindowTest() {
        UseRealPrograms(fakes);
        EXPECT_TRUE(CreateProjectDirectory(project));
    }
    ~ProjectWindowTest() override {
        std::error_code ec;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    }

    std::string In(const std::string& rel) const { return (std::filesystem::path(project) / rel).string(); }

    // Copies a fixture into the project, opens the project and the file from the home screen.
    HomeScreen& OpenFixture(const std::string& fixture, const std::string& name) {
        std::filesystem::copy_file(fixture, In(name));
        EXPECT_TRUE(window->OpenProject(project));
        HomeScreen& home = *window->Home();
        fakes.files.answers = {In(name)};
        home.OpenFile();
        Settle();
        // A file the environment refuses would leave the test checking another one.
        EXPECT_EQ(session.project.CurrentControlFile, In(name))
            << (fakes.messages.shown.empty() ? std::string() : fakes.messages.shown.back().text);
        fakes.messages.shown.clear();
        return home;
    }
    static std::string CheckerFixture(const std::string& name) {
        return std::string(KORVA_TEST_DATA_DIR) + "/checker/" + name;
    }
    // The checker's faults fixture without the records that the element screens cannot hold
    // (a second raintable, principal-spillway records beside a table of discharges), so that
    // the environment opens it.
    static std::string FaultsFixture() { return std::string(KORVA_TEST_DATA_DIR) + "/runs/faults.KCF"; }

    ScratchDir scratch;
    std::string project = (scratch.Path() / "proj").string();
};

}  // namespace korva::test
