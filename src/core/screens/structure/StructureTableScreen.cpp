/*
 * Keeps a structure's elevation table as texts in one grid and derives from it the values in
 * session().tableFacts: the elevation range, the two spillway crests and whether each discharge
 * column is filled. The facts are not updated cell by cell; they are worked out when the table is
 * checked or left. CheckStructureTable does so while it looks for faults and stops at the first,
 * whereas LeaveStep does so without refusing anything. Opened and imported texts both reach the
 * grid through LoadTable. OnActivate settles whether the grid has five or six columns, and the
 * later steps ask the grid for its width.
 */
#include "screens/structure/StructureTableScreen.h"

#include "Session.h"
#include "elements/HydrographRecords.h"
#include "files/FileIo.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// The index is the grid column. Entry 0 stands for the column of row numbers and is skipped by
// SetHeadings, so it stays empty.
const char* kSixColumnHeadings[] = {"", "     Elevation               (Feet)",
                                    "  Surface Area           (Acres)", " PS Discharge           (CFS)",
                                    "   Storage Vol.         (Acre Feet)", " AS Discharge           (CFS)"};
const char* kFiveColumnHeadings[] = {"", "        Elevation                      (Feet)",
                                     "    Surface Area                  (Acres)",
                                     "    PS Discharge                   (CFS)",
                                     "       Storage Vol.                (Acre Feet)"};

double Val(const std::string& text) { return LeadingNumber(text); }

}  // namespace

// The count includes the column of row numbers, so the last editable column is one less: 6 gives
// columns 1 to 5, and 5 gives columns 1 to 4. Row 0 holds the headings, which is why editing
// starts at row 1.
GridEditRules StructureTableScreen::EditRules(int columns) {
    GridEditRules r;
    r.keys = KeyFilter::Numeric();
    r.firstRow = 1;
    r.lastRow = kRows;
    r.firstCol = 1;
    r.lastCol = columns - 1;
    r.homeCol = 1;
    r.endOnEmptyFirstColumn = true;
    r.increasing = IncreasingCheck::NotSmaller;
    r.wrapFocusesNext = true;
    // Every value fills one 10-column field of the records and of the table file.
    r.maxCellLength = kStructureFieldWidth;
    r.cellShift = CellShift::Column;
    return r;
}

namespace {

// The rules of the table of six columns, made once and shared by every screen that edits by them.
const SharedGridRules& SharedSixColumnRules() {
    // Built on the first call and const from then on, so sharing it cannot carry a change from one
    // screen to another. The five-column layout does not use it; OnActivate makes rules of its own
    // for the width it finds.
    static const SharedGridRules rules = std::make_shared<const GridEditRules>(StructureTableScreen::EditRules(6));
    return rules;
}

}  // namespace

StructureTableScreen::StructureTableScreen(Session& session)
    : StructureScreen(session), editing(SharedSixColumnRules()) {
    Add(LabelControl("Label1", "Structure ID:"));
    Add(TextBoxControl("txtStructureID", 5));
    Add(LabelControl("Label2", "Title:"));
    Add(TextBoxControl("txtTitle", 50));
    Add(FrameControl("Frame1"));
    // One row more than kRows, for the headings in row 0; the data rows are 1 to kRows.
    GridModel& g = AddGrid("grdTable", GridModel(kRows + 1, 6));
    At("grdTable").container = "Frame1";
    (void)g;
    SetRowNumbers();
    SetHeadings();
    AddButtonRow(/*withPlot=*/true);
}

void StructureTableScreen::DefineRules() {
    StructureScreen::DefineRules();
    FieldRule id;
    id.keys = KeyFilter::Identifier();
    id.enterDirect = true;
    id.enterChain = {"txtTitle"};
    SetRule("txtStructureID", id);
    FieldRule title;
    title.keys = KeyFilter::Free();
    title.enterDirect = true;
    title.enterChain = {"grdTable"};
    SetRule("txtTitle", title);
}

