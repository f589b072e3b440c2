/*
 * Exercises the check and build commands on a scratch project whose message boxes, file dialogs
 * and processes are fakes, then the rules that name programs and output files. A test queues
 * answers, installs a process function that plays the checker or simulator, and calls the command.
 * It then reads back the outcome, the messages shown, the recorded process requests and the files
 * on disk. Messages and requests pile up within a test, so an index or count covers earlier calls
 * too unless the list was cleared.
 */
#include <gtest/gtest.h>

#include "core/runs/RunsTestSupport.h"
#include "runs/RunCommands.h"
#include "runs/RunPrograms.h"

namespace korva {
namespace {

using test::Crlf;

// The base fixture has already created the project directory when this constructor runs, so
// plan.KCF can be written there and made the open file.
class CheckFileTest : public test::ProjectTest {
protected:
    CheckFileTest() {
        Write("proj/plan.KCF", "KORVA     01/01/2005\r\nENDJOB\r\n");
        session.project.CurrentControlFile = In("plan.KCF");
    }
    // A checker that writes the given message file (or none) and says something.
    void CheckerWrites(const std::string* text) {
        // The lambda keeps the pointer, not the text, so the string must outlive every check that
        // uses it. The fixture's own strings do. The path comes from the second argument, so the
        // command decides where the messages land.
        fakes.processes.run = [text](const ProcessRequest& r) {
            if (text) std::ofstream(r.arguments.at(1), std::ios::binary) << *text;
            return ProcessOutcome{true, 0, "File does not exist -- Exiting Program\n"};
        };
    }
    // The use of at() makes a missing message throw instead of reading past the end of the list.
    std::string Shown(std::size_t k) { return fakes.messages.shown.at(k).text; }
    // The first line is the count and one row follows for each message. With the 3001 row the
    // check goes straight to the error table, while the rows in the next string lead to a question
    // first.
    std::string errors = Crlf({"    2", "      3001         2         4", "      2010         2         4"});
    std::string warnings = Crlf({"    2", "      2010         2         4", "      2011         2         4"});
    std::string none = Crlf({"    0"});
};

TEST_F(CheckFileTest, TheCheckerRunsOnTheOpenFileWithItsMessageFileNamed) {
    CheckerWrites(&errors);
    EXPECT_EQ(CheckFile(session, nullptr), CheckOutcome::ErrorTable);
    ASSERT_EQ(fakes.processes.requests.size(), 1u);
    const ProcessRequest& r = fakes.processes.requests[0];
    EXPECT_EQ(r.program, session.runs.CheckerProgram);
    EXPECT_EQ(r.arguments, (std::vector<std::string>{In("plan.KCF"), In("plan.err")}));
    EXPECT_EQ(r.workingDirectory, project);
    EXPECT_TRUE(fakes.messages.shown.empty());
    // The table command works from the message file the check just left: two rows after the count
    // give two table rows.
    EXPECT_EQ(ErrorTableCommand(session), ErrorTableOutcome::Show);
    EXPECT_EQ(session.runs.errorTable.rows.size(), 2u);
}

TEST_F(CheckFileTest, OutcomesByTheMessagesFound) {
    CheckerWrites(&none);
    EXPECT_EQ(CheckFile(session, nullptr), CheckOutcome::Home);
    EXPECT_EQ(Shown(0), "No Errors Found");
    EXPECT_EQ(fakes.messages.shown[0].title, "Integrity Check");

    CheckerWrites(&warnings);
    // One answer is used per question. No ends at Home and Yes opens the table, with the same two
    // warnings both times.
    fakes.messages.answers = {MessageAnswer::No, MessageAnswer::Yes};
    EXPECT_EQ(CheckFile(session, nullptr), CheckOutcome::Home);
    EXPECT_EQ(Shown(1), "Integrity check generated 2 warning(s). View warnings?");
    EXPECT_EQ(fakes.messages.shown[1].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(CheckFile(session, nullptr), CheckOutcome::ErrorTable);
}

TEST_F(CheckFileTest, TheCheckerNeverWritesThroughALinkedMessageFile) {
    Write("outside.err", "theirs");
    // Opening a link for writing would change its target. The text "theirs" therefore survives
    // only if the command removes the link before the checker starts, and the checker then creates
    // a regular file in its place.
    std::filesystem::create_symlink(P("outside.err"), In("plan.err"));
    CheckerWrites(&none);
    EXPECT_EQ(CheckFile(session, nullptr), CheckOutcome::Home);
    EXPECT_EQ(Read("outside.err"), "theirs");
    EXPECT_FALSE(std::filesystem::is_symlink(In("plan.err")));
    EXPECT_EQ(Read("proj/plan.err"), none);
}

TEST_F(CheckFileTest, AnOldMessageFileIsDeletedAndTheCheckersConsoleShown) {
    // The command names the file plan.err, so on a case-sensitive file system deleting that exact
    // name would leave this one behind. Its two rows could then be taken for the result of a check
    // that wrote nothing.
    Write("proj/plan.ERR", errors);  // from an earlier check, in another case
    CheckerWrites(nullptr);
    EXPECT_EQ(CheckFile(session, nullptr), CheckOutcome::Home);
    EXPECT_FALSE(Exists("proj/plan.ERR"));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    // A find result of 0 means the message starts with this text. The checker's console output
    // must follow somewhere in the same message.
    EXPECT_EQ(Shown(0).rfind("Unable to read error check file", 0), 0u);
    EXPECT_NE(Shown(0).find("File does not exist -- Exiting Program"), std::string::npos);

    fakes.messages.shown.clear();
    fakes.processes.run = [](const ProcessRequest&) { return ProcessOutcome{}; };  // not started
    EXPECT_EQ(CheckFile(session, nullptr), CheckOutcome::Home);
    EXPECT_NE(Shown(0).find("could not be started"), std::string::npos);
}

TEST_F(CheckFileTest, TheSaveQuestionAndFilesThatCannotBeChecked) {
    CheckerWrites(&none);
    session.project.DataChanged = true;
    int saves = 0;
    // Cancel must stop before both the save and the checker. The totals after the second call
    // prove it: one save and one process request over two calls.
    fakes.messages.answers = {MessageAnswer::Cancel};
    EXPECT_EQ(CheckFile(session, [&] { ++saves; }), CheckOutcome::Stopped);
    EXPECT_EQ(Shown(0), "Do you want to save changes to the current file before checking integrity?");
    fakes.messages.answers = {MessageAnswer::Yes};
    EXPECT_EQ(CheckFile(session, [&] { ++saves; }), CheckOutcome::Home);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(fakes.processes.requests.size(), 1u);

    // The callback merely counts and leaves the flag set, so the test clears it to keep the save
    // question out of the next checks.
    session.project.DataChanged = false;
    fakes.messages.shown.clear();
    session.project.CurrentControlFile.clear();
    EXPECT_EQ(CheckFile(session, nullptr), CheckOutcome::Stopped);
    EXPECT_EQ(Shown(0), "File must be opened before checking.");
    EXPECT_EQ(fakes.messages.shown[0].title, "Check File Error");
    EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Critical);
    // A name made of blanks counts as no open file for both commands.
    session.project.CurrentControlFile = "   ";
    EXPECT_EQ(ErrorTableCommand(session), ErrorTableOutcome::Nothing);
    EXPECT_EQ(CheckFile(session, nullptr), CheckOutcome::Stopped);
    // This file exists and has the right name but lies outside the project. The request count is
    // still 1 from the earlier Yes, so no refused check started a process.
    Write("elsewhere/plan.KCF", "KORVA\r\n");
    session.project.CurrentControlFile = P("elsewhere/plan.KCF");
    EXPECT_EQ(CheckFile(session, nullptr), CheckOutcome::Stopped);
    EXPECT_EQ(fakes.processes.requests.size(), 1u);
}

TEST_F(CheckFileTest, BuildFileWithNoFileOpenBuildsAChosenOne) {
    session.project.CurrentControlFile.clear();
    fakes.messages.answers = {MessageAnswer::No};
    EXPECT_FALSE(BuildFileCommand(session, nullptr));
    EXPECT_EQ(Shown(0), "No file is opened or created, choose a file to build?");
    fakes.messages.answers = {MessageAnswer::Yes};
    fakes.files.answers = {In("plan.KCF")};
    // Replaces the process function with one that writes the run's outputs beside the control file
    // it is given.
    SimulateWith({1});
    EXPECT_TRUE(BuildFileCommand(session, nullptr));
    ASSERT_EQ(fakes.files.requests.size(), 1u);
    EXPECT_EQ(fakes.files.requests[0].title, "Build File");
    EXPECT_EQ(fakes.files.requests[0].folder, project);
    EXPECT_EQ(fakes.processes.requests.size(), 1u);
    // Building a chosen file does not make it the open one.
    EXPECT_EQ(session.project.CurrentControlFile, "");
}

// Environment variables belong to the whole process. They are cleared first so that values from
// the calling shell cannot decide the result, and again at the end for later tests.
TEST(RunPrograms, TheEnvironmentNamesTheInstallFolderAndTheSimulator) {
    ::unsetenv("KORVA_INSTALL_DIR");
    ::unsetenv("KORVA_SIMULATOR");
    RunPrograms p = ChooseRunPrograms("/opt/korva");
    EXPECT_EQ(p.installDir, "/opt/korva");
    EXPECT_EQ(p.simulator, "/opt/korva/Torvex");
    EXPECT_EQ(p.checker, "/opt/korva/Vetra");
    ::setenv("KORVA_INSTALL_DIR", "/data/korva", 1);
    ::setenv("KORVA_SIMULATOR", "/usr/local/bin/sim", 1);
    p = ChooseRunPrograms("/opt/korva");
    EXPECT_EQ(p.installDir, "/data/korva");
    EXPECT_EQ(p.simulator, "/usr/local/bin/sim");
    // The checker stays in the folder passed in, even when the install folder is moved by its
    // variable.
    EXPECT_EQ(p.checker, "/opt/korva/Vetra");
    ::unsetenv("KORVA_INSTALL_DIR");
    ::unsetenv("KORVA_SIMULATOR");
}

class RunPathsTest : public test::ProjectTest {};

TEST_F(RunPathsTest, OneRuleNamesEveryOutput) {
    EXPECT_EQ(RunOutputPath("/p/plan.KCF", "out"), "/p/plan.out");
    EXPECT_EQ(RunOutputPath("/p/plan.kcfx", "dis"), "/p/plan.dis");
    EXPECT_EQ(RunOutputPath("/p/plan.k", "err"), "/p/plan.err");
    // The dot in the folder name must not be taken for an extension: the file name has none, so
    // the new one is appended.
    EXPECT_EQ(RunOutputPath("/p.v2/plan", "out"), "/p.v2/plan.out");
    EXPECT_EQ(RunOutputFolder("/p/dam1/a.kcf"), "/p/dam1/a");
    // Numbers are padded to three digits, so 7 becomes 007. The recognisers below want three
    // digits as well: O01 is refused for having two, and Hello for having letters there.
    EXPECT_EQ(ElementListingName(7), "O007.TOU");
    EXPECT_EQ(ElementHydrographName(100), "H100.PHY");
    EXPECT_TRUE(IsElementHydrographName("h012.phy"));
    EXPECT_FALSE(IsElementHydrographName("Hello.PHY"));
    EXPECT_FALSE(IsElementListingName("O01.TOU"));
    Write("proj/plan.OUT", "x");
    // The search ignores case but returns the name as it stands on disk, plan.OUT.
    EXPECT_EQ(FindRunOutput(In("plan.kcf"), "out"), In("plan.OUT"));
}

TEST_F(RunPathsTest, OnlyAFileDirectlyInTheProjectCanBeCheckedOrBuilt) {
    Write("proj/plan.kcf", "x");
    Write("proj/sub/plan.kcf", "x");
    Write("proj2/plan.kcf", "x");
    Write("proj/.kcf", "x");
    EXPECT_TRUE(ControlFileInProject(project, In("plan.kcf")));
    EXPECT_TRUE(ControlFileInProject(project + "/", In("plan.kcf")));
    EXPECT_FALSE(ControlFileInProject(project, In("sub/plan.kcf")));
    EXPECT_FALSE(ControlFileInProject(project, P("proj2/plan.kcf")));  // shares the text of the name
    // The file exists, yet it has nothing before its extension and so is refused.
    EXPECT_FALSE(ControlFileInProject(project, In(".kcf")));
    EXPECT_FALSE(ControlFileInProject(project, In("missing.kcf")));
    std::filesystem::create_directory_symlink(project, P("link"));
    // The link's path shares no text with the project's, so the folders must be compared by what
    // they refer to.
    EXPECT_TRUE(ControlFileInProject(project, P("link/plan.kcf")));
}

}  // namespace
}  // namespace korva
