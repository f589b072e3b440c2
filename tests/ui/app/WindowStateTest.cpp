// The child windows keep the maximised state the user gave them: a window shown in place of
// another (the home screen after New File, the schematic after the control file window is
// closed, the schematic again after Continue) comes up maximised while the windows were
// maximised, and normal once the user restored them; so do the hydrographs, result graphs and
// listings opened from the maximised schematic, and the error table, the colour editor and the
// schematic opened from the maximised home screen, each time they are opened, and once restored
// they stand at the standard size in the area's corner and move by their title bars. The window
// left behind when a maximised one closes is in front and maximised at once, so that one click
// acts on it; the main window's caption names the maximised child in front as it is now; a
// data-entry screen opens at its own size and its form keeps to the top left of any larger frame;
// Cascade leaves every window large enough to use. A maximised window that a command hides stays
// hidden, and the close box of a window that comes forward under a pointer that has not moved
// takes the first click.
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionTitleBar>

#include <functional>

#include "app/HomeScreen.h"
#include "network/ControlFileWindow.h"
#include "network/SchematicWindow.h"
#include "plots/HydrographWindow.h"
#include "plots/PlotWindows.h"
#include "plots/ResultGraphWindow.h"
#include "runs/ErrorTableWindow.h"
#include "runs/SummaryGraphicsWindow.h"
#include "runs/SummarySelectionsDialog.h"
#include "runs/SummaryTableWindow.h"
#include "runs/SummaryWindows.h"
#include "services/ColorListEditor.h"
#include "services/ServiceWindows.h"
#include "ui/runs/RunsUiSupport.h"

namespace korva::test {
namespace {

class WindowStateTest : public ProjectWindowTest {
  protected:
    QMdiSubWindow* Active() { return window->area()->activeSubWindow(); }

    // The dam of the alternatives case opened and built with Build File, in a main window of a
    // fixed size.
    void BuildTheDamOfTheAlternatives() {
        window->resize(1100, 760);
        HomeScreen& home = OpenFixture(
            std::string(KORVA_TEST_DATA_DIR) + "/build/alternatives/input/dam.KCF", "dam.KCF");
        MakeActive(window.get());
        home.Action("mnuBuildFile")->trigger();
        Settle();
    }

    // A click as the window system delivers one: pressed and released at one point of the main
    // window, the release going to the widget that took the press, wherever it has moved since.
    void ClickThroughTheWindow(QWidget* target) {
        const QPoint at = target->mapTo(window.get(), target->rect().center());
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
        Settle();
    }

    // The middle of a child window's close box, in the main window, as its style lays out the
    // title bar.
    QPoint CloseBox(QMdiSubWindow* sub) const {
        QStyleOptionTitleBar option;
        option.initFrom(sub);
        option.subControls = QStyle::SC_All;
        option.titleBarFlags = sub->windowFlags();
        option.titleBarState = sub->windowState();
        option.rect = QRect(0, 0, sub->width(),
                            sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub));
        const QRect box = sub->style()->subControlRect(QStyle::CC_TitleBar, &option,
                                                       QStyle::SC_TitleBarCloseButton, sub);
        return sub->mapTo(window.get(), box.center());
    }

    // The middle of a child window's caption on its title bar, in the main window.
    QPoint TitleBar(QMdiSubWindow* sub) const {
        const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        return sub->mapTo(window.get(), QPoint(sub->width() / 2, height / 2));
    }

    // The schematic as the user reaches it: the global data screen's Next Screen.
    SchematicWindow& SchematicFromGlobalData() {
        host().ShowScreen("frmGlobalData");
        QTest::mouseClick(host().ViewOf("frmGlobalData")->findChild<QPushButton*>("cmdNext"),
                          Qt::LeftButton);
        Settle();
        SchematicWindow& schematic = *window->Schematic();
        EXPECT_EQ(Active(), schematic.SubWindow());
        return schematic;
    }

