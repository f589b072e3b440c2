// Feeds arbitrary bytes to the checker as the text of a control file. The console's input is
// closed and its output discarded; the message file text is built but not stored.
//
// Most mutations of a control word stop the checker at its counting pass, so inputs whose
// first byte is odd have every unknown control word replaced by a known one (picked by the
// line's first byte); the rest of the input then reaches the record and element checks.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "Checker.h"
#include "Console.h"
#include "KeywordTable.h"

namespace {

std::string WithKnownControlWords(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 16);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (vetra::KeywordLookup(line.substr(0, 10)) == 0) {
            const auto pick = static_cast<unsigned char>(line.empty() ? 0 : line[0]);
            std::string keyword(vetra::KeywordText(1 + pick % vetra::kKeywordCount));
            line = keyword + (line.size() > 10 ? line.substr(10) : std::string());
        }
        out += line;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in;
    std::ostringstream out;
    vetra::Console console(in, out);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string repaired;
    if (!text.empty() && (static_cast<unsigned char>(text[0]) & 1u) != 0) {
        repaired = WithKnownControlWords(text);
        text = repaired;
    }
    vetra::CheckControlText(text, console, [](std::string_view) { return true; });
    return 0;
}
