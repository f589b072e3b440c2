#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "app/HomeScreen.h"
#include "files/FileIo.h"
#include "services/EditorSettings.h"
#include "services/FindDialog.h"
#include "services/ListingPrint.h"
#include "services/ServiceWindows.h"
#include "services/TextViewer.h"
#include "support/PrintSupport.h"
#include "support/ScratchDir.h"
#include "support/UiFixture.h"

namespace korva::test {
namespace {

// A listing as the simulator leaves it: CR LF lines, some of them searched for.
std::string Listing(int lines) {
    std::string text = "1    KORVA SIMULATION\r\n  80-80 LIST OF INPUT DATA\r\n";
    for (int i = 3; i <= lines; ++i) {
        text += "  LINE " + std::to_string(i);
        if (i % 10 == 0) text += "  * WARNING  RATING TABLE NUMBER  1";
        text += "\r\n";
    }
    return text;
}

class Viewer : public UiFixture {
protected:
    Viewer() {
        session.project.ProjectDir = dir.Path().string();
        listing = dir.File("RUN1.out");
        WriteFileAtomic(listing, Listing(40));
    }
    TextViewer& Open(const std::string& path) {
        TextViewer& v = OpenTextViewer(*window, path);
        Settle();
        return v;
    }
    QPlainTextEdit* Text() { return window->services().Viewer()->Text(); }
    void Select(int start, int length) {
        QTextCursor c = Text()->textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        Text()->setTextCursor(c);
    }
    std::string LastMessage() const { return fakes.messages.shown.empty() ? "" : fakes.messages.shown.back().text; }
    // The whole screen when a display shows it, else the window.
    void SnapScreen(QWidget* fallback, const QString& name) {
        QString folder = qEnvironmentVariable("KORVA_SCREENSHOT_DIR");
        if (folder.isEmpty()) return;
        QTest::qWait(300);  // the display paints what is pending
        QScreen* screen = QGuiApplication::primaryScreen();
        QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
        if (shot.isNull() || QGuiApplication::platformName() == "offscreen") shot = fallback->grab();
        shot.save(folder + "/" + name + ".png");
    }

