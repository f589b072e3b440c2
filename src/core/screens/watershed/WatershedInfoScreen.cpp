/*
 * Models the first screen of a drainage area and keeps its area in square miles whatever unit the
 * box shows. The run type letter and the element type decide which options and lists appear:
 * OnLoad fills the class list and sets the unit, then OnActivate and OnClick show or hide the
 * rainfall and areal-correction options. Leaving stores the design class and the area in the
 * session and the screen, and MoveOn and NextTarget then pick the route. The area is held with a
 * snapshot of the box and unit it came from, so it is worked out again only when they differ.
 */
#include "screens/watershed/WatershedInfoScreen.h"

#include <utility>

#include "Session.h"
#include "elements/structure/StructureRecords.h"
#include "elements/HydrographRecords.h"
#include "elements/HydrologyRecords.h"
#include "screens/watershed/WatershedControls.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

using namespace watershed;

namespace {

// Pairs the text shown in the list with the code stored in the job; UpdateDesignClass looks the
// code up by that text, so each item text must stay unique.
struct DesignClassItem {
    const char* item;
    const char* code;
};
// The first row has a fixed role: OnLoad offers it alone for run type "H" or an empty letter.
const DesignClassItem kDesignClasses[] = {
    {"Low Hazard (A1)", "A1"},       {"Low Hazard (A2)", "A2"}, {"Low Hazard (A3)", "A3"},
    {"Significant Hazard (B)", "B"}, {"High Hazard (C)", "C"},  {"Unspecified (S)", "S"},
};

}  // namespace

// The options form three separate groups, "unit", "data" and "ac", so choosing how the rainfall is
// corrected leaves the choice between rainfall and hydrographs alone. The class list starts empty
// at index -1, and OnLoad fills it once the run type is known.
WatershedInfoScreen::WatershedInfoScreen(Session& session) : WatershedScreen(session) {
    Add(LabelControl("lblWatershedId", "Sub-Watershed ID:"));
    Add(TextBoxControl("txtWatershedId", 2));
    Add(LabelControl("designLabel", "Design Class:"));
    Add(ComboBoxControl("cmbDesignClass", {}, -1));
    Add(LabelControl("lblDrainage", "Drainage Area:"));
    Add(TextBoxControl("txtDrainage", 10));
    Add(OptionControl("optSquareMile", "Square Miles", "unit", true));
    Add(OptionControl("optAcre", "Acres", "unit", false));
    Add(FrameControl("fraComments", "Comments"));
    Add(FrameControl("fraOptions", "Hydrologic Data Options"));
    Add(OptionControl("optEnterRainfall", "Enter Rainfall", "data", true, "fraOptions"));
    Add(OptionControl("optEnterHydrograph", "Enter Hydrograph(s)", "data", false, "fraOptions"));
    Add(OptionControl("optComputeAC", "Compute Areal Correction", "ac", false, "fraOptions"));
    Add(OptionControl("optEnterAC", "Enter Areally Corrected Rainfall", "ac", true, "fraOptions"));
    SetVisible("optComputeAC", false);
    SetVisible("optEnterAC", false);

    AddCommentBlock("txtComments", kCommentLines, {"optEnterRainfall", "optEnterHydrograph"},
                    /*enterSetsChanged=*/true);
    // Runs after AddCommentBlock, because At looks up comment lines that must already be there.
    for (int i = 0; i < kCommentLines; ++i) {
        Control& line = At(CommentName(i));
        line.container = "fraComments";
        line.maxLength = 60;
    }
    AddButtonRow();
}

