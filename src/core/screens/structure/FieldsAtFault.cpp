// Where the fields that the checker reports lie on the structure screens. The checker numbers
// a screen's fields as its messages give them; each number is placed here on the control that
// the structure writer fills that record field from, and a field that has no control of its
// own, or whose control the layout hides, on the nearest control that decides it.
#include "screens/structure/CenterlineProfileScreen.h"
#include "screens/structure/EmbankTemplateScreen.h"
#include "screens/structure/PSConduitScreen.h"
#include "screens/structure/PoolDataScreen.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/structure/ValleyElevScreen.h"

namespace korva {

namespace {

// The checker's screen numbers of these forms.
constexpr int kStructureTable = 6;
constexpr int kPoolData = 7;
constexpr int kConduit = 14;
constexpr int kHoodConduit = 15;
constexpr int kValleyElevations = 16;
constexpr int kCenterlineProfile = 28;
constexpr int kEmbankmentTemplate = 29;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Structure data table: fields 3 to 7 are the grid's columns as the screen shows them
// (elevation, surface area, PS discharge, storage, AS discharge); field 1 is the table as a
// whole (no row, more than 20 rows), its first cell. The 5-column layout has no AS discharge:
// such a field goes to the first cell of its row. A table with neither surface areas nor
// storages is numbered with its elevations: its first surface area is the field.

FieldPlace StructureTableScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kStructureTable) return {};
    if (fault.field == 1) return GridCell("grdTable", fault.row, 1);
    if (fault.code == 3021) return GridCell("grdTable", fault.row, 2);
    if (fault.field < 3 || fault.field > 7) return {};
    const int column = fault.field - 2;
    return GridCell("grdTable", fault.row, column < Table().Cols() ? column : 1);
}

// ---------------------------------------------------------------------------------------------
// Pool data: 1 the sediment pool, 2 the permanent pool, 6 to 8 the elevation to start routing
// (6 under a storm, 8 below the principal-spillway crest). Where the run type hides that box
// the routing starts at the crest or the sediment pool, and the sediment pool is the field.

FieldPlace PoolDataScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kPoolData) return {};
    switch (fault.field) {
        case 1:
            return {{"txtSediment"}};
        case 2:
            return {{"txtPermanent"}};
        case 6:
        case 7:
        case 8:
            return {{"txtElevation", "txtSediment"}};
        default:
            return {};
    }
}

// ---------------------------------------------------------------------------------------------
// Principal spillway conduit. Screen 14 counts the fields of the weir and orifice inlets and
// their conduits, screen 15 those of the hood inlet. A field whose box the spillway type
// hides goes to the box of the type shown that fills the same record field; a field of the
// bend that the straight pipe hides, to the pipe option.

FieldPlace PSConduitScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen == kConduit) {
        switch (fault.field) {
            // The crest of the type: single stage, two stage (its low stage) or hood.
            case 1:
                return {{"txtPrincipalCrest", "txtLowStage", "txtElevationOfCrest"}};
            case 2:
                return {{"txtWeirLength"}};
            case 3:
                return {{"txtEntranceLoss"}};
            case 5:
                return {{"txtHighStage"}};
            case 6:
                return {{"txtOrificeHeight"}};
            case 7:
                return {{"txtOrificeWidth"}};
            case 8:
                return {{"txtNumOfConduit"}};
            case 9:
                return {{"txtLengthOfConduit", "txtHorizInToBen"}};
            case 10:
                return {{"txtDiameterOfConduit", "txtWidth", "txtDiameterOfConduitHood"}};
            case 11:
                return {{"txtWidth", "txtDiameterOfConduit", "txtDiameterOfConduitHood"}};
            case 12:
                return {{"txtHeight"}};
            case 13:
                return {{"txtManning"}};
            case 14:
                return {{"txtHGL"}};
            default:
                return {};
        }
    }
    if (fault.screen == kHoodConduit) {
        switch (fault.field) {
            case 2:
                return {{"txtDiameterOfConduitHood", "txtDiameterOfConduit", "txtWidth"}};
            case 3:
                return {{"txtWeirCoef"}};
            case 4:
                return {{"txtEntranceCoefficient"}};
            // The distance from the inlet: to the bend (5) or, for a straight pipe, to the outlet
            // (9).
            case 5:
            case 9:
                return {{"txtHorizInToBen", "txtLengthOfConduit"}};
            case 6:
                return {{"txtElevationOfBend", "optBendInPipe"}};
            case 7:
                return {{"txtHorizBenToOut", "optBendInPipe"}};
            case 8:
                return {{"txtElevationOfOutlet"}};
            case 10:
                return {{"txtHGL"}};
            default:
                return {};
        }
    }
    return {};
}

void PSConduitScreen::RevealControl(const std::string& name) {
    for (const Control* c = Find(name); c && !c->container.empty(); c = Find(c->container)) {
        if (c->container == "Frame1") return SelectTab(kInletTab);
        if (c->container == "Frame2") return SelectTab(kConduitTab);
    }
}

// ---------------------------------------------------------------------------------------------
// Valley elevations: the valley floor (also for a structure without material records, whose
// coordinates the floor is checked against).

FieldPlace ValleyElevScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kValleyElevations || fault.field != 1) return {};
    return {{"txtElevation"}};
}

// ---------------------------------------------------------------------------------------------
// Centre-line profile: 3 the distances (the grid's first row), 4 the elevations (its second),
// 1 the profile as a whole. A message names a point by its value and the check that found it
// (a distance not above the one before it, an elevation of 0 or less): that point's cell, else
// the first point's.

FieldPlace CenterlineProfileScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kCenterlineProfile) return {};
    switch (fault.field) {
        case 1:
            return GridCell("grdTable", 1, 1);
        case 3:
            return GridCell("grdTable", 1, PointAtFault(Grid("grdTable"), fault, 1, PointFault::NotIncreasing));
        case 4:
            return GridCell("grdTable", 2, PointAtFault(Grid("grdTable"), fault, 2, PointFault::NotPositive));
        default:
            return {};
    }
}

// ---------------------------------------------------------------------------------------------
// Embankment template: 1 the crown, 3 the wave berm, 4 and 5 the side slopes, 6 and 7 the
// berm widths, 8 what the berms are built with: the maximum vertical increment of multiple
// berms or the berm heights of a single one (a single berm without widths has no height box:
// its widths). With no stability berm chosen the berm boxes are hidden, and the choice is
// the field.

FieldPlace EmbankTemplateScreen::FieldAtFault(const CheckerField& fault) {
    if (fault.screen != kEmbankmentTemplate) return {};
    switch (fault.field) {
        case 1:
            return {{"txtCrown"}};
        case 3:
            return {{"txtWave"}};
        case 4:
            return {{"txtUp"}};
        case 5:
            return {{"txtDown"}};
        case 6:
            return {{"txtUp2", "optNo"}};
        case 7:
            return {{"txtDown2", "optNo"}};
        case 8:
            return {{"txtMax", "txtUp3", "txtDown3", "txtUp2", "optNo"}};
        default:
            return {};
    }
}

}  // namespace korva