    // The control file window over the schematic, with the outlet's record text.
    QMdiSubWindow* ShowOutletText(SchematicWindow& schematic) {
        session.network.Select(session.network.RootIndex);
        schematic.ShowControlFileText();
        Settle();
        return schematic.OutputWindow()->SubWindow();
    }

    // Restored, a result window stands at the standard size in the area's corner, the caption
    // leaves it, and its title bar takes it where the pointer drags it.
    // Opens a window twice (`open`, then `opened` gives it) over `front` maximised, going `back`
    // to `front` between: each time it comes up in front, maximised over the whole area and named
    // in the main window's caption. Returns the window (null when it did not come up).
    QMdiSubWindow* OpenTwiceOver(QMdiSubWindow* front, const std::function<void()>& back,
                                 const std::function<void()>& open,
                                 const std::function<QMdiSubWindow*()>& opened) {
        QMdiSubWindow* sub = nullptr;
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(opening);
            if (opening > 1) back();
            Settle();
            EXPECT_EQ(Active(), front);
            EXPECT_TRUE(front->isMaximized());
            if (Active() != front) return nullptr;
            open();
            Settle();
            sub = opened();
            if (!sub) {
                ADD_FAILURE() << "the window did not come up";
                return nullptr;
            }
            EXPECT_EQ(Active(), sub);
            EXPECT_TRUE(sub->isMaximized());
            EXPECT_EQ(sub->geometry(), window->area()->viewport()->rect());
            EXPECT_EQ(window->windowTitle(), Caption(sub->windowTitle()));
        }
        return sub;
    }
    void ExpectRestoredToTheCornerAndMovable(QMdiSubWindow* sub) {
        const QRect standard(0, 0, DataEntryView::Px(DataEntryView::kChildFormWidth),
                             DataEntryView::Px(DataEntryView::kChildFormHeight));
        sub->showNormal();
        Settle();
        EXPECT_EQ(sub->geometry(), standard);
        EXPECT_EQ(window->windowTitle(), Caption());
        const QPoint grip = TitleBar(sub);
        QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, grip);
        QTest::mouseMove(window->windowHandle(), grip + QPoint(60, 40));
        QTest::mouseMove(window->windowHandle(), grip + QPoint(120, 80));
        QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, grip + QPoint(120, 80));
        Settle();
        EXPECT_EQ(sub->pos(), QPoint(120, 80));
        EXPECT_EQ(sub->size(), standard.size());
    }

    // The caption the program gives the main window, and the same with a maximised child named.
    QString Caption(const QString& child = {}) const {
        const QString own = ToQ("KORVA Integrated Development Environment [ Project: " + project + " ] ");
        return child.isEmpty() ? own : own + " - [" + child + "]";
    }
};

TEST_F(WindowStateTest, ShownWindowsKeepTheMaximisedState) {
    HomeScreen& home = OpenFixture(
        std::string(KORVA_TEST_DATA_DIR) + "/build/alternatives/input/dam.KCF", "dam.KCF");
    window->resize(900, 700);
    home.SubWindow()->showMaximized();
    Settle();

    // New File: the home screen comes back maximised.
    home.Action("mnuNew")->trigger();
    Settle();
    ASSERT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown[0].text;
    EXPECT_EQ(Active(), home.SubWindow());
    EXPECT_TRUE(home.SubWindow()->isMaximized());
    Snap(window.get(), "state-new-file");

    // The schematic, the control file window over it, and the schematic again once that is
    // closed.
    SchematicWindow& schematic = *window->Schematic();
    schematic.ShowWindow();
    Settle();
    EXPECT_TRUE(schematic.SubWindow()->isMaximized());
    schematic.AddElementOfKind(kStructure);
    QMdiSubWindow* text = ShowOutletText(schematic);
    EXPECT_EQ(Active(), text);
    EXPECT_TRUE(text->isMaximized());
    text->close();
    Settle();
    EXPECT_FALSE(text->isVisible());
    ASSERT_NE(Active(), nullptr);
    EXPECT_TRUE(Active()->isMaximized()) << Active()->windowTitle().toStdString();
    schematic.ShowWindow();
    Settle();
    EXPECT_TRUE(schematic.SubWindow()->isMaximized());
    Snap(window.get(), "state-control-file-closed");

    // Restored by the user, the windows come up normal from then on.
    schematic.SubWindow()->showNormal();
    Settle();
    schematic.HomeScreen();
    Settle();
    EXPECT_EQ(Active(), home.SubWindow());
    EXPECT_FALSE(home.SubWindow()->isMaximized());
}

