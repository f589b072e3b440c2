#include "elements/RunType.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "text/NumberText.h"
#include "text/RecordLayouts.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// Calls f with every line of a block whose keyword starts with the letter `first`, `second` or
// `third` followed by `then`, as far as a reader takes the block (up to its first empty line).
// The readers take the keyword from columns 1-10 without its blanks; the keywords looked for
// after blanks here are seven characters long or more, so at most three blanks come before one,
// and a line whose first four columns are blank (a table row) holds none. The header is built over every
// element on every open and save: the line feeds are found sixteen characters at a time, and
// each line is looked at by its first characters only.
constexpr std::size_t kBlanksBeforeKeyword = 3;

template <class F>
void ForEachLineStartingWith(std::string_view block, char first, char second, char third, char then, F&& f) {
    const char* const data = block.data();
    const std::size_t size = block.size();
    // The line that starts at `at`: false when it is empty, which ends the block.
    auto visit = [&](std::size_t at) {
        char c = data[at];
        if (c == '\n' || (c == '\r' && at + 1 < size && data[at + 1] == '\n')) return false;
        std::size_t letter = at;
        if (c == ' ') {
            // A table row: its fourth column is a blank too.
            if (at + kBlanksBeforeKeyword >= size || data[at + kBlanksBeforeKeyword] == ' ') return true;
            while (c == ' ') c = data[++letter];
        }
        if ((c == first || c == second || c == third) && letter + 1 < size && data[letter + 1] == then) {
            const char* const begin = data + at;
            const char* const end = data + size;
            const char* stop = FindByte(begin, end, '\n');
            if (stop != end && stop > begin && stop[-1] == '\r') --stop;
            f(std::string_view(begin, static_cast<std::size_t>(stop - begin)));
        }
        return true;
    };
    std::size_t at = 0;
    bool lineStart = true;  // the block's first character starts a line
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    // The line feeds of sixteen characters.
    auto lineFeeds = [&](std::size_t from) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + from));
        return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, lf)));
    };
    // Thirty-two characters at a time, then sixteen.
    for (; at + 32 <= size; at += 32) {
        const std::uint32_t ends = lineFeeds(at) | (lineFeeds(at + 16) << 16);
        // The characters that follow a line feed (or the block's start).
        for (std::uint32_t starts = (ends << 1) | (lineStart ? 1u : 0u); starts != 0; starts &= starts - 1)
            if (!visit(at + static_cast<std::size_t>(std::countr_zero(starts)))) return;
        lineStart = (ends >> 31) != 0;
    }
    for (; at + 16 <= size; at += 16) {
        const std::uint32_t ends = lineFeeds(at);
        for (std::uint32_t starts = ((ends << 1) | (lineStart ? 1u : 0u)) & 0xFFFFu; starts != 0; starts &= starts - 1)
            if (!visit(at + static_cast<std::size_t>(std::countr_zero(starts)))) return;
        lineStart = (ends & 0x8000u) != 0;
    }
#endif
    for (; at < size; ++at) {
        if (lineStart && !visit(at)) return;
        lineStart = data[at] == '\n';
    }
}

// An auxiliary-spillway profile or surface record. The structure reader takes the older "ES"
// forms and a keyword after blanks alike, and a surface record it reads makes the run type "C"
// (the crest screen's direct entry): the run type a file is read with must already be that one,
// or reading one element would change how the others are read and written.
bool IsProfileRecord(std::string_view line) {
    if (line.substr(0, 7) == "ASSPRFL" || line.substr(0, 9) == "ASSURFACE") return true;
    const std::string_view keyword = WrittenKeyword(KeywordView(line));
    return keyword == "ASSPRFL" || keyword == "ASSURFACE";
}

// The drainage area of a WSDATA record in square miles (0 when it holds none).
double DrainageArea(std::string_view line) {
    if (line.size() < 31 || KeywordView(line) != "WSDATA") return 0;
    const std::string_view a = FieldView(line, 31, 40);
    double value = a.empty() ? 0.0 : SafeToDouble(a);
    if (FieldView(line, 18, 19) == "AC") value /= 640.0;
    return value;
}

