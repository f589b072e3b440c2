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
std::vector<std::string> ChoiceOf(const ScreenModel& screen,
                                  std::initializer_list<const char*> group) {
    std::vector<std::string> options(group.begin(), group.end());
    std::stable_partition(options.begin(), options.end(),
                          [&screen](const std::string& o) { return screen.Value(o); });
    return options;
}

FieldPlace Then(FieldPlace place, const std::vector<std::string>& more) {
    place.controls.insert(place.controls.end(), more.begin(), more.end());
    return place;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Crest: 1 the analysis (the profile reference of the data record and the records it asks for),
// 3 the tie-in station, 5 and 8 the crests (a crest the program sets has no box: its option).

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
            return Then({{"txtAux1"}}, ChoiceOf(*this, {"Option1", "Option2", "Option4"}));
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
// them), 3 the bottom-width record as a whole.

FieldPlace AuxCrossScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kCrossSection) return {};
    switch (fault.field) {
        case 1:
            return {{"txtSide"}};
        case 2:
        case 3:
            return {{"txtBottom", AlternateName(1)}};
        default:
            return {};
    }
}

// ---------------------------------------------------------------------------------------------
// Materials: 1 to 7 the properties of the material the row names, which is brought forward
// (the material shown is stored first, as the material buttons store it): description,
// plasticity index, dry density, headcut index, percent clay, detachment rate (one of the two
// shows), representative diameter; 8 and 9 the stations and elevations of the boundary, the
// row naming the point (the messages name no material: the one shown).

FieldPlace AuxMaterialScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kMaterials) return {};
    if (fault.field == 8 || fault.field == 9)
        return GridCell("grdTable", fault.field - 7, fault.row);
    static const char* const kProperties[] = {"txtDescript", "txtPlastic", "txtDry",      "txtHead",
                                              "txtPercent",  "txtDetach",  "txtRepresent"};
    if (fault.field < 1 || fault.field > 7) return {};
    const int n = fault.row;
    if (fault.field > 1 && showing_ && n >= 1 && n <= session().materials.MaterialCount &&
        n <= MaterialStore::kMaxMaterials && n != Shown()) {
        StoreMaterial(Shown());
        ShowMaterial(n);
        Enable("cmdPreMaterial", n > 1);
        Enable("cmdNextMaterial", n < session().materials.MaterialCount);
    }
    FieldPlace place{{kProperties[fault.field - 1]}};
    if (fault.field == 5) place.controls.emplace_back("txtDetach");
    if (fault.field == 6) place.controls.emplace_back("txtPercent");
    return place;
}

// ---------------------------------------------------------------------------------------------
// Topsoil and general fill: 4 the plasticity index of a material row (the rows after the
// in-place materials are the external topsoil fill, then the external general fill, each on
// its tab page; an in-place material's row has no box here: the topsoil fill's choice), 5 the
// general fill's material number (its choice when it is not in place).

FieldPlace TopAndGenScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kTopsoilAndFill) return {};
    if (fault.field == 5)
        return Then({{NumberBox(1)}},
                    ChoiceOf(*this, {"optIn(1)", "optExternal(1)", "optNone(1)"}));
    if (fault.field != 4) return {};
    std::vector<int> fills;
    for (int i = 0; i < 2; ++i)
        if (Value(Name("optExternal", i))) fills.push_back(i);
    const int k =
        fault.row - std::min(session().materials.MaterialCount, MaterialStore::kMaxMaterials);
    if (k >= 1 && k <= static_cast<int>(fills.size()))
        return {{Name("txtPlastic", fills[static_cast<std::size_t>(k - 1)])}};
    return {ChoiceOf(*this, {"optNone(0)", "optIn(0)", "optExternal(0)"})};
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
// elevations (its second); the messages name no point, so the first point's cell is meant.
// The existing surface hides the entered profile: the choice is the field.

FieldPlace AuxSurfProfileScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kSurfaceProfile) return {};
    const std::vector<std::string> choice = ChoiceOf(*this, {"optEnter", "optExist"});
    switch (fault.field) {
        case 1:
            return Then({{"txtTopsoil"}}, choice);
        case 3:
            return Then(GridCell("grdTable", 1, 1), choice);
        case 4:
            return Then(GridCell("grdTable", 2, 1), choice);
        default:
            return {};
    }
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