void StructureTableScreen::ResetMembers() {
    StructureScreen::ResetMembers();
    chooseValue = nullptr;
    tag.clear();
    focusGrid = false;
    zeroStorage = {};
    // Goes back to the six-column rules whatever the layout was before; OnActivate replaces them
    // once the grid's width is known.
    editing = GridCellEditing(SharedSixColumnRules());
}

bool* StructureTableScreen::LoadedFlag() { return &session().flags.StructureTableLoaded; }

void StructureTableScreen::SetRowNumbers() {
    GridModel& g = Table();
    for (int r = 1; r < g.Rows(); ++r) g.SetText(r, 0, std::to_string(r));
}

void StructureTableScreen::SetHeadings() {
    GridModel& g = Table();
    const bool six = g.Cols() >= 6;
    for (int c = 1; c < g.Cols(); ++c) g.SetText(0, c, six ? kSixColumnHeadings[c] : kFiveColumnHeadings[c]);
}

// Starts from the full six-column layout. Whether the last column has to go depends on the run,
// and that is decided in OnActivate.
void StructureTableScreen::OnLoad() {
    session().tableFacts.PSDischargeInTable = false;
    Table().Resize(kRows + 1, 6);
    SetRowNumbers();
    SetHeadings();
}

std::string StructureTableScreen::OnActivate() {
    GridModel& g = Table();
    // Widened to six columns first, so that a grid cut to five on an earlier activation gets its
    // last column back when the run no longer calls for the cut.
    g.Resize(kRows + 1, 6);
    // The outlet of a run whose digit is 1, 3, 5 or 7 has no auxiliary-spillway discharge:
    // the column and what it held go.
    const std::string& digit = Digit();
    // Both conditions are needed: digit "3" at the root gives five columns, while the same digit
    // elsewhere, or an empty digit, keeps six.
    const bool five = IsRoot() && !digit.empty() && InSet(digit, "1357");
    if (five) g.Resize(kRows + 1, 5);
    // A cell selected in column 5 would lie outside a five-column grid, so the selection is pulled
    // back to column 4 before anything uses it.
    if (g.col >= g.Cols()) g.col = g.Cols() - 1;
    if (g.colSel >= g.Cols()) g.colSel = g.Cols() - 1;
    g.row = g.rowSel = 0;
    SetRowNumbers();
    SetHeadings();
    // Made after the resize, because the last editable column comes from the grid's width; the
    // shared six-column rules would reach past a five-column grid.
    editing = GridCellEditing(EditRules(g.Cols()));
    return CanFocus("txtStructureID") ? "txtStructureID" : "";
}

// The hydrograph table comes next only when the watershed screen is there and has entered
// hydrographs chosen; in the other cases the way leads to WSDfrmWatershed.
NavTarget StructureTableScreen::NextTarget() const {
    ScreenModel* info = const_cast<Session&>(session()).screens.Get(WatershedInfoScreen::kFormName);
    if (info && info->Value("optEnterHydrograph")) return NavTarget::Show("WSDfrmHydrographTable");
    return NavTarget::Show("WSDfrmWatershed");
}

// Only these two ways out can be stopped by a fault in the table. The others pass here without a
// look at the cells, and LeaveStep does the work for them.
bool StructureTableScreen::LeaveChecks(LeaveBy by) {
    if (by != LeaveBy::Next && by != LeaveBy::Home) return true;
    if (!CheckStructureTable(CheckVariant::Leaving)) return false;
    editing.SelectionChanged();
    return true;
}

bool StructureTableScreen::LeaveStep() {
    // Previous, the GoTo menu and the close box leave without the column checks, but the values
    // the table gives follow it as Next leaves them: the element is stored with the crest of the
    // table the user left, not with the one its records were read with (a first row deleted would
    // leave the crest below the table), and the cells below the elevations go as Next empties
    // them. After Next's checks this works out again what they worked out.
    ComputePublicVars();
    // Replaces the range that a check may have stored, and gives one even for a table that no
    // check has passed.
    computeMinMaxElevation();
    EmptyBelowTheElevations();
    return true;
}

