/*
 * Drives two build commands of the main window through their menu actions and checks the outcome
 * in the session, the messages and the progress strip. The first test makes its own window so that
 * one QtProgressService serves both the session and the window, which lets a build move the strip
 * on screen while a timer samples it. The second uses the ready window of ProjectWindowTest and
 * three control files, one of which fails. Both open a project first and let the window settle
 * after the action before they read session.runs.
 */
#include <QProgressBar>
#include <QTimer>

#include "network/SchematicWindow.h"
#include "runs/SummaryStore.h"
#include "ui/runs/RunsUiSupport.h"

namespace korva::test {
namespace {

class BuildCommandsTest : public ProjectWindowTest {};

// A main window whose session drives the window's own progress strip.
TEST(BuildProgress, BuildFileRunsEveryAlternativeWithTheProgressStripShowing) {
    ScratchDir scratch;
    const std::string project = (scratch.Path() / "proj").string();
    ASSERT_TRUE(CreateProjectDirectory(project));
    std::filesystem::copy_file(std::string(KORVA_TEST_DATA_DIR) + "/build/alternatives/input/dam.KCF",
                               project + "/dam.KCF");
    FakeServices fakes;
    UseRealPrograms(fakes);
    QtProgressService progress;
    Services services = fakes.Get();
    services.progress = &progress;
    Session session(services, KORVA_INSTALL_DIR);
    auto window = std::make_unique<MainWindow>(session, progress);
    window->resize(900, 640);
    window->show();
    ASSERT_TRUE(window->OpenProject(project));
    HomeScreen& home = *window->Home();
    fakes.files.answers = {project + "/dam.KCF"};
    home.OpenFile();
    Settle();
    ScopedEnvironment slow("TORVEX_DELAY_MS", "150");
    QProgressBar* gauge = window->findChild<QProgressBar*>("Gauge");
    ASSERT_NE(gauge, nullptr);
    std::vector<int> seen;
    bool shown = false;
    QTimer watch;
    // Qt timers fire only while events are processed, so the samples come from inside trigger()
    // below. Nothing would be recorded if the build never turned the event loop.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        shown = shown || gauge->isVisible();
        // Only a change is stored: samples 0, 0, 1, 1, 2 leave seen as 0, 1, 2.
        if (seen.empty() || seen.back() != gauge->value()) seen.push_back(gauge->value());
        const QString shots = qEnvironmentVariable("KORVA_SCREENSHOT_DIR");
        if (seen.size() == 3 && !shots.isEmpty()) window->grab().save(shots + "/home-screen-during-build.png");
    });
    watch.start(40);
    home.Action("mnuBuildFile")->trigger();
    watch.stop();
    Settle();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_TRUE(shown);
    EXPECT_GE(seen.size(), 4u);  // the strip moved from run to run
    EXPECT_EQ(gauge->maximum(), 6);
    EXPECT_FALSE(gauge->isVisible());
    ASSERT_EQ(session.runs.summary.SummaryRowCount(), 6);
    EXPECT_EQ(session.runs.summary.rows[5].name, "dam\\f");
    // The schematic's run entries name the alternatives.
    EXPECT_EQ(session.network.runs.RunCaption[4], "Crest: 1025, BW: 60");
    // The window goes before the session it was built on, and the current directory leaves the
    // scratch folder before that is removed, since some systems refuse to delete a directory in
    // use.
    window.reset();
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
}

TEST_F(BuildCommandsTest, RebuildAllBuildsEveryControlFileOfTheProject) {
    std::filesystem::copy_file(std::string(KORVA_TEST_DATA_DIR) + "/build/single/input/single.KCF", In("one.kcf"));
    std::filesystem::copy_file(std::string(KORVA_TEST_DATA_DIR) + "/build/failure/input/twice.KCF", In("two.kcf"));
    std::filesystem::copy_file(std::string(KORVA_TEST_DATA_DIR) + "/build/single/input/single.KCF", In("three.KCF"));
    ASSERT_TRUE(window->OpenProject(project));
    fakes.messages.shown.clear();
    window->Home()->Action("mnuRebuildAll")->trigger();
    Settle();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);  // two.kcf, reported; the others are built
    EXPECT_NE(fakes.messages.shown[0].text.find("two.kcf"), std::string::npos);
    ASSERT_EQ(session.runs.summary.SummaryRowCount(), 2);
    EXPECT_EQ(session.runs.summary.rows[0].name, "one");
    EXPECT_EQ(session.runs.summary.rows[1].name, "three");
    // In name order two.kcf comes after one.kcf and three.KCF, so it is the file left current
    // although its build failed.
    EXPECT_EQ(session.runs.currentFile, In("two.kcf"));
}

}  // namespace
}  // namespace korva::test
