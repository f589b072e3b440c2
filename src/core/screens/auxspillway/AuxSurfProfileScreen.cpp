/*
 * Takes the spillway surface either as points entered in a grid or as the surface the material
 * coordinates define. The selected option drives the rest: it shows or hides the entry frame,
 * enables the plot button and decides whether Next checks the points. The crest screen's options
 * act on this one at each activation, where a rating forces entry, and in the choice of the
 * Previous target. Loading, activation and clicks each set the frame and the button again, so a
 * change to that rule belongs in all three.
 */
#include "screens/auxspillway/AuxSurfProfileScreen.h"

#include "Session.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

// A point fills two 10-column fields of the profile's rows.
GridEditRules AuxSurfProfileScreen::EditRules() {
    GridEditRules r = GridEditRules::PointColumns(kPoints);
    r.missingLastValueMessage = "This cell must contain data.";
    r.emptyLaterValueEnds = false;
    return r;
}

namespace {

// The rules of the profile, made once and shared by every screen that edits by them.
const SharedGridRules& SharedProfileRules() {
    // Built on the first call and kept for the life of the program. Sharing works because the
    // rules are constant and EditRules is static, tied to no single screen.
    static const SharedGridRules rules = std::make_shared<const GridEditRules>(AuxSurfProfileScreen::EditRules());
    return rules;
}

}  // namespace

AuxSurfProfileScreen::AuxSurfProfileScreen(Session& session)
    : AuxChainScreen(session), editing(SharedProfileRules()) {
    Add(FrameControl("Frame1", "Profile Entry Options:"));
    Add(OptionControl("optEnter", "Enter AS Surface Profile", "profile", true, "Frame1"));
    Add(OptionControl("optExist", "Existing AS Surface Profile defined by Material Coordinates", "profile", false,
                      "Frame1"));
    Add(FrameControl("Frame2"));
    Add(LabelControl("Label1", "Topsoil Fill Depth, Feet:", "Frame2"));
    Add(TextBoxControl("txtTopsoil", 10, "Frame2"));
    Add(LabelControl("Label2", "User Label:", "Frame2"));
    Add(TextBoxControl("txtUserLabel", 0, "Frame2"));
    Add(LabelControl("Label3", "Profile:", "Frame2"));
    // Row 0 numbers the points, row 1 holds stations and row 2 elevations; column 0 holds the row
    // headings, so points count from 1.
    AddGrid("grdTable", GridModel(3, kPoints + 1));
    At("grdTable").container = "Frame2";
    Add(FrameControl("Frame3"));
    Add(CheckBoxControl("chkBarrier", "Barrier Station (ft)", false, "Frame3"));
    Add(TextBoxControl("txtBarrier", 10, "Frame3")).visible = false;
    SetHeadings();

    AddButtonRow(/*withPlot=*/true);
    At("cmdPlot").caption = "&Plot";
}

void AuxSurfProfileScreen::DefineRules() {
    AuxChainScreen::DefineRules();
    FieldRule topsoil;
    topsoil.check = RefuseWhen([](double v) { return v < 0; },
                               "Topsoil Fill Depth must be greater than or equal to 0.");
    topsoil.enterChain = {"txtUserLabel"};
    SetRule("txtTopsoil", topsoil);
    FieldRule label;
    label.keys = KeyFilter::Free();
    label.check = [](double, const std::string& text) -> std::optional<std::string> {
        // A label of exactly 40 characters passes; 41 are refused.
        if (text.size() > 40) return "User label cannot exceed 40 characters.";
        return std::nullopt;
    };
    label.enterChain = {"grdTable"};
    SetRule("txtUserLabel", label);
    // Hidden under "Stability / Rating": Enter goes on to the label then.
    SetEnterChain("optEnter", {"txtTopsoil", "txtUserLabel"});
    // The existing surface hides the entry frame, so Enter has no box to visit and goes straight
    // to Next.
    SetEnterChain("optExist", {"cmdNext"});
    // The barrier station takes any key; every key marks the data changed.
    FieldRule barrier;
    barrier.keys = KeyFilter::Free();
    SetRule("txtBarrier", barrier);

}

void AuxSurfProfileScreen::ResetMembers() {
    AuxChainScreen::ResetMembers();
    // The flags about the block read go back to false along with the editing state, so a reset
    // screen claims nothing from an earlier reading.
    editing = GridCellEditing(SharedProfileRules());
    existingRead = false;
    profileRead = false;
}

bool AuxSurfProfileScreen::HoldsProfile() const {
    return !TrimView(Text("txtTopsoil")).empty() || !TrimView(Text("txtUserLabel")).empty() ||
           AnyText(Grid("grdTable"), 1, 2, 1, kPoints);
}

bool* AuxSurfProfileScreen::LoadedFlag() { return &session().flags.AuxSurfProfileLoaded; }

void AuxSurfProfileScreen::SetHeadings() {
    GridModel& g = Table();
    g.SetText(1, 0, "  Station, Ft   ");
    g.SetText(2, 0, "  Elev. Ft   ");
    for (int c = 1; c <= kPoints; ++c) g.SetText(0, c, std::to_string(c));
}

