// What the sweeps of the element screens share: the files they sweep and the screens of each
// kind, a file opened in a session of its own with one element of it on its screens, a screen
// brought forward as the user brings it, the element left by the Schematic button, the questions
// that store asked, and the records and fields of the blocks it stored.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/GoToNavigation.h"
#include "app/GoToState.h"
#include "app/ScreenTables.h"
#include "core/network/BlockFields.h"
#include "core/network/NetworkTestSupport.h"
#include "elements/ElementKinds.h"
#include "elements/SaveDispatcher.h"
#include "text/RecordText.h"

namespace korva::test {

// The forms the unload procedures of the two kinds unload that are the element's data-entry
// screens (the table plot window STRfrmGraph is none).
inline const std::vector<std::string> kStructureScreens = {
    "STRfrmOutputOption",     "STRfrmPoolData",        "STRfrmPSConduit",
    "STRfrmSpillwayType",     "STRfrmStructureTable",  "WSDfrmWatershedInfo",
    "WSDfrmWatershed",        "WSDfrmRainfall",        "WSDfrmRainfallTable",
    "WSDfrmStormRainfall",    "WSDfrmHydrographTable", "STRfrmAuxInTemplate",
    "STRfrmAuxExitTmp",       "STRfrmAuxCross",        "STRfrmAuxLength",
    "STRfrmAuxSurfCondition", "STRfrmAuxSurfProfile",  "STRfrmCenterlineProfile",
    "STRfrmEmbankTemplate",   "STRfrmMaterial",        "STRfrmTopAndGen",
    "STRfrmValleyElev",       "STRfrmAScrest"};
inline const std::vector<std::string> kSubwatershedScreens = {
    "WSDfrmHydrographTable", "WSDfrmRainfall",      "WSDfrmRainfallTable", "WSDfrmStormRainfall",
    "WSDfrmWatershed",       "WSDfrmWatershedInfo", "STRfrmPoolData"};
// Those of a reach (the reach graph, a plot window, is none).
inline const std::vector<std::string> kReachScreens = {"RCHfrmCrossSection", "RCHfrmReachData", "RCHfrmReachInfo"};

// The last field of a record runs to the end of its line.
inline constexpr int kToEnd = 1000;

// The fields of a record of the element's block, each as wide as the writers write its value: ten
// columns from column 11 (a table's row always), but for the records whose writers give narrower
// fields, wider titles, or a field running to the end of the line. Of the GO records only the
// element's own values: the starting elevation of the routing (from column 61; to the end of the
// line where the reading takes it as typed), the storm rainfall amount and the maintenance code;
// the option letters and the design storm's distribution and duration are the whole job's.
inline std::vector<std::pair<int, int>> SweepFields(std::string_view keyword, bool row) {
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

// A record of a block, found by its keyword and occurrence; a row of a table by its table's
// keyword and occurrence and its row number from 1 (0 for the record with the keyword).
struct PlacedRecord {
    std::string keyword;
    int occurrence = 0;
    int row = 0;
    std::string_view line;
};

inline std::vector<PlacedRecord> PlaceRecords(std::string_view block) {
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

// The lines of a text, each without its end blanks.
inline std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    LineCursor cursor(text);
    while (!cursor.AtEnd()) lines.push_back(TrimRight(cursor.Pop()));
    return lines;
}

// Whether two texts give the same number, each read whole ("6.2" and "6.20"): a hand-written
// value the writer gives in its own form is kept.
inline bool SameNumber(std::string_view a, std::string_view b) {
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

// A text read whole as a number.
inline std::optional<double> NumberOf(std::string_view text) {
    const std::string s(TrimView(text));
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (s.empty() || end != s.c_str() + s.size()) return std::nullopt;
    return v;
}

// A number as the user types it: as few decimals as give it.
inline std::string AsTyped(double v) {
    for (int decimals = 0; decimals <= 6; ++decimals) {
        char text[48];
        std::snprintf(text, sizeof text, "%.*f", decimals, v);
        if (std::abs(std::strtod(text, nullptr) - v) <= 1e-9 * std::max(1.0, std::abs(v))) return text;
    }
    char text[48];
    std::snprintf(text, sizeof text, "%.6f", v);
    return text;
}

// Whether the block holds the value in one of its records' own fields (numbers by their value).
inline bool BlockHoldsValue(std::string_view block, std::string_view value) {
    value = TrimView(value);
    for (const PlacedRecord& r : PlaceRecords(block))
        for (const auto& [from, to] : SweepFields(r.keyword, r.row > 0)) {
            const std::string_view field = TrimView(FieldView(r.line, from, to));
            if (field == value || SameNumber(field, value)) return true;
        }
    return false;
}

// The failures of a sweep, each one line ("[kind] where: what"), counted by kind.
struct SweepFailures {
    void Add(const std::string& kind, const std::string& where, const std::string& what) {
        ++kinds[kind];
        lines.push_back("[" + kind + "] " + where + ": " + what);
    }
    bool Empty() const { return lines.empty(); }
    // The count of each kind, then every line.
    std::string Report(int presses) const {
        std::string out = std::to_string(lines.size()) + " failures in " + std::to_string(presses) + " presses:\n";
        for (const auto& [kind, count] : kinds) out += "  " + std::to_string(count) + " " + kind + "\n";
        for (const std::string& line : lines) out += line + "\n";
        return out;
    }
    std::map<std::string, int> kinds;
    std::vector<std::string> lines;
};

// A file a sweep opens, and the case it makes of it.
struct SweepFile {
    std::string name;  // the path under tests/data, or "Example.KCF" for the example project
    std::string path;
    std::string runType;  // put in the header; "" keeps the file's own
    int added = 0;        // the kind of the element added beside the example's dam; 0 for none
    const char* button = "";  // the material button of the case, "" for none
};

inline void PrintTo(const SweepFile& f, std::ostream* os) {
    *os << f.name;
    if (!f.runType.empty()) *os << " " << f.runType;
    if (f.added == kStructure) *os << " structure added downstream of S1";
    if (f.added == kSubwatershed) *os << " subwatershed added upstream of S1";
    if (*f.button) *os << " " << f.button;
}

// How a screen was brought forward: with Next from the first screen, by the GoTo menu, by the
// menu to another screen and Next from there; None where none of these leads to it.
enum class Route { None, Next, GoTo, GoToNext };

inline const char* RouteName(Route r) {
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
    // Leaves the screen in front by its Previous button, which shows the screen before it; false
    // where Previous leads to no screen or the screen keeps the user.
    bool Previous() {
        ScreenModel* screen = Front();
        if (!screen) return false;
        const NavTarget target = screen->PreviousTarget();
        if (target.kind != NavTarget::Kind::Screen || !screen->BeforeLeave(LeaveBy::Previous)) return false;
        return Bring(target.screen);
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
        return NextToTheEnd();
    }
    // The same from the screen in front on.
    // `stoppedAt` names the screen whose Next kept the user, where one did.
    bool NextToTheEnd() {
        stoppedAt.clear();
        for (int step = 0; step < 48 && Front(); ++step) {
            ScreenModel* screen = Front();
            const NavTarget target = screen->NextTarget();
            if (target.kind == NavTarget::Kind::None) break;
            if (!screen->BeforeLeave(LeaveBy::Next)) {
                stoppedAt = front;
                break;
            }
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
    // schematic where the screen keeps the user (`byMenu` says which); the messages of the store
    // are those shown from there on. False when the element was not stored.
    bool Store(bool* byMenu = nullptr) {
        ScreenModel* screen = Front();
        if (byMenu) *byMenu = false;
        if (!screen || screen->BeforeLeave(LeaveBy::Home)) {
            front.clear();
            fakes.messages.shown.clear();
            UpdateElementRecords(session, slot, kind);
            return true;
        }
        if (byMenu) *byMenu = true;
        return StoreByMenu();
    }
    // The close box of the screen in front, as the screen host carries out its closing class: a
    // screen that stores closes after its own steps for a close, one that runs Previous runs
    // it, one that refuses stays. True when the element was stored.
    bool Close() {
        ScreenModel* screen = Front();
        if (!screen) return false;
        switch (screen->Closing()) {
            case CloseClass::Refuse:
                return false;
            case CloseClass::RefuseAndPrevious:
                Previous();
                return false;
            case CloseClass::RefuseAndShow:
                Bring(screen->CloseShowTarget());
                return false;
            case CloseClass::StoreAndReturn:
                if (!screen->BeforeLeave(LeaveBy::Close)) return false;
                front.clear();
                fakes.messages.shown.clear();
                UpdateElementRecords(session, slot, kind);
                return true;
        }
        return false;
    }
    // Leaves the element by the GoTo menu's schematic. False when the element was not stored.
    bool StoreByMenu() {
        front.clear();
        fakes.messages.shown.clear();
        return GoToClick(session, kSchematicItem).show == "frmTopoModel";
    }

    int kind = 0;
    std::string front;
    std::string stoppedAt;
};

// The files the sweeps sweep: the round-trip fixtures, the walks of the runs and of the
// structures, the sweep's own fixtures, the entered hydrograph of 1,500 discharges read under run
// type I8 and the example project, which also gains a structure below its dam and a subwatershed
// above it under run types B3 and H4.
inline std::vector<SweepFile> SweepFiles() {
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
    add("sweep", "");
    // An entered hydrograph read under run type I8, whose one hydrograph slot is number 9: the
    // block holds it as HYD 1, the screens show it as hydrograph 9 and the store writes HYD 9. (The
    // file was written under B3: left with nothing done, its elements store other records and ask.)
    files.push_back({"network/paste/hydrograph-300-made-up.KCF",
                     (data / "network/paste/hydrograph-300-made-up.KCF").string(), "I8", 0});
    files.push_back({"Example.KCF", ExamplePath(), "", 0});
    for (const char* runType : {"B3", "H4"})
        for (int kind : {kStructure, kSubwatershed})
            files.push_back({"Example.KCF", ExamplePath(), runType, kind});
    return files;
}

// Brings the control within the user's reach where its page lies behind a tab that is offered,
// as the user brings that page forward; false when the user cannot reach it.
inline bool Reach(ScreenModel& screen, const std::string& name) {
    if (screen.CanFocus(name)) return true;
    screen.RevealControl(name);
    return screen.CanFocus(name);
}

// A file of the sweep's own fixtures (tests/data/sweep) under a run type put in its header: the
// cases of the sweeps that take each fixture under every run type the fixtures take.
struct RunTypeFile {
    std::string name;
    std::string runType;
};

inline void PrintTo(const RunTypeFile& c, std::ostream* os) { *os << c.name << " " << c.runType; }

inline std::vector<RunTypeFile> RunTypeFiles() {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(KORVA_TEST_DATA_DIR) / "sweep"))
        if (entry.path().extension() == ".KCF") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    std::vector<RunTypeFile> cases;
    for (const std::string& name : names)
        for (const char* runType : {"A1", "B2", "B3", "C3", "H4", "I8", "L9"}) cases.push_back({name, runType});
    return cases;
}

// The bytes of the case's file, its run type put in its header.
inline std::string RunTypeFileBytes(const RunTypeFile& c) {
    const std::string text = ReadFileBytes(std::string(KORVA_TEST_DATA_DIR) + "/sweep/" + c.name).value_or("");
    EXPECT_FALSE(text.empty()) << c.name;
    return WithRunType(text, c.runType);
}

// The file as a sweep opens it: its bytes, with the run type of the case put in its header.
inline std::string SweepBytes(const SweepFile& file) {
    const std::optional<std::string> bytes = ReadFileBytes(file.path);
    EXPECT_TRUE(bytes.has_value()) << file.path;
    const std::string text = bytes.value_or("");
    return file.runType.empty() ? text : WithRunType(text, file.runType);
}

// The element's screen brought forward the way the user brings it, on a copy of the file of its
// own: Next, else the GoTo menu, else the menu to the first screen it offers (among `forms`) from
// which Next leads to this one, that screen's GoTo item in `via`. nullptr where none of these
// leads to it.
inline std::unique_ptr<OpenFile> BringForward(const SweepFile& file, const std::string& bytes, int slot,
                                              const std::string& form, const std::vector<std::string>& forms,
                                              int& via) {
    auto screens = std::make_unique<OpenFile>(bytes);
    screens->Prepare(file, slot);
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
            tried->Prepare(file, slot);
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

// The elements a sweep opens on the file: each of the kinds given, by its slot; where the case adds
// an element beside the example's dam, that one alone (slot 0, which OpenFile::Prepare adds).
inline std::vector<int> SweptSlots(const SweepFile& file, const OpenFile& opened, std::initializer_list<int> kinds) {
    if (file.added != 0) return {0};
    std::vector<int> slots;
    for (int slot = 1; slot <= kMaxElements; ++slot)
        if (opened.session.network.IsLive(slot) &&
            std::find(kinds.begin(), kinds.end(), BaseKind(opened.session.network.Node(slot).kind)) != kinds.end())
            slots.push_back(slot);
    return slots;
}

// The questions the store asked (the messages that ask for an answer).
inline std::vector<ShownMessage> Questions(const OpenFile& f) {
    std::vector<ShownMessage> questions;
    for (const ShownMessage& m : f.fakes.messages.shown)
        if (m.buttons != MessageButtons::Ok) questions.push_back(m);
    return questions;
}

// The questions for a failure, each up to the words that ask.
inline std::string Asked(const std::vector<ShownMessage>& questions) {
    if (questions.empty()) return "\n  nothing was asked";
    std::string out;
    for (const ShownMessage& m : questions)
        out += "\n  asked:  " + m.text.substr(0, m.text.find("Store the element without"));
    return out;
}

// The element stored as `stored`, opened again and walked with Next to the end of its chain, typing
// nothing: it asks nothing and stores the same block. `stored` is a copy: the walk stores the
// element's block anew.
inline void ExpectTheWalkGivesItBack(OpenFile& f, std::string stored) {
    f.Edit();
    ASSERT_TRUE(f.WalkToTheEnd());
    EXPECT_TRUE(Questions(f).empty()) << Asked(Questions(f));
    EXPECT_EQ(f.Block(), stored);
}

}  // namespace korva::test
