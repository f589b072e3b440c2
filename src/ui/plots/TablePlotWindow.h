// "Graph" (STRfrmGraph): the table plot window of the centre-line profile, rainfall
// distribution table, hydrograph table, inlet template and surface profile screens. One window
// for the five: a loader replaces what it showed. Exit shows the screen of the plotted table
// again and unloads the window.
#pragma once

#include "plots/PlotWindow.h"
#include "plots/TablePlot.h"

namespace korva {

class TablePlotWindow : public PlotWindow {
    Q_OBJECT
  public:
    static constexpr const char* kFormName = "STRfrmGraph";

    explicit TablePlotWindow(MainWindow& main);

    TablePlot& Plot() { return plot_; }
    PlotSource& Source() override { return plot_; }

    // The loader of a kind: reads its screen's table, captions the window and redraws. False,
    // with nothing changed, when that screen is not loaded.
    bool Load(TablePlotKind kind);
    // View > Depth: the topsoil line drawn or left out, in the same view.
    void ToggleDepth();
    void Exit() override;

  private:
    TablePlot plot_;
    QMenu* view_ = nullptr;
    QAction* depth_ = nullptr;
};

}  // namespace korva
