// A result graph page as the plot engine draws it. The engine rounds the page's view, draws the
// frame, the ticks with their numbers and the axis titles; the page's own drawing items
// (LayOutPage) give the title, the curves, fills, legends, marks, header lines and the
// material table, each in its place of the page's drawing order.
//
// The page scale has margins of 0.24 and 0.2 of the view's width left and right, a tenth of
// its height above and the page's lower band below. A page after a run with errors has its
// title in red on a white picture; the cross section's X axis starts at the whole part of the
// view's left bound before rounding.
#pragma once

#include <optional>
#include <vector>

#include "graphs/GraphPage.h"
#include "plots/PlotEngine.h"

namespace korva::graphs {

// The style of every result page before its own band: the fonts of the picture.
PlotStyle ResultPageStyle();

// The places of the axis titles of a page whose band under the plot is `deltaY` plot heights.
StackedTitlePlaces ResultAxisTitlePlaces(double deltaY);

// How far, in percent of the picture's width, the material legend moves left so that names
// taking `nameWidth` of the picture end within it (at most a third of the picture).
double BoxLegendShift(double nameWidth);

class ResultPageSource : public PlotSource {
  public:
    // The page drawn next; nothing for a page without data, which is then not drawn.
    std::optional<GraphPage> page;
    // The widest of the page's legend names as a fraction of the picture's width, measured by
    // the window in the picture's font. A narrow picture makes room for them: the hydrograph
    // pages widen their right margin, the material pages move their legend left and narrow the
    // graph beside it.
    double legendWidth = 0;

    bool FindMinMax(PlotView& view) override;
    void AdjustStyle(PlotStyle& style) const override;
    void AfterScaling(PlotView& view, const PlotView& before) override;
    void DrawTitle(SceneBuilder& picture, const PlotFrame& frame, const PlotStyle& style) override;
    void DrawLabel(SceneBuilder& picture, const PlotFrame& frame) override;
    void DrawGraph(SceneBuilder& picture, const PlotFrame& frame) override;
    std::string Title() const override { return page ? page->title : std::string(); }

  private:
    std::vector<DrawItem> items_;
    PlotFont font_;
};

}  // namespace korva::graphs
