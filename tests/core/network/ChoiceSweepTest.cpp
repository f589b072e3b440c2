// Every choice a user can make on a screen of a structure or subwatershed, made as the user makes it:
// the file opened afresh, the element opened on its first screen, the screen brought forward with
// Next through the screens before it (where the Next chain does not lead to it: through the GoTo
// menu where the menu offers it, else through the menu to the first screen it offers from which
// Next leads to it; a screen none of these reaches is not swept), the choice made with nothing
// typed, and the element left by the Schematic button, each store question answered Yes. Each
// element is also walked with Next to the end of its chain, no choice made. Besides the structures
// and subwatersheds of each file under its own run type, the example under run types B3 and H4
// gains a structure downstream of its dam and a subwatershed upstream of it, each opened, left once
// with nothing typed and opened again before the choice.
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
// - it is the code of the choice itself (the table of choice codes).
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
// where it is stored at its place; what the user typed is stored at its place, or named.
//
// KORVA_SWEEP_LIST=<path> appends one line per value changed or left out, and per choice that the
// element opened again does not show, to the file, tab-separated: file (with the run type put in
// its header), element, screen, choice, how the screen was reached (Next, GoTo, GoTo <screen>+Next;
// "-" for the walk to the end of the chain; the two actions of a store joined by " + "), what
// became of it (named, named without its record, in sight, choice code, typed over, unnamed;
// choice not shown again, named / in table / unnamed; a value typed: typed, named / unnamed),
// keyword, columns (a table's row as "row N"), the value held and the value stored (for a choice:
// the choice as the question would name it, and what the screen shows instead; for a value typed:
// the value typed and the value stored), and the record the block held.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

#include "app/GoToNavigation.h"
#include "app/GoToState.h"
#include "app/ScreenTables.h"
#include "core/network/BlockFields.h"
#include "core/network/NetworkTestSupport.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "support/CaseNames.h"
#include "text/RecordText.h"