bool StructureTableScreen::MoveOn(bool) {
    ShowFirstHydrograph();
    return true;
}

// Does nothing unless hydrographs are entered by the user. The slot found is stored even when it
// is not above 0, but a table is loaded only for a positive slot, since the slot is also the index
// into HydrographSlotText.
void StructureTableScreen::ShowFirstHydrograph() {
    if (!session().screens.Get<WatershedInfoScreen>().Value("optEnterHydrograph")) return;
    HydrographSlots& slots = session().hydrographs;
    slots.CurrentHydrographSlot = FirstNeededSlot(slots);
    if (slots.CurrentHydrographSlot > 0)
        LoadHydrographTable(session(),
                            slots.HydrographSlotText[static_cast<std::size_t>(slots.CurrentHydrographSlot)]);
}

// One cell with more than blanks, a title or a changed ID is enough to make the table count as
// entered. Without the read flag the answer is false even for an empty grid, so a new, untouched
// table is not taken for a zero-storage one.
bool StructureTableScreen::HoldsZeroStorageTable() const {
    if (!zeroStorage.read || !Text("txtTitle").empty() || Text("txtStructureID") != zeroStorage.id) return false;
    const GridModel& g = Table();
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c < g.Cols(); ++c)
            if (!TrimView(g.Text(r, c)).empty()) return false;
    return true;
}

// Returns the row numbers in rising order, each once, as the inner loop stops at the first filled
// cell. Cells of blanks count as empty here. With values in rows 1, 2 and 4 the result is {1, 2,
// 4}, so neighbours in the list need not be neighbours in the grid.
std::vector<int> StructureTableScreen::RowsWritten() const {
    const GridModel& g = Table();
    std::vector<int> rows;
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c < g.Cols(); ++c) {
            if (TrimView(g.Text(r, c)).empty()) continue;
            rows.push_back(r);
            break;
        }
    }
    return rows;
}

// The crest is the elevation of the last row before the auxiliary discharge first differs from
// zero. Elevations 100, 105, 110 with discharges 0, 0, 50 give 105. If the first row already
// discharges, the crest stays at that row's elevation. A five-column grid, or an empty discharge
// column, leaves the flag false and the crest text empty.
void StructureTableScreen::ComputeAuxFacts() {
    StructureTableFacts& facts = session().tableFacts;
    const GridModel& g = Table();
    facts.ASDischargeInTable = false;
    facts.ASCrestFromTable.clear();
    if (g.Cols() < 6) return;
    for (int r = 1; r <= kRows; ++r)
        if (!g.Text(r, 5).empty()) facts.ASDischargeInTable = true;
    if (!facts.ASDischargeInTable) return;
    // Over the rows that the records hold: an empty row, which no record keeps, must not
    // decide the crest, or the table read back would give another one.
    const std::vector<int> rows = RowsWritten();
    if (rows.empty()) return;
    facts.ASCrestFromTable = g.Text(rows.front(), 1);
    for (int r : rows) {
        if (SafeToDouble(g.Text(r, 5)) != 0) break;
        facts.ASCrestFromTable = g.Text(r, 1);
    }
}

// The principal crest is the elevation of the row above the first positive discharge, and the
// storage is taken from that same row. Elevations 100, 102, 104 with discharges 0, 0, 30 and
// storages 5, 12, 20 give crest 102 and storage 12. With no positive discharge after the first
// row, the crest is the first row's elevation.
void StructureTableScreen::ComputePublicVars() {
    StructureTableFacts& facts = session().tableFacts;
    const GridModel& g = Table();
    ComputeAuxFacts();
    bool principal = false;
    for (int r = 1; r <= kRows; ++r)
        if (!g.Text(r, 3).empty()) principal = true;
    if (principal) {
        facts.PSDischargeInTable = true;
        int last = 1;
        for (int r = 1; r <= kRows; ++r)
            if (!g.Text(r, 1).empty()) last = r;
        // Over the rows that the records hold, as for the auxiliary spillway's crest.
        const std::vector<int> rows = RowsWritten();
        facts.PSCrestFromTable = rows.empty() ? std::string() : g.Text(rows.front(), 1);
        // Starts at the second row because the crest is read from the row before. Rows below the
        // last elevation are left out, as they have no elevation to give.
        for (std::size_t i = 1; i < rows.size() && rows[i] <= last; ++i) {
            if (Val(g.Text(rows[i], 3)) > 0) {
                facts.PSCrestFromTable = g.Text(rows[i - 1], 1);
                facts.StorageAtPSCrest = g.Text(rows[i - 1], 4);
                break;
            }
        }
    } else {
        facts.PSDischargeInTable = false;
    }
}

