// The crest and analysis screen ("STRfrmAScrest") as the other auxiliary-spillway screens and
// records use it: its analysis and data-format options, its barrier station, and the choice of
// direct entry that a record makes.
#pragma once

#include <string>

namespace korva {

class ScreenModel;
class Session;

// The crest screen, whose analysis and data-format options every screen of the chain reads.
inline constexpr const char* kCrestForm = "STRfrmAScrest";

// The crest screen, loaded when it is not.
ScreenModel& CrestScreen(Session& session);
// An option button or check box of the crest screen (the screen is loaded when it is not).
bool CrestOption(Session& session, const std::string& name);
// "Direct Entry of Auxiliary Spillway Coordinates" made visible and selected as a click does:
// the run type "B" becomes "C".
void SelectDirectFormat(Session& session);

}  // namespace korva
