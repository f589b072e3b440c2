// The summary windows driven as a user drives them, over runs of the stand-in simulator: the
// table after a build, by column and by row, its selection, deletion, text and print; the
// field selection; the graph selections and the summary graphics with their bitmap, clipboard,
// print and preview.
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <cstring>
#include <fstream>

#include "runs/SummaryStore.h"
#include "runs/SummaryTable.h"
#include "runs/SummaryFieldsDialog.h"
#include "runs/SummaryGraphPicture.h"
#include "runs/SummaryGraphicsWindow.h"
#include "runs/SummarySelectionsDialog.h"
#include "runs/SummaryTableWindow.h"
#include "runs/SummaryWindows.h"
#include "services/ColorListEditor.h"
#include "services/ServiceWindows.h"
#include "services/TextViewer.h"
#include "support/PrintSupport.h"
#include "ui/runs/RunsUiSupport.h"

namespace korva::test {
namespace {

constexpr int kAsWidth = 31;     // "AS Width (Feet)"
constexpr int kMaxWsStorm = 12;  // "Maximum WS FBH or Storm (Feet)"

// Runs `action` once the dialog it opens is up, so that a modal dialog can be driven.
void WhenModal(std::function<void(QWidget*)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        action(modal);
    });
}

// Keeps a copy of a printed file beside the screenshots, for a person to look at.
void KeepPrint(const std::string& pdf, const std::string& name) {
    const QString dir = qEnvironmentVariable("KORVA_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    std::error_code ec;
    std::filesystem::copy_file(pdf, (dir + "/" + ToQ(name)).toStdString(), std::filesystem::copy_options::overwrite_existing, ec);
}

int NonWhitePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) ++count;
    return count;
}

class SummaryWindowsTest : public ProjectWindowTest {
protected:
    // Tables by column unless a test turns them.
    SummaryWindowsTest() { session.settings().Set("SummaryFields", "summaryOrder", "1"); }
    SummaryWindows& Summaries() { return window->summaries(); }
    SummaryStore& Store() { return session.runs.summary; }

    static std::string Read(const std::string& path) { return ReadFileBytes(path).value_or("<missing>"); }
    static void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

    // The alternatives case open from the home screen.
    void OpenAlternatives() {
        window->resize(1100, 760);
        OpenFixture(std::string(KORVA_TEST_DATA_DIR) + "/build/alternatives/input/dam.KCF", "dam.KCF");
    }
    // Built from the home screen: six runs dam\a to dam\f.
    SummaryTableWindow& BuildAlternatives() {
        if (!window->Home()) OpenAlternatives();
        window->Home()->Action("mnuBuildFile")->trigger();
        Settle();
        EXPECT_TRUE(fakes.messages.shown.empty());
        EXPECT_EQ(Store().SummaryRowCount(), 6);
        SummaryTableWindow* table = Summaries().Table();
        EXPECT_NE(table, nullptr);
        return *table;
    }
    // Chooses the shown fields and the orientation in the field selection, as a user does.
    void ChooseFields(const std::vector<int>& fields, bool byColumn) {
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<SummaryFieldsDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            QTest::mouseClick(dialog->Button("cmdClear"), Qt::LeftButton);
            for (int field : fields) {
                dialog->Available()->clearSelection();
                for (int i = 0; i < dialog->Available()->count(); ++i)
                    if (dialog->Available()->item(i)->text() == SummaryFieldNames()[static_cast<std::size_t>(field)]) {
                        dialog->Available()->setCurrentRow(i);
                        dialog->Available()->item(i)->setSelected(true);
                    }
                QTest::mouseClick(dialog->Button("cmdTransfer"), Qt::LeftButton);
            }
            (byColumn ? dialog->ByColumn() : dialog->ByRow())->click();
            Snap(dialog, byColumn ? "summary-fields-by-column" : "summary-fields-by-row");
            QTest::mouseClick(dialog->Button("cmdOK"), Qt::LeftButton);
        });
        window->Home()->Action("mnuSpecifySum")->trigger();
        Settle();
    }
    SummarySelectionsDialog& OpenSelections(SummaryTableWindow& table) {
        QTest::mouseClick(table.Button("cmdSumGraph"), Qt::LeftButton);
        Settle();
        SummarySelectionsDialog* dialog = Summaries().Selections();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    void Pick(SummarySelectionsDialog& dialog, int x, int y, bool scatter) {
        dialog.List()->setCurrentRow(x);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdChooseX"), Qt::LeftButton);
        dialog.List()->setCurrentRow(y);
        QTest::mouseClick(dialog.findChild<QPushButton*>("cmdChooseY"), Qt::LeftButton);
        (scatter ? dialog.Scatter() : dialog.Line())->click();
    }
};

