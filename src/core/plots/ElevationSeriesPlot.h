// The table graphs of the structure data table ("STRfrmStructureGraph") and of the reach
// cross-section table ("RCHfrmReachGraph"): four tabulated quantities, each against the
// table's elevations, one shown at a time as the View menu chooses, in the foreground colour,
// without a title.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "plots/PlotEngine.h"

namespace korva {

class GridModel;

class ElevationSeriesPlot : public PlotSource {
  public:
    static constexpr int kSeries = 4;
    static constexpr int kRows = 20;

    struct Series {
        // Coordinate x the quantity, y the elevation, in table row order.
        std::vector<PlotPoint> points;
        bool enabled = true;
        bool checked = false;
        std::string caption;  // the View item's
        std::string xTitle;
    };
    std::array<Series, kSeries> series;

    // The View item of series s (0-3) chosen: it alone is checked.
    void Check(int s);
    // The checked series, -1 when none is.
    int Checked() const;

    bool FindMinMax(PlotView& view) override;
    void DrawGraph(SceneBuilder& picture, const PlotFrame& frame) override;
    void DrawLabel(SceneBuilder& picture, const PlotFrame& frame) override;

  protected:
    ElevationSeriesPlot(std::array<const char*, kSeries> captions,
                        std::array<const char*, kSeries> xTitles, int seedPoints,
                        int countedSeries);

  private:
    // A series gives the view's first corner from this many points on.
    int seedPoints_;
    // The series whose points count for "something to plot".
    int countedSeries_;
};

class StructureTablePlot : public ElevationSeriesPlot {
  public:
    StructureTablePlot();
    // Reads surface area, principal-spillway discharge, storage and (in a six-column table)
    // auxiliary-spillway discharge against elevation from the table's rows 1-20; a row whose
    // value or elevation is empty is left out of that series. A series of fewer than two
    // points has its View item disabled; the first that has two or more is checked.
    void LoadStructureData(const GridModel& table);
};

class ReachSectionPlot : public ElevationSeriesPlot {
  public:
    ReachSectionPlot();
    // Reads discharge and end area, and with Muskingum-Cunge top width and slope, against the
    // elevations of rows 1-20: every row with an elevation is a point (an empty value counts
    // 0). The curves the method does not read keep their points; the View items stay.
    void LoadReachGraphData(const GridModel& table, bool muskingumCunge);
    // Each activation: top width and slope are offered only with Muskingum-Cunge; a checked
    // item that is no longer offered gives way to the discharge.
    void Activate(bool muskingumCunge);
};

}  // namespace korva
