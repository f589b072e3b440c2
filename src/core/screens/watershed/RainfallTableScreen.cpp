/*
 * Edits one raintable on screen: an ID, a duration in hours, a title and a grid whose values run
 * left to right, then on to the next row. The ID and duration also belong to the job, so they are
 * copied there when boxes are left or the screen is left; the grid stays in the screen, where
 * other code looks it up by form name. Leaving passes through checks that depend on the way out,
 * and only Next demands a complete table. Files are parsed and judged before the grid is touched,
 * and saving and exporting both take their rows from the same filter, which skips rows without a
 * first value.
 */
#include "screens/watershed/RainfallTableScreen.h"

#include <algorithm>

#include "Session.h"
#include "files/FileIo.h"
#include "files/RainTableFile.h"
#include "screens/watershed/StormRainfallScreen.h"
#include "screens/watershed/WatershedControls.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

using namespace watershed;

namespace {

// Editing covers rows and columns from 1 up, because row 0 and column 0 hold the printed numbers.
// The cell shift follows reading order, the same order in which CheckTable and CellAtFault walk
// the grid, so the three have to change together.
GridEditRules RainTableRules() {
    GridEditRules r;
    r.firstRow = 1;
    r.lastRow = RainfallTableScreen::kRows;
    r.firstCol = 1;
    r.lastCol = RainfallTableScreen::kColumns;
    r.homeCol = 1;
    r.endOnEmptyFirstColumn = true;
    r.endWhenAboveEmpty = true;
    r.increasing = IncreasingCheck::Greater;
    r.wrapFocusesNext = true;
    r.clearsEnterPressed = true;
    r.setsEnterPressed = true;
    r.maxCellLength = RainfallTableScreen::kCellLength;
    r.cellShift = CellShift::ReadingOrder;
    return r;
}

FileDialogRequest Dialog(const std::string& title, const char* description, const char* pattern) {
    return FileDialogRequest::ForFiles(title, description, pattern);
}

const char* kCellLengthMessage = "Values cannot exceed 10 characters.";

}  // namespace

namespace {

// The rules of the table, made once and shared by every screen that edits by them.
const SharedGridRules& SharedTableRules() {
    // A function-local static is built on the first call and kept from then on. The rules are
    // const because each screen's editing object points at this one copy.
    static const SharedGridRules rules = std::make_shared<const GridEditRules>(RainTableRules());
    return rules;
}

}  // namespace

RainfallTableScreen::RainfallTableScreen(Session& session)
    : WatershedScreen(session), editing(SharedTableRules()) {
    Add(FrameControl("Frame1", ""));
    Add(LabelControl("lblID", "Table ID:", "Frame1"));
    Add(TextBoxControl("txtID", 5, "Frame1"));
    Add(LabelControl("lblDuration", "Duration in Hours:", "Frame1"));
    Add(TextBoxControl("txtDuration", 10, "Frame1"));
    Add(LabelControl("lblTitle", "Title:", "Frame1"));
    Add(TextBoxControl("txtTitle", 40, "Frame1"));
    Add(FrameControl("Frame2", ""));
    // One row and one column more than the data need, for the numbers along the top and left
    // edges. The grid has to exist before SetColNum and SetRowNum below write into it.
    AddGrid("grdTable", GridModel(kRows + 1, kColumns + 1, 1, 1));
    At("grdTable").container = "Frame2";

    AddButtonRow(/*withPlot=*/true);
    SetColNum();
    SetRowNum();
}

// Enter leads from ID to duration to title to the grid. The duration check refuses zero and
// negative numbers; a missing duration is asked for in LeaveChecks, and only on Next.
void RainfallTableScreen::DefineRules() {
    WatershedScreen::DefineRules();
    FieldRule id;
    id.keys = KeyFilter::Identifier();
    id.enterChain = {"txtDuration"};
    SetRule("txtID", id);
    FieldRule duration;
    duration.title = "Duration";
    duration.enterChain = {"txtTitle"};
    duration.check = RefuseWhen([](double v) { return v <= 0; }, "Duration must longer than 0.");
    SetRule("txtDuration", duration);
    FieldRule title;
    title.keys = KeyFilter::Free();
    title.enterChain = {"grdTable"};
    SetRule("txtTitle", title);

}

void RainfallTableScreen::ResetMembers() {
    WatershedScreen::ResetMembers();
    // A fresh editing object drops whatever state the old one held, while still pointing at the
    // shared rules.
    editing = GridCellEditing(SharedTableRules());
    dialogTitle_.clear();
}

bool* RainfallTableScreen::LoadedFlag() {
    return &session().flags.RainfallTableLoaded;
}