TEST_F(SummaryWindowsTest, BuildFileShowsTheTableByColumnAndTheFieldSelectionTurnsItByRow) {
    OpenAlternatives();
    ChooseFields({kMaxWsStorm, kAsWidth, 29}, true);
    SummaryTableWindow& table = BuildAlternatives();
    EXPECT_TRUE(session.windows.IsOpen(2));
    QTableWidget* grid = table.Grid();
    ASSERT_EQ(grid->rowCount(), 6);
    ASSERT_EQ(grid->columnCount(), 3);
    EXPECT_EQ(grid->verticalHeaderItem(0)->text(), "dam\\a");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "AS Width (Feet)");
    EXPECT_EQ(grid->item(5, 2)->text(), ToQ(Store().rows[5].values[29]));
    EXPECT_EQ(grid->horizontalHeader()->height(), DataEntryView::Px(650));
    EXPECT_EQ(SummaryExportText(table.Layout()).substr(0, 1), "\t");
    Snap(window.get(), "summary-table-by-column");

    // By row: one line per field, one column per run, at once in the open table.
    ChooseFields({kMaxWsStorm, kAsWidth, 29}, false);
    ASSERT_EQ(grid->rowCount(), 3);
    ASSERT_EQ(grid->columnCount(), 6);
    EXPECT_EQ(grid->horizontalHeaderItem(5)->text(), "dam\\f");
    EXPECT_EQ(grid->verticalHeaderItem(2)->text(), "AS Crest (Feet)");
    EXPECT_EQ(Read(In("SUMMARY.IDE")).substr(0, 11), "3\r\n12\r\n31\r\n");
    Snap(window.get(), "summary-table-by-row");

    // The registry lists the table in the home screen's Windows menu while it is open.
    window->FindFormToBuildItems();
    EXPECT_TRUE(window->Home()->Action("mnuWindowsArray2")->isVisible());
    // The close box is Exit.
    table.SubWindow()->close();
    Settle();
    EXPECT_FALSE(session.windows.IsOpen(2));
    EXPECT_EQ(Summaries().Table(), nullptr);
    EXPECT_FALSE(window->Home()->Action("mnuWindowsArray2")->isVisible());
}

// The font a header draws a section in while its line is selected: bold.
QFont SelectedFont(const QHeaderView& header) {
    EXPECT_TRUE(header.highlightSections());
    QFont font = header.font();
    font.setBold(true);
    return font;
}

// Every heading of the table shows whole, also in bold while its line is selected: each word of
// a wrapped heading within its column and its lines within the heading row, a heading that
// does not wrap on one line.
void ExpectHeadingsWhole(QTableWidget& grid, bool wraps) {
    const QHeaderView* top = grid.horizontalHeader();
    const QFontMetrics metrics(SelectedFont(*top));
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QString text = grid.horizontalHeaderItem(c)->text();
        const int width = top->sectionSize(c);
        const QStringList words = wraps ? text.split(' ', Qt::SkipEmptyParts) : QStringList{text};
        for (const QString& word : words)
            EXPECT_LT(metrics.horizontalAdvance(word), width) << word.toStdString();
        EXPECT_LE(metrics
                      .boundingRect(QRect(0, 0, width - 8, 10000),
                                    Qt::TextWordWrap | Qt::AlignCenter, text)
                      .height(),
                  top->height())
            << text.toStdString();
    }
    const QHeaderView* side = grid.verticalHeader();
    const QFontMetrics sideMetrics(SelectedFont(*side));
    for (int r = 0; r < grid.rowCount(); ++r) {
        const QString title = grid.verticalHeaderItem(r)->text();
        EXPECT_LT(sideMetrics.horizontalAdvance(title), side->width()) << title.toStdString();
    }
}

