/*
 * Runs the rainfall screen of an element: one-day, ten-day and 100-year amounts on the principal
 * tab, design rainfalls and storm distribution on the auxiliary tab. The run type's letter and
 * digit decide which tabs and boxes show. Rainfalls entered for one element are remembered in the
 * session's job values; OnLoad turns them into offers, and TakeOffersInSight puts them into blank
 * boxes once OnActivate has laid out the screen. Leaving a box updates the remembered values, and
 * LeaveStep stores the chosen distribution in the job.
 */
#include "screens/watershed/RainfallScreen.h"

#include <algorithm>

#include "Session.h"
#include "app/ScreenTables.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "screens/watershed/WatershedControls.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

using namespace watershed;

namespace {

// Builds the rule shared by the principal spillway boxes: the Enter chain plus a check that
// refuses values below zero. Zero itself passes, so 0 is accepted and -0.5 is refused.
FieldRule NotNegative(const char* message, std::vector<std::string> chain,
                      const char* title = "Data Check") {
    FieldRule rule =
        FieldRule::Chain(std::move(chain), RefuseWhen([](double v) { return v < 0; }, message));
    rule.title = title;
    return rule;
}

// A design rainfall written as zero, in any form the writers, a file or the keys give ("0.00",
// ".00", "0", blanks around): the writers store an empty box so. A text that is no number at
// all is not taken for zero.
bool ZeroRainfall(const std::string& text) {
    double value = 0;
    return TryParseDouble(text, value) && value == 0;
}

// A rainfall left in a box that the next element is offered: a zero is none.
bool RemembersRainfall(const std::string& text) {
    return !text.empty() && !ZeroRainfall(text);
}

// A box that takes an offer: one the block left without a value. A rainfall of zero the block
// held, or the user typed, is the element's own and stays.
bool NoRainfall(const std::string& text) {
    return TrimView(text).empty();
}

}  // namespace

// The controls start in the layout for rainfall in inches with a raintable; rows that depend on
// the run type or on other entries start hidden and are shown later by OnActivate and OnClick.
RainfallScreen::RainfallScreen(Session& session) : WatershedScreen(session) {
    Add(OptionControl("tabPrincipal", "Principal Spillway", "SSTab1", false));
    Add(OptionControl("tabAuxiliary", "Auxiliary Spillway", "SSTab1", true));
    Add(FrameControl("fraPrincipal", ""));
    Add(FrameControl("fraAuxiliary", ""));

    const std::string p = "fraPrincipal";
    Add(OptionControl("optRainfall", "Point Rainfall", "rain", true, p));
    Add(OptionControl("optRunoff", "Runoff", "rain", false, p));
    Add(LabelControl("lblOneDay", "One Day Rainfall:", p));
    Add(TextBoxControl("txtOneDay", 10, p));
    Add(LabelControl("lblIn1", "In.", p));
    Add(LabelControl("lblTenDay", "Ten Day Rainfall:", p));
    Add(TextBoxControl("txtTenDay", 10, p));
    Add(LabelControl("lblIn2", "In.", p));
    Add(LabelControl("lblHundred", "100 Year-10 Day Rainfall:", p));
    Add(TextBoxControl("txtHundred", 10, p));
    Add(LabelControl("lblIn", "In.", p));
    SetVisible("lblHundred", false);
    SetVisible("txtHundred", false);
    SetVisible("lblIn", false);

    const std::string a = "fraAuxiliary";
    Add(LabelControl("Label1", "SDH Point Rainfall:", a));
    Add(TextBoxControl("txtSDH", 10, a));
    Add(LabelControl("Label2", "FBH Point Rainfall:", a));
    Add(TextBoxControl("txtFBH", 10, a));
    Add(LabelControl("Label3", "PMP Point Rainfall:", a));
    Add(TextBoxControl("txtPMP", 10, a));
    Add(FrameControl("Frame8", "", a));
    Add(LabelControl("lblFBHQ47", "Secondary Q47 Design:", "Frame8"));
    Add(TextBoxControl("txtFBHQ47", 10, "Frame8"));
    Add(FrameControl("Frame5", "Units", a));
    Add(OptionControl("optInches", "Inches", "unit", true, "Frame5"));
    Add(OptionControl("optPercentages", "Percentages", "unit", false, "Frame5"));
    Add(OptionControl("optStandard", "Standard Distribution:", "dist", false, a));
    Add(ComboBoxControl("cmbStandard", StandardDistributions(), 3, a));
    Add(OptionControl("optEnterRainfall", "Raintable", "dist", true, a));
    Add(LabelControl("noteLabel",
              "Use the rainfall distribution developed from the appropriate Hydrometeorological "
              "Report for your "
              "watershed.",
              a));
    Add(LabelControl("lblDuration", "Duration:", a));
    Add(TextBoxControl("txtDuration", 10, a));
    Add(LabelControl("Label4", "Hours", a));
    SetVisible("Frame8", false);
    SetVisible("lblDuration", false);
    SetVisible("txtDuration", false);
    SetVisible("Label4", false);

    AddButtonRow();
    // The strip works on the tab and frame controls by name, so it is synchronised only after they
    // have been added.
    tabs_.Sync(*this);
}

