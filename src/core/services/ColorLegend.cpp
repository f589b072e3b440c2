/*
 * Gives the colour legend its row texts and turns a press into a row. LegendLabel takes material
 * names either from the colour list or from the material records, depending on which window opened
 * the editor. For the windows with their own names PrepareLegendMaterials must run first, as it
 * clears or fills what LegendLabel then reads.
 */
#include "services/ColorLegend.h"

#include <array>
#include <cmath>

namespace korva {

namespace {

constexpr std::array<const char*, 11> kEntryLabels{
    " Background",         " Foreground",     " AS Profile", " AS Erosion",   " Inflow Hydrograph",
    " Outflow Hydrograph", " AS Hydrograph",  " PS Hydrograph", " Barrier", " Topsoil Fill",
    " General Fill"};

constexpr std::array<const char*, 9> kOpeners{"frmKorva",          "frmTopoModel",       "STRfrmMaterialGraph",
                                              "frmGraph",          "STRfrmGraph",        "STRfrmStructureGraph",
                                              "RCHfrmReachGraph",  "frmHydroGraph",      "frmSummaryGraphics"};

bool OwnNames(const std::string& caller) { return caller == "frmGraph" || caller == "STRfrmMaterialGraph"; }

// Material 2 of 3 with description "Clay" and index "0.05123" reads " Clay (0.051)". A number
// above the count, or a material with both texts empty, gets the numbered form.
std::string MaterialLabel(int k, int count, const std::string& description, const std::string& headcut) {
    if (k <= count && (!description.empty() || !headcut.empty()))
        return " " + description + " (" + headcut.substr(0, 5) + ")";
    return " Material " + std::to_string(k);
}

}  // namespace

std::string LegendLabel(int entry, const ColorList& colors, const MaterialStore& materials) {
    if (entry < 0 || entry >= kColorEntries) return {};
    if (entry < kColorMaterial1) return kEntryLabels[static_cast<std::size_t>(entry)];
    // Entry 11 is material 1 and entry 20 is material 10; slot 0 of the name array stays unused.
    const int k = entry - kColorMaterial1 + 1;
    if (OwnNames(colors.callerName)) {
        const LegendMaterialName& n = colors.LegendMaterialNames[static_cast<std::size_t>(k)];
        return MaterialLabel(k, colors.LegendMaterialCount, n.description, n.headcutIndex);
    }
    const int slot = materials.MaterialOrder[static_cast<std::size_t>(k)];
    // A count of 0 forces the numbered label when the order points outside the records.
    if (slot < 0 || slot >= static_cast<int>(materials.MaterialRecords.size())) return MaterialLabel(k, 0, {}, {});
    const MaterialRecord& r = materials.MaterialRecords[static_cast<std::size_t>(slot)];
    return MaterialLabel(k, colors.LegendMaterialCount, r.Description, r.HeadcutIndex);
}

void PrepareLegendMaterials(ColorList& colors, const MaterialStore& materials) {
    if (!OwnNames(colors.callerName)) return;
    for (int k = 1; k <= 10; ++k) colors.LegendMaterialNames[static_cast<std::size_t>(k)] = {};
    // The result graph stops here with its names emptied, so its rows read " Material k" whatever
    // count is left.
    if (colors.callerName != "STRfrmMaterialGraph") return;
    colors.LegendMaterialCount = materials.MaterialCount;
    // Capped at 10, the number of material rows, even if the store holds more.
    for (int k = 1; k <= materials.MaterialCount && k <= 10; ++k) {
        const MaterialRecord& r = materials.MaterialRecords[static_cast<std::size_t>(k)];
        colors.LegendMaterialNames[static_cast<std::size_t>(k)] = {r.Description, r.HeadcutIndex};
    }
}

double LegendPressY(double y) { return std::nearbyint(y); }

// Rows do not overlap, entry 0 covering 6 to 10 and entry 1 covering 11 to 15, so the first match
// is the only one.
int LegendEntryAt(double x, double y) {
    if (x < 3 || x > 20) return -1;
    for (int e = 0; e < kColorEntries; ++e)
        if (y >= 5.0 * e + 6 && y <= 5.0 * e + 10) return e;
    return -1;
}

bool IsColorEditorOpener(const std::string& formName) {
    for (const char* name : kOpeners)
        if (formName == name) return true;
    return false;
}

}  // namespace korva
