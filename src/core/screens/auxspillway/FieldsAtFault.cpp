// Where the fields that the checker reports lie on the auxiliary-spillway screens. The checker
// numbers a screen's fields as its messages give them; each number is placed here on the
// control that the auxiliary-spillway writers fill that record field from, and a field that has
// no control of its own, or whose control the layout hides, on the nearest control that
// decides it.
#include <algorithm>

#include "Session.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/auxspillway/AuxCrossScreen.h"
#include "screens/auxspillway/AuxExitTmpScreen.h"
#include "screens/auxspillway/AuxInTemplateScreen.h"
#include "screens/auxspillway/AuxLengthScreen.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/auxspillway/AuxSurfConditionScreen.h"
#include "screens/auxspillway/AuxSurfProfileScreen.h"
#include "screens/auxspillway/TopAndGenScreen.h"
#include "text/NumberText.h"
#include "text/RecordLayouts.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// The checker's screen numbers of these forms.
constexpr int kCrest = 8;
constexpr int kInletTemplate = 17;
constexpr int kExitTemplate = 18;
constexpr int kCrossSection = 19;
constexpr int kMaterials = 20;
constexpr int kTopsoilAndFill = 21;
constexpr int kLengths = 23;
constexpr int kSurfaceProfile = 26;
constexpr int kSurfaceConditions = 27;

// The options of a group, the one selected first: the choice that decides a hidden field.
std::vector<std::string> ChoiceOf(const ScreenModel& screen, std::vector<std::string> options) {
    std::stable_partition(options.begin(), options.end(),
                          [&screen](const std::string& o) { return screen.Value(o); });
    return options;
}

FieldPlace Then(FieldPlace place, const std::vector<std::string>& more) {
    place.controls.insert(place.controls.end(), more.begin(), more.end());
    return place;
}

// The boxes among `boxes` that hold the message's value, first, then `boxes` in their order:
// where a message names one of several values, the box that holds it.
std::vector<std::string> HoldingValueFirst(const ScreenModel& screen, const CheckerField& fault,
                                           std::vector<std::string> boxes) {
    std::stable_partition(boxes.begin(), boxes.end(), [&](const std::string& box) {
        return !fault.value.empty() && IsMessageValue(screen.Text(box), fault.value);
    });
    return boxes;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Crest: 1 the analysis (the profile reference of the data record and the records it asks for),
// 3 the tie-in station, 5 and 8 the crests, the one that holds the message's value first (a
// crest the program sets has no box: its option; crests without their unit: the option).

FieldPlace AuxCrestScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kCrest) return {};
    switch (fault.field) {
        case 1:
            return {ChoiceOf(
                *this, {"optStabIntegrity", "optStability", "optPrecomput", "optNoAnalysis"})};
        case 3:
            return {{"txtTieIn"}};
        case 5:
        case 8:
            if (fault.code == 3113) return {ChoiceOf(*this, {"Option2", "Option4", "Option1"})};
            return Then({HoldingValueFirst(*this, fault, {"txtAux1", "txtAux2", "txtAux3", "txtAux4"})},
                        ChoiceOf(*this, {"Option1", "Option2", "Option4"}));
        default:
            return {};
    }
}

void AuxCrestScreen::RevealControl(const std::string& name) {
    tabs_.Reveal(*this, name);
}

// ---------------------------------------------------------------------------------------------
// Inlet template: 1 the inlet channel's roughness (also its retardance warnings, which come
// as field 6), 2 the natural ground's (not part of a rating, which hides it: the channel's),
// 3 distance 2, 5 the depth of the point the row names (3 to 5), 10 and 11 the fixed point.

FieldPlace AuxInTemplateScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kInletTemplate) return {};
    switch (fault.field) {
        case 1:
        case 6:
            return {{"txtInlet"}};
        case 2:
            return {{"txtNatural", "txtInlet"}};
        case 3:
            return {{"txtDis2"}};
        case 5:
            return {{"txtDep" + std::to_string(std::clamp(fault.row, 3, 5))}};
        case 10:
            return {{"txtStation"}};
        case 11:
            return {{"txtElev"}};
        default:
            return {};
    }
}