void RainfallScreen::DefineRules() {
    WatershedScreen::DefineRules();
    SetEnterChain("tabPrincipal", {"txtOneDay"});
    SetEnterChain("tabAuxiliary", {"txtSDH"});
    SetRule("txtOneDay", NotNegative("One Day value must be greater than or equal to 0.",
                                     {"txtTenDay", "txtSDH"}));
    // The chains name later boxes too, because the 100-year row and the auxiliary page are not
    // shown in every case.
    SetRule("txtTenDay", NotNegative("Ten Day value must be greater than or equal to 0.",
                                     {"txtHundred", "txtSDH", "cmdNext"}));
    SetRule("txtHundred", NotNegative("100 years-10 day value must be greater than or equal to 0.",
                                      {"txtSDH", "cmdNext"}, "Input One Day information"));
    const std::vector<std::string> afterFbh = {"txtPMP", "optStandard", "optEnterRainfall",
                                               "txtDuration", "cmdNext"};
    // The secondary Q47 box comes ahead of the FBH box because OnActivate shows it in place of
    // that box for run types H6 and H7.
    std::vector<std::string> afterSdh = {"txtFBHQ47", "txtFBH"};
    afterSdh.insert(afterSdh.end(), afterFbh.begin(), afterFbh.end());
    SetEnterChain("txtSDH", afterSdh);
    SetEnterChain("txtFBH", afterFbh);
    SetEnterChain("txtFBHQ47", afterFbh);
    SetEnterChain("txtPMP", {"cmbStandard", "cmdNext"});
    SetEnterChain("cmbStandard", {"txtDuration", "cmdNext"});
    FieldRule duration = FieldRule::Chain({"cmdNext"});
    // Unlike the rainfalls, a duration may be neither zero nor left blank, so the check has to run
    // on an empty box as well.
    duration.checkEmpty = true;
    duration.check =
        RefuseWhen([](double v) { return v <= 0; }, "The Duration must be greater than 0.");
    SetRule("txtDuration", duration);
    SetEnterChain("optStandard", {"cmbStandard"});
    SetEnterChain("optEnterRainfall", {"cmdNext"});

}

// Puts the screen back to the state of an element for which nothing has been read. Offers and the
// "remembered here" marks must go too, or a change of unit on this element would rewrite rainfalls
// remembered from another one.
void RainfallScreen::ResetMembers() {
    WatershedScreen::ResetMembers();
    directRead = false;
    runoffRead = false;
    blankStormRead = false;
    offers_.clear();
    shown_ = false;
    sdhRememberedHere_ = false;
    fbhRememberedHere_ = false;
    tabs_ =
        TabStrip({"tabPrincipal", "tabAuxiliary"}, {"fraPrincipal", "fraAuxiliary"}, kAuxiliaryTab);
}

// The record is left out only when writing it would add one to the element and the typed values
// give it nothing to carry. WritesRunoff follows the same rule for the runoff values.
bool RainfallScreen::WritesDirect(PDirectForm form, const PDirectValues& typed) const {
    return !AddsRecord(session().elements, directRead) || PDirectCarries(form, typed);
}

