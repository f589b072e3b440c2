/*
 * Takes the embankment's dimensions and shows the stability berm boxes that the chosen option and
 * the entered widths call for. The constructor fills in starting values, and DefineRules sets the
 * checks and the order in which Enter moves through the boxes. BermLayout turns the berm option
 * into visible frames on loading, on activation and on a click of an option, and hands the height
 * boxes of a single berm to HeightLayout. Leaving a width box settles the heights again, because
 * they depend on that width.
 */
#include "screens/structure/EmbankTemplateScreen.h"

#include "Session.h"
#include "text/NumberText.h"

namespace korva {

namespace {

// The rule shared by the plain number boxes: a value below 0 is refused with the message, and with
// refuseZero 0 itself as well. So 0 passes for the crown but not for txtMax.
FieldRule Checked(const char* message, std::vector<std::string> chain, bool refuseZero = false) {
    FieldRule rule = FieldRule::Chain(
        std::move(chain),
        RefuseWhen([refuseZero](double v) { return v < 0 || (refuseZero && v <= 0); }, message));
    rule.checkEmpty = true;
    return rule;
}

}  // namespace

EmbankTemplateScreen::EmbankTemplateScreen(Session& session) : StructureScreen(session) {
    Add(FrameControl("Frame1"));
    Add(LabelControl("Label1", "Crown in Feet:", "Frame1"));
    Add(TextBoxControl("txtCrown", 0, "Frame1")).text = "0.667";
    Add(LabelControl("Label2", "Top Width in Feet:", "Frame1"));
    Add(TextBoxControl("txtTop", 0, "Frame1")).text = "Computed";
    Add(FrameControl("Frame2", "Side Slope Ratios"));
    Add(LabelControl("Label3", "Upstream:", "Frame2"));
    Add(TextBoxControl("txtUp", 0, "Frame2")).text = "2.5";
    Add(LabelControl("Label4", "Downstream:", "Frame2"));
    Add(TextBoxControl("txtDown", 0, "Frame2")).text = "2.5";
    Add(FrameControl("Frame3"));
    Add(LabelControl("Label5", "Wave Berm Width, Ft.:", "Frame3"));
    Add(TextBoxControl("txtWave", 0, "Frame3")).text = "10.0";
    Add(FrameControl("Frame4", "Stability Berm Options:"));
    Add(OptionControl("optNo", "No Stab. Berms", "berm", true, "Frame4"));
    Add(OptionControl("optSingle", "Single Stab. Berm US and DS", "berm", false, "Frame4"));
    Add(OptionControl("optMult", "Mult. Stab. Berms US and DS", "berm", false, "Frame4"));
    Add(FrameControl("Frame5", "Berm Width, Ft."));
    Add(LabelControl("Label6", "Upstream:", "Frame5"));
    Add(TextBoxControl("txtUp2", 0, "Frame5"));
    Add(LabelControl("Label7", "Downstream:", "Frame5"));
    Add(TextBoxControl("txtDown2", 0, "Frame5"));
    Add(FrameControl("Frame6"));
    Add(LabelControl("Label8", "Max. Vert. Incr. Stability Berm, Ft.:", "Frame6"));
    Add(TextBoxControl("txtMax", 0, "Frame6"));
    Add(FrameControl("Frame7", "Berm Height, Ft.:"));
    Add(LabelControl("Label9", "Upstream:", "Frame7"));
    Add(TextBoxControl("txtUp3", 0, "Frame7"));
    Add(LabelControl("Label10", "Downstream:", "Frame7"));
    Add(TextBoxControl("txtDown3", 0, "Frame7"));

    FitBoxesToFields();
    AddButtonRow();
}

void EmbankTemplateScreen::DefineRules() {
    StructureScreen::DefineRules();
    SetRule("txtCrown", Checked("Crown must be greater than or equal to 0.", {"txtTop"}));
    // Built by hand because this box may hold a word instead of a number. The text "Computed",
    // compared letter for letter, passes whatever v is; any other text is refused when its value
    // is below 0.
    FieldRule top;
    top.checkEmpty = true;
    top.check = [](double v, const std::string& text) -> std::optional<std::string> {
        if (text != "Computed" && v < 0) return "Top Width must be greater than or equal to 0.";
        return std::nullopt;
    };
    top.enterChain = {"txtWave"};
    SetRule("txtTop", top);
    SetRule("txtWave", Checked("Wave Berm Width must be greater than or equal to 0.", {"txtUp"}));
    SetRule("txtUp", Checked("Side Slope Upstream must be greater than or equal to 0.", {"txtDown"}));
    SetRule("txtDown", Checked("Side Slope Downstream must be greater than or equal to 0.",
                               {"optNo", "optSingle", "optMult"}));
    SetRule("txtUp2", Checked("Berm Width Upstream must be greater than or equal to 0.", {"txtDown2"}));
    // The chain names the boxes of both berm layouts: the heights belong to a single berm, txtMax
    // to multiple berms, and the button is left when neither applies.
    SetRule("txtDown2", Checked("Berm Width Downstream must be greater than or equal to 0.",
                                {"txtUp3", "txtDown3", "txtMax", "cmdNext"}));
    SetRule("txtMax", Checked("Value must be greater than 0.", {"cmdNext"}, /*refuseZero=*/true));
    SetRule("txtUp3", Checked("Berm Height Upstream must be greater than or equal to 0.", {"txtDown3", "cmdNext"}));
    SetRule("txtDown3", Checked("Berm Height Downstream must be greater than or equal to 0.", {"cmdNext"}));
    SetEnterChain("optNo", {"cmdNext"});
    SetEnterChain("optSingle", {"txtUp2", "txtDown2", "cmdNext"});
    SetEnterChain("optMult", {"txtUp2", "txtDown2", "cmdNext"});
}

bool* EmbankTemplateScreen::LoadedFlag() { return &session().flags.EmbankTemplateLoaded; }

// A height box is shown only beside a width above 0, and the frame only when at least one is
// shown. With an upstream width of 12 and a downstream width of 0, Frame7 holds just txtUp3 and
// its label.
void EmbankTemplateScreen::HeightLayout() {
    const bool up = LeadingNumber(Text("txtUp2")) > 0.0;
    const bool down = LeadingNumber(Text("txtDown2")) > 0.0;
    Show("Frame7", up || down);
    Show("txtUp3", up);
    Show("Label9", up);
    Show("txtDown3", down);
    Show("Label10", down);
}

// Sets each of the three berm frames in every branch, so nothing stays visible from the option
// chosen before. Multiple berms take a vertical increment in place of heights, hence Frame7 is
// hidden there.
void EmbankTemplateScreen::BermLayout() {
    if (Value("optSingle")) {
        Show("Frame5", true);
        Show("Frame6", false);
        HeightLayout();
    } else if (Value("optMult")) {
        Show("Frame5", true);
        Show("Frame6", true);
        Show("Frame7", false);
    } else {
        Show("Frame5", false);
        Show("Frame6", false);
        Show("Frame7", false);
    }
}

std::string EmbankTemplateScreen::OnActivate() {
    BermLayout();
    return Visible("txtCrown") ? "txtCrown" : "";
}

void EmbankTemplateScreen::OnClick(const std::string& name) {
    if (name != "optNo" && name != "optSingle" && name != "optMult") return;
    BermLayout();
    // Must follow BermLayout: the focus tests here and below ask about boxes that the new layout
    // may just have shown or hidden.
    if (name == "optNo" && CanFocus("cmdNext")) clickFocus = "cmdNext";
    if (name == "optSingle") {
        for (const char* to : {"txtUp2", "txtDown2", "cmdNext"})
            if (CanFocus(to)) {
                clickFocus = to;
                break;
            }
    }
}

void EmbankTemplateScreen::OnLeft(const std::string& name) {
    if (name != "txtUp2" && name != "txtDown2") return;
    // Frame5 needs no change here, as the box being left lies in it. The height frame does: a
    // width changed from 0 to 8 under a single berm has to bring up its height box.
    Show("Frame6", Value("optMult"));
    if (Value("optSingle"))
        HeightLayout();
    else
        Show("Frame7", false);
}

// Run letters other than "B", "H" and "C" have no next screen from here.
NavTarget EmbankTemplateScreen::NextTarget() const {
    if (Letter() == "B" || Letter() == "H") return NavTarget::Show("STRfrmAScrest");
    if (Letter() == "C") return NavTarget::Show("STRfrmAuxSurfProfile");
    return NavTarget::Nothing();
}

}  // namespace korva
