// The roughness boxes of the inlet and exit templates: a Manning's n (0.01 to 0.5) or a
// vegetal retardance curve index (2.0 to 15), where a retardance class letter A to E stands
// for its curve index (10.0, 7.6, 5.6, 4.4, 2.9). On the inlet template a label beside the box
// shows the letter of the box's curve index.
#pragma once

#include <optional>
#include <string>

#include "screens/ScreenModel.h"

namespace korva {

struct RetardanceBox {
    const char* twoLetterMessage;  // two or more letters typed
    const char* rangeMessage;      // between the two ranges or above them
    std::vector<std::string> enterChain;
    const char* label = nullptr;   // the letter label beside the box, if any
};

// The curve index text of a class letter ("" for a text that is no single class letter).
std::string RetardanceIndex(const std::string& letter);
// The class letter of a curve index value ("" when the value is no class's index).
std::string RetardanceLetter(double value);

// The field rule of a roughness box of `screen`. Its check refuses what the rule refuses (the
// label is emptied with the box); a single letter passes and is replaced by its curve index
// when the box is left (ApplyRetardance).
FieldRule RetardanceRule(ScreenModel& screen, const RetardanceBox& box);
// After a roughness box was left and its check passed: a letter becomes its curve index, and
// the label shows the letter of the value (empty for a value that is no class's index).
void ApplyRetardance(ScreenModel& screen, const std::string& name, const char* label);

}  // namespace korva
