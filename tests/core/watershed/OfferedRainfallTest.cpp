// The rainfall screen offers the next element the SDH, FBH and PMP rainfalls last typed on it.
// An offer is no value of the element until the user has seen it, whether the element's block
// holds PDIRECT, lacks it, or the element is new; once seen, it stands for the depth it was on
// the element it was typed for, whatever unit the screen shows.
//
// The fixture is the example network under run type B3: W1 and W3 and the dam S1 hold a PDIRECT
// record without design rainfalls, W2 holds none.
#include <ostream>

#include "core/network/NetworkTestSupport.h"
#include "core/watershed/WatershedTestSupport.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "screens/watershed/RainfallScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "support/CaseNames.h"
#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva::test {
namespace {

constexpr int kS1 = 1;
constexpr int kW1 = 4;
constexpr int kW2 = 5;
constexpr int kW3 = 6;

class OfferedRainfall : public NetworkTest {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LoadControlFileText(session, std::string(KORVA_TEST_DATA_DIR) +
                                                     "/watershed/offered-rainfalls-B3.KCF",
                                        &error))
            << error;
        ASSERT_TRUE(GenerateTopoGraph(session, session.project.ControlFileText, false));
    }

    // Opens the element's screens from its block, as Edit Element does; 0 adds a subwatershed
    // above the dam first and opens that.
    int OpenElement(int slot) {
        if (slot == 0) slot = Add(kSubwatershed, kS1);
        const int kind = session.network.KindOf(slot);
        session.network.Select(slot);
        session.elements.CurrentElementType = kind;
        LoadElementRecords(session, slot, kind);
        return slot;
    }
    RainfallScreen& Rain() { return session.screens.Get<RainfallScreen>(); }
    // The rainfall screen shown to the user, as its view shows it.
    RainfallScreen& ShownRain() {
        RainfallScreen& rain = Rain();
        rain.Activate();
        return rain;
    }
    // Stores the open element and gives its PDIRECT record ("" when it has none).
    std::string Store(int slot) {
        UpdateElementRecords(session, slot, session.network.KindOf(slot));
        LineCursor lines(session.elements.ElementText[static_cast<std::size_t>(slot)]);
        while (!lines.AtEnd()) {
            const std::string_view line = lines.Pop();
            if (KeywordView(line) == "PDIRECT") return std::string(line);
        }
        return {};
    }
    // W3's design rainfalls typed as the user does, in inches or as percentages of a PMP
    // rainfall, and W3 stored.
    std::string TypeOnW3(const char* sdh, const char* fbh, const char* pmp = nullptr) {
        OpenElement(kW3);
        RainfallScreen& rain = ShownRain();
        rain.Click(pmp ? "optPercentages" : "optInches");
        Typed(rain, "txtSDH", sdh);
        Typed(rain, "txtFBH", fbh);
        if (pmp) Typed(rain, "txtPMP", pmp);
        return Store(kW3);
    }
    void NameNewElement() {
        session.screens.Get<WatershedInfoScreen>().TextEdited("txtWatershedId", "W4");
    }
};

struct Target {
    const char* name;
    int slot;  // 0: a subwatershed just added
};

void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }

const Target kTargets[] = {
    {"the dam whose PDIRECT holds no design rainfall", kS1},
    {"a subwatershed whose PDIRECT holds no design rainfall", kW1},
    {"a subwatershed without PDIRECT", kW2},
    {"a new subwatershed", 0},
};

class OfferedRainfallTo : public OfferedRainfall, public testing::WithParamInterface<Target> {};

