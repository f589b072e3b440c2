// The result graph window over the stand-in run: its eighteen pages drawn headless, the pages
// offered and chosen, the mouse tools on a page's view, the commands and the scroll container
// of the erosion page, and the ways the rest of the program opens, refreshes and closes it.
#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <filesystem>
#include <cstdlib>
#include <fstream>

#include "app/HomeScreen.h"
#include "core/graphs/GraphFixtures.h"
#include "graphs/GraphTable.h"
#include "network/SchematicWindow.h"
#include "plots/PlotWindows.h"
#include "plots/ResultGraphWindow.h"
#include "runs/SummaryWindows.h"
#include "services/ColorList.h"
#include "services/ColorListEditor.h"
#include "services/GraphPrinting.h"
#include "services/ServiceWindows.h"
#include "support/PrintSupport.h"
#include "support/ScratchDir.h"
#include "support/UiFixture.h"

namespace korva::test {
namespace {

namespace fs = std::filesystem;

// How many pixels of a part of an image are of a colour, or (texts are drawn with smoothed
// edges) close to it.
int CountColor(const QImage& image, const QRect& box, const QColor& color, int tolerance = 0) {
    int n = 0;
    const QRect inside = box.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c(image.pixel(x, y));
            const int d = std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                          std::abs(c.blue() - color.blue());
            if (d <= tolerance) ++n;
        }
    return n;
}
// Text pixels: within a third of the way from the ink to a light background.
int CountText(const QImage& image, const QRect& box, const QColor& ink) { return CountColor(image, box, ink, 160); }

const SceneItem* FindText(const PlotScene& scene, const std::string& text) {
    for (const SceneItem& item : scene.items)
        if (item.kind == SceneItem::Kind::Text && item.text == text) return &item;
    return nullptr;
}

const SceneItem* FindTextStarting(const PlotScene& scene, const std::string& head) {
    for (const SceneItem& item : scene.items)
        if (item.kind == SceneItem::Kind::Text && item.text.rfind(head, 0) == 0) return &item;
    return nullptr;
}

// The pixels where a text of the scene stands: right of and below its point, or, for a title
// (centred, standing on its point), around and above it.
QRect TextBox(const PlotCanvas& canvas, const SceneItem& item) {
    const QPointF p = ScenePixel(item.scale, item.area, item.x1, item.y1, QSizeF(canvas.size()));
    const int width = 6 * static_cast<int>(item.text.size());
    if (item.align == TextAlign::Center) return QRect(int(p.x()) - width / 2, int(p.y()) - 22, width, 22);
    return QRect(int(p.x()), int(p.y()), width, 14);
}

class ResultGraphsTest : public UiFixture {
  protected:
    ResultGraphsTest() {
        control = CopyStandIn(dir);
        runDir = dir.Path() / "run";
        session.runs.summary.rows.push_back({"graphs", {}});
        window->resize(1000, 800);
    }
    PlotWindows& Plots() { return window->plots(); }
    ResultGraphWindow& Open(const std::string& file) {
        ResultGraphWindow& w = Plots().ShowRunGraphs(file);
        w.SubWindow()->resize(900, 700);
        Settle();
        return w;
    }
    QColor Ink(int entry) const { return ToQColor(session.colors.Color(entry)); }
    // The pixel of a data point on a page (its stored view).
    static QPoint Pixel(ResultGraphWindow& w, double x, double y) {
        const PlotView& v = w.StoredView(w.CurrentGraph());
        return w.Canvas()->ToPixel({x, v.ymin + v.ymax - y}).toPoint();
    }
    // The view the engine rounds a view to, with its cache as it stands now.
    static PlotView Rounded(ResultGraphWindow& w, PlotView view) {
        ScaleCache cache = w.Engine().cache;
        ScaleView(view, cache, graphs::ResultPageStyle().scaling);
        return view;
    }
    // The data point under a pixel of the page on show.
    static PlotPoint At(ResultGraphWindow& w, QPoint pixel) { return w.Canvas()->ToPicture(QPointF(pixel)); }
    void WriteErrorCount(const std::string& count) {
        std::vector<std::string> lines = StandInLines("dis");
        lines.resize(46);
        lines[45] = count;
        std::string text;
        for (const std::string& l : lines) text += l + "\r\n";
        std::ofstream(runDir / "graphs.dis", std::ios::binary) << text;
    }