TEST_F(SummaryWindowsTest, RowTitlesAndRunHeadingsShowWhole) {
    const auto& names = SummaryFieldNames();
    const int longest =
        static_cast<int>(std::max_element(names.begin(), names.end(),
                                          [](const char* a, const char* b) {
                                              return std::strlen(a) < std::strlen(b);
                                          }) -
                         names.begin());
    OpenAlternatives();
    ChooseFields({longest, kMaxWsStorm, kAsWidth}, true);
    SummaryTableWindow& table = BuildAlternatives();
    // A run in a folder of a long name.
    Store().rows[2].name = "spillway alternatives\\widest crest";
    table.BuildTable();
    ExpectHeadingsWhole(*table.Grid(), true);
    Snap(window.get(), "summary-headings-by-column");
    ChooseFields({longest, kMaxWsStorm, kAsWidth}, false);
    ASSERT_EQ(table.Grid()->columnCount(), 6);
    EXPECT_EQ(table.Grid()->verticalHeaderItem(0)->text(),
              names[static_cast<std::size_t>(longest)]);
    // A run's column selected by a click on its heading: the field titles turn bold.
    QHeaderView* runs = table.Grid()->horizontalHeader();
    QTest::mouseClick(runs->viewport(), Qt::LeftButton, {},
                      QPoint(runs->sectionViewportPosition(1) + runs->sectionSize(1) / 2, runs->height() / 2));
    Settle();
    ASSERT_EQ(table.currentFileName(), "dam\\b");
    ExpectHeadingsWhole(*table.Grid(), false);
    Snap(window.get(), "summary-headings-by-row");
}

TEST_F(SummaryWindowsTest, SelectingARunOpensItsTextAndDeleteRemovesItAndItsOutputs) {
    SummaryTableWindow& table = BuildAlternatives();
    // A body cell enables only Summary Graphs.
    table.Grid()->setCurrentCell(1, 1);
    EXPECT_FALSE(table.Button("cmdDelete")->isEnabled());
    EXPECT_FALSE(table.Button("cmdText")->isEnabled());
    EXPECT_TRUE(table.Button("cmdSumGraph")->isEnabled());
    // A click on a run's header cell selects its line.
    QHeaderView* runs = table.Grid()->verticalHeader();
    QTest::mouseClick(runs->viewport(), Qt::LeftButton, {},
                      QPoint(runs->width() / 2, runs->sectionViewportPosition(1) + runs->sectionSize(1) / 2));
    EXPECT_TRUE(table.Button("cmdDelete")->isEnabled());
    EXPECT_TRUE(table.Button("cmdText")->isEnabled());
    EXPECT_TRUE(table.Button("cmdGraph")->isEnabled());
    EXPECT_EQ(table.currentFileName(), "dam\\b");
    QTest::mouseClick(table.Button("cmdText"), Qt::LeftButton);
    Settle();
    TextViewer* viewer = window->services().Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->Text()->toPlainText().contains("LIST OF INPUT"));
    EXPECT_TRUE(viewer->windowTitle().contains("b.out", Qt::CaseInsensitive));
    // Another run chosen alone replaces the viewer's text.
    table.SelectRuns(3, 3);
    EXPECT_TRUE(viewer->windowTitle().contains("c.out", Qt::CaseInsensitive));

    // Rows 3 to 2 dragged upwards, Del and Yes: runs b and c go with their outputs.
    table.SelectRuns(2, 3);
    fakes.messages.answers = {MessageAnswer::Yes};
    MakeActive(window.get());
    table.Grid()->setFocus();
    QTest::keyClick(table.Grid(), Qt::Key_Delete);
    Settle();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Do you really want to delete the selected entries and corresponding output files?");
    ASSERT_EQ(Store().SummaryRowCount(), 4);
    EXPECT_EQ(Store().rows[1].name, "dam\\d");
    EXPECT_EQ(table.Grid()->verticalHeaderItem(1)->text(), "dam\\d");
    EXPECT_FALSE(Exists(In("dam/b.dis")) || Exists(In("dam/c.out")));
    EXPECT_TRUE(Exists(In("dam/a.dis")) && Exists(In("dam/d.dis")));
    EXPECT_EQ(Read(In("SUMMARY.IDE")).find("\"dam\\b\""), std::string::npos);

    // Delete All: No changes nothing; Yes empties the table down to its placeholder line.
    fakes.messages.answers = {MessageAnswer::No};
    table.Button("cmdDelAll")->click();
    EXPECT_EQ(Store().SummaryRowCount(), 4);
    fakes.messages.answers = {MessageAnswer::Yes};
    table.Button("cmdDelAll")->click();
    EXPECT_EQ(Store().SummaryRowCount(), 0);
    EXPECT_EQ(table.Grid()->rowCount(), 1);
    EXPECT_EQ(table.Grid()->rowHeight(0), 1);
    EXPECT_FALSE(table.Button("cmdDelete")->isEnabled() || table.Button("cmdSumGraph")->isEnabled());
    EXPECT_EQ(viewer->windowTitle(), "Text Editor: Untitled");
    EXPECT_FALSE(Exists(In("dam/a.dis")));
}

