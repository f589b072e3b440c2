/*
 * Decides which auxiliary-spillway choices a screen offers, selects among them, and picks the
 * screens before and after it. Visibility follows from the run type letter, the digit, the
 * element's place (root or not) and the facts of the structure table. LayoutPass runs on load and
 * on each activation that finds the table loaded, and ends in RefreshLayout, which several clicks
 * also run by themselves. In both, later steps override earlier ones, so the order of the steps is
 * part of the result. Selecting an option from the program can run its click handling, which may
 * change the layout or the run type letter in turn.
 */
#include "screens/auxspillway/AuxCrestScreen.h"

#include "Session.h"
#include "screens/structure/StructureTableScreen.h"
#include "text/RecordText.h"

namespace korva {

namespace {

const char* kAnalysis[] = {"optStabIntegrity", "optStability", "optPrecomput", "optNoAnalysis"};
const char* kTabs[] = {"tabOptions", "tabCrest"};
const char* kPages[] = {"fraOptions", "fraCrest"};

// The screens the crest screen's Next drops at the outlet under run type "C" with no analysis,
// in this order, each with its loaded flag.
struct Dropped {
    const char* form;
    // A pointer to member, so that LeaveStep can clear each screen's flag in the session's flags
    // from this one table.
    bool LoadedFlags::*flag;
};
const Dropped kDropped[] = {
    {"STRfrmAuxInTemplate", &LoadedFlags::AuxInTemplateLoaded},
    {"STRfrmAuxExitTmp", &LoadedFlags::AuxExitTmpLoaded},
    {"STRfrmAuxCross", &LoadedFlags::AuxCrossLoaded},
    {"STRfrmAuxLength", &LoadedFlags::AuxLengthLoaded},
    {"STRfrmAuxSurfCondition", &LoadedFlags::AuxSurfConditionLoaded},
    {"STRfrmAuxSurfProfile", &LoadedFlags::AuxSurfProfileLoaded},
    {"STRfrmCenterlineProfile", &LoadedFlags::CenterlineProfileLoaded},
    {"STRfrmEmbankTemplate", &LoadedFlags::EmbankTemplateLoaded},
    {"STRfrmMaterial", &LoadedFlags::MaterialLoaded},
    {"STRfrmTopAndGen", &LoadedFlags::TopAndGenLoaded},
};

}  // namespace

// The analysis, format and crest options carry separate group names, so a choice in one leaves the
// others alone. Frames are nested in the two pages; TabStrip::Reveal follows these container names
// upward, so a frame put on the wrong page would bring the wrong tab forward.
AuxCrestScreen::AuxCrestScreen(Session& session) : AuxChainScreen(session) {
    Add(OptionControl(kTabs[0], "Options", "SSTab1", true));
    Add(OptionControl(kTabs[1], "Crest Data", "SSTab1", false));
    Add(FrameControl(kPages[0]));
    Add(FrameControl(kPages[1]));

    Add(FrameControl("Frame5", "Aux. Spil. Analysis", kPages[0]));
    Add(OptionControl("optStabIntegrity", "Stability and Integrity", "analysis", true, "Frame5"));
    Add(OptionControl("optStability", "Stability / Rating", "analysis", false, "Frame5"));
    Add(OptionControl("optPrecomput", "Stability (Precomputed Rating)", "analysis", false, "Frame5"));
    Add(OptionControl("optNoAnalysis", "No Auxiliary Spillway Analysis", "analysis", false, "Frame5"));
    Add(CheckBoxControl("chkBarrier", "Barrier Station (ft)", false, "Frame5"));
    Add(TextBoxControl("txtBarrier", 10, "Frame5"));
    Add(FrameControl("Frame4", "Aux. Spil. Data Format", kPages[0]));
    Add(OptionControl("optTemplate", "Auxiliary Spillway Template", "format", true, "Frame4"));
    Add(OptionControl("optDirect", "Direct Entry of Auxiliary Spillway Coordinates", "format", false, "Frame4"));

    Add(FrameControl("Frame1", "", kPages[1]));
    Add(LabelControl("Label1", "Tie-in Station, Downstream Crest:", "Frame1"));
    // The tie-in station fills columns 14-20 of ASDATA.
    Add(TextBoxControl("txtTieIn", 7, "Frame1"));
    Add(FrameControl("Frame2", "Crest Elevation Options", kPages[1]));
    Add(OptionControl("Option1", "Let KORVA Program set Crest of AS", "crest", true, "Frame2"));
    Add(OptionControl("Option2", "Enter Crest Elevation in Feet", "crest", false, "Frame2"));
    Add(OptionControl("Option4", "Enter Crest Volume in Acre Feet", "crest", false, "Frame2"));
    Add(LabelControl("ASElevationLabel", "", "Frame2"));
    Add(FrameControl("Frame3", "Auxiliary Spillway Crests", kPages[1]));
    for (int i = 1; i <= 4; ++i) Add(TextBoxControl("txtAux" + std::to_string(i), 10, "Frame3"));
    Add(FrameControl("Frame6", "", kPages[1]));
    Add(LabelControl("Label2", "Retardance Class:", "Frame6"));
    Add(ComboBoxControl("comRetardance", {"A", "B", "C", "D", "E"}, 3, "Frame6"));
    Add(LabelControl("Label3", "Crest Length, Ft.:", "Frame6"));
    Add(ComboBoxControl("comCrest", {"025", "050", "100", "200"}, 0, "Frame6"));
    AddButtonRow();

}

void AuxCrestScreen::DefineRules() {
    AuxChainScreen::DefineRules();
    FieldRule tieIn;
    tieIn.keys = KeyFilter::SignedNumeric();
    tieIn.enterDirect = true;
    tieIn.enterChain = {"Option1", "Option2", "Option4", "cmdNext"};
    SetRule("txtTieIn", tieIn);
    // The first crest box gets Enter successors here but no range check, unlike the three boxes
    // after it.
    SetEnterChain("txtAux1", {"txtAux2", "cmdNext"});
    // The test names what is refused: -0.5 brings the message, while 0 passes, and so does an
    // empty box, whose text reads as 0.
    auto negative = [](double v) { return v < 0; };
    const char* crestMessage = "Crest must be greater than or equal to 0.";
    SetRule("txtAux2", NumberRule(negative, crestMessage, {"txtAux3"}));
    SetRule("txtAux3", NumberRule(negative, crestMessage, {"txtAux4"}));
    SetRule("txtAux4", NumberRule(negative, crestMessage, {"cmdNext"}));
    // The barrier station is a station of the material records' 10-column field.
    FieldRule barrier;
    barrier.keys = KeyFilter::SignedNumeric();
    barrier.selectOnFocus = 0;
    SetRule("txtBarrier", barrier);
}

// Returns the members to the state of a newly built screen. The new strip offers both tabs with
// the options page in front, matching the tab values the constructor sets; its names must stay
// those of kTabs and kPages. A rating form of -1 means that none has been noted.
void AuxCrestScreen::ResetMembers() {
    AuxChainScreen::ResetMembers();
    tabs_ = TabStrip({"tabOptions", "tabCrest"}, {"fraOptions", "fraCrest"}, kOptionsTab);
    ratingFormClass_ = -1;
    ratingFormLength_ = -1;
}

bool* AuxCrestScreen::LoadedFlag() { return &session().flags.AScrestLoaded; }

std::string AuxCrestScreen::HelpTopic() const {
    const bool h = Letter() == "H";
    if (IsRoot()) return h ? "html/shel85ir.htm" : "html/shel4elv.htm";
    return h ? "html/shel86cz.htm" : "html/shel4fg3.htm";
}

// ---------------------------------------------------------------------------------------------
// Tabs.

void AuxCrestScreen::ShowFrameFour(bool shown) {
    // The frame is enabled and shown together, so that hiding it also takes it out of use.
    Enable("Frame4", shown);
    Show("Frame4", shown);
}

// The crest tab is withdrawn before the options tab is made current; each call syncs the controls,
// so they match the state after every step.
void AuxCrestScreen::OptionsTabOnly() {
    ShowTab(kOptionsTab, true);
    ShowTab(kCrestTab, false);
    SetCurrentTab(kOptionsTab);
}

void AuxCrestScreen::ShowTab(int tab, bool shown) {
    tabs_.SetShown(tab, shown);
    tabs_.Sync(*this);
}

void AuxCrestScreen::SetCurrentTab(int tab) {
    tabs_.SetCurrent(tab);
    tabs_.Sync(*this);
}

void AuxCrestScreen::PickTab(int tab) {
    // A click on a tab that is not offered is ignored; SetCurrentTab itself makes no such check.
    if (!tabs_.Offered(tab)) return;
    SetCurrentTab(tab);
}

// ---------------------------------------------------------------------------------------------
// Layout.

void AuxCrestScreen::AnalysisCaptions() {
    const bool root = IsRoot();
    At("Frame5").caption = root ? "Aux. Spil. Analysis" : "Aux. Spil. Data Description";
    At("optStabIntegrity").caption = root ? "Stability and Integrity" : "Surface and Geology";
    At("optStability").caption = root ? "Stability/Rating" : "Surface";
    At("optPrecomput").caption = root ? "Stability (Precomputed Rating)" : "Minimum Auxiliary Spillway Data";
    At("optNoAnalysis").caption = root ? "No Auxiliary Spillway Analysis" : "No Auxiliary Spillway Data";
}

void AuxCrestScreen::FrameFourByLetter() {
    const bool h = Letter() == "H";
    ShowFrameFour(!h);
}

void AuxCrestScreen::ShowFromTable() {
    const std::string& crest = session().tableFacts.ASCrestFromTable;
    // An empty crest text leaves the label untouched, visible or not, so a caller that wants it
    // gone must hide it first, as LayoutPass does on activation.
    if (crest.empty()) return;
    Show("ASElevationLabel", true);
    At("ASElevationLabel").caption = "From Structure Table: " + crest;
}

// Lays out the crest options. When the table holds the auxiliary-spillway discharge, Option2 is
// the one left and the extra crest boxes go; the label with the table's crest is added on
// activation but not on load. Otherwise the selected option decides whether the frame of crest
// boxes shows.
void AuxCrestScreen::CrestBlock(bool activation) {
    if (session().tableFacts.ASDischargeInTable) {
        SelectFromCode("Option2");
        for (const char* c : {"Option1", "Option4", "txtAux2", "txtAux3", "txtAux4"}) Show(c, false);
        if (activation) ShowFromTable();
        return;
    }
    for (const char* c : {"Option1", "txtAux2", "txtAux3", "txtAux4"}) Show(c, true);
    if (Value("Option1")) {
        Show("Frame3", false);
    } else if (Value("Option2")) {
        for (const char* c : {"Frame3", "Option1", "Option4"}) Show(c, true);
    } else if (Value("Option4")) {
        for (const char* c : {"Frame3", "Option1", "Option2"}) Show(c, true);
    }
}

// Runs the whole layout, on load with activation false and on showing the screen with it true. The
// load pass also clears the barrier entry and refreshes fewer table facts. Steps build on the
// visibility left by earlier ones, so moving a step changes which rule wins.
void AuxCrestScreen::LayoutPass(bool activation) {
    const std::string& letter = Letter();
    const std::string& digit = Digit();
    const bool root = IsRoot();
    // A reference, because step 3 recomputes the facts below and the later steps must see the new
    // values.
    const StructureTableFacts& facts = session().tableFacts;

    // Step 2.
    Show("optNoAnalysis", true);
    if (!activation) {
        // Loading starts without a barrier station; activation leaves the check box and its text
        // box alone, so a station entered earlier survives showing the screen again.
        SetCheck("chkBarrier", false);
        Show("txtBarrier", false);
    }
    // Step 3.
    // Loading (by the reader or the writer as much as by the user) refreshes only the
    // auxiliary-spillway facts: the principal spillway's are the ones the block was read or is
    // being written with.
    if (!activation) {
        if (session().flags.StructureTableLoaded) session().screens.Get<StructureTableScreen>().ComputeAuxFacts();
    } else {
        session().screens.Get<StructureTableScreen>().ComputePublicVars();
    }
    // Step 4.
    AnalysisCaptions();
    if (activation && root) {
        if (letter == "H") {
            Show("optPrecomput", true);
            Show("optNoAnalysis", facts.ASDischargeInTable);
            // Clearing the option can leave the analysis group with nothing selected; step 16 then
            // selects the first analysis in view. A choice held from the element's records is not
            // cleared.
            if (!facts.ASDischargeInTable && !NoAnalysisHeld()) At("optNoAnalysis").value = false;
        } else if (digit != "8") {
            Show("optPrecomput", false);
        }
    } else {
        Show("optPrecomput", letter == "H");
    }
    // Step 5.
    if (digit == "3") {
        if (root) {
            Show("optNoAnalysis", false);
            if (activation) Show("optDirect", false);
        } else {
            Show("optDirect", true);
        }
    }
    // Step 6.
    if (letter == "A") {
        OptionsTabOnly();
    }
    // Step 7.
    if (Value("optNoAnalysis")) {
        ShowFrameFour(false);
        OptionsTabOnly();
    } else {
        if (activation) {
            ShowFrameFour(true);
            // Hidden before CrestBlock runs, so that the label returns only when the table still
            // supplies a crest.
            Show("ASElevationLabel", false);
        } else {
            FrameFourByLetter();
        }
        CrestBlock(activation);
    }
    // Step 8.
    if (root) {
        // For these letters both tabs and the format frame come back even after steps 6 and 7 took
        // them away; steps 10 to 12 withdraw them again where the format or analysis calls for it.
        if (letter == "I" || letter == "C" || letter == "F") {
            ShowFrameFour(true);
            Show("Frame5", true);
            ShowTab(kOptionsTab, true);
            ShowTab(kCrestTab, true);
            SetCurrentTab(kOptionsTab);
        }
        if (letter != "H") {
            Show("Frame5", true);
            Show("Frame6", false);
        } else {
            for (const char* c : {"Frame1", "Frame2", "Frame5"}) Show(c, true);
            Show("Frame3", false);
            // At the outlet under letter "H" the format frame is hidden on load and shown on
            // activation.
            ShowFrameFour(activation);
            for (const char* c : {"Frame6", "Option2", "Option4"}) Show(c, false);
        }
    } else {
        for (const char* c : {"txtAux2", "txtAux3", "txtAux4"}) Show(c, false);
        Show("Frame6", letter == "C" || letter == "F");
    }
    // Step 9.
    if (InSet(digit, "1357")) {
        Show("Option1", true);
        // Digit "3", for example, leaves Option1 as the one crest option in view, and loading
        // selects it. On activation the selection is left to RefreshLayout.
        if (!activation) SelectFromCode("Option1");
        Show("Option2", false);
        Show("Option4", false);
    } else {
        Show("Option1", false);
        Show("Option2", true);
        Show("Option4", true);
        // Of the two options now in view, a selected Option4 is kept; otherwise Option2 is taken,
        // so that the selection is never the hidden Option1.
        if (!Value("Option4")) SelectFromCode("Option2");
    }
    // Steps 10 to 12.
    if (Value("optDirect")) ShowTab(kCrestTab, false);
    // Repeats the withdrawal of step 7, because step 8 may have shown the format frame and both
    // tabs again.
    if (Value("optNoAnalysis")) {
        ShowFrameFour(false);
        ShowTab(kOptionsTab, true);
        ShowTab(kCrestTab, false);
    }
    SetCurrentTab(kOptionsTab);
    // Step 13.
    if (!root) {
        Show("Option1", false);
        if (Value("optStability") || Value("optStabIntegrity")) {
            Show("Option2", true);
            Show("Option4", true);
            if (!Value("Option4")) SelectFromCode("Option2");
            Show("Frame3", true);
        }
    }
    // Step 14.
    if (Value("optPrecomput")) {
        Show("Frame6", true);
        Show("Frame1", false);
    }
    // Step 15.
    if (!facts.ASDischargeInTable && (!activation || (digit.size() == 1 && InSet(digit, "12357"))))
        Show("optNoAnalysis", false);
    // "No Auxiliary Spillway Analysis" that the element's records chose stays in view where
    // the layout would hide it, so that showing the screen does not change it.
    KeepHeldNoAnalysisInView();
    // Step 16: an analysis the run type and place do not offer gives way to the first one
    // offered, and the element has changed.
    bool shown = false;
    // An option counts only when it is both selected and in view; a selected but hidden one would
    // leave the user with no analysis to see.
    for (const char* o : kAnalysis)
        if (Value(o) && Visible(o)) shown = true;
    if (!shown) {
        // With no analysis in view there is nothing to move to, so the selection and the changed
        // state stay as they are.
        if (const char* first = FirstOfferedAnalysis()) {
            Select(first);
            MarkChanged();
        }
    }
    // Step 17.
    RefreshLayout();
}

// Settles visibility from the current selections, and may change a selection that no longer fits.
// A click on Option2 runs this method again from inside it; SelectFromCode passes over an option
// already selected, so the nested run does not select the same one again. The flags taken at the
// top are copies and keep their values for the whole run.
void AuxCrestScreen::RefreshLayout() {
    const std::string& letter = Letter();
    const std::string& digit = Digit();
    const bool root = IsRoot();
    const bool inTable = session().tableFacts.ASDischargeInTable;
    const bool odd = InSet(digit, "1357");

    // Step 1.
    Show("Option1", odd);
    Show("Option2", !odd);
    Show("Option4", !odd && !inTable);
    // Step 2.
    if (Value("optNoAnalysis")) {
        ShowFrameFour(false);
    } else {
        ShowFrameFour(true);
        // Shows generously when the crest is free to be chosen: with digit "3" and Option2
        // selected, all three options and the crest boxes come into view. Option1 is taken away
        // again near the end when the digit is not one of 1, 3, 5 and 7.
        if (letter != "H" && !inTable) {
            for (const char* c : {"Option1", "txtAux2", "txtAux3", "txtAux4"}) Show(c, true);
            if (Value("Option1")) {
                Show("Frame3", false);
            } else if (Value("Option2") || Value("Option4")) {
                for (const char* c : {"Frame3", "Option1", "Option2", "Option4", "txtAux2", "txtAux3", "txtAux4"})
                    Show(c, true);
            }
        } else {
            Show("Option2", true);
            // Option2 is taken for the table's crest or for letter "H". At the outlet, "H" with
            // digit 1, 3, 5 or 7 still ends on Option1, because step 3 selects it afterwards.
            SelectFromCode("Option2");
            for (const char* c : {"Option1", "Option4", "txtAux2", "txtAux3", "txtAux4"}) Show(c, false);
        }
    }
    // Step 3.
    if (root) {
        if (letter == "I" || letter == "C" || letter == "F") {
            ShowFrameFour(true);
            Show("Frame5", true);
        }
        if (letter != "H") {
            Show("Frame5", true);
            Show("Frame6", false);
        } else if (odd) {
            for (const char* c : {"Frame1", "Frame2", "Frame5"}) Show(c, true);
            for (const char* c : {"Frame3", "Frame6", "optNoAnalysis", "Option2", "Option4"}) Show(c, false);
            Show("Option1", true);
            SelectFromCode("Option1");
        } else {
            for (const char* c : {"Frame1", "Frame2", "Frame3", "Frame5"}) Show(c, true);
            Show("Frame6", false);
            // With this run type, doing no analysis is offered when the table supplies the
            // discharge; a choice held from the records is put back in view at the end.
            Show("optNoAnalysis", inTable);
            Show("Option1", false);
            Show("Option2", true);
            SelectFromCode("Option2");
            Show("Option4", false);
            for (const char* c : {"txtAux1", "txtAux2", "txtAux3", "txtAux4"}) Show(c, true);
        }
    } else {
        for (const char* c : {"txtAux2", "txtAux3", "txtAux4"}) Show(c, false);
        Show("Frame6", letter == "C" || letter == "F");
    }
    // Step 4.
    if (letter == "C") SelectFromCode("optDirect");
    // Step 5.
    if (Value("optDirect")) {
        ShowTab(kCrestTab, false);
    } else if (Value("optTemplate")) {
        ShowTab(kCrestTab, true);
        // The facts are recomputed before ShowFromTable reads them, so that the label carries the
        // table's present crest.
        if (session().flags.StructureTableLoaded && session().tableFacts.ASDischargeInTable)
            session().screens.Get<StructureTableScreen>().ComputeAuxFacts();
        ShowFromTable();
    }
    // Step 6.
    if (Value("optNoAnalysis")) {
        // Step 3 may have shown the format frame again and step 5 the crest tab, so both are
        // withdrawn once more.
        ShowFrameFour(false);
        ShowTab(kCrestTab, false);
    }
    // Step 7.
    if (TabShown(kOptionsTab) && !TabShown(kCrestTab)) SetCurrentTab(kOptionsTab);
    // Step 8.
    if (!root && letter != "H") {
        // Away from the outlet Option1 is not offered, whatever the digit. The crest frame then
        // serves Option2 and Option4, the latter only when the table holds no discharge.
        Show("Option1", false);
        if (Value("optStability") || Value("optStabIntegrity")) {
            Show("Option2", true);
            if (!inTable) Show("Option4", true);
            Show("Frame3", true);
        }
    }
    // Step 9: the retardance class and crest length go with a precomputed rating, the tie-in
    // station with every other analysis.
    if (Value("optPrecomput")) {
        for (const char* c : {"Frame6", "Frame3", "txtAux1"}) Show(c, true);
        Show("Frame1", false);
    } else {
        Show("Frame6", false);
        Show("Frame1", true);
    }
    // Steps 10 to 13.
    if (!odd) Show("Option1", false);
    // These checks read the visibility the earlier steps left, so they must stay last. With
    // neither Option2 nor Option4 in view there is no crest value to enter, and the crest boxes
    // go.
    if (!Visible("Option2") && !Visible("Option4")) Show("Frame3", false);
    if (!Visible("Option1") && !Visible("Option4") && inTable) Show("Frame3", false);
    // The one option left in view must also be the selected one, or a hidden option would go on
    // deciding the crest.
    if (Visible("Option1") && !Visible("Option2") && !Visible("Option4")) SelectFromCode("Option1");
    KeepHeldNoAnalysisInView();
}

// Tries the analyses in a fixed order and returns the first in view, or nullptr. optNoAnalysis is
// left out, so the fallback never turns the analysis off. With the first hidden and the second
// shown, the result is optStability.
const char* AuxCrestScreen::FirstOfferedAnalysis() const {
    for (const char* o : {"optStabIntegrity", "optStability", "optPrecomput"})
        if (Visible(o)) return o;
    return nullptr;
}

void AuxCrestScreen::SelectFirstOffered() {
    if (const char* first = FirstOfferedAnalysis()) Select(first);
}

// Remembers the list positions of the retardance class and crest length, for
// KeepsPrecomputedRatingForm to compare with later.
void AuxCrestScreen::NotePrecomputedRatingForm() {
    ratingFormClass_ = At("comRetardance").listIndex;
    ratingFormLength_ = At("comCrest").listIndex;
}

// True while both lists stand where they were noted: after noting 3 and 0, moving comCrest to 1
// makes it false. Before anything is noted the class is -1 and the answer is false.
bool AuxCrestScreen::KeepsPrecomputedRatingForm() const {
    return ratingFormClass_ >= 0 && At("comRetardance").listIndex == ratingFormClass_ &&
           At("comCrest").listIndex == ratingFormLength_;
}

bool AuxCrestScreen::NoAnalysisHeld() const {
    return session().structure.noAnalysisRead;
}

// Can show the option but never hides it, so it has to run after the steps that hide it; both
// layout methods call it late for that reason.
void AuxCrestScreen::KeepHeldNoAnalysisInView() {
    if (NoAnalysisHeld()) Show("optNoAnalysis", true);
}

void AuxCrestScreen::OnLoad() { LayoutPass(false); }

// Returns the control to receive the focus: the selected analysis when it is in view, or an empty
// name, as when optPrecomput is selected.
std::string AuxCrestScreen::OnActivate() {
    if (!session().flags.StructureTableLoaded) {
        // Without the structure's table there is no element to edit: the screen goes.
        session().project.UnloadingForms = true;
        // The store sets an unloaded screen aside instead of destroying it, which the session()
        // calls after this one rely on. UnloadingForms is raised just for the time of the
        // unloading.
        session().screens.Unload(kFormName);
        session().flags.AScrestLoaded = false;
        session().project.UnloadingForms = false;
        return {};
    }
    LayoutPass(true);
    for (const char* o : {"optNoAnalysis", "optStabIntegrity", "optStability"})
        if (Visible(o) && Value(o)) return o;
    return {};
}

// ---------------------------------------------------------------------------------------------
// Clicks.

void AuxCrestScreen::OnClick(const std::string& name) {
    // A reference to the session's own letter, because the two format options rewrite it below.
    std::string& letter = session().job.RunTypeLetter;
    // Offers the options tab and puts it in front, then adds the crest tab unless the letter is
    // "A" or the coordinates are entered directly. It does not withdraw the crest tab;
    // RefreshLayout does that.
    auto analysisTabs = [this] {
        ShowTab(kOptionsTab, true);
        SetCurrentTab(kOptionsTab);
        if (Letter() != "A" && !Value("optDirect")) ShowTab(kCrestTab, true);
    };
    if (name == "optStabIntegrity") {
        Show("chkBarrier", true);
        Show("txtBarrier", true);
        FrameFourByLetter();
        RefreshLayout();
        analysisTabs();
        if (Value("optPrecomput")) {
            session().messages().Show("Data Check", "Integrity Option not allowed with Precomputed Rating.",
                                      MessageIcon::Exclamation, MessageButtons::Ok);
            At("optStabIntegrity").value = false;
            Select("optStability");
            clickFocus = "optStability";
        }
    } else if (name == "optStability") {
        Show("chkBarrier", false);
        Show("txtBarrier", false);
        FrameFourByLetter();
        RefreshLayout();
        analysisTabs();
    } else if (name == "optPrecomput") {
        Show("chkBarrier", false);
        Show("txtBarrier", false);
        RefreshLayout();
    } else if (name == "optNoAnalysis") {
        Show("chkBarrier", false);
        Show("txtBarrier", false);
        ShowFrameFour(false);
        ShowTab(kOptionsTab, true);
        SetCurrentTab(kOptionsTab);
        ShowTab(kCrestTab, false);
    } else if (name == "optTemplate") {
        // The letter must change before RefreshLayout runs, which selects optDirect whenever the
        // letter is "C" and would undo this click. Letters other than "C" stay as they are.
        if (letter == "C") letter.assign(1, 'B');
        ShowTab(kCrestTab, true);
        RefreshLayout();
    } else if (name == "optDirect") {
        // The reverse of the template option: "B" becomes "C", and other letters stay.
        if (letter == "B") letter.assign(1, 'C');
        ShowTab(kCrestTab, false);
        SetCurrentTab(kOptionsTab);
    } else if (name == "Option1") {
        Show("Frame3", false);
    } else if (name == "Option2") {
        RefreshLayout();
        // Shown after RefreshLayout, which hides the frame when the table holds the discharge and
        // Option2 is the only crest option in view.
        Show("Frame3", true);
    } else if (name == "Option4") {
        RefreshLayout();
    } else if (name == "chkBarrier") {
        Show("txtBarrier", Value("chkBarrier"));
    } else if (name == kTabs[0] || name == kTabs[1]) {
        PickTab(name == kTabs[0] ? kOptionsTab : kCrestTab);
    }
}

void AuxCrestScreen::ChooseFormat(bool direct) {
    // LayoutPass can hide this option, as at the outlet with digit "3"; showing it first keeps the
    // chosen format visible.
    if (direct) Show("optDirect", true);
    SelectFromCode(direct ? "optDirect" : "optTemplate");
}

// ---------------------------------------------------------------------------------------------
// Enter and focus.

std::string AuxCrestScreen::SelectedAnalysis() const {
    for (const char* o : {"optStabIntegrity", "optStability", "optPrecomput"})
        if (Value(o)) return o;
    return "optNoAnalysis";
}

std::string AuxCrestScreen::FocusCrestTab() {
    // With the crest tab withdrawn there is nothing to enter on it, so the focus goes on to the
    // Next button.
    if (!TabShown(kCrestTab)) return "cmdNext";
    // The crest options lie on the "Crest Data" tab: it comes forward with the focus.
    SetCurrentTab(kCrestTab);
    if (CanFocus("txtTieIn")) return "txtTieIn";
    if (Value("Option1")) return "Option1";
    if (Value("Option2")) return "Option2";
    return "Option4";
}

// Names the next control and also shows or hides the crest boxes to suit the option. The
// retardance list comes first when its frame can take the focus; otherwise Option2 and Option4
// lead to the first crest box, and Option1 skips the boxes.
std::string AuxCrestScreen::FocusAfterCrestOption() {
    if (CanFocus("Frame6")) return "comRetardance";
    if (Value("Option2") || Value("Option4")) {
        Show("Frame3", true);
        return "txtAux1";
    }
    Show("Frame3", false);
    return "cmdNext";
}

// Handles the controls whose successor depends on the layout and hands other names to the base
// class. From optStabIntegrity the focus goes to the selected format, or to the crest tab when the
// format frame cannot take it. The other three analyses return an empty name.
std::string AuxCrestScreen::EnterOn(const std::string& name) {
    if (name == "optStabIntegrity") {
        if (CanFocus("Frame4")) return Value("optTemplate") ? "optTemplate" : "optDirect";
        return FocusCrestTab();
    }
    if (name == "optStability" || name == "optPrecomput" || name == "optNoAnalysis") return {};
    if (name == "optTemplate" || name == "optDirect") return FocusCrestTab();
    if (name == "Option1" || name == "Option2" || name == "Option4") return FocusAfterCrestOption();
    if (name == "comRetardance") {
        if (CanFocus("comCrest")) return "comCrest";
        return CanFocus("txtAux1") ? "txtAux1" : "cmdNext";
    }
    if (name == kTabs[0] || name == kTabs[1]) return SelectedAnalysis();
    return AuxChainScreen::EnterOn(name);
}

std::string AuxCrestScreen::CrestListKey() { return CanFocus("txtAux1") ? "txtAux1" : "cmdNext"; }

// ---------------------------------------------------------------------------------------------
// Navigation.

NavTarget AuxCrestScreen::NextTarget() const {
    const std::string& letter = Letter();
    // Tested before the place of the element, so that "H" with a precomputed rating leads to the
    // same screen at the outlet and elsewhere.
    if (letter == "H" && Value("optPrecomput")) return NavTarget::Show("STRfrmAuxExitTmp");
    // The outlet has its own path except under letter "I" or digit "8", which share the path of
    // the other elements below. Under "I", optStability with direct entry leads to
    // STRfrmAuxSurfProfile; with the template it leads to STRfrmAuxInTemplate.
    if (IsRoot() && letter != "I" && Digit() != "8") {
        if (letter == "C") {
            if (Value("optNoAnalysis")) return NavTarget::Show("STRfrmOutputOption");
            return NavTarget::Show("STRfrmAuxSurfProfile");
        }
        if (Value("optNoAnalysis")) return NavTarget::Show("STRfrmOutputOption");
        if (Value("optPrecomput")) return NavTarget::Show("STRfrmAuxExitTmp");
        if (letter == "H" && !Value("optTemplate")) return NavTarget::Show("STRfrmAuxSurfProfile");
        return NavTarget::Show("STRfrmAuxInTemplate");
    }
    if (Value("optStabIntegrity")) return NavTarget::Show("STRfrmValleyElev");
    if (Value("optStability"))
        return NavTarget::Show(Value("optTemplate") ? "STRfrmAuxInTemplate" : "STRfrmAuxSurfProfile");
    return OutputOptionsOrStore();
}

bool AuxCrestScreen::LeaveStep() {
    // Every way out drops the screens as Next does, so that the element is stored without their
    // records whichever way it is left, as a walk with Next stores it.
    const bool drop = Letter() == "C" && Value("optNoAnalysis") && IsRoot() && Digit() != "8";
    // Leaving is allowed in either case; the test decides only whether the screens are dropped
    // first.
    if (!drop) return true;
    Session& s = session();
    s.project.UnloadingForms = true;
    for (const Dropped& d : kDropped) {
        // Unloading a screen that is not loaded does nothing, so the table can be walked whole;
        // each flag is cleared either way.
        s.screens.Unload(d.form);
        s.flags.*d.flag = false;
    }
    s.project.UnloadingForms = false;
    return true;
}

NavTarget AuxCrestScreen::PreviousTarget() const {
    // Under "H" the outlet does not go back to the pool data even when the table holds the
    // principal spillway's discharge. With digit "2", say, it returns to the embankment template
    // or the valley screen, depending on optProfile.
    const bool rootH = IsRoot() && Letter() == "H";
    if (PSDischargeInTable() && !rootH) return NavTarget::Show("STRfrmPoolData");
    if (IsRoot() && Letter() != "I" && Digit() != "8")
        return NavTarget::Show(OptionOf("STRfrmValleyElev", "optProfile") ? "STRfrmEmbankTemplate"
                                                                          : "STRfrmValleyElev");
    return NavTarget::Show("STRfrmPSConduit");
}

}  // namespace korva
