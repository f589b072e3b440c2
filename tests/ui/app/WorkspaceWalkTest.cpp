/*
 * Walks a project from an empty folder to a saved control file and back, through the real windows
 * on top of fake services. The first test creates a project, builds a small network and saves it,
 * then reopens the saved work in a second session that shares only the settings file and the
 * folder with the first. The second test starts the program with a path instead and checks what it
 * opens, refuses or reports.
 */
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "app/HomeScreen.h"
#include "app/ProjectDialogs.h"
#include "files/FileIo.h"
#include "network/SchematicWindow.h"
#include "support/UiFixture.h"

namespace fs = std::filesystem;

namespace korva::test {
namespace {

// The kinds of the elements in use, in slot order: what the schematic shows.
std::vector<int> NetworkShape(const Session& s) {
    // Each entry packs kind and parent into one number, so a kind 2 element under slot 3 gives
    // 2003. Two shapes are equal only if the kinds and the parents agree in slot order; the two
    // parts stay apart as long as parent numbers are below 1000.
    std::vector<int> shape;
    for (int slot = 1; slot <= kMaxElements; ++slot)
        if (s.network.IsLive(slot)) shape.push_back(s.network.Node(slot).kind * 1000 + s.network.Node(slot).parent);
    return shape;
}

TEST(WorkspaceWalk, NewProjectToSavedFileAndBackThroughTheRecentList) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const std::string dir = temp.path().toStdString();
    const QString ini = temp.path() + "/settings.ini";
    // The working directory belongs to the whole process, so it is noted here and put back before
    // temp, which is destroyed last, removes its folder.
    const fs::path saved = fs::current_path();

    std::vector<int> shapeBefore;
    std::string bytes;
    {
        // The block ends the first window, session and settings store before the second set is
        // built, so the second half has to get the network and the recent list from disk.
        FakeServices fakes;
        QtSettingsStore settings(ini);
        Services services = fakes.Get();
        services.settings = &settings;
        Session session(services, KORVA_INSTALL_DIR);
        QtProgressService progress;
        MainWindow window(session, progress);
        window.show();

        NewProjectDialog dialog(window);
        dialog.NameBox()->setText(ToQ(dir + "/Dams"));
        dialog.PressOk();
        ASSERT_NE(window.Home(), nullptr);
        HomeScreen& home = *window.Home();
        EXPECT_FALSE(home.Action("mnuSaveAs")->isEnabled());

        home.NewFile();
        EXPECT_TRUE(home.Action("mnuContinue")->isEnabled());
        EXPECT_FALSE(window.menuBar()->isVisible());  // the home screen's own menus are in front
        home.Continue();
        Settle();
        DataEntryView* global = window.host().ViewOf("frmGlobalData");
        ASSERT_NE(global, nullptr);
        global->findChild<QCheckBox*>("boxPSGX14")->click();
        global->findChild<QPushButton*>("cmdNext")->click();
        Settle();
        EXPECT_EQ(session.goTo.CurrentScreen, 32);

        // The outlet structure, and a junction with two subwatersheds and a reach with one
        // above it.
        SchematicWindow* schematic = window.Schematic();
        ASSERT_EQ(session.network.NumImages, 0);  // a new file's schematic starts empty
        schematic->AddElementOfKind(kStructure);
        const int root = session.network.RootIndex;
        schematic->AddElementOfKind(kBifurcationPoint);
        const int junction = session.network.Children(root).back();
        session.network.Select(junction);
        schematic->AddElementOfKind(kSubwatershed);
        // Selecting the junction again makes the second subwatershed its child too, whatever the
        // first addition left current.
        session.network.Select(junction);
        schematic->AddElementOfKind(kSubwatershed);
        session.network.Select(root);
        schematic->AddElementOfKind(kReach);
        const int reach = session.network.Children(root).back();
        session.network.Select(reach);
        schematic->AddElementOfKind(kSubwatershed);
        // Structure, junction, two subwatersheds, reach and the reach's own subwatershed make 1 +
        // 1 + 2 + 1 + 1 = 6.
        ASSERT_EQ(session.network.NumImages, 6);
        fakes.files.answers = {dir + "/Dams/Creek.KCF"};
        home.SaveAs();
        bytes = ReadFileBytes(dir + "/Dams/Creek.KCF").value_or("");
        shapeBefore = NetworkShape(session);
        EXPECT_EQ(shapeBefore.size(), 6u);
        // Stops the test here, since a first save that wrote nothing could otherwise match a
        // second one that wrote nothing.
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(home.windowTitle(), ToQ("KORVA Input Interface [ " + dir + "/Dams/Creek.KCF ]"));

        home.Exit();
        Settle();
        EXPECT_EQ(window.Home(), nullptr);
        EXPECT_TRUE(window.FileMenu()->menuAction()->isVisible());
        EXPECT_TRUE(window.menuBar()->isVisible());
        EXPECT_EQ(session.project.ProjectDir, "");
        window.Action("mnuExit")->trigger();  // the recent list goes to the settings
    }
    fs::current_path(saved);

