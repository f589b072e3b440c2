// The graphs of the structure data table ("Structure Graphs", STRfrmStructureGraph) and of
// the reach cross-section table ("Reach Cross Section Graph", RCHfrmReachGraph): one
// tabulated quantity at a time against elevation, chosen on the View menu.
#pragma once

#include <array>

#include "plots/ElevationSeriesPlot.h"
#include "plots/PlotWindow.h"

namespace korva {

class SeriesGraphWindow : public PlotWindow {
    Q_OBJECT
  public:
    // View item s (0-3): it alone is checked and the view fits its series.
    void ChooseSeries(int s);
    QAction* SeriesItem(int s) const { return items_[static_cast<std::size_t>(s)]; }

  protected:
    SeriesGraphWindow(MainWindow& main, const char* formName, const QString& caption);
    // The menus over the window's plot, once it is there.
    void BuildMenus(ElevationSeriesPlot& plot, const std::string& helpTopic);
    // The View items as the plot holds them.
    void ShowItems();

  private:
    ElevationSeriesPlot* series_ = nullptr;
    std::array<QAction*, ElevationSeriesPlot::kSeries> items_{};
};

class StructureGraphWindow : public SeriesGraphWindow {
    Q_OBJECT
  public:
    static constexpr const char* kFormName = "STRfrmStructureGraph";
    explicit StructureGraphWindow(MainWindow& main);

    StructureTablePlot& Plot() { return plot_; }
    PlotSource& Source() override { return plot_; }
    // Reads the structure data table screen's grid and redraws.
    void LoadStructureData();
    // Shows the structure data table screen again; the window goes.
    void Exit() override;

  private:
    StructureTablePlot plot_;
};

class ReachGraphWindow : public SeriesGraphWindow {
    Q_OBJECT
  public:
    static constexpr const char* kFormName = "RCHfrmReachGraph";
    explicit ReachGraphWindow(MainWindow& main);

    ReachSectionPlot& Plot() { return plot_; }
    PlotSource& Source() override { return plot_; }
    // Reads the reach cross section screen's table and redraws in the view the window has.
    void LoadReachGraphData();
    // Each time the window becomes the active one: the items the routing method offers, and
    // the view fitted to the data (also after the colour editor).
    void Activated();
    // Shows the cross section screen again and hides the window, which keeps its data.
    void Exit() override;

  protected:
    // The close box: Exit, and the window goes.
    void CloseBox() override;

  private:
    bool Muskingum() const;
    ReachSectionPlot plot_;
};

}  // namespace korva
