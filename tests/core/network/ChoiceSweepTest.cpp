// Every choice a user can make on a screen of a structure or subwatershed, made as the user makes it:
// the file opened afresh, the element opened on its first screen, the screen brought forward with
// Next through the screens before it (where the Next chain does not lead to it: through the GoTo
// menu where the menu offers it, else through the menu to the first screen it offers from which
// Next leads to it; a screen none of these reaches is not swept), the choice made with nothing
// typed, and the element left by the Schematic button, each store question answered Yes. Each
// element is also walked with Next to the end of its chain, no choice made. Besides the structures
// and subwatersheds of each file under its own run type, the example under run types B3 and H4
// gains a structure downstream of its dam and a subwatershed upstream of it, each opened, left once
// with nothing typed and opened again before the choice. A choice between two options that fill
// one field (the percent clay or the detachment rate of a material or an external fill; under run
// type H the time of concentration, or the watershed's length and slope) is also made with a
// value typed into each box of the option chosen.
//
// Every field of a record the element's block held (in the narrower columns the writers give some
// values) whose text the stored block no longer holds at its place goes only where
// - a question of the store names it: its text stands as a word of its own in the question (the
//   lines that list whole records aside) and the question's "The X record is stored without it."
//   names the field's record, or a records question lists the record whole;
// - it holds the code of a choice the block held that a screen shown on the way changes, and the
//   question names that choice by its label (the table of held choices);
// - the choice emptied, hid or turned it before the user's eyes on its own screen (the table of
//   values in sight), or another record keeps it where the element opened again shows it (the
//   table of values kept elsewhere), or the writer computes it anew (the table of computed values);
// - it is the code of the choice itself (the table of choice codes);
// - it is a hydrograph's number (HYD, columns 11-20) stored as the number the run type gives the
//   same slot of the hydrograph table (HYD 1 read under run type I fills its one slot, number 9).
// A value of a field that two options share, which the choice takes out of the field or gives
// another meaning, is named by the caption it stood under, with its value (and with what it
// becomes where it takes another meaning); a value typed under the option chosen that is stored
// at its place is not asked about.
// The element opened again shows the choice on its screen, or the question names the choice (the
// screen's caption and the choice's label), or the choice is one whose records give it back in
// another form (the table of choices not shown again). The sweep reads only what the user meets:
// the screens, the questions shown and the records stored.
//
// Stores that carry two actions on two screens are swept the same way on the structures whose
// blocks hold materials (the files of the auxiliary spillway, the graph pages' file, and the files
// above that hold materials): on the materials screen, brought forward as above, each value box of
// the material it shows typed over with another value and left, or each choice there; then Next
// to the fill screen and each choice there, and the Schematic button. A value typed over goes
// where it is stored at its place; what the user typed is stored at its place, or named. So are
// the stores in which the user adds, inserts or deletes a material on the materials screen, alone
// or followed by each choice on the fill screen. The held and stored records of the material
// tables are paired by the material they belong to, renumbered as the button renumbers the
// materials on the screen (Delete n: n goes and the later ones move down by one; Insert at n: n
// and the later ones move up by one; Add: none moves). Besides the checks above:
// - each row or table of the material tables that goes is named as a record, or each of its
//   values is named as going (not "stored as" another);
// - no record that the store keeps whole is named as a record the screens do not hold;
// - a fill given as an in-place material names the same material after the store (its new
//   number), or a question names the fill.
//
// KORVA_SWEEP_LIST=<path> appends one line per value changed or left out, and per choice that the
// element opened again does not show, to the file, tab-separated: file (with the run type put in
// its header), element, screen, choice, how the screen was reached (Next, GoTo, GoTo <screen>+Next;
// "-" for the walk to the end of the chain; the two actions of a store joined by " + "), what
// became of it (named, named without its record, in sight, choice code, typed over, unnamed;
// choice not shown again, named / in table / unnamed; a value typed: typed, named / unnamed; a
// record of the material tables gone: record gone, values named / unnamed; a record kept whole
// and named: record kept, named; a fill in place: fill follows its material / fill named / fill
// unnamed; a value of a shared field: shared field, named / unnamed; a value typed and stored
// that is asked about: typed and stored, asked),
// keyword, columns (a table's row as "row N"), the value held and the value stored (for a choice:
// the choice as the question would name it, and what the screen shows instead; for a value typed:
// the value typed and the value stored), and the record the block held.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include "core/network/SweepSupport.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/auxspillway/TopAndGenScreen.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

struct FieldRow {
    const char* form;     // the screen of the choice
    const char* control;  // the option, check box or list chosen
    const char* keyword;  // of the record; a table's rows by their table's keyword
    int from;
    int to;
    const char* reason;
};

bool InTable(const std::vector<FieldRow>& table, const std::string& form, const std::string& control,
             const std::string& keyword, int from, int to) {
    return std::any_of(table.begin(), table.end(), [&](const FieldRow& s) {
        return form == s.form && control == s.control && keyword == s.keyword && from == s.from && to == s.to;
    });
}

// The values a choice leaves out before the user's eyes, on the screen where it is made: the
// store names none of them.
const std::vector<FieldRow> kInSight = {
    {"STRfrmAScrest", "chkBarrier", "ASCOORD", 41, 50, "the barrier station box beside the check box is emptied"},
    {"STRfrmAScrest", "chkBarrier", "ASCOORD", 71, 71, "the barrier's letter goes with its station"},
    {"STRfrmAuxExitTmp", "chkExit", "ASEXSURF", 41, 50, "the natural ground column is hidden"},
    {"STRfrmAuxExitTmp", "optSlope", "ASEXIT", 41, 50, "the station box of the exit point is hidden"},
    {"STRfrmAuxExitTmp", "optSlope", "ASEXIT", 51, 60, "the elevation box of the exit point is hidden"},
    {"STRfrmAuxExitTmp", "optStation", "ASDATA", 61, 70, "the exit slope box is hidden"},
    {"STRfrmEmbankTemplate", "optMult", "STABERM", 41, 50, "the single berm's boxes are hidden"},
    {"STRfrmEmbankTemplate", "optMult", "STABERM", 51, 60, "the single berm's boxes are hidden"},
    {"STRfrmPSConduit", "optStraightPipe", "PSHOOD", 21, 30, "the bend's boxes are hidden"},
    {"STRfrmPSConduit", "optStraightPipe", "PSHOOD", 31, 40, "the bend's boxes are hidden"},
    {"STRfrmTopAndGen", "optNone(1)", "ASMATERIAL", 21, 30, "the general fill's material is hidden"},
    {"WSDfrmRainfall", "optInches", "PDIRECT", 71, 78, "the PMP rainfall box is hidden; the boxes beside it hold inches"},
    {"WSDfrmRainfall", "optRunoff", "PDIRECT", 21, 30, "the one-day box stays, captioned as runoff (QDIRECT)"},
    {"WSDfrmRainfall", "optRunoff", "PDIRECT", 31, 40, "the ten-day box stays, captioned as runoff (QDIRECT)"},
    {"WSDfrmWatershedInfo", "optSquareMile", "WSDATA", 17, 20, "a unit option beside the area box"},
    {"WSDfrmWatershedInfo", "optEnterHydrograph", "WSDATA", 17, 20,
     "the hydrograph form carries the area in square miles, converted"},
    {"WSDfrmWatershedInfo", "optEnterHydrograph", "WSDATA", 31, 40,
     "the hydrograph form carries the area in square miles, converted"},
    {"WSDfrmWatershedInfo", "optAcre", "WSDATA", 31, 40,
     "the area box beside the unit option reads in acres now; the record carries it in square miles"},
    {"WSDfrmRainfall", "optInches", "PDIRECT", 41, 50, "the design rainfall box beside the unit option reads in inches now"},
    {"WSDfrmRainfall", "optInches", "PDIRECT", 51, 60, "the design rainfall box beside the unit option reads in inches now"},
    {"WSDfrmRainfall", "optInches", "PDIRECT", 79, kToEnd, "the rest of a PMP rainfall wider than its field goes with it"},
    {"STRfrmAuxExitTmp", "optPercent", "ASDATA", 61, 70,
     "the exit slope box beside the unit option reads in percent now; the record carries it in ft/ft"},
};

