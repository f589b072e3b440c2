// The hydrograph data table screen: the slot's title, the constant and variable time options
// with the conversion between them, the quick return flow of the outlet's principal-spillway
// slot, the two tables, and the File, Edit and Help menus.
#pragma once

#include "screens/watershed/WatershedView.h"

class QAction;
class QMenuBar;

namespace korva {

class GridCellEditor;

class HydrographTableView : public WatershedView {
    Q_OBJECT
  public:
    HydrographTableView(ScreenHost& host, std::shared_ptr<ScreenModel> model);

    GridCellEditor* ConstantTable() const { return constant_; }
    GridCellEditor* VariableTable() const { return variable_; }
    // The table in use: the constant one while "Constant Time Increment:" is selected.
    GridCellEditor* TableInUse() const;
    QMenuBar* MenuBar() const { return menuBar_; }

    // Plot: the screen's plot window.
    void PressPlot() override;

  protected:
    void RefreshGrids() override;
    void showEvent(QShowEvent* event) override;

  private:
    // The caption names the slot on the screen.
    void UpdateTitle();

    GridCellEditor* constant_ = nullptr;
    GridCellEditor* variable_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QAction* open_ = nullptr;
    QAction* saveAs_ = nullptr;
};

}  // namespace korva
