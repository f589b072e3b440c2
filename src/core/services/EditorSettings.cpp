/*
 * Moves the viewer's font and colours between EditorSettings and the settings store. Load starts
 * from the defaults of the struct and replaces a value only when the stored text passes its check,
 * so one bad key does not affect the others. The save methods write the same keys, the font and
 * each colour apart, so that one can change without the others.
 */
#include "services/EditorSettings.h"

#include <cctype>
#include <string>

#include "platform/SettingsStore.h"
#include "text/NumberText.h"

namespace korva {

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool ReadFlag(const SettingsStore& s, const char* key, bool fallback) {
    const std::string v = Lower(s.Get(kEditorSection, key, fallback ? "True" : "False"));
    // The case is folded by now, so "TRUE" and "-1" both count as set; a text in neither list
    // gives the fallback.
    if (v == "true" || v == "-1" || v == "1") return true;
    if (v == "false" || v == "0") return false;
    return fallback;
}

int ReadColor(const SettingsStore& s, const char* key, int fallback) {
    const std::string v = s.Get(kEditorSection, key, std::to_string(fallback));
    // 0xFFFFFF is 16777215, eight digits; the length limit keeps the sum at 99999999 or less,
    // which fits a 32-bit long.
    if (v.empty() || v.size() > 8) return fallback;
    long value = 0;
    for (char c : v) {
        // A minus sign fails here too, so a negative number gives the fallback.
        if (!std::isdigit(static_cast<unsigned char>(c))) return fallback;
        value = value * 10 + (c - '0');
    }
    return value > 0xFFFFFF ? fallback : static_cast<int>(value);
}

}  // namespace

EditorSettings EditorSettings::Load(const SettingsStore& s) {
    EditorSettings e;
    e.font.bold = ReadFlag(s, "FontBold", false);
    e.font.italic = ReadFlag(s, "FontItalic", false);
    const std::string name = s.Get(kEditorSection, "FontName", e.font.name);
    if (!name.empty()) e.font.name = name;
    double size = 0;
    if (TryParseDouble(s.Get(kEditorSection, "FontSize", "10"), size) && size >= 1 && size <= 1638)
        e.font.size = size;
    e.textColor = ReadColor(s, "SelColor", e.textColor);
    e.backColor = ReadColor(s, "BackColor", e.backColor);
    return e;
}

void EditorSettings::SaveFont(SettingsStore& s, const TextFont& font) {
    s.Set(kEditorSection, "FontBold", font.bold ? "True" : "False");
    s.Set(kEditorSection, "FontItalic", font.italic ? "True" : "False");
    s.Set(kEditorSection, "FontName", font.name);
    s.Set(kEditorSection, "FontSize", DecimalText(font.size, 6));
}

void EditorSettings::SaveTextColor(SettingsStore& s, int color) {
    s.Set(kEditorSection, "SelColor", std::to_string(color));
}

void EditorSettings::SaveBackColor(SettingsStore& s, int color) {
    s.Set(kEditorSection, "BackColor", std::to_string(color));
}

}  // namespace korva
