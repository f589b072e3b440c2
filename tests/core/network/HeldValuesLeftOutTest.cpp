// A value an element's block held that its store leaves out, because the run type or a choice made
// on another screen keeps it off the screens, goes only after the store question names its record:
// No keeps the element as it was, Yes stores what the writer writes. What a record carries for the
// whole job or takes from another element (the climate zone and design class, the GO records'
// option letters and design storm, the POOLDATA code the table decides) is not the element's own.
#include <algorithm>
#include <functional>

#include "core/network/BlockFields.h"
#include "core/network/NetworkTestSupport.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "screens/auxspillway/AuxCrestScreen.h"
#include "screens/auxspillway/TopAndGenScreen.h"
#include "screens/watershed/RainfallScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "support/CaseNames.h"
#include "support/SettleCheck.h"
#include "text/RecordText.h"

namespace korva::test {
namespace {

// Opens `text`, stores every element without an edit, the store question answered Yes, and lists
// each field of a record its block held that the record stored leaves blank while no question of
// that store named the record.
std::vector<std::string> ValuesLeftOutUnnamed(const std::string& text) {
    FakeServices fakes;
    fakes.messages.unscripted = MessageAnswer::Yes;
    Session session(fakes.Get());
    if (!ReadControlFileText(session, text) || !GenerateTopoGraph(session, session.project.ControlFileText, false))
        return {"the file does not open"};
    std::vector<std::string> unnamed;
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!session.network.IsLive(slot)) continue;
        const std::string held = session.elements.ElementText[static_cast<std::size_t>(slot)];
        const std::size_t before = fakes.messages.shown.size();
        if (!StoreElementUnchanged(session, slot)) continue;
        const std::string& stored = session.elements.ElementText[static_cast<std::size_t>(slot)];
        std::vector<std::string> named;
        std::string asked;
        for (std::size_t m = before; m < fakes.messages.shown.size(); ++m) {
            for (const std::string& record : fakes.messages.shown[m].records) named.push_back(TrimRight(record));
            asked += fakes.messages.shown[m].text;
        }
        std::vector<std::string> keywords;
        LineCursor lines(held);
        for (std::string_view line = lines.Pop(); !line.empty(); line = lines.Pop()) {
            const std::string keyword(KeywordView(line));
            if (std::find(keywords.begin(), keywords.end(), keyword) == keywords.end()) keywords.push_back(keyword);
        }
        for (const std::string& keyword : keywords) {
            if (keyword.empty() || IsCommentKeyword(keyword)) continue;
            const auto heldRecords = Records(held, keyword);
            const auto storedRecords = Records(stored, keyword);
            // The design rainfalls of a PDIRECT record that holds a PMP rainfall are shown as
            // percentages of it, and named so, with their record.
            const std::vector<std::string> without = RecordsStoredWithout(asked);
            const bool recordNamed = std::find(without.begin(), without.end(), keyword) != without.end();
            for (std::size_t i = 0; i < heldRecords.size() && i < storedRecords.size(); ++i) {
                const std::string_view h = heldRecords[i];
                if (std::find(named.begin(), named.end(), TrimRight(h)) != named.end()) continue;
                const bool percentages = keyword == "PDIRECT" && !FieldView(h, 71, 80).empty();
                for (const auto& [from, to] : OwnFields(keyword))
                    if (!FieldView(h, from, to).empty() && FieldView(storedRecords[i], from, to).empty() &&
                        asked.find(std::string(FieldView(h, from, to))) == std::string::npos &&
                        !(percentages && from >= 41 && to <= 60 && recordNamed))
                        unnamed.push_back(session.elements.ElementID[static_cast<std::size_t>(slot)] + ": " +
                                          std::string(h) + " [" + std::to_string(from) + "-" + std::to_string(to) +
                                          "] -> " + std::string(storedRecords[i]));
            }
        }
    }
    return unnamed;
}

struct HeldFile {
    const char* name;
    const char* path;  // under the network fixtures, or "" for the example project
};

void PrintTo(const HeldFile& f, std::ostream* os) { *os << f.name; }

class HeldValuesLeftOut : public testing::TestWithParam<HeldFile> {};