TEST_F(WindowStateTest, TheWindowLeftBehindTakesOneClickAndTheCaptionFollowsTheChildInFront) {
    BuildTheDamOfTheAlternatives();
    SummaryTableWindow* table = window->summaries().Table();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->SubWindow()->isMaximized());
    EXPECT_EQ(window->windowTitle(), Caption("Summary Table"));

    // View Graphs: the result graphs, maximised over the table, named in the caption.
    table->SelectRuns(1, 1);
    ClickThroughTheWindow(table->Button("cmdGraph"));
    ResultGraphWindow* graphs = window->plots().ResultGraphs();
    ASSERT_NE(graphs, nullptr);
    ASSERT_EQ(Active(), graphs->SubWindow());
    EXPECT_TRUE(graphs->SubWindow()->isMaximized());
    EXPECT_EQ(window->windowTitle(), Caption(graphs->SubWindow()->windowTitle()));

    // Closed by its close box, it leaves the table in front, maximised, and one click on
    // Summary Graphs opens the graph selections.
    graphs->SubWindow()->close();
    Settle();
    EXPECT_EQ(Active(), table->SubWindow());
    EXPECT_TRUE(table->SubWindow()->isMaximized());
    EXPECT_EQ(window->windowTitle(), Caption("Summary Table"));
    ClickThroughTheWindow(table->Button("cmdSumGraph"));
    SummarySelectionsDialog* selections = window->summaries().Selections();
    ASSERT_NE(selections, nullptr);
    ASSERT_TRUE(selections->isVisible());

    // The summary graphics: the caption changes with the graph type shown.
    selections->List()->setCurrentRow(2);
    QTest::mouseClick(selections->findChild<QPushButton*>("cmdChooseX"), Qt::LeftButton);
    selections->List()->setCurrentRow(12);
    QTest::mouseClick(selections->findChild<QPushButton*>("cmdChooseY"), Qt::LeftButton);
    selections->Scatter()->click();
    selections->View();
    Settle();
    SummaryGraphicsWindow* graphics = window->summaries().Graphics();
    ASSERT_NE(graphics, nullptr);
    ASSERT_TRUE(graphics->SubWindow()->isMaximized());
    EXPECT_EQ(window->windowTitle(), Caption("Summary Graphics [ Scatter Plot ]"));
    MakeActive(window.get());
    ClickThroughTheWindow(graphics->Button("cmdAlt"));
    EXPECT_EQ(graphics->Caption(), "Summary Graphics [ Line Graph ]");
    EXPECT_EQ(window->windowTitle(), Caption("Summary Graphics [ Line Graph ]"));
    Snap(window.get(), "state-summary-graphics");

    // Its Cancel leaves the table in front again, where one click on View Text acts.
    ClickThroughTheWindow(graphics->Button("cmdCancel"));
    EXPECT_EQ(window->summaries().Graphics(), nullptr);
    EXPECT_EQ(Active(), table->SubWindow());
    EXPECT_TRUE(table->SubWindow()->isMaximized());
    ClickThroughTheWindow(table->Button("cmdText"));
    ASSERT_NE(Active(), nullptr);
    EXPECT_NE(Active(), table->SubWindow()) << "View Text took a second click";

    // Restored, the window in front leaves the caption to the main window.
    Active()->showNormal();
    Settle();
    EXPECT_EQ(window->windowTitle(), Caption());
}

