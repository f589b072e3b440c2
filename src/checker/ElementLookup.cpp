/*
 * Scans the control records for SAVMOV markers, turns them into 1-based element tables, and then
 * answers which element holds a record and which keywords an element contains. ELEMENTGET does the
 * scanning; the lookups only read the tables it left in the run state, so it must run first and
 * again whenever the records change. PSCLEAR is separate from these tables and resets the values
 * gathered for a single element.
 */
#include "ElementLookup.h"

#include <string>

#include "FieldReaders.h"

namespace vetra {

void ELEMENTGET(RunState& s) {
    s.ElementCount = 0;
    s.ElementOpening.fill(0);
    s.ElementClosing.fill(0);
    s.ElementNumber.fill(0);
    s.ElementKind.fill(0);
    for (auto& keywords : s.ElementKeywords)
        keywords.reset();
    // Set while the element opened last could not be taken into the tables, so that its
    // closing marker does not close the element before it.
    bool lastOpeningDropped = false;
    for (int r = 1; r <= s.RecordCount; ++r) {
        if (KeywordAt(s, r) != Kw::SAVMOV) continue;
        const std::string_view record = Record(s, r);
        const int a = ToInteger(XGET(record, 11, 15));
        const int b = ToInteger(XGET(record, 16, 20));
        if (a == 101) {
            if (s.ElementCount >= kMaxElements) {
                lastOpeningDropped = true;
                continue;
            }
            lastOpeningDropped = false;
            ++s.ElementCount;
            s.ElementOpening[s.ElementCount] = r;
            s.ElementKind[s.ElementCount] = ToInteger(XGET(record, 71, 71));
        } else if (a == 2 && b == 101) {
            if (s.ElementCount == 0 || lastOpeningDropped) continue;
            // A further closing marker overwrites this one, so the last before the next opening
            // sets the element's end and number.
            s.ElementClosing[s.ElementCount] = r;
            s.ElementNumber[s.ElementCount] = ToInteger(XGET(record, 21, 30));
        }
    }
    s.ElementOfRecord.assign(static_cast<size_t>(s.RecordCount) + 1, 0);
    for (int i = 1; i <= s.ElementCount; ++i) {
        // An element never closed keeps closing 0, so this loop does not run and it holds no
        // records.
        for (int r = s.ElementOpening[i]; r <= s.ElementClosing[i]; ++r) {
            s.ElementKeywords[i].set(static_cast<size_t>(KeywordAt(s, r)));
            int& holder = s.ElementOfRecord[static_cast<size_t>(r)];
            if (holder == 0) holder = i;
        }
    }
}

int ELEMENTINDX(const RunState& s, int r) {
    // The table is sized by ELEMENTGET, so before its first run every record number gives 0.
    if (r < 0 || static_cast<size_t>(r) >= s.ElementOfRecord.size()) return 0;
    return s.ElementOfRecord[static_cast<size_t>(r)];
}

int ELEMENTNO(const RunState& s, int r) {
    const int i = ELEMENTINDX(s, r);
    return i == 0 ? 0 : s.ElementNumber[i];
}

bool ElementHolds(const RunState& s, int element, int keyword) {
    if (element < 1 || element > s.ElementCount) return false;
    if (keyword < 0 || keyword > kKeywordCount) return false;
    return s.ElementKeywords[element].test(static_cast<size_t>(keyword));
}

void PSCLEAR(RunState& s) {
    s.StructureRows = 0;
    s.SeenGODESIGN = false;
    s.SeenHYD = false;
    s.SeenPSDATA = false;
    s.PshoodLetter = ' ';
    s.PshoodDistance = 0.0f;
    s.PsdataLength = 0.0f;
    s.PsdataDiameter = 0.0f;
    s.PsdataHeight = 0.0f;
    s.PsdataHydraulicGrade = 0.0f;
    // The lowest starts above the highest, which marks a range that has no coordinate yet.
    s.AscoordLowest = 1000000.0f;
    s.AscoordHighest = -1000000.0f;
}

void NOTUSED(std::string_view) {}

}  // namespace vetra
