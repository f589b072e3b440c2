// What the user types into a box, or clicks, is the user's: no store question names it. Every
// structure, subwatershed and reach of the sweep's own fixtures, under each of the run types A1, B2,
// B3, C3, H4, I8 and L9 put in the file's header, is opened on a file of its own for each action,
// each screen of the element brought forward as the user brings it (Next, else the GoTo menu, else
// the menu to a screen from which Next leads to it), and on it, each action on a file of its own:
// - a number typed into each box the user can reach (its page brought forward), one that differs
//   from what the box holds and that the box's own check takes, and the box left;
// - each option not chosen and each check box clicked once; each list given another item;
// - the same clicked, and then the option chosen before (the check box, the list's item) clicked
//   back.
// The element is then left by the Schematic button (by the GoTo menu's schematic where the screen
// keeps the user), each question answered Yes. Against the baseline, the same element stored the
// same way with nothing done:
// - no value line of a question that the baseline did not ask names the value typed or the box it
//   was typed into (its caption), nor the option, check box or list clicked (its label);
// - a value typed that no question names is stored: the block holds it;
// - clicked and clicked back, no question names the option, check box or list clicked either. The
//   block may differ from the baseline's: what the click emptied or put in on its way (a list's item
//   puts in its duration, an option empties the boxes it hides) is judged as any box an action
//   changed before the user's eyes.
// A value a box's check refuses, or a press that leaves the user on the screen, is no case.
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/network/SweepSupport.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "support/CaseNames.h"
#include "support/QuestionLines.h"

namespace korva::test {
namespace {

// The lines of the questions that name a value or a record, each question's frame aside: its
// heading, the screens' headings, what Yes does to the records and to the values.
std::vector<std::string> ValueLines(const std::vector<ShownMessage>& questions) {
    std::vector<std::string> out;
    for (const ShownMessage& m : questions) {
        LineCursor lines(m.text);
        while (!lines.AtEnd()) {
            const std::string line = TrimRight(lines.Pop());
            if (!QuestionsOwnLine(line)) out.push_back(line);
        }
    }
    return out;
}

// The value lines of `now` that the baseline's questions do not hold (as many times).
std::vector<std::string> Beyond(const std::vector<std::string>& now, std::vector<std::string> baseline) {
    std::vector<std::string> out;
    for (const std::string& line : now) {
        const auto same = std::find(baseline.begin(), baseline.end(), line);
        if (same != baseline.end())
            baseline.erase(same);
        else
            out.push_back(line);
    }
    return out;
}

// A number for the box that differs from what it holds and that the box's own check takes: typed
// and left as the user types and leaves it. What was typed, none where the box takes none.
std::optional<std::string> TypeANumber(ScreenModel& screen, const std::string& box) {
    const std::string before = screen.Text(box);
    std::vector<std::string> tries;
    if (const std::optional<double> v = NumberOf(before)) {
        for (double t : {*v + 1, *v + 0.5, *v - 0.5, *v * 2, *v / 2, *v - 1})
            if (t != *v) tries.push_back(AsTyped(t));
    }
    for (const char* t : {"1", "2", "5", "0.5", "12", "100", "1000"}) tries.emplace_back(t);
    for (const std::string& text : tries) {
        if (text == TrimView(before) || SameNumber(text, before)) continue;
        screen.TextEdited(box, text);
        if (!screen.Leave(box).failed() && screen.Text(box) == text) return text;
        screen.TextEdited(box, before);
        screen.Leave(box);
    }
    return std::nullopt;
}

// Whether a line of a question names `name`: for a value typed, its box's caption that the line
// starts with, or the value as a word of its own ("12" is not named by "120" or "1.12"); for a
// choice, its label that the line ends with (a held value the choice leaves out names it only as
// its reason, in the question's heading).
bool Names(const std::string& line, const std::string& name, bool typed) {
    const std::string wanted = TrimRight(std::string(TrimView(name)));
    if (wanted.empty()) return false;
    if (!typed) return line == wanted || line.ends_with(" " + wanted) || line.ends_with(":" + wanted);
    if (!std::isdigit(static_cast<unsigned char>(wanted.front())) && wanted.front() != '.' && wanted.front() != '-')
        return line.starts_with(wanted);
    for (std::size_t at = line.find(wanted); at != std::string::npos; at = line.find(wanted, at + 1)) {
        auto part = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '.'; };
        const bool before = at > 0 && part(line[at - 1]) && part(wanted.front());
        const std::size_t end = at + wanted.size();
        const bool after = end < line.size() && part(line[end]) && part(wanted.back());
        if (!before && !after) return true;
    }
    return false;
}

// One action on a control of a screen.
struct Action {
    enum Kind { Type, Click, ClickBack } kind = Type;
    std::string control;
    int item = -1;  // the list's item given
    bool checkedBefore = false;  // a check box's state before it was clicked
};

std::string Describe(const Action& a) {
    switch (a.kind) {
        case Action::Type: return "typed into " + a.control;
        case Action::Click: return a.item >= 0 ? a.control + " given item " + std::to_string(a.item) : a.control + " clicked";
        case Action::ClickBack:
            return a.item >= 0 ? a.control + " given item " + std::to_string(a.item) + " and back"
                               : a.control + " clicked and clicked back";
    }
    return {};
}

// The actions the user can take on the screen as it is shown.
std::vector<Action> ActionsOn(ScreenModel& screen) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < screen.Controls().size(); ++i) names.push_back(screen.Controls()[i].name);
    std::vector<Action> actions;
    for (const std::string& name : names) {
        const Control& c = std::as_const(screen).At(name);
        if (c.kind == ControlKind::TextBox) {
            if (Reach(screen, name)) actions.push_back({Action::Type, name});
        } else if ((c.kind == ControlKind::Option && !c.value && !IsPageTab(c)) ||
                   c.kind == ControlKind::CheckBox) {
            if (!Reach(screen, name)) continue;
            actions.push_back({Action::Click, name});
            actions.push_back({Action::ClickBack, name});
        } else if (c.kind == ControlKind::ComboBox) {
            if (!Reach(screen, name)) continue;
            const Control& now = std::as_const(screen).At(name);
            const int items = static_cast<int>(now.items.size());
            // The next item, and the one after the list's end wrapping round.
            const int item = items > 1 ? (now.listIndex + 1) % items : -1;
            if (item < 0 || item == now.listIndex) continue;
            actions.push_back({Action::Click, name, item});
            actions.push_back({Action::ClickBack, name, item});
        }
    }
    return actions;
}