void RainfallTableScreen::SetColNum() {
    GridModel& g = Table();
    for (int c = 1; c <= kColumns; ++c)
        g.SetText(0, c, std::to_string(c));
    // Writing the headings also puts the cursor and selection back on the first data cell, so
    // calling this while the user is in the grid loses their place.
    g.row = g.col = g.rowSel = g.colSel = 1;
}

void RainfallTableScreen::SetRowNum() {
    GridModel& g = Table();
    for (int r = 1; r <= kRows; ++r)
        g.SetText(r, 0, std::to_string(r));
    g.row = g.col = g.rowSel = g.colSel = 1;
}

std::string RainfallTableScreen::OnActivate() {
    SetColNum();
    SetRowNum();
    return "txtID";
}

void RainfallTableScreen::OnLeft(const std::string& name) {
    if (name == "txtID") {
        // Both job IDs take the same text. The duration is not stored here but in StoreJobValues,
        // so until then the job can hold a new ID beside the old duration.
        session().job.RainTableId = Text("txtID");
        session().job.StormTableId = Text("txtID");
    } else if (name == "txtTitle" && enterPressed) {
        GridModel& g = Table();
        g.row = g.col = g.rowSel = g.colSel = 1;
    }
}

void RainfallTableScreen::StoreJobValues() {
    JobValues& job = session().job;
    job.RainTableId = Text("txtID");
    job.StormTableId = Text("txtID");
    job.RainDuration = Text("txtDuration");
    // The storm rainfall screen shows the duration in a box of its own, which would go stale if it
    // is already loaded. The cast relies on that form name belonging to a StormRainfallScreen.
    if (session().flags.StormRainfallLoaded) {
        if (auto* storm = static_cast<StormRainfallScreen*>(
                session().screens.Find(StormRainfallScreen::kFormName)))
            storm->SetText("txtDuration", Text("txtDuration"));
    }
}

// Checks the table as one sequence in reading order and stops at the first fault, leaving the
// cursor on the cell concerned. It needs the first two cells filled, no gap before a later value,
// and no value below the one before it. Equal neighbours pass: 0, 0.1, 0.1, 0.08 is refused at
// 0.08. The flag changes only the wording of the order message.
bool RainfallTableScreen::CheckTable(bool plotWording) {
    GridModel& g = Table();
    const char* order =
        plotWording ? "Values must be in increasing order." : "Values must be increasing.";
    auto fail = [&](const std::string& message, int row, int col) {
        g.row = g.rowSel = row;
        g.col = g.colSel = col;
        Refuse("Data Check", message, "grdTable");
        return false;
    };
    if (g.Text(1, 1).empty())
        return fail("A minimum of 2 entries are required for the table.", 1, 1);
    if (g.Text(1, 2).empty())
        return fail("A minimum of 2 entries are required for the table.", 1, 2);
    double last = LeadingNumber(g.Text(1, 2));
    if (LeadingNumber(g.Text(1, 1)) > last) return fail(order, 1, 2);
    // Zero means no blank met so far, which works because data rows start at 1. Blanks at the end
    // are fine; a blank becomes a fault only when a value follows it.
    int emptyRow = 0, emptyCol = 0;
    for (int r = 1; r <= kRows; ++r) {
        // Row 1 starts at column 3 because its first two cells were compared above and the second
        // is already in last.
        for (int c = (r == 1 ? 3 : 1); c <= kColumns; ++c) {
            const std::string& cell = g.Text(r, c);
            if (cell.empty()) {
                if (emptyRow == 0) {
                    emptyRow = r;
                    emptyCol = c;
                }
                continue;
            }
            // The cursor goes to the first blank of the gap, not to the value that revealed it,
            // since the blank is what the user has to fill.
            if (emptyRow != 0)
                return fail("No blank entries are allowed between values.", emptyRow, emptyCol);
            double value = LeadingNumber(cell);
            if (value < last) return fail(order, r, c);
            last = value;
        }
    }
    return true;
}

// Only structures and subwatersheds lead on from here: a structure continues with its pool data, a
// subwatershed is complete and gets stored. For other element types Next goes nowhere.
NavTarget RainfallTableScreen::NextTarget() const {
    if (ElementType() == kStructure) return NavTarget::Show("STRfrmPoolData");
    if (ElementType() == kSubwatershed) return NavTarget::StoreElement();
    return NavTarget::Nothing();
}

NavTarget RainfallTableScreen::PreviousTarget() const {
    // The screen before it in the chain: the rainfall data screen for the design run types, the
    // storm rainfall screen for the others.
    return NavTarget::Show(InSet(Letter(), "ABCDEH") ? "WSDfrmRainfall" : "WSDfrmStormRainfall");
}

