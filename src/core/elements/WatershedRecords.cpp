#include "elements/WatershedRecords.h"

#include "Session.h"
#include "app/ScreenSets.h"
#include "app/ScreenTables.h"
#include "elements/DrainageAreaRecords.h"
#include "elements/HydrographRecords.h"
#include "elements/HydrologyRecords.h"
#include "elements/JobRecords.h"
#include "elements/structure/StructureRecords.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/RainfallScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "screens/watershed/StormRainfallScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

constexpr const char* kPoolData = "STRfrmPoolData";

// The design class of the job, for the subwatershed in `slot`: the one the outlet structure's
// stored block gives as the structure reader takes it, which storing the structure without an
// edit writes back. Under an outlet that is no structure, that of the nearest structure
// downstream whose block gives one, else of the first structure (by slot) whose block gives
// one, else the job's own. So it depends neither on which element was opened last nor on the
// order the elements are stored in.
std::string JobDesignClass(const Session& session, int slot) {
    const ElementTree& tree = session.network;
    // Every subwatershed of a network asks for the class of the same structure's block: the
    // class is kept with the block it was read from, and read again only for another block.
    struct Kept {
        std::string block;
        std::string designClass;
        bool read = false;
    };
    thread_local Kept kept;
    auto classOf = [&session](int s) {
        const std::string& block = session.elements.ElementText[static_cast<std::size_t>(s)];
        if (!kept.read || kept.block != block) {
            kept.designClass = DesignClassOfBlock(block);
            kept.block = block;
            kept.read = true;
        }
        return kept.designClass;
    };
    if (tree.KindOf(tree.RootIndex) == kStructure) return classOf(tree.RootIndex);
    int s = slot >= 1 && slot <= kMaxElements ? tree.Node(slot).parent : 0;
    for (int step = 0; s >= 1 && s <= kMaxElements && step <= kMaxElements;
         ++step, s = tree.Node(s).parent) {
        if (tree.KindOf(s) != kStructure) continue;
        const std::string designClass = classOf(s);
        if (!designClass.empty()) return designClass;
    }
    for (int other = 1; other <= kMaxElements; ++other) {
        if (!tree.IsLive(other) || tree.KindOf(other) != kStructure) continue;
        const std::string designClass = classOf(other);
        if (!designClass.empty()) return designClass;
    }
    return session.job.DesignClass;
}

double Number(const std::string& text) {
    return LeadingNumber(text);
}