// The option of the group that stands chosen beside `option`; "" where none does.
std::string ChosenBeside(const ScreenModel& screen, const Control& option) {
    for (const Control& c : screen.Controls())
        if (c.value && InOptionGroupOf(c, option)) return c.name;
    return {};
}

// Whether the element, opened again on its stored block and its screen brought forward with Next
// (else the GoTo menu), shows what the action left: the value typed in its box (a comment line
// anywhere in the block of comment lines it belongs to), the option chosen, the check box as it was
// left, the list's item.
enum class Again { Shows, Not, NotReached };

Again StandsAgain(const OpenFile& stored, const std::string& form, const Action& a, const std::string& typed) {
    auto of = [](bool shows) { return shows ? Again::Shows : Again::Not; };
    // The file saved, opened in a session of its own: nothing the session offers (the last rainfalls
    // a rainfall screen was left with) stands in for the element's own values.
    OpenFile f(ControlFileBytes(const_cast<OpenFile&>(stored).session));
    f.slot = stored.slot;
    if (!f.opened) return Again::Not;
    f.Edit();
    if (f.Walk(form) == Route::None) return Again::NotReached;
    const ScreenModel& screen = *f.Front();
    const Control* c = screen.Find(a.control);
    if (!c) return Again::Not;
    if (a.kind == Action::Type) {
        const std::string::size_type open = a.control.find('(');
        // An exit slope typed in percent is stored as its hundredth, in ft/ft.
        const std::optional<double> again = NumberOf(c->text);
        const std::optional<double> put = NumberOf(typed);
        if (a.control == "txtExitSlope" && again && put && std::abs(*again * 100 - *put) < 1e-9) return Again::Shows;
        if (open == std::string::npos) return of(SameNumber(c->text, typed) || TrimView(c->text) == typed);
        const std::string block = a.control.substr(0, open + 1);
        return of(std::any_of(screen.Controls().begin(), screen.Controls().end(), [&](const Control& other) {
            return other.name.starts_with(block) && TrimView(other.text) == typed;
        }));
    }
    if (c->kind == ControlKind::ComboBox) return of(c->listIndex == a.item);
    return of(c->kind == ControlKind::CheckBox ? c->value != a.checkedBefore : c->value);
}

class TypeAndClickSweep : public testing::TestWithParam<RunTypeFile> {};

