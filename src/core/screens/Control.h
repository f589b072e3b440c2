// The controls of a screen model: what a form's text boxes, option buttons, check boxes,
// lists, labels and frames hold, without any widget behind them.
#pragma once

#include <cstddef>
#include <deque>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "screens/BlockList.h"

namespace korva {

// The characters a text box takes from the keyboard. Backspace is "\b". A filter views the
// program's own text of the characters it takes, so that making one copies nothing.
class KeyFilter {
  public:
    static constexpr KeyFilter Numeric() { return KeyFilter("\b.0123456789"); }
    static constexpr KeyFilter SignedNumeric() { return KeyFilter("\b.0123456789-"); }
    static constexpr KeyFilter Retardance() { return KeyFilter("\b.0123456789ABCDEabcde"); }
    // Digits, backspace and letters.
    static constexpr KeyFilter Identifier() {
        return KeyFilter("\b0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    }
    // Digits, ".", backspace and letters.
    static constexpr KeyFilter NumericOrLetters() {
        return KeyFilter("\b.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    }
    static constexpr KeyFilter Free() {
        KeyFilter f;
        f.all_ = true;
        return f;
    }
    // The characters of a literal of the program.
    static constexpr KeyFilter Of(const char* accepted) { return KeyFilter(accepted); }

    bool Accepts(char c) const { return all_ || accepted_.find(c) != std::string_view::npos; }

  private:
    constexpr KeyFilter() = default;
    constexpr explicit KeyFilter(const char* accepted) : accepted_(accepted) {}
    std::string_view accepted_;
    bool all_ = false;
};

enum class ControlKind { TextBox, Option, CheckBox, ComboBox, Label, Frame, Button, Grid, Tab };

// What a screen's constructor says of a control, as views of the texts it names: the screen
// makes the control from it where it keeps its controls (ScreenModel::Add), so that describing a
// control copies no text and leaves nothing to destroy. The texts it views need only last until
// the control is added.
struct ControlSpec {
    ControlKind kind = ControlKind::TextBox;
    std::string_view name;
    std::string_view caption;
    std::string_view container;
    std::string_view group;
    int maxLength = 0;
    bool value = false;
};

// A screen's reset puts every member but the name back field by field (RestoreControl in
// ScreenModel.cpp): a member added here is added there too.
struct Control {
    Control() = default;
    explicit Control(const ControlSpec& spec)
        : name(spec.name),
          kind(spec.kind),
          caption(Text(spec.caption)),
          container(Text(spec.container)),
          maxLength(spec.maxLength),
          value(spec.value),
          group(Text(spec.group)) {}

    std::string name;  // control name; an element of a control array is "name(i)"
    ControlKind kind = ControlKind::TextBox;
    std::string caption;
    bool visible = true;
    bool enabled = true;
    std::string container;  // the frame (or tab page) the control lies in, "" for the form

    // Text boxes.
    std::string text;
    int maxLength = 0;  // 0: no limit
    // Option buttons and check boxes (a check box is 1 when checked).
    bool value = false;
    std::string group;  // option group
    // Lists.
    std::vector<std::string> items;
    int listIndex = -1;

    int CheckValue() const { return value ? 1 : 0; }
  private:
    // Most of a described control's texts are empty: those take no copy at all.
    static std::string Text(std::string_view text) { return text.empty() ? std::string() : std::string(text); }

  public:
    const std::string& SelectedItem() const {
        static const std::string empty;
        return listIndex >= 0 && listIndex < static_cast<int>(items.size())
                   ? items[static_cast<std::size_t>(listIndex)]
                   : empty;
    }
};

// A screen's controls in order; a control stays where it is while others are added.
using ControlList = BlockList<Control, 32>;

// Short ways to describe controls in a screen model's constructor.
constexpr ControlSpec TextBoxControl(std::string_view name, int maxLength = 0,
                                     std::string_view container = {}) {
    return {ControlKind::TextBox, name, {}, container, {}, maxLength, false};
}

constexpr ControlSpec LabelControl(std::string_view name, std::string_view caption,
                                   std::string_view container = {}) {
    return {ControlKind::Label, name, caption, container, {}, 0, false};
}

constexpr ControlSpec OptionControl(std::string_view name, std::string_view caption,
                                    std::string_view group, bool selected = false,
                                    std::string_view container = {}) {
    return {ControlKind::Option, name, caption, container, group, 0, selected};
}

constexpr ControlSpec CheckBoxControl(std::string_view name, std::string_view caption,
                                      bool checked = false, std::string_view container = {}) {
    return {ControlKind::CheckBox, name, caption, container, {}, 0, checked};
}

constexpr ControlSpec FrameControl(std::string_view name, std::string_view caption = {},
                                   std::string_view container = {}) {
    return {ControlKind::Frame, name, caption, container, {}, 0, false};
}

constexpr ControlSpec ButtonControl(std::string_view name, std::string_view caption,
                                    std::string_view container = {}) {
    return {ControlKind::Button, name, caption, container, {}, 0, false};
}

// A list comes with its items, which it keeps.
inline Control ComboBoxControl(std::string_view name, std::vector<std::string> items,
                               int listIndex, std::string_view container = {}) {
    Control c;
    c.kind = ControlKind::ComboBox;
    c.name = name;
    c.container = container;
    c.items = std::move(items);
    c.listIndex = listIndex;
    return c;
}

// "name(i)": the name of element i of a control array.
inline std::string Indexed(std::string_view name, int i) {
    // Built in one piece: screens build these names on every change of a comment line, and
    // the readers and writers name the boxes of their rows so.
    std::string out;
    if (i >= 0 && i <= 9) {
        out.reserve(name.size() + 3);
        out.append(name).append(1, '(').append(1, static_cast<char>('0' + i)).append(1, ')');
        return out;
    }
    const std::string number = std::to_string(i);
    out.reserve(name.size() + number.size() + 2);
    out.append(name).append(1, '(').append(number).append(1, ')');
    return out;
}

// "txtComments(i)", the name of comment line i of an element's information screen, made once:
// the readers and writers ask for every comment line by name whenever an element is opened or
// stored. The names stay where they are (a deque keeps its elements in place).
inline const std::string& CommentLineName(int i) {
    static std::deque<std::string> names;
    static std::map<int, std::string> negative;
    if (i < 0) {
        auto [it, added] = negative.try_emplace(i);
        if (added) it->second = Indexed("txtComments", i);
        return it->second;
    }
    while (static_cast<int>(names.size()) <= i)
        names.push_back(Indexed("txtComments", static_cast<int>(names.size())));
    return names[static_cast<std::size_t>(i)];
}

}  // namespace korva
