/*
 * Translates a key string, such as "^c" or "{LEFT 3}", into a list of key press and release
 * events, and describes a US keyboard for that translation. ParseKeyString converts the text to
 * UTF-16 and hands it to a KeyStringParser, which reads token by token and appends to events_. A
 * modifier wraps the events of the token after it, and held_ tells the inner steps which modifiers
 * are down. The layout gives a character's key and shift state through KeyScan and a key's scan
 * code through ScanCode; a plain character without a key goes out as Unicode.
 */
#include "services/KeyString.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstring>

#include "text/NumberText.h"

namespace korva {

namespace {

struct KeyName {
    const char* name;
    int code;
    bool extended;
};

// BREAK and PAUSE share a key code and differ only in the extended flag, so the code alone does
// not tell them apart.
constexpr std::array<KeyName, 30> kKeyNames{{
    {"BACKSPACE", vk::Back, false},     {"BS", vk::Back, false},
    {"BKSP", vk::Back, false},          {"BREAK", vk::Pause, true},
    {"CAPSLOCK", vk::CapsLock, false},  {"DELETE", vk::Delete, true},
    {"DEL", vk::Delete, true},          {"DOWN", vk::Down, true},
    {"END", vk::End, true},             {"ENTER", vk::Return, false},
    {"ESC", vk::Escape, false},         {"HELP", vk::Help, false},
    {"HOME", vk::Home, true},           {"INS", vk::Insert, true},
    {"INSERT", vk::Insert, true},       {"LEFT", vk::Left, true},
    {"NUMLOCK", vk::NumLock, true},     {"PGDN", vk::PageDown, true},
    {"PGUP", vk::PageUp, true},         {"PAUSE", vk::Pause, false},
    {"PRINT", vk::Print, true},         {"PRTSC", vk::PrintScreen, true},
    {"PRTSCN", vk::PrintScreen, true},  {"PRINTSCRN", vk::PrintScreen, true},
    {"PRINTSCREEN", vk::PrintScreen, true}, {"RIGHT", vk::Right, true},
    {"SCROLLLOCK", vk::ScrollLock, false},  {"SELECT", vk::Select, false},
    {"TAB", vk::Tab, false},            {"UP", vk::Up, true},
}};

std::string Upper(std::string_view s) {
    std::string u(s);
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}

const KeyName* FindKeyName(std::string_view name) {
    const std::string u = Upper(name);
    for (const KeyName& k : kKeyNames)
        if (u == k.name) return &k;
    return nullptr;
}

// The function keys F1 to F16.
int FunctionKey(std::string_view name) {
    const std::string u = Upper(name);
    // A lone "F" is no function key, so "{F}" goes on to be typed as the letter.
    if (u.size() < 2 || u.size() > 3 || u[0] != 'F') return -1;
    int n = 0;
    for (std::size_t i = 1; i < u.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(u[i]))) return -1;
        n = n * 10 + (u[i] - '0');
    }
    // Rejects leading zeros, as in "F05", and numbers past 16; "F12" gives vk::F1 + 11.
    if (u[1] == '0' || n < 1 || n > 16) return -1;
    return vk::F1 + n - 1;
}

// UTF-16 code units of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::u16string ToUtf16(std::string_view s) {
    std::u16string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t cp = 0;
        bool ok = len > 0 && i + len <= s.size();
        if (ok) {
            // Keeps the payload bits of the first byte; each later byte adds six more. 0xC3 0xA9
            // gives 3 * 64 + 41 = 233, that is 0xE9.
            cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
            for (std::size_t k = 1; k < len; ++k) {
                const auto c = static_cast<unsigned char>(s[i + k]);
                if ((c >> 6) != 2) {
                    ok = false;
                    break;
                }
                cp = (cp << 6) | (c & 0x3F);
            }
        }
        if (!ok) {
            out.push_back(b);
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            // Splits the code point into a surrogate pair: U+1F600 leaves 0xF600, which gives
            // 0xD83D and 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += len;
    }
    return out;
}

