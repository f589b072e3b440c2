/*
 * Checks a table of 21 colours as it is kept in a settings store, written to and read from text,
 * and shown as a legend. A colour is one integer, red + 256 * green + 65536 * blue. Two store
 * tests load the same MemorySettings into a second ColorList to see what was saved, while the file
 * tests pass plain tables and get back a table with an error text. The material labels depend on
 * the caller's name and on earlier PrepareLegendMaterials calls, so their steps must stay in
 * order.
 */
#include <gtest/gtest.h>

#include "platform/SettingsStore.h"
#include "services/ColorLegend.h"
#include "services/ColorList.h"
#include "services/ColorListFile.h"

namespace korva {
namespace {

TEST(ColorList, WithoutSavedColoursTheDefaultsHoldAndFeedTheCustomColours) {
    MemorySettings settings;
    ColorList colors;
    colors.LoadColors(settings);
    // Written out instead of using RgbColor, so the packing itself is checked: 253 + 62976 +
    // 13107200 = 13170429, with red in the lowest byte.
    EXPECT_EQ(colors.Color(kColorBackground), 253 + 256 * 246 + 65536 * 200);
    EXPECT_EQ(colors.Color(kColorPSHydrograph), RgbColor(50, 50, 50));
    EXPECT_EQ(colors.Color(kColorBarrier), RgbColor(105, 89, 205));
    EXPECT_EQ(colors.Color(20), RgbColor(205, 201, 165));
    // The 16 custom colours are entries 0 to 15; 16 to 20 are never among them.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(colors.CustomColors()[static_cast<std::size_t>(i)], colors.Color(i));
}

TEST(ColorList, SavedColoursReplaceTheDefaultsAndBadOnesAreIgnored) {
    MemorySettings settings;
    settings.Set(kColorListSection, "8", "255");
    // Three values that must leave the defaults in place: one that is no number, one above the
    // largest colour 255 + 256 * 255 + 65536 * 255 = 16777215, and a negative one.
    settings.Set(kColorListSection, "3", "blue");
    settings.Set(kColorListSection, "4", "16777216");
    settings.Set(kColorListSection, "5", "-1");
    ColorList colors;
    colors.LoadColors(settings);
    EXPECT_EQ(colors.Color(kColorBarrier), RgbColor(255, 0, 0));
    EXPECT_EQ(colors.CustomColors()[8], RgbColor(255, 0, 0));
    EXPECT_EQ(colors.Color(3), RgbColor(0, 0, 0));
    EXPECT_EQ(colors.Color(4), RgbColor(0, 0, 255));
    EXPECT_EQ(colors.Color(5), RgbColor(255, 0, 0));
}

TEST(ColorList, APickedColourIsSavedButReachesTheCustomColoursOnlyAtTheNextLoad) {
    MemorySettings settings;
    ColorList colors;
    colors.LoadColors(settings);
    colors.SetPicked(3, RgbColor(1, 2, 3), settings);
    EXPECT_EQ(colors.Color(3), RgbColor(1, 2, 3));
    EXPECT_EQ(settings.Get(kColorListSection, "3", ""), std::to_string(RgbColor(1, 2, 3)));
    // Picking does not refill the custom colours, so entry 3 still shows its default black here,
    // although the table and the store already hold 1 + 512 + 196608 = 197121.
    EXPECT_EQ(colors.CustomColors()[3], RgbColor(0, 0, 0));
    ColorList next;
    next.LoadColors(settings);
    EXPECT_EQ(next.CustomColors()[3], RgbColor(1, 2, 3));
}

TEST(ColorList, RestoreDefaultsSavesAllWithTheOtherBarrier) {
    MemorySettings settings;
    ColorList colors;
    colors.SetPicked(0, 0, settings);
    colors.RestoreDefaults(settings);
    EXPECT_EQ(colors.Color(kColorBarrier), RgbColor(238, 43, 15));
    EXPECT_EQ(colors.Color(kColorBackground), RgbColor(253, 246, 200));
    // Unlike SetPicked, the restore renews the custom colours at once, without another load.
    EXPECT_EQ(colors.CustomColors()[8], RgbColor(238, 43, 15));
    for (int i = 0; i < kColorEntries; ++i)
        EXPECT_EQ(settings.Get(kColorListSection, std::to_string(i), ""), std::to_string(colors.Color(i)));
    ColorList next;
    next.LoadColors(settings);
    EXPECT_EQ(next.Color(kColorBarrier), RgbColor(238, 43, 15));
}

TEST(ColorListFile, WritesTwentyOneLinesOfThreeBytes) {
    const std::string text = ColorListFileText(ColorList::StartUpDefaults());
    EXPECT_EQ(text.substr(0, 70), " 253 246 200\r\n 000 000 000\r\n 255 000 000\r\n 000 000 000\r\n 000 000 255\r\n");
    // Each line is three times a blank and three digits, then CR and LF: 3 * 4 + 2 = 14 bytes, so
    // the five lines compared above make 70.
    EXPECT_EQ(text.size(), 21u * 14u);
    // The fallback table has another barrier colour, so an entry 8 that was kept instead of read
    // would show.
    const ColorListReading back = ParseColorListFile(text, ColorList::RestoredDefaults());
    EXPECT_EQ(back.error, "");
    EXPECT_EQ(back.table, ColorList::StartUpDefaults());
}

TEST(ColorListFile, ReadsLfLinesAndIgnoresLinesAfterTheTwentyFirst) {
    std::string text;
    for (int i = 0; i < 25; ++i) text += "  12  34  56\n";
    const ColorListReading read = ParseColorListFile(text, ColorList::StartUpDefaults());
    EXPECT_EQ(read.error, "");
    EXPECT_EQ(read.table[20], RgbColor(12, 34, 56));
}

TEST(ColorListFile, AShortFileChangesTheEntriesItHolds) {
    const ColorTable current = ColorList::StartUpDefaults();
    std::string fiveLines;
    for (int i = 0; i < 5; ++i) fiveLines += " 010 020 030\r\n";
    struct Case {
        const char* name;
        std::string text;
        int changed;  // entries 0 to changed - 1 take the file's colour
    } cases[] = {
        {"five lines", fiveLines, 5},
        {"one line without a line end", " 010 020 030", 1},
        {"no line at all", "", 0},
    };
    for (const Case& c : cases) {
        const ColorListReading read = ParseColorListFile(c.text, current);
        EXPECT_EQ(read.error, "") << c.name;
        for (int i = 0; i < kColorEntries; ++i)
            EXPECT_EQ(read.table[static_cast<std::size_t>(i)],
                      i < c.changed ? RgbColor(10, 20, 30) : current[static_cast<std::size_t>(i)])
                << c.name << ", entry " << i;
    }
}

// A line at fault ends the reading: the lines before it have set their entries, and that
// line's entry and the later ones keep their colours, whatever the lines after it hold.
TEST(ColorListFile, ALineAtFaultEndsTheReadingAndTheLinesBeforeItStay) {
    const ColorTable current = ColorList::StartUpDefaults();
    // Stray characters, a missing number, a letter inside a number, 256 above the limit of 255, a
    // negative, an empty line and a fraction. An empty line is a fault, though a text that simply
    // stops is not.
    for (const char* bad : {" 12 x", " 253 246", " 253 246 2x0", " 253 256 200", " 253 -46 200", "", " 1.5 246 200"}) {
        std::string text = " 001 002 003\r\n 004 005 006\r\n 007 008 009\r\n";
        text += std::string(bad) + "\r\n";
        // These 17 good lines fill the text up to 21, so reading on after the fault would show as
        // 10 11 12.
        for (int i = 4; i < kColorEntries; ++i) text += " 010 011 012\r\n";
        const ColorListReading read = ParseColorListFile(text, current);
        EXPECT_NE(read.error.find("Line 4"), std::string::npos) << bad;
        EXPECT_EQ(read.table[0], RgbColor(1, 2, 3)) << bad;
        EXPECT_EQ(read.table[1], RgbColor(4, 5, 6)) << bad;
        EXPECT_EQ(read.table[2], RgbColor(7, 8, 9)) << bad;
        for (std::size_t i = 3; i < current.size(); ++i) EXPECT_EQ(read.table[i], current[i]) << bad << ", entry " << i;
    }
    // In a short file too: its first line stays.
    const ColorListReading read = ParseColorListFile(" 001 002 003\r\n 004 005\r\n", current);
    EXPECT_NE(read.error.find("Line 2"), std::string::npos);
    EXPECT_EQ(read.table[0], RgbColor(1, 2, 3));
    EXPECT_EQ(read.table[1], current[1]);
}

TEST(ColorLegend, DoubleClicksHitTheRowsOfTheSwatchColumn) {
    EXPECT_EQ(LegendEntryAt(10, 8), 0);
    // The limits fit rows five units high from y 6 on: 21 * 5 = 105 units end at 110, with row 0
    // at 6 to 10 and row 20 at 106 to 110.
    EXPECT_EQ(LegendEntryAt(10, 110), 20);
    EXPECT_EQ(LegendEntryAt(3, 6), 0);
    EXPECT_EQ(LegendEntryAt(20, 10), 0);
    for (double x : {2.0, 21.0}) EXPECT_EQ(LegendEntryAt(x, 8), -1);
    for (double y : {5.0, 111.0, 120.0}) EXPECT_EQ(LegendEntryAt(10, y), -1);
    // The pressed Y is rounded, halves to the even number.
    EXPECT_EQ(LegendEntryAt(10, LegendPressY(10.5)), 0);
    // 11.5 becomes 12 and lands in row 1, while 10.5 above becomes 10; rounding that one up to 11
    // would already leave row 0.
    EXPECT_EQ(LegendEntryAt(10, LegendPressY(11.5)), 1);
}

TEST(ColorLegend, MaterialRowsNameMaterialsOnlyAfterTheMaterialGraphDrewThem) {
    ColorList colors;
    MaterialStore materials;
    materials.MaterialCount = 3;
    materials.MaterialRecords[1].Description = "Clay";
    materials.MaterialRecords[1].HeadcutIndex = "0.12345";
    materials.MaterialRecords[2].Description = "Sand";
    // The order swaps the first two materials, so a label shows whether it was looked up through
    // the order or by record.
    materials.MaterialOrder[1] = 2;
    materials.MaterialOrder[2] = 1;
    using Labels = std::vector<std::string>;
    auto labels = [&](int from, int to) {
        Labels out;
        for (int e = from; e <= to; ++e) out.push_back(LegendLabel(e, colors, materials));
        return out;
    };
    colors.callerName = "frmTopoModel";
    EXPECT_EQ(labels(9, 12), (Labels{" Topsoil Fill", " General Fill", " Material 1", " Material 2"}));

    // The material graph names material k by record k itself.
    colors.callerName = "STRfrmMaterialGraph";
    PrepareLegendMaterials(colors, materials);
    EXPECT_EQ(colors.LegendMaterialCount, 3);
    // Entry 11 is material 1. The index is shown with three decimals, an empty one leaves empty
    // parentheses, and record 3, which has no description, falls back to its number.
    EXPECT_EQ(labels(11, 13), (Labels{" Clay (0.123)", " Sand ()", " Material 3"}));

    // Other openers then go through the material order; the result graph window names none.
    colors.callerName = "frmTopoModel";
    // No new preparation is made: the names stay available from the material graph's call. Entry
    // 11 is material 1, whose order entry is 2, hence Sand; material 4 lies beyond the count of 3.
    EXPECT_EQ(labels(11, 14), (Labels{" Sand ()", " Clay (0.123)", " Material 3", " Material 4"}));
    colors.callerName = "frmGraph";
    PrepareLegendMaterials(colors, materials);
    EXPECT_EQ(labels(11, 12), (Labels{" Material 1", " Material 2"}));
    EXPECT_EQ(LegendLabel(0, colors, materials), " Background");
}

TEST(ColorLegend, TheNineOpeners) {
    for (const char* name : {"frmKorva", "frmTopoModel", "STRfrmMaterialGraph", "frmGraph", "STRfrmGraph",
                             "STRfrmStructureGraph", "RCHfrmReachGraph", "frmHydroGraph", "frmSummaryGraphics"})
        EXPECT_TRUE(IsColorEditorOpener(name)) << name;
    EXPECT_FALSE(IsColorEditorOpener(""));
    EXPECT_FALSE(IsColorEditorOpener("frmEditor"));
}

}  // namespace
}  // namespace korva
