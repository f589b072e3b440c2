/*
 * Collects the rows of four spillway tables and judges them when the table ends. An opening
 * function sets TableType, which later routes the blank-keyword rows and the ENDTABLE record back
 * to the matching functions here, and it resets or starts the row count. The row functions append
 * to 1-based stores in the run state. The end functions drop unfilled trailing entries where the
 * layout allows them, run the order and range checks, and leave the final counts or defaults
 * behind. ASINLET has two forms, and the flag set at the end of its table decides which one is
 * read.
 */
#include "AuxSpillwayTableChecks.h"

#include <algorithm>
#include <string_view>

#include "ElementLookup.h"
#include "FieldReaders.h"
#include "MessagePosting.h"

namespace vetra {
namespace {

void PostSurface(RunState& s, int code, int row, int field, int item, float value) {
    PostHere(s, code, KeywordText(Kw::ASSURFACE), 27, row, field, item, value);
}

// Reads the two inlet points of columns 21-60 into points InletPointCount and the one after
// it; points beyond the template's seven are not kept.
void ReadInletPoints(RunState& s) {
    // A record carries two distance and depth pairs: columns 21-30 and 31-40, then 41-50 and
    // 51-60. The bounds test guards the arrays, since the count goes on growing past the last
    // point that fits.
    for (int pair = 0; pair < 2; ++pair) {
        const int k = s.InletPointCount + pair;
        if (k >= 1 && k <= kInletPoints) {
            s.InletDistance[k] = CurrentField(s, 21 + 20 * pair, 30 + 20 * pair);
            s.InletDepth[k] = CurrentField(s, 31 + 20 * pair, 40 + 20 * pair);
        }
    }
    // The count is the next free point while reading. From a start of 1, the header fills points 1
    // and 2 and leaves 3, and the next row fills 3 and 4 and leaves 5.
    s.InletPointCount += 2;
    ++s.InletRowCount;
}

}  // namespace

void OpenAssprfl(RunState& s) {
    // TableType 4 must match the cases for this table in the checker's row and end switches.
    s.TableType = 4;
    s.ProfileTopsoil = CurrentField(s, 21, 30);
    s.SeenASSPRFL = true;
    s.TableRowCount = 0;
    s.ProfileStation.Clear();
    s.ProfileElevation.Clear();
}

void AssprflRow(RunState& s) {
    // Each row adds three station and elevation pairs, starting at columns 11, 31 and 51. Unfilled
    // pairs are counted too; the end function removes those at the tail.
    for (int first = 11; first <= 51; first += 20) {
        ++s.TableRowCount;
        s.ProfileStation.Set(s.TableRowCount, CurrentField(s, first, first + 9));
        s.ProfileElevation.Set(s.TableRowCount, CurrentField(s, first + 10, first + 19));
    }
}

void EndAssprfl(RunState& s) {
    int p = s.TableRowCount;
    // Walks back to the last point with an elevation above zero. Two rows hold six points, and if
    // only four are filled, p ends at 4.
    while (p > 0 && !(s.ProfileElevation.Get(p) > 0.0f))
        --p;
    s.ProfilePointCount = p;
    const std::string_view word = KeywordText(Kw::ASSPRFL);
    if (p < 2) {
        // Too short a profile: the message names how many points it has.
        PostHere(s, 3135, word, 26, 1, 3, 1, static_cast<float>(p));
        return;
    }
    // Stations may repeat but not fall. An elevation of zero found here lies between filled
    // points, because the tail is already cut. The first error ends the check, so one profile
    // posts at most one message.
    for (int i = 2; i <= p; ++i) {
        if (s.ProfileStation.Get(i) < s.ProfileStation.Get(i - 1)) {
            PostHere(s, 3135, word, 26, 1, 3, i, s.ProfileStation.Get(i));
            return;
        }
        if (s.ProfileElevation.Get(i) <= 0.0f) {
            PostHere(s, 3136, word, 26, 1, 4, i, s.ProfileElevation.Get(i));
            return;
        }
    }
}

void OpenAssurface(RunState& s) {
    s.TableType = 5;
    s.SeenASSURFACE = true;
    s.SurfaceEndOfChannel = CurrentField(s, 21, 30);
    // The diameter is tested on the header but not stored.
    if (!s.SseaVersion) {
        const float diameter = CurrentField(s, 31, 40);
        if (diameter <= 0.0f) PostSurface(s, 3139, 1, 2, 3, diameter);
    }
    s.TableRowCount = 0;
    s.SurfaceBegin.Clear();
    s.SurfaceEnd.Clear();
    s.SurfaceCurve.Clear();
    s.SurfaceCover.Clear();
    s.SurfaceMaintenance.Clear();
    s.SurfaceRootDepth.Clear();
}

void AssurfaceRow(RunState& s) {
    // Rows are numbered from 1, so the increment comes before the stores below.
    const int r = ++s.TableRowCount;
    if (r == 1) {
        // The start of each bound is tested as text because a blank column and a typed 0 mean
        // different things here: a 0 in column 11 passes.
        if (Column(CurrentRecordText(s), 11) == ' ') PostSurface(s, 3140, 1, 3, 1, 0.0f);
        if (Column(CurrentRecordText(s), 21) == ' ') PostSurface(s, 3144, 1, 4, 2, 0.0f);
    }
    s.SurfaceBegin.Set(r, CurrentField(s, 11, 20));
    s.SurfaceEnd.Set(r, CurrentField(s, 21, 30));
    s.SurfaceCurve.Set(r, CurrentField(s, 31, 40));
    s.SurfaceCover.Set(r, CurrentField(s, 41, 50));
    s.SurfaceMaintenance.Set(r, CurrentField(s, 51, 60));
    s.SurfaceRootDepth.Set(r, CurrentField(s, 61, 70));
}

void EndAssurface(RunState& s) {
    const int n = s.TableRowCount;
    if (!s.SseaVersion) {
        // A table without rows gives no bounds, so no end station lies within them.
        const float station = s.SurfaceEndOfChannel;
        // The test for no rows comes first, so that row 1 and row n are read only when they exist.
        if (n == 0 || station < s.SurfaceBegin.Get(1) || station > s.SurfaceEnd.Get(n)) {
            PostSurface(s, 3138, 1, 1, 2, station);
        }
    }
    if (n > 1) {
        // Rows must rise and join without gap or overlap. After 100 to 200, a row of 210 to 300
        // posts 3143 for the gap, and a row of 90 to 300 posts both 3141 and 3143. The loop runs
        // on, so each bad row is reported.
        for (int i = 2; i <= n; ++i) {
            if (s.SurfaceBegin.Get(i) < s.SurfaceBegin.Get(i - 1)) {
                PostSurface(s, 3141, i, 3, 1, s.SurfaceBegin.Get(i));
            }
            if (s.SurfaceEnd.Get(i) < s.SurfaceEnd.Get(i - 1)) {
                PostSurface(s, 3145, i, 4, 2, s.SurfaceEnd.Get(i));
            }
            if (s.SurfaceBegin.Get(i) != s.SurfaceEnd.Get(i - 1)) {
                PostSurface(s, 3143, i, 3, 1, s.SurfaceBegin.Get(i));
            }
        }
        // A negative cover ends this check, while a cover above 0.9 is reported and the next row
        // is still tested.
        for (int i = 1; i <= n; ++i) {
            const float cover = s.SurfaceCover.Get(i);
            if (cover < 0.0f) {
                PostSurface(s, 3149, i, 6, 4, cover);
                break;
            }
            if (cover > 0.9f) PostSurface(s, 2025, i, 6, 4, cover);
        }
        // A value of 0.005 or less ends the check; the other bands post and go on. For example
        // 0.008 posts 2008, 0.7 posts 2009, 1.5 posts 2010 and 12 posts 2011, while 0.2 and 5
        // pass.
        for (int i = 1; i <= n; ++i) {
            const float c = s.SurfaceCurve.Get(i);
            if (c <= 0.005f) {
                PostSurface(s, 3147, i, 1, 3, c);
                break;
            }
            if (c < 0.01f) {
                PostSurface(s, 2008, i, 1, 3, c);
            } else if (c > 0.5f && c <= 1.0f) {
                PostSurface(s, 2009, i, 1, 3, c);
            } else if (c >= 1.01f && c < 2.0f) {
                PostSurface(s, 2010, i, 1, 3, c);
            } else if (c > 10.0f) {
                PostSurface(s, 2011, i, 1, 3, c);
            }
        }
        // Values above 0 and up to 3 pass; the first one outside ends the check.
        for (int i = 1; i <= n; ++i) {
            const float m = s.SurfaceMaintenance.Get(i);
            if (m <= 0.0f) {
                PostSurface(s, 3150, i, 7, 5, m);
                break;
            }
            if (m > 3.0f) {
                PostSurface(s, 3151, i, 7, 5, m);
                break;
            }
        }
        for (int i = 1; i <= n; ++i) {
            if (s.SurfaceRootDepth.Get(i) < 0.0f) {
                PostSurface(s, 3152, i, 8, 6, s.SurfaceRootDepth.Get(i));
                break;
            }
        }
    }
    s.SurfaceRowCount = n;
}

void CheckAsinlet(RunState& s) {
    // The flag is raised when the inlet table ends, so a record after that carries the fixed
    // point. This branch leaves TableType alone because no rows follow.
    if (s.SeenASINLET) {
        s.InletFixedStation = CurrentField(s, 21, 30);
        s.InletFixedElevation = CurrentField(s, 31, 40);
        s.InletCrestLength = CurrentField(s, 41, 50);
        s.InletFixedPointRead = true;
        return;
    }
    s.InletFixedPointRead = false;
    s.TableType = 8;
    // The arrays are cleared once per started table. A further header before the table has ended
    // goes on from the current count instead of wiping the points already read.
    if (!s.InletTableStarted) {
        s.InletDistance.fill(0.0f);
        s.InletDepth.fill(0.0f);
        s.InletPointCount = 1;
        s.InletRowCount = 0;
        s.InletTableStarted = true;
    }
    ReadInletPoints(s);
}

void AsinletRow(RunState& s) {
    ReadInletPoints(s);
}

void EndAsinlet(RunState& s) {
    // The count may stand past the last point, so it is capped before it is used as an index.
    // Points without a distance above zero are then cut from the tail: a header alone leaves 3,
    // point 3 is empty, and the count becomes 2.
    int k = std::min(s.InletPointCount, kInletPoints);
    while (k >= 2 && !(s.InletDistance[k] > 0.0f))
        --k;
    s.InletPointCount = k >= 2 ? k : 1;
    const std::string_view word = KeywordText(Kw::ASINLET);
    const float distance2 = s.InletDistance[2];
    // Point 2 is tested even when the count fell to 1, because the array slot exists and holds 0
    // when unfilled. A distance of 20 posts 2016, and 30 passes.
    if (distance2 <= 0.0f) {
        PostHere(s, 3077, word, 17, 1, 3, 2, distance2);
    } else if (distance2 < 30.0f) {
        PostHere(s, 2016, word, 17, 1, 3, 2, distance2);
    }
    for (int i = 3; i <= s.InletPointCount; ++i) {
        if (s.InletDepth[i] <= 0.0f) {
            PostHere(s, 3078, word, 17, i, 5, 3, s.InletDepth[i]);
            break;
        }
    }
    // From here on an ASINLET record is read as the fixed point.
    s.SeenASINLET = true;
}

void OpenAsexsurf(RunState& s) {
    s.SeenASEXSURF = true;
    s.TableType = 9;
    s.ExitSurfaceRow = 1;
    s.ExitSurfaceKind = Column(CurrentRecordText(s), 21);
    s.ExitChannelSurface[1] = CurrentField(s, 31, 40);
    s.ExitGroundSurface[1] = CurrentField(s, 41, 50);
    // For these run options an unfilled ground value on the first line becomes 0.04; later lines
    // get no such default.
    if (s.RunOptionIn4To7 && s.ExitGroundSurface[1] == 0.0f) s.ExitGroundSurface[1] = 0.04f;
}

void AsexsurfRow(RunState& s) {
    // The table holds five lines; lines beyond them are not kept.
    if (s.ExitSurfaceRow >= kExitSurfaceLines) return;
    const int r = ++s.ExitSurfaceRow;
    s.ExitChannelSurface[r] = CurrentField(s, 31, 40);
    s.ExitGroundSurface[r] = CurrentField(s, 41, 50);
}

void EndAsexsurf(RunState& s) {
    // A letter given on the header wins. For a blank one the first line decides: 0.04 gives 'N',
    // and 1 or more gives 'C'.
    if (s.ExitSurfaceKind == ' ') s.ExitSurfaceKind = s.ExitChannelSurface[1] >= 1.0f ? 'C' : 'N';
}

}  // namespace vetra