// WSDATA, BASEFLOW, the direct values, STORM and the RAINTABLE group of a block given by rainfall.
std::string RainfallRecords(Session& session, WatershedInfoScreen& info, const std::string& position) {
    ScreenStore& screens = session.screens;
    const JobValues& job = session.job;
    const std::string& letter = job.RunTypeLetter;
    WatershedDataScreen& data = screens.Get<WatershedDataScreen>();

    WsDataValues v;
    v.climateZone = job.ClimateZone;
    // The job's class: no screen of the subwatershed shows one of its own.
    v.designClass = JobDesignClass(session, session.network.CurrIndex);
    v.watershedId = info.Text("txtWatershedId");
    v.position = position;
    WatershedInfoScreen::RecordArea area = info.AreaOfRecord();
    v.unit = std::move(area.unit);
    v.curve = data.Text("txtCurve");
    v.area = std::move(area.area);
    v.timeOfConcentration = data.Text("txtTimeOfCon");
    v.length = data.Text("txtWSLength");
    v.slope = data.Text("txtWSSlope");
    v.quickReturn = data.Text("txtQuickRet");
    WsDataForm form = letter == "I"   ? WsDataForm::W1
                      : letter == "H" ? (data.Value("optTime") ? WsDataForm::W3 : WsDataForm::W4)
                                      : WsDataForm::W2;
    // Only run type H offers the length and slope, whose slope no other form carries; and H
    // offers no quick return flow.
    std::string block = WsDataRecord(form, v);
    if (!data.Text("txtBaseFlow").empty()) block += BaseFlowRecord(data.Text("txtBaseFlow"));

    if (letter == "A") {
        RainfallScreen& rain = screens.Get<RainfallScreen>();
        if (rain.Value("optRainfall")) {
            PDirectValues p;
            p.climatic = data.Text("txtClimatic");
            p.oneDay = rain.Text("txtOneDay");
            p.tenDay = rain.Text("txtTenDay");
            p.hundred = rain.Text("txtHundred");
            // Run type A offers no design rainfalls.
            if (rain.WritesDirect(PDirectForm::P1, p)) block += PDirectRecord(PDirectForm::P1, p);
        } else if (rain.Value("optRunoff")) {
            if (rain.WritesRunoff())
                block += QDirectRecord(rain.Text("txtOneDay"), rain.Text("txtTenDay"));
        }
    } else if (letter == "B" || letter == "C" || letter == "F" || letter == "H") {
        RainfallScreen& rain = screens.Get<RainfallScreen>();
        PDirectValues p;
        p.climatic = data.Text("txtClimatic");
        p.oneDay = rain.Text("txtOneDay");
        p.tenDay = rain.Text("txtTenDay");
        p.hundred = rain.Text("txtHundred");
        double d1 = Number(rain.Text("txtSDH"));
        double d2 = Number(rain.Text("txtFBH"));
        double q47 = Number(rain.Text("txtFBHQ47"));
        const bool percentages = !rain.Value("optInches");
        if (percentages) {
            p.pmp = RoundToDecimals(Number(rain.Text("txtPMP")), 2);
            // Percentages become inches with the PMP rainfall (without one, zero inches, which
            // the checker reports). The secondary Q47 design rainfall is in inches whatever the
            // unit of the others.
            const double pmp = Number(p.pmp);
            d1 *= pmp * 0.01;
            d2 *= pmp * 0.01;
        }
        if (letter == "H") {
            d2 = d1;
            d1 = q47;
        }
        p.first = DesignRainfallText(d1);
        p.second = DesignRainfallText(d2);
        // The boxes the design rainfalls come from, for whether the record carries an entry.
        PDirectValues typed = p;
        typed.first = rain.Text(letter == "H" ? "txtFBHQ47" : "txtSDH");
        typed.second = rain.Text(letter == "H" ? "txtSDH" : "txtFBH");
        typed.pmp = rain.Text("txtPMP");
        auto direct = [&](PDirectForm f) {
            // The one-day and ten-day rainfalls of a principal-spillway tab the run type does not
            // offer, and the climatic index beside runoff, are not written.
            if (rain.WritesDirect(f, typed)) block += PDirectRecord(f, p);
        };
        if (rain.Value("optRainfall")) {
            direct(percentages                                    ? PDirectForm::P2
                   : rain.TabShown(RainfallScreen::kPrincipalTab) ? PDirectForm::P3
                                                                  : PDirectForm::P4);
        } else if (rain.Value("optRunoff")) {
            direct(percentages ? PDirectForm::P5 : PDirectForm::P6);
            if (InSet(job.RunTypeDigit, "1357") && rain.WritesRunoff())
                block += QDirectRecord(rain.Text("txtOneDay"), rain.Text("txtTenDay"));
        }
    } else if (letter == "I") {
        if (!data.Text("txtClimatic").empty()) {
            PDirectValues p;
            p.climatic = data.Text("txtClimatic");
            // Run type I carries the climatic index alone: its storm is on the storm screen.
            block += PDirectRecord(PDirectForm::P7, p);
        }
        block += StormRecord(screens.Get<StormRainfallScreen>().Text("txtDuration"),
                             data.Text("txtBaseFlow"));
    }

    const LoadedFlags& flags = session.flags;
    const bool raintableChosen =
        (flags.RainfallLoaded && InSet(letter, "ABCDEH") &&
         screens.Get<RainfallScreen>().Value("optEnterRainfall")) ||
        (flags.StormRainfallLoaded && screens.Get<StormRainfallScreen>().Value("optEnterRainfall"));
    if (raintableChosen && flags.RainfallTableLoaded) {
        RainfallTableScreen& table = screens.Get<RainfallTableScreen>();
        AppendRainTableRecords(block, table.Text("txtID"), table.Text("txtDuration"),
                               table.Text("txtTitle"), table.Grid("grdTable"));
        NoteRainTableRowsLeftOut(table.Grid("grdTable"), false, session.elements.RowsLeftOut);
    }
    return block;
}

