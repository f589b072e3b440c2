#include "runs/ErrorTable.h"

#include <algorithm>
#include <cmath>

#include "Session.h"
#include "app/ScreenTables.h"
#include "elements/SaveDispatcher.h"
#include "files/FileIo.h"
#include "files/TextLines.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

const std::array<const char*, kErrorTableColumns> kHeadings = {
    "Number", "Element ID", "Error/Warning Code", "Error/Warning Message", "Screen Name", "Control Word",
    "Current Value"};

// A field of the message file as a 16-bit whole number; false for a text that is no number
// (an empty field included) or lies outside the 16-bit range.
bool ToInt16(const std::string& text, int& value) {
    double number = 0;
    if (Trim(text).empty() || !TryParseDouble(text, number)) return false;
    const double whole = std::nearbyint(number);
    if (whole < -32768 || whole > 32767) return false;
    value = static_cast<int>(whole);
    return true;
}

int LineLength(const std::string& line) { return static_cast<int>(line.size()); }

// Fills one row from a message line; false when a field cannot be read.
bool ReadMessageLine(const Session& session, const std::string& line, ErrorRow& row) {
    int code = 0;
    if (!line.empty() && !ToInt16(Columns(line, 1, 10), code)) return false;
    if (!CheckerCatalogue::HasEntry(code)) return true;
    row.cells[2] = Field(line, 1, 10);
    row.code = code;
    const std::string_view text = session.runs.catalogue.Text(code);
    row.heightTwips = static_cast<int>(text.size() / 26) * 225 + 225;
    row.cells[3] = text;
    const int length = LineLength(line);
    if (length > 10) {
        if (!ToInt16(Columns(line, 11, 20), row.element)) return false;
        if (row.element < 0 || row.element > kMaxElements) return false;
        row.cells[1] = IconToolTip(session, row.element);
    }
    if (length > 20) {
        if (!ToInt16(Columns(line, 21, 30), row.screen)) return false;
        if (row.screen < 1 || row.screen > 29) return false;
        row.cells[4] = CheckerScreenName(row.screen);
    }
    if (length > 30 && !ToInt16(Columns(line, 31, 40), row.row)) return false;
    if (length > 40 && !ToInt16(Columns(line, 41, 50), row.field)) return false;
    if (length > 50) row.cells[5] = Field(line, 51, 60);
    if (length > 70) row.cells[6] = Field(line, 71, 85);
    return true;
}

// The fields each message of these screens carries, from the checks that post them.
struct ScreenFields {
    const char* form;
    // Field 1, 2, ...: the candidate controls.
    std::vector<std::vector<const char*>> fields;
};

const std::vector<ScreenFields>& FieldTable() {
    static const std::vector<ScreenFields> table = {
        // 3177 (no WSDATA record), 3000 (drainage area).
        {"WSDfrmWatershedInfo", {{"txtWatershedId"}, {"txtDrainage"}}},
        // 3031 and 2000 (climatic index; 3175 and 3176 too), 2068 and 3001 (time of
        // concentration; 2067), 3002 and 3003 (curve number), 2061 (climate zone; 3172).
        {"WSDfrmWatershed",
         {{"txtClimatic"},
          {"txtTimeOfCon", "txtWSLength"},
          {"txtCurve"},
          {},
          {},
          {},
          {"cmbClimateZone"}}},
        // 3180; 3004, 3173 and 3176; 3005; 3006; 3010 and 3011 (runoff); 3007; 3008; 2059.
        {"WSDfrmRainfall",
         {{"txtOneDay", "txtSDH"},
          {"txtOneDay"},
          {"txtTenDay"},
          {"txtHundred"},
          {"txtOneDay"},
          {"txtTenDay"},
          {"txtSDH"},
          {"txtFBH", "txtFBHQ47"},
          {"txtPMP"}}},
        // 3131 (storm amount).
        {"WSDfrmStormRainfall", {{"optStandard"}, {"cmbStandard"}, {"txtAmount"}}},
        // 2042 and 3132 (duration), 3133 and 3134 (the values).
        {"WSDfrmRainfallTable", {{"txtID"}, {"txtDuration"}, {"txtTitle"}, {"grdTable"}}},
        // 3178 (no table), 2041 and 3106 (time increment), 3108 and 3179 (the values).
        {"WSDfrmHydrographTable", {{"txtTitle"}, {"txtConst"}, {}, {}, {"grdTable"}}},
        // 3028 (reach length), 3181 (cross section), 3029 (first ATT-KIN coefficient), 3030
        // (a second CONVEX coefficient, which that method does not show), 3182 (the CONVEX
        // coefficient).
        {"RCHfrmReachData",
         {{"txtReachLength"}, {}, {"optCrossSection"}, {"txtXC"}, {"txtM", "txtXC"}, {"txtXC"}}},
        // 3125 and 3126 (the table).
        {"RCHfrmCrossSection", {{"chkDetailedOutput"}, {"grdTable"}}},
    };
    return table;
}

// Codes whose field is another than their field number names on these screens.
struct CodeFields {
    int code;
    const char* form;
    std::vector<const char*> controls;
};

const std::vector<CodeFields>& CodeTable() {
    static const std::vector<CodeFields> table = {
        // The quick return flow, numbered with the timing.
        {2067, "WSDfrmWatershed", {"txtQuickRet"}},
        // The design class: on the outlet structure's watershed information; a subwatershed
        // takes the outlet's class and has no box for it.
        {3172, "WSDfrmWatershedInfo", {"cmbDesignClass"}},
        {3172, "WSDfrmWatershed", {}},
    };
    return table;
}

}  // namespace

const std::array<const char*, kErrorTableColumns>& ErrorTableHeadings() { return kHeadings; }