// The fields that hold the code of the choice itself: the choice writes its own code there in
// place of the one the block held.
const std::vector<FieldRow> kChoiceCodes = {
    {"STRfrmSpillwayType", "optSingleCir", "POOLDATA", 71, 72, "the spillway type's code, SC"},
    {"STRfrmSpillwayType", "optSingleRec", "POOLDATA", 71, 72, "the spillway type's code, SR"},
    {"STRfrmSpillwayType", "optTwoCir", "POOLDATA", 71, 72, "the spillway type's code, TC"},
    {"STRfrmSpillwayType", "optTwoRec", "POOLDATA", 71, 72, "the spillway type's code, TR"},
    {"STRfrmSpillwayType", "optHood", "POOLDATA", 71, 72, "the spillway type's code, HD"},
    {"STRfrmSpillwayType", "optNone", "POOLDATA", 71, 72, "no principal spillway's code, NH"},
    {"STRfrmPSConduit", "optBendInPipe", "PSHOOD", 71, 71, "the pipe's letter, B"},
    {"STRfrmPSConduit", "optStraightPipe", "PSHOOD", 71, 71, "the pipe's letter, S"},
    {"STRfrmSpillwayType", "optSingleCir", "PSINLET", 11, 20,
     "the two-stage inlet's stage unit word: a single-stage inlet has no stage unit"},
    {"STRfrmSpillwayType", "optSingleRec", "PSINLET", 11, 20,
     "the two-stage inlet's stage unit word: a single-stage inlet has no stage unit"},
    {"STRfrmPSConduit", "optElevation", "PSINLET", 11, 20, "the stage unit's word, ELEV"},
    {"STRfrmPSConduit", "optInches", "PSINLET", 11, 20, "the stage unit's word, INCHES"},
    {"STRfrmPSConduit", "optAcreFeet", "PSINLET", 11, 20, "the stage unit's word, AC-FT"},
    {"STRfrmPoolData", "optElevation", "POOLDATA", 11, 20, "the pool unit's word, ELEV"},
    {"STRfrmPoolData", "optInches", "POOLDATA", 11, 20, "the pool unit's word, INCHES"},
    {"STRfrmPoolData", "optAcre", "POOLDATA", 11, 20, "the pool unit's word, AC-FT"},
    {"STRfrmAScrest", "optStabIntegrity", "ASDATA", 11, 12, "the template form's code, 41"},
    {"STRfrmAScrest", "optStability", "ASDATA", 11, 12, "the template form's code, 41"},
    {"STRfrmAScrest", "optPrecomput", "ASDATA", 11, 12, "the precomputed rating's code, 30"},
    {"STRfrmAScrest", "optDirect", "ASDATA", 11, 12, "the coordinate form's code, 41"},
    {"STRfrmAScrest", "optStabIntegrity", "ASDATA", 71, 71, "the analysis code, 1"},
    {"STRfrmAScrest", "optStability", "ASDATA", 71, 71, "the analysis code, 2"},
    {"STRfrmAScrest", "optPrecomput", "ASDATA", 71, 71, "the analysis code, 3"},
    {"STRfrmAScrest", "optNoAnalysis", "ASDATA", 71, 71, "the analysis code, 4"},
    {"STRfrmAScrest", "comRetardance", "ASDATA", 13, 13, "the retardance class letter chosen"},
    {"STRfrmAScrest", "comCrest", "ASDATA", 14, 20, "the crest length chosen"},
    // A precomputed rating held in the rating form (an exit given by a fixed point) holds no class
    // or crest length: one chosen, or an exit slope, takes the precomputed rating's own form.
    {"STRfrmAScrest", "comRetardance", "ASDATA", 11, 12, "the precomputed rating's code, 30, of the class chosen"},
    {"STRfrmAScrest", "comCrest", "ASDATA", 11, 12, "the precomputed rating's code, 30, of the crest length chosen"},
    {"STRfrmAuxExitTmp", "optPercent", "ASDATA", 11, 12, "the precomputed rating's code, 30, of an exit slope"},
    {"STRfrmAuxSurfProfile", "optExist", "ASCOORD", 31, 31, "the existing-surface flag, Y"},
    {"STRfrmAuxSurfProfile", "optEnter", "ASCOORD", 31, 31, "the existing-surface flag, N"},
    {"STRfrmAuxExitTmp", "chkExit", "ASEXIT", 21, 30, "the exit fill's letter, Y or N"},
    {"STRfrmAScrest", "Option2", "ASCREST", 11, 20, "the crest's unit word, ELEV"},
    {"STRfrmAScrest", "Option4", "ASCREST", 11, 20, "the crest's unit word, AC-FT"},
    {"STRfrmAuxCross", "Option1", "BTMWIDTH", 11, 20, "the bottom width's word, FEET"},
    {"STRfrmAuxCross", "Option2", "BTMWIDTH", 11, 20, "the bottom width's word, VELOCITY"},
    {"STRfrmAuxCross", "Option3", "BTMWIDTH", 11, 20, "the bottom width's word, STRESS"},
    {"STRfrmValleyElev", "optProfile", "GRAPHICS", 11, 20, "the embankment profile's letters, IE"},
    {"STRfrmValleyElev", "optLowPoint", "GRAPHICS", 11, 20, "the letter without the embankment profile, I"},
    {"STRfrmTopAndGen", "optIn(0)", "ASMATERIAL", 11, 20, "the topsoil fill's entry: the in-place material's number"},
    {"STRfrmTopAndGen", "optNone(0)", "ASMATERIAL", 11, 20, "the topsoil fill's entry: none"},
    {"STRfrmTopAndGen", "optExternal(0)", "ASMATERIAL", 11, 20, "the topsoil fill's entry: 11, external material"},
    {"STRfrmTopAndGen", "optIn(1)", "ASMATERIAL", 21, 30, "the general fill's entry: the in-place material's number"},
    {"STRfrmTopAndGen", "optExternal(1)", "ASMATERIAL", 21, 30, "the general fill's entry: 12, external material"},
};

// Values the writer computes, which a choice computes anew: the store writes what the writer
// gives them, as it would with the field read blank.
const std::vector<FieldRow> kComputed = {
    {"STRfrmAuxSurfProfile", "optExist", "STRUCTURE", 21, 30,
     "the elevations of the zero-storage table that run type L writes from the valley floor, which an existing "
     "surface defined by material coordinates gives otherwise"},
    {"STRfrmAuxSurfProfile", "optExist", "POOLDATA", 31, 40, "the crest that zero-storage table gives"},
};

// Values a choice takes out of one record that another record of the block keeps, where the
// element opened again shows them in the same box.
const std::vector<FieldRow> kKeptElsewhere = {
    {"STRfrmAuxExitTmp", "optSlope", "ASDATA", 31, 40,
     "the exit channel length of a fixed exit point; ASEXIT keeps it, and the length screen shows it again"},
};

// Codes of a choice the block held that a walk with Next (to the end, or to the screen of a
// choice) changes as a screen it shows lays itself out: the question names the choice the block
// held, by its label.
struct HeldChoiceRow {
    const char* keyword;
    int from;
    int to;
    const char* label;
    const char* reason;
};
const std::vector<HeldChoiceRow> kHeldChoices = {
    {"ASMATERIAL", 11, 20, "Topsoil Fill: In - Place Material",
     "the fill screen, shown beside an existing surface defined by material coordinates, selects \"None\" for "
     "both fills: the topsoil's \"In - Place Material\" without a number is a choice, not a value"},
    {"ASMATERIAL", 11, 20, "Topsoil Fill: External Material",
     "the existing surface defined by material coordinates, chosen, stores both fills as the fill screen will "
     "show them, \"None\": the topsoil's \"11\" is the code of its external material"},
    {"ASMATERIAL", 21, 30, "General Fill: External Material",
     "the same for the general fill's \"12\""},
};

// Whether a question names the choice the block held whose code the field holds.
bool HeldChoiceNamed(const std::vector<ShownMessage>& questions, const std::string& keyword, int from, int to) {
    return std::any_of(kHeldChoices.begin(), kHeldChoices.end(), [&](const HeldChoiceRow& h) {
        return keyword == h.keyword && from == h.from && to == h.to &&
               std::any_of(questions.begin(), questions.end(),
                           [&](const ShownMessage& m) { return m.text.find(h.label) != std::string::npos; });
    });
}

// Choices that the element opened again does not show, and why that loses nothing: the records
// carry what the choice gave in another form, which is read back as it.
struct NotShownAgain {
    const char* form;
    const char* control;
    const char* reason;
};
const std::vector<NotShownAgain> kNotShownAgain = {
    {"STRfrmAuxExitTmp", "optPercent", "the record carries the exit slope in ft/ft, converted, and is read back in ft/ft"},
    {"WSDfrmWatershedInfo", "optAcre",
     "beside entered hydrographs the record carries the area in square miles, converted, and is read back so"},
};

bool ComesBackAsSomethingElse(const std::string& form, const std::string& control) {
    return std::any_of(kNotShownAgain.begin(), kNotShownAgain.end(),
                       [&](const NotShownAgain& n) { return form == n.form && control == n.control; });
}

// Each record of the held block with its counterpart in the stored block (a view without data
// where it is gone): a record by its keyword and occurrence; a table's row within its table, to
// a row of the same text where there is one (a row moved by a row added or taken out before it
// has lost nothing), else to the row of its number that no row was paired with so.
std::vector<std::pair<PlacedRecord, std::string_view>> PairByKeyword(std::string_view held,
                                                                     std::string_view stored) {
    using Key = std::tuple<std::string, int, int>;
    auto key = [](const PlacedRecord& r) { return Key{r.keyword, r.occurrence, r.row}; };
    const std::vector<PlacedRecord> heldRecords = PlaceRecords(held);
    const std::vector<PlacedRecord> storedRecords = PlaceRecords(stored);
    std::map<Key, const PlacedRecord*> storedAt;
    for (const PlacedRecord& r : storedRecords)
        storedAt[key(r)] = &r;
    std::set<Key> taken;
    std::vector<std::pair<PlacedRecord, std::string_view>> pairs;
    std::vector<bool> paired(heldRecords.size(), false);
    for (std::size_t i = 0; i < heldRecords.size(); ++i) {
        const PlacedRecord& h = heldRecords[i];
        pairs.emplace_back(h, std::string_view());
        if (h.row == 0) continue;
        auto sameRow = [&](const PlacedRecord& s) {
            return s.row > 0 && s.keyword == h.keyword && s.occurrence == h.occurrence &&
                   !taken.count(key(s)) && TrimRight(s.line) == TrimRight(h.line);
        };
        // The row of its own number first, so that rows of the same text keep their places.
        const auto own = storedAt.find(key(h));
        const PlacedRecord* found =
            own != storedAt.end() && sameRow(*own->second) ? own->second : nullptr;
        if (!found) {
            const auto moved = std::find_if(storedRecords.begin(), storedRecords.end(), sameRow);
            if (moved != storedRecords.end()) found = &*moved;
        }
        if (!found) continue;
        taken.insert(key(*found));
        pairs[i].second = found->line;
        paired[i] = true;
    }
    for (std::size_t i = 0; i < heldRecords.size(); ++i) {
        const Key k = key(heldRecords[i]);
        const auto at = storedAt.find(k);
        if (!paired[i] && at != storedAt.end() && !taken.count(k))
            pairs[i].second = at->second->line;
    }
    return pairs;
}

