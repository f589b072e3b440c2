/*
 * Prints and flushes each console line, and discards input read while waiting.
 */
#include "Console.h"

#include <string>

namespace vetra {

void Console::Line(std::string_view text) {
    out_ << text << '\n';
    out_.flush();
}

void Console::WaitForEnter() {
    std::string ignored;
    std::getline(in_, ignored);
}

}  // namespace vetra
