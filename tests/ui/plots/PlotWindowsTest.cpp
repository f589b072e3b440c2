/*
 * Drives the plot windows through the running main window and judges them by the picture they
 * draw. A test fills a screen's table, the material store or a hydrograph file, opens the plot by
 * a button, a menu action or a direct call, calls Settle, and then reads window state and pixels.
 * Points given in data values are turned into pixels through the window's current view, so a pixel
 * worked out before a zoom, a drag or a reframing no longer marks the same data point. Expected
 * colours come from the session's colour list. Messages, the clipboard and chosen file names go
 * through fakes, and prints are made to PDF files in a scratch folder and measured there.
 */
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>
#include <filesystem>
#include <fstream>

#include "network/SchematicWindow.h"
#include "plots/HydrographWindow.h"
#include "plots/MaterialGraphWindow.h"
#include "plots/PlotCanvas.h"
#include "plots/PlotWindows.h"
#include "plots/SeriesGraphWindows.h"
#include "plots/TablePlotWindow.h"
#include "screens/structure/CenterlineProfileScreen.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/watershed/CrossSectionScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "screens/watershed/ReachDataScreen.h"
#include "services/ColorList.h"
#include "services/ColorListEditor.h"
#include "services/ServiceWindows.h"
#include "support/PlotData.h"
#include "support/PrintSupport.h"
#include "support/ScratchDir.h"
#include "support/UiFixture.h"
#include "ui/plots/PictureChecks.h"