TEST_F(WindowStateTest, EveryCommandThatLeavesTheMaximisedSchematicHidesIt) {
    window->resize(1100, 760);
    HomeScreen& home = OpenFixture(FaultsFixture(), "faults.KCF");
    SchematicWindow& schematic = SchematicFromGlobalData();
    QMdiSubWindow* sub = schematic.SubWindow();
    // Each command with the window it leads to; the first four show that window before they
    // hide the schematic, Edit Element hides it first.
    const std::vector<std::pair<const char*, std::function<QMdiSubWindow*()>>> commands = {
        {"mnuHome", [&] { return home.SubWindow(); }},
        {"mnuPrevious", [&] { return host().SubWindowOf("frmGlobalData"); }},
        {"close box", [&] { return host().SubWindowOf("frmGlobalData"); }},
        {"mnuSpecifyColors", [&] { return window->services().ColorEditor()->SubWindow(); }},
        {"mnuEditElement", [&] { return host().SubWindowOf("WSDfrmWatershedInfo"); }},
    };
    for (const auto& [command, next] : commands) {
        SCOPED_TRACE(command);
        schematic.ShowWindow();
        sub->showMaximized();
        Settle();
        ASSERT_EQ(Active(), sub);
        if (std::string(command) == "close box") {
            sub->close();
        } else {
            schematic.Action(command)->trigger();
        }
        Settle();
        EXPECT_FALSE(sub->isVisible());
        ASSERT_NE(next(), nullptr);
        EXPECT_TRUE(next()->isVisible());
        EXPECT_EQ(Active(), next());
    }
    Snap(window.get(), "state-schematic-hidden");
}

TEST_F(WindowStateTest, OneClickOnTheCloseBoxOfTheWindowThatCameForwardActs) {
    window->resize(1100, 760);
    OpenFixture(FaultsFixture(), "faults.KCF");
    SchematicWindow& schematic = SchematicFromGlobalData();
    schematic.SubWindow()->showMaximized();
    QMdiSubWindow* text = ShowOutletText(schematic);
    ASSERT_EQ(Active(), text);
    ASSERT_TRUE(text->isMaximized());

    // The pointer goes to the control file window's close box and clicks: the schematic comes
    // forward, maximised, with its own close box under the pointer.
    const QPoint box = CloseBox(text);
    QTest::mouseMove(window->windowHandle(), box);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, box);
    Settle();
    ASSERT_FALSE(text->isVisible());
    ASSERT_EQ(Active(), schematic.SubWindow());
    ASSERT_TRUE(schematic.SubWindow()->isMaximized());
    ASSERT_EQ(CloseBox(schematic.SubWindow()), box);

    // The next click there, the pointer not moved, goes back to the global data screen.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, box);
    Settle();
    QMdiSubWindow* global = host().SubWindowOf("frmGlobalData");
    EXPECT_TRUE(global->isVisible()) << "the close box took a second click";
    EXPECT_EQ(Active(), global);
    EXPECT_FALSE(schematic.SubWindow()->isVisible());
}

TEST_F(WindowStateTest, TheOutletsResultWindowsComeUpInTheKeptStateAndMoveOnceRestored) {
    BuildTheDamOfTheAlternatives();
    ASSERT_NE(window->summaries().Table(), nullptr);
    SchematicWindow& schematic = *window->Schematic();

    // The outlet's pop-up entries of the first run, each with the window it opens.
    const std::vector<std::pair<const char*, std::function<QMdiSubWindow*()>>> entries = {
        {"mnuRun(0)",
         [&]() -> QMdiSubWindow* {
             HydrographWindow* w = window->plots().Hydrographs();
             return w ? w->SubWindow() : nullptr;
         }},
        {"mnuGraph(0)",
         [&]() -> QMdiSubWindow* {
             ResultGraphWindow* w = window->plots().ResultGraphs();
             return w ? w->SubWindow() : nullptr;
         }},
    };
    for (const auto& [entry, opened] : entries) {
        SCOPED_TRACE(entry);
        schematic.ShowWindow();
        schematic.SubWindow()->showMaximized();
        Settle();
        ASSERT_EQ(Active(), schematic.SubWindow());
        session.network.Select(session.network.RootIndex);
        schematic.Action(entry)->trigger();
        Settle();

        // Maximised over the schematic, filling the area, and named in the caption.
        QMdiSubWindow* sub = opened();
        ASSERT_NE(sub, nullptr);
        ASSERT_EQ(Active(), sub);
        EXPECT_TRUE(sub->isMaximized());
        EXPECT_EQ(sub->geometry(), window->area()->viewport()->rect());
        EXPECT_EQ(window->windowTitle(), Caption(sub->windowTitle()));
        Snap(window.get(), QString("state-maximised-") + entry);

        ExpectRestoredToTheCornerAndMovable(sub);
    }
}