// Left from its information screen, the element stores what it stores without any offer; shown
// the rainfall screen, it stores the offer.
TEST_P(OfferedRainfallTo, AnOfferNobodySawIsNoValueOfTheElement) {
    const Target& t = GetParam();
    int slot = OpenElement(t.slot);
    if (t.slot == 0) NameNewElement();
    const std::string withoutOffer = Store(slot);

    SetUp();
    EXPECT_NE(TypeOnW3("10", "20").find("10.00     20.00"), std::string::npos);
    slot = OpenElement(t.slot);
    if (t.slot == 0) NameNewElement();
    EXPECT_EQ(Store(slot), withoutOffer);

    SetUp();
    TypeOnW3("10", "20");
    slot = OpenElement(t.slot);
    if (t.slot == 0) NameNewElement();
    RainfallScreen& rain = ShownRain();
    EXPECT_EQ(rain.Text("txtSDH"), "10");
    EXPECT_EQ(rain.Text("txtFBH"), "20");
    EXPECT_NE(Store(slot).find("10.00     20.00"), std::string::npos);
}

// Typed as percentages of a PMP rainfall of 30, SDH 50 and FBH 100 are 15 and 30 inches. The
// next element, which holds no design rainfall of its own, is offered them as they were typed:
// "Percentages" with the PMP rainfall of 30, not 50 and 100 inches.
TEST_P(OfferedRainfallTo, OfferedPercentagesComeWithTheirPmpRainfall) {
    const Target& t = GetParam();
    EXPECT_NE(TypeOnW3("50", "100", "30").find("15.00     30.00"), std::string::npos);
    const int slot = OpenElement(t.slot);
    if (t.slot == 0) NameNewElement();
    RainfallScreen& rain = ShownRain();
    EXPECT_TRUE(rain.Value("optPercentages"));
    EXPECT_EQ(rain.Text("txtSDH"), "50");
    EXPECT_EQ(rain.Text("txtFBH"), "100");
    EXPECT_EQ(rain.Text("txtPMP"), "30");
    const std::string direct = Store(slot);
    EXPECT_NE(direct.find("15.00     30.00"), std::string::npos) << direct;
    EXPECT_EQ(direct.substr(70), "30.00") << direct;
}

INSTANTIATE_TEST_SUITE_P(Targets, OfferedRainfallTo, testing::ValuesIn(kTargets), CaseNames());

