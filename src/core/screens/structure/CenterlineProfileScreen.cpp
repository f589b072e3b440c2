#include "screens/structure/CenterlineProfileScreen.h"

#include "Session.h"
#include "text/RecordText.h"

namespace korva {

// A point fills two 10-column fields of the CLPROFILE rows.
GridEditRules CenterlineProfileScreen::EditRules() {
    return GridEditRules::PointColumns(kPoints);
}

namespace {

// The rules of the profile, made once and shared by every screen that edits by them.
const SharedGridRules& SharedProfileRules() {
    static const SharedGridRules rules = std::make_shared<const GridEditRules>(CenterlineProfileScreen::EditRules());
    return rules;
}

}  // namespace

CenterlineProfileScreen::CenterlineProfileScreen(Session& session)
    : StructureScreen(session), editing(SharedProfileRules()) {
    Add(FrameControl("Frame1"));
    Add(LabelControl("Label1", "Elevation Adjustment Factor (ft): ", "Frame1"));
    Add(TextBoxControl("txtAdjust", 0, "Frame1"));
    Add(LabelControl("Label2", "Title:", "Frame1"));
    Add(TextBoxControl("txtTitle", 40, "Frame1")).text = "DAM CENTERLINE PROFILE";
    Add(FrameControl("Frame2"));
    GridModel& g = AddGrid("grdTable", GridModel(3, kPoints + 1));
    At("grdTable").container = "Frame2";
    g.SetText(1, 0, "  Dist,, Ft.   ");
    g.SetText(2, 0, "  Elev., Ft.   ");
    for (int c = 1; c <= kPoints; ++c) g.SetText(0, c, std::to_string(c));

    FieldRule adjust;
    adjust.keys = KeyFilter::SignedNumeric();
    adjust.enterChain = {"txtTitle"};
    SetRule("txtAdjust", adjust);
    // The box takes 40 characters, as the record's title field holds; a longer title can only
    // come from elsewhere and is refused when the box is left.
    FieldRule title;
    title.keys = KeyFilter::Free();
    title.check = [](double, const std::string& text) -> std::optional<std::string> {
        if (text.size() > 40) return "Title cannot exceed 40 characters.";
        return std::nullopt;
    };
    title.enterChain = {"grdTable"};
    SetRule("txtTitle", title);
    FitBoxesToFields({{"txtTitle", 40}});
    AddButtonRow(/*withPlot=*/true);
}

void CenterlineProfileScreen::ResetMembers() {
    StructureScreen::ResetMembers();
    editing = GridCellEditing(SharedProfileRules());
}

bool* CenterlineProfileScreen::LoadedFlag() { return &session().flags.CenterlineProfileLoaded; }

void CenterlineProfileScreen::EmptyLoneMinus() {
    if (Trim(Text("txtAdjust")) == "-") SetText("txtAdjust", "");
}

void CenterlineProfileScreen::OnLoad() { EmptyLoneMinus(); }

std::string CenterlineProfileScreen::OnActivate() {
    EmptyLoneMinus();
    GridModel& g = Table();
    // The numbering leaves the heading of the last column current until the grid has the focus.
    g.row = g.rowSel = 0;
    g.col = g.colSel = kPoints;
    return CanFocus("txtAdjust") ? "txtAdjust" : "";
}

void CenterlineProfileScreen::OnLeft(const std::string& name) {
    if (name == "txtTitle" && enterPressed) {
        GridModel& g = Table();
        g.row = g.rowSel = 1;
        g.col = g.colSel = 1;
    }
}

}  // namespace korva