// The selectOnFocus values repeat the lengths the constructor gives the two boxes, 2 and 10, so a
// change of either length belongs in both places.
void WatershedInfoScreen::DefineRules() {
    WatershedScreen::DefineRules();
    FieldRule id;
    id.keys = KeyFilter::Identifier();
    id.enterDirect = true;
    id.enterSetsChanged = true;
    id.selectOnFocus = 2;
    id.enterChain = {"cmbDesignClass", "txtDrainage"};
    SetRule("txtWatershedId", id);

    FieldRule area;
    area.keys = KeyFilter::NumericOrLetters();
    area.enterDirect = true;
    area.enterSetsChanged = true;
    area.selectOnFocus = 10;
    area.enterChain = {"optSquareMile", "optAcre"};
    SetRule("txtDrainage", area);

    FieldRule list;
    list.enterChain = {"txtDrainage"};
    SetRule("cmbDesignClass", list);
    SetEnterChain("optSquareMile", {CommentName(0)});
    SetEnterChain("optAcre", {CommentName(0)});
    SetEnterChain("optEnterRainfall", {"optEnterAC", "optComputeAC", "cmdNext"});
    SetEnterChain("optEnterHydrograph", {"cmdNext"});
    SetEnterChain("optComputeAC", {"cmdNext"});
    SetEnterChain("optEnterAC", {"cmdNext"});

}

// Clearing areaKnown_ forces the next CurrentDrainageArea to compute. Were it left set, an element
// with the same text and unit as the last one would be given the last one's square miles.
void WatershedInfoScreen::ResetMembers() {
    WatershedScreen::ResetMembers();
    drainageArea.clear();
    areaSource_ = {};
    areaKnown_ = false;
    squareMilesKept_ = {};
}

void WatershedInfoScreen::OnLoad() {
    Control& list = At("cmbDesignClass");
    // The list is rebuilt on each load because its content depends on the run type letter, which
    // may differ from the last load.
    list.items.clear();
    if (Letter() == "H" || Letter().empty()) {
        list.items.push_back(kDesignClasses[0].item);
        list.listIndex = 0;
        Enable("optSquareMile", false);
        Select("optAcre");
    } else {
        for (const DesignClassItem& item : kDesignClasses)
            list.items.push_back(item.item);
        list.listIndex = 0;
        // Undoes the disabling that an earlier load under "H" may have left.
        Enable("optSquareMile", true);
    }
    // The class belongs to the job, so it is offered only at the root structure, and not for run
    // type digit "8".
    const bool listShown = Digit() != "8" && ElementType() == kStructure && IsRoot();
    Show("cmbDesignClass", listShown);
    Show("designLabel", listShown);
    // The option's own name: its handler is run on every load.
    if (Letter() != "L" && Value("optEnterRainfall")) OnClick(std::as_const(*this).At("optEnterRainfall").name);
    // Must follow the lines above, since it overrides the visibility they set: "L" leaves entered
    // hydrographs as the only choice and offers no class.
    if (Letter() == "L") {
        Show("cmbDesignClass", false);
        Show("designLabel", false);
        Show("optEnterRainfall", false);
        Select("optEnterHydrograph");
    }
}

std::string WatershedInfoScreen::OnActivate() {
    const std::string& letter = Letter();
    // Plain string order: "A" to "E" fall here, and so does an empty letter, while "F" itself
    // takes the next branch.
    if (letter < "F") {
        Show("optComputeAC", true);
        Show("optEnterHydrograph", true);
    } else if (letter != "H") {
        Show("optComputeAC", false);
        Show("optEnterAC", false);
        At("optComputeAC").value = false;
        Select("optEnterAC");
        Show("optEnterHydrograph", true);
    } else {
        Show("optEnterHydrograph", false);
        Select("optEnterRainfall");
        Show("optComputeAC", false);
        Show("optEnterAC", false);
        Select("optComputeAC");
    }
    // Comes last because the branches above may have shown the correction options or changed the
    // data choice; the options have a meaning only beside rainfall.
    if (Value("optEnterHydrograph")) {
        Show("optComputeAC", false);
        Show("optEnterAC", false);
    }
    return {};
}

void WatershedInfoScreen::OnClick(const std::string& name) {
    if (name == "optEnterRainfall") {
        if (Letter() < "F") {
            Show("optComputeAC", true);
            Show("optEnterAC", true);
        }
    } else if (name == "optEnterHydrograph") {
        Show("optComputeAC", false);
        Show("optEnterAC", false);
    }
}