TEST_P(TypeAndClickSweep, NoQuestionNamesWhatTheUserTypedOrClicked) {
    const RunTypeFile& c = GetParam();
    const std::string bytes = RunTypeFileBytes(c);
    const OpenFile opened(bytes);
    ASSERT_TRUE(opened.opened);
    const SweepFile file{c.name, "", c.runType, 0};
    SweepFailures failures;
    int presses = 0;
    for (int slot : SweptSlots(file, opened, {kStructure, kSubwatershed, kReach})) {
        const int kind = BaseKind(opened.session.network.Node(slot).kind);
        const std::vector<std::string>& forms =
            kind == kStructure ? kStructureScreens : kind == kSubwatershed ? kSubwatershedScreens : kReachScreens;
        const std::string& named = opened.session.elements.ElementID[static_cast<std::size_t>(slot)];
        const std::string id = named.empty() ? "slot " + std::to_string(slot) : named;
        for (const std::string& form : forms) {
            int via = 0;
            std::unique_ptr<OpenFile> base = BringForward(file, bytes, slot, form, forms, via);
            if (!base) continue;
            const std::vector<Action> actions = ActionsOn(*base->Front());
            base->Store();
            const std::vector<std::string> baseline = ValueLines(Questions(*base));
            for (const Action& a : actions) {
                std::unique_ptr<OpenFile> f = BringForward(file, bytes, slot, form, forms, via);
                if (!f) continue;
                ScreenModel& screen = *f->Front();
                const std::string where = id + ", " + form + ", " + Describe(a);
                if (!Reach(screen, a.control)) continue;
                Action act = a;
                const Control& control = std::as_const(screen).At(a.control);
                act.checkedBefore = control.value;
                std::vector<std::string> names;  // what a question must not name
                bool converted = false;           // a unit the records do not keep
                std::string typed;
                if (a.kind == Action::Type) {
                    const std::optional<std::string> put = TypeANumber(screen, a.control);
                    if (!put) continue;
                    typed = *put;
                    names = {screen.BoxCaption(a.control), typed};
                } else if (control.kind == ControlKind::ComboBox) {
                    const int before = control.listIndex;
                    if (a.kind == Action::ClickBack && before < 0) continue;
                    names = {control.items[static_cast<std::size_t>(a.item)]};
                    if (a.kind == Action::ClickBack && before >= 0)
                        names.push_back(control.items[static_cast<std::size_t>(before)]);
                    screen.UserSelectItem(a.control, a.item);
                    if (a.kind == Action::ClickBack && before >= 0) screen.UserSelectItem(a.control, before);
                } else {
                    const std::string back = control.kind == ControlKind::Option ? ChosenBeside(screen, control) : a.control;
                    if (a.kind == Action::ClickBack && back.empty()) continue;
                    screen.Click(a.control);
                    names = {ChoiceLabel(std::as_const(screen).At(a.control))};
                    converted = screen.StoresConverted(a.control);
                    if (a.kind == Action::ClickBack && screen.Find(back) && screen.CanFocus(back)) {
                        names.push_back(ChoiceLabel(std::as_const(screen).At(back)));
                        screen.Click(back);
                    }
                }
                ++presses;
                // A screen that keeps the user (a hydrograph table in the variable layout) stores
                // nothing: no case.
                if (!f->Store()) {
                    --presses;
                    continue;
                }
                const std::vector<ShownMessage> asked = Questions(*f);
                const std::vector<std::string> beyond = Beyond(ValueLines(asked), baseline);
                std::string line;
                for (const std::string& l : beyond)
                    if (std::any_of(names.begin(), names.end(),
                                    [&](const std::string& n) { return Names(l, n, a.kind == Action::Type); }))
                        line = l;
                // The hydrograph table shows one hydrograph of the element's at a time: a value typed
                // there goes with its hydrograph, which the question names whole.
                if (line.empty() && form == HydrographTableScreen::kFormName)
                    for (const std::string& l : beyond)
                        if (l.ends_with(" hydrograph")) line = l;
                if (a.kind == Action::ClickBack) {
                    if (!line.empty()) failures.Add("clicked back", where, line + Asked(asked));
                    continue;
                }
                // What the user did stands where the element opened again shows it: the box, the
                // option, the list's item (a comment line anywhere in its block, which the records
                // close up).
                // A unit the records do not keep (its values are stored converted) is no value. Where
                // the element opened again no longer leads to the screen (its records went whole, as
                // the records question names them), a value typed is looked for in the block, and a
                // choice is not looked for.
                const Again again = StandsAgain(*f, form, act, typed);
                if (again == Again::NotReached && (a.kind == Action::Click || !line.empty())) continue;
                const bool stands = again == Again::Shows ||
                                    (again == Again::NotReached && BlockHoldsValue(f->Block(), typed)) ||
                                    converted;
                if (stands && !line.empty()) failures.Add("named", where, line + Asked(asked));
                if (!stands && line.empty())
                    failures.Add("lost", where, "the element opened again does not show it, and no question names it" +
                                                    Asked(asked) + "\n" + f->Block());
            }
        }
    }
    EXPECT_TRUE(failures.Empty()) << failures.Report(presses);
}

INSTANTIATE_TEST_SUITE_P(Files, TypeAndClickSweep, testing::ValuesIn(RunTypeFiles()), CaseNames());

}  // namespace
}  // namespace korva::test
