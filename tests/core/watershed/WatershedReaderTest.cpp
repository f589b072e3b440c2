#include "app/GlobalDataScreen.h"
#include "core/watershed/WatershedTestSupport.h"
#include "elements/HydrographRecords.h"
#include "elements/SaveDispatcher.h"
#include "elements/WatershedRecords.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/RainfallScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "screens/watershed/StormRainfallScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "screens/watershed/WatershedInfoScreen.h"
#include "text/RecordText.h"

namespace korva::test {
namespace {

class SubwatershedReader : public SubwatershedTest {
  public:
    WatershedInfoScreen& Info() { return Screen<WatershedInfoScreen>(); }
    RainfallScreen& Rain() { return Screen<RainfallScreen>(); }
    RainfallTableScreen& Table() { return Screen<RainfallTableScreen>(); }
    void Read(const std::string& block) { LoadWatershedRecords(session, block); }
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& m : fakes.messages.shown)
            texts.push_back(m.text);
        return texts;
    }
    static std::string HydBlock(const std::string& number, const std::string& title = "") {
        return Rec({{1, "HYD"}, {11, number}, {31, title}}, 30) + Rec({{21, "0.5"}}) +
               Rec({{21, "1"}, {31, "2"}, {41, "3"}}, 70) + "ENDTABLE\r\n";
    }
};

TEST_F(SubwatershedReader, AnEmptyBlockLoadsNoScreen) {
    Read("");
    EXPECT_EQ(session.progress().Maximum(), 1);
    EXPECT_EQ(session.progress().Value(), 1);
    EXPECT_TRUE(session.screens.LoadedNames().empty());
    EXPECT_EQ(session.goTo.CurrentScreen, 31);
}

TEST_F(SubwatershedReader, AHydRecordBehindAnEmptyLineIsNotRead) {
    Read(Rec({{1, "WSDATA"}, {11, "2"}, {14, "AB"}, {21, "70"}, {31, "2"}}) + "\r\n" + HydBlock("1"));
    EXPECT_TRUE(Info().Value("optEnterRainfall"));
    EXPECT_FALSE(session.hydrographs.HydrographSlotNeeded[1]);
}

TEST_F(SubwatershedReader, AOneCharacterIdKeepsItsBlankAndTheElementIdDoesNot) {
    Read(Rec({{1, "WSDATA"}, {11, "2"}, {14, "A"}, {16, "1"}, {21, "70"}, {31, "2"}}));
    EXPECT_EQ(Info().Text("txtWatershedId"), "A ");
    Store();
    EXPECT_EQ(session.elements.ElementID[kSlot], "A");
}

TEST_F(SubwatershedReader, SevenCommentsAtMostAndAShortCommentIsEmpty) {
    std::string block = "*\r\n";
    for (int i = 2; i <= 9; ++i)
        block += "*         line " + std::to_string(i) + "\r\n";
    Read(block);
    EXPECT_EQ(Info().Text(WatershedInfoScreen::CommentName(0)), "");
    EXPECT_EQ(Info().Text(WatershedInfoScreen::CommentName(1)), "line 2");
    EXPECT_EQ(Info().Text(WatershedInfoScreen::CommentName(6)), "line 7");
}

TEST_F(SubwatershedReader, ZoneFourSelectsCorrectedRainfallAndKeepsTheList) {
    Read(Rec({{1, "WSDATA"}, {11, "4"}, {14, "Z"}, {31, "1"}}));
    EXPECT_TRUE(Info().Value("optEnterAC"));
    EXPECT_EQ(session.job.ClimateZone, "4");
    EXPECT_EQ(Screen<WatershedDataScreen>().At("cmbClimateZone").listIndex, 2);
}

TEST_F(SubwatershedReader, ABlankZoneStaysBlankWhateverTheElementBeforeHad) {
    RunType("C", "1");
    Text() = Rec({{1, "WSDATA"}, {11, "1"}, {14, "W1"}, {21, "78"}, {31, "1.25"}});
    EXPECT_EQ(Reopen().substr(10, 1), "1");
    EXPECT_EQ(session.job.ClimateZone, "1");
    Text() = Rec({{1, "WSDATA"}, {14, "W2"}, {21, "78"}, {31, "0.75"}});
    Read(Text());
    EXPECT_EQ(Screen<WatershedDataScreen>().At("cmbClimateZone").listIndex, -1);
    EXPECT_EQ(Store().substr(0, 15), "WSDATA       W2");
}

