/*
 * Serves five spillway types with one set of 22 numbered label and box pairs, spread over an inlet
 * page and a conduit page. The tables give each number its caption and box, and each type the rows
 * it shows. Initialize hides everything and then places the rows of a type; OnActivate calls it
 * with the type read from the spillway type screen and afterwards settles the stage unit, the tab
 * page and the pipe rows. The same tables tell which boxes a type leaves out and how a box is
 * named to the user.
 */
#include "screens/structure/PSConduitScreen.h"

#include <span>

#include "Session.h"
#include "screens/structure/SpillwayTypeScreen.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// Slot 0 is a filler, so that the label numbers 1 to 22 index this array and kBoxes directly. The
// two arrays run in parallel: an entry moved in one must be moved in the other and in the layout
// rows below.
const char* kLabelCaptions[] = {"",
                                "Principal Spillway Crest,",
                                "Weir Length, Feet:",
                                "Entrance Loss Coefficient, Ke:",
                                "High Stage Crest:",
                                "Low Stage Orifice Crest,",
                                "Orifice Height, Feet:",
                                "Orifice Width, Feet:",
                                "Elevation of Crest, ",
                                "Dia. of Conduit, In. :",
                                "Weir Coefficient:",
                                "Entrance Coefficient:",
                                "Number of Conduits:",
                                "Length of Conduits, Feet:",
                                "Diameter of Conduits, Inches:",
                                "Manning's \"n\" Value:",
                                "Elevation, HGL at Outlet, Feet:",
                                "Width in Feet:",
                                "Height in Feet:",
                                "Horiz. Distance, Inlet to Bend, Feet:",
                                "Elevation of Bend, Feet: ",
                                "Horiz. Distance, Bend to Outlet, Feet:",
                                "Elevation of Outlet, Feet:"};

// The text box beside each label of the array.
const char* kBoxes[] = {"",
                        "txtPrincipalCrest",
                        "txtWeirLength",
                        "txtEntranceLoss",
                        "txtHighStage",
                        "txtLowStage",
                        "txtOrificeHeight",
                        "txtOrificeWidth",
                        "txtElevationOfCrest",
                        "txtDiameterOfConduitHood",
                        "txtWeirCoef",
                        "txtEntranceCoefficient",
                        "txtNumOfConduit",
                        "txtLengthOfConduit",
                        "txtDiameterOfConduit",
                        "txtManning",
                        "txtHGL",
                        "txtWidth",
                        "txtHeight",
                        "txtHorizInToBen",
                        "txtElevationOfBend",
                        "txtHorizBenToOut",
                        "txtElevationOfOutlet"};

// Indexed by spillway type 1 to 5; slot 0 is a filler.
const char* kCaptions[] = {"",
                           "Principal Spillway: Single Stage Inlet, Circular Conduit",
                           "Principal Spillway: Single Stage Inlet, Rectangular Conduit",
                           "Principal Spillway: Two Stage Inlet, Circular Conduit",
                           "Principal Spillway: Two Stage Inlet, Rectangular Conduit",
                           "Principal Spillway: Hood Inlet"};

// The labels (with the box beside each) that a layout shows, and the top of each row (twips, in
// its tab page).
struct LayoutRow {
    // The number of the pair in kLabelCaptions and kBoxes.
    int label;
    int top;
};
constexpr LayoutRow kSingleInlet[] = {{1, 360}, {2, 960}, {3, 1560}};
// Rows stand in the order shown on the page, not by number: the weir length (2) and the entrance
// loss (3) are shared with the single stage inlet but sit between and below the two-stage rows.
constexpr LayoutRow kTwoStageInlet[] = {{4, 360}, {2, 960}, {5, 1560}, {6, 2160}, {7, 2760}, {3, 3360}};
constexpr LayoutRow kHoodInlet[] = {{8, 360}, {9, 960}, {10, 1560}, {11, 2160}};
constexpr LayoutRow kCircularConduit[] = {{12, 360}, {13, 960}, {14, 1560}, {15, 2160}, {16, 2760}};
constexpr LayoutRow kRectangularConduit[] = {{12, 360}, {13, 960}, {17, 1560}, {18, 2160}, {15, 2760}, {16, 3360}};
// Seven rows at steps of 500 end at 360 + 6 x 500 = 3360, the same last row that six rows reach at
// the steps of 600 used by the other layouts.
constexpr LayoutRow kHoodConduit[] = {{12, 360}, {19, 860}, {20, 1360}, {21, 1860}, {22, 2360}, {15, 2860}, {16, 3360}};

