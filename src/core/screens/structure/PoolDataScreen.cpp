/*
 * Builds the pool data form and keeps it in step with the run type letter and digit, with whether
 * the element is the outlet, and with whether the structure table already holds the principal
 * spillway's discharge. The constructor lays down the controls, DefineRules attaches the checks,
 * and OnActivate decides at each activation which boxes are shown and empties some that do not
 * apply. The same facts choose the neighbouring screens. HeldBackBecause works from the session
 * alone, so it can be asked without a pool data screen at hand.
 */
#include "screens/structure/PoolDataScreen.h"

#include "Session.h"
#include "screens/structure/PSConduitScreen.h"
#include "screens/structure/SpillwayTypeScreen.h"
#include "screens/structure/StructureTableScreen.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// The limit itself passes: 0 is accepted, -0.5 is refused with the message.
FieldRule NotNegative(const char* message, std::vector<std::string> chain) {
    FieldRule rule;
    rule.checkEmpty = true;
    rule.check = RefuseWhen([](double v) { return v < 0; }, message);
    rule.enterChain = std::move(chain);
    return rule;
}

}  // namespace

PoolDataScreen::PoolDataScreen(Session& session) : StructureScreen(session) {
    Add(FrameControl("Frame1"));
    Add(LabelControl("Label17", "Flood Pool Sediment:", "Frame1"));
    Add(TextBoxControl("txtSediment", 0, "Frame1"));
    Add(LabelControl("Label1", "Permanent Pool:", "Frame1"));
    Add(TextBoxControl("txtPermanent", 0, "Frame1"));
    Add(FrameControl("Frame5", "Units", "Frame1"));
    Add(OptionControl("optElevation", "Elevation, Feet", "units", true, "Frame5"));
    Add(OptionControl("optInches", "Inches", "units", false, "Frame5"));
    Add(OptionControl("optAcre", "Acre Feet", "units", false, "Frame5"));
    Add(FrameControl("Frame2"));
    Add(LabelControl("Label2", "Elevation to Start Routing, Feet:", "Frame2"));
    Add(TextBoxControl("txtElevation", 0, "Frame2"));

    // Has to follow the last text box, because it goes over the controls present at the time of
    // the call.
    FitBoxesToFields();
    AddButtonRow();
}

void PoolDataScreen::DefineRules() {
    StructureScreen::DefineRules();
    SetRule("txtSediment", NotNegative("Flood Pool Sediment must be greater than or equal to 0.",
                                       {"txtPermanent", "txtElevation", "cmdNext"}));
    SetRule("txtPermanent", NotNegative("Permanent Pool value must be greater than or equal to 0.",
                                        {"optElevation", "optInches", "optAcre", "cmdNext"}));
    FieldRule elevation;
    elevation.emptyOnFail = false;
    elevation.check = [this](double v, const std::string&) -> std::optional<std::string> {
        StructureTableScreen& table = this->session().screens.Get<StructureTableScreen>();
        // The limits are computed at each check and read from the session's facts straight after,
        // so they follow the table as it is now and not as it was when the rule was set.
        table.computeMinMaxElevation();
        const StructureTableFacts& facts = this->session().tableFacts;
        // Both ends of the table are accepted. With a table from 100 to 120, the values 100 and
        // 120 pass and 121 fails, and the message speaks of greater than 99 and less than 121.
        if (v < facts.TableMinElevation || v > facts.TableMaxElevation)
            return "Elevation to Start Routing must be greater than " + NumberText(facts.TableMinElevation - 1) +
                   " and less than " + NumberText(facts.TableMaxElevation + 1) + ".";
        return std::nullopt;
    };
    elevation.enterChain = {"cmdNext"};
    SetRule("txtElevation", elevation);
    FieldRule unit;
    unit.enterChain = {"txtElevation", "cmdNext"};
    for (const char* o : {"optElevation", "optInches", "optAcre"}) SetRule(o, unit);
}

// The tests run from the widest exemption to the narrowest cause. Letter L, or a table with the
// discharge in it, holds nothing back; neither does letter H with "No Principal Spillway" chosen.
// After that a missing type is reported before an unopened conduit screen, since the conduit
// screen can only be named once the type is known.
std::string PoolDataScreen::HeldBackBecause(const Session& session) {
    const std::string& letter = session.job.RunTypeLetter;
    if (letter == "L" || session.tableFacts.PSDischargeInTable) return {};
    const ScreenModel* type = session.screens.Find(SpillwayTypeScreen::kFormName);
    if (letter == "H" && type && type->Value("optNone")) return {};
    if (!SpillwayTypeScreen::ChosenType(type)) return SpillwayTypeScreen::NoTypeChosen();
    // The type screen cannot be null here: ChosenType gives nullptr for a null screen, and the
    // test above has then returned. That test also has to come first because TypeOf answers 5 when
    // no option is set.
    if (!session.screens.Find(PSConduitScreen::kFormName))
        return ScreenNotOpened(PSConduitScreen::CaptionFor(SpillwayTypeScreen::TypeOf(*type)));
    return {};
}

