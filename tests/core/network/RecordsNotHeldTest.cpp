// A store adds no record that the element's block did not hold and nobody typed. The readers
// load the screens that every element of the run type has, and the writers would write those
// screens' records with nothing in them. Each fixture (tests/data/network/settle, so the settle
// test checks it too) lacks such a record and is otherwise in the writers' form: opened and
// stored without an edit it comes back byte for byte, and a value typed that the record carries
// brings the record.
#include <ostream>

#include "core/network/NetworkTestSupport.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "support/CaseNames.h"
#include "support/SettleCheck.h"
#include "text/RecordText.h"

namespace korva::test {
namespace {

int RecordsOf(const std::string& block, std::string_view keyword) {
    int n = 0;
    LineCursor lines(block);
    while (!lines.AtEnd())
        if (KeywordView(lines.Pop()) == keyword) ++n;
    return n;
}

struct LeftOutCase {
    const char* record;   // the record the block lacks
    const char* element;  // which element lacks it
    const char* fixture;
    int slot;
    const char* form;   // where a value is typed: a box, or the first cell of the form's grid
    const char* box;
    const char* value;
};

void PrintTo(const LeftOutCase& c, std::ostream* os) { *os << c.record << " of " << c.element; }

const LeftOutCase kCases[] = {
    {"PDIRECT", "a subwatershed", "pdirect-left-out.KCF", 2, "WSDfrmRainfall", "txtOneDay", "4.5"},
    {"PDIRECT", "a structure", "pdirect-left-out.KCF", 1, "WSDfrmWatershed", "txtClimatic", "1.0"},
    {"QDIRECT", "a subwatershed", "qdirect-left-out.KCF", 2, "WSDfrmRainfall", "txtOneDay", "1.2"},
    {"QDIRECT", "a structure", "qdirect-left-out.KCF", 1, "WSDfrmRainfall", "txtTenDay", "2.5"},
    {"STORM", "a structure", "structure-storm-left-out.KCF", 1, "WSDfrmStormRainfall", "txtDuration", "24"},
    {"POOLDATA", "a structure", "pool-data-left-out.KCF", 1, "STRfrmPoolData", "txtPermanent", "1005.0"},
    {"PSINLET", "a single-stage inlet", "principal-spillway-records-left-out.KCF", 1, "STRfrmPSConduit",
     "txtEntranceLoss", "0.5"},
    {"PSDATA", "a hood inlet", "principal-spillway-records-left-out.KCF", 2, "STRfrmPSConduit", "txtNumOfConduit",
     "1"},
    {"CROWN", "an embankment", "embankment-without-crown.KCF", 1, "STRfrmEmbankTemplate", "txtCrown", "0.8"},
    {"BTMWIDTH", "an auxiliary spillway", "bottom-width-left-out.KCF", 1, "STRfrmAuxCross", "txtAlter(1)", "30"},
    {"ASINLET", "an inlet template", "inlet-template-halves.KCF", 2, "STRfrmAuxInTemplate", "txtDis2", "30"},
    {"ASINSURF", "an inlet template", "inlet-template-halves.KCF", 1, "STRfrmAuxInTemplate", "txtInlet", "0.035"},
    {"HYD", "a hydrograph slot", "hydrograph-slot-left-out.KCF", 1, "WSDfrmHydrographTable", "grdTable", "40"},
};

class RecordsNotHeld : public NetworkTest, public testing::WithParamInterface<LeftOutCase> {
  protected:
    // Opens the element's screens from its block, as Edit Element does.
    void OpenElement(int slot) {
        const int kind = session.network.KindOf(slot);
        session.network.Select(slot);
        session.elements.CurrentElementType = kind;
        LoadElementRecords(session, slot, kind);
    }
    const std::string& Block(int slot) { return session.elements.ElementText[static_cast<std::size_t>(slot)]; }
};

TEST_P(RecordsNotHeld, TheBlockGainsTheRecordOnlyWithAValueTyped) {
    const LeftOutCase& c = GetParam();
    const std::string bytes = ReadFixture(std::string("settle/") + c.fixture);

    // Every element opened and stored without an edit: the file's own bytes, and no question.
    const SettleCycle unchanged = RunSettleCycle(bytes, true);
    ASSERT_TRUE(unchanged.opened) << unchanged.refusal;
    EXPECT_EQ(unchanged.saved, bytes) << FirstDifferentLine(bytes, unchanged.saved);
    EXPECT_TRUE(unchanged.asked.empty());

    ASSERT_TRUE(Open(bytes));
    const int before = RecordsOf(Block(c.slot), c.record);
    OpenElement(c.slot);
    ScreenModel* screen = session.screens.Get(c.form);
    ASSERT_NE(screen, nullptr) << c.form;
    if (std::string_view(c.box) == "grdTable")
        screen->Grid(c.box).SetText(1, 1, c.value);
    else
        screen->SetText(c.box, c.value);
    UpdateElementRecords(session, c.slot, session.network.KindOf(c.slot));
    EXPECT_EQ(RecordsOf(Block(c.slot), c.record), before + 1) << Block(c.slot);
    EXPECT_NE(Block(c.slot).find(c.value), std::string::npos) << Block(c.slot);
}

INSTANTIATE_TEST_SUITE_P(LeftOut, RecordsNotHeld, testing::ValuesIn(kCases), CaseNames());

// An element read from no block (one just added) is written as its screens stand, its direct
// rainfall values included, as the blocks of the writers' form hold them.
TEST_F(RecordsNotHeld, ANewElementHoldsTheRecordsOfItsScreens) {
    ASSERT_TRUE(OpenFixture("settle/pdirect-left-out.KCF"));
    for (int slot : {1, 2}) {
        session.elements.ElementText[static_cast<std::size_t>(slot)].clear();
        ASSERT_TRUE(StoreElementUnchanged(session, slot));
        EXPECT_EQ(RecordsOf(Block(slot), "PDIRECT"), 1) << Block(slot);
    }
}

// The rainfall screen offers the design rainfalls typed for the element before. On a block that
// held no PDIRECT the offer is no value of the element while nobody has seen it; once the screen
// has shown it to the user it is one and brings the record, as the same number typed does.
TEST_F(RecordsNotHeld, ARainfallOfferedFromTheElementBeforeIsAValueOnceShownOrTyped) {
    std::string text = ReadFixture("settle/pdirect-left-out.KCF");
    const std::size_t runType = text.find("A1\r\n");
    ASSERT_NE(runType, std::string::npos);
    text.replace(runType, 2, "B3");
    enum class Way { Unseen, Shown, TypedAgain };
    for (Way way : {Way::Unseen, Way::Shown, Way::TypedAgain}) {
        for (int slot : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "way " << static_cast<int>(way) << ", slot " << slot);
            ASSERT_TRUE(Open(text));
            session.job.LastSdhRainfall.text = "7.5";
            OpenElement(slot);
            ScreenModel& rain = *session.screens.Get("WSDfrmRainfall");
            EXPECT_EQ(rain.Text("txtSDH"), "");
            if (way == Way::Shown) {
                rain.Activate();
                EXPECT_EQ(rain.Text("txtSDH"), "7.5");
            }
            if (way == Way::TypedAgain) {
                rain.TextEdited("txtSDH", "");
                rain.TextEdited("txtSDH", "7.5");
            }
            UpdateElementRecords(session, slot, session.network.KindOf(slot));
            EXPECT_EQ(RecordsOf(Block(slot), "PDIRECT"), way == Way::Unseen ? 0 : 1) << Block(slot);
            if (way != Way::Unseen) {
                EXPECT_NE(Block(slot).find("7.50"), std::string::npos) << Block(slot);
            }
        }
    }
}

}  // namespace
}  // namespace korva::test