TEST_F(SubwatershedReader, ARaintableIdKeepsTheListAndGivesTheTableItsDuration) {
    Read(Rec({{1, "RAINTABLE"}, {11, "RT7"}, {21, "6"}}, 70) + Rec({{21, "0"}, {31, "1"}}, 70) +
         "ENDTABLE\r\n" + Rec({{1, "GO,DESIGN"}, {21, "RT7"}, {31, "12"}, {61, "840.25"}}));
    EXPECT_EQ(session.job.RainTableId, "RT7");
    EXPECT_EQ(session.job.RainDuration, "12");
    EXPECT_EQ(Rain().At("cmbStandard").listIndex, 3);
    EXPECT_FALSE(Rain().Value("optStandard"));
    EXPECT_TRUE(Rain().Value("optEnterRainfall"));
    EXPECT_EQ(Table().Text("txtDuration"), "12");
    EXPECT_EQ(StartingElevation(session), "840.25");
}

// The GO record's duration reaches the raintable whether the raintable comes before it or
// after it, so the two are written with one duration and the block reads back the same.
TEST_F(SubwatershedReader, TheGoDurationReachesARaintableReadAfterIt) {
    Read(Rec({{1, "GO,DESIGN"}, {21, "RT7"}, {31, "12"}}) +
         Rec({{1, "RAINTABLE"}, {11, "RT7"}, {21, "6"}}, 70) + Rec({{21, "0"}, {31, "1"}}, 70) +
         "ENDTABLE\r\n");
    EXPECT_EQ(Table().Text("txtDuration"), "12");
    const std::string first = Store();
    EXPECT_EQ(Reopen(), first);
}

// The GO record is written after the raintable: whichever of the two comes first, a standard
// distribution that the GO record names is chosen as reading them in the written order chooses
// it, and a raintable ID leaves the raintable chosen. The code is known as the reader takes it,
// without the blanks before it, which is how the writer puts it back.
TEST_F(SubwatershedReader, TheGoRecordChoosesTheDistributionWhicheverRecordComesFirst) {
    const std::string table = Rec({{1, "RAINTABLE"}, {11, "R1"}, {21, "24"}}, 70) +
                              Rec({{21, "0"}, {31, "1"}}, 70) + "ENDTABLE\r\n";
    struct Case {
        const char* code;
        bool standard;
    };
    for (const Case& c : {Case{"TYPE2", true}, Case{"R1", false}, Case{" TYPE2", true},
                          Case{"     TYPE2", true}, Case{"  R1", false}}) {
        const std::string go = Rec({{1, "GO,DESIGN"}, {21, c.code}, {31, "24"}});
        for (const std::string& block : {table + go, go + table}) {
            SCOPED_TRACE(block);
            Text() = block;
            Read(block);
            EXPECT_EQ(Rain().Value("optStandard"), c.standard);
            EXPECT_EQ(Rain().Value("optEnterRainfall"), !c.standard);
            // The store asks before leaving out the raintable that the distribution replaces;
            // Yes stores without it.
            fakes.messages.shown.clear();
            const bool kept = Store().find("RAINTABLE") != std::string::npos;
            EXPECT_EQ(kept, !c.standard);
            ASSERT_EQ(fakes.messages.shown.size(), c.standard ? 1u : 0u);
            if (c.standard) {
                EXPECT_EQ(fakes.messages.shown[0].title, kLostRecordTitle);
            }
        }
    }
}

TEST_F(SubwatershedReader, TheWideFieldKeepsTypeIAWhole) {
    RunType("B", "2");
    Read(Rec({{1, "GO,DESIGN"}, {21, "TYPE1A"}, {31, "24"}}, 60));
    EXPECT_EQ(session.job.RainTableId, "TYPE1A");
    EXPECT_EQ(Rain().At("cmbStandard").listIndex, 2);
    // The block held no PDIRECT and nobody typed a rainfall: it gains none.
    EXPECT_EQ(Store(), Rec({{1, "WSDATA"}, {11, "5"}, {16, "1"}}, 60) +
                           Rec({{1, "GO,DESIGN"}, {21, "TYPE1A"}, {31, "24"}}, 60));
}

TEST_F(SubwatershedReader, AnEmptyRunTypeLetterTakesTheRainfallScreensRaintable) {
    RunType("", "");
    Read(Rec({{1, "RAINTABLE"}, {11, "X"}}) + "ENDTABLE\r\n");
    EXPECT_TRUE(Rain().Value("optEnterRainfall"));
    EXPECT_FALSE(session.screens.IsLoaded<StormRainfallScreen>());
}

TEST_F(SubwatershedReader, ARaintableWithoutEndtableStopsAtTheEndOfTheBlock) {
    Read(Rec({{1, "RAINTABLE"}, {11, "R"}}) + Rec({{21, "0"}, {31, ".5"}}) + Rec({{21, "1"}}));
    EXPECT_EQ(Table().Grid("grdTable").Text(2, 1), "1");
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_NE(fakes.messages.shown[0].text.find("no ENDTABLE"), std::string::npos);
}

