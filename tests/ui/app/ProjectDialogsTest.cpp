/*
 * Exercises the dialogs that create, open and delete projects, and the recent projects menu, on
 * real directories below a scratch folder. A dialog is given a path by text, by SelectDirectory or
 * by mouse and keys in its folder list, and OK then acts on it. The results are read from the
 * disk, the session, the main window and the recorded messages. Opening a project also changes the
 * process's working directory, so the fixture restores it after each test.
 */
#include <QAction>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>
#include <filesystem>

#include "app/ProjectDialogs.h"
#include "app/Projects.h"
#include "support/ScratchDir.h"
#include "support/UiFixture.h"

namespace fs = std::filesystem;

namespace korva::test {
namespace {

class ProjectDialogsTest : public UiFixture {
protected:
    ProjectDialogsTest() {
        saved = fs::current_path();
    }
    // The destructor body runs before the members are destroyed, so the process has left the
    // scratch folder by the time scratch goes.
    ~ProjectDialogsTest() override { fs::current_path(saved); }
    std::string P(const std::string& rel) { return (root / rel).string(); }
    ScratchDir scratch;
    // root is initialised from scratch and must stay declared after it.
    fs::path root = scratch.Path(), saved;
};

TEST_F(ProjectDialogsTest, NewProjectCreatesOpensAndRemembersTheProject) {
    NewProjectDialog dialog(*window);
    QLineEdit* name = dialog.NameBox();
    // Joining an empty name gives the root with a trailing separator. setText leaves the cursor at
    // the end, so the typed name completes the path.
    name->setText(ToQ(P("")));
    name->setFocus();
    QTest::keyClicks(name, "Creek_1 ");  // the underscore and the blank are refused
    EXPECT_EQ(name->text(), ToQ(P("Creek1")));
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    dialog.show();
    Settle();
    Snap(&dialog, "new-project-dialog");
    dialog.PressOk();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_TRUE(HasFlagFile(P("Creek1")));
    EXPECT_EQ(session.project.ProjectDir, P("Creek1"));
    // The home screen's first load gives the main window its project caption.
    EXPECT_EQ(window->windowTitle(), ToQ("KORVA Integrated Development Environment [ Project: " + P("Creek1") + " ] "));
    // With the project open and the home screen loaded, the main window's own File menu is hidden.
    EXPECT_FALSE(window->FileMenu()->menuAction()->isVisible());
    ASSERT_EQ(session.recentProjects.Entries().size(), 1u);
    EXPECT_EQ(window->Action("mnuRecentProject1")->text(), ToQ("&1 " + P("Creek1")));
    // The working directory follows the opened project, which is why the fixture saves and
    // restores it.
    EXPECT_EQ(fs::current_path(), fs::path(P("Creek1")));
}

TEST_F(ProjectDialogsTest, NewProjectRefusesNestedAndExistingDirectories) {
    ASSERT_TRUE(CreateProjectDirectory(P("Outer")));
    NewProjectDialog dialog(*window);
    dialog.NameBox()->setText(ToQ(P("Outer/Inner")));
    dialog.PressOk();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "New Project");
    EXPECT_EQ(fakes.messages.shown[0].text, "KORVA project directories cannot be nested!");
    // The selection covers the whole path below the root, "Outer/Inner" and not just "Inner", so
    // the next key typed replaces it.
    EXPECT_EQ(dialog.NameBox()->selectedText(), "Outer/Inner");
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    EXPECT_FALSE(fs::exists(P("Outer/Inner")));

