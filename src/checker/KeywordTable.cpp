#include "KeywordTable.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace vetra {
namespace {

constexpr std::array<std::string_view, kKeywordCount> kWords = {
    "SSEA",      "STRUCTURE",  "WSDATA",    "PDIRECT",   "POOLDATA",  "PSDATA",    "PSINLET",
    "ASCOORD",   "ASMATERIAL", "ASDATA",    "ASCREST",   "ASSPRFL",   "ASSURFACE", "ASINLET",
    "ASINSURF",  "ASEXIT",     "ASEXSURF",  "BTMWIDTH",  "GO,DESIGN", "STORM",     "RAINTABLE",
    "GO,RAINS",  "GO,STORM",   "HYD",       "GO,HYD",    "GO,TDD",    "CLPROFILE", "GO,EMB",
    "ENDJOB",    "ENDRUN",     "BASEFLOW",  "COMMENT",   "*",         "ENDTABLE",  "9ENDTBL",
    "OFFWSPVRT", "QDIRECT",    "@@@@@@@@@", "WSPVRT",    "SAVMOV",    "ADDHYD",    "GO,ADDHYD",
    "GO,DRAW",   "TITLE",      "7READHD",   "",          "AREACRCT",  "XSECTN",    "GO,REACH",
    "2XSECTN",   "ASFILE",     "ASRATING",  "KIRPICH",   "P100,PMP",  "PSHOOD",    "Q,IA+I",
    "Q,ZEP",     "TC-15.3",    "TRAPW",     "OFFTRAPW",  "CLASS",     "DIMHYD",    "NEWHYD",
    "OLDHYD",    "STEPSTP",    "ACCURACY",  "DDTESTS",   "PSCOEFFS",  "PSFULL",    "BWDATA",
    "ASINC",     "NEWCDEPTH",  "OLDCDEPTH", "WSPACCURC", "DRAWDLIST", "GRAPHICS",  "NOGRAPHIC",
    "HDEVLST",   "HOODETL",    "NOHOODET",  "NPOINTS",   "OEOVB",     "PROFILES",  "SHUTOFF",
    "TESTLIST",  "CROWN",      "STABERM",   "TEMPLATE",  "MINDEPTH",  "MINDISCH",  "OLDQ47",
    "OLDGX14",   "TDD/NOIN",   "IPT",       "ipt",       "ADDMOV",    "8",         "PRUXO",
    "KORVA",     "DUNRA",      "HOLVET",    "MODIFIED",
};

// The words padded to their 10 columns, built once.
const std::array<std::string, kKeywordCount + 1>& PaddedWords() {
    static const std::array<std::string, kKeywordCount + 1> padded = [] {
        std::array<std::string, kKeywordCount + 1> out;
        out[0] = std::string(10, ' ');
        for (int i = 0; i < kKeywordCount; ++i) {
            out[i + 1] = std::string(kWords[i]);
            out[i + 1].resize(10, ' ');
        }
        return out;
    }();
    return padded;
}

// The table's indices by the word's first character, in table order: a record's word is
// compared with the few words that start as it does, not with every word.
const std::array<std::vector<int>, 256>& WordsByFirstCharacter() {
    static const std::array<std::vector<int>, 256> buckets = [] {
        std::array<std::vector<int>, 256> out;
        const auto& padded = PaddedWords();
        for (int i = 1; i <= kKeywordCount; ++i)
            out[static_cast<unsigned char>(padded[static_cast<std::size_t>(i)][0])].push_back(i);
        return out;
    }();
    return buckets;
}

}  // namespace

std::string_view KeywordText(int index) {
    const auto& padded = PaddedWords();
    if (index < 1 || index > kKeywordCount) return padded[0];
    return padded[index];
}

int KeywordLookup(std::string_view columns1To10) {
    char key[10];
    const std::size_t n = std::min<std::size_t>(columns1To10.size(), 10);
    columns1To10.copy(key, n);
    std::fill(key + n, key + 10, ' ');
    const auto& padded = PaddedWords();
    for (int i : WordsByFirstCharacter()[static_cast<unsigned char>(key[0])])
        if (std::memcmp(padded[static_cast<std::size_t>(i)].data(), key, 10) == 0) return i;
    return 0;
}

}  // namespace vetra