TEST_F(SubwatershedReader, ARaintableOfMoreThanSixtyRowsFillsTheGridAndSaysSo) {
    std::string block = Rec({{1, "RAINTABLE"}, {11, "LONG"}});
    for (int r = 1; r <= 63; ++r)
        block += Rec({{21, std::to_string(r)}});
    block += "ENDTABLE\r\n" + Rec({{1, "GO,DESIGN"}, {21, "LONG"}, {31, "24"}});
    Read(block);
    EXPECT_EQ(Table().Grid("grdTable").Text(60, 1), "60");
    EXPECT_EQ(session.job.RainDuration, "24");
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_NE(fakes.messages.shown[0].text.find("more than 60 rows"), std::string::npos);
}

// Percentages of a PMP rainfall that reads as 0 (at the writers' rounding) are 0 inches: a record
// that holds other inches beside it is read as those inches, as a record without a PMP rainfall
// is, and stored so, and opened again it shows the same. Rainfalls of 0 beside it are the
// writers' own percentages of it and come back byte for byte.
TEST_F(SubwatershedReader, InchesBesideAPmpRainfallOfZeroAreReadAsInches) {
    struct Case {
        const char* runType;
        std::string record;
        bool inches;
        const char* sdh;      // what the SDH box shows
        std::string written;  // the PDIRECT record stored
    } cases[] = {
        {"B3", "PDIRECT   0.45      3.2       5.6       50.00     100.00    9.0       0.00\r\n", true, "50.00",
         "PDIRECT   0.45      3.2       5.6       50.00     100.00    9.0       \r\n"},
        {"B3", Rec({{1, "PDIRECT"}, {41, "12.50"}, {51, "0.00"}, {71, "0.004"}}), true, "12.50",
         Rec({{1, "PDIRECT"}, {41, "12.50"}, {51, "0.00"}}, 70)},
        // Under "H" only columns 51-60 are a percentage: the Q47 rainfall is inches anyway.
        {"H7", Rec({{1, "PDIRECT"}, {41, "2.00"}, {51, "7.50"}, {71, "0.00"}}), true, "7.50",
         Rec({{1, "PDIRECT"}, {41, "2.00"}, {51, "7.50"}}, 70)},
        {"B3", Rec({{1, "PDIRECT"}, {41, "0.00"}, {51, "0.00"}, {71, "0.00"}}), false, "0.00",
         Rec({{1, "PDIRECT"}, {41, "0.00"}, {51, "0.00"}, {71, "0.00"}})},
    };
    auto screens = [this] {
        std::string shown = Rain().Value("optInches") ? "inches" : "percentages";
        for (const char* box : {"txtSDH", "txtFBH", "txtFBHQ47", "txtPMP", "txtOneDay", "txtTenDay", "txtHundred"})
            shown += std::string(" ") + box + "=" + Rain().Text(box);
        return shown;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        RunType(std::string(1, c.runType[0]), std::string(1, c.runType[1]));
        Read(Rec({{1, "WSDATA"}, {11, "2"}, {14, "C1"}, {31, "1"}}) + c.record);
        EXPECT_EQ(Rain().Value("optInches"), c.inches);
        EXPECT_EQ(Rain().Text("txtSDH"), c.sdh);
        const std::string seen = screens();
        const std::string stored = Store();
        EXPECT_NE(stored.find(c.written), std::string::npos) << stored;
        Read(stored);
        EXPECT_EQ(screens(), seen);
        EXPECT_EQ(Store(), stored);
    }
}

// A design rainfall shown as a percentage of the PMP rainfall keeps as many decimals as the
// inches need: stored again and again, the inches stay those of the file. The usual case shows
// two decimals.
TEST_F(SubwatershedReader, APercentageDoesNotDriftFromStoreToStore) {
    struct Case {
        const char* sdh;
        const char* fbh;
        const char* pmp;
        const char* shownSdh;  // "" where only the round trip matters
    } cases[] = {
        {"15.00", "22.50", "30.00", "50.00"},
        {"14851909.9", "3.10", "10.20", ""},
        // Ten digits of inches over a large PMP rainfall: two decimals of the percentage lose
        // a few hundredths of an inch, and the written field is cut, not rounded.
        {"0.00", "6666666665", "1485.00", ""},
        {"6666666665", "12.34", "0.07", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sdh) + " " + c.fbh + " " + c.pmp);
        const std::string record =
            Rec({{1, "PDIRECT"}, {41, c.sdh}, {51, c.fbh}, {71, c.pmp}});
        Read(Rec({{1, "WSDATA"}, {11, "2"}, {14, "C1"}, {31, "1"}}) + record);
        if (*c.shownSdh) {
            EXPECT_EQ(Rain().Text("txtSDH"), c.shownSdh);
        }
        const std::string first = Store();
        EXPECT_NE(first.find(record), std::string::npos) << first;
        EXPECT_EQ(Reopen(), first);
    }
}