    ScratchDir dir;
    std::string control;
    fs::path runDir;
};

TEST_F(ResultGraphsTest, EveryPageOfTheStandInRunDrawsItsTitleHeaderLinesAndLegend) {
    ResultGraphWindow& w = Open(control);
    w.SubWindow()->showMaximized();
    Settle();
    for (int g = 1; g <= graphs::kGraphCount; ++g) {
        SCOPED_TRACE(g);
        w.ViewItem(g)->trigger();
        Settle();
        ASSERT_EQ(w.CurrentGraph(), g);
        EXPECT_TRUE(w.PictureShown(g));
        EXPECT_EQ(w.Tabs()->currentIndex(), g - 1);
        const PlotCanvas& canvas = *w.PictureOf(g);
        const QImage& image = canvas.Image();
        const PlotScene& scene = canvas.Scene();
        Snap(window.get(), QString("result-page-%1").arg(g, 2, 10, QChar('0')));

        // A run without errors: the picture in the background colour, the title in the
        // foreground colour, centred above the plot.
        EXPECT_EQ(QColor(image.pixel(3, image.height() / 2)), Ink(kColorBackground));
        const SceneItem* title = FindText(scene, graphs::TabCaption(g, "B"));
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->font.points, 16);
        EXPECT_GT(CountText(image, TextBox(canvas, *title), Ink(kColorForeground)), 30);

        // The lines at the foot name the run; every page has that line.
        const SceneItem* identity = FindTextStarting(scene, "WS = CREEK");
        ASSERT_NE(identity, nullptr);
        EXPECT_GT(identity->y1, 80);
        EXPECT_GT(CountText(image, TextBox(canvas, *identity), Ink(kColorForeground)), 20);

        // The legends: a line and the name of each hydrograph in its colour; a swatch and the
        // lower-cased name of each material in its colour.
        if (g == 1 || g == 4 || g == 5 || g == 6) {
            const SceneItem* inflow = FindText(scene, "Inflow");
            ASSERT_NE(inflow, nullptr);
            EXPECT_GT(CountText(image, TextBox(canvas, *inflow), Ink(kColorInflowHydrograph)), 10);
        }
        if (g == 2 || g == 3 || g == 8) {
            const SceneItem* shale = FindText(scene, "shale ");
            ASSERT_NE(shale, nullptr);
            const QPoint swatch = ScenePixel(kLayoutScale, {}, 88, shale->y1, QSizeF(canvas.size())).toPoint();
            EXPECT_EQ(QColor(image.pixel(swatch)), QColor(ToQColor(session.colors.Color(13))));
        }
    }
}

TEST_F(ResultGraphsTest, ARunWithErrorsTitlesItsPagesInRedOnWhite) {
    WriteErrorCount("2");
    ResultGraphWindow& w = Open(control);
    w.ViewItem(1)->trigger();
    Settle();
    const PlotCanvas& canvas = *w.PictureOf(1);
    const SceneItem* title = FindText(canvas.Scene(), "Principal Spillway Hydrograph - Error, Check Output!");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(QColor(canvas.Image().pixel(3, canvas.height() / 2)), QColor(Qt::white));
    EXPECT_GT(CountText(canvas.Image(), TextBox(canvas, *title), QColor(255, 0, 0)), 30);
    Snap(window.get(), "result-error-title");

    // A run whose summary values cannot be read counts as one with errors.
    fs::remove(runDir / "graphs.dis");
    w.OpenRun(control);
    w.ViewItem(9)->trigger();
    Settle();
    EXPECT_NE(FindText(w.PictureOf(9)->Scene(), "Principal Spillway Rating - Error, Check Output!"), nullptr);
}

