#include "network/SchematicWindow.h"
#include "plots/HydrographWindow.h"
#include "plots/PlotWindows.h"
#include "ui/runs/RunsUiSupport.h"

namespace korva::test {
namespace {

class BuiltHydrographs : public ProjectWindowTest {};

// The hydrograph files a build leaves, as the simulator writes them, read by the window from
// the outlet's Run items: each alternative's from its own folder.
TEST_F(BuiltHydrographs, TheOutletsRunItemsShowEachAlternativesHydrographs) {
    HomeScreen& home = OpenFixture(
        std::string(KORVA_TEST_DATA_DIR) + "/build/alternatives/input/dam.KCF", "dam.KCF");
    home.Action("mnuBuildFile")->trigger();
    Settle();
    ASSERT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown[0].text;
    session.network.CurrIndex = session.network.RootIndex;

    window->Schematic()->RunHydrographs(4);
    Settle();
    HydrographWindow* w = window->plots().Hydrographs();
    ASSERT_NE(w, nullptr) << (fakes.messages.shown.empty() ? "" : fakes.messages.shown.back().text);
    EXPECT_TRUE(w->IsShown());
    EXPECT_EQ(w->SubWindow()->windowTitle(), "Hydrographs: Crest: 1025, BW: 60");
    EXPECT_EQ(w->Plot().runNumber, 4);
    EXPECT_GT(w->Plot().Count(0), 1u);
    EXPECT_FALSE(w->Plot().file.drainageAreaText.empty());
    EXPECT_FALSE(w->Engine().view.Degenerate());
    Snap(window.get(), "plot-built-hydrographs");
    const double peakE = w->Engine().view.ymax;

    // Another alternative: another file, in the same window.
    window->Schematic()->RunHydrographs(0);
    Settle();
    ASSERT_EQ(window->plots().Hydrographs(), w);
    EXPECT_EQ(w->Plot().runNumber, 0);
    EXPECT_GT(w->Plot().Count(0), 1u);
    (void)peakE;
    EXPECT_TRUE(fakes.messages.shown.empty());
}

}  // namespace
}  // namespace korva::test