    ScratchDir dir;
    std::string listing;
};

TEST_F(Viewer, AListingOpensMaximisedUnderItsPathAndJoinsTheWindowMenus) {
    TextViewer& viewer = Open(listing);
    EXPECT_TRUE(viewer.SubWindow()->isMaximized());
    EXPECT_EQ(viewer.SubWindow()->windowTitle(), QString::fromStdString("Text Editor: [ " + listing + " ]"));
    EXPECT_TRUE(Text()->toPlainText().startsWith("1    KORVA SIMULATION\n  80-80 LIST"));
    EXPECT_EQ(Text()->font().family(), "Courier New");
    EXPECT_EQ(Text()->font().pointSizeF(), 10);
    EXPECT_EQ(Text()->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_TRUE(session.windows.IsOpen(4));
    HomeScreen& home = window->EnsureHomeScreen();
    home.RefreshWindowsMenu();
    EXPECT_TRUE(home.Action("mnuWindowsArray4")->isVisible());
    QStringList file;
    for (QAction* a : viewer.Menus()->actions().first()->menu()->actions())
        if (a->isVisible() && !a->isSeparator()) file << a->text();
    EXPECT_EQ(file, QStringList({"&Open...", "Save &As...", "Save &Selected As...", "&Print...", "E&xit"}));

    // Nothing typed reaches the text.
    Text()->setFocus();
    QTest::keyClicks(Text(), "x");
    EXPECT_EQ(LastMessage(), "Warning! You cannot change the KORVA .out files");
    EXPECT_EQ(fakes.messages.shown.back().title, "Edit");
    EXPECT_FALSE(Text()->toPlainText().contains('x'));

    // A missing file changes nothing; without runs the viewer is untitled.
    viewer.OpenFile(dir.File("MISSING.out"));
    EXPECT_EQ(LastMessage(), "The file MISSING.out doesn't exist.");
    EXPECT_TRUE(Text()->toPlainText().startsWith("1    KORVA"));
    viewer.haveRuns = [] { return false; };
    viewer.OpenFile(listing);
    EXPECT_EQ(viewer.SubWindow()->windowTitle(), "Text Editor: Untitled");
    EXPECT_TRUE(Text()->toPlainText().isEmpty());

    // Exit leaves the registry; the next viewer is a new one.
    viewer.Action("mnuExit")->trigger();
    Settle();
    EXPECT_FALSE(session.windows.IsOpen(4));
    EXPECT_EQ(window->services().Viewer(), nullptr);
}

TEST_F(Viewer, FindSelectsEachHitInTheViewer) {
    Open(listing);
    TextViewer& viewer = *window->services().Viewer();
    viewer.Action("mnuEditItem4")->trigger();
    Settle();
    FindDialog* find = viewer.Find();
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(find->FindWhat()->count(), 20);
    EXPECT_EQ(find->FindWhat()->itemText(1), "* WARNING");
    EXPECT_FALSE(find->FindNextButton()->isEnabled());
    EXPECT_TRUE(find->MatchCase()->isChecked());

    // Picking a preset enables Find Next.
    find->FindWhat()->setCurrentIndex(1);
    emit find->FindWhat()->activated(1);
    EXPECT_TRUE(find->FindNextButton()->isEnabled());
    find->FindNextButton()->click();
    const QString whole = Text()->toPlainText();
    const int first = static_cast<int>(whole.indexOf("* WARNING"));
    EXPECT_EQ(Text()->textCursor().selectionStart(), first);
    EXPECT_EQ(Text()->textCursor().selectedText(), "* WARNING");
    find->FindNextButton()->click();
    EXPECT_EQ(Text()->textCursor().selectionStart(), whole.indexOf("* WARNING", first + 1));
    SnapScreen(window.get(), "text-viewer-find");
    Snap(find, "find-dialog");

    // A typed text that is not there: searched to the end, from the top after the question,
    // then reported, and the dialog hides.
    find->FindWhat()->setEditText("NOWHERE");
    find->FindNextButton()->click();
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown[0].text,
              "You have reached the end of the text. Do you want to continue searching from the top of the file?");
    EXPECT_EQ(LastMessage(), "Text editor has finished searching the text. The search item was not found.");
    EXPECT_FALSE(find->isVisible());

    // Cancel keeps the list; the close box unloads the dialog and the list with it.
    viewer.ShowFind();
    find->findChild<QPushButton*>("cmdCancel")->click();
    EXPECT_FALSE(find->isVisible());
    viewer.ShowFind();
    EXPECT_EQ(viewer.Find()->FindWhat()->count(), 21);
    viewer.Find()->close();
    Settle();
    EXPECT_EQ(viewer.Find(), nullptr);
    viewer.ShowFind();
    Settle();
    EXPECT_EQ(viewer.Find()->FindWhat()->count(), 20);
}

// Keys go where the window system sends them: to the widget that has the focus, which for an
// editable combo box is the combo box itself, not its line edit.
TEST_F(Viewer, TypedKeysEnableFindNextAndEnterFindsTheText) {
    Open(listing);
    TextViewer& viewer = *window->services().Viewer();
    viewer.ShowFind();
    FindDialog* find = viewer.Find();
    MakeActive(find);
    Settle();
    ASSERT_EQ(Focused(), find->FindWhat());
    EXPECT_FALSE(find->FindNextButton()->isEnabled());

    Type(Focused(), "LINE 2");
    EXPECT_EQ(find->FindWhat()->currentText(), "LINE 2");
    EXPECT_TRUE(find->FindNextButton()->isEnabled());

    // Enter runs Find Next and leaves the focus in the dialog for the next one.
    const QString whole = Text()->toPlainText();
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(Text()->textCursor().selectionStart(), whole.indexOf("LINE 2"));
    EXPECT_EQ(Text()->textCursor().selectedText(), "LINE 2");
    EXPECT_EQ(Focused(), find->FindWhat());
    QTest::keyClick(Focused(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Text()->textCursor().selectionStart(),
              whole.indexOf("LINE 2", whole.indexOf("LINE 2") + 1));
    // The text searched joined the list once.
    EXPECT_EQ(find->FindWhat()->count(), 21);
    EXPECT_EQ(find->FindWhat()->itemText(20), "LINE 2");

    // Erasing the text disables Find Next again, and Enter then does nothing.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(Focused(), Qt::Key_Backspace);
    EXPECT_EQ(find->FindWhat()->currentText(), "");
    EXPECT_FALSE(find->FindNextButton()->isEnabled());
    const int before = Text()->textCursor().selectionStart();
    QTest::keyClick(Focused(), Qt::Key_Return);
    EXPECT_EQ(Text()->textCursor().selectionStart(), before);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(Viewer, CopySaveSelectedAndTheSettingsMenu) {
    TextViewer& viewer = Open(listing);
    QAction* copy = viewer.Action("mnuEditItem1");
    EXPECT_FALSE(copy->isEnabled());
    Select(0, 6);
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(fakes.clipboard.Text(), "1    K");

    fakes.files.answers = {dir.File("part.txt"), dir.File("both.txt")};
    viewer.Action("mnuFileItem3")->trigger();
    Select(6, 2);
    viewer.Action("mnuFileItem3")->trigger();
    EXPECT_EQ(ReadFileBytes(dir.File("both.txt")), "1    KOR\r\n");

    fakes.files.answers = {dir.File("copy.out")};
    viewer.Action("mnuFileItem2")->trigger();
    EXPECT_EQ(ReadFileBytes(dir.File("copy.out")), ReadFileBytes(listing));

    // Font and colours apply now and are kept for every file loaded later.
    fakes.pickers.fonts = {TextFont{"Courier New", 12, true, false}};
    Select(0, 0);
    viewer.Action("mnuSettingsItem1")->trigger();
    EXPECT_EQ(fakes.settings.Get("Editor", "FontSize", ""), "12");
    EXPECT_EQ(fakes.settings.Get("Editor", "FontBold", ""), "True");
    fakes.pickers.colors = {RgbColor(0, 0, 128), RgbColor(255, 255, 224)};
    viewer.Action("mnuColorsItem1")->trigger();
    viewer.Action("mnuColorsItem0")->trigger();
    EXPECT_EQ(fakes.settings.Get("Editor", "SelColor", ""), std::to_string(RgbColor(0, 0, 128)));
    EXPECT_EQ(Text()->palette().color(QPalette::Base), QColor(255, 255, 224));
    viewer.OpenFile(listing);
    EXPECT_EQ(Text()->font().pointSizeF(), 12);
    EXPECT_TRUE(Text()->font().bold());
    EXPECT_EQ(Text()->palette().color(QPalette::Text), QColor(0, 0, 128));
    EXPECT_EQ(Text()->palette().color(QPalette::Base), QColor(255, 255, 224));
}

TEST_F(Viewer, AListingPrintsToPdfInPagesAndASelectionAlone) {
    const std::string big = dir.File("BIG.out");
    TextViewer& viewer = Open(listing);
    ProgramPrinter& printer = window->services().Printer();
    const std::string pdf = dir.File("listing.pdf");
    std::vector<int> flags;
    PrintToPdf(printer, pdf, true, &flags);
    PrintDialogOptions options;
    printer.ShowPrintDialog(options);
    const int perPage = ListingLinesPerPage(printer.TextHeight("This is the test", TextFont{}));
    ASSERT_GT(perPage, 10);
    WriteFileAtomic(big, Listing(2 * perPage + 5));
    viewer.OpenFile(big);

    viewer.Action("mnuFileItem5")->trigger();
    EXPECT_EQ(flags.back(), kPrintNoSelection);
    EXPECT_EQ(PdfPageCount(pdf), 3);
    EXPECT_TRUE(fakes.messages.shown.empty());

    // Two copies: each numbered from page 1, one after the other in the same job.
    printer.Device().setCopyCount(2);
    viewer.Action("mnuFileItem5")->trigger();
    EXPECT_EQ(PdfPageCount(pdf), printer.Device().copyCount() == 2 ? 6 : 3);

    // With text selected the dialog opens on the Selection choice, and the selection is printed.
    printer.Device().setCopyCount(1);
    Select(0, 30);
    viewer.Action("mnuFileItem5")->trigger();
    EXPECT_EQ(flags.back(), kPrintSelection);
    EXPECT_EQ(PdfPageCount(pdf), 1);

    // A cancelled dialog prints nothing.
    QFile::remove(QString::fromStdString(pdf));
    PrintToPdf(printer, pdf, false);
    viewer.Action("mnuFileItem5")->trigger();
    EXPECT_FALSE(FileExistsNoCase(pdf));
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

TEST_F(Viewer, OpeningAnotherProjectClosesTheViewer) {
    Open(listing);
    ASSERT_TRUE(session.windows.IsOpen(4));
    window->LoadOrUnload();
    Settle();
    EXPECT_FALSE(session.windows.IsOpen(4));
    EXPECT_EQ(window->services().Viewer(), nullptr);
    // Loaded afresh, the viewer has saved no selections yet.
    TextViewer& again = Open(listing);
    EXPECT_EQ(again.Model().SavedSelections(), "");
    EXPECT_EQ(again.Find()->FindWhat()->count(), 0);
}

}  // namespace
}  // namespace korva::test

namespace korva::test {
namespace {

TEST(ServiceHelp, TheEditorTheFindDialogAndTheColourListHaveTheirPages) {
    QtHelpService help(KORVA_INSTALL_DIR);
    for (const char* topic :
         {"html\\korv544y.htm", "html\\korv87ji.htm", "html\\specify_colors.htm"}) {
        QString page = QString::fromStdString(topic).replace('\\', '/');
        EXPECT_TRUE(QString::fromStdString(help.PageFor(topic)).endsWith(page)) << topic;
    }
}

}  // namespace
}  // namespace korva::test