// ---------------------------------------------------------------------------------------------
// Exit template: 1 the fill to the valley floor (the exit records as a whole), 2 the topsoil
// fill depth, 3 the exit slope, 4 and 5 the fixed exit coordinate (the other way of ending the
// channel hides them: its option), then the surface table by rows, the constructed channel
// before the natural ground: 6 and 7 roughness, 8 and 9 cover, 10 and 11 maintenance, 12 and
// 13 root depth, 14 the topsoil diameter. The fill hides the natural ground: the fill is the
// field, or where the analysis hides it too, the channel's box of the row.

FieldPlace AuxExitTmpScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kExitTemplate) return {};
    static const char* const kTable[][2] = {{"txtManExit", "txtManGround"},
                                            {"txtVegExit", "txtVegGround"},
                                            {"txtMaintExit", "txtMaintGround"},
                                            {"txtPotExit", "txtPotGround"}};
    switch (fault.field) {
        case 1:
            return {{"chkExit", "optSlope", "txtManExit"}};
        case 2:
            return {{"txtTopsoilDepth"}};
        case 3:
            return {{"txtExitSlope", "optSlope"}};
        case 4:
            return {{"txtStation", "optStation"}};
        case 5:
            return {{"txtElev", "optStation"}};
        case 14:
            return {{"txtTopExit"}};
        default:
            break;
    }
    if (fault.field < 6 || fault.field > 13) return {};
    const auto& row = kTable[(fault.field - 6) / 2];
    if (fault.field % 2 == 0) return {{row[0]}};
    return {{row[1], "chkExit", row[0]}};
}

// ---------------------------------------------------------------------------------------------
// Cross section: 1 the side slope, 2 the bottom width (its alternates, when the screen offers
// them; of several, the one that holds the message's value), 3 the bottom-width record as a
// whole.

FieldPlace AuxCrossScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kCrossSection) return {};
    switch (fault.field) {
        case 1:
            return {{"txtSide"}};
        case 2: {
            std::vector<std::string> boxes = {"txtBottom"};
            for (int k = 1; k <= kAlternates; ++k) boxes.push_back(AlternateName(k));
            return {HoldingValueFirst(*this, fault, boxes)};
        }
        case 3:
            return {{"txtBottom", AlternateName(1)}};
        default:
            return {};
    }
}

// ---------------------------------------------------------------------------------------------
// Materials: 1 to 7 the properties of the material row the message names (the plasticity index
// also as field 4 of the fill screen's number), which is brought forward (the material shown is
// stored first, as the material buttons store it): description, plasticity index, dry density,
// headcut index, percent clay, detachment rate (one of the two shows), representative
// diameter. A row about the topsoil or general fill is the fill screen's. 8 and 9 the stations
// and elevations of a boundary: the messages name no material, so the material is the one
// whose point the message names, by its position and value as the checks find it.

