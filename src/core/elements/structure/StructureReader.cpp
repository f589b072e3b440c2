#include "Session.h"
#include "app/ScreenTables.h"
#include "elements/DrainageAreaRecords.h"
#include "elements/HydrographRecords.h"
#include "elements/HydrologyRecords.h"
#include "elements/JobRecords.h"
#include "elements/structure/AuxCrestRecords.h"
#include "elements/structure/AuxSpillwayRecords.h"
#include "elements/structure/StructureRecords.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/structure/CenterlineProfileScreen.h"
#include "screens/structure/EmbankTemplateScreen.h"
#include "screens/structure/OutputOptionScreen.h"
#include "screens/structure/PSConduitScreen.h"
#include "screens/structure/PoolDataScreen.h"
#include "screens/structure/SpillwayTypeScreen.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/structure/ValleyElevScreen.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/RainfallScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "screens/watershed/StormRainfallScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "text/NumberText.h"
#include "text/RecordLayouts.h"
#include "text/RecordText.h"

namespace korva {

namespace {

class StructureReader {
  public:
    StructureReader(Session& session, const std::string& text)
        : session_(session), text_(text), lines_(text), records_(session, [this] { return Next(); }, "structure") {
        outlet_ = session.network.CurrIndex == session.network.RootIndex;
    }

    void Opening();
    // False when a record stopped the reading.
    bool Loop();
    // What the records read leave for the writer, so that it gives them back, whether or not
    // the reading went to the end.
    void RecordsRead();
    // The end actions of a reading that went to the end of the block: the choice of entered
    // hydrographs without one, and the GoTo items.
    void EndActions();

  private:
    std::string_view Next() {
        std::string_view line = lines_.Pop();
        session_.progress().Step();
        return line;
    }
    template <class T>
    T& Screen() {
        return session_.screens.Get<T>();
    }
    const std::string& Letter() const { return session_.job.RunTypeLetter; }
    void Report(const std::string& text) { records_.Report(text); }

    bool Dispatch(std::string_view line, std::string& next, bool& handedOver);
    void OutputLetters(std::string_view line);
    void GoDesign(std::string_view line);
    void GoStorm(std::string_view line);
    void GoHyd(std::string_view line);
    void WsData(std::string_view line);
    void PDirect(std::string_view line);
    bool Hyd(std::string_view head);
    void Structure(std::string_view head);
    void PoolData(std::string_view line);
    void PsInlet(std::string_view line);
    void PsHood(std::string_view line);
    void PsData(std::string_view line);
    void ClProfile(std::string_view head);
    void Template(std::string_view line);
    void Staberm(std::string_view line);