    dialog.NameBox()->setText(ToQ(P("Outer")));
    dialog.PressOk();
    EXPECT_EQ(fakes.messages.shown.back().text, "Project directory already exists, please try another name.");
    EXPECT_EQ(dialog.NameBox()->selectedText(), "Outer");
}

TEST_F(ProjectDialogsTest, OpenProjectChecksTheFlagFileAndTheOpenProject) {
    fs::create_directories(P("Plain"));
    ASSERT_TRUE(CreateProjectDirectory(P("Dam")));
    OpenProjectDialog dialog(*window);
    dialog.SelectDirectory(ToQ(P("Plain")));
    // Choosing a folder enables OK whatever the folder holds; the flag file is looked for when OK
    // is pressed. A refusal then disables OK.
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    dialog.PressOk();
    EXPECT_EQ(fakes.messages.shown.back().text, "This is not a valid KORVA project directory!");
    EXPECT_FALSE(dialog.OkButton()->isEnabled());

    dialog.SelectDirectory(ToQ(P("Dam")));
    dialog.PressOk();
    EXPECT_EQ(session.project.ProjectDir, P("Dam"));
    EXPECT_EQ(window->windowTitle(), ToQ("KORVA Integrated Development Environment [ Project: " + P("Dam") + " ] "));

    OpenProjectDialog again(*window);
    again.SelectDirectory(ToQ(P("Dam")));
    again.PressOk();
    EXPECT_EQ(fakes.messages.shown.back().text, "This project is already open.");
}

TEST_F(ProjectDialogsTest, DeleteProjectAsksThenRemovesTheTreeAndTheRecentEntry) {
    ASSERT_TRUE(CreateProjectDirectory(P("Old")));
    // No project is opened here, so the entry is put in the recent list by hand and the menu
    // rebuilt to show it.
    session.recentProjects.Update(P("Old"));
    window->RefreshRecentMenu();
    DeleteProjectDialog dialog(*window);
    dialog.SelectDirectory(ToQ(P("Old")));
    fakes.messages.answers = {MessageAnswer::No};
    dialog.PressOk();
    EXPECT_TRUE(fs::exists(P("Old")));
    EXPECT_EQ(fakes.messages.shown.back().text, "Do you really want to remove the KORVA project " + P("Old") + " ?");

    fakes.messages.answers = {MessageAnswer::Yes};
    // The folder is chosen afresh for the second attempt, after the No.
    dialog.SelectDirectory(ToQ(P("Old")));
    dialog.PressOk();
    EXPECT_FALSE(fs::exists(P("Old")));
    EXPECT_TRUE(session.recentProjects.Entries().empty());
    EXPECT_FALSE(window->Action("mnuRecentProject0")->isVisible());

    fs::create_directories(P("Plain"));
    dialog.SelectDirectory(ToQ(P("Plain")));
    dialog.PressOk();
    // A folder without the flag file is refused and stays on disk. The wording differs from the
    // open dialog's message.
    EXPECT_EQ(fakes.messages.shown.back().text, "This is not a valid project directory!");
    EXPECT_TRUE(fs::exists(P("Plain")));
}

// Clicks one folder of the dialog's list, then moves on to another by typing its name, as a
// user who reaches a folder with the keyboard does.
void ClickThenType(ProjectDialogBase& dialog, const QString& clicked, const QString& typed) {
    // Leaves `typed` as the current folder after a click on `clicked`, so a dialog that remembered
    // the click would act on the wrong one. Both are full paths and must exist. A failed ASSERT
    // leaves this helper but not the test that called it.
    QTreeView* tree = dialog.Chooser()->Tree();
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->index(typed).isValid());
    // The model lists folders as it reads them: wait until the clicked one stays in view.
    QRect place;
    // Rows can shift while folders are still being read, and a click on an old position would hit
    // another row. Five equal positions in a row are needed: tops of 40, 40, 60 take the count
    // from 0 to 1 and back to 0. The limit of 200 rounds, at least 10 ms each, keeps the wait from
    // going on for ever.
    for (int still = 0, i = 0; still < 5 && i < 200; ++i) {
        tree->scrollTo(model->index(clicked));
        Settle();
        QTest::qWait(10);
        const QRect now = tree->visualRect(model->index(clicked));
        still = now == place ? still + 1 : 0;
        place = now;
    }
    // The viewport gets the click because visualRect gives its coordinates.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, place.center());
    ASSERT_EQ(dialog.Chooser()->CurrentDirectory(), clicked);
    // A search typed within the keyboard interval of the last one would go on from it.
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    // The tree's keyboard search matches the text of a row, so the last part of the path is typed
    // and not the whole path.
    QTest::keyClicks(tree, QFileInfo(typed).fileName());
    ASSERT_EQ(dialog.Chooser()->CurrentDirectory(), typed);
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
}

