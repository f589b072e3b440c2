// The analysis, crest, inlet and exit records of the auxiliary spillway: their exact columns
// from the screens, and every one of them read back into the same screens, so that a
// structure opened and stored without an edit keeps its bytes.
#include "core/structure/StructureTestSupport.h"

namespace korva::test {
namespace {

class AuxRecords : public StructureTest {
  protected:
    AuxRecords() { RunType("B", "2"); }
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

TEST_F(AuxRecords, ARatingWithTemplatesWritesEveryRecordInItsColumns) {
    RatingWithTemplates();
    Store();
    EXPECT_EQ(AuxPart(),
              "ASDATA    41 300    250                 3                   .025      2\r\n"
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
              "ASEXIT    41        N                                       300\r\n");
    EXPECT_EQ(Reopen(), Text());
    EXPECT_EQ(Exit().Text("txtExitSlope"), "");  // the screens were unloaded by the store
}

TEST_F(AuxRecords, APrecomputedRatingWritesItsClassAndCrestLengthWhicheverWayTheExitEnds) {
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

TEST_F(AuxRecords, AFixedExitPointWithLengthsAndTheFillToTheValleyFloor) {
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

TEST_F(AuxRecords, AnExitSlopeInPercentReadsBackToTheSameValueAndColumns) {
    RatingWithTemplates();
    for (const char* slope : {"5", "150", "1.23456789", ""}) {
        SCOPED_TRACE(slope);
        Open();
        Crest().Select("optStability");
        Exit().Select("optPercent");
        Exit().SetText("txtExitSlope", slope);
        const std::string first = Store();
        const std::string field = Lines("ASDATA").at(0).substr(60, 10);
        if (*slope)
            EXPECT_NE(field[0], ' ') << "the field starts with its number";
        else
            EXPECT_EQ(field, std::string(10, ' '));
        EXPECT_EQ(Reopen(), first);
    }
    EXPECT_EQ(Lines("ASDATA").at(0).substr(60, 10), "          ");
}

TEST_F(AuxRecords, InletPointsFourAndFiveAreKeptWithoutPointThree) {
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

TEST_F(AuxRecords, TheAnalysisTieInAndSideSlopeStayWhenTheExitTemplateWasNeverOpened) {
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
    EXPECT_FALSE(session.flags.AuxExitTmpLoaded);
    const std::string first = Store();
    EXPECT_EQ(Reopen(), first);
    EXPECT_TRUE(Lines("ASEXIT").empty());
}

TEST_F(AuxRecords, TheChosenAnalysisDoesNotChangeWhenTheStructureIsOpenedAgain) {
    // A new structure starts without analysis; the user chooses one and leaves.
    Open();
    EXPECT_TRUE(Crest().Value("optNoAnalysis"));
    EXPECT_TRUE(Lines("ASDATA").empty());
    for (const char* analysis : {"optStabIntegrity", "optStability"}) {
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

TEST_F(AuxRecords, TheCrestTheTableGivesFollowsTheTableAndSingleCrestsStay) {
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

TEST_F(AuxRecords, TheReaderTakesTheOlderKeywordsAndTheShortForms) {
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

TEST_F(AuxRecords, AnASDataRecordSetsTheCrestAndTheExitSlope) {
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

}  // namespace
}  // namespace korva::test
