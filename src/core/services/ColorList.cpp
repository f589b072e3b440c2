/*
 * Holds the palette and mirrors it in the settings store as decimal texts. Loading starts from the
 * defaults and overlays each valid saved colour, while picking and restoring write back at once.
 * The custom colours are a separate copy, refreshed on construction, load and restore but not on a
 * single pick.
 */
#include "services/ColorList.h"

#include <cctype>
#include <string>

#include "platform/SettingsStore.h"

namespace korva {

namespace {

// A saved colour: a whole decimal number from 0 to 16777215, nothing else.
bool ParseColor(const std::string& text, int& color) {
    // Eight digits are enough for 16777215 and keep the sum below within a 32-bit long. On failure
    // `color` is left untouched.
    if (text.empty() || text.size() > 8) return false;
    long value = 0;
    for (char c : text) {
        // The cast matters because isdigit is undefined for negative char values.
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    if (value > 0xFFFFFF) return false;
    color = static_cast<int>(value);
    return true;
}

}  // namespace

ColorList::ColorList() : table_(StartUpDefaults()) { RebuildCustomColors(); }

ColorTable ColorList::StartUpDefaults() {
    return {RgbColor(253, 246, 200), RgbColor(0, 0, 0),       RgbColor(255, 0, 0),     RgbColor(0, 0, 0),
            RgbColor(0, 0, 255),     RgbColor(255, 0, 0),     RgbColor(0, 0, 255),     RgbColor(50, 50, 50),
            RgbColor(105, 89, 205),  RgbColor(0, 206, 209),   RgbColor(85, 107, 47),   RgbColor(188, 143, 143),
            RgbColor(205, 92, 92),   RgbColor(160, 82, 45),   RgbColor(205, 133, 63),  RgbColor(176, 48, 96),
            RgbColor(186, 85, 211),  RgbColor(153, 50, 204),  RgbColor(216, 191, 216), RgbColor(139, 121, 94),
            RgbColor(205, 201, 165)};
}

ColorTable ColorList::RestoredDefaults() {
    ColorTable t = StartUpDefaults();
    // Saved by RestoreDefaults as "994286" (238 + 256 * 43 + 65536 * 15), so the next LoadColors
    // brings this barrier back instead of the start-up one.
    t[kColorBarrier] = RgbColor(238, 43, 15);
    return t;
}

int ColorList::Color(int entry) const {
    if (entry < 0 || entry >= kColorEntries) return 0;
    return table_[static_cast<std::size_t>(entry)];
}

void ColorList::LoadColors(const SettingsStore& settings) {
    table_ = StartUpDefaults();
    for (int i = 0; i < kColorEntries; ++i) {
        // The default goes in as the fallback text, so a missing key parses back to the same
        // colour.
        int& entry = table_[static_cast<std::size_t>(i)];
        int saved = 0;
        if (ParseColor(settings.Get(kColorListSection, std::to_string(i), std::to_string(entry)), saved))
            entry = saved;
    }
    RebuildCustomColors();
}

// An entry outside 0 to 20 is ignored and nothing is saved. The colour itself is not checked here,
// but LoadColors drops a saved one outside 0 to 16777215.
void ColorList::SetPicked(int entry, int color, SettingsStore& settings) {
    if (entry < 0 || entry >= kColorEntries) return;
    table_[static_cast<std::size_t>(entry)] = color;
    settings.Set(kColorListSection, std::to_string(entry), std::to_string(color));
}

void ColorList::RestoreDefaults(SettingsStore& settings) {
    table_ = RestoredDefaults();
    RebuildCustomColors();
    for (int i = 0; i < kColorEntries; ++i)
        settings.Set(kColorListSection, std::to_string(i), std::to_string(table_[static_cast<std::size_t>(i)]));
}

// Copies the first 16 of the 21 entries; the loop relies on custom_ being no longer than table_.
void ColorList::RebuildCustomColors() {
    for (std::size_t i = 0; i < custom_.size(); ++i) custom_[i] = table_[i];
}

}  // namespace korva