void StructureTableScreen::EmptyBelowTheElevations() {
    GridModel& g = Table();
    // The rows as the records hold them: a blank row is passed over, as by the writer.
    const std::vector<int> rows = RowsWritten();
    // Counts the rows from the top that have an elevation, up to the first without one. An
    // elevation not above the one before it ends the method with the table untouched.
    std::size_t elevations = 0;
    for (; elevations < rows.size() && !g.Text(rows[elevations], 1).empty(); ++elevations)
        if (elevations > 0 && Val(g.Text(rows[elevations], 1)) <= Val(g.Text(rows[elevations - 1], 1))) return;
    if (elevations < 2) return;
    // Looks through the remaining rows before emptying any, so the table is either cleared below
    // its elevations or left whole. With elevations in rows 1 to 3 and only storages in rows 4 and
    // 5, those two rows are emptied; an elevation in row 5 would keep both.
    for (std::size_t i = elevations; i < rows.size(); ++i)
        if (!g.Text(rows[i], 1).empty()) return;
    // Column 1 needs no emptying: the loop before has found it empty in these rows.
    for (std::size_t i = elevations; i < rows.size(); ++i)
        for (int c = 2; c < g.Cols(); ++c) g.SetText(rows[i], c, "");
}

// The minimum comes from row 1 and the maximum is the largest value found. Elevations 100, 105,
// 112 give 100 and 112. While row 1 or row 2 is empty there is no range to speak of, and 1e30
// serves as an open upper end: 100 alone gives 100 and 1e30.
void StructureTableScreen::computeMinMaxElevation() {
    StructureTableFacts& facts = session().tableFacts;
    const GridModel& g = Table();
    if (g.Text(1, 1).empty()) {
        facts.TableMinElevation = 0;
        facts.TableMaxElevation = 1e30;
    } else {
        facts.TableMinElevation = facts.TableMaxElevation = SafeToDouble(g.Text(1, 1));
    }
    if (g.Text(2, 1).empty()) {
        facts.TableMaxElevation = 1e30;
    } else if (Val(g.Text(2, 1)) > facts.TableMaxElevation) {
        facts.TableMaxElevation = Val(g.Text(2, 1));
    }
    for (int r = 3; r <= kRows; ++r)
        if (Val(g.Text(r, 1)) > facts.TableMaxElevation) facts.TableMaxElevation = Val(g.Text(r, 1));
}

// Looks only between the first and the last filled cell, and equal neighbours pass. A gap returns
// the empty row itself, a drop returns the row above it: 5, 9, 7 in rows 1 to 3 returns 2. It
// moves the grid's current cell as it goes and shows the message itself, so callers follow it with
// RefuseAt and not with Fail, which would show another.
int StructureTableScreen::ColumnIncreasing(int column) {
    GridModel& g = Table();
    g.col = column;
    int first = 0;
    int last = 0;
    for (int r = 1; r <= kRows; ++r)
        if (!g.Text(r, column).empty()) {
            first = r;
            break;
        }
    for (int r = kRows; r >= 1; --r)
        if (!g.Text(r, column).empty()) {
            last = r;
            break;
        }
    // A column with no value or a single one has nothing to compare and passes.
    if (first == 0 || first == last) return 0;
    double before = Val(g.Text(first, column));
    for (int i = first; i < last; ++i) {
        g.row = i + 1;
        const std::string& text = g.Text(i + 1, column);
        if (text.empty()) {
            session().messages().Warn("Data Check", "This cell must contain data.");
            return i + 1;
        }
        if (Val(text) < before) {
            session().messages().Warn("Data Check", "The values in this column must be non-decreasing.");
            return i;
        }
        before = Val(text);
    }
    return 0;
}

