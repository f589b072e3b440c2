// The element hydrograph window's data ("frmHydroGraph"): the hydrographs that the last build
// left for one element in its file H<NNN>.PHY, plotted as time against discharge with the
// runoff of each as a depth over the drainage area beside it.
#pragma once

#include <array>
#include <string>

#include "files/ElementHydrographFile.h"
#include "plots/PlotEngine.h"

namespace korva {

class MessageService;
class Session;

// A View item of the window: "Hyd 1" to "Hyd 3", or what the run type calls the hydrograph.
struct HydrographViewItem {
    std::string caption;
    bool visible = true;
    bool checked = true;
    bool operator==(const HydrographViewItem&) const = default;
};
using HydrographViewItems = std::array<HydrographViewItem, 3>;

// The View items a window loaded under a run type offers (a hidden item is unchecked).
HydrographViewItems HydrographItemsFor(const std::string& runTypeLetter,
                                       const std::string& runTypeDigit);
// The items after File > Open: "Hyd 1" to "Hyd 3", all shown and checked.
HydrographViewItems PlainHydrographItems();

// The font of the legend entries (the series are drawn in the tick numbers' font).
inline constexpr PlotFont kHydrographLegendFont{};
// The vertical axis's title: the word one letter under another, the unit below it.
inline constexpr const char* kHydrographYTitle = "Discharge(cfs)";

class HydrographPlot : public PlotSource {
  public:
    HydrographPlot() : items(PlainHydrographItems()) {}

    // The run whose subfolder is searched when the file is missing: 0 for "a".
    int runNumber = 0;
    // The plot title: the element's schematic tooltip, or "Hydrograph" for a file opened alone.
    std::string elementName = "Hydrograph";
    ElementHydrographFile file;
    HydrographViewItems items;
    // The runoff of each hydrograph with two decimals ("" when the drainage area gives none).
    std::array<std::string, 3> runoffText;

    // Reads the element's file: `path` as the schematic builds it ("" when the control file
    // has no name yet: false at once, nothing said), or the same name in the run's subfolder
    // when it is not there. A file that cannot be found or read, or whose framing does not
    // read (see ParseElementHydrographFile), shows "Load File Error: " and why ("Error
    // Message") and leaves the window's data and title as they were; a file whose reading
    // stops early (a drainage area or count line that is not a number, the end of the file
    // inside the discharges) is shown as far as it was read. `slot` 0 loads the file without
    // an element.
    bool Load(Session& session, const std::string& path, int slot);

    // The widest legend texts as fractions of the picture's width, measured by the window in
    // `kHydrographLegendFont`: the captions and the runoff lines. The right margin widens to
    // hold them whole in a narrow window (a tiled layout).
    double captionWidth = 0;
    double runoffWidth = 0;
    // The vertical axis title's column at the picture's left edge, with the gap it keeps from
    // the tick numbers, as a fraction of the picture's width. The left margin widens so that
    // the tick numbers start beyond it in a narrow window.
    double titleWidth = 0;
    // The drainage-area line at the top of the frame and its width as a fraction of the
    // picture's, measured by the window in the axis numbers' font: in a narrow window the line
    // moves left to end within the frame, clear of the legend.
    std::string DrainageAreaLine() const;
    double drainageWidth = 0;
    // The runoff line of hydrograph h's legend entry ("" when it has no runoff).
    std::string RunoffLegend(int h) const;
    void AdjustStyle(PlotStyle& style) const override;

    bool FindMinMax(PlotView& view) override;
    void DrawGraph(SceneBuilder& picture, const PlotFrame& frame) override;
    void DrawLabel(SceneBuilder& picture, const PlotFrame& frame) override;
    std::string Title() const override { return elementName; }

    // Time and discharge of point k of hydrograph h (0-2).
    PlotPoint Point(int h, std::size_t k) const;
    std::size_t Count(int h) const {
        return file.hydrographs[static_cast<std::size_t>(h)].discharges.size();
    }
};

// The hydrograph window's style: a picture cleared first stays empty when there is nothing to
// show.
PlotStyle HydrographPlotStyle();

}  // namespace korva