// The spans only point at the row arrays above, which last as long as the program, so a Layout can
// be returned by value without copying rows.
struct Layout {
    std::span<const LayoutRow> inlet;
    std::span<const LayoutRow> conduit;
};

// The layout of spillway type 1-5.
Layout LayoutOf(int type) {
    // Any number outside 1 to 4 gets the hood layout, so LaidOutFor and Initialize turn away types
    // outside 1 to 5 before they call this.
    switch (type) {
        case 1: return {kSingleInlet, kCircularConduit};
        case 2: return {kSingleInlet, kRectangularConduit};
        case 3: return {kTwoStageInlet, kCircularConduit};
        case 4: return {kTwoStageInlet, kRectangularConduit};
        default: return {kHoodInlet, kHoodConduit};
    }
}

// The limit itself is refused too: AtMost(0, ...) turns away 0 and -1 and lets 0.01 pass.
FieldCheck AtMost(double limit, const char* message) {
    return RefuseWhen([limit](double v) { return v <= limit; }, message);
}

}  // namespace

// A type outside 1 to 5 gets the general caption instead of reading past the array.
const char* PSConduitScreen::CaptionFor(int type) { return type >= 1 && type <= 5 ? kCaptions[type] : kCaption; }

const char* PSConduitScreen::BoxBeside(int label) { return label >= 1 && label <= kLabels ? kBoxes[label] : ""; }

// The reverse of BoxBeside, by a search through kBoxes from slot 1. The result 0 means that the
// box has no numbered label.
int PSConduitScreen::LabelOf(std::string_view box) {
    for (int i = 1; i <= kLabels; ++i)
        if (box == kBoxes[i]) return i;
    return 0;
}

// Looks through both pages of the type's layout. For type 1 label 14, the conduit diameter, is
// found; label 17, the width, is not, as it belongs to rectangular conduits.
bool PSConduitScreen::LaidOutFor(int type, int label) {
    if (type < 1 || type > 5) return false;
    const Layout layout = LayoutOf(type);
    for (std::span<const LayoutRow> rows : {layout.inlet, layout.conduit})
        for (const LayoutRow& row : rows)
            if (row.label == label) return true;
    return false;
}

std::string PSConduitScreen::LabelText(int label) const {
    // Trimmed first because some captions end in a space and the unit is joined with one of its
    // own: "Elevation of Crest, " and "In:" give "Elevation of Crest, In:".
    std::string text = TrimRight(At(LabelName(label)).caption);
    // A crest box is labelled with the pool's unit beside it.
    if (label == 1 || label == 5 || label == 8) text += " " + At("lblUnit").caption;
    return text;
}

// Gives a reason for each box that the present spillway choice does not use. With no principal
// spillway or no type chosen that is all 22; otherwise only those that the type's layout lacks,
// such as txtWidth for a circular conduit.
void PSConduitScreen::ExplainLeftOut(std::map<std::string, std::string>& reasons) const {
    const ScreenModel* type = session().screens.Find(SpillwayTypeScreen::kFormName);
    // Without a principal spillway no box of the screen is written.
    if (type && type->Value("optNone")) {
        const std::string none = ChoiceOnScreen(*type, "optNone", true);
        for (int i = 1; i <= kLabels; ++i) reasons[BoxBeside(i)] = none;
        return;
    }
    const char* chosen = SpillwayTypeScreen::ChosenType(type);
    const std::string reason = chosen ? ChoiceOnScreen(*type, chosen, true) : SpillwayTypeScreen::NoTypeChosen();
    // The test of chosen comes first, so the type screen is asked for its type only once a choice
    // is known.
    for (int i = 1; i <= kLabels; ++i)
        if (!chosen || !LaidOutFor(SpillwayTypeScreen::TypeOf(*type), i)) reasons[BoxBeside(i)] = reason;
}

// Boxes without a numbered label fall back to the caption that ScreenModel finds.
std::string PSConduitScreen::BoxCaption(std::string_view box) const {
    const int label = LabelOf(box);
    return label ? LabelText(label) : ScreenModel::BoxCaption(box);
}

