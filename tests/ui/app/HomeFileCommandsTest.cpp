// The home screen's New File, Open File and Save As on files as users bring them: what the
// schematic and the GoTo menu show afterwards, and what the save writes.
#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/HomeScreen.h"
#include "app/Projects.h"
#include "files/FileIo.h"
#include "network/SchematicWindow.h"
#include "screens/GridCellEditor.h"
#include "screens/structure/StructureTableView.h"
#include "support/ScratchDir.h"
#include "support/UiFixture.h"

namespace fs = std::filesystem;

namespace korva::test {
namespace {

// The example project's control file, with CR LF line ends.
std::string ExampleBytes() {
    return ReadFileBytes(std::string(KORVA_INSTALL_DIR) + "/Example/Example.KCF").value_or("");
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

class HomeFileCommandsTest : public UiFixture {
protected:
    HomeFileCommandsTest() {
        saved = fs::current_path();
        EXPECT_TRUE(CreateProjectDirectory(project));
        window->OpenProjectFromDialog(project);
        home = window->Home();
    }
    ~HomeFileCommandsTest() override { fs::current_path(saved); }

    // Writes the bytes into the project and opens them as Open File does.
    bool OpenFile(const std::string& name, const std::string& bytes) {
        const std::string path = project + "/" + name;
        if (!WriteFileAtomic(path, bytes)) return false;
        fakes.files.answers = {path};
        home->OpenFile();
        Settle();
        return session.project.CurrentControlFile == path;
    }

    // Saves under a new name through Save As and returns the bytes written.
    std::string SaveAs(const std::string& name) {
        fakes.files.answers = {project + "/" + name};
        home->SaveAs();
        return ReadFileBytes(project + "/" + name).value_or("");
    }

    // The captions of the items the home screen's GoTo menu shows.
    QStringList GoToItems() {
        home->RefreshGoToMenu();
        QStringList shown;
        for (int i = 2; i <= kHighestScreenItem; ++i) {
            QAction* item = home->Action(QString("mnuInput%1").arg(i));
            if (item && item->isVisible()) shown << item->text();
        }
        return shown;
    }

    // Kind letters of the elements by slot, as the schematic draws them.
    std::string Kinds() {
        std::string kinds;
        for (int slot = 1; slot <= kMaxElements; ++slot)
            if (session.network.IsLive(slot)) kinds += "?SWRJ"[BaseKind(session.network.Node(slot).kind)];
        return kinds;
    }

    ScratchDir scratch;
    std::string project = scratch.File("Dams");
    fs::path saved;
    HomeScreen* home = nullptr;
};

TEST_F(HomeFileCommandsTest, NewAndOpenFileOfferTheSchematicInTheGoToMenuBeforeItIsShown) {
    ASSERT_NE(home, nullptr);
    home->NewFile();
    EXPECT_FALSE(window->Schematic()->SubWindow()->isVisible());
    EXPECT_TRUE(GoToItems().contains("Watershed Schematic")) << GoToItems().join(", ").toStdString();

    ASSERT_TRUE(OpenFile("Example.KCF", ExampleBytes()));
    EXPECT_FALSE(window->Schematic()->SubWindow()->isVisible());
    EXPECT_TRUE(GoToItems().contains("Watershed Schematic")) << GoToItems().join(", ").toStdString();
    // The item leads to the schematic.
    home->GoTo(kSchematicItem);
    Settle();
    EXPECT_TRUE(window->Schematic()->SubWindow()->isVisible());
}

// A new file's schematic starts empty, after a file with elements too; its first Add makes the
// outlet.
TEST_F(HomeFileCommandsTest, NewFileShowsAnEmptySchematicWhoseFirstAddMakesTheOutlet) {
    ASSERT_TRUE(OpenFile("Example.KCF", ExampleBytes()));
    ASSERT_EQ(Kinds().size(), 6u);
    home->NewFile();
    home->GoTo(kSchematicItem);
    Settle();
    ASSERT_TRUE(window->Schematic()->SubWindow()->isVisible());
    EXPECT_EQ(Kinds(), "");
    EXPECT_EQ(session.network.NumImages, 0);
    window->Schematic()->Action("mnuAddStructure")->trigger();
    Settle();
    EXPECT_EQ(Kinds(), "S");
    EXPECT_EQ(session.network.CurrIndex, session.network.RootIndex);
}

// A lone CR ends a line as CR LF and LF do: the file opens whole, with no message, and saves
// back as the same file with CR LF.
TEST_F(HomeFileCommandsTest, AFileWithCarriageReturnsAloneOpensAndSavesAsWithCrLf) {
    const std::string example = ExampleBytes();
    ASSERT_FALSE(example.empty());
    ASSERT_TRUE(OpenFile("Example.KCF", example));
    const std::string kinds = Kinds();
    ASSERT_EQ(kinds.size(), 6u);

    fakes.messages.shown.clear();
    ASSERT_TRUE(OpenFile("Older.KCF", Replaced(example, "\r\n", "\r")));
    EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text;
    EXPECT_EQ(home->windowTitle(), "KORVA Input Interface ( Older.KCF )");
    EXPECT_EQ(Kinds(), kinds);
    EXPECT_EQ(SaveAs("Saved.KCF"), example);
}

// A "/*/" line that names another kind than the block's own records does not change the
// element: the subwatershed stays one, is saved with its records and counts in the header's
// drainage area.
TEST_F(HomeFileCommandsTest, AKindMarkThatContradictsTheBlockLeavesItsKind) {
    const std::string wsdata = "WSDATA    1A1W31    78        1.5       0.75                0.0\r\n";
    const std::string example = ExampleBytes();
    ASSERT_NE(example.find(wsdata), std::string::npos);
    const std::string marked = Replaced(example, wsdata, wsdata + "/*/ RCH\r\n");
    ASSERT_TRUE(OpenFile("Marked.KCF", marked));
    EXPECT_EQ(Kinds(), "SRJWWW");
    home->GoTo(kSchematicItem);
    Settle();
    Snap(window.get(), "kind-mark-schematic");
    EXPECT_EQ(SaveAs("Saved.KCF"), marked);
    EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text;
}

// A structure's table and its valley floor typed with real keys, then No to the store question
// that names the floor (no auxiliary-spillway analysis stores it): the structure is as it was,
// and Open File has no change to ask about.
TEST_F(HomeFileCommandsTest, NoToTheStoreQuestionLeavesNoChangeForOpenFileToAskAbout) {
    const std::string walk =
        ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/structure/walk_B.KCF").value_or("");
    ASSERT_TRUE(OpenFile("Walk.KCF", walk));
    home->GoTo(kSchematicItem);
    Settle();
    const int dam = session.network.RootIndex;
    const std::string before = session.elements.ElementText[static_cast<std::size_t>(dam)];
    session.network.Select(dam);
    window->Schematic()->EditElement();
    Settle();
    ASSERT_TRUE(host().TryShowScreen("STRfrmStructureTable"));
    Settle();
    GridCellEditor* table =
        static_cast<StructureTableView*>(host().ViewOf("STRfrmStructureTable"))->Table();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Backspace);
    Settle();
    ASSERT_TRUE(session.project.DataChanged);
    ASSERT_TRUE(host().TryShowScreen("STRfrmValleyElev"));
    Settle();
    QWidget* floor = host().ViewOf("STRfrmValleyElev")->Widget("txtElevation");
    floor->setFocus();
    Type(floor, "995");
    Snap(window.get(), "valley-floor-typed-without-analysis");
    fakes.messages.shown.clear();
    fakes.messages.answers = {MessageAnswer::No};
    auto* schematic =
        qobject_cast<QAbstractButton*>(host().ViewOf("STRfrmValleyElev")->Widget("cmdHome"));
    ASSERT_NE(schematic, nullptr);
    schematic->click();
    Settle();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Store Element");
    EXPECT_NE(fakes.messages.shown[0].text.find("Elevation of Valley Floor, Feet: 995"),
              std::string::npos);
    EXPECT_EQ(session.elements.ElementText[static_cast<std::size_t>(dam)], before);

    fakes.messages.shown.clear();
    fakes.messages.answers = {MessageAnswer::No};
    ASSERT_TRUE(OpenFile("Example.KCF", ExampleBytes()));
    for (const ShownMessage& m : fakes.messages.shown)
        ADD_FAILURE() << m.title << ": " << m.text;
}

// A file without a run type (its header ends at column 70): SINGLE EVENT chosen after a
// subwatershed is added stays chosen through Undo, which takes back only the subwatershed, and
// the save writes run type I8.
TEST_F(HomeFileCommandsTest, UndoKeepsTheSingleEventChosenAfterTheAdd) {
    const std::string example = ExampleBytes();
    const std::size_t headerEnd = example.find("\r\n");
    ASSERT_EQ(headerEnd, 72u);
    const std::string noRunType = example.substr(0, 70) + example.substr(headerEnd);
    ASSERT_TRUE(OpenFile("NoRunType.KCF", noRunType));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Invalid KORVA Record...Run Type not specified in columns 71-72.");
    const std::string kinds = Kinds();
    home->GoTo(kSchematicItem);
    Settle();
    SchematicWindow& schematic = *window->Schematic();
    schematic.Action("mnuAddSubWatershed")->trigger();
    Settle();
    ASSERT_EQ(Kinds().size(), kinds.size() + 1);

    schematic.Action("mnuPrevious")->trigger();
    Settle();
    DataEntryView* global = host().ViewOf("frmGlobalData");
    ASSERT_NE(global, nullptr);
    QAbstractButton* single = qobject_cast<QAbstractButton*>(global->Widget("optSINGLE"));
    ASSERT_NE(single, nullptr);
    single->click();
    qobject_cast<QAbstractButton*>(global->Widget("cmdNext"))->click();
    Settle();
    ASSERT_TRUE(schematic.SubWindow()->isVisible());
    ASSERT_EQ(session.job.RunTypeLetter + session.job.RunTypeDigit, "I8");

    fakes.messages.shown.clear();
    schematic.Action("mnuUndo")->trigger();
    Settle();
    EXPECT_EQ(Kinds(), kinds);
    schematic.Action("mnuPrevious")->trigger();
    Settle();
    Snap(window.get(), "global-data-after-undo");
    global = host().ViewOf("frmGlobalData");
    ASSERT_NE(global, nullptr);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(global->Widget("optSINGLE"))->isChecked());
    EXPECT_FALSE(qobject_cast<QAbstractButton*>(global->Widget("optBELMGX14"))->isChecked());
    EXPECT_FALSE(global->Widget("boxPSGX14")->isVisible());
    for (const ShownMessage& m : fakes.messages.shown)
        ADD_FAILURE() << m.title << ": " << m.text;
    const std::string saved = SaveAs("Saved.KCF");
    EXPECT_EQ(saved.substr(0, 72), example.substr(0, 70) + "I8");
}

// Every command that offers to save the changes through the Save File dialog asks before it
// replaces the file chosen there, with File > Save As's question: the main window's close box,
// the home screen's Exit, New File, Open File and Save As, and the save offered by Check File and
// Build File. No keeps that file byte for byte and the open file as it stood; Yes writes over it.
TEST_F(HomeFileCommandsTest, EverySaveDialogAsksBeforeItReplacesAFile) {
    const std::string example = ExampleBytes();
    ASSERT_TRUE(OpenFile("Plan.KCF", example));
    const std::string plan = project + "/Plan.KCF";
    const std::string other = project + "/Other.KCF";
    const std::string kept = "KORVA     01/01/2005OTHER     ANOTHER DESIGN\r\nENDJOB\r\n";
    using A = MessageAnswer;
    struct Case {
        const char* path;
        std::function<void()> run;
        std::vector<A> answers;  // Yes to the save question (Save As asks none), No to replacing
    };
    auto menu = [this](const char* name) { return [this, name] { home->Action(name)->trigger(); }; };
    const Case cases[] = {
        {"close box", [this] { EXPECT_FALSE(window->close()); }, {A::Yes, A::No}},
        {"Exit", menu("mnuExit"), {A::Yes, A::No}},
        {"New File", menu("mnuNew"), {A::Yes, A::No}},
        {"Open File", menu("mnuOpen"), {A::Yes, A::No}},
        {"Save As", menu("mnuSaveAs"), {A::No}},
        {"Check File", menu("mnuCheckFile"), {A::Yes, A::No}},
        {"Build File", menu("mnuBuildFile"), {A::Yes, A::No}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(WriteFileAtomic(other, kept));
        session.project.DataChanged = true;
        fakes.messages.shown.clear();
        fakes.messages.answers.assign(c.answers.begin(), c.answers.end());
        fakes.files.answers = {other};
        c.run();
        Settle();
        const auto asked = std::find_if(fakes.messages.shown.begin(), fakes.messages.shown.end(),
                                        [](const ShownMessage& m) { return m.title == "Save As..."; });
        ASSERT_NE(asked, fakes.messages.shown.end());
        EXPECT_EQ(asked->text, "The file Other.KCF already exists. Do you want to replace it?");
        EXPECT_EQ(asked->icon, MessageIcon::Exclamation);
        EXPECT_EQ(asked->buttons, MessageButtons::YesNo);
        EXPECT_EQ(ReadFileBytes(other).value_or(""), kept);
        EXPECT_EQ(session.project.CurrentControlFile, plan);
        EXPECT_EQ(session.project.ProjectDir, project);
        EXPECT_TRUE(window->isVisible());
    }

    // Yes to both questions of the close box writes the design over the file and ends.
    session.project.DataChanged = true;
    fakes.messages.shown.clear();
    fakes.messages.answers = {A::Yes, A::Yes};
    fakes.files.answers = {other};
    EXPECT_TRUE(window->close());
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown[1].title, "Save As...");
    EXPECT_EQ(ReadFileBytes(other).value_or(""), example);
}

}  // namespace
}  // namespace korva::test
