/*
 * Checks a finished element as a whole: pool levels, rainfall, conduit, coordinates, crests,
 * materials and surfaces are compared with each other and with the structure table. GORECORD runs
 * the checks in a fixed order; they read the values held in RunState and post messages through
 * PostHere. That order sets the order of the messages, and it matters for the data too, because
 * CheckRoutingStart may rewrite RoutingStart and PoolCrest for the checks after it. ClearElement
 * must come last, since it resets flags that the checks depend on.
 */
#include "ElementChecks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "AuxMaterialChecks.h"
#include "ElementLookup.h"
#include "FieldReaders.h"
#include "MessagePosting.h"
#include "WatershedChecks.h"

namespace vetra {
namespace {

const StructureTableRow& Row(const RunState& s, int i) {
    static const StructureTableRow none{};
    // Rows count from 1. Row 0, which LastRow asks for when there is no table, gets the empty row,
    // so callers may read a last row without testing StructureRows.
    if (i < 1 || i > kStructureTableRows) return none;
    return s.StructureTable[i];
}

const StructureTableRow& FirstRow(const RunState& s) {
    return Row(s, 1);
}
const StructureTableRow& LastRow(const RunState& s) {
    return Row(s, s.StructureRows);
}

bool OutsideElevations(const RunState& s, float x) {
    // Relies on the rows rising from first to last; a value equal to either end is inside.
    return x < FirstRow(s).Elevation || x > LastRow(s).Elevation;
}

bool OutsideStorages(const RunState& s, float x) {
    return x < FirstRow(s).Storage || x > LastRow(s).Storage;
}

// A depth in inches of runoff as acre-feet over the drainage area, to 2 decimals.
float AcreFeet(float inches, float factor) {
    // Adding 0.5 before the cut rounds to the nearest hundredth: with an area of 0.5 the factor is
    // 26.665, so 1.5 inches give 39.9975, then 4000.25, cut to 4000, and 40.00.
    return std::trunc(100.0f * (inches * factor) + 0.5f) / 100.0f;
}

bool GoOption(const RunState& s, char letter) {
    return s.GoOptionFlags[GoOptionIndex(letter)];
}

std::string_view GoWord(const RunState& s) {
    return KeywordText(s.GoKeyword);
}

float CoordStationOf(const RunState& s, int material, int point) {
    return s.CoordStation[CoordSlot(material)].Get(point);
}

float CoordElevationOf(const RunState& s, int material, int point) {
    return s.CoordElevation[CoordSlot(material)].Get(point);
}

int CoordPointsOf(const RunState& s, int material) {
    return s.CoordPointCount[CoordSlot(material)];
}

// The materials 1 to CoordMaterial that the coordinate store can hold.
int LastCoordMaterial(const RunState& s) {
    // Caps the loops over materials, so that a CoordMaterial above kCoordMaterials does not send
    // them past the store.
    return std::min(s.CoordMaterial, kCoordMaterials);
}

// True when a material row among rows first..last has the number; a row that the table does
// not hold reads as material 0.
bool NumberInRows(const RunState& s, int number, int first, int last) {
    for (int r = first; r <= last; ++r) {
        if (s.MaterialNumber.Get(r) == number) return true;
    }
    return false;
}

// A. Records the principal spillway needs when the table gives it no discharge.
void CheckRequiredSpillwayRecords(RunState& s) {
    // The last row stands for the whole table here: a nonzero discharge in it means that no
    // further spillway record is needed.
    if (s.StructureRows < 1 || s.RunOptionIs9 || s.PoolTypeCode == "NH" ||
        LastRow(s).PSDischarge != 0.0f) {
        return;
    }
    const int element = ELEMENTINDX(s, s.CurrentRecord);
    const std::string_view word = KeywordText(Kw::STRUCTURE);
    if (!ElementHolds(s, element, Kw::PSINLET) && !ElementHolds(s, element, Kw::PSHOOD)) {
        PostHere(s, 3184, word, 6, 1, 5, 3, FirstRow(s).PSDischarge);
    }
    if (!ElementHolds(s, element, Kw::PSDATA)) PostHere(s, 3185, word, 14, 1, 1, 1, 0.0f);
    if (!ElementHolds(s, element, Kw::POOLDATA)) PostHere(s, 3186, word, 14, 1, 1, 1, 0.0f);
}

// B. Pool levels and the principal-spillway crest against the structure table.
void CheckPool(RunState& s, float factor) {
    // Without table rows there is nothing to compare with. A nonzero HydCount also skips the
    // check, and ClearElement resets it so that this does not carry over.
    if (s.StructureRows < 1 || s.HydCount != 0) return;
    const std::string_view word = KeywordText(Kw::POOLDATA);
    const char unit = s.PoolUnit;
    const float first = FirstRow(s).Storage;
    const float last = LastRow(s).Storage;
    const float second = Row(s, 2).Storage;
    const float sediment = s.PoolSediment;
    const float p = s.PoolPermanent;
    if (sediment > 0.0f && unit == 'E' && OutsideElevations(s, sediment)) {
        PostHere(s, 3024, word, 7, 1, 1, 4, sediment);
    }
    if (p > 0.0f) {
        if (unit == 'E' && OutsideElevations(s, p)) PostHere(s, 3025, word, 7, 1, 2, 2, p);
        // A second-row storage of 0 turns off the upper limit, so a table without storages does
        // not reject every positive level.
        if (unit == 'A' && (p < first || (second > 0.0f && p > last))) {
            PostHere(s, 3026, word, 7, 1, 2, 2, p);
        }
        if (unit == 'I') {
            const float af = AcreFeet(p, factor);
            if (af < first || (second > 0.0f && af > last)) PostHere(s, 3026, word, 7, 1, 2, 2, p);
        }
    }

    const float c = s.PoolCrest;
    // Rounding can turn a tiny crest into zero: with an area of 1, 0.00005 inch gives 0.0027
    // acre-feet, which becomes 0.00 and counts as not positive.
    const float cAf = AcreFeet(c, factor);
    const std::string& type = s.PoolTypeCode;
    int notPositive = 0;
    int outside = 0;
    bool isNotPositive = false;
    bool isOutside = false;
    // Each type picks its own codes, and the unit picks what the crest is compared with:
    // elevations for E, storages for A, and storages after conversion for I. The storage guards
    // differ between the branches, so merging them would change which messages appear.
    if (type == "SC" || type == "SR") {
        notPositive = 3032;
        outside = 3033;
        if (unit == 'E') {
            isNotPositive = c <= 0.0f;
            isOutside = OutsideElevations(s, c);
        } else if (unit == 'A') {
            isNotPositive = c <= 0.0f;
            isOutside = c < first || (last > 0.0f && c > last);
        } else if (unit == 'I') {
            isNotPositive = cAf <= 0.0f;
            isOutside = s.StorageColumnUsed && (cAf > last || cAf < first);
        }
    } else if (type == "TC" || type == "TR") {
        notPositive = 3034;
        outside = 3035;
        if (unit == 'E') {
            isNotPositive = c <= 0.0f;
            isOutside = OutsideElevations(s, c);
        } else if (unit == 'A') {
            isNotPositive = c <= 0.0f;
            isOutside = OutsideStorages(s, c);
        } else if (unit == 'I') {
            isNotPositive = cAf <= 0.0f;
            isOutside = OutsideStorages(s, cAf);
        }
    } else if (type == "HD") {
        // Unlike the other types, HD also picks its codes by unit: 3054 and 3055 for E, 3056 and
        // 3057 for A and I.
        if (unit == 'E') {
            notPositive = 3054;
            outside = 3055;
            isNotPositive = c <= 0.0f;
            isOutside = OutsideElevations(s, c);
        } else if (unit == 'A') {
            notPositive = 3056;
            outside = 3057;
            isNotPositive = c <= 0.0f;
            isOutside = s.StorageColumnUsed && (c > last || c < first);
        } else if (unit == 'I') {
            notPositive = 3056;
            outside = 3057;
            isNotPositive = cAf <= 0.0f;
            isOutside = OutsideStorages(s, cAf);
        }
    }
    // A crest that is not positive is reported once, even if it is also outside the table. With an
    // unlisted type or unit both flags stay false, so code 0 is never posted.
    if (isNotPositive) {
        PostHere(s, notPositive, word, 14, 1, 1, 3, c);
    } else if (isOutside) {
        PostHere(s, outside, word, 14, 1, 1, 3, c);
    }
}

// C. Direct rainfall or runoff of an element without entered hydrographs.
void CheckDirectValues(RunState& s) {
    if (s.SeenHYD) return;
    if (s.SeenQDIRECT) {
        const std::string_view word = KeywordText(Kw::QDIRECT);
        if (s.QdirectTenDay <= 0.0f) PostHere(s, 3011, word, 5, 1, 6, 2, s.QdirectTenDay);
        if (s.QdirectOneDay <= 0.0f) PostHere(s, 3010, word, 5, 1, 5, 1, s.QdirectOneDay);
        return;
    }
    const std::string_view word = KeywordText(Kw::PDIRECT);
    // The comparison covers the trailing blanks, so the field must hold all five characters.
    const bool q47 = s.DesignCriteria == "Q47  ";
    if (s.RunOptionOdd) {
        if (s.PdirectOneDay <= 0.0f) PostHere(s, 3004, word, 5, 1, 2, 1, s.PdirectOneDay);
        if (!q47 && s.PdirectTenDay <= 0.0f) PostHere(s, 3005, word, 5, 1, 3, 3, s.PdirectTenDay);
        // A missing hundred-year value matters only below a ten-day value of 6: with 5.5 it posts
        // 3006, with 6.5 it does not.
        if (!q47 && s.PdirectHundredYear <= 0.0f && s.PdirectTenDay < 6.0f) {
            PostHere(s, 3006, word, 5, 1, 4, 6, s.PdirectHundredYear);
        }
    }
    if (s.RunOptionIn2367) {
        if (s.PdirectStability <= 0.0f) PostHere(s, 3007, word, 5, 1, 7, 4, s.PdirectStability);
        if (s.PdirectFreeboard <= 0.0f) PostHere(s, 3008, word, 5, 1, 8, 5, s.PdirectFreeboard);
        const float pmp = s.PdirectPmp;
        // A PMP of 0 counts as not given; a given one may equal the other three rainfalls but not
        // fall below one of them.
        if (pmp > 0.0f &&
            (pmp < s.PdirectHundredYear || pmp < s.PdirectTenDay || pmp < s.PdirectOneDay)) {
            PostHere(s, 2059, word, 5, 1, 9, 7, pmp);
        }
    }
}

// D. The principal-spillway conduit.
void CheckConduit(RunState& s) {
    if (!s.SeenPSINLET) return;
    const std::string_view word = KeywordText(Kw::PSINLET);
    const std::string& type = s.PoolTypeCode;
    if (s.PsdataLength == 0.0f && s.PshoodDistance == 0.0f)
        PostHere(s, 3047, word, 14, 1, 9, 2, 0.0f);
    if ((type == "TC" || type == "SC") && s.PsdataDiameter <= 0.0f) {
        PostHere(s, 3048, word, 14, 1, 10, 3, 0.0f);
    }
    if (type == "TR" || type == "SR") {
        if (s.PsdataDiameter <= 0.0f) PostHere(s, 3049, word, 14, 1, 11, 3, 0.0f);
        if (s.PsdataHeight == 0.0f) PostHere(s, 3050, word, 14, 1, 12, 4, 0.0f);
    }
    if (type == "HD" && s.PsdataDiameter <= 0.0f) PostHere(s, 3048, word, 15, 1, 2, 3, 0.0f);
    // The grade is compared with the crest as an elevation, so other units are left out. HD
    // reports on another screen and field.
    if (s.PoolUnit == 'E') {
        const int screen = type == "HD" ? 15 : 14;
        const int field = type == "HD" ? 10 : 14;
        if (s.PsdataHydraulicGrade == 0.0f) PostHere(s, 3052, word, screen, 1, field, 6, 0.0f);
        if (s.PsdataHydraulicGrade > s.PoolCrest) {
            PostHere(s, 3053, KeywordText(Kw::PSDATA), screen, 1, field, 6, s.PsdataHydraulicGrade);
        }
    }
}

// E. The elevation at which the routing starts.
void CheckRoutingStart(RunState& s) {
    if (s.RunOptionIn4To7 && s.RunOptionOdd && s.RoutingStart == 0.0f && s.PoolCrest > 0.0f) {
        // The default start is stored in the state, not just used here: with unit E, a crest of
        // 105 and a sediment level of 102 give 105, which then passes the crest test below.
        s.RoutingStart = std::max(s.PoolCrest, s.PoolSediment);
    }
    const float r = s.RoutingStart;
    if (r > 0.0f && s.StructureRows >= 1) {
        if (OutsideElevations(s, r)) PostHere(s, 3027, GoWord(s), 7, 1, 7, 8, r);
        // The start is an elevation, so a crest given as the first row's storage is replaced by
        // that row's elevation. With storage 12 at elevation 100, a start of 98 is below 100 and
        // posts 3197; against 12 it would pass. CheckPool must run earlier, as it compares the
        // crest with storages.
        if (s.PoolUnit == 'A' && FirstRow(s).Storage > 0.0f && s.PoolCrest == FirstRow(s).Storage) {
            s.PoolCrest = FirstRow(s).Elevation;
        }
        if (r < s.PoolCrest) {
            // Screen and field depend on which GO record ended the element; GoRoutingItem supplies
            // the item.
            int screen = 7;
            int field = 8;
            if (s.GoKeyword == Kw::GO_STORM) field = 6;
            if (s.GoKeyword == Kw::GO_HYD) {
                screen = 25;
                field = 4;
            }
            PostHere(s, 3197, GoWord(s), screen, 1, field, s.GoRoutingItem, r);
        }
        return;
    }
    // Reached only when the start is not positive or the table has no rows.
    if (!s.SseaVersion && !s.RunOptionOdd && s.RecordTag == 'D' && !s.SeenSTORM &&
        !(s.SeenHYD && s.SeenGODESIGN)) {
        PostHere(s, 3210, GoWord(s), 7, 1, 7, 8, r);
    }
}

// F. The valley floor against the coordinates.
void CheckValleyFloor(RunState& s) {
    if (!s.SeenASCOORD) return;
    const std::string_view word = KeywordText(Kw::POOLDATA);
    const float v = s.PoolValleyFloor;
    // Zero is treated as missing, so the range test and 3071 cannot both post.
    if (v > 0.0f && (v < s.AscoordLowest || v > s.AscoordHighest)) {
        PostHere(s, 3072, word, 16, 1, 1, 6, v);
    }
    if (v <= 0.0f) {
        if (s.SseaVersion) {
            PostHere(s, 3071, word, 4, 1, 3, 6, v);
        } else {
            PostHere(s, 3071, word, 16, 1, 1, 6, v);
        }
    }
    if (!s.SeenASMATERIAL) PostHere(s, 3203, KeywordText(Kw::ASMATERIAL), 16, 1, 1, 6, 0.0f);
}

// G. The fixed points of the inlet and of the exit.
void CheckFixedPoints(RunState& s) {
    // Runs for a single inlet row only. A fixed point that was read selects the inlet tests and
    // ends there; otherwise the exit is tested, so one element never gets both.
    if (s.InletRowCount != 1) return;
    const float valley = s.PoolValleyFloor;
    const float tieIn = s.TieInStation;
    if (s.InletFixedPointRead) {
        const std::string_view word = KeywordText(Kw::ASINLET);
        const float station = s.InletFixedStation;
        const float elevation = s.InletFixedElevation;
        const float length = s.InletCrestLength;
        // Station 0 skips this test. With a tie-in at 500 and a crest length of 50, a station of
        // 460 lies past 450 and posts 3079.
        if (station != 0.0f && tieIn - length < station)
            PostHere(s, 3079, word, 17, 1, 10, 2, length);
        if (s.SeenASCREST) {
            // Drops trailing entries that are not positive, so unused ones do not pull the minimum
            // to 0: 110, 108, 0, 0, 0 gives k = 2 and a lowest crest of 108.
            int k = 5;
            while (k >= 1 && !(s.CrestValue[k] > 0.0f))
                --k;
            if (k == 0) {
                PostHere(s, 3199, KeywordText(Kw::ASCREST), 8, 1, 8, 2, 0.0f);
            } else {
                float lowest = s.CrestValue[1];
                for (int i = 2; i <= k; ++i)
                    lowest = std::min(lowest, s.CrestValue[i]);
                if (elevation < valley || elevation > lowest) {
                    PostHere(s, 3082, word, 17, 1, 11, 3, elevation);
                }
            }
        } else if (s.StructureRows >= 1) {
            if (elevation < valley || elevation > LastRow(s).Elevation) {
                PostHere(s, 3081, word, 17, 1, 11, 3, elevation);
            }
        }
        if (s.SeenASCOORD && (tieIn - s.InletDistance[3] < station ||
                              station < CoordStationOf(s, s.CoordMaterial, 1))) {
            PostHere(s, 3080, word, 17, 1, 10, 2, station);
        }
        return;
    }
    // A nonzero channel slope takes the place of the fixed point, which is then not tested.
    if (!s.SeenASEXIT || s.ExitChannelSlope != 0.0f) return;
    const std::string_view word = KeywordText(Kw::ASEXIT);
    const float station = s.ExitFixedStation;
    const float elevation = s.ExitFixedElevation;
    if (station <= 0.0f) {
        PostHere(s, 3084, word, 18, 1, 4, 4, station);
    } else if (station < tieIn) {
        PostHere(s, 3085, word, 18, 1, 4, 4, station);
    }
    if (elevation <= 0.0f) {
        PostHere(s, 3200, word, 18, 1, 5, 5, elevation);
    } else {
        // Without a crest record the upper bound is the top of the structure table; an
        // element without a table has only the valley floor as a bound.
        bool above = false;
        if (s.SeenASCREST) {
            above = elevation > s.AscoordLowest;
        } else if (s.StructureRows >= 1) {
            above = elevation > LastRow(s).Elevation;
        }
        if (elevation < valley || above) PostHere(s, 3201, word, 18, 1, 5, 5, elevation);
    }
}

// H. The exit channel of a downstream structure.
void CheckExitChannel(RunState& s) {
    if (!s.SeenASEXSURF || !s.SeenASEXIT || s.RecordTag != 'D') return;
    const std::string_view word = KeywordText(Kw::ASDATA);
    // A positive fixed station, an ASSURFACE record or a positive slope is each enough to avoid
    // 3083.
    if (s.ExitFixedStation <= 0.0f && !s.SeenASSURFACE && s.ExitChannelSlope <= 0.0f) {
        PostHere(s, 3083, word, 18, 1, 3, 8, s.ExitChannelSlope);
    }
    if (s.AsdataTemplateForm) {
        // Slopes from 1 to 4 pass, both ends included. From 0 up to 1 posts 2027, above 4 posts
        // 2026, and a negative one posts 3092.
        const float z = s.SideSlope;
        if (z < 0.0f) {
            PostHere(s, 3092, word, 19, 1, 1, 6, z);
        } else if (z > 4.0f) {
            PostHere(s, 2026, word, 19, 1, 1, 6, z);
        } else if (z < 1.0f) {
            PostHere(s, 2027, word, 19, 1, 1, 6, z);
        }
    }
}

// I. The tie-in station and the crests of the template form.
void CheckTieInAndCrest(RunState& s) {
    if (!s.RunOptionIn2367 || !s.AsdataTemplateForm || s.SeenASSURFACE) return;
    const std::string_view asdata = KeywordText(Kw::ASDATA);
    const float t = s.TieInStation;
    if (t < 0.0f || s.TieInInteger == 0) PostHere(s, 3073, asdata, 8, 1, 3, 3, t);
    if (s.AscoordMaxRows >= 1) {
        // The start values are reversed extremes, so that the first material replaces both. Point
        // 1 and the last point are taken as a material's lowest and highest station, which relies
        // on points in station order.
        float lo = 1000000.0f;
        float hi = -1000000.0f;
        for (int m = 1; m <= LastCoordMaterial(s); ++m) {
            lo = std::min(lo, CoordStationOf(s, m, 1));
            hi = std::max(hi, CoordStationOf(s, m, CoordPointsOf(s, m)));
        }
        if (t < lo || t > hi) PostHere(s, 3074, asdata, 8, 1, 3, 3, t);
    }
    const bool surfaceOnly = s.SeenASSURFACE && !s.SeenASINSURF && !s.SeenASEXSURF;
    const int o = s.RunOption;
    if (s.StructureRows < 1 || surfaceOnly || LastRow(s).ASDischarge > 0.0f ||
        !(o == 2 || o == 4 || o == 6 || o == 8 || o == 9)) {
        return;
    }
    const std::string_view word = KeywordText(Kw::ASCREST);
    const float lastElevation = LastRow(s).Elevation;
    if (s.CrestUnit == 'E') {
        if (s.CrestValue[1] <= 0.0f) {
            PostHere(s, 3109, word, 8, 1, 5, 5, s.CrestValue[1]);
        } else if (s.SeenASCOORD && s.AscoordLowest > lastElevation) {
            PostHere(s, 3110, word, 8, 1, 5, 2, s.AscoordLowest);
        } else if (s.LowestCrest > lastElevation) {
            PostHere(s, 3110, word, 8, 1, 5, 2, s.LowestCrest);
        }
    } else if (s.CrestUnit == 'A') {
        if (s.CrestValue[1] <= 0.0f) PostHere(s, 3111, word, 8, 1, 5, 5, s.CrestValue[1]);
        const float lastStorage = LastRow(s).Storage;
        // Crests in this unit count from the pool crest, so the two are added: 30 over a pool
        // crest of 40 makes 70, which exceeds a last storage of 60 and posts 3112.
        if (s.PoolUnit == 'A' && lastStorage > 0.0f && s.LowestCrest + s.PoolCrest > lastStorage) {
            PostHere(s, 3112, word, 8, 1, 5, 2, s.LowestCrest);
        }
    } else {
        PostHere(s, 3113, word, 8, 1, 5, 1, 0.0f);
    }
}

// J. The weir length of the principal-spillway inlet.
void CheckWeirLength(RunState& s) {
    if (!s.SeenPSDATA || !s.SeenPSINLET) return;
    const float w = s.PsinletWeirLength;
    const std::string_view word = KeywordText(Kw::PSINLET);
    // With a diameter of 2.5 the limit is 12.5: a length of 13 posts 2001 and 12.5 passes. A zero
    // or negative length then falls to the second test.
    if (5.0f * s.PsdataDiameter < w) {
        PostHere(s, 2001, word, 14, 1, 2, 3, w);
    } else if (w <= 0.0f) {
        PostHere(s, 3036, word, 14, 1, 2, 3, w);
    }
}

// K. The two-stage inlet.
void CheckTwoStageInlet(RunState& s, float factor) {
    // Only codes that begin with T go on; an empty code reads as a null character and returns.
    if (s.PoolTypeCode[0] != 'T') return;
    const std::string_view word = KeywordText(Kw::PSINLET);
    const float w = s.PsinletWeirLength;
    const float height = s.PsinletOrificeHeight;
    const float width = s.PsinletOrificeWidth;
    const float h = s.PsinletHighStage;
    const char unit = s.PsinletUnit;
    if (height <= 0.0f) {
        PostHere(s, 3044, word, 14, 1, 6, 5, height);
    } else if (height > w) {
        PostHere(s, 2003, word, 14, 1, 6, 5, height);
    }
    if (width <= 0.0f) {
        PostHere(s, 3045, word, 14, 1, 7, 6, width);
    } else if (width > w) {
        PostHere(s, 2004, word, 14, 1, 7, 6, width);
    }
    // The stage tests are not exclusive: with unit E, a stage of 0, a crest of 100 and a table
    // starting at 90 post 3040, 3038 and 3039.
    if (h <= 0.0f) PostHere(s, 3040, word, 14, 1, 5, 4, h);
    if (unit == 'E' && s.StructureRows >= 1 && OutsideElevations(s, h)) {
        PostHere(s, 3038, word, 14, 1, 5, 4, h);
    }
    if (unit == 'E' && h < s.PoolCrest) PostHere(s, 3039, word, 14, 1, 5, 4, h);
    // Without a table the empty row gives storage 0, which switches off both storage tests.
    const bool storageTable = LastRow(s).Storage > 0.0f;
    if (unit == 'I' && storageTable && OutsideStorages(s, AcreFeet(h, factor))) {
        PostHere(s, 3041, word, 14, 1, 5, 4, h);
    }
    if (unit == 'I' && h < s.PoolCrest) PostHere(s, 3042, word, 14, 1, 5, 4, h);
    if (unit == 'A' && storageTable && OutsideStorages(s, h + s.PoolCrest)) {
        PostHere(s, 3041, word, 14, 1, 5, 4, h);
    }
}

// L. The topsoil and general-fill materials named by other records.
void CheckMaterials(RunState& s) {
    // The last two slots are special: with n = 5, rows 1 to 3 are searched, row 4 holds the number
    // looked for with topsoil and row 5 the one for general fill. This matches the two extra slots
    // that the counting pass adds.
    const int n = s.AscoordSlots;
    if (s.ExitTopsoilDepth > 0.0f && s.TopsoilMaterial == 0 && n >= 2 &&
        !NumberInRows(s, s.MaterialNumber.Get(n - 1), 1, n - 2)) {
        PostHere(s, 3206, KeywordText(Kw::ASEXIT), 18, 1, 2, 3, s.ExitTopsoilDepth);
    }
    if (s.ProfileTopsoil > 0.0f) {
        if (s.TopsoilMaterial == 0 && !NumberInRows(s, s.MaterialNumber.Get(n - 1), 1, n - 2)) {
            PostHere(s, 3207, KeywordText(Kw::ASSPRFL), 26, 1, 1, 2, s.ProfileTopsoil);
        }
        if (s.TopsoilMaterial != 0 && s.SurfaceEndOfChannel <= 0.0f) {
            PostHere(s, 3137, GoWord(s), 27, 1, 1, 2, s.SurfaceEndOfChannel);
        }
    }
    if (s.ExitFillLetter == 'Y' && s.GeneralFillMaterial == 0 &&
        !NumberInRows(s, s.MaterialNumber.Get(n), 1, n - 2)) {
        PostHere(s, 3208, KeywordText(Kw::ASEXIT), 18, 1, 1, 2, 0.0f);
    }
    const int g = s.GeneralFillMaterial;
    if (g >= 1 && g != 12 && !NumberInRows(s, g, 1, n)) {
        PostHere(s, 3205, KeywordText(Kw::ASMATERIAL), 21, 1, 5, 2, static_cast<float>(g));
    }
}

// Three-way range test of a Manning's n: below `error`, below `low`, above `high`.
int ManningCode(float n, int errorCode, int lowCode, int highCode) {
    // The tests run upwards, so a value gets one code at most: 0.004 the error code, 0.007 the low
    // code, 0.6 the high code, while 0.03 returns 0.
    if (n < 0.005f) return errorCode;
    if (n < 0.01f) return lowCode;
    if (n > 0.5f) return highCode;
    return 0;
}

void PostIf(RunState& s, int code, std::string_view word, int screen, int row, int field, int item,
            float value) {
    if (code != 0) PostHere(s, code, word, screen, row, field, item, value);
}

// M, second case: the roughness of the inlet and exit surfaces.
void CheckRoughness(RunState& s) {
    // The natural ground matters only with coordinates, and not when ASSURFACE stands without the
    // inlet and exit surface records.
    const bool skipSecond =
        !s.SeenASCOORD || (s.SeenASSURFACE && !s.SeenASINSURF && !s.SeenASEXSURF);
    const std::string_view inlet = KeywordText(Kw::ASINSURF);
    const float v1 = s.InletChannelRoughness;
    const float v2 = s.NaturalGroundRoughness;
    if (s.InletSurfaceKind == 'N') {
        PostIf(s, ManningCode(v1, 3075, 2053, 2054), inlet, 17, 1, 1, 3, v1);
        if (!skipSecond) PostIf(s, ManningCode(v2, 3076, 2012, 2013), inlet, 17, 1, 2, 4, v2);
    } else if (s.InletSurfaceKind == 'C') {
        // For C the first value is held to 2 through 10 instead of the Manning limits, and the
        // second need only be positive.
        if (!skipSecond && v2 <= 0.0f) PostHere(s, 3076, inlet, 17, 1, 2, 4, v2);
        if (v1 < 2.0f) {
            PostHere(s, 2055, inlet, 17, 1, 6, 3, v1);
        } else if (v1 > 10.0f) {
            PostHere(s, 2056, inlet, 17, 1, 1, 3, v1);
        }
    }

    if (!s.SeenASEXSURF) return;
    const std::string_view exit = KeywordText(Kw::ASEXSURF);
    // The index is also the row given in the message: ch[2] and gr[2] are reported on row 2, ch[5]
    // on row 5.
    const auto& ch = s.ExitChannelSurface;
    const auto& gr = s.ExitGroundSurface;
    const bool noN = !GoOption(s, 'N');
    if (s.ExitSurfaceKind == 'C') {
        if (ch[1] < 2.0f) {
            PostHere(s, 2019, exit, 18, 1, 6, 3, ch[1]);
        } else if (ch[1] > 10.0f) {
            PostHere(s, 2020, exit, 18, 1, 6, 3, ch[1]);
        }
        if (s.ExitFillLetter != 'Y' && gr[1] <= 0.0f) PostHere(s, 3102, exit, 18, 1, 7, 4, gr[1]);
    }
    if (s.ExitSurfaceKind == 'N') {
        PostIf(s, ManningCode(ch[1], 3086, 2017, 2018), exit, 18, 1, 6, 3, ch[1]);
        if (s.ExitFillLetter != 'Y' && s.SeenASCOORD && noN) {
            PostIf(s, ManningCode(gr[1], 3102, 2021, 2022), exit, 18, 1, 7, 4, gr[1]);
        }
    }
    if (ch[2] < 0.0f || ch[2] > 1.0f) {
        PostHere(s, 3087, exit, 18, 2, 8, 2, ch[2]);
    } else if (ch[2] > 0.9f) {
        PostHere(s, 2025, exit, 18, 2, 8, 2, ch[2]);
    }
    if (gr[2] < 0.0f || gr[2] > 1.0f) {
        PostHere(s, 3087, exit, 18, 2, 9, 3, gr[2]);
    } else if (gr[2] > 0.9f) {
        PostHere(s, 2025, exit, 18, 2, 9, 3, gr[2]);
    }
    if (ch[4] < 0.0f) PostHere(s, 3090, exit, 18, 4, 12, 2, ch[4]);
    if (gr[4] < 0.0f) PostHere(s, 3090, exit, 18, 4, 13, 3, gr[4]);
    if (ch[5] <= 0.0f) PostHere(s, 3091, exit, 18, 5, 14, 2, ch[5]);
    if (s.SeenASCOORD && noN) {
        if (ch[3] <= 0.0f) {
            PostHere(s, 3088, exit, 18, 3, 10, 2, ch[3]);
        } else if (ch[3] > 3.0f) {
            PostHere(s, 3089, exit, 18, 3, 10, 2, ch[3]);
        }
        // The ground's value is tested here only when the fill letter is N; for its first row, a
        // letter other than Y will do.
        if (s.ExitFillLetter == 'N') {
            if (gr[3] <= 0.0f) {
                PostHere(s, 3088, exit, 18, 3, 11, 3, gr[3]);
            } else if (gr[3] > 3.0f) {
                PostHere(s, 3089, exit, 18, 3, 11, 3, gr[3]);
            }
        }
    }
}

// M. Channel lengths, or else the roughness.
void CheckLengthsOrRoughness(RunState& s) {
    // Lengths and roughness are alternatives: this branch returns, so the roughness is not tested
    // even when no length message was posted.
    if (s.RunOptionIn2367 && GoOption(s, 'H')) {
        const float i = s.InletChannelLength;
        const std::string_view word = KeywordText(Kw::ASDATA);
        if (i < 0.0f) {
            PostHere(s, 3127, word, 23, 1, 1, 4, i);
        } else if (i < s.InletDistance[2]) {
            PostHere(s, 3128, word, 23, 1, 1, 4, i);
        }
        const bool profileOnly =
            s.SeenASSPRFL && s.SeenASSURFACE && !s.SeenASCOORD && !s.SeenASEXIT;
        if (!profileOnly && !s.SseaVersion && s.ExitChannelLength <= 0.0f) {
            PostHere(s, 3129, KeywordText(Kw::ASEXIT), 23, 1, 2, 6, s.ExitChannelLength);
        }
        return;
    }
    if (s.SeenASDATA && s.RetardanceLetter == ' ') CheckRoughness(s);
}

// N. The surface profile and the surface conditions begin and end together.
void CheckProfileEnds(RunState& s) {
    if (!s.SeenASSURFACE || !s.SeenASSPRFL) return;
    if (s.ProfileStation.Get(1) != s.SurfaceBegin.Get(1)) {
        PostHere(s, 3142, KeywordText(Kw::ASSPRFL), 26, 2, 3, 1, s.ProfileStation.Get(1));
    }
    // The last surface row's end must equal the last profile point's station exactly: with an end
    // of 300, a profile stopping at 290 posts 3146.
    const float end = s.SurfaceEnd.Get(s.SurfaceRowCount);
    if (s.ProfileStation.Get(s.ProfilePointCount) != end) {
        PostHere(s, 3146, KeywordText(Kw::ASSURFACE), 27, s.SurfaceRowCount, 4, 2, end);
    }
}

// O. The crest must be at least two stations long.
void CheckCrestLength(RunState& s) {
    // Stations of the points at the highest elevation; a point at the first one's station
    // does not count again.
    float highest = -std::numeric_limits<float>::infinity();
    int count = 0;
    float firstStation = 0.0f;
    auto consider = [&](float station, float elevation) {
        // A new highest point restarts the count. Elevations 50, 60, 60, 50 at stations 100, 110,
        // 130, 150 end with a count of 2, which passes; a single 60 leaves 1 and posts.
        if (elevation > highest) {
            highest = elevation;
            count = 1;
            firstStation = station;
        } else if (elevation == highest && station != firstStation) {
            ++count;
        }
    };
    int code = 0;
    std::string_view word;
    // The profile goes before the coordinates when both are present, and with neither the check
    // ends without a message.
    if (s.SeenASSPRFL) {
        for (int p = 1; p <= s.ProfilePointCount; ++p) {
            consider(s.ProfileStation.Get(p), s.ProfileElevation.Get(p));
        }
        code = 3217;
        word = KeywordText(Kw::ASSPRFL);
    } else if (s.SeenASCOORD && s.DirectCoordinates) {
        for (int m = 1; m <= LastCoordMaterial(s); ++m) {
            for (int p = 1; p <= CoordPointsOf(s, m); ++p) {
                consider(CoordStationOf(s, m, p), CoordElevationOf(s, m, p));
            }
        }
        code = 3215;
        word = KeywordText(Kw::ASCOORD);
    } else {
        return;
    }
    if (count < 2) PostHere(s, code, word, 20, 1, 9, 1, 0.0f);
}

// P. Auxiliary-spillway discharge of the structure table, or the records that replace it.
void CheckAuxDischarge(RunState& s) {
    const bool optionQ = GoOption(s, 'Q');
    // Without a table this reads the empty row's 0, so 3009 can be posted then too.
    const float lastQ = LastRow(s).ASDischarge;
    if (s.RunOptionIn2367 && s.CurrentTag != 'D' && optionQ && lastQ == 0.0f) {
        PostHere(s, 3009, KeywordText(Kw::STRUCTURE), 6, 1, 7, 4, 0.0f);
    }
    const bool exempt = (optionQ && lastQ > 0.0f) || s.WsdataColumn16 == 1 ||
                        s.ProfileReference == 30 || (s.SeenASINSURF && s.SeenASEXSURF);
    if (!exempt && s.SeenASSPRFL && s.DirectCoordinates && !s.SeenASSURFACE) {
        PostHere(s, 3193, KeywordText(Kw::ASSURFACE), 27, 1, 1, 1, 0.0f);
    }
}

// Q. The crest of a downstream structure given by direct coordinates.
void CheckDownstreamCrest(RunState& s) {
    if (s.RecordTag != 'D' || !s.DirectCoordinates || s.SeenASSPRFL) return;
    int matches = 0;
    int material = 0;
    int firstPoint = 0;
    int latestPoint = 0;
    for (int m = 1; m <= LastCoordMaterial(s); ++m) {
        for (int p = 1; p <= s.AscoordMaxRows; ++p) {
            if (CoordElevationOf(s, m, p) == s.AscoordHighest) {
                if (matches == 0) firstPoint = p;
                ++matches;
                material = m;
                latestPoint = p;
            }
        }
    }
    // Two points at the highest elevation are not enough; the latest must lie at a greater station
    // than the first. In one material, 110 and 130 pass, while 110 twice posts 3215.
    if (matches < 2 ||
        !(CoordStationOf(s, material, latestPoint) > CoordStationOf(s, material, firstPoint))) {
        PostHere(s, 3215, KeywordText(Kw::ASCOORD), 20, s.AscoordMaxRows, 9, 1,
                 CoordElevationOf(s, 1, s.AscoordMaxRows));
    }
}

// R. The element's state is cleared for the next element.
void ClearElement(RunState& s) {
    // Flags left set would make the next element's checks act on records it does not have.
    s.SeenXSECTN = s.SeenASINLET = s.InletTableStarted = s.SeenASDATA = false;
    s.SeenQDIRECT = s.SeenASSURFACE = s.SeenASSPRFL = s.SeenASCOORD = false;
    s.SeenASEXIT = s.SeenASCREST = s.AsdataTemplateForm = false;
    s.SeenPSDATA = s.SeenPSINLET = false;
    // A leftover count would make CheckPool skip the next element, and a leftover topsoil depth
    // could post 3206 for it.
    s.HydCount = 0;
    s.ExitTopsoilDepth = 0.0f;
    PSCLEAR(s);
}

}  // namespace

void GORECORD(RunState& s) {
    // Inch depths in CheckPool and CheckTwoStageInlet share this factor; a drainage area of 0
    // turns them all into 0 acre-feet.
    const float factor = s.DrainageArea * 53.33f;
    CheckRequiredSpillwayRecords(s);
    CheckPool(s, factor);
    CheckDirectValues(s);
    CheckConduit(s);
    CheckRoutingStart(s);
    CheckValleyFloor(s);
    CheckFixedPoints(s);
    CheckExitChannel(s);
    CheckTieInAndCrest(s);
    CheckWeirLength(s);
    CheckTwoStageInlet(s, factor);
    CheckMaterials(s);
    CheckLengthsOrRoughness(s);
    CheckProfileEnds(s);
    CheckCrestLength(s);
    CheckAuxDischarge(s);
    CheckDownstreamCrest(s);
    ClearElement(s);
}

}  // namespace vetra
