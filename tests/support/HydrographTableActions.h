// What a user does on the hydrograph table of an element opened on its screens (Edit Element), as
// the views do it on the core's screens: the table shown from the GoTo menu, its first discharge
// deleted with the table's own Delete Row (what the view's Edit menu runs), its title typed, and
// the element stored from the menu's schematic item. The store tests and the benchmarks both use
// them. Each says whether it went as the user would see it go.
#pragma once

#include <string>

#include "Session.h"
#include "app/GoToNavigation.h"
#include "app/GoToState.h"
#include "screens/watershed/HydrographTableScreen.h"

namespace korva::test {

// The hydrograph table from the GoTo menu.
inline bool ShowHydrographTable(Session& session) {
    return GoToClick(session, 12).show == HydrographTableScreen::kFormName;
}

// The current cell put on the first discharge of the constant-increment table, as a click on it
// puts it, and the table's Delete Row pressed there.
inline bool DeleteFirstDischarge(Session& session) {
    HydrographTableScreen& screen = session.screens.Get<HydrographTableScreen>();
    GridModel& table = screen.Grid("grdTable");
    table.row = table.rowSel = 1;
    table.col = table.colSel = 1;
    screen.constEditing.SelectionChanged();
    return screen.DeleteTableRow("grdTable", screen.constEditing);
}

// The title typed into the table's title box, and the box left.
inline bool TypeHydrographTitle(Session& session, const std::string& title) {
    HydrographTableScreen& screen = session.screens.Get<HydrographTableScreen>();
    screen.TextEdited("txtTitle", title);
    return screen.Leave("txtTitle").message.empty() && screen.Text("txtTitle") == title;
}

// The element stored from the GoTo menu's schematic item (the questions answered as the message
// service answers them).
inline bool StoreFromGoToMenu(Session& session) { return GoToClick(session, kSchematicItem).show == "frmTopoModel"; }

}  // namespace korva::test