TEST_F(WindowStateTest, TheSchematicsResultWindowsComeUpTheSameWayWhenOpenedAgain) {
    BuildTheDamOfTheAlternatives();
    SchematicWindow& schematic = *window->Schematic();
    const int outlet = session.network.RootIndex;
    const std::vector<int> upstream = session.network.Children(outlet);
    ASSERT_FALSE(upstream.empty());
    const std::function<QMdiSubWindow*()> hydrographs = [&]() -> QMdiSubWindow* {
        HydrographWindow* w = window->plots().Hydrographs();
        return w ? w->SubWindow() : nullptr;
    };
    const std::function<QMdiSubWindow*()> graphs = [&]() -> QMdiSubWindow* {
        ResultGraphWindow* w = window->plots().ResultGraphs();
        return w ? w->SubWindow() : nullptr;
    };
    const std::function<QMdiSubWindow*()> listing = [&] { return schematic.OutputWindow()->SubWindow(); };

    // Every pop-up entry that shows a result, for the outlet and for the watershed above it.
    struct Entry {
        const char* item;
        int slot;
        std::function<QMdiSubWindow*()> opened;
    };
    const std::vector<Entry> entries = {{"mnuRun(0)", outlet, hydrographs},
                                        {"mnuGraph(0)", outlet, graphs},
                                        {"mnuOut(0)", outlet, listing},
                                        {"mnuViewHydrograph", upstream[0], hydrographs},
                                        {"mnuViewOutput", upstream[0], listing}};
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.item);
        schematic.ShowWindow();
        schematic.SubWindow()->showMaximized();
        Settle();
        // Back to the maximised schematic as the Windows menus' "Input Interface" goes there, the
        // window left open behind it.
        QMdiSubWindow* sub = OpenTwiceOver(
            schematic.SubWindow(), [&] { window->RaiseScreen(1); },
            [&] {
                session.network.Select(entry.slot);
                schematic.Action(entry.item)->trigger();
            },
            entry.opened);
        ASSERT_NE(sub, nullptr);
        Snap(window.get(), QString("state-opened-again-") + entry.item);
        ExpectRestoredToTheCornerAndMovable(sub);
        // Closed, so that the next entry's window starts where a new one does.
        sub->close();
        Settle();
    }
}