TEST_F(SummaryWindowsTest, AfterABuildTheTableFollowsTheReloadedStoreSoThatDeleteHitsTheRightRun) {
    for (const char* run : {"one", "two", "three"}) {
        Write(In(std::string(run) + ".dis"), std::string(run) + "\r\n");
        Write(In(std::string(run) + ".out"), "listing\r\n");
    }
    Write(In("SUMMARY.IDE"), "1\r\n0\r\n\"one\"\r\n\"two\"\r\n\"three\"\r\n");
    session.settings().Set("SummaryFields", "summaryOrder", "1");
    ASSERT_TRUE(window->OpenProject(project));
    SummaryTableWindow& table = Summaries().ShowTable();
    ASSERT_EQ(table.Grid()->rowCount(), 3);
    // A build's reload drops a run whose outputs went meanwhile; the table goes with it.
    std::filesystem::remove(In("two.dis"));
    LoadSummary(session);
    Summaries().SummaryReloaded();
    ASSERT_EQ(table.Grid()->rowCount(), 2);
    table.SelectRuns(2, 2);
    fakes.messages.answers = {MessageAnswer::Yes};
    table.Delete();
    ASSERT_EQ(Store().SummaryRowCount(), 1);
    EXPECT_EQ(Store().rows[0].name, "one");
    EXPECT_TRUE(Exists(In("one.out")) && Exists(In("two.out")));
    EXPECT_FALSE(Exists(In("three.out")));
}

TEST_F(SummaryWindowsTest, DeleteAllLeavesFilesOutsideTheProjectAndNamesThem) {
    // "lnk" leads out of the project; SUMMARY.IDE names the run "lnk\a" beside a run of its own.
    const std::filesystem::path outside = scratch.Path() / "outside";
    std::filesystem::create_directories(outside / "a");
    for (const char* file : {"a.out", "a.dis", "a.dg6", "a/H001.PHY", "a/a.kcf"})
        Write((outside / file).string(), "theirs");
    std::filesystem::create_directory_symlink(outside, In("lnk"));
    Write(In("one.dis"), "one\r\n");
    Write(In("one.out"), "listing\r\n");
    Write(In("SUMMARY.IDE"), "1\r\n0\r\n\"lnk\\a\"\r\n\"one\"\r\n");
    ASSERT_TRUE(window->OpenProject(project));
    SummaryTableWindow& table = Summaries().ShowTable();
    ASSERT_EQ(table.Grid()->rowCount(), 2);
    fakes.messages.answers = {MessageAnswer::Yes};
    table.Button("cmdDelAll")->click();
    Settle();
    for (const char* file : {"a.out", "a.dis", "a.dg6", "a/H001.PHY", "a/a.kcf"})
        EXPECT_EQ(Read((outside / file).string()), "theirs") << file;
    EXPECT_FALSE(Exists(In("one.dis")) || Exists(In("one.out")));
    EXPECT_EQ(Store().SummaryRowCount(), 0);
    EXPECT_EQ(Read(In("SUMMARY.IDE")), "1\r\n0\r\n");
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown[1].title, "Warning");
    const std::string& text = fakes.messages.shown[1].text;
    EXPECT_EQ(text.rfind("These files lie outside the project folder and were left alone:\r\n" +
                             In("lnk/a.dg6") + ": the link " + In("lnk") + " leads to ",
                         0),
              0u);
    for (const char* file : {"a.out", "a.dis", "a/H001.PHY", "a/a.kcf"})
        EXPECT_NE(text.find(In(std::string("lnk/") + file) + ": "), std::string::npos) << file;
}

