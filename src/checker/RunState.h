// Everything one run of the checker knows: the records of the control file, the elements,
// the run options, the values that the record checks keep for the element checks at the GO
// records, and the messages. One object per run; the checks read and write it in place.
#pragma once

#include <array>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "IndexedStore.h"
#include "KeywordTable.h"
#include "MessageList.h"

namespace vetra {

inline constexpr int kMaxElements = 100;
inline constexpr int kRecordWidth = 80;
inline constexpr int kStructureTableRows = 20;
inline constexpr int kRainValues = 300;
inline constexpr int kCenterlinePoints = 99;
inline constexpr int kCrossSectionRows = 20;
inline constexpr int kInletPoints = 7;
inline constexpr int kExitSurfaceLines = 5;
inline constexpr int kGoOptionCount = 18;
// Coordinate tables are kept for materials 1 to 12 (ten materials, the topsoil fill 11 and
// the general fill 12); a table for any other material number is read into slot 0, checked
// like the others and kept for no material.
inline constexpr int kCoordMaterials = 12;

// What the counting pass over the control file measured.
struct FileCounts {
    int RecordCount = 0;
    int MaxAscoordValues = 0;
    int MaxAssurfaceRows = 0;
    int MaxAssprflValues = 0;
    int MaxHydValues = 0;
    int AscoordSlots = 2;
};

struct StructureTableRow {
    float Elevation = 0.0f;
    float SurfaceArea = 0.0f;
    float PSDischarge = 0.0f;
    float ASDischarge = 0.0f;
    float Storage = 0.0f;
};

struct RunState {
    // Records: views of the control text's lines, each of at most 80 columns (entry 0 is
    // unused); columns beyond a line's end read as blanks. A line whose keyword stands after
    // blanks is read left-justified, from a copy the state owns.
    std::vector<std::string_view> ControlRecords;
    std::vector<std::unique_ptr<std::string>> OwnedRecords;
    // Each record's element tag, the 81st column the tagging loop writes (a blank before).
    std::vector<char> RecordTags;
    std::vector<int> KeywordIndex;
    int RecordCount = 0;
    int CurrentRecord = 0;
    FileCounts Counts;

    // Elements, 1-based.
    int ElementCount = 0;
    std::array<int, kMaxElements + 1> ElementOpening{};
    std::array<int, kMaxElements + 1> ElementClosing{};
    std::array<int, kMaxElements + 1> ElementNumber{};
    std::array<int, kMaxElements + 1> ElementKind{};
    // Per element, which keywords its records from opening to closing marker hold.
    std::array<std::bitset<kKeywordCount + 1>, kMaxElements + 1> ElementKeywords{};
    // Per record, the first element whose records hold it (ELEMENTINDX), 0 for none.
    std::vector<int> ElementOfRecord;
    int ElementFirst = 0;
    int ElementLast = 0;
    char CurrentTag = '\0';

    // Tables.
    int TableType = 0;
    int TableRowCount = 0;

    // Run options (header record) and version.
    int RunOption = 0;
    bool RunOptionIn4To7 = false;
    bool RunOptionIs8 = false;
    bool RunOptionIs9 = false;
    bool RunOptionOdd = false;
    bool RunOptionIn2367 = false;
    bool RunTypeIsH = false;  // run-type letter "H" in column 71 of the header
    bool SseaVersion = false;
    bool WsdataQuestionable = false;

    // Values kept for the element checks.
    int HydCount = 0;
    int GoKeyword = 0;
    int GoRoutingItem = 0;
    std::string DesignCriteria = "     ";
    int WsdataColumn16 = 0;
    char RecordTag = ' ';
    int StructureRows = 0;
    float LowestCrest = 0.0f;
    int AscoordMaxRows = 0;
    std::array<bool, kGoOptionCount + 1> GoOptionFlags{};  // 1-based
    float RoutingStart = 0.0f;

    // Seen-in-this-element flags.
    bool SeenPSINLET = false;
    bool SeenPSDATA = false;
    bool SeenQDIRECT = false;
    bool SeenASMATERIAL = false;
    bool SeenASSPRFL = false;
    bool SeenASCOORD = false;
    bool SeenASCREST = false;
    bool SeenASEXSURF = false;
    bool SeenASEXIT = false;
    bool SeenASINSURF = false;
    bool SeenASSURFACE = false;
    bool SeenASINLET = false;
    bool SeenASDATA = false;
    bool SeenBTMWIDTH = false;
    bool SeenXSECTN = false;
    bool SeenSTORM = false;
    bool SeenGODESIGN = false;
    bool SeenHYD = false;

    MessageList Messages;

    // Watershed, rainfall and storm records.
    bool SeenWSDATA = false;
    bool LongDurationWarned = false;
    int ClimateZone = 0;
    float DrainageArea = 0.0f;  // square miles
    float PdirectOneDay = 0.0f;
    float PdirectTenDay = 0.0f;
    float PdirectStability = 0.0f;
    float PdirectFreeboard = 0.0f;
    float PdirectHundredYear = 0.0f;
    float PdirectPmp = 0.0f;
    float QdirectOneDay = 0.0f;
    float QdirectTenDay = 0.0f;
    std::array<float, kRainValues + 1> RainValues{};
    int RainValueCount = 0;
    bool HydValuePositive = false;  // a value of the HYD table read so far is above zero

