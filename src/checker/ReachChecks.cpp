/*
 * Collects a cross-section table row by row, checks it when it ends, and then judges the reach
 * record that refers to it. OpenXsectn must run before the rows, because it resets the row count
 * that XsectnRow and EndXsectn share through the run state. CheckGoReach compares its section
 * number with the one kept there.
 */
#include "ReachChecks.h"

#include <string_view>

#include "ElementLookup.h"
#include "FieldReaders.h"
#include "MessagePosting.h"

namespace vetra {
void OpenXsectn(RunState& s) {
    s.SeenXSECTN = true;
    s.TableType = 7;
    s.TableRowCount = 0;
    s.CrossSectionNumber = ToInteger(CurrentField(s, 11, 20));
}

void XsectnRow(RunState& s) {
    // The table holds 20 rows; rows beyond them are not kept.
    if (s.TableRowCount >= kCrossSectionRows) return;
    // Counted before storing, so rows fill entries 1 to 20 and entry 0 stays unused.
    ++s.TableRowCount;
    s.CrossSectionElevation[s.TableRowCount] = CurrentField(s, 21, 30);
    s.CrossSectionDischarge[s.TableRowCount] = CurrentField(s, 31, 40);
    s.CrossSectionArea[s.TableRowCount] = CurrentField(s, 41, 50);
}

void EndXsectn(RunState& s) {
    const int n = s.TableRowCount;
    const std::string_view word = KeywordText(Kw::XSECTN);
    if (n < 2) {
        PostHere(s, 3125, word, 12, 1, 2, 1, 0.0f);
        return;
    }
    // Equal neighbours pass. The first fall in area, elevation or discharge ends the check, so
    // elevations 10, 12, 11 post one 3126, for row 3.
    for (int i = 2; i <= n; ++i) {
        if (s.CrossSectionArea[i] < s.CrossSectionArea[i - 1] ||
            s.CrossSectionElevation[i] < s.CrossSectionElevation[i - 1] ||
            s.CrossSectionDischarge[i] < s.CrossSectionDischarge[i - 1]) {
            PostHere(s, 3126, word, 12, i, 2, 7, 0.0f);
            return;
        }
    }
}

void CheckGoReach(RunState& s) {
    const char routing = Column(Record(s, s.CurrentRecord), 16);
    const int section = ToInteger(CurrentField(s, 21, 30));
    const float length = CurrentField(s, 31, 40);
    const float c1 = CurrentField(s, 41, 50);
    const float c2 = CurrentField(s, 51, 60);
    if (!s.SeenXSECTN) {
        if (routing == 'A') {
            if (c1 == 0.0f || c2 == 0.0f) PostOwn(s, 3029, 11, 1, 4, 7, c1);
        } else {
            if (c2 > 0.0f) PostOwn(s, 3030, 11, 1, 5, 8, c2);
            if (c1 <= 0.0f) PostOwn(s, 3182, 11, 1, 6, 7, c1);
        }
    } else if (section != s.CrossSectionNumber) {
        PostOwn(s, 3181, 11, 1, 3, 5, static_cast<float>(section));
    }
    if (length == 0.0f) PostOwn(s, 3028, 11, 1, 1, 6, length);

    // Cleared only after the checks above have read SeenXSECTN; left set, it would make the next
    // reach look as if it had its own table.
    s.SeenXSECTN = s.SeenASINLET = s.SeenASDATA = s.SeenQDIRECT = false;
    s.SeenASSURFACE = s.SeenASSPRFL = s.SeenASCOORD = s.SeenASEXIT = false;
    s.SeenASCREST = s.SeenPSDATA = s.SeenPSINLET = false;
    PSCLEAR(s);
}

}  // namespace vetra