namespace korva::test {
namespace {

// The forms the unload procedures of the two kinds unload that are the element's data-entry
// screens (the table plot window STRfrmGraph is none).
const std::vector<std::string> kStructureScreens = {
    "STRfrmOutputOption",     "STRfrmPoolData",        "STRfrmPSConduit",
    "STRfrmSpillwayType",     "STRfrmStructureTable",  "WSDfrmWatershedInfo",
    "WSDfrmWatershed",        "WSDfrmRainfall",        "WSDfrmRainfallTable",
    "WSDfrmStormRainfall",    "WSDfrmHydrographTable", "STRfrmAuxInTemplate",
    "STRfrmAuxExitTmp",       "STRfrmAuxCross",        "STRfrmAuxLength",
    "STRfrmAuxSurfCondition", "STRfrmAuxSurfProfile",  "STRfrmCenterlineProfile",
    "STRfrmEmbankTemplate",   "STRfrmMaterial",        "STRfrmTopAndGen",
    "STRfrmValleyElev",       "STRfrmAScrest"};
const std::vector<std::string> kSubwatershedScreens = {
    "WSDfrmHydrographTable", "WSDfrmRainfall",      "WSDfrmRainfallTable", "WSDfrmStormRainfall",
    "WSDfrmWatershed",       "WSDfrmWatershedInfo", "STRfrmPoolData"};

// The last field of a record runs to the end of its line.
constexpr int kToEnd = 1000;

// The fields of a record of the element's block, each as wide as the writers write its value: ten
// columns from column 11 (a table's row always), but for the records whose writers give narrower
// fields, wider titles, or a field running to the end of the line. Of the GO records only the
// element's own values: the starting elevation of the routing (from column 61; to the end of the
// line where the reading takes it as typed), the storm rainfall amount and the maintenance code;
// the option letters and the design storm's distribution and duration are the whole job's.
std::vector<std::pair<int, int>> SweepFields(std::string_view keyword, bool row) {
    std::vector<std::pair<int, int>> f;
    auto tens = [&f](int from, int last) {
        for (int c = from; c <= last; c += 10) f.emplace_back(c, c + 9);
    };
    auto rest = [&f](int from) { f.emplace_back(from, kToEnd); };
    if (row) {
        tens(11, 61);
        rest(71);
        return f;
    }
    if (keyword == "GO,DESIGN") return {{61, kToEnd}};
    if (keyword == "GO,HYD") return {{41, 50}, {61, kToEnd}};
    if (keyword == "GO,STORM") return {{31, 40}, {41, 50}, {61, 70}, {71, kToEnd}};
    // The embankment profile's letter is written from the valley screen's option, and never read.
    if (keyword == "GRAPHICS") return {};
    if (keyword == "WSDATA") {
        // The watershed ID and the area unit; the climate zone and design class (11-13) are the
        // whole job's, the position (16) the network's.
        f = {{14, 15}, {17, 20}};
        tens(21, 61);
        rest(71);
    } else if (keyword == "ASDATA") {
        // Form code, retardance class letter, crest length or tie-in station; the analysis code.
        f = {{11, 12}, {13, 13}, {14, 20}};
        tens(21, 61);
        f.emplace_back(71, 71);
        rest(72);
    } else if (keyword == "ASCOORD" || keyword == "ESCOORD") {
        // Material, description, the existing-surface flag, the barrier station and its flag.
        f = {{11, 20}, {21, 30}, {31, 31}, {32, 40}, {41, 50}, {51, 60}, {61, 70}, {71, 71}};
        rest(72);
    } else if (keyword == "ASINSURF" || keyword == "ESINSURF") {
        // The inlet's and the natural ground's unit letters.
        tens(11, 61);
        f.emplace_back(71, 71);
        f.emplace_back(72, 72);
        rest(73);
    } else if (keyword == "STRUCTURE") {
        f = {{11, 20}, {21, 70}};
        rest(71);
    } else if (keyword == "RAINTABLE" || keyword == "HYD" || keyword == "CLPROFILE") {
        f = {{11, 20}, {21, 30}, {31, 70}};
        rest(71);
    } else if (keyword == "ASSPRFL" || keyword == "ESSPRFL") {
        f = {{11, 20}, {21, 30}, {31, 40}, {41, 80}};
        rest(81);
    } else {
        tens(11, 61);
        if (keyword == "POOLDATA") {
            f.emplace_back(71, 72);  // the principal spillway's code
            rest(73);
        } else if (keyword == "PDIRECT") {
            f.emplace_back(71, 78);  // the PMP rainfall
            rest(79);
        } else if (keyword == "PSHOOD") {
            f.emplace_back(71, 71);  // bend or straight pipe
            rest(72);
        } else {
            rest(71);
        }
    }
    return f;
}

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
    {"WSDfrmWatershed", "optLength", "WSDATA", 41, 50, "the time of concentration box is greyed; the length takes its place"},
    {"WSDfrmWatershed", "optTime", "WSDATA", 51, 60, "the slope box is greyed"},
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
    {"STRfrmMaterial", "optDetach", "ASMATERIAL", 41, 50, "the percent clay box gives way to the detachment rate's"},
    {"STRfrmMaterial", "optPercent", "ASMATERIAL", 41, 50, "the detachment rate's box gives way to the percent clay's"},
    {"STRfrmTopAndGen", "optDetach(0)", "ASMATERIAL", 41, 50, "the percent clay box gives way to the detachment rate's"},
    {"STRfrmTopAndGen", "optDetach(1)", "ASMATERIAL", 41, 50, "the percent clay box gives way to the detachment rate's"},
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

// A record of a block, found by its keyword and occurrence; a row of a table by its table's
// keyword and occurrence and its row number from 1 (0 for the record with the keyword).
struct PlacedRecord {
    std::string keyword;
    int occurrence = 0;
    int row = 0;
    std::string_view line;
};

std::vector<PlacedRecord> PlaceRecords(std::string_view block) {
    std::vector<PlacedRecord> out;
    std::map<std::string, int, std::less<>> seen;
    std::string table;
    int occurrence = 0;
    int row = 0;
    LineCursor lines(block);
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Pop();
        if (line.empty()) continue;
        const std::string_view keyword = KeywordView(line);
        if (keyword.empty()) {
            out.push_back({table, occurrence, ++row, line});
            continue;
        }
        if (IsCommentKeyword(keyword)) continue;
        table = std::string(keyword);
        occurrence = ++seen[table];
        row = 0;
        out.push_back({table, occurrence, 0, line});
    }
    return out;
}

// Each record of the held block with its counterpart in the stored block (a view without data
// where it is gone): a record by its keyword and occurrence; a table's row within its table, to
// a row of the same text where there is one (a row moved by a row added or taken out before it
// has lost nothing), else to the row of its number that no row was paired with so.
std::vector<std::pair<PlacedRecord, std::string_view>> PairRecords(std::string_view held,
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

// Whether two texts give the same number, each read whole ("6.2" and "6.20"): a hand-written
// value the writer gives in its own form is kept.
bool SameNumber(std::string_view a, std::string_view b) {
    auto read = [](std::string_view text, double& v) {
        const std::string s(text);
        char* end = nullptr;
        v = std::strtod(s.c_str(), &end);
        return !s.empty() && end == s.c_str() + s.size();
    };
    double x = 0;
    double y = 0;
    return read(a, x) && read(b, y) && x == y;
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

// Brings the control within the user's reach where its page lies behind a tab that is offered,
// as the user brings that page forward; false when the user cannot reach it.
bool Reach(ScreenModel& screen, const std::string& name) {
    if (screen.CanFocus(name)) return true;
    screen.RevealControl(name);
    return screen.CanFocus(name);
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
        const bool tab = c.kind == ControlKind::Option && name.starts_with("tab");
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

struct SweepFile {
    std::string name;  // the path under tests/data, or "Example.KCF" for the example project
    std::string path;
    std::string runType;  // put in the header; "" keeps the file's own
    int added = 0;        // the kind of the element added beside the example's dam; 0 for none
};

void PrintTo(const SweepFile& f, std::ostream* os) {
    *os << f.name;
    if (!f.runType.empty()) *os << " " << f.runType;
    if (f.added == kStructure) *os << " structure added downstream of S1";
    if (f.added == kSubwatershed) *os << " subwatershed added upstream of S1";
}

// How a screen was brought forward: with Next from the first screen, by the GoTo menu, by the
// menu to another screen and Next from there; None where none of these leads to it.
enum class Route { None, Next, GoTo, GoToNext };

const char* RouteName(Route r) {
    return r == Route::Next ? "Next" : r == Route::GoTo ? "GoTo" : r == Route::GoToNext ? "GoTo+Next" : "-";
}

// One file opened as the file commands open it, in a session of its own, and one element of it
// open on its screens. Each step is the user's: a screen shown as the screen host shows it, Next,
// the GoTo menu, a choice, the Schematic button.
struct OpenFile : OpenedControlFile {
    explicit OpenFile(const std::string& bytes) : OpenedControlFile(bytes) {
        fakes.messages.unscripted = MessageAnswer::Yes;
    }

    // The element of the sweep: the one in `at`, or the one the file adds beside the example's dam,
    // which is opened and left once with nothing typed. False when there is none.
    bool Prepare(const SweepFile& f, int at) {
        if (!opened) return false;
        slot = at;
        if (f.added == 0) return slot != 0;
        slot = AddElementNextTo(session, f.added, SlotOf("S1"), f.added == kSubwatershed);
        if (slot == 0) return false;
        Edit();
        Bring(FirstScreenOf(kind));
        return Store();
    }
    // Opens the element on its screens, as the schematic's Edit Element does.
    void Edit() {
        OpenedControlFile::Edit();
        kind = session.elements.CurrentElementType;
        front.clear();
    }
    // The screen in front, nullptr when none is.
    ScreenModel* Front() { return front.empty() ? nullptr : session.screens.Find(front); }
    // Shows the screen as the screen host does; false when it cannot be shown (it unloads itself
    // on activation).
    bool Bring(const std::string& form) {
        front.clear();
        ScreenModel* screen = session.screens.Get(form);
        if (!screen) return false;
        session.goTo.SetCurrentScreen(screen->GoToNumber());
        screen->Activate();
        if (session.screens.IsLoaded(form)) front = form;
        return !front.empty();
    }
    // The element opened on its first screen, and `form` brought forward with Next as far as the
    // chain leads; where it stops before, through the GoTo menu where the menu offers the screen,
    // or (`via`, a GoTo item) through the menu to the screen `via` and on with Next from there.
    Route Walk(const std::string& form, int via = 0) {
        Bring(FirstScreenOf(kind));
        if (NextTo(form)) return Route::Next;
        const int item = via != 0 ? via : ScreenItemOf(form);
        if (!Offered(item) || !GoTo(item)) return Route::None;
        if (via == 0) return Route::GoTo;
        return NextTo(form) ? Route::GoToNext : Route::None;
    }
    // Next from the screen in front until `form` is in front; false where the chain ends, or a
    // screen keeps the user, before.
    bool NextTo(const std::string& form) {
        for (int step = 0; step < 48 && Front(); ++step) {
            if (front == form) return true;
            ScreenModel* screen = Front();
            const NavTarget target = screen->NextTarget();
            if (target.kind != NavTarget::Kind::Screen || !screen->BeforeLeave(LeaveBy::Next)) return false;
            if (!Bring(target.screen)) return false;
        }
        return false;
    }
    // Whether the GoTo menu offers the item.
    bool Offered(int item) const {
        return item > 0 && session.goTo.Item(item).visible && session.goTo.Item(item).enabled;
    }
    // The GoTo menu's item clicked, and its screen shown.
    bool GoTo(int item) {
        const std::string form = ScreenForm(item);
        return GoToClick(session, item).show == form && Bring(form);
    }
    // Next from the first screen to the end of the chain, which stores the element; where the
    // chain stops before, the Schematic button there. False when the element was not stored.
    bool WalkToTheEnd() {
        Bring(FirstScreenOf(kind));
        for (int step = 0; step < 48 && Front(); ++step) {
            ScreenModel* screen = Front();
            const NavTarget target = screen->NextTarget();
            if (target.kind == NavTarget::Kind::None || !screen->BeforeLeave(LeaveBy::Next)) break;
            if (target.kind == NavTarget::Kind::Store) {
                front.clear();
                fakes.messages.shown.clear();
                UpdateElementRecords(session, slot, kind);
                return true;
            }
            if (!Bring(target.screen)) break;
        }
        return Store();
    }
    // Leaves the element by the Schematic button of the screen in front, or by the GoTo menu's
    // schematic where the screen keeps the user; the messages of the store are those shown from
    // there on. False when the element was not stored.
    bool Store() {
        ScreenModel* screen = Front();
        front.clear();
        if (!screen || screen->BeforeLeave(LeaveBy::Home)) {
            fakes.messages.shown.clear();
            UpdateElementRecords(session, slot, kind);
            return true;
        }
        fakes.messages.shown.clear();
        return GoToClick(session, kSchematicItem).show == "frmTopoModel";
    }

    int kind = 0;
    std::string front;
};

std::vector<SweepFile> SweepFiles() {
    namespace fs = std::filesystem;
    const fs::path data = KORVA_TEST_DATA_DIR;
    std::vector<SweepFile> files;
    auto add = [&](const std::string& folder, const std::string& prefix) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(data / folder)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() == ".KCF" && name.starts_with(prefix))
                found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        for (const fs::path& p : found)
            files.push_back({folder + "/" + p.filename().string(), p.string(), "", 0});
    };
    add("network/roundtrip", "");
    add("runs", "walk_");
    add("structure", "walk_");
    files.push_back({"Example.KCF", ExamplePath(), "", 0});
    for (const char* runType : {"B3", "H4"})
        for (int kind : {kStructure, kSubwatershed})
            files.push_back({"Example.KCF", ExamplePath(), runType, kind});
    return files;
}

// The value boxes of a material on the materials screen, each with the field of the block that
// holds it (in the material's row of the ASMATERIAL table, which its number in columns 11-20
// names, or in the head of its ASCOORD table), what the writer puts before the value, and two
// values within the box's rule to type over what it holds.
struct MaterialBox {
    const char* box;
    const char* keyword;
    int from;
    int to;
    const char* prefix;
    const char* values[2];
};
const std::vector<MaterialBox> kMaterialBoxes = {
    {"txtDescript", "ASCOORD", 21, 30, "", {"SILTY SAND", "GRAVEL"}},
    {"txtPlastic", "ASMATERIAL", 21, 30, "", {"12", "14"}},
    {"txtRepresent", "ASMATERIAL", 31, 40, "", {"0.9", "1.1"}},
    {"txtPercent", "ASMATERIAL", 41, 50, "", {"30", "35"}},
    {"txtDetach", "ASMATERIAL", 41, 50, "-", {"0.4", "0.6"}},
    {"txtDry", "ASMATERIAL", 51, 60, "", {"110", "112"}},
    {"txtHead", "ASMATERIAL", 61, 70, "", {"0.7", "0.9"}},
};

// Whether the record holds the box's value of the material.
bool HoldsMaterialBox(const PlacedRecord& r, const MaterialBox& b, int material) {
    if (r.keyword != b.keyword || (r.row > 0) != (r.keyword == "ASMATERIAL")) return false;
    return FieldView(r.line, 11, 20) == std::to_string(material);
}

// What the user does on a screen: a choice, or a box of the material shown typed over; or, with
// neither, only bringing the screen forward.
struct Action {
    Choice choice;  // its control "" where none is made
    const MaterialBox* box = nullptr;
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
    std::string control; // "" for the walk, and where a box is typed over
    Route route = Route::None;
    int via = 0;         // the GoTo item Next went on from
    // A box typed over: the text typed, and which material's value it is.
    const MaterialBox* box = nullptr;
    std::string typed;
    int material = 0;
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
    std::string Bytes() {
        const std::optional<std::string> bytes = ReadFileBytes(GetParam().path);
        EXPECT_TRUE(bytes.has_value()) << GetParam().path;
        const std::string text = bytes.value_or("");
        return GetParam().runType.empty() ? text : WithRunType(text, GetParam().runType);
    }

    // The element's screen brought forward the way the user brings it, on a copy of the file of
    // its own: Next, else the GoTo menu, else the menu to the first screen it offers (among
    // `forms`) from which Next leads to this one, that screen's GoTo item in `via`. nullptr where
    // none of these leads to it.
    std::unique_ptr<OpenFile> BringForward(const std::string& bytes, int slot, const std::string& form,
                                           const std::vector<std::string>& forms, int& via) {
        auto screens = std::make_unique<OpenFile>(bytes);
        screens->Prepare(GetParam(), slot);
        screens->Edit();
        via = 0;
        if (screens->Walk(form) == Route::None) {
            std::vector<int> offered;
            for (const std::string& other : forms)
                if (other != form && screens->Offered(ScreenItemOf(other))) offered.push_back(ScreenItemOf(other));
            std::sort(offered.begin(), offered.end());
            screens.reset();
            for (int item : offered) {
                auto tried = std::make_unique<OpenFile>(bytes);
                tried->Prepare(GetParam(), slot);
                tried->Edit();
                if (tried->Walk(form, item) == Route::None) continue;
                via = item;
                screens = std::move(tried);
                break;
            }
        }
        if (screens && !screens->Front()) screens.reset();
        return screens;
    }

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
                          : p.action.choice.control.empty() ? std::string("(shown, nothing chosen)")
                                                            : Describe(p.action.choice);
            step.control = p.action.box ? std::string() : p.action.choice.control;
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
            try {
                if (p.action.box) {
                    if (!Type(*screen, *p.action.box, step)) {
                        steps.push_back(step);
                        ADD_FAILURE() << Where(f, steps) << ": the box refuses the value typed";
                        return;
                    }
                } else if (!p.action.choice.control.empty()) {
                    chose = Choose(f, *screen, p.form, p.action.choice, wantedValue);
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
            took.push_back(!p.action.box && chose);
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

    // Types over the material box of the material the screen shows, as the user types, and leaves
    // it so that its rule runs; false where the rule refuses the value.
    static bool Type(ScreenModel& screen, const MaterialBox& b, Step& step) {
        Reach(screen, b.box);
        const std::string before = screen.Text(b.box);
        const std::string text = before == b.values[0] ? b.values[1] : b.values[0];
        screen.TextEdited(b.box, text);
        const LeaveOutcome out = screen.Leave(b.box);
        step.box = &b;
        step.typed = text;
        step.material = std::atoi(screen.At("lblNo").caption.c_str());
        step.choice = std::string(b.box) + " typed \"" + text + "\" over \"" + before + "\" (material " +
                      std::to_string(step.material) + ")";
        return !out.failed();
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

    // The questions for a failure, each up to the words that ask.
    static std::string Asked(const std::vector<ShownMessage>& questions) {
        if (questions.empty()) return "\n  nothing was asked";
        std::string out;
        for (const ShownMessage& m : questions)
            out += "\n  asked:  " + m.text.substr(0, m.text.find("Store the element without"));
        return out;
    }

    static std::vector<ShownMessage> Questions(const OpenFile& f) {
        std::vector<ShownMessage> questions;
        for (const ShownMessage& m : f.fakes.messages.shown)
            if (m.buttons != MessageButtons::Ok) questions.push_back(m);
        return questions;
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
    // user typed is stored at its place, or named.
    void CheckStored(const OpenFile& f, const Steps& steps, const std::string& held,
                     const std::vector<ShownMessage>& questions) {
        std::vector<std::string> texts;
        std::vector<std::vector<std::string>> without;
        for (const ShownMessage& m : questions) {
            texts.push_back(TextApartFromRecords(m, held));
            without.push_back(RecordsStoredWithout(m.text));
        }
        const std::string& stored = f.Block();
        auto anyStep = [&](const std::vector<FieldRow>& table, const PlacedRecord& r, int from, int to) {
            return std::any_of(steps.begin(), steps.end(), [&](const Step& s) {
                return !s.control.empty() && InTable(table, s.form, s.control, r.keyword, from, to);
            });
        };
        const std::string forms = Joined(steps, [](const Step& s) { return s.form; });
        const std::string choices = Joined(steps, [](const Step& s) { return s.choice; });
        const std::string reached =
            Joined(steps, [](const Step& s) { return s.form.empty() ? std::string("-") : s.Reached(); });
        for (const auto& [r, counterpart] : PairRecords(held, stored)) {
            const std::string record = TrimRight(r.line);
            const bool recordNamed =
                std::any_of(questions.begin(), questions.end(), [&](const ShownMessage& m) {
                    return std::any_of(m.records.begin(), m.records.end(),
                                       [&](const std::string& named) { return TrimRight(named) == record; });
                });
            for (const auto& [from, to] : SweepFields(r.keyword, r.row > 0)) {
                const std::string_view value = FieldView(r.line, from, to);
                const std::string_view kept = counterpart.data() ? FieldView(counterpart, from, to) : std::string_view();
                if (value.empty() || value == kept || SameNumber(value, kept)) continue;
                bool named = recordNamed;
                const ShownMessage* word = nullptr;
                for (std::size_t q = 0; q < texts.size() && !named; ++q) {
                    if (!Names(texts[q], value)) continue;
                    word = &questions[q];
                    named = std::find(without[q].begin(), without[q].end(), r.keyword) != without[q].end();
                }
                named = named || HeldChoiceNamed(questions, r.keyword, from, to);
                const bool inSight = anyStep(kInSight, r, from, to) || anyStep(kKeptElsewhere, r, from, to) ||
                                     anyStep(kComputed, r, from, to);
                const bool code = anyStep(kChoiceCodes, r, from, to);
                const bool typedOver = std::any_of(steps.begin(), steps.end(), [&](const Step& s) {
                    return s.box && from == s.box->from && to == s.box->to && HoldsMaterialBox(r, *s.box, s.material);
                });
                const std::string columns =
                    (r.row ? "row " + std::to_string(r.row) + " " : std::string()) + std::to_string(from) + "-" +
                    (to == kToEnd ? std::string("end") : std::to_string(to));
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
        // What the user typed is stored where the element opened again shows it, or named.
        const std::vector<PlacedRecord> storedRecords = PlaceRecords(stored);
        for (const Step& s : steps) {
            if (!s.box) continue;
            const auto at = std::find_if(storedRecords.begin(), storedRecords.end(), [&](const PlacedRecord& r) {
                return HoldsMaterialBox(r, *s.box, s.material);
            });
            const std::string_view kept = at != storedRecords.end() ? FieldView(at->line, s.box->from, s.box->to)
                                                                   : std::string_view();
            if (kept == s.box->prefix + s.typed) continue;
            const bool named = std::any_of(texts.begin(), texts.end(),
                                           [&](const std::string& text) { return Names(text, s.typed); });
            list_ << FileName() << '\t' << f.Id() << '\t' << forms << '\t' << choices << '\t' << reached << '\t'
                  << (named ? "typed, named" : "typed, unnamed") << '\t' << s.box->keyword << '\t' << s.box->from
                  << '-' << s.box->to << '\t' << s.typed << '\t' << kept << '\t' << '\n';
            if (named) continue;
            ADD_FAILURE() << Where(f, steps) << ": the value typed, \"" << s.typed << "\", is "
                          << (at == storedRecords.end() ? "left out with its record"
                                                        : "stored as \"" + std::string(kept) + "\"")
                          << " without a word" << Asked(questions);
        }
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
    std::vector<int> slots;
    if (GetParam().added != 0) {
        slots.push_back(0);
    } else {
        for (int slot = 1; slot <= kMaxElements; ++slot) {
            if (!probe.session.network.IsLive(slot)) continue;
            const int kind = BaseKind(probe.session.network.Node(slot).kind);
            if (kind == kStructure || kind == kSubwatershed) slots.push_back(slot);
        }
    }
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
            const std::unique_ptr<OpenFile> screens = BringForward(bytes, slot, form, forms, via);
            if (!screens) continue;
            for (const Choice& choice : ChoicesOn(*screens->Front())) {
                Sweep(bytes, slot, form, via, choice);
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
// there, with each choice on the fill screen after it; and each value typed with the fill screen
// shown after it, nothing chosen there.
TEST_P(TwoActionSweep, LeavesOutNoHeldValueWithoutAWord) {
    const std::string bytes = Bytes();
    OpenFile probe(bytes);
    ASSERT_TRUE(probe.opened) << GetParam().name << " does not open";
    const std::string materials = "STRfrmMaterial";
    const std::string fills = "STRfrmTopAndGen";
    int stores = 0;
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!probe.session.network.IsLive(slot) || BaseKind(probe.session.network.Node(slot).kind) != kStructure ||
            Records(probe.session.elements.ElementText[static_cast<std::size_t>(slot)], "ASMATERIAL").empty())
            continue;
        int via = 0;
        const std::unique_ptr<OpenFile> screens = BringForward(bytes, slot, materials, kStructureScreens, via);
        if (!screens) continue;
        std::vector<Action> first;
        for (const MaterialBox& b : kMaterialBoxes)
            if (Reach(*screens->Front(), b.box)) first.push_back(Action{Choice{}, &b});
        for (const Choice& choice : ChoicesOn(*screens->Front())) first.push_back(Action{choice});
        // The fill screen as the user finds it with Next from the materials screen.
        if (!screens->NextTo(fills)) continue;
        std::vector<Choice> second = ChoicesOn(*screens->Front());
        second.push_back(Choice{});
        for (const Action& a : first)
            for (const Choice& choice : second) {
                if (choice.control.empty() && !a.box) continue;
                Sweep(bytes, slot, {Planned{materials, via, a}, Planned{fills, 0, Action{choice}}});
                ++stores;
            }
    }
    EXPECT_GT(stores, 0) << "no structure of the file holds materials the user reaches";
    RecordProperty("stores", stores);
    RecordProperty("not stored", notStored_);
}

// Named by the file alone: each file is swept once.
INSTANTIATE_TEST_SUITE_P(Files, TwoActionSweep, testing::ValuesIn(TwoActionFiles()),
                         [](const testing::TestParamInfo<SweepFile>& info) {
                             return CaseName(testing::PrintToString(info.param));
                         });

}  // namespace
}  // namespace korva::test
