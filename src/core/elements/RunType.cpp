#include "elements/RunType.h"

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// True when any stored element block holds an auxiliary-spillway profile or surface record.
bool AnyProfileRecords(const Session& session) {
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!session.network.IsLive(slot)) continue;
        LineCursor cursor(session.elements.ElementText[static_cast<std::size_t>(slot)]);
        for (std::string_view line = cursor.Pop(); !line.empty(); line = cursor.Pop()) {
            if (line.substr(0, 7) == "ASSPRFL" || line.substr(0, 9) == "ASSURFACE") return true;
        }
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
        LineCursor cursor(session.elements.ElementText[static_cast<std::size_t>(slot)]);
        for (std::string_view line = cursor.Pop(); !line.empty(); line = cursor.Pop()) {
            if (line.size() < 31 || line.substr(0, 6) != "WSDATA" || Keyword(line) != "WSDATA") continue;
            std::string a = Field(line, 31, 40);
            double value = a.empty() ? 0.0 : SafeToDouble(a);
            if (Field(line, 18, 19) == "AC") value /= 640.0;
            total += value;
        }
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
