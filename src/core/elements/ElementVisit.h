// What the user did on the screens of the element that is open, for the store question: the
// boxes and tables typed into, what they held when their screen went, the choices made, and the
// boxes whose value a choice emptied, changed or hid on the screen where it was made, before the
// user's eyes.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "screens/HeldCells.h"

namespace korva {

// A text box of a screen (row and column 0), or a cell of one of its tables (the table's name,
// and the cell's row and column as the table counts them, its fixed ones included).
struct ScreenBox {
    std::string form;
    std::string name;
    int row = 0;
    int col = 0;
    bool IsCell() const { return row > 0 || col > 0; }
    auto operator<=>(const ScreenBox&) const = default;
};

// A value the user typed, as its screen held it when the screen went (the store unloads every
// screen of the element; a choice may unload some before), with the caption the screen shows
// beside it and the screen's own caption.
struct TypedValue {
    std::string text;
    std::string caption;
    std::string screen;
    // The user's action that last changed it (ElementVisit::actions when it did).
    int action = 0;
};

// A choice the user made: an option chosen, a check box ticked or cleared, an item of a list
// chosen, as the store question names it.
struct ChoiceMade {
    std::string form;
    std::string control;
    bool value = false;   // the option's or check box's value the choice left
    int listIndex = -1;   // the list's item the choice left
    std::string phrase;   // `"<caption>" is chosen on the "<screen>" screen`
    std::string screen;   // the screen's caption
    std::string label;    // the option's or check box's caption, or the list's item
    int action = 0;
    // Whether the control still held what the choice left when its screen went.
    bool stands = true;
    // Whether the choice is a unit the records do not keep, the values beside it stored converted
    // (ScreenModel::StoresConverted), as its screen went.
    bool converted = false;
};

// A value that a screen the user never saw put in as the element was stored (an offer, a default
// its list starts with), found by the walk on with Next: the box, list or cell it stands in, what
// it holds, the caption beside it and the screen's caption. `code` is the job value a list that
// shows one put in (a standard distribution's code), "" for any other.
struct PutInUnseen {
    ScreenBox box;
    std::string text;
    std::string caption;
    std::string screen;
    std::string code;
};

// A choice of the user's the element's block cannot hold (a raintable chosen with none entered;
// entered hydrographs chosen with none, which the records would read back as the rainfall), which
// the store's walk took back to the choice the block read back shows before it left the screen: the
// option taken back and its label, the screen's caption and why the block cannot hold it, as the
// store question says it.
struct ChoiceTakenBack {
    ScreenBox option;
    std::string label;
    std::string screen;
    std::string why;
};

// How a box, a list or a table stood before the user's eyes when the user last saw it holding a
// value: the screen's caption, and the caption beside the box ("" for a table, whose cells are
// named by their row and heading).
struct SeenAs {
    std::string screen;
    std::string caption;
};

// A row (or point) the user took out of a table with the table's own Delete Row where the screen
// no longer follows which held row each row of its table shows (HeldCells): the keyword of the
// records the table is written to, which of those tables where a block holds several (the number
// its head gives: a material's as read, a hydrograph's; "" for the only one), and the texts the
// row held.
struct RowTakenOut {
    std::string keyword;
    std::string item;
    std::vector<std::string> values;
};

// A table of the element's records, as a grid shows it: the keyword of its records and which of
// those tables ("" for the only one), as RowTakenOut names them.
using TableOfRecords = std::pair<std::string, std::string>;

struct ElementVisit {
    // The user's actions on the element's screens, counted.
    int actions = 0;
    // The boxes the user typed into, and the lists whose item the records hold as a value (the
    // crest screen's retardance and crest length) the user chose an item of, each with the
    // action that last did.
    std::map<ScreenBox, int> typed;
    // The tables the user edited ("form", "table"), with the action that last did.
    std::map<std::pair<std::string, std::string>, int> editedTables;
    // The keyword of the records each table the user edited is written to (ScreenModel::
    // RecordsOfTable), with the table ("form", "table"); kept when the screen goes.
    std::map<std::string, std::pair<std::string, std::string>> recordsOfTablesEdited;
    // The rows (or points) the user took out of the element's tables with their own Delete Row
    // where the grid's cells were not followed, in order.
    std::vector<RowTakenOut> rowsTakenOut;
    // Each table shown on a grid, its cells followed from the reading on: which held row or point
    // each of its rows shows, and which the user took out or changed.
    std::map<TableOfRecords, HeldCells> heldCells;
    // What each box typed into (and each cell of a table edited) held when its screen went.
    std::map<ScreenBox, TypedValue> typedValues;
    // The boxes whose value an action on their own screen emptied, changed or took out of sight
    // while the user saw them there; a later action that shows one again takes it off.
    std::set<ScreenBox> changedInSight;
    // The boxes that a screen, as it was shown, emptied or took out of sight (its layout), each
    // with the count of the user's actions done by then: a choice made after it is not why a
    // value they held goes.
    std::map<ScreenBox, int> changedOnShow;
    // The choices made, in order.
    std::vector<ChoiceMade> choices;
    // How each option, check box and list the user chose on stood before the user's first choice on
    // it or on its option group (its value, its list's item): a choice that leaves it so puts it
    // back as it was, and is no choice that goes.
    std::map<ScreenBox, std::pair<bool, int>> choiceStart;
    // Why the store leaves out what a box holds, where its screen tells (ExplainLeftOut), as the
    // screens stood when the store took them.
    std::map<ScreenBox, std::string> reasons;
    // The options that stood chosen, in the user's sight, on each screen of the element as it
    // went: a choice the store changes that the screens still showed as the block held it.
    std::set<ScreenBox> chosenAsGoing;
    // The hydrographs the element holds for its records when the store takes the screens: each
    // slot's name and HYD block.
    std::vector<std::pair<std::string, std::string>> hydrographs;
    // Each box and list as the user last saw it holding a value, and each table (by its name) as
    // the user last saw it: a screen lays itself out anew (the conduit screen for the spillway
    // type), and a value is named as it stood when the user saw it.
    std::map<ScreenBox, SeenAs> seen;
    // The store took what the screens hold: what the writer does to them, and their unloading,
    // is not the user's.
    bool closed = false;
    // A screen of the element was shown: its activation may have laid it out anew.
    bool shown = false;
    // The element's screens shown, in the order each was first shown (those the walk on with Next
    // showed as the element was stored among them).
    std::vector<std::string> shownForms;
    // The screen of the element the user was shown last: the one the element is left from.
    std::string front;
    // The store walks on with Next from the screen it is left on (WalkOnToTheEnd): what the
    // screens do meanwhile is no action of the user's, and nothing they show is seen.
    bool walkingOn = false;
    // The screen an action of the user's runs on, while it runs ("" between actions): a box of
    // another screen that it gives a value (one typed there and mirrored) is the user's too.
    std::string acting;
    // The values the screens the user never saw put in as the walk on showed and left them.
    std::vector<PutInUnseen> putInUnseen;
    // The choices the walk took back, which the block could not hold.
    std::vector<ChoiceTakenBack> choicesTakenBack;

    void Clear() {
        closed = false;
        shown = false;
        shownForms.clear();
        front.clear();
        walkingOn = false;
        acting.clear();
        putInUnseen.clear();
        choicesTakenBack.clear();
        actions = 0;
        typed.clear();
        editedTables.clear();
        rowsTakenOut.clear();
        heldCells.clear();
        recordsOfTablesEdited.clear();
        typedValues.clear();
        changedInSight.clear();
        changedOnShow.clear();
        choices.clear();
        choiceStart.clear();
        reasons.clear();
        chosenAsGoing.clear();
        hydrographs.clear();
        seen.clear();
    }
    // Nothing typed, edited or chosen.
    bool Empty() const { return typed.empty() && editedTables.empty() && typedValues.empty() && choices.empty(); }
    // No screen of the element was shown and the user did nothing on one: the screens stand as
    // the element's reading left them.
    bool Untouched() const { return actions == 0 && !shown; }
};

}  // namespace korva
