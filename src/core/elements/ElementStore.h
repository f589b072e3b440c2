// The record texts and IDs of the open control file's elements, and the values that the
// record writers and readers share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "elements/ElementVisit.h"

namespace korva {

inline constexpr int kMaxElements = 100;

enum ElementKind : int {
    kNoKind = 0,
    kStructure = 1,
    kSubwatershed = 2,
    kReach = 3,
    kBifurcationPoint = 4,
};

// Kind 1-4 of an icon kind; the collapsed kinds 5-8 map back to 1-4; anything else gives 0.
int BaseKind(int iconKind);

// A table row that a store passed over although it held a value (a row is a record only with
// its first value): how the store question names it, and the record it would have been
// (without its line end).
struct LeftOutRow {
    std::string name;
    std::string record;
};

struct ElementStore {
    // Slot 0: the header record without a line end; slots 1-100: each element's record block,
    // every record ended by CR LF; "" for a free slot.
    std::array<std::string, kMaxElements + 1> ElementText;
    std::array<std::string, kMaxElements + 1> ElementID;
    // Kind of the element whose screens are open (1-4).
    int CurrentElementType = 0;
    // The element whose screens are open: its slot (0 while none is) and the serial its node
    // had when it was opened, so that its screens are never stored into another element.
    int OpenSlot = 0;
    unsigned OpenSerial = 0;
    // The run type letter when the element was opened: the data format chosen on the crest
    // screen changes it for the whole file, and a store that keeps the element as it was gives
    // it back.
    std::string OpenRunTypeLetter;
    // The rows holding a value that the last store's writer passed over, for the store
    // question; emptied before every store.
    std::vector<LeftOutRow> RowsLeftOut;
    // Records of the stored block that the last store's writer replaced by records of another
    // kind (a table the run type replaces), as they stood, for the store question; emptied before
    // every store.
    std::vector<std::string> RecordsCut;
    // What the user did on the screens of the open element, from its reading to its store.
    ElementVisit visit;
    // The reading of the open element stopped at a record it cannot take: that record and the
    // rest of the block, which no screen holds ("" when the reading went to the end).
    std::string UnreadRecords;
    // The open structure or subwatershed was read from a block that held records (a new
    // element is read from none). A store adds no record that such a block did not hold
    // unless the values it carries are given something; the readers note which records the
    // block held (StructureEditState, the rainfall and inlet template screens).
    bool ReadFromBlock = false;
    // An edit on the open element's screens marked a file that had no change as changed: what a
    // save would write of the file apart from those screens then (the network with every
    // element's ID and text, and the run type) and how often the change flag had been set
    // otherwise (ChangeFlag::Marks). No to the store question throws the edits away, and the file
    // is again without a change when neither differs.
    bool EditsAloneChanged = false;
    std::string FileBeforeEdits;
    std::uint64_t MarksBeforeEdits = 0;

    // Forgets the state before the open element's edits.
    void ForgetEditsAlone() {
        EditsAloneChanged = false;
        FileBeforeEdits.clear();
        MarksBeforeEdits = 0;
    }