// Where the materials the block held stand after the store: the materials screen's Delete,
// Insert and Add renumber them, as the user sees on the screen. Material k (1-10) becomes material
// To(k), 0 where it goes; the fills (11, 12) and numbers beyond the materials keep their numbers.
struct MaterialMap {
    std::array<int, MaterialStore::kMaxMaterials + 1> to{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int To(int k) const { return k >= 1 && k <= MaterialStore::kMaxMaterials ? to[static_cast<std::size_t>(k)] : k; }
    // "Delete Material" on material n of c: the later ones move down by one.
    static MaterialMap Deleting(int n, int c) {
        MaterialMap m;
        for (int k = n; k <= MaterialStore::kMaxMaterials; ++k)
            m.to[static_cast<std::size_t>(k)] = k == n ? 0 : k <= c ? k - 1 : k;
        return m;
    }
    // "Insert Material" on material n of c: a new material n, and n and the later ones move up by one.
    static MaterialMap Inserting(int n, int c) {
        MaterialMap m;
        for (int k = n; k <= c && k < MaterialStore::kMaxMaterials; ++k) m.to[static_cast<std::size_t>(k)] = k + 1;
        return m;
    }
    // This map, then `then`.
    MaterialMap Then(const MaterialMap& then) const {
        MaterialMap m;
        for (int k = 1; k <= MaterialStore::kMaxMaterials; ++k)
            m.to[static_cast<std::size_t>(k)] = To(k) == 0 ? 0 : then.To(To(k));
        return m;
    }
};

// The whole number a field holds (a material's number); -1 where it holds none.
int WholeNumber(std::string_view field) {
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (field.empty() || field.size() > 3 || !std::all_of(field.begin(), field.end(), digit)) return -1;
    return std::atoi(std::string(field).c_str());
}

// The material number of columns 11-20 of a material row or coordinate head; -1 where they hold
// no whole number.
int MaterialNumberOf(std::string_view line) { return WholeNumber(FieldView(line, 11, 20)); }

// Whether a fill's in-place material number, held as `value`, follows its material: stored as the
// number the material has after the store.
bool FollowsItsMaterial(std::string_view value, std::string_view kept, const MaterialMap& map) {
    const int material = WholeNumber(value);
    if (material < 1 || material > MaterialStore::kMaxMaterials || map.To(material) == 0) return false;
    return kept == std::to_string(map.To(material));
}

bool IsMaterialTable(std::string_view keyword) { return keyword == "ASMATERIAL" || keyword == "ESMATERIAL"; }
bool IsCoordinateTable(std::string_view keyword) { return keyword == "ASCOORD" || keyword == "ESCOORD"; }

// Whether two numbers of a HYD record fill the same slot of the hydrograph table, as the reader
// puts them there (1 and 9 or S the first, 3 or A the second, 5 or F the third): the run type gives
// the slot its number, which the store writes.
bool SameHydrographSlot(std::string_view a, std::string_view b) {
    auto slot = [](std::string_view n) {
        return n == "1" || n == "9" || n == "S" ? 1 : n == "3" || n == "A" ? 2 : n == "5" || n == "F" ? 3 : 0;
    };
    return slot(a) != 0 && slot(a) == slot(b);
}

// A record of the material tables by what it is: the material table's head (number 0, part 0), a
// material's or fill's row of it (its number, part 1) and its ENDTABLE (number 0, part -1); a
// coordinate table's head (its material's number, part 0), its rows (part 1, 2, ...) and its
// ENDTABLE (part -1). Other records have none (an empty table).
struct MaterialKey {
    std::string table;
    int number = 0;
    int part = 0;
    auto operator<=>(const MaterialKey&) const = default;
};

// The keys of the records PlaceRecords gives, in its order.
std::vector<MaterialKey> MaterialKeys(const std::vector<PlacedRecord>& records) {
    std::vector<MaterialKey> keys(records.size());
    MaterialKey open;  // the material table the records stand in, "" for none
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PlacedRecord& r = records[i];
        if (r.keyword == "ENDTABLE") {
            if (!open.table.empty()) keys[i] = {open.table, IsMaterialTable(open.table) ? 0 : open.number, -1};
            open = {};
            continue;
        }
        if (r.row == 0) {
            open = {};
            if (IsMaterialTable(r.keyword))
                open = {r.keyword, 0, 0};
            else if (IsCoordinateTable(r.keyword) && MaterialNumberOf(r.line) >= 0)
                open = {r.keyword, MaterialNumberOf(r.line), 0};
            if (!open.table.empty()) keys[i] = open;
            continue;
        }
        if (open.table.empty()) continue;
        if (IsMaterialTable(open.table)) {
            if (MaterialNumberOf(r.line) >= 0) keys[i] = {open.table, MaterialNumberOf(r.line), 1};
        } else {
            keys[i] = {open.table, open.number, r.row};
        }
    }
    return keys;
}

// A record of the held block with its counterpart in the stored block (a view without data where
// it is gone).
struct HeldRecord {
    PlacedRecord r;
    std::string_view counterpart;
    // Of the material tables: what it is, and of which material.
    MaterialKey key;
    // The coordinate head of material 1 carries the existing-surface flag and the barrier station
    // (columns 31 on) for the table, whichever material is first: the stored head of material 1.
    std::string_view position;
};

// For each record, the table head its ENDTABLE closes (-1 for every other record, and for an
// ENDTABLE that closes none).
std::vector<int> TablesClosed(const std::vector<PlacedRecord>& records) {
    std::vector<int> closes(records.size(), -1);
    int open = -1;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (records[i].row > 0) continue;
        if (records[i].keyword == "ENDTABLE") {
            closes[i] = open;
            open = -1;
        } else {
            open = static_cast<int>(i);
        }
    }
    return closes;
}

// Each record of the held block with its counterpart in the stored block. The records of the
// material tables go by the material they belong to, renumbered as `map` says: a material's row
// to the stored row of its number, a coordinate table's head and rows to those of the stored
// table of its number, the material table's head to the stored one. Every other record by its
// keyword and occurrence, a table's row within its table, to a row of the same text where there
// is one (a row moved by a row added or taken out before it has lost nothing), else to the row of
// its number that no row was paired with so. An ENDTABLE goes with its table: to the ENDTABLE of
// the stored table its head is paired with.
std::vector<HeldRecord> PairRecords(std::string_view held, std::string_view stored, const MaterialMap& map) {
    std::vector<HeldRecord> out;
    const std::vector<PlacedRecord> storedRecords = PlaceRecords(stored);
    const std::vector<MaterialKey> storedKeys = MaterialKeys(storedRecords);
    std::map<MaterialKey, std::string_view> storedAt;
    for (std::size_t i = 0; i < storedRecords.size(); ++i)
        if (!storedKeys[i].table.empty()) storedAt.emplace(storedKeys[i], storedRecords[i].line);
    const auto pairs = PairByKeyword(held, stored);
    std::vector<PlacedRecord> heldRecords;
    for (const auto& [r, counterpart] : pairs) heldRecords.push_back(r);
    const std::vector<MaterialKey> heldKeys = MaterialKeys(heldRecords);
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        HeldRecord h{pairs[i].first, pairs[i].second, heldKeys[i], {}};
        if (!h.key.table.empty()) {
            MaterialKey mapped = h.key;
            if (IsCoordinateTable(mapped.table) || mapped.part == 1) mapped.number = map.To(mapped.number);
            const auto at = mapped.number == 0 && h.key.number != 0 ? storedAt.end() : storedAt.find(mapped);
            h.counterpart = at != storedAt.end() ? at->second : std::string_view();
            if (IsCoordinateTable(h.key.table) && h.key.part == 0 && h.key.number == 1) {
                const auto first = storedAt.find(MaterialKey{h.key.table, 1, 0});
                if (first != storedAt.end()) h.position = first->second;
            }
        }
        out.push_back(h);
    }
    std::map<const char*, std::size_t> storedIndex;
    for (std::size_t i = 0; i < storedRecords.size(); ++i) storedIndex[storedRecords[i].line.data()] = i;
    std::map<int, std::string_view> storedEnd;
    const std::vector<int> storedCloses = TablesClosed(storedRecords);
    for (std::size_t i = 0; i < storedRecords.size(); ++i)
        if (storedCloses[i] >= 0) storedEnd[storedCloses[i]] = storedRecords[i].line;
    const std::vector<int> heldCloses = TablesClosed(heldRecords);
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (heldRecords[i].keyword != "ENDTABLE" || heldCloses[i] < 0) continue;
        const std::string_view head = out[static_cast<std::size_t>(heldCloses[i])].counterpart;
        const auto at = head.data() ? storedIndex.find(head.data()) : storedIndex.end();
        const auto end = at != storedIndex.end() ? storedEnd.find(static_cast<int>(at->second)) : storedEnd.end();
        out[i].counterpart = end != storedEnd.end() ? end->second : std::string_view();
    }
    return out;
}

// The text of a question without the lines that list a record of the block: a record listed
// names its own values, not a value of another record that happens to be the same number.
std::string TextApartFromRecords(const ShownMessage& question, std::string_view block) {
    std::vector<std::string> records;
    for (const PlacedRecord& r : PlaceRecords(block))
        records.push_back(TrimRight(r.line));
    for (const std::string& r : question.records)
        records.push_back(TrimRight(r));
    std::string text;
    LineCursor lines(question.text);
    while (!lines.AtEnd()) {
        const std::string line = TrimRight(lines.Pop());
        if (!line.empty() && std::find(records.begin(), records.end(), line) != records.end())
            continue;
        text += line;
        text += '\n';
    }
    return text;
}

// Whether `text` names `value`: the value stands in it as a word of its own, not as a part of a
// longer word or number (a one-letter value such as "N" is in the text of every question).
bool Names(std::string_view text, std::string_view value) {
    auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = text.find(value); at != std::string_view::npos;
         at = text.find(value, at + 1)) {
        const std::size_t end = at + value.size();
        const bool before =
            at > 0 && (wordChar(text[at - 1]) || text[at - 1] == '.' || text[at - 1] == '-');
        const bool after =
            end < text.size() &&
            (wordChar(text[end]) || (text[end] == '.' && end + 1 < text.size() &&
                                     std::isdigit(static_cast<unsigned char>(text[end + 1]))));
        if (!before && !after) return true;
    }
    return false;
}

// The keywords of the records a question says are stored without the values it names (not those
// stored with them changed).
std::vector<std::string> RecordsStoredWithoutThem(const std::string& text) {
    std::string sentences;
    for (const std::string& line : LinesOf(text))
        if (line.ends_with(" without it.") || line.ends_with(" without them.")) sentences += line + "\n";
    return RecordsStoredWithout(sentences);
}

// Whether `text` names the value a field held, in the form a screen shows it: a detachment rate
// of a material row without the minus sign its field carries, or as the field holds it.
bool NamesAnyForm(std::string_view text, std::string_view keyword, bool row, int from, std::string_view value) {
    if (Names(text, value)) return true;
    return keyword == "ASMATERIAL" && row && from == 41 && value.size() > 1 && value[0] == '-' &&
           Names(text, value.substr(1));
}