std::string GoRecord(Session& session, WatershedInfoScreen& info) {
    JobValues& job = session.job;
    const std::string& letter = job.RunTypeLetter;
    const std::string elevation = StartingElevation(session);
    if (GoRecordIsDesign(letter)) {
        if (InSet(job.RunTypeDigit, "1357")) {
            return letter == "H" ? GoDesignD2(job.OutputOptionLetters, job.RainTableId,
                                              job.RainDuration, elevation)
                                 : GoDesignD1(job.OutputOptionLetters, job.RainTableId,
                                              job.RainDuration, elevation);
        }
        return GoDesignD3(job.OutputOptionLetters, job.RainTableId, job.RainDuration, elevation);
    }
    if (InSet(letter, "FGIJ")) {
        if (info.Value("optEnterRainfall")) {
            const std::string& amount =
                session.screens.Get<StormRainfallScreen>().Text("txtAmount");
            return GoStormS1(job.OutputOptionLetters, job.StormTableId, amount, job.MaintenanceCode,
                             elevation);
        }
        return GoHydH3(job.OutputOptionLetters, job.RainTableId, job.RainDuration, elevation);
    }
    job.OutputOptionLetters = "NL";
    return GoHydH3(job.OutputOptionLetters, job.RainTableId, job.RainDuration, elevation);
}

}  // namespace

std::string StartingElevation(Session& session) {
    ScreenModel* pool = session.screens.Get(kPoolData);
    return pool ? pool->Text("txtElevation") : std::string();
}

void SetStartingElevation(Session& session, const std::string& elevation) {
    // Without the blanks before it: every GO record writes the elevation from column 61 on,
    // and the storm record reads it back trimmed.
    if (ScreenModel* pool = session.screens.Get(kPoolData))
        pool->SetText("txtElevation", TrimLeft(elevation));
}

void BuildWatershedRecords(Session& session, int slot) {
    ScreenStore& screens = session.screens;
    // The slot on the hydrograph screen keeps its edits whichever way the element is left.
    if (auto* table =
            static_cast<HydrographTableScreen*>(screens.Find(HydrographTableScreen::kFormName)))
        table->StoreShownSlot();

    WatershedInfoScreen& info = screens.Get<WatershedInfoScreen>();
    TakeOfferedDataOption(session);
    // The block written takes about the room of the one it replaces.
    std::string block;
    if (slot >= 1 && slot <= kMaxElements)
        block.reserve(session.elements.ElementText[static_cast<std::size_t>(slot)].size() + 64);
    InfoCommentRecords(session, block);
    SetAreallyCorrectedZone(session);
    const bool outlet = session.network.CurrIndex == session.network.RootIndex;
    const std::string position = outlet ? " " : "1";
    if (info.Value("optEnterRainfall")) {
        block += RainfallRecords(session, info, position);
    } else {
        WsDataValues v;
        v.watershedId = info.Text("txtWatershedId");
        v.position = position;
        v.squareMiles = info.CurrentDrainageArea();
        // Entered hydrographs: the record carries no curve number, timing or quick return flow.
        block += WsDataRecord(WsDataForm::W5, v);
        block += TakeNeededHydrographs(session.hydrographs);
    }
    if (outlet) block += GraphicsRecord();
    block += GoRecord(session, info);

    if (slot >= 1 && slot <= kMaxElements) {
        session.elements.ElementText[static_cast<std::size_t>(slot)] = std::move(block);
        session.elements.ElementID[static_cast<std::size_t>(slot)] =
            TrimRight(info.Text("txtWatershedId"));
    }
    UnloadWatershedForms(session);
    // One element's hydrographs never reach another.
    ResetHydrographSlots(session.hydrographs);
}

namespace {

class WatershedReader {
  public:
    WatershedReader(Session& session, const std::string& text)
        : session_(session), cursor_(text), records_(session, [this] { return Next(); }, "subwatershed") {}

    void Rainfall();
    // False when a HYD record stopped the reading.
    bool Hydrographs();

  private:
    std::string_view Next() {
        std::string_view line = cursor_.Pop();
        if (!first_) session_.progress().Step();
        first_ = false;
        return line;
    }
    bool HydrographRecords();
    void WsData(std::string_view line);
    void PDirect(std::string_view line);
    void GoDesign(std::string_view line);
    void GoStorm(std::string_view line);
    void GoHyd(std::string_view line);
    bool Hyd(std::string_view line);

