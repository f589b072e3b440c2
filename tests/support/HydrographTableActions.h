// What a user does on the hydrograph table of an element opened on its screens (Edit Element), as
// the views do it on the core's screens: the table shown from the GoTo menu, its first discharge
// deleted with the table's own Delete Row (what the view's Edit menu runs), discharges pasted over
// it, its title typed, and the element stored from the menu's schematic item. The store tests and the benchmarks both use
// them. Each says whether it went as the user would see it go.
#pragma once

#include <string>

#include "Session.h"
#include "app/GoToNavigation.h"
#include "app/GoToState.h"
#include "screens/GridCellEditing.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "support/OversizedHydrograph.h"

namespace korva::test {

// The hydrograph table from the GoTo menu, shown as the screen host shows it.
inline bool ShowHydrographTable(Session& session) {
    if (GoToClick(session, 12).show != HydrographTableScreen::kFormName) return false;
    session.screens.Get<HydrographTableScreen>().Activate();
    return true;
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

// `count` discharges pasted into the table from its first on, as its Edit menu's Paste runs it
// (PastedDischarge).
inline bool PasteDischarges(Session& session, int count) {
    HydrographTableScreen& screen = session.screens.Get<HydrographTableScreen>();
    GridModel& table = screen.Grid("grdTable");
    table.row = table.rowSel = 1;
    table.col = table.colSel = 1;
    std::string text;
    for (int k = 1; k <= count; ++k) text += std::to_string(PastedDischarge(k)) + "\r\n";
    if (!GridPasteText(table, text)) return false;
    screen.TableEdited("grdTable");
    return true;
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
