// Every structure block, whatever its run type, place and options: one table, one WSDATA and
// one job record, in the block's order; and a block opened and stored again without an edit
// comes back byte for byte.
#include <cstdlib>
#include <iostream>

#include "core/structure/StructureTestSupport.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

struct Place {
    const char* letter;
    const char* digit;
    bool outlet;
};

void PrintTo(const Place& p, std::ostream* os) { *os << p.letter << p.digit << (p.outlet ? " outlet" : " upstream"); }

class StructureBlockMatrix : public StructureTest, public testing::WithParamInterface<Place> {
  protected:
    enum Option {
        kTable = 1,        // a structure table entered
        kHydrographs = 2,  // hydrographs entered
        kSpillway = 4,     // a principal spillway chosen (hood with a straight pipe, else single stage)
        kEmbankment = 8,   // the profile and the embankment template
        kAuxiliary = 16,   // auxiliary-spillway records in the block
        kOptions = 32,
    };

    // `valley`: the structure has valley elevations (every one but the outlet of run type A).
    void Apply(int options, bool valley) {
        if (options & kTable) {
            Table().SetText("txtStructureID", "S" + std::to_string(options));
            FillTable({{"1000", "0", "", "0", ""}, {"1010", "5", "", "20", "0"}, {"1020", "9", "", "80", "40"}});
        }
        if (options & kHydrographs) Info().Select("optEnterHydrograph");
        Pool().SetText("txtSediment", "3");
        Pool().SetText("txtElevation", "1001");
        if (options & kSpillway) {
            Type().Select((options & kTable) ? "optHood" : "optSingleCir");
            Conduit().Select("optStraightPipe");
            for (const char* box : {"txtPrincipalCrest", "txtElevationOfCrest", "txtNumOfConduit", "txtManning"})
                Conduit().SetText(box, "1");
        }
        if (options & kEmbankment) {
            Valley().Select("optProfile");
            Profile().Table().SetText(1, 1, "0");
            Profile().Table().SetText(2, 1, "1030");
            Embankment().Select("optSingle");
            Embankment().SetText("txtDown2", "12");
        }
        if (valley) Valley().SetText("txtElevation", "995");
        Data().SetText("txtCurve", "75");
        Data().SetText("txtClimatic", "1");
    }
};

std::vector<std::string> Keywords(const std::string& block) {
    std::vector<std::string> out;
    LineCursor lines(block);
    for (std::string_view l = lines.Pop(); !l.empty(); l = lines.Pop()) out.push_back(Keyword(l));
    return out;
}

int Count(const std::vector<std::string>& words, const std::string& word) {
    return static_cast<int>(std::count(words.begin(), words.end(), word));
}

int IndexOf(const std::vector<std::string>& words, const std::string& word) {
    auto it = std::find(words.begin(), words.end(), word);
    return it == words.end() ? -1 : static_cast<int>(it - words.begin());
}

TEST_P(StructureBlockMatrix, OneTableOneWsDataOneJobRecordInOrderAndTheSameBytesWhenStoredAgain) {
    const Place& p = GetParam();
    RunType(p.letter, p.digit);
    if (!p.outlet) Upstream();
    Screen<GlobalDataScreen>().Select("optBELMGX14");
    Screen<GlobalDataScreen>().SetCheck("boxPSGX14", true);
    Screen<GlobalDataScreen>().SetCheck("boxSDHGX14", true);
    // The outlet of run type A has no auxiliary spillway and no valley elevations.
    const bool outletA = p.outlet && std::string(p.letter) == "A";
    for (int options = 0; options < kOptions; ++options) {
        SCOPED_TRACE("options " + std::to_string(options));
        RunType(p.letter, p.digit);
        // Stability and integrity, with one bottom width.
        Text() = (options & kAuxiliary)
                     ? "ASDATA    41" + std::string(58, ' ') + "1\r\nBTMWIDTH  FEET      40\r\n"
                     : std::string();
        Open();
        Apply(options, !outletA);
        const std::string block = Store();
        if (std::getenv("KORVA_SHOW_BLOCKS")) std::cout << p.letter << p.digit << " " << options << "\n" << block;
        const std::vector<std::string> words = Keywords(block);
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(Count(words, "STRUCTURE"), 1) << block;
        EXPECT_EQ(Count(words, "WSDATA"), 1) << block;
        const int jobs = Count(words, "GO,DESIGN") + Count(words, "GO,STORM") + Count(words, "GO,HYD");
        EXPECT_EQ(jobs, 1) << block;
        EXPECT_LE(Count(words, "POOLDATA"), 1) << block;
        EXPECT_EQ(words.front(), "STRUCTURE") << block;
        EXPECT_LT(IndexOf(words, "STRUCTURE"), IndexOf(words, "WSDATA"));
        EXPECT_EQ(words.back().substr(0, 3), "GO,") << block;
        const int graphics = IndexOf(words, "GRAPHICS");
        if (p.outlet) {
            EXPECT_EQ(graphics, static_cast<int>(words.size()) - 2) << block;
        } else {
            EXPECT_EQ(graphics, -1) << block;
        }
        if (IndexOf(words, "POOLDATA") >= 0) {
            EXPECT_LT(IndexOf(words, "WSDATA"), IndexOf(words, "POOLDATA"));
        }
        if (options & kAuxiliary) {
            EXPECT_EQ(Count(words, "BTMWIDTH"), outletA ? 0 : 1) << block;
        }
        // Opened and stored again without an edit: the same bytes.
        EXPECT_EQ(Reopen(), block);
        UpdateElementRecords(session, kSlot, kStructure);
    }
}

INSTANTIATE_TEST_SUITE_P(RunTypes, StructureBlockMatrix,
                         testing::Values(Place{"A", "1", true}, Place{"A", "2", false}, Place{"B", "3", true},
                                         Place{"B", "2", false}, Place{"C", "4", true}, Place{"F", "1", true},
                                         Place{"F", "2", false}, Place{"G", "1", true}, Place{"H", "5", true},
                                         Place{"H", "6", true}, Place{"H", "4", false}, Place{"I", "1", true},
                                         Place{"I", "3", false}, Place{"J", "2", true}, Place{"L", "1", true},
                                         Place{"L", "1", false}, Place{"B", "8", true}),
                         CaseNames());

}  // namespace
}  // namespace korva::test