bool RainfallScreen::WritesRunoff() const {
    return !AddsRecord(session().elements, runoffRead) || QDirectCarries(Text("txtOneDay"), Text("txtTenDay"));
}

// Tells whether the number in a box is a percentage of the PMP rainfall instead of a depth. It is
// false for each box while Inches is chosen, and for the PMP box in either unit, since that is the
// base of the percentages.
bool RainfallScreen::PercentOfPmp(std::string_view box) const {
    if (Value("optInches")) return false;
    if (Letter() != "H") return box == "txtSDH" || box == "txtFBH";
    // Under run type H a structure keeps its rainfalls in inches beside the PMP rainfall, and
    // a subwatershed takes only the Q47 design rainfall as a percentage of it.
    return ElementType() == kSubwatershed && box == "txtSDH";
}

// Takes the box together with what is needed to read it later on another element: its unit, the
// PMP rainfall a percentage refers to, and whether it belongs to the Q47 storm of run type H.
RememberedRainfall RainfallScreen::Remembered(const char* box) const {
    RememberedRainfall r;
    r.text = Text(box);
    r.percent = PercentOfPmp(box);
    if (r.percent) r.pmp = Text("txtPMP");
    r.q47 = Letter() == "H";
    return r;
}

// Brings the unit and PMP rainfall of the remembered values in line with the screen after either
// changes; the remembered text itself is not touched. Only values remembered from this element's
// boxes follow, because those from earlier elements still mean what they meant there.
void RainfallScreen::RememberedFollowUnit() {
    JobValues& job = session().job;
    auto follow = [this](RememberedRainfall& r, const char* box) {
        r.percent = PercentOfPmp(box);
        r.pmp = r.percent ? Text("txtPMP") : std::string();
    };
    if (sdhRememberedHere_) follow(job.LastSdhRainfall, "txtSDH");
    if (fbhRememberedHere_) follow(job.LastFbhRainfall, "txtFBH");
}

// Converts a remembered rainfall to the unit of the box it is offered to, by way of inches where
// unit or PMP scale differ. An empty result means there is nothing usable to offer. The PMP
// rainfall is a depth in both units and passes unchanged.
std::string RainfallScreen::OfferText(const char* box, const RememberedRainfall& offered) const {
    if (std::string_view(box) == "txtPMP") return offered.text;
    // Under run type H the SDH box holds the Q47 design rainfall: a rainfall of another storm.
    if (offered.q47 != (Letter() == "H")) return {};
    const bool here = PercentOfPmp(box);
    const double from = offered.percent ? PmpScale(LeadingNumber(offered.pmp)) : 0;
    const double to = here ? PmpScale(LeadingNumber(Text("txtPMP"))) : 0;
    // Same unit and same scale: the text is passed on as typed, which avoids rounding it through a
    // conversion. Two depths in inches meet this too, as both scales are then 0.
    if (offered.percent == here && from == to) return offered.text;
    // A percentage of no PMP rainfall was stored as no rainfall at all.
    if (offered.percent && from == 0) return {};
    // The depth as the element it came from stores it.
    const std::string inches =
        offered.percent ? DesignRainfallText(LeadingNumber(offered.text) * from) : offered.text;
    if (!here) return inches;
    // No PMP rainfall here to take a percentage of.
    if (to == 0) return {};
    return PercentAtPmpScale(inches, to, 0);
}

