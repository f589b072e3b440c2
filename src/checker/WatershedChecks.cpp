/*
 * Checks the drainage-area records of a control file and posts numbered messages for values that
 * are missing or out of range. The record checks read fixed columns and leave what they find in
 * RunState, where later records look back at it, so the order of records in the file decides the
 * outcome. Tables go through an open, a row and an end step: opening clears the counters, rows
 * advance them, and the end judges the whole table. The GO checks put keyword, routing item,
 * option flags and routing start in place, then hand over to GORECORD.
 */
#include "WatershedChecks.h"

#include <array>
#include <cmath>
#include <string_view>

#include "ElementChecks.h"
#include "ElementLookup.h"
#include "FieldReaders.h"
#include "MessagePosting.h"

namespace vetra {
namespace {

// The order is the numbering of the option flags: L is 1, P is 2 and Y is 18. Moving a letter
// shifts the flags stored for it and its neighbours.
constexpr std::string_view kGoOptionLetters = "LPRIOCETBSADHUNVQY";
// The one-letter classes carry a trailing blank because they are compared with the text of two
// columns, 12 and 13.
constexpr std::array<std::string_view, 6> kDesignClasses = {"A1", "A2", "A3", "B ", "C ", "S "};

// Design-family code of columns 46-50 counts as empty when it is blank or a zero.
bool DesignCriteriaEmpty(const std::string& code) {
    for (char c : code) {
        // One other character is enough to make the code count as filled: "0.0" is empty, "0.5" is
        // not. A sign or a point alone is empty too.
        if (c != ' ' && c != '0' && c != '.' && c != '+' && c != '-') return false;
    }
    return true;
}

}  // namespace

int GoOptionIndex(char letter) {
    const size_t at = kGoOptionLetters.find(letter);
    // The offset starts at zero and the flags at 1, which leaves 0 free to mean no match.
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

void SetGoOptionFlags(RunState& s, int record) {
    for (int j = 1; j <= kGoOptionCount; ++j) {
        // Every slot is written again for each record, so no flag of an earlier GO record
        // survives. The letter is indexed without a bounds check, so kGoOptionCount must not
        // exceed the number of letters.
        s.GoOptionFlags[j] = GOOPTION(Record(s, record), 11, 20, kGoOptionLetters[j - 1]);
    }
}

void CheckWsdata(RunState& s) {
    const std::string_view record = CurrentRecordText(s);
    const int element = ELEMENTINDX(s, s.CurrentRecord);
    // An element with entered hydrographs has no curve number or timing to check.
    const bool enteredHydrograph = ElementHolds(s, element, Kw::HYD);

    // The environment leaves the design class blank for entered hydrographs and for every
    // run of type H, so the class is checked only where it writes one.
    if (!enteredHydrograph && !s.RunTypeIsH) {
        const std::string designClass = PaddedColumns(record, 12, 13);
        bool known = false;
        for (std::string_view c : kDesignClasses)
            known = known || designClass == c;
        if (!known) PostOwn(s, 3172, 4, 1, 7, 2, 0.0f);
    }
    s.ClimateZone = ToInteger(XGET(record, 11, 11));
    s.WsdataColumn16 = ToInteger(XGET(record, 16, 16));
    const char unit = Column(record, 18);
    const float curveNumber = XGET(record, 21, 30);
    float area = XGET(record, 31, 40);
    const float tc = XGET(record, 41, 50);
    const float quickReturn = XGET(record, 61, 70);

    if (!enteredHydrograph) {
        // A curve number from 40 to 100 passes, both ends included. 35 posts 3003, while zero or
        // less counts as missing and posts 3002.
        if (curveNumber > 0.0f && (curveNumber < 40.0f || curveNumber > 100.0f)) {
            PostOwn(s, 3003, 4, 1, 3, 6, curveNumber);
        } else if (curveNumber <= 0.0f) {
            PostOwn(s, 3002, 4, 1, 3, 6, curveNumber);
        }
        // The lower limit of tc is a third of the square root of the area: with 9 entered it is 3
        // / 3 = 1, so a tc of 0.8 posts 2068. The test on area keeps a negative number out of the
        // square root.
        if (area >= 0.0f && tc < std::sqrt(area) / 3.0f) PostOwn(s, 2068, 4, 1, 2, 10, tc);
    }
    if (area > 0.0f) {
        // A square mile has 640 acres, so 1280 with unit A is stored as 2.
        if (unit == 'A') area = area / 640.0f;
    } else {
        PostOwn(s, 3000, 3, 1, 2, 7, area);
    }
    s.DrainageArea = area;
    if (!enteredHydrograph && tc <= 0.0f) PostOwn(s, 3001, 4, 1, 2, 8, tc);
    if (quickReturn > 10.0f) PostOwn(s, 2067, 4, 1, 2, 10, quickReturn);
    // CheckGoStorm accepts this flag in place of a PDIRECT record and clears it afterwards.
    s.SeenWSDATA = true;
}

void CheckPdirect(RunState& s) {
    const float climaticIndex = CurrentField(s, 11, 20);
    s.PdirectOneDay = CurrentField(s, 21, 30);
    s.PdirectTenDay = CurrentField(s, 31, 40);
    s.PdirectStability = CurrentField(s, 41, 50);
    s.PdirectFreeboard = CurrentField(s, 51, 60);
    s.PdirectHundredYear = CurrentField(s, 61, 70);
    s.PdirectPmp = CurrentField(s, 71, 80);
    s.RecordTag = TagOf(s, s.CurrentRecord);
    // A zero index is not tested. Otherwise 0.3 posts 2000 under every tag, but 1.2 posts 3031
    // only under tag S or U.
    if (!s.RunOptionIn4To7 && climaticIndex != 0.0f) {
        if ((s.RecordTag == 'S' || s.RecordTag == 'U') && climaticIndex > 1.0f) {
            PostOwn(s, 3031, 4, 1, 1, 1, climaticIndex);
        }
        if (climaticIndex < 0.4f) PostOwn(s, 2000, 4, 1, 1, 1, climaticIndex);
    }
    // The ten-day value may equal the one-day value but not fall below it: 5 and 4 post 3173. A
    // QDIRECT record read earlier turns the comparison off.
    if (!s.SeenQDIRECT && !s.RunOptionIn4To7 && s.PdirectTenDay < s.PdirectOneDay) {
        PostOwn(s, 3173, 5, 1, 2, 2, s.PdirectOneDay);
    }
}

void CheckQdirect(RunState& s) {
    s.SeenQDIRECT = true;
    s.QdirectOneDay = CurrentField(s, 21, 30);
    s.QdirectTenDay = CurrentField(s, 31, 40);
}

void CheckStorm(RunState& s) {
    s.SeenSTORM = true;
}

void OpenRaintable(RunState& s) {
    s.TableType = 10;
    const float duration = CurrentField(s, 21, 30);
    if (duration > 0.0f) {
        // The flag is set with the first message, so further long tables stay silent while it
        // stands.
        if (duration > 96.0f && !s.LongDurationWarned) {
            s.LongDurationWarned = true;
            PostOwn(s, 2042, 25, 1, 2, 2, duration);
        }
    } else {
        PostOwn(s, 3132, 25, 1, 2, 2, duration);
    }
    // Rows raise the count before they store, so the first value lands in slot 1 and the count is
    // also the index of the last value.
    s.RainValueCount = 0;
    s.RainValues.fill(0.0f);
}

void RaintableRow(RunState& s) {
    // The table holds 300 values (60 rows); values beyond them are not kept.
    for (int first = 21; first <= 61; first += 10) {
        if (s.RainValueCount >= kRainValues) return;
        ++s.RainValueCount;
        s.RainValues[s.RainValueCount] = CurrentField(s, first, first + 9);
    }
}

void EndRaintable(RunState& s) {
    // Trailing values that are not above zero are dropped: 0, 0.4, 1, 0, 0 leaves a count of 3.
    // The negated comparison drops a NaN as well.
    while (s.RainValueCount > 0 && !(s.RainValues[s.RainValueCount] > 0.0f))
        --s.RainValueCount;
    const std::string_view word = KeywordText(Kw::RAINTABLE);
    if (s.RainValueCount < 2) {
        PostHere(s, 3133, word, 25, 1, 4, 1, static_cast<float>(s.RainValueCount));
    } else {
        for (int i = 2; i <= s.RainValueCount; ++i) {
            // Equal neighbours pass. For 0, 0.4, 0.3 the message names position 3, and the break
            // keeps it to one message per table.
            if (s.RainValues[i] < s.RainValues[i - 1]) {
                PostHere(s, 3134, word, 25, i, 4, i, s.RainValues[i]);
                break;
            }
        }
    }
}

void OpenHyd(RunState& s) {
    s.SeenHYD = true;
    s.TableType = 6;
    s.TableRowCount = 0;
    s.HydValuePositive = false;
    // Counts the tables since the last GO,HYD record, which sets it back to zero.
    ++s.HydCount;
}

void HydRow(RunState& s) {
    // The first row holds only the time increment, accepted above 0 and up to 2. Setting the count
    // to 1 marks it as read, so later rows are taken as values.
    if (s.TableRowCount == 0) {
        s.TableRowCount = 1;
        const float increment = CurrentField(s, 21, 30);
        const std::string_view word = KeywordText(Kw::HYD);
        if (increment > 2.0f) {
            PostHere(s, 2041, word, 22, 1, 2, 1, increment);
        } else if (increment <= 0.0f) {
            PostHere(s, 3106, word, 22, 1, 2, 1, increment);
        }
        return;
    }
    // The table's end asks only whether some value is above zero: once one is, the values
    // after it are counted without being read.
    for (int first = 21; first <= 61; first += 10) {
        if (!s.HydValuePositive) s.HydValuePositive = CurrentField(s, first, first + 9) > 0.0f;
        // Despite its name the counter advances per value here: the increment row and two value
        // rows give 1 + 10 = 11.
        ++s.TableRowCount;
    }
}

void EndHyd(RunState& s) {
    if (s.SseaVersion) return;
    // The values follow the time-increment row; a table without even that row has none.
    const int n = s.TableRowCount > 0 ? s.TableRowCount - 1 : 0;
    const std::string_view word = KeywordText(Kw::HYD);
    // A count of 11 gives n = 10. Too few values end the check here, so 3108 and 3179 are not
    // posted for the same table.
    if (n < 3) {
        PostHere(s, 3108, word, 22, 1, 5, 2, static_cast<float>(n));
        return;
    }
    if (s.HydValuePositive) return;
    PostHere(s, 3179, word, 22, 1, 5, 3, 0.0f);
}

void CheckGoDesign(RunState& s) {
    const std::string_view record = CurrentRecordText(s);
    s.SeenGODESIGN = true;
    s.GoKeyword = Kw::GO_DESIGN;
    s.GoRoutingItem = 8;
    SetGoOptionFlags(s, s.CurrentRecord);
    s.DesignCriteria = PaddedColumns(record, 46, 50);
    s.DesignCriteria.resize(5, ' ');
    s.RoutingStart = XGET(record, 61, 70);
    s.RecordTag = TagOf(s, s.CurrentRecord);
    // The message needs every listed source to be absent at once; a climate zone, a design code or
    // an earlier hydrograph is enough to prevent it.
    if (!s.SeenHYD && s.RecordTag == 'D' && s.ClimateZone == 0 &&
        DesignCriteriaEmpty(s.DesignCriteria) && s.PdirectOneDay + s.PdirectTenDay == 0.0f) {
        PostHere(s, 2061, KeywordText(Kw::PDIRECT), 4, 1, 7, 1, 0.0f);
    }
    // The far elevation may exceed the valley floor by up to 0.005: over a floor of 100, 100.004
    // passes and 100.01 posts 3020. A floor or station that is not above zero skips the
    // comparison.
    if (s.PoolValleyFloor > 0.0f && s.CoordFarStation > 0.0f &&
        s.PoolValleyFloor + 0.005f < s.CoordFarElevation) {
        PostHere(s, 3020, KeywordText(Kw::ASCOORD), 20, 1, 9, 1, s.CoordFarElevation);
    }
    GORECORD(s);
}

void CheckGoStorm(RunState& s) {
    s.GoKeyword = Kw::GO_STORM;
    s.GoRoutingItem = 6;
    SetGoOptionFlags(s, s.CurrentRecord);
    if (!s.SeenSTORM && !s.SeenWSDATA) {
        // The element's records up to its closing marker; outside every element there are none.
        const int element = ELEMENTINDX(s, s.CurrentRecord);
        if (!ElementHolds(s, element, Kw::PDIRECT)) PostOwn(s, 3180, 5, 1, 1, 1, 0.0f);
    }
    const float amount = CurrentField(s, 31, 40);
    if (amount <= 0.0f) PostOwn(s, 3131, 24, 1, 3, 4, amount);
    s.RoutingStart = CurrentField(s, 61, 70);
    GORECORD(s);
    // Cleared only after GORECORD, which still sees both flags. The next GO,STORM then needs a
    // STORM, WSDATA or PDIRECT record of its own.
    s.SeenSTORM = false;
    s.SeenWSDATA = false;
}

void CheckGoHyd(RunState& s) {
    s.GoKeyword = Kw::GO_HYD;
    s.GoRoutingItem = 4;
    // Because the count is reset below, one HYD table cannot serve two GO,HYD records.
    if (s.HydCount == 0) {
        PostHere(s, 3178, KeywordText(Kw::HYD), 22, 1, 1, 1, 0.0f);
    } else {
        s.HydCount = 0;
    }
    s.RoutingStart = CurrentField(s, 61, 70);
    SetGoOptionFlags(s, s.CurrentRecord);
    GORECORD(s);
}

}  // namespace vetra
