// "Structure Data Table": the structure ID and title, the table on the grid editor (six or five
// columns), its File, Edit and Help menus, and the "Choose Value" dialog of its column checks.
#pragma once

#include "screens/watershed/WatershedView.h"

class QMenuBar;

namespace korva {

class GridCellEditor;

class StructureTableView : public WatershedView {
    Q_OBJECT
  public:
    StructureTableView(ScreenHost& host, std::shared_ptr<ScreenModel> model);
    ~StructureTableView() override;

    GridCellEditor* Table() const { return table_; }
    QMenuBar* MenuBar() const { return menuBar_; }

    // Plot: the screen's plot window.
    void PressPlot() override;

  protected:
    void RefreshGrids() override;
    void showEvent(QShowEvent* event) override;

  private:
    GridCellEditor* table_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};

// The "Choose Value" dialog: whether the surface-area column or the storage column is kept.
// Returns "surface" or "storage"; closed without OK it keeps the surface area.
std::string ChooseTableValue(QWidget* parent);

}  // namespace korva
