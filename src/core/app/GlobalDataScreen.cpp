#include "app/GlobalDataScreen.h"

#include "Session.h"
#include "elements/RunType.h"

namespace korva {

namespace {

Control Option(const char* name, const char* caption, bool selected) {
    Control c;
    c.name = name;
    c.kind = ControlKind::Option;
    c.caption = caption;
    c.group = "option";
    c.value = selected;
    c.container = "fraOption2";
    return c;
}

Control Box(const char* name, const char* caption, bool checked, bool visible) {
    Control c;
    c.name = name;
    c.kind = ControlKind::CheckBox;
    c.caption = caption;
    c.value = checked;
    c.visible = visible;
    c.container = "fraOption2";
    return c;
}

}  // namespace

GlobalDataScreen::GlobalDataScreen(Session& session) : ScreenModel(session) {
    Control label;
    label.kind = ControlKind::Label;
    label.name = "Label1";
    label.caption = "WATERSHED ID";
    Add(label);
    label.name = "Label2";
    label.caption = "TITLE";
    Add(label);

    Control text;
    text.name = "txtWatershedId";
    text.maxLength = 8;
    Add(text);
    text.name = "txtTitle";
    text.maxLength = 30;
    Add(text);
    FieldRule free;
    free.keys = KeyFilter::Free();
    SetRule("txtWatershedId", free);
    SetRule("txtTitle", free);

    Control frame;
    frame.kind = ControlKind::Frame;
    frame.name = "fraOption2";
    frame.caption = "HYDROLOGIC DATA ENTRY OPTIONS";
    Add(frame);

    Add(Option("optBELMGX14", "BELM (GX-14) ", true));
    Add(Box("boxPSGX14", "Principal Spillway", true, true));
    Add(Box("boxSDHGX14", "SDH and FBH", true, true));
    Add(Option("optBELMQ47", "BELM (RASK-Q47)", false));
    Add(Box("boxPS", "Principal Spillway", false, true));
    Add(Box("boxQ47", "Q47 Design", true, true));
    Add(Box("boxSD", "Secondary Design", false, true));
    Add(Option("optSINGLE", "SINGLE EVENT", false));
    Add(Option("optSPECIAL", "SPECIAL AUXILIARY SPILLWAY ANALYSIS (SINGLE SPILLWAY)", false));

    auto button = [this](const char* name, const char* caption) {
        Control c;
        c.name = name;
        c.kind = ControlKind::Button;
        c.caption = caption;
        Add(c);
    };
    button("cmdNext", "&Next Screen");
    button("cmdPrev", "&Previous Screen");
    button("cmdHome", "Ho&me Screen");
    button("cmdHelp", "&Help");
}

bool* GlobalDataScreen::LoadedFlag() { return &session().flags.GlobalDataLoaded; }

void GlobalDataScreen::OnClick(const std::string& name) {
    auto set = [this](const char* box, bool checked, bool visible) {
        Control& c = At(box);
        c.value = checked;
        c.visible = visible;
    };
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
        for (const char* box : {"boxPSGX14", "boxSDHGX14", "boxPS", "boxQ47", "boxSD"})
            set(box, false, false);
    } else if (name == "boxQ47") {
        At("boxQ47").value = Value("optBELMQ47");
    } else if (name == "boxPS" || name == "boxSD") {
        if (!Value("optBELMQ47")) At(name).value = false;
    } else if (name == "boxPSGX14" || name == "boxSDHGX14") {
        if (!Value("optBELMGX14")) At(name).value = false;
    }
}

std::string GlobalDataScreen::BoxRuleMessage() const {
    if (Value("optBELMGX14") && !Value("boxPSGX14") && !Value("boxSDHGX14"))
        return "At least one box must be checked.";
    return {};
}

bool GlobalDataScreen::BeforeLeave(LeaveBy by) {
    if (by == LeaveBy::Next || by == LeaveBy::GoTo) {
        std::string message = BoxRuleMessage();
        if (!message.empty()) {
            session().messages().Warn("BELM (GX-14) Error", message);
            return false;
        }
    }
    BuildHeaderRecord(session());
    return true;
}

}  // namespace korva