TEST_F(SummaryWindowsTest, ARebuildCutShortByAFullDiskTakesTheRunOutOfTheOpenTable) {
    window->resize(1100, 760);
    HomeScreen& home = OpenFixture(
        std::string(KORVA_TEST_DATA_DIR) + "/build/single/input/single.KCF", "single.KCF");
    home.Action("mnuBuildFile")->trigger();
    Settle();
    SummaryTableWindow* table = Summaries().Table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Grid()->rowCount(), 1);
    ASSERT_EQ(table->Grid()->verticalHeaderItem(0)->text(), "single");
    std::string piece;
    for (const auto& entry : std::filesystem::directory_iterator(In("single")))
        if (entry.path().extension() == ".TOU") piece = entry.path().filename().string();
    ASSERT_FALSE(piece.empty());
    fakes.messages.shown.clear();
    {
        DiskFault full(static_cast<std::size_t>(-1), piece);
        home.Action("mnuBuildFile")->trigger();
        Settle();
    }
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Parse Output File Error: Unable to write " +
                                                In("single/" + piece) +
                                                ": No space left on device");
    EXPECT_EQ(Store().SummaryRowCount(), 0);
    EXPECT_EQ(table->Grid()->rowCount(), 1);
    EXPECT_EQ(table->Grid()->rowHeight(0), 1);  // the placeholder line
    EXPECT_FALSE(Exists(In("single.dis")));
}

TEST_F(SummaryWindowsTest, ALowWindowKeepsTheGridAtItsMinimumAndTheButtonsBelowIt) {
    ASSERT_TRUE(window->OpenProject(project));
    SummaryTableWindow& table = Summaries().ShowTable();
    table.SubWindow()->showNormal();
    table.SubWindow()->resize(DataEntryView::Px(6000), DataEntryView::Px(2000));
    Settle();
    EXPECT_EQ(table.Grid()->height(), DataEntryView::Px(1960));
    EXPECT_EQ(table.Button("cmdDelete")->y(), DataEntryView::Px(1960 + 345));
    table.SubWindow()->resize(DataEntryView::Px(9000), DataEntryView::Px(7000));
    Settle();
    EXPECT_GT(table.Grid()->height(), DataEntryView::Px(1960));
    EXPECT_EQ(table.Button("cmdDelete")->y(), table.Grid()->y() + table.Grid()->height() + DataEntryView::Px(225));
}

TEST_F(SummaryWindowsTest, FieldSelectionCancelKeepsTheFileAndTheOrientationClicked) {
    ASSERT_TRUE(window->OpenProject(project));
    session.settings().Set("SummaryFields", "summaryOrder", "1");
    LoadSummary(session);
    SummaryTableWindow& table = Summaries().ShowTable();
    ASSERT_EQ(table.Grid()->columnCount(), 47);  // by column: one column per field
    const std::string before = Read(In("SUMMARY.IDE"));
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<SummaryFieldsDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->ByColumn()->isChecked());
        EXPECT_FALSE(dialog->Button("cmdTransfer")->isEnabled());  // all 47 shown
        dialog->ByRow()->click();
        EXPECT_EQ(Store().SummaryOrderSetting, "2");
        QTest::mouseClick(dialog->Button("cmdClear"), Qt::LeftButton);
        EXPECT_FALSE(dialog->Button("cmdOK")->isEnabled());
        QTest::mouseClick(dialog->Button("cmdCancel"), Qt::LeftButton);
    });
    window->Home()->Action("mnuSpecifySum")->trigger();
    Settle();
    // The fields and the file stay; the orientation clicked is not given back, and the open
    // table is laid out in it (its print follows the same orientation).
    EXPECT_EQ(Read(In("SUMMARY.IDE")), before);
    EXPECT_EQ(Store().SummarySelectedCount(), 47);
    EXPECT_EQ(Store().SummaryOrderSetting, "2");
    EXPECT_EQ(session.settings().Get("SummaryFields", "summaryOrder", ""), "1");
    EXPECT_EQ(table.Grid()->rowCount(), 47);  // by row: one row per field
}

