// The text viewer's font and colours, kept in the settings section "Editor" and applied to
// every file the viewer shows.
#pragma once

#include "platform/TextFont.h"

namespace korva {

class SettingsStore;

inline constexpr const char* kEditorSection = "Editor";

struct EditorSettings {
    TextFont font;              // "FontName", "FontSize", "FontBold", "FontItalic"
    int textColor = 0;          // "SelColor": black
    int backColor = 0xFFFFFF;   // "BackColor": white

    // The stored values; a key that is absent or does not hold a value of its kind keeps the
    // default: Courier New 10 pt, regular, black on white.
    static EditorSettings Load(const SettingsStore& settings);
    // Font: "FontBold" and "FontItalic" as "True" or "False", "FontName", "FontSize" as a
    // decimal text.
    static void SaveFont(SettingsStore& settings, const TextFont& font);
    static void SaveTextColor(SettingsStore& settings, int color);
    static void SaveBackColor(SettingsStore& settings, int color);
};

}  // namespace korva
