// The hydrograph slots of the element being edited: up to three hydrographs, each kept as a
// finished HYD block of control-file records (the HYD record with the hydrograph number and
// title, the time-increment record, one record per five discharges, "ENDTABLE"). The
// hydrograph table screen shows one slot at a time.
#pragma once

#include <string>

#include "screens/GridModel.h"

namespace korva {

class Session;
struct HydrographSlots;

inline constexpr int kHydrographSlots = 3;

// The HYD block of a table in the control file's layout: every discharge left-justified in its
// 10-column field, the title after the number and 19 blanks. The discharges are column 1 of
// rows 1-5000, five a record, up to the last group of five that holds a value: a group whose
// first cell is blank does not end the table, so that a discharge typed after an empty one is
// not lost.
std::string HydBlockText(const std::string& number, const std::string& title,
                         const std::string& increment, const GridModel& table);

// Stores the hydrograph table screen into a slot (1-3) and sets the watershed information
// screen's drainage area in square miles. A slot outside 1-3 is reported ("Unable to store
// hydrograph") and no slot changes; returns whether the slot was stored.
bool BuildHydrographRecord(Session& session, int slot);

// Fills the hydrograph table screen from a slot text: the increment, the discharges (at most
// 5000, up to "ENDTABLE" or the end of the text) and the title; an empty text clears the table
// and puts the current slot's name in the title box. A HYD record without a title leaves the
// title box as it was when `keepTitleWhenBlank` is set (a file opened into the screen), and
// empties it otherwise (another slot coming onto the screen). Then the quick return flow box
// is shown for the outlet's principal-spillway slot only.
void LoadHydrographTable(Session& session, const std::string& text,
                         bool keepTitleWhenBlank = false);

// The slot rule: which slots the global data's hydrologic options need, with their names and
// numbers; the slot texts stay. Returns the new current slot (0 when none is needed).
int ApplyHydrographSlotRule(Session& session);

// The first needed slot (0 when none).
int FirstNeededSlot(const HydrographSlots& slots);

// Empties every slot: not needed, no name, number or text; no current slot.
void ResetHydrographSlots(HydrographSlots& slots);

}  // namespace korva
