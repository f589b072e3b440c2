// The record block of a subwatershed (element kind 2): the writer that turns the subwatershed
// screens into the block, and the reader that fills the screens from it.
//
// A block given by rainfall: comments, WSDATA, BASEFLOW, PDIRECT and QDIRECT, STORM, the
// RAINTABLE group; given by entered hydrographs: comments, WSDATA and the HYD blocks of the
// needed hydrograph slots. Both end with GRAPHICS (outlet only) and one GO record.
#pragma once

#include <string>

namespace korva {

class Session;

// Builds the block from the screens into the slot, stores the watershed ID as the element ID,
// unloads the subwatershed screens and empties the hydrograph slots.
void BuildWatershedRecords(Session& session, int slot);

// Fills the subwatershed screens, the design-storm values and the hydrograph slots from a
// block (the schematic's Edit Element).
void LoadWatershedRecords(Session& session, const std::string& text);

// The elevation at which the flood routing starts, as the pool data screen holds it.
std::string StartingElevation(Session& session);
void SetStartingElevation(Session& session, const std::string& elevation);

}  // namespace korva
