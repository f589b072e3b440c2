/*
 * Translates between control words and their keyword indices in both directions. The word list is
 * padded to ten columns once, and a second table built from it groups the words by first character
 * for searching. KeywordText reads the padded list directly, while KeywordLookup packs the given
 * columns into a key and searches one group. Both tables are built on first use and never change
 * afterwards.
 */
#include "KeywordTable.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vetra {
namespace {

// The word at position i has index i + 1, and the Kw constants must agree with that. Inserting or
// removing a word shifts every later index.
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
    // The views that KeywordText returns point into these strings, so the array has to last for
    // the whole run.
    static const std::array<std::string, kKeywordCount + 1> padded = [] {
        std::array<std::string, kKeywordCount + 1> out;
        out[0] = std::string(10, ' ');
        for (int i = 0; i < kKeywordCount; ++i) {
            out[i + 1] = std::string(kWords[i]);
            // Every word in the list is shorter than 10 characters, so this only pads; a word
            // longer than 10 would be cut.
            out[i + 1].resize(10, ' ');
        }
        return out;
    }();
    return padded;
}

// The first ten columns of a word or a record as two numbers, compared at once.
struct Key {
    std::uint64_t head;
    std::uint16_t tail;
    bool operator==(const Key&) const = default;
};

// Reads exactly 10 bytes, so the caller must supply that many. The numbers depend on the machine's
// byte order, which does no harm because both sides of a comparison are made here.
Key KeyOf(const char* columns) {
    Key key;
    std::memcpy(&key.head, columns, sizeof key.head);
    std::memcpy(&key.tail, columns + sizeof key.head, sizeof key.tail);
    return key;
}

// The words by their first character, in table order: a record's word is compared with the
// few words that start as it does, not with every word.
struct WordTable {
    struct Entry {
        Key key;
        int index;
    };
    std::vector<Entry> entries;              // grouped by first character
    // The extra slot lets start[c + 1] be read even for character 255.
    std::array<std::uint16_t, 257> start{};  // entries of character c: start[c]..start[c + 1]
};

const WordTable& WordsByFirstCharacter() {
    static const WordTable table = [] {
        WordTable out;
        const auto& padded = PaddedWords();
        for (int c = 0; c < 256; ++c) {
            out.start[static_cast<std::size_t>(c)] = static_cast<std::uint16_t>(out.entries.size());
            // Walking the words in index order within each character keeps every group ascending,
            // so the first match in a search is the lowest index.
            for (int i = 1; i <= kKeywordCount; ++i) {
                const std::string& word = padded[static_cast<std::size_t>(i)];
                if (static_cast<unsigned char>(word[0]) == c) out.entries.push_back({KeyOf(word.data()), i});
            }
        }
        out.start[256] = static_cast<std::uint16_t>(out.entries.size());
        return out;
    }();
    return table;
}

}  // namespace

std::string_view KeywordText(int index) {
    const auto& padded = PaddedWords();
    if (index < 1 || index > kKeywordCount) return padded[0];
    return padded[index];
}

int KeywordLookup(std::string_view columns1To10) {
    char columns[10];
    const char* from = columns1To10.data();
    // KeyOf would read past the end of a shorter text, so it is copied and padded first. Of a
    // longer text only the first ten characters count.
    if (columns1To10.size() < 10) {
        const std::size_t n = columns1To10.size();
        columns1To10.copy(columns, n);
        std::fill(columns + n, columns + 10, ' ');
        from = columns;
    }
    const Key key = KeyOf(from);
    const WordTable& table = WordsByFirstCharacter();
    // Plain char may be signed; without the cast a byte above 127 could become a negative value
    // and index outside the table.
    const auto c = static_cast<unsigned char>(from[0]);
    // A word starting with K, for example, is compared only with KIRPICH (53) and KORVA (99). A
    // character that starts no word has an empty group and falls through to 0.
    for (std::size_t e = table.start[c]; e < table.start[c + 1u]; ++e)
        if (table.entries[e].key == key) return table.entries[e].index;
    return 0;
}

}  // namespace vetra
