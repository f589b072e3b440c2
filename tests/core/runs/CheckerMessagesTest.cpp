#include <gtest/gtest.h>

#include "Session.h"
#include "elements/RunType.h"
#include "runs/CheckerMessages.h"

namespace korva {
namespace {

TEST(CheckerMessages, TheCatalogueHas264TextsAndExactlyTheListedEmptyCodes) {
    CheckerCatalogue c;
    InitCheckerMessages(c);
    std::vector<int> empty;
    int texts = 0;
    for (int code = 2000; code <= 3216; ++code) {
        if (!CheckerCatalogue::HasEntry(code)) continue;
        if (c.Text(code).empty()) {
            empty.push_back(code);
        } else {
            ++texts;
        }
    }
    EXPECT_EQ(texts, 264);
    std::vector<int> expected = {3009};
    for (int code = 3114; code <= 3124; ++code) expected.push_back(code);
    for (int code = 3164; code <= 3169; ++code) expected.push_back(code);
    for (int code : {3174, 3198, 3203, 3204}) expected.push_back(code);
    EXPECT_EQ(empty, expected);
    EXPECT_FALSE(CheckerCatalogue::HasEntry(3217));
    EXPECT_FALSE(CheckerCatalogue::HasEntry(2069));
    EXPECT_EQ(c.Text(3217), "");
}

TEST(CheckerMessages, TextsKeepTheirBlanksAndRepeatedTexts) {
    CheckerCatalogue c;
    InitCheckerMessages(c);
    EXPECT_EQ(c.Text(2000), "The climatic index entered is less than 0.4.");
    EXPECT_EQ(c.Text(3130),
              "Value for the Aux. Spillway Exit Channel is less than the value entered as Distance #2 on the "
              "Inlet Template.       ");
    EXPECT_EQ(c.Text(2031).substr(0, 5), " The ");
    EXPECT_EQ(c.Text(3044), "A value must be entered for the Orifice Height.     ");
    EXPECT_EQ(c.Text(2001), "The length of the Principal Spillway weir appears to be excessive.  Please confirm this entry.");
    for (int k = 0; k < 4; ++k) EXPECT_EQ(c.Text(2017 + k), c.Text(2008 + k));
    EXPECT_EQ(c.Text(2040), c.Text(2039));
    EXPECT_EQ(c.Text(3216), "The Barrier Station is outside the range of coordinate points.");
}

TEST(CheckerMessages, EveryFillGivesTheSameCatalogue) {
    CheckerCatalogue c;
    InitCheckerMessages(c);
    const CheckerCatalogue first = c;
    c.ErrorMessages[3009 - 3000] = "changed";
    c.WarningMessages[0] = "changed";
    InitCheckerMessages(c);
    EXPECT_EQ(c.ErrorMessages, first.ErrorMessages);
    EXPECT_EQ(c.WarningMessages, first.WarningMessages);
}

TEST(CheckerMessages, TheRunTypeDerivationRefillsTheCatalogue) {
    Session session;
    session.runs.catalogue.ErrorMessages[0] = "changed";
    ComputeRunType(session);
    CheckerCatalogue fresh;
    InitCheckerMessages(fresh);
    EXPECT_EQ(session.runs.catalogue.ErrorMessages, fresh.ErrorMessages);
}

}  // namespace
}  // namespace korva