TEST_F(WindowStateTest, TheHomeScreensWindowsComeUpTheSameWayWhenOpenedAgain) {
    window->resize(1100, 760);
    HomeScreen& home = OpenFixture(FaultsFixture(), "faults.KCF");
    MakeActive(window.get());
    // Ctrl+Tab: the child area brings the window that was in front before forward.
    const auto previousWindow = [&] {
        QTest::keyPress(window->windowHandle(), Qt::Key_Control);
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyRelease(window->windowHandle(), Qt::Key_Control);
    };
    const std::function<QMdiSubWindow*()> errorTable = [&]() -> QMdiSubWindow* {
        ErrorTableWindow* w = window->ErrorTable();
        return w ? w->SubWindow() : nullptr;
    };

    // Each window opened from the maximised home screen, with the way back to the home screen
    // that leaves it maximised behind (or, for the schematic, hides it).
    struct Entry {
        const char* name;
        std::function<void()> open;
        std::function<void()> back;
        std::function<QMdiSubWindow*()> opened;
    };
    const std::vector<Entry> entries = {
        {"check-file", [&] { home.Action("mnuCheckFile")->trigger(); }, previousWindow, errorTable},
        {"error-table", [&] { home.Action("mnuErrorTable")->trigger(); }, previousWindow, errorTable},
        // The editor hides the home screen and has no Windows menu: back as the Windows menus'
        // "Input Interface" goes, in a window that Ctrl+Tab reaches.
        {"colors", [&] { home.Action("mnuColors")->trigger(); }, [&] { window->RaiseScreen(1); },
         [&]() -> QMdiSubWindow* {
             ColorListEditor* editor = window->services().ColorEditor();
             return editor ? editor->SubWindow() : nullptr;
         }},
        {"schematic", [&] { SchematicFromGlobalData(); },
         [&] { window->Schematic()->Action("mnuHome")->trigger(); },
         [&] { return window->Schematic()->SubWindow(); }},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        home.ShowWindow();
        home.SubWindow()->showMaximized();
        QMdiSubWindow* sub = OpenTwiceOver(home.SubWindow(), entry.back, entry.open, entry.opened);
        ASSERT_NE(sub, nullptr);
        Snap(window.get(), QString("state-opened-again-") + entry.name);
        ExpectRestoredToTheCornerAndMovable(sub);
        // Closed, so that the next entry's window starts where a new one does.
        sub->close();
        Settle();
    }
}

// The home screen hides itself while it stands maximised: behind the colour editor, or behind
// the global data screen (Continue), whose Next Screen brings the schematic up maximised, the
// child area shrinking for a moment by the main window's menu bar. While it is hidden the area
// changes size (or the main window is made taller); shown again, the home screen comes back in
// the state the user keeps: maximised over the whole area as it is now, or, once the user has
// restored the window in front, normal at the standard size in the area's corner.
TEST_F(WindowStateTest, TheHomeScreenHiddenWhileMaximisedComesBackFittingTheArea) {
    HomeScreen& home = OpenFixture(FaultsFixture(), "faults.KCF");
    MakeActive(window.get());
    const QRect standard(0, 0, DataEntryView::Px(DataEntryView::kChildFormWidth),
                         DataEntryView::Px(DataEntryView::kChildFormHeight));
    ColorListEditor* editor = nullptr;
    const auto colors = [&]() -> QMdiSubWindow* {
        home.Action("mnuColors")->trigger();
        Settle();
        editor = window->services().ColorEditor();
        return editor ? editor->SubWindow() : nullptr;
    };
    const auto schematic = [&]() -> QMdiSubWindow* {
        home.Action("mnuContinue")->trigger();
        Settle();
        return SchematicFromGlobalData().SubWindow();
    };
    const auto exitEditor = [&] { editor->findChild<QAction*>("mnuExit")->trigger(); };
    const auto homeScreen = [&] { window->Schematic()->Action("mnuHome")->trigger(); };

    struct Entry {
        const char* name;
        std::function<QMdiSubWindow*()> hideHome;  // the window shown in its place
        bool taller;                               // the main window made taller meanwhile
        bool restore;                              // the user restores the window in front
        std::function<void()> back;
    };
    const std::vector<Entry> entries = {
        {"colors", colors, true, false, exitEditor},
        {"colors-restored", colors, true, true, exitEditor},
        {"schematic", schematic, false, false, homeScreen},
        {"schematic-restored", schematic, false, true, homeScreen},
    };
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.name);
        window->resize(900, 700);
        home.ShowWindow();
        home.SubWindow()->showMaximized();
        Settle();
        QMdiSubWindow* front = entry.hideHome();
        ASSERT_NE(front, nullptr);
        ASSERT_EQ(Active(), front);
        ASSERT_TRUE(front->isMaximized());
        ASSERT_FALSE(home.SubWindow()->isVisible());
        if (entry.taller) {
            window->resize(900, 760);
            Settle();
        }
        if (entry.restore) {
            front->showNormal();
            Settle();
        }
        entry.back();
        Settle();

        QMdiSubWindow* sub = home.SubWindow();
        ASSERT_EQ(Active(), sub);
        EXPECT_EQ(sub->isMaximized(), !entry.restore);
        EXPECT_EQ(sub->geometry(), entry.restore ? standard : window->area()->viewport()->rect());
        EXPECT_EQ(window->windowTitle(), Caption(entry.restore ? QString() : sub->windowTitle()));
        Snap(window.get(), QString("state-home-back-") + entry.name);
        // The windows maximised again for the next entry.
        sub->showMaximized();
        Settle();
    }
}