// Returns false in every case, so that a check can report a fault and end in one statement.
bool StructureTableScreen::Fail(int row, int col, const std::string& message) {
    session().messages().Warn("Data Check", message);
    RefuseAt(row, col);
    editing.SelectionChanged();
    return false;
}

bool StructureTableScreen::RefuseAt(int row, int col) {
    GridModel& g = Table();
    // Current cell and selection end are set alike, which shrinks a selected range to the refused
    // cell.
    g.row = g.rowSel = row;
    g.col = g.colSel = col;
    focusGrid = true;
    focusAfterRefusal = "grdTable";
    return false;
}

// The steps depend on their order: step 2 proves the elevations have no gap, so that `last` marks
// the end of the table for the steps after it. A fault returns at once, and the facts and cells
// changed by then stay changed. The two variants differ in how they find the crests and test the
// columns.
bool StructureTableScreen::CheckStructureTable(CheckVariant variant) {
    const bool leaving = variant == CheckVariant::Leaving;
    StructureTableFacts& facts = session().tableFacts;
    GridModel& g = Table();
    const bool six = g.Cols() >= 6;
    auto empty = [&](int r, int c) { return g.Text(r, c).empty(); };
    auto value = [&](int r, int c) { return Val(g.Text(r, c)); };

    // 1.
    facts.ASDischargeInTable = false;
    if (!leaving) facts.PSDischargeInTable = false;

    // 2. The elevations: at least two, rising, without a gap.
    if (empty(1, 1)) return Fail(1, 1, "At least two entries are required for this column.");
    facts.TableMinElevation = facts.TableMaxElevation = value(1, 1);
    if (empty(2, 1)) return Fail(2, 1, "At least two entries are requried for this column.");
    if (value(2, 1) <= value(1, 1)) return Fail(2, 1, "The values in this column must be increasing");
    facts.TableMaxElevation = value(2, 1);
    int last = 2;
    // Remembers the first empty row, which is a fault only if an elevation follows. With row 6
    // empty and row 7 filled, row 6 is refused; empty rows after the last elevation pass.
    int gap = 0;
    for (int r = 3; r <= kRows; ++r) {
        if (empty(r, 1)) {
            if (gap == 0) gap = r;
            continue;
        }
        if (gap != 0) return Fail(gap, 1, "This cell must contain data.");
        if (value(r, 1) <= value(r - 1, 1)) return Fail(r, 1, "The values in this column must be increasing.");
        facts.TableMaxElevation = value(r, 1);
        last = r;
    }

    // 3. Which columns hold values.
    bool surface = false, principal = false, storage = false, auxiliary = false;
    for (int r = 1; r <= kRows; ++r) {
        if (!empty(r, 2)) surface = true;
        if (!empty(r, 3)) principal = true;
        // A storage in row 1 alone does not make a storage column, so it raises no choice against
        // the surface areas.
        if (r >= 2 && !empty(r, 4)) storage = true;
    }

    // 4. The auxiliary-spillway column.
    if (leaving) {
        facts.ASCrestFromTable.clear();
        if (six)
            for (int r = 1; r <= kRows; ++r) {
                if (empty(r, 5)) continue;
                auxiliary = true;
                facts.ASDischargeInTable = true;
                // Later rows overwrite earlier ones, so the last zero discharge gives the crest:
                // 0, 0, 50 takes the elevation of row 2.
                if (SafeToDouble(g.Text(r, 5)) == 0) facts.ASCrestFromTable = g.Text(r, 1);
            }
    } else if (six) {
        for (int r = 1; r <= kRows; ++r)
            if (!empty(r, 5)) auxiliary = true;
        if (auxiliary) facts.ASDischargeInTable = true;
    }

    // 5. The principal-spillway crest.
    if (principal) {
        // Has to come before step 6, which may empty the storage column that StorageAtPSCrest is
        // read from.
        facts.PSDischargeInTable = true;
        facts.PSCrestFromTable = g.Text(1, 1);
        for (int r = 2; r <= last; ++r) {
            if (leaving && value(r, 3) > 0) {
                facts.PSCrestFromTable = g.Text(r - 1, 1);
                facts.StorageAtPSCrest = g.Text(r - 1, 4);
                break;
            }
            if (!leaving && g.Text(r, 3) == "0") {
                facts.PSCrestFromTable = g.Text(r, 1);
                facts.StorageAtPSCrest = g.Text(r, 4);
                break;
            }
        }
    } else if (leaving) {
        facts.PSDischargeInTable = false;
    }

    // 6. Surface area or storage: only one of the two columns stays.
    if (surface && storage) {
        tag = "surface";
        if (chooseValue) tag = chooseValue();
        const int dropped = tag == "surface" ? 4 : 2;
        std::vector<std::pair<int, int>> emptied;
        // Storages are dropped from row 2 on, matching the test in step 3, so the one in row 1
        // stays. Surface areas are dropped from row 1.
        for (int r = dropped == 4 ? 2 : 1; r <= kRows; ++r) {
            if (!empty(r, dropped)) emptied.emplace_back(r, dropped);
            g.SetText(r, dropped, "");
        }
        (dropped == 4 ? storage : surface) = false;
        // The user's answer empties the other column before the user's eyes.
        if (chooseValue) CellsEmptiedByAnswer("grdTable", emptied);
        MarkChanged();
    }

    // 7. The column kept.
    if (surface || storage) {
        const int c = surface ? 2 : 4;
        if (empty(1, c)) return Fail(1, c, "At least two entries are required for this column.");
        if (empty(2, c)) return Fail(2, c, "At least two entries are required for this column.");
        if (leaving) {
            if (value(1, c) > value(2, c)) return Fail(2, c, "The values in this column must be non-decreasing.");
            // Works as `gap` does for the elevations, but only down to the last of them. Values
            // further down are no fault, as they are emptied once the column has passed.
            int hole = 0;
            for (int r = 3; r <= last; ++r) {
                if (empty(r, c)) {
                    if (hole == 0) hole = r;
                    continue;
                }
                if (hole != 0) return Fail(hole, c, "This cell must contain data.");
                if (value(r, c) < value(r - 1, c))
                    return Fail(r, c, "The values in this column must be non-decreasing.");
            }
        } else {
            const int r = ColumnIncreasing(c);
            if (r > 0) return RefuseAt(r, c);
        }
        // Reached only when the column has passed, so a refused column keeps its lower cells for
        // the user to correct.
        for (int r = last + 1; r <= kRows; ++r) g.SetText(r, c, "");
    }

    // 8. The discharge columns.
    auto emptyBelow = [&](int c) {
        for (int r = last + 1; r <= kRows; ++r) g.SetText(r, c, "");
    };
    if (leaving) {
        if (principal) emptyBelow(3);
        if (auxiliary) emptyBelow(5);
    } else {
        for (int c : {3, 5}) {
            if (!(c == 3 ? principal : auxiliary)) continue;
            const int r = ColumnIncreasing(c);
            if (r > 0) return RefuseAt(r, c);
            emptyBelow(c);
        }
    }

    // 9. The auxiliary-spillway column once more, on trimmed texts.
    if (leaving && six) {
        // The column was emptied below the last elevation in step 8, so only rows with an
        // elevation are compared here. Equal discharges pass; a cell of blanks between two values
        // counts as a gap.
        int first = 0, lastAux = 0;
        for (int r = 1; r <= kRows; ++r)
            if (!TrimView(g.Text(r, 5)).empty()) {
                if (first == 0) first = r;
                lastAux = r;
            }
        if (first != 0) {
            double before = Val(Trim(g.Text(first, 5)));
            for (int r = first + 1; r <= lastAux; ++r) {
                const std::string t = Trim(g.Text(r, 5));
                if (t.empty()) return Fail(r, 5, "This cell must contain data.");
                if (Val(t) < before) return Fail(r, 5, "The values in this column must be non-decreasing.");
                before = Val(t);
            }
        }
    }
    return true;
}

