/*
 * Drives the colour list editor inside the real main window, with fake pickers, file dialogs,
 * message boxes and settings, and compares the session's colour list, the stored settings and
 * painted pixels. The fixture tests open the editor from the home screen or the schematic, queue a
 * dialog's answer in `fakes`, and only then trigger the action that asks for it. Picks, file loads
 * and restores all act on the one list in `session.colors`, so later checks in a test build on
 * what earlier steps left there. The plain tests at the end need no window and work on settings
 * and list files directly.
 */
#include <QMdiArea>
#include <QMenuBar>

#include "app/HomeScreen.h"
#include "files/FileIo.h"
#include "network/ControlFileCodec.h"
#include "network/SchematicPicture.h"
#include "network/SchematicWindow.h"
#include "services/ColorListEditor.h"
#include "services/ColorListFile.h"
#include "services/ServiceWindows.h"
#include "support/ScratchDir.h"
#include "support/UiFixture.h"

namespace korva::test {
namespace {

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    int count = 0;
    // Returning false lets the event go on to the watched widget, which therefore still paints as
    // usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

class ColorEditor : public UiFixture {
protected:
    // Looked up afresh on each call, because the editor is gone after Exit or the close box and
    // this then gives null; don't keep the pointer across those steps.
    ColorListEditor* Editor() { return window->services().ColorEditor(); }
    // A double click on the legend at a point in legend units: a click, then the second press
    // that makes it a double click.
    void DoubleClick(double x, double y) {
        ColorLegendPicture* legend = Editor()->Legend();
        // Converting from legend units keeps the tests independent of the pixel size at which the
        // legend is drawn.
        const QPoint at = legend->ToPixel({x, y}).toPoint();
        QTest::mouseClick(legend, Qt::LeftButton, {}, at);
        QTest::mouseDClick(legend, Qt::LeftButton, {}, at);
        Settle();
    }
    // A failed ASSERT leaves only this helper, not the calling test, so a missing action is
    // reported by name and the test then carries on without it.
    void Trigger(const char* name) {
        QAction* a = Editor()->findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
        Settle();
    }
    // Opens the editor the way a user does, which hides the home screen; the reference lets a test
    // check that it comes back.
    HomeScreen& OpenFromHome() {
        HomeScreen& home = window->EnsureHomeScreen();
        home.ShowWindow();
        Settle();
        home.Action("mnuColors")->trigger();
        Settle();
        return home;
    }
    ScratchDir dir;
};

TEST_F(ColorEditor, PickedColoursAreSavedAndExitShowsTheOpenerInTheNewBackground) {
    HomeScreen& home = OpenFromHome();
    ASSERT_NE(Editor(), nullptr);
    EXPECT_TRUE(Editor()->SubWindow()->isVisible());
    EXPECT_FALSE(home.SubWindow()->isVisible());
    EXPECT_EQ(session.colors.callerName, "frmKorva");
    EXPECT_EQ(Editor()->SubWindow()->windowTitle(), "Update Colors");
    Snap(window.get(), "color-editor");

    // Entry 0 from its row, with the custom colours of the list.
    fakes.pickers.colors = {RgbColor(10, 20, 30)};
    // One colour is queued for two dialogs: this double click uses it up, and the later one at
    // entry 20 finds none, which counts as a cancel.
    DoubleClick(10, 8);
    ASSERT_EQ(fakes.pickers.colorRequests.size(), 1u);
    EXPECT_EQ(fakes.pickers.colorRequests[0].initial, RgbColor(253, 246, 200));
    EXPECT_EQ(fakes.pickers.colorRequests[0].customColors[7], RgbColor(50, 50, 50));
    EXPECT_EQ(session.colors.Color(0), RgbColor(10, 20, 30));
    // The setting is the packed colour as decimal text, red in the lowest byte: 10 + 256 * 20 +
    // 65536 * 30 = 1971210.
    EXPECT_EQ(fakes.settings.Get("ColorList", "0", ""), std::to_string(RgbColor(10, 20, 30)));
    // Outside the swatch column nothing opens; a cancelled dialog changes nothing.
    DoubleClick(25, 8);
    EXPECT_EQ(fakes.pickers.colorRequests.size(), 1u);
    DoubleClick(10, 110);
    EXPECT_EQ(fakes.pickers.colorRequests.back().initial, RgbColor(205, 201, 165));
    EXPECT_EQ(session.colors.Color(20), RgbColor(205, 201, 165));

    Trigger("mnuExit");
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(home.SubWindow()->isVisible());
    // Entry 0 is the window background, so the colour picked above must now fill the area behind
    // the sub-windows.
    EXPECT_EQ(window->area()->background().color(), QColor(10, 20, 30));
}

TEST_F(ColorEditor, TheSchematicOpensItAndComesBackInTheNewBackground) {
    window->Schematic()->ShowWindow();
    Settle();
    window->Schematic()->Action("mnuSpecifyColors")->trigger();
    Settle();
    ASSERT_NE(Editor(), nullptr);
    EXPECT_FALSE(window->Schematic()->SubWindow()->isVisible());
    fakes.pickers.colors = {RgbColor(0, 128, 0)};
    // A different point of the same swatch: this too must hit entry 0, the background that is
    // checked at the end.
    DoubleClick(4, 7);
    // The close box leaves as Exit does.
    Editor()->SubWindow()->close();
    Settle();
    EXPECT_EQ(Editor(), nullptr);
    ASSERT_TRUE(window->Schematic()->SubWindow()->isVisible());
    // The picture is rendered to an image and read close to its corner, where the background is
    // expected.
    const QImage picture = window->Schematic()->Picture()->grab().toImage();
    EXPECT_EQ(QColor(picture.pixel(2, 2)), QColor(0, 128, 0));
}

TEST_F(ColorEditor, ColourListFilesChangeTheEntriesTheyHoldAndAnEmptyNameIsACancel) {
    OpenFromHome();
    const std::string good = dir.File("mine.TXT");
    // Only entry 2 differs from the start-up colours, so it alone tells this file from the
    // defaults. The same table is the expected content of the file saved further down.
    ColorTable table = ColorList::StartUpDefaults();
    table[2] = RgbColor(1, 2, 3);
    WriteFileAtomic(good, ColorListFileText(table));
    const std::string badLine = dir.File("bad.TXT");
    WriteFileAtomic(badLine, " 007 008 009\r\n 010 011 012\r\n 013 014 015\r\n 12 x\r\n 016 017 018\r\n");
    const std::string shortFile = dir.File("short.TXT");
    WriteFileAtomic(shortFile, " 001 002 003\r\n 004 005 006\r\n");

    // A line at fault: the lines before it have set their entries, the rest keep theirs, and
    // the legend is drawn again to show them.
    PaintCounter paints;
    Editor()->Legend()->installEventFilter(&paints);
    // Paints still pending from the opening are let through and the count is cleared, so that a
    // count above zero below comes from the file just opened.
    Settle();
    paints.count = 0;
    fakes.files.answers = {badLine};
    Trigger("mnuOpen");
    EXPECT_GT(paints.count, 0);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown.back().text, "Open File Error");
    EXPECT_EQ(fakes.messages.shown.back().title, "Error Message");
    EXPECT_EQ(fakes.messages.shown.back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(session.colors.Color(0), RgbColor(7, 8, 9));
    EXPECT_EQ(session.colors.Color(2), RgbColor(13, 14, 15));
    EXPECT_EQ(session.colors.Color(3), ColorList::StartUpDefaults()[3]);
    EXPECT_EQ(session.colors.Color(4), ColorList::StartUpDefaults()[4]);
    // "none" is the fallback for a missing key, so getting it back shows that opening a file
    // stored nothing.
    EXPECT_EQ(fakes.settings.Get("ColorList", "0", "none"), "none");

    // A file of two lines changes entries 0 and 1 and no other, without a word.
    fakes.files.answers = {shortFile};
    Trigger("mnuOpen");
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(session.colors.Color(0), RgbColor(1, 2, 3));
    EXPECT_EQ(session.colors.Color(1), RgbColor(4, 5, 6));
    // Left over from the faulty file: opening a list doesn't reset the entries it lacks.
    EXPECT_EQ(session.colors.Color(2), RgbColor(13, 14, 15));
    EXPECT_EQ(session.colors.Color(20), ColorList::StartUpDefaults()[20]);

    fakes.files.answers = {good};
    Trigger("mnuOpen");
    EXPECT_EQ(session.colors.Color(2), RgbColor(1, 2, 3));
    EXPECT_EQ(fakes.files.requests.back().title, "Open File");
    EXPECT_EQ(fakes.files.requests.back().filters[1].second, "*.TXT");
    // A list from a file lasts for the run only.
    EXPECT_EQ(fakes.settings.Get("ColorList", "2", "none"), "none");

    // No name is a cancel: the install folder's list is never written.
    const std::string shipped = std::string(KORVA_INSTALL_DIR) + "/" + kDefaultColorListFile;
    // Read before the save, so that any write to the shipped list would show up as a difference.
    const auto before = ReadFileBytes(shipped);
    const std::size_t shown = fakes.messages.shown.size();
    fakes.files.answers = {""};
    Trigger("mnuSaveAs");
    EXPECT_EQ(fakes.messages.shown.size(), shown);
    EXPECT_EQ(ReadFileBytes(shipped), before);
    const std::string saved = dir.File("saved.TXT");
    fakes.files.answers = {saved};
    Trigger("mnuSaveAs");
    // Opening the good file made the session's list equal to `table`, so saving must give the same
    // bytes as its text.
    EXPECT_EQ(ReadFileBytes(saved), ColorListFileText(table));
    // The folders in this path were never created, so the write fails and must be reported.
    fakes.files.answers = {dir.File("no/folder/x.TXT")};
    Trigger("mnuSaveAs");
    EXPECT_EQ(fakes.messages.shown.back().text, "Save File Error");

    Trigger("mnuRestoreDefaults");
    // The restored colours are a set of their own: entry 8 becomes 238, 43, 15 here, while a list
    // loaded from empty settings has 105, 89, 205. Unlike a file, a restore is also written to the
    // settings.
    EXPECT_EQ(session.colors.Color(8), RgbColor(238, 43, 15));
    EXPECT_EQ(session.colors.Color(2), RgbColor(255, 0, 0));
    EXPECT_EQ(fakes.settings.Get("ColorList", "8", ""), std::to_string(RgbColor(238, 43, 15)));
    Editor()->findChild<QAction*>("mnuHelp")->trigger();
    EXPECT_EQ(fakes.help.topics.back(), "html\\specify_colors.htm");
}

TEST(ColorSettingsFile, ColoursSurviveInASettingsFileAndRestoreDefaultsGivesItsValues) {
    ScratchDir dir;
    const QString ini = QString::fromStdString(dir.File("Korva2005.ini"));
    {
        // Each block acts as one run of the program: its store and list end with it, and the next
        // run shares only the ini path.
        QtSettingsStore settings(ini);
        ColorList colors;
        colors.LoadColors(settings);
        EXPECT_EQ(colors.Color(8), RgbColor(105, 89, 205));
        // 255 is pure red in packed form, as green and blue add nothing.
        colors.SetPicked(8, 255, settings);
    }
    {
        QtSettingsStore settings(ini);
        ColorList colors;
        colors.LoadColors(settings);
        EXPECT_EQ(colors.Color(8), 255);
        EXPECT_EQ(colors.CustomColors()[8], 255);
        colors.RestoreDefaults(settings);
    }
    QtSettingsStore settings(ini);
    ColorList colors;
    colors.LoadColors(settings);
    EXPECT_EQ(colors.Table(), ColorList::RestoredDefaults());
    // The restored entry 0 is 253, 246, 200, stored as 13170429.
    EXPECT_EQ(settings.Get("ColorList", "0", ""), std::to_string(253 + 256 * 246 + 65536 * 200));
}

TEST(ColorDefaults, TheShippedColourListHoldsTheStartUpDefaults) {
    const auto bytes = ReadFileBytes(std::string(KORVA_INSTALL_DIR) + "/" + kDefaultColorListFile);
    ASSERT_TRUE(bytes);
    // The table passed in differs from the expected one, for instance at entry 8, so an entry the
    // file failed to set would not pass unnoticed.
    const ColorListReading read = ParseColorListFile(*bytes, ColorList::RestoredDefaults());
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.table, ColorList::StartUpDefaults());
}

}  // namespace
}  // namespace korva::test
