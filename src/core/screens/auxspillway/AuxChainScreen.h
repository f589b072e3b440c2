// What the auxiliary-spillway screens share beyond the structure screens: the crest screen's
// options that choose their layouts and targets, the number a typed text stands for, and the
// field rules of their boxes.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/auxspillway/CrestOptions.h"
#include "screens/structure/StructureScreen.h"

namespace korva {

class AuxChainScreen : public StructureScreen {
  public:
    using StructureScreen::StructureScreen;

  protected:
    // An option of the crest screen (the crest screen is loaded first when it is not).
    bool Crest(const char* option) const { return OptionOf(kCrestForm, option); }
    // Moves a grid's current cell (and its selection) to (row, col).
    static void PutCell(GridModel& grid, int row, int col) {
        grid.row = grid.rowSel = row;
        grid.col = grid.colSel = col;
    }
    // Output Options at the outlet; elsewhere the element is stored.
    NavTarget OutputOptionsOrStore() const;
    // Selects an option from the program when it is not selected yet, so that its click
    // handling runs once, as a user's click on it would.
    void SelectFromCode(const std::string& option);
};

// The number a typed text stands for: its leading number (blanks skipped, digits with one
// decimal point and an exponent; 0 when the text has none). A number too large for a double
// reads as an infinity of its sign, so that it is out of every range instead of zero.
double TypedNumber(std::string_view text);

// A number in a message: its number text (a blank before a value of zero or more).
std::string MessageNumber(double value);

// A box of numbers: the message when `refused` holds for its typed number, and its Enter
// successors.
FieldRule NumberRule(std::function<bool(double)> refused, std::string message, std::vector<std::string> chain,
                     KeyFilter keys = KeyFilter::Numeric());

}  // namespace korva
