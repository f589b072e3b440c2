// The writer and reader of each element kind, in one table.
#pragma once

#include <string>

namespace korva {

class Session;

using ElementWriter = void (*)(Session& session, int slot);
using ElementReader = void (*)(Session& session, const std::string& text);

struct ElementKindHandlers {
    ElementWriter writer = nullptr;
    ElementReader reader = nullptr;
    const char* firstScreen = "";
};

// Handlers of kind 1-4; an empty entry for any other kind or a kind without them.
const ElementKindHandlers& HandlersOf(int kind);

}  // namespace korva
