// The auxiliary spillway's records: their exact columns from the screens and the material
// store, what the reader makes of them, and every one of them read back into the same screens,
// so that a structure opened and stored without an edit keeps its bytes. First the analysis,
// crest, inlet and exit records of the template path, then the profile, surface, bottom-width,
// material and coordinate records.
#include "core/auxspillway/AuxTestSupport.h"

namespace korva::test {
namespace {

class AuxTemplateRecords : public StructureTest {
  protected:
    AuxTemplateRecords() { RunType("B", "2"); }
    AuxInTemplateScreen& Inlet() { return Screen<AuxInTemplateScreen>(); }
    AuxExitTmpScreen& Exit() { return Screen<AuxExitTmpScreen>(); }
    AuxCrossScreen& Cross() { return Screen<AuxCrossScreen>(); }
    AuxLengthScreen& Length() { return Screen<AuxLengthScreen>(); }
    // The auxiliary-spillway records of the stored block, from ASDATA up to GRAPHICS.
    std::string AuxPart() {
        const std::size_t from = Text().find("ASDATA");
        const std::size_t to = Text().find("GRAPHICS");
        return from == std::string::npos ? std::string() : Text().substr(from, to - from);
    }
    void Fill(ScreenModel& screen, std::initializer_list<std::pair<const char*, const char*>> boxes) {
        for (const auto& [box, text] : boxes) screen.SetText(box, text);
    }
    // A rating with templates: crests, inlet template with five points and its fixed point,
    // the exit slope in percent, the surface table and both lengths.
    void RatingWithTemplates() {
        Table();
        Crest().Select("optStability");
        Crest().Select("Option2");
        Fill(Crest(), {{"txtTieIn", "300"}, {"txtAux1", "1004"}, {"txtAux2", "1005.5"}});
        Fill(Inlet(), {{"txtInlet", "0.035"}, {"txtDis2", "40"}, {"txtDis3", "60"}, {"txtDep3", "5.0"},
                       {"txtDis4", "100"}, {"txtDep4", "5.0"}, {"txtDis5", "120"}, {"txtDep5", "6"},
                       {"txtStation", "280"}, {"txtElev", "1001"}});
        Inlet().SetText("lblinlet", "C");
        Fill(Exit(), {{"txtExitSlope", "2.5"}, {"txtManExit", "0.04"}, {"txtVegExit", "0.5"}, {"txtMaintExit", "2"},
                      {"txtTopExit", "0.1"}, {"txtTopsoilDepth", "1"}});
        Fill(Cross(), {{"txtSide", "3"}});
        Fill(Length(), {{"txtInlet", "250"}, {"txtExit", "300"}});
    }
};

TEST_F(AuxTemplateRecords, ARatingWithTemplatesWritesEveryRecordInItsColumns) {
    RatingWithTemplates();
    Store();
    EXPECT_EQ(AuxPart(),
              "ASDATA    41 300    250                 3                    .025     2\r\n"
              "ASCREST   ELEV      1004      1005.5                        \r\n"
              "ASINSURF  41                  0.035                                   C\r\n"
              "ASINLET   41        0.0       0.0       40        0.0                 3\r\n"
              "                    60        5.0       100       5.0                 5\r\n"
              "                    120       6         \r\n"
              "ENDTABLE\r\n"
              "ASINLET   41        280       1001\r\n"
              "ASEXSURF  41                  0.04      \r\n"
              "                              0.5       0\r\n"
              "                              2         \r\n"
              "                              0         0\r\n"
              "                              0.1\r\n"
              "ENDTABLE\r\n"
              "ASEXIT    41        N                                       300\r\n"
              // The common tail: the outlet's five alternate bottom widths, none entered.
              "BTMWIDTH  FEET                                              \r\n");
    EXPECT_EQ(Reopen(), Text());
    EXPECT_EQ(Exit().Text("txtExitSlope"), "");  // the screens were unloaded by the store
}

TEST_F(AuxTemplateRecords, APrecomputedRatingWritesItsClassAndCrestLengthWhicheverWayTheExitEnds) {
    RunType("H", "2");
    Table();
    Crest().Select("optPrecomput");
    Crest().SetListIndex("comRetardance", 1);
    Crest().SetListIndex("comCrest", 2);
    Cross().SetText("txtSide", "2.5");
    Exit().Select("optFt");
    Exit().SetText("txtExitSlope", ".02");
    Store();
    const std::string precomputed = "ASDATA    30B100                        2.5                 .02       3\r\n";
    EXPECT_EQ(Lines("ASDATA").at(0) + "\r\n", precomputed);
    EXPECT_TRUE(Lines("ASEXIT").empty());
    EXPECT_TRUE(Lines("ASINSURF").empty());
    EXPECT_EQ(Reopen(), Text());
    Open();
    EXPECT_TRUE(Crest().Value("optPrecomput"));
    EXPECT_EQ(Crest().At("comCrest").SelectedItem(), "100");
    // With a fixed exit point the class and length stay.
    Exit().Select("optStation");
    Exit().SetText("txtStation", "400");
    Store();
    EXPECT_EQ(Lines("ASDATA").at(0).substr(0, 20), "ASDATA    30B100    ");
}

TEST_F(AuxTemplateRecords, AFixedExitPointWithLengthsAndTheFillToTheValleyFloor) {
    RatingWithTemplates();
    Exit().Select("optStation");
    Exit().SetText("txtStation", "400");
    Exit().SetText("txtElev", "995");
    Exit().SetCheck("chkExit", true);
    Store();
    EXPECT_EQ(Lines("ASDATA").at(0), "ASDATA    41 300    250       300       3                             2");
    EXPECT_EQ(Lines("ASEXIT").at(0), "ASEXIT    41        Y                   400       995       300");
    EXPECT_NE(Text().find("ASEXSURF  41                  0.04\r\n"
                          "                              0.5\r\n"
                          "                              2\r\n"
                          "                              0\r\n"
                          "                              0.1\r\n"),
              std::string::npos);
    EXPECT_EQ(Reopen(), Text());
    Open();
    EXPECT_TRUE(Exit().Value("optStation"));
    EXPECT_TRUE(Exit().Value("chkExit"));
}

// The exit channel length of a rating goes into ASEXIT: typed on the lengths screen of a new
// structure whose exit template was only walked past, it makes the record in the form of either
// exit, which reads back as it was; with an exit template never opened no exit record is
// written, and the store names the length first.
TEST_F(AuxTemplateRecords, AnExitChannelLengthIsStoredWithItsExitRecordOrNamed) {
    for (const char* exit : {"optSlope", "optStation"}) {
        SCOPED_TRACE(exit);
        Text().clear();
        Open();
        Crest().Click("optStability");
        Exit().Activate();
        Exit().Click(exit);
        Length().TextEdited("txtInlet", "250");
        Length().TextEdited("txtExit", "300");
        Store();
        EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text;
        ASSERT_EQ(Lines("ASEXIT").size(), 1u) << Text();
        EXPECT_EQ(Lines("ASEXIT")[0].substr(60), "300");
        const std::string first = Text();
        EXPECT_EQ(Reopen(), first);
        Open();
        EXPECT_TRUE(Exit().Value(exit));
        EXPECT_EQ(Length().Text("txtExit"), "300");
        Store();
    }
    Text().clear();
    Open();
    Crest().Click("optStability");
    Length().TextEdited("txtExit", "300");
    fakes.messages.answers = {MessageAnswer::No};
    EXPECT_EQ(Store(), "");
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    ExpectShownHolds(0, "a value that is not stored while the \"Auxiliary Spillway Exit Template\" screen has not "
                        "been opened:\nOn the \"Auxiliary Spillway Length\" screen:\nExit Channel Length, Feet: 300\n");
}

// A slope in percent is written in ft/ft as a computed number: its number text, with the blank
// before a value that is not negative, cut to the field; it reads back in ft/ft and is written
// again as it stood.
TEST_F(AuxTemplateRecords, AnExitSlopeInPercentIsWrittenAsTheNumberTextOfItsHundredth) {
    RatingWithTemplates();
    const std::pair<const char*, const char*> cases[] = {
        {"2.5", " .025     "}, {"5", " .05      "}, {"150", " 1.5      "},
        {"1.23456789", " .01234567"}, {"", " 0        "}};
    for (const auto& [slope, field] : cases) {
        SCOPED_TRACE(slope);
        Open();
        Crest().Select("optStability");
        Exit().Select("optPercent");
        Exit().SetText("txtExitSlope", slope);
        const std::string first = Store();
        EXPECT_EQ(Lines("ASDATA").at(0).substr(60, 10), field);
        EXPECT_EQ(Reopen(), first);
        Open();
        EXPECT_TRUE(Exit().Value("optFt"));
        EXPECT_EQ(Exit().Text("txtExitSlope"), Trim(field));
        // A slope typed over the one read is written as typed.
        Exit().SetText("txtExitSlope", ".03");
        Store();
        EXPECT_EQ(Lines("ASDATA").at(0).substr(60, 10), ".03       ");
    }
}

TEST_F(AuxTemplateRecords, InletPointsFourAndFiveAreKeptWithoutPointThree) {
    Table();
    Crest().Select("optStability");
    Fill(Inlet(), {{"txtInlet", "0.03"}, {"txtDis2", "40"}, {"txtDis4", "90"}, {"txtDep4", "4"}});
    Store();
    EXPECT_EQ(Lines("ASINLET").size(), 1u);
    EXPECT_NE(Text().find("ASINLET   41        0.0       0.0       40        0.0                 3\r\n"
                          "                                        90        4         \r\nENDTABLE\r\n"),
              std::string::npos);
    Open();
    EXPECT_EQ(Inlet().Text("txtDis4"), "90");
    EXPECT_EQ(Inlet().Text("txtDep4"), "4");
    // Only depth #5: the first row says a second one follows, so that the third is read too.
    Inlet().SetText("txtDis4", "");
    Inlet().SetText("txtDep4", "");
    Inlet().SetText("txtDep5", "7");
    const std::string first = Store();
    Open();
    EXPECT_EQ(Inlet().Text("txtDep5"), "7");
    EXPECT_EQ(Store(), first);
}

TEST_F(AuxTemplateRecords, TheAnalysisTieInAndSideSlopeStayWhenTheExitTemplateWasNeverOpened) {
    Table();
    Crest().Select("optStabIntegrity");
    Crest().SetText("txtTieIn", "-20");
    Cross().SetText("txtSide", "3");
    Fill(Inlet(), {{"txtInlet", "0.03"}, {"txtDis2", "40"}});
    Store();
    EXPECT_EQ(Lines("ASDATA").at(0), "ASDATA    41 -20                        3                             1");
    Open();
    EXPECT_TRUE(Crest().Value("optStabIntegrity"));
    EXPECT_EQ(Crest().Text("txtTieIn"), "-20");
    EXPECT_EQ(Cross().Text("txtSide"), "3");
    // The blank exit slope is the slope in ft/ft left empty.
    EXPECT_TRUE(Exit().Value("optSlope"));
    EXPECT_TRUE(Exit().Value("optFt"));
    EXPECT_EQ(Exit().Text("txtExitSlope"), "");
    const std::string first = Store();
    EXPECT_EQ(Reopen(), first);
    EXPECT_TRUE(Lines("ASEXIT").empty());
}

// An ASDATA record that ends before the exit slope (written by hand or by another program) gives
// a blank slope, as blank columns do: the exit template shows it in ft/ft, left empty, and
// walking past the template with Next adds no slope.
TEST_F(AuxTemplateRecords, AnAnalysisRecordThatEndsBeforeTheExitSlopeGivesABlankOne) {
    Table();
    Crest().Select("optStability");
    Crest().SetText("txtTieIn", "-20");
    Cross().SetText("txtSide", "3");
    Fill(Inlet(), {{"txtInlet", "0.03"}, {"txtDis2", "40"}});
    Store();
    const std::size_t at = Text().find("ASDATA");
    Text().replace(at, Text().find("\r\n", at) - at, "ASDATA    41 -20                        3");
    Open();
    EXPECT_TRUE(Exit().Value("optSlope"));
    EXPECT_TRUE(Exit().Value("optFt"));
    EXPECT_EQ(Exit().Text("txtExitSlope"), "");
    Exit().Activate();
    const std::string walked = Store();
    // Written in full: the slope's columns blank, and no analysis code, as the record had none.
    EXPECT_EQ(Lines("ASDATA").at(0), "ASDATA    41 -20                        3" + std::string(29, ' '));
    EXPECT_TRUE(Lines("ASEXIT").empty());
    EXPECT_EQ(Reopen(), walked);
}

TEST_F(AuxTemplateRecords, TemplateScreensOnlyLookedAtAddNoRecordsAndBlankRecordsReadStay) {
    Table();
    Crest().Select("optStabIntegrity");
    Cross().SetText("txtSide", "3");
    Store();
    const std::string first = AuxPart();
    // Walking past the inlet and exit templates with Next, typing nothing: no record is added,
    // and the exit slope stays blank (the exit template shows it in ft/ft, left empty).
    Open();
    Inlet().Activate();
    Exit().Activate();
    EXPECT_TRUE(Exit().Value("optFt"));
    Store();
    EXPECT_EQ(AuxPart(), first);
    EXPECT_TRUE(Lines("ASINSURF").empty());
    EXPECT_TRUE(Lines("ASEXIT").empty());
    // One value typed on each: both groups are written, and read back they stay.
    Open();
    Fill(Inlet(), {{"txtDis2", "40"}});
    Exit().Click("chkExit");
    const std::string typed = Store();
    EXPECT_EQ(Lines("ASINLET").size(), 1u);
    EXPECT_EQ(Lines("ASEXIT").at(0), "ASEXIT    41        Y         ");
    EXPECT_EQ(Reopen(), typed);
    // Template records without a value, as a block may hold them, are kept whole.
    Open();
    Inlet().SetText("txtDis2", "");
    Exit().Click("chkExit");
    const std::string blank = Store();
    EXPECT_EQ(Lines("ASINLET").size(), 1u);
    EXPECT_EQ(Lines("ASEXIT").at(0), "ASEXIT    41        N         ");
    EXPECT_EQ(Reopen(), blank);
}

TEST_F(AuxTemplateRecords, TheChosenAnalysisDoesNotChangeWhenTheStructureIsOpenedAgain) {
    // A new structure starts with the first analysis offered; the user chooses one and leaves.
    Open();
    EXPECT_TRUE(Crest().Value("optStabIntegrity"));
    EXPECT_TRUE(Lines("ASDATA").empty());
    for (const char* analysis : {"optStability", "optStabIntegrity"}) {
        SCOPED_TRACE(analysis);
        Crest().Click(analysis);
        const std::string first = Store();
        ASSERT_EQ(Lines("ASDATA").size(), 1u);
        Open();
        EXPECT_TRUE(Crest().Value(analysis));
        EXPECT_EQ(Store(), first);
        Open();
    }
}

TEST_F(AuxTemplateRecords, TheCrestTheTableGivesFollowsTheTableAndSingleCrestsStay) {
    Table();
    FillTable({{"1000", "0", "", "0", "0"}, {"1004", "5", "", "20", "0"}, {"1008", "9", "", "80", "40"}});
    Crest().Activate();
    Store();
    EXPECT_EQ(Lines("ASCREST").at(0), "ASCREST   ELEV      1004");
    EXPECT_EQ(Reopen(), Text());
    Open();
    EXPECT_EQ(Crest().Text("txtAux1"), "");
    EXPECT_TRUE(session.tableFacts.ASDischargeInTable);
    // A crest of its own with table discharges: one crest, in its 10 columns.
    Crest().SetText("txtAux1", "1003");
    const std::string single = Store();
    EXPECT_EQ(Lines("ASCREST").at(0), "ASCREST   ELEV      1003      ");
    EXPECT_EQ(Reopen(), single);
}

TEST_F(AuxTemplateRecords, TheCrestAndTheBottomWidthFollowATableEditedAfterTheCrestScreen) {
    Open();
    Crest().Select("optStabIntegrity");
    Cross().SetText("txtBottom", "45");
    Cross().SetText(AuxCrossScreen::AlternateName(1), "40");
    Crest().Activate();
    // Discharges of the auxiliary spillway typed into the table after the crest screen looked
    // at it: one crest from the table and one bottom width.
    FillTable({{"1000", "0", "", "0", "0"}, {"1004", "5", "", "20", "30"}});
    const std::string block = Store();
    EXPECT_EQ(Lines("ASCREST").at(0), "ASCREST   ELEV      1000");
    EXPECT_EQ(Lines("BTMWIDTH").at(0), "BTMWIDTH  FEET      45");
    EXPECT_EQ(Reopen(), block);
}

TEST_F(AuxTemplateRecords, TheReaderTakesTheOlderKeywordsAndTheShortForms) {
    Table();
    Text() = "ESINLET   41        0.0       0.0       25        0.0       \r\n"
             "ENDTABLE\r\n"
             "ASINLET   41        -10       990\r\n"
             "ASINLET   41        1         2\r\n"
             "ESEXIT    41        y         0.5                 \r\n"
             "ESEXSURF  41                  C         0.03\r\n"
             "                              0.2\r\n";
    Open();
    EXPECT_EQ(Inlet().Text("txtDis2"), "25");
    EXPECT_EQ(Inlet().Text("txtStation"), "-10");
    EXPECT_EQ(Inlet().Text("txtElev"), "990");
    EXPECT_FALSE(Exit().Value("chkExit"));
    EXPECT_EQ(Exit().Text("txtTopsoilDepth"), "0.5");
    EXPECT_TRUE(Exit().Value("optStation"));  // an exit coordinate that names no point
    EXPECT_EQ(Exit().Text("txtManExit"), "C");
    EXPECT_EQ(Exit().Text("txtVegExit"), "0.2");
    EXPECT_FALSE(session.flags.AuxLengthLoaded);
    EXPECT_TRUE(Crest().Value("optStability"));
}

TEST_F(AuxTemplateRecords, ShortTablesEndAtTheirEndRecordAndTheRecordsAfterThemAreRead) {
    // An inlet row that announces a second row, and an exit surface table of two rows: the
    // records that follow are not taken as their rows.
    Table();
    Text() = "ASINLET   41        0.0       0.0       25        0.0                 3\r\n"
             "ENDTABLE\r\n"
             "ASINLET   41        -10       990\r\n"
             "ASEXSURF  41                  0.04      0.03\r\n"
             "                              0.2       0.3\r\n"
             "ENDTABLE\r\n"
             "ASEXIT    41        Y         0.5\r\n";
    Open();
    EXPECT_EQ(Inlet().Text("txtDis2"), "25");
    EXPECT_EQ(Inlet().Text("txtDis3"), "");
    EXPECT_EQ(Inlet().Text("txtStation"), "-10");
    EXPECT_EQ(Inlet().Text("txtElev"), "990");
    EXPECT_EQ(Exit().Text("txtVegGround"), "0.3");
    EXPECT_EQ(Exit().Text("txtMaintExit"), "");
    EXPECT_TRUE(Exit().Value("chkExit"));
    EXPECT_EQ(Exit().Text("txtTopsoilDepth"), "0.5");
}

TEST_F(AuxTemplateRecords, AnASDataRecordSetsTheCrestAndTheExitSlope) {
    Table();
    Text() = "ASDATA    41 150    80                  2                   .01       4\r\n"
             "ASCREST             1001      1002      1003      1004\r\n"
             "ASINSURF  41                  A         0.5       1                   D \r\n";
    Open();
    EXPECT_TRUE(Crest().Value("optNoAnalysis"));
    EXPECT_EQ(Crest().Text("txtTieIn"), "150");
    EXPECT_EQ(Length().Text("txtInlet"), "80");
    EXPECT_EQ(Cross().Text("txtSide"), "2");
    EXPECT_TRUE(Exit().Value("optFt"));
    EXPECT_EQ(Exit().Text("txtExitSlope"), ".01");
    EXPECT_TRUE(Crest().Value("Option1"));
    EXPECT_EQ(Crest().Text("txtAux1"), "1001");
    EXPECT_EQ(Crest().Text("txtAux4"), "1004");
    EXPECT_EQ(Inlet().At("lblinlet").caption, "D");
    EXPECT_EQ(Inlet().At("lblNatural").caption, "");
    EXPECT_EQ(Inlet().Text("txtInlet"), "A");  // as the file holds it
    EXPECT_TRUE(Options().Value("chkTable"));
}

// ---------------------------------------------------------------------------------------------

class AuxSurfaceRecords : public AuxTest {
  protected:
    AuxSurfaceRecords() {
        RunType("C", "3");
        // The analysis record: "Stability and Integrity".
        Text() = "ASDATA    41" + std::string(58, ' ') + "1\r\n";
        Open();
    }
    void Direct() {
        Crest().ChooseFormat(true);
        Crest().Select("optStabIntegrity");
    }
    void Point(GridModel& g, int col, const std::string& station, const std::string& elevation) {
        g.SetText(1, col, station);
        g.SetText(2, col, elevation);
    }
    void Material(int k, const std::string& description, std::vector<std::pair<std::string, std::string>> points) {
        MaterialRecord& m = Store_().Material(k);
        m.Description = description;
        m.PercentClaySelected = true;
        for (std::size_t i = 0; i < points.size(); ++i) {
            m.Station[i + 1] = points[i].first;
            m.Elevation[i + 1] = points[i].second;
        }
    }
};

TEST_F(AuxSurfaceRecords, TheSurfaceProfileAndTheSurfaceTable) {
    Direct();
    AuxSurfProfileScreen& p = SurfProfile();
    p.SetText("txtTopsoil", "0.5");
    p.SetText("txtUserLabel", "EXIT PROFILE");
    const char* points[][2] = {{"0", "1010"}, {"50", "1012"}, {"100", "1011"}, {"150", "1008"}, {"200", "1006"}};
    for (int c = 1; c <= 5; ++c) Point(p.Table(), c, points[c - 1][0], points[c - 1][1]);
    AuxSurfConditionScreen& s = Surface();
    s.SetText("txtEnd", "150");
    s.SetText("txtDiaSurface", "0.1");
    GridModel& g = s.Table();
    const std::vector<std::vector<std::string>> rows = {{"0", "100", "5.6", "0.8", "1", "2"},
                                                        {" 100 ", "150", "4.4", "", "2", "1.5"},
                                                        {"150", "200", "", "", "3", ""}};
    const int at[] = {1, 2, 5};
    for (int i = 0; i < 3; ++i)
        for (int c = 1; c <= 6; ++c) g.SetText(at[i], c, rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(c - 1)]);
    Store();
    EXPECT_EQ(Table("ASSPRFL"), (std::vector<std::string>{"ASSPRFL   41        0.5                 EXIT PROFILE",
                                                          Row({"0", "1010", "50", "1012", "100", "1011"}),
                                                          Row({"150", "1008", "200", "1006", "", ""}), "ENDTABLE"}));
    EXPECT_EQ(Table("ASSURFACE"),
              (std::vector<std::string>{"ASSURFACE 41        150       0.1", Row({"0", "100", "5.6", "0.8", "1", "2"}),
                                        Row({"100", "150", "4.4", "", "2", "1.5"}),
                                        Row({"150", "200", "", "", "3", ""}), "ENDTABLE"}));
    // Read back: the profile into its columns, the surface rows one after another.
    Open();
    EXPECT_EQ(SurfProfile().Table().Text(1, 5), "200");
    EXPECT_EQ(SurfProfile().Table().Text(2, 6), "");
    EXPECT_EQ(SurfProfile().Text("txtUserLabel"), "EXIT PROFILE");
    EXPECT_EQ(Surface().Table().Text(3, 2), "200");
    EXPECT_TRUE(Crest().Value("optDirect"));
}

TEST_F(AuxSurfaceRecords, ValuesBesideAnEmptyFirstCellAreWrittenAndReadBackInPlace) {
    // A profile triple, a surface row and a coordinate triple whose first station is empty:
    // what was typed beside it is written, and reads back into the same cells.
    Direct();
    Materials();
    AuxSurfProfileScreen& p = SurfProfile();
    Point(p.Table(), 1, "0", "1010");
    Point(p.Table(), 4, "", "1008");
    Point(p.Table(), 5, "200", "");
    GridModel& g = Surface().Table();
    g.SetText(1, 1, "0");
    g.SetText(2, 3, "4.4");
    Store_().MaterialCount = 1;
    Material(1, "CLAY", {{"0", "1010"}, {"", ""}, {"", ""}, {"", "1000"}, {"300", ""}});
    Store();
    EXPECT_EQ(Table("ASSPRFL").at(2), Row({"", "1008", "200", "", "", ""}));
    EXPECT_EQ(Table("ASSURFACE").at(2), Row({"", "", "4.4", "", "", ""}));
    EXPECT_EQ(Table("ASCOORD").at(2), Row({"", "1000", "300", "", "", std::string(10, ' ')}));
    EXPECT_EQ(Reopen(), Text());
    Open();
    EXPECT_EQ(SurfProfile().Table().Text(2, 4), "1008");
    EXPECT_EQ(SurfProfile().Table().Text(1, 5), "200");
    EXPECT_EQ(Surface().Table().Text(2, 3), "4.4");
    EXPECT_EQ(Store_().Material(1).Elevation[4], "1000");
    EXPECT_EQ(Store_().Material(1).Station[5], "300");
}

TEST_F(AuxSurfaceRecords, StabilityRatingLeavesTheTopsoilOutAndTheExistingSurfaceWritesNoProfile) {
    Direct();
    Crest().Select("optStability");
    SurfProfile().SetText("txtTopsoil", "0.5");
    Store();
    EXPECT_EQ(Table("ASSPRFL"), (std::vector<std::string>{"ASSPRFL   41" + std::string(28, ' '), "ENDTABLE"}));
    Open();
    Direct();
    SurfProfile().Select("optExist");
    Store();
    EXPECT_TRUE(Lines("ASSPRFL").empty());
}

TEST_F(AuxSurfaceRecords, TheBottomWidthInBothForms) {
    Cross().SetText("txtBottom", "40");
    Store();
    // The outlet of run type C gives the five alternates, of which none is given: the block,
    // which held no BTMWIDTH, gains none.
    EXPECT_TRUE(Lines("BTMWIDTH").empty());
    Open();
    Cross().Select("Option2");
    for (int i = 1; i <= 5; ++i) Cross().SetText(AuxCrossScreen::AlternateName(i), std::to_string(i + 1));
    Store();
    EXPECT_EQ(Lines("BTMWIDTH"), (std::vector<std::string>{"BTMWIDTH  VELOCITY  2         3         4         5         6"}));
    Upstream();
    Open();
    Cross().SetText("txtBottom", "55");
    Store();
    EXPECT_EQ(Lines("BTMWIDTH"), (std::vector<std::string>{"BTMWIDTH  FEET      55"}));
    Open();
    EXPECT_EQ(Cross().Text("txtBottom"), "55");
    EXPECT_EQ(Cross().Text(AuxCrossScreen::AlternateName(1)), "55");
}

TEST_F(AuxSurfaceRecords, TheMaterialTableHeadNamesBothFills) {
    struct Case {
        const char* topsoil;
        const char* general;
        const char* head;
    };
    // Without a fill or a material nothing was entered: no table.
    const Case cases[] = {{"optNone", "optNone", ""},
                          {"optNone", "optIn", "ASMATERIAL          4"},
                          {"optNone", "optExternal", "ASMATERIAL          12"},
                          {"optIn", "optNone", "ASMATERIAL3"},
                          {"optIn", "optIn", "ASMATERIAL3         4"},
                          {"optIn", "optExternal", "ASMATERIAL3         12"},
                          {"optExternal", "optNone", "ASMATERIAL11"},
                          {"optExternal", "optIn", "ASMATERIAL11        4"},
                          {"optExternal", "optExternal", "ASMATERIAL11        12"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        Fills().Select(TopAndGenScreen::Name(c.topsoil, 0));
        Fills().Select(TopAndGenScreen::Name(c.general, 1));
        Fills().SetText(TopAndGenScreen::NumberBox(0), "3");
        Fills().SetText(TopAndGenScreen::NumberBox(1), "4");
        Store();
        const std::vector<std::string> heads = Lines("ASMATERIAL");
        EXPECT_EQ(heads.empty() ? std::string() : heads[0], c.head);
        Open();
        EXPECT_TRUE(Fills().Value(TopAndGenScreen::Name(c.topsoil, 0)));
        EXPECT_TRUE(Fills().Value(TopAndGenScreen::Name(c.general, 1)));
    }
}

TEST_F(AuxSurfaceRecords, MaterialRowsComeInNumberOrderAndCoordinatesCarryTheFlagAndBarrier) {
    Direct();
    Materials();
    Store_().MaterialCount = 2;
    // Rotated slots: material 1 lives in slot 2.
    Store_().MaterialOrder[1] = 2;
    Store_().MaterialOrder[2] = 1;
    Material(1, "CLAY LOAM", {{"0", "1010"}, {"100", "1012"}, {"200", "1012"}, {"300", "1000"}});
    Material(2, "SANDSTONE", {});
    MaterialRecord& first = Store_().Material(1);
    first.PlasticityIndex = "10";
    first.PercentClay = "12";
    MaterialRecord& second = Store_().Material(2);
    second.PercentClaySelected = false;
    second.DetachmentRateSelected = true;
    second.DetachmentRate = "0.25";
    second.DryDensity = "120";
    Fills().Select("optExternal(0)");
    Fills().SetText("txtPlastic(0)", "5");
    Fills().Select("optDetach(0)");
    Fills().SetText("txtDetach(0)", "0.5");
    Crest().SetCheck("chkBarrier", true);
    Crest().SetText("txtBarrier", "250");
    Store();
    EXPECT_EQ(Table("ASMATERIAL"),
              (std::vector<std::string>{"ASMATERIAL11", Row({"1", "10", "", "12", "", ""}),
                                        Row({"2", "", "", "-0.25", "120", ""}), Row({"11", "5", "", "-0.5", "", ""}),
                                        "ENDTABLE"}));
    EXPECT_EQ(Table("ASCOORD"),
              (std::vector<std::string>{"ASCOORD    1        CLAY LOAM N         250                           Y",
                                        Row({"0", "1010", "100", "1012", "200", "1012" + std::string(6, ' ')}),
                                        Row({"300", "1000", "", "", "", std::string(10, ' ')}), "ENDTABLE"}));
    EXPECT_EQ(Table("ASCOORD", 1), (std::vector<std::string>{"ASCOORD    2        SANDSTONE", "ENDTABLE"}));
    // Read back into slots by number.
    Open();
    EXPECT_EQ(Store_().MaterialCount, 2);
    EXPECT_EQ(Store_().MaterialRecords[1].Description, "CLAY LOAM");
    EXPECT_EQ(Store_().MaterialRecords[2].DetachmentRate, "0.25");
    EXPECT_TRUE(Crest().Value("chkBarrier"));
    EXPECT_EQ(Fills().Text("txtDetach(0)"), "0.5");
}

TEST_F(AuxSurfaceRecords, ABarrierStationWithoutMaterialsReadsBackAsABarrierStation) {
    Direct();
    Crest().SetCheck("chkBarrier", true);
    Crest().SetText("txtBarrier", "275");
    const std::string block = Store();
    EXPECT_EQ(Table("ASCOORD"),
              (std::vector<std::string>{"ASCOORD   1                   N         275                           Y",
                                        "ENDTABLE"}));
    Open();
    EXPECT_EQ(Store_().MaterialCount, 0);
    EXPECT_FALSE(session.flags.MaterialLoaded);
    EXPECT_EQ(Crest().Text("txtBarrier"), "275");
    EXPECT_EQ(Store(), block);
    // The materials and fill screens walked past: their empty material 1 adds no table.
    Open();
    Materials().Activate();
    Fills().Activate();
    EXPECT_EQ(Store_().MaterialCount, 1);
    Store();
    EXPECT_TRUE(Lines("ASMATERIAL").empty());
    EXPECT_EQ(Table("ASCOORD"),
              (std::vector<std::string>{"ASCOORD   1                   N         275                           Y",
                                        "ENDTABLE"}));
    // A material 1 without a value that the block holds, with its table, stays.
    const std::string empty = "ASMATERIAL\r\n" + Row({"1", "", "", "", "", ""}) +
                              "\r\nENDTABLE\r\nASCOORD    1                  N         275                           Y\r\n";
    Text().replace(Text().find("ASCOORD"), 73, empty);
    const std::string held = Text();
    EXPECT_EQ(Reopen(), held);
    // So does a material's coordinate table without its material table.
    Text().erase(Text().find("ASMATERIAL"), empty.find("ASCOORD"));
    Reopen();
    EXPECT_EQ(Lines("ASCOORD"), (std::vector<std::string>{"ASCOORD    1                  N         275                           Y"}));
}

TEST_F(AuxSurfaceRecords, MaterialRowsAlwaysComeWithTheirHeadAndEnd) {
    Direct();
    Materials();
    Store_().MaterialCount = 1;
    Material(1, "ROCK", {{"0", "900"}});
    // The fill screen was never shown: the table still has its head and its end.
    Store();
    EXPECT_EQ(Table("ASMATERIAL"), (std::vector<std::string>{"ASMATERIAL", Row({"1", "", "", "", "", ""}), "ENDTABLE"}));
    // The precomputed rating has no material table at all, never rows without a head.
    Open();
    Crest().Select("optPrecomput");
    Store();
    EXPECT_TRUE(Lines("ASMATERIAL").empty());
    EXPECT_EQ(Lines("ENDTABLE").size(), 1u) << Text();
}

TEST_F(AuxSurfaceRecords, DetachmentRatesAndInPlaceFillsReadBackAsTheyWereEntered) {
    Direct();
    Materials();
    Store_().MaterialCount = 2;
    Material(1, "A", {{"0", "1"}});
    Material(2, "B", {{"0", "1"}});
    for (int k = 1; k <= 2; ++k) {
        Store_().Material(k).PercentClaySelected = false;
        Store_().Material(k).DetachmentRateSelected = true;
    }
    Store_().Material(1).DetachmentRate = "0";
    Store_().Material(2).DetachmentRate = "0.50";
    Fills().Select("optIn(0)");
    const std::string block = Store();
    EXPECT_EQ(Lines("ASMATERIAL")[0], "ASMATERIAL0");
    Open();
    EXPECT_TRUE(Store_().Material(1).DetachmentRateSelected);
    EXPECT_EQ(Store_().Material(1).DetachmentRate, "0");
    EXPECT_EQ(Store_().Material(2).DetachmentRate, "0.50");
    EXPECT_TRUE(Fills().Value("optIn(0)"));
    EXPECT_EQ(Fills().Text("materNum(0)"), "");
    EXPECT_EQ(Store(), block);
}

TEST_F(AuxSurfaceRecords, TheExistingSurfaceSurvivesAReopenUnderEveryLetter) {
    for (const char* letter : {"C", "E", "G", "H", "J"}) {
        SCOPED_TRACE(letter);
        RunType(letter, "3");
        Open();
        Direct();
        Surface();
        Materials();
        Store_().MaterialCount = 1;
        Material(1, "ROCK", {{"0", "900"}});
        SurfProfile().Select("optExist");
        const std::string block = Store();
        Open();
        EXPECT_TRUE(SurfProfile().Value("optExist"));
        EXPECT_EQ(Store(), block);
        EXPECT_TRUE(Lines("ASSPRFL").empty());
    }
}

TEST_F(AuxSurfaceRecords, NumbersOutOfRangeAndTablesWithoutAnEndAreReportedNotIndexed) {
    RunType("B", "3");
    Upstream();
    Text() = "ASCOORD    14       FAR\r\n          0         1\r\nENDTABLE\r\n"
             "ASCOORD    2.5      HALF\r\n          0         1         5         2\r\nENDTABLE\r\n"
             "ASCOORD    3.5      UP\r\nENDTABLE\r\n"
             "ASMATERIAL\r\n          -3        1\r\n          99        1\r\n          4         7\r\nENDTABLE\r\n"
             "ASCOORD    1        OPEN\r\n";
    // 24 points and no end of the table before the end of the block.
    for (int i = 0; i < 8; ++i) Text() += "          1         2         3         4         5         6\r\n";
    Open();
    ASSERT_FALSE(Shown().empty());
    EXPECT_NE(Shown().front().text.find("\"14\""), std::string::npos);
    EXPECT_EQ(Store_().MaterialRecords[2].Description, "HALF");
    EXPECT_EQ(Store_().MaterialRecords[2].Station[2], "5");
    EXPECT_EQ(Store_().MaterialRecords[4].Description, "UP");
    EXPECT_EQ(Store_().MaterialRecords[4].PlasticityIndex, "7");
    EXPECT_EQ(Store_().MaterialCount, 1);
    EXPECT_EQ(Store_().MaterialRecords[1].Station[21], "5");
    ASSERT_EQ(Shown().size(), 3u);
    EXPECT_NE(Shown()[1].text.find("\"-3\""), std::string::npos);
    EXPECT_NE(Shown()[2].text.find("more than 21"), std::string::npos);
}

TEST_F(AuxSurfaceRecords, NothingOfOneStructuresMaterialsReachesTheNext) {
    Text() = "ASCOORD    3        THIRD\r\n          0         1\r\nENDTABLE\r\n"
             "ASMATERIAL\r\n          3         1         2         3         4         5\r\nENDTABLE\r\n";
    Open();
    Store_().MaterialOrder[1] = 3;
    Text() = "ASCOORD    1        ONLY\r\nENDTABLE\r\n";
    Open();
    EXPECT_EQ(Store_().MaterialCount, 1);
    EXPECT_EQ(Store_().MaterialOrder[1], 1);
    EXPECT_EQ(Store_().MaterialRecords[3].Description, "");
    EXPECT_EQ(Store_().MaterialRecords[3].HeadcutIndex, "");
}

TEST_F(AuxSurfaceRecords, ACoordinateTableLoadsTheSurfaceProfileOnlyForTheExistingSurface) {
    Text() = "ASCOORD    1        ROCK      N\r\nENDTABLE\r\n";
    Open();
    EXPECT_FALSE(session.flags.AuxSurfProfileLoaded);
    const std::string block = Store();
    EXPECT_TRUE(Lines("ASSPRFL").empty());
    EXPECT_EQ(Reopen(), block);
    Text() = "ASCOORD    1        ROCK      Y\r\nENDTABLE\r\n";
    Open();
    EXPECT_TRUE(session.flags.AuxSurfProfileLoaded);
    EXPECT_TRUE(SurfProfile().Value("optExist"));
}

TEST_F(AuxSurfaceRecords, OlderKeywordsReadAlike) {
    Text() = "ESSPRFL   41        1.5                 OLD\r\n          0         5\r\nENDTABLE\r\n"
             "ESSURFACE 41        9\r\n          0         5\r\nENDTABLE\r\n"
             "ESMATERIAL          12\r\nENDTABLE\r\n"
             "ESCOORD    1        OLD\r\nENDTABLE\r\n";
    Open();
    EXPECT_EQ(SurfProfile().Text("txtTopsoil"), "1.5");
    EXPECT_EQ(SurfProfile().Table().Text(2, 1), "5");
    EXPECT_EQ(Surface().Text("txtEnd"), "9");
    EXPECT_TRUE(Fills().Value("optExternal(1)"));
    EXPECT_EQ(Store_().MaterialRecords[1].Description, "OLD");
}

}  // namespace
}  // namespace korva::test