    FakeServices fakes;
    QtSettingsStore settings(ini);
    Services services = fakes.Get();
    services.settings = &settings;
    Session session(services, KORVA_INSTALL_DIR);
    QtProgressService progress;
    MainWindow window(session, progress);
    window.show();
    QAction* recent = window.Action("mnuRecentProject1");
    ASSERT_TRUE(recent->isVisible());
    EXPECT_EQ(recent->text(), ToQ("&1 " + dir + "/Dams"));
    recent->trigger();
    ASSERT_NE(window.Home(), nullptr);
    fakes.files.answers = {dir + "/Dams/Creek.KCF"};
    window.Home()->OpenFile();
    EXPECT_EQ(NetworkShape(session), shapeBefore);
    // The title depends on how the file arrived: square brackets around the full path after a
    // save, round ones around the bare file name after OpenFile, and round ones around the full
    // path after StartUp.
    EXPECT_EQ(window.Home()->windowTitle(), "KORVA Input Interface ( Creek.KCF )");

    // A second save gives the same bytes.
    fakes.files.answers = {dir + "/Dams/Creek.KCF"};
    // The target exists by now, so SaveAs asks before it overwrites, and Yes lets the save go
    // through.
    fakes.messages.answers = {MessageAnswer::Yes};
    window.Home()->SaveAs();
    EXPECT_EQ(ReadFileBytes(dir + "/Dams/Creek.KCF").value_or(""), bytes);
    EXPECT_TRUE(fakes.messages.shown.back().text.find("already exists") != std::string::npos);
    window.Action("mnuExit")->trigger();
    fs::current_path(saved);
}

TEST(WorkspaceWalk, StartUpWithAFileOpensItsProject) {
    QTemporaryDir temp;
    const std::string dir = temp.path().toStdString();
    const fs::path saved = fs::current_path();
    fs::create_directories(dir + "/P");
    // P gets the owner file beside the control file; the folder above it has neither and is
    // refused as a project further down.
    fs::copy_file(std::string(KORVA_INSTALL_DIR) + "/Example/owner", dir + "/P/owner");
    fs::copy_file(std::string(KORVA_INSTALL_DIR) + "/Example/Example.KCF", dir + "/P/Example.KCF");
    {
        FakeServices fakes;
        Session session(fakes.Get(), KORVA_INSTALL_DIR);
        QtProgressService progress;
        MainWindow window(session, progress);
        // The path comes wrapped in quotation marks, as a command line may pass it, and StartUp
        // has to take them off: ProjectDir below holds none.
        ASSERT_TRUE(window.StartUp("\"" + dir + "/P/Example.KCF\""));
        EXPECT_EQ(session.project.ProjectDir, dir + "/P");
        EXPECT_TRUE(session.project.FileNamed);
        EXPECT_FALSE(session.project.DataChanged);
        EXPECT_GT(session.network.NumImages, 1);
        EXPECT_EQ(window.Home()->windowTitle(), ToQ("KORVA Input Interface ( " + dir + "/P/Example.KCF )"));
        EXPECT_TRUE(window.Home()->Action("mnuContinue")->isEnabled());
    }
    {
        // A file whose folder is no project ends the program after the message.
        FakeServices fakes;
        Session session(fakes.Get(), KORVA_INSTALL_DIR);
        QtProgressService progress;
        MainWindow window(session, progress);
        EXPECT_FALSE(window.StartUp(dir + "/Example.KCF"));
        EXPECT_EQ(fakes.messages.shown.back().text, "This is not a valid KORVA project directory!");
        // A missing file in a project keeps the project open without a file.
        EXPECT_TRUE(window.StartUp(dir + "/P/Missing.KCF"));
        EXPECT_EQ(fakes.messages.shown.back().text, "Invalid Filename");
        EXPECT_EQ(session.project.ProjectDir, dir + "/P");
        // A file that is there but is no control file says why it was refused.
        std::ofstream(dir + "/P/Notes.KCF", std::ios::binary) << "Meeting notes\r\n";
        // The unnamed stream above is closed at the end of its statement, so the text is on disk
        // before StartUp reads it; binary mode keeps the \r\n as written.
        EXPECT_TRUE(window.StartUp(dir + "/P/Notes.KCF"));
        const std::string said = fakes.messages.shown.back().text;
        EXPECT_NE(said.find(dir + "/P/Notes.KCF is not a KORVA control file"), std::string::npos) << said;
        EXPECT_EQ(session.project.CurrentControlFile, "");
        EXPECT_TRUE(window.StartUp("\"\""));
    }
    fs::current_path(saved);
}

}  // namespace
}  // namespace korva::test