void WatershedInfoScreen::OnListChanged(const std::string& name) {
    if (name == "cmbDesignClass") UpdateDesignClass();
}

// Zone "5" goes with rainfall that is entered already corrected. Going back to the computed
// correction replaces the zone only if it is still "5", so a zone such as "3" is left as it is.
void WatershedInfoScreen::OptionLeft(const std::string& name) {
    std::string& zone = session().job.ClimateZone;
    if (name == "optEnterAC" && Value("optEnterAC")) {
        zone = "5";
    } else if (name == "optComputeAC" && Value("optComputeAC") && zone == "5") {
        // The zone of the whole job, as the file's other elements hold it; "2" where none does.
        const std::string file = ClimateZoneOfTheFile(session());
        zone = file.empty() ? "2" : file;
        // The data screen's list is moved along with the job's zone, so that both show the same
        // one.
        session().screens.Get<WatershedDataScreen>().SetListIndex("cmbClimateZone", ClimateZoneIndex(zone));
    }
}

// The text and both unit flags together identify an area: "320" in acres and "320" in square miles
// must compare as different.
WatershedInfoScreen::AreaSource WatershedInfoScreen::CurrentAreaSource() const {
    return {Text("txtDrainage"), Value("optSquareMile"), Value("optAcre")};
}

// Square miles pass through as typed, acres are divided by 640, so 320 acres become 0.5. With
// neither unit chosen the result is empty.
std::string WatershedInfoScreen::SquareMiles(const AreaSource& source) {
    if (source.squareMile) return source.text;
    // The converted area must fit the 10-column field that the record gives it.
    if (source.acre) return NumberText(LeadingNumber(source.text) / 640.0).substr(0, 10);
    return {};
}

// Works for subwatersheds too, where the class is left alone and only the area is refreshed. While
// the list is hidden, a structure keeps the class the job already has, except that "L" or an empty
// class gives "S".
void WatershedInfoScreen::UpdateDesignClass() {
    if (ElementType() == kStructure) {
        std::string& designClass = session().job.DesignClass;
        const Control& list = At("cmbDesignClass");
        if (list.visible && list.listIndex >= 0 &&
            list.listIndex < static_cast<int>(std::size(kDesignClasses))) {
            // The "H" list holds only its first item; an index names the item, not the table row.
            const std::string& item = list.SelectedItem();
            for (const DesignClassItem& c : kDesignClasses)
                if (item == c.item) designClass = c.code;
        }
        if (designClass.empty() || Letter() == "L") designClass = "S";
    }
    UpdateDrainageArea();
}

void WatershedInfoScreen::UpdateDrainageArea() {
    // The square miles a record gave stay as it gave them while the box and unit show them
    // as read: the acres shown for them, divided again, would be another text of the area.
    CurrentDrainageArea();
}

// With 320 in the box under acres, the first call stores 0.5 and later calls return it unchanged.
// Switching to square miles makes the snapshot differ, and the area becomes 320.
std::string WatershedInfoScreen::CurrentDrainageArea() {
    AreaSource now = CurrentAreaSource();
    if (!areaKnown_ || !(now == areaSource_)) {
        areaSource_ = now;
        areaKnown_ = true;
        drainageArea = SquareMiles(now);
    }
    return drainageArea;
}

// Call this after the box and the unit are set: the snapshot is taken from them now, and a later
// change to either would make CurrentDrainageArea discard the given value.
void WatershedInfoScreen::SetDrainageArea(const std::string& squareMiles) {
    drainageArea = squareMiles;
    areaSource_ = CurrentAreaSource();
    areaKnown_ = true;
}

