// The "Profile: Valley X-Sect" screen: the elevation adjustment and title, the profile points
// on the grid editor (one point per column), and the File, Edit and Help menus.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class GridCellEditor;

class CenterlineProfileView : public WatershedView {
    Q_OBJECT
  public:
    CenterlineProfileView(ScreenHost& host, std::shared_ptr<ScreenModel> model);

    GridCellEditor* Table() const { return table_; }

    // Plot: the screen's plot window.
    void PressPlot() override;

  protected:
    void RefreshGrids() override;

  private:
    GridCellEditor* table_ = nullptr;
};

}  // namespace korva
