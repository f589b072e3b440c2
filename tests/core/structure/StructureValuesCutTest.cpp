// A record that the structure writer writes again without values its block held, because the
// run type or the structure's place hides them from every screen: the store asks, as it does
// for a record that goes, and names the record as it stood.
#include "core/structure/StructureTestSupport.h"

namespace korva::test {
namespace {

struct CutCase {
    const char* name;
    const char* letter;
    const char* digit;
    bool outlet;
    // The block's record whose values go, and the record written in its place on Yes.
    const char* record;
    const char* written;
    // Records the block holds before it.
    const char* before = "";
};

// The rest of each block: an auxiliary spillway with an analysis, so that the cross section is
// written.
const std::string kTail = Rec({{1, "ASDATA    41"}, {41, "3"}, {71, "2"}}) + "GO,DESIGN NL        TYPE2     24\r\n";

class StructureValuesCut : public StructureTest, public testing::WithParamInterface<CutCase> {};

TEST_P(StructureValuesCut, TheStoreAsksNoKeepsTheBlockAndYesStoresWhatTheWriterWrites) {
    const CutCase& c = GetParam();
    RunType(c.letter, c.digit);
    if (!c.outlet) Upstream();
    const std::string block = std::string(c.before) + c.record + "\r\n" + kTail;
    Text() = block;
    Open();
    fakes.messages.answers = {MessageAnswer::No};
    EXPECT_EQ(Store(), block);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    const ShownMessage& asked = fakes.messages.shown[0];
    EXPECT_EQ(asked.title, kLostRecordTitle);
    // Every value that goes is named, and the record stored without it.
    const std::string keyword = Keyword(c.record);
    for (int from = 11; from <= 61; from += 10) {
        const std::string value = Field(c.record, from, from + 9);
        if (value.empty() || !FieldView(c.written, from, from + 9).empty()) continue;
        EXPECT_NE(asked.text.find(": " + value + "\n"), std::string::npos) << value << "\n" << asked.text;
    }
    EXPECT_NE(asked.text.find("The " + keyword + " record is stored without"), std::string::npos) << asked.text;

    Open();
    fakes.messages.unscripted = MessageAnswer::Yes;
    Store();
    ASSERT_EQ(Lines(keyword).size(), 1u) << Text();
    EXPECT_EQ(TrimRight(Lines(keyword)[0]), c.written);
    // What is stored then comes back as it is, without a question.
    const std::string stored = Text();
    fakes.messages.shown.clear();
    EXPECT_EQ(Reopen(), stored);
    EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown[0].text;
}

const CutCase kCutCases[] = {
    // A structure that is not the outlet writes one bottom width: the alternates go.
    {"UpstreamVelocities", "B", "3", false, "BTMWIDTH  VELOCITY  2         3         4         5         6",
     "BTMWIDTH  FEET"},
    {"UpstreamStresses", "C", "3", false, "BTMWIDTH  STRESS    1.5", "BTMWIDTH  FEET"},
    {"UpstreamWidthsAfterTheFirst", "B", "3", false, "BTMWIDTH  FEET      10        20        30",
     "BTMWIDTH  FEET      10"},
    // The outlet of run type A reads no valley elevations.
    {"OutletAValleyElevations", "A", "1", true,
     "POOLDATA  ELEV      1005      1010      1008      1001      1000      N",
     "POOLDATA  ELEV      1005      1010      1008                          N"},
    // The outlet of run type L reads the valley floor and not the low point.
    {"OutletLLowPoint", "L", "9", true, "POOLDATA  ELEV      1005      500       1008      1001      1000      N",
     "POOLDATA  ELEV      1005      500       1008                1000      N"},
    // A conduit reads only the columns of PSDATA that its kind writes: a circular one no
    // height, a hood no length.
    {"CircularConduitHeight", "B", "3", false, "PSDATA    1         200       36        4         0.013     990",
     "PSDATA    1         200       36                  0.013     990",
     "POOLDATA  ELEV      1005      1003      1002                          SC\r\n"},
    {"HoodLength", "B", "3", false, "PSDATA    1         50        36                  0.013     990",
     "PSDATA    1                   36                  0.013     990",
     "POOLDATA  ELEV      1005      1003      1002                          HD\r\n"},
    // A word in a column no reading takes, written by hand: named by its record and columns.
    {"CrownOddColumn", "B", "3", false, "CROWN     0.667     NOTE", "CROWN     0.667"},
    // A hood read with a straight pipe reads the bend's values and writes none.
    {"StraightPipeBend", "B", "3", false, "PSHOOD    10        40        995       990       3.1       0.5       S",
     "PSHOOD    10                            990       3.1       0.5       S",
     "POOLDATA  ELEV      1005      1003      1002                          HD\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Records, StructureValuesCut, testing::ValuesIn(kCutCases),
                         [](const testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// Values cut from a record are named by their boxes first (the form the record held, which the
// structure upstream does not write, by its option), and a record that goes after them.
TEST_F(StructureValuesCut, TheValuesCutAreNamedBeforeTheRecordsThatGo) {
    RunType("B", "3");
    Upstream();
    const std::string cut = "BTMWIDTH  VELOCITY  2         3         4         5         6";
    Text() = cut + "\r\nBOGUS     1\r\n" + kTail;
    Open();
    fakes.messages.answers = {MessageAnswer::Yes, MessageAnswer::No};
    Store();
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    ExpectShownHolds(0, "On the \"Auxiliary Spillway Cross Section\" screen:\n"
                        "Auxiliary Spillway Cross Section: Velocity, fps, stored as Bottom Width, Feet\n"
                        "Alternate 1 Value: 2\nAlternate 2 Value: 3\nAlternate 3 Value: 4\n"
                        "Alternate 4 Value: 5\nAlternate 5 Value: 6\n"
                        "The BTMWIDTH record is stored without some of them and with the others changed.\n"
                        "Store the element without them or with them changed, as named?\n\nYes stores the element "
                        "without the values named alone and with each value named \"stored as\" another changed to "
                        "that one.");
    EXPECT_EQ(fakes.messages.shown[1].records, (std::vector<std::string>{"BOGUS     1"}));
    EXPECT_EQ(Text(), cut + "\r\nBOGUS     1\r\n" + kTail);
}

// Where the user changed the values, or the record kept them, nothing is cut without a word.
TEST_F(StructureValuesCut, NothingIsAskedForValuesTheUserChangedOrTheRecordKeeps) {
    Upstream();
    // The single form keeps its one width, and comes back as it was stored.
    Text() = "BTMWIDTH  FEET      10\r\n" + kTail;
    Open();
    const std::string single = Store();
    EXPECT_EQ(TrimRight(Lines("BTMWIDTH").at(0)), "BTMWIDTH  FEET      10");
    EXPECT_EQ(Reopen(), single);
    // The one bottom width emptied by the user: the alternate box that the reading filled
    // beside it holds the same width, which the record never held apart.
    Open();
    Screen<AuxCrossScreen>().TextEdited("txtBottom", "");
    Store();
    EXPECT_EQ(TrimRight(Lines("BTMWIDTH").at(0)), "BTMWIDTH  FEET");
    // At the outlet the alternates form keeps every value.
    session.network.RootIndex = kSlot;
    const std::string alternates = "BTMWIDTH  VELOCITY  2         3         4         5         6\r\n" + kTail;
    Text() = alternates;
    Open();
    Store();
    EXPECT_EQ(TrimRight(Lines("BTMWIDTH").at(0)), "BTMWIDTH  VELOCITY  2         3         4         5         6");
    EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown[0].text;
    // A bent pipe made straight on the screen gives up the bend's values by the user's choice.
    Upstream();
    Text() = "POOLDATA  ELEV      1005      1003      1002                          HD\r\n"
             "PSHOOD    10        40        995       990       3.1       0.5       B\r\n" +
             kTail;
    Open();
    // Edit Element shows the first screen; the conduit screen is brought forward from there.
    Screen<WatershedInfoScreen>().Activate();
    Screen<PSConduitScreen>().Activate();
    Screen<PSConduitScreen>().Click("tabConduit");
    Screen<PSConduitScreen>().Click("optStraightPipe");
    Store();
    EXPECT_EQ(TrimRight(Lines("PSHOOD").at(0)), "PSHOOD    10                            990       3.1       0.5       S");
    EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown[0].text;
}

}  // namespace
}  // namespace korva::test