// Guards against silent loss: RowsInUse passes over a row whose first cell is empty, so values
// further along that row would vanish. Wholly blank rows are accepted, except that a structure may
// not leave row 1 without a first value while a lower row holds something.
bool RainfallTableScreen::CheckRowsStored() {
    GridModel& g = Table();
    auto holds = [&g](int r, int fromColumn) { return AnyText(g, r, r, fromColumn, kColumns); };
    auto fail = [&](int row, const std::string& message) {
        g.row = g.rowSel = row;
        g.col = g.colSel = 1;
        // The cursor was moved by code, so the editing object is told before the refusal is shown.
        editing.SelectionChanged();
        Refuse("Data Check", message, "grdTable");
        return false;
    };
    for (int r = 1; r <= kRows; ++r)
        if (g.Text(r, 1).empty() && holds(r, 2))
            return fail(r, "Row " + std::to_string(r) +
                               " has no first value, so the values beside it would not be stored. "
                               "Enter its first value or delete the row.");
    if (ElementType() == kStructure && g.Text(1, 1).empty())
        for (int r = 2; r <= kRows; ++r)
            if (holds(r, 1))
                return fail(1, "Row 1 has no first value, so the values below it would not be "
                               "stored. Enter its first value or delete the row.");
    return true;
}

bool RainfallTableScreen::LeaveChecks(LeaveBy by) {
    if (by == LeaveBy::GoTo) {
        // No button asks for the focus afterwards: the screen is shown again as it stands.
        const bool stored = CheckRowsStored();
        focusAfterRefusal.clear();
        return stored;
    }
    // Ways out other than Next accept an unfinished table as long as no typed value would be
    // dropped. Next can skip CheckRowsStored because CheckTable is stricter: a value after a blank
    // first cell already fails there as a gap.
    if (by != LeaveBy::Next) return CheckRowsStored();
    if (Text("txtID").empty()) {
        Refuse("Data Check", "Table ID is a required entry.", "txtID");
        return false;
    }
    // The ID goes to the job once it is given, before the duration is asked for.
    session().job.RainTableId = Text("txtID");
    session().job.StormTableId = Text("txtID");
    if (Text("txtDuration").empty()) {
        Refuse("Data Check", "Duration (in hours) is a required entry.", "txtDuration");
        return false;
    }
    return CheckTable(/*plotWording=*/false);
}

// Refuses nothing, as the checks belong to LeaveChecks; it only hands the ID and duration to the
// job.
bool RainfallTableScreen::LeaveStep() {
    // A row the writer passes over is named by the store question.
    StoreJobValues();
    return true;
}

// Writes the boxes and rows as they stand without running CheckTable, so an unfinished table can
// be saved too.
bool RainfallTableScreen::SaveRainTable(const std::string& path, std::string* error) {
    RainTable table;
    table.id = Text("txtID");
    table.duration = Text("txtDuration");
    table.title = Text("txtTitle");
    table.rows = RowsInUse();
    return WriteFileAtomic(path, RainTableFileText(table), error);
}

// Collects the rows that have a first value and closes up the gaps: with rows 1 and 3 filled and
// row 2 blank, the result has two rows. Blank cells later in a kept row stay as empty text. Grid
// columns count from 1 and array places from 0, hence the shift by one.
std::vector<RainTableRow> RainfallTableScreen::RowsInUse() const {
    std::vector<RainTableRow> rows;
    const GridModel& g = Grid("grdTable");
    for (int r = 1; r <= kRows; ++r) {
        if (g.Text(r, 1).empty()) continue;
        RainTableRow row;
        for (int c = 1; c <= kColumns; ++c) row[static_cast<std::size_t>(c - 1)] = g.Text(r, c);
        rows.push_back(row);
    }
    return rows;
}

void RainfallTableScreen::OpenFile() {
    dialogTitle_ = "Select a file";
    const std::string path =
        session().files().OpenFile(Dialog(dialogTitle_, "Raintable Files (*.RTB)", "*.RTB"));
    if (path.empty()) return;
    MessageService& messages = session().messages();
    auto bytes = ReadFileBytes(path);
    if (!bytes) {
        messages.Warn("Error Message", "Open File Error");
        return;
    }
    // Parsing finishes before anything on the screen changes, so a file refused below leaves the
    // current table intact.
    RainTableFileContent content = ParseRainTableFile(*bytes);
    switch (content.status) {
        case RainTableFileStatus::NotRainTable:
            messages.Warn("Select File", "The selected file is not in the correct format.");
            return;
        case RainTableFileStatus::Empty:
        case RainTableFileStatus::NoEndTable:
            // Nothing of a file that ends too early is taken.
            messages.Warn("Error Message", "Open File Error");
            return;
        case RainTableFileStatus::Ok:
            break;
    }
    // What the file the user opened gives is the user's, as what the user types is.
    PutByUser([&] {
        // The rows always replace the grid, but an ID, duration or title the file does not give
        // leaves its box as it was.
        LoadRows(Table(), content.table.rows);
        if (content.hasId) SetText("txtID", content.table.id);
        if (content.hasDuration) SetText("txtDuration", content.table.duration);
        if (content.hasTitle) SetText("txtTitle", content.table.title);
        TableEdited("grdTable");
        return true;
    });
    if (content.rowsDropped)
        messages.Warn("Open File",
                      "The file holds more than 60 rows; the rows after row 60 were not loaded.");
}

