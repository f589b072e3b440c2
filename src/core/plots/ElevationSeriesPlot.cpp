/*
 * Plots up to four table quantities against elevation, with the checked series deciding the
 * extent, the curve and the x axis title. The two derived plots fill the shared series from a
 * grid, where column 1 holds the elevation and column s + 2 the quantity of series s. Loading has
 * to come before FindMinMax, which reports whether there is anything to plot. The structure plot
 * chooses its checked series anew at each load, while the reach plot keeps the choice and corrects
 * it in Activate.
 */
#include "plots/ElevationSeriesPlot.h"

#include <algorithm>

#include "screens/GridModel.h"
#include "services/ColorList.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

ElevationSeriesPlot::ElevationSeriesPlot(std::array<const char*, kSeries> captions,
                                         std::array<const char*, kSeries> xTitles, int seedPoints,
                                         int countedSeries)
    : seedPoints_(seedPoints), countedSeries_(countedSeries) {
    for (int s = 0; s < kSeries; ++s) {
        series[static_cast<std::size_t>(s)].caption = captions[static_cast<std::size_t>(s)];
        series[static_cast<std::size_t>(s)].xTitle = xTitles[static_cast<std::size_t>(s)];
    }
}

void ElevationSeriesPlot::Check(int s) {
    for (int i = 0; i < kSeries; ++i)
        series[static_cast<std::size_t>(i)].checked = i == s;
}

int ElevationSeriesPlot::Checked() const {
    for (int i = 0; i < kSeries; ++i)
        if (series[static_cast<std::size_t>(i)].checked) return i;
    return -1;
}

bool ElevationSeriesPlot::FindMinMax(PlotView& view) {
    std::size_t total = 0;
    // Points are counted whether or not their series is checked. The reach plot counts only its
    // first two series, so points of top width or slope alone do not make a graph.
    for (int s = 0; s < countedSeries_; ++s)
        total += series[static_cast<std::size_t>(s)].points.size();
    if (total == 0) return false;
    // The first point of the checked series becomes the starting corner, so the extent does not
    // have to include zero. The point count also guards points[0]; when no checked series has
    // enough points, the corner that the caller passed in stays.
    for (const Series& s : series)
        if (s.checked && static_cast<int>(s.points.size()) >= seedPoints_) {
            view.xmin = s.points[0].x;
            view.ymin = s.points[0].y;
        }
    // The view is shrunk to that one corner before the points are taken in, so the old upper
    // limits do not carry over.
    view.xmax = view.xmin;
    view.ymax = view.ymin;
    for (const Series& s : series) {
        if (!s.checked) continue;
        for (const PlotPoint& p : s.points) {
            TakeIn(view, p);
        }
    }
    return true;
}

void ElevationSeriesPlot::DrawGraph(SceneBuilder& picture, const PlotFrame& frame) {
    for (const Series& s : series) {
        if (!s.checked) continue;
        picture.SetColor(frame.Color(kColorForeground));
        picture.SetStyle(LineStyle::Solid);
        // Starting at 1 pairs each point with the one before it, so a series of no points or one
        // draws nothing.
        for (std::size_t k = 1; k < s.points.size(); ++k)
            picture.ClippedSegment(s.points[k - 1].x, s.points[k - 1].y, s.points[k].x,
                                   s.points[k].y, frame.view, false);
    }
}

void ElevationSeriesPlot::DrawLabel(SceneBuilder& picture, const PlotFrame& frame) {
    // With nothing checked this is -1, which must not be used as an index; the x title is then
    // empty.
    const int checked = Checked();
    DrawTableAxisTitles(
        picture, checked < 0 ? std::string() : series[static_cast<std::size_t>(checked)].xTitle,
        "Elevation(ft)", frame.Color(kColorForeground), picture.Font());
}

StructureTablePlot::StructureTablePlot()
    : ElevationSeriesPlot({"&Surface Area", "&PS Discharge", "Storage &Volume", "&AS Discharge"},
                          {"Surface Area (acres)", "PS Discharge (cfs)", "Storage Volume (acre ft)",
                           "AS Discharge (cfs)"},
                          2, kSeries) {}

void StructureTablePlot::LoadStructureData(const GridModel& table) {
    for (Series& s : series)
        s.points.clear();
    // Columns 0 and 1 hold no quantity, so six columns give four series and five give three. A
    // table with fewer than three columns gives none. All series were cleared above, so one
    // without a column ends up empty and is disabled below.
    const int n = std::min(kSeries, table.Cols() - 2);
    for (int s = 0; s < n; ++s) {
        std::vector<PlotPoint>& points = series[static_cast<std::size_t>(s)].points;
        for (int r = 1; r <= kRows; ++r) {
            const std::string value = Trim(table.Text(r, s + 2));
            const std::string elevation = Trim(table.Text(r, 1));
            if (value.empty() || elevation.empty()) continue;
            points.push_back({SafeToDouble(value), SafeToDouble(elevation)});
        }
    }
    bool checkedOne = false;
    for (Series& s : series) {
        if (s.points.size() <= 1) {
            s.enabled = false;
            s.checked = false;
        } else {
            s.enabled = true;
            // This replaces an earlier choice from the View menu. When no series has two points,
            // none is checked.
            s.checked = !checkedOne;
            checkedOne = true;
        }
    }
}

ReachSectionPlot::ReachSectionPlot()
    : ElevationSeriesPlot({"&Discharge", "&End Area", "&Top Width", "&Slope"},
                          {"Discharge (cfs)", "End Area (ft^2)", "Top Width (ft)", "Slope"}, 1, 2) {
    // Loading the reach data sets no check mark, so the first choice has to be made here.
    series[0].checked = true;
}

void ReachSectionPlot::LoadReachGraphData(const GridModel& table, bool muskingumCunge) {
    // Without Muskingum-Cunge only series 0 and 1 are cleared and read again.
    const int n = muskingumCunge ? kSeries : 2;
    for (int s = 0; s < n; ++s) {
        std::vector<PlotPoint>& points = series[static_cast<std::size_t>(s)].points;
        points.clear();
        for (int r = 1; r <= kRows; ++r) {
            const std::string elevation = Trim(table.Text(r, 1));
            if (elevation.empty()) continue;
            const std::string value = Trim(table.Text(r, s + 2));
            // Unlike the structure plot, a row without a value stays in the curve: elevation 101.5
            // with an empty discharge gives the point (0, 101.5).
            points.push_back({value.empty() ? 0.0 : SafeToDouble(value), SafeToDouble(elevation)});
        }
    }
}

void ReachSectionPlot::Activate(bool muskingumCunge) {
    // The enabled flags must be set before the check below reads them. If top width is checked and
    // the method changes, series 2 is disabled here and the check then moves to discharge.
    series[2].enabled = muskingumCunge;
    series[3].enabled = muskingumCunge;
    const int checked = Checked();
    if (checked < 0 || !series[static_cast<std::size_t>(checked)].enabled) Check(0);
}

}  // namespace korva
