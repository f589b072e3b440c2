/*
 * Reads the structure table and the pool and principal-spillway records into the run state,
 * posting a message where a value is out of range or out of order. A table passes through
 * OpenStructureTable, StructureRow for each row and EndStructureTable, which share TableRowCount.
 * CheckPshood compares its elevations with the crest and unit letter that CheckPooldata stored, so
 * the pool record has to be read before it.
 */
#include "StructureChecks.h"

#include <algorithm>
#include <string_view>

#include "ElementLookup.h"
#include "FieldReaders.h"
#include "MessagePosting.h"

namespace vetra {
namespace {

// First non-blank character of columns 11-20, or a blank.
char UnitLetter(std::string_view record) {
    for (int c = 11; c <= 20; ++c) {
        if (Column(record, c) != ' ') return Column(record, c);
    }
    return ' ';
}

// Fixes the control word and screen 6 for the table's messages, so callers give only the position
// within that screen.
void PostTable(RunState& s, int code, int row, int field, int item, float value) {
    PostHere(s, code, KeywordText(Kw::STRUCTURE), 6, row, field, item, value);
}

// Steps 3 to 6 of the end-of-table checks on the n stored rows; false when a step ends the
// checks before the row count is taken.
bool CheckStructureRows(RunState& s, int n) {
    const auto& t = s.StructureTable;
    // One message at most comes from this loop: a fall posts 3013, a rise of more than 20 posts
    // 2063, and equal elevations pass. Elevations 100, 115, 140 post 2063 for row 3, since 140 -
    // 115 = 25.
    for (int i = 2; i <= n; ++i) {
        if (t[i].Elevation < t[i - 1].Elevation) {
            PostTable(s, 3013, i, 3, 1, t[i].Elevation);
            break;
        }
        if (t[i].Elevation - t[i - 1].Elevation > 20.0f) {
            PostTable(s, 2063, i, 3, 1, t[i].Elevation);
            break;
        }
    }

    // The last row decides which column the table uses. With neither area nor storage there, no
    // later check is made.
    if (t[n].SurfaceArea == 0.0f && t[n].Storage == 0.0f) {
        PostTable(s, 3021, 1, 3, 2, 0.0f);
        return false;
    }
    // Area takes precedence: when the last row has both, the storage column is not checked for
    // order and StorageColumnUsed stays false.
    if (t[n].SurfaceArea > 0.0f) {
        for (int i = 2; i <= n; ++i) {
            if (t[i].SurfaceArea < t[i - 1].SurfaceArea) {
                PostTable(s, 3014, i, 4, 3, t[i].SurfaceArea);
                break;
            }
        }
    } else if (t[n].Storage > 0.0f) {
        s.StorageColumnUsed = true;
        for (int i = 2; i <= n; ++i) {
            if (t[i].Storage < t[i - 1].Storage) {
                PostTable(s, 3019, i, 6, 5, t[i].Storage);
                break;
            }
        }
    } else if (t[1].SurfaceArea <= 0.0f && t[1].Storage <= 0.0f) {
        // Reached only when the last row has no positive area or storage and at least one of them
        // is negative, since two zeros have already returned.
        PostTable(s, 3015, 1, 4, 3, t[n].SurfaceArea);
    }

    if (t[n].ASDischarge > 0.0f) {
        // k becomes the first row with a positive discharge; the last row is positive, so the
        // search ends by row n. A zero after row k posts 3023 in place of the order check:
        // discharges 0, 5, 0, 8 give k = 2, find the zero in row 3 and report row 2.
        int k = 1;
        while (k < n && !(t[k].ASDischarge > 0.0f))
            ++k;
        bool zeroAfter = false;
        for (int j = k + 1; j <= n && !zeroAfter; ++j)
            zeroAfter = t[j].ASDischarge == 0.0f;
        if (zeroAfter) {
            PostTable(s, 3023, k, 7, 4, t[k].ASDischarge);
        } else {
            for (int i = 2; i <= n; ++i) {
                if (t[i].ASDischarge < t[i - 1].ASDischarge) {
                    PostTable(s, 3022, i, 7, 4, t[i].ASDischarge);
                    break;
                }
            }
        }
    }

    // Row 2 decides whether this column is checked at all; the caller passes n of at least 2. A
    // nonzero first row is reported and the checks go on, but a zero in the last row ends them
    // with false.
    if (t[2].PSDischarge > 0.0f) {
        if (t[1].PSDischarge != 0.0f) PostTable(s, 3018, 1, 5, 3, t[1].PSDischarge);
        if (t[n].PSDischarge == 0.0f) {
            PostTable(s, 3017, n, 5, 3, t[n].PSDischarge);
            return false;
        }
        for (int i = 2; i <= n; ++i) {
            if (t[i].PSDischarge < t[i - 1].PSDischarge) {
                PostTable(s, 3016, i, 5, 3, t[i].PSDischarge);
                break;
            }
        }
    }
    return true;
}

}  // namespace

void OpenStructureTable(RunState& s) {
    s.TableType = 1;
    s.TableRowCount = 0;
    // Reset here because the end-of-table checks only ever set it to true; otherwise an earlier
    // table's answer would carry over.
    s.StorageColumnUsed = false;
}

void StructureRow(RunState& s) {
    // The count goes on past the limit, so each row after the 20th posts 3171 and returns before
    // it could index beyond the array's last entry.
    ++s.TableRowCount;
    if (s.TableRowCount > kStructureTableRows) {
        PostTable(s, 3171, 1, 1, 1, 0.0f);
        return;
    }
    StructureTableRow& row = s.StructureTable[s.TableRowCount];
    row.Elevation = CurrentField(s, 21, 30);
    row.SurfaceArea = CurrentField(s, 31, 40);
    row.PSDischarge = CurrentField(s, 41, 50);
    row.ASDischarge = CurrentField(s, 51, 60);
    row.Storage = CurrentField(s, 61, 70);
}

void EndStructureTable(RunState& s) {
    // Rows beyond the 20th were reported as they came and are not stored; the table ends
    // with the rows it holds.
    const int n = std::min(s.TableRowCount, kStructureTableRows);
    if (n == 0) {
        PostTable(s, 3183, 1, 1, 1, 0.0f);
        return;
    }
    if (n == 1) {
        PostTable(s, 3012, 2, 3, 1, s.StructureTable[2].Elevation);
        return;
    }
    // Messages alone do not hold the count back; only a false result does, and StructureRows then
    // keeps its former value.
    if (CheckStructureRows(s, n)) s.StructureRows = n;
}

void CheckPooldata(RunState& s) {
    const std::string_view record = CurrentRecordText(s);
    s.PoolUnit = UnitLetter(record);
    s.PoolPermanent = CurrentField(s, 21, 30);
    s.PoolCrest = CurrentField(s, 31, 40);
    s.PoolSediment = CurrentField(s, 41, 50);
    s.PoolValleyFloor = CurrentField(s, 61, 70);
    s.PoolTypeCode = PaddedColumns(record, 71, 72);
    // Leaves the code exactly two characters long, whatever length the columns gave.
    s.PoolTypeCode.resize(2, ' ');
    // A valley floor above zero is demanded only in an SSEA run, a flag that CheckVersionRecord
    // sets, so the version record must come first.
    if (s.SseaVersion && s.PoolValleyFloor <= 0.0f) PostOwn(s, 3071, 4, 1, 3, 5, 0.0f);
}

void CheckPsdata(RunState& s) {
    s.SeenPSDATA = true;
    const int conduits = ToInteger(CurrentField(s, 11, 20));
    s.PsdataLength = CurrentField(s, 21, 30);
    s.PsdataDiameter = CurrentField(s, 31, 40);
    s.PsdataHeight = CurrentField(s, 41, 50);
    s.PsdataHydraulicGrade = CurrentField(s, 61, 70);
    const float manning = CurrentField(s, 51, 60);
    if (conduits == 0) PostOwn(s, 3046, 14, 1, 8, 1, 0.0f);
    if (manning == 0.0f) {
        PostOwn(s, 3051, 14, 1, 13, 5, 0.0f);
    } else if (manning > 0.1f) {
        PostOwn(s, 2005, 14, 1, 13, 4, manning);
    }
}

void CheckPsinlet(RunState& s) {
    s.SeenPSINLET = true;
    s.PsinletUnit = UnitLetter(CurrentRecordText(s));
    const float ke = CurrentField(s, 21, 30);
    s.PsinletWeirLength = CurrentField(s, 31, 40);
    s.PsinletHighStage = CurrentField(s, 41, 50);
    s.PsinletOrificeHeight = CurrentField(s, 51, 60);
    s.PsinletOrificeWidth = CurrentField(s, 61, 70);
    // Both limits are accepted: 0.15 posts 3037, 2.5 posts 2002, and 1.0 posts nothing.
    if (ke < 0.2f) PostOwn(s, 3037, 14, 1, 3, 3, ke);
    if (ke > 2.0f) PostOwn(s, 2002, 14, 1, 3, 2, ke);
}

void CheckPshood(RunState& s) {
    const std::string_view record = CurrentRecordText(s);
    const float inletToBend = CurrentField(s, 11, 20);
    const float bendToOutlet = CurrentField(s, 21, 30);
    const float bendElevation = CurrentField(s, 31, 40);
    const float outletElevation = CurrentField(s, 41, 50);
    const float cw = CurrentField(s, 51, 60);
    const float ce = CurrentField(s, 61, 70);
    const char pipe = Column(record, 71);
    s.PshoodDistance = inletToBend;
    s.PshoodLetter = pipe;
    // The crest is whatever the last pool record stored, or the initial 0 when none has been read.
    const float crest = s.PoolCrest;

    // The two low cases exclude each other, so a low cw posts one message: 0.1 gives 3059, while 0
    // or less gives 3058. The tests of ce below follow the same pattern.
    if (cw <= 0.0f) {
        PostOwn(s, 3058, 15, 1, 3, 5, 0.0f);
    } else if (cw < 0.2f) {
        PostOwn(s, 3059, 15, 1, 3, 5, cw);
    }
    if (cw > 2.0f) PostOwn(s, 2006, 15, 1, 3, 5, cw);
    if (ce <= 0.0f) {
        PostOwn(s, 3060, 15, 1, 4, 6, ce);
    } else if (ce < 0.2f) {
        PostOwn(s, 3061, 15, 1, 4, 6, ce);
    }
    if (ce > 2.0f) PostOwn(s, 2007, 15, 1, 4, 6, ce);
    // For 'B' the levels must not rise from crest to bend to outlet. The tests are independent, so
    // crest 50, bend 60 and outlet 70 post both 3064 and 3067. For 'S' the bend is not looked at,
    // and other letters skip both groups.
    if (pipe == 'B') {
        if (inletToBend <= 0.0f) PostOwn(s, 3062, 15, 1, 5, 1, inletToBend);
        if (bendToOutlet <= 0.0f) PostOwn(s, 3065, 15, 1, 7, 2, bendToOutlet);
        if (bendElevation <= 0.0f) PostOwn(s, 3063, 15, 1, 6, 3, bendElevation);
        if (crest < bendElevation) PostOwn(s, 3064, 15, 1, 6, 3, bendElevation);
        if (outletElevation <= 0.0f) PostOwn(s, 3066, 15, 1, 8, 4, outletElevation);
        if (bendElevation < outletElevation) PostOwn(s, 3067, 15, 1, 8, 4, outletElevation);
    } else if (pipe == 'S') {
        if (inletToBend <= 0.0f) PostOwn(s, 3068, 15, 1, 9, 1, inletToBend);
        if (outletElevation <= 0.0f) PostOwn(s, 3069, 15, 1, 8, 4, outletElevation);
    }
    // Made for every pipe letter, but only when the pool record's unit letter is 'E'.
    if (crest < outletElevation && s.PoolUnit == 'E')
        PostOwn(s, 3070, 15, 1, 8, 4, outletElevation);
}

void CheckMindisch(RunState& s) {
    // Read for completeness; no check uses the values.
    NOTUSED(CurrentRecordText(s));
}

}  // namespace vetra
