/*
 * Checks and converts what is typed into a roughness box. RetardanceRule builds the check, which
 * takes either a single class letter or a number within the ranges; ApplyRetardance later puts the
 * class's index text in place of the letter. Both tell letters from numbers with IsLetterRun, and
 * the kClasses table serves the lookup in both directions.
 */
#include "screens/auxspillway/Retardance.h"

#include "screens/auxspillway/AuxChainScreen.h"

namespace korva {

namespace {

struct ClassIndex {
    char letter;
    const char* index;
    double value;
};
// The text and the number of a row must agree: ApplyRetardance writes the text, then finds the
// letter from the number read back out of it.
constexpr ClassIndex kClasses[] = {
    {'A', "10.0", 10.0}, {'B', "7.6", 7.6}, {'C', "5.6", 5.6}, {'D', "4.4", 4.4}, {'E', "2.9", 2.9}};

// A text of class letters: one unbroken run of "ABCDEabcde", case kept.
bool IsLetterRun(const std::string& text) {
    // "AB" and "Ea" are runs, but "AC" is not, since its letters are not adjacent in the string;
    // it is checked as a number.
    return !text.empty() && std::string("ABCDEabcde").find(text) != std::string::npos;
}

}  // namespace

std::string RetardanceIndex(const std::string& letter) {
    if (letter.size() != 1) return {};
    const char up = static_cast<char>(letter[0] >= 'a' ? letter[0] - 'a' + 'A' : letter[0]);
    for (const ClassIndex& c : kClasses)
        if (c.letter == up) return c.index;
    return {};
}

std::string RetardanceLetter(double value) {
    // The comparison is exact: 7.6 gives "B", 7.61 gives an empty string.
    for (const ClassIndex& c : kClasses)
        if (value == c.value) return std::string(1, c.letter);
    return {};
}

FieldRule RetardanceRule(ScreenModel& screen, const RetardanceBox& box) {
    FieldRule rule;
    rule.keys = KeyFilter::Retardance();
    rule.enterChain = box.enterChain;
    const std::string twoLetters = box.twoLetterMessage;
    const std::string range = box.rangeMessage;
    const std::string label = box.label ? box.label : "";
    // The messages and the label name are copied, so `box` need not outlive this call; `screen` is
    // held by reference and must outlive the rule.
    rule.check = [&screen, twoLetters, range, label](double, const std::string& text) -> std::optional<std::string> {
        std::optional<std::string> refused;
        if (IsLetterRun(text)) {
            if (text.size() >= 2) refused = twoLetters;
        } else {
            // The limits themselves pass: 0.01, 0.5, 2 and 15 are accepted, while 1 and 15.5 get
            // the range message.
            const double v = TypedNumber(text);
            if (v < 0.01)
                refused = "Value must greater than or equal to 0.01.";
            else if ((v > 0.5 && v < 2) || v > 15)
                refused = range;
        }
        if (refused && !label.empty()) screen.SetText(label, "");
        return refused;
    };
    return rule;
}

void ApplyRetardance(ScreenModel& screen, const std::string& name, const char* label) {
    const std::string text = screen.Text(name);
    if (text.empty()) return;
    if (IsLetterRun(text)) {
        // Relies on the check having passed: a run of two letters has no index and would blank the
        // box. For "b" the box gets "7.6" and the label "B".
        const std::string index = RetardanceIndex(text);
        screen.SetText(name, index);
        if (label) screen.SetText(label, RetardanceLetter(TypedNumber(index)));
        return;
    }
    // The letter beside the box always names the class whose index the box holds.
    if (label) screen.SetText(label, RetardanceLetter(TypedNumber(text)));
}

}  // namespace korva
