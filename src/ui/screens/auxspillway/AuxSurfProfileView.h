// The "Auxiliary Spillway Surface Profile" screen: where the surface comes from, the topsoil
// depth and label, the profile points on the grid editor (one point per column, scrolled
// sideways), the barrier station, and the File, Edit and Help menus.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class GridCellEditor;

class AuxSurfProfileView : public WatershedView {
    Q_OBJECT
  public:
    AuxSurfProfileView(ScreenHost& host, std::shared_ptr<ScreenModel> model);

    GridCellEditor* Table() const { return table_; }
    void PressPlot() override;

  protected:
    void RefreshGrids() override;

  private:
    GridCellEditor* table_ = nullptr;
};

}  // namespace korva