TEST_F(ResultGraphsTest, OpeningARunOffersItsPagesAndDrawsTheFirst) {
    ResultGraphWindow& w = Open(control);
    EXPECT_EQ(w.SubWindow()->windowTitle(), QString::fromStdString("Graphics [ " + control + " ]"));
    EXPECT_TRUE(session.windows.IsOpen(ResultGraphWindow::kWindowNumber));
    EXPECT_EQ(w.SubWindow()->size(), QSize(900, 700));
    // The erosion page is the first with data: drawn and on show; the others are offered and
    // drawn when they are chosen.
    EXPECT_EQ(w.CurrentGraph(), 2);
    EXPECT_TRUE(w.PictureShown(2));
    EXPECT_FALSE(w.Stale(2));
    EXPECT_TRUE(w.Stale(3));
    EXPECT_TRUE(w.StoredView(3).IsZero());
    Snap(window.get(), "result-first-page");
    for (int item = 1; item <= graphs::kGraphCount; ++item) {
        const int g = graphs::GraphOfViewItem(item);
        EXPECT_TRUE(w.Tabs()->isTabEnabled(g - 1));
        EXPECT_TRUE(w.ViewItem(g)->isVisible());
        EXPECT_EQ(w.ViewItem(g)->text(), QString::fromStdString(graphs::TabCaption(g, "B")));
        EXPECT_EQ(w.Action(QString("mnuGraph(%1)").arg(item)), w.ViewItem(g));
    }
    // The tab strip draws a stale page; a page shown again keeps its drawing.
    w.Tabs()->setCurrentIndex(2);
    Settle();
    EXPECT_EQ(w.CurrentGraph(), 3);
    EXPECT_TRUE(w.PictureShown(3));
    EXPECT_FALSE(w.Stale(3));

    // The run opened again without its erosion and embankment files: the profile comes
    // first; a new pass never withdraws a page, so the pages of the missing files stay offered.
    fs::remove(runDir / "graphs.dg6");
    fs::remove(runDir / "graphs.dem");
    w.OpenRun(control);
    Settle();
    EXPECT_EQ(w.CurrentGraph(), 3);
    EXPECT_TRUE(w.PictureShown(3));
    for (int g : {2, 7, 12}) {
        EXPECT_TRUE(w.Tabs()->isTabEnabled(g - 1)) << g;
        EXPECT_TRUE(w.ViewItem(g)->isVisible()) << g;
        EXPECT_TRUE(w.Stale(g)) << g;
    }
    // A run without any graph file: the run is named, nothing is offered or shown.
    w.OpenRun((dir.Path() / "nothing.kcf").string());
    Settle();
    EXPECT_EQ(w.CurrentGraph(), 2);
    EXPECT_FALSE(w.PictureShown(2));
    for (int g = 1; g <= graphs::kGraphCount; ++g) EXPECT_FALSE(w.ViewItem(g)->isVisible()) << g;
}

TEST_F(ResultGraphsTest, AnotherRunIsReadAfresh) {
    // A run of type H without an embankment file.
    const std::string other = (runDir / "other.KCF").string();
    std::vector<std::string> lines = SplitLines(ReadFileBytes(control).value());
    lines[0][70] = 'H';
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    ASSERT_TRUE(WriteFileAtomic(other, text));
    for (const char* e : {"dhy", "drg", "dg1", "dg5", "dg6", "dis", "out"})
        fs::copy_file(runDir / (std::string("graphs.") + e), runDir / (std::string("other.") + e));

    ResultGraphWindow& w = Open(control);
    w.ViewItem(7)->trigger();
    Settle();
    ASSERT_TRUE(w.PictureShown(7));
    w.OpenRun(other);
    Settle();
    EXPECT_EQ(w.SubWindow()->windowTitle(), QString::fromStdString("Graphics [ " + other + " ]"));
    EXPECT_EQ(w.Tabs()->tabText(16), "Reservoir Water Surface - Q47");
    EXPECT_EQ(w.ViewItem(4)->text(), "Q47 Secondary Design Hydrograph");
    EXPECT_FALSE(w.Tabs()->isTabEnabled(6));
    EXPECT_FALSE(w.ViewItem(12)->isVisible());
    EXPECT_FALSE(w.PictureShown(7));
    EXPECT_TRUE(w.StoredView(7).IsZero());

    w.OpenRun(control);
    Settle();
    EXPECT_EQ(w.Tabs()->tabText(16), "Reservoir Water Surface - FBH");
    EXPECT_TRUE(w.ViewItem(12)->isVisible());
}