// How many times the records questions list the record whole.
int Listed(const std::vector<ShownMessage>& questions, const std::string& record) {
    int n = 0;
    for (const ShownMessage& m : questions)
        for (const std::string& named : m.records)
            if (TrimRight(named) == record) ++n;
    return n;
}

// Whether a question names the fill (0 topsoil, 1 general fill): by its frame's caption ("Topsoil
// Fill: In - Place Material", "Material No., General Fill: 2"), or by the material table's head
// listed whole.
bool FillNamed(const std::vector<ShownMessage>& questions, const std::vector<std::string>& texts,
               std::string_view head, int fill) {
    const std::string caption = fill == 0 ? "Topsoil Fill:" : "General Fill:";
    for (const std::string& text : texts)
        if (text.find(caption) != std::string::npos) return true;
    return Listed(questions, TrimRight(head)) > 0;
}

// A choice on a screen: an option not selected, a check box, or another item of a list.
struct Choice {
    std::string control;
    int item = -1;  // the list's item, -1 for an option or a check box
    std::string caption;
};

std::string Describe(const Choice& c) {
    return c.control + " \"" + c.caption + "\"";
}

// The choices the user can make on the screen as it is shown. The tab options only bring a page
// forward and store nothing.
std::vector<Choice> ChoicesOn(ScreenModel& screen) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < screen.Controls().size(); ++i)
        names.push_back(screen.Controls()[i].name);
    std::vector<Choice> choices;
    for (const std::string& name : names) {
        const Control& c = std::as_const(screen).At(name);
        const bool tab = IsPageTab(c);
        const bool choice = (c.kind == ControlKind::Option && !c.value && !tab) ||
                            c.kind == ControlKind::CheckBox || c.kind == ControlKind::ComboBox;
        if (!choice || !Reach(screen, name)) continue;
        const Control& now = std::as_const(screen).At(name);
        if (now.kind != ControlKind::ComboBox) {
            choices.push_back({name, -1, now.caption});
            continue;
        }
        for (int i = 0; i < static_cast<int>(now.items.size()); ++i)
            if (i != now.listIndex)
                choices.push_back({name, i, now.items[static_cast<std::size_t>(i)]});
    }
    return choices;
}

// A field that two options of a screen fill, each with a box of its own, by the caption the
// question names a value under and the value the screen shows: columns 41-50 of a material's or
// fill's row of ASMATERIAL hold its percent clay, or "-" and its detachment rate; under run type H
// columns 41-60 of WSDATA hold the time of concentration, or the watershed's length and slope.
struct SharedMeaning {
    int from;
    int to;
    std::string caption;
    std::string value;
};
std::vector<SharedMeaning> SharedMeanings(std::string_view keyword, std::string_view line) {
    std::vector<SharedMeaning> out;
    if (keyword == "ASMATERIAL") {
        const std::string v(FieldView(line, 41, 50));
        if (!v.empty()) out.push_back(v[0] == '-' ? SharedMeaning{41, 50, "Detach. Rate", v.substr(1)}
                                                  : SharedMeaning{41, 50, "Percent Clay", v});
    } else if (keyword == "WSDATA") {
        if (!FieldView(line, 51, 60).empty()) {
            out.push_back({41, 50, "WS Length", std::string(FieldView(line, 41, 50))});
            out.push_back({51, 60, "WS Slope", std::string(FieldView(line, 51, 60))});
        } else {
            out.push_back({41, 50, "Time of Concentration", std::string(FieldView(line, 41, 50))});
        }
    }
    return out;
}

// The value boxes of a material on the materials screen, each with the field of the block that
// holds it (in the material's row of the ASMATERIAL table, which its number in columns 11-20
// names, or in the head of its ASCOORD table), what the writer puts before the value, two values
// within the box's rule to type over what it holds, and the caption of the field's meaning where
// two options share the field.
struct MaterialBox {
    const char* box;
    const char* keyword;
    int from;
    int to;
    const char* prefix;
    const char* values[2];
    const char* meaning;
};
const std::vector<MaterialBox> kMaterialBoxes = {
    {"txtDescript", "ASCOORD", 21, 30, "", {"SILTY SAND", "GRAVEL"}, ""},
    {"txtPlastic", "ASMATERIAL", 21, 30, "", {"12", "14"}, ""},
    {"txtRepresent", "ASMATERIAL", 31, 40, "", {"0.9", "1.1"}, ""},
    {"txtPercent", "ASMATERIAL", 41, 50, "", {"30", "35"}, "Percent Clay"},
    {"txtDetach", "ASMATERIAL", 41, 50, "-", {"0.4", "0.6"}, "Detach. Rate"},
    {"txtDry", "ASMATERIAL", 51, 60, "", {"110", "112"}, ""},
    {"txtHead", "ASMATERIAL", 61, 70, "", {"0.7", "0.9"}, ""},
};
const MaterialBox& MaterialBoxNamed(std::string_view box) {
    return *std::find_if(kMaterialBoxes.begin(), kMaterialBoxes.end(),
                         [&](const MaterialBox& b) { return b.box == box; });
}

// What a user types into the material that "Add Material" or "Insert Material" gives.
const std::vector<std::pair<const char*, const char*>> kNewMaterial = {
    {"txtDescript", "GRAVEL"}, {"txtPlastic", "12"}, {"txtDry", "100"}, {"txtRepresent", "0.6"}, {"txtPercent", "20"}};

// The material buttons of the materials screen.
const std::vector<const char*> kMaterialButtons = {"cmdDeleteMaterial", "cmdInsertMaterial", "cmdAddMaterial"};

// The choices between two options that fill one field, each with the record and row the field
// stands in (the fill's row, 11 or 12; 0 for the material shown, or the keyword's record), and the
// boxes of the option chosen, each with the field it fills, a value to type into it and the
// caption the question names a value of the field by while the option stands.
struct SharedBox {
    const char* box;
    int from;
    int to;
    const char* prefix;
    const char* value;
    const char* caption;
};
struct SharedChoice {
    const char* form;
    const char* option;
    const char* keyword;
    int row;
    std::vector<SharedBox> boxes;
};
const std::vector<SharedChoice> kSharedChoices = {
    {"STRfrmMaterial", "optDetach", "ASMATERIAL", 0, {{"txtDetach", 41, 50, "-", "0.3", "Detach. Rate"}}},
    {"STRfrmMaterial", "optPercent", "ASMATERIAL", 0, {{"txtPercent", 41, 50, "", "20", "Percent Clay"}}},
    {"STRfrmTopAndGen", "optDetach(0)", "ASMATERIAL", 11,
     {{"txtDetach(0)", 41, 50, "-", "0.3", "Detach. Rate"}}},
    {"STRfrmTopAndGen", "optPercent(0)", "ASMATERIAL", 11,
     {{"txtPercent(0)", 41, 50, "", "20", "Percent Clay"}}},
    {"STRfrmTopAndGen", "optDetach(1)", "ASMATERIAL", 12,
     {{"txtDetach(1)", 41, 50, "-", "0.3", "Detach. Rate"}}},
    {"STRfrmTopAndGen", "optPercent(1)", "ASMATERIAL", 12,
     {{"txtPercent(1)", 41, 50, "", "20", "Percent Clay"}}},
    {"WSDfrmWatershed", "optLength", "WSDATA", 0,
     {{"txtWSLength", 41, 50, "", "4000", "WS Length"}, {"txtWSSlope", 51, 60, "", "3.5", "WS Slope"}}},
    {"WSDfrmWatershed", "optTime", "WSDATA", 0,
     {{"txtTimeOfCon", 41, 50, "", "0.5", "Time of Concentration"}}},
};
const SharedChoice* SharedChoiceOf(const std::string& form, const std::string& control) {
    const auto at = std::find_if(kSharedChoices.begin(), kSharedChoices.end(), [&](const SharedChoice& c) {
        return form == c.form && control == c.option;
    });
    return at != kSharedChoices.end() ? &*at : nullptr;
}

// A value the user typed, with the field of the block it goes to: the record of the keyword, or
// the row of its table (ASMATERIAL's) that `number` names in columns 11-20 (0: the keyword's
// record), what the writer puts before it, and the caption of its meaning where two options
// share the field.
struct TypedValue {
    std::string box;
    std::string keyword;
    bool row = false;
    int number = 0;
    int from = 0;
    int to = 0;
    std::string prefix;
    std::string meaning;
    std::string text;
};

// Whether the record stands where the value typed goes; `number` is its material as the store
// numbers it.
bool AtTypedPlace(const PlacedRecord& r, int number, const TypedValue& t) {
    return r.keyword == t.keyword && (r.row > 0) == t.row && (t.number == 0 || number == t.number);
}

// Whether the held record's field is the one the value was typed over: at its place, and where
// two options share the field, under the option whose box it was typed into.
bool TypedOver(const PlacedRecord& r, int number, const TypedValue& t, int from, int to) {
    if (from != t.from || to != t.to || !AtTypedPlace(r, number, t)) return false;
    if (t.meaning.empty()) return true;
    for (const SharedMeaning& m : SharedMeanings(r.keyword, r.line))
        if (m.from == from) return m.caption == t.meaning;
    return false;
}

// What the user does on a screen: a choice, a box of the material shown typed over, or a material
// button pressed; or, with none of these, only bringing the screen forward.
struct Action {
    Choice choice;  // its control "" where none is made
    const MaterialBox* box = nullptr;
    // A material button pressed on material `material`, which "Next Material" brings forward from
    // material 1; with `typeNew`, the material the button gives is filled in after it.
    const char* button = nullptr;
    int material = 0;
    bool typeNew = false;
    // The choice is one of two options that share a field: its boxes typed after it.
    bool typeShared = false;
};

// An action planned on a screen, brought forward as the sweep brings it: the first of a store's
// with Next from the element's first screen, else as `via` says (see OpenFile::Walk); a later one
// with Next from the screen of the action before, else through the GoTo menu.
struct Planned {
    std::string form;
    int via = 0;
    Action action;
};

