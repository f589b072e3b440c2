/*
 * Edits the rating table of a reach and exchanges it with a fixed-column file and with
 * tab-separated text. The routing method on the reach data screen decides between five data
 * columns and three, and each activation fits the grid and its editing rules to that. Both readers
 * gather their rows in a local list before touching the grid, so a refused text leaves the table
 * as it was. The file commands wrap these text routines in dialogs and messages, and rowsDropped
 * carries from reader to command the news that rows were left out.
 */
#include "screens/watershed/CrossSectionScreen.h"

#include <algorithm>
#include <vector>

#include "Session.h"
#include "files/FileIo.h"
#include "screens/watershed/ReachDataScreen.h"
#include "screens/watershed/ReachInfoScreen.h"
#include "text/PathText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// Indexed by grid column. Entry 0 is empty because column 0 carries the row numbers, and
// SetHeadings starts at column 1.
const char* kHeadings[] = {"",
                           "  Elevation\n   (feet)",
                           "  Discharge\n    (cfs)",
                           "  End Area\n    (ft^2)",
                           "  Top Width\n   (feet)",
                           "   Slope\n "};

// Places a value at a 1-based column of a line, padding with blanks up to it.
void PutAt(std::string& line, int column, const std::string& value) {
    // With a line of 6 characters and column 11 the line grows to 10, so the value starts at the
    // eleventh character. A line that already reaches the column is not cut and the value is
    // simply appended, so callers check the widths first to keep the fields aligned.
    if (static_cast<int>(line.size()) < column - 1)
        line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += value;
}

// The row count is written out in the text and has to be changed together with kRows.
const char* kRowsDropped =
    "The file holds more than 20 rows; the rows after row 20 were not loaded.";

std::string TooLong(const std::string& value) {
    return "The value " + value +
           " is longer than 10 characters and does not fit the cross section table.";
}

}  // namespace

GridEditRules CrossSectionScreen::EditRules(int dataColumns) {
    GridEditRules r;
    r.keys = KeyFilter::Numeric();
    r.firstRow = 1;
    r.lastRow = kRows;
    r.firstCol = 1;
    r.lastCol = dataColumns;
    r.homeCol = 1;
    // Elevation, discharge, end area and top width rise strictly down the table; the slope
    // column is not compared.
    r.increasing = IncreasingCheck::Greater;
    r.increasingColumns = {1, 2, 3, 4};
    r.wrapFocusesNext = true;
    // The typing limit is the width of a file field, so that what the grid accepts also fits the
    // record SaveTableText writes.
    r.maxCellLength = kFieldWidth;
    r.cellShift = CellShift::Column;
    return r;
}

namespace {

// The rules of the table of five data columns, made once and shared by every screen that edits by them.
const SharedGridRules& SharedFiveColumnRules() {
    static const SharedGridRules rules = std::make_shared<const GridEditRules>(CrossSectionScreen::EditRules(5));
    return rules;
}

}  // namespace

// The grid starts with all five data columns; OnActivate narrows it when the routing method calls
// for three.
CrossSectionScreen::CrossSectionScreen(Session& session)
    : WatershedScreen(session), editing(SharedFiveColumnRules()) {
    Add(LabelControl("lblReachID", "Reach ID:"));
    Add(LabelControl("txtReachID", ""));
    Add(CheckBoxControl("chkDetailedOutput", "Detailed Reach Hydrograph Output"));
    AddGrid("grdTable", GridModel(kRows + 1, 6));
    SetHeadings();
    AddButtonRow(/*withPlot=*/true);
}

void CrossSectionScreen::DefineRules() {
    WatershedScreen::DefineRules();
    SetEnterChain("chkDetailedOutput", {"grdTable"});
}

// Returns the members this class adds to their starting values after the base has reset its own. A
// member added to the class later needs a line here, or its value would outlive the reset.
void CrossSectionScreen::ResetMembers() {
    WatershedScreen::ResetMembers();
    rowsDropped = false;
    editing = GridCellEditing(SharedFiveColumnRules());
    cancelIsSilent_ = false;
}

