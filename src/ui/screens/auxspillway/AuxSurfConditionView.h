// The "Auxiliary Spillway Surface Conditions" screen: the end of the constructed exit channel,
// the surface material's diameter, the maintenance-code box, the surface table on the grid
// editor, and the File, Edit and Help menus.
#pragma once

#include "screens/watershed/WatershedView.h"

namespace korva {

class GridCellEditor;

class AuxSurfConditionView : public WatershedView {
    Q_OBJECT
  public:
    AuxSurfConditionView(ScreenHost& host, std::shared_ptr<ScreenModel> model);

    GridCellEditor* Table() const { return table_; }

  protected:
    void RefreshGrids() override;

  private:
    GridCellEditor* table_ = nullptr;
};

}  // namespace korva