    Session& session_;
    std::string_view text_;
    LineCursor lines_;
    DrainageAreaReader records_;
    bool outlet_ = false;
    bool valleyFloorSeen_ = false;
    // The block held a record: an element without one is new.
    bool recordRead_ = false;
    // A GO record's option letters held "Q": no auxiliary-spillway analysis.
    bool noAnalysisLetter_ = false;
    std::string spillwayCode_;
    // Whether the structure table's own rows give principal-spillway discharges, before a
    // POOLDATA code says so for them.
    bool tableDischarges_ = false;
    // A CROWN or STABERM record was read, and a TEMPLATE record.
    bool embankmentRead_ = false;
    bool templateRead_ = false;
    AuxSpillwaySeen aux_;
};

namespace {

const char* const kDesignClassCodes[] = {"A1", "A2", "A3", "B", "C", "S"};

// The list position of the design class of a WSDATA record, -1 when it gives none.
int DesignClassPosition(std::string_view line) {
    const std::string design = Field(line, 12, 13);
    if (design.empty()) return -1;
    for (int i = 0; i < 3; ++i)
        if (design == kDesignClassCodes[i]) return i;
    const std::string one = Field(line, 12, 12);
    for (int i = 3; i < 6; ++i)
        if (one == kDesignClassCodes[i]) return i;
    return -1;
}

// Whether a HYD record names a hydrograph the reader takes (1, 9 or S, 3, 5); any other stops
// the reading.
bool ReadableHydrograph(std::string_view head) {
    const std::string_view number = FieldView(head, 11, 20);
    return number == "1" || number == "9" || number == "S" || number == "3" || number == "5";
}

}  // namespace

void StructureReader::Opening() {
    JobValues& job = session_.job;
    // Nothing of the element read before reaches this one.
    session_.structure.StartElement();
    session_.elements.UnreadRecords.clear();
    session_.materials.StartElement();
    ResetHydrographSlots(session_.hydrographs);
    session_.tableFacts = StructureTableFacts{};
    ClearJobRecordValues(job);
    job.ClimateZone.clear();
    job.DesignClass.clear();
    // An element read from no block (one just added) takes the zone the file's elements hold.
    if (CountBlockLines(text_) == 0) job.ClimateZone = ClimateZoneOfTheFile(session_);

    const std::string& letter = Letter();
    aux_.LetterRead = letter;
    Screen<WatershedInfoScreen>();
    Screen<PoolDataScreen>();
    Screen<StructureTableScreen>();
    if (letter != "A" || !outlet_) Screen<AuxCrestScreen>();
    if (letter != "G") {
        Screen<WatershedDataScreen>();
        if (InSet(letter, "ABCDEH"))
            Screen<RainfallScreen>();
        else
            Screen<StormRainfallScreen>();
    }
    if (outlet_) {
        OutputOptionScreen& options = Screen<OutputOptionScreen>();
        options.SetCheck("chkListTable", true);
        for (const char* box : {"chkDetailList", "chkDetailHydrograph", "chkFileOfInflow", "chkFileOfOutflow",
                                "chkFileOfRating"})
            options.SetCheck(box, false);
        options.At("opt12Column").value = false;
    }
}

bool StructureReader::Loop() {
    // A line is a view of the block, or of the line a record's reader read past and handed back.
    std::string_view current = lines_.Pop();
    recordRead_ = !current.empty();
    session_.elements.ReadFromBlock = recordRead_;
    std::string handed;
    std::string next;
    while (!current.empty()) {
        next.clear();
        bool handedOver = false;
        if (!Dispatch(current, next, handedOver)) return false;
        if (handedOver) {
            handed.swap(next);
            current = handed;
        } else {
            current = Next();
        }
    }
    return true;
}

bool StructureReader::Dispatch(std::string_view line, std::string& next, bool& handedOver) {
    const std::string_view keyword = KeywordView(line);
    if (keyword == "STORM") session_.structure.stormRead = true;
    if (records_.ReadShared(keyword, line)) {
        // A drainage-area record that the subwatershed reads alike.
    } else if (keyword == "GO,DESIGN") {
        GoDesign(line);
    } else if (keyword == "WSDATA") {
        WsData(line);
    } else if (keyword == "PDIRECT") {
        PDirect(line);
    } else if (keyword == "RAINTABLE") {
        records_.RainTable(line, InSet(Letter(), "ABCDEH") && !Letter().empty());
    } else if (keyword == "HYD") {
        if (!Hyd(line)) return false;
    } else if (keyword == "STRUCTURE") {
        Structure(line);
    } else if (keyword == "POOLDATA") {
        PoolData(line);
    } else if (keyword == "PSINLET") {
        PsInlet(line);
    } else if (keyword == "PSHOOD") {
        // The inlet record the pool data's code calls for, held by the block, is written again
        // even when it is left empty; an inlet record of another spillway type is not that
        // record, and does not make the writer add one the block never held.
        if (spillwayCode_ == "HD") session_.structure.psInletRead = true;
        PsHood(line);
    } else if (keyword == "PSDATA") {
        session_.structure.psDataRead = true;
        PsData(line);
    } else if (keyword == "CLPROFILE") {
        ClProfile(line);
    } else if (keyword == "TEMPLATE") {
        Template(line);
    } else if (keyword == "CROWN") {
        // A record without a crown stands for an empty box.
        Screen<EmbankTemplateScreen>().SetText("txtCrown", Field(line, 11, 20));
        embankmentRead_ = true;
        session_.structure.crownRead = true;
    } else if (keyword == "STABERM") {
        Staberm(line);
        embankmentRead_ = true;
    } else if (keyword == "GO,STORM") {
        GoStorm(line);
    } else if (keyword == "GO,HYD") {
        // The writer puts the design storm of this record into the GO,DESIGN record under the
        // run types that have one: it is read as that record reads back.
        if (GoRecordIsDesign(Letter()))
            GoDesign(line);
        else
            GoHyd(line);
    } else if (IsAuxSpillwayKeyword(keyword)) {
        int taken = 0;
        ReadAuxSpillwayRecord(session_, line, lines_, aux_, next, taken);
        for (int i = 0; i < taken; ++i) session_.progress().Step();
        handedOver = true;
    }
    return true;
}

void StructureReader::OutputLetters(std::string_view line) {
    if (!Reaches(line, 11)) return;
    const std::string letters = ToUpper(Columns(line, 11, 20));
    if (letters.find('Q') != std::string::npos) noAnalysisLetter_ = true;
    if (!outlet_) return;
    OutputOptionScreen& options = Screen<OutputOptionScreen>();
    auto found = [&letters](const char* group) { return letters.find(group) != std::string::npos; };
    // The letters name the boxes as they were when the record was written: a list of tables
    // that was not wanted stays unwanted.
    options.SetCheck("chkListTable", found("L"));
    if (found("C")) options.SetCheck("chkDetailList", true);
    if (found("P")) options.SetCheck("chkDetailHydrograph", true);
    if (found("I")) options.SetCheck("chkFileOfInflow", true);
    if (found("O")) options.SetCheck("chkFileOfOutflow", true);
    if (found("TB")) {
        options.SetCheck("chkFileOfRating", true);
        options.Select("opt12Column");
    } else if (found("R")) {
        options.SetCheck("chkFileOfRating", true);
        options.Select("opt10Column");
    }
}

void StructureReader::GoDesign(std::string_view line) {
    JobValues& job = session_.job;
    OutputLetters(line);
    if (Reaches(line, 21)) {
        RainfallScreen& rain = Screen<RainfallScreen>();
        job.RainTableId = Field(line, 21, 25);
        const int index = StandardDistributionIndex(std::string(line));
        if (index >= 0) rain.SetListIndex("cmbStandard", index);
        const bool tables = session_.flags.RainfallTableLoaded || session_.flags.StormRainfallLoaded;
        records_.goStandard = index == 1 || index == 2 || index == 3;
        if (records_.goStandard || !tables) rain.Select("optStandard");
        rain.blankStormRead = GivesNoDesignStorm(line);
    }
    if (Reaches(line, 31)) {
        job.RainDuration = Field(line, 31, 40);
        if (!job.RainDuration.empty())
            Screen<RainfallScreen>().SetText("txtDuration", job.RainDuration);
        // The raintable takes it when the reading ends.
        records_.goDuration = !job.RainDuration.empty();
    }
    if (Reaches(line, 61)) Screen<PoolDataScreen>().SetText("txtElevation", Trim(ColumnsFrom(line, 61)));
}

void StructureReader::GoStorm(std::string_view line) {
    JobValues& job = session_.job;
    OutputLetters(line);
    if (Reaches(line, 21)) {
        StormRainfallScreen& storm = Screen<StormRainfallScreen>();
        const std::string code = Field(line, 21, 30);
        const int index = DistributionCodeIndex(code);
        if (index >= 0) {
            storm.SetListIndex("cmbStandard", index);
            static const char* ids[] = {"", "TYPE1", "TYPE1A", "TYPE2", "TYPE3"};
            job.StormTableId = ids[index];
        } else {
            // A raintable's ID names the storm distribution.
            job.StormTableId = code;
        }
    }
    if (Reaches(line, 61)) Screen<PoolDataScreen>().SetText("txtElevation", Field(line, 61, 70));
    if (Reaches(line, 31)) Screen<StormRainfallScreen>().SetText("txtAmount", Field(line, 31, 40));
    if (Reaches(line, 41)) job.MaintenanceCode = Field(line, 41, 41);
}

void StructureReader::GoHyd(std::string_view line) {
    JobValues& job = session_.job;
    // A single-storm run writes GO,HYD for a drainage area given by entered hydrographs.
    if (InSet(Letter(), "FGIJ") && !Letter().empty()) Screen<WatershedInfoScreen>().Select("optEnterHydrograph");
    OutputLetters(line);
    // The design storm that the hydrograph forms carry beside the letters.
    if (Reaches(line, 21)) job.RainTableId = Field(line, 21, 30);
    if (Reaches(line, 31)) job.RainDuration = Field(line, 31, 40);
    if (Reaches(line, 41)) job.MaintenanceCode = Field(line, 41, 41);
    if (Reaches(line, 61)) Screen<PoolDataScreen>().SetText("txtElevation", Trim(ColumnsFrom(line, 61)));
}

void StructureReader::WsData(std::string_view line) {
    JobValues& job = session_.job;
    WatershedDataScreen& data = Screen<WatershedDataScreen>();
    WatershedInfoScreen& info = Screen<WatershedInfoScreen>();
    info.Select("optComputeAC");
    const std::string zone = Field(line, 11, 11);
    if (const int index = ClimateZoneIndex(zone); index >= 0) {
        data.SetListIndex("cmbClimateZone", index);
        job.ClimateZone = zone;
    } else if (zone == "4" || zone == "5") {
        job.ClimateZone = zone;
        info.Select("optEnterAC");
    } else if (job.ClimateZone == "4" || job.ClimateZone == "5") {
        // An earlier WSDATA record of the block chose areally corrected rainfall entered, and
        // this one, the last word on it, computes the correction: the zone of that choice goes
        // with it, or the block would be stored with a zone its screens do not show.
        job.ClimateZone.clear();
    }
    // The design class, under every run type: the record carries it back.
    const int position = DesignClassPosition(line);
    if (position >= 0) {
        job.DesignClass = kDesignClassCodes[position];
        Control& list = info.At("cmbDesignClass");
        if (position < static_cast<int>(list.items.size())) list.listIndex = position;
    }
    records_.WsDataFields(line);
}

void StructureReader::PDirect(std::string_view line) {
    const bool h = Letter() == "H";
    const std::string climatic = Field(line, 11, 20);
    // A single-storm run carries its climatic index alone: the rainfall screen plays no part.
    if (!InSet(Letter(), "ABCDEH") && !Reaches(line, 21)) {
        if (!climatic.empty()) Screen<WatershedDataScreen>().ReadClimaticIndex(climatic);
        return;
    }
    RainfallScreen& rain = Screen<RainfallScreen>();
    rain.directRead = true;
    if (!climatic.empty()) Screen<WatershedDataScreen>().ReadClimaticIndex(climatic);
    // Under run type "I" the rainfall option writes no PDIRECT record at all, and under "H" one
    // that never carries the PMP rainfall: there blank columns 11-40 and 61-70 are the runoff
    // option's, under "I" with the PMP rainfall after them or not, under "H" with it.
    const bool blankAroundDesign =
        FieldView(line, 11, 40).empty() && FieldView(line, 61, 70).empty();
    const bool runoffOfItsRunType =
        blankAroundDesign && (Letter() == "I" || (h && Reaches(line, 71)));
    if (IsRunoffPDirect(line, h) || runoffOfItsRunType) {
        rain.Select("optRunoff");
    } else {
        if (Reaches(line, 21)) rain.SetText("txtOneDay", Field(line, 21, 30));
        if (Reaches(line, 31)) rain.SetText("txtTenDay", Field(line, 31, 40));
    }
    const char* first = h ? "txtFBHQ47" : "txtSDH";
    const char* second = h ? "txtSDH" : "txtFBH";
    if (Reaches(line, 41) && !FieldView(line, 41, 50).empty()) {
        rain.Select("optInches");
        rain.SetText(first, Field(line, 41, 50));
    }
    if (Reaches(line, 51) && !FieldView(line, 51, 60).empty()) {
        rain.Select("optInches");
        rain.SetText(second, Field(line, 51, 60));
    }
    if (Reaches(line, 61)) rain.SetText("txtHundred", Field(line, 61, 70));
    // The PMP rainfall after the design rainfalls shows them as percentages of it; under "H"
    // the writer keeps them as they are, beside it.
    if (!Reaches(line, 71)) return;
    const std::string pmp = PmpRainfallField(line);
    const double scale = PmpScale(LeadingNumber(pmp));
    const std::string_view sdh = FieldView(line, 41, 50);
    const std::string_view fbh = FieldView(line, 51, 60);
    // Inches beside a PMP rainfall of 0 stay the inches read above, as for a record without a
    // PMP rainfall: as percentages of it they would be stored as 0 inches.
    if (!h && !RainfallsShownAsPercentages(scale, {sdh, fbh})) return;
    rain.Select("optPercentages");
    rain.SetText("txtPMP", pmp);
    // A negative PMP rainfall gives percentages too, as it does for a subwatershed: the writer
    // multiplies them by it, so inches kept as they stand would change with every save.
    if (!h && scale != 0) {
        rain.SetText("txtSDH", PercentAtPmpScale(sdh, scale, 1));
        rain.SetText("txtFBH", PercentAtPmpScale(fbh, scale, 1));
    }
}

bool StructureReader::Hyd(std::string_view head) {
    WatershedInfoScreen& info = Screen<WatershedInfoScreen>();
    HydrographTableScreen& table = Screen<HydrographTableScreen>();
    info.Select("optEnterHydrograph");
    const std::string number = Field(head, 11, 20);
    int slot = 0;
    if (number == "1" || number == "9" || number == "S") slot = 1;
    if (number == "3") slot = 2;
    if (number == "5") slot = 3;
    if (!ReadableHydrograph(head)) {
        session_.messages().Show(kApplicationTitle, "Invalid hydrograph in Load Watershed Data.", MessageIcon::None,
                                 MessageButtons::Ok);
        // What was read stays on the screens; this record and the rest of the block stay
        // unread, and the store asks before any of them goes.
        session_.elements.UnreadRecords = std::string(head) + std::string(LineEnd) + std::string(lines_.Rest());
        return false;
    }
    if ((number == "9" || number == "S") && info.Text("txtDrainage").empty() && Reaches(head, 21))
        records_.SquareMilesArea(Field(head, 21, 30));
    session_.hydrographs.HydrographSlotNumberRead[static_cast<std::size_t>(slot)] = number;
    std::string& text = session_.hydrographs.HydrographSlotText[static_cast<std::size_t>(slot)];
    text = std::string(head) + std::string(LineEnd);
    records_.HydrographLines(number, text);
    table.LoadHydroData();
    return true;
}

void StructureReader::Structure(std::string_view head) {
    StructureTableScreen& table = Screen<StructureTableScreen>();
    session_.tableFacts.PSDischargeInTable = false;
    const bool zeroStorage =
        FieldView(head, 11, 20) == "FALSE" && FieldView(head, 21, 70) == "ZERO STOREAGE";
    GridModel& g = table.Table();
    int row = 1;
    bool dropped = false;
    if (zeroStorage) {
        // The table that stands in for a table never entered: the structure keeps its own ID
        // whole (a file may give one longer than the box takes when typed), but for blanks before
        // it, which a STRUCTURE record it may be written to is read without; the writer computes
        // the table again from the screens.
        const std::string& id = session_.elements.ElementID[static_cast<std::size_t>(session_.network.CurrIndex)];
        table.SetText("txtStructureID", TrimLeft(id));
        // It has no title: one that an earlier STRUCTURE record of the block gave goes with the
        // table this one replaces.
        table.SetText("txtTitle", "");
        table.zeroStorage.read = true;
        table.zeroStorage.id = table.Text("txtStructureID");
    } else {
        table.SetText("txtStructureID", Field(head, 11, 20));
        table.SetText("txtTitle", Columns(head, 21, 70));
    }
    for (std::string_view line = Next();; line = Next()) {
        if (line.empty() || KeywordView(line) == "ENDTABLE") break;
        if (row > StructureTableScreen::kRows) {
            dropped = true;
            continue;
        }
        if (zeroStorage) {
            ++row;
            continue;
        }
        g.SetText(row, 1, Field(line, 21, 30));
        if (!FieldView(line, 31, 40).empty()) g.SetText(row, 2, Field(line, 31, 40));
        if (Reaches(line, 41)) {
            g.SetText(row, 3, Field(line, 41, 50));
            if (!g.Text(row, 3).empty()) session_.tableFacts.PSDischargeInTable = true;
        }
        if (g.Cols() >= 6) g.SetText(row, 5, Field(line, 51, 60));
        if (Reaches(line, 61)) g.SetText(row, 4, Field(line, 61, 70));
        ++row;
    }
    tableDischarges_ = session_.tableFacts.PSDischargeInTable;
    // Whether the table gives the auxiliary spillway's discharges decides the forms of its
    // crest and bottom-width records.
    table.ComputeAuxFacts();
    if (dropped)
        Report("The structure table of this structure has more than 20 rows; the rows after row 20 were not "
               "loaded.");
}

void StructureReader::PoolData(std::string_view line) {
    StructureEditState& edit = session_.structure;
    edit.poolDataRead = true;
    PoolDataScreen& pool = Screen<PoolDataScreen>();
    StructureTableFacts& facts = session_.tableFacts;
    const std::string unit = Field(line, 11, 20);
    if (unit == "ELEV") pool.Select("optElevation");
    if (unit == "INCHES") pool.Select("optInches");
    if (unit == "AC-FT") pool.Select("optAcre");
    if (Reaches(line, 21)) pool.SetText("txtPermanent", Field(line, 21, 30));
    if (Reaches(line, 31)) {
        facts.PSCrestFromTable = Field(line, 31, 40);
        facts.StorageAtPSCrest = facts.PSCrestFromTable;
    }
    if (Reaches(line, 41)) pool.SetText("txtSediment", Field(line, 41, 50));

    const std::string& letter = Letter();
    const std::string low = Field(line, 51, 60);
    const std::string floor = Field(line, 61, 70);
    if (outlet_ && letter == "G") {
        ValleyElevScreen& valley = Screen<ValleyElevScreen>();
        if (Reaches(line, 61)) valley.SetText("txtElevation", floor);
        if (!low.empty()) valley.SetText("txtLowPoint", low);
    } else if (outlet_ && letter == "L") {
        ValleyElevScreen& valley = Screen<ValleyElevScreen>();
        if (Reaches(line, 61)) valley.SetText("txtElevation", floor);
        // Nor the low point: no screen holds it.
    } else if (outlet_ && !InSet(letter, "BCDFHIJ")) {
        // The outlet of run type "A" has no valley elevations: the columns are not read.
    } else if (Reaches(line, 51)) {
        if (outlet_) Screen<ValleyElevScreen>();
        if (!floor.empty()) {
            valleyFloorSeen_ = true;
            Screen<ValleyElevScreen>().SetText("txtElevation", floor);
        }
        if (!low.empty()) Screen<ValleyElevScreen>().SetText("txtLowPoint", low);
    }
    if (Reaches(line, 71)) spillwayCode_ = Columns(line, 71, 72);
    // The last POOLDATA record of the block speaks for the table: the "N" of an earlier one
    // does not stay behind it.
    facts.PSDischargeInTable = tableDischarges_;

    static const std::pair<const char*, const char*> options[] = {{"SC", "optSingleCir"}, {"SR", "optSingleRec"},
                                                                  {"TC", "optTwoCir"},    {"TR", "optTwoRec"},
                                                                  {"HD", "optHood"}};
    for (const auto& [code, option] : options) {
        if (spillwayCode_ != code) continue;
        Screen<SpillwayTypeScreen>().Select(option);
        const std::string box = spillwayCode_[0] == 'S' ? "txtPrincipalCrest"
                                : spillwayCode_[0] == 'T' ? "txtLowStage"
                                                          : "txtElevationOfCrest";
        Screen<PSConduitScreen>().SetText(box, Field(line, 31, 40));
        return;
    }
    // The run types that write no code leave it blank where the others write "N": the table gives
    // the principal-spillway discharges, or there is no principal spillway.
    const bool noCode = !letter.empty() && InSet(letter, "BCH") && TrimView(spillwayCode_).empty();
    if (spillwayCode_ == "N" || noCode) facts.PSDischargeInTable = true;
    if (TrimView(spillwayCode_) == "N" || TrimView(spillwayCode_).empty()) {
        session_.structure.poolCodeRead = true;
        session_.structure.poolCode = Trim(spillwayCode_);
    }
    if (spillwayCode_ == "NH") {
        Screen<SpillwayTypeScreen>().Select("optNone");
        // The crest of a structure without principal spillway is the first auxiliary-spillway
        // crest; an ASCREST record of the block gives it again.
        Screen<AuxCrestScreen>().SetText("txtAux1", Field(line, 31, 40));
    }
}

void StructureReader::PsInlet(std::string_view line) {
    const bool single = spillwayCode_ == "SC" || spillwayCode_ == "SR";
    const bool two = spillwayCode_ == "TC" || spillwayCode_ == "TR";
    if (!single && !two) return;
    // The block holds the inlet record its code calls for (see PSHOOD in Dispatch).
    session_.structure.psInletRead = true;
    PSConduitScreen& c = Screen<PSConduitScreen>();
    if (two && Reaches(line, 11)) {
        const std::string unit = Field(line, 11, 20);
        c.Select(unit == "INCHES" ? "optInches" : unit == "AC-FT" ? "optAcreFeet" : "optElevation");
    }
    if (Reaches(line, 21)) c.SetText("txtEntranceLoss", Field(line, 21, 30));
    if (single) {
        if (Reaches(line, 31)) c.SetText("txtWeirLength", Trim(ColumnsFrom(line, 31)));
        return;
    }
    if (Reaches(line, 31)) c.SetText("txtWeirLength", Field(line, 31, 40));
    if (Reaches(line, 41)) c.SetText("txtHighStage", Field(line, 41, 50));
    if (Reaches(line, 51)) c.SetText("txtOrificeHeight", Field(line, 51, 60));
    if (Reaches(line, 61)) c.SetText("txtOrificeWidth", Field(line, 61, 70));
}

void StructureReader::PsHood(std::string_view line) {
    PSConduitScreen& c = Screen<PSConduitScreen>();
    const std::string pipe = Field(line, 71, 71);
    if (pipe == "B") c.Select("optBendInPipe");
    if (pipe == "S") c.Select("optStraightPipe");
    const char* boxes[] = {"txtHorizInToBen", "txtHorizBenToOut", "txtElevationOfBend", "txtElevationOfOutlet",
                           "txtWeirCoef", "txtEntranceCoefficient"};
    for (int i = 0; i < 6; ++i) {
        const int column = 11 + 10 * i;
        if (Reaches(line, column)) c.SetText(boxes[i], Field(line, column, column + 9));
    }
}

void StructureReader::PsData(std::string_view line) {
    const std::string& code = spillwayCode_;
    const bool circular = code == "SC" || code == "TC";
    const bool rectangular = code == "SR" || code == "TR";
    const bool hood = code == "HD";
    if (!circular && !rectangular && !hood) return;
    PSConduitScreen& c = Screen<PSConduitScreen>();
    if (Reaches(line, 11)) c.SetText("txtNumOfConduit", Field(line, 11, 20));
    if (!hood && Reaches(line, 21)) c.SetText("txtLengthOfConduit", Field(line, 21, 30));
    if (Reaches(line, 31))
        c.SetText(hood ? "txtDiameterOfConduitHood" : circular ? "txtDiameterOfConduit" : "txtWidth",
                  hood ? Field(line, 31, 50) : Field(line, 31, 40));
    if (rectangular && Reaches(line, 41)) c.SetText("txtHeight", Field(line, 41, 50));
    if (Reaches(line, 51)) c.SetText("txtManning", Field(line, 51, 60));
    if (Reaches(line, 61)) c.SetText("txtHGL", hood ? Trim(ColumnsFrom(line, 61)) : Field(line, 61, 70));
}

void StructureReader::ClProfile(std::string_view head) {
    Screen<ValleyElevScreen>().Select("optProfile");
    CenterlineProfileScreen& profile = Screen<CenterlineProfileScreen>();
    if (Reaches(head, 21)) profile.SetText("txtAdjust", Field(head, 21, 30));
    // The writer's head always fills the adjustment field: a title that does not follow it is
    // an empty one.
    if (Reaches(head, 30)) profile.SetText("txtTitle", Field(head, 31, 70));
    GridModel& g = profile.Table();
    int column = 1;
    bool dropped = false;
    for (std::string_view line = Next();; line = Next()) {
        if (line.empty() || KeywordView(line) == "ENDTABLE") break;
        for (int pair = 0; pair < 3; ++pair) {
            if (column > CenterlineProfileScreen::kPoints) {
                dropped = dropped || !FieldView(line, 11 + 20 * pair, 30 + 20 * pair).empty();
                continue;
            }
            g.SetText(1, column, Field(line, 11 + 20 * pair, 20 + 20 * pair));
            g.SetText(2, column, Field(line, 21 + 20 * pair, 30 + 20 * pair));
            ++column;
        }
    }
    if (dropped)
        Report("The centre-line profile of this structure has more than 99 points; the points after point 99 "
               "were not loaded.");
}

void StructureReader::Template(std::string_view line) {
    templateRead_ = true;
    EmbankTemplateScreen& t = Screen<EmbankTemplateScreen>();
    const char* boxes[] = {"txtTop", "txtUp", "txtDown", "txtWave"};
    for (int i = 0; i < 4; ++i) {
        const int column = 11 + 10 * i;
        t.SetText(boxes[i], Reaches(line, column) ? Field(line, column, column + 9) : std::string());
    }
}

void StructureReader::Staberm(std::string_view line) {
    EmbankTemplateScreen& t = Screen<EmbankTemplateScreen>();
    const std::string up = Field(line, 11, 20);
    const std::string down = Field(line, 21, 30);
    if (up.empty() && down.empty()) {
        t.Select("optNo");
        return;
    }
    const int length = static_cast<int>(line.size());
    if (length >= 31 && length < 41) {
        t.Select("optMult");
        t.SetText("txtUp2", up);
        t.SetText("txtDown2", down);
        t.SetText("txtMax", Field(line, 31, 40));
        return;
    }
    t.Select("optSingle");
    // "0" and "0" with nothing after them is the single berm whose widths were both left empty.
    if (length <= 30 && up == "0" && down == "0") return;
    if (Reaches(line, 11)) t.SetText("txtUp2", up);
    if (Reaches(line, 21)) t.SetText("txtDown2", down);
    if (Reaches(line, 41)) t.SetText("txtUp3", Field(line, 41, 50));
    if (Reaches(line, 51)) t.SetText("txtDown3", Field(line, 51, 60));
}

void StructureReader::RecordsRead() {
    records_.GoRecordEnd(Letter());
    records_.AreaInScreenUnit();
    // The embankment records are written without TEMPLATE only when its four boxes are empty:
    // read so, rather than with the screen's first values, which a store would write as a
    // record the block never held.
    if (embankmentRead_ && !templateRead_) {
        EmbankTemplateScreen& t = Screen<EmbankTemplateScreen>();
        for (const char* box : {"txtTop", "txtUp", "txtDown", "txtWave"})
            t.SetText(box, std::string());
    }
    // In the same way embankment records without CROWN are read with an empty crown.
    if ((embankmentRead_ || templateRead_) && !session_.structure.crownRead)
        Screen<EmbankTemplateScreen>().SetText("txtCrown", std::string());
    session_.structure.poolDischargeInTableRead = session_.tableFacts.PSDischargeInTable;
    // The analysis and the data format that the records read give; a reading stopped short
    // chooses them too, or the crest screen's first choices would be stored as records that
    // nobody entered.
    if (Letter() != "A" || !outlet_) {
        AuxSpillwayEndActions(session_, valleyFloorSeen_, aux_, !recordRead_);
        session_.structure.analysisCodeRead = AuxAnalysisCode(session_);
        // Chosen by a record, not by the end actions for want of one.
        session_.structure.noAnalysisRead = Screen<AuxCrestScreen>().Value("optNoAnalysis") &&
                                            (!aux_.AnalysisCode.empty() || noAnalysisLetter_);
    }
}

void StructureReader::EndActions() {
    // Entered hydrographs chosen, and none entered yet: read back as they were stored.
    if (HydrographOptionWithoutHydrograph(session_, text_, true, outlet_)) {
        Screen<HydrographTableScreen>();
        Screen<WatershedInfoScreen>().Select("optEnterHydrograph");
    }
    session_.goTo.SetCurrentScreen(31);
    HideInapplicableScreens(session_);
}

}  // namespace

void LoadStructureRecords(Session& session, const std::string& text) {
    StructureReader reader(session, text);
    reader.Opening();
    const int n = CountBlockLines(text);
    if (n >= 1)
        session.progress().SetRange(n, 0);
    else
        session.progress().SetRange(1, 1);
    const bool whole = reader.Loop();
    reader.RecordsRead();
    if (whole) reader.EndActions();
}

std::string DesignClassOf(std::string_view wsdata) {
    const int position = DesignClassPosition(wsdata);
    return position >= 0 ? kDesignClassCodes[position] : "";
}

bool TakesRowsToEndTable(std::string_view keyword) {
    keyword = WrittenKeyword(keyword);
    for (const char* k : {"STRUCTURE", "HYD", "RAINTABLE", "CLPROFILE", "ASSPRFL", "ASSURFACE", "ASMATERIAL", "ASCOORD"})
        if (keyword == k) return true;
    return false;
}

namespace {

// Where the line after the table's ENDTABLE record starts, the table's rows starting at `from`;
// the block's size when no ENDTABLE record ends the table. The rows are passed over by looking
// for "ENDTABLE" in the text, which none of them holds as a rule, rather than line by line.
std::size_t AfterEndTable(std::string_view block, std::size_t from) {
    constexpr std::string_view kEnd = "ENDTABLE";
    for (std::size_t at = block.find(kEnd, from); at != std::string_view::npos; at = block.find(kEnd, at + 1)) {
        // The line that holds it, which only blanks may begin before it in columns 1-10.
        const std::size_t lineFeed = at == from ? std::string_view::npos : block.rfind('\n', at - 1);
        const std::size_t lineStart =
            lineFeed == std::string_view::npos || lineFeed < from ? from : lineFeed + 1;
        if (at - lineStart > 2) continue;
        LineCursor line(block.substr(lineStart));
        if (KeywordView(line.Pop()) != kEnd) continue;
        return block.size() - line.Rest().size();
    }
    return block.size();
}

}  // namespace

std::string DesignClassOfBlock(std::string_view block) {
    int designClass = -1;
    std::size_t at = 0;
    while (at < block.size()) {
        LineCursor cursor(block.substr(at));
        const std::string_view line = cursor.Pop();
        at = block.size() - cursor.Rest().size();
        const std::string_view keyword = KeywordView(line);
        if (keyword == "HYD" && !ReadableHydrograph(line)) {
            break;
        } else if (TakesRowsToEndTable(keyword)) {
            at = AfterEndTable(block, at);
        } else if (keyword == "WSDATA") {
            const int position = DesignClassPosition(line);
            if (position >= 0) designClass = position;
        }
    }
    return designClass >= 0 ? kDesignClassCodes[designClass] : "";
}

}  // namespace korva