TEST_F(ResultGraphsTest, TheMouseToolsChangeThePageOnShowAndEachPageKeepsItsView) {
    ResultGraphWindow& w = Open(control);
    w.ViewItem(9)->trigger();
    Settle();
    const PlotView framed = w.StoredView(9);
    ASSERT_FALSE(framed.IsZero());
    PlotCanvas* canvas = w.Canvas();
    ASSERT_EQ(canvas, w.PictureOf(9));
    const QPoint centre = Pixel(w, (framed.xmin + framed.xmax) / 2, (framed.ymin + framed.ymax) / 2);

    // The pointer read-out after opening: the point under the pointer, cut to two decimals,
    // while the left button is held.
    QTest::mousePress(canvas, Qt::LeftButton, {}, centre);
    const PlotPoint p = At(w, centre);
    EXPECT_TRUE(canvas->Readout()->isVisible());
    EXPECT_EQ(canvas->Readout()->text(), QString::fromStdString(ReadoutText(p, framed)));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, centre);
    EXPECT_FALSE(canvas->Readout()->isVisible());
    EXPECT_EQ(w.StoredView(9), framed);
    // A right press on the read-out takes it away.
    w.MousePress(MouseButton::Left, p);
    ASSERT_TRUE(canvas->Readout()->isVisible());
    w.MousePress(MouseButton::Right, At(w, canvas->Readout()->geometry().center()));
    EXPECT_FALSE(canvas->Readout()->isVisible());

    // Zoom In, a click: half the view around the point, rounded to whole ticks.
    w.Action("mnuZoomIn")->trigger();
    PlotView expected = Rounded(w, {p.x - framed.Width() / 4, p.x + framed.Width() / 4,
                                    framed.ymin + framed.ymax - p.y - framed.Height() / 4,
                                    framed.ymin + framed.ymax - p.y + framed.Height() / 4});
    QTest::mouseClick(canvas, Qt::LeftButton, {}, centre);
    Settle();
    EXPECT_EQ(w.StoredView(9), expected);
    EXPECT_LT(w.StoredView(9).Width(), framed.Width());

    // A box dragged from lower right to upper left becomes the view.
    PlotView before = w.StoredView(9);
    const QPoint a = Pixel(w, before.xmin + 0.6 * before.Width(), before.ymin + 0.2 * before.Height());
    const QPoint b = Pixel(w, before.xmin + 0.2 * before.Width(), before.ymin + 0.7 * before.Height());
    const PlotPoint pa = At(w, a), pb = At(w, b);
    expected = Rounded(w, {pb.x, pa.x, before.ymin + before.ymax - pa.y, before.ymin + before.ymax - pb.y});
    QTest::mousePress(canvas, Qt::LeftButton, {}, a);
    QTest::mouseMove(canvas, b);
    EXPECT_TRUE(canvas->BandShown());
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, b);
    Settle();
    EXPECT_FALSE(canvas->BandShown());
    EXPECT_EQ(w.StoredView(9), expected);

    // Zoom Out, a click: twice the view around the point.
    w.Action("mnuZoomOut")->trigger();
    before = w.StoredView(9);
    const PlotPoint q = At(w, Pixel(w, before.xmin + before.Width() / 2, before.ymin + before.Height() / 2));
    const double qy = before.ymin + before.ymax - q.y;
    expected = Rounded(w, {q.x - before.Width(), q.x + before.Width(), qy - before.Height(), qy + before.Height()});
    w.MousePress(MouseButton::Left, q);
    w.MouseRelease(MouseButton::Left, q);
    EXPECT_EQ(w.StoredView(9), expected);

    // Pan, a click: the point becomes the centre.
    w.Action("mnuPan")->trigger();
    before = w.StoredView(9);
    const PlotPoint r{before.xmin + 0.75 * before.Width(), before.ymin + 0.25 * before.Height()};
    const double dx = r.x - (before.xmin + before.Width() / 2), dy = (before.ymin + before.Height() / 2) - r.y;
    expected = Rounded(w, {before.xmin + dx, before.xmax + dx, before.ymin + dy, before.ymax + dy});
    w.MousePress(MouseButton::Left, r);
    w.MouseRelease(MouseButton::Left, r);
    EXPECT_EQ(w.StoredView(9), expected);

    // Drag from (10, 100) to (20, 90) in picture terms: the view goes 10 left and 10 down.
    w.Action("mnuDrag")->trigger();
    before = w.StoredView(9);
    expected = Rounded(w, {before.xmin - 10, before.xmax - 10, before.ymin - 10, before.ymax - 10});
    w.MousePress(MouseButton::Left, {10, 100});
    w.MouseRelease(MouseButton::Left, {20, 90});
    EXPECT_EQ(w.StoredView(9), expected);
    const PlotView dragged = w.StoredView(9);

    // Another page has its own view; coming back shows this page as it was left.
    w.ViewItem(13)->trigger();
    Settle();
    EXPECT_NE(w.StoredView(13), dragged);
    w.Tabs()->setCurrentIndex(8);
    Settle();
    EXPECT_EQ(w.CurrentGraph(), 9);
    EXPECT_EQ(w.StoredView(9), dragged);

    // A resize draws the page on show again in the view it has.
    w.SubWindow()->resize(860, 660);
    Settle();
    EXPECT_FALSE(w.Stale(9));
    EXPECT_TRUE(w.Stale(13));
    // (rounded to whole ticks again, the cache holding the other page's rounding now).
    const PlotView resized = w.StoredView(9);
    EXPECT_LE(resized.xmin, dragged.xmin);
    EXPECT_GE(resized.xmax, dragged.xmax);
    EXPECT_LE(resized.ymin, dragged.ymin);
    EXPECT_GE(resized.ymax, dragged.ymax);
    EXPECT_NE(resized, framed);

    // Frame: the data's extents again; the read-out stays the tool in force.
    w.Action("mnuPointer")->trigger();
    w.Action("mnuFrame")->trigger();
    EXPECT_EQ(w.StoredView(9), framed);
    EXPECT_FALSE(w.Engine().tools.state.zoomArmed);
    EXPECT_TRUE(w.Engine().tools.state.pointer);
}