namespace {

// The number of the material that row `row` of the element's material table names, as the
// checker counts the rows: from the open element's block, or where the block has no such row,
// from the rows as they are written (the materials, then the external topsoil and general
// fill). 0 for a row that names none.
int MaterialOfRow(const Session& session, int row) {
    const int slot = session.elements.OpenSlot;
    if (row >= 1 && slot >= 1 && slot <= kMaxElements) {
        std::string_view block = session.elements.ElementText[static_cast<std::size_t>(slot)];
        int r = -1;
        while (!block.empty()) {
            const std::size_t end = block.find('\n');
            std::string_view line = block.substr(0, end);
            block = end == std::string_view::npos ? std::string_view() : block.substr(end + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            const std::string_view keyword = KeywordView(line);
            if (r < 0) {
                if (WrittenKeyword(keyword) == "ASMATERIAL") r = 0;
                continue;
            }
            if (keyword == "ENDTABLE") break;
            if (++r == row) return static_cast<int>(LeadingNumber(FieldView(line, 11, 20)));
        }
    }
    const int count = std::min(session.materials.MaterialCount, MaterialStore::kMaxMaterials);
    if (row >= 1 && row <= count) return row;
    int k = count;
    if (const ScreenModel* fills = session.screens.Find(TopAndGenScreen::kFormName))
        for (int i = 0; i < 2; ++i)
            if (fills->Value(TopAndGenScreen::Name("optExternal", i)) && ++k == row) return 11 + i;
    return 0;
}

bool IsMaterialRow(const CheckerField& fault) {
    return (fault.screen == kMaterials && fault.field >= 1 && fault.field <= 7) ||
           (fault.screen == kTopsoilAndFill && fault.field == 4);
}

// The property of a material row: field 4 of the fill screen is the plasticity index.
int PropertyField(const CheckerField& fault) { return fault.screen == kTopsoilAndFill ? 2 : fault.field; }

double Number(const std::string& text) { return LeadingNumber(text); }

// The boundary points of a material up to the last with a station above 0, as the checker
// keeps them.
int PointCount(const MaterialRecord& m) {
    int n = MaterialStore::kPointsShown;
    while (n > 0 && !(Number(m.Station[static_cast<std::size_t>(n)]) > 0)) --n;
    return n;
}

}  // namespace

FieldPlace AuxMaterialScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kMaterials && !(fault.screen == kTopsoilAndFill && fault.field == 4)) return {};
    const MaterialStore& store = session().materials;
    const int count = std::min(store.MaterialCount, MaterialStore::kMaxMaterials);
    auto bringForward = [this, count](int n) {
        if (!showing_ || n < 1 || n > count || n == Shown()) return;
        StoreMaterial(Shown());
        ShowMaterial(n);
        Enable("cmdPreMaterial", n > 1);
        Enable("cmdNextMaterial", n < count);
    };
    if (fault.field == 8 || fault.field == 9) {
        // What is typed on the material shown counts as the checker will see it once stored.
        if (showing_) StoreMaterial(Shown());
        const bool stations = fault.field == 8;
        int material = 0;
        int point = fault.row;
        auto station = [&store](int m, int p) { return Number(store.Material(m).Station[static_cast<std::size_t>(p)]); };
        auto cell = [&store, stations](int m, int p) -> const std::string& {
            const MaterialRecord& r = store.Material(m);
            return stations ? r.Station[static_cast<std::size_t>(p)] : r.Elevation[static_cast<std::size_t>(p)];
        };
        if (fault.code == 3020) {
            // The farthest station of the boundaries, as the check finds it: the last point of
            // material 1, or of a later material whose last station lies farther out.
            float far = 0;
            for (int m = 1; m <= count; ++m) {
                const int n = PointCount(store.Material(m));
                if (n < 1) continue;
                if (material == 0 || static_cast<float>(station(m, n)) > far) {
                    far = static_cast<float>(station(m, n));
                    material = m;
                    point = n;
                }
            }
        } else if (fault.code == 3101) {
            // The first boundary with fewer than two points.
            for (int m = 1; m <= count && material == 0; ++m)
                if (PointCount(store.Material(m)) < 2) material = m;
            point = 1;
        } else if (fault.code == 3215) {
            material = 1;
        } else if (point >= 1 && point <= MaterialStore::kPointsShown) {
            // The boundary whose point at the message's position holds its value: a station
            // below the one before it (3103), an elevation of 0 (3104).
            for (int m = 1; m <= count && material == 0; ++m) {
                if (!IsMessageValue(cell(m, point), fault.value)) continue;
                const bool decreases = point > 1 && station(m, point) < station(m, point - 1);
                if (fault.code != 3103 || decreases) material = m;
            }
        }
        bringForward(material);
        return GridCell("grdTable", fault.field - 7, point);
    }
    static const char* const kProperties[] = {"txtDescript", "txtPlastic", "txtDry",      "txtHead",
                                              "txtPercent",  "txtDetach",  "txtRepresent"};
    const int field = PropertyField(fault);
    if (field < 1 || field > 7) return {};
    if (field > 1) bringForward(MaterialOfRow(session(), fault.row));
    FieldPlace place{{kProperties[field - 1]}};
    if (field == 5) place.controls.emplace_back("txtDetach");
    if (field == 6) place.controls.emplace_back("txtPercent");
    return place;
}

std::string AuxMaterialScreen::FormAtFault(const CheckerField& fault) const {
    if (!IsMaterialRow(fault) || fault.field == 1) return {};
    const int n = MaterialOfRow(session(), fault.row);
    return n == 11 || n == 12 ? TopAndGenScreen::kFormName : "";
}