PSConduitScreen::PSConduitScreen(Session& session) : StructureScreen(session) {
    Add(OptionControl("tabInlet", "Inlet", "tab", true));
    Add(OptionControl("tabConduit", "Conduit", "tab", false));
    Add(FrameControl("Frame1"));
    Add(FrameControl("Frame2"));
    // Pairs 1 to 11 belong to the inlet page and 12 to 22 to the conduit page. The layouts must
    // keep to this split, since a row's top is measured in its own page.
    for (int i = 1; i <= 22; ++i) {
        const char* page = i <= 11 ? "Frame1" : "Frame2";
        Add(LabelControl(LabelName(i), kLabelCaptions[i], page));
        Add(TextBoxControl(kBoxes[i], 0, page));
    }
    Add(LabelControl("lblUnit", "Elev.:", "Frame1"));
    Add(OptionControl("optElevation", "Elevation", "stageUnit", false, "Frame1"));
    Add(OptionControl("optInches", "Inches", "stageUnit", false, "Frame1"));
    Add(OptionControl("optAcreFeet", "Acre Feet", "stageUnit", false, "Frame1"));
    // Lies inside Frame2, so the pipe options appear with the conduit page.
    Add(FrameControl("Frame3", "", "Frame2"));
    Add(OptionControl("optBendInPipe", "Bend in Pipe", "pipe", true, "Frame3"));
    Add(OptionControl("optStraightPipe", "Straight Pipe", "pipe", false, "Frame3"));

    FitBoxesToFields({{"txtDiameterOfConduitHood", 20}});
    AddButtonRow();
    // Type 0 hides all pairs; the real layout comes with OnActivate, when the type is read.
    Initialize(0);
}

void PSConduitScreen::DefineRules() {
    StructureScreen::DefineRules();
    SetRule("txtPrincipalCrest",
            FieldRule::Chain({"txtWeirLength"},
                             AtMost(0, "Principal Spillway Crest must be greater than 0.")));
    // Both followers are named because the low stage box is laid out only for two-stage inlets; a
    // single stage inlet goes on to the entrance loss.
    SetRule("txtWeirLength", FieldRule::Chain({"txtLowStage", "txtEntranceLoss"},
                                              AtMost(0, "Weir Length must be greater than 0.")));
    SetEnterChain("txtHighStage", {"txtWeirLength"});
    SetEnterChain("txtLowStage", {"txtOrificeHeight"});
    SetEnterChain("txtOrificeHeight", {"txtOrificeWidth"});
    SetEnterChain("txtOrificeWidth", {"txtEntranceLoss"});
    // Both ends are accepted: 0.2 and 2 pass, 0.19 and 2.01 are refused.
    SetRule("txtEntranceLoss",
            FieldRule::Chain({"txtNumOfConduit"},
                             RefuseWhen([](double v) { return v < 0.2 || v > 2; },
                                        "Entrance Loss Coefficient must be between 0.2 and 2.0.")));
    SetEnterChain("txtElevationOfCrest", {"txtDiameterOfConduitHood"});
    SetEnterChain("txtDiameterOfConduitHood", {"txtWeirCoef"});
    SetEnterChain("txtWeirCoef", {"txtEntranceCoefficient"});
    SetEnterChain("txtEntranceCoefficient", {"txtNumOfConduit"});
    // The length box belongs to circular and rectangular conduits, the distance box to the hood
    // inlet, so one of the two fits each type.
    SetRule("txtNumOfConduit", FieldRule::Chain({"txtLengthOfConduit", "txtHorizInToBen"},
                                                RefuseWhen([](double v) { return v < 1; },
                                                           "Minimum Number Of Conduits is 1.")));
    SetRule("txtLengthOfConduit",
            FieldRule::Chain({"txtDiameterOfConduit", "txtWidth", "cmdNext"},
                             AtMost(0, "Length Of Conduit must be greater than 0.")));
    SetEnterChain("txtDiameterOfConduit", {"txtManning"});
    SetEnterChain("txtWidth", {"txtHeight"});
    SetEnterChain("txtHeight", {"txtManning"});
    // A straight pipe hides the bend's boxes, and Enter then goes on to the outlet elevation.
    SetEnterChain("txtHorizInToBen", {"txtElevationOfBend", "txtElevationOfOutlet", "cmdNext"});
    SetEnterChain("txtElevationOfBend", {"txtHorizBenToOut"});
    SetEnterChain("txtHorizBenToOut", {"txtElevationOfOutlet"});
    SetEnterChain("txtElevationOfOutlet", {"txtManning"});
    SetRule("txtManning",
            FieldRule::Chain({"txtHGL"}, AtMost(0, "Manning's n value must be greater than 0.")));
    SetRule("txtHGL",
            FieldRule::Chain({"cmdNext"}, AtMost(0, "HGL at Outlet must be greater than 0.")));
}

// Brings the layout state back in line with a fresh screen: no placed controls, no type and the
// inlet page.
void PSConduitScreen::ResetMembers() {
    StructureScreen::ResetMembers();
    places.clear();
    caption_ = kCaption;
    type_ = 0;
    tab_ = kInletTab;
}