// Both pool boxes get the same reason; txtElevation gets none.
void PoolDataScreen::ExplainLeftOut(std::map<std::string, std::string>& reasons) const {
    const std::string reason = HeldBackBecause(session());
    if (reason.empty()) return;
    for (const char* box : {"txtSediment", "txtPermanent"}) reasons[box] = reason;
}

bool* PoolDataScreen::LoadedFlag() { return &session().flags.PoolDataLoaded; }

std::string PoolDataScreen::OnActivate() {
    Show("Label17", true);
    Show("txtSediment", true);
    Enable("optAcre", true);
    Enable("optElevation", true);
    // Only the choice of inches depends on the table. Disabling the option does not move a choice
    // already made to another unit.
    Enable("optInches", !PSDischargeInTable());
    const std::string& letter = Letter();
    auto showPermanent = [this](bool shown) {
        Show("Label1", shown);
        Show("txtPermanent", shown);
    };
    auto showElevation = [this](bool shown) {
        Show("Label2", shown);
        Show("txtElevation", shown);
        Show("Frame2", shown);
    };
    // A box that does not apply to the run type is hidden and emptied: a value the user can
    // neither see nor correct is not written. Emptying a value changes the element, so that
    // the file is offered for saving (a check of the file on disk would still find it).
    auto empty = [this](const char* box) {
        // A box that is already empty returns early, so that merely visiting the screen does not
        // mark the element as changed.
        if (Text(box).empty()) return;
        SetText(box, "");
        MarkChanged();
    };
    // These branches settle the permanent pool; what they set for the elevation is only
    // provisional, as the digit test below overrides it. With letter A and digit 8, the elevation
    // is hidden here and shown again further down.
    if (letter == "A") {
        showElevation(false);
        if (IsRoot()) {
            showPermanent(false);
            empty("txtPermanent");
        } else {
            showPermanent(true);
        }
    } else if (letter == "B" || letter == "C") {
        showPermanent(true);
        showElevation(true);
    } else if (letter == "F" || letter == "I") {
        showPermanent(false);
        empty("txtPermanent");
        showElevation(true);
    } else if (letter == "H") {
        showPermanent(true);
    }
    // The digit decides the routing elevation whatever the letter did (an empty digit counts
    // as one of 1, 3, 5 and 7).
    if (InSet(Digit(), "1357")) {
        showElevation(false);
        empty("txtElevation");
    } else {
        showElevation(true);
    }
    // The focus goes to the first box that can take it, and an empty name is returned when none
    // can.
    for (const char* box : {"txtSediment", "txtPermanent", "txtElevation"})
        if (CanFocus(box)) return box;
    return {};
}

NavTarget PoolDataScreen::NextTarget() const {
    const std::string& letter = Letter();
    const bool table = PSDischargeInTable();
    // The empty letter is ruled out separately, since InSet counts an empty string as a member.
    // Without a discharge in the table the spillway type is asked for next. With one, an outlet
    // whose digit is not 8 goes to the valley elevations for letter H and to the output options
    // for the others, and any other element goes to STRfrmAScrest.
    if (InSet(letter, "ADFHI") && !letter.empty()) {
        if (!table) return NavTarget::Show("STRfrmSpillwayType");
        if (OutletNotEight()) return NavTarget::Show(letter == "H" ? "STRfrmValleyElev" : "STRfrmOutputOption");
        return NavTarget::Show("STRfrmAScrest");
    }
    if (InSet(letter, "BCGJ") && !letter.empty()) {
        if (!table) return NavTarget::Show("STRfrmSpillwayType");
        return NavTarget::Show(IsRoot() ? "STRfrmValleyElev" : "STRfrmAScrest");
    }
    return NavTarget::Nothing();
}

// The way back follows the options that say how rainfall or hydrographs are entered. OptionOf
// loads a screen that is not yet loaded, so asking for the previous screen can load others.
// Letters outside both groups, and an empty letter, lead to the hydrograph table.
NavTarget PoolDataScreen::PreviousTarget() const {
    const std::string& letter = Letter();
    if (InSet(letter, "ABCH") && !letter.empty()) {
        if (!OptionOf("WSDfrmWatershedInfo", "optEnterRainfall")) return NavTarget::Show("WSDfrmHydrographTable");
        return NavTarget::Show(OptionOf("WSDfrmRainfall", "optEnterRainfall") ? "WSDfrmRainfallTable"
                                                                               : "WSDfrmRainfall");
    }
    if (letter == "F" || letter == "I") {
        if (OptionOf("WSDfrmWatershedInfo", "optEnterHydrograph")) return NavTarget::Show("WSDfrmHydrographTable");
        if (OptionOf("WSDfrmStormRainfall", "optEnterRainfall")) return NavTarget::Show("WSDfrmRainfallTable");
        return NavTarget::Show("WSDfrmStormRainfall");
    }
    return NavTarget::Show("WSDfrmHydrographTable");
}

}  // namespace korva
