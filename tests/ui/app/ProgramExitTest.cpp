// Every way out of the program ends it: the main window's close box and File > Exit, with and
// without unsaved changes, each answer to the questions on the way, after a session that left
// other windows open or hidden. The program's event loop runs as it does in the program; a
// path that ends it returns from the loop, one that keeps the program leaves it running until
// the test looks.
#include <QPushButton>
#include <QTimer>

#include "files/FileIo.h"
#include "platform/HelpViewer.h"
#include "plots/PlotWindows.h"
#include "services/FindDialog.h"
#include "services/TextViewer.h"
#include "support/ScratchDir.h"
#include "support/UiFixture.h"

namespace korva::test {
namespace {

// What the event loop did: ended by the program, or still running when the test looked.
enum class Loop { Ended, Running };

class ProgramExit : public UiFixture {
protected:
    ProgramExit() {
        ConnectProgramEnd(*window);
        control = dir.File("plan.KCF");
    }
    ~ProgramExit() override {
        // A window the program kept goes with the fixture.
        fakes.messages.answers = {MessageAnswer::No, MessageAnswer::Yes};
        session.project.DataChanged = false;
    }

    // Runs the program's event loop, closing the main window as `close` does once the loop
    // runs; the loop ends by itself or is looked at after a while.
    Loop RunAndClose(const std::function<void()>& close) {
        QTimer::singleShot(0, window.get(), close);
        bool looked = false;
        QTimer watch;
        watch.setSingleShot(true);
        QObject::connect(&watch, &QTimer::timeout, [&looked] {
            looked = true;
            QCoreApplication::exit(7);
        });
        watch.start(1500);
        const int code = QApplication::exec();
        watch.stop();
        if (looked) return Loop::Running;
        EXPECT_EQ(code, 0);
        return Loop::Ended;
    }
    void CloseBox() { window->close(); }
    void MenuExit() { window->Action("mnuExit")->trigger(); }

    // The session of the stuck exit: a text viewer whose Find was cancelled (hidden).
    void UseTheViewerAndItsFind() {
        const std::string listing = dir.File("plan.out");
        WriteFileAtomic(listing, "1 LISTING\r\n * WARNING one\r\n");
        TextViewer& viewer = OpenTextViewer(*window, listing);
        viewer.ShowFind();
        Settle();
        viewer.Find()->findChild<QPushButton*>("cmdCancel")->click();
        Settle();
        ASSERT_FALSE(viewer.Find()->isVisible());
    }

    ScratchDir dir;
    std::string control;
};

TEST_F(ProgramExit, EveryWayOutEndsTheProgramAndEveryWayBackKeepsIt) {
    struct Case {
        const char* path;
        bool menu;
        bool changed;
        std::vector<MessageAnswer> answers;
        std::vector<std::string> saveAs;
        Loop expected;
    };
    using A = MessageAnswer;
    const std::vector<Case> cases = {
        {"close box, answered No", false, false, {A::No}, {}, Loop::Running},
        {"close box, answered Yes", false, false, {A::Yes}, {}, Loop::Ended},
        {"menu Exit without changes", true, false, {}, {}, Loop::Ended},
        {"menu Exit, changes, Cancel", true, true, {A::Cancel}, {}, Loop::Running},
        {"menu Exit, changes, No", true, true, {A::No}, {}, Loop::Ended},
        {"menu Exit, changes, Yes, save cancelled", true, true, {A::Yes}, {""}, Loop::Running},
        {"menu Exit, changes, Yes, saved", true, true, {A::Yes}, {"plan.KCF"}, Loop::Ended},
        {"close box, changes, Cancel", false, true, {A::Cancel}, {}, Loop::Running},
        {"close box, changes, No", false, true, {A::No}, {}, Loop::Ended},
        {"close box, changes, Yes, saved", false, true, {A::Yes}, {"plan.KCF"}, Loop::Ended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        window = std::make_unique<MainWindow>(session, progress);
        ConnectProgramEnd(*window);
        window->show();
        Settle();
        session.project.DataChanged = c.changed;
        fakes.messages.answers.assign(c.answers.begin(), c.answers.end());
        fakes.files.answers.clear();
        for (const std::string& name : c.saveAs) fakes.files.answers.push_back(name.empty() ? "" : dir.File(name));
        const Loop loop = RunAndClose([this, menu = c.menu] { menu ? MenuExit() : CloseBox(); });
        EXPECT_EQ(loop, c.expected);
        EXPECT_EQ(window->isVisible(), c.expected == Loop::Running);
    }
}

TEST_F(ProgramExit, TheSessionOfTheStuckExitEndsAfterSavingOverTheFile) {
    // An earlier exit answered Cancel, a Find dialog cancelled and so hidden, the result
    // graphs and the help window used: answering Yes and saving over the file ends it.
    WriteFileAtomic(control, "old\r\n");
    UseTheViewerAndItsFind();
    QtHelpService help(KORVA_INSTALL_DIR);
    help.ShowTopic("html\\korv1ylv.htm");
    ASSERT_TRUE(help.Viewer()->isVisible());
    session.project.DataChanged = true;
    fakes.messages.answers = {MessageAnswer::Cancel};
    EXPECT_EQ(RunAndClose([this] { CloseBox(); }), Loop::Running);
    fakes.messages.answers = {MessageAnswer::Yes};
    fakes.files.answers = {control};
    EXPECT_EQ(RunAndClose([this] { CloseBox(); }), Loop::Ended);
    EXPECT_FALSE(window->isVisible());
    EXPECT_NE(ReadFileBytes(control).value_or("old\r\n"), "old\r\n");  // saved over
}

}  // namespace
}  // namespace korva::test
