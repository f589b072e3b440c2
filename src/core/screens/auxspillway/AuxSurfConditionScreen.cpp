/*
 * Edits and checks the table of reaches, where each reach below the first begins at the ending of
 * the one above. While the user edits, a change of selection rewrites the beginnings. On leaving,
 * Next first checks the table; the leave step then chains the reaches, fills empty cover factors
 * and settles the job's maintenance code. The check box gets its state from that code on
 * activation and writes it back on a click.
 */
#include "screens/auxspillway/AuxSurfConditionScreen.h"

#include "Session.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

// The wrap column is asked of the profile screen at each use, so these rules capture this screen
// and must not be shared with another.
GridEditRules AuxSurfConditionScreen::EditRules() {
    GridEditRules r;
    r.keys = KeyFilter::Numeric();
    r.firstRow = 1;
    r.lastRow = kRows;
    r.firstCol = 1;
    r.lastCol = kColumns;
    r.homeCol = 1;
    r.recordRows = true;
    r.nextRowCol = 2;
    r.wrapCol = [this] { return ProfileEntered() ? 2 : 1; };
    r.endOnEmptyUpToCol = 2;
    r.letterColumn = 3;
    r.clearsEnterPressed = true;
    r.setsEnterPressed = true;
    // Every cell fills one 10-column field of the surface rows.
    r.maxCellLength = 10;
    r.cellShift = CellShift::Column;
    // Each reach begins where the one above ends.
    r.chainedCol = 1;
    r.chainedFromCol = 2;
    return r;
}

AuxSurfConditionScreen::AuxSurfConditionScreen(Session& session) : AuxChainScreen(session), editing(EditRules()) {
    editing.afterSelectionChange = [this](GridModel&) { ChainBeginStations(); };
    Add(FrameControl("Frame1"));
    Add(LabelControl("Label1", "End of Const. Exit Channel:", "Frame1"));
    Add(TextBoxControl("txtEnd", 10, "Frame1"));
    Add(LabelControl("Label2", "Dia. Surface Material, In.:", "Frame1"));
    Add(TextBoxControl("txtDiaSurface", 10, "Frame1"));
    Add(CheckBoxControl("MaintenanceCheck", "Use Maintenance Code for Integrity", true, "Frame1"));
    Add(FrameControl("Frame2"));
    // Row 0 holds the headings and column 0 the reach numbers, so reaches and data columns count
    // from 1.
    GridModel& g = AddGrid("grdTable", GridModel(kRows + 1, kColumns + 1));
    At("grdTable").container = "Frame2";
    const char* headings[] = {"Reach Station  Beginning", "Reach Station  Ending", "Veg. Retrd Curve Indx",
                              "Veg. Cover Factor",        "Maintenance Code",      "Potential Root Depth, Ft."};
    for (int c = 1; c <= kColumns; ++c) g.SetText(0, c, headings[c - 1]);
    for (int r = 1; r <= kRows; ++r) g.SetText(r, 0, std::to_string(r));

    AddButtonRow();
}

void AuxSurfConditionScreen::DefineRules() {
    AuxChainScreen::DefineRules();
    FieldRule end;
    end.check = RefuseWhen([](double v) { return v < 0; },
                           "End of Const. Exit Channel must be greater than or equal to 0.");
    end.enterChain = {"txtDiaSurface"};
    SetRule("txtEnd", end);
    FieldRule diameter;
    diameter.check =
        RefuseWhen([](double v) { return v < 0; },
                   "Diameter of Surface Materials must be greater than or equal to 0.");
    diameter.enterChain = {"grdTable"};
    SetRule("txtDiaSurface", diameter);
}

void AuxSurfConditionScreen::ResetMembers() {
    AuxChainScreen::ResetMembers();
    // The new editing object lacks the hook set in the constructor; unless it is set again,
    // beginnings stop following the endings during editing.
    editing = GridCellEditing(EditRules());
    editing.afterSelectionChange = [this](GridModel&) { ChainBeginStations(); };
}

bool* AuxSurfConditionScreen::LoadedFlag() { return &session().flags.AuxSurfConditionLoaded; }

std::string AuxSurfConditionScreen::OnActivate() {
    const std::string& digit = Digit();
    const bool shown = digit == "9" || (digit == "8" && IsRoot() && Crest("optStabIntegrity"));
    Show("MaintenanceCheck", shown);
    // While hidden, the box keeps the state it had, and TakeMaintenanceCode reads it all the same.
    if (shown) SetCheck("MaintenanceCheck", session().job.MaintenanceCode == "1");
    return CanFocus("txtEnd") ? "txtEnd" : "";
}

void AuxSurfConditionScreen::OnClick(const std::string& name) {
    if (name == "MaintenanceCheck") session().job.MaintenanceCode = Value(name) ? "1" : "";
}

void AuxSurfConditionScreen::OnLeft(const std::string& name) {
    if (name == "txtDiaSurface" && enterPressed) PutCell(Table(), 1, ProfileEntered() ? 1 : 2);
}

