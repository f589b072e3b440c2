// The material store and the materials screen: add, insert, delete, next and previous as the
// worked examples give them, the limit of ten, and what is stored when.
#include "core/auxspillway/AuxTestSupport.h"

namespace korva::test {
namespace {

std::vector<int> Order(const MaterialStore& s, int n) {
    return std::vector<int>(s.MaterialOrder.begin() + 1, s.MaterialOrder.begin() + 1 + n);
}

TEST(MaterialStore, InsertAndDeleteRenumberThroughTheOrder) {
    MaterialStore s;
    s.StartElement();
    s.MaterialCount = 3;
    for (int k = 1; k <= 4; ++k) s.MaterialRecords[static_cast<std::size_t>(k)].Description = "M" + std::to_string(k);
    // Insert at 2 of three: the new empty material 2 lives in slot 4.
    ASSERT_TRUE(s.InsertMaterial(2));
    EXPECT_EQ(Order(s, 4), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(s.MaterialCount, 4);
    EXPECT_EQ(s.Material(2).Description, "");
    EXPECT_EQ(s.Material(3).Description, "M2");

    MaterialStore d;
    d.StartElement();
    d.MaterialCount = 3;
    d.MaterialRecords[1].Description = "first";
    // Delete material 1 of three: 2 and 3 become 1 and 2, the removed slot waits beyond the count.
    EXPECT_EQ(d.DeleteMaterial(1), 1);
    EXPECT_EQ(Order(d, 3), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(d.MaterialCount, 2);
    EXPECT_EQ(d.MaterialRecords[1].Description, "first");
    // The next material added takes that slot empty: a deleted material never comes back.
    ASSERT_TRUE(d.AddMaterial());
    EXPECT_EQ(d.Material(3).Description, "");
    // Deleting the last shows the new last; deleting the only one leaves none.
    EXPECT_EQ(d.DeleteMaterial(3), 2);
    d.MaterialCount = 1;
    EXPECT_EQ(d.DeleteMaterial(1), 0);
    EXPECT_EQ(d.MaterialCount, 0);
}

TEST(MaterialStore, TenIsTheLimitAndTheOrderStartsAsTheIdentity) {
    MaterialStore s;
    EXPECT_EQ(s.MaterialCount, 1);
    EXPECT_EQ(Order(s, 12), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    s.MaterialCount = 10;
    EXPECT_FALSE(s.AddMaterial());
    EXPECT_FALSE(s.InsertMaterial(3));
    EXPECT_EQ(s.MaterialCount, 10);
    // A number outside the store reaches no slot but the unused slot 0.
    s.Material(40).Description = "x";
    EXPECT_EQ(s.MaterialRecords[0].Description, "x");
}

class MaterialScreen : public AuxTest {
  protected:
    void Type(const std::string& description, const std::string& station) {
        Materials().TextEdited("txtDescript", description);
        Materials().Table().SetText(1, 1, station);
        Materials().Table().SetText(2, 1, "1000");
    }
    bool On(const char* button) { return Materials().At(button).enabled; }
};

TEST_F(MaterialScreen, AnElementWithoutMaterialsStartsWithAnEmptyMaterialOne) {
    Open();
    EXPECT_EQ(Store_().MaterialCount, 0);
    Materials().Activate();
    EXPECT_EQ(Store_().MaterialCount, 1);
    EXPECT_EQ(Materials().At("lblNo").caption, "1");
    EXPECT_TRUE(Materials().Value("optPercent"));
    EXPECT_FALSE(On("cmdNextMaterial"));
    EXPECT_FALSE(On("cmdPreMaterial"));
}

TEST_F(MaterialScreen, TheButtonsWalkAddInsertAndDeleteAsTheStoreDoes) {
    Open();
    AuxMaterialScreen& m = Materials();
    m.Activate();
    Type("ONE", "10");
    m.AddMaterial();
    EXPECT_EQ(m.At("lblNo").caption, "2");
    EXPECT_EQ(m.Text("txtDescript"), "");
    EXPECT_FALSE(On("cmdDeleteMaterial"));  // until the next activation
    Type("TWO", "20");
    m.AddMaterial();
    Type("THREE", "30");
    m.PreviousMaterial();
    EXPECT_EQ(m.Text("txtDescript"), "TWO");
    // Insert before material 2: the new one is empty, the others move up.
    m.InsertMaterial();
    EXPECT_EQ(m.At("lblNo").caption, "2");
    EXPECT_EQ(Store_().MaterialCount, 4);
    Type("NEW", "15");
    m.NextMaterial();
    EXPECT_EQ(m.Text("txtDescript"), "TWO");
    EXPECT_EQ(m.Table().Text(1, 1), "20");
    // Delete material 3 (TWO): THREE shows as 3.
    m.DeleteMaterial();
    EXPECT_EQ(m.Text("txtDescript"), "THREE");
    EXPECT_EQ(m.At("lblNo").caption, "3");
    EXPECT_FALSE(On("cmdNextMaterial"));
    EXPECT_TRUE(On("cmdPreMaterial"));
    std::vector<std::string> names;
    for (int k = 1; k <= Store_().MaterialCount; ++k) names.push_back(Store_().Material(k).Description);
    EXPECT_EQ(names, (std::vector<std::string>{"ONE", "NEW", "THREE"}));
    // Next on the last and Previous on the first only store.
    m.TextEdited("txtDescript", "LAST");
    m.NextMaterial();
    EXPECT_EQ(Store_().Material(3).Description, "LAST");
}

TEST_F(MaterialScreen, TenMaterialsDisableAddAndInsertAndTheyStayDisabledAfterADelete) {
    Open();
    AuxMaterialScreen& m = Materials();
    m.Activate();
    for (int k = 2; k <= 10; ++k) m.AddMaterial();
    EXPECT_EQ(Store_().MaterialCount, 10);
    EXPECT_FALSE(On("cmdAddMaterial"));
    EXPECT_FALSE(On("cmdInsertMaterial"));
    m.TextEdited("txtDescript", "TENTH");
    m.AddMaterial();
    EXPECT_EQ(Store_().MaterialCount, 10);
    EXPECT_EQ(Store_().Material(10).Description, "TENTH");
    m.DeleteMaterial();
    EXPECT_FALSE(On("cmdAddMaterial"));
    m.Activate();
    EXPECT_TRUE(On("cmdAddMaterial"));
    // Deleting down to none leaves the empty screen and the focus on "Add Material".
    std::string focus;
    while (Store_().MaterialCount > 0) focus = m.DeleteMaterial();
    EXPECT_EQ(focus, "cmdAddMaterial");
    EXPECT_EQ(m.At("lblNo").caption, "1");
}

TEST_F(MaterialScreen, WhatWasTypedIsStoredWhenTheScreenIsActivatedAgainOrLeft) {
    Open();
    AuxMaterialScreen& m = Materials();
    m.Activate();
    m.AddMaterial();
    Type("SECOND", "5");
    // Another window came to the front and the screen is activated again: material 1 shows,
    // and the second keeps what was typed.
    m.Activate();
    EXPECT_EQ(m.At("lblNo").caption, "1");
    EXPECT_EQ(Store_().Material(2).Description, "SECOND");
    m.NextMaterial();
    m.TextEdited("txtDescript", "EDITED");
    EXPECT_TRUE(m.BeforeLeave(LeaveBy::GoTo));
    EXPECT_EQ(Store_().Material(2).Description, "EDITED");
}

TEST_F(MaterialScreen, BothErodibilityTextsAndGappedPointsAreStoredSoundly) {
    Open();
    AuxMaterialScreen& m = Materials();
    m.Activate();
    m.TextEdited("txtPercent", "12");
    m.Click("optDetach");
    EXPECT_FALSE(m.At("txtPercent").visible);
    m.TextEdited("txtDetach", "0.25");
    GridModel& g = m.Table();
    g.SetText(1, 1, "0");
    g.SetText(2, 1, "1000");
    g.SetText(1, 3, "50");
    g.SetText(2, 3, "1002");
    m.AddMaterial();
    const MaterialRecord& r = Store_().Material(1);
    EXPECT_EQ(r.PercentClay, "12");
    EXPECT_EQ(r.DetachmentRate, "0.25");
    EXPECT_TRUE(r.DetachmentRateSelected);
    // The empty point 2 is closed up: point 3 becomes point 2.
    EXPECT_EQ(r.Station[2], "50");
    EXPECT_EQ(r.Elevation[2], "1002");
    m.ShowMaterial(1);
    EXPECT_TRUE(m.At("txtDetach").visible);
    EXPECT_EQ(m.Text("txtPercent"), "12");

    // An elevation without its station is no reason to keep the user: every way out stores
    // the point as typed, and the checker reports it.
    m.AddMaterial();
    const int n = m.Shown();
    m.Table().SetText(2, 4, "1001");
    const std::size_t messages = Shown().size();
    for (LeaveBy by : {LeaveBy::Next, LeaveBy::Previous, LeaveBy::Home, LeaveBy::GoTo}) {
        EXPECT_TRUE(m.BeforeLeave(by));
        EXPECT_EQ(Store_().Material(n).Elevation[1], "1001");
        EXPECT_EQ(Store_().Material(n).Station[1], "");
    }
    EXPECT_EQ(m.NextMaterial(), "");
    m.Plot();
    EXPECT_EQ(Shown().size(), messages);
    EXPECT_EQ(Store_().Material(n).Elevation[1], "1001");
}

TEST_F(MaterialScreen, PropertyBoxesCheckTheirRanges) {
    Open();
    AuxMaterialScreen& m = Materials();
    struct Case {
        const char* box;
        const char* text;
        bool refused;
    };
    const Case cases[] = {{"txtDetach", "10", true}, {"txtDetach", "9.99", false}, {"txtDry", "75", false},
                          {"txtDry", "350", false},  {"txtDry", "74.5", true},     {"txtDry", "350.5", true},
                          {"txtHead", "0.001", false}, {"txtRepresent", "0", true}, {"txtPlastic", "1000", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        m.TextEdited(c.box, c.text);
        EXPECT_EQ(m.Leave(c.box).failed(), c.refused);
        EXPECT_EQ(m.Text(c.box).empty(), c.refused);
    }
    EXPECT_EQ(m.Leave("txtDetach").message, "");
    m.TextEdited("txtDetach", "10");
    EXPECT_EQ(m.Leave("txtDetach").message, "Detach Rate must be greater than or equal to 0 and less than 10.");
    // Enter in the headcut box moves to the option that is selected.
    m.Select("optDetach");
    m.TextEdited("txtHead", "1");
    m.KeyPress("txtHead", '\r');
    EXPECT_EQ(m.Leave("txtHead").focus, "optDetach");
    EXPECT_EQ(m.EnterOn("optDetach"), "txtDetach");
}

}  // namespace
}  // namespace korva::test
