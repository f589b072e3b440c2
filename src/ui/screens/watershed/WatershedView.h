// What the watershed screens' views share beyond the data-entry view: the focus a refused
// button asks for, the screen's own steps when its close box stores the element, and keeping
// the grids drawn after every handled event.
#pragma once

#include <vector>

#include "screens/DataEntryView.h"
#include "screens/GridCellEditor.h"
#include "screens/watershed/WatershedScreen.h"

namespace korva {

class WatershedView : public DataEntryView {
    Q_OBJECT
  public:
    WatershedView(ScreenHost& host, std::shared_ptr<ScreenModel> model);

    WatershedScreen& Screen() { return static_cast<WatershedScreen&>(Model()); }

  protected:
    // After the button row is added: a button that refused to leave moves the focus where the
    // screen asked for it.
    void FollowRefusals();
    // The last steps of a plain screen view's constructor: the button row, the refusals
    // followed, Finish.
    void FinishWithButtonRow() {
        AddButtonRow();
        FollowRefusals();
        Finish();
    }
    // Grids are models of their own: redrawn after every event the base handled.
    virtual void RefreshGrids() {}
    // The menus of a grid screen whose File menu has only Exit (Previous): File, Edit (the
    // clipboard items, then `shiftItems`, on `grid`) and Help, put at the top of the view.
    void AddGridScreenMenus(GridCellEditor* grid, const std::vector<GridMenuItem>& shiftItems);
    // The last steps of such a grid screen view's constructor: the button row, the refusals
    // followed, its menus, Finish and the grids drawn.
    void FinishGridScreen(GridCellEditor* grid, const std::vector<GridMenuItem>& shiftItems) {
        AddButtonRow();
        FollowRefusals();
        AddGridScreenMenus(grid, shiftItems);
        Finish();
        RefreshGrids();
    }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // Moves the focus where a refused leave asked for it (and draws the grids again).
    void TakeRefusalFocus();

    bool followsRefusals_ = false;
    QObject* frame_ = nullptr;
};

}  // namespace korva
