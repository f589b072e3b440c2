/*
 * Models the screen for the watershed ID, the title and the choice of hydrologic data entry.
 * Clicking an option shows the boxes that belong to it and hides and clears the others, and clicks
 * on a box are corrected to fit the chosen option. On leaving, the box rule is tested first for
 * the moves it applies to, and the leave step then rebuilds the header record from the session.
 */
#include "app/GlobalDataScreen.h"

#include "Session.h"
#include "elements/RunType.h"

namespace korva {


GlobalDataScreen::GlobalDataScreen(Session& session) : ScreenModel(session) {
    Add(LabelControl("Label1", "WATERSHED ID"));
    Add(LabelControl("Label2", "TITLE"));
    Add(TextBoxControl("txtWatershedId", 8));
    Add(TextBoxControl("txtTitle", 30));
    Add(FrameControl("fraOption2", "HYDROLOGIC DATA ENTRY OPTIONS"));

    Add(OptionControl("optBELMGX14", "BELM (GX-14) ", "option", true, "fraOption2"));
    Add(CheckBoxControl("boxPSGX14", "Principal Spillway", true, "fraOption2"));
    Add(CheckBoxControl("boxSDHGX14", "SDH and FBH", true, "fraOption2"));
    Add(OptionControl("optBELMQ47", "BELM (RASK-Q47)", "option", false, "fraOption2"));
    Add(CheckBoxControl("boxPS", "Principal Spillway", false, "fraOption2"));
    Add(CheckBoxControl("boxQ47", "Q47 Design", true, "fraOption2"));
    Add(CheckBoxControl("boxSD", "Secondary Design", false, "fraOption2"));
    Add(OptionControl("optSINGLE", "SINGLE EVENT", "option", false, "fraOption2"));
    Add(OptionControl("optSPECIAL", "SPECIAL AUXILIARY SPILLWAY ANALYSIS (SINGLE SPILLWAY)", "option", false, "fraOption2"));

    Add(ButtonControl("cmdNext", "&Next Screen"));
    Add(ButtonControl("cmdPrev", "&Previous Screen"));
    Add(ButtonControl("cmdHome", "Ho&me Screen"));
    Add(ButtonControl("cmdHelp", "&Help"));
}

void GlobalDataScreen::DefineRules() {
    // The base rules come first so that the two free-text rules set here are the ones that stand.
    ScreenModel::DefineRules();
    FieldRule free;
    free.keys = KeyFilter::Free();
    SetRule("txtWatershedId", free);
    SetRule("txtTitle", free);

}

void GlobalDataScreen::ResetMembers() {
    txtDrainageArea.clear();
}

bool* GlobalDataScreen::LoadedFlag() { return &session().flags.GlobalDataLoaded; }

void GlobalDataScreen::OnClick(const std::string& name) {
    auto set = [this](const char* box, bool checked, bool visible) {
        Control& c = At(box);
        c.value = checked;
        c.visible = visible;
    };
    // Both GX-14 boxes appear unchecked, although a newly built screen has them checked. The user
    // must tick one before Next or GoTo is allowed.
    if (name == "optBELMGX14") {
        set("boxQ47", false, false);
        set("boxPS", false, false);
        set("boxSD", false, false);
        set("boxSDHGX14", false, true);
        set("boxPSGX14", false, true);
    } else if (name == "optBELMQ47") {
        set("boxQ47", true, true);
        set("boxPS", false, true);
        set("boxSD", false, true);
        set("boxSDHGX14", false, false);
        set("boxPSGX14", false, false);
    } else if (name == "optSINGLE" || name == "optSPECIAL") {
        // These two options have no boxes, so all five are cleared and hidden.
        for (const char* box : {"boxPSGX14", "boxSDHGX14", "boxPS", "boxQ47", "boxSD"})
            set(box, false, false);
    } else if (name == "boxQ47") {
        // The Q47 box only mirrors its option: unticking it while the option is chosen puts the
        // tick straight back.
        At("boxQ47").value = Value("optBELMQ47");
    } else if (name == "boxPS" || name == "boxSD") {
        // A tick on a box whose option is not chosen is taken back, so no stale choice remains
        // under another option.
        if (!Value("optBELMQ47")) At(name).value = false;
    } else if (name == "boxPSGX14" || name == "boxSDHGX14") {
        if (!Value("optBELMGX14")) At(name).value = false;
    }
}

std::string GlobalDataScreen::BoxRuleMessage() const {
    // Only the GX-14 option needs a box; for the other options the message stays empty.
    if (Value("optBELMGX14") && !Value("boxPSGX14") && !Value("boxSDHGX14"))
        return "At least one box must be checked.";
    return {};
}

bool GlobalDataScreen::LeaveChecks(LeaveBy by) {
    // The rule holds up only Next and GoTo. Other ways of leaving pass even with no box ticked.
    if (by != LeaveBy::Next && by != LeaveBy::GoTo) return true;
    const std::string message = BoxRuleMessage();
    if (message.empty()) return true;
    session().messages().Warn("BELM (GX-14) Error", message);
    return false;
}

bool GlobalDataScreen::LeaveStep() {
    // Gets only the session, so the screen's values must be final by now. This step never keeps
    // the user on the screen.
    BuildHeaderRecord(session());
    return true;
}

}  // namespace korva