// What the user made the element do, for the list and the failures.
struct Step {
    std::string form;    // the screen of the choice, "" for the walk to the end
    std::string caption; // its caption at the choice
    std::string choice;  // the choice described, or the walk
    std::string control; // "" for the walk, and where a box is typed over or a button pressed
    Route route = Route::None;
    int via = 0;         // the GoTo item Next went on from
    // The values typed, each with the field it goes to.
    std::vector<TypedValue> typed;
    // The material the materials screen showed, and how a material button renumbered them.
    int material = 0;
    MaterialMap map;
    // The choice is one of two options that share a field.
    const SharedChoice* shared = nullptr;
    std::string Reached() const {
        return route == Route::GoToNext ? std::string("GoTo ") + ScreenForm(via) + "+Next" : RouteName(route);
    }
};
// The steps of one store, in the order the user took them.
using Steps = std::vector<Step>;

// The steps' texts joined, for a column of the list.
template <typename Part>
std::string Joined(const Steps& steps, Part part) {
    std::string out;
    for (const Step& s : steps) out += (out.empty() ? "" : " + ") + part(s);
    return out;
}

class ChoiceSweep : public testing::TestWithParam<SweepFile> {
  protected:
    // The file as the sweep opens it.
    std::string Bytes() { return SweepBytes(GetParam()); }

    // Makes the choice on the file opened afresh, stores the element and checks what it stored;
    // then opens it again and checks that the screen shows the choice.
    void Sweep(const std::string& bytes, int at, const std::string& form, int via, const Choice& choice) {
        Sweep(bytes, at, {Planned{form, via, Action{choice}}});
    }

    // Does the actions in turn on the file opened afresh, each on its screen, stores the element and
    // checks what it stored; then opens it again and checks that each choice's screen shows it.
    void Sweep(const std::string& bytes, int at, const std::vector<Planned>& plan) {
        OpenFile f(bytes);
        if (!f.Prepare(GetParam(), at)) {
            ADD_FAILURE() << FileName() << ": the element cannot be added";
            return;
        }
        const std::string held = f.Block();
        f.Edit();
        Steps steps;
        std::vector<bool> wanted;
        std::vector<bool> took;
        for (const Planned& p : plan) {
            Step step;
            step.form = p.form;
            step.choice = p.action.box                      ? std::string(p.action.box->box)
                          : p.action.button                 ? std::string(p.action.button)
                          : p.action.choice.control.empty() ? std::string("(shown, nothing chosen)")
                                                            : Describe(p.action.choice);
            step.control = p.action.box || p.action.button ? std::string() : p.action.choice.control;
            step.via = p.via;
            if (steps.empty()) {
                step.route = f.Walk(p.form, p.via);
            } else {
                const int item = ScreenItemOf(p.form);
                step.route = f.NextTo(p.form)                  ? Route::Next
                             : f.Offered(item) && f.GoTo(item) ? Route::GoTo
                                                               : Route::None;
            }
            ScreenModel* screen = step.route != Route::None ? f.Front() : nullptr;
            if (!screen) {
                steps.push_back(step);
                ADD_FAILURE() << Where(f, steps) << ": the walk does not lead to it again";
                return;
            }
            step.caption = std::string(screen->Caption());
            bool chose = true;
            bool wantedValue = true;
            if (p.form == AuxMaterialScreen::kFormName) step.material = MaterialShown(*screen);
            try {
                if (p.action.box) {
                    if (!Type(*screen, *p.action.box, step)) {
                        steps.push_back(step);
                        ADD_FAILURE() << Where(f, steps) << ": the box refuses the value typed";
                        return;
                    }
                    chose = false;
                } else if (p.action.button) {
                    const std::string refused = Press(f, *screen, p.action, step);
                    if (!refused.empty()) {
                        steps.push_back(step);
                        ADD_FAILURE() << Where(f, steps) << ": " << refused;
                        return;
                    }
                    chose = false;
                } else if (!p.action.choice.control.empty()) {
                    chose = Choose(f, *screen, p.form, p.action.choice, wantedValue);
                    step.shared = SharedChoiceOf(p.form, p.action.choice.control);
                    if (chose && step.shared && p.action.typeShared) {
                        ScreenModel* still = f.session.screens.Find(p.form);
                        if (!still || !TypeShared(*still, *step.shared, step)) {
                            steps.push_back(step);
                            ADD_FAILURE() << Where(f, steps) << ": the option's box refuses the value typed";
                            return;
                        }
                    }
                } else {
                    chose = false;
                }
            } catch (const std::exception& e) {
                steps.push_back(step);
                ADD_FAILURE() << Where(f, steps) << ": " << e.what();
                return;
            }
            steps.push_back(step);
            wanted.push_back(wantedValue);
            took.push_back(chose);
        }
        try {
            if (!f.Store()) {
                ++notStored_;
                return;
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << Where(f, steps) << ": " << e.what();
            return;
        }
        const std::vector<ShownMessage> questions = Questions(f);
        CheckStored(f, steps, held, questions);
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (took[i]) CheckShownAgain(f, steps, steps[i], plan[i].action.choice, wanted[i], questions);
    }

    // Types the text into the box, as the user types, and leaves it so that its rule runs; false
    // where the rule refuses the value.
    static bool TypeInto(ScreenModel& screen, const std::string& box, const std::string& text) {
        Reach(screen, box);
        screen.TextEdited(box, text);
        return !screen.Leave(box).failed();
    }

    // The number of the material the materials screen shows.
    static int MaterialShown(const ScreenModel& screen) { return std::atoi(screen.At("lblNo").caption.c_str()); }

    // The value typed into a box of the material the screen shows.
    static TypedValue MaterialValue(const MaterialBox& b, int material, const std::string& text) {
        return {b.box, b.keyword, std::string_view(b.keyword) == "ASMATERIAL", material, b.from, b.to, b.prefix,
                b.meaning, text};
    }

    // Types over the material box of the material the screen shows, as the user types, and leaves
    // it so that its rule runs; false where the rule refuses the value.
    static bool Type(ScreenModel& screen, const MaterialBox& b, Step& step) {
        Reach(screen, b.box);
        const std::string before = screen.Text(b.box);
        const std::string text = before == b.values[0] ? b.values[1] : b.values[0];
        const int material = MaterialShown(screen);
        const bool took = TypeInto(screen, b.box, text);
        step.typed.push_back(MaterialValue(b, material, text));
        step.choice = std::string(b.box) + " typed \"" + text + "\" over \"" + before + "\" (material " +
                      std::to_string(material) + ")";
        return took;
    }

    // Types a value into each box of the option chosen, which shares its field with another's.
    static bool TypeShared(ScreenModel& screen, const SharedChoice& shared, Step& step) {
        const int number = shared.row != 0 ? shared.row : step.material;
        const bool row = std::string_view(shared.keyword) == "ASMATERIAL";
        for (const SharedBox& b : shared.boxes) {
            if (!TypeInto(screen, b.box, b.value)) return false;
            step.typed.push_back({b.box, shared.keyword, row, number, b.from, b.to, b.prefix, b.caption, b.value});
        }
        step.choice += ", then";
        for (const SharedBox& b : shared.boxes) step.choice += std::string(" ") + b.box + " typed \"" + b.value + "\"";
        return true;
    }

    // Brings the material forward with "Next Material" from material 1, and presses the material
    // button as the user clicks it (the view calls the same action of the screen); with
    // `typeNew`, fills in the material the button gives. What went wrong, "" where nothing did.
    static std::string Press(OpenFile& f, ScreenModel& screen, const Action& a, Step& step) {
        auto* materials = dynamic_cast<AuxMaterialScreen*>(&screen);
        if (!materials) return "the materials screen is not in front";
        for (int k = 1; k < a.material && materials->Shown() == k; ++k) materials->NextMaterial();
        const int n = materials->Shown();
        const int c = f.session.materials.MaterialCount;
        const std::string button = a.button;
        const std::string caption = materials->At(button).caption;
        step.choice = "\"" + caption + "\" on material " + std::to_string(n) + " of " + std::to_string(c);
        if (n != a.material)
            return "\"Next Material\" does not bring material " + std::to_string(a.material) + " forward";
        if (!materials->CanFocus(button)) return "the button is not offered";
        if (button == "cmdDeleteMaterial") {
            step.map = MaterialMap::Deleting(n, c);
            materials->DeleteMaterial();
        } else if (button == "cmdInsertMaterial") {
            step.map = MaterialMap::Inserting(n, c);
            materials->InsertMaterial();
        } else {
            materials->AddMaterial();
        }
        step.material = materials->Shown();
        if (!a.typeNew) return {};
        step.choice += ", then material " + std::to_string(step.material) + " filled in";
        for (const auto& [box, text] : kNewMaterial) {
            if (!TypeInto(*materials, box, text)) return std::string("the box refuses the value typed, ") + box;
            step.typed.push_back(MaterialValue(MaterialBoxNamed(box), step.material, text));
        }
        return {};
    }

    // Makes the choice on its screen; whether the screen took it, and the value the control stands
    // at once it is made (`wanted`).
    static bool Choose(OpenFile& f, ScreenModel& screen, const std::string& form, const Choice& choice, bool& wanted) {
        Reach(screen, choice.control);
        // A list is left as the user goes on (to the Schematic button): its leave takes the
        // item chosen where the screen does so.
        if (choice.item < 0) {
            screen.Click(choice.control);
        } else {
            screen.UserSelectItem(choice.control, choice.item);
            if (ScreenModel* still = f.session.screens.Find(form)) still->Leave(choice.control);
        }
        // The choice as it stands on its screen; a choice the screen refuses is no choice.
        const ScreenModel* after = f.session.screens.Find(form);
        if (!after) return false;
        const Control& c = after->At(choice.control);
        wanted = c.value;
        return choice.item >= 0 ? c.listIndex == choice.item : c.kind == ControlKind::CheckBox || c.value;
    }

    // Opened again, the element shows the choice where it was made: on its screen brought forward
    // the same way, or shown as it stands where that way no longer leads to it.
    void CheckShownAgain(OpenFile& f, const Steps& steps, const Step& step, const Choice& choice, bool wanted,
                         const std::vector<ShownMessage>& questions) {
        const std::string& form = step.form;
        f.Edit();
        const Route again = f.Walk(form, step.via);
        ScreenModel* shown = again != Route::None ? f.Front() : nullptr;
        if (!shown && f.Bring(form)) shown = f.Front();
        const Control* c = shown ? shown->Find(choice.control) : nullptr;
        if (c && (choice.item >= 0 ? c->listIndex == choice.item : c->value == wanted)) return;
        const std::string label = step.caption + ": " +
                                  (choice.item >= 0 ? choice.caption : TrimRight(choice.caption));
        const bool named = std::any_of(questions.begin(), questions.end(), [&](const ShownMessage& m) {
            return m.text.find(label) != std::string::npos;
        });
        const bool table = ComesBackAsSomethingElse(form, choice.control);
        const char* fate = named ? "choice not shown again, named"
                           : table ? "choice not shown again, in table"
                                   : "choice not shown again, unnamed";
        list_ << FileName() << '\t' << f.Id() << '\t' << Joined(steps, [](const Step& s) { return s.form; }) << '\t'
              << Joined(steps, [](const Step& s) { return s.choice; }) << '\t'
              << Joined(steps, [](const Step& s) { return s.Reached(); }) << '\t' << fate << "\t\t\t" << label << "\t"
              << (c ? (choice.item >= 0 ? (c->listIndex >= 0 ? c->SelectedItem() : std::string("(none)"))
                                        : std::string(c->value ? "chosen" : "not chosen"))
                    : std::string("(no screen)"))
              << "\t\n";
        if (named || table) return;
        ADD_FAILURE() << Where(f, steps) << ": opened again, the element does not show the choice (\"" << label
                      << "\"), and no question named it" << Asked(questions);
    }

    // Walks the element with Next to the end of its chain, no choice made, and checks what it
    // stored.
    void SweepWalk(const std::string& bytes, int at) {
        OpenFile f(bytes);
        if (!f.Prepare(GetParam(), at)) return;
        const std::string held = f.Block();
        f.Edit();
        Step step;
        step.choice = "(Next to the end)";
        if (!f.WalkToTheEnd()) {
            ++notStored_;
            return;
        }
        CheckStored(f, {step}, held, Questions(f));
    }

    // The file as the list names it: its path, and the run type put in its header.
    static std::string FileName() {
        return GetParam().name + (GetParam().runType.empty() ? "" : " " + GetParam().runType);
    }

    std::string Where(const OpenFile& f, const Steps& steps) const {
        std::string out = FileName() + " / \"" + f.Id() + "\"";
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            out += i == 0 ? " / " : ", then ";
            if (!step.form.empty()) out += step.form + " \"" + step.caption + "\" (" + step.Reached() + ") / ";
            out += step.choice;
        }
        return out;
    }

