/*
 * Composes the identifying lines of a graph page in two steps. LinesOf chooses by graph number
 * which kinds of line the page carries and where they stand; ComposeHeaderLines then turns each
 * kind into text from the header lines and the summary values. A missing word is noted in a flag
 * shared by the helpers, and the whole page's lines are dropped at the end.
 */
#include "graphs/HeaderLines.h"

#include "graphs/ResultText.h"
#include "text/RecordText.h"

namespace korva::graphs {

namespace {

// The identity kinds differ only in where the watershed text comes from. The auxiliary kinds also
// differ in spacing and punctuation, so merging them would change the drawn text.
enum class Line { IdentityA, IdentityB, IdentityC, Principal, PrincipalTop, Auxiliary, AuxiliaryCrest, AuxiliaryRating, AuxiliaryErosion };

struct Placed {
    double y;
    Line line;
};

struct PageLines {
    double x;
    std::vector<Placed> lines;
};

PageLines LinesOf(int graph) {
    const std::vector<Placed> threeLines = {{172, Line::Principal}, {181, Line::Auxiliary}, {190, Line::IdentityA}};
    const std::vector<Placed> embankment = {
        {172, Line::PrincipalTop}, {181, Line::AuxiliaryCrest}, {190, Line::IdentityA}};
    switch (graph) {
        case 1: case 9: case 15: return {30, {{177, Line::Principal}, {186, Line::IdentityA}}};
        case 2: return {30, {{172, Line::AuxiliaryErosion}, {181, Line::IdentityB}}};
        case 3: case 8: return {30, {{186, Line::IdentityC}}};
        case 4: case 5: case 6: case 11: case 16: case 17: case 18: return {30, threeLines};
        case 7: case 12: return {25, embankment};
        case 10: return {30, {{177, Line::AuxiliaryRating}, {186, Line::IdentityA}}};
        case 13: case 14: return {30, {{181, Line::IdentityA}}};
        // An unknown graph number gives an empty list of lines, not a failure.
        default: return {30, {}};
    }
}

}  // namespace

std::optional<std::vector<HeaderText>> ComposeHeaderLines(int graph, const HeaderTexts& header,
                                                          const std::string& auxCrest,
                                                          const std::string& auxBottomWidth,
                                                          const std::string& fileName) {
    bool failed = false;
    // Both numbers count from 1: word(3, 3) is the third word of header[2]. A missing word stands
    // as empty text until the flag is tested.
    auto word = [&](int entry, int n) {
        auto w = GetWord(header[static_cast<std::size_t>(entry - 1)], n);
        if (!w) failed = true;
        return w.value_or("");
    };
    auto identity = [&](const std::string& ws) {
        return "WS = " + ws + ",   STR = " + word(2, 2) + ",   FILE = " + fileName;
    };
    auto text = [&](Line line) -> std::string {
        switch (line) {
            // The watershed is cut by columns here, so a blank field leaves it empty without
            // failing the page; IdentityC takes a word and does fail.
            case Line::IdentityA: return identity(Trim(Columns(header[0], 2, 8)));
            case Line::IdentityB: return identity(Trim(Columns(header[1], 1, 8)));
            case Line::IdentityC: return identity(word(2, 1));
            case Line::Principal: return "PRIN. SPILLWAY:   Crest = " + word(3, 3);
            case Line::PrincipalTop:
                return "PRIN. SPILLWAY:   Crest = " + word(3, 3) + ", " + "TOP of DAM = " + word(4, 2);
            case Line::Auxiliary: return "AUX. SPILLWAY:    Crest = " + auxCrest + ",   BW = " + auxBottomWidth;
            case Line::AuxiliaryCrest: return "AUX. SPILLWAY:    Crest = " + auxCrest;
            case Line::AuxiliaryRating: return "AUX. SPILLWAY:   Crest = " + auxCrest + ",   BW = " + auxBottomWidth;
            case Line::AuxiliaryErosion: return "AUX. SPILLWAY:,   Crest = " + auxCrest + ",   BW = " + auxBottomWidth;
        }
        return {};
    };
    const PageLines page = LinesOf(graph);
    std::vector<HeaderText> out;
    for (const Placed& p : page.lines) out.push_back({text(p.line), page.x, p.y});
    // Tested after the loop because composing the texts sets the flag. Only the lines this page
    // carries count: a blank third header line fails graph 1 but not graph 13, which never reads
    // it.
    if (failed) return std::nullopt;
    return out;
}

}  // namespace korva::graphs