// Decides whether the whole set of offers can be taken as percentages, by switching the unit
// instead of converting to inches. It needs Inches chosen, a selectable Percentages option and
// three blank boxes. On success it also replaces the PMP offer, so the caller must then select the
// unit.
bool RainfallScreen::OffersComeWithTheirUnit() {
    if (!Value("optInches") || !CanFocus("optPercentages")) return false;
    for (const char* box : {"txtSDH", "txtFBH", "txtPMP"})
        if (!NoRainfall(Text(box))) return false;
    const RememberedRainfall* percent = nullptr;
    // One offer that does not fit rejects the whole set: each design rainfall must be in sight, be
    // a percentage of a nonzero PMP rainfall, belong to the same kind of storm and share one
    // scale. Percentages of 20 and of 30 inches, for example, cannot stand beside a single PMP
    // box.
    for (const Offer& o : offers_) {
        if (std::string_view(o.box) == "txtPMP") continue;
        if (!CanFocus(o.box)) return false;
        const RememberedRainfall& r = o.rainfall;
        const double scale = PmpScale(LeadingNumber(r.pmp));
        if (!r.percent || r.q47 != (Letter() == "H") || scale == 0) return false;
        if (percent && PmpScale(LeadingNumber(percent->pmp)) != scale) return false;
        percent = &r;
    }
    // With no design rainfall on offer there is no percentage to switch the unit for; a PMP offer
    // alone does not do it.
    if (!percent) return false;
    // The PMP rainfall offered is the one the percentages were of.
    RememberedRainfall pmp;
    pmp.text = percent->pmp;
    std::erase_if(offers_, [](const Offer& o) { return std::string_view(o.box) == "txtPMP"; });
    offers_.push_back({"txtPMP", std::move(pmp)});
    return true;
}

// Hands each waiting offer to its box once that box can take the focus; offers for hidden boxes
// keep waiting. It is called again whenever a tab, a control or the unit may have brought boxes
// into view, and does nothing before the first activation.
void RainfallScreen::TakeOffersInSight() {
    if (!shown_) return;
    // Percentages offered to an element that holds no design rainfall of its own come with
    // their unit and their PMP rainfall, as they were typed; choosing the unit takes them.
    if (OffersComeWithTheirUnit()) {
        // Selecting the option runs OnClick, which shows the PMP box and calls this method again;
        // that inner call fills the boxes, so nothing is left to do here.
        Select("optPercentages");
        return;
    }
    // The PMP rainfall first: the design rainfalls offered as percentages are of it.
    std::stable_partition(offers_.begin(), offers_.end(),
                          [](const Offer& o) { return std::string_view(o.box) == "txtPMP"; });
    for (std::size_t i = 0; i < offers_.size();) {
        // A copy is needed because the entry is erased before it is used. After the erase the next
        // offer moves to index i, so i advances only past offers that are kept.
        const Offer offer = offers_[i];
        if (!CanFocus(offer.box)) {
            ++i;
            continue;
        }
        // An offer is spent once its box is in sight, even if the box already holds a value or the
        // conversion yields nothing. A box the user empties afterwards is therefore not filled
        // again.
        offers_.erase(offers_.begin() + static_cast<std::ptrdiff_t>(i));
        if (!NoRainfall(Text(offer.box))) continue;
        std::string shown = OfferText(offer.box, offer.rainfall);
        if (!shown.empty()) SetText(offer.box, std::move(shown));
    }
}

// Bringing a control into view may switch the tab, which can put waiting offers in sight.
void RainfallScreen::RevealControl(const std::string& name) {
    tabs_.Reveal(*this, name);
    TakeOffersInSight();
}

std::string RainfallScreen::OnTextChanged(const std::string& name) {
    // Remembered percentages carry the PMP rainfall they refer to, so an edit of that box has to
    // reach them as well.
    if (name == "txtPMP") RememberedFollowUnit();
    return {};
}

bool* RainfallScreen::LoadedFlag() {
    return &session().flags.RainfallLoaded;
}

// A tab that is not offered for the run type is ignored, so callers such as OnLeft may ask for the
// auxiliary tab without checking first.
void RainfallScreen::SelectTab(int tab) {
    if (!tabs_.Offered(tab)) return;
    tabs_.SetCurrent(tab);
    tabs_.Sync(*this);
    TakeOffersInSight();
}

// Run type A has the principal tab alone. Under H the auxiliary tab always shows and the principal
// one joins it for digits 5 and 7. Other letters show both, except B2 and C2, which drop the
// principal tab.
void RainfallScreen::ApplyTabLayout() {
    const std::string& letter = Letter();
    const double digit = LeadingNumber(Digit());
    if (letter == "A") {
        tabs_.SetShown(kPrincipalTab, true);
        tabs_.SetShown(kAuxiliaryTab, false);
    } else if (letter == "H") {
        tabs_.SetShown(kPrincipalTab, digit == 5 || digit == 7);
        tabs_.SetShown(kAuxiliaryTab, true);
    } else {
        tabs_.SetShown(kPrincipalTab, !(Digit() == "2" && (letter == "B" || letter == "C")));
        tabs_.SetShown(kAuxiliaryTab, true);
    }
    tabs_.Sync(*this);
}

