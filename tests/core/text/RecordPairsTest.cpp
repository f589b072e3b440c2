#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "network/ControlFileCodec.h"
#include "text/RecordPairs.h"
#include "text/RecordText.h"

namespace korva {
namespace {

// The block of the lines, each ended by CR LF.
std::string Block(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// What stands in the place of each record of `before`, "-" where nothing does.
std::vector<std::string> Places(const std::string& before, const std::string& after) {
    std::vector<std::string> out;
    for (const RecordPair& pair : RecordPairs(before, after))
        out.push_back(pair.Kept() ? TrimRight(pair.after) : "-");
    return out;
}

const std::string kHead = "ASMATERIAL11        2";
const std::string kMaterial1 = "          1         10        0.5       25        105       0.8";
const std::string kMaterial1Edited = "          1         10        0.5       25        110       0.8";
const std::string kMaterial2 = "          2         12        0.4       30        100       0.6";
const std::string kTopsoil = "          11        5         0.2       15        95        0.3";

// A row changed in place keeps its place; the row that is gone is the one named, whatever the
// order of the edits and the rows.
TEST(RecordPairs, ARowChangedInPlaceKeepsItsPlaceAndTheRowGoneIsNamed) {
    struct Case {
        const char* what;
        std::vector<std::string> before;
        std::vector<std::string> after;
        std::vector<std::string> lost;
    };
    const Case cases[] = {
        {"one row edited, the fill's row after it gone", {kHead, kMaterial1, kTopsoil},
         {"ASMATERIAL", kMaterial1Edited}, {kTopsoil}},
        {"the fill's row gone before an edited row", {kHead, kTopsoil, kMaterial1},
         {"ASMATERIAL", kMaterial1Edited}, {kTopsoil}},
        {"a row taken out of the middle", {kHead, kMaterial1, kMaterial2, kTopsoil},
         {kHead, kMaterial1, kTopsoil}, {kMaterial2}},
        {"the first row taken out, the last edited", {kHead, kMaterial2, kMaterial1, kTopsoil},
         {kHead, kMaterial1Edited, kTopsoil}, {kMaterial2}},
        {"both fill rows gone", {kHead, kMaterial1, kTopsoil, "          12        3         0.1       10        90        0.2"},
         {"ASMATERIAL", kMaterial1}, {kTopsoil, "          12        3         0.1       10        90        0.2"}},
        {"nothing gone, rows reordered by an edit", {kHead, kMaterial1, kMaterial2, kTopsoil},
         {kHead, kMaterial2, kMaterial1Edited, kTopsoil}, {}},
    };
    for (const Case& c : cases) {
        const std::string before = Block(c.before);
        const std::string after = Block(c.after);
        EXPECT_EQ(LostRecords(before, after), c.lost) << c.what;
    }
    // The edited row is paired with its edit, the head with the head that names no fill now.
    EXPECT_EQ(Places(Block({kHead, kMaterial1, kTopsoil}), Block({"ASMATERIAL", kMaterial1Edited})),
              (std::vector<std::string>{"ASMATERIAL", kMaterial1Edited, "-"}));
}

// Tables of one keyword are paired by what they hold: a material taken out of three leaves its
// own coordinate table without a place, not the last one, whose material is numbered anew.
TEST(RecordPairs, TablesOfOneKeywordArePairedByWhatTheyHold) {
    const std::string before = Block({"ASCOORD    1        CLAY      N", "          0         100       10        99",
                                      "ASCOORD    2        SAND", "          5         98        15        97",
                                      "ASCOORD    3        GRAVEL", "          20        96        30        95"});
    const std::string after = Block({"ASCOORD    1        CLAY      N", "          0         100       10        99",
                                     "ASCOORD    2        GRAVEL", "          20        96        30        95"});
    EXPECT_EQ(LostRecords(before, after),
              (std::vector<std::string>{"ASCOORD    2        SAND", "          5         98        15        97"}));
    EXPECT_EQ(Places(before, after)[4], "ASCOORD    2        GRAVEL");
}

// A table that goes, goes with its own ENDTABLE: the one of the table kept stays in its place.
TEST(RecordPairs, ATableGoesWithItsOwnEndtable) {
    const std::string before = Block({"ASSPRFL   41        0.5", "          0         1010", "ENDTABLE", "ASMATERIAL",
                                      kMaterial1, "ENDTABLE"});
    const std::string after = Block({"ASMATERIAL", kMaterial1, "ENDTABLE"});
    EXPECT_EQ(Places(before, after), (std::vector<std::string>{"-", "-", "-", "ASMATERIAL", kMaterial1, "ENDTABLE"}));
}

// Records that stand as they stood, rows of the same text among them, keep their order; blanks
// at the ends and kind markers count for nothing; a keyword's records pair among themselves.
TEST(RecordPairs, RecordsAsTheyStoodKeepTheirOrder) {
    const std::string before =
        Block({"/*/STRUCTURE", "STRUCTURE S1", "          1000      0", "          1000      0", "          1010      5",
               "ENDTABLE", "POOLDATA  ELEV      1000      1005"});
    const std::string after = Block({"STRUCTURE S1", "          1000      0", "          1010      5      ", "ENDTABLE",
                                     "POOLDATA  ELEV      1000      1006", "   "});
    EXPECT_EQ(Places(before, after), (std::vector<std::string>{"STRUCTURE S1", "          1000      0", "-",
                                                               "          1010      5", "ENDTABLE",
                                                               "POOLDATA  ELEV      1000      1006"}));
    EXPECT_TRUE(RecordPairs("", after).empty());
    for (const RecordPair& pair : RecordPairs(before, "")) EXPECT_FALSE(pair.Kept());
}

// Where the screens know which held record a stored one stands for, that decides, however alike
// the texts: the held material 1 whose values were all typed over pairs with the stored row that
// came from it, and the row of a new material with the same values as a held row that goes
// stands in no held row's place.
TEST(RecordPairs, KeysTheScreensKnowDecideOverLikeness) {
    // A row's key is its number; a stored row numbered 3 is a new material, which has none.
    struct NumberKeys : RecordKeys {
        std::optional<int> HeldKey(std::string_view, std::string_view line) const override { return Key(line); }
        std::optional<int> StoredKey(std::string_view, std::string_view line) const override {
            const std::optional<int> key = Key(line);
            return key == 3 ? std::nullopt : key;
        }
        static std::optional<int> Key(std::string_view line) {
            if (!KeywordView(line).empty()) return std::nullopt;
            return static_cast<int>(std::stoi(std::string(FieldView(line, 11, 20))));
        }
    } keys;
    const std::string newLikeTopsoil = "          3         5         0.2       15        95        0.3";
    const std::string before = Block({kHead, kMaterial1, kMaterial2, kTopsoil});
    const std::string after = Block({"ASMATERIAL          2", kMaterial1Edited, kMaterial2, newLikeTopsoil});
    std::vector<std::string> places;
    for (const RecordPair& pair : RecordPairs(before, after, &keys)) places.push_back(pair.Kept() ? TrimRight(pair.after) : "-");
    EXPECT_EQ(places, (std::vector<std::string>{"ASMATERIAL          2", kMaterial1Edited, kMaterial2, "-"}));
    // Without the keys, the new row takes the topsoil's place by its likeness.
    EXPECT_EQ(Places(before, after).back(), newLikeTopsoil);
}

// A table far longer than the screens write (5000 rows, more pairs than the pairing weighs at
// once) is paired as a short one where few rows were taken out or changed. Where every row
// is written anew and fewer are stored, the rows are paired in their order and those behind the
// last stored row are the ones without a place.
TEST(RecordPairs, ATableOfManyRowsIsPairedAsAShortOne) {
    auto row = [](int k) { return "          " + LeftJustify(std::to_string(k), 10) + std::to_string(k % 7); };
    std::vector<std::string> held{"HYD       1"};
    for (int k = 1; k <= 5000; ++k) held.push_back(row(k));
    held.push_back("ENDTABLE");

    // Rows 40 and 2500 taken out, row 4000 changed.
    std::vector<std::string> stored = held;
    stored[4000] += "         5";
    stored.erase(stored.begin() + 2500);
    stored.erase(stored.begin() + 40);
    const std::vector<std::string> places = Places(Block(held), Block(stored));
    ASSERT_EQ(places.size(), held.size());
    for (std::size_t k = 0; k < held.size(); ++k) {
        if (k == 40 || k == 2500)
            EXPECT_EQ(places[k], "-");
        else if (k == 4000)
            EXPECT_EQ(places[k], held[k] + "         5");
        else
            EXPECT_EQ(places[k], held[k]) << k;
    }

    // Every row written anew (right-aligned), the first 1000 of them stored.
    std::vector<std::string> rewritten{"HYD       1"};
    for (int k = 1; k <= 1000; ++k) {
        const std::string number = std::to_string(k);
        rewritten.push_back(std::string(20 - number.size(), ' ') + number + std::to_string(k % 7));
    }
    rewritten.push_back("ENDTABLE");
    const std::vector<std::string> lost = LostRecords(Block(held), Block(rewritten));
    EXPECT_EQ(lost, std::vector<std::string>(held.begin() + 1001, held.end() - 1));
    EXPECT_EQ(Places(Block(held), Block(rewritten))[500], rewritten[500]);
}

// The user's rows taken out with the table's own Delete Row, for any table of the keyword.
struct TakenOutKeys : RecordKeys {
    std::string keyword;
    std::vector<std::vector<std::string>> rows;
    std::optional<int> HeldKey(std::string_view, std::string_view) const override { return std::nullopt; }
    std::optional<int> StoredKey(std::string_view, std::string_view) const override { return std::nullopt; }
    std::vector<UsersRow> TakenOut(std::string_view k, std::string_view) const override {
        std::vector<UsersRow> out;
        if (k == keyword)
            for (const std::vector<std::string>& values : rows) out.push_back({values, -1});
        return out;
    }
};

// A table that packs three points (or five discharges) into a record is paired by its points in
// order: a point taken out or put in before others moves them from record to record, and no
// record whose points all stand in the stored table is without a place. The point the user took
// out with the table's own Delete Row is the user's; one that is gone otherwise leaves its record
// without a place.
TEST(RecordPairs, APackedTableIsPairedByItsPointsInOrder) {
    const std::string head = "ASCOORD    1        CLAY LOAM N";
    const std::string row1 = "          0         1010      100       1012      200       1012";
    const std::string row2 = "          300       1000";
    const std::string moved = "          100       1012      200       1012      300       1000";
    const std::string before = Block({head, row1, row2, "ENDTABLE"});
    struct Case {
        const char* what;
        std::vector<std::string> after;
        std::vector<std::vector<std::string>> taken;
        std::vector<std::string> lost;
    };
    const Case cases[] = {
        {"the first point deleted by the user", {head, moved, "ENDTABLE"}, {{"0", "1010"}}, {}},
        {"the first point gone without a word", {head, moved, "ENDTABLE"}, {}, {row1}},
        {"the last point gone", {head, row1, "ENDTABLE"}, {}, {row2}},
        {"a blank point put in before the first",
         {head, "                              0         1010      100       1012", "          200       1012      300       1000",
          "ENDTABLE"},
         {}, {}},
        {"a point typed over in place", {head, "          0         1010      105       1012      200       1012", row2, "ENDTABLE"},
         {}, {}},
    };
    for (const Case& c : cases) {
        TakenOutKeys keys;
        keys.keyword = "ASCOORD";
        keys.rows = c.taken;
        std::vector<std::string> lost;
        for (const RecordPair& pair : RecordPairs(before, Block(c.after), &keys))
            if (!pair.Kept()) lost.push_back(TrimRight(pair.before));
        EXPECT_EQ(lost, c.lost) << c.what;
    }
    // Each field of a point is compared with the field of the point in its place: the point
    // typed over gives its new station, the stations moved by the deleted point give their own.
    TakenOutKeys keys;
    keys.keyword = "ASCOORD";
    keys.rows = {{"0", "1010"}};
    const std::string after = Block({head, moved, "ENDTABLE"});
    const std::vector<RecordPair> pairs = RecordPairs(before, after, &keys);
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_TRUE(pairs[1].packed);
    EXPECT_EQ(pairs[1].fields, (std::vector<std::pair<int, std::string_view>>{{31, "100"}, {41, "1012"}, {51, "200"}, {61, "1012"}}));
    EXPECT_EQ(pairs[2].fields, (std::vector<std::pair<int, std::string_view>>{{11, "300"}, {21, "1000"}}));

    // A hydrograph: its time increment row is a record of its own, five discharges a row after it.
    const std::string hyd = "HYD       1                   Principal Spillway";
    const std::string held = Block({hyd, "                    0.5", "                    1         2         3         4         5",
                                    "                    6         7", "ENDTABLE"});
    const std::string stored = Block({hyd, "                    0.5", "                    2         3         4         5         6",
                                      "                    7", "ENDTABLE"});
    TakenOutKeys discharge;
    discharge.keyword = "HYD";
    discharge.rows = {{"1"}};
    for (const RecordPair& pair : RecordPairs(held, stored, &discharge)) EXPECT_TRUE(pair.Kept()) << pair.before;
    EXPECT_EQ(LostRecords(held, stored), (std::vector<std::string>{"                    1         2         3         4         5"}));
}

// The rows an insert pushed off the end of the table and those a cell command moved apart, for any
// table of the keyword.
struct MovedRowsKeys : RecordKeys {
    std::string keyword;
    std::vector<UsersRow> pushed;
    std::vector<UsersRow> apart;
    std::optional<int> HeldKey(std::string_view, std::string_view) const override { return std::nullopt; }
    std::optional<int> StoredKey(std::string_view, std::string_view) const override { return std::nullopt; }
    std::vector<UsersRow> PushedOut(std::string_view k, std::string_view) const override {
        return k == keyword ? pushed : std::vector<UsersRow>{};
    }
    std::vector<UsersRow> MovedApart(std::string_view k, std::string_view) const override {
        return k == keyword ? apart : std::vector<UsersRow>{};
    }
};

// A point an Insert Row pushed off the end of a full table goes alone where its record keeps other
// points: the record has a place, and each value of the point goes with no text, to be judged by
// the box that showed it. A record all of whose points went is without a place.
TEST(RecordPairs, APointPushedOffGoesAloneWhereItsRecordKeepsOthers) {
    const std::string head = "ASCOORD    1        CLAY LOAM N";
    const std::string row1 = "          0         1010      100       1012      200       1012";
    const std::string row2 = "          300       1000";
    MovedRowsKeys keys;
    keys.keyword = "ASCOORD";
    keys.pushed = {{{"200", "1012"}, 2, true}};
    const std::string twoPoints = "          0         1010      100       1012";
    // The pairs are views into the blocks: the blocks outlive them.
    const std::string held = Block({head, row1, "ENDTABLE"});
    const std::string stored = Block({head, twoPoints, "ENDTABLE"});
    std::vector<RecordPair> pairs = RecordPairs(held, stored, &keys);
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_TRUE(pairs[1].Kept());
    EXPECT_EQ(pairs[1].fields, (std::vector<std::pair<int, std::string_view>>{
                                   {11, "0"}, {21, "1010"}, {31, "100"}, {41, "1012"}, {51, ""}, {61, ""}}));
    keys.pushed = {{{"300", "1000"}, 3, true}};
    const std::string heldThree = Block({head, row1, row2, "ENDTABLE"});
    const std::string storedTwo = Block({head, row1, "ENDTABLE"});
    pairs = RecordPairs(heldThree, storedTwo, &keys);
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_TRUE(pairs[1].Kept());
    EXPECT_FALSE(pairs[2].Kept());
}

// Delete Cell on the second row's elevation moves the third row's up into the second row, and the
// third row, left without its elevation, is not stored: no stored row stands in its place. Where a
// value of it stands in the stored table where the grid moved it, it goes field by field, each
// field with no text, to be judged by the box that showed it; where none does, it is without a place.
TEST(RecordPairs, ARowMovedApartGoesFieldByFieldWhereAValueOfItStays) {
    const std::string head = "STRUCTURE S1        STAGE STORAGE DISCHARGE";
    const std::string row1 = "                    1000.0              0.0                 0.0";
    const std::string row3 = "                    1020.0              80.0                200.0";
    const std::string row2 = "                    1010.0              45.0                40.0";
    const std::string row2Now = "                    1020.0              45.0                40.0";
    const std::string before = Block({head, row1, row2, row3, "ENDTABLE"});
    const std::string after = Block({head, row1, row2Now, "ENDTABLE"});
    MovedRowsKeys keys;
    keys.keyword = "STRUCTURE";
    keys.apart = {{{"1020.0", "80.0", "200.0"}, 2, false, {1, 2, 2}}};
    std::vector<RecordPair> pairs = RecordPairs(before, after, &keys);
    ASSERT_EQ(pairs.size(), 5u);
    EXPECT_TRUE(pairs[3].Kept());
    EXPECT_FALSE(pairs[3].after.data());
    EXPECT_EQ(pairs[3].fields, (std::vector<std::pair<int, std::string_view>>{{21, ""}, {41, ""}, {61, ""}}));
    // The second row keeps its place, changed in it.
    EXPECT_EQ(TrimRight(pairs[2].after), row2Now);
    // Where the grid moved none of its values to a stored row, and without the keys, it is missed.
    keys.apart = {{{"1020.0", "80.0", "200.0"}, 2, false, {2, 2, 2}}};
    EXPECT_FALSE(RecordPairs(before, after, &keys)[3].Kept());
    EXPECT_FALSE(RecordPairs(before, after)[3].Kept());
}

// A record in an older keyword that the readers take stands as the record the writers write for it
// with the same fields; its table pairs with theirs, packed as theirs is, the user's Delete Row
// going by their keyword.
TEST(RecordPairs, AnOlderKeywordStandsAsTheWritersOne) {
    struct Case {
        const char* held;
        const char* stored;
        bool stands;
    };
    const Case cases[] = {
        {"COMMENT   Example flood control dam", "*         Example flood control dam", true},
        {"ESCOORD    1        CLAY LOAM N", "ASCOORD    1        CLAY LOAM N     ", true},
        {"ESSPRFL   41        0.5                 EXIT PROFILE", "ASSPRFL   41        0.5                 EXIT PROFILE", true},
        {"ESCOORD    1        CLAY LOAM N", "ASCOORD    1        SILT      N", false},
        {"ESSPRFL   41        0.5", "ASSURFACE 41        0.5", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RecordAsWritten(c.held) == RecordAsWritten(c.stored), c.stands) << c.held;
    // The comment that stands as it stood keeps its place, though the other is as alike in its
    // fields and comes first.
    EXPECT_EQ(LostRecords(Block({"COMMENT   one       two", "COMMENT   one"}), Block({"*         one"})),
              std::vector<std::string>{"COMMENT   one       two"});
    const std::string head = "ESCOORD    1        CLAY LOAM N";
    const std::string before = Block({head, "          0         1010      100       1012      200       1012",
                                      "          300       1000", "ENDTABLE"});
    const std::string after = Block({"ASCOORD    1        CLAY LOAM N",
                                     "          100       1012      200       1012      300       1000", "ENDTABLE"});
    TakenOutKeys keys;
    keys.keyword = "ASCOORD";
    keys.rows = {{"0", "1010"}};
    const std::vector<RecordPair> pairs = RecordPairs(before, after, &keys);
    ASSERT_EQ(pairs.size(), 4u);
    for (const RecordPair& pair : pairs) EXPECT_TRUE(pair.Kept()) << pair.before;
    EXPECT_TRUE(pairs[1].packed);
    EXPECT_EQ(pairs[2].fields, (std::vector<std::pair<int, std::string_view>>{{11, "300"}, {21, "1000"}}));
}

// Past the pairs the pairing weighs at once, and past the thousand points the fewest taken out and
// added may reach, the points are still paired where few were taken out among many: a hydrograph
// of 10,000 rows of which the first 5000 discharges are stored less the first, written anew, loses
// its first row's place and those of the rows behind the stored ones, and no other.
TEST(RecordPairs, APointTakenOutOfAFarLargerTableLeavesTheRestPaired) {
    auto discharge = [](int k) { return std::to_string(k * 37 % 1009); };
    std::vector<std::string> held{"HYD       1", "                    0.5"};
    for (int r = 0; r < 10000; ++r) {
        std::string row(20, ' ');
        for (int k = 1; k <= 5; ++k) {
            const std::string d = discharge(5 * r + k);
            row += std::string(10 - d.size(), ' ') + d;
        }
        held.push_back(row);
    }
    held.push_back("ENDTABLE");
    std::vector<std::string> stored{"HYD       1", "                    0.5"};
    for (int first = 2; first <= 5000; first += 5) {
        std::string row(20, ' ');
        for (int k = first; k < first + 5 && k <= 5000; ++k) row += LeftJustify(discharge(k), 10);
        stored.push_back(row);
    }
    stored.push_back("ENDTABLE");
    const std::vector<std::string> lost = LostRecords(Block(held), Block(stored));
    ASSERT_FALSE(lost.empty());
    EXPECT_EQ(lost.front(), held[2]);
    EXPECT_EQ(std::vector<std::string>(lost.begin() + 1, lost.end()), std::vector<std::string>(held.begin() + 1002, held.end() - 1));
}

}  // namespace
}  // namespace korva