bool* PSConduitScreen::LoadedFlag() { return &session().flags.PSConduitLoaded; }

std::string PSConduitScreen::HelpTopic() const {
    switch (CurrentType()) {
        case 1: return "html/shel9pur.htm";
        case 2: return "html/shel9pv6.htm";
        case 3: return "html/shel5c4j.htm";
        case 4: return "html/shel9g83.htm";
        default: return "html/shel3dbo.htm";
    }
}

// The type is asked of its own screen each time rather than taken from type_, which only records
// the last layout. Without that screen the hood inlet, 5, is assumed. The const_cast is there
// because this const method calls Get on the session's screens.
int PSConduitScreen::CurrentType() const {
    ScreenModel* type = const_cast<Session&>(session()).screens.Get(SpillwayTypeScreen::kFormName);
    return type ? SpillwayTypeScreen::TypeOf(*type) : 5;
}

// Keeps one page visible and its tab option set. A number other than kConduitTab counts as the
// inlet page.
void PSConduitScreen::SelectTab(int tab) {
    tab_ = tab == kConduitTab ? kConduitTab : kInletTab;
    At("tabInlet").value = tab_ == kInletTab;
    At("tabConduit").value = tab_ == kConduitTab;
    Show("Frame1", tab_ == kInletTab);
    Show("Frame2", tab_ == kConduitTab);
}

// The unit of the crest boxes is the one chosen on the pool data screen. If that screen cannot be
// had, or none of its three options is set, the caption stays as it was.
void PSConduitScreen::UnitCaption() {
    const ScreenModel* pool = session().screens.Find("STRfrmPoolData");
    if (!pool) pool = const_cast<Session&>(session()).screens.Get("STRfrmPoolData");
    if (!pool) return;
    if (pool->Value("optElevation"))
        At("lblUnit").caption = "Elev.:";
    else if (pool->Value("optInches"))
        At("lblUnit").caption = "In:";
    else if (pool->Value("optAcre"))
        At("lblUnit").caption = "Ac.-ft:";
}

// Labels start at 600 and boxes at 3960 from the left, in twips, so a row differs from the others
// only in its top.
void PSConduitScreen::Place(int label, const std::string& box, int top) {
    Show(LabelName(label), true);
    Show(box, true);
    places[LabelName(label)] = {600, top};
    places[box] = {3960, top};
}

// Hides everything before it places anything, because types share controls: going from type 3 to
// type 1 would otherwise leave the high stage and orifice boxes on the page.
void PSConduitScreen::Initialize(int type) {
    type_ = type;
    places.clear();
    for (int i = 1; i <= 22; ++i) {
        Show(LabelName(i), false);
        Show(kBoxes[i], false);
    }
    Show("lblUnit", false);
    Show("Frame3", false);
    for (const char* o : {"optElevation", "optInches", "optAcreFeet"}) Show(o, false);
    UnitCaption();
    // Without a valid type the screen stays with all pairs hidden.
    if (type < 1 || type > 5) return;
    caption_ = kCaptions[type];
    const Layout layout = LayoutOf(type);
    // For type 1 this places pairs 1, 2 and 3 at 360, 960 and 1560 on the inlet page and pairs 12
    // to 16 from 360 to 2760 on the conduit page.
    for (std::span<const LayoutRow> rows : {layout.inlet, layout.conduit})
        for (const LayoutRow& row : rows) Place(row.label, kBoxes[row.label], row.top);
    // The unit beside the crest, the two-stage unit options and the hood's pipe.
    Show("lblUnit", true);
    // The unit goes on the row of the crest that it measures. For a single stage that is pair 1,
    // at 360.
    if (type == 1 || type == 2) {
        places["lblUnit"] = {2800, 360};
    } else if (type == 3 || type == 4) {
        // The three options are stacked at 240, 480 and 720, to the right of the boxes.
        int top = 240;
        for (const char* o : {"optElevation", "optInches", "optAcreFeet"}) {
            Show(o, true);
            places[o] = {5720, top};
            top += 240;
        }
        // 1560 is the row of the low stage orifice crest (5) in kTwoStageInlet; a change of that
        // row must be made here too.
        places["lblUnit"] = {2970, 1560};
    } else {
        places["lblUnit"] = {2300, 360};
        Show("Frame3", true);
        places["Frame3"] = {5150, 660};
    }
}

