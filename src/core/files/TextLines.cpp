/*
 * Splits a text into owned strings by popping one cursor until it reaches the end.
 */
#include "files/TextLines.h"

#include "text/RecordText.h"

namespace korva {

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    LineCursor cursor(text);
    while (!cursor.AtEnd())
        lines.emplace_back(cursor.Pop());
    return lines;
}

}  // namespace korva
