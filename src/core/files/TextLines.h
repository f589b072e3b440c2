// The lines of a text file as the program's file readers take them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korva {

// The lines of a text: split at LF, a CR before the LF dropped; a last line without a line end
// counts, a line end at the very end adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);

}  // namespace korva