// A straight pipe has no bend, so pairs 20 and 21 are hidden and the distance of pair 19 is
// renamed to run to the outlet. The other rows keep their places.
void PSConduitScreen::PipeLayout() {
    const bool straight = Value("optStraightPipe");
    At(LabelName(19)).caption =
        straight ? "Horiz. Distance, Inlet to Outlet, Feet:" : "Horiz. Distance, Inlet to Bend, Feet:";
    for (const std::string& name : {std::string("txtElevationOfBend"), LabelName(20), std::string("txtHorizBenToOut"),
                                   LabelName(21)})
        Show(name, !straight);
}

void PSConduitScreen::OnLoad() { UnitCaption(); }

std::string PSConduitScreen::OnActivate() {
    // Comes first, as the steps below ask what is visible. It also shows the bend rows of a hood
    // inlet again, which is why PipeLayout has to follow it.
    Initialize(CurrentType());
    // Two-stage inlets need a stage unit; Elevation is chosen when none is set, and an earlier
    // choice is kept.
    if (Visible("optElevation") && !Value("optElevation") && !Value("optAcreFeet") && !Value("optInches"))
        Select("optElevation");
    SelectTab(kInletTab);
    if (Visible("Frame3") && (Value("optStraightPipe") || Value("optBendInPipe"))) PipeLayout();
    // Each type's layout holds just one of these three crests, so the order of the list does not
    // matter.
    for (const char* box : {"txtPrincipalCrest", "txtHighStage", "txtElevationOfCrest"})
        if (Visible(box)) return box;
    return {};
}

void PSConduitScreen::OnClick(const std::string& name) {
    if ((name == "optStraightPipe" || name == "optBendInPipe") && Visible("Frame3")) PipeLayout();
    if (name == "tabInlet") SelectTab(kInletTab);
    if (name == "tabConduit") SelectTab(kConduitTab);
}

// Enter leads from both entrance boxes to txtNumOfConduit, which lies on the conduit page and
// could not be reached while that page is hidden.
void PSConduitScreen::OnLeft(const std::string& name) {
    // The Enter moves that change the tab page first.
    if (enterPressed && (name == "txtEntranceLoss" || name == "txtEntranceCoefficient")) SelectTab(kConduitTab);
    if (name == "txtDiameterOfConduit") DiameterCheck();
}

// Outside run letter "H" a small diameter only brings a warning and the entry stands. Under "H" a
// negative value is erased, and one from 0 up to but not including 10 needs the user's consent,
// asked once.
void PSConduitScreen::DiameterCheck() {
    const std::string& text = Text("txtDiameterOfConduit");
    if (text.empty()) return;
    const double d = LeadingNumber(text);
    MessageService& messages = session().messages();
    // A diameter of 12 is warned about here, 18 is not.
    if (Letter() != "H") {
        if (d < 18) messages.Warn("Data Check", "GX-14 criteria requires a minimum diameter of 18 inches.");
        return;
    }
    if (d < 0) {
        messages.Warn("Data Check", "Diameter Of Conduit must be greater than or equal to 0 inches.");
        // The entry is removed and the Enter is cancelled, so the move to the next box does not go
        // ahead on an erased value.
        At("txtDiameterOfConduit").text.clear();
        enterPressed = false;
        return;
    }
    if (d >= 10) return;
    StructureEditState& state = session().structure;
    // The answer is kept in the session's structure state, not on this screen. After an answer at
    // 8 inches, an entry of 6 brings no second question.
    if (!state.pipeDiameterAsked) {
        const MessageAnswer answer = messages.Show("Data Input",
                                                   "Do you wish to override current BELM criteria for pipe diameter?",
                                                   MessageIcon::Critical, MessageButtons::YesNo);
        state.pipeDiameterAsked = true;
        state.PipeDiameterOverride = answer == MessageAnswer::Yes;
        // Only a "No" given just now sends the user back to the box.
        if (!state.PipeDiameterOverride) focusAfterRefusal = "txtDiameterOfConduit";
    }
    // Asked before: the answer given then holds, a "No" as much as a "Yes".
}

// "A" is settled first and skips the valley and embankment screens. The other letters go through
// the valley elevations only at the root, and not for "I" or digit "8"; what remains goes to the
// crest screen.
NavTarget PSConduitScreen::NextTarget() const {
    if (Letter() == "A") return NavTarget::Show(IsRoot() ? "STRfrmOutputOption" : "STRfrmAScrest");
    if (Letter() != "I" && Digit() != "8" && IsRoot()) return NavTarget::Show("STRfrmValleyElev");
    return NavTarget::Show("STRfrmAScrest");
}

}  // namespace korva
