// The checker's message file turned into the error table: counting its errors and warnings,
// one table row per message with the catalogue's text, the element's schematic name and the
// screen's name, and where a double click on a row leads.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "screens/ScreenModel.h"

namespace korva {

class Session;

inline constexpr int kErrorTableColumns = 7;

// "Number", "Element ID", "Error/Warning Code", "Error/Warning Message", "Screen Name",
// "Control Word", "Current Value".
const std::array<const char*, kErrorTableColumns>& ErrorTableHeadings();

// One message of the file.
struct ErrorRow {
    // The texts of the seven columns; column 0 holds the row's number.
    std::array<std::string, kErrorTableColumns> cells;
    // What the double click uses; all 0 for a code outside the catalogue.
    int code = 0;
    int element = 0;  // the element's slot, 0 for a message outside every element
    int screen = 0;   // checker screen code 1-29
    int row = 0;
    int field = 0;
    // The row's height on loading, in twips.
    int heightTwips = 225;
};

struct ErrorTableModel {
    // The data rows, as many as the file's message lines (the grid adds its heading row).
    std::vector<ErrorRow> rows;
};

// Counts the messages of a message file: the number of errors (codes 3000 and above) when
// there is at least one, otherwise minus the number of warnings (2000-2999), otherwise 0;
// -9999 when the file is missing or empty or holds a code that is no number.
int CountCheckerMessages(const std::string& path);

// Fills the session's error table from a message file, after refilling the catalogue. The
// table is emptied first, so that nothing of an earlier check remains. Says "No Errors Found"
// when the file holds no message and "Unable to load Error File" (table left empty) when it
// cannot be read, holds a field that is no number, names an element that has no schematic icon
// or a screen code outside 1-29. Returns false in that last case.
bool LoadErrorTable(Session& session, const std::string& path);

// The text shown in the Element ID column for a slot: its schematic icon's tool tip.
std::string IconToolTip(const Session& session, int slot);

// Column widths in twips for a window of the given width: the message column is 2400 wide, or
// the window's width less 7940 when the window is wider than 10840.
std::array<int, kErrorTableColumns> ErrorTableColumnWidths(int windowWidthTwips);
// A row's height in twips when the window is sized: by the length of its message against the
// message column's width.
int ErrorRowHeight(std::size_t messageLength, int messageColumnWidthTwips);

// Where the field of a message lies on the screen it names: the screen's own map of the
// checker's fields (ScreenModel::FieldAtFault), or for the watershed, rainfall, hydrograph and
// reach screens the table of the controls their fields are (several lie on tab pages, or show
// only for some run types). No control for a field that neither places.
FieldPlace FieldPlaceOf(ScreenModel& screen, const CheckerField& fault);

// What a double click on data row r (1-based) does.
struct ErrorRowAction {
    enum class Kind { None, OpenElement, GlobalMessage };
    Kind kind = Kind::None;
    // OpenElement: the slot to make current and open; the form of the row's screen ("" when
    // the screen code names no screen); the message's field at fault.
    int element = 0;
    std::string form;
    CheckerField fault;
    // GlobalMessage: the text of the box (title "Global Error").
    std::string text;
};
ErrorRowAction ErrorRowDoubleClick(const ErrorTableModel& table, int r);

// The form whose screen holds the field of a message about the row's screen `form`, once the
// element is open: `form` itself, or another loaded screen of the element where the value lies
// (a material row about a fill: the fill screen; the outlet structure's design class: its
// watershed information).
std::string FormAtFault(Session& session, const std::string& form, const CheckerField& fault);

// Stores the element whose data-entry screens are open, as leaving it through the schematic
// does, so that nothing typed on them is lost when another element is opened in their place.
void StoreElementBeingEdited(Session& session);

// True when the form is loaded: a data-entry screen of the screen store, or a window that is
// there whenever the program runs (the schematic, the home screen of an open project).
bool FormIsLoaded(const Session& session, const std::string& form);

}  // namespace korva
