// Colour-list files: 21 lines ended by CR LF, one for each entry from 0 to 20, each line
// " RRR GGG BBB": red, green and blue, each as a blank and three digits with leading zeros.
// The reader takes the four-column fields 1-4, 5-8 and 9-12 with their blanks stripped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/ColorList.h"

namespace korva {

// The default colour-list file of the install folder.
inline constexpr const char* kDefaultColorListFile = "Colors.TXT";

std::string ColorListFileText(const ColorTable& table);

// Reads a colour-list file over `current`: its k-th line (k from 0, at most 21 lines; later
// lines are ignored) gives entry k, and the entries after the file's last line keep their
// colours, so a file of 5 lines changes entries 0 to 4. Every line read must hold three whole
// numbers from 0 to 255; otherwise nothing is returned (no entry changes) and `error` tells the
// first line at fault.
std::optional<ColorTable> ParseColorListFile(std::string_view text, const ColorTable& current,
                                             std::string* error = nullptr);

}  // namespace korva