// The starting elevation of a GO record is taken without the blanks before it, as the storm
// record takes it: a run type that turns a design record into a storm one keeps its place.
TEST_F(SubwatershedReader, TheStartingElevationIsReadWithoutLeadingBlanks) {
    Read(Rec({{1, "WSDATA"}, {11, "2"}, {14, "C1"}, {31, "1"}}) + Rec({{1, "GO,DESIGN"}, {62, "5"}}));
    EXPECT_EQ(session.screens.Get("STRfrmPoolData")->Text("txtElevation"), "5");
}

// No screen of a subwatershed shows a design class: its record takes the job's, that of the
// outlet structure, whatever class the record held (a change of the dam's class reaches the
// subwatershed when it is stored next). The record's own class is not read.
TEST_F(SubwatershedReader, TheDesignClassWrittenIsTheJobsWhateverTheRecordHeld) {
    const std::string structure = "STRUCTURE S1\r\nENDTABLE\r\n";
    // The outlet structure's class ("" where its block gives none).
    for (const char* jobClass : {"C", "A1", ""}) {
        session.elements.ElementText[1] =
            structure + (*jobClass ? Rec({{1, "WSDATA"}, {11, std::string("1") + jobClass}, {14, "01"}}) : "");
        session.job.DesignClass = "A3";  // left by a structure opened before: not the outlet's
        Read(Rec({{1, "WSDATA"}, {11, "2B"}, {14, "DC1"}, {21, "70"}, {31, "2"}}, 60) +
             Rec({{1, "GO,DESIGN"}}, 60));
        const std::string wsdata =
            Rec({{1, "WSDATA"}, {11, "2"}, {12, jobClass}, {14, "DC1"}, {21, "70"}, {31, "2"}}, 60);
        EXPECT_EQ(Store().substr(0, wsdata.size()), wsdata) << jobClass;
    }
}

TEST_F(SubwatershedReader, HydrographNumbersChooseTheirSlots) {
    struct Case {
        const char* number;
        int slot;
        const char* name;
    };
    const Case cases[] = {{"1", 1, "Principal Spillway"},
                          {"3", 2, "Stability Design"},
                          {"A", 2, "Stability Design"},
                          {"5", 3, "Freeboard"},
                          {"F", 3, "Freeboard"},
                          {"9", 1, "Storm"},
                          {"S", 1, "Storm"}};
    for (const Case& c : cases) {
        Read(Rec({{1, "WSDATA"}, {14, "H1"}, {31, "1"}}) + HydBlock(c.number));
        const auto& slots = session.hydrographs;
        EXPECT_TRUE(slots.HydrographSlotNeeded[static_cast<std::size_t>(c.slot)]) << c.number;
        EXPECT_EQ(slots.HydrographSlotName[static_cast<std::size_t>(c.slot)], c.name);
        EXPECT_EQ(slots.HydrographSlotNumber[static_cast<std::size_t>(c.slot)], c.number);
        EXPECT_EQ(slots.HydrographSlotText[static_cast<std::size_t>(c.slot)], HydBlock(c.number));
        EXPECT_TRUE(Info().Value("optEnterHydrograph"));
    }
}

TEST_F(SubwatershedReader, AnElementGivenByHydrographsKeepsItsDesignGoRecord) {
    const std::string block = Rec({{1, "WSDATA"}, {14, "G1"}, {16, "1"}, {31, "2"}}) +
                              HydBlock("1") +
                              Rec({{1, "GO,DESIGN"}, {21, "TYPE2"}, {31, "24"}, {61, "500.5"}});
    Read(block);
    EXPECT_FALSE(session.screens.IsLoaded<RainfallScreen>());
    EXPECT_EQ(Store(), block);
}

TEST_F(SubwatershedReader, AStormHydrographGivesTheDrainageAreaWhenWsdataHasNone) {
    RunType("L", "9");
    Read(Rec({{1, "WSDATA"}, {14, "S1"}}) + Rec({{1, "HYD"}, {11, "9"}, {21, "3.25"}}) +
         Rec({{21, "1"}}) + "ENDTABLE\r\n");
    EXPECT_EQ(Info().Text("txtDrainage"), "3.25");
    EXPECT_EQ(session.hydrographs.HydrographSlotName[1], "Aux. Spillway");
}