// Every field of the records in the writers' form at full width, and the example project's, under
// every run type: what the run type keeps off the screens is named before it goes.
TEST_P(HeldValuesLeftOut, UnderEveryRunTypeAreNamedBeforeTheyGo) {
    const HeldFile& f = GetParam();
    const std::string text = *f.path ? ReadFixture(f.path) : ReadFileBytes(ExamplePath()).value_or("");
    ASSERT_FALSE(text.empty());
    for (const char* runType : {"A1", "B2", "B3", "C2", "C3", "F3", "G8", "H4", "H5", "H6", "H7", "I8", "L9"}) {
        SCOPED_TRACE(runType);
        for (const std::string& value : ValuesLeftOutUnnamed(WithRunType(text, runType))) ADD_FAILURE() << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HeldValuesLeftOut,
                         testing::Values(HeldFile{"Example", ""}, HeldFile{"subwatersheds", "fullwidth/subwatersheds.KCF"},
                                         HeldFile{"structure_template", "fullwidth/structure-template.KCF"},
                                         HeldFile{"structure_coordinates", "fullwidth/structure-coordinates.KCF"},
                                         HeldFile{"single_storm", "fullwidth/single-storm.KCF"},
                                         HeldFile{"design_Q47", "fullwidth/design-Q47.KCF"}),
                         CaseNames());

class HeldValuesQuestion : public NetworkTest {
  protected:
    int SlotOf(const std::string& id) {
        for (int slot = 1; slot <= kMaxElements; ++slot)
            if (session.network.IsLive(slot) && session.elements.ElementID[static_cast<std::size_t>(slot)] == id)
                return slot;
        ADD_FAILURE() << "no element " << id;
        return 0;
    }
    std::string& Text(int slot) { return session.elements.ElementText[static_cast<std::size_t>(slot)]; }
    // Opens the element on its screens, as the schematic's Edit Element does.
    void Edit(int slot) {
        session.network.Select(slot);
        session.elements.CurrentElementType = BaseKind(session.network.Node(slot).kind);
        LoadElementRecords(session, slot, session.elements.CurrentElementType);
    }
    // Leaves it, the store question answered `answer`; returns the one question asked.
    ShownMessage Leave(int slot, MessageAnswer answer) {
        fakes.messages.shown.clear();
        fakes.messages.answers = {answer};
        UpdateElementRecords(session, slot, session.elements.CurrentElementType);
        EXPECT_EQ(fakes.messages.shown.size(), 1u);
        return fakes.messages.shown.empty() ? ShownMessage{} : fakes.messages.shown[0];
    }
};

// The example under run type B2 (a B3 file whose "Principal Spillway" is unchecked): the
// principal-spillway tab is not offered, so a subwatershed's PDIRECT loses its one-day and ten-day
// rainfalls, and the dam, the outlet, also its climatic index and its WSDATA the quick return flow.
TEST_F(HeldValuesQuestion, TheExampleUnderB2NamesTheRainfallsAndTheQuickReturnFlow) {
    ASSERT_TRUE(Open(WithRunType(ReadFileBytes(ExamplePath()).value_or(""), "B2")));
    struct Case {
        const char* id;
        const char* named;
        std::vector<std::string> stored;
    };
    const Case cases[] = {
        {"W1",
         "The screens of the Subwatershed \"W1\" hold values that are not stored:\n"
         "On the \"Rainfall Data\" screen:\nOne Day Rainfall: 3.2\nTen Day Rainfall: 5.6\n"
         "The PDIRECT record is stored without them.\n",
         {"PDIRECT   1.0                           0.00      0.00      9.8"}},
        {"S1",
         "The screens of the Structure \"S1\" hold values that are not stored:\n"
         "On the \"Watershed Data\" screen:\nQuick Ret. Flow, CSM: 0.0\nClimatic Index: 1.0\n"
         "On the \"Rainfall Data\" screen:\nOne Day Rainfall: 3.2\nTen Day Rainfall: 5.6\n"
         "The WSDATA and PDIRECT records are stored without them.\n",
         {"WSDATA    1A101     75        0.5       1.2", "PDIRECT                                 0.00      0.00      9.8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const int slot = SlotOf(c.id);
        const std::string held = Text(slot);
        Edit(slot);
        ShownMessage asked = Leave(slot, MessageAnswer::No);
        EXPECT_EQ(asked.title, kLostRecordTitle);
        EXPECT_NE(asked.text.find(c.named), std::string::npos) << asked.text;
        EXPECT_EQ(Text(slot), held);
        Edit(slot);
        Leave(slot, MessageAnswer::Yes);
        for (const std::string& record : c.stored) {
            const auto stored = Records(Text(slot), KeywordView(record));
            ASSERT_EQ(stored.size(), 1u) << Text(slot);
            EXPECT_EQ(TrimRight(stored[0]), record);
        }
        // Stored so, the element comes back as it is.
        const std::string once = Text(slot);
        Edit(slot);
        fakes.messages.shown.clear();
        UpdateElementRecords(session, slot, session.elements.CurrentElementType);
        EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown[0].text;
        EXPECT_EQ(Text(slot), once);
    }
}

// A choice made on a screen of the element, shown as the user sees it: runoff carries no
// climatic index, entered hydrographs no curve number or timing, the direct entry of coordinates
// none of the template's values, no general fill none of its properties. The question names each
// value that goes by its box, with the choice, and No keeps the element as it was.
struct ChoiceCase {
    const char* name;
    const char* file;  // "" for the example project
    const char* runType;
    const char* id;
    std::function<void(Session&)> choose;
    const char* named;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class HeldValuesChoice : public HeldValuesQuestion, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(HeldValuesChoice, NamesTheValuesBeforeTheyGo) {
    const ChoiceCase& c = GetParam();
    const std::string text = *c.file ? ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/" + c.file).value_or("")
                                     : ReadFileBytes(ExamplePath()).value_or("");
    ASSERT_TRUE(Open(WithRunType(text, c.runType)));
    const int slot = SlotOf(c.id);
    const std::string held = Text(slot);
    Edit(slot);
    c.choose(session);
    const ShownMessage asked = Leave(slot, MessageAnswer::No);
    EXPECT_NE(asked.text.find(c.named), std::string::npos) << asked.text;
    EXPECT_EQ(Text(slot), held);
}

const ChoiceCase kChoiceCases[] = {
    // Runoff empties the 100-year rainfall before the user's eyes, and keeps the one-day and
    // ten-day values as runoff: only the climatic index, on another screen, is named.
    {"RunoffClimaticIndex", "", "B3", "W1",
     [](Session& s) {
         RainfallScreen& rain = s.screens.Get<RainfallScreen>();
         rain.Activate();
         rain.Click("tabPrincipal");
         rain.Click("optRunoff");
     },
     "The screens of the Subwatershed \"W1\" hold a value that is not stored while \"Runoff\" is chosen on the "
     "\"Rainfall Data\" screen:\nOn the \"Watershed Data\" screen:\nClimatic Index: 1.0\n"
     "The PDIRECT record is stored without it.\n"},
    {"HydrographsCurveAndTiming", "", "B3", "W2",
     [](Session& s) {
         WatershedInfoScreen& info = s.screens.Get<WatershedInfoScreen>();
         info.Activate();
         info.Click("optEnterHydrograph");
     },
     "hold values that are not stored while \"Enter Hydrograph(s)\" is chosen on the \"Watershed Information\" "
     "screen:\nOn the \"Watershed Data\" screen:\nCurve Number: 78\nTime of Concentration, Hours: 0.75\n"
     "Quick Ret. Flow, CSM: 0.0\nThe WSDATA record is stored without them.\n"},
    {"CoordinatesTieIn", "auxspillway/template_B.KCF", "B3", "DT",
     [](Session& s) {
         AuxCrestScreen& crest = s.screens.Get<AuxCrestScreen>();
         crest.Activate();
         crest.Click("optDirect");
     },
     "hold a value that is not stored while \"Direct Entry of Auxiliary Spillway Coordinates\" is chosen on the "
     "\"Auxiliary Spillway (AS) Crest\" screen:\nOn the \"Auxiliary Spillway (AS) Crest\" screen:\n"
     "Tie-in Station, Downstream Crest: 100\nThe ASDATA record is stored without it.\n"},
    // The two fills' properties bear the same captions: each is named with its fill's page.
    {"GeneralFillNone", "auxspillway/template_B.KCF", "B3", "DT",
     [](Session& s) {
         TopAndGenScreen& fills = s.screens.Get<TopAndGenScreen>();
         fills.Activate();
         fills.Click(TopAndGenScreen::TabName(2));
         fills.TextEdited(TopAndGenScreen::Name("txtPlastic", 1), "15");
         fills.Leave(TopAndGenScreen::Name("txtPlastic", 1));
         fills.Click(TopAndGenScreen::TabName(0));
         fills.Click(TopAndGenScreen::Name("optNone", 1));
     },
     "hold a value that is not stored while \"None\" is chosen on the \"Topsoil Fill and General Fill\" "
     "screen:\nOn the \"Topsoil Fill and General Fill\" screen:\n"
     "Plasticity Index, Fill Material Properties: 15\n"},
};

INSTANTIATE_TEST_SUITE_P(Choices, HeldValuesChoice, testing::ValuesIn(kChoiceCases), CaseNames());

}  // namespace
}  // namespace korva::test
