/*
 * Turns a ColorTable into the text of a colour-list file and reads such text back, working on
 * strings only. Writer and reader share one layout of four columns a component, so AppendByte and
 * ReadComponent have to change together.
 */
#include "services/ColorListFile.h"

#include <algorithm>
#include <cctype>

#include "files/TextLines.h"

namespace korva {

namespace {

// Expects 0 to 999; the digits come from integer division, so 7 gives " 007" and 255 gives " 255".
void AppendByte(std::string& line, int value) {
    line += ' ';
    line += static_cast<char>('0' + value / 100);
    line += static_cast<char>('0' + value / 10 % 10);
    line += static_cast<char>('0' + value % 10);
}

// One field of a line: its four columns, blanks stripped, a whole number from 0 to 255.
bool ReadComponent(const std::string& line, std::size_t from, int& value) {
    // substr throws when it starts past the end, so a line that is too short yields an empty
    // field, which the size test rejects.
    std::string_view field = from < line.size() ? std::string_view(line).substr(from, 4) : std::string_view();
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    // With at most three digits the sum below cannot pass 999.
    if (field.empty() || field.size() > 3) return false;
    value = 0;
    for (char c : field) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return value <= 255;
}

}  // namespace

std::string ColorListFileText(const ColorTable& table) {
    std::string text;
    for (int color : table) {
        std::string line;
        AppendByte(line, RedOf(color));
        AppendByte(line, GreenOf(color));
        AppendByte(line, BlueOf(color));
        text += line + "\r\n";
    }
    return text;
}

ColorListReading ParseColorListFile(std::string_view text, const ColorTable& current) {
    const std::vector<std::string> lines = SplitLines(text);
    const std::size_t count = std::min(lines.size(), static_cast<std::size_t>(kColorEntries));
    ColorListReading read{current, {}};
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& line = lines[i];
        int red = 0;
        int green = 0;
        int blue = 0;
        if (!ReadComponent(line, 0, red) || !ReadComponent(line, 4, green) || !ReadComponent(line, 8, blue)) {
            read.error = "Line " + std::to_string(i + 1) + " does not hold three numbers from 0 to 255.";
            break;
        }
        // Stored only once all three numbers are read, so a faulty line leaves its entry as it was
        // in `current`.
        read.table[i] = RgbColor(red, green, blue);
    }
    return read;
}

}  // namespace korva
