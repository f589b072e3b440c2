/*
 * Checks the main window's menus, its ways of closing, the help service and the centring of forms.
 * Window tests trigger menu actions or close the window, then read what the fakes recorded;
 * answers to questions must be queued before the step that asks them. The help service tests build
 * the real service instead, because the window's requests end in a fake.
 */
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/HelpViewer.h"
#include "support/UiFixture.h"

namespace korva::test {
namespace {

using MainWindowTest = UiFixture;

// Separators become "-", so one list comparison covers captions, order and grouping. With
// visibleOnly set, hidden items drop out.
QStringList Captions(QMenu* menu, bool visibleOnly) {
    QStringList out;
    for (QAction* a : menu->actions())
        if (!visibleOnly || a->isVisible()) out << (a->isSeparator() ? "-" : a->text());
    return out;
}

TEST_F(MainWindowTest, OffersFileAndHelpWhileNoProjectIsOpen) {
    EXPECT_EQ(window->windowTitle(), "KORVA Integrated Development Environment");
    EXPECT_EQ(Captions(window->FileMenu(), true),
              QStringList({"&New Project", "&Open Project", "&Delete Project", "-", "E&xit"}));
    EXPECT_EQ(Captions(window->HelpMenu(), true),
              QStringList({"&Contents", "&Search", "-", "&About KORVA IDE", "&Release Notes"}));
    // With no recent projects the entry is disabled, and the visible captions above don't include
    // it.
    EXPECT_FALSE(window->Action("mnuRecentProject1")->isEnabled());
    Snap(window.get(), "main-window");
    // popup returns at once, where exec would block until the menu closed; the test can then take
    // its picture and hide the menu.
    window->FileMenu()->popup(window->mapToGlobal(QPoint(0, 20)));
    Settle();
    Snap(window->FileMenu(), "main-window-file-menu");
    window->FileMenu()->hide();
    window->HelpMenu()->popup(window->mapToGlobal(QPoint(40, 20)));
    Settle();
    Snap(window->HelpMenu(), "main-window-help-menu");
    window->HelpMenu()->hide();
}

TEST_F(MainWindowTest, HelpMenusOpenTheirTopics) {
    window->Action("mnuContents")->trigger();
    window->Action("mnuSearch")->trigger();
    // Whole lists are compared, so an extra request of either kind fails as well.
    EXPECT_EQ(fakes.help.topics, std::vector<std::string>{"html/korv3mnn.htm"});
    EXPECT_EQ(fakes.help.contents, std::vector<std::string>{""});
}

TEST_F(MainWindowTest, AboutTextStartsWithTheProductLines) {
    QStringList lines = MainWindow::AboutText().split('\n');
    // The leading blanks, 26 here and 42 on the next line, are part of the text itself.
    EXPECT_EQ(lines[0], QString(26, ' ') + "KORVA Integrated Development Environment");
    EXPECT_EQ(lines[1], QString(42, ' ') + "(Version 2005.1.11)");
    EXPECT_EQ(lines[2], "");
}

TEST_F(MainWindowTest, TheCloseBoxAlwaysAsksAndNoKeepsEverything) {
    fakes.messages.answers = {MessageAnswer::No};
    // close() returns false when the window refuses the close event. No change is pending here,
    // yet the question still comes.
    EXPECT_FALSE(window->close());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Do you really want to exit from this application?");
    EXPECT_EQ(fakes.messages.shown[0].title, "KORVA Integrated Development Environment");
    EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::YesNo);
    // After a No the unloading flag must be down, as the program goes on; the same window can then
    // be closed with Yes.
    EXPECT_FALSE(session.project.UnloadingForms);

    fakes.messages.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowTest, FileExitAsksOnlyAfterAChange) {
    window->Action("mnuExit")->trigger();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MainWindowTest, UnsavedChangesAreOfferedForSavingBeforeTheProgramEnds) {
    session.project.DataChanged = true;
    fakes.messages.answers = {MessageAnswer::Cancel};
    window->Action("mnuExit")->trigger();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Do you want to save changes to the current file before exiting?");
    EXPECT_EQ(fakes.messages.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(session.project.UnloadingForms);

    // Yes with a cancelled save dialog keeps the program open; No leaves the changes.
    fakes.messages.answers = {MessageAnswer::Yes};
    // No file name is queued, which stands for the cancelled save dialog.
    EXPECT_FALSE(window->close());
    fakes.messages.answers = {MessageAnswer::No};
    EXPECT_TRUE(window->close());
    // One message for each of the three attempts: with changes pending, the close box asks the
    // save question in place of its own.
    EXPECT_EQ(fakes.messages.shown.size(), 3u);
}

TEST_F(MainWindowTest, ReleaseNotesOpenTheNotesBesideTheProgram) {
    window->Action("mnuReleaseNotes")->trigger();
    EXPECT_EQ(fakes.help.documents, std::vector<std::string>{std::string(KORVA_INSTALL_DIR) + "/ReleaseNotes.txt"});
}

TEST(HelpService, WithoutADesktopViewerTheNotesShowInTheHelpWindow) {
    // The offscreen platform has no viewer of its own for files.
    QtHelpService help(KORVA_INSTALL_DIR);
    help.ShowDocument(std::string(KORVA_INSTALL_DIR) + "/ReleaseNotes.txt");
    ASSERT_NE(help.Viewer(), nullptr);
    EXPECT_TRUE(help.Viewer()->isVisible());
    EXPECT_TRUE(help.Viewer()->Browser()->toPlainText().startsWith("KORVA Integrated Development Environment"));
    help.Viewer()->close();
}

TEST(HelpService, AMissingTopicShowsTheIndex) {
    QtHelpService help(KORVA_INSTALL_DIR);
    // An unknown topic maps to the index page, while an existing one keeps its own path.
    EXPECT_TRUE(QString::fromStdString(help.PageFor("html/no-such-topic.htm")).endsWith("help/index.htm"));
    EXPECT_TRUE(QString::fromStdString(help.PageFor("html/korv4ilq.htm")).endsWith("help/html/korv4ilq.htm"));
    // A topic written with a backslash must reach the same page as one with a forward slash.
    help.ShowTopic("html\\korv4ilq.htm");
    ASSERT_NE(help.Viewer(), nullptr);
    EXPECT_TRUE(help.Viewer()->CurrentPage().endsWith("html/korv4ilq.htm"));
    help.Viewer()->close();
}

}  // namespace
}  // namespace korva::test

#include "app/FormPlacement.h"

namespace korva::test {
namespace {

// Each axis is handled by itself. A width of 600 in 1000 leaves (1000 - 600) / 2 = 200 on the
// left; a width of 1200 would give -100, so the position stays at 0 while the height is still
// centred.
TEST(FormPlacement, CentresAndStartsAtTheEdgeWhenTooLarge) {
    EXPECT_EQ(CenteredPosition(QRect(0, 0, 1000, 800), QSize(600, 400)), QPoint(200, 200));
    EXPECT_EQ(CenteredPosition(QRect(0, 0, 1000, 800), QSize(1200, 900)), QPoint(0, 0));
    EXPECT_EQ(CenteredPosition(QRect(0, 0, 1000, 800), QSize(1200, 400)), QPoint(0, 200));
}

}  // namespace
}  // namespace korva::test