    // Structure table, pool and principal spillway.
    std::array<StructureTableRow, kStructureTableRows + 1> StructureTable{};
    bool StorageColumnUsed = false;
    char PoolUnit = ' ';
    float PoolPermanent = 0.0f;
    float PoolCrest = 0.0f;
    float PoolSediment = 0.0f;
    float PoolValleyFloor = 0.0f;
    std::string PoolTypeCode = "  ";
    float PsdataLength = 0.0f;
    float PsdataDiameter = 0.0f;
    float PsdataHeight = 0.0f;
    float PsdataHydraulicGrade = 0.0f;
    char PsinletUnit = ' ';
    float PsinletWeirLength = 0.0f;
    float PsinletHighStage = 0.0f;
    float PsinletOrificeHeight = 0.0f;
    float PsinletOrificeWidth = 0.0f;
    char PshoodLetter = ' ';
    float PshoodDistance = 0.0f;

    // Embankment.
    std::array<float, kCenterlinePoints + 1> CenterlineDistance{};
    std::array<float, kCenterlinePoints + 1> CenterlineElevation{};

    // Reach.
    std::array<float, kCrossSectionRows + 1> CrossSectionElevation{};
    std::array<float, kCrossSectionRows + 1> CrossSectionDischarge{};
    std::array<float, kCrossSectionRows + 1> CrossSectionArea{};
    int CrossSectionNumber = 0;

    // Auxiliary spillway single records.
    int ProfileReference = 0;
    char RetardanceLetter = ' ';
    int TieInInteger = 0;
    float TieInStation = 0.0f;
    float InletChannelLength = 0.0f;
    float SideSlope = 0.0f;
    float ExitChannelSlope = 0.0f;
    bool AsdataTemplateForm = false;
    char CrestUnit = ' ';
    std::array<float, 6> CrestValue{};  // 1-based
    char InletSurfaceKind = ' ';
    float InletChannelRoughness = 0.0f;
    float NaturalGroundRoughness = 0.0f;
    char ExitFillLetter = ' ';
    float ExitTopsoilDepth = 0.0f;
    float ExitFixedStation = 0.0f;
    float ExitFixedElevation = 0.0f;
    float ExitChannelLength = 0.0f;

    // Auxiliary spillway profile, surface, inlet and exit-surface tables.
    float ProfileTopsoil = 0.0f;
    IndexedStore<float> ProfileStation;
    IndexedStore<float> ProfileElevation;
    int ProfilePointCount = 0;
    float SurfaceEndOfChannel = 0.0f;
    IndexedStore<float> SurfaceBegin;
    IndexedStore<float> SurfaceEnd;
    IndexedStore<float> SurfaceCurve;
    IndexedStore<float> SurfaceCover;
    IndexedStore<float> SurfaceMaintenance;
    IndexedStore<float> SurfaceRootDepth;
    int SurfaceRowCount = 0;
    std::array<float, kInletPoints + 1> InletDistance{};
    std::array<float, kInletPoints + 1> InletDepth{};
    int InletPointCount = 0;
    int InletRowCount = 0;
    bool InletTableStarted = false;
    float InletFixedStation = 0.0f;
    float InletFixedElevation = 0.0f;
    float InletCrestLength = 0.0f;
    bool InletFixedPointRead = false;
    std::array<float, kExitSurfaceLines + 1> ExitChannelSurface{};
    std::array<float, kExitSurfaceLines + 1> ExitGroundSurface{};
    char ExitSurfaceKind = ' ';
    int ExitSurfaceRow = 0;

    // Auxiliary spillway materials and coordinates.
    int TopsoilMaterial = 0;
    int GeneralFillMaterial = 0;
    IndexedStore<int> MaterialNumber;
    IndexedStore<float> PlasticityIndex;
    IndexedStore<float> RepresentativeDiameter;
    IndexedStore<float> ClayOrDetachment;
    IndexedStore<float> DryDensity;
    IndexedStore<float> HeadcutIndex;
    int AscoordSlots = 2;  // the counted value, then the row count of the last ASMATERIAL table
    int CoordMaterial = 0;
    std::array<IndexedStore<float>, kCoordMaterials + 1> CoordStation;
    std::array<IndexedStore<float>, kCoordMaterials + 1> CoordElevation;
    std::array<int, kCoordMaterials + 1> CoordPointCount{};
    float AscoordLowest = 1000000.0f;
    float AscoordHighest = -1000000.0f;
    float CoordFarStation = 0.0f;
    float CoordFarElevation = 0.0f;
    bool DirectCoordinates = false;
    bool FirstAscoordPending = true;
};

}  // namespace vetra