void RainfallTableScreen::SaveFileAs() {
    const std::string path =
        session().files().SaveFile(Dialog(dialogTitle_, "RTB Files (*.RTB)", "*.RTB"));
    if (path.empty()) return;  // Save As takes a cancel silently
    MessageService& messages = session().messages();
    // A path without a file name is not an error: with table ID ABC the table goes to ABC.RTB in
    // the install folder, and the user is told the name before the write is tried.
    if (GivesNoFileName(path)) {
        // The table goes to the install folder, named by its table ID.
        const std::string named = JoinPath(session().installDir, Text("txtID"));
        messages.Warn("Save File", "No filename is provided, default to " + named);
        std::string error;
        if (!SaveRainTable(named + ".RTB", &error))
            messages.Warn("Error Message", "Save File Error\n\n" + error);
        return;
    }
    if (!SaveRainTable(path)) messages.Warn("Error Message", "Save File Error");
}

// Exports the grid rows alone as tabbed text; ID, duration and title are not written, and
// ImportText leaves those boxes untouched in turn.
void RainfallTableScreen::ExportText() {
    dialogTitle_ = "Select a file";
    const std::string path =
        session().files().SaveFile(Dialog(dialogTitle_, "Text Files (*.txt)", "*.txt"));
    if (path.empty()) return;
    if (!WriteFileAtomic(path, RainTableTabText(RowsInUse())))
        session().messages().Warn("Save File", "Export File Error");
}

void RainfallTableScreen::ImportText() {
    dialogTitle_ = "Select a file";
    const std::string path =
        session().files().OpenFile(Dialog(dialogTitle_, "Text Files (*.txt)", "*.txt"));
    if (path.empty()) return;
    MessageService& messages = session().messages();
    auto bytes = ReadFileBytes(path);
    if (!bytes) {
        messages.Warn("Open File", "Open File Error");
        return;
    }
    RainTableTabContent content = ParseRainTableTabText(*bytes);
    // All cells are measured before any is loaded, so one overlong cell rejects the whole import
    // instead of leaving half a table.
    for (const RainTableRow& row : content.rows)
        for (const std::string& cell : row)
            if (cell.size() > kCellLength) {
                messages.Warn("Open File", kCellLengthMessage);
                return;
            }
    LoadRows(Table(), content.rows);
    TableEdited("grdTable");
    if (content.rowsDropped)
        messages.Warn("Open File",
                      "The file holds more than 60 rows; the rows after row 60 were not loaded.");
}

// Turns a 1-based position in the run of values into a grid cell. Position 1 is row 1, column 1;
// position kColumns is the last cell of row 1; kColumns + 1 starts row 2. A position beyond the
// table is held to its last cell, and one below 1 or for another grid gives false with r and c
// unchanged.
bool RainfallTableScreen::CellAtFault(const std::string& grid, int row, int& r, int& c) const {
    if (grid != "grdTable" || row < 1) return false;
    const int value = std::min(row, kRows * kColumns) - 1;
    r = value / kColumns + 1;
    c = value % kColumns + 1;
    return true;
}

// Counts a raintable as entered once its first cell holds text; the rest is not examined. If the
// table screen is not found, the answer is no.
bool RaintableEntered(Session& session) {
    const ScreenModel* table = session.screens.Find(RainfallTableScreen::kFormName);
    const GridModel* grid = table ? table->FindGrid("grdTable") : nullptr;
    return grid && !grid->Text(1, 1).empty();
}

// Undoes the user's choice of a raintable when none has been entered, switching the screen to the
// standard distribution and describing in taken what was undone and why. It returns false and
// changes nothing if the user did not make that choice or a table exists.
bool TakeBackRaintableNotEntered(ScreenModel& screen, ChoiceTakenBack& taken) {
    if (!screen.ChosenByTheUser("optEnterRainfall") || RaintableEntered(screen.session())) return false;
    taken.option = {screen.FormName(), "optEnterRainfall"};
    taken.label = ChoiceLabel(std::as_const(screen).At("optEnterRainfall"));
    taken.screen = std::string(screen.Caption());
    taken.why = "no raintable is entered";
    screen.Select("optStandard");
    return true;
}

}  // namespace korva
