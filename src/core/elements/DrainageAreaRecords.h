// The hydrology records of a drainage area as the subwatershed screens hold them. A
// subwatershed and a structure both describe their drainage area on those screens, so the
// subwatershed reader and the structure reader take these records through one reader, and
// the two writers build the records they share through the functions below.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace korva {

class Session;
struct HydrographSlots;

// The comment records of the watershed information screen, in order, empty lines left out,
// appended to `records`.
void InfoCommentRecords(Session& session, std::string& records);

// Areally corrected rainfall entered (and every run of type "H") writes climate zone "5".
void SetAreallyCorrectedZone(Session& session);

// Under run type "H" the information screen offers no entered hydrographs: shown, it selects
// the rainfall. Both writers store the element as the screen shows it, whether it was shown or
// not.
void TakeOfferedDataOption(Session& session);

// Whether a block that holds no HYD block is that of an element given by entered hydrographs
// that has none yet, as the writers store it: its records are those they write only for that
// option, and none that they write only for the rainfall (RAINTABLE, STORM, GO,STORM, AREACRT;
// for a subwatershed PDIRECT, QDIRECT and BASEFLOW too). A subwatershed's WSDATA is then in
// its hydrograph form (nothing in columns 11-13 and 17-30, nothing beyond column 40), where
// every rainfall form reaches column 60. A structure's WSDATA differs only at the outlet, where
// the hydrograph form ends at column 40 with columns 21-30 blank and the rainfall forms reach
// column 50; under the run types F, G, I and J its GO,HYD record (where the rainfall writes
// GO,STORM) says so. The global data's principal-spillway boxes give both options one long form,
// which the structure writer ends at column 40 for entered hydrographs while the boxes only it
// carries are empty: a block whose WSDATA records leave one of them a value is the rainfall's.
// The block is taken up to its first empty line.
bool HydrographOptionWithoutHydrograph(Session& session, std::string_view block, bool structure,
                                       bool outlet);

// Whether a PDIRECT record has the runoff form with design runoffs in inches: columns 11-40
// blank and nothing past column 60. Each rainfall form reaches column 70, but for the "H" form
// (`hForm`) without its first design rainfall, so only the runoff option writes this shape,
// and it says so even where no QDIRECT record follows (run types whose digit writes none).
bool IsRunoffPDirect(std::string_view line, bool hForm);

// The HYD blocks of the needed hydrograph slots, in slot order; each slot taken is no longer
// needed and its text is emptied.
std::string TakeNeededHydrographs(HydrographSlots& slots);

// Reads the records of a drainage area into the subwatershed screens. `next` hands over the
// block's next line ("" at the end); `element` names the element in the messages
// ("subwatershed", "structure").
class DrainageAreaReader {
  public:
    DrainageAreaReader(Session& session, std::function<std::string_view()> next,
                       std::string element)
        : session_(session), next_(std::move(next)), element_(std::move(element)) {}

    // The records both elements read alike: comments, AREACRT, BASEFLOW, QDIRECT and STORM.
    // False when `keyword` is none of them.
    bool ReadShared(std::string_view keyword, std::string_view line);
    // A comment record into the next of the information screen's comment lines.
    void Comment(std::string_view line);
    // WSDATA from column 14 on: the ID, the unit, the curve number, the drainage area, the
    // time of concentration (under run type "H" the length and slope when column 51 holds a
    // slope) and the quick return flow. The zone and design class are the reader's own.
    void WsDataFields(std::string_view line);
    // A drainage area the records give in square miles without a unit of their own (the
    // entered-hydrograph WSDATA form, the head of a storm HYD block), as the record holds it:
    // into the box as read, until a WSDATA area replaces it or the reading ends.
    void SquareMilesArea(std::string squareMiles);
    // At the end of the reading, however it ended: the area SquareMilesArea gave, where no WSDATA
    // area replaced it, shown in the unit the screen is left with, so that it is stored as the
    // same area (WatershedInfoScreen::ShowSquareMilesRead).
    void AreaInScreenUnit();
    // RAINTABLE and its rows up to ENDTABLE (60 rows at most); the table is chosen on the
    // rainfall screen, or on the storm rainfall screen when `onRainfallScreen` is false.
    void RainTable(std::string_view head, bool onRainfallScreen);
    // The lines of a HYD block after its head, each appended to `text` with its line end, up
    // to ENDTABLE. A block that ends first (at the end of the element's records) is closed
    // with ENDTABLE and reported. Returns the lines before ENDTABLE.
    int HydrographLines(const std::string& number, std::string& text);

    void Report(const std::string& text);

    // What the last GO,DESIGN record gave, for GoRecordEnd: a standard distribution, and a
    // duration.
    bool goStandard = false;
    bool goDuration = false;
    // At the end of the block, under run type `letter`: a standard distribution that the GO
    // record names is chosen over a raintable, and the raintable takes the GO record's
    // duration, whichever record came first (the writers write the raintable first, and both
    // with one duration).
    void GoRecordEnd(std::string_view letter);

  private:
    Session& session_;
    std::function<std::string_view()> next_;
    std::string element_;
    int comments_ = 0;
    std::optional<std::string> squareMiles_;
};

}  // namespace korva