// Single use, as Run moves the events out. The layout is held by reference and must outlive the
// parser.
class KeyStringParser {
  public:
    KeyStringParser(std::u16string text, const KeyboardLayout& layout)
        : text_(std::move(text)), layout_(layout) {}

    std::vector<KeyEvent> Run() {
        while (pos_ < text_.size()) Token();
        return std::move(events_);
    }

  private:
    void Token() {
        // pos_ is already past the token's first unit when a handler runs, which is why Group and
        // Brace take pos_ - 1 as their opening.
        const char16_t c = text_[pos_++];
        switch (c) {
            case u'+': Modifier(vk::Shift, 1); break;
            case u'^': Modifier(vk::Control, 2); break;
            case u'%': Modifier(vk::Alt, 4); break;
            case u'(': Group(); break;
            case u'{': Brace(); break;
            default: PlainCharacter(c); break;
        }
    }

    // Nests through Token: "^+a" gives Control down, Shift down, the A key, Shift up, Control up.
    // Token reads exactly one token, so "+ab" shifts the a only.
    void Modifier(int code, unsigned bit) {
        if (pos_ >= text_.size()) return;  // nothing for it to apply to
        ModifierEvent(code, false);
        held_ |= bit;
        Token();
        ModifierEvent(code, true);
        held_ &= ~bit;
    }

    // Types the units up to the first ')' literally, so '+' and '{' lose their meaning here, while
    // '~' is still Return. A group is one token, so in "+(ab)" Shift stays down for both letters.
    // Without a ')' just the '(' is dropped and the rest is read as usual.
    void Group() {
        const std::size_t open = pos_ - 1;
        const std::size_t close = text_.find(u')', open);
        if (close == std::u16string::npos || close == open + 1) return;
        for (std::size_t i = open + 1; i < close; ++i) PlainCharacter(text_[i]);
        pos_ = close + 1;
    }

    void Brace() {
        const std::size_t open = pos_ - 1;
        // The search skips the first unit after the opening brace, so "{}}" types a closing brace
        // and the content is never empty.
        const std::size_t close = open + 2 <= text_.size() ? text_.find(u'}', open + 2) : std::u16string::npos;
        if (close == std::u16string::npos) return;
        const std::u16string content = text_.substr(open + 1, close - open - 1);
        pos_ = close + 1;

        std::vector<std::string> parts(1);
        for (char16_t ch : content) {
            if (ch == u' ') {
                parts.emplace_back();
            } else {
                // Names and counts are ASCII; the placeholder keeps a wider unit from being cut
                // down to a byte that could match one.
                parts.back().push_back(ch < 128 ? static_cast<char>(ch) : '\x7f');
            }
        }
        int count = 1;
        if (parts.size() >= 2) {
            const double n = std::nearbyint(LeadingNumber(parts[1]));
            // Limited to 1 to 1000000 before the cast, as converting a double beyond the range of
            // int is undefined; "{a 0}" still types one a.
            count = n < 1 ? 1 : n > 1e6 ? 1000000 : static_cast<int>(n);
        }

        int key = 0;
        bool extended = false;
        bool shift = false;
        bool ctrlAlt = false;
        char16_t character = 0;
        // Names come first, then function keys, then the first unit as a character. On the US
        // layout "{+ 5}" types five plus signs, and "{~}" a tilde where a bare '~' is Return.
        if (const KeyName* name = FindKeyName(parts[0])) {
            key = name->code;
            extended = name->extended;
        } else if (int f = FunctionKey(parts[0]); f >= 0) {
            key = f;
        } else {
            character = content.empty() ? u' ' : content[0];
            const unsigned char ansi = character < 256 ? static_cast<unsigned char>(character) : '?';
            const int scan = layout_.KeyScan(ansi) & 0xFFFF;
            shift = ((scan >> 8) & 1) != 0;
            ctrlAlt = ((scan >> 8) & 6) != 0;
            key = scan & 0xFF;
        }
        for (int i = 0; i < count; ++i) Keystroke(key, shift, extended, ctrlAlt, character);
    }