// Writes only the heading row and the row numbers, so it can run again after every resize. The
// loop stops at the grid's own width: with three data columns the last two headings are not used.
void CrossSectionScreen::SetHeadings() {
    GridModel& g = Table();
    for (int c = 1; c < g.Cols(); ++c)
        g.SetText(0, c, kHeadings[c]);
    for (int r = 1; r <= kRows; ++r)
        g.SetText(r, 0, std::to_string(r));
}

// Without a reach data screen in the session the answer is true, which keeps the full five columns
// rather than dropping values.
bool CrossSectionScreen::Muskingum() const {
    const ScreenModel* data = session().screens.Find(ReachDataScreen::kFormName);
    if (!data) return true;
    return data->At("cmbRoutingMethod").listIndex == ReachDataScreen::kMuskingumCunge;
}

std::string CrossSectionScreen::OnActivate() {
    ScreenModel* info = session().screens.Get(ReachInfoScreen::kFormName);
    At("txtReachID").caption = info ? info->Text("txtReachID") : "";
    // Without Muskingum-Cunge the table has no top width and slope columns: their values go,
    // and the columns come back empty when the method is Muskingum-Cunge again.
    GridModel& g = Table();
    g.Resize(kRows + 1, 6);
    g.Resize(kRows + 1, 1 + DataColumns());
    SetHeadings();
    // With three data columns the grid is 4 wide, so a cursor left in column 5 moves to column 3.
    // Without this it would point outside the grid.
    if (g.col >= g.Cols()) g.col = g.Cols() - 1;
    if (g.colSel >= g.Cols()) g.colSel = g.Cols() - 1;
    // The last editable column depends on the routing method, so the shared five-column rules
    // cannot be kept here.
    editing = GridCellEditing(EditRules(DataColumns()));
    return "chkDetailedOutput";
}

// The check runs for every way of leaving. The focus request is cleared after it, since it is the
// check's refusal that names the grid as the place to return to.
bool CrossSectionScreen::LeaveChecks(LeaveBy by) {
    // The store's walk checks nothing: the store question names a row the writer passes over.
    const bool stored = CheckRowsStored();
    // A GoTo refused shows the screen again as it stands; no button takes the focus request.
    if (by == LeaveBy::GoTo) focusAfterRefusal.clear();
    return stored;
}

bool CrossSectionScreen::CheckRowsStored() {
    GridModel& g = Table();
    // The grid keeps the width of its last activation while the routing method may have changed
    // since. Taking the smaller count keeps the reads inside the grid.
    const int columns = std::min(DataColumns(), g.Cols() - 1);
    for (int r = 1; r <= kRows; ++r) {
        // A row is refused only when its elevation is blank and another shown column holds text. A
        // wholly blank row passes, since SaveTableText and ExportText skip it without losing a
        // value.
        if (!TrimView(g.Text(r, 1)).empty() || !AnyText(g, r, r, 2, columns)) continue;
        // The elevation cell is made current before the editing is told of the move and before the
        // message appears, so the user returns to the cell that needs the value.
        g.row = g.rowSel = r;
        g.col = g.colSel = 1;
        editing.SelectionChanged();
        Refuse("Data Check",
               "Row " + std::to_string(r) +
                   " has no elevation, so the values beside it would not be stored. Enter its "
                   "elevation or delete the row.",
               "grdTable");
        return false;
    }
    return true;
}

