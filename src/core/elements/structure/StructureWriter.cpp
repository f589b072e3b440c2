#include <algorithm>
#include <cmath>
#include <optional>

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "app/ScreenSets.h"
#include "elements/DrainageAreaRecords.h"
#include "elements/HydrographRecords.h"
#include "elements/HydrologyRecords.h"
#include "elements/JobRecords.h"
#include "elements/structure/AuxMaterialRecords.h"
#include "elements/structure/AuxSpillwayRecords.h"
#include "elements/structure/AuxSurfaceRecords.h"
#include "elements/structure/StructureRecordGroups.h"
#include "elements/structure/StructureRecords.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/auxspillway/AuxCrossScreen.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/auxspillway/AuxSurfProfileScreen.h"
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
#include "text/RecordText.h"

namespace korva {

namespace {

const std::string kBlank10(10, ' ');

std::string LJ(const std::string& text, std::size_t n = 10) { return LeftJustify(text, n); }
double Lead(const std::string& text) { return LeadingNumber(text); }

template <class T>
T& Screen(Session& session) {
    return session.screens.Get<T>();
}

std::string End(std::string record) {
    record += LineEnd;
    return record;
}

// The screen when it is loaded. The zero-storage table reads the auxiliary-spillway surface and
// cross section without loading their screens: a screen never opened holds its start values
// (the entered profile chosen, every box and cell empty), and loading it would add that
// screen's empty records to the block.
const ScreenModel* LoadedScreen(const Session& session, const char* form) { return session.screens.Find(form); }

// The highest elevation of the auxiliary spillway's surface (0 at least): of the material
// boundaries when the existing surface is chosen, of the entered profile when it is. A profile
// or material coordinates that the block does not hold (the template format hides the profile
// outside run type "L", the analysis the coordinates) give none: their elevations would shape a
// table that no record of the block explains, and change when the block is read again.
double HighestSurfaceElevation(Session& session) {
    const ScreenModel* profile = LoadedScreen(session, AuxSurfProfileScreen::kFormName);
    double top = 0;
    if (profile && profile->Value("optExist") && MaterialCoordinatesWritten(session)) {
        const MaterialStore& store = session.materials;
        for (int k = 1; k <= store.MaterialCount && k <= MaterialStore::kMaxMaterials; ++k) {
            const MaterialRecord& m = store.Material(k);
            for (int p = 1; p <= MaterialStore::kPointsShown; ++p) {
                const std::string& elevation = m.Elevation[static_cast<std::size_t>(p)];
                if (!elevation.empty()) top = std::max(top, Lead(elevation));
            }
        }
    }
    if (!profile || profile->Value("optEnter")) {
        top = 0;
        const GridModel* g = SurfaceProfileWritten(session) ? profile->FindGrid("grdTable") : nullptr;
        for (int c = 1; g && c < g->Cols(); ++c)
            if (!g->Text(2, c).empty()) top = std::max(top, Lead(g->Text(2, c)));
    }
    return top;
}

// The head allowance above the surface: 1.5 ((q / (b + z))^2 / 32.2)^0.33333333 + 5 feet from the
// bottom width b and the side slope z of the cross section; no discharge reaches this table, so
// q is 0 and the allowance is 5 feet, or 0 when b + z is 0. `bottom`, when given, is the width
// to take instead of the screen's; a side slope that no record of the block carries (ASDATA)
// counts as 0.
double HeadAllowance(const Session& session, std::optional<double> bottom = std::nullopt, bool sideCarried = true) {
    const ScreenModel* cross = LoadedScreen(session, AuxCrossScreen::kFormName);
    const double b = bottom ? *bottom : cross ? Lead(cross->Text("txtBottom")) : 0;
    const double z = cross && sideCarried ? Lead(cross->Text("txtSide")) : 0;
    if (b + z == 0) return 0;
    const double q = 0;
    return 1.5 * std::pow(std::pow(q / (b + z), 2) / 32.2, 0.33333333) + 5;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Comments and the structure table.

void CommentGroup(Session& session, StructureSave& save) {
    InfoCommentRecords(session, save.block);
}

std::string ZeroStorageTable(double valleyFloor, double top, double allowance, std::string* firstElevation) {
    const double rows[] = {(top + valleyFloor) / 2, top, top + allowance / 2, top + allowance};
    const char* storages[] = {"0", "0.01", "0.02", "0.03"};
    std::string out = End("STRUCTURE FALSE     ZERO STOREAGE");
    for (int i = 0; i < 4; ++i) {
        const std::string elevation = LJ(NumberText(rows[i]));
        if (i == 0 && firstElevation) *firstElevation = Trim(elevation);
        out += End(std::string(20, ' ') + elevation + std::string(30, ' ') + storages[i]);
    }
    return out + End("ENDTABLE");
}

namespace {

// Whether the valley step empties the valley floor: without an auxiliary-spillway analysis (a
// letter other than "L", a digit other than "8") the floor does not apply.
bool ValleyFloorEmptied(Session& session) {
    const JobValues& job = session.job;
    return session.flags.ValleyElevLoaded && job.RunTypeLetter != "L" && job.RunTypeDigit != "8" &&
           Screen<AuxCrestScreen>(session).Value("optNoAnalysis");
}

}  // namespace

void StructureTableGroup(Session& session, StructureSave& save) {
    auto* table = static_cast<StructureTableScreen*>(session.screens.Find(StructureTableScreen::kFormName));
    const bool entered = session.job.RunTypeLetter != "L" && session.flags.StructureTableLoaded && table &&
                         !table->HoldsZeroStorageTable();
    if (entered) {
        const GridModel& g = table->Table();
        const bool six = g.Cols() >= 6;
        save.block += End("STRUCTURE " + LJ(table->Text("txtStructureID")) + table->Text("txtTitle"));
        for (int r : table->RowsWritten()) {
            if (!g.Text(r, 3).empty()) save.TablePSDischargeWritten = true;
            // Padded into the block itself: a table has many rows.
            std::string& b = save.block;
            b.append(20, ' ');
            AppendJustified(b, g.Text(r, 1), 10);
            AppendJustified(b, g.Text(r, 2), 10);
            AppendJustified(b, g.Text(r, 3), 10);
            AppendJustified(b, six ? std::string_view(g.Text(r, 5)) : std::string_view(), 10);
            AppendJustified(b, g.Text(r, 4), 10);
            b += LineEnd;
        }
        save.block += End("ENDTABLE");
        return;
    }
    // Run type L has no structure table of its own: a table the block held goes only after the
    // store question names it.
    if (table && session.flags.StructureTableLoaded && !table->HoldsZeroStorageTable()) {
        LineCursor lines(save.held);
        bool inTable = false;
        for (std::string_view line = lines.Pop(); !line.empty(); line = lines.Pop()) {
            const std::string_view keyword = KeywordView(line);
            if (keyword == "STRUCTURE") inTable = FieldView(line, 21, 70) != "ZERO STOREAGE";
            if (keyword == "ENDTABLE") inTable = false;
            if (inTable) NoteRecordReplaced(session.elements, line);
        }
    }
    // The zero-storage table: from the valley floor, the highest auxiliary-spillway surface
    // elevation and the head allowance of the auxiliary-spillway cross section. The floor is
    // taken as the valley step leaves it, so that the table written now is the one the stored
    // block gives again when it is opened and stored once more. A structure without an
    // auxiliary spillway takes nothing from those screens: no record of its block carries
    // what they hold.
    const double top = save.auxSpillway ? HighestSurfaceElevation(session) : 0.0;
    const double allowance = save.auxSpillway ? HeadAllowance(session) : 0.0;
    const double floor =
        ValleyFloorEmptied(session) ? 0.0 : Lead(Screen<ValleyElevScreen>(session).Text("txtElevation"));
    std::string first;
    const std::string zeroStorage = ZeroStorageTable(floor, top, allowance, &first);
    save.zeroStorage = StructureSave::ZeroStorage{save.block.size(), zeroStorage.size(), floor, top, allowance};
    save.block += zeroStorage;
    session.tableFacts.PSCrestFromTable = first;
    session.tableFacts.StorageAtPSCrest = first;
}

// ---------------------------------------------------------------------------------------------
// The drainage area.

namespace {

const std::string kNone;

// The watershed data screen when it was loaded, else null: one never loaded holds its start-up
// values (time of concentration selected, every box empty), which its records are written
// with, and it is not loaded for them.
WatershedDataScreen* DataScreenIfLoaded(Session& session) {
    return session.flags.WatershedLoaded ? &Screen<WatershedDataScreen>(session) : nullptr;
}

// `hydrographsWritten`: the block holds HYD blocks before this record.
std::string WsDataRecord(Session& session, const StructureSave& save, WatershedInfoScreen& info,
                         bool hydrographsWritten) {
    JobValues& job = session.job;
    WsDataValues head;
    head.watershedId = info.Text("txtWatershedId");
    head.position = save.outlet ? " " : "2";
    const WatershedInfoScreen::RecordArea recordArea = info.AreaOfRecord();
    head.unit = recordArea.unit;
    const std::string zone = job.ClimateZone.empty() ? std::string(" ") : job.ClimateZone.substr(0, 1);
    std::string r = WsDataHead(zone + LJ(job.DesignClass, 2), head);
    const std::string& area = recordArea.area;
    // A data screen never loaded writes its start-up values: read back, the record loads the
    // screen with those very values, so the next save writes the same record again.
    WatershedDataScreen* data = DataScreenIfLoaded(session);
    const std::string& curve = data ? data->Text("txtCurve") : kNone;
    const std::string* time = data ? &data->Text("txtTimeOfCon") : &kNone;
    const std::string& quickReturn = data ? data->Text("txtQuickRet") : kNone;
    if (data && !data->Value("optTime")) {
        const std::string& slope = data->Text("txtWSSlope");
        if (!slope.empty()) return End(r + LJ(curve) + LJ(area) + LJ(data->Text("txtWSLength")) + slope);
        // Without a slope the length reads back as a time of concentration: it is written as the
        // time form writes one, so that the record comes back as it was stored.
        time = &data->Text("txtWSLength");
    }
    const std::string& tc = *time;
    if (!save.outlet) return End(r + LJ(curve) + LJ(area) + tc);
    GlobalDataScreen& global = Screen<GlobalDataScreen>(session);
    if (global.Value("boxPSGX14") || global.Value("boxPS")) {
        // Both options write this form, and under a design run type so is the GO record the
        // same: entered hydrographs chosen, none yet, and nothing after the drainage area, the
        // record ends with the area as in the hydrograph form, which alone tells the option
        // when the block is read again. The fields are the same.
        const bool storm = InSet(job.RunTypeLetter, "FGIJ") && !job.RunTypeLetter.empty();
        if (info.Value("optEnterHydrograph") && !hydrographsWritten && !storm && TrimView(curve).empty() &&
            TrimView(tc).empty() && TrimView(quickReturn).empty())
            return End(r + kBlank10 + LJ(area));
        return End(r + LJ(curve) + LJ(area) + LJ(tc) + kBlank10 + LJ(quickReturn));
    }
    if (info.Value("optEnterRainfall")) return End(r + LJ(curve) + LJ(area) + LJ(tc));
    return End(r + kBlank10 + LJ(area));
}

}  // namespace

bool HoldsHydrographsNoneYet(Session& session) {
    StructureSave save;
    save.outlet = session.network.CurrIndex == session.network.RootIndex;
    WatershedInfoScreen& info = Screen<WatershedInfoScreen>(session);
    std::string block = WsDataRecord(session, save, info, false);
    // Under a single-storm run type entered hydrographs have a GO,HYD record.
    if (!GoRecordIsDesign(session.job.RunTypeLetter)) block += "GO,HYD\r\n";
    return HydrographOptionWithoutHydrograph(session, block, true, save.outlet);
}

namespace {

void DirectRecords(Session& session, StructureSave& save) {
    const JobValues& job = session.job;
    const std::string& letter = job.RunTypeLetter;
    const std::string& digit = job.RunTypeDigit;
    WatershedDataScreen* data = DataScreenIfLoaded(session);
    const std::string& climatic = data ? data->Text("txtClimatic") : kNone;
    if (!session.flags.RainfallLoaded) {
        // A single-storm structure has no rainfall screen; its climatic index still has its
        // record.
        if (InSet(letter, "FGIJ") && !letter.empty() && !climatic.empty()) {
            PDirectValues p;
            p.climatic = climatic;
            save.block += PDirectRecord(PDirectForm::P7, p);
        }
        return;
    }
    RainfallScreen& rain = Screen<RainfallScreen>(session);
    const bool h = letter == "H";
    const bool percentages = !rain.Value("optInches");
    double s = Lead(rain.Text("txtSDH"));
    double f = Lead(rain.Text(h ? "txtFBHQ47" : "txtFBH"));
    const std::string pmpText = RoundToDecimals(Lead(rain.Text("txtPMP")), 2);
    if (!h && percentages) {
        // Percentages become inches with the PMP rainfall (without one, zero inches, which the
        // checker reports).
        const double p = Lead(pmpText);
        s *= p * 0.01;
        f *= p * 0.01;
    }
    PDirectValues p;
    p.pmp = pmpText;
    // The boxes the fields come from (the design rainfalls as typed), for whether the record
    // carries an entry: a block read without PDIRECT or QDIRECT gains none that carries none.
    PDirectValues typed;
    const std::string sBox = rain.Text("txtSDH");
    const std::string fBox = rain.Text(h ? "txtFBHQ47" : "txtFBH");
    auto direct = [&](PDirectForm form) {
        typed.climatic = p.climatic;
        typed.oneDay = p.oneDay;
        typed.tenDay = p.tenDay;
        typed.hundred = p.hundred;
        typed.pmp = rain.Text("txtPMP");
        if (!rain.WritesDirect(form, typed)) return;
        save.block += PDirectRecord(form, p);
    };
    // The principal-spillway tab the run type does not offer carries no one-day and ten-day
    // rainfalls: the boxes are emptied.
    auto emptyOneAndTenDay = [&] {
        rain.SetText("txtOneDay", "");
        rain.SetText("txtTenDay", "");
    };
    if (rain.Value("optRainfall")) {
        if (letter == "I") return;
        PDirectForm form = PDirectForm::P3;
        if (letter == "A") {
            // Without design rainfalls: P2 is P1 followed by the PMP rainfall.
            form = rain.Value("optPercentages") ? PDirectForm::P2 : PDirectForm::P1;
        } else if (h) {
            if (digit == "4" || digit == "6") emptyOneAndTenDay();
            if (digit == "6" || digit == "7") {
                p.first = DesignRainfallText(f);
                p.second = DesignRainfallText(s);
                typed.first = fBox;
                typed.second = sBox;
            } else {
                form = PDirectForm::P8;
                p.second = DesignRainfallText(s);
                typed.second = sBox;
            }
        } else {
            if (digit == "2") {
                emptyOneAndTenDay();
                if (data) data->SetText("txtClimatic", "");
            }
            p.first = DesignRainfallText(s);
            p.second = DesignRainfallText(f);
            typed.first = sBox;
            typed.second = fBox;
            if (rain.Value("optPercentages")) form = PDirectForm::P2;
        }
        p.climatic = data ? data->Text("txtClimatic") : kNone;
        p.oneDay = rain.Text("txtOneDay");
        p.tenDay = rain.Text("txtTenDay");
        p.hundred = rain.Text("txtHundred");
        direct(form);
    } else if (rain.Value("optRunoff")) {
        if (letter != "A") {
            p.first = DesignRainfallText(h ? f : s);
            p.second = DesignRainfallText(h ? s : f);
            typed.first = h ? fBox : sBox;
            typed.second = h ? sBox : fBox;
            direct(rain.Value("optPercentages") ? PDirectForm::P5 : PDirectForm::P6);
        }
        const std::string& oneDay = rain.Text("txtOneDay");
        const std::string& tenDay = rain.Text("txtTenDay");
        if (InSet(digit, "1357") && rain.WritesRunoff())
            save.block += QDirectRecord(oneDay, tenDay);
    }
}

}  // namespace

void DrainageAreaGroup(Session& session, StructureSave& save) {
    JobValues& job = session.job;
    const LoadedFlags& flags = session.flags;
    const std::string& letter = job.RunTypeLetter;
    WatershedInfoScreen& info = Screen<WatershedInfoScreen>(session);

    // Step 3: the entered hydrographs.
    const std::size_t beforeHydrographs = save.block.size();
    if (info.Value("optEnterHydrograph")) save.block += TakeNeededHydrographs(session.hydrographs);
    const bool hydrographsWritten = save.block.size() != beforeHydrographs;
    save.hydrographsWritten = hydrographsWritten;
    // Step 4: areally corrected rainfall entered.
    SetAreallyCorrectedZone(session);
    // Step 5.
    if (!save.outlet && letter == "H") job.DesignClass = "S";
    save.wsDataAt = save.block.size();
    save.block += WsDataRecord(session, save, info, hydrographsWritten);
    // Step 6.
    if (const WatershedDataScreen* data = DataScreenIfLoaded(session); data && !data->Text("txtBaseFlow").empty())
        save.block += BaseFlowRecord(data->Text("txtBaseFlow"));
    // Step 7. Not the subwatershed's StormRecord: a structure writes its base flow as typed, the
    // subwatershed left-justified in ten columns, and the blocks stored by each keep their form.
    if (info.Value("optEnterRainfall") && flags.StormRainfallLoaded && (letter == "F" || letter == "I")) {
        const std::string& duration = Screen<StormRainfallScreen>(session).Text("txtDuration");
        const std::string& baseFlow = Screen<WatershedDataScreen>(session).Text("txtBaseFlow");
        const StructureEditState& edit = session.structure;
        if (!AddsRecord(session.elements, edit.stormRead) || !TrimView(duration).empty() || !TrimView(baseFlow).empty())
            save.block += End("STORM     " + std::string(20, ' ') + LJ(duration) + std::string(20, ' ') + baseFlow);
    }
    // Step 8.
    const bool raintable =
        (flags.RainfallLoaded && Screen<RainfallScreen>(session).Value("optEnterRainfall")) ||
        (flags.StormRainfallLoaded && Screen<StormRainfallScreen>(session).Value("optEnterRainfall"));
    if (info.Value("optEnterRainfall") && flags.RainfallTableLoaded && raintable) {
        RainfallTableScreen& table = Screen<RainfallTableScreen>(session);
        const bool firstValue = !table.Grid("grdTable").Text(1, 1).empty();
        if (firstValue)
            AppendRainTableRecords(save.block, table.Text("txtID"), table.Text("txtDuration"),
                                   table.Text("txtTitle"), table.Grid("grdTable"));
        NoteRainTableRowsLeftOut(table.Grid("grdTable"), !firstValue, session.elements.RowsLeftOut);
    }
    // Step 9, whether or not the watershed data screen was ever loaded: the rainfall screen of
    // this element holds what it holds either way, and whether an element opened before this one
    // loaded that screen decides nothing about this one's records.
    DirectRecords(session, save);
}

// ---------------------------------------------------------------------------------------------
// Pool data and the principal spillway.

namespace {

struct SpillwayCodeOf {
    const char* option;
    const char* code;
    const char* crestBox;
};
constexpr SpillwayCodeOf kCodes[] = {{"optSingleCir", "SC", "txtPrincipalCrest"},
                                     {"optSingleRec", "SR", "txtPrincipalCrest"},
                                     {"optTwoCir", "TC", "txtLowStage"},
                                     {"optTwoRec", "TR", "txtLowStage"},
                                     {"optHood", "HD", "txtElevationOfCrest"}};

// The spillway type chosen on the type screen, if any.
const SpillwayCodeOf* ChosenSpillway(const SpillwayTypeScreen& type) {
    for (const SpillwayCodeOf& c : kCodes)
        if (type.Value(c.option)) return &c;
    return nullptr;
}

std::string UnitWord(const ScreenModel& screen, const char* acre) {
    if (screen.Value("optElevation")) return "ELEV";
    if (screen.Value("optInches")) return "INCHES";
    if (screen.Value(acre)) return "AC-FT";
    return {};
}

// The records a POOLDATA code calls for. A block read without one of them gains none that
// carries nothing: the unit word of a two-stage inlet and the pipe letter of a hood come from
// options, not from anything typed.
std::string PrincipalSpillwayRecords(Session& session, PSConduitScreen& c, const std::string& code) {
    auto t = [&c](const char* box) { return LJ(c.Text(box)); };
    std::string out;
    auto add = [&out, &session](bool read, const std::string& text, int from, int to) {
        if (!AddsRecord(session.elements, read) || !FieldView(text, from, to).empty()) out += End(text);
    };
    const StructureEditState& edit = session.structure;
    // The column of PSDATA that its conduit does not read is not written again.
    auto addData = [&](const std::string& text) { add(edit.psDataRead, text, 11, 70); };
    if (code == "HD") {
        if (c.Value("optBendInPipe"))
            add(edit.psInletRead,
                "PSHOOD    " + t("txtHorizInToBen") + t("txtHorizBenToOut") + t("txtElevationOfBend") +
                    t("txtElevationOfOutlet") + t("txtWeirCoef") + t("txtEntranceCoefficient") + "B",
                11, 70);
        else {
            const std::string record = "PSHOOD    " + t("txtHorizInToBen") + std::string(20, ' ') +
                                       t("txtElevationOfOutlet") + t("txtWeirCoef") + t("txtEntranceCoefficient") + "S";
            add(edit.psInletRead, record, 11, 70);
        }
        addData("PSDATA    " + t("txtNumOfConduit") + kBlank10 + LJ(c.Text("txtDiameterOfConduitHood"), 20) +
                t("txtManning") + t("txtHGL"));
        return out;
    }
    const bool twoStage = code == "TC" || code == "TR";
    if (twoStage) {
        // A two-stage inlet whose stage unit was never chosen (its record was read under
        // another code of the block) is in elevation: the screen selects it when shown, and a
        // blank word is read back as it.
        std::string unit = UnitWord(c, "optAcreFeet");
        if (unit.empty()) unit = "ELEV";
        add(edit.psInletRead,
            "PSINLET   " + LJ(unit) + t("txtEntranceLoss") + t("txtWeirLength") + t("txtHighStage") +
                t("txtOrificeHeight") + t("txtOrificeWidth"),
            21, 70);
    } else
        add(edit.psInletRead, "PSINLET   " + kBlank10 + t("txtEntranceLoss") + t("txtWeirLength"), 11, 40);
    const bool circular = code == "SC" || code == "TC";
    if (circular)
        addData("PSDATA    " + t("txtNumOfConduit") + t("txtLengthOfConduit") + t("txtDiameterOfConduit") + kBlank10 +
                t("txtManning") + t("txtHGL"));
    else
        addData("PSDATA    " + t("txtNumOfConduit") + t("txtLengthOfConduit") + t("txtWidth") + t("txtHeight") +
                t("txtManning") + t("txtHGL"));
    return out;
}

}  // namespace

// The zero-storage table starts from the valley floor. Where the POOLDATA record written does
// not carry the floor the table was computed from (it is written without one, or not at all),
// the table is computed again from the floor it does carry: the block read back gives that
// one, and the table written now must be the one it gives again.
void ZeroStorageFollowsFloor(Session& session, StructureSave& save) {
    if (!save.zeroStorage) return;
    StructureSave::ZeroStorage& zero = *save.zeroStorage;
    const double floor = Lead(save.FloorWritten);
    if (floor == zero.floor) return;
    std::string first;
    const std::string table = ZeroStorageTable(floor, zero.top, zero.allowance, &first);
    save.block.replace(zero.at, zero.size, table);
    zero.size = table.size();
    zero.floor = floor;
    session.tableFacts.PSCrestFromTable = first;
    session.tableFacts.StorageAtPSCrest = first;
}

// The head allowance of the zero-storage table comes from the bottom width and the side slope,
// which BTMWIDTH and ASDATA carry, and the table is computed again with the values the block
// written gives when it is read back. Where the block holds no ASDATA (a structure without an
// analysis writes none) the side slope counts as 0. The bottom width is the one a FEET record
// carries in columns 21-30, as its reading takes it, whether the record was written from the
// single width or from the alternates; without such a record (none written, or widths by
// velocity or stress) the block gives none. The first row, which the pool data took, does not
// depend on the allowance.
void ZeroStorageFollowsRecords(Session& session, StructureSave& save) {
    if (!save.zeroStorage) return;
    StructureSave::ZeroStorage& zero = *save.zeroStorage;
    double bottom = 0;
    bool side = false;
    LineCursor lines(std::string_view(save.block).substr(zero.at + zero.size));
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Pop();
        const std::string_view keyword = KeywordView(line);
        if (keyword == "BTMWIDTH" && Field(line, 11, 20) == "FEET") bottom = Lead(Field(line, 21, 30));
        side = side || keyword == "ASDATA";
    }
    const double allowance = HeadAllowance(session, bottom, side);
    if (allowance == zero.allowance) return;
    const std::string table = ZeroStorageTable(zero.floor, zero.top, allowance, nullptr);
    save.block.replace(zero.at, zero.size, table);
    zero.size = table.size();
    zero.allowance = allowance;
}

void PoolDataGroup(Session& session, StructureSave& save) {
    JobValues& job = session.job;
    LoadedFlags& flags = session.flags;
    StructureTableFacts& facts = session.tableFacts;
    const std::string& letter = job.RunTypeLetter;

    // The valley step. Without an auxiliary-spillway analysis the valley floor and the low
    // point of the centre line do not apply: the floor is emptied on its screen (for the
    // records after this one too) and the low point is not written.
    save.LowPointText.clear();
    const StructureEditState& edit = session.structure;
    if (flags.ValleyElevLoaded) {
        ValleyElevScreen& valley = Screen<ValleyElevScreen>(session);
        if (ValleyFloorEmptied(session))
            valley.SetText("txtElevation", "");
        else if (valley.Value("optLowPoint"))
            save.LowPointText = valley.Text("txtLowPoint");
    }
    if (!flags.PoolDataLoaded) return;

    PoolDataScreen& pool = Screen<PoolDataScreen>(session);
    const std::string unit = UnitWord(pool, "optAcre");
    if (unit == "AC-FT") facts.PSCrestFromTable = facts.StorageAtPSCrest;
    AuxCrestScreen& crest = Screen<AuxCrestScreen>(session);
    // Under "I" the valley floor goes with "Stability and Integrity" only, in the records of a
    // principal spillway (below); the others carry it whatever the analysis.
    const bool floorWithIntegrityOnly = flags.ValleyElevLoaded && letter == "I" && !crest.Value("optStabIntegrity");
    if (floorWithIntegrityOnly) flags.ValleyElevLoaded = false;

    auto record = [&](const std::string& crestText, const std::string& floor, const std::string& code) {
        const std::string text = "POOLDATA  " + LJ(unit) + LJ(pool.Text("txtPermanent")) + LJ(crestText) +
                                 LJ(pool.Text("txtSediment")) + LJ(save.LowPointText) + LJ(floor) + code;
        // A block read without POOLDATA gains none that carries nothing but its unit.
        if (AddsRecord(session.elements, edit.poolDataRead) && FieldView(text, 21, static_cast<int>(text.size())).empty()) return;
        save.block += End(text);
        save.FloorWritten = floor;
    };
    auto valleyFloor = [&]() { return Screen<ValleyElevScreen>(session).Text("txtElevation"); };

    const bool apply = letter != "L" && !save.TablePSDischargeWritten && !facts.PSDischargeInTable;
    if (apply) {
        const SpillwayTypeScreen& type = Screen<SpillwayTypeScreen>(session);
        const SpillwayCodeOf* spillway = flags.PSConduitLoaded ? ChosenSpillway(type) : nullptr;
        if (spillway) {
            PSConduitScreen& conduit = Screen<PSConduitScreen>(session);
            const std::string floor = flags.ValleyElevLoaded ? valleyFloor() : std::string();
            record(conduit.Text(spillway->crestBox), floor, spillway->code);
            save.block += PrincipalSpillwayRecords(session, conduit, spillway->code);
        }
        if (letter == "H" && type.Value("optNone")) record(crest.Text("txtAux1"), valleyFloor(), "NH");
        return;
    }
    // The table gives the principal-spillway discharges (or the run has no principal
    // spillway). "N" says so where the structure data table does not; the run types H, B and C
    // write no code.
    const bool noCode = letter == "H" || letter == "B" || letter == "C";
    std::string code = noCode || facts.PSDischargeInTable ? "" : "N";
    // A record read with "N" or without a code keeps it while the table's word is as it was
    // read: reading "N" takes it for discharges in the table, which alone would drop the "N".
    if (!noCode && edit.poolCodeRead && facts.PSDischargeInTable == edit.poolDischargeInTableRead)
        code = edit.poolCode;
    record(facts.PSCrestFromTable, valleyFloor(), code);
}

// ---------------------------------------------------------------------------------------------
// The embankment.

void EmbankmentGroup(Session& session, StructureSave& save) {
    if (session.flags.EmbankTemplateLoaded) {
        EmbankTemplateScreen& t = Screen<EmbankTemplateScreen>(session);
        // Embankment records read without CROWN leave the crown empty, and gain none for it.
        const StructureEditState& edit = session.structure;
        if (!AddsRecord(session.elements, edit.crownRead) || !TrimView(t.Text("txtCrown")).empty())
            save.block += End("CROWN     " + t.Text("txtCrown"));
        const std::string& top = t.Text("txtTop");
        if (!top.empty() || !t.Text("txtUp").empty() || !t.Text("txtDown").empty() || !t.Text("txtWave").empty()) {
            const bool computed = top == "Computed" || top.empty() || top == "0";
            save.block += End("TEMPLATE  " + (computed ? kBlank10 : LJ(top)) + LJ(t.Text("txtUp")) +
                              LJ(t.Text("txtDown")) + t.Text("txtWave"));
        }
        const std::string& up = t.Text("txtUp2");
        const std::string& down = t.Text("txtDown2");
        const std::string zero = LJ("0");
        if (t.Value("optSingle")) {
            std::string r = "STABERM   ";
            if (!up.empty() && !down.empty())
                r += LJ(up) + LJ(down) + kBlank10 + LJ(t.Text("txtUp3")) + t.Text("txtDown3");
            else if (!down.empty())
                r += zero + LJ(down) + kBlank10 + kBlank10 + t.Text("txtDown3");
            else if (!up.empty())
                r += LJ(up) + zero + kBlank10 + LJ(t.Text("txtUp3"));
            else
                r += zero + "0";
            save.block += End(r);
        } else if (t.Value("optMult")) {
            // The increment ends the record within columns 31-40, which is how a reader tells
            // multiple berms from a single one: an empty increment is a blank, a longer one is
            // cut to its field.
            std::string max = t.Text("txtMax").substr(0, 10);
            if (max.empty()) max = " ";
            save.block += End("STABERM   " + (up.empty() ? zero : LJ(up)) + (down.empty() ? zero : LJ(down)) + max);
        }
    }
    if (session.flags.CenterlineProfileLoaded && Screen<ValleyElevScreen>(session).Value("optProfile")) {
        CenterlineProfileScreen& p = Screen<CenterlineProfileScreen>(session);
        save.block += End("CLPROFILE " + kBlank10 + LJ(Trim(p.Text("txtAdjust"))) + p.Text("txtTitle"));
        const GridModel& g = p.Table();
        for (int c = 3; c <= g.Cols() - 1; c += 3) {
            if (!AnyText(g, 1, 2, c - 2, c)) continue;
            const std::string_view values[6] = {g.Text(1, c - 2), g.Text(2, c - 2), g.Text(1, c - 1),
                                                g.Text(2, c - 1), g.Text(1, c),     g.Text(2, c)};
            AppendPointRow(save.block, values, true);
        }
        save.block += End("ENDTABLE");
    }
}

// ---------------------------------------------------------------------------------------------
// Job records.

void BuildOutputOptionLetters(Session& session) {
    const LoadedFlags& flags = session.flags;
    JobValues& job = session.job;
    const bool outlet = session.network.CurrIndex == session.network.RootIndex;
    // Both screens loaded before the letters are made: the crest screen's analysis and the
    // output options the user chose.
    const bool chosen = flags.OutputOptionLoaded && flags.AScrestLoaded;
    // The outlet of run type "A" has no auxiliary spillway: an analysis that records of its
    // block chose all the same, on a crest screen the outlet never shows, gives no letter.
    const bool analysis = !(job.RunTypeLetter == "A" && outlet);
    OutputOptionScreen& options = Screen<OutputOptionScreen>(session);
    auto valleyE = [&]() {
        return flags.ValleyElevLoaded && Screen<ValleyElevScreen>(session).Value("optProfile") ? "E" : "";
    };
    auto fileLetters = [&](std::string& text) {
        for (auto [box, letter] : {std::pair{"chkDetailList", "C"}, std::pair{"chkDetailHydrograph", "P"},
                                   std::pair{"chkFileOfInflow", "I"}, std::pair{"chkFileOfOutflow", "O"}})
            if (options.Value(box)) text += letter;
        if (options.Value("chkFileOfRating")) {
            if (options.Value("opt12Column"))
                text += "TB";
            else if (options.Value("opt10Column"))
                text += "R";
        }
    };
    std::string text;
    if (chosen) {
        AuxCrestScreen& crest = Screen<AuxCrestScreen>(session);
        if (analysis && crest.Value("optNoAnalysis")) text += "Q";
        if (analysis && crest.Value("optPrecomput")) text += "N";
        text += valleyE();
        if (options.Value("chkListTable")) text += "L";
        fileLetters(text);
        if (job.RunTypeLetter == "A") text += "N";
        if (analysis && crest.Value("optStability")) text = "H" + text;
    } else if (job.RunTypeLetter == "A" && outlet) {
        job.RainDuration.clear();
        text = "LN";
        text += valleyE();
        fileLetters(text);
    }
    job.OutputOptionLetters = text;
}

void JobGroup(Session& session, StructureSave& save) {
    JobValues& job = session.job;
    const std::string& letter = job.RunTypeLetter;
    WatershedInfoScreen& info = Screen<WatershedInfoScreen>(session);
    if (save.outlet) {
        save.block += GraphicsRecord(Screen<ValleyElevScreen>(session).Value("optProfile"));
        BuildOutputOptionLetters(session);
    } else {
        job.OutputOptionLetters =
            session.flags.AScrestLoaded && Screen<AuxCrestScreen>(session).Value("optNoAnalysis") ? "QL" : "NL";
    }
    const std::string elevation = Screen<PoolDataScreen>(session).Text("txtElevation");
    const std::string& letters = job.OutputOptionLetters;
    if (GoRecordIsDesign(letter)) {
        save.block += letter == "H" ? GoDesignD2(letters, job.RainTableId, job.RainDuration, elevation)
                                    : GoDesignD1(letters, job.RainTableId, job.RainDuration, elevation);
    } else if (InSet(letter, "FGIJ")) {
        if (info.Value("optEnterRainfall")) {
            const std::string& amount = Screen<StormRainfallScreen>(session).Text("txtAmount");
            if (save.outlet && Screen<AuxCrestScreen>(session).Value("optStabIntegrity"))
                save.block += GoStormS1(letters, job.StormTableId, amount, job.MaintenanceCode, elevation);
            else
                save.block += GoStormS2(letters, job.StormTableId, amount, elevation);
        } else if (save.outlet) {
            save.block += letter == "I" ? GoHydH2(letters, job.MaintenanceCode, elevation)
                                        : GoHydH1(letters, job.RainTableId, job.RainDuration, job.MaintenanceCode,
                                                  elevation);
        } else {
            save.block += GoHydH3(letters, job.RainTableId, job.RainDuration, elevation);
        }
    } else {
        save.block += save.outlet ? GoHydH4(job.MaintenanceCode) : GoHydH5();
    }
}

// Entered hydrographs chosen and none written yet are read back as the rainfall unless the
// block's records tell them (the outlet's short WSDATA form, a single-storm GO,HYD). Areally
// corrected rainfall entered with the rainfall is zone "5" (step 4), which the store of the
// block read back writes: the zone "4" goes now, so that the block stored is the one it gives.
void ZoneFollowsDataOption(Session& session, StructureSave& save) {
    if (session.job.ClimateZone != "4" || save.hydrographsWritten) return;
    WatershedInfoScreen& info = Screen<WatershedInfoScreen>(session);
    if (!info.Value("optEnterHydrograph") || !info.Value("optEnterAC")) return;
    if (HydrographOptionWithoutHydrograph(session, save.block, true, save.outlet)) return;
    session.job.ClimateZone = "5";
    save.block[save.wsDataAt + 10] = '5';
}

// ---------------------------------------------------------------------------------------------
// The block.

void BuildStructureRecords(Session& session, int slot) {
    // The hydrograph on the screen keeps its edits whichever way the element is left, and so
    // does the material on the materials screen, before the zero-storage table looks at the
    // materials' elevations.
    if (auto* table = static_cast<HydrographTableScreen*>(session.screens.Find(HydrographTableScreen::kFormName)))
        table->StoreShownSlot();
    if (auto* materials = static_cast<AuxMaterialScreen*>(session.screens.Find(AuxMaterialScreen::kFormName)))
        materials->StoreShownMaterial();

    StructureSave save;
    save.held = BlockHeld(session.elements, slot);
    // The block written is most often the size of the one it replaces.
    if (slot >= 1 && slot <= kMaxElements)
        save.block.reserve(session.elements.ElementText[static_cast<std::size_t>(slot)].size() + 64);
    save.outlet = session.network.CurrIndex == session.network.RootIndex;
    save.auxSpillway = !(session.job.RunTypeLetter == "A" && save.outlet);
    TakeOfferedDataOption(session);
    CommentGroup(session, save);
    StructureTableGroup(session, save);
    DrainageAreaGroup(session, save);
    PoolDataGroup(session, save);
    ZeroStorageFollowsFloor(session, save);
    EmbankmentGroup(session, save);
    AuxSpillwayGroup(session, save);
    ZeroStorageFollowsRecords(session, save);
    JobGroup(session, save);
    ZoneFollowsDataOption(session, save);

    if (slot >= 1 && slot <= kMaxElements) {
        const std::size_t s = static_cast<std::size_t>(slot);
        // A structure whose table screen was never loaded keeps the ID it has.
        if (const ScreenModel* table = session.screens.Find(StructureTableScreen::kFormName))
            session.elements.ElementID[s] = table->Text("txtStructureID");
        session.elements.ElementText[s] = std::move(save.block);
    }
    UnloadStructureForms(session);
    session.structure.StartElement();
}

}  // namespace korva