    void PlainCharacter(char16_t c) {
        // KeyScan takes a single byte, so wider units go out as Unicode; each half of a surrogate
        // pair gets its own press and release.
        if (c >= 256) {
            UnicodePair(c);
            return;
        }
        const int code = c == u'~' ? vk::Return : layout_.KeyScan(static_cast<unsigned char>(c));
        if (code == -1) {
            UnicodePair(c);
            return;
        }
        bool shift = ((code >> 8) & 1) != 0;
        const bool letter = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
        // Caps Lock inverts letters, so Shift is flipped to keep the wanted case: with it on, 'a'
        // is typed with Shift and 'A' without.
        if (letter && layout_.CapsLockOn()) shift = !shift;
        const bool ctrlAlt = ((code >> 8) & 6) != 0;
        Keystroke(code & 0xFF, shift, false, ctrlAlt, c == u'~' ? u'\r' : c);
    }

    void Keystroke(int key, bool shift, bool extended, bool ctrlAlt, char16_t character) {
        // Shift is added only when no '+' holds it; otherwise the release below would end the
        // outer Shift too early, as for the B in "+(AB)".
        const bool ownShift = shift && (held_ & 1) == 0;
        if (ownShift) ModifierEvent(vk::Shift, false);
        if (ctrlAlt) {
            ModifierEvent(vk::Control, false);
            ModifierEvent(vk::Alt, false);
        }
        events_.push_back({key, 0, extended ? kKeyExtended : 0u, character});
        events_.push_back({key, layout_.ScanCode(key), kKeyUp, 0});
        if (ctrlAlt) {
            ModifierEvent(vk::Control, true);
            ModifierEvent(vk::Alt, true);
        }
        if (ownShift) ModifierEvent(vk::Shift, true);
    }

    void ModifierEvent(int code, bool up) { events_.push_back({code, 0, up ? kKeyUp : 0u, 0}); }

    void UnicodePair(char16_t unit) {
        events_.push_back({0, unit, kKeyUnicode, unit});
        events_.push_back({0, unit, kKeyUnicode | kKeyUp, 0});
    }

    std::u16string text_;
    const KeyboardLayout& layout_;
    std::size_t pos_ = 0;
    unsigned held_ = 0;
    std::vector<KeyEvent> events_;
};

}  // namespace

// -1 tells that the name is neither in the table nor one of F1 to F16.
int KeyNameCode(std::string_view name) {
    if (const KeyName* k = FindKeyName(name)) return k->code;
    return FunctionKey(name);
}

bool IsExtendedKeyName(std::string_view name) {
    const KeyName* k = FindKeyName(name);
    return k && k->extended;
}

std::vector<KeyEvent> ParseKeyString(std::string_view keys, const KeyboardLayout& layout) {
    return KeyStringParser(ToUtf16(keys), layout).Run();
}

