// The table plot window's data ("STRfrmGraph"): one table that the user is entering, plotted
// as a single line through its points — the dam centre-line profile, a rainfall distribution
// table, an entered hydrograph, the auxiliary-spillway inlet template (in a depth view:
// distance growing to the left, depth downward) or the auxiliary-spillway surface profile
// with an optional topsoil line. A loader replaces whatever the window showed before.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "plots/PlotEngine.h"

namespace korva {

class GridModel;
class Session;

enum class TablePlotKind {
    CenterlineProfile,
    RainfallTable,
    Hydrograph,
    InletTemplate,
    SurfaceProfile
};

class TablePlot : public PlotSource {
  public:
    static constexpr int kMaxPoints = 10000;

    // The loaders, from what the calling screen's controls hold (a text that is not a number
    // counts 0).
    //
    // The unbroken run of complete columns from column 1 (row 1 distance, row 2 elevation).
    void LoadCenterline(const GridModel& grid, const std::string& title);
    // The cells row by row, each row left to right, up to the first blank one, spread evenly
    // from time 0 to the duration.
    void LoadRainfall(const GridModel& grid, const std::string& duration, const std::string& title);
    // Time (column 0) and discharge (column 1) of rows 1, 2, ... while both are filled.
    void LoadHydrograph(const GridModel& grid, const std::string& title);
    // Point 1 at (0, 0), point 2 at the distance `distances[0]` and depth 0, points 3 to 5 at
    // distances[1..3] and depths[0..2]; a point is drawn only when all its values are there.
    void LoadInletTemplate(const std::array<std::string, 4>& distances,
                           const std::array<std::string, 3>& depths);
    // The filled stations of columns 1 to 21 with their elevations (a station without an
    // elevation is left out); the topsoil depth; the View menu appears.
    void LoadSurfaceProfile(const GridModel& grid, const std::string& topsoil);

    // The loader of a kind over its screen in the session (the hydrograph table's grid in use,
    // the boxes and grids named as the screens name them). False when the screen is not
    // loaded; nothing changes then.
    bool Load(const Session& session, TablePlotKind kind);

    // The form name of the screen that plots a kind; the screen Exit shows again, by the
    // caption.
    static const char* ScreenOf(TablePlotKind kind);
    std::string ExitScreen() const;

    bool FindMinMax(PlotView& view) override;
    void DrawGraph(SceneBuilder& picture, const PlotFrame& frame) override;
    void DrawLabel(SceneBuilder& picture, const PlotFrame& frame) override;
    std::string Title() const override { return plotTitle; }
    void AdjustStyle(PlotStyle& style) const override;

    TablePlotKind kind = TablePlotKind::CenterlineProfile;
    std::vector<PlotPoint> points;
    std::string xTitle, yTitle, plotTitle;
    // The window's caption: names the source of the plot and where Exit returns.
    std::string caption = "Graph";
    double topsoilDepth = 0;
    // View > Depth: shown once a surface profile was plotted, its check kept for the window.
    bool viewMenuVisible = false;
    bool depthChecked = false;

  private:
    void Begin(TablePlotKind k, std::string x, std::string y, std::string title,
               std::string windowCaption);
    void Add(double x, double y);
    bool InletView() const { return kind == TablePlotKind::InletTemplate; }
    bool TopsoilShown() const { return kind == TablePlotKind::SurfaceProfile && depthChecked; }
};

// The font of the table plot window's axis titles and tick numbers.
inline constexpr PlotFont kTablePlotSmallFont{6, false};
// The table plot window's style.
PlotStyle TablePlotStyle();

}  // namespace korva