TEST_F(ResultGraphsTest, ResultPagesScaleFarFromZeroAndKeepTheLastGoodViewOtherwise) {
    ResultGraphWindow& w = Open(control);
    w.ViewItem(13)->trigger();
    Settle();
    // A view a thousandth wide near 100000: drawn with its ticks, no message.
    w.Engine().view = {100000, 100000.001, 1000, 1000.001};
    w.Redraw();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_GE(w.StoredView(13).xmin, 99999.99);
    EXPECT_LE(w.StoredView(13).xmax, 100000.01);
    int numbers = 0;
    for (const SceneItem& item : w.PictureOf(13)->Scene().items)
        if (item.kind == SceneItem::Kind::Text && item.text.rfind(" 1000", 0) == 0) ++numbers;
    EXPECT_GE(numbers, 4);
    const PlotView good = w.StoredView(13);
    // A view that cannot be rounded: the warning and the last good rounding.
    w.Engine().view = {1e17, 1e17 + 64, 0, 10};
    w.Redraw();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Warning");
    EXPECT_EQ(fakes.messages.shown[0].text, "Scaling error, unable to draw graph.");
    EXPECT_EQ(w.StoredView(13), good);
}

TEST_F(ResultGraphsTest, MaterialPropertiesPutsTheTableUnderTheErosionGraphInAScrolledPicture) {
    ResultGraphWindow& w = Open(control);
    ASSERT_EQ(w.CurrentGraph(), 2);
    QScrollArea* area = w.ErosionContainer();
    PlotCanvas* picture = w.PictureOf(2);
    EXPECT_EQ(picture->height(), area->height());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    EXPECT_NE(FindText(picture->Scene(), "shale "), nullptr);

    fakes.messages.inputs = {std::string("3")};
    w.Action("mnuMaterialProperties")->trigger();
    Settle();
    ASSERT_EQ(fakes.messages.asked.size(), 1u);
    EXPECT_EQ(fakes.messages.asked[0].title, "Scroll Size");
    EXPECT_EQ(fakes.messages.asked[0].text, "Enter scroll screen height as a multiple of current screen height (1-3):");
    EXPECT_TRUE(w.Action("mnuMaterialProperties")->isChecked());
    EXPECT_EQ(w.ScrollSize(), 3);
    EXPECT_EQ(picture->height(), 3 * area->height());
    // The table stands under the graph; the legend gives way to it.
    const PlotScene& scene = picture->Scene();
    const SceneItem* heading = FindText(scene, "Detach.");
    ASSERT_NE(heading, nullptr);
    EXPECT_GT(CountText(picture->Image(), TextBox(*picture, *heading), Ink(kColorForeground)), 5);
    EXPECT_EQ(FindText(scene, "shale "), nullptr);
    EXPECT_NE(FindText(scene, " SHALE"), nullptr);
    // The vertical bar moves the picture up inside its container.
    QScrollBar* bar = area->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 3);
    Settle();
    EXPECT_EQ(picture->y(), -(bar->maximum() / 3));
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    Snap(window.get(), "result-erosion-table-scrolled");

    // Resizing sets the height from the check again; it never grows step by step.
    for (QSize size : {QSize(820, 640), QSize(860, 660)}) {
        w.SubWindow()->resize(size);
        Settle();
        EXPECT_EQ(picture->height(), 3 * area->height());
    }
    // Unchecked: the page's own height, no bar, the legend back.
    w.Action("mnuMaterialProperties")->trigger();
    Settle();
    EXPECT_FALSE(w.Action("mnuMaterialProperties")->isChecked());
    EXPECT_EQ(picture->height(), area->height());
    EXPECT_NE(FindText(picture->Scene(), "shale "), nullptr);
    // A cancelled box keeps the multiple and checks the item.
    fakes.messages.inputs = {std::nullopt};
    w.Action("mnuMaterialProperties")->trigger();
    Settle();
    EXPECT_TRUE(w.Action("mnuMaterialProperties")->isChecked());
    EXPECT_EQ(w.ScrollSize(), 3);
    w.Action("mnuMaterialProperties")->trigger();
    fakes.messages.inputs = {std::string("0.5")};
    w.Action("mnuMaterialProperties")->trigger();
    Settle();
    EXPECT_EQ(w.ScrollSize(), 1);
    EXPECT_EQ(picture->height(), area->height());
}

