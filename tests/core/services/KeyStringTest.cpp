#include <gtest/gtest.h>

#include "services/KeyString.h"
#include "support/CaseNames.h"

namespace korva {
namespace {

UsKeyboardLayout layout;

KeyEvent Down(int code, unsigned flags = 0) { return {code, 0, flags, 0}; }
KeyEvent Up(int code) { return {code, layout.ScanCode(code), kKeyUp, 0}; }

std::vector<KeyEvent> Pair(int code, unsigned flags = 0) { return {Down(code, flags), Up(code)}; }

std::vector<KeyEvent> Repeat(int code, int times, unsigned flags = 0) {
    std::vector<KeyEvent> out;
    for (int i = 0; i < times; ++i)
        for (const KeyEvent& e : Pair(code, flags)) out.push_back(e);
    return out;
}

std::vector<KeyEvent> Shifted(std::vector<KeyEvent> inner) {
    inner.insert(inner.begin(), Down(vk::Shift));
    inner.push_back({vk::Shift, 0, kKeyUp, 0});
    return inner;
}

std::vector<KeyEvent> Join(std::initializer_list<std::vector<KeyEvent>> parts) {
    std::vector<KeyEvent> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct KeyCase {
    const char* keys;
    std::vector<KeyEvent> events;
};

// The key string with its signs in words: "+" holds Shift, "^" Ctrl, "%" Alt, "~" is Enter,
// braces name a key and parentheses group keys.
void PrintTo(const KeyCase& c, std::ostream* os) {
    const std::string keys = c.keys;
    if (keys.empty()) *os << "no keys";
    for (unsigned char k : keys) {
        switch (k) {
            case '+': *os << " shift "; break;
            case '^': *os << " ctrl "; break;
            case '%': *os << " alt "; break;
            case '~': *os << " tilde "; break;
            case '{': *os << " brace "; break;
            case '}': *os << " end brace "; break;
            case '(': *os << " group "; break;
            case ')': *os << " end group "; break;
            case '-': *os << " minus "; break;
            case '.': *os << " point "; break;
            default:
                if (k < 0x80)
                    *os << k;
                else
                    *os << " byte" << static_cast<int>(k) << ' ';
        }
    }
}

class KeyStrings : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyStrings, GiveTheirEventsInOrder) {
    EXPECT_EQ(ParseKeyString(GetParam().keys, layout), GetParam().events) << "key string " << GetParam().keys;
}

const int kPlusKey = 0xBB;
const int kCloseBraceKey = 0xDD;

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, KeyStrings,
    testing::Values(
        KeyCase{"", {}},
        // Named keys: the extended ones carry the flag on the key down only; the key up has its
        // scan code.
        KeyCase{"{DOWN}", Pair(vk::Down, kKeyExtended)},
        KeyCase{"{down}", Pair(vk::Down, kKeyExtended)},
        KeyCase{"{ENTER}", Pair(vk::Return)},
        KeyCase{"~", Pair(vk::Return)},
        KeyCase{"{TAB 3}", Repeat(vk::Tab, 3)},
        KeyCase{"{TAB 0}", Repeat(vk::Tab, 1)},
        KeyCase{"{TAB -2}", Repeat(vk::Tab, 1)},
        KeyCase{"{TAB x}", Repeat(vk::Tab, 1)},
        KeyCase{"{TAB 2.5}", Repeat(vk::Tab, 2)},
        KeyCase{"{TAB 3.5}", Repeat(vk::Tab, 4)},
        KeyCase{"{DOWN 2}", Repeat(vk::Down, 2, kKeyExtended)},
        KeyCase{"{F1}{F16}", Join({Pair(112), Pair(127)})},
        KeyCase{"{BS}{DEL}", Join({Pair(vk::Back), Pair(vk::Delete, kKeyExtended)})},
        // Caps Lock off: a capital letter needs Shift, a small one does not.
        KeyCase{"A", Shifted(Pair('A'))},
        KeyCase{"a", Pair('A')},
        // A held Shift is not pressed again for the letter.
        KeyCase{"+a", Shifted(Pair('A'))},
        KeyCase{"+A", Shifted(Pair('A'))},
        KeyCase{"^(ab)", Join({{Down(vk::Control)}, Pair('A'), Pair('B'), {{vk::Control, 0, kKeyUp, 0}}})},
        // Inside a group "+" is typed, not held.
        KeyCase{"(+a)", Join({Shifted(Pair(kPlusKey)), Pair('A')})},
        KeyCase{"{+}", Shifted(Pair(kPlusKey))},
        // Braces around a closing brace type it; "()" types ")"; an unclosed "(" or "{" is
        // dropped and what follows is typed.
        KeyCase{"{}}", Shifted(Pair(kCloseBraceKey))},
        KeyCase{"()", Shifted(Pair('0'))},
        KeyCase{"(ab", Join({Pair('A'), Pair('B')})},
        KeyCase{"{ab", Join({Pair('A'), Pair('B')})},
        // A word that is no key name types the key of its first character, once.
        KeyCase{"{xyz}", Pair('X')},
        // A character beyond the single-byte range goes as a Unicode pair.
        KeyCase{"\xE2\x82\xAC", {{0, 0x20AC, kKeyUnicode, 0}, {0, 0x20AC, kKeyUnicode | kKeyUp, 0}}},
        // A modifier with nothing after it has nothing to hold down.
        KeyCase{"a+", Pair('A')}),
    test::CaseNames());

TEST(KeyStringLayout, CapsLockTurnsTheShiftOfLettersOnly) {
    UsKeyboardLayout caps;
    caps.capsLock = true;
    EXPECT_EQ(ParseKeyString("A", caps), Pair('A'));
    EXPECT_EQ(ParseKeyString("a", caps), Shifted(Pair('A')));
    EXPECT_EQ(ParseKeyString("1", caps), Pair('1'));
}

TEST(KeyStringLayout, KeyNamesCoverTheTable) {
    for (const char* name : {"BACKSPACE", "BS", "BKSP", "BREAK", "CAPSLOCK", "DELETE", "DEL", "DOWN", "END", "ENTER",
                             "ESC", "HELP", "HOME", "INS", "INSERT", "LEFT", "NUMLOCK", "PGDN", "PGUP", "PAUSE",
                             "PRINT", "PRTSC", "PRTSCN", "PRINTSCRN", "PRINTSCREEN", "RIGHT", "SCROLLLOCK", "SELECT",
                             "TAB", "UP"})
        EXPECT_GE(KeyNameCode(name), 8) << name;
    EXPECT_EQ(KeyNameCode("f10"), 121);
    EXPECT_EQ(KeyNameCode("F17"), -1);
    EXPECT_EQ(KeyNameCode("F0"), -1);
    EXPECT_TRUE(IsExtendedKeyName("break"));
    EXPECT_FALSE(IsExtendedKeyName("PAUSE"));
}

TEST(KeyStringLayout, TypedCharactersCarryTheirText) {
    const auto events = ParseKeyString("a~", layout);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].character, u'a');
    EXPECT_EQ(events[2].character, u'\r');
}

}  // namespace
}  // namespace korva