void StructureTableScreen::LoadTable(const StructureTableRead& read) {
    // What the file the user opened or imported gives is the user's, as what the user types is.
    PutByUser([&] {
        // An ID or title that the text does not give leaves the one on the screen as it is.
        if (read.idGiven) SetText("txtStructureID", read.id);
        if (read.titleGiven) SetText("txtTitle", read.title);
        std::vector<std::vector<std::string>> rows;
        // Each row read is cut to the layout: a five-column grid has four data columns and takes
        // the first four values of the row.
        const int columns = Table().Cols() - 1;
        for (const StructureTableRow& row : read.rows)
            rows.emplace_back(row.begin(), row.begin() + columns);
        LoadRows(Table(), rows);
        editing.SelectionChanged();
        TableEdited("grdTable");
        return true;
    });
}

std::string StructureTableScreen::OpenTableText(const std::string& text, std::string* title) {
    const StructureTableRead read = ParseStructureTableFile(text, SixColumns());
    // A file that starts as a structure table empties the table first; a fault later keeps
    // the rows read before it.
    if (read.headerRead) LoadTable(read);
    if (!read.error.empty() && title) *title = read.errorTitle;
    return read.error;
}

// Unlike OpenTableText this asks for no heading, so the table is replaced even when the text has a
// fault.
std::string StructureTableScreen::ImportText(const std::string& text) {
    const StructureTableRead read = ParseStructureTableTabText(text, SixColumns());
    LoadTable(read);
    return read.error;
}