namespace korva::test {
namespace {

// Expected colours are looked up at the moment of the check, so they follow the session's list
// instead of repeating colour values here.
QColor Entry(const Session& session, int entry) {
    return ToQColor(session.colors.Color(entry));
}

// Whether a colour stands within `radius` pixels of a point of the picture.
bool ColorNear(const QImage& image, QPointF at, const QColor& color, int radius = 2) {
    // The point is rounded to a whole pixel, and the square around it takes up that rounding and
    // the thickness of a line: a radius of 2 searches 5 by 5 pixels, a radius of 1 only 3 by 3.
    const QPoint c = at.toPoint();
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint p(c.x() + dx, c.y() + dy);
            // The bounds check comes first because a point near the picture's edge puts part of
            // the square outside it. The match is exact, so a pixel blended with its neighbours
            // does not count.
            if (image.valid(p) && QColor(image.pixel(p)) == color) return true;
        }
    return false;
}

// Adds to the common fixture the means to turn data values into pixels and to check what stands
// there. GoogleTest builds a new object for each test, so the scratch folder is not shared between
// tests.
class PlotWindowsTest : public UiFixture {
  protected:
    PlotWindows& Plots() { return window->plots(); }
    // The pixel of a data point drawn upright in a window's data scale.
    static QPointF Data(PlotWindow& w, double x, double y) {
        const PlotView& v = w.Engine().view;
        // ToPixel takes y growing downwards from the top of the frame, so the value is mirrored
        // within the view: with y from 0 to 50, the value 40 is passed as 10 and lands near the
        // top.
        return w.Canvas()->ToPixel({x, v.ymin + v.ymax - y});
    }
    // The frame's lower left and upper right corners are in the foreground colour, a point in
    // the middle of the picture's margin is in the background colour.
    void ExpectFrame(PlotWindow& w) {
        const QImage& image = w.Canvas()->Image();
        const PlotView& v = w.Engine().view;
        EXPECT_TRUE(ColorNear(image, Data(w, v.xmin, v.ymin), Entry(session, kColorForeground)));
        EXPECT_TRUE(ColorNear(image, Data(w, v.xmax, v.ymax), Entry(session, kColorForeground)));
        EXPECT_EQ(QColor(image.pixel(2, image.height() / 2)), Entry(session, kColorBackground));
        // A test that checks the frame thereby checks the axis title too.
        ExpectVerticalTitleClearOfTicks(w);
    }
    // No ink of the vertical axis's title within a few pixels left of the tick numbers.
    void ExpectVerticalTitleClearOfTicks(PlotWindow& w) {
        EXPECT_EQ(TitleInkBesideTickNumbers(*w.Canvas(), Entry(session, kColorBackground)), 0);
    }
    void Click(DataEntryView* view, const char* button) {
        auto* b = qobject_cast<QPushButton*>(view->Widget(button));
        // The assertion leaves only this helper, not the test that called it: with a missing
        // button the failure is recorded and the caller runs on without a click.
        ASSERT_NE(b, nullptr) << button;
        QTest::mouseClick(b, Qt::LeftButton);
        Settle();
    }
    ScratchDir dir;
};

TEST_F(PlotWindowsTest, TheRainfallTablesPlotShowsItsCurveAndExitGoesBack) {
    // The table must be filled before Plot is pressed, since the button checks the entries and
    // refuses a table with too few.
    FillSampleRaintable(session.screens.Get<RainfallTableScreen>());
    host().ShowScreen(RainfallTableScreen::kFormName);
    Settle();
    Click(host().ViewOf(RainfallTableScreen::kFormName), "cmdPlot");

    TablePlotWindow* plot = Plots().Table();
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(plot->IsShown());
    // The screen gives way to its plot and is only hidden, which is why Exit can bring the same
    // screen back below.
    EXPECT_FALSE(host().SubWindowOf(RainfallTableScreen::kFormName)->isVisible());
    EXPECT_EQ(plot->SubWindow()->windowTitle(), "Rainfall Distribution Table");
    EXPECT_FALSE(plot->Action("mnuView")->isVisible());
    ExpectFrame(*plot);
    // The curve passes through its points: (12 h, 0.3 in) and (24 h, 1 in).
    EXPECT_TRUE(
        ColorNear(plot->Canvas()->Image(), Data(*plot, 12, 0.3), Entry(session, kColorForeground)));
    EXPECT_TRUE(
        ColorNear(plot->Canvas()->Image(), Data(*plot, 24, 1), Entry(session, kColorForeground)));
    Snap(window.get(), "plot-rainfall-table");

    plot->Action("mnuPreviousScreen")->trigger();
    Settle();
    // The plot manager no longer holds the window after Exit, so the pointer taken above must not
    // be used from here on.
    EXPECT_EQ(Plots().Table(), nullptr);
    EXPECT_TRUE(host().SubWindowOf(RainfallTableScreen::kFormName)->isVisible());
}

TEST_F(PlotWindowsTest, ARainfallTableThatFailsItsCheckIsNotPlotted) {
    RainfallTableScreen& screen = session.screens.Get<RainfallTableScreen>();
    // A single cell is filled, which is short of the two entries the check asks for.
    screen.Table().SetText(1, 1, ".5");
    host().ShowScreen(RainfallTableScreen::kFormName);
    Settle();
    Click(host().ViewOf(RainfallTableScreen::kFormName), "cmdPlot");
    EXPECT_EQ(Plots().Table(), nullptr);
    // Asserted rather than expected, because back() on an empty list is undefined.
    ASSERT_FALSE(fakes.messages.shown.empty());
    EXPECT_EQ(fakes.messages.shown.back().text,
              "A minimum of 2 entries are required for the table.");
}

TEST_F(PlotWindowsTest, TheCloseBoxOfTheTablePlotDoesWhatExitDoes) {
    CenterlineProfileScreen& screen = session.screens.Get<CenterlineProfileScreen>();
    // Four points, of which (250, 936) is the highest. The check below looks for the curve there,
    // at a corner of the line that a misplaced scale would miss.
    FillProfile(screen, {{"0", "920"}, {"100", "935"}, {"250", "936"}, {"400", "921"}});
    host().ShowScreen(CenterlineProfileScreen::kFormName);
    Settle();
    Click(host().ViewOf(CenterlineProfileScreen::kFormName), "cmdPlot");
    TablePlotWindow* plot = Plots().Table();
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(ColorNear(plot->Canvas()->Image(), Data(*plot, 250, 936),
                          Entry(session, kColorForeground)));
    Snap(window.get(), "plot-centerline-profile");
    // Closes the window through Qt, as its close box does, instead of through the menu action. The
    // outcome has to be the same: no table plot left and the screen visible again.
    plot->SubWindow()->close();
    Settle();
    EXPECT_EQ(Plots().Table(), nullptr);
    EXPECT_TRUE(host().SubWindowOf(CenterlineProfileScreen::kFormName)->isVisible());
}

TEST_F(PlotWindowsTest, TheInletTemplateAndSurfaceProfileAreOfferedToTheirScreens) {
    // The auxiliary-spillway screens plot through PlotTable; a screen that is not loaded plots
    // nothing.
    EXPECT_FALSE(Plots().PlotTable(TablePlotKind::InletTemplate));
    EXPECT_EQ(Plots().Table(), nullptr);

    // Drawn straight from the data: the depth view, and the profile with its topsoil line.
    TablePlotWindow& w = *new TablePlotWindow(*window);
    // There is one depth fewer than there are distances, so the lists pair up one place apart: the
    // third distance, 30, goes with the second depth, 4, and the last, 40, with the last, 6. The
    // checks below rest on this pairing.
    w.Plot().LoadInletTemplate({"10", "20", "30", "40"}, {"2", "4", "6"});
    w.SetCaption("Auxiliary Spillway Inlet Template");
    w.ShowWindow();
    w.Frame();
    Settle();
    // Distance grows to the left: the surface point at 0 ft lies right of the deepest one.
    EXPECT_GT(Data(w, 0, 0).x(), Data(w, 40, 6).x());
    EXPECT_LT(Data(w, 0, 0).y(), Data(w, 40, 6).y());
    EXPECT_TRUE(ColorNear(w.Canvas()->Image(), Data(w, 30, 4), Entry(session, kColorForeground)));
    Snap(window.get(), "plot-inlet-template");

    // Each point is a column, with its distance in row 1 and its elevation in row 2. Cells are
    // filled from column 1, hence the c - 1 when reading the arrays.
    GridModel profile(3, 22);
    const char* s[] = {"0", "50", "120", "200"};
    const char* e[] = {"100", "99", "96", "95"};
    for (int c = 1; c <= 4; ++c) {
        profile.SetText(1, c, s[c - 1]);
        profile.SetText(2, c, e[c - 1]);
    }
    w.Plot().LoadSurfaceProfile(profile, "1.5");
    w.ToggleDepth();
    // The view still belongs to the inlet template until Frame fits it to the newly loaded
    // profile, and Data would give pixels by the old scale.
    w.Frame();
    Settle();
    // The topsoil line runs 1.5 below the surface: at distance 120 the surface is at 96, so the
    // line is looked for at 94.5.
    EXPECT_TRUE(
        ColorNear(w.Canvas()->Image(), Data(w, 120, 96 - 1.5), Entry(session, kColorForeground)));
    Snap(window.get(), "plot-surface-profile");
    w.Unload();
}

TEST_F(PlotWindowsTest, TheStructureTableGraphShowsOneQuantityAtATime) {
    StructureTableScreen& screen = session.screens.Get<StructureTableScreen>();
    GridModel& g = screen.Table();
    // The first column is the vertical axis and the others are quantities drawn along the
    // horizontal one. The row {"104", "30", "40"} therefore gives the point (30, 104) in the first
    // series and (40, 104) in the second.
    const char* rows[][3] = {
        {"100", "0", "0"}, {"102", "12", "0"}, {"104", "30", "40"}, {"106", "45", "150"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            g.SetText(r + 1, c + 1, rows[r][c]);
    host().ShowScreen(StructureTableScreen::kFormName);
    Settle();
    Click(host().ViewOf(StructureTableScreen::kFormName), "cmdPlot");

    StructureGraphWindow* graph = Plots().Structure();
    // A refused plot leaves a message, so the last one is added to the failure text. The empty
    // case is handled first because back() needs an element.
    ASSERT_NE(graph, nullptr) << (fakes.messages.shown.empty() ? ""
                                                               : fakes.messages.shown.back().text);
    EXPECT_TRUE(graph->IsShown());
    EXPECT_FALSE(host().SubWindowOf(StructureTableScreen::kFormName)->isVisible());
    EXPECT_TRUE(graph->SeriesItem(0)->isChecked());
    // Only the first three columns are filled, and the item for the fourth series is expected to
    // be disabled.
    EXPECT_FALSE(graph->SeriesItem(3)->isEnabled());
    ExpectFrame(*graph);
    EXPECT_TRUE(ColorNear(graph->Canvas()->Image(), Data(*graph, 30, 104),
                          Entry(session, kColorForeground)));
    Snap(window.get(), "plot-structure-table");

    // Choosing another series must uncheck the first and also refit the horizontal scale: the
    // largest value, 150, needs eight intervals of 20, so the axis ends at 160. The elevation 104
    // keeps its height while its point moves from 30 to 40.
    graph->SeriesItem(1)->trigger();
    Settle();
    EXPECT_TRUE(graph->SeriesItem(1)->isChecked());
    EXPECT_FALSE(graph->SeriesItem(0)->isChecked());
    EXPECT_DOUBLE_EQ(graph->Engine().view.xmax, 160);  // 0 to 150 in whole intervals of 20
    EXPECT_TRUE(ColorNear(graph->Canvas()->Image(), Data(*graph, 40, 104),
                          Entry(session, kColorForeground)));

    // Copy puts the picture on the clipboard as it is shown; a cancelled print says nothing.
    graph->Action("mnuCopyToClipboard")->trigger();
    EXPECT_EQ(fakes.clipboard.Image().width, graph->Canvas()->width());
    EXPECT_EQ(fakes.clipboard.Image().height, graph->Canvas()->height());
    // The last argument makes the print dialog answer with a cancel. Nothing may be written then,
    // and the empty message list covers the copy above as well.
    PrintToPdf(window->services().Printer(), (dir.Path() / "cancelled.pdf").string(), false);
    graph->Action("mnuPrint")->trigger();
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "cancelled.pdf"));
    EXPECT_TRUE(fakes.messages.shown.empty());

    graph->Action("mnuPreviousScreen")->trigger();
    Settle();
    EXPECT_EQ(Plots().Structure(), nullptr);
    EXPECT_TRUE(host().SubWindowOf(StructureTableScreen::kFormName)->isVisible());
}

TEST_F(PlotWindowsTest, TheReachGraphStaysLoadedAndFollowsTheEditedTable) {
    ReachDataScreen& data = session.screens.Get<ReachDataScreen>();
    // The routing method is chosen before the cross-section screen is fetched and shown, so that
    // screen and its graph open with the method already set.
    data.SetListIndex("cmbRoutingMethod", ReachDataScreen::kMuskingumCunge);
    CrossSectionScreen& cross = session.screens.Get<CrossSectionScreen>();
    // The first column is again the vertical axis, and item n of the graph draws column n + 1
    // counted from 0: item 0 gives (300, 102), and item 2 draws 10, 30, 60, which makes its scale
    // end at 60.
    const char* rows[][5] = {{"100", "0", "0", "10", ".002"},
                             {"102", "300", "80", "30", ".002"},
                             {"105", "2100", "330", "60", ".002"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            cross.Table().SetText(r + 1, c + 1, rows[r][c]);
    host().ShowScreen(CrossSectionScreen::kFormName);
    Settle();
    Click(host().ViewOf(CrossSectionScreen::kFormName), "cmdPlot");

    ReachGraphWindow* graph = Plots().Reach();
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->IsShown());
    EXPECT_TRUE(graph->SeriesItem(0)->isChecked());
    EXPECT_TRUE(graph->SeriesItem(3)->isEnabled());
    EXPECT_TRUE(ColorNear(graph->Canvas()->Image(), Data(*graph, 300, 102),
                          Entry(session, kColorForeground)));
    Snap(window.get(), "plot-reach-cross-section");
    graph->SeriesItem(2)->trigger();
    Settle();
    EXPECT_DOUBLE_EQ(graph->Engine().view.xmax, 60);

    // Exit only hides; the next Plot shows the table as edited meanwhile.
    graph->Action("mnuPreviousScreen")->trigger();
    Settle();
    // Unlike the table and structure plots, which are gone after Exit, this window must still be
    // the same object, so the pointer stays good for the second Plot.
    ASSERT_EQ(Plots().Reach(), graph);
    EXPECT_FALSE(graph->IsShown());
    EXPECT_TRUE(host().SubWindowOf(CrossSectionScreen::kFormName)->isVisible());
    // Changes the last value of the series that was chosen before hiding, from 60 to 90. A scale
    // ending at 90 afterwards shows both that the table was read again and that the choice of
    // series outlived the hiding.
    cross.Table().SetText(3, 4, "90");
    Click(host().ViewOf(CrossSectionScreen::kFormName), "cmdPlot");
    EXPECT_TRUE(graph->IsShown());
    EXPECT_DOUBLE_EQ(graph->Engine().view.xmax, 90);

    // Storing the reach unloads its screens and the graph with them.
    session.project.UnloadingForms = true;
    session.screens.Unload(CrossSectionScreen::kFormName);
    session.project.UnloadingForms = false;
    Settle();
    EXPECT_EQ(Plots().Reach(), nullptr);
}

TEST_F(PlotWindowsTest, TheMouseToolsZoomAndReadOut) {
    CenterlineProfileScreen& screen = session.screens.Get<CenterlineProfileScreen>();
    FillProfile(screen, {{"0", "0"}, {"100", "50"}});
    // Plots directly, without the screen being shown or its button pressed. This works because Get
    // above has loaded the screen; an unloaded one would plot nothing.
    ASSERT_TRUE(Plots().PlotTable(TablePlotKind::CenterlineProfile));
    Settle();
    TablePlotWindow& w = *Plots().Table();
    PlotCanvas* canvas = w.Canvas();
    // The two points lie on whole intervals, so the framed view is exactly their range. The last
    // check of the test relies on coming back to it.
    EXPECT_EQ(w.Engine().view, (PlotView{0, 100, 0, 50}));

    // Zoom In from the tool bar, a box from (20, 40) to (60, 10) in data values.
    w.ToolBar()->findChild<QAction*>("ZoomIn")->trigger();
    // Both corners are worked out before the mouse is touched, because releasing the button
    // changes the view that Data reads.
    const QPoint from = Data(w, 20, 40).toPoint(), to = Data(w, 60, 10).toPoint();
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    // A move event has no button of its own, so the held left button is passed in the state of all
    // buttons. sendEvent delivers it before returning, which lets the rubber band be checked on
    // the next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), canvas->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    EXPECT_TRUE(canvas->BandShown());
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    Settle();
    EXPECT_FALSE(canvas->BandShown());
    // The box, rounded out to whole intervals of 5.
    const PlotView zoomed = w.Engine().view;
    // Limits are used instead of exact values because the corners were rounded to pixels and may
    // fall just beside 20 or 60. The box is 40 by 30; one interval of 5 more at either end gives
    // at most 50 by 40.
    EXPECT_LE(zoomed.xmin, 20);
    EXPECT_GE(zoomed.xmax, 60);
    EXPECT_LE(zoomed.Width(), 50);
    EXPECT_LE(zoomed.ymin, 10);
    EXPECT_GE(zoomed.ymax, 40);
    EXPECT_LE(zoomed.Height(), 40);

    // The pointer read-out shows while the button is held.
    w.Action("mnuPointer")->trigger();
    // Taken afresh from the zoomed view; the same data point had another pixel before. It lies
    // inside the box that was zoomed to, so it is still on the picture.
    const QPoint at = Data(w, 30, 20).toPoint();
    QTest::mousePress(canvas, Qt::LeftButton, {}, at);
    EXPECT_TRUE(canvas->Readout()->isVisible());
    const QStringList parts = canvas->Readout()->text().split(' ');
    // The read-out splits at blanks into five parts with the two numbers in the second and fourth
    // place. The count is asserted first so that indexing cannot run past the end, and half a unit
    // of tolerance covers rounding to a pixel.
    ASSERT_EQ(parts.size(), 5) << canvas->Readout()->text().toStdString();
    EXPECT_NEAR(parts[1].toDouble(), 30, 0.5);
    EXPECT_NEAR(parts[3].toDouble(), 20, 0.5);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
    EXPECT_FALSE(canvas->Readout()->isVisible());

    // Frame from the tool bar fits the data again.
    w.ToolBar()->findChild<QAction*>("Frame")->trigger();
    EXPECT_EQ(w.Engine().view, (PlotView{0, 100, 0, 50}));
}

TEST_F(PlotWindowsTest, DragMovesTheViewByThePointersTravelAndPrintKeepsThePicturesSize) {
    CenterlineProfileScreen& screen = session.screens.Get<CenterlineProfileScreen>();
    FillProfile(screen, {{"0", "0"}, {"100", "50"}});
    ASSERT_TRUE(Plots().PlotTable(TablePlotKind::CenterlineProfile));
    Settle();
    TablePlotWindow& w = *Plots().Table();
    ASSERT_EQ(w.Engine().view, (PlotView{0, 100, 0, 50}));
    // The pointer goes 20 right and 10 up the picture: the view goes 20 right and 10 down, and
    // keeps its size and intervals.
    w.Action("mnuDrag")->trigger();
    // The positions go straight to the window in scale values, with y growing downwards. From 10
    // to 30 is 20 right, turning x from 0..100 into 20..120; from 30 to 20 is 10 up, turning y
    // from 0..50 into -10..40.
    w.MousePress(MouseButton::Left, {10, 30});
    w.MouseRelease(MouseButton::Left, {30, 20});
    EXPECT_EQ(w.Engine().view, (PlotView{20, 120, -10, 40}));

    // Print puts the picture at its size on screen in the corner of the printable area, a
    // quarter inch from the paper's edges.
    const std::string pdf = (dir.Path() / "profile.pdf").string();
    PrintToPdf(window->services().Printer(), pdf);
    w.Action("mnuPrint")->trigger();
    // The picture is found on the page by its background colour, and the box is measured in inches
    // from the page's upper left corner.
    const QRectF printed = PdfBoxOf(pdf, Entry(session, kColorBackground));
    EXPECT_NEAR(printed.left(), 0.25, 0.01);
    EXPECT_NEAR(printed.top(), 0.25, 0.01);
    // The factor 15 / 1440 is 1/96, so 96 pixels make an inch on paper: a canvas 480 pixels wide
    // must print 5 inches wide.
    EXPECT_NEAR(printed.width(), w.Canvas()->width() * 15 / 1440.0, 0.01);
    EXPECT_NEAR(printed.height(), w.Canvas()->height() * 15 / 1440.0, 0.01);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(PlotWindowsTest, TheColourEditorHidesTheGraphAndShowsItAgain) {
    CenterlineProfileScreen& screen = session.screens.Get<CenterlineProfileScreen>();
    FillProfile(screen, {{"0", "0"}, {"10", "5"}});
    ASSERT_TRUE(Plots().PlotTable(TablePlotKind::CenterlineProfile));
    Settle();
    TablePlotWindow& w = *Plots().Table();
    // A double click on the picture is what opens the colour editor.
    QTest::mouseDClick(w.Canvas(), Qt::LeftButton, {}, QPoint(20, 20));
    Settle();
    ColorListEditor* editor = window->services().ColorEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(session.colors.callerName, "STRfrmGraph");
    // The graph is hidden while the editor is open but not destroyed, so the reference stays good
    // and the same window is expected back after Exit.
    EXPECT_FALSE(w.IsShown());
    editor->Exit();
    Settle();
    EXPECT_TRUE(w.IsShown());
}

// The text of an element hydrograph file with three hydrographs.
std::string HydrographFile(double scale) {
    // Two heading lines come first. Then each hydrograph has its count of values, a line with its
    // time step and start, and the values themselves.
    std::string text = " HYDROGRAPHS\r\n     1.000\r\n";
    for (int h = 1; h <= 3; ++h) {
        text += "5\r\n     1.000     0.000\r\n";
        // The third value is the peak, which with a step of 1 from 0 stands at time 2. Its height
        // is 100 * scale * h, so scale 1 gives peaks of 100, 200 and 300, and scale 2 gives 600
        // for the third.
        for (double q : {0.0, 40.0, 100.0, 60.0, 0.0})
            text += std::to_string(q * scale * h) + "\r\n";
    }
    return text;
}

TEST_F(PlotWindowsTest, TheSchematicShowsAnElementsHydrographs) {
    const std::filesystem::path folder = dir.Path() / "RUN";
    std::filesystem::create_directories(folder);
    // The file's number is the element's slot, in three digits. Slot 1 gets no file yet, which the
    // error case below needs. Binary mode keeps the "\r\n" endings as written on every platform.
    std::ofstream(folder / "H002.PHY", std::ios::binary) << HydrographFile(1);
    std::ofstream(folder / "H003.PHY", std::ios::binary) << HydrographFile(2);
    // The hydrographs are looked for in a folder beside the control file that bears its name
    // without the extension: RUN.KCF leads to RUN.
    session.project.CurrentControlFile = (dir.Path() / "RUN.KCF").string();
    for (int slot : {1, 2, 3}) {
        ElementNode& n = session.network.Node(slot);
        n.state = 'N';
        n.kind = 2;
        // The tooltip is also the title of the plot, so it tells which element's hydrographs are
        // being shown.
        n.tooltip = "Subwatershed : W" + std::to_string(slot);
    }
    session.network.RootIndex = 1;
    session.network.CurrIndex = 2;
    window->Schematic()->ViewHydrographs();
    Settle();

    HydrographWindow* w = Plots().Hydrographs();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsShown());
    EXPECT_EQ(w->SubWindow()->windowTitle(), "Hydrographs");
    EXPECT_EQ(w->Plot().Title(), "Subwatershed : W2");
    ExpectFrame(*w);
    const QImage& image = w->Canvas()->Image();
    // The peaks in their colours: PS, outflow and auxiliary-spillway hydrographs.
    EXPECT_TRUE(ColorNear(image, Data(*w, 2, 100), Entry(session, kColorPSHydrograph)));
    EXPECT_TRUE(ColorNear(image, Data(*w, 2, 200), Entry(session, kColorOutflowHydrograph)));
    EXPECT_TRUE(ColorNear(image, Data(*w, 2, 300), Entry(session, kColorASHydrograph)));
    // The legend mark of hydrograph 3: a line right of the frame, 31 hundredths down.
    const PlotView v = w->Engine().view;
    // The legend is measured from the top of the frame, as ToPixel's y is, so the point is passed
    // directly without the mirroring that Data does.
    const QPointF mark =
        w->Canvas()->ToPixel({v.xmax + 0.035 * v.Width(), v.ymin + 0.31 * v.Height()});
    EXPECT_TRUE(ColorNear(image, mark, Entry(session, kColorASHydrograph), 1));
    Snap(window.get(), "plot-element-hydrographs");

    // While it is shown a double click on another icon shows that element's hydrographs.
    session.network.CurrIndex = 3;
    window->Schematic()->IconDoubleClicked();
    Settle();
    EXPECT_EQ(w->Plot().Title(), "Subwatershed : W3");
    // The highest peak in the second file is 100 * 2 * 3. The scale has been fitted anew, though
    // the window is the same one.
    EXPECT_DOUBLE_EQ(w->Engine().view.ymax, 600);

    // An element without a file: the message, and the window goes.
    session.network.CurrIndex = 1;
    window->Schematic()->RunHydrographs(0);
    Settle();
    ASSERT_FALSE(fakes.messages.shown.empty());
    // Only the start of the text is compared, since rfind from position 0 can match nowhere else.
    // The window is gone after this, and w is fetched again before its next use.
    EXPECT_EQ(fakes.messages.shown.back().text.rfind("Load File Error: File not found: ", 0), 0u);
    EXPECT_EQ(Plots().Hydrographs(), nullptr);

    // A file whose second count line is no number: the window shows the first hydrograph.
    std::string cut = HydrographFile(1);
    // The inner find locates the first count line and the outer one, starting a character later,
    // the second. Cutting there leaves one whole hydrograph, to which a count line that cannot be
    // read is then added.
    cut.resize(cut.find("5\r\n", cut.find("5\r\n") + 1));
    std::ofstream(folder / "H001.PHY", std::ios::binary) << cut + "five\r\n";
    // The message about the missing file is still in the list, so the check is that the number
    // stays the same and not that the list is empty.
    const std::size_t messages = fakes.messages.shown.size();
    window->Schematic()->RunHydrographs(0);
    Settle();
    w = Plots().Hydrographs();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(fakes.messages.shown.size(), messages);
    EXPECT_EQ(w->Plot().Count(0), 5u);
    EXPECT_EQ(w->Plot().Count(1), 0u);
    EXPECT_TRUE(ColorNear(w->Canvas()->Image(), Data(*w, 2, 100), Entry(session, kColorPSHydrograph)));
}

TEST_F(PlotWindowsTest, FixScalesKeepsTheViewAndOpenShowsAnyFile) {
    const std::string path = (dir.Path() / "H009.PHY").string();
    std::ofstream(path, std::ios::binary) << HydrographFile(1);
    // Set before the window is made, because the names and visibility of the hydrograph items are
    // checked right after construction and follow the kind of run. Opening a file by hand then
    // replaces them with general names and shows the hidden item.
    session.job.RunTypeLetter = "A";
    HydrographWindow& w = *new HydrographWindow(*window);
    EXPECT_FALSE(w.HydItem(1)->isVisible());
    EXPECT_EQ(w.HydItem(0)->text(), "PSH");
    // The answer must be in place before Open is triggered, as the fake file dialog hands it back
    // at once.
    fakes.files.answers = {path};
    w.Action("mnuOpen")->trigger();
    w.ShowWindow();
    Settle();
    EXPECT_TRUE(w.HydItem(1)->isVisible());
    EXPECT_EQ(w.HydItem(0)->text(), "Hyd 1");
    EXPECT_EQ(w.Plot().Title(), "Hydrograph");
    const PlotView framed = w.Engine().view;

    w.Action("mnuFixScales")->trigger();
    w.Action("mnuZoomIn")->trigger();
    EXPECT_FALSE(w.Engine().tools.state.zoomArmed);
    // A view that Frame would never choose for this data. If Frame acted in spite of the fixed
    // scales, the comparison after it would fail; once the scales are freed, the same action
    // restores the first view.
    w.Engine().view = {1, 3, 0, 200};
    w.Action("mnuFrame")->trigger();
    EXPECT_EQ(w.Engine().view, (PlotView{1, 3, 0, 200}));
    w.Action("mnuFixScales")->trigger();
    w.Action("mnuFrame")->trigger();
    EXPECT_EQ(w.Engine().view, framed);

    // Unchecking a hydrograph redraws without its curve, in the same view.
    w.HydItem(2)->trigger();
    // The peak of the third hydrograph is the highest of all, so a refit would change the scale.
    // The view must stay, which also keeps (2, 300) a valid place to look for the missing curve.
    EXPECT_FALSE(
        ColorNear(w.Canvas()->Image(), Data(w, 2, 300), Entry(session, kColorASHydrograph)));
    EXPECT_EQ(w.Engine().view, framed);
    w.Exit();
    Settle();
}

class MaterialGraph : public PlotWindowsTest {
  protected:
    void Store(std::vector<MaterialRecord> materials) {
        // Materials are numbered from 1. The count is raised first and then serves as the number
        // of the new record, so the first goes to 1 and the second to 2. The list is taken by
        // value, which lets its records be moved out.
        session.materials.StartElement();
        for (MaterialRecord& m : materials) {
            ++session.materials.MaterialCount;
            session.materials.Material(session.materials.MaterialCount) = std::move(m);
        }
    }
};

TEST_F(MaterialGraph, PaintsEachMaterialDownToTheNextWithALegend) {
    Store({Material("TOPSOIL", "1.25", {{"0", "100"}, {"100", "98"}, {"200", "99"}}),
           Material("CLAY", "0.8", {{"0", "95"}, {"100", "92"}, {"200", "94"}}),
           Material("ROCK", "12.5", {{"0", "88"}, {"200", "87"}})});
    ASSERT_TRUE(Plots().PlotMaterials());
    Settle();
    MaterialGraphWindow* w = Plots().Materials();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsShown());
    EXPECT_TRUE(fakes.messages.shown.empty());
    ExpectFrame(*w);
    const QImage& image = w->Canvas()->Image();
    // Between two boundaries the colour of the upper material; under the lowest, its own.
    EXPECT_EQ(QColor(image.pixel(Data(*w, 50, 96.5).toPoint())),
              Entry(session, MaterialColorEntry(0)));
    EXPECT_EQ(QColor(image.pixel(Data(*w, 150, 90).toPoint())),
              Entry(session, MaterialColorEntry(1)));
    EXPECT_EQ(QColor(image.pixel(Data(*w, 100, 87.2).toPoint())),
              Entry(session, MaterialColorEntry(2)));
    // The small legend's swatch of material 2, in its box over the right margin.
    const double rowsHigh = 50 * 3 + 25;
    // Both coordinates are fractions of the picture. For three materials rowsHigh is 175, so the
    // swatch lies at about 0.815 of the width and 0.12 + 15 / 26 * 0.175, about 0.221, of the
    // height: near (815, 221) in a picture of 1000 by 1000.
    const QPointF swatch(image.width() * (0.8 + 6 / 120.0 * 0.19 * 190 / 120),
                         image.height() * (0.12 + (8 + 5 + 2) / (5 * 3 + 11.0) * rowsHigh / 1000));
    EXPECT_TRUE(ColorNear(image, swatch, Entry(session, MaterialColorEntry(1)), 1));
    Snap(window.get(), "plot-material-graph");

    w->Action("mnuViewLegend")->trigger();
    Settle();
    // The legend page takes the place of the canvas, so one of the two is visible at a time.
    EXPECT_FALSE(w->Canvas()->isVisible());
    EXPECT_TRUE(w->LegendPicture()->isVisible());
    // The legend page's swatch of material 3 at (4, 24) of its 120 by 125.
    const QImage& page = w->LegendPicture()->Image();
    EXPECT_TRUE(ColorNear(page, QPointF(page.width() * 4 / 120.0, page.height() * 24 / 125.0),
                          Entry(session, MaterialColorEntry(2)), 1));
    Snap(window.get(), "plot-material-legend");
    // The tools do nothing while the legend is shown.
    w->Action("mnuZoomIn")->trigger();
    EXPECT_FALSE(w->Engine().tools.state.zoomArmed);
    w->Action("mnuViewGraph")->trigger();
    Settle();

    // Printing puts the legend page under the graph, on one page, each at its own size.
    const std::string pdf = (dir.Path() / "materials.pdf").string();
    PrintToPdf(window->services().Printer(), pdf);
    w->Action("mnuPrint")->trigger();
    EXPECT_EQ(PdfPageCount(pdf), 1);
    // The pictures' backgrounds: the graph's in the corner, the legend page's right under it.
    const double graphHeight = w->Canvas()->height() * 15 / 1440.0;
    // Counts the steps found in drawing order: 1 once the graph's background is met in the corner,
    // 2 once another starts where the graph ends. A legend page drawn before the graph would not
    // be counted.
    int found = 0;
    for (const PdfFilledBox& box : PdfFilledBoxes(pdf)) {
        const QRectF& r = box.inches;
        if (box.color != Entry(session, kColorBackground) || std::abs(r.left() - 0.25) > 0.01)
            continue;
        if (found == 0 && std::abs(r.top() - 0.25) < 0.01 &&
            std::abs(r.height() - graphHeight) < 0.01)
            found = 1;
        if (found == 1 && std::abs(r.top() - (0.25 + graphHeight)) < 0.01) found = 2;
    }
    EXPECT_EQ(found, 2);

    // Here a drag takes the drawing along with the pointer: 20 right moves the view 20 left.
    w->Action("mnuDrag")->trigger();
    // A copy, because the drag changes the view it is compared with. The press and release points
    // are given relative to it and differ only in x, so y must not move.
    const PlotView before = w->Engine().view;
    w->MousePress(MouseButton::Left, {before.xmin + 30, before.ymin + 1});
    w->MouseRelease(MouseButton::Left, {before.xmin + 50, before.ymin + 1});
    EXPECT_DOUBLE_EQ(w->Engine().view.xmin, before.xmin - 20);
    EXPECT_DOUBLE_EQ(w->Engine().view.ymin, before.ymin);
}

TEST_F(MaterialGraph, TheLegendBoxWidensForLongDescriptionsAndKeepsClearOfTheGraph) {
    Store({Material("WEATHERED1", "12345.678", {{"0", "100"}, {"200", "99"}}),
           Material("CLAYEYSAND", "0.8", {{"0", "95"}, {"200", "94"}})});
    ASSERT_TRUE(Plots().PlotMaterials());
    MaterialGraphWindow* w = Plots().Materials();
    ASSERT_NE(w, nullptr);
    // The main window is enlarged first so that the wider of the two plot widths has room.
    window->resize(1200, 900);
    for (int width : {520, 900}) {
        SCOPED_TRACE(width);
        w->SubWindow()->resize(width, 420);
        Settle();
        const QImage& image = w->Canvas()->Image();
        // Makes sure that the resize took effect, since a narrower picture would leave the
        // intended width unchecked: at least 469 pixels are needed for 520, and 811 for 900.
        ASSERT_GT(image.width(), width * 9 / 10);
        const PictureArea box = w->Plot().LegendBox();
        const int left = static_cast<int>(box.left * image.width());
        const int right = static_cast<int>(box.right * image.width());
        // The box's sides are fractions of the picture. Two pixels are taken off at the top and
        // bottom so that its own horizontal lines are not mistaken for text in the scan below.
        const int top = static_cast<int>(box.top * image.height()) + 2;
        const int bottom = static_cast<int>(box.bottom * image.height()) - 2;
        // The graph's frame ends left of the box, whose left side is drawn.
        EXPECT_LT(Data(*w, w->Engine().view.xmax, w->Engine().view.ymax).x(), left);
        EXPECT_TRUE(ColorNear(image, QPointF(left, (top + bottom) / 2.0),
                              Entry(session, kColorForeground), 1));
        // No row's text runs into the box's right side: the columns just inside it are clear.
        const QColor paper = Entry(session, kColorBackground);
        for (int y = top; y < bottom; ++y)
            for (int x = right - 4; x < right - 1; ++x)
                ASSERT_EQ(QColor(image.pixel(x, y)), paper) << x << "," << y;
    }
}

TEST_F(MaterialGraph, CrossingBoundariesAreReportedAndShownCloseUp) {
    // The sand falls from 100 to 90 while the silt rises from 92 to 97, so the two meet at about x
    // = 53, at an elevation near 94.7.
    Store({Material("SAND", "1", {{"0", "100"}, {"100", "90"}}),
           Material("SILT", "2", {{"0", "92"}, {"100", "97"}})});
    // A crossing still counts as plotted: the call gives true and the window is shown, along with
    // exactly one message naming the two materials.
    EXPECT_TRUE(Plots().PlotMaterials());
    Settle();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Data Check");
    EXPECT_EQ(fakes.messages.shown[0].text,
              "Unable to plot materials SAND and SILT due to line crossing error.");
    MaterialGraphWindow* w = Plots().Materials();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->IsShown());
    EXPECT_TRUE(w->Plot().crossingFound);
    Snap(window.get(), "plot-material-crossing");
}

