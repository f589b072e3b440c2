// The record block of a dam structure (element kind 1): the writer that turns the structure's
// screens into its block, and the reader that fills the screens from it.
//
// The block holds its record groups in a fixed order: comments; the STRUCTURE table (or the
// zero-storage table); the entered hydrographs; WSDATA, BASEFLOW, STORM, the RAINTABLE group,
// PDIRECT and QDIRECT of the structure's own drainage area; POOLDATA with the principal-spillway
// records; CROWN, TEMPLATE, STABERM and CLPROFILE; the auxiliary-spillway records; GRAPHICS at
// the outlet and one GO record.
#pragma once

#include <string>

namespace korva {

class Session;

// Builds the block from the screens into the slot, stores the structure ID as the element ID
// and unloads the structure's screens. A structure whose reading stopped at a bad record keeps
// its text and ID.
void BuildStructureRecords(Session& session, int slot);

// Fills the structure's screens and the job values from a block (the schematic's Edit Element).
void LoadStructureRecords(Session& session, const std::string& text);

// The output option letters of the outlet's GO record (OutputOptionLetters).
void BuildOutputOptionLetters(Session& session);

}  // namespace korva
