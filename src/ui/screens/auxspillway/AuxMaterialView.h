// The "Auxiliary Spillway Material Properties and Coordinates" screen: one material at a time
// (number, description, properties, boundary points on the grid editor), the material buttons,
// and the File, Edit and Help menus.
#pragma once

#include <functional>
#include <string>

#include "screens/watershed/WatershedView.h"

namespace korva {

class AuxMaterialScreen;
class GridCellEditor;

class AuxMaterialView : public WatershedView {
    Q_OBJECT
  public:
    AuxMaterialView(ScreenHost& host, std::shared_ptr<ScreenModel> model);

    GridCellEditor* Table() const { return table_; }
    // Plot: the material shown stored, the materials plotted; the screen hides when the plot
    // shows them.
    void PressPlot() override;
    // Previous takes the material plot away.
    void Leaving(LeaveBy by) override;

  protected:
    void RefreshGrids() override;

  private:
    AuxMaterialScreen& Materials();
    // A material button: the store operation, then the screen as it left it.
    void MaterialButton(const char* name, int x, std::string (AuxMaterialScreen::*action)());

    GridCellEditor* table_ = nullptr;
};

}  // namespace korva