// The text is built in a local string and handed over at the end, so a failure leaves the caller's
// text alone and sets only the error.
bool CrossSectionScreen::SaveTableText(std::string& text, std::string& error) const {
    const GridModel& g = Grid("grdTable");
    const bool mc = Muskingum();
    const int columns = mc ? 5 : 3;
    // Pads the slot to three digits: 7 gives "0007" and then "007", and 123 gives "000123" and
    // then "123".
    std::string slot = "000" + std::to_string(session().network.CurrIndex);
    std::string header = "XSECTN";
    PutAt(header, 11, slot.substr(slot.size() - 3));
    if (mc) {
        const ScreenModel* data = session().screens.Find(ReachDataScreen::kFormName);
        std::string bankFull = data ? data->Text("txtBankFull") : "";
        std::string lowGround = data ? data->Text("txtLowGround") : "";
        // Both elevations are measured before either is placed, because a value longer than its
        // ten columns would push the next one out of its field.
        for (const std::string* v : {&bankFull, &lowGround})
            if (v->size() > kFieldWidth) {
                error = TooLong(*v);
                return false;
            }
        PutAt(header, 21, bankFull);
        PutAt(header, 31, lowGround);
    }
    std::string out = header + std::string(LineEnd);
    for (int r = 1; r <= kRows; ++r) {
        // Rows without an elevation are not written, so a gap in the table closes up when the file
        // is read back.
        if (TrimView(g.Text(r, 1)).empty()) continue;
        std::string line;
        for (int c = 1; c <= columns; ++c) {
            const std::string& v = g.Text(r, c);
            if (v.size() > kFieldWidth) {
                error = TooLong(v);
                return false;
            }
            // The values start at columns 21, 31, 41, 51 and 61, the places OpenTableText reads
            // them from. An empty value needs no text of its own, as the next PutAt pads over it.
            PutAt(line, 21 + (c - 1) * 10, v);
        }
        out += line + std::string(LineEnd);
    }
    out += "ENDTABLE";
    out += LineEnd;
    text = out;
    return true;
}

std::string CrossSectionScreen::OpenTableText(const std::string& text) {
    rowsDropped = false;
    LineCursor lines(text);
    std::string header(lines.Pop());
    if (Trim(Columns(header, 1, 10)) != "XSECTN") return "Invalid cross section data file.";
    const bool mc = Muskingum();
    std::vector<std::vector<std::string>> rows;
    // Stays false when the text runs out before ENDTABLE or a twenty-first line is met. Such a
    // file is refused further down, before the grid or the reach data screen has changed.
    bool ended = false;
    while (!lines.AtEnd()) {
        std::string line(lines.Pop());
        // The end mark is tested before the row count, so a file of exactly 20 rows followed by
        // ENDTABLE does not report dropped rows.
        if (Trim(Columns(line, 1, 10)) == "ENDTABLE") {
            ended = true;
            break;
        }
        if (static_cast<int>(rows.size()) == kRows) {
            ended = true;  // the line after the twentieth row is read and not used
            rowsDropped = !TrimView(line).empty();
            break;
        }
        std::vector<std::string> row;
        for (int c = 0; c < (mc ? 5 : 3); ++c)
            row.push_back(Field(line, 21 + c * 10, 30 + c * 10));
        rows.push_back(row);
    }
    if (!ended) return "Open File Error";
    GridModel& g = Table();
    // What the file the user opened gives is the user's, on the reach data screen too.
    if (ScreenModel* data = session().screens.Get(ReachDataScreen::kFormName)) {
        data->PutByUser([&] {
            if (Reaches(header, 21)) data->SetText("txtBankFull", Field(header, 21, 30));
            if (Reaches(header, 31)) data->SetText("txtLowGround", Field(header, 31, 40));
            return true;
        });
    }
    LoadRows(g, rows);
    editing.SelectionChanged();
    TableEdited("grdTable");
    return {};
}

// Skips the same rows as SaveTableText but checks no widths, so it cannot fail. An empty cell
// still gets its TAB, which keeps the values after it in their columns.
std::string CrossSectionScreen::ExportText() const {
    const GridModel& g = Grid("grdTable");
    std::string out;
    for (int r = 1; r <= kRows; ++r) {
        if (TrimView(g.Text(r, 1)).empty()) continue;
        for (int c = 1; c <= DataColumns(); ++c) {
            if (c > 1) out += '\t';
            out += g.Text(r, c);
        }
        out += LineEnd;
    }
    return out;
}

