// Records of a bifurcation point: nothing but its comment records; its ID lives in the element
// store and reaches the file through the framing records.
#pragma once

#include <string>

namespace korva {

class Session;

// Stores the junction screen into the slot and unloads the junction's screen.
void BuildJunctionRecords(Session& session, int slot);

// Fills the junction screen from a block (the ID from the current slot's element ID).
void LoadJunctionRecords(Session& session, const std::string& text);

}  // namespace korva