// The table laid out again by the field selection (OK, or Cancel with the orientation clicked)
// has nothing selected: the run commands are disabled as after any change that empties the
// selection, and Del does nothing; choosing a run enables them again.
TEST_F(SummaryWindowsTest, ATableLaidOutAgainLeavesTheRunCommandsToTheSelection) {
    for (const char* run : {"one", "two", "three"}) Write(In(std::string(run) + ".dis"), std::string(run) + "\r\n");
    Write(In("SUMMARY.IDE"), "1\r\n0\r\n\"one\"\r\n\"two\"\r\n\"three\"\r\n");
    ASSERT_TRUE(window->OpenProject(project));
    SummaryTableWindow& table = Summaries().ShowTable();
    struct LayoutCase {
        const char* what;
        bool turn;      // the orientation clicked in the dialog
        const char* button;
    };
    const LayoutCase cases[] = {{"OK as it was", false, "cmdOK"},
                                {"OK turned", true, "cmdOK"},
                                {"Cancel turned", true, "cmdCancel"}};
    auto runCommands = [&table] {
        std::vector<bool> enabled;
        for (const char* b : {"cmdDelete", "cmdText", "cmdGraph"}) enabled.push_back(table.Button(b)->isEnabled());
        for (const char* a : {"mnuDel", "mnuText", "mnuGraph"}) enabled.push_back(table.Action(a)->isEnabled());
        return enabled;
    };
    const std::vector<bool> all(6, true);
    const std::vector<bool> none(6, false);
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        table.SelectRuns(2, 2);
        ASSERT_EQ(runCommands(), all);
        WhenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<SummaryFieldsDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            if (c.turn) (dialog->ByColumn()->isChecked() ? dialog->ByRow() : dialog->ByColumn())->click();
            QTest::mouseClick(dialog->Button(c.button), Qt::LeftButton);
        });
        window->Home()->Action("mnuSpecifySum")->trigger();
        Settle();
        EXPECT_TRUE(table.Grid()->selectedRanges().isEmpty());
        EXPECT_EQ(runCommands(), none);
        EXPECT_TRUE(table.Button("cmdSumGraph")->isEnabled());
        Snap(window.get(), QString("summary-laid-out-again-") + (c.turn ? "turned-" : "") + c.button);
        MakeActive(window.get());
        table.Grid()->setFocus();
        QTest::keyClick(table.Grid(), Qt::Key_Delete);
        Settle();
        EXPECT_TRUE(fakes.messages.shown.empty());
        EXPECT_EQ(Store().SummaryRowCount(), 3);
    }
    table.SelectRuns(3, 3);
    EXPECT_EQ(runCommands(), all);
    EXPECT_EQ(table.currentFileName(), "three");
}

