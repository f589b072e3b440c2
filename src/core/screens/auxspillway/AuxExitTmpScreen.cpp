/*
 * Takes the exit channel of the auxiliary spillway as a slope or a fixed point, with surface
 * values for the channel and the natural ground. DefineRules ties checks and Enter moves to the
 * controls, and OnLoad and OnActivate show the parts that the run type and the crest options call
 * for; option clicks rerun pieces of that layout. The maintenance code lives in the session's job:
 * the layout copies it into the check box, and clicks and LeaveStep write it back.
 * SlopeInFeetPerFoot gives the slope in one unit whichever was typed.
 */
#include "screens/auxspillway/AuxExitTmpScreen.h"

#include <cmath>

#include "Session.h"
#include "screens/auxspillway/Retardance.h"
#include "screens/structure/StructureTableScreen.h"
#include "text/NumberText.h"

namespace korva {

namespace {

// The heading and boxes of the natural ground column, shown and hidden as one by ShowNatural. A
// new row of kTableRows with such a box needs its name here too, or the box would not follow the
// column.
const char* kNatural[] = {"lblNatural", "txtManGround", "txtVegGround", "txtMaintGround", "txtPotGround"};
// ExitGroups shows one of these two groups and hides the other, so a new control for either way of
// giving the exit belongs in the matching list.
const char* kSlopeGroup[] = {"lblSlope", "txtExitSlope", "optPercent", "optFt"};
const char* kPointGroup[] = {"lblStation", "txtStation", "lblElev", "txtElev"};

// The rows of the surface table: each row's label and the stem of its boxes, txt<stem>Exit
// under "Const. Exit Channel" and txt<stem>Ground under "Natural Ground" (the topsoil diameter
// has no box of the natural ground).
struct TableRow {
    const char* label;
    const char* caption;
    const char* stem;
};
constexpr TableRow kTableRows[] = {{"Label4", "Manning's \"n\" or Veg, Ret.", "Man"},
                                   {"Label5", "Vegetal Cover Fact", "Veg"},
                                   {"Label6", "Maintenance Code", "Maint"},
                                   {"Label7", "Pot. Root Depth(Ft)", "Pot"},
                                   {"Label8", "Topsoil Rep Dia(In)", "Top"}};

// A maintenance code is 1, 2 or 3.
bool MaintenanceCode(double v) { return v == 1 || v == 2 || v == 3; }
// The exit channel's code counts by its nearest whole number, a half going to the even one:
// 2.5 and 0.6 are taken, 3.5 and 0.5 are not. (The program keeps the default rounding mode.)
bool RoundsToMaintenanceCode(double v) { return MaintenanceCode(std::nearbyint(v)); }

}  // namespace

AuxExitTmpScreen::AuxExitTmpScreen(Session& session) : AuxChainScreen(session) {
    Add(FrameControl("Frame1"));
    Add(CheckBoxControl("chkExit", "Exit Channel Fill to Valley Floor", false, "Frame1"));
    Add(FrameControl("Frame2"));
    Add(LabelControl("Label1", "Topsoil Fill Depth (ft):", "Frame2"));
    Add(TextBoxControl("txtTopsoilDepth", 10, "Frame2"));
    Add(FrameControl("Frame3"));
    Add(OptionControl("optSlope", "Exit Channel Slope", "exit", true, "Frame3"));
    Add(OptionControl("optStation", "Location of Fixed Exit Coordinate", "exit", false, "Frame3"));
    Add(FrameControl("Frame4"));
    Add(LabelControl("lblSlope", "Exit Channel Slope:", "Frame4"));
    Add(TextBoxControl("txtExitSlope", 10, "Frame4"));
    Add(OptionControl("optPercent", "%", "unit", true, "Frame4"));
    Add(OptionControl("optFt", "ft / ft", "unit", false, "Frame4"));
    Add(LabelControl("lblStation", "Station Feet:", "Frame4"));
    Add(TextBoxControl("txtStation", 10, "Frame4"));
    Add(LabelControl("lblElev", "Elevation Feet:", "Frame4"));
    Add(TextBoxControl("txtElev", 10, "Frame4"));
    Add(FrameControl("Frame5"));
    Add(LabelControl("Label2", "Description", "Frame5"));
    Add(LabelControl("Label3", "Const. Exit Channel", "Frame5"));
    Add(LabelControl("lblNatural", "Natural Ground", "Frame5"));
    for (const TableRow& row : kTableRows) {
        Add(LabelControl(row.label, row.caption, "Frame5"));
        Add(TextBoxControl(std::string("txt") + row.stem + "Exit", 10, "Frame5"));
        // The stem is compared as a string, since comparing the char pointers would compare
        // addresses.
        if (std::string(row.stem) != "Top")
            Add(TextBoxControl(std::string("txt") + row.stem + "Ground", 10, "Frame5"));
    }
    Add(CheckBoxControl("MaintenanceCheck", "Use Maintenance Code for Integrity", false, "Frame5"));
    AddButtonRow();

}

// Rebuilds each box name from the row's stem and joins the row's label with the column heading:
// txtVegGround gives the captions of Label5 and lblNatural. Boxes outside the table go to the base
// class.
std::string AuxExitTmpScreen::BoxCaption(std::string_view box) const {
    for (const TableRow& row : kTableRows) {
        const std::string stem = std::string("txt") + row.stem;
        if (box == stem + "Exit") return RowAndHeading(At(row.label).caption, At("Label3").caption);
        if (box == stem + "Ground") return RowAndHeading(At(row.label).caption, At("lblNatural").caption);
    }
    return AuxChainScreen::BoxCaption(box);
}

// A check returns no value to accept the entry, a text to refuse it with that message, and an
// empty text to refuse it without one. The checks read other boxes and screens when they run, so
// they use the values of that moment.
void AuxExitTmpScreen::DefineRules() {
    AuxChainScreen::DefineRules();
    // The topsoil fill depth: a depth above 1.5 feet is asked about. No is the default button,
    // so Enter on the question empties the box.
    FieldRule topsoil;
    topsoil.check = [this](double, const std::string& text) -> std::optional<std::string> {
        const double v = TypedNumber(text);
        if (v < 0) return "Distance must be greater than or equal to 0.";
        if (v > 1.5 && this->session().messages().Show(
                           "Data Check", "Are you sure the Topsoil Fill Depth is greater than 1.5?",
                           MessageIcon::Critical, MessageButtons::YesNo,
                           MessageAnswer::No) != MessageAnswer::Yes)
            return std::string();  // emptied without a further message
        return std::nullopt;
    };
    topsoil.enterChain = {"optSlope", "optStation"};
    SetRule("txtTopsoilDepth", topsoil);

    FieldRule slope;
    slope.check = [this](double, const std::string& text) { return SlopeCheck(TypedNumber(text)); };
    slope.enterChain = {"optPercent", "optFt"};
    SetRule("txtExitSlope", slope);

    FieldRule station;
    // The bound is strict: with a tie-in station of 100 on the crest screen, 100 is refused and
    // 100.5 passes.
    station.check = [this](double, const std::string& text) -> std::optional<std::string> {
        const double tieIn = TypedNumber(this->session().screens.Get(kCrestForm)->Text("txtTieIn"));
        if (TypedNumber(text) <= tieIn) return "Station must be greater than " + MessageNumber(tieIn) + ".";
        return std::nullopt;
    };
    station.enterChain = {"txtElev"};
    SetRule("txtStation", station);

    FieldRule elevation;
    // The range includes the valley floor and excludes the table's highest elevation: with 900 and
    // 950, 900 passes and 950 is refused. The table recomputes before TableMaxElevation is read;
    // if its screen is not found, the stored fact is used as it stands.
    elevation.check = [this](double, const std::string& text) -> std::optional<std::string> {
        Session& s = this->session();
        const double floor = TypedNumber(s.screens.Get("STRfrmValleyElev")->Text("txtElevation"));
        // The highest elevation of the structure table as it stands now.
        if (auto* table = static_cast<StructureTableScreen*>(s.screens.Find(StructureTableScreen::kFormName)))
            table->computeMinMaxElevation();
        const double top = s.tableFacts.TableMaxElevation;
        const double v = TypedNumber(text);
        if (v < floor || v >= top)
            return "Elevation must be greater than or equal to " + MessageNumber(floor) + " and less than " +
                   MessageNumber(top) + ".";
        return std::nullopt;
    };
    elevation.enterChain = {"txtManExit", "cmdNext"};
    SetRule("txtElev", elevation);

    SetRule("txtManExit", RetardanceRule(*this, {"Enter one character.",
                                                 "Value must be in the range of 0.01 to 0.5 or 2.0 to 15.",
                                                 {"txtManGround", "txtVegExit"}}));
    SetRule("txtManGround", RetardanceRule(*this, {"Input one character.",
                                                   "Value must be in the range of 0.01 to 0.5 or 2.0 to 15.",
                                                   {"txtVegExit"}}));
    auto cover = [](double v) { return v < 0 || v >= 0.9; };
    SetRule("txtVegExit", NumberRule(cover, "Value must be greater or equal than 0 and less than 0.9.",
                                     {"txtVegGround", "txtMaintExit"}));
    SetRule("txtVegGround", NumberRule(cover, "The value must be greater or equal than 0 and less than 0.9.",
                                       {"txtMaintExit"}));
    auto notCode = [](double v) { return !MaintenanceCode(v); };
    auto notRoundedCode = [](double v) { return !RoundsToMaintenanceCode(v); };
    SetRule("txtMaintExit",
            NumberRule(notRoundedCode, "Value entered must be 1, 2, or 3.", {"txtMaintGround", "txtPotExit"}));
    SetRule("txtMaintGround", NumberRule(notCode, "Valid values are 1, 2, or 3.", {"txtPotExit"}));
    for (const char* box : {"txtPotExit", "txtPotGround"}) {
        FieldRule root;
        // An empty box is checked as well, because RootDepthCheck may ask for a depth that is
        // missing.
        root.checkEmpty = true;
        const bool exit = std::string(box) == "txtPotExit";
        root.check = [this, exit](double, const std::string& text) { return RootDepthCheck(exit, text); };
        root.enterChain = exit ? std::vector<std::string>{"txtPotGround", "txtTopExit"}
                               : std::vector<std::string>{"txtTopExit"};
        SetRule(box, root);
    }
    SetRule("txtTopExit", NumberRule([](double v) { return v < 0; }, "Distance must be greater than or equal to 0.",
                                     {"cmdNext"}));

    SetEnterChain("chkExit", {"txtTopsoilDepth"});
    SetEnterChain("optSlope", {"txtExitSlope"});
    SetEnterChain("optStation", {"txtStation"});
    // txtManExit lies in Frame5, which is hidden for a precomputed rating under run type H, so
    // Next is named as the other place to go.
    SetEnterChain("optPercent", {"txtManExit", "cmdNext"});
    SetEnterChain("optFt", {"txtManExit", "cmdNext"});
}

bool* AuxExitTmpScreen::LoadedFlag() { return &session().flags.AuxExitTmpLoaded; }

// ---------------------------------------------------------------------------------------------
// Checks.

std::optional<std::string> AuxExitTmpScreen::SlopeCheck(double v) {
    // The lower limit depends on the case: for a precomputed rating under run type H it is 1% or
    // 0.01 ft/ft, which is the same slope, and otherwise anything above 0 will do. The upper
    // limits, 100% and 1 ft/ft, are excluded. A 2 thus passes as a percentage but is refused as
    // ft/ft.
    const bool percent = Value("optPercent");
    if (!(Letter() == "H" && Crest("optPrecomput"))) {
        if (v <= 0) return "Exit Channel Slope must be greater than 0.";
    } else if (Value("optFt")) {
        if (v < 0.01) return "Exit Channel Slope must be greater than or equal to 0.01 ft/ft.";
    } else if (percent) {
        if (v < 1) return "Exit Channel Slope must be greater than or equal to 1%.";
    }
    if (Value("optFt") && v >= 1) {
        // Refused like every other slope; the focus goes to the unit, which may be the fault.
        failFocus = "optFt";
        return "Exit Channel Slope must be less than 1.0 ft/ft.";
    }
    if (percent && v >= 100) return "Exit Channel Slope must be less than 100%";
    return std::nullopt;
}

// Weighs the depth against the retardance value and cover factor of the same column. With 0.03 and
// 0, a typed depth counts as not needed: the channel's box is cleared only on Yes, the natural
// ground's after a plain notice. With 5 and 0.4, an empty depth counts as missing: the channel's
// box asks whether to go back, while the natural ground's is refused outright.
std::optional<std::string> AuxExitTmpScreen::RootDepthCheck(bool exit, const std::string& text) {
    const double n = TypedNumber(Text(exit ? "txtManExit" : "txtManGround"));
    const double c = TypedNumber(Text(exit ? "txtVegExit" : "txtVegGround"));
    const std::string box = exit ? "txtPotExit" : "txtPotGround";
    MessageService& messages = session().messages();
    if (!text.empty()) {
        if (TypedNumber(text) < 0) return "Value must greater than 0.";
        if (n < 0.5 && c == 0) {
            if (exit) {
                if (messages.Show("Data Check",
                                  "Non-vegetated conditions indicated: rooting depth not needed. Do you want clear "
                                  "the field?",
                                  MessageIcon::Critical, MessageButtons::YesNo) == MessageAnswer::Yes)
                    SetText(box, "");
            } else {
                messages.Show("Data Check", "Non-vegetated conditions indicated: rooting depth not needed.",
                              MessageIcon::Exclamation, MessageButtons::Ok);
                SetText(box, "");
            }
        }
        return std::nullopt;
    }
    if (exit && n > 2 && c > 0) {
        if (messages.Show("Data Check",
                          "Vegetal conditions indicated: Potential rooting depth needed. Do you want input value "
                          "again?",
                          MessageIcon::Critical, MessageButtons::YesNo) == MessageAnswer::Yes)
            return std::string();  // the focus stays for the value
    }
    if (!exit && n >= 2 && c > 0) return "Vegetal conditions indicated: Potential rooting depth needed.";
    return std::nullopt;
}

// Returns text in ft/ft: 2.5 under % becomes 0.025, while a ft/ft entry comes back as typed. The
// field as read is used only while the box still holds the text that was read, so an edit drops
// it.
std::string AuxExitTmpScreen::SlopeInFeetPerFoot() const {
    const std::string& text = Text("txtExitSlope");
    if (!Value("optPercent")) {
        // A slope read from the record and left as it was keeps the blanks it stood with.
        return !slopeRead.empty() && text == slopeRead ? slopeFieldRead : text;
    }
    // A percentage is computed: the number text of its hundredth (an empty box counts as 0).
    return NumberText(LeadingNumber(text) / 100);
}

// ---------------------------------------------------------------------------------------------
// Layout.

void AuxExitTmpScreen::ShowNatural(bool shown) {
    for (const char* c : kNatural) Show(c, shown);
}

// Reads optSlope, so code that changes the option must do so before calling this.
void AuxExitTmpScreen::ExitGroups() {
    const bool slope = Value("optSlope");
    for (const char* c : kSlopeGroup) Show(c, slope);
    for (const char* c : kPointGroup) Show(c, !slope);
}

// The slope that was read must be cleared: otherwise a later ft/ft slope with the same text would
// be given the old field with its blanks.
void AuxExitTmpScreen::ResetMembers() {
    AuxChainScreen::ResetMembers();
    slopeRead.clear();
    slopeFieldRead.clear();
    surfaceRead = false;
    exitRead = false;
}

// The load pass has four cases. Outside run type H the table is in view, and Frame1, Frame2 and
// the natural ground appear only with optStabIntegrity chosen and chkExit clear. Under H, a
// precomputed rating leaves out the table and both frames, stability shows the table without
// natural ground, and the remaining case shows all three frames, with natural ground while chkExit
// is clear.
void AuxExitTmpScreen::OnLoad() {
    const bool crestLoaded = session().flags.AScrestLoaded;
    const bool unchecked = !Value("chkExit");
    auto frames = [this](bool top, bool table) {
        Show("Frame1", top);
        Show("Frame2", top);
        Show("Frame5", table);
    };
    if (Letter() != "H") {
        const bool full = unchecked && Crest("optStabIntegrity");
        frames(full, true);
        Show("optStation", true);
        ExitGroups();
        ShowNatural(full);
    } else if (Crest("optPrecomput")) {
        frames(false, false);
        Show("optStation", false);
        // With optStation hidden the user could not switch back, so the slope is selected here,
        // before ExitGroups reads it; a station chosen earlier would otherwise leave the point
        // boxes in view.
        SelectFromCode("optSlope");
        ExitGroups();
        if (crestLoaded) ShowNatural(unchecked);
    } else if (Crest("optStability")) {
        frames(false, true);
        Show("optStation", true);
        ExitGroups();
        ShowNatural(false);
    } else {
        frames(true, true);
        Show("optStation", true);
        ExitGroups();
        ShowNatural(unchecked);
    }
    const std::string& digit = Digit();
    // Only a job code of "1" counts as checked. This pass tests just the digit, 8 or 9; OnActivate
    // takes 8 alone and also wants the outlet and optStabIntegrity.
    if (digit == "8" || digit == "9") {
        Show("MaintenanceCheck", true);
        SetCheck("MaintenanceCheck", session().job.MaintenanceCode == "1");
    } else {
        Show("MaintenanceCheck", false);
    }
}

// Lays the screen out again when it is shown, as the crest options may have changed since the
// load. Apart from the precomputed case, Frame1 and Frame2 depend here on optStability and not on
// chkExit.
std::string AuxExitTmpScreen::OnActivate() {
    const bool unchecked = !Value("chkExit");
    const bool stability = Crest("optStability");
    if (Letter() == "H" && Crest("optPrecomput")) {
        Show("Frame1", false);
        Show("Frame2", false);
        Show("Frame5", false);
        Show("optStation", false);
        SelectFromCode("optSlope");
        ExitGroups();
    } else {
        Show("Frame1", !stability);
        Show("Frame2", !stability);
        Show("Frame5", true);
        Show("optStation", true);
        ExitGroups();
        if (Letter() != "H")
            ShowNatural(unchecked && Crest("optStabIntegrity"));
        else
            ShowNatural(unchecked && !stability);
    }
    // AuxCrossScreen::PreviousTarget reads this flag under run type H to choose between this
    // screen and the material screen.
    session().flags.AuxExitTmpLoaded = true;
    if (Digit() == "8" && IsRoot() && Crest("optStabIntegrity")) {
        Show("MaintenanceCheck", true);
        SetCheck("MaintenanceCheck", session().job.MaintenanceCode == "1");
    } else {
        Show("MaintenanceCheck", false);
    }
    return {};
}

void AuxExitTmpScreen::OnClick(const std::string& name) {
    if (name == "chkExit") {
        ShowNatural(!Value("chkExit"));
    } else if (name == "optSlope" || name == "optStation") {
        ExitGroups();
    } else if (name == "MaintenanceCheck") {
        // A cleared box stores an empty code, which the layout passes read back as unchecked.
        session().job.MaintenanceCode = Value("MaintenanceCheck") ? "1" : "";
    }
}

void AuxExitTmpScreen::OnLeft(const std::string& name) {
    if (name == "txtManExit" || name == "txtManGround") ApplyRetardance(*this, name, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Navigation.

NavTarget AuxExitTmpScreen::PreviousTarget() const {
    // For a precomputed rating under run type H, the way back skips STRfrmAuxInTemplate and goes
    // straight to the crest screen.
    if (Letter() == "H" && Crest("optPrecomput")) return NavTarget::Show(kCrestForm);
    return NavTarget::Show("STRfrmAuxInTemplate");
}

bool AuxExitTmpScreen::LeaveStep() {
    // Every box may be left empty, the fixed exit coordinate's too: only the maintenance code
    // is settled here, by every way out as by Next, so that the element is stored with the code
    // a walk with Next gives it.
    if (Letter() == "I" &&
        (Text("txtMaintExit") == "1" || Text("txtMaintGround") == "1"))
        session().job.MaintenanceCode = Value("MaintenanceCheck") ? "1" : "";
    return true;
}

}  // namespace korva
