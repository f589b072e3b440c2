// The "Reach Cross Section" screen: the reach ID, the detailed-output choice, the rating table
// (five data columns with Muskingum-Cunge, three otherwise) and its File, Edit and Help menus.
#pragma once

#include "screens/watershed/WatershedView.h"

class QMenuBar;

namespace korva {

class GridCellEditor;

class CrossSectionView : public WatershedView {
    Q_OBJECT
  public:
    CrossSectionView(ScreenHost& host, std::shared_ptr<ScreenModel> model);

    GridCellEditor* Table() const { return table_; }
    QMenuBar* MenuBar() const { return menuBar_; }

    // Plot: the screen's plot window.
    void PressPlot() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void RefreshGrids() override;

  private:
    // The table as the model holds it: its columns, their widths and the cells.
    void RefreshTable();

    GridCellEditor* table_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};

}  // namespace korva