TEST_F(SummaryWindowsTest, SummaryGraphsFromTheSelectionsToScatterAndLine) {
    SummaryTableWindow& table = BuildAlternatives();
    SummarySelectionsDialog& selections = OpenSelections(table);
    EXPECT_TRUE(selections.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &selections);  // the main window waits
    EXPECT_EQ(selections.List()->count(), 47);
    EXPECT_TRUE(selections.Scatter()->isChecked());
    EXPECT_FALSE(selections.ViewButton()->isEnabled());
    Pick(selections, kAsWidth, kAsWidth, true);
    EXPECT_FALSE(selections.ViewButton()->isEnabled());  // the same field twice
    Pick(selections, kAsWidth, kMaxWsStorm, true);
    ASSERT_TRUE(selections.ViewButton()->isEnabled());
    QTest::mouseClick(selections.ViewButton(), Qt::LeftButton);
    Settle();
    EXPECT_FALSE(selections.isVisible());
    SummaryGraphicsWindow* graphics = Summaries().Graphics();
    ASSERT_NE(graphics, nullptr);
    EXPECT_TRUE(session.windows.IsOpen(5));
    EXPECT_EQ(graphics->Caption(), "Summary Graphics [ Scatter Plot ]");
    EXPECT_EQ(graphics->Button("cmdAlt")->text(), "&Line Graph");
    const SummaryGraphDrawing& scatter = graphics->ScatterPicture()->Drawing();
    EXPECT_EQ(scatter.dots.size(), 6u);
    EXPECT_TRUE(scatter.line.empty());
    EXPECT_TRUE(graphics->ScatterPicture()->isVisible());
    EXPECT_GT(NonWhitePixels(graphics->ScatterPicture()->grab().toImage()), 200);
    Snap(window.get(), "summary-graph-scatter");

    QTest::mouseClick(graphics->Button("cmdAlt"), Qt::LeftButton);
    Settle();
    EXPECT_EQ(graphics->Caption(), "Summary Graphics [ Line Graph ]");
    EXPECT_EQ(graphics->Button("cmdAlt")->text(), "&Scatter Graph");
    EXPECT_TRUE(graphics->LinePicture()->isVisible());
    EXPECT_FALSE(graphics->ScatterPicture()->isVisible());
    EXPECT_EQ(graphics->LinePicture()->Drawing().line.size(), 6u);
    Snap(window.get(), "summary-graph-line");

    // The Selections button shows the graph on screen again.
    QTest::mouseClick(graphics->Button("cmdSel"), Qt::LeftButton);
    Settle();
    EXPECT_TRUE(selections.isVisible());
    EXPECT_EQ(selections.X()->text(), "AS Width (Feet)");
    EXPECT_EQ(selections.Y()->text(), "Maximum WS FBH or Storm (Feet)");
    EXPECT_TRUE(selections.Line()->isChecked());
    selections.Cancel();

    // A double click on the graph opens the colour editor in its place; leaving the editor
    // shows the graph again.
    QTest::mouseDClick(graphics->LinePicture(), Qt::LeftButton);
    Settle();
    ASSERT_NE(window->services().ColorEditor(), nullptr);
    EXPECT_FALSE(graphics->SubWindow()->isVisible());
    EXPECT_EQ(session.colors.callerName, "frmSummaryGraphics");
    window->services().ColorEditor()->Exit();
    Settle();
    EXPECT_TRUE(graphics->SubWindow()->isVisible());
    EXPECT_EQ(graphics->LinePicture()->Drawing().dots.size(), 6u);

    // A deleted run leaves the graph at once.
    table.SelectRuns(1, 1);
    fakes.messages.answers = {MessageAnswer::Yes};
    table.Delete();
    EXPECT_EQ(graphics->LinePicture()->Drawing().dots.size(), 5u);
    // Exit unloads the graphics and the selections with them.
    graphics->Exit();
    Settle();
    EXPECT_FALSE(session.windows.IsOpen(5));
    EXPECT_EQ(Summaries().Graphics(), nullptr);
    EXPECT_EQ(Summaries().Selections(), nullptr);
}

