// Colour-list files: 21 lines ended by CR LF, one for each entry from 0 to 20, each line
// " RRR GGG BBB": red, green and blue, each as a blank and three digits with leading zeros.
// The reader takes the four-column fields 1-4, 5-8 and 9-12 with their blanks stripped.
#pragma once

#include <string>
#include <string_view>

#include "services/ColorList.h"

namespace korva {

// The default colour-list file of the install folder.
inline constexpr const char* kDefaultColorListFile = "Colors.TXT";

std::string ColorListFileText(const ColorTable& table);

// What a colour-list file gave: the list after its lines were read over the current one, and
// the line at fault, when there was one.
struct ColorListReading {
    ColorTable table{};
    std::string error;  // empty when every line read held its three numbers
};

// Reads a colour-list file over `current` line by line: its k-th line (k from 0, at most 21
// lines; later lines are ignored) gives entry k, and the entries after the file's last line keep
// their colours, so a file of 5 lines changes entries 0 to 4. A line that does not hold three
// whole numbers from 0 to 255 ends the reading: the lines before it have changed their entries,
// it and the lines after it change none, and `error` tells that line.
ColorListReading ParseColorListFile(std::string_view text, const ColorTable& current);

}  // namespace korva
