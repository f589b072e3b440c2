#include "elements/RunType.h"

#include <algorithm>

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// Calls f with every line of a block that starts with `prefix`, as far as a reader takes the
// block (up to its first empty line). The block is searched for the prefix, not read line by
// line: the header is built over every element on every save.
template <class F>
void ForEachLineStartingWith(std::string_view block, std::string_view prefix, F&& f) {
    // Where a reader stops: the first empty line.
    std::size_t limit = block.size();
    if (block.substr(0, 1) == "\n" || block.substr(0, 2) == "\r\n") limit = 0;
    for (std::string_view empty : {std::string_view("\n\n"), std::string_view("\n\r\n")})
        limit = std::min(limit, block.find(empty));
    for (std::size_t at = block.find(prefix); at < limit; at = block.find(prefix, at + 1)) {
        if (at > 0 && block[at - 1] != '\n') continue;
        const std::size_t lf = block.find('\n', at);
        std::size_t end = lf == std::string_view::npos ? block.size() : lf;
        if (lf != std::string_view::npos && end > at && block[end - 1] == '\r') --end;
        f(block.substr(at, end - at));
    }
}

// True when any stored element block holds an auxiliary-spillway profile or surface record.
bool AnyProfileRecords(const Session& session) {
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!session.network.IsLive(slot)) continue;
        const std::string_view block = session.elements.ElementText[static_cast<std::size_t>(slot)];
        bool found = false;
        // "ASSURFACE" starts as "ASS" does too.
        ForEachLineStartingWith(block, "ASS", [&found](std::string_view line) {
            found = found || line.substr(0, 7) == "ASSPRFL" || line.substr(0, 9) == "ASSURFACE";
        });
        if (found) return true;
    }
    return false;
}

}  // namespace

void ComputeRunType(Session& session) {
    GlobalDataScreen& g = session.screens.Get<GlobalDataScreen>();
    std::string& letter = session.job.RunTypeLetter;
    std::string& digit = session.job.RunTypeDigit;
    const bool as = AnyProfileRecords(session);
    const int psgx = g.At("boxPSGX14").CheckValue();
    const int sdhgx = g.At("boxSDHGX14").CheckValue();

    if (g.Value("optBELMGX14")) {
        if (psgx == 1 && sdhgx == 0) {
            letter = "A";
            digit = "1";
        } else if (psgx == 1) {
            if (as) {
                letter = "C";
            } else if (letter != "C" && letter != "F") {
                letter = "B";
            }
            digit = "3";
        } else if (sdhgx == 1) {
            if (as) {
                letter = "C";
            } else if (letter != "C") {
                letter = "B";
            }
            digit = "2";
        }
    } else if (g.Value("optBELMQ47")) {
        letter = "H";
        digit = std::to_string(4 + (g.At("boxPS").CheckValue() != 0 ? 1 : 0) +
                               (g.At("boxSD").CheckValue() != 0 ? 2 : 0));
    } else if (g.Value("optSINGLE")) {
        if (as) {
            letter = "I";
        } else if (letter != "G") {
            letter = "I";
        }
        digit = "8";
    } else if (g.Value("optSPECIAL")) {
        letter = "L";
        digit = "9";
    }
    InitCheckerMessages(session.runs.catalogue);
}

void ComputeTotalDrainageArea(Session& session) {
    double total = 0;
    // Every element of the network counts, whether its icon is shown or inside a collapsed
    // branch.
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!session.network.IsLive(slot)) continue;
        const std::string_view block = session.elements.ElementText[static_cast<std::size_t>(slot)];
        ForEachLineStartingWith(block, "WSDATA", [&total](std::string_view line) {
            if (line.size() < 31 || Keyword(line) != "WSDATA") return;
            std::string a = Field(line, 31, 40);
            double value = a.empty() ? 0.0 : SafeToDouble(a);
            if (Field(line, 18, 19) == "AC") value /= 640.0;
            total += value;
        });
    }
    std::string text = total > 0 ? DecimalText(total, 15) : std::string();
    session.screens.Get<GlobalDataScreen>().txtDrainageArea = LeftJustify(text, 10);
}

void BuildHeaderRecord(Session& session) {
    GlobalDataScreen& g = session.screens.Get<GlobalDataScreen>();
    std::string header = "KORVA     01/01/2005";
    header += LeftJustify(g.Text("txtWatershedId"), 10);
    header += LeftJustify(g.Text("txtTitle"), 30);
    ComputeTotalDrainageArea(session);
    header += LeftJustify(g.txtDrainageArea, 10);
    ComputeRunType(session);
    header += session.job.RunTypeLetter;
    header += session.job.RunTypeDigit;
    session.elements.ElementText[0] = header;
}

}  // namespace korva
