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
#include <string_view>

namespace korva {

class Session;

// Builds the block from the screens into the slot, stores the structure ID as the element ID
// and unloads the structure's screens. A structure whose reading stopped at a bad record keeps
// its text and ID.
void BuildStructureRecords(Session& session, int slot);

// Fills the structure's screens and the job values from a block (the schematic's Edit Element).
void LoadStructureRecords(Session& session, const std::string& text);

// The design class a WSDATA record gives the structure reader: "A1", "A2" or "A3" from columns
// 12-13, else "B", "C" or "S" from column 12; "" for anything else.
std::string DesignClassOf(std::string_view wsdata);

// Whether the structure reader takes every line after a record with this keyword, up to the
// next ENDTABLE or the end of the block, as a row of that record's table.
bool TakesRowsToEndTable(std::string_view keyword);

// The design class that reading the structure's block leaves in the job: that of its last
// WSDATA record that gives one, a WSDATA record standing among the rows of a table (before the
// table's ENDTABLE) being a row, and one after a hydrograph record that stops the reading being
// unread. "" when none gives one. Storing the structure without an edit writes this class back.
std::string DesignClassOfBlock(std::string_view block);

// Whether the structure's block, stored with entered hydrographs chosen and none entered, holds
// that choice: whether the records the writer writes for it (WSDATA, and the GO record the run
// type gives) read back as entered hydrographs rather than as the rainfall.
bool HoldsHydrographsNoneYet(Session& session);

// The output option letters of the outlet's GO record (OutputOptionLetters).
void BuildOutputOptionLetters(Session& session);

}  // namespace korva