    template <class T>
    T& Screen() {
        return session_.screens.Get<T>();
    }
    const std::string& Letter() const { return session_.job.RunTypeLetter; }

    Session& session_;
    LineCursor cursor_;
    bool first_ = true;
    DrainageAreaReader records_;
};

void WatershedReader::WsData(std::string_view line) {
    WatershedInfoScreen& info = Screen<WatershedInfoScreen>();
    info.Select("optComputeAC");
    WatershedDataScreen& data = Screen<WatershedDataScreen>();
    const std::string zone = Field(line, 11, 11);
    if (const int index = ClimateZoneIndex(zone); index >= 0) {
        data.SetListIndex("cmbClimateZone", index);
        session_.job.ClimateZone = zone;
    } else if (zone == "4" || zone == "5") {
        info.Select("optEnterAC");
        session_.job.ClimateZone = zone;
    } else {
        // No zone the list offers (a blank column among them): the element keeps its own,
        // whatever the element before it had.
        data.SetListIndex("cmbClimateZone", -1);
        session_.job.ClimateZone = zone;
    }
    records_.WsDataFields(line);
}

void WatershedReader::PDirect(std::string_view line) {
    RainfallScreen& rain = Screen<RainfallScreen>();
    rain.directRead = true;
    const std::string climatic = Field(line, 11, 20);
    if (!climatic.empty()) Screen<WatershedDataScreen>().ReadClimaticIndex(climatic);
    const bool h = Letter() == "H";
    // The runoff option under a run type whose digit writes no QDIRECT record is known by the
    // shape of the PDIRECT record alone; read as rainfall it would come back as another form.
    if (InSet(Letter(), "BCFH") && IsRunoffPDirect(line, h)) {
        rain.Select("optRunoff");
    } else {
        if (Reaches(line, 21)) rain.SetText("txtOneDay", Field(line, 21, 30));
        if (Reaches(line, 31)) rain.SetText("txtTenDay", Field(line, 31, 40));
    }
    // The PMP rainfall after the design rainfalls shows them as percentages of it. Under "H"
    // columns 41-50 hold the secondary Q47 design rainfall, never a percentage.
    const bool pmpGiven = Reaches(line, 71);
    const std::string pmp = pmpGiven ? PmpRainfallField(line) : std::string();
    const double scale = PmpScale(LeadingNumber(pmp));
    const std::string_view first = FieldView(line, 41, 50);
    const std::string_view second = FieldView(line, 51, 60);
    const bool percentages =
        pmpGiven && RainfallsShownAsPercentages(scale, {h ? std::string_view() : first, second});
    // Inches beside a PMP rainfall of 0 are shown as the inches they are, as a record without
    // a PMP rainfall is: as percentages of it they would be stored as 0 inches.
    if (Reaches(line, 41) && (!first.empty() || (pmpGiven && !percentages))) {
        rain.Select("optInches");
        rain.SetText(h ? "txtFBHQ47" : "txtSDH", std::string(first));
        rain.SetText(h ? "txtSDH" : "txtFBH", std::string(second));
    }
    if (Reaches(line, 61)) rain.SetText("txtHundred", Field(line, 61, 70));
    if (percentages) {
        rain.Select("optPercentages");
        rain.SetText("txtPMP", pmp);
        // Percentages of a PMP rainfall of 0 (rainfalls of 0) are shown as they stand.
        if (!h) rain.SetText("txtSDH", PercentAtPmpScale(first, scale, 2));
        rain.SetText(h ? "txtSDH" : "txtFBH", PercentAtPmpScale(second, scale, 2));
    }
}

void WatershedReader::GoDesign(std::string_view line) {
    JobValues& job = session_.job;
    if (Reaches(line, 21)) {
        RainfallScreen& rain = Screen<RainfallScreen>();
        job.RainTableId = Field(line, 21, 30);
        const int index = DistributionCodeIndex(job.RainTableId);
        if (index >= 0) rain.SetListIndex("cmbStandard", index);
        const bool tableLoaded =
            session_.flags.RainfallTableLoaded || session_.flags.StormRainfallLoaded;
        if (index >= 1 || !tableLoaded) rain.Select("optStandard");
        records_.goStandard = index >= 1;
        rain.blankStormRead = GivesNoDesignStorm(line);
    }
    if (Reaches(line, 31)) {
        job.RainDuration = Field(line, 31, 40);
        Screen<RainfallScreen>().SetText("txtDuration", job.RainDuration);
        // The raintable takes it when the reading ends; a GO record without a duration leaves
        // the duration that the raintable gave.
        records_.goDuration = !job.RainDuration.empty();
    }
    if (Reaches(line, 61)) SetStartingElevation(session_, ColumnsFrom(line, 61));
}

void WatershedReader::GoStorm(std::string_view line) {
    if (Reaches(line, 21)) {
        StormRainfallScreen& storm = Screen<StormRainfallScreen>();
        session_.job.StormTableId = Field(line, 21, 30);
        const int index = DistributionCodeIndex(session_.job.StormTableId);
        if (index >= 0) storm.SetListIndex("cmbStandard", index);
    }
    if (Reaches(line, 31)) Screen<StormRainfallScreen>().SetText("txtAmount", Field(line, 31, 40));
    if (Reaches(line, 61)) SetStartingElevation(session_, Field(line, 61, 70));
}

void WatershedReader::GoHyd(std::string_view line) {
    JobValues& job = session_.job;
    if (Reaches(line, 21)) job.RainTableId = Field(line, 21, 30);
    if (Reaches(line, 31)) job.RainDuration = Field(line, 31, 40);
    if (Reaches(line, 61)) SetStartingElevation(session_, ColumnsFrom(line, 61));
}

void WatershedReader::Rainfall() {
    Screen<WatershedInfoScreen>().Select("optEnterRainfall");
    for (std::string_view line = Next(); !line.empty(); line = Next()) {
        const std::string_view keyword = KeywordView(line);
        if (records_.ReadShared(keyword, line)) continue;
        if (keyword == "WSDATA") {
            WsData(line);
        } else if (keyword == "PDIRECT") {
            PDirect(line);
        } else if (keyword == "RAINTABLE") {
            records_.RainTable(line, InSet(Letter(), "ABCDEH"));
        } else if (keyword == "GO,DESIGN") {
            GoDesign(line);
        } else if (keyword == "GO,STORM") {
            GoStorm(line);
        } else if (keyword == "GO,HYD") {
            // The writer puts the design storm of this record into the GO,DESIGN record, in the
            // same columns, under the run types that have one: it is read as that reads back.
            if (GoRecordIsDesign(Letter()))
                GoDesign(line);
            else
                GoHyd(line);
        }
    }
    records_.GoRecordEnd(Letter());
}

bool WatershedReader::Hyd(std::string_view line) {
    Screen<HydrographTableScreen>();
    WatershedInfoScreen& info = Screen<WatershedInfoScreen>();
    info.Select("optEnterHydrograph");
    const std::string number = Field(line, 11, 20);
    int slot = 0;
    std::string name;
    if (number == "1") {
        slot = 1;
        name = "Principal Spillway";
    } else if (number == "3" || number == "A") {
        slot = 2;
        name = "Stability Design";
    } else if (number == "5" || number == "F") {
        slot = 3;
        name = "Freeboard";
    } else if (number == "9" || number == "S") {
        slot = 1;
        name = Letter() == "L" ? "Aux. Spillway" : "Storm";
        if (info.Text("txtDrainage").empty() && Reaches(line, 21)) records_.SquareMilesArea(Field(line, 21, 30));
    }
    if (!Reaches(line, 11) || slot == 0) {
        session_.messages().Show(kApplicationTitle, "Invalid hydrograph in Load Watershed Data.",
                                 MessageIcon::None, MessageButtons::Ok);
        // This record and the rest of the block stay unread: the store asks before any of
        // them goes.
        session_.elements.UnreadRecords = std::string(line) + std::string(LineEnd) + std::string(cursor_.Rest());
        return false;
    }
    HydrographSlots& slots = session_.hydrographs;
    const std::size_t s = static_cast<std::size_t>(slot);
    slots.HydrographSlotNeeded[s] = true;
    slots.HydrographSlotName[s] = name;
    slots.HydrographSlotNumber[s] = number;
    slots.HydrographSlotNumberRead[s] = number;
    std::string& block = slots.HydrographSlotText[s];
    block.assign(line);
    block += LineEnd;
    const int valueLines = records_.HydrographLines(number, block);
    // The first line after the HYD record holds the time increment.
    if (valueLines - 1 > HydrographTableScreen::kRows / 5)
        records_.Report(
            "The hydrograph numbered " + number +
            " of this subwatershed has more than 5000 discharges; the hydrograph table holds "
            "the first 5000.");
    return true;
}

bool WatershedReader::Hydrographs() {
    const bool whole = HydrographRecords();
    records_.AreaInScreenUnit();
    return whole;
}

bool WatershedReader::HydrographRecords() {
    for (std::string_view line = Next(); !line.empty(); line = Next()) {
        const std::string_view keyword = KeywordView(line);
        if (keyword == "WSDATA") {
            WatershedInfoScreen& info = Screen<WatershedInfoScreen>();
            info.Select("optEnterRainfall");
            if (Reaches(line, 14)) info.SetText("txtWatershedId", Columns(line, 14, 15));
            // The record's own square miles, so that storing without a change writes them
            // again: its ten columns, without the blanks after them, which is how the record
            // holds them (nothing beyond column 40 belongs to this form). A record that ends
            // before them gives none, as blank columns do: the writer ends it there for an
            // area left empty. The form carries no unit: the area is shown in the screen's.
            records_.SquareMilesArea(TrimRight(Columns(line, 31, 40)));
        } else if (IsCommentKeyword(keyword)) {
            records_.Comment(line);
        } else if (keyword == "HYD") {
            if (!Hyd(line)) return false;
        } else if (keyword == "GO,HYD") {
            GoHyd(line);
        } else if (keyword == "GO,DESIGN") {
            // The design storm and the starting elevation, which the writer puts there again;
            // the rainfall screens play no part in an element given by hydrographs.
            GoHyd(line);
        }
    }
    return true;
}

}  // namespace