// The entered-hydrograph WSDATA form and a storm HYD record give the area in square miles and no
// unit. Where the screen's unit is acres (run type H offers no other), the box shows the same
// area in acres, whole, and it is stored as the same area: in acres where the record's ten
// columns carry them, else in the square miles read. Run type H stores the element with the
// rainfall, in the form W3.
TEST_F(SubwatershedReader, AnAreaReadInSquareMilesIsStoredAsTheSameAreaWhateverTheScreensUnit) {
    struct Case {
        const char* letter;
        std::string block;
        const char* shown;
        bool acres;
        const char* unit;  // columns 18-19 stored
        const char* area;  // columns 31-40 stored
    };
    const std::string storm = Rec({{1, "HYD"}, {11, "9"}, {21, "1.5"}}) + Rec({{21, "1"}}) + "ENDTABLE\r\n";
    auto w5 = [](const char* area) { return Rec({{1, "WSDATA"}, {14, "H1"}, {16, "1"}, {31, area}}); };
    const Case cases[] = {
        {"H", w5("0.75") + HydBlock("1"), "480", true, "AC", "480"},
        // The form the writers give an area typed in acres: 100 acres.
        {"H", w5(" .15625") + HydBlock("1"), "100", true, "AC", "100"},
        // 7901234.496 acres: eleven characters, more than the columns hold.
        {"H", w5("12345.6789") + HydBlock("1"), "7901234.496", true, "", "12345.6789"},
        {"H", w5("12ab") + HydBlock("1"), "12ab", true, "", "12ab"},
        {"H", Rec({{1, "WSDATA"}, {14, "H1"}, {16, "1"}}) + storm, "960", true, "AC", "960"},
        // Under L the unit is square miles, and the element keeps its hydrographs.
        {"L", w5("0.75") + HydBlock("1"), "0.75", false, "", "0.75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        RunType(c.letter, c.letter == std::string("H") ? "4" : "9");
        Text() = c.block;
        LoadElementRecords(session, kSlot, kSubwatershed);
        EXPECT_EQ(Info().Text("txtDrainage"), c.shown);
        EXPECT_EQ(Info().Value("optAcre"), c.acres);
        const std::string stored = Store();
        const std::string wsdata = stored.substr(0, stored.find("\r\n"));
        EXPECT_EQ(Field(wsdata, 18, 19), c.unit) << wsdata;
        EXPECT_EQ(Field(wsdata, 31, 40), c.area) << wsdata;
        EXPECT_EQ(Reopen(), stored);
    }
}

// An area the writers gave in square miles for one typed in acres comes back, under run type H,
// as the acres typed, and is stored so from then on.
TEST_F(SubwatershedReader, AnAreaTypedInAcresComesBackAsTypedUnderRunTypeH) {
    for (const char* acres : {"100", "320", "7", "12.5", "0.5", "1"}) {
        SCOPED_TRACE(acres);
        RunType("B", "3");
        Text().clear();
        LoadElementRecords(session, kSlot, kSubwatershed);
        Info().Select("optAcre");
        Info().SetText("txtDrainage", acres);
        Info().Select("optEnterHydrograph");
        session.hydrographs.HydrographSlotNeeded[1] = true;
        session.hydrographs.HydrographSlotText[1] = HydBlock("1");
        Store();
        RunType("H", "4");
        LoadElementRecords(session, kSlot, kSubwatershed);
        EXPECT_EQ(Info().Text("txtDrainage"), acres);
        const std::string stored = Store();
        EXPECT_EQ(stored.substr(0, 40), Rec({{1, "WSDATA"}, {14, "  1 AC"}, {31, acres}}, 40).substr(0, 40));
        EXPECT_EQ(Reopen(), stored);
    }
}

// In a file without a run type the screen's unit is acres too, and the element keeps its
// hydrographs: the area shows in acres, and left as it is, however the screen is left, the
// record keeps its square miles as they stood.
TEST_F(SubwatershedReader, WithoutARunTypeTheHydrographFormKeepsItsSquareMiles) {
    RunType("", "");
    const std::string wsdata = Rec({{1, "WSDATA"}, {14, "H1"}, {16, "1"}, {31, "0.75"}});
    Text() = wsdata + HydBlock("1");
    LoadElementRecords(session, kSlot, kSubwatershed);
    EXPECT_EQ(Info().Text("txtDrainage"), "480");
    EXPECT_TRUE(Info().Value("optAcre"));
    // Previous and Schematic work the area out before the store.
    Info().UpdateDesignClass();
    EXPECT_EQ(Store().substr(0, wsdata.size()), wsdata);
    // An area typed is the acres it says.
    LoadElementRecords(session, kSlot, kSubwatershed);
    Info().TextEdited("txtDrainage", "320");
    const std::string typed = Rec({{1, "WSDATA"}, {14, "H1"}, {16, "1"}, {31, " .5"}});
    EXPECT_EQ(Store().substr(0, typed.size()), typed);
}

// A WSDATA record of entered hydrographs that ends before the drainage area (the writer's own
// form for an area left empty) gives an empty area, as blank columns do: in a file without a
// run type yet, whose area is in acres, it is not written again as the 0 square miles of an
// empty box.
TEST_F(SubwatershedReader, AnAreaTheRecordEndsBeforeStaysEmpty) {
    RunType("", "");
    Text() = Rec({{1, "WSDATA"}, {14, "H1"}, {31, " "}}, 40) + HydBlock("1");
    const std::string first = Reopen();
    EXPECT_EQ(first.substr(0, first.find("\r\n")), "WSDATA       H11" + std::string(14, ' ')) << first;
    EXPECT_EQ(Reopen(), first);
}

TEST_F(SubwatershedReader, AnInvalidHydrographStopsTheReading) {
    Read(Rec({{1, "WSDATA"}, {14, "X1"}, {31, "1"}}) + HydBlock("7") + "*         after\r\n");
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Invalid hydrograph in Load Watershed Data.");
    EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(fakes.messages.shown[0].title, kApplicationTitle);
    EXPECT_EQ(Info().Text(WatershedInfoScreen::CommentName(0)), "");
    EXPECT_NE(session.goTo.CurrentScreen, 31);
}

// A reading stopped at a bad hydrograph leaves the screens as far as it read them, and they can
// be edited: what is typed there is stored, and the records the reading never took are named
// before they go (No keeps the block as it was). Stored without them, the element keeps the
// entered hydrographs chosen, with none yet, and reads back so.
TEST_F(SubwatershedReader, WhatIsTypedAfterAStoppedReadingIsStoredOrTheUserDecides) {
    const std::string block = Rec({{1, "WSDATA"}, {11, "2"}, {14, "C1"}, {16, "1"}, {31, "1"}}) +
                              Rec({{1, "HYD"}, {11, "7"}}) + Rec({{21, "0.5"}}) +
                              Rec({{21, "1"}, {31, "2"}}) + "ENDTABLE\r\n";
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        Text() = block;
        LoadElementRecords(session, kSlot, kSubwatershed);
        EXPECT_TRUE(Info().Value("optEnterHydrograph"));
        Info().TextEdited("txtDrainage", "9.99");
        fakes.messages.shown.clear();
        fakes.messages.answers = {answer};
        Store();
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        EXPECT_EQ(fakes.messages.shown[0].title, kLostRecordTitle);
        EXPECT_NE(fakes.messages.shown[0].text.find("these 4 records\nHYD       7\n"), std::string::npos)
            << fakes.messages.shown[0].text;
        if (answer == MessageAnswer::No) {
            EXPECT_EQ(Text(), block);
        }
    }
    const std::string stored = Rec({{1, "WSDATA"}, {14, "C1"}, {16, "1"}, {31, "9.99"}}) +
                               Rec({{1, "GO,DESIGN"}}, 60);
    EXPECT_EQ(Text(), stored);
    fakes.messages.shown.clear();
    LoadElementRecords(session, kSlot, kSubwatershed);
    EXPECT_TRUE(Info().Value("optEnterHydrograph"));
    EXPECT_EQ(Info().Text("txtDrainage"), "9.99");
    EXPECT_EQ(Store(), stored);
    EXPECT_TRUE(fakes.messages.shown.empty());
}