std::string IconToolTip(const Session& session, int slot) {
    const std::string& tip = session.network.Node(slot).tooltip;
    // Every icon starts with the tool tip of the structure picture it was drawn with.
    return tip.empty() ? ElementTypeName(kStructure) : tip;
}

int CountCheckerMessages(const std::string& path) {
    auto bytes = ReadFileBytes(ResolveNoCase(path).value_or(path));
    if (!bytes || bytes->empty()) return -9999;
    const std::vector<std::string> lines = SplitLines(*bytes);
    int errors = 0;
    int warnings = 0;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        int code = 0;
        if (!ToInt16(Columns(lines[i], 1, 10), code)) return -9999;
        if (code >= 3000) {
            ++errors;
        } else if (code >= 2000) {
            ++warnings;
        }
    }
    if (errors > 0) return errors;
    return -warnings;
}

bool LoadErrorTable(Session& session, const std::string& path) {
    InitCheckerMessages(session.runs.catalogue);
    ErrorTableModel& table = session.runs.errorTable;
    table.rows.clear();
    auto fail = [&session, &table] {
        table.rows.clear();
        session.messages().Warn("Error Message", "Unable to load Error File");
        return false;
    };
    auto bytes = ReadFileBytes(ResolveNoCase(path).value_or(path));
    if (!bytes) return fail();
    const std::vector<std::string> lines = SplitLines(*bytes);
    int count = 0;
    if (lines.empty() || !ToInt16(lines[0], count)) return fail();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ErrorRow row;
        row.cells[0] = std::to_string(i);
        if (!ReadMessageLine(session, lines[i], row)) return fail();
        table.rows.push_back(std::move(row));
    }
    // The count line is not trusted: the table holds the rows that were read.
    if (table.rows.empty()) session.messages().Warn("Error Table", "No Errors Found");
    return true;
}

std::array<int, kErrorTableColumns> ErrorTableColumnWidths(int windowWidthTwips) {
    return {800, 1600, 1100, windowWidthTwips > 10840 ? windowWidthTwips - 7940 : 2400, 1600, 1200, 1600};
}

int ErrorRowHeight(std::size_t messageLength, int messageColumnWidthTwips) {
    return static_cast<int>(messageLength * 100 / static_cast<std::size_t>(std::max(messageColumnWidthTwips + 1, 1))) *
               225 +
           225;
}

FieldPlace FieldPlaceOf(ScreenModel& screen, const CheckerField& fault) {
    FieldPlace place = screen.FieldAtFault(fault);
    if (!place.controls.empty()) return place;
    const std::string form = screen.FormName();
    for (const CodeFields& fields : CodeTable()) {
        if (fields.code != fault.code || form != fields.form) continue;
        place.controls.assign(fields.controls.begin(), fields.controls.end());
        return place;
    }
    for (const ScreenFields& fields : FieldTable()) {
        if (form != fields.form) continue;
        if (fault.field < 1 || fault.field > static_cast<int>(fields.fields.size())) return {};
        const auto& names = fields.fields[static_cast<std::size_t>(fault.field - 1)];
        place.controls.assign(names.begin(), names.end());
        return place;
    }
    return {};
}

ErrorRowAction ErrorRowDoubleClick(const ErrorTableModel& table, int r) {
    ErrorRowAction action;
    if (r < 1 || r > static_cast<int>(table.rows.size())) return action;
    const ErrorRow& row = table.rows[static_cast<std::size_t>(r - 1)];
    if (row.element != 0 && row.code != 3209) {
        action.kind = ErrorRowAction::Kind::OpenElement;
        action.element = row.element;
        action.form = ScreenForm(CheckerScreenItem(row.screen));
        action.fault = {row.code, row.screen, row.row, row.field, row.cells[6]};
        // The routing elevation of an element given by its hydrographs is named with the
        // rainfall distribution table's screen number; it is on the pool data screen.
        if (row.code == 3197 && row.screen == 25) {
            action.form = "STRfrmPoolData";
            action.fault.screen = 7;
            action.fault.field = 8;
        }
        return action;
    }
    action.kind = ErrorRowAction::Kind::GlobalMessage;
    if (row.code == 3170) {
        action.text = "Save or Import the control file to update the KORVA Date Field.";
    } else if (table.rows.front().code == 3170) {
        action.text =
            "Save or Import the control file to update the KORVA Date Field before checking this warning/error.";
    } else {
        action.text = "Global Error Message -- Check Input File.";
    }
    return action;
}

std::string FormAtFault(Session& session, const std::string& form, const CheckerField& fault) {
    const ScreenModel* screen = session.screens.Find(form);
    if (!screen) return form;
    std::string other = screen->FormAtFault(fault);
    if (fault.code == 3172 && form == "WSDfrmWatershed") {
        const ScreenModel* info = session.screens.Find("WSDfrmWatershedInfo");
        if (info && info->At("cmbDesignClass").visible) other = info->FormName();
    }
    return !other.empty() && FormIsLoaded(session, other) ? other : form;
}

void StoreElementBeingEdited(Session& session) {
    bool open = false;
    for (const std::string& name : session.screens.LoadedNames()) open = open || name != "frmGlobalData";
    const int kind = session.elements.CurrentElementType;
    const int slot = session.network.CurrIndex;
    if (open && session.network.IsLive(slot) && kind >= kStructure && kind <= kBifurcationPoint)
        UpdateElementRecords(session, slot, kind);
}

bool FormIsLoaded(const Session& session, const std::string& form) {
    if (form == "frmTopoModel") return true;
    if (form == "frmKorva") return session.windows.IsOpen(1);
    return session.screens.IsLoaded(form);
}

}  // namespace korva
