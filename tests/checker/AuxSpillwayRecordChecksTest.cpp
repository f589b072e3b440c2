/*
 * Tests the checks of single auxiliary spillway records both by their messages and by the values
 * they leave in the run state. Where only kept values matter, a state holding one record is built
 * and the check function is called on it directly, after which the fields are compared. Where
 * messages matter, the record goes through the whole checker inside a quiet structure. ASDATA is
 * tested in both ways, case by case.
 */
#include <gtest/gtest.h>

#include "AuxSpillwayRecordChecks.h"
#include "CheckerTestSupport.h"
#include "FieldReaders.h"

namespace vetra {
namespace {

using namespace vetra::test;
using Expected = std::vector<std::string>;

// A run state holding the one record, as the main pass hands it to a check.
RunState StateOf(std::string record) {
    // The lists by record carry a filler at index 0 because records count from 1, so CurrentRecord
    // 1 selects the given one. The text is held through a unique_ptr, so its string object keeps
    // its address when the state is returned or assigned.
    RunState s;
    s.OwnedRecords.push_back(std::make_unique<std::string>(std::move(record)));
    s.ControlRecords = {"", *s.OwnedRecords.back()};
    s.RecordTags = {' ', ' '};
    s.KeywordIndex = {0, 0};
    s.RecordCount = 1;
    s.CurrentRecord = 1;
    return s;
}

TEST(AsdataTest, ProfileReferenceAndKeptValues) {
    struct Case {
        std::string record;
        Expected expected;
        bool templateForm;
        float inletLength;
    };
    // A blank reference, 0 and 51 draw 3202 but still leave the template form set; 30 clears it
    // without a message. The inlet length is kept only with the template form: the same 40 gives
    // 40 under reference 41 and 0 under 30.
    const Case cases[] = {
        {Rec("ASDATA").At(21, "40"), {"3202 1 8 1 1 ASDATA 1 0.000"}, true, 40.0f},
        {Rec("ASDATA").At(11, "0").At(21, "40"), {"3202 1 8 1 1 ASDATA 1 0.000"}, true, 40.0f},
        {Rec("ASDATA").At(11, "51"), {"3202 1 8 1 1 ASDATA 1 51.000"}, true, 0.0f},
        {Rec("ASDATA").At(11, "30").At(21, "40"), {}, false, 0.0f},
        {Rec("ASDATA").At(11, "41").At(21, "40"), {}, true, 40.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SnippetMessages({c.record}), c.expected) << c.record;
        // The state is new for each case, so no flag or length from an earlier record can satisfy
        // the comparison.
        RunState s = StateOf(c.record);
        CheckAsdata(s);
        EXPECT_EQ(s.AsdataTemplateForm, c.templateForm) << c.record;
        EXPECT_EQ(s.InletChannelLength, c.inletLength) << c.record;
        EXPECT_TRUE(s.SeenASDATA);
    }
    // The tie-in value starts in column 14. Its whole part is kept beside the full number: 025
    // gives 25 in both, and 99.9 gives 99 and 99.9. The expected 99.9 is read with XGET so that
    // both sides carry the same rounding.
    RunState s = StateOf(Rec("ASDATA    41 025"));
    CheckAsdata(s);
    EXPECT_EQ(s.TieInInteger, 25);
    EXPECT_EQ(s.TieInStation, 25.0f);
    s = StateOf(Rec("ASDATA    41 99.9"));
    CheckAsdata(s);
    EXPECT_EQ(s.TieInInteger, 99);
    EXPECT_EQ(s.TieInStation, XGET("99.9", 1, 4));
}

TEST(AscrestTest, LowestCrestIgnoresEmptyLaterCrests) {
    RunState s =
        StateOf(Rec("ASCREST").At(11, "ELEV").At(21, "105.5").At(41, "101.2").At(51, "103.0"));
    CheckAscrest(s);
    EXPECT_EQ(s.LowestCrest, XGET("101.2", 1, 5));
    EXPECT_EQ(s.CrestUnit, 'E');
    EXPECT_TRUE(s.SeenASCREST);
    s = StateOf(Rec("ASCREST").At(11, "ELEV").At(31, "100.0").At(41, "98.0"));
    CheckAscrest(s);
    EXPECT_EQ(s.LowestCrest, 0.0f);
}

TEST(AsinsurfTest, TheSurfaceKindFollowsTheInletValueWhenBlank) {
    struct Case {
        std::string record;
        char kind;
    };
    // With a blank kind the limit itself belongs to N: 1.0 gives N and 1.01 gives C. A typed
    // letter wins over the value, so C stays with 0.03 and N stays with 5.6.
    const Case cases[] = {
        {Rec("ASINSURF  41").At(31, "1.0"), 'N'},
        {Rec("ASINSURF  41").At(31, "1.01"), 'C'},
        {Rec("ASINSURF  41").At(21, "C").At(31, "0.03"), 'C'},
        {Rec("ASINSURF  41").At(21, "N").At(31, "5.6"), 'N'},
    };
    for (const Case& c : cases) {
        RunState s = StateOf(c.record);
        CheckAsinsurf(s);
        EXPECT_EQ(s.InletSurfaceKind, c.kind) << c.record;
    }
}

TEST(AsexitTest, KeepsItsFiveValues) {
    // The five numbers and letters sit in separate ten-column fields. Exact float comparison is
    // sound here because the typed values are small whole numbers.
    RunState s = StateOf(
        Rec("ASEXIT    41").At(21, "Y").At(31, "1").At(41, "500").At(51, "95").At(61, "300"));
    CheckAsexit(s);
    EXPECT_TRUE(s.SeenASEXIT);
    EXPECT_EQ(s.ExitFillLetter, 'Y');
    EXPECT_EQ(s.ExitTopsoilDepth, 1.0f);
    EXPECT_EQ(s.ExitFixedStation, 500.0f);
    EXPECT_EQ(s.ExitFixedElevation, 95.0f);
    EXPECT_EQ(s.ExitChannelLength, 300.0f);
}

TEST(BtmwidthTest, TestsEveryAlternativeUpToTheLastFilledOne) {
    struct Case {
        std::string record;
        Expected expected;
    };
    // A blank between filled alternatives is tested as 0: with 12.0 and 15.0 around a gap, only
    // the gap draws 2028. With nothing filled, the first alternative is still tested and draws
    // 3093. For VELOCITY, 0.99 in item 2 and 11 in item 6 bring the three blanks between them into
    // the test, which gives five messages. The cases with 0.5, 0.2 and 10.0 are values that pass.
    const Case cases[] = {
        {Rec("BTMWIDTH  FEET").At(21, "12.0").At(41, "15.0"), {"2028 1 19 1 2 BTMWIDTH 3 0.000"}},
        {Rec("BTMWIDTH  FEET"), {"3093 1 19 1 2 BTMWIDTH 2 0.000"}},
        {Rec("BTMWIDTH  VELOCITY"), {"3093 1 19 1 2 BTMWIDTH 2 0.000"}},
        {Rec("BTMWIDTH  WIDTH").At(21, "0.5"), {}},
        {Rec("BTMWIDTH  STRESS").At(21, "0.2"), {}},
        {Rec("BTMWIDTH  STRESS").At(21, "0.3").At(31, "0.005"),
         {"2029 1 19 1 2 BTMWIDTH 2 0.300", "2030 1 19 1 2 BTMWIDTH 3 0.005"}},
        {Rec("BTMWIDTH  VELOCITY").At(21, "10.0"), {}},
        {Rec("BTMWIDTH  VELOCITY").At(21, "0.99").At(61, "11"),
         {"2057 1 19 1 2 BTMWIDTH 2 0.990", "2057 1 19 1 2 BTMWIDTH 3 0.000",
          "2057 1 19 1 2 BTMWIDTH 4 0.000", "2057 1 19 1 2 BTMWIDTH 5 0.000",
          "2058 1 19 1 2 BTMWIDTH 6 11.000"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SnippetMessages({c.record}), c.expected) << c.record;
}

}  // namespace
}  // namespace vetra
