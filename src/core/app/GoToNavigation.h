// The GoTo menu's click: from the current screen to the screen of the clicked item.
#pragma once

#include <string>

namespace korva {

class Session;

// What the windows are to do after a GoTo click: the form to show (the schematic is
// "frmTopoModel") and the form to hide; both "" when nothing moves.
struct GoToMove {
    std::string show;
    std::string hide;
    bool operator==(const GoToMove&) const = default;
};

// Carries out a click on GoTo item `index` as far as the session goes: stores the element when
// the schematic is chosen from an element screen, loads the first needed hydrograph for the
// hydrograph table, applies the global data screen's box rule and header rebuild, refuses to
// leave the hydrograph table without its constant time increment, and makes the item current.
// The screen being left takes its own steps first (the hydrograph table keeps its edits).
GoToMove GoToClick(Session& session, int index);

}  // namespace korva