    // Every field of the held block whose text the stored block does not hold at its place goes
    // named, in sight, as the choice's own code, or typed over by the user; and every value the
    // user typed is stored at its place, or named. The records of the material tables are paired
    // by the material they belong to, as the steps renumbered the materials.
    void CheckStored(const OpenFile& f, const Steps& steps, const std::string& held,
                     const std::vector<ShownMessage>& questions) {
        std::vector<std::string> texts;
        std::vector<std::vector<std::string>> without;
        for (const ShownMessage& m : questions) {
            texts.push_back(TextApartFromRecords(m, held));
            without.push_back(RecordsStoredWithout(m.text));
        }
        const std::string& stored = f.Block();
        MaterialMap map;
        for (const Step& s : steps) map = map.Then(s.map);
        auto anyStep = [&](const std::vector<FieldRow>& table, const PlacedRecord& r, int from, int to) {
            return std::any_of(steps.begin(), steps.end(), [&](const Step& s) {
                return !s.control.empty() && InTable(table, s.form, s.control, r.keyword, from, to);
            });
        };
        const std::string forms = Joined(steps, [](const Step& s) { return s.form; });
        const std::string choices = Joined(steps, [](const Step& s) { return s.choice; });
        const std::string reached =
            Joined(steps, [](const Step& s) { return s.form.empty() ? std::string("-") : s.Reached(); });
        const std::vector<HeldRecord> pairs = PairRecords(held, stored, map);
        // Whether each held record stays: stored as it was, or (of the material tables) with every
        // value it held at its place.
        std::vector<bool> stays(pairs.size(), false);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const HeldRecord& p = pairs[i];
            const PlacedRecord& r = p.r;
            const std::string record = TrimRight(r.line);
            const bool recordNamed = Listed(questions, record) > 0;
            const int number = NumberAsStored(p, map);
            stays[i] = p.counterpart.data() && (TrimRight(p.counterpart) == record || !p.key.table.empty());
            for (const auto& [from, to] : SweepFields(r.keyword, r.row > 0)) {
                const std::string_view counterpart = p.position.data() && from >= 31 ? p.position : p.counterpart;
                const std::string_view value = FieldView(r.line, from, to);
                const std::string_view kept = counterpart.data() ? FieldView(counterpart, from, to) : std::string_view();
                if (value.empty() || value == kept || SameNumber(value, kept)) continue;
                // A material's number, which the screen's renumbering gives it; that of a material
                // or fill that goes is no value of its own, and goes with the record
                // (CheckRecordsNamed).
                const bool materialRow = IsMaterialTable(p.key.table) && p.key.part == 1;
                const bool coordinateHead = IsCoordinateTable(p.key.table) && p.key.part == 0;
                if (from == 11 && to == 20 && (materialRow || coordinateHead)) {
                    if (!p.counterpart.data()) stays[i] = false;
                    continue;
                }
                // A hydrograph's number, which the run type gives the slot it fills.
                if (r.keyword == "HYD" && r.row == 0 && from == 11 && to == 20 && SameHydrographSlot(value, kept))
                    continue;
                // A fill's in-place material, which follows its material.
                const int fill = FillOfField(p, from);
                if (fill >= 0 && FollowsItsMaterial(value, kept, map)) continue;
                stays[i] = false;
                bool named = recordNamed;
                const ShownMessage* word = nullptr;
                for (std::size_t q = 0; q < texts.size() && !named; ++q) {
                    if (!NamesAnyForm(texts[q], r.keyword, r.row > 0, from, value)) continue;
                    word = &questions[q];
                    named = std::find(without[q].begin(), without[q].end(), r.keyword) != without[q].end();
                }
                // A fill whose material the screen renumbered or took out is named as a fill.
                const int inPlace = fill >= 0 ? WholeNumber(value) : -1;
                named = named || HeldChoiceNamed(questions, r.keyword, from, to) ||
                        (inPlace >= 1 && map.To(inPlace) != inPlace && FillNamed(questions, texts, r.line, fill));
                const bool inSight = anyStep(kInSight, r, from, to) || anyStep(kKeptElsewhere, r, from, to) ||
                                     anyStep(kComputed, r, from, to);
                const bool code = anyStep(kChoiceCodes, r, from, to);
                const bool typedOver =
                    std::any_of(steps.begin(), steps.end(), [&, from = from, to = to](const Step& s) {
                        return std::any_of(s.typed.begin(), s.typed.end(),
                                           [&](const TypedValue& t) { return TypedOver(r, number, t, from, to); });
                    });
                const std::string columns = ColumnsOf(r, from, to);
                const char* fate = named       ? "named"
                                   : inSight   ? "in sight"
                                   : code      ? "choice code"
                                   : typedOver ? "typed over"
                                   : word      ? "named without its record"
                                               : "unnamed";
                list_ << FileName() << '\t' << f.Id() << '\t' << forms << '\t' << choices << '\t' << reached << '\t'
                      << fate << '\t' << r.keyword << '\t' << columns << '\t' << value << '\t' << kept << '\t'
                      << record << '\n';
                if (named || inSight || code || typedOver) continue;
                ADD_FAILURE() << Where(f, steps) << ": " << r.keyword << " " << columns << " \"" << value << "\" "
                              << (kept.empty() ? "left out" : "stored as \"" + std::string(kept) + "\"")
                              << (word ? " named, but not its record" : " without a word") << "\n  held:   " << record
                              << "\n  stored: " << (counterpart.data() ? TrimRight(counterpart) : "(gone)")
                              << Asked(word ? std::vector<ShownMessage>{*word} : questions);
            }
        }
        CheckRecordsNamed(f, steps, pairs, stays, texts, questions);
        CheckFills(f, steps, pairs, map, texts, questions);
        CheckShared(f, steps, pairs, map, texts, questions);
        // What the user typed is stored where the element opened again shows it, or named.
        const std::vector<PlacedRecord> storedRecords = PlaceRecords(stored);
        for (const Step& s : steps) {
            for (const TypedValue& t : s.typed) {
                const auto at = std::find_if(storedRecords.begin(), storedRecords.end(), [&](const PlacedRecord& r) {
                    return AtTypedPlace(r, t.number == 0 ? 0 : MaterialNumberOf(r.line), t);
                });
                const std::string_view kept = at != storedRecords.end() ? FieldView(at->line, t.from, t.to)
                                                                       : std::string_view();
                if (kept == t.prefix + t.text) continue;
                const bool named = std::any_of(texts.begin(), texts.end(),
                                               [&](const std::string& text) { return Names(text, t.text); });
                list_ << FileName() << '\t' << f.Id() << '\t' << forms << '\t' << choices << '\t' << reached << '\t'
                      << (named ? "typed, named" : "typed, unnamed") << '\t' << t.keyword << '\t' << t.from << '-'
                      << t.to << '\t' << t.text << '\t' << kept << '\t' << '\n';
                if (named) continue;
                ADD_FAILURE() << Where(f, steps) << ": the value typed into " << t.box << ", \"" << t.text << "\", is "
                              << (at == storedRecords.end() ? "left out with its record"
                                                            : "stored as \"" + std::string(kept) + "\"")
                              << " without a word" << Asked(questions);
            }
        }
    }

    // The columns of a field for the list and the failures (a table's row as "row N").
    static std::string ColumnsOf(const PlacedRecord& r, int from, int to) {
        return (r.row ? "row " + std::to_string(r.row) + " " : std::string()) + std::to_string(from) + "-" +
               (to == kToEnd ? std::string("end") : std::to_string(to));
    }

    // The material a held record of the material tables belongs to, as the store numbers it (a
    // material's row, or a coordinate table's records); 0 for any other record.
    static int NumberAsStored(const HeldRecord& p, const MaterialMap& map) {
        if (p.key.table.empty() || p.key.part == -1 || (IsMaterialTable(p.key.table) && p.key.part == 0)) return 0;
        return map.To(p.key.number);
    }

    // The fill (0 topsoil, 1 general fill) whose entry the field of the material table's head
    // holds; -1 for any other field.
    static int FillOfField(const HeldRecord& p, int from) {
        if (!IsMaterialTable(p.key.table) || p.key.part != 0) return -1;
        return from == 11 ? 0 : from == 21 ? 1 : -1;
    }

    // Each record that goes is named as itself, or all its values are named as going (a value
    // named "stored as" another is not named as going); and no record that stays is named as one
    // the screens do not hold. Of the records that go, those of the material tables are checked:
    // a material's or fill's row, and a material's coordinate table.
    void CheckRecordsNamed(const OpenFile& f, const Steps& steps, const std::vector<HeldRecord>& pairs,
                           const std::vector<bool>& stays, const std::vector<std::string>& texts,
                           const std::vector<ShownMessage>& questions) {
        std::vector<std::vector<std::string>> going;
        for (const ShownMessage& m : questions) going.push_back(RecordsStoredWithoutThem(m.text));
        std::map<std::string, int> goes;
        for (std::size_t i = 0; i < pairs.size(); ++i)
            if (!stays[i]) ++goes[TrimRight(pairs[i].r.line)];
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const HeldRecord& p = pairs[i];
            const std::string record = TrimRight(p.r.line);
            if (stays[i]) {
                // Named no more often than records of its text go.
                const int named = Listed(questions, record);
                if (named == 0 || named <= goes[record]) continue;
                goes[record] = named;  // said once
                list_ << FileName() << '\t' << f.Id() << "\t\t" << Joined(steps, [](const Step& s) { return s.choice; })
                      << "\t\trecord kept, named\t" << p.r.keyword << "\t\t\t\t" << record << '\n';
                ADD_FAILURE() << Where(f, steps) << ": the question names the record\n  " << record
                              << "\nas one the screens do not hold, but the store keeps it"
                              << (TrimRight(p.counterpart) == record ? "" : " as\n  " + TrimRight(p.counterpart))
                              << Asked(questions);
                continue;
            }
            if (p.counterpart.data() || p.key.table.empty() || p.key.part == -1 ||
                (IsMaterialTable(p.key.table) && p.key.part == 0) || Listed(questions, record) > 0)
                continue;
            // The values of the record that are the material's own: not its number, nor what the
            // coordinate head of material 1 carries for the table.
            std::vector<std::pair<int, int>> own;
            if (IsCoordinateTable(p.key.table) && p.key.part == 0)
                own = {{21, 30}, {72, kToEnd}};
            else
                for (const auto& field : SweepFields(p.r.keyword, true))
                    if (!(IsMaterialTable(p.key.table) && field.first == 11)) own.push_back(field);
            std::string unnamed;
            for (const auto& [from, to] : own) {
                const std::string_view value = FieldView(p.r.line, from, to);
                if (value.empty()) continue;
                bool named = false;
                for (std::size_t q = 0; q < texts.size() && !named; ++q) {
                    if (std::find(going[q].begin(), going[q].end(), p.r.keyword) == going[q].end()) continue;
                    for (const std::string& line : LinesOf(texts[q]))
                        if (line.find(", stored as ") == std::string::npos &&
                            NamesAnyForm(line, p.r.keyword, p.r.row > 0, from, value))
                            named = true;
                }
                if (!named) {
                    unnamed = std::string(value) + " (" + ColumnsOf(p.r, from, to) + ")";
                    break;
                }
            }
            list_ << FileName() << '\t' << f.Id() << "\t\t" << Joined(steps, [](const Step& s) { return s.choice; })
                  << "\t\t" << (unnamed.empty() ? "record gone, values named" : "record gone, unnamed") << '\t'
                  << p.r.keyword << "\t\t\t\t" << record << '\n';
            if (unnamed.empty()) continue;
            ADD_FAILURE() << Where(f, steps) << ": the record\n  " << record
                          << "\ngoes, and neither it nor each of its values is named as going (not "
                          << unnamed << ")" << Asked(questions);
        }
    }

    // A fill given as one of the materials names the same material after the store (the
    // material's new number where the screen renumbered it), or the question names the fill:
    // where the user chose nothing for the fill.
    void CheckFills(const OpenFile& f, const Steps& steps, const std::vector<HeldRecord>& pairs,
                    const MaterialMap& map, const std::vector<std::string>& texts,
                    const std::vector<ShownMessage>& questions) {
        const auto head = std::find_if(pairs.begin(), pairs.end(), [](const HeldRecord& p) {
            return IsMaterialTable(p.key.table) && p.key.part == 0;
        });
        if (head == pairs.end() || !head->counterpart.data()) return;
        for (int fill = 0; fill < 2; ++fill) {
            const bool chosen = std::any_of(steps.begin(), steps.end(), [&](const Step& s) {
                return s.form == TopAndGenScreen::kFormName &&
                       (s.control == TopAndGenScreen::Name("optNone", fill) ||
                        s.control == TopAndGenScreen::Name("optIn", fill) ||
                        s.control == TopAndGenScreen::Name("optExternal", fill));
            });
            const int column = 11 + 10 * fill;
            const int material = WholeNumber(FieldView(head->r.line, column, column + 9));
            if (chosen || material < 1 || material > MaterialStore::kMaxMaterials) continue;
            const int now = map.To(material);
            const std::string_view kept = FieldView(head->counterpart, column, column + 9);
            const bool follows = now != 0 && SameNumber(kept, std::to_string(now));
            const bool named = FillNamed(questions, texts, head->r.line, fill);
            list_ << FileName() << '\t' << f.Id() << "\t\t" << Joined(steps, [](const Step& s) { return s.choice; })
                  << "\t\t" << (follows ? "fill follows its material" : named ? "fill named" : "fill unnamed") << '\t'
                  << head->r.keyword << '\t' << column << '-' << column + 9 << '\t' << material << '\t' << kept << '\t'
                  << TrimRight(head->r.line) << '\n';
            if (follows || named) continue;
            ADD_FAILURE() << Where(f, steps) << ": the " << (fill == 0 ? "Topsoil Fill" : "General Fill")
                          << " is in-place material " << material << " (" << Description(pairs, material)
                          << "), stored as \"" << kept << "\", "
                          << (now == 0 ? std::string("a material the store leaves out")
                                       : "where that material is now material " + std::to_string(now))
                          << ", and no question names the fill\n  held:   " << TrimRight(head->r.line)
                          << "\n  stored: " << TrimRight(head->counterpart) << Asked(questions);
        }
    }

    // A choice between two options that fill one field: each value the field held under the
    // option given up is named by the caption it stood under, with its value, where it goes, and
    // with what it becomes where the new option takes it in another meaning; and a value typed
    // under the new option that is stored at its place is not asked about.
    void CheckShared(const OpenFile& f, const Steps& steps, const std::vector<HeldRecord>& pairs,
                     const MaterialMap& map, const std::vector<std::string>& texts,
                     const std::vector<ShownMessage>& questions) {
        for (const Step& s : steps) {
            if (!s.shared) continue;
            const SharedChoice& c = *s.shared;
            const int number = c.row != 0 ? c.row : std::string_view(c.keyword) == "ASMATERIAL" ? s.material : 0;
            const auto p = std::find_if(pairs.begin(), pairs.end(), [&](const HeldRecord& h) {
                if (h.r.keyword != c.keyword) return false;
                if (number == 0) return h.r.row == 0;
                return IsMaterialTable(h.key.table) && h.key.part == 1 && map.To(h.key.number) == number;
            });
            if (p == pairs.end() || !p->counterpart.data()) continue;
            const std::vector<SharedMeaning> now = SharedMeanings(c.keyword, p->counterpart);
            for (const SharedMeaning& was : SharedMeanings(c.keyword, p->r.line)) {
                if (was.value.empty()) continue;
                const auto at =
                    std::find_if(now.begin(), now.end(), [&](const SharedMeaning& m) { return m.from == was.from; });
                const bool sameValue = at != now.end() && (at->value == was.value || SameNumber(at->value, was.value));
                if (sameValue && at->caption == was.caption) continue;
                const bool another = sameValue;
                bool named = false;
                for (const std::string& text : texts)
                    for (const std::string& line : LinesOf(text))
                        if (line.find(was.caption) != std::string::npos &&
                            (Names(line, was.value) || Names(line, "-" + was.value)) &&
                            (!another || line.find(", stored as ") != std::string::npos))
                            named = true;
                const std::string columns = ColumnsOf(p->r, was.from, was.to);
                list_ << FileName() << '\t' << f.Id() << '\t' << s.form << '\t' << s.choice << '\t' << s.Reached()
                      << '\t' << (named ? "shared field, named" : "shared field, unnamed") << '\t' << c.keyword << '\t'
                      << columns << '\t' << was.caption << " " << was.value << '\t'
                      << (at != now.end() ? at->caption + " " + at->value : std::string()) << '\t'
                      << TrimRight(p->r.line) << '\n';
                if (named) continue;
                ADD_FAILURE() << Where(f, steps) << ": " << c.keyword << " " << columns << " \"" << was.value
                              << "\", the " << was.caption << ", is "
                              << (another ? "stored as the " + at->caption + " \"" + at->value + "\""
                                  : at != now.end() && !at->value.empty()
                                      ? "left out, the field holding the " + at->caption + " \"" + at->value + "\""
                                      : std::string("left out"))
                              << ", and no question names it by its caption with its value"
                              << (another ? " and what it becomes" : "") << "\n  held:   " << TrimRight(p->r.line)
                              << "\n  stored: " << TrimRight(p->counterpart) << Asked(questions);
            }
            // The values typed under the new option, stored at their place, are not asked about.
            if (s.typed.empty()) continue;
            const bool storedAll = std::all_of(s.typed.begin(), s.typed.end(), [&](const TypedValue& t) {
                return FieldView(p->counterpart, t.from, t.to) == t.prefix + t.text;
            });
            if (!storedAll) continue;
            std::vector<std::string> captions;
            for (const TypedValue& t : s.typed) captions.push_back(t.meaning);
            for (const std::string& text : texts)
                for (const std::string& line : LinesOf(text)) {
                    const bool asks = std::any_of(captions.begin(), captions.end(), [&](const std::string& caption) {
                        return line.starts_with(caption) || line.starts_with(s.caption + ": " + caption);
                    });
                    if (!asks) continue;
                    list_ << FileName() << '\t' << f.Id() << '\t' << s.form << '\t' << s.choice << '\t' << s.Reached()
                          << "\ttyped and stored, asked\t" << c.keyword << "\t\t" << line << "\t\t\n";
                    ADD_FAILURE() << Where(f, steps) << ": the values typed are stored at their place, and the "
                                  << "question asks about them: \"" << line << "\"" << Asked(questions);
                }
        }
    }

    // The description of a held material, for the failures.
    static std::string Description(const std::vector<HeldRecord>& pairs, int material) {
        for (const HeldRecord& p : pairs)
            if (IsCoordinateTable(p.key.table) && p.key.part == 0 && p.key.number == material)
                return std::string(FieldView(p.r.line, 21, 30));
        return {};
    }

    // Each structure of the file whose block holds a material table, its materials screen brought
    // forward on a copy of the file of its own as the sweep brings a screen: `each` gets the
    // element's slot, the GoTo item Next went on from and that copy. How many there are.
    int ForEachMaterialsScreen(const std::string& bytes, const std::function<void(int, int, OpenFile&)>& each) {
        OpenFile probe(bytes);
        EXPECT_TRUE(probe.opened) << GetParam().name << " does not open";
        int reached = 0;
        for (int slot = 1; probe.opened && slot <= kMaxElements; ++slot) {
            if (!probe.session.network.IsLive(slot) || BaseKind(probe.session.network.Node(slot).kind) != kStructure ||
                Records(probe.session.elements.ElementText[static_cast<std::size_t>(slot)], "ASMATERIAL").empty())
                continue;
            int via = 0;
            const std::unique_ptr<OpenFile> screens =
                BringForward(GetParam(), bytes, slot, AuxMaterialScreen::kFormName, kStructureScreens, via);
            if (!screens) continue;
            ++reached;
            each(slot, via, *screens);
        }
        return reached;
    }

    void TearDown() override {
        const char* path = std::getenv("KORVA_SWEEP_LIST");
        if (!path || !*path || list_.str().empty()) return;
        std::ofstream out(path, std::ios::app | std::ios::binary);
        out << list_.str();
    }

    std::ostringstream list_;
    int notStored_ = 0;
};