// Records after the one that stopped the reading were never on the screens: one that the
// store writes again from the screens (a GO record) is asked about as it stood, with the rest.
TEST_F(SubwatershedReader, ARecordAfterAStoppedReadingIsNamedWhenItIsNotKeptAsItStood) {
    const std::string go = Rec({{1, "GO,DESIGN"}, {21, "TYPE2"}, {31, "24"}, {61, "1250"}});
    Text() = Rec({{1, "WSDATA"}, {14, "C2"}, {16, "1"}, {31, "1"}}) + Rec({{1, "HYD"}, {11, "7"}}) +
             Rec({{21, "0.5"}}) + "ENDTABLE\r\n" + "*         after\r\n" + go;
    const std::string held = Text();
    LoadElementRecords(session, kSlot, kSubwatershed);
    fakes.messages.shown.clear();
    fakes.messages.answers = {MessageAnswer::No};
    Store();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    const std::string& question = fakes.messages.shown[0].text;
    EXPECT_NE(question.find("*         after\n"), std::string::npos) << question;
    EXPECT_NE(question.find(go.substr(0, go.size() - 2) + "\n"), std::string::npos) << question;
    EXPECT_EQ(question.find("WSDATA"), std::string::npos) << question;
    EXPECT_EQ(Text(), held);
}

