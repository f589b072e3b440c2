#include "elements/DrainageAreaRecords.h"

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "elements/HydrographRecords.h"
#include "screens/watershed/RainfallScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "screens/watershed/StormRainfallScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "text/RecordText.h"

namespace korva {

void InfoCommentRecords(Session& session, std::string& records) {
    WatershedInfoScreen& info = session.screens.Get<WatershedInfoScreen>();
    for (int i = 0; i < WatershedInfoScreen::kCommentLines; ++i) {
        const std::string& comment = info.Text(WatershedInfoScreen::CommentName(i));
        if (!comment.empty()) AppendCommentRecord(records, comment);
    }
}

void SetAreallyCorrectedZone(Session& session) {
    WatershedInfoScreen& info = session.screens.Get<WatershedInfoScreen>();
    if (session.job.RunTypeLetter == "H" ||
        (info.Value("optEnterRainfall") && info.Value("optEnterAC")))
        session.job.ClimateZone = "5";
}

void TakeOfferedDataOption(Session& session) {
    if (session.job.RunTypeLetter == "H")
        session.screens.Get<WatershedInfoScreen>().Select("optEnterRainfall");
}

bool HydrographOptionWithoutHydrograph(Session& session, std::string_view block, bool structure,
                                       bool outlet) {
    const std::string& letter = session.job.RunTypeLetter;
    // "H" offers no entered hydrographs. Under "L" a subwatershed is given by nothing else, so
    // its records in the hydrograph form read back so; a structure's are read as they stand.
    if (letter == "H" || (letter == "L" && structure)) return false;
    const bool storm = !letter.empty() && InSet(letter, "FGIJ");
    bool hydrographForm = false;
    bool goHyd = false;
    bool shortWsData = false;
    // What the WSDATA records leave in the boxes that only the long form carries (the curve
    // number, the time of concentration, the quick return flow): each record that reaches a
    // field sets its box.
    bool longFormValues[3] = {false, false, false};
    LineCursor cursor(block);
    for (std::string_view line = cursor.Pop(); !line.empty(); line = cursor.Pop()) {
        const std::string_view keyword = KeywordView(line);
        if (keyword == "HYD" || keyword == "RAINTABLE" || keyword == "STORM" || keyword == "GO,STORM" ||
            keyword == "AREACRT")
            return false;
        if (!structure && (keyword == "PDIRECT" || keyword == "QDIRECT" || keyword == "BASEFLOW")) return false;
        if (keyword == "GO,HYD") goHyd = true;
        if (keyword == "WSDATA") {
            for (int i = 0; i < 3; ++i) {
                const int column = 21 + 20 * i;
                if (Reaches(line, column)) longFormValues[i] = !FieldView(line, column, column + 9).empty();
            }
            shortWsData = line.size() <= 40 && FieldView(line, 21, 30).empty();
            hydrographForm =
                structure ? outlet && shortWsData
                          : shortWsData && FieldView(line, 11, 13).empty() && FieldView(line, 17, 20).empty();
        }
    }
    if (structure && !storm && hydrographForm) {
        // Under the principal-spillway boxes the outlet's hydrograph form is the rainfall's long
        // one as soon as a box it carries holds a value (an earlier WSDATA record of the block
        // gave one): the block as stored reads back as the rainfall, so it is read so now.
        const GlobalDataScreen& global = session.screens.Get<GlobalDataScreen>();
        if (global.Value("boxPSGX14") || global.Value("boxPS"))
            return !longFormValues[0] && !longFormValues[1] && !longFormValues[2];
    }
    if (!structure || !storm || !goHyd) return hydrographForm;
    // A structure's GO,HYD under a single-storm run type: its WSDATA is the rainfall's but at
    // the outlet, where the short form must say so too, or the principal-spillway boxes give
    // both options the long one.
    if (!outlet || shortWsData) return true;
    const GlobalDataScreen& global = session.screens.Get<GlobalDataScreen>();
    return global.Value("boxPSGX14") || global.Value("boxPS");
}

std::string TakeNeededHydrographs(HydrographSlots& slots) {
    std::string blocks;
    for (int k = 1; k <= kHydrographSlots; ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        if (!slots.HydrographSlotNeeded[s]) continue;
        blocks += slots.HydrographSlotText[s];
        slots.HydrographSlotText[s].clear();
        slots.HydrographSlotNeeded[s] = false;
    }
    return blocks;
}

bool IsRunoffPDirect(std::string_view line, bool hForm) {
    return !Reaches(line, 61) && FieldView(line, 11, 40).empty() &&
           !(hForm && FieldView(line, 41, 50).empty());
}

void DrainageAreaReader::Report(const std::string& text) {
    session_.messages().Warn(kApplicationTitle, text);
}

bool DrainageAreaReader::ReadShared(std::string_view keyword, std::string_view line) {
    ScreenStore& screens = session_.screens;
    if (IsCommentKeyword(keyword)) {
        Comment(line);
    } else if (keyword == "AREACRT") {
        // Run type "L" offers no entered rainfall: its elements are given by hydrographs, and
        // the info screen shows that option alone. The record would choose the option the
        // screen hides, and the element would be written in the rainfall form, which reads back
        // as hydrographs: under "L" it is passed over (no writer writes it, and the store asks
        // before it goes).
        if (session_.job.RunTypeLetter != "L") {
            WatershedInfoScreen& info = screens.Get<WatershedInfoScreen>();
            info.Select("optEnterRainfall");
            info.Select("optComputeAC");
        }
    } else if (keyword == "BASEFLOW") {
        if (Reaches(line, 21))
            screens.Get<WatershedDataScreen>().SetText("txtBaseFlow", Field(line, 21, 30));
    } else if (keyword == "QDIRECT") {
        RainfallScreen& rain = screens.Get<RainfallScreen>();
        rain.runoffRead = true;
        rain.Select("optRunoff");
        if (Reaches(line, 21)) rain.SetText("txtOneDay", Field(line, 21, 30));
        if (Reaches(line, 31)) rain.SetText("txtTenDay", Field(line, 31, 40));
    } else if (keyword == "STORM") {
        if (Reaches(line, 61))
            screens.Get<WatershedDataScreen>().SetText("txtBaseFlow", Field(line, 61, 70));
        if (Reaches(line, 31))
            screens.Get<StormRainfallScreen>().SetText("txtDuration", Field(line, 31, 40));
    } else {
        return false;
    }
    return true;
}

void DrainageAreaReader::Comment(std::string_view line) {
    if (comments_ >= WatershedInfoScreen::kCommentLines) return;
    // The comment as it was typed: the writers put it from column 11 unchanged.
    session_.screens.Get<WatershedInfoScreen>().SetText(WatershedInfoScreen::CommentName(comments_),
                                                        Columns(line, 11, 70));
    ++comments_;
}

void DrainageAreaReader::WsDataFields(std::string_view line) {
    WatershedInfoScreen& info = session_.screens.Get<WatershedInfoScreen>();
    WatershedDataScreen& data = session_.screens.Get<WatershedDataScreen>();
    if (Reaches(line, 14)) info.SetText("txtWatershedId", Columns(line, 14, 15));
    if (Reaches(line, 18))
        info.Select(FieldView(line, 18, 19) == "AC" ? "optAcre" : "optSquareMile");
    if (Reaches(line, 21)) data.SetText("txtCurve", Field(line, 21, 30));
    if (Reaches(line, 31)) {
        // In the unit the record gives beside it.
        info.SetText("txtDrainage", Field(line, 31, 40));
        squareMiles_.reset();
    }
    if (Reaches(line, 41)) data.SetText("txtTimeOfCon", Field(line, 41, 50));
    if (session_.job.RunTypeLetter == "H") {
        data.At("optLength").enabled = true;
        if (Reaches(line, 51) && !FieldView(line, 51, 60).empty()) {
            data.Select("optLength");
            data.SetText("txtWSLength", Field(line, 41, 50));
            data.SetText("txtWSSlope", Field(line, 51, 60));
        } else {
            data.Select("optTime");
            data.SetText("txtTimeOfCon", Field(line, 41, 50));
        }
    }
    if (Reaches(line, 61)) data.SetText("txtQuickRet", Field(line, 61, 70));
}

void DrainageAreaReader::SquareMilesArea(std::string squareMiles) {
    session_.screens.Get<WatershedInfoScreen>().SetText("txtDrainage", Trim(squareMiles));
    squareMiles_ = std::move(squareMiles);
}

void DrainageAreaReader::AreaInScreenUnit() {
    // The unit is known only now: a structure's WSDATA record, read after its HYD blocks, may
    // choose it.
    if (!squareMiles_) return;
    session_.screens.Get<WatershedInfoScreen>().ShowSquareMilesRead(*squareMiles_);
    squareMiles_.reset();
}

void DrainageAreaReader::RainTable(std::string_view head, bool onRainfallScreen) {
    ScreenStore& screens = session_.screens;
    if (onRainfallScreen)
        screens.Get<RainfallScreen>().Select("optEnterRainfall");
    else
        screens.Get<StormRainfallScreen>().Select("optEnterRainfall");
    RainfallTableScreen& table = screens.Get<RainfallTableScreen>();
    if (Reaches(head, 11)) table.SetText("txtID", Field(head, 11, 15));
    if (Reaches(head, 21)) table.SetText("txtDuration", Field(head, 21, 30));
    if (Reaches(head, 31)) table.SetText("txtTitle", Field(head, 31, 70));
    GridModel& grid = table.Grid("grdTable");
    int row = 1;
    bool dropped = false;
    for (std::string_view line = next_();; line = next_()) {
        if (line.empty()) {
            Report("The raintable of this " + element_ +
                   " has no ENDTABLE record; its rows were read up to the end of the element's "
                   "records.");
            break;
        }
        if (KeywordView(line) == "ENDTABLE") break;
        if (row > RainfallTableScreen::kRows) {
            dropped = true;
            continue;
        }
        for (int c = 1; c <= RainfallTableScreen::kColumns; ++c)
            grid.SetText(row, c, Field(line, 11 + 10 * c, 20 + 10 * c));
        ++row;
    }
    if (dropped)
        Report("The raintable of this " + element_ +
               " has more than 60 rows; the rows after row 60 were not loaded.");
}

void DrainageAreaReader::GoRecordEnd(std::string_view letter) {
    ScreenStore& screens = session_.screens;
    if (goStandard && !screens.Get<RainfallScreen>().Value("optStandard"))
        screens.Get<RainfallScreen>().Select("optStandard");
    const JobValues& job = session_.job;
    if (goDuration && letter != "A" && !job.RainDuration.empty() &&
        (session_.flags.RainfallTableLoaded || session_.flags.StormRainfallLoaded))
        screens.Get<RainfallTableScreen>().SetText("txtDuration", job.RainDuration);
}

int DrainageAreaReader::HydrographLines(const std::string& number, std::string& text) {
    int lines = 0;
    for (;;) {
        std::string_view line = next_();
        if (line.empty()) {
            // The block ends before its ENDTABLE record: what it holds is kept, properly closed.
            text += "ENDTABLE";
            text += LineEnd;
            Report("The hydrograph numbered " + number + " of this " + element_ +
                   " has no ENDTABLE record; it was read up to the end of the element's records.");
            break;
        }
        text += line;
        text += LineEnd;
        if (KeywordView(line) == "ENDTABLE") break;
        ++lines;
    }
    return lines;
}

}  // namespace korva
