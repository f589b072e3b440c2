// The hydrology records of a drainage area: WSDATA, BASEFLOW, STORM, PDIRECT, QDIRECT and the
// RAINTABLE group, in the forms the subwatershed writer chooses among. Every function returns
// one record (or the group) ended by CR LF.
//
// Field words: "left-justified in n" is the text followed by blanks and cut to n characters;
// "as typed" is the text unchanged, always the last field of its record.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "elements/ElementStore.h"
#include "screens/GridModel.h"

namespace korva {

class Session;

enum class WsDataForm {
    W1,  // run type I: zone, "S ", time of concentration left-justified in 20, quick return flow
    W2,  // other run types but H: zone, design class, as W1
    W3,  // run type H, time of concentration as typed
    W4,  // run type H, watershed length and slope
    W5,  // hydrographs entered: the drainage area in square miles from column 31
};

struct WsDataValues {
    std::string climateZone;  // its first character goes to column 11
    std::string designClass;
    std::string watershedId;
    std::string position;  // " " at the outlet, "1" for a subwatershed elsewhere
    std::string unit;      // "AC" or ""
    std::string curve;
    std::string area;
    std::string timeOfConcentration;
    std::string length;
    std::string slope;
    std::string quickReturn;
    std::string squareMiles;  // form W5: written unpadded from column 31
};

std::string WsDataRecord(WsDataForm form, const WsDataValues& v);
// Columns 1-20 of every WSDATA form: the keyword, `zoneAndClass` (three columns from 11), the
// watershed ID, the position, a blank and the unit.
std::string WsDataHead(const std::string& zoneAndClass, const WsDataValues& v);

enum class PDirectForm {
    P1,  // run type A, point rainfall
    P2,  // point rainfall, percentages (PMP rainfall from column 71)
    P3,  // point rainfall, inches, one-day tab shown
    P4,  // point rainfall, inches, one-day tab hidden
    P5,  // runoff, percentages
    P6,  // runoff, inches
    P7,  // run type I: the climatic index only
    P8,  // run type H without the Q47 rainfall: point rainfall, the second design rainfall only
};

struct PDirectValues {
    std::string climatic;
    std::string oneDay;
    std::string tenDay;
    std::string first;   // columns 41-50, as written (see DesignRainfallText)
    std::string second;  // columns 51-60
    std::string hundred;
    std::string pmp;  // columns 71 on
};

std::string PDirectRecord(PDirectForm form, const PDirectValues& v);
// Whether a PDIRECT record of `form` carries anything of `typed`, the texts of the boxes its
// fields come from (the design rainfalls and the PMP rainfall as typed, not converted): a
// record that carries none of them holds nothing anybody entered.
bool PDirectCarries(PDirectForm form, const PDirectValues& typed);
// Whether a QDIRECT record carries one of its two runoffs.
bool QDirectCarries(const std::string& oneDay, const std::string& tenDay);
// A design rainfall as PDIRECT carries it: rounded to 2 decimals, blanks removed.
std::string DesignRainfallText(double value);
// The percentage of the PMP rainfall `pmp` (as read from the record, not 0) that a rainfall
// screen shows for a design rainfall that PDIRECT carries in inches: the text with the fewest
// decimals, from `fewestDecimals` on and within the box's 10 characters where one does, that
// the writers turn back into the same columns. A large rainfall over its PMP needs more
// decimals than the screen usually shows, or the inches would drift on every store. A PMP that
// the writers round to 0 leaves the percentages as they stand: the inches text is returned.
std::string PercentOfPmpText(std::string_view inches, double pmp, int fewestDecimals);
// The same for the `scale` PmpScale gives, worked out once for the record's two rainfalls.
std::string PercentAtPmpScale(std::string_view inches, double scale, int fewestDecimals);
// What a percentage of the PMP rainfall `pmp` is multiplied by to give inches, as the writers
// round the PMP rainfall; 0 where they round it to 0.
double PmpScale(double pmp);
// Whether a PDIRECT record's design rainfalls (inches, the fields the writers scale) can be
// shown as percentages of its PMP rainfall at `scale` (PmpScale): always, but for a PMP
// rainfall that reads as 0, of which every percentage is 0 inches; such a record is shown as
// percentages only when its rainfalls read as 0 too, and otherwise as the inches it holds.
bool RainfallsShownAsPercentages(double scale, std::initializer_list<std::string_view> inches);
// The PMP rainfall of a PDIRECT record: columns 71-78. The writers write it as they round it,
// wider than those columns when it must be (100,000 inches or more): such a number, running on
// past column 78 in the writers' form (the text they write for the number it holds), is read
// whole; any other characters after column 78 are no part of it.
std::string PmpRainfallField(std::string_view line);

std::string QDirectRecord(const std::string& oneDay, const std::string& tenDay);
std::string BaseFlowRecord(const std::string& baseFlow);
// The subwatershed's STORM record: the duration in 31-40 and the base flow in 61-70.
std::string StormRecord(const std::string& duration, const std::string& baseFlow);
// The RAINTABLE head, one row record per grid row 1-60 whose first cell is not empty (rows
// with an empty first cell are skipped, the table does not end there), and ENDTABLE, appended
// to `out`.
void AppendRainTableRecords(std::string& out, const std::string& id, const std::string& duration,
                            const std::string& title, const GridModel& grid);
// The raintable rows that hold a value but are not written, named for the store question:
// those without a first value, or, with `wholeTable` (a structure's table whose first cell is
// empty, which is not written at all), every row that holds one.
void NoteRainTableRowsLeftOut(const GridModel& grid, bool wholeTable, std::vector<LeftOutRow>& out);
// A row of `columns` cells (from 1) of `grid` as a left-out row named "`table` row R: values".
LeftOutRow TableRowLeftOut(const char* table, const GridModel& grid, int row, int columns);

// Writes ClimateZone into column 11 of the WSDATA records of every other structure and
// subwatershed of the network, except where that column holds "4" or "5"; nothing happens when
// ClimateZone itself is "4" or "5". The element being edited keeps its text for its writer.
void UpdateClimateZone(Session& session, int rootSlot);
// The item of the climate zone list a WSDATA zone column gives: 0 to 3 for "0" to "3"; -1 for
// any other text ("4" and "5" stand for areally corrected rainfall, which the list does not show).
int ClimateZoneIndex(std::string_view zone);
// The climate zone, "0" to "3", that the WSDATA records of the network's other structures and
// subwatersheds hold: that of the first of them in the order of the file which holds one; ""
// where none does. What the screens show, and a new element takes, where the element gives none.
std::string ClimateZoneOfTheFile(const Session& session);

}  // namespace korva
