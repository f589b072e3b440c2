// Records of a reach: comments, the XSECTN cross-section table, the outlet's GRAPHICS record
// and the GO,REACH record that names the routing method.
#pragma once

#include <string>

namespace korva {

class Session;

// Stores the reach screens into the slot and unloads them.
void BuildReachRecords(Session& session, int slot);

// Fills the reach screens from a block, hidden (the current and the older table layout).
void LoadReachRecords(Session& session, const std::string& text);

}  // namespace korva