void RainfallScreen::OnLoad() {
    At("cmbStandard").listIndex = 3;
    // The rainfalls remembered from the elements before are offered once the user sees their
    // boxes; until then the boxes hold what the reading gives this element.
    const JobValues& job = session().job;
    if (!job.LastFbhRainfall.text.empty()) offers_.push_back({"txtFBH", job.LastFbhRainfall});
    if (!job.LastSdhRainfall.text.empty()) offers_.push_back({"txtSDH", job.LastSdhRainfall});
    if (!job.LastPmpRainfall.empty()) {
        RememberedRainfall pmp;
        pmp.text = job.LastPmpRainfall;
        offers_.push_back({"txtPMP", std::move(pmp)});
    }
    tabs_.SetCurrent(kAuxiliaryTab);
    ApplyTabLayout();
}

// Shows the controls that belong to the chosen distribution source. With neither option set, as
// for a design storm of no kind, the controls stay as they are.
void RainfallScreen::DistributionRule() {
    if (Value("optStandard")) {
        Show("cmbStandard", true);
        Show("lblDuration", false);
        Show("txtDuration", false);
        Show("Label4", false);
    } else if (Value("optEnterRainfall")) {
        Show("cmbStandard", false);
        Show("lblDuration", false);
        At("txtDuration").text.clear();
        Show("txtDuration", false);
        Show("Label4", false);
    }
}

// Shows or hides the 100-year box with its label and unit. Emptying is a separate choice because
// merely showing the screen must not lose an entry, while a change by the user may.
void RainfallScreen::HundredRow(bool shown, bool empty) {
    Show("lblHundred", shown);
    Show("txtHundred", shown);
    Show("lblIn", shown);
    if (empty) At("txtHundred").text.clear();
}

// Lays out the screen afresh at each showing, as run type, area correction and entries may have
// changed on other screens. The steps go from general to special: captions and tabs first, then
// the run type's controls, then the rainfall or runoff wording, and the offers last.
std::string RainfallScreen::OnActivate() {
    // Hidden first for all run types; only the branch for H6 and H7 below shows it again.
    Show("Frame8", false);
    const bool corrected = session().screens.Get<WatershedInfoScreen>().Value("optEnterAC");
    At("Label1").caption = corrected ? "SDH Rainfall:" : "SDH Point Rainfall:";
    At("Label2").caption = corrected ? "FBH Rainfall:" : "FBH Point Rainfall:";
    At("Label3").caption = corrected ? "PMP Rainfall:" : "PMP Point Rainfall:";
    At("optRainfall").caption = corrected ? "Rainfall" : "Point Rainfall";

    const std::string& letter = Letter();
    const double digit = LeadingNumber(Digit());
    auto showAll = [this](std::initializer_list<const char*> names, bool shown) {
        for (const char* n : names)
            Show(n, shown);
    };
    ApplyTabLayout();
    if (letter == "A") {
        // Run type A has no auxiliary tab, so the raintable choice is dropped along with it.
        At("optEnterRainfall").value = false;
        Show("optRunoff", true);
        showAll({"lblTenDay", "lblHundred", "lblIn2", "lblIn", "txtTenDay"}, true);
    } else if (letter == "H") {
        Show("optRunoff", false);
        Show("Frame5", false);
        // Replaces the SDH caption set above: under H the same box takes the Q47 design rainfall.
        At("Label1").caption = "Q47 Design Rainfall:";
        if (Digit() == "6" || Digit() == "7") {
            Show("Frame8", true);
            Show("txtFBHQ47", true);
            Show("txtFBH", false);
        }
        showAll({"lblTenDay", "lblHundred", "lblIn2", "lblIn", "txtTenDay", "txtPMP", "Label3"},
                false);
        DistributionRule();
        // H4 and H5 have no second design rainfall, so the box goes together with its label.
        if (digit == 4 || digit == 5) {
            Show("Label2", false);
            Show("txtFBH", false);
        }
    } else {
        showAll({"optRunoff", "lblTenDay", "lblHundred", "lblIn2", "lblIn", "txtTenDay"}, true);
        Show("Frame5", true);
        if (Value("optInches")) {
            Show("txtPMP", false);
            Show("Label3", false);
        } else if (Value("optPercentages")) {
            Show("txtPMP", true);
            Show("Label3", true);
        }
        DistributionRule();
    }

    if (Value("optRainfall")) {
        if (letter != "H") {
            At("lblOneDay").caption = "One Day Rainfall:";
            At("lblTenDay").caption = "Ten Day Rainfall:";
            // Showing the screen hides the 100-year rainfall that does not apply; what the box
            // holds stays until the user changes the ten-day rainfall.
            const bool high = LeadingNumber(Text("txtTenDay")) > 6;
            // The limit itself still counts as low: a ten-day rainfall of 6 shows the row, 6.5
            // hides it.
            HundredRow(!high, false);
        } else {
            At("lblOneDay").caption = "Q47 One Day Rainfall:";
        }
    } else if (Value("optRunoff")) {
        At("lblOneDay").caption = "One Day Runoff:";
        if (letter != "H") {
            At("lblTenDay").caption = "Ten Day Runoff:";
            HundredRow(false, false);
        }
    }
    // Must come before the call, which returns at once while shown_ is false, and after the
    // layout, since offers go only to boxes that are then in sight.
    shown_ = true;
    TakeOffersInSight();
    // The first box of the current page takes the focus.
    return tabs_.Current() == kPrincipalTab ? "txtOneDay" : "txtSDH";
}