void StructureTableScreen::OpenFile() {
    const std::string path = session().files().OpenFile(
        FileDialogRequest::ForFiles("Select a file", "Structure Table Files (*.STR)", "*.STR"));
    // An empty path means no file was chosen, so the command ends without a message and the table
    // stays.
    if (path.empty()) return;
    auto text = ReadFileBytes(path);
    if (!text) {
        session().messages().Warn("Error Message", "Open File Error");
        return;
    }
    std::string title;
    const std::string fault = OpenTableText(*text, &title);
    if (!fault.empty()) session().messages().Warn(title, fault);
}

void StructureTableScreen::SaveAs() {
    FileDialogRequest request =
        FileDialogRequest::ForFiles("", "Structure Table Files (*.STR)", "*.STR");
    const std::string path = session().files().SaveFile(request);
    if (path.empty()) return;
    std::string text, error;
    // The whole text is made before the file is touched, so a table that cannot be put into it
    // leaves an existing file as it was.
    if (!StructureTableFileText(Text("txtStructureID"), Text("txtTitle"), Table(), text, error)) {
        session().messages().Warn("Error Message", error);
        return;
    }
    if (!WriteFileAtomic(path, text)) session().messages().Warn("Error Message", "Save File Error");
}

void StructureTableScreen::Import() {
    const std::string path =
        session().files().OpenFile(FileDialogRequest::ForFiles("Select a file", "Text Files (*.txt)", "*.txt"));
    if (path.empty()) return;
    auto text = ReadFileBytes(path);
    if (!text) {
        session().messages().Warn("Open File", "Open File Error");
        return;
    }
    const std::string fault = ImportText(*text);
    if (!fault.empty()) session().messages().Warn("Open File", fault);
}

// Takes the grid alone, without the structure ID and title, and runs no column checks, so an
// unfinished table can be exported too.
void StructureTableScreen::Export() {
    const std::string path =
        session().files().SaveFile(FileDialogRequest::ForFiles("Select a file", "Text Files (*.txt)", "*.txt"));
    if (path.empty()) return;
    const GridModel& g = Table();
    if (!WriteFileAtomic(path, StructureTableTabText(g))) session().messages().Warn("Save File", "Export File Error");
}

}  // namespace korva