TEST_F(ResultGraphsTest, TheErosionPictureTakesTheSizeOfTheWindowItIsShownIn) {
    // The window is resized while another page is on show, narrower (tiled) and then wider
    // (maximised); the erosion page chosen afterwards fills the window of the moment, its
    // title and legend within view, without scroll bars.
    ResultGraphWindow& w = Open(control);
    ASSERT_EQ(w.CurrentGraph(), 2);
    QScrollArea* area = w.ErosionContainer();
    PlotCanvas* picture = w.PictureOf(2);
    for (const QSize size : {QSize(465, 600), QSize(980, 760)}) {
        SCOPED_TRACE(size.width());
        w.Tabs()->setCurrentIndex(0);
        Settle();
        ASSERT_EQ(w.CurrentGraph(), 1);
        w.SubWindow()->resize(size);
        Settle();
        w.Tabs()->setCurrentIndex(1);
        Settle();
        ASSERT_EQ(w.CurrentGraph(), 2);
        ASSERT_TRUE(w.PictureShown(2));
        EXPECT_EQ(picture->size(), area->viewport()->size());
        EXPECT_EQ(area->size(), area->parentWidget()->contentsRect().size());
        EXPECT_LT(area->width(), size.width());
        EXPECT_GT(area->width(), size.width() - 40);
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        const SceneItem* title = FindText(picture->Scene(), graphs::TabCaption(2, "B"));
        ASSERT_NE(title, nullptr);
        EXPECT_GT(CountText(picture->Image(), TextBox(*picture, *title), Ink(kColorForeground)), 30);
        const SceneItem* shale = FindText(picture->Scene(), "shale ");
        ASSERT_NE(shale, nullptr);
        // The swatch's middle, a percent left of the name's gap.
        const double middle = shale->x1 - graphs::kBoxLegendNameGap - 1;
        const QPoint swatch = ScenePixel(kLayoutScale, {}, middle, shale->y1, QSizeF(picture->size())).toPoint();
        EXPECT_LT(swatch.x(), area->viewport()->width());
        EXPECT_EQ(QColor(picture->Image().pixel(swatch)), QColor(ToQColor(session.colors.Color(13))));
        Snap(window.get(), QString("result-erosion-after-resize-%1").arg(size.width()));
    }
}

// Tiled beside two or three other windows the pictures are narrow: the legends of the
// hydrograph pages ("Outflow", "Prin. Spil.") and of the material pages ("clay loam") still lie
// whole within the picture, right of the frame, and the graph gives them no more room than they
// need. The window is resized while the erosion page is on show, so that the other pages are
// drawn for a picture that has not been on show at that size.
TEST_F(ResultGraphsTest, TheLegendsShowWholeInATiledWindow) {
    ResultGraphWindow& w = Open(control);
    for (const int width : {535, 465, 400}) {
        w.ViewItem(2)->trigger();
        Settle();
        w.SubWindow()->resize(width, 600);
        Settle();
        int pages = 0;
        for (int g = 1; g <= graphs::kGraphCount; ++g) {
            SCOPED_TRACE(std::to_string(width) + " wide, graph " + std::to_string(g));
            w.ViewItem(g)->trigger();
            Settle();
            const PlotCanvas& canvas = *w.PictureOf(g);
            const QSizeF size(canvas.size());
            const PlotView& v = w.StoredView(g);
            const double frameRight = canvas.ToPixel({v.xmax, v.ymin}).x();
            EXPECT_GT(frameRight, 0.7 * size.width());
            int legend = 0;
            for (const SceneItem& item : canvas.Scene().items) {
                if (item.kind != SceneItem::Kind::Text) continue;
                const QRectF box = SceneTextBox(item, size);
                if (box.left() <= frameRight) continue;
                ++legend;
                EXPECT_LE(box.right(), size.width() - 1) << item.text;
            }
            if (legend > 0) ++pages;
            if (g == 2) Snap(w.SubWindow(), QString("result-legend-erosion-%1").arg(width));
            if (g == 4) Snap(w.SubWindow(), QString("result-legend-sdh-%1").arg(width));
        }
        EXPECT_GE(pages, 6);  // pages 1-6 and 8 of the stand-in run have legends
    }
}

