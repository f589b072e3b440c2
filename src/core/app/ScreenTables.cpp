/*
 * Static lookups between checker codes, GoTo item numbers and form names, plus the rules that take
 * items off the GoTo list. A checker code leads to an item, and the item to its form, so code 7
 * gives item 15 and then STRfrmPoolData. The hiding rules read run type, element kind, loaded
 * flags and options from the session and only ever clear visibility. Items that should show must
 * therefore be made visible before HideInapplicableScreens runs.
 */
#include "app/ScreenTables.h"

#include <array>

#include "Session.h"
#include "app/GoToState.h"

namespace korva {

namespace {

struct CheckerScreen {
    const char* name;
    int item;
};

// Indexed directly by checker code, with entry 0 as filler, so the order is fixed. Names are not
// unique: codes 1 and 4 share one but lead to items 10 and 30.
const std::array<CheckerScreen, 30> kCheckerScreens = {{
    {"", 0},
    {"Watershed Data", 10},
    {"Watershed Schematic", 32},
    {"Watershed Information", 31},
    {"Watershed Data", 30},
    {"Rainfall Data", 23},
    {"Structure Data Table", 27},
    {"Pool Data", 15},
    {"Aux. Spillway Crest", 2},
    {"Junction Information", 36},
    {"Reach Information", 35},
    {"Reach Data", 34},
    {"Reach Cross Section", 33},
    {"Principal Spillway Type", 21},
    {"Principal Spillway", 16},
    {"Principal Spillway", 16},
    {"Valley Elevations", 29},
    {"Aux. Spillway Inlet Template", 5},
    {"Aux. Spillway Exit Template", 4},
    {"Aux. Spillway Cross Section", 3},
    {"Aux. Spillway Materials", 7},
    {"Topsoil and General Fill", 28},
    {"Hydrograph Data Table", 12},
    {"Aux. Spillway Length", 6},
    {"Storm Rainfall Data", 26},
    {"Rainfall Distribution Table", 24},
    {"Aux. Spillway Surface Profile", 9},
    {"Aux. Spillway Surface", 8},
    {"Centerline Profile", 22},
    {"Embankment Template", 11},
}};

// Indexed by item number. Raising kHighestScreenItem without adding a form here leaves a null
// pointer at the end, which ScreenItemOf would compare with a string.
const std::array<const char*, kHighestScreenItem + 1> kScreenForms = {{
    "",                        // 0
    "",                        // 1
    "STRfrmAScrest",           // 2
    "STRfrmAuxCross",          // 3
    "STRfrmAuxExitTmp",        // 4
    "STRfrmAuxInTemplate",     // 5
    "STRfrmAuxLength",         // 6
    "STRfrmMaterial",          // 7
    "STRfrmAuxSurfCondition",  // 8
    "STRfrmAuxSurfProfile",    // 9
    "frmGlobalData",           // 10
    "STRfrmEmbankTemplate",    // 11
    "WSDfrmHydrographTable",   // 12
    "WSDfrmHydrographTable",   // 13
    "STRfrmOutputOption",      // 14
    "STRfrmPoolData",          // 15
    "STRfrmPSConduit",         // 16
    "STRfrmPSConduit",         // 17
    "STRfrmPSConduit",         // 18
    "STRfrmPSConduit",         // 19
    "STRfrmPSConduit",         // 20
    "STRfrmSpillwayType",      // 21
    "STRfrmCenterlineProfile", // 22
    "WSDfrmRainfall",          // 23
    "WSDfrmRainfallTable",     // 24
    "frmKorva",                // 25
    "WSDfrmStormRainfall",     // 26
    "STRfrmStructureTable",    // 27
    "STRfrmTopAndGen",         // 28
    "STRfrmValleyElev",        // 29
    "WSDfrmWatershed",         // 30
    "WSDfrmWatershedInfo",     // 31
    "frmTopoModel",            // 32
    "RCHfrmCrossSection",      // 33
    "RCHfrmReachData",         // 34
    "RCHfrmReachInfo",         // 35
    "JCTfrmJunction",          // 36
}};

// An option of a screen that cannot be read (the screen does not exist) counts as chosen.
bool OptionChosen(Session& session, const char* form, const char* option, bool load) {
    ScreenModel* screen = load ? session.screens.Get(form) : session.screens.Find(form);
    if (!screen) return true;
    const Control* c = screen->Find(option);
    // A control missing from the screen also counts as chosen, so a mistyped option name hides
    // items instead of failing.
    return !c || c->value;
}

void Hide(Session& session, std::initializer_list<int> items) {
    for (int n : items) session.goTo.Item(n).visible = false;
}

}  // namespace

const char* ScreenForm(int item) {
    if (item < 2 || item > kHighestScreenItem) return "";
    return kScreenForms[static_cast<std::size_t>(item)];
}

int CheckerScreenItem(int code) {
    if (code < 1 || code > 29) return 0;
    return kCheckerScreens[static_cast<std::size_t>(code)].item;
}

const char* CheckerScreenName(int code) {
    if (code < 1 || code > 29) return "";
    return kCheckerScreens[static_cast<std::size_t>(code)].name;
}

// The conduit form needs its own case because the search below would stop at its first entry, 16,
// rather than 17.
int ScreenItemOf(const std::string& form) {
    // Screens that appear under several numbers register under one of them.
    if (form == "STRfrmPSConduit") return 17;
    if (form == "WSDfrmHydrographTable") return 12;
    // Starts at 2, the lowest item ScreenForm accepts, so the filler entries are never matched.
    for (int n = 2; n <= kHighestScreenItem; ++n)
        if (form == kScreenForms[static_cast<std::size_t>(n)]) return n;
    return 0;
}

void HideInapplicableScreens(Session& session) {
    const int kind = session.elements.CurrentElementType;
    if (kind == kReach && OptionChosen(session, "RCHfrmReachData", "optCoefficients", true)) Hide(session, {33});
    // The loaded flag is tested first because OptionChosen answers true for a screen that is
    // absent, which would hide item 24 without any choice made. The later checks that pass false
    // for load are guarded the same way.
    if (session.flags.RainfallLoaded && OptionChosen(session, "WSDfrmRainfall", "optStandard", false))
        Hide(session, {24});
    if (session.flags.StormRainfallLoaded && OptionChosen(session, "WSDfrmStormRainfall", "optStandard", false))
        Hide(session, {24});
    if (session.job.RunTypeLetter == "L") Hide(session, {2, 4, 14, 15, 26, 27, 30});
    if (session.job.RunTypeDigit == "8" && kind == kSubwatershed) Hide(session, {15});
    // The remaining rules concern structures alone; the ones above can apply to other kinds too.
    if (kind != kStructure) return;
    // Entered hydrographs and rainfall data exclude each other, so one side's items go in either
    // case.
    if (OptionChosen(session, "WSDfrmWatershedInfo", "optEnterHydrograph", true)) {
        Hide(session, {26, 30});
    } else {
        Hide(session, {12});
    }
    if (session.flags.AScrestLoaded) {
        bool stabIntegrity = OptionChosen(session, "STRfrmAScrest", "optStabIntegrity", false);
        if (stabIntegrity) Hide(session, {6});
        // Item 4 goes when optDirect is chosen together with either stability option. With
        // optStability and optDirect, item 4 is hidden but 6 stays; with optStabIntegrity and
        // optDirect, both go.
        if ((stabIntegrity || OptionChosen(session, "STRfrmAScrest", "optStability", false)) &&
            OptionChosen(session, "STRfrmAScrest", "optDirect", false))
            Hide(session, {4});
    }
    // The embankment template is out of the chain while the valley is given by its low point;
    // its values stay with the element, so that choosing the profile again finds them.
    if (session.flags.ValleyElevLoaded && OptionChosen(session, "STRfrmValleyElev", "optLowPoint", false))
        Hide(session, {11});
}

// The item passed in is the screen being left. An absent table or option does not block leaving.
bool CanLeaveScreen(Session& session, int item) {
    if (item != 12) return true;
    ScreenModel* table = session.screens.Find("WSDfrmHydrographTable");
    if (!table) return true;
    const Control* c = table->Find("optConst");
    return !c || c->value;
}

}  // namespace korva
