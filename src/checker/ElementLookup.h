// Records by number, the elements of the control file and the per-element state reset.
#pragma once

#include <string_view>

#include "FieldReaders.h"
#include "RunState.h"

namespace vetra {

// Record r (1-based, at most 80 columns; blanks beyond its end); an empty record for a number
// outside 1..RecordCount.
inline std::string_view Record(const RunState& s, int r) {
    if (r < 1 || r > s.RecordCount) return {};
    return s.ControlRecords[static_cast<size_t>(r)];
}
// The element tag of record r (its column 81); a blank outside 1..RecordCount.
inline char TagOf(const RunState& s, int r) {
    if (r < 1 || r > s.RecordCount) return ' ';
    return s.RecordTags[static_cast<size_t>(r)];
}

// The record being checked, and a number read from its columns first..last.
inline std::string_view CurrentRecordText(const RunState& s) {
    return Record(s, s.CurrentRecord);
}
inline float CurrentField(const RunState& s, int first, int last) {
    return XGET(CurrentRecordText(s), first, last);
}

// Keyword index of record r; 0 for a number outside 1..RecordCount.
inline int KeywordAt(const RunState& s, int r) {
    if (r < 1 || r > s.RecordCount) return 0;
    return s.KeywordIndex[static_cast<size_t>(r)];
}

// Fills the element tables from the SAVMOV markers. Markers beyond the 100th element, and a
// closing marker with no element open, are passed by.
void ELEMENTGET(RunState& s);

// The first element whose opening marker is at or before record r and whose closing marker
// is at or after it; 0 when none.
int ELEMENTINDX(const RunState& s, int r);

// The element number (slot) of ELEMENTINDX of r; 0 when no element holds r.
int ELEMENTNO(const RunState& s, int r);

// True when element i (1..ElementCount) holds a record of the keyword.
bool ElementHolds(const RunState& s, int element, int keyword);

// Clears the per-element principal-spillway and coordinate state.
void PSCLEAR(RunState& s);

// Keywords accepted without checks hand their record here.
void NOTUSED(std::string_view record);

}  // namespace vetra