std::string CrossSectionScreen::ImportText(const std::string& text) {
    rowsDropped = false;
    std::vector<std::vector<std::string>> rows;
    LineCursor lines(text);
    while (!lines.AtEnd()) {
        // The count is tested before the next line is taken, so a twenty-first line is still part
        // of the rest that is searched for values.
        if (static_cast<int>(rows.size()) == kRows) {
            // Lines that hold nothing but blanks, TABs and line ends bring no value.
            rowsDropped = lines.Rest().find_first_not_of(" \t\r\n") != std::string_view::npos;
            break;
        }
        std::string rest(lines.Pop());
        std::vector<std::string> row;
        for (int c = 0; c < DataColumns(); ++c) {
            std::string v = PopTabField(rest);
            // One value that is too long refuses the whole text. The rows gathered so far are
            // local and are dropped with the return.
            if (v.size() > kFieldWidth) return TooLong(v);
            row.push_back(v);
        }
        rows.push_back(row);
    }
    GridModel& g = Table();
    LoadRows(g, rows);
    editing.SelectionChanged();
    // The rows the user imported are the user's, as rows typed are.
    TableEdited("grdTable");
    return {};
}

void CrossSectionScreen::OpenFile() {
    FileDialogRequest request = FileDialogRequest::ForFiles("Open File", " Files (*.XSD)", "*.XSD");
    std::string path = session().files().OpenFile(request);
    if (path.empty()) {
        if (!cancelIsSilent_) session().messages().Warn("Open File", "No filename provided.");
        return;
    }
    auto text = ReadFileBytes(path);
    if (!text) {
        session().messages().Warn("Error Message", "Open File Error");
        return;
    }
    std::string refusal = OpenTableText(*text);
    // The refusal text itself picks the title of the message, so it has to match the string
    // OpenTableText returns letter for letter. If only one of the two were reworded, the message
    // would appear under the other title.
    if (refusal == "Invalid cross section data file.") {
        session().messages().Warn("Open File", refusal);
    } else if (!refusal.empty()) {
        session().messages().Warn("Error Message", refusal);
    } else if (rowsDropped) {
        session().messages().Warn("Open File", kRowsDropped);
    }
}

void CrossSectionScreen::SaveAs() {
    FileDialogRequest request = FileDialogRequest::ForFiles("Save File", "XSD Files (*.XSD)", "*.XSD");
    // Set before the dialog opens, so the setting holds even when this very dialog is cancelled.
    // It lasts until ResetMembers.
    cancelIsSilent_ = true;
    std::string path = session().files().SaveFile(request);
    if (path.empty()) return;
    std::string text, error;
    // The text is built completely before anything is written, so a value that does not fit leaves
    // an existing file as it was.
    if (!SaveTableText(text, error)) {
        session().messages().Warn("Error Message", error);
        return;
    }
    if (!WriteFileAtomic(path, text)) session().messages().Warn("Error Message", "Save File Error");
}

void CrossSectionScreen::Import() {
    FileDialogRequest request = FileDialogRequest::ForFiles("Select a file", "Text Files (*.txt)", "*.txt");
    std::string path = session().files().OpenFile(request);
    if (path.empty()) {
        if (!cancelIsSilent_) session().messages().Warn("Select a File", "No filename is provided");
        return;
    }
    auto text = ReadFileBytes(path);
    if (!text) {
        session().messages().Warn("Open File", "Open File Error");
        return;
    }
    // ImportText clears rowsDropped at its start, so the flag tested below belongs to this text
    // and not to an earlier one.
    std::string refusal = ImportText(*text);
    if (!refusal.empty()) {
        session().messages().Warn("Open File", refusal);
    } else if (rowsDropped) {
        session().messages().Warn("Open File", kRowsDropped);
    }
}

void CrossSectionScreen::Export() {
    FileDialogRequest request = FileDialogRequest::ForFiles("Select a file", "Text Files (*.txt)", "*.txt");
    std::string path = session().files().SaveFile(request);
    if (path.empty()) {
        if (!cancelIsSilent_) session().messages().Warn("Select a File", "No filename is provided");
        return;
    }
    if (!WriteFileAtomic(path, ExportText()))
        session().messages().Warn("Save File", "Export File Error");
}

}  // namespace korva