// Every choice on every screen the user reaches of every structure and subwatershed of the file,
// under the run type of its own header (or of the element added), and the walk of each to the end
// of its chain.
TEST_P(ChoiceSweep, LeavesOutNoHeldValueWithoutAWord) {
    const std::string bytes = Bytes();
    OpenFile probe(bytes);
    ASSERT_TRUE(probe.opened) << GetParam().name << " does not open";
    const std::vector<int> slots = SweptSlots(GetParam(), probe, {kStructure, kSubwatershed});
    int choices = 0;
    for (int slot : slots) {
        OpenFile element(bytes);
        ASSERT_TRUE(element.Prepare(GetParam(), slot)) << GetParam().name << ": the element cannot be added";
        const int kind = BaseKind(element.session.network.Node(element.slot).kind);
        SweepWalk(bytes, slot);
        const std::vector<std::string>& forms = kind == kStructure ? kStructureScreens : kSubwatershedScreens;
        for (const std::string& form : forms) {
            // The way the user brings the screen forward, and the choices as it shows them then.
            int via = 0;
            const std::unique_ptr<OpenFile> screens = BringForward(GetParam(), bytes, slot, form, forms, via);
            if (!screens) continue;
            for (const Choice& choice : ChoicesOn(*screens->Front())) {
                Sweep(bytes, slot, form, via, choice);
                ++choices;
                // An option that shares its field with another: also with its boxes typed.
                if (!SharedChoiceOf(form, choice.control)) continue;
                Action typed{choice};
                typed.typeShared = true;
                Sweep(bytes, slot, {Planned{form, via, typed}});
                ++choices;
            }
        }
    }
    EXPECT_GT(choices, 0) << "no choice was made";
    RecordProperty("choices", choices);
    RecordProperty("not stored", notStored_);
}