TEST_F(ProjectDialogsTest, OkActsOnTheFolderTheListShowsAsCurrentHoweverItWasReached) {
    fs::create_directories(P("Plain"));
    ASSERT_TRUE(CreateProjectDirectory(P("Keyed")));
    ASSERT_TRUE(CreateProjectDirectory(P("Other")));
    {
        // The inner block destroys this dialog before the delete dialog is shown.
        OpenProjectDialog dialog(*window);
        dialog.show();
        ClickThenType(dialog, ToQ(P("Plain")), ToQ(P("Keyed")));
        Snap(&dialog, "open-project-keyed");
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text;
        EXPECT_EQ(session.project.ProjectDir, P("Keyed"));
    }
    DeleteProjectDialog dialog(*window);
    dialog.show();
    // A click on a project and keys on to a plain folder: the folder is refused.
    ClickThenType(dialog, ToQ(P("Other")), ToQ(P("Plain")));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    // A count of one also shows that opening the project above raised no message.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown.back().text, "This is not a valid project directory!");
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    // A click on the plain folder and keys on to a project: the question names the project.
    fakes.messages.answers = {MessageAnswer::No};
    ClickThenType(dialog, ToQ(P("Plain")), ToQ(P("Other")));
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(fakes.messages.shown.back().text, "Do you really want to remove the KORVA project " + P("Other") + " ?");
    EXPECT_TRUE(fs::exists(P("Other")));
}

// After a deletion nothing is chosen: OK waits for the user to pick a folder again, and the
// list shows the folder that held the deleted project, not the one beside it.
TEST_F(ProjectDialogsTest, AfterADeletionOkWaitsForTheNextChoice) {
    ASSERT_TRUE(CreateProjectDirectory(P("Old")));
    ASSERT_TRUE(CreateProjectDirectory(P("Next")));
    DeleteProjectDialog dialog(*window);
    dialog.show();
    // "Next" is clicked first so that it is a likely folder for the list to fall back to once
    // "Old" is gone.
    ClickThenType(dialog, ToQ(P("Next")), ToQ(P("Old")));
    fakes.messages.answers = {MessageAnswer::Yes};
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    ASSERT_FALSE(fs::exists(P("Old")));
    // The list drops the deleted folder as it notices it is gone.
    auto* model = qobject_cast<QFileSystemModel*>(dialog.Chooser()->Tree()->model());
    // The model learns of the deletion from the file system some time later, so the test polls,
    // for 100 rounds of at least 20 ms.
    for (int i = 0; i < 100 && model->index(ToQ(P("Old"))).isValid(); ++i) {
        Settle();
        QTest::qWait(20);
    }
    Settle();
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    // The dialog as a whole must be usable again; it is OK alone that waits.
    EXPECT_TRUE(dialog.isEnabled());
    // The list has a current folder, the root, yet OK stays disabled: being current after a
    // deletion doesn't count as a choice.
    EXPECT_EQ(dialog.Chooser()->CurrentDirectory(), ToQ(root.string()));
    // The count is taken first so that the click on the disabled button can be shown to raise no
    // further question.
    const std::size_t shown = fakes.messages.shown.size();
    QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
    EXPECT_EQ(fakes.messages.shown.size(), shown);
    EXPECT_TRUE(fs::exists(P("Next")));
    // A folder chosen again offers OK for the next deletion.
    dialog.SelectDirectory(ToQ(P("Next")));
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
}

TEST_F(ProjectDialogsTest, TheRecentListComesFromTheSettingsAndOpensItsProjects) {
    ASSERT_TRUE(CreateProjectDirectory(P("A")));
    // The settings must be filled before the second window is built, as its menu is checked
    // straight after construction. The fixture's own window already exists by then.
    fakes.settings.Set("ProjectHistory", "n", "2");
    fakes.settings.Set("ProjectHistory", "Project1", P("A"));
    fakes.settings.Set("ProjectHistory", "Project2", P("Gone"));
    MainWindow second(session, progress);
    EXPECT_EQ(second.Action("mnuRecentProject1")->text(), ToQ("&1 " + P("A")));
    // A project whose folder doesn't exist is still listed; it is refused when the entry is
    // triggered.
    EXPECT_TRUE(second.Action("mnuRecentProject2")->isVisible());
    second.Action("mnuRecentProject2")->trigger();
    EXPECT_EQ(fakes.messages.shown.back().text, "This is not a valid KORVA project directory!");
    second.Action("mnuRecentProject1")->trigger();
    EXPECT_EQ(session.project.ProjectDir, P("A"));
    second.SaveRecentProjects();
    EXPECT_EQ(fakes.settings.Get("ProjectHistory", "Project1", ""), P("A"));
    // The refused entry was not dropped: both projects are still counted when the list is saved.
    EXPECT_EQ(fakes.settings.Get("ProjectHistory", "n", ""), "2");
}

}  // namespace
}  // namespace korva::test