TEST_F(ResultGraphsTest, SaveAsWritesThePageOnShowAsABitmap) {
    ResultGraphWindow& w = Open(control);
    w.ViewItem(1)->trigger();
    Settle();
    const std::string bmp = (dir.Path() / "page.bmp").string();
    fakes.files.answers = {bmp};
    w.Action("mnuSaveAs")->trigger();
    ASSERT_EQ(fakes.files.requests.size(), 1u);
    // All files, and bitmap files chosen.
    EXPECT_EQ(fakes.files.requests[0].filters,
              (std::vector<std::pair<std::string, std::string>>{{"All Files (*.*)", "*.*"},
                                                                {"Bitmap Files (*.bmp)", "*.bmp"}}));
    EXPECT_EQ(fakes.files.requests[0].filterIndex, 1);
    QImage saved(QString::fromStdString(bmp), "BMP");
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), w.PictureOf(1)->size());
    EXPECT_EQ(saved.pixel(3, 3), w.PictureOf(1)->Image().pixel(3, 3));
    // The dialog cancelled: nothing is written.
    const std::string other = (dir.Path() / "other.bmp").string();
    fakes.files.answers = {""};
    w.Action("mnuSaveAs")->trigger();
    EXPECT_FALSE(fs::exists(other));
    // A file that cannot be written is reported.
    fakes.files.answers = {(dir.Path() / "no folder" / "page.bmp").string()};
    w.Action("mnuSaveAs")->trigger();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Save As");
}

TEST_F(ResultGraphsTest, PrintAndPrintPreviewTakeThePageOnShow) {
    ResultGraphWindow& w = Open(control);
    const std::string pdf = (dir.Path() / "page.pdf").string();
    PrintToPdf(window->services().Printer(), pdf);
    w.Action("mnuPrint")->trigger();
    EXPECT_EQ(PdfPageCount(pdf), 1);
    // A copy for a person to look at, beside the screenshots.
    if (const QString shots = qEnvironmentVariable("KORVA_SCREENSHOT_DIR"); !shots.isEmpty())
        fs::copy_file(pdf, shots.toStdString() + "/result-printed.pdf", fs::copy_options::overwrite_existing);
    EXPECT_TRUE(fakes.messages.shown.empty());

    w.Action("mnuPP")->trigger();
    Settle();
    PrintPreviewWindow* preview = window->services().Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    Snap(preview, "result-print-preview");
    preview->close();
    Settle();
}

TEST_F(ResultGraphsTest, TheColourEditorHidesTheWindowAndShowsItAgainInItsColours) {
    ResultGraphWindow& w = Open(control);
    QTest::mouseDClick(w.Canvas(), Qt::LeftButton, {}, QPoint(40, 40));
    Settle();
    ColorListEditor* editor = window->services().ColorEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(session.colors.callerName, "frmGraph");
    EXPECT_FALSE(w.IsShown());
    ColorTable colors = session.colors.Table();
    colors[kColorBackground] = RgbColor(0, 128, 0);
    session.colors.SetAll(colors);
    editor->Exit();
    Settle();
    EXPECT_TRUE(w.IsShown());
    EXPECT_EQ(QColor(w.PictureOf(2)->Image().pixel(3, 100)), QColor(0, 128, 0));
}

