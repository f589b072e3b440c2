// The material graph's data ("STRfrmMaterialGraph"): the boundary lines of the auxiliary
// spillway's materials, read from the material store and checked (every material has points,
// every point is a number, no two boundaries cross), ordered from top to bottom and painted
// down to the lower edge of the view in each material's colour, with a small legend box in
// the graph and a full legend page.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plots/BoundaryLines.h"
#include "plots/PlotEngine.h"

namespace korva {

struct MaterialStore;

class MaterialPlot : public PlotSource {
  public:
    // Material n (1 to the store's count) as the material screen numbers it.
    struct Material {
        std::string description;
        std::string headcutIndex;
        BoundaryLine boundary;
    };
    std::vector<Material> materials;
    // Drawing position k (0-based) to material index (0-based), the top boundary first.
    std::vector<int> plotOrder;
    // The last ordering found two crossing boundaries: only those two are painted.
    bool crossingFound = false;
    LineCrossing crossing;
    // The boundaries are read and ordered: a resize redraws the plot.
    bool dataLoaded = false;

    struct ReadOutcome {
        // "" when every boundary was read; otherwise the message ("Data Check") and the window
        // is not shown.
        std::string invalid;
        // A material without points (the last such one): the window is shown without a plot.
        std::string noPoints;
    };
    // Reads every material's boundary: the filled stations of the coordinate grid in column
    // order, each with its elevation; a station or elevation that is not a number (an empty
    // elevation beside a station included) stops the reading. Empty columns between filled
    // ones are passed over, so that a boundary never holds a point nobody entered.
    ReadOutcome Read(const MaterialStore& store);
    // The crossing check, then the order from the top (no ordering when two boundaries cross:
    // the view becomes the box around the two crossing segments). The crossing's message
    // ("Data Check"), or "" when none cross.
    std::string Sort(PlotView& view);

    bool FindMinMax(PlotView& view) override;
    void DrawGraph(SceneBuilder& picture, const PlotFrame& frame) override;
    // The axis titles, and the small legend box over the graph's right margin.
    void DrawLabel(SceneBuilder& picture, const PlotFrame& frame) override;
    std::string Title() const override { return "Material Graph"; }

    // The legend page: "Legend" and a row per material, twenty to a column.
    void DrawLegendPage(PlotScene& scene, const ColorList& colors) const;
    // A legend row's text: " description (first five characters of the head-cut index)".
    std::string LegendText(int n) const;

    // The widest legend row's text as a fraction of the picture's width, measured by the window
    // in `kMaterialLegendFont`. The small legend box widens to the left to hold it whole, and
    // the plot gives up that room, so that the box never lies over the graph.
    double legendTextWidth = 0;
    // The small legend box on the picture (fractions of its width and height).
    PictureArea LegendBox() const;
    // Narrows the graph to leave room for a widened legend box.
    void AdjustStyle(PlotStyle& style) const override;
};

// The font of the legend rows.
inline constexpr PlotFont kMaterialLegendFont{8, false};

// The colour-list entry of material n (0-based): entries 11 to 20.
int MaterialColorEntry(int n);
// The material graph's style: its own margins (room for the legend box on the right), an
// elevation range of at least 0.01, the boundaries painted beneath the frame.
PlotStyle MaterialPlotStyle();

}  // namespace korva
