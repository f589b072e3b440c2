/*
 * Reads the fixed columns of single records into the run state and posts a message where a value
 * breaks a limit. Each function works on the current record alone and keeps no table open. The
 * functions before the last store what they read, so a later record of the same kind overwrites
 * it. The width check judges its values on the spot and stores none of them.
 */
#include "AuxSpillwayRecordChecks.h"

#include <array>
#include <string_view>

#include "ElementLookup.h"
#include "FieldReaders.h"
#include "MessagePosting.h"

namespace vetra {
void CheckAsdata(RunState& s) {
    s.SeenASDATA = true;
    s.ProfileReference = ToInteger(CurrentField(s, 11, 12));
    // A reference outside 1 to 50 is reported but kept, and the other columns are still read.
    if (s.ProfileReference > 50 || s.ProfileReference < 1) {
        PostOwn(s, 3202, 8, 1, 1, 1, static_cast<float>(s.ProfileReference));
    }
    s.RetardanceLetter = Column(CurrentRecordText(s), 13);
    s.SideSlope = CurrentField(s, 41, 50);
    s.ExitChannelSlope = CurrentField(s, 61, 70);
    s.TieInStation = CurrentField(s, 14, 20);
    s.TieInInteger = ToInteger(s.TieInStation);
    // Reference 30 has no inlet length of its own, so columns 21-30 are ignored for it.
    if (s.ProfileReference == 30) {
        s.InletChannelLength = 0.0f;
        s.AsdataTemplateForm = false;
    } else {
        s.InletChannelLength = CurrentField(s, 21, 30);
        s.AsdataTemplateForm = true;
    }
}

void CheckAscrest(RunState& s) {
    s.SeenASCREST = true;
    s.CrestUnit = Column(CurrentRecordText(s), 11);
    for (int i = 1; i <= 5; ++i)
        s.CrestValue[i] = CurrentField(s, 10 * i + 11, 10 * i + 20);
    s.LowestCrest = s.CrestValue[1];
    for (int i = 2; i <= 5; ++i) {
        // Zero values are passed over so that an unfilled column cannot become the lowest: 100,
        // 95, 0, 0, 0 gives 95.
        if (s.CrestValue[i] > 0.0f && s.CrestValue[i] < s.LowestCrest) {
            s.LowestCrest = s.CrestValue[i];
        }
    }
}

void CheckAsinsurf(RunState& s) {
    s.InletSurfaceKind = Column(CurrentRecordText(s), 21);
    s.InletChannelRoughness = CurrentField(s, 31, 40);
    s.NaturalGroundRoughness = CurrentField(s, 41, 50);
    // A letter given on the record wins. For a blank one, 0.04 gives 'N', 2 gives 'C', and exactly
    // 1 still counts as 'N'.
    if (s.InletSurfaceKind == ' ') s.InletSurfaceKind = s.InletChannelRoughness <= 1.0f ? 'N' : 'C';
}

void CheckAsexit(RunState& s) {
    s.SeenASEXIT = true;
    s.ExitFillLetter = Column(CurrentRecordText(s), 21);
    s.ExitTopsoilDepth = CurrentField(s, 31, 40);
    s.ExitFixedStation = CurrentField(s, 41, 50);
    s.ExitFixedElevation = CurrentField(s, 51, 60);
    s.ExitChannelLength = CurrentField(s, 61, 70);
}

void CheckBtmwidth(RunState& s) {
    const char kind = Column(CurrentRecordText(s), 11);
    std::array<float, 6> width{};
    for (int i = 1; i <= 5; ++i)
        width[i] = CurrentField(s, 10 * i + 11, 10 * i + 20);
    // Trailing widths that are not above zero count as unfilled, but one between filled widths is
    // judged: 20, 0, 30 gives n = 3, and under 'F' the 0 posts 2028.
    int n = 5;
    while (n > 0 && !(width[n] > 0.0f))
        --n;
    if (n == 0) {
        PostOwn(s, 3093, 19, 1, 2, 2, 0.0f);
        return;
    }
    // The kind letter is field 1, so width i is reported as field i + 1. A letter other than F, V
    // or S brings no limits.
    for (int i = 1; i <= n; ++i) {
        const float w = width[i];
        if (kind == 'F') {
            if (w < 10.0f) PostOwn(s, 2028, 19, 1, 2, i + 1, w);
        } else if (kind == 'V') {
            if (w < 1.0f) {
                PostOwn(s, 2057, 19, 1, 2, i + 1, w);
            } else if (w > 10.0f) {
                PostOwn(s, 2058, 19, 1, 2, i + 1, w);
            }
        } else if (kind == 'S') {
            if (w > 0.2f) {
                PostOwn(s, 2029, 19, 1, 2, i + 1, w);
            } else if (w < 0.01f) {
                PostOwn(s, 2030, 19, 1, 2, i + 1, w);
            }
        }
    }
}

}  // namespace vetra
