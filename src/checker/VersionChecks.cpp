/*
 * Derives the run options from the header record, and at a version record checks the header's date
 * and resets values kept for the element checks. SetRunOptions must run before CheckVersionRecord,
 * which works out its last two flags from RunOption.
 */
#include "VersionChecks.h"

#include <array>
#include <string_view>

#include "ElementLookup.h"
#include "FieldReaders.h"
#include "MessagePosting.h"

namespace vetra {
namespace {

constexpr std::array<std::string_view, 6> kVersionDates = {
    "05/01/2000", "05/13/2003", "01/01/2004", "01/01/2005", "02/09/2002", "05/01/2004",
};

bool IsIdCharacter(char c) {
    return c == ' ' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

void SetRunOptions(RunState& s) {
    const std::string_view header = Record(s, 1);
    s.RunOption = ToInteger(XGET(header, 72, 72));
    s.RunOptionIn4To7 = s.RunOption >= 4 && s.RunOption <= 7;
    s.RunOptionIs8 = s.RunOption == 8;
    s.RunOptionIs9 = s.RunOption == 9;
    s.RunTypeIsH = Column(header, 71) == 'H';
    for (int c = 21; c <= 28; ++c) {
        if (!IsIdCharacter(Column(header, c))) {
            // Posted through POSTMSG with record 1 named, because the fault lies in the header
            // whichever record is in hand. The loop stops here, so several bad characters give one
            // message.
            POSTMSG(s, Columns(header, 1, 10), 0.0f, 2, 1, 1, 1, 1, 2051);
            break;
        }
    }
}

void CheckVersionRecord(RunState& s) {
    const std::string_view record = Record(s, s.CurrentRecord);
    s.SseaVersion = KeywordAt(s, s.CurrentRecord) == Kw::SSEA;
    // The date comes from the header, not from the version record, and must match as text:
    // "5/01/2000" without its leading zero posts 3170.
    const std::string date = PaddedColumns(Record(s, 1), 11, 20);
    bool known = false;
    for (std::string_view accepted : kVersionDates)
        known = known || date == accepted;
    if (!known) PostHere(s, 3170, Columns(record, 1, 10), 1, 1, 1, 1, 0.0f);

    s.QdirectOneDay = s.QdirectTenDay = 0.0f;
    s.PdirectOneDay = s.PdirectTenDay = s.PdirectStability = 0.0f;
    s.PdirectFreeboard = s.PdirectHundredYear = s.PdirectPmp = 0.0f;
    s.SeenXSECTN = s.SeenASINLET = s.SeenASDATA = s.SeenQDIRECT = false;
    s.SeenASSURFACE = s.SeenASSPRFL = s.SeenASCOORD = s.SeenASEXIT = false;
    s.SeenASCREST = s.SeenPSDATA = s.SeenPSINLET = false;
    s.AsdataTemplateForm = false;
    s.AscoordLowest = 1000000.0f;
    s.AscoordHighest = -1000000.0f;

    const int o = s.RunOption;
    // Only 1 to 7 count as odd here: option 3 sets both flags, 5 only the first, and 9 neither.
    s.RunOptionOdd = o == 1 || o == 3 || o == 5 || o == 7;
    s.RunOptionIn2367 = o == 2 || o == 3 || o == 6 || o == 7;
}

}  // namespace vetra