    void Clear() {
        for (auto& t : ElementText) t.clear();
        for (auto& id : ElementID) id.clear();
        OpenSlot = 0;
        OpenSerial = 0;
        OpenRunTypeLetter.clear();
        RowsLeftOut.clear();
        RecordsCut.clear();
        visit.Clear();
        UnreadRecords.clear();
        ReadFromBlock = false;
        ForgetEditsAlone();
    }
};

// Whether storing the open element adds a record that its block did not hold (`held` tells
// whether it held it).
inline bool AddsRecord(const ElementStore& elements, bool held) {
    return elements.ReadFromBlock && !held;
}

// The block the open element was read from, held in `slot` until its store replaces it; "" for
// an element read from no block (one just added).
inline std::string_view BlockHeld(const ElementStore& elements, int slot) {
    if (!elements.ReadFromBlock || slot < 1 || slot > kMaxElements) return {};
    return elements.ElementText[static_cast<std::size_t>(slot)];
}

// Notes `held`, a record of the block, among the records cut where the store writes none in its
// place: a table the run type replaces.
void NoteRecordReplaced(ElementStore& elements, std::string_view held);

// Display name of an element kind 1-4; "" for any other kind.
const std::string& ElementTypeName(int kind);

// A design rainfall the rainfall screen remembers for the next element, with what it meant on
// the element it was typed for, so that the offer stands for the same depth wherever it goes.
struct RememberedRainfall {
    std::string text;      // as typed; empty when none is remembered
    bool percent = false;  // a percentage of `pmp`, the PMP rainfall beside it there
    std::string pmp;
    bool q47 = false;  // typed under run type H, where the SDH box holds the Q47 design rainfall
    bool operator==(const RememberedRainfall&) const = default;
};

// Values that end up in the WSDATA and GO records; each is shared by all elements and keeps
// its value from one element to the next until something sets or empties it.
struct JobValues {
    std::string RunTypeLetter;
    std::string RunTypeDigit;
    std::string OutputOptionLetters;
    std::string ClimateZone;
    std::string DesignClass;
    std::string RainTableId;
    std::string RainDuration;
    std::string StormTableId;
    std::string MaintenanceCode;
    // The last SDH, FBH and PMP rainfalls left on the rainfall data screen, offered to the next
    // element's rainfall screen; emptied when the control file is closed.
    RememberedRainfall LastSdhRainfall;
    RememberedRainfall LastFbhRainfall;
    std::string LastPmpRainfall;
};

// Empties the design-storm and maintenance values at the end of a structure or subwatershed
// save.
void ClearJobRecordValues(JobValues& job);

// One flag per data-entry screen: set when the screen loads (or a writer or reader first
// touches it), cleared as each screen set's unload says and when the file is closed.
struct LoadedFlags {
    bool AScrestLoaded = false;
    bool AuxCrossLoaded = false;
    bool AuxExitTmpLoaded = false;
    bool AuxInTemplateLoaded = false;
    bool AuxLengthLoaded = false;
    bool AuxSurfConditionLoaded = false;
    bool AuxSurfProfileLoaded = false;
    bool MaterialLoaded = false;
    bool TopAndGenLoaded = false;
    bool CenterlineProfileLoaded = false;
    bool EmbankTemplateLoaded = false;
    bool ValleyElevLoaded = false;
    bool StructureTableLoaded = false;
    bool RainfallLoaded = false;
    bool RainfallTableLoaded = false;
    bool StormRainfallLoaded = false;
    bool WatershedLoaded = false;
    bool HydrographTableLoaded = false;
    bool PoolDataLoaded = false;
    bool PSConduitLoaded = false;
    bool SpillwayTypeLoaded = false;
    bool OutputOptionLoaded = false;
    bool GlobalDataLoaded = false;
};

// Facts of the structure data table that several screens and the structure writer share.
struct StructureTableFacts {
    bool PSDischargeInTable = false;
    bool ASDischargeInTable = false;
    std::string PSCrestFromTable;
    std::string StorageAtPSCrest;
    std::string ASCrestFromTable;
    double TableMaxElevation = 0;
    double TableMinElevation = 0;
};

// Up to three hydrographs of the element being edited, each the text of one HYD block.
struct HydrographSlots {
    std::array<bool, 4> HydrographSlotNeeded{};
    std::array<std::string, 4> HydrographSlotName;
    std::array<std::string, 4> HydrographSlotNumber;
    std::array<std::string, 4> HydrographSlotText;
    // The number the element's block gave the HYD table a slot holds as it was read ("" for a
    // slot read from no table): the run type may number the slot otherwise (under "I" and "L"
    // its one slot is 9), but the table shown is the held one of that number.
    std::array<std::string, 4> HydrographSlotNumberRead;
    int CurrentHydrographSlot = 1;

    void ClearTexts() {
        for (int i = 1; i <= 3; ++i) {
            HydrographSlotText[static_cast<std::size_t>(i)].clear();
            HydrographSlotNumberRead[static_cast<std::size_t>(i)].clear();
        }
    }
};

// One auxiliary-spillway material: its properties as typed, the option its percent-clay or
// detachment-rate choice was stored with, and its boundary points (1-23, of which 1-21 come from
// the material screen's grid).
struct MaterialRecord {
    static constexpr int kPoints = 23;
    std::string Description;
    std::string PlasticityIndex;
    std::string DryDensity;
    std::string HeadcutIndex;
    std::string PercentClay;
    std::string DetachmentRate;
    std::string RepresentativeDiameter;
    bool PercentClaySelected = false;
    bool DetachmentRateSelected = false;
    std::array<std::string, kPoints + 1> Station;
    std::array<std::string, kPoints + 1> Elevation;

