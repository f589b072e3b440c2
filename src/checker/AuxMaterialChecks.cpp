/*
 * Reads and checks the material table and the coordinate tables of a control file. Each table
 * passes through an open, a row and an end function: the open clears its stores, each record adds
 * to them, and the end function judges the finished table and posts messages. Everything lives in
 * RunState, and both kinds of table count rows in the same TableRowCount, so a table must be ended
 * before another is opened. The coordinate functions also rely on CoordMaterial, set at the open,
 * to find their slot.
 */
#include "AuxMaterialChecks.h"

#include <algorithm>
#include <string_view>

#include "ElementLookup.h"
#include "FieldReaders.h"
#include "MessagePosting.h"

namespace vetra {
namespace {

void PostMaterial(RunState& s, int code, int screen, int row, int field, int item, float value) {
    PostHere(s, code, KeywordText(Kw::ASMATERIAL), screen, row, field, item, value);
}

void PostCoord(RunState& s, int code, int row, int field, float value) {
    PostHere(s, code, KeywordText(Kw::ASCOORD), 20, row, field, 1, value);
}

// The tests are independent, so one row can post several messages. With density 150, diameter 0.5,
// plasticity index 5, clay 0 and headcut index 2, it posts 2039, 2033, 2036 and 2037.
void CheckMaterialRow(RunState& s, int r) {
    const float pi = s.PlasticityIndex.Get(r);
    const float d = s.RepresentativeDiameter.Get(r);
    const float c = s.ClayOrDetachment.Get(r);
    const float dd = s.DryDensity.Get(r);
    const float k = s.HeadcutIndex.Get(r);
    if (pi < 0.0f || pi > 1000.0f) PostMaterial(s, 3094, 21, r, 4, 2, pi);
    if (d <= 0.0f) PostMaterial(s, 3100, 20, r, 7, 3, d);
    if (c > 100.0f) PostMaterial(s, 3098, 20, r, 5, 4, c);
    if (dd < 75.0f || dd > 350.0f) PostMaterial(s, 2032, 20, r, 3, 5, dd);
    if (k <= 0.0f) {
        PostMaterial(s, 3096, 20, r, 4, 6, k);
    } else if (k < 0.001f || k > 100000.0f) {
        PostMaterial(s, 2064, 20, r, 4, 6, k);
    }
    if (d > 120.0f) PostMaterial(s, 2065, 20, r, 7, 3, d);
    if (c < -10.0f) PostMaterial(s, 2035, 20, r, 5, 4, c);
    if (dd <= 145.0f) {
        // Such a density has already posted 2032 for being below 75, so the row gets both
        // messages.
        if (dd <= 0.0f) PostMaterial(s, 3095, 20, r, 3, 5, dd);
    } else {
        if (d < 1.0f) PostMaterial(s, 2039, 20, r, 7, 3, d);
        if (pi > 0.0f) PostMaterial(s, 2033, 20, r, 3, 5, dd);
        if (c > 0.0f) PostMaterial(s, 2034, 20, r, 3, 5, dd);
    }
    if (d <= 12.0f) {
        if (pi > 0.0f && c < 0.0f) PostMaterial(s, 3097, 20, r, 5, 4, c);
    } else {
        if (dd <= 120.0f) PostMaterial(s, 2040, 20, r, 7, 3, d);
        if (pi > 0.0f) PostMaterial(s, 2031, 20, r, 2, 2, pi);
    }
    if (k >= 1.0f) {
        if (d < 1.0f) PostMaterial(s, 2036, 20, r, 4, 6, k);
        if (pi > 0.0f) PostMaterial(s, 2037, 20, r, 4, 6, k);
        if (c > 0.0f) PostMaterial(s, 2038, 20, r, 4, 6, k);
    }
    if (pi > 100.0f) PostMaterial(s, 2066, 20, r, 2, 2, pi);
}

}  // namespace

// Numbers outside 1 to kCoordMaterials share slot 0, which keeps the index valid whatever the
// record holds.
int CoordSlot(int material) {
    return material >= 1 && material <= kCoordMaterials ? material : 0;
}

void OpenAsmaterial(RunState& s) {
    s.SeenASMATERIAL = true;
    s.TableType = 3;
    s.TopsoilMaterial = ToInteger(CurrentField(s, 11, 20));
    s.GeneralFillMaterial = ToInteger(CurrentField(s, 21, 30));
    s.TableRowCount = 0;
    s.MaterialNumber.Clear();
    s.PlasticityIndex.Clear();
    s.RepresentativeDiameter.Clear();
    s.ClayOrDetachment.Clear();
    s.DryDensity.Clear();
    s.HeadcutIndex.Clear();
}

void AsmaterialRow(RunState& s) {
    const int r = ++s.TableRowCount;
    s.MaterialNumber.Set(r, ToInteger(CurrentField(s, 11, 20)));
    s.PlasticityIndex.Set(r, CurrentField(s, 21, 30));
    s.RepresentativeDiameter.Set(r, CurrentField(s, 31, 40));
    s.ClayOrDetachment.Set(r, CurrentField(s, 41, 50));
    s.DryDensity.Set(r, CurrentField(s, 51, 60));
    s.HeadcutIndex.Set(r, CurrentField(s, 61, 70));
    // The environment writes a detachment rate as "-" and the rate; a lone "-" lacks the rate.
    if (Column(CurrentRecordText(s), 41) == '-' && IsBlank(CurrentRecordText(s), 42, 50)) {
        PostMaterial(s, 3099, 20, r, 6, 4, s.ClayOrDetachment.Get(r));
    }
}

void EndAsmaterial(RunState& s) {
    s.AscoordSlots = s.TableRowCount;
    for (int r = 1; r <= s.TableRowCount; ++r)
        CheckMaterialRow(s, r);
}

void OpenAscoord(RunState& s) {
    s.CoordMaterial = ToInteger(CurrentField(s, 11, 20));
    const int m = CoordSlot(s.CoordMaterial);
    // The count stays 0 unless EndAscoord finds at least two points.
    s.CoordPointCount[m] = 0;
    // Only the first coordinate table decides DirectCoordinates; column 31 of later ones is not
    // looked at here.
    if (s.FirstAscoordPending) {
        s.FirstAscoordPending = false;
        s.DirectCoordinates = Column(CurrentRecordText(s), 31) == 'Y';
    }
    s.TableType = 2;
    s.TableRowCount = 0;
    s.SeenASCOORD = true;
    s.CoordStation[m].Clear();
    s.CoordElevation[m].Clear();
}

void AscoordRow(RunState& s) {
    const int m = CoordSlot(s.CoordMaterial);
    // A record holds three station and elevation pairs, starting at columns 11, 31 and 51. Blank
    // pairs are counted too, so TableRowCount is a multiple of three until EndAscoord trims it.
    for (int first = 11; first <= 51; first += 20) {
        ++s.TableRowCount;
        s.CoordStation[m].Set(s.TableRowCount, CurrentField(s, first, first + 9));
        s.CoordElevation[m].Set(s.TableRowCount, CurrentField(s, first + 10, first + 19));
    }
}

void EndAscoord(RunState& s) {
    const int m = CoordSlot(s.CoordMaterial);
    const IndexedStore<float>& station = s.CoordStation[m];
    const IndexedStore<float>& elevation = s.CoordElevation[m];
    int n = s.TableRowCount;
    // Drops trailing rows without a positive station: 0, 50, 100, 0, 0, 0 leaves three points. A
    // zero before the last positive station is kept.
    while (n > 0 && !(station.Get(n) > 0.0f))
        --n;
    s.TableRowCount = n;
    if (n < 2) {
        PostCoord(s, 3101, 1, 8, static_cast<float>(n));
    } else {
        // Posts at most one message, for the first bad row. Equal neighbouring stations pass.
        for (int i = 2; i <= n; ++i) {
            if (station.Get(i) < station.Get(i - 1)) {
                PostCoord(s, 3103, i, 8, station.Get(i));
                break;
            }
            if (elevation.Get(i) == 0.0f) {
                PostCoord(s, 3104, i, 9, elevation.Get(i));
                break;
            }
        }
        // The extremes accumulate over all the coordinate tables, as opening one does not reset
        // them.
        for (int i = 1; i <= n; ++i) {
            s.AscoordLowest = std::min(s.AscoordLowest, elevation.Get(i));
            s.AscoordHighest = std::max(s.AscoordHighest, elevation.Get(i));
        }
        s.CoordPointCount[m] = n;
        s.AscoordMaxRows = std::max(s.AscoordMaxRows, n);
    }
    // The far point of the coordinates; a table without a point has none to offer.
    if (n >= 1) {
        // A material number below 2 always sets the far point; others replace it only when they
        // reach farther. After material 1 ends at 500, material 2 ending at 400 changes nothing,
        // while 650 would.
        if (s.CoordMaterial < 2 || station.Get(n) > s.CoordFarStation) {
            s.CoordFarStation = station.Get(n);
            s.CoordFarElevation = elevation.Get(n);
        }
    }
}

}  // namespace vetra