INSTANTIATE_TEST_SUITE_P(Files, ChoiceSweep, testing::ValuesIn(SweepFiles()), CaseNames());

// The stores that carry two actions on two screens, made on the structures whose blocks hold
// materials: the materials screen brought forward as the sweep brings a screen, a value box of the
// material it shows typed over (or a choice made there), then Next to the fill screen and a choice
// made there (or none, where the screen offers none, and to show what the value typed alone does).
class TwoActionSweep : public ChoiceSweep {};

// The files whose structures hold materials and fills: those of the auxiliary spillway, the
// graph pages' file (whose fill rows its head does not name), and those of the choice sweep, that
// hold materials, each once whatever folder holds it.
std::vector<SweepFile> TwoActionFiles() {
    namespace fs = std::filesystem;
    const fs::path data = KORVA_TEST_DATA_DIR;
    std::vector<SweepFile> candidates;
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(data / "auxspillway"))
        if (entry.path().extension() == ".KCF") found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    for (const fs::path& p : found) candidates.push_back({"auxspillway/" + p.filename().string(), p.string(), "", 0});
    candidates.push_back({"build/graphs/input/graphs.KCF", (data / "build/graphs/input/graphs.KCF").string(), "", 0});
    for (const SweepFile& f : SweepFiles())
        if (f.added == 0) candidates.push_back(f);
    std::vector<SweepFile> files;
    std::set<std::string> seen;
    for (const SweepFile& f : candidates) {
        const std::string bytes = ReadFileBytes(f.path).value_or("");
        if (bytes.find("ASMATERIAL") == std::string::npos || !seen.insert(bytes).second) continue;
        files.push_back(f);
    }
    return files;
}

// Each value box of the material the materials screen shows typed over, and each choice made
// there, with each choice on the fill screen after it; each value typed with the fill screen
// shown after it, nothing chosen there; and each choice on the fill screen reached with Next from
// the materials screen, nothing done there.
TEST_P(TwoActionSweep, LeavesOutNoHeldValueWithoutAWord) {
    const std::string bytes = Bytes();
    const std::string materials = AuxMaterialScreen::kFormName;
    const std::string fills = TopAndGenScreen::kFormName;
    int stores = 0;
    ForEachMaterialsScreen(bytes, [&](int slot, int via, OpenFile& screens) {
        std::vector<Action> first;
        for (const MaterialBox& b : kMaterialBoxes)
            if (Reach(*screens.Front(), b.box)) first.push_back(Action{Choice{}, &b});
        for (const Choice& choice : ChoicesOn(*screens.Front())) first.push_back(Action{choice});
        // The materials screen only passed through on the way to a fill choice.
        first.push_back(Action{});
        // The fill screen as the user finds it with Next from the materials screen.
        if (!screens.NextTo(fills)) return;
        std::vector<Choice> second = ChoicesOn(*screens.Front());
        second.push_back(Choice{});
        for (const Action& a : first)
            for (const Choice& choice : second) {
                if (choice.control.empty() && !a.box) continue;
                Sweep(bytes, slot, {Planned{materials, via, a}, Planned{fills, 0, Action{choice}}});
                ++stores;
            }
    });
    EXPECT_GT(stores, 0) << "no structure of the file holds materials the user reaches";
    RecordProperty("stores", stores);
    RecordProperty("not stored", notStored_);
}

// Named by the file alone: each file is swept once.
INSTANTIATE_TEST_SUITE_P(Files, TwoActionSweep, testing::ValuesIn(TwoActionFiles()),
                         [](const testing::TestParamInfo<SweepFile>& info) {
                             return CaseName(testing::PrintToString(info.param));
                         });

// The stores in which the user adds, inserts or deletes a material: on the structures whose blocks
// hold materials, the materials screen brought forward as the sweep brings a screen, material n
// brought forward with "Next Material" from material 1, a material button pressed; the element
// left there by the Schematic button, or with Next to the fill screen and each choice there (or
// none). Add and Insert also with the new material filled in before the user goes on. The sweep
// knows from the button how the materials are renumbered, and pairs the held and stored records
// of the material tables by that (see PairRecords); each button is a case of its own.
class MaterialButtonSweep : public ChoiceSweep {};

std::vector<SweepFile> MaterialButtonFiles() {
    std::vector<SweepFile> files;
    for (const SweepFile& f : TwoActionFiles())
        for (const char* button : kMaterialButtons) {
            files.push_back(f);
            files.back().button = button;
        }
    return files;
}

TEST_P(MaterialButtonSweep, LeavesOutNoHeldValueWithoutAWord) {
    const std::string bytes = Bytes();
    const std::string materials = AuxMaterialScreen::kFormName;
    const std::string fills = TopAndGenScreen::kFormName;
    const std::string button = GetParam().button;
    int stores = 0;
    const int reached = ForEachMaterialsScreen(bytes, [&](int slot, int via, OpenFile& screens) {
        const int count = screens.session.materials.MaterialCount;
        // The fill screen as the user finds it with Next from the materials screen.
        const bool fillsReached = screens.NextTo(fills);
        std::vector<Choice> second;
        if (fillsReached) second = ChoicesOn(*screens.Front());
        second.push_back(Choice{});
        // The screen offers Delete beside two materials or more, Add and Insert below ten.
        const bool offered = button == "cmdDeleteMaterial" ? count > 1 : count < MaterialStore::kMaxMaterials;
        for (int n = 1; n <= count && offered; ++n)
            for (const bool typeNew : {false, true}) {
                if (typeNew && button == "cmdDeleteMaterial") continue;
                const Action a{Choice{}, nullptr, GetParam().button, n, typeNew};
                Sweep(bytes, slot, {Planned{materials, via, a}});
                ++stores;
                if (!fillsReached) continue;
                for (const Choice& choice : second) {
                    Sweep(bytes, slot, {Planned{materials, via, a}, Planned{fills, 0, Action{choice}}});
                    ++stores;
                }
            }
    });
    // A single material offers no Delete: such a file has no store of its own for it.
    EXPECT_GT(reached, 0) << "no structure of the file holds materials the user reaches";
    RecordProperty("stores", stores);
    RecordProperty("not stored", notStored_);
}

// Named by the file and the button.
INSTANTIATE_TEST_SUITE_P(Files, MaterialButtonSweep, testing::ValuesIn(MaterialButtonFiles()),
                         [](const testing::TestParamInfo<SweepFile>& info) {
                             return CaseName(testing::PrintToString(info.param));
                         });

}  // namespace
}  // namespace korva::test