// The total drainage area of the WSDATA records of every element of the network, whether its
// icon is shown or inside a collapsed branch; with `profile`, whether any block holds an
// auxiliary-spillway profile or surface record. One pass over the blocks finds both.
double TotalDrainageArea(const Session& session, bool* profile = nullptr) {
    double total = 0;
    bool found = false;
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!session.network.IsLive(slot)) continue;
        const std::string_view block = session.elements.ElementText[static_cast<std::size_t>(slot)];
        ForEachLineStartingWith(block, 'W', 'A', 'E', 'S', [&total, &found](std::string_view line) {
            // The area is that of the WSDATA records written from column 1.
            if (line[0] == 'W')
                total += DrainageArea(line);
            else
                found = found || IsProfileRecord(line);
        });
    }
    if (profile) *profile = found;
    return total;
}

// Whether any block holds an auxiliary-spillway profile or surface record, as TotalDrainageArea
// finds them. Every such record holds "SSPRFL" or "SSURFACE", which few blocks hold anywhere:
// only a block that does is looked through line by line, and the first record found ends the
// search.
bool AnyProfileRecord(const Session& session) {
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!session.network.IsLive(slot)) continue;
        const std::string_view block = session.elements.ElementText[static_cast<std::size_t>(slot)];
        bool letters = false;
        for (std::size_t at = block.find('S'); !letters && at != std::string_view::npos; at = block.find('S', at + 1)) {
            const std::string_view from = block.substr(at);
            letters = from.starts_with("SSPRFL") || from.starts_with("SSURFACE");
        }
        if (!letters) continue;
        bool found = false;
        ForEachLineStartingWith(block, 'A', 'E', 'E', 'S',
                                [&found](std::string_view line) { found = found || IsProfileRecord(line); });
        if (found) return true;
    }
    return false;
}

void SetTotalDrainageArea(Session& session, double total) {
    std::string text = total > 0 ? DecimalText(total, 15) : std::string();
    session.screens.Get<GlobalDataScreen>().txtDrainageArea = LeftJustify(text, 10);
}

// The run type from the design option, `hasProfile()` telling whether the network holds a
// profile or surface record: asked only where the option's run type depends on it, since it
// looks through every block.
template <class HasProfile>
void SetRunType(Session& session, HasProfile&& hasProfile) {
    GlobalDataScreen& g = session.screens.Get<GlobalDataScreen>();
    std::string& letter = session.job.RunTypeLetter;
    std::string& digit = session.job.RunTypeDigit;
    const int psgx = g.At("boxPSGX14").CheckValue();
    const int sdhgx = g.At("boxSDHGX14").CheckValue();

    if (g.Value("optBELMGX14")) {
        if (psgx == 1 && sdhgx == 0) {
            letter = "A";
            digit = "1";
        } else if (psgx == 1) {
            if (hasProfile()) {
                letter = "C";
            } else if (letter != "C" && letter != "F") {
                letter = "B";
            }
            digit = "3";
        } else if (sdhgx == 1) {
            if (hasProfile()) {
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
        if (hasProfile()) {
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

}  // namespace

void ComputeRunType(Session& session) {
    SetRunType(session, [&session] { return AnyProfileRecord(session); });
}

void ComputeTotalDrainageArea(Session& session) {
    SetTotalDrainageArea(session, TotalDrainageArea(session));
}

void BuildHeaderRecord(Session& session) {
    GlobalDataScreen& g = session.screens.Get<GlobalDataScreen>();
    std::string header = "KORVA     01/01/2005";
    header += LeftJustify(g.Text("txtWatershedId"), 10);
    header += LeftJustify(g.Text("txtTitle"), 30);
    bool profile = false;
    const double area = TotalDrainageArea(session, &profile);
    SetTotalDrainageArea(session, area);
    header += LeftJustify(g.txtDrainageArea, 10);
    SetRunType(session, [profile] { return profile; });
    header += session.job.RunTypeLetter;
    header += session.job.RunTypeDigit;
    session.elements.ElementText[0] = header;
}

}  // namespace korva
