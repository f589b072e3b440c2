#include <optional>

#include "network/SchematicWindow.h"
#include "plots/HydrographWindow.h"
#include "plots/PlotCanvas.h"
#include "plots/PlotWindows.h"
#include "services/ColorList.h"
#include "ui/plots/PictureChecks.h"
#include "ui/runs/RunsUiSupport.h"

namespace korva::test {
namespace {

class BuiltHydrographs : public ProjectWindowTest {
  protected:
    // Builds the alternatives fixture and shows the outlet's hydrographs of the run.
    HydrographWindow* BuildAndShowOutletRun(int run) {
        HomeScreen& home = OpenFixture(
            std::string(KORVA_TEST_DATA_DIR) + "/build/alternatives/input/dam.KCF", "dam.KCF");
        home.Action("mnuBuildFile")->trigger();
        Settle();
        EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown[0].text;
        session.network.CurrIndex = session.network.RootIndex;
        window->Schematic()->RunHydrographs(run);
        Settle();
        return window->plots().Hydrographs();
    }
};

// The hydrograph files a build leaves, as the simulator writes them, read by the window from
// the outlet's Run items: each alternative's from its own folder.
TEST_F(BuiltHydrographs, TheOutletsRunItemsShowEachAlternativesHydrographs) {
    HydrographWindow* w = BuildAndShowOutletRun(4);
    ASSERT_NE(w, nullptr) << (fakes.messages.shown.empty() ? "" : fakes.messages.shown.back().text);
    EXPECT_TRUE(w->IsShown());
    EXPECT_EQ(w->SubWindow()->windowTitle(), "Hydrographs: Crest: 1025, BW: 60");
    EXPECT_EQ(w->Plot().runNumber, 4);
    // Under B2 the stability-design and freeboard hydrographs, in places 2 and 3.
    EXPECT_EQ(w->Plot().Count(0), 0u);
    EXPECT_GT(w->Plot().Count(1), 1u);
    EXPECT_GT(w->Plot().Count(2), 1u);
    EXPECT_FALSE(w->Plot().file.drainageAreaText.empty());
    EXPECT_FALSE(w->Engine().view.Degenerate());
    Snap(window.get(), "plot-built-hydrographs");
    const double peakE = w->Engine().view.ymax;

    // Another alternative: another file, in the same window.
    window->Schematic()->RunHydrographs(0);
    Settle();
    ASSERT_EQ(window->plots().Hydrographs(), w);
    EXPECT_EQ(w->Plot().runNumber, 0);
    EXPECT_GT(w->Plot().Count(2), 1u);
    (void)peakE;
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// Tiled beside the other windows the picture is narrow: the legend entries, captions and
// runoff lines, still lie whole within it, and the drainage area's line at the top of the
// frame stays within the frame, clear of the legend.
TEST_F(BuiltHydrographs, TheLegendShowsWholeInANarrowWindow) {
    HydrographWindow* w = BuildAndShowOutletRun(4);
    ASSERT_NE(w, nullptr);
    for (const int width : {700, 560, 460, 360, 260}) {
        SCOPED_TRACE(width);
        w->SubWindow()->resize(width, 420);
        Settle();
        const QSizeF size = w->Canvas()->size();
        const PlotView& v = w->Engine().view;
        const double frameLeft = w->Canvas()->ToPixel({v.xmin, v.ymin}).x();
        const double frameRight = w->Canvas()->ToPixel({v.xmax, v.ymin}).x();
        int legend = 0;
        double legendLeft = size.width();
        std::optional<QRectF> drainage;
        for (const SceneItem& item : w->Canvas()->Scene().items) {
            if (item.kind != SceneItem::Kind::Text) continue;
            const QRectF box = SceneTextBox(item, size);
            EXPECT_LE(box.right(), size.width()) << item.text;
            EXPECT_GE(box.left(), 0) << item.text;
            if (item.text.ends_with(" w/s in.")) ++legend;
            if (box.left() > frameRight) legendLeft = std::min(legendLeft, box.left());
            if (item.text.starts_with("Drainage Area: ")) drainage = box;
        }
        EXPECT_GE(legend, 1);
        ASSERT_TRUE(drainage.has_value());
        EXPECT_GT(drainage->left(), frameLeft);
        EXPECT_LT(drainage->right(), frameRight);
        EXPECT_LT(drainage->right(), legendLeft);
        Snap(w->SubWindow(), QString("hydrograph-legend-%1").arg(width));
    }
}

// However narrow the window is made, the vertical axis's title keeps apart from the tick
// numbers ("(cfs)" ran into "4000" at about 220 pixels); at the widths tiling gives it stays
// whole, at its size, the frame giving way.
TEST_F(BuiltHydrographs, TheAxisTitleKeepsClearOfTheTickNumbersAtEveryWidth) {
    HydrographWindow* w = BuildAndShowOutletRun(4);
    ASSERT_NE(w, nullptr);
    const QColor paper = ToQColor(session.colors.Color(kColorBackground));
    for (const int width : {700, 460, 320, 260, 220, 180, 140, 100, 60, 30}) {
        SCOPED_TRACE(width);
        w->SubWindow()->resize(width, 420);
        Settle();
        const QSizeF size = w->Canvas()->size();
        EXPECT_EQ(TitleInkBesideTickNumbers(*w->Canvas(), paper), 0);
        const VerticalTitlePlace title = PlaceVerticalTitle(w->Canvas()->Scene(), size);
        if (width >= 220) {
            EXPECT_EQ(title.scale, 1.0);
            EXPECT_TRUE(title.shown);
        }
        Snap(w->SubWindow(), QString("hydrograph-axis-title-%1").arg(width));
    }
}

}  // namespace
}  // namespace korva::test
