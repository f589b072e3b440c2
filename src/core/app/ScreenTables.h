// The GoTo screen table (which window each screen number shows) and the checker's screen codes
// (which screen number and which name each code means), and the rules that hide the screens
// that do not apply to the element being edited.
#pragma once

#include <string>

namespace korva {

class Session;

// The form of GoTo item 2-36 ("" for any other number). Items 16-20 all name the principal
// spillway conduit screen and 12-13 the hydrograph table.
const char* ScreenForm(int item);

// The GoTo item of a checker screen code 1-29 (0 for any other code).
int CheckerScreenItem(int code);

// The name of a checker screen code 1-29 ("" for any other code).
const char* CheckerScreenName(int code);

// The GoTo item a form registers under (0 for a form without one).
int ScreenItemOf(const std::string& form);

// Hides the GoTo items of the screens that do not apply to the element being edited and its
// options. The element loaders call it after they have filled an element's screens.
void HideInapplicableScreens(Session& session);

// False when the current screen is the hydrograph table without a constant time increment.
bool CanLeaveScreen(Session& session, int item);

}  // namespace korva