// Beside a design rainfall of the element's own, an offer is shown in the element's unit for
// the same depth; where no PMP rainfall makes it a percentage, it is not offered.
TEST_F(OfferedRainfall, AnOfferBesideTheElementsOwnRainfallIsShownInItsUnit) {
    struct Case {
        const char* name;
        bool typedAsPercentages;  // on W3: SDH 12 and FBH 20 inches, or 40 and 200 % of 10
        bool percentages;         // the unit of the element offered them
        const char* pmp;          // its PMP rainfall
        const char* sdh;          // its own SDH rainfall
        const char* fbh;          // the FBH rainfall offered to it
    } const cases[] = {
        {"inches to inches", false, false, "", "5", "20"},
        {"percentages to inches", true, false, "", "5", "20.00"},
        {"inches to percentages", false, true, "40", "5", "50"},
        {"percentages of another PMP rainfall", true, true, "40", "5", "50"},
        {"percentages of the same PMP rainfall", true, true, "10", "5", "200"},
        {"inches beside no PMP rainfall", false, true, "", "5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        session.job.LastPmpRainfall.clear();
        if (c.typedAsPercentages)
            TypeOnW3("40", "200", "10");
        else
            TypeOnW3("12", "20");
        session.screens.Unload(RainfallScreen::kFormName);
        RainfallScreen& rain = Rain();
        if (c.percentages) rain.Select("optPercentages");
        rain.SetText("txtPMP", c.pmp);
        rain.SetText("txtSDH", c.sdh);
        rain.Activate();
        EXPECT_EQ(rain.Value("optPercentages"), c.percentages);
        EXPECT_EQ(rain.Text("txtSDH"), c.sdh);
        EXPECT_EQ(rain.Text("txtFBH"), c.fbh);
    }
}

// The PMP rainfall offered alone comes into sight with "Percentages", and the percentages typed
// beside it are of it; under "Inches" it is never seen and the record has none. Beside offered
// percentages the PMP rainfall is the one they were of, not one typed later on its own.
TEST_F(OfferedRainfall, ThePmpRainfallOfferedIsTheOneTheRainfallsWereOf) {
    session.job.LastPmpRainfall = "30";
    OpenElement(kW1);
    EXPECT_TRUE(ShownRain().Value("optInches"));
    EXPECT_EQ(Rain().Text("txtPMP"), "");
    EXPECT_EQ(Store(kW1).size(), 70u);

    OpenElement(kS1);
    RainfallScreen& rain = ShownRain();
    EXPECT_EQ(rain.Text("txtPMP"), "");
    rain.Click("optPercentages");
    EXPECT_EQ(rain.Text("txtPMP"), "30");
    Typed(rain, "txtSDH", "40");
    Typed(rain, "txtFBH", "80");
    std::string direct = Store(kS1);
    EXPECT_NE(direct.find("12.00     24.00"), std::string::npos) << direct;
    EXPECT_EQ(direct.substr(70), "30.00") << direct;

    SetUp();
    TypeOnW3("50", "100", "30");
    OpenElement(kW1);
    RainfallScreen& w1 = ShownRain();
    w1.TextEdited("txtPMP", "40");
    w1.Leave("txtPMP");
    EXPECT_EQ(session.job.LastPmpRainfall, "40");
    w1.TextEdited("txtSDH", "");
    w1.TextEdited("txtFBH", "");
    Store(kW1);
    OpenElement(kS1);
    EXPECT_EQ(ShownRain().Text("txtPMP"), "30");
    direct = Store(kS1);
    EXPECT_NE(direct.find("15.00     30.00"), std::string::npos) << direct;
}

// What the remembered rainfall means follows the element it was typed on until that element is
// left: the unit chosen and the PMP rainfall typed after it count.
TEST_F(OfferedRainfall, TheRememberedMeaningFollowsTheUnitChosenAfterTheBox) {
    OpenElement(kW3);
    RainfallScreen& rain = ShownRain();
    Typed(rain, "txtSDH", "50");
    Typed(rain, "txtFBH", "100");
    rain.Click("optPercentages");
    Typed(rain, "txtPMP", "20");
    EXPECT_NE(Store(kW3).find("10.00     20.00"), std::string::npos);
    OpenElement(kW1);
    RainfallScreen& w1 = ShownRain();
    EXPECT_EQ(w1.Text("txtSDH"), "50");
    EXPECT_EQ(w1.Text("txtFBH"), "100");
    EXPECT_EQ(w1.Text("txtPMP"), "20");
}

// The writers store an empty design rainfall box as 0.00, and a file may hold zero in another
// form. A rainfall of zero that the block holds is the element's own: shown or not, the screen
// keeps it beside the rainfalls offered, and the store writes it as the writers write a zero. A
// zero left in a box is never the rainfall remembered, so the one typed before stays offered.
// W3 holds the offers, typed before; S1 and W1 are the elements holding zero.
TEST_F(OfferedRainfall, AZeroRainfallHeldIsTheElementsOwn) {
    enum Unit { kInches, kPercentages, kQ47 };
    struct Case {
        const char* name;
        Unit unit;
        const char* sdh;  // typed on W3 (under H the Q47 design rainfall) and offered from there
        const char* fbh;
        const char* pmp;
        bool heldAsPercentages;  // the zeros held beside a PMP rainfall of zero
    } const cases[] = {
        {"inches", kInches, "10", "20", nullptr, false},
        {"percentages", kPercentages, "50", "100", "30", true},
        {"percentages to inches", kPercentages, "50", "100", "30", false},
        {"Q47 design rainfall", kQ47, "10", nullptr, nullptr, false},
    };
    const char* const zeros[] = {"0.00", "0", ".00", "0.0", "00.000", " 0", " .0  "};
    // The element's PDIRECT record with `zero` in every design rainfall field, and as the PMP
    // rainfall when held beside one; run type H6 keeps no one-day and ten-day rainfall.
    auto direct = [](const Case& c, const char* zero) {
        const bool h = c.unit == kQ47;
        std::vector<std::pair<int, std::string>> f = {
            {1, "PDIRECT"}, {11, "1.0"}, {21, h ? "" : "3.2"}, {31, h ? "" : "5.6"},
            {41, zero},     {51, zero},  {61, "9.8"}};
        if (c.heldAsPercentages) f.push_back({71, zero});
        return Rec(f, 70);
    };
    // The boxes show the rainfalls typed on W3.
    auto expectOffered = [](const RainfallScreen& rain, const Case& c) {
        EXPECT_EQ(rain.Text("txtSDH"), c.sdh);
        if (c.fbh) {
            EXPECT_EQ(rain.Text("txtFBH"), c.fbh);
        }
        if (c.pmp) {
            EXPECT_EQ(rain.Text("txtPMP"), c.pmp);
        }
    };
    auto hold = [this](int slot, const std::string& record) {
        std::string& block = session.elements.ElementText[static_cast<std::size_t>(slot)];
        const std::size_t at = block.find("PDIRECT");
        ASSERT_NE(at, std::string::npos);
        block.replace(at, block.find("\r\n", at) + 2 - at, record);
    };
    for (const Case& c : cases) {
        for (const int slot : {kS1, kW1}) {
            for (const char* zero : zeros) {
                SCOPED_TRACE(std::string(c.name) + (slot == kS1 ? ", S1" : ", W1") + ", \"" +
                             zero + "\"");
                SetUp();
                if (c.unit == kQ47) {
                    session.job.RunTypeLetter = "H";
                    session.job.RunTypeDigit = "6";
                    OpenElement(kW3);
                    Typed(ShownRain(), "txtSDH", c.sdh);
                    Store(kW3);
                } else {
                    TypeOnW3(c.sdh, c.fbh, c.pmp);
                }

                // Never shown, the element stores its zero as the writers write it.
                hold(slot, direct(c, zero));
                OpenElement(slot);
                EXPECT_EQ(Store(slot) + "\r\n", direct(c, "0.00"));

                // Shown, each zero box keeps its zero, and the store writes it so again.
                hold(slot, direct(c, zero));
                OpenElement(slot);
                const RainfallScreen& shown = ShownRain();
                for (const char* box : {"txtSDH", "txtFBH", "txtFBHQ47", "txtPMP"}) {
                    const std::string& text = shown.Text(box);
                    double value = -1;
                    EXPECT_TRUE(text.empty() || (TryParseDouble(text, value) && value == 0)) << box << ": " << text;
                }
                EXPECT_EQ(Store(slot) + "\r\n", direct(c, "0.00"));

                // A zero typed and left is not remembered: the next element is offered the
                // rainfalls typed on W3.
                OpenElement(slot);
                RainfallScreen& again = ShownRain();
                Typed(again, "txtSDH", zero);
                if (c.fbh) Typed(again, "txtFBH", zero);
                if (c.pmp) Typed(again, "txtPMP", zero);
                Store(slot);
                OpenElement(kW2);
                expectOffered(ShownRain(), c);
                Store(kW2);
            }
        }
    }
    // A text that is no number at all is no zero: the box keeps it.
    for (const char* text : {"N/A", "0-1"}) {
        SCOPED_TRACE(text);
        SetUp();
        TypeOnW3("10", "20");
        hold(kW1, direct(cases[0], text));
        OpenElement(kW1);
        RainfallScreen& rain = ShownRain();
        EXPECT_EQ(rain.Text("txtSDH"), text);
        EXPECT_EQ(rain.Text("txtFBH"), text);
    }
}

// Under run type H the SDH box holds the Q47 design rainfall: an SDH rainfall remembered under
// another run type is not offered there.
TEST_F(OfferedRainfall, AnSdhRainfallIsNoQ47DesignRainfall) {
    TypeOnW3("10", "20");
    session.job.RunTypeLetter = "H";
    session.job.RunTypeDigit = "4";
    session.screens.Unload(RainfallScreen::kFormName);
    EXPECT_EQ(ShownRain().Text("txtSDH"), "");
}

}  // namespace
}  // namespace korva::test