void LoadWatershedRecords(Session& session, const std::string& text) {
    // One pass counts the lines for the gauge and finds whether a HYD record gives the element.
    int n = 0;
    bool hydrographs = false;
    bool zoneGiven = false;
    {
        LineCursor scan(text);
        for (std::string_view line = scan.Pop(); !line.empty(); line = scan.Pop()) {
            ++n;
            const std::string_view keyword = KeywordView(line);
            if (!hydrographs && keyword == "HYD") hydrographs = true;
            if (!zoneGiven && keyword == "WSDATA") zoneGiven = true;
        }
        // A block that holds no WSDATA record gives no climate zone, and takes none from the
        // element read before it: what it is stored with must not depend on which that was.
        if (n >= 1 && !zoneGiven && scan.AtEnd()) session.job.ClimateZone.clear();
    }
    // An element read from no block (one just added) takes the zone the file's elements hold.
    if (n == 0) {
        const std::string zone = ClimateZoneOfTheFile(session);
        if (!zone.empty()) session.job.ClimateZone = zone;
    }
    if (n >= 1) {
        session.progress().SetRange(n, 0);
    } else {
        session.progress().SetRange(1, 1);
    }
    // Hydrographs of the element read before never reach this one.
    ResetHydrographSlots(session.hydrographs);
    session.elements.UnreadRecords.clear();
    session.elements.ReadFromBlock = n >= 1;
    if (!text.empty()) {
        // Entered hydrographs chosen, and none entered yet: read back as they were stored.
        const bool noneYet =
            !hydrographs && HydrographOptionWithoutHydrograph(session, text, false, false);
        WatershedReader reader(session, text);
        if (hydrographs) {
            if (!reader.Hydrographs()) return;
        } else if (noneYet) {
            reader.Hydrographs();
            session.screens.Get<HydrographTableScreen>();
            session.screens.Get<WatershedInfoScreen>().Select("optEnterHydrograph");
        } else {
            reader.Rainfall();
        }
    }
    session.goTo.SetCurrentScreen(31);
    HideInapplicableScreens(session);
}

}  // namespace korva
