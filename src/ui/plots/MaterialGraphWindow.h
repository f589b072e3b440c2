// "Material Graph" (STRfrmMaterialGraph): the boundaries of the auxiliary spillway's
// materials, painted from the top boundary down in each material's colour, with a small legend
// box over the graph and a full legend page (View > Legend). Opened only by the material
// screen's Plot; Exit and the close box show the material screen again.
#pragma once

#include "plots/MaterialPlot.h"
#include "plots/PlotWindow.h"

namespace korva {

class MaterialGraphWindow : public PlotWindow {
    Q_OBJECT
  public:
    static constexpr const char* kFormName = "STRfrmMaterialGraph";
    static constexpr const char* kMaterialScreen = "STRfrmMaterial";

    explicit MaterialGraphWindow(MainWindow& main);

    MaterialPlot& Plot() { return plot_; }
    PlotSource& Source() override { return plot_; }
    // The legend page ("LegendPic").
    PlotCanvas* LegendPicture() const { return legend_; }

    // Reads and checks the material store's boundaries and shows them (LoadMaterialGraphData).
    // The result is the material screen's dataOK: true when the window shows something (also
    // two crossing boundaries, close up), false when a material has no points or a point is
    // no number (the window is then not shown, or shown without a plot).
    bool LoadMaterialGraphData();

    void ViewGraph();
    void ViewLegend();
    bool GraphShown() const;

    void Redraw() override;
    void Frame() override;
    void Exit() override;

  protected:
    bool ToolsAct() const override { return GraphShown(); }
    int BandColor() const override { return 255; }
    void AddPrintedParts(ScenePicture& picture) const override;
    void Resized() override;

  private:
    void DrawLegendPage();
    // Tells the plot how wide its legend rows are on the picture.
    void MeasureLegend();

    MaterialPlot plot_;
    PlotCanvas* legend_ = nullptr;
    QAction* viewGraph_ = nullptr;
    QAction* viewLegend_ = nullptr;
};

}  // namespace korva