    // Empties every value in place (what `= {}` gives, without making a record to move in); a
    // member added to the record is emptied here too.
    void Clear() {
        for (std::string* text : {&Description, &PlasticityIndex, &DryDensity, &HeadcutIndex,
                                  &PercentClay, &DetachmentRate, &RepresentativeDiameter})
            text->clear();
        PercentClaySelected = false;
        DetachmentRateSelected = false;
        for (std::string& text : Station)
            text.clear();
        for (std::string& text : Elevation)
            text.clear();
    }
};

// Auxiliary-spillway materials of the structure being edited: material k (1-12) lives in slot
// MaterialOrder[k] of MaterialRecords (slots 0-12).
struct MaterialStore {
    static constexpr int kMaterials = 12;
    int MaterialCount = 1;
    std::array<int, kMaterials + 1> MaterialOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    std::array<MaterialRecord, kMaterials + 1> MaterialRecords;
    // The number each slot's material had in the block the structure was read from (a material
    // is read into the slot of its number); 0 for a slot that Add or Insert gave a new material.
    std::array<int, kMaterials + 1> ReadAs{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

    static constexpr int kMaxMaterials = 10;
    static constexpr int kPointsShown = 21;

    // Material k (1-12) in its slot; a number or slot outside the store gives slot 0, which no
    // material uses.
    MaterialRecord& Material(int k);
    const MaterialRecord& Material(int k) const;

    // The store's part of the materials screen's buttons; n is the material shown (1-10).
    // Add: one more material after the last, in an emptied slot (false at ten materials).
    bool AddMaterial();
    // Insert: a new empty material n; n and every later material move up by one (false at ten
    // materials).
    bool InsertMaterial(int n);
    // Delete: material n goes and the later ones move down by one; its slot keeps its data
    // beyond the count. Returns the material to show next (0: none is left).
    int DeleteMaterial(int n);
    // The number material k had in the block the structure was read from; 0 for one added or
    // inserted since, and for a number outside 1..MaterialCount.
    int NumberAsRead(int k) const;
    // A structure starts with no material, in the identity order, and with no values left from
    // the structure read before.
    void StartElement() {
        MaterialCount = 0;
        for (int k = 0; k <= kMaterials; ++k) {
            MaterialOrder[static_cast<std::size_t>(k)] = k;
            ReadAs[static_cast<std::size_t>(k)] = k;
        }
        for (MaterialRecord& record : MaterialRecords)
            record.Clear();
    }
};

// What belongs to the structure that is open and to no screen of it.
struct StructureEditState {
    // The block's auxiliary-spillway records that no screen holds, as the reader met them (each
    // with the rows that follow it), written back at their place in the block.
    std::string keptAuxRecords;
    // The block held records of the inlet template or of the exit template: they are written
    // back even when the screen holds nothing.
    bool inletTemplateRead = false;
    bool exitTemplateRead = false;
    // The block held a material table or a material's coordinate table: they are written back
    // even when they hold nothing.
    bool materialsRead = false;
    // The block's ASDATA records end before the analysis code (the crest screen was never
    // loaded when they were written), and the code the analysis option chosen by the reading
    // gives: while the option stays so, the records are written back without a code.
    bool analysisCodeAbsent = false;
    std::string analysisCodeRead;
    // The block's records chose no auxiliary-spillway analysis (an ASDATA record's code, or the
    // letter "Q" of its GO record): the crest screen keeps offering that choice, where its
    // layout would not, while the structure is edited.
    bool noAnalysisRead = false;
    // The block's POOLDATA record stood for no principal-spillway records: its code as read
    // ("N" or none), and whether the table then gave the principal-spillway discharges. While
    // the table's word stays so, the record is written back with the code it had.
    bool poolCodeRead = false;
    std::string poolCode;
    bool poolDischargeInTableRead = false;
    // Which of the records below the block held. The reading loads the screens of every
    // structure of the run type, whose records the writer would then write with nothing in
    // them: a block read without one of them does not gain it unless the values it carries are
    // given something (AddsRecord).
    bool poolDataRead = false;
    bool psInletRead = false;  // PSINLET or PSHOOD
    bool psDataRead = false;
    bool stormRead = false;
    bool crownRead = false;
    bool bottomWidthRead = false;
    // The minimum-diameter question of the conduit screen is asked once in a run; its answer
    // holds from then on.
    bool pipeDiameterAsked = false;
    bool PipeDiameterOverride = false;

    // Empties what belongs to one element (the question's answer stays).
    void StartElement() {
        keptAuxRecords.clear();
        inletTemplateRead = false;
        exitTemplateRead = false;
        materialsRead = false;
        analysisCodeAbsent = false;
        analysisCodeRead.clear();
        noAnalysisRead = false;
        poolCodeRead = false;
        poolCode.clear();
        poolDischargeInTableRead = false;
        poolDataRead = false;
        psInletRead = false;
        psDataRead = false;
        stormRead = false;
        crownRead = false;
        bottomWidthRead = false;
    }
};

}  // namespace korva