void RainfallScreen::OnListChanged(const std::string& name) {
    // Only a choice by the user ends the blank design storm; the same event raised while the
    // program sets the list must leave the mark, or StoreDesignStorm would store a distribution
    // nobody chose.
    if (name == "cmbStandard" && UserActing()) blankStormRead = false;
}

void RainfallScreen::OnClick(const std::string& name) {
    if ((name == "optStandard" || name == "optEnterRainfall") && UserActing()) blankStormRead = false;
    if (name == "optRainfall") {
        At("lblOneDay").caption = "One Day Rainfall:";
        At("lblTenDay").caption = "Ten Day Rainfall:";
        const std::string& tenDay = Text("txtTenDay");
        // Unlike activation, a switch to rainfall also hides the 100-year row while the ten-day
        // box is empty, and whenever it hides the row it clears the value.
        const bool hide = tenDay.empty() || LeadingNumber(tenDay) > 6;
        HundredRow(!hide, hide);
    } else if (name == "optRunoff") {
        At("lblOneDay").caption = "One Day Runoff:";
        At("lblTenDay").caption = "Ten Day Runoff:";
        // The 100-year amount applies to rainfall only, so choosing runoff discards it.
        HundredRow(false, true);
    } else if (name == "optInches") {
        Show("txtPMP", false);
        Show("Label3", false);
        // With Inches now chosen, values remembered from this element become depths and lose their
        // PMP rainfall.
        RememberedFollowUnit();
    } else if (name == "optPercentages") {
        Show("txtPMP", true);
        Show("Label3", true);
        // The PMP box has just come into view, so its offer is taken first; the remembered
        // percentages then refer to the PMP rainfall the box ends up with.
        TakeOffersInSight();
        RememberedFollowUnit();
    } else if (name == "optStandard") {
        Show("cmbStandard", true);
        Show("Label4", false);
        // The duration of a standard distribution is set by the list choice, in StoreDesignStorm,
        // so an earlier one is dropped here.
        session().job.RainDuration.clear();
        HideInapplicableScreens(session());
    } else if (name == "optEnterRainfall") {
        Show("cmbStandard", false);
        Show("lblDuration", false);
        At("txtDuration").text.clear();
        Show("txtDuration", false);
        Show("Label4", false);
    } else if (name == "tabPrincipal") {
        SelectTab(kPrincipalTab);
    } else if (name == "tabAuxiliary") {
        SelectTab(kAuxiliaryTab);
    }
}

