// What the auxiliary-spillway screens' models share beyond the structure screens' base: the
// crest screen's options, which decide their layouts and their Next and Previous targets.
#pragma once

#include <string>

#include "screens/auxspillway/CrestOptions.h"
#include "screens/structure/StructureScreen.h"

namespace korva {

class AuxSpillwayScreen : public StructureScreen {
  public:
    using StructureScreen::StructureScreen;

  protected:
    // An option of the crest screen (loaded when it is not).
    bool Crest(const std::string& option) const {
        return CrestOption(const_cast<Session&>(session()), option);
    }
    // Moves a grid's current cell (and its selection) to (row, col).
    static void PutCell(GridModel& grid, int row, int col) {
        grid.row = grid.rowSel = row;
        grid.col = grid.colSel = col;
    }
};

}  // namespace korva
