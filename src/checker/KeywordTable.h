// The control words the checker knows, in the order that fixes each word's keyword index.
#pragma once

#include <array>
#include <string_view>

namespace vetra {

inline constexpr int kKeywordCount = 102;

// Keyword indices of the words the checks name. Index 0 means "no control word".
namespace Kw {
enum : int {
    NONE = 0,
    SSEA = 1,
    STRUCTURE = 2,
    WSDATA = 3,
    PDIRECT = 4,
    POOLDATA = 5,
    PSDATA = 6,
    PSINLET = 7,
    ASCOORD = 8,
    ASMATERIAL = 9,
    ASDATA = 10,
    ASCREST = 11,
    ASSPRFL = 12,
    ASSURFACE = 13,
    ASINLET = 14,
    ASINSURF = 15,
    ASEXIT = 16,
    ASEXSURF = 17,
    BTMWIDTH = 18,
    GO_DESIGN = 19,
    STORM = 20,
    RAINTABLE = 21,
    GO_RAINS = 22,
    GO_STORM = 23,
    HYD = 24,
    GO_HYD = 25,
    GO_TDD = 26,
    CLPROFILE = 27,
    GO_EMB = 28,
    ENDJOB = 29,
    ENDRUN = 30,
    BASEFLOW = 31,
    COMMENT = 32,
    STAR = 33,
    ENDTABLE = 34,
    QDIRECT = 37,
    SAVMOV = 40,
    TABLE_ROW = 46,
    XSECTN = 48,
    GO_REACH = 49,
    PSHOOD = 55,
    CROWN = 86,
    STABERM = 87,
    TEMPLATE = 88,
    MINDISCH = 90,
    ADDMOV = 96,
    PRUXO = 98,
    KORVA = 99,
    MODIFIED = 102,
};
}  // namespace Kw

// The 10-column text of keyword index 1-102 (left-justified, blank-padded); ten blanks for
// any other index.
std::string_view KeywordText(int index);

// The index of the first table entry equal to the 10 columns, exactly and case-sensitively;
// 0 when none is. Fewer than 10 characters count as padded with blanks.
int KeywordLookup(std::string_view columns1To10);

}  // namespace vetra