void AuxSurfConditionScreen::ChainBeginStations() {
    GridModel& g = Table();
    for (int i = 2; i <= kRows; ++i) {
        const std::string end = Trim(g.Text(i - 1, 2));
        if (end.empty()) continue;
        bool any = false;
        // Column 1 is left out: a row holding only a beginning station does not count as a reach
        // and is not chained.
        for (int c = 2; c <= kColumns; ++c)
            if (!TrimView(g.Text(i, c)).empty()) any = true;
        if (any) g.SetText(i, 1, end);
    }
}

bool AuxSurfConditionScreen::LeaveChecks(LeaveBy by) { return by != LeaveBy::Next || CheckTable(); }

bool AuxSurfConditionScreen::LeaveStep() {
    // The table and the maintenance code as Next leaves them, over the reaches Next takes without
    // a word from the table the records hold: the element is stored with what a walk with Next
    // stores. After Next's check this works out again what the check worked out.
    const std::vector<int> reaches = ReachesInOrder();
    ChainAndFill(reaches);
    TakeMaintenanceCode(reaches);
    return true;
}

// Endings 100, 250 and 200 in rows 1 to 3 give rows 1 and 2; endings 100 and 300 around a blank
// row 2 give rows 1 and 3.
std::vector<int> AuxSurfConditionScreen::ReachesInOrder() const {
    const GridModel& g = Table();
    std::vector<int> reaches;
    double previous = 0;
    for (int r = 1; r <= kRows; ++r) {
        // A blank row is passed over, as by the writer.
        if (!AnyText(g, r, r, 1, kColumns)) continue;
        if (g.Text(r, 2).empty()) break;
        const double end = LeadingNumber(g.Text(r, 2));
        // Equal endings stay in order, and the first reach has nothing to be compared with.
        if (!reaches.empty() && end < previous) break;
        previous = end;
        reaches.push_back(r);
    }
    return reaches;
}

void AuxSurfConditionScreen::ChainAndFill(const std::vector<int>& reaches) {
    GridModel& g = Table();
    // Follows the list, not the row directly above: with rows 1 and 3 listed, row 3 begins at the
    // ending of row 1, where ChainBeginStations would skip it because row 2 has no ending.
    for (std::size_t i = 1; i < reaches.size(); ++i) g.SetText(reaches[i], 1, g.Text(reaches[i - 1], 2));
    for (int r : reaches)
        if (g.Text(r, 4).empty()) g.SetText(r, 4, "0");
}

void AuxSurfConditionScreen::TakeMaintenanceCode(const std::vector<int>& reaches) {
    const std::string& digit = Digit();
    if (digit != "8" && digit != "9") return;
    const GridModel& g = Table();
    for (int r : reaches) {
        // One reach with code 1 is enough; without one the job's code stays as it was.
        if (g.Text(r, 5) != "1") continue;
        session().job.MaintenanceCode = Value("MaintenanceCheck") ? "1" : "";
        return;
    }
}

// The first fault ends the check with the current cell on it. What earlier steps wrote stays, so a
// missing maintenance code is refused with beginnings already chained and cover factors filled.
bool AuxSurfConditionScreen::CheckTable() {
    GridModel& g = Table();
    auto refuse = [&](int row, int col, const char* message) {
        PutCell(g, row, col);
        Refuse("Data Check", message, "grdTable");
        return false;
    };
    // 1. The first reach's stations.
    if (g.Text(1, 1).empty()) return refuse(1, 1, "First entry is required for this column.");
    if (g.Text(1, 2).empty()) return refuse(1, 2, "First entry is required for this column.");
    // 2. The ending stations: without a gap, none below the one above.
    int n = 1;
    double previous = LeadingNumber(g.Text(1, 2));
    int empties = 0;
    for (int r = 2; r <= kRows; ++r) {
        if (g.Text(r, 2).empty()) {
            ++empties;
        } else if (empties > 0) {
            // Points at the first row of the gap: with rows 3 and 4 empty and row 5 filled, 5 - 2
            // gives row 3. Empty rows after the last reach are no gap.
            return refuse(r - empties, 2, "Data required for this cell.");
        } else if (LeadingNumber(g.Text(r, 2)) < previous) {
            // The value is cleared before the refusal. Only a lower ending comes here; an equal
            // one passes, so a last reach from 400 to 400 is possible.
            g.SetText(r, 2, "");
            editing.SelectionChanged();
            return refuse(r, 2, "Values must be increasing.");
        } else {
            previous = LeadingNumber(g.Text(r, 2));
            n = r;
        }
    }
    // 3. A last reach of no length, or a surface the materials define, needs no maintenance code.
    bool lastIsPoint = false;
    bool existing = false;
    if (ProfileEntered())
        lastIsPoint = LeadingNumber(g.Text(n, 2)) - LeadingNumber(g.Text(n, 1)) == 0;
    else
        existing = OptionOf("STRfrmAuxSurfProfile", "optExist");
    // 4. and 5.
    std::vector<int> reaches;
    for (int r = 1; r <= n; ++r) reaches.push_back(r);
    ChainAndFill(reaches);
    // 6.
    for (int r = 1; r <= n; ++r) {
        if (!g.Text(r, 5).empty()) continue;
        // Only the last reach can be excused: with n = 3, rows 1 and 2 need a code in either case.
        if (r < n || !(lastIsPoint || existing)) return refuse(r, 5, "Data required for this cell.");
    }
    // 7.
    TakeMaintenanceCode(reaches);
    return true;
}

}  // namespace korva
