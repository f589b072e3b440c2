#include "elements/structure/AuxMaterialRecords.h"

#include <cmath>

#include "Session.h"
#include "elements/structure/AuxSpillwayRecords.h"
#include "elements/structure/AuxSurfaceRecords.h"
#include "elements/structure/StructureRecordGroups.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/auxspillway/AuxSurfProfileScreen.h"
#include "screens/auxspillway/CrestOptions.h"
#include "screens/auxspillway/TopAndGenScreen.h"
#include "text/NumberText.h"
#include "text/RecordLayouts.h"

namespace korva {

namespace {

std::string LJ(const std::string& text) { return LeftJustify(text, 10); }
std::string End(std::string record) {
    record += LineEnd;
    return record;
}
bool IsEnd(std::string_view line) {
    return KeywordView(line) == "ENDTABLE";
}
void Report(Session& session, const std::string& text) { session.messages().Warn(kApplicationTitle, text); }

// The material number of a row of the material table or of a coordinate table's head.
int MaterialNumber(std::string_view line) { return MaterialNumberIn(FieldView(line, 11, 20)); }

bool IsMaterialTable(std::string_view keyword) { return WrittenKeyword(keyword) == "ASMATERIAL"; }
bool IsCoordinateTable(std::string_view keyword) { return WrittenKeyword(keyword) == "ASCOORD"; }

// Skips the rows of a table up to its ENDTABLE.
void SkipTable(LineCursor& lines, int& taken) {
    for (std::string_view line = lines.Pop();; line = lines.Pop()) {
        ++taken;
        if (line.empty() || IsEnd(line)) break;
    }
}

// An in-place fill is written with its number; one without a number as "0", which names no
// material and reads back as an in-place fill with an empty number.
std::string InPlaceNumber(const std::string& text) { return text.empty() ? "0" : text; }

// The fill's entry of the head: "" none, the number in place, or the external material.
std::string FillEntry(TopAndGenScreen& fills, int i) {
    if (fills.Value(TopAndGenScreen::Name("optIn", i))) return InPlaceNumber(fills.Text(TopAndGenScreen::NumberBox(i)));
    if (fills.Value(TopAndGenScreen::Name("optExternal", i))) return i == 0 ? "11" : "12";
    return {};
}

void ReadFillChoice(TopAndGenScreen& fills, int i, std::string_view head) {
    const int column = 11 + 10 * i;
    const std::string entry = Reaches(head, column) ? Field(head, column, column + 9) : std::string();
    if (entry.empty()) {
        fills.Select(TopAndGenScreen::Name("optNone", i));
    } else if (entry == (i == 0 ? "11" : "12")) {
        fills.Select(TopAndGenScreen::Name("optExternal", i));
    } else {
        fills.Select(TopAndGenScreen::Name("optIn", i));
        fills.SetText(TopAndGenScreen::NumberBox(i), entry == "0" ? std::string() : entry);
    }
}

// The erodibility field read back: a leading minus sign is the detachment rate, whose text
// follows it as it was written.
void ReadErodibility(const std::string& field, bool& percent, std::string& text) {
    percent = field.empty() || field[0] != '-';
    text = percent ? field : field.substr(1);
}

void ReadMaterialTable(Session& session, std::string_view head, LineCursor& lines, int& taken) {
    session.structure.materialsRead = true;
    session.screens.Get<AuxMaterialScreen>();
    TopAndGenScreen& fills = session.screens.Get<TopAndGenScreen>();
    ReadFillChoice(fills, 0, head);
    ReadFillChoice(fills, 1, head);
    int number = 0;
    std::string refused;
    bool refusedRow = false;
    for (std::string_view row = lines.Pop();; row = lines.Pop()) {
        ++taken;
        if (row.empty() || IsEnd(row)) break;
        if (Reaches(row, 11)) number = MaterialNumber(row);
        std::string values[6];
        ReadPointRow(row, values);
        auto take = [&](int i, auto&& put) {
            if (Reaches(row, 21 + 10 * i)) put(values[i + 1]);
        };
        if (number == 11 || number == 12) {
            const int i = number - 11;
            auto box = [&](const char* name) { return TopAndGenScreen::Name(name, i); };
            take(0, [&](const std::string& v) { fills.SetText(box("txtPlastic"), v); });
            take(1, [&](const std::string& v) { fills.SetText(box("txtRepresent"), v); });
            take(2, [&](const std::string& v) {
                bool percent = true;
                std::string text;
                ReadErodibility(v, percent, text);
                fills.Select(box(percent ? "optPercent" : "optDetach"));
                fills.SetText(box(percent ? "txtPercent" : "txtDetach"), text);
            });
            take(3, [&](const std::string& v) { fills.SetText(box("txtDry"), v); });
            take(4, [&](const std::string& v) { fills.SetText(box("txtHead"), v); });
        } else if (number >= 1 && number <= MaterialStore::kMaxMaterials) {
            MaterialRecord& m = session.materials.Material(number);
            take(0, [&](const std::string& v) { m.PlasticityIndex = v; });
            take(1, [&](const std::string& v) { m.RepresentativeDiameter = v; });
            take(2, [&](const std::string& v) {
                bool percent = true;
                std::string text;
                ReadErodibility(v, percent, text);
                (percent ? m.PercentClay : m.DetachmentRate) = text;
                m.PercentClaySelected = percent;
                m.DetachmentRateSelected = !percent;
            });
            take(3, [&](const std::string& v) { m.DryDensity = v; });
            take(4, [&](const std::string& v) { m.HeadcutIndex = v; });
        } else if (!refusedRow) {
            refusedRow = true;
            refused = Trim(Field(row, 11, 20));
        }
    }
    if (refusedRow)
        Report(session, "The material table of this structure has a row for material \"" + refused +
                            "\"; only materials 1 to 10, 11 (topsoil fill) and 12 (general fill) were loaded.");
}

// The table that carries a barrier station and no material: number "1" from column 11, no
// description, the barrier flag, and ENDTABLE right after it.
bool IsBarrierOnly(std::string_view head, const LineCursor& lines) {
    if (Columns(head, 11, 11) != "1" || FieldView(head, 11, 20) != "1" ||
        !FieldView(head, 21, 30).empty())
        return false;
    if (!Reaches(head, 71) || FieldView(head, 71, 71) != "Y") return false;
    LineCursor peek = lines;
    return IsEnd(peek.Pop());
}

void CheckCrestBarrier(Session& session, std::string_view head) {
    ScreenModel& crest = CrestScreen(session);
    crest.SetCheck("chkBarrier", true);
    const std::string station = Field(head, 41, 50);
    if (!station.empty()) crest.SetText("txtBarrier", station);
}

void ReadCoordinateTable(Session& session, std::string_view head, LineCursor& lines, AuxSpillwaySeen& seen,
                         int& taken) {
    seen.MaterialCoordinatesSeen = true;
    if (IsBarrierOnly(head, lines)) {
        // A barrier station without a material stays a barrier station.
        CheckCrestBarrier(session, head);
        SkipTable(lines, taken);
        return;
    }
    session.structure.materialsRead = true;
    session.screens.Get<AuxMaterialScreen>();
    MaterialStore& store = session.materials;
    const int number = Reaches(head, 11) ? MaterialNumber(head) : store.MaterialCount;
    if (number < 1 || number > MaterialStore::kMaxMaterials) {
        Report(session, "A coordinate table of this structure is for material \"" + Trim(Field(head, 11, 20)) +
                            "\"; only materials 1 to 10 were loaded.");
        SkipTable(lines, taken);
        return;
    }
    store.MaterialCount = number;
    MaterialRecord& m = store.Material(number);
    if (Reaches(head, 21)) m.Description = Field(head, 21, 30);
    // The existing surface the material coordinates define. A table that says otherwise leaves
    // the surface profile screen as it is: loading it would add an empty profile table to the
    // block of a structure whose profile screen was never opened.
    if (Reaches(head, 31) && FieldView(head, 31, 31) == "Y") {
        SelectDirectFormat(session);
        AuxSurfProfileScreen& profile = session.screens.Get<AuxSurfProfileScreen>();
        profile.Select("optExist");
        profile.existingRead = true;
    }
    if (Reaches(head, 71) && FieldView(head, 71, 71) == "Y") {
        if (session.job.RunTypeLetter == "L") {
            AuxSurfProfileScreen& profile = session.screens.Get<AuxSurfProfileScreen>();
            profile.SetCheck("chkBarrier", true);
            const std::string station = Field(head, 41, 50);
            if (!station.empty()) profile.SetText("txtBarrier", station);
        } else {
            CheckCrestBarrier(session, head);
        }
    }
    for (int p = 1; p <= MaterialRecord::kPoints; ++p) {
        m.Station[static_cast<std::size_t>(p)].clear();
        m.Elevation[static_cast<std::size_t>(p)].clear();
    }
    int p = 1;
    bool dropped = false;
    for (std::string_view row = lines.Pop();; row = lines.Pop()) {
        ++taken;
        if (row.empty() || IsEnd(row)) break;
        std::string values[6];
        ReadPointRow(row, values);
        for (int i = 0; i < 3; ++i, ++p) {
            if (p > MaterialStore::kPointsShown) {
                dropped = dropped || !values[2 * i].empty() || !values[2 * i + 1].empty();
                continue;
            }
            m.Station[static_cast<std::size_t>(p)] = values[2 * i];
            m.Elevation[static_cast<std::size_t>(p)] = values[2 * i + 1];
        }
    }
    if (dropped)
        Report(session, "Material " + std::to_string(number) +
                            " of this structure has more than 21 boundary points; the points after point 21 were "
                            "not loaded.");
}

// Beside an existing surface defined by the material coordinates the fill screen shows both fills
// as "None": it selects that option as it is shown. Where that surface was chosen after the block
// was read, the fills are written as that screen will show them, so that a later walk past it
// finds them as stored; the store names what the block held. A block read beside that surface
// keeps the fills it held until its fill screen is shown.
bool FillsNoneBesideExistingSurface(Session& session) {
    if (!session.flags.AuxSurfProfileLoaded) return false;
    const AuxSurfProfileScreen& profile = session.screens.Get<AuxSurfProfileScreen>();
    return profile.Value("optExist") && !profile.existingRead;
}

std::string FillRow(TopAndGenScreen& fills, int i) {
    auto text = [&](const char* name) { return fills.Text(TopAndGenScreen::Name(name, i)); };
    const std::string erodibility =
        ErodibilityField(fills.Value(TopAndGenScreen::Name("optPercent", i)), text("txtPercent"), text("txtDetach"));
    return std::string(10, ' ') + LJ(i == 0 ? "11" : "12") + LJ(text("txtPlastic")) + LJ(text("txtRepresent")) +
           LJ(erodibility) + LJ(text("txtDry")) + text("txtHead");
}

void MaterialTable(Session& session, StructureSave& save) {
    const LoadedFlags& flags = session.flags;
    TopAndGenScreen& fills = session.screens.Get<TopAndGenScreen>();
    const bool none = FillsNoneBesideExistingSurface(session);
    const std::string topsoil = none ? std::string() : FillEntry(fills, 0);
    const std::string general = none ? std::string() : FillEntry(fills, 1);
    save.block += End("ASMATERIAL" + (general.empty() ? topsoil : LJ(topsoil) + general));
    if (flags.MaterialLoaded) {
        const MaterialStore& store = session.materials;
        for (int k = 1; k <= store.MaterialCount && k <= MaterialStore::kMaxMaterials; ++k) {
            const MaterialRecord& m = store.Material(k);
            // Each field justified into the block itself.
            std::string& b = save.block;
            b.append(10, ' ');
            AppendJustified(b, std::to_string(k), 10);
            AppendJustified(b, m.PlasticityIndex, 10);
            AppendJustified(b, m.RepresentativeDiameter, 10);
            AppendJustified(b, ErodibilityField(m.PercentClaySelected, m.PercentClay, m.DetachmentRate), 10);
            AppendJustified(b, m.DryDensity, 10);
            b += m.HeadcutIndex;
            b += LineEnd;
        }
    }
    for (int i = 0; i < 2 && !none; ++i)
        if (fills.Value(TopAndGenScreen::Name("optExternal", i))) save.block += End(FillRow(fills, i));
    save.block += End("ENDTABLE");
}

// Whether the materials and fills hold anything entered. The materials screen starts an element
// without materials with an empty material 1: shown and left, it adds no material table.
bool MaterialsHoldEntry(Session& session) {
    const MaterialStore& store = session.materials;
    for (int k = 1; k <= store.MaterialCount && k <= MaterialStore::kMaxMaterials; ++k) {
        const MaterialRecord& m = store.Material(k);
        for (const std::string* text : {&m.Description, &m.PlasticityIndex, &m.DryDensity, &m.HeadcutIndex,
                                        &m.PercentClay, &m.DetachmentRate, &m.RepresentativeDiameter})
            if (!TrimView(*text).empty()) return true;
        for (int q = 1; q <= MaterialRecord::kPoints; ++q)
            if (!TrimView(m.Station[static_cast<std::size_t>(q)]).empty() ||
                !TrimView(m.Elevation[static_cast<std::size_t>(q)]).empty())
                return true;
    }
    if (!session.flags.TopAndGenLoaded || FillsNoneBesideExistingSurface(session)) return false;
    TopAndGenScreen& fills = session.screens.Get<TopAndGenScreen>();
    for (int i = 0; i < 2; ++i)
        if (!FillEntry(fills, i).empty()) return true;
    return false;
}

std::string BarrierPart(const std::string& station) {
    return std::string(9, ' ') + LJ(station) + std::string(20, ' ') + "Y";
}

void CoordinateTables(Session& session, StructureSave& save, bool stabilityAndIntegrity) {
    const MaterialStore& store = session.materials;
    const bool letterL = session.job.RunTypeLetter == "L";
    ScreenModel& crest = CrestScreen(session);
    const bool crestBarrier = crest.Value("chkBarrier");
    if (MaterialCoordinatesWritten(session)) {
        for (int k = 1; k <= store.MaterialCount && k <= MaterialStore::kMaxMaterials; ++k) {
            const MaterialRecord& m = store.Material(k);
            std::string head = "ASCOORD   " + LJ(" " + std::to_string(k));
            if (k == 1) {
                // The surface the material coordinates define, whatever the run type offers it under.
                bool existing = false;
                if (session.flags.AuxSurfProfileLoaded)
                    existing = session.screens.Get<AuxSurfProfileScreen>().Value("optExist");
                head += LJ(m.Description) + (existing ? "Y" : "N");
                const ScreenModel* profile = session.screens.Find(AuxSurfProfileScreen::kFormName);
                if (stabilityAndIntegrity && crestBarrier)
                    head += BarrierPart(crest.Text("txtBarrier"));
                else if (letterL && profile && profile->Value("chkBarrier"))
                    head += BarrierPart(profile->Text("txtBarrier"));
            } else {
                head += m.Description;
            }
            save.block += End(head);
            for (int q = 1; q <= MaterialStore::kPointsShown; q += 3) {
                std::string_view values[6];
                bool any = false;
                for (int i = 0; i < 3; ++i) {
                    values[2 * i] = m.Station[static_cast<std::size_t>(q + i)];
                    values[2 * i + 1] = m.Elevation[static_cast<std::size_t>(q + i)];
                    any = any || !TrimView(values[2 * i]).empty() ||
                          !TrimView(values[2 * i + 1]).empty();
                }
                // A row for every three points that hold a value, also beside an empty station.
                if (!any) continue;
                AppendPointRow(save.block, values, false);
            }
            save.block += End("ENDTABLE");
        }
        return;
    }
    // No material: a barrier station still has its table.
    const char* flag = nullptr;
    if (stabilityAndIntegrity && crestBarrier)
        flag = "N";
    else if (crest.Value("optNoAnalysis") && letterL && crestBarrier)
        flag = "Y";
    if (!flag) return;
    save.block += End("ASCOORD   1         " + std::string(10, ' ') + flag + BarrierPart(crest.Text("txtBarrier")));
    save.block += End("ENDTABLE");
}

}  // namespace

int MaterialRecordKeys::AsRead(int number) const {
    if (!store_ || number < 1 || number > MaterialStore::kMaxMaterials) return number;
    return store_->NumberAsRead(number);
}

std::optional<int> MaterialRecordKeys::Key(std::string_view keyword, std::string_view line, bool held) const {
    const bool row = KeywordView(line).empty();
    const bool table = IsMaterialTable(keyword);
    const bool coordinates = IsCoordinateTable(keyword);
    if (!(table && row) && !(coordinates && !row)) return std::nullopt;
    // The table that carries a barrier station alone is no material's.
    if (coordinates && Columns(line, 11, 11) == "1" && FieldView(line, 21, 30).empty() && Reaches(line, 71) &&
        FieldView(line, 71, 71) == "Y")
        return std::nullopt;
    const int number = MaterialNumber(line);
    if (number < 1 || number > MaterialStore::kMaterials) return std::nullopt;
    if (held || number > MaterialStore::kMaxMaterials) return number;
    // A stored material's key is the number it was read as. One added since has none: it stands
    // in no held material's place, but may in that of a record no material held (the table that
    // carried a barrier station alone, whose station the new first material's table carries).
    const int read = AsRead(number);
    return read > 0 ? std::optional<int>(read) : std::nullopt;
}

std::optional<int> MaterialRecordKeys::HeldKey(std::string_view keyword, std::string_view line) const {
    return Key(keyword, line, true);
}

std::optional<int> MaterialRecordKeys::StoredKey(std::string_view keyword, std::string_view line) const {
    return Key(keyword, line, false);
}

bool MaterialRecordKeys::NamesTheSameMaterial(std::string_view keyword, bool row, int from, std::string_view held,
                                              std::string_view stored) const {
    const bool number = from == 11 && (row ? IsMaterialTable(keyword) : IsCoordinateTable(keyword));
    const bool fill = !row && IsMaterialTable(keyword) && (from == 11 || from == 21);
    if (!number && !fill) return false;
    const int was = MaterialNumberIn(held);
    const int now = MaterialNumberIn(stored);
    if (was < 1 || was > MaterialStore::kMaxMaterials || now < 1 || now > MaterialStore::kMaxMaterials) return false;
    return AsRead(now) == was;
}

int MaterialNumberIn(std::string_view field) {
    const double n = std::nearbyint(LeadingNumber(field));
    return n >= -1000 && n <= 1000 ? static_cast<int>(n) : -1;
}

bool IsAuxMaterialKeyword(std::string_view keyword) { return IsMaterialTable(keyword) || IsCoordinateTable(keyword); }

void ReadAuxMaterialRecord(Session& session, std::string_view head, LineCursor& lines, AuxSpillwaySeen& seen,
                           int& linesTaken) {
    const std::string_view keyword = KeywordView(head);
    if (IsMaterialTable(keyword))
        ReadMaterialTable(session, head, lines, linesTaken);
    else
        ReadCoordinateTable(session, head, lines, seen, linesTaken);
}

std::string ErodibilityField(bool percentClay, const std::string& percent, const std::string& rate) {
    return percentClay ? percent : "-" + rate;
}

bool MaterialCoordinatesWritten(Session& session) {
    const bool entered = session.structure.materialsRead || MaterialsHoldEntry(session);
    return entered && session.flags.MaterialLoaded &&
           (session.job.RunTypeLetter == "L" || CrestOption(session, "optStabIntegrity")) &&
           session.materials.MaterialCount > 0;
}

void AuxMaterialRecords(Session& session, StructureSave& save) {
    const bool letterL = session.job.RunTypeLetter == "L";
    const bool stabilityAndIntegrity = CrestOption(session, "optStabIntegrity");
    // The material table is written whole, its head and ENDTABLE with its rows, for the
    // analyses that use it; "Stability (Precomputed Rating)" has none.
    const bool analysed = letterL || (!CrestOption(session, "optStability") && !CrestOption(session, "optPrecomput") &&
                                      !CrestOption(session, "optNoAnalysis"));
    const bool entered = session.structure.materialsRead || MaterialsHoldEntry(session);
    if (analysed && entered && (session.flags.MaterialLoaded || session.flags.TopAndGenLoaded))
        MaterialTable(session, save);
    CoordinateTables(session, save, stabilityAndIntegrity);
}

}  // namespace korva
