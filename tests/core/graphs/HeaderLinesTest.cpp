// The identifying lines at a page's foot.
#include <gtest/gtest.h>

#include "graphs/HeaderLines.h"

namespace korva::graphs {
namespace {

const HeaderTexts kRating = {" CREEK   TORVEX RATINGS", " STR S1 RUN plan", "3   1 1008.00  PRINCIPAL", "4 1033.20"};

// Gives the texts in the order they are composed. The call to value() throws when no lines could
// be composed, so a failed composition fails the test instead of passing as an empty list.
std::vector<std::string> Texts(int graph, const HeaderTexts& header, const std::string& crest = "1022.00",
                               const std::string& width = "60.0") {
    std::vector<std::string> texts;
    const auto lines = ComposeHeaderLines(graph, header, crest, width, "plan");
    for (const HeaderText& h : lines.value()) texts.push_back(h.text);
    return texts;
}

TEST(HeaderLinesTest, TheLinesOfEachKindOfPage) {
    EXPECT_EQ(Texts(11, kRating), (std::vector<std::string>{"PRIN. SPILLWAY:   Crest = 1008.00",
                                                            "AUX. SPILLWAY:    Crest = 1022.00,   BW = 60.0",
                                                            "WS = CREEK,   STR = S1,   FILE = plan"}));
    // The auxiliary crest and width come from the arguments, while the principal crest and the top
    // of dam come from the header's third and fourth lines: 1008.00 and 1033.20.
    EXPECT_EQ(Texts(10, kRating)[0], "AUX. SPILLWAY:   Crest = 1022.00,   BW = 60.0");
    EXPECT_EQ(Texts(2, kRating)[0], "AUX. SPILLWAY:,   Crest = 1022.00,   BW = 60.0");
    EXPECT_EQ(Texts(2, kRating)[1], "WS = STR S1,   STR = S1,   FILE = plan");  // columns 1-8 of line 2
    EXPECT_EQ(Texts(8, {"", "CREEK    S1", "", ""}), (std::vector<std::string>{"WS = CREEK,   STR = S1,   FILE = plan"}));
    EXPECT_EQ(Texts(7, kRating)[0], "PRIN. SPILLWAY:   Crest = 1008.00, TOP of DAM = 1033.20");
    // With an empty width the whole BW part is dropped, but the crest label stays even without a
    // value.
    EXPECT_EQ(Texts(12, kRating, "", "")[1], "AUX. SPILLWAY:    Crest = ");
    // A first line shorter than two characters leaves the watershed empty.
    EXPECT_EQ(Texts(13, {"X", " STR S1", "", ""}), (std::vector<std::string>{"WS = ,   STR = S1,   FILE = plan"}));
}

TEST(HeaderLinesTest, PlacesOnTheSheet) {
    auto places = [](int graph) {
        std::vector<std::pair<double, double>> out;
        const auto lines = ComposeHeaderLines(graph, kRating, "", "", "plan");
        for (const HeaderText& h : lines.value()) out.emplace_back(h.x, h.y);
        return out;
    };
    using Places = std::vector<std::pair<double, double>>;
    // Lines on one page stand 9 units apart, as in 172, 181 and 190, and share one x.
    EXPECT_EQ(places(1), (Places{{30, 177}, {30, 186}}));
    EXPECT_EQ(places(2), (Places{{30, 172}, {30, 181}}));
    EXPECT_EQ(places(3), (Places{{30, 186}}));
    EXPECT_EQ(places(12), (Places{{25, 172}, {25, 181}, {25, 190}}));
    EXPECT_EQ(places(14), (Places{{30, 181}}));
    // An unknown graph number gives a list that is there but empty, unlike the missing result in
    // the next test.
    EXPECT_TRUE(ComposeHeaderLines(19, kRating, "", "", "plan")->empty());
}

TEST(HeaderLinesTest, ALineOfBlanksOnlyGivesNoLines) {
    // The third line holds blanks only. An empty string in that place is accepted, as graph 8
    // shows above.
    EXPECT_FALSE(ComposeHeaderLines(1, {" CREEK", " STR S1", "     ", ""}, "", "", "plan"));
}

}  // namespace
}  // namespace korva::graphs
