/*
 * Fits the output choices to the run letter and finds the screen that Previous returns to.
 * OnActivate hides, shows and disables the check boxes by letter, then gives the focus to the
 * first that can take it. PreviousTarget retraces the user's path from the letter, the options of
 * the crest screen and the flags of the screens already loaded. MoveBack prepares the conduit
 * screen when that is where the path leads.
 */
#include "screens/structure/OutputOptionScreen.h"

#include "Session.h"
#include "screens/structure/PSConduitScreen.h"
#include "screens/structure/SpillwayTypeScreen.h"

namespace korva {

namespace {
// OnActivate runs through this list twice, to enable the boxes and to pick the first focus, so the
// order here is the focus order.
const char* kChecks[] = {"chkListTable",     "chkDetailList",    "chkDetailHydrograph", "chkFileOfInflow",
                         "chkFileOfOutflow", "chkFileOfRating", "chkTable"};
const char* kCrest = "STRfrmAScrest";
}  // namespace

OutputOptionScreen::OutputOptionScreen(Session& session) : StructureScreen(session) {
    Add(FrameControl("Frame1"));
    Add(CheckBoxControl("chkListTable", "List Elevation-Discharge-Storage Tables", true, "Frame1"));
    Add(CheckBoxControl("chkDetailList", "Detailed List of Basic Data and Parameters", false, "Frame1"));
    Add(CheckBoxControl("chkDetailHydrograph", "Detailed Hydrograph and Flood Routing Data", false, "Frame1"));
    Add(FrameControl("Frame2"));
    Add(CheckBoxControl("chkFileOfInflow", "Generate file of Inflow Hydrograph Coordinates", false, "Frame2"));
    Add(CheckBoxControl("chkFileOfOutflow", "Generate file of Outflow Hydrograph Coordinates", false, "Frame2"));
    Add(CheckBoxControl("chkFileOfRating", "Generate file of Rating Tables", false, "Frame2"));
    Add(CheckBoxControl("chkTable", "Generate Tables for ASSPRFL and ASSURFACE", false, "Frame2"));
    Add(OptionControl("opt10Column", "10 - Column Output", "rating", true, "Frame2"));
    Add(OptionControl("opt12Column", "12 - Column Output", "rating", false, "Frame2"));
    Add(ButtonControl("cmdNext", "&Next Screen"));
    Add(ButtonControl("cmdPrevious", "&Previous Screen"));
    Add(ButtonControl("cmdHome", "&Schematic"));
    Add(ButtonControl("Command3", "&Help"));
}

bool* OutputOptionScreen::LoadedFlag() { return &session().flags.OutputOptionLoaded; }

std::string OutputOptionScreen::OnActivate() {
    const std::string& letter = Letter();
    if (letter == "J") {
        Show("chkFileOfInflow", false);
        Show("chkTable", false);
    }
    const bool l = letter == "L";
    if (l) At("chkDetailList").caption = "Detailed List of Coeff., Parameters, Dim. Hyd.";
    for (const char* c : kChecks) Enable(c, !l);
    Enable("opt10Column", !l);
    Enable("opt12Column", !l);
    if (letter == "G") Show("chkFileOfInflow", false);
    // Decides the box afresh for each letter, so the "J" case above ends up hidden here too. "H"
    // is settled separately below.
    Show("chkTable", letter == "B" || letter == "G");
    if (letter == "H") {
        Show("chkTable", true);
        // Under "H" the tables go with the stability and integrity analysis. While the crest
        // screen is not loaded there is no choice to go by, and the box stays shown.
        if (session().flags.AScrestLoaded && !LoadedOption(kCrest, "optStabIntegrity")) Show("chkTable", false);
    }
    for (const char* c : kChecks)
        if (CanFocus(c)) return c;
    return {};
}

NavTarget OutputOptionScreen::PreviousTarget() const {
    const std::string& letter = Letter();
    const LoadedFlags& f = session().flags;
    if (letter == "A") {
        if (PSDischargeInTable()) return NavTarget::Show("STRfrmPoolData");
        if (f.PSConduitLoaded) return NavTarget::Show("STRfrmPSConduit");
        return NavTarget::Nothing();
    }
    // The length test is needed because find looks for a substring: an empty letter would be found
    // at position 0, and "BC" would match as a whole.
    if (letter.size() == 1 && std::string("BCFGIJL").find(letter) != std::string::npos) {
        const bool stability = OptionOf(kCrest, "optStability");
        const bool none = OptionOf(kCrest, "optNoAnalysis");
        const bool direct = OptionOf(kCrest, "optDirect");
        // The order of these tests decides the target. With optStability and the template chosen,
        // this test fails and a loaded STRfrmAuxLength is the target; with optStability and direct
        // entry, that one fails too and STRfrmAuxCross follows, if this is the root and both it
        // and the crest screen are loaded.
        if (!stability && f.TopAndGenLoaded && !none) return NavTarget::Show("STRfrmTopAndGen");
        if (none) return NavTarget::Show(kCrest);
        if (!direct && f.AuxLengthLoaded) return NavTarget::Show("STRfrmAuxLength");
        if (!f.AScrestLoaded) return NavTarget::Nothing();
        if (IsRoot() && f.AuxCrossLoaded && direct && stability) return NavTarget::Show("STRfrmAuxCross");
        return NavTarget::Show(kCrest);
    }
    // Each analysis option leads back to its own last screen, and only if that screen was loaded.
    // Otherwise Previous has no target.
    if (letter == "H") {
        if (OptionOf(kCrest, "optStabIntegrity") && f.TopAndGenLoaded) return NavTarget::Show("STRfrmTopAndGen");
        if (OptionOf(kCrest, "optStability") && f.AuxLengthLoaded && !OptionOf(kCrest, "optDirect"))
            return NavTarget::Show("STRfrmAuxLength");
        if (OptionOf(kCrest, "optPrecomput") && f.AuxCrossLoaded) return NavTarget::Show("STRfrmAuxCross");
        if (OptionOf(kCrest, "optNoAnalysis") && f.AScrestLoaded) return NavTarget::Show(kCrest);
        return NavTarget::Nothing();
    }
    return NavTarget::Nothing();
}

// The condition repeats the one under which PreviousTarget names STRfrmPSConduit, so the two must
// be changed together. The type is taken from the spillway type screen, as it may have changed
// since the conduit screen was last laid out.
void OutputOptionScreen::MoveBack(LeaveBy by) {
    if (by == LeaveBy::Previous && Letter() == "A" && !PSDischargeInTable() && session().flags.PSConduitLoaded) {
        const int type = SpillwayTypeScreen::TypeOf(session().screens.Get<SpillwayTypeScreen>());
        session().screens.Get<PSConduitScreen>().Initialize(type);
    }
}

}  // namespace korva
