// "Hydrographs" (frmHydroGraph): the hydrographs that the last build left for one element,
// opened from the schematic (the outlet's Run items, the other elements' View Hydrographs)
// or by its own File > Open. While it is shown, a double click on a schematic icon shows that
// element's hydrographs.
#pragma once

#include <array>

#include "plots/HydrographPlot.h"
#include "plots/PlotWindow.h"

namespace korva {

class HydrographWindow : public PlotWindow {
    Q_OBJECT
  public:
    static constexpr const char* kFormName = "frmHydroGraph";

    // Loaded: the View items of the run type.
    explicit HydrographWindow(MainWindow& main);

    HydrographPlot& Plot() { return plot_; }
    PlotSource& Source() override { return plot_; }
    QAction* HydItem(int h) const { return items_[static_cast<std::size_t>(h)]; }

    // Reads an element's file (LoadHydFile); the caller frames and shows the window.
    bool LoadHydFile(const std::string& path, int slot);
    // File > Open: a hydrograph file of any element, shown as "Hyd 1" to "Hyd 3".
    void Open();
    // View > Hyd h (0-2): its curve shown or left out, in the same view.
    void ToggleHydrograph(int h);
    // Options > Fix Scales: the tools end; while it is checked Zoom, Drag and Pan do nothing
    // and Frame keeps the view.
    void ToggleFixScales();
    bool ScalesFixed() const { return fixed_; }

    void Frame() override;
    // Measures the legend at the picture's width, then draws.
    void Redraw() override;
    void ChooseTool(PlotTool tool) override;
    // File > Exit: the window goes.
    void Exit() override;

  protected:
    void CloseBox() override { Exit(); }

  private:
    void ShowItems();

    HydrographPlot plot_;
    std::array<QAction*, 3> items_{};
    QAction* fixScales_ = nullptr;
    bool fixed_ = false;
};

}  // namespace korva