// ---------------------------------------------------------------------------------------------
// Topsoil and general fill: the properties of a material row about an external fill, on the
// fill's tab page (numbered as the materials screen numbers them; field 4 of this screen is
// the plasticity index), 5 the general fill's material number (its choice when it is not in
// place). A row about an in-place material is the materials screen's; a fill that is not
// external has no page: its choice.

FieldPlace TopAndGenScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen == kTopsoilAndFill && fault.field == 5)
        return Then({{NumberBox(1)}},
                    ChoiceOf(*this, {"optIn(1)", "optExternal(1)", "optNone(1)"}));
    if (!IsMaterialRow(fault)) return {};
    const int n = MaterialOfRow(session(), fault.row);
    const int fill = n == 12 ? 1 : 0;
    const std::vector<std::string> choice =
        ChoiceOf(*this, {Name("optExternal", fill), Name("optIn", fill), Name("optNone", fill)});
    if ((n != 11 && n != 12) || !Value(Name("optExternal", fill))) return {choice};
    static const char* const kProperties[] = {"txtPlastic", "txtDry",    "txtHead",
                                              "txtPercent", "txtDetach", "txtRepresent"};
    const int field = PropertyField(fault);
    if (field < 2 || field > 7) return {choice};
    FieldPlace place{{Name(kProperties[field - 2], fill)}};
    if (field == 5) place.controls.push_back(Name("txtDetach", fill));
    if (field == 6) place.controls.push_back(Name("txtPercent", fill));
    return place;
}

std::string TopAndGenScreen::FormAtFault(const CheckerField& fault) const {
    if (fault.screen != kTopsoilAndFill || fault.field != 4) return {};
    const int n = MaterialOfRow(session(), fault.row);
    return n >= 1 && n <= MaterialStore::kMaxMaterials ? AuxMaterialScreen::kFormName : "";
}

void TopAndGenScreen::RevealControl(const std::string& name) {
    for (const Control* c = Find(name); c && !c->container.empty(); c = Find(c->container))
        for (int t = 0; t < kTabs; ++t)
            if (c->container == PageName(t)) return SelectTab(t);
}

// ---------------------------------------------------------------------------------------------
// Lengths: 1 the inlet channel, 2 the exit channel.

FieldPlace AuxLengthScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kLengths) return {};
    if (fault.field == 1) return {{"txtInlet"}};
    if (fault.field == 2) return {{"txtExit"}};
    return {};
}

// ---------------------------------------------------------------------------------------------
// Surface profile: 1 the topsoil fill depth, 3 the stations (the grid's first row), 4 the
// elevations (its second). The messages name a point by its value and the check that found it
// (a station below the one before it, an elevation of 0 or less): that point's cell, else the
// first point's. The existing surface hides the entered profile: the choice is the field.

FieldPlace AuxSurfProfileScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kSurfaceProfile) return {};
    const std::vector<std::string> choice = ChoiceOf(*this, {"optEnter", "optExist"});
    if (fault.field == 1) return Then({{"txtTopsoil"}}, choice);
    if (fault.field != 3 && fault.field != 4) return {};
    const int line = fault.field - 2;
    const int point =
        PointAtFault(Grid("grdTable"), fault, line, line == 1 ? PointFault::Decreasing : PointFault::NotPositive);
    return Then(GridCell("grdTable", line, point), choice);
}

// ---------------------------------------------------------------------------------------------
// Surface conditions: 1 the end of the constructed exit channel, 2 the surface material's
// diameter, 3 to 8 the columns of the reach table's row. The checker reports the retardance
// curve index, the table's third column (field 5), as field 1: those codes go to its cell.

FieldPlace AuxSurfConditionScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kSurfaceConditions) return {};
    switch (fault.field) {
        case 1:
            for (int code : {3147, 2008, 2009, 2010, 2011})
                if (fault.code == code) return GridCell("grdTable", fault.row, 3);
            return {{"txtEnd"}};
        case 2:
            return {{"txtDiaSurface"}};
        case 3:
        case 4:
        case 6:
        case 7:
        case 8:
            return GridCell("grdTable", fault.row, fault.field - 2);
        default:
            return {};
    }
}

}  // namespace korva
