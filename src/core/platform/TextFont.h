// A font as the text viewer keeps it and the printer takes it.
#pragma once

#include <string>

namespace korva {

struct TextFont {
    std::string name = "Courier New";
    double size = 10;  // points
    bool bold = false;
    bool italic = false;

    bool operator==(const TextFont&) const = default;
};

}  // namespace korva
