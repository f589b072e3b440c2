// The "Rainfall Distribution Table" screen: the raintable's ID, duration and title, its grid of
// 60 rows by 5 columns, and its File, Edit and Help menus.
#pragma once

#include "screens/watershed/WatershedView.h"

class QMenuBar;

namespace korva {

class GridCellEditor;

class RainfallTableView : public WatershedView {
    Q_OBJECT
  public:
    RainfallTableView(ScreenHost& host, std::shared_ptr<ScreenModel> model);

    GridCellEditor* Table() const { return table_; }
    QMenuBar* MenuBar() const { return menuBar_; }

    // Plot: the screen's plot window.
    void PressPlot() override;

  protected:
    void RefreshGrids() override;

  private:
    GridCellEditor* table_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};

}  // namespace korva
