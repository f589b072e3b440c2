#include <gtest/gtest.h>

#include "text/RecordLayouts.h"

namespace korva {
namespace {

// Every record the readers take under a layout of its own is found by its keyword, the written
// and the older one alike, and no other keyword finds one: the plain records, a keyword that
// differs in one character or in its length only, and none at all.
TEST(RecordLayouts, EachKeywordFindsItsLayoutAndNoOtherFindsOne) {
    struct Case {
        std::string_view keyword;
        std::string_view written;  // "" for a record of the plain layout
    };
    const Case cases[] = {
        {"*", "*"},
        {"COMMENT", "*"},
        {"GO,DESIGN", "GO,DESIGN"},
        {"GO,HYD", "GO,HYD"},
        {"GO,STORM", "GO,STORM"},
        {"GO,REACH", "GO,REACH"},
        {"GRAPHICS", "GRAPHICS"},
        {"XSECTN", "XSECTN"},
        {"WSDATA", "WSDATA"},
        {"POOLDATA", "POOLDATA"},
        {"PSHOOD", "PSHOOD"},
        {"RAINTABLE", "RAINTABLE"},
        {"STRUCTURE", "STRUCTURE"},
        {"HYD", "HYD"},
        {"CLPROFILE", "CLPROFILE"},
        {"ASDATA", "ASDATA"},
        {"ASINSURF", "ASINSURF"},
        {"ASINLET", "ASINLET"},
        {"ESINLET", "ASINLET"},
        {"ASEXIT", "ASEXIT"},
        {"ESEXIT", "ASEXIT"},
        {"ASEXSURF", "ASEXSURF"},
        {"ESEXSURF", "ASEXSURF"},
        {"ASSPRFL", "ASSPRFL"},
        {"ESSPRFL", "ASSPRFL"},
        {"ASSURFACE", "ASSURFACE"},
        {"ESSURFACE", "ASSURFACE"},
        {"ASMATERIAL", "ASMATERIAL"},
        {"ESMATERIAL", "ASMATERIAL"},
        {"ASCOORD", "ASCOORD"},
        {"ESCOORD", "ASCOORD"},
        {"PSINLET", ""},
        {"PSDATA", ""},
        {"ENDTABLE", ""},
        {"GO", ""},
        {"GO,", ""},
        {"HYDX", ""},
        {"HY", ""},
        {"ASDATB", ""},
        {"XSDATA", ""},
        {"ASMATERIALS", ""},
        {"**", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyword);
        const RecordLayout* layout = RecordLayoutOf(c.keyword);
        if (c.written.empty()) {
            EXPECT_EQ(layout, nullptr);
            EXPECT_EQ(WrittenKeyword(c.keyword), c.keyword);
        } else {
            ASSERT_NE(layout, nullptr);
            EXPECT_EQ(layout->keyword, c.written);
            EXPECT_EQ(WrittenKeyword(c.keyword), c.written);
        }
    }
}

}  // namespace
}  // namespace korva