TEST_F(ResultGraphsTest, TheWindowIsTopLevelWindowThreeWhileItIsLoaded) {
    HomeScreen& home = window->EnsureHomeScreen();
    ResultGraphWindow& w = Open(control);
    home.RefreshWindowsMenu();
    QAction* item = home.findChild<QAction*>("mnuWindowsArray3");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    w.RefreshWindowsMenu();
    EXPECT_TRUE(w.Action("mnuWindowsArray3")->isChecked());
    w.HideWindow();
    item->trigger();
    EXPECT_TRUE(w.IsShown());
    // Help names its topic.
    w.Action("mnuHelp")->trigger();
    ASSERT_FALSE(fakes.help.topics.empty());
    EXPECT_EQ(fakes.help.topics.back(), "html\\korv1ylv.htm");

    w.Action("mnuExit")->trigger();
    Settle();
    EXPECT_EQ(Plots().ResultGraphs(), nullptr);
    EXPECT_FALSE(session.windows.IsOpen(ResultGraphWindow::kWindowNumber));
    home.RefreshWindowsMenu();
    EXPECT_FALSE(item->isVisible());
    // The close box does what Exit does; closing the project unloads the window too.
    Open(control).SubWindow()->close();
    Settle();
    EXPECT_EQ(Plots().ResultGraphs(), nullptr);
    Open(control);
    window->ProjectClosed();
    Settle();
    EXPECT_EQ(Plots().ResultGraphs(), nullptr);
}

// The stand-in run as a run of the project, named in the summary table.
class ResultGraphsOfTheProjectTest : public ResultGraphsTest {
  protected:
    ResultGraphsOfTheProjectTest() {
        session.project.ProjectDir = runDir.string();
        session.project.CurrentControlFile = control;
    }
};

TEST_F(ResultGraphsOfTheProjectTest, TheSummaryTableOpensRefreshesAndClosesTheWindow) {
    SummaryWindows& summaries = window->summaries();
    summaries.ShowResultGraphs("graphs");
    Settle();
    ResultGraphWindow* w = Plots().ResultGraphs();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->SubWindow()->isMaximized());
    // The run's control file, found whatever the case of its extension.
    EXPECT_EQ(w->OpenFileName(), control);
    EXPECT_TRUE(w->PictureShown(2));

    // After a build or a deletion the run is read again; its pages stay offered.
    fs::remove(runDir / "graphs.dg6");
    summaries.RefreshResultGraphs();
    Settle();
    EXPECT_EQ(w->CurrentGraph(), 3);
    EXPECT_TRUE(w->ViewItem(2)->isVisible());
    // View Graphs brings a window that shows this run to the front as it is, and opens the
    // run chosen in a window that shows another.
    w->Engine().view = {0, 450, 990, 1030};
    w->Redraw();
    const PlotView zoomed = w->StoredView(3);
    summaries.ShowResultGraphs("graphs");
    Settle();
    EXPECT_TRUE(w->PictureShown(3));
    EXPECT_EQ(w->StoredView(3), zoomed);
    w->OpenRun((dir.Path() / "nothing.kcf").string());
    summaries.ShowResultGraphs("graphs");
    Settle();
    EXPECT_EQ(w->OpenFileName(), control);
    EXPECT_TRUE(w->PictureShown(3));

    // Without runs in the table the window is untitled and shows nothing.
    session.runs.summary.rows.clear();
    summaries.RefreshResultGraphs();
    Settle();
    EXPECT_EQ(w->SubWindow()->windowTitle(), "Graphics [ Untitled ]");
    EXPECT_FALSE(w->PictureShown(w->CurrentGraph()));
    EXPECT_FALSE(w->ViewItem(3)->isVisible());

    // Choosing another run closes the window.
    summaries.CloseResultGraphs();
    Settle();
    EXPECT_EQ(Plots().ResultGraphs(), nullptr);
}

TEST_F(ResultGraphsOfTheProjectTest, TheSchematicOpensTheRunAndADoubleClickOnAnIconClosesIt) {
    SchematicWindow& schematic = *window->Schematic();
    schematic.RunGraphs(0);
    Settle();
    ResultGraphWindow* w = Plots().ResultGraphs();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->OpenFileName(), control);
    EXPECT_FALSE(w->SubWindow()->isMaximized());
    EXPECT_EQ(w->SubWindow()->pos(), QPoint(0, 0));
    EXPECT_TRUE(w->PictureShown(2));
    // An alternative of the run shows its own control file when it exists.
    fs::create_directories(runDir / "graphs");
    fs::copy_file(control, runDir / "graphs" / "b.kcf");
    schematic.RunGraphs(1);
    Settle();
    EXPECT_EQ(w->OpenFileName(), (runDir / "graphs" / "b.kcf").string());
    EXPECT_FALSE(w->ViewItem(1)->isVisible());

    // The result graphs are of the whole run: a double click on an icon closes them and opens
    // the element.
    schematic.IconDoubleClicked();
    Settle();
    EXPECT_EQ(Plots().ResultGraphs(), nullptr);
}

}  // namespace
}  // namespace korva::test