TEST_F(SummaryWindowsTest, TheGraphGoesToABitmapTheClipboardThePrinterAndThePreview) {
    SummaryTableWindow& table = BuildAlternatives();
    SummarySelectionsDialog& selections = OpenSelections(table);
    Pick(selections, kAsWidth, kMaxWsStorm, true);
    selections.View();
    Settle();
    SummaryGraphicsWindow& graphics = *Summaries().Graphics();

    // Save As: a bitmap of the picture, the file in the caption.
    const std::string bmp = In("graph.bmp");
    fakes.files.answers = {bmp};
    graphics.Action("mnuSaveAs")->trigger();
    QImage saved(ToQ(bmp), "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), graphics.ScatterPicture()->size());
    EXPECT_GT(NonWhitePixels(saved), 200);
    EXPECT_EQ(graphics.Caption(), ToQ("Summary Graphics [ Scatter Plot ] ( file: " + bmp + " )"));
    // Saving over it asks with the full path; No keeps the file.
    fakes.files.answers = {bmp};
    fakes.messages.answers = {MessageAnswer::No};
    graphics.SaveAs();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "The file " + bmp + " already exists. Do you want to replace it?");
    // A redraw of the scatter plot keeps the file; the line graph has none yet.
    graphics.RedrawMe();
    EXPECT_EQ(graphics.Caption(), ToQ("Summary Graphics [ Scatter Plot ] ( file: " + bmp + " )"));
    graphics.SwitchType();
    EXPECT_EQ(graphics.Caption(), "Summary Graphics [ Line Graph ]");

    // Copy To Clipboard: the line graph's picture.
    graphics.Action("mnuCopyToClipboard")->trigger();
    const ClipboardImage& copied = fakes.clipboard.Image();
    EXPECT_EQ(copied.width, graphics.LinePicture()->width());
    EXPECT_EQ(copied.height, graphics.LinePicture()->height());
    int marked = 0;
    for (std::uint32_t pixel : copied.pixels)
        if ((pixel & 0xFFFFFF) != 0xFFFFFF) ++marked;
    EXPECT_GT(marked, 200);

    // Print: one page of a PDF through Qt's printer; a cancelled dialog prints nothing.
    const std::string pdf = (scratch.Path() / "graph.pdf").string();
    std::vector<int> flags;
    PrintToPdf(window->services().Printer(), pdf, true, &flags);
    graphics.Action("mnuPrint")->trigger();
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_EQ(flags, (std::vector<int>{6}));
    KeepPrint(pdf, "summary-graph.pdf");
    std::filesystem::remove(pdf);
    PrintToPdf(window->services().Printer(), pdf, false);
    graphics.Print();
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(fakes.messages.shown.size(), 1u);

    // Print Preview: the picture's copy in a fixed dialog of its own size, the menu bar over
    // the picture (the frame around them is the window system's), without minimise or maximise
    // box; the main window waits until it is closed.
    graphics.Action("mnuPrintPreview")->trigger();
    Settle();
    SummaryPrintPreview* preview = graphics.Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), preview);
    const QMenuBar* previewMenus = preview->findChild<QMenuBar*>();
    ASSERT_NE(previewMenus, nullptr);
    EXPECT_EQ(preview->width(), graphics.LinePicture()->width());
    EXPECT_EQ(preview->height(), previewMenus->height() + graphics.LinePicture()->height());
    EXPECT_EQ(preview->Picture()->geometry(), QRect(QPoint(0, previewMenus->height()), graphics.LinePicture()->size()));
    EXPECT_EQ(preview->minimumSize(), preview->maximumSize());
    EXPECT_FALSE(preview->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(preview->Picture()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              graphics.LinePicture()->Image().convertToFormat(QImage::Format_RGB32));
    Snap(preview, "summary-graph-preview");
    preview->close();
    Settle();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(SummaryWindowsTest, TheTablePrintsItsPagesToAPdf) {
    SummaryStore& store = Store();
    store.SummaryOrderSetting = "1";
    store.SummaryFieldOrder.clear();
    store.SummaryFieldSelected.fill(false);
    for (int k = 0; k < 10; ++k) {
        store.SummaryFieldOrder.push_back(k);
        store.SummaryFieldSelected[static_cast<std::size_t>(k)] = true;
    }
    store.rows.clear();
    for (int r = 1; r <= 40; ++r) {
        SummaryRun run{"run" + std::to_string(r), {}};
        for (auto& value : run.values) value = "12.5";
        store.rows.push_back(run);
    }
    const std::string pdf = (scratch.Path() / "table.pdf").string();
    PrintToPdf(window->services().Printer(), pdf);
    EXPECT_TRUE(PrintSummaryTable(window->services().Printer(), store));
    EXPECT_EQ(PdfPageCount(pdf), 6);  // Letter: 4 fields a page, 36 runs a page
    KeepPrint(pdf, "summary-table-by-column.pdf");
    store.SummaryOrderSetting = "2";
    EXPECT_TRUE(PrintSummaryTable(window->services().Printer(), store));
    EXPECT_EQ(PdfPageCount(pdf), 10);  // by row: 40 runs, 4 a page
    KeepPrint(pdf, "summary-table-by-row.pdf");
}

}  // namespace
}  // namespace korva::test