TEST_F(WindowStateTest, AScreenOpensAtItsOwnSizeAndItsFormKeepsToTheTopLeft) {
    window->resize(1100, 760);
    HomeScreen& home = OpenFixture(FaultsFixture(), "faults.KCF");
    home.Action("mnuCheckFile")->trigger();
    Settle();
    ASSERT_NE(window->ErrorTable(), nullptr);
    ErrorTableWindow& table = *window->ErrorTable();
    table.SubWindow()->showMaximized();
    Settle();

    // From the maximised error table, the curve number's screen opens as from the schematic.
    table.OpenRow(4);
    Settle();
    DataEntryView* data = host().ViewOf("WSDfrmWatershed");
    ASSERT_NE(data, nullptr);
    QMdiSubWindow* sub = host().SubWindowOf("WSDfrmWatershed");
    EXPECT_EQ(Active(), sub);
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_EQ(data->geometry().topLeft(), sub->contentsRect().topLeft());
    EXPECT_LE(sub->contentsRect().height(), data->height() + 2);
    Snap(window.get(), "state-screen-from-error-table");

    // In a frame larger than itself the form keeps to the top left, under the title bar.
    sub->showMaximized();
    Settle();
    ASSERT_GT(sub->contentsRect().height(), data->height() + 100);
    EXPECT_EQ(data->geometry().topLeft(), sub->contentsRect().topLeft());
    Snap(window.get(), "state-form-in-a-large-frame");
}

TEST_F(WindowStateTest, CascadeLeavesEveryWindowLargeEnoughToUse) {
    window->resize(1100, 760);
    HomeScreen& home = OpenFixture(FaultsFixture(), "faults.KCF");
    host().ShowScreen("frmGlobalData");
    QMdiSubWindow* global = host().SubWindowOf("frmGlobalData");
    ASSERT_NE(global, nullptr);
    const QSize formSize = global->size();
    SchematicWindow& schematic = *window->Schematic();
    schematic.ShowWindow();
    schematic.SubWindow()->showMaximized();
    Settle();
    ASSERT_TRUE(home.SubWindow()->isVisible());

    schematic.Action("mnuCascade")->trigger();
    Settle();
    const QSize area = window->area()->viewport()->size();
    QList<QPoint> corners;
    for (QMdiSubWindow* sub : {home.SubWindow(), schematic.SubWindow(), global}) {
        SCOPED_TRACE(sub->windowTitle().toStdString());
        EXPECT_FALSE(sub->isMaximized());
        EXPECT_TRUE(QRect(QPoint(0, 0), area).contains(sub->geometry()));
        EXPECT_FALSE(corners.contains(sub->pos()));
        corners << sub->pos();
    }
    // The windows that grow with their frames fill the area less the steps of the cascade;
    // the form keeps its own size.
    for (QMdiSubWindow* sub : {home.SubWindow(), schematic.SubWindow()}) {
        EXPECT_GE(sub->height(), area.height() * 2 / 3 - 1) << sub->windowTitle().toStdString();
        EXPECT_GE(sub->width(), area.width() - area.height() / 3 - 1) << sub->windowTitle().toStdString();
    }
    EXPECT_EQ(global->size(), formSize);
    Snap(window.get(), "state-cascade");
}

}  // namespace
}  // namespace korva::test