// The records a store would leave out are named in the order the block holds them, and the
// box is told which lines are records. Behind a hydrograph that was read, the row and ENDTABLE
// of the one that stopped the reading are that one's, alike in text as they are.
TEST_F(SubwatershedReader, TheRecordsLeftOutAreNamedInTheBlocksOrder) {
    const std::string bad = Rec({{1, "HYD"}, {11, "7"}}) + Rec({{21, "0.5"}}) + "ENDTABLE\r\n" +
                            Rec({{1, "GO,HYD"}, {11, "LN"}});
    const std::string block = Rec({{1, "WSDATA"}, {14, "C3"}, {16, "1"}, {31, "1"}}) + HydBlock("1") + bad;
    Text() = block;
    LoadElementRecords(session, kSlot, kSubwatershed);
    fakes.messages.shown.clear();
    fakes.messages.answers = {MessageAnswer::No};
    Store();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    const std::vector<std::string> records = {"HYD       7", "                    0.5", "ENDTABLE", "GO,HYD    LN"};
    EXPECT_EQ(fakes.messages.shown[0].records, records);
    std::string named;
    for (const std::string& record : records) named += record + "\n";
    EXPECT_NE(fakes.messages.shown[0].text.find("these 4 records\n" + named + "of its stored records."), std::string::npos)
        << fakes.messages.shown[0].text;
    EXPECT_EQ(Text(), block);
}

// A reading stopped at a bad hydrograph leaves nothing behind for the next subwatershed opened
// in the session (its screens reused): that one is stored from its screens.
TEST_F(SubwatershedReader, AStoppedReadingNeverReachesTheNextElement) {
    const std::string good = Rec({{1, "WSDATA"}, {11, "2"}, {14, "C1"}, {31, "1"}});
    for (int pass = 0; pass < 3; ++pass) {
        Text() = good + HydBlock("7");
        LoadElementRecords(session, kSlot, kSubwatershed);
        Store();
        Text() = good;
        LoadElementRecords(session, kSlot, kSubwatershed);
        Info().SetText("txtDrainage", "2.75");
        EXPECT_NE(Store().find("2.75"), std::string::npos) << "pass " << pass << "\n" << Text();
    }
}

TEST_F(SubwatershedReader, AHydBlockWithoutEndtableIsClosedAtTheEndOfTheBlock) {
    Read(Rec({{1, "WSDATA"}, {14, "N1"}, {31, "1"}}) + Rec({{1, "HYD"}, {11, "1"}}, 30) +
         Rec({{21, "1"}}) + Rec({{21, "5"}, {31, "6"}}));
    EXPECT_EQ(session.hydrographs.HydrographSlotText[1],
              Rec({{1, "HYD"}, {11, "1"}}, 30) + Rec({{21, "1"}}) + Rec({{21, "5"}, {31, "6"}}) +
                  "ENDTABLE\r\n");
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_NE(fakes.messages.shown[0].text.find("no ENDTABLE"), std::string::npos);
}

TEST_F(SubwatershedReader, OneElementsHydrographsNeverReachAnother) {
    Read(Rec({{1, "WSDATA"}, {14, "E1"}, {31, "1"}}) + HydBlock("5", "Freeboard"));
    EXPECT_TRUE(session.hydrographs.HydrographSlotNeeded[3]);
    // The next element opened: a rainfall subwatershed.
    Read(Rec({{1, "WSDATA"}, {11, "2"}, {14, "E2"}, {31, "1"}}));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(session.hydrographs.HydrographSlotNeeded[static_cast<std::size_t>(i)]);
        EXPECT_EQ(session.hydrographs.HydrographSlotText[static_cast<std::size_t>(i)], "");
    }
}

TEST_F(SubwatershedReader, OpeningAndStoringSetsNoDataChanged) {
    Read(Rec({{1, "WSDATA"}, {11, "2"}, {14, "C1"}, {31, "1"}}) + "*         a comment\r\n");
    // The element's block as that store writes it, opened and stored again as the schematic does.
    const std::string block = Store();
    session.project.DataChanged = false;
    Reopen();
    EXPECT_EQ(Text(), block);
    EXPECT_FALSE(session.project.DataChanged);
}

