// Key strings: the text that names a run of keystrokes, turned into keyboard events that are
// delivered to the window with the focus as if they were typed. The program moves the focus
// by itself with them: a grid sends "{DOWN}" to move its cursor, the error table sends runs of
// "{TAB}" and "{ENTER}" to walk from a screen's first field to the field at fault.
//
// Syntax, one token at a time from the left:
//   "+", "^", "%" before a token   the token is sent with Shift, Ctrl or Alt held down
//   "(" characters ")"             every character typed as itself; a modifier applies to all
//   "{" name "}", "{" name n "}"   the named key (table below), n times
//   "{" c "}", "{" c n "}"         the character c as a key, also + ^ % ( ) ~ { }
//   "~"                            Enter
//   any other character            the key that types it on the keyboard layout
// Unknown names, unclosed groups and unclosed braces are no errors: a brace word that is no
// key name types the key of its first character, and an unclosed "(" or "{" is dropped.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korva {

// Virtual-key codes of the keys a key string can name.
namespace vk {
inline constexpr int Back = 8;
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int CapsLock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Select = 41;
inline constexpr int Print = 42;
inline constexpr int PrintScreen = 44;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int Help = 47;
inline constexpr int F1 = 112;
inline constexpr int F16 = 127;
inline constexpr int NumLock = 144;
inline constexpr int ScrollLock = 145;
}  // namespace vk

// Flags of a keyboard event.
inline constexpr unsigned kKeyExtended = 1;
inline constexpr unsigned kKeyUp = 2;
inline constexpr unsigned kKeyUnicode = 4;

// One keyboard event. A Unicode event has key code 0 and carries its UTF-16 code unit as the
// scan code.
struct KeyEvent {
    int keyCode = 0;
    int scanCode = 0;
    unsigned flags = 0;
    // The character the key types (0 for named keys and modifiers); the key-down event of a
    // typed character carries it so that a toolkit can deliver the text with the key.
    char16_t character = 0;

    bool Up() const { return (flags & kKeyUp) != 0; }
    bool Unicode() const { return (flags & kKeyUnicode) != 0; }
    // Equal key code, scan code and flags (the character is only a delivery aid).
    bool operator==(const KeyEvent& o) const {
        return keyCode == o.keyCode && scanCode == o.scanCode && flags == o.flags;
    }
};

// What the sender asks of the keyboard layout.
class KeyboardLayout {
  public:
    virtual ~KeyboardLayout() = default;
    // The key that types a character of the single-byte code page: low byte the key code,
    // high byte the shift state (1 Shift, 2 Ctrl, 4 Alt); -1 when no key types it.
    virtual int KeyScan(unsigned char character) const = 0;
    // The scan code of a key code (0 when the layout has none).
    virtual int ScanCode(int keyCode) const = 0;
    virtual bool CapsLockOn() const = 0;
};

// The US English layout, Caps Lock off unless set.
class UsKeyboardLayout : public KeyboardLayout {
  public:
    int KeyScan(unsigned char character) const override;
    int ScanCode(int keyCode) const override;
    bool CapsLockOn() const override { return capsLock; }
    bool capsLock = false;
};

// The key code of a key name of the table (any case); -1 for a name that is not a key name.
int KeyNameCode(std::string_view name);
// Whether a key name is one of the extended keys.
bool IsExtendedKeyName(std::string_view name);

// The events of a key string (UTF-8), in the order they are to be delivered. A modifier at the
// very end of the string, with no token to apply to, is dropped.
std::vector<KeyEvent> ParseKeyString(std::string_view keys, const KeyboardLayout& layout);

}  // namespace korva