void AuxSurfProfileScreen::OnLoad() {
    Show("Frame2", Value("optEnter"));
    Enable("cmdPlot", Value("optEnter"));
}

std::string AuxSurfProfileScreen::OnActivate() {
    SetHeadings();
    PutCell(Table(), 1, 1);
    Show("Frame2", Value("optEnter"));
    const bool rating = Crest("optStability");
    Show("optExist", !rating);
    Show("Label1", !rating);
    Show("txtTopsoil", !rating);
    // A rating hides the option for the existing surface, so that option must not stay selected.
    // The forced switch alters the data and is therefore marked as a change.
    if (rating && !Value("optEnter")) {
        MarkChanged();
        Select("optEnter");
    }
    Show("Frame3", Digit() == "9");
    std::string focus;
    // Focus goes to the selected option if it can take it; otherwise the name stays empty.
    if (Value("optEnter") && CanFocus("optEnter")) {
        Enable("cmdPlot", true);
        focus = "optEnter";
    } else {
        Enable("cmdPlot", false);
        if (Value("optExist") && CanFocus("optExist")) focus = "optExist";
    }
    return focus;
}

void AuxSurfProfileScreen::OnClick(const std::string& name) {
    if (name == "optEnter" || name == "optExist") {
        // The existing surface chosen again is the user's choice, no longer the block's.
        if (name == "optEnter") existingRead = false;
        Show("Frame2", Value("optEnter"));
        Enable("cmdPlot", Value("optEnter"));
    } else if (name == "chkBarrier") {
        Show("txtBarrier", Value("chkBarrier"));
    }
}

void AuxSurfProfileScreen::OnLeft(const std::string& name) {
    if (name == "txtUserLabel" && enterPressed) PutCell(Table(), 1, 1);
}

// The order of the tests decides. With IsRoot() true and only optDirect set among the options read
// here, letter "C" leads back to the crest screen, but "E" falls through to STRfrmValleyElev.
NavTarget AuxSurfProfileScreen::PreviousTarget() const {
    const std::string& letter = Letter();
    const bool outlet = IsRoot();
    auto show = [](const char* form) { return NavTarget::Show(form); };
    if (letter == "I" || !outlet) return show(Crest("optStabIntegrity") ? "STRfrmValleyElev" : kCrestForm);
    if (letter == "C" || letter == "E") {
        if (Crest("optStability")) return show(kCrestForm);
        if (OptionOf("STRfrmValleyElev", "optProfile")) return show("STRfrmEmbankTemplate");
        if (letter == "C" && Crest("optDirect")) return show(kCrestForm);
        return show("STRfrmValleyElev");
    }
    // Must come before the letter test below: letter "F" under digit 8 with both options set goes
    // to the crest screen, not to STRfrmValleyElev.
    if (Digit() == "8" && Crest("optStability") && Crest("optDirect")) return show(kCrestForm);
    // An empty letter is kept out of the set test and ends at the target that shows nothing.
    if (!letter.empty() && InSet(letter, "FJLG")) return show("STRfrmValleyElev");
    if (letter == "H") return show(kCrestForm);
    return NavTarget::Nothing();
}

bool AuxSurfProfileScreen::LeaveChecks(LeaveBy by) {
    // Leaving by another way than Next, or with the existing surface selected, skips the check, so
    // an unfinished grid does not hold the user here.
    if (by != LeaveBy::Next || Value("optExist")) return true;
    return CheckProfile();
}

bool AuxSurfProfileScreen::CheckProfile() {
    GridModel& g = Table();
    auto refuse = [&](int row, int col, const char* title, const char* message) {
        PutCell(g, row, col);
        Refuse(title, message, "grdTable");
        return false;
    };
    if (g.Text(1, 1).empty()) return refuse(1, 1, "Input Data Check", "First entry is required for this column.");
    double previous = LeadingNumber(g.Text(1, 1));
    int emptyStation = 0;
    for (int c = 2; c <= kPoints; ++c) {
        if (g.Text(1, c).empty()) {
            emptyStation = c;
        } else if (emptyStation != 0) {
            // An empty station is a fault only once a later one is filled: with points 1, 2 and 4
            // entered, column 4 brings the refusal, placed on column 3. Empty columns at the end
            // just close the profile.
            return refuse(1, emptyStation, "Data Check", "Data must be entered continuously.");
        } else if (LeadingNumber(g.Text(1, c)) <= previous) {
            // Stations must strictly increase, unlike the endings of the surface conditions table:
            // after 100 and 200, a second 200 is cleared and refused.
            g.SetText(1, c, "");
            editing.SelectionChanged();
            return refuse(1, c, "Data Check", "Values must be increasing.");
        } else {
            previous = LeadingNumber(g.Text(1, c));
        }
        // Tested in the same pass as the station, so the leftmost faulty column is reported before
        // faults further right.
        if (g.Text(2, c).empty() && !g.Text(1, c).empty())
            return refuse(2, c, "Data Check", "This cell must contain data.");
    }
    return true;
}

}  // namespace korva