void WatershedInfoScreen::ShowSquareMilesRead(const std::string& squareMiles) {
    // The columns of a WSDATA record that carry the area.
    constexpr std::size_t kAreaColumns = 10;
    const std::string read = Trim(squareMiles);
    std::string shown = read;
    // Stays true for square miles and for a blank area, so neither is marked as kept.
    bool carried = true;
    if (Value("optAcre") && !read.empty()) {
        double value = 0;
        carried = TryParseDouble(read, value);
        if (carried) shown = DecimalText(value * 640.0);
        // For example, 1.23456789 square miles are 790.1234496 acres, 11 characters, so the record
        // has to carry the square miles instead. A read of 2.5 gives 1600, which fits.
        carried = carried && shown.size() <= kAreaColumns;
    }
    // The box is filled before the two snapshots below, which must hold the text just shown.
    // SetDrainageArea gets the text untrimmed, while the kept copy is trimmed.
    SetText("txtDrainage", shown);
    SetDrainageArea(squareMiles);
    squareMilesKept_ = {CurrentAreaSource(), read, !carried};
}

// The kept square miles go out with an empty unit, since "AC" would make them be taken as acres.
// Any edit of the box or unit breaks the match, and the box text is used from then on.
WatershedInfoScreen::RecordArea WatershedInfoScreen::AreaOfRecord() const {
    if (squareMilesKept_.kept && CurrentAreaSource() == squareMilesKept_.shown)
        return {std::string(), squareMilesKept_.squareMiles};
    return {Value("optAcre") && !Value("optSquareMile") ? "AC" : "", Text("txtDrainage")};
}

// Only a subwatershed, or a structure under "L", goes to the hydrograph table; other structures go
// to the structure table whichever data option is chosen. MoveOn loads the table for the same
// cases, so keep the two in step.
NavTarget WatershedInfoScreen::NextTarget() const {
    const bool rainfall = Value("optEnterRainfall");
    switch (ElementType()) {
        case kStructure:
            if (!rainfall && Letter() == "L") return NavTarget::Show("WSDfrmHydrographTable");
            return NavTarget::Show("STRfrmStructureTable");
        case kSubwatershed:
            return NavTarget::Show(rainfall ? "WSDfrmWatershed" : "WSDfrmHydrographTable");
        default:
            return NavTarget::Nothing();
    }
}

bool WatershedInfoScreen::TakeBackChoiceNotHeld(ChoiceTakenBack& taken) {
    const std::string& letter = Letter();
    if (ElementType() != kStructure || letter == "L" || letter == "H" || !ChosenByTheUser("optEnterHydrograph"))
        return false;
    HydrographSlots& slots = session().hydrographs;
    // Applied before the loop so that the needed flags it reads fit the present run type. Slots
    // count from 1.
    ApplyHydrographSlotRule(session());
    for (int k = 1; k <= kHydrographSlots; ++k)
        if (slots.HydrographSlotNeeded[static_cast<std::size_t>(k)] &&
            !slots.HydrographSlotText[static_cast<std::size_t>(k)].empty())
            return false;
    // Even with the needed slots empty, this test can let the choice stand.
    if (HoldsHydrographsNoneYet(session())) return false;
    taken.option = {FormName(), "optEnterHydrograph"};
    taken.label = ChoiceLabel(std::as_const(*this).At("optEnterHydrograph"));
    taken.screen = std::string(Caption());
    taken.why = "no hydrograph is entered";
    // From here on the screen stands on rainfall, and `taken` tells the caller which option was
    // dropped and why.
    Select("optEnterRainfall");
    return true;
}

bool WatershedInfoScreen::LeaveStep() {
    UpdateDesignClass();
    return true;
}

// Rainfall needs no slot and always passes. For hydrographs a slot of 0 means none is defined and
// the move is refused; when `walking` is set the refusal is silent.
bool WatershedInfoScreen::MoveOn(bool walking) {
    if (Value("optEnterRainfall")) return true;
    const int slot = ApplyHydrographSlotRule(session());
    if (slot == 0) {
        if (!walking)
            session().messages().Show(kApplicationTitle, "current Hydrograph undefined....", MessageIcon::None,
                                      MessageButtons::Ok);
        return false;
    }
    if (ElementType() == kSubwatershed || Letter() == "L")
        LoadHydrographTable(
            session(), session().hydrographs.HydrographSlotText[static_cast<std::size_t>(slot)]);
    return true;
}

}  // namespace korva