// Does the work due when the focus leaves a box: it moves Enter on to the auxiliary tab where the
// principal page ends, and remembers design rainfalls for the next elements.
void RainfallScreen::OnLeft(const std::string& name) {
    JobValues& job = session().job;
    if (name == "txtOneDay") {
        // Under run type H the ten-day and 100-year boxes are hidden, so One Day is the last box
        // of its page.
        if (enterPressed && Letter() == "H") SelectTab(kAuxiliaryTab);
    } else if (name == "txtTenDay") {
        const std::string& text = Text("txtTenDay");
        if (!text.empty()) {
            // Above 6 the 100-year value is hidden and cleared; at 6 or less it is shown, but only
            // for rainfall. An empty box changes nothing here.
            const bool high = LeadingNumber(text) > 6;
            if (Value("optRainfall") && !high) HundredRow(true, false);
            if (high) HundredRow(false, true);
        }
        // Enter stays on this page only if the 100-year box comes next; the row has to be updated
        // above before its visibility is asked.
        const bool toHundred =
            Value("optRainfall") && LeadingNumber(text) <= 6 && Visible("txtHundred");
        if (enterPressed && !toHundred) SelectTab(kAuxiliaryTab);
    } else if (name == "txtHundred") {
        if (enterPressed) SelectTab(kAuxiliaryTab);
    } else if (name == "txtSDH") {
        // An empty or zero entry does not replace the value remembered earlier, so that one
        // remains on offer to later elements.
        if (RemembersRainfall(Text(name))) {
            job.LastSdhRainfall = Remembered("txtSDH");
            sdhRememberedHere_ = true;
        }
    } else if (name == "txtFBH") {
        if (RemembersRainfall(Text(name))) {
            job.LastFbhRainfall = Remembered("txtFBH");
            fbhRememberedHere_ = true;
        }
    } else if (name == "txtPMP") {
        if (RemembersRainfall(Text(name))) job.LastPmpRainfall = Text(name);
    } else if (name == "txtDuration") {
        if (enterPressed) {
            job.RainDuration = Text(name);
            blankStormRead = false;
        }
    }
}

// Turns the choice of distribution into the job's table id and duration. With Raintable chosen
// both are left as they are; with neither option chosen both are cleared.
void RainfallScreen::StoreDesignStorm() {
    JobValues& job = session().job;
    // Without its tab the screen shows no design storm: the element keeps the one it has.
    if (!TabShown(kAuxiliaryTab)) return;
    if (StandardCase()) {
        int index = At("cmbStandard").listIndex;
        // The mark counts only while the list still shows entry 0. If the user picks that entry,
        // OnListChanged has cleared the mark and the 6-hour distribution is stored as a real
        // choice.
        if (blankStormRead && index == 0) {
            // The design storm as read: blank, which the list shows as the 6-hour distribution.
            job.RainTableId.clear();
            // An index outside 0 to 4, such as no selection, leaves the stored design storm
            // unchanged.
            job.RainDuration.clear();
        } else if (index >= 0 && index <= 4) {
            job.RainTableId = DistributionCode(index);
            job.RainDuration = DistributionDuration(index);
        }
    } else if (!Value("optEnterRainfall")) {
        job.RainTableId.clear();
        job.RainDuration.clear();
    }
}

// The raintable comes before the element type: a structure that uses one goes to the table screen
// first. A raintable choice counts only while the auxiliary tab is shown.
NavTarget RainfallScreen::NextTarget() const {
    if (TabShown(kAuxiliaryTab) && Value("optEnterRainfall"))
        return NavTarget::Show("WSDfrmRainfallTable");
    if (ElementType() == kStructure) return NavTarget::Show("STRfrmPoolData");
    if (ElementType() == kSubwatershed) return NavTarget::StoreElement();
    return NavTarget::Nothing();
}

// Without the auxiliary tab no raintable choice is on show, so there is none to take back.
bool RainfallScreen::TakeBackChoiceNotHeld(ChoiceTakenBack& taken) {
    return TabShown(kAuxiliaryTab) && TakeBackRaintableNotEntered(*this, taken);
}

// Stores the design storm on the way out and never holds the user back.
bool RainfallScreen::LeaveStep() {
    StoreDesignStorm();
    return true;
}

}  // namespace korva
