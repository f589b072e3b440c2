#include <gtest/gtest.h>

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "elements/RunType.h"
#include "text/RecordText.h"
#include "support/CaseNames.h"

namespace korva {
namespace {

// A WSDATA record with the area in columns 31-40 and the unit in columns 18-19.
std::string Wsdata(const std::string& unit, const std::string& area) {
    return "WSDATA    2A1    " + LeftJustify(unit, 2) + std::string(11, ' ') + area + "\r\n";
}

// Puts an element into a slot of the network with the given record text.
void AddElement(Session& s, int slot, const std::string& text, bool shown = true) {
    ElementNode& n = s.network.Node(slot);
    n.state = 'N';
    n.kind = 2;
    n.shown = shown;
    s.elements.ElementText[static_cast<std::size_t>(slot)] = text;
}

struct RunTypeCase {
    const char* option;
    bool box1;  // boxPSGX14 or boxPS
    bool box2;  // boxSDHGX14 or boxSD
    bool profileRecords;
    const char* letterBefore;
    const char* letter;
    const char* digit;
};

void PrintTo(const RunTypeCase& c, std::ostream* os) {
    *os << c.option << (c.box1 ? " box1" : "") << (c.box2 ? " box2" : "") << (c.profileRecords ? " profile" : "")
        << " from " << c.letterBefore << " gives " << c.letter << c.digit;
}

class RunTypeTable : public testing::TestWithParam<RunTypeCase> {};

TEST_P(RunTypeTable, HeaderCarriesTheRunTypeOfTheChosenOption) {
    const RunTypeCase& c = GetParam();
    Session s;
    auto& g = s.screens.Get<GlobalDataScreen>();
    g.Select(c.option);
    std::string option = c.option;
    if (option == "optBELMGX14") {
        g.SetCheck("boxPSGX14", c.box1);
        g.SetCheck("boxSDHGX14", c.box2);
    } else if (option == "optBELMQ47") {
        g.SetCheck("boxPS", c.box1);
        g.SetCheck("boxSD", c.box2);
    }
    AddElement(s, 1, c.profileRecords ? "ASSURFACE 1\r\n" : "WSDATA    \r\n");
    s.job.RunTypeLetter = c.letterBefore;
    s.job.RunTypeDigit = "9";
    BuildHeaderRecord(s);
    const std::string& header = s.elements.ElementText[0];
    ASSERT_EQ(header.size(), 72u);
    EXPECT_EQ(header.substr(70, 1), c.letter);
    EXPECT_EQ(header.substr(71, 1), c.digit);
}

INSTANTIATE_TEST_SUITE_P(
    Options, RunTypeTable,
    testing::Values(RunTypeCase{"optBELMGX14", true, false, false, "B", "A", "1"},
                    RunTypeCase{"optBELMGX14", true, true, true, "A", "C", "3"},
                    RunTypeCase{"optBELMGX14", true, true, false, "F", "F", "3"},
                    RunTypeCase{"optBELMGX14", true, true, false, "C", "C", "3"},
                    RunTypeCase{"optBELMGX14", true, true, false, "A", "B", "3"},
                    RunTypeCase{"optBELMGX14", false, true, true, "A", "C", "2"},
                    RunTypeCase{"optBELMGX14", false, true, false, "C", "C", "2"},
                    RunTypeCase{"optBELMGX14", false, true, false, "F", "B", "2"},
                    RunTypeCase{"optBELMGX14", false, false, false, "G", "G", "9"},
                    RunTypeCase{"optBELMQ47", false, false, false, "A", "H", "4"},
                    RunTypeCase{"optBELMQ47", true, false, false, "A", "H", "5"},
                    RunTypeCase{"optBELMQ47", false, true, false, "A", "H", "6"},
                    RunTypeCase{"optBELMQ47", true, true, false, "A", "H", "7"},
                    RunTypeCase{"optSINGLE", false, false, true, "G", "I", "8"},
                    RunTypeCase{"optSINGLE", false, false, false, "G", "G", "8"},
                    RunTypeCase{"optSINGLE", false, false, false, "A", "I", "8"},
                    RunTypeCase{"optSPECIAL", false, false, false, "A", "L", "9"}),
    test::CaseNames());

TEST(HeaderRecord, FieldsAreCutAndPaddedToTheirColumns) {
    Session s;
    auto& g = s.screens.Get<GlobalDataScreen>();
    g.SetText("txtWatershedId", "WS123456");
    g.SetText("txtTitle", "");
    BuildHeaderRecord(s);
    const std::string& h = s.elements.ElementText[0];
    EXPECT_EQ(h.substr(0, 20), "KORVA     01/01/2005");
    EXPECT_EQ(h.substr(20, 10), "WS123456  ");
    EXPECT_EQ(h.substr(30, 30), std::string(30, ' '));
    EXPECT_EQ(h.substr(60, 10), std::string(10, ' '));  // no element, no area
    EXPECT_EQ(h.find('\n'), std::string::npos);

    g.SetText("txtTitle", std::string(30, 'T'));
    BuildHeaderRecord(s);
    EXPECT_EQ(s.elements.ElementText[0].substr(30, 30), std::string(30, 'T'));
}

TEST(HeaderRecord, TotalDrainageAreaCountsEveryElementOfTheNetwork) {
    Session s;
    AddElement(s, 1, Wsdata("", "1.5"));
    // 320 acres (AC in columns 18-19) are half a square mile; this element sits inside a
    // collapsed branch and still counts.
    AddElement(s, 7, Wsdata("AC", "320"), /*shown=*/false);
    // A freed slot keeps its old text but no longer counts.
    s.elements.ElementText[9] = Wsdata("", "100");
    BuildHeaderRecord(s);
    EXPECT_EQ(s.elements.ElementText[0].substr(60, 10), "2         ");

    Session t;
    AddElement(t, 1, Wsdata("", "1.23456789012"));
    BuildHeaderRecord(t);
    EXPECT_EQ(t.elements.ElementText[0].substr(60, 10), "1.23456789");
}

TEST(HeaderRecord, ProfileRecordsOfCollapsedElementsStillSetTheRunType) {
    Session s;
    auto& g = s.screens.Get<GlobalDataScreen>();
    g.SetCheck("boxPSGX14", true);
    g.SetCheck("boxSDHGX14", true);
    AddElement(s, 42, "ASSPRFL   1\r\n", /*shown=*/false);
    s.job.RunTypeLetter = "A";
    BuildHeaderRecord(s);
    EXPECT_EQ(s.job.RunTypeLetter, "C");
    EXPECT_EQ(s.job.RunTypeDigit, "3");
}

// The header reads a block as far as a reader takes it: records after an empty line neither
// add to the area nor set the run type, and both are found in the same block.
TEST(HeaderRecord, RecordsAfterAnEmptyLineOfABlockDoNotCount) {
    Session s;
    auto& g = s.screens.Get<GlobalDataScreen>();
    g.SetCheck("boxPSGX14", true);
    g.SetCheck("boxSDHGX14", true);
    s.job.RunTypeLetter = "A";
    AddElement(s, 3, Wsdata("", "1.5") + "\r\nASSPRFL   1\r\n" + Wsdata("", "100"));
    BuildHeaderRecord(s);
    EXPECT_EQ(s.elements.ElementText[0].substr(60, 10), "1.5       ");
    EXPECT_EQ(s.job.RunTypeLetter, "B");
    ComputeRunType(s);
    EXPECT_EQ(s.job.RunTypeLetter, "B");

    AddElement(s, 4, "ASSURFACE 1\r\n" + Wsdata("AC", "320"));
    BuildHeaderRecord(s);
    EXPECT_EQ(s.elements.ElementText[0].substr(60, 10), "2         ");
    EXPECT_EQ(s.job.RunTypeLetter, "C");
    s.job.RunTypeLetter = "A";
    ComputeRunType(s);
    EXPECT_EQ(s.job.RunTypeLetter, "C");
}

// The profile and surface records count as the structure reader takes them: in the older "ES"
// form too, and with blanks before the keyword within its ten columns. A line whose keyword
// does not fit in them is none of those records.
TEST(HeaderRecord, ProfileRecordsCountAsTheReaderTakesThem) {
    const struct {
        const char* line;
        const char* letter;
    } cases[] = {
        {"ASSURFACE 41        150       0.1", "C"}, {"ESSURFACE 41        150       0.1", "C"},
        {"ESSPRFL   41        0.5", "C"},           {" ESSURFACE41        150", "C"},
        {"   ASSPRFL41        0.5", "C"},           {"ESSURFACE", "C"},
        {"          ASSURFACE 150", "B"},           {"    ASSPRFL 0.5", "B"},
        {"ESCOORD    1        CLAY", "B"},          {"   ", "B"},
    };
    for (const auto& c : cases) {
        Session s;
        auto& g = s.screens.Get<GlobalDataScreen>();
        g.SetCheck("boxPSGX14", true);
        g.SetCheck("boxSDHGX14", true);
        s.job.RunTypeLetter = "B";
        AddElement(s, 2, Wsdata("", "1.5") + c.line + "\r\nENDTABLE\r\n");
        BuildHeaderRecord(s);
        EXPECT_EQ(s.job.RunTypeLetter, c.letter) << c.line;
        EXPECT_EQ(s.elements.ElementText[0].substr(60, 10), "1.5       ") << c.line;
        // The run type a file is opened with finds them alike.
        s.job.RunTypeLetter = "B";
        ComputeRunType(s);
        EXPECT_EQ(s.job.RunTypeLetter, c.letter) << c.line;
    }
}

// Wherever a record or the empty line falls in the block: here WSDATA records start on the
// seventeenth and the thirty-third character, and an empty line follows one.
TEST(HeaderRecord, RecordsAreFoundWhereverTheirLinesStart) {
    Session s;
    const std::string comment = "*" + std::string(13, ' ') + "\r\n";
    AddElement(s, 3, comment + Wsdata("", "1.5") + "\r\n" + Wsdata("", "100"));
    AddElement(s, 4, comment + comment + "*\r\n" + Wsdata("AC", "320"));
    AddElement(s, 5, comment + comment + Wsdata("", "1"));
    BuildHeaderRecord(s);
    EXPECT_EQ(s.elements.ElementText[0].substr(60, 10), "3         ");
}

TEST(GlobalData, OptionsShowClearAndGuardTheirBoxes) {
    Session s;
    auto& g = s.screens.Get<GlobalDataScreen>();
    EXPECT_TRUE(s.flags.GlobalDataLoaded);
    EXPECT_TRUE(g.Value("optBELMGX14"));
    EXPECT_TRUE(g.Value("boxPSGX14"));
    g.Select("optBELMGX14");  // the state a new file starts in
    EXPECT_FALSE(g.Value("boxPSGX14"));
    EXPECT_FALSE(g.Value("boxSDHGX14"));
    EXPECT_EQ(g.BoxRuleMessage(), "At least one box must be checked.");

    g.Click("optBELMQ47");
    EXPECT_TRUE(s.project.DataChanged);
    EXPECT_TRUE(g.Value("boxQ47"));
    EXPECT_FALSE(g.At("boxPSGX14").visible);
    g.Click("boxQ47");  // cannot be changed under RASK-Q47
    EXPECT_TRUE(g.Value("boxQ47"));

    g.Click("optSINGLE");
    for (const char* box : {"boxPSGX14", "boxSDHGX14", "boxPS", "boxQ47", "boxSD"}) {
        EXPECT_FALSE(g.Value(box)) << box;
        EXPECT_FALSE(g.At(box).visible) << box;
    }
    g.Click("optBELMGX14");
    EXPECT_TRUE(g.At("boxPSGX14").visible);
    EXPECT_FALSE(g.Value("boxPSGX14"));
}

}  // namespace
}  // namespace korva