// ---------------------------------------------------------------------------------------------
// Writer conditions.

TEST_F(SubwatershedReader, RunTypeIWithoutClimaticIndexWritesNoPDirectButTheStorm) {
    RunType("I", "8");
    Screen<StormRainfallScreen>().SetText("txtDuration", "6");
    const std::string& block = Store();
    EXPECT_EQ(block.find("PDIRECT"), std::string::npos);
    EXPECT_NE(block.find(Rec({{1, "STORM"}, {31, "6"}}, 70)), std::string::npos) << block;
}

TEST_F(SubwatershedReader, RunoffWritesQDirectOnlyForTheDigitsWithThePrincipalSpillway) {
    for (const char* digit : {"2", "3"}) {
        RunType("B", digit);
        Rain().Select("optRunoff");
        const std::string block = Store();
        EXPECT_NE(block.find(Rec({{1, "PDIRECT"}, {41, "0.00"}, {51, "0.00"}}, 60)),
                  std::string::npos)
            << block;
        EXPECT_EQ(block.find("QDIRECT") != std::string::npos, std::string(digit) == "3") << digit;
    }
}

// Under a digit that writes no QDIRECT record, the runoff option is known by the PDIRECT
// record's shape alone: read as rainfall it came back reaching column 70.
TEST_F(SubwatershedReader, TheRunoffFormWithoutQDirectReadsBackAsRunoff) {
    for (const char* letter : {"B", "C", "F", "H"}) {
        RunType(letter, "6");
        const std::string record = Rec({{1, "PDIRECT"}, {41, "2.50"}, {51, "3.10"}}, 60);
        Read(Rec({{1, "WSDATA"}, {11, "2"}, {14, "C1"}, {31, "1"}}) + record);
        EXPECT_TRUE(Rain().Value("optRunoff")) << letter;
        const std::string block = Store();
        EXPECT_NE(block.find(record), std::string::npos) << letter << "\n" << block;
    }
}

TEST_F(SubwatershedReader, TheRaintableIsWrittenOnlyWhileItsScreenIsLoaded) {
    RunType("B", "3");
    Rain().Select("optEnterRainfall");
    EXPECT_EQ(Store().find("RAINTABLE"), std::string::npos);

    RunType("G", "8");
    Screen<StormRainfallScreen>().Select("optEnterRainfall");
    Table().SetText("txtID", "G1");
    EXPECT_NE(Store().find(Rec({{1, "RAINTABLE"}, {11, "G1"}}, 70) + "ENDTABLE\r\n"),
              std::string::npos);
}

TEST_F(SubwatershedReader, ADrainageAreaTypedAfterTheLastStoreIsTheOneWritten) {
    RunType("F", "8");
    Screen<GlobalDataScreen>().Select("optSINGLE");
    Info().SetText("txtDrainage", "2");
    Info().Select("optEnterHydrograph");
    Info().UpdateDesignClass();
    Info().SetText("txtDrainage", "2.5");  // typed, then the window closed: no UpdateDesignClass
    EXPECT_EQ(Store().substr(0, 35), Rec({{1, "WSDATA"}, {16, "1"}, {31, "2.5"}}));
}

TEST_F(SubwatershedReader, SlotsOneAndThreeAreAppendedInOrderAndReleased) {
    auto& slots = session.hydrographs;
    Info().Select("optEnterHydrograph");
    slots.HydrographSlotNeeded[1] = slots.HydrographSlotNeeded[3] = true;
    slots.HydrographSlotText[1] = HydBlock("1");
    slots.HydrographSlotText[2] = HydBlock("3");
    slots.HydrographSlotText[3] = HydBlock("5");
    const std::string& block = Store();
    EXPECT_NE(block.find(HydBlock("1") + HydBlock("5")), std::string::npos) << block;
    EXPECT_EQ(block.find("HYD       3"), std::string::npos);
    EXPECT_FALSE(slots.HydrographSlotNeeded[1]);
    EXPECT_EQ(slots.HydrographSlotText[3], "");
}

TEST_F(SubwatershedReader, StoringUnloadsTheScreensAndEmptiesTheDesignStorm) {
    Rain().Select("optStandard");
    Rain().BeforeLeave(LeaveBy::Home);
    EXPECT_EQ(session.job.RainTableId, "TYPE2");
    EXPECT_NE(Store().find("TYPE2"), std::string::npos);
    EXPECT_FALSE(session.flags.RainfallLoaded);
    EXPECT_EQ(session.job.RainTableId, "");
    EXPECT_EQ(session.job.RainDuration, "");
    EXPECT_TRUE(session.screens.LoadedNames().empty());
}

}  // namespace
}  // namespace korva::test