// Returns the key code in the low byte, with 0x100 added for Shift and 0x200 for Ctrl, or -1 when
// no key gives the character: 'a' is 0x41 and 'A' is 0x141.
int UsKeyboardLayout::KeyScan(unsigned char c) const {
    constexpr int kShift = 0x100;
    if (c >= 'a' && c <= 'z') return 'A' + (c - 'a');
    if (c >= 'A' && c <= 'Z') return kShift | c;
    if (c >= '0' && c <= '9') return c;
    // The shifted digits and the punctuation keys of the US layout.
    static constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";
    // The place in the string is the digit: '@' is at 2 and gives 0x132.
    if (auto at = kShiftedDigits.find(static_cast<char>(c)); at != std::string_view::npos)
        return kShift | ('0' + static_cast<int>(at));
    struct Punct {
        char plain;
        char shifted;
        int code;
    };
    static constexpr std::array<Punct, 11> kPunct{{{'-', '_', 0xBD},
                                                   {'=', '+', 0xBB},
                                                   {'[', '{', 0xDB},
                                                   {']', '}', 0xDD},
                                                   {'\\', '|', 0xDC},
                                                   {';', ':', 0xBA},
                                                   {'\'', '"', 0xDE},
                                                   {',', '<', 0xBC},
                                                   {'.', '>', 0xBE},
                                                   {'/', '?', 0xBF},
                                                   {'`', '~', 0xC0}}};
    for (const Punct& p : kPunct) {
        if (c == static_cast<unsigned char>(p.plain)) return p.code;
        if (c == static_cast<unsigned char>(p.shifted)) return kShift | p.code;
    }
    // Has to come before the control-character rule, whose range also covers 8, 9, 10 and 13: Tab
    // would otherwise become Ctrl with I.
    switch (c) {
        case ' ': return vk::Space;
        case '\b': return vk::Back;
        case '\t': return vk::Tab;
        case '\r': return vk::Return;
        case '\n': return 0x200 | vk::Return;
        case 27: return vk::Escape;
        default: break;
    }
    // Control characters are Ctrl with a letter.
    if (c >= 1 && c <= 26) return 0x200 | ('A' + c - 1);
    return -1;
}

int UsKeyboardLayout::ScanCode(int keyCode) const {
    static constexpr std::string_view kLetters = "\x1e\x30\x2e\x20\x12\x21\x22\x23\x17\x24\x25\x26\x32"
                                                 "\x31\x18\x19\x10\x13\x1f\x14\x16\x2f\x11\x2d\x15\x2c";
    // Indexed by the distance from 'A', so the bytes have to stay in key-code order.
    if (keyCode >= 'A' && keyCode <= 'Z') return static_cast<unsigned char>(kLetters[keyCode - 'A']);
    // '1' to '9' give 2 to 10; '0' has 11 in the switch, as that key lies to the right of 9.
    if (keyCode >= '1' && keyCode <= '9') return keyCode - '1' + 2;
    // F1 to F10 have consecutive scan codes; F11 and F12 lie apart and are in the switch, and F13
    // to F16 start again at 0x64.
    if (keyCode >= vk::F1 && keyCode < vk::F1 + 10) return 0x3B + keyCode - vk::F1;
    if (keyCode >= vk::F1 + 12 && keyCode <= vk::F16) return 0x64 + keyCode - vk::F1 - 12;
    switch (keyCode) {
        case '0': return 0x0B;
        case vk::Back: return 0x0E;
        case vk::Tab: return 0x0F;
        case vk::Return: return 0x1C;
        case vk::Shift: return 0x2A;
        case vk::Control: return 0x1D;
        case vk::Alt: return 0x38;
        case vk::Pause: return 0x45;
        case vk::CapsLock: return 0x3A;
        case vk::Escape: return 0x01;
        case vk::Space: return 0x39;
        case vk::PageUp: return 0x49;
        case vk::PageDown: return 0x51;
        case vk::End: return 0x4F;
        case vk::Home: return 0x47;
        case vk::Left: return 0x4B;
        case vk::Up: return 0x48;
        case vk::Right: return 0x4D;
        case vk::Down: return 0x50;
        case vk::PrintScreen: return 0x54;
        case vk::Insert: return 0x52;
        case vk::Delete: return 0x53;
        case vk::F1 + 10: return 0x57;
        case vk::F1 + 11: return 0x58;
        case vk::NumLock: return 0x45;
        case vk::ScrollLock: return 0x46;
        case 0xBD: return 0x0C;
        case 0xBB: return 0x0D;
        case 0xDB: return 0x1A;
        case 0xDD: return 0x1B;
        case 0xDC: return 0x2B;
        case 0xBA: return 0x27;
        case 0xDE: return 0x28;
        case 0xBC: return 0x33;
        case 0xBE: return 0x34;
        case 0xBF: return 0x35;
        case 0xC0: return 0x29;
        default: return 0;
    }
}

}  // namespace korva