TEST_F(MaterialGraph, AMaterialWithoutPointsOrWithBadTextIsNotPlotted) {
    Store({Material("SAND", "1", {{"0", "100"}, {"100", "90"}}), Material("SILT", "2", {})});
    EXPECT_FALSE(Plots().PlotMaterials());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Material SILT contains no coordinate information.");
    // The call fails, yet the window is loaded and shown. It is unloaded before the second half so
    // that its state cannot be taken for the result of the next attempt.
    ASSERT_NE(Plots().Materials(), nullptr);
    EXPECT_TRUE(Plots().Materials()->IsShown());
    Plots().UnloadMaterialGraph();
    Settle();
    EXPECT_EQ(Plots().Materials(), nullptr);

    Store({Material("SAND", "1", {{"0", "100"}, {"100", "x"}})});
    EXPECT_FALSE(Plots().PlotMaterials());
    EXPECT_EQ(fakes.messages.shown.back().text, "Material SAND contains invalid data.");
    // Bad text in a coordinate must leave no graph on view; whether the window is absent or merely
    // hidden makes no difference here. The null check has to come first, as the second half uses
    // the pointer.
    EXPECT_TRUE(Plots().Materials() == nullptr || !Plots().Materials()->IsShown());
}

}  // namespace
}  // namespace korva::test
