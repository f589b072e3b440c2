// Every dialog and button of the element screens that puts values into a box or a table, pressed
// as the user presses it over the files of the choice sweep (SweepFiles), and the element stored:
// a value the user's own action put in is the user's, as a typed one is, so no question names it.
// - The climatic index's Look Up on "Watershed Data", its OK giving an index of the table other
//   than the one the box holds.
// - The File menu's Open and Import of the structure data table, the reach cross section and the
//   rainfall distribution table, and the hydrograph table's Open, Import KORVA, Import WinGX-71
//   and Import Tab-delimited Text (followed by Convert, without which the table is not stored),
//   each with a file the screen's own Save As or Export wrote of the same table on a copy of the
//   file opened afresh, in which one value of each value column (of a table in reading order, one
//   value) is made another: the number halfway between it and the value before it, so that the
//   table stays one the screen's checks take. The file an Open reads also differs from the element
//   in every box the Open fills besides the table (OpenedBox: the structure table's ID and title,
//   the raintable's ID, duration and title, and the bank-full and low-ground elevations on the
//   reach data screen, which the cross section's file carries as a Muskingum-Cunge reach's Save
//   As writes them, whatever the reach's method), each given a value the screen's checks take.
// - The hydrograph table's Convert to variable increments, a time increment typed, and Convert
//   back: every discharge is worked out anew.
// - The Plot buttons of the structure data table and the rainfall distribution table, whose checks
//   may empty cells, and the materials screen's Insert Material, which renumbers the materials
//   the fills name. (Delete Material puts nothing in: its question names the material's records,
//   and the fill that named it, as the material buttons' own tests hold.)
// Each press is made on the file opened afresh, the screen brought forward as the choice sweep
// brings it (Next, else the GoTo menu, else the menu to a screen from which Next leads to it; each
// hydrograph the screen's Next brings forward in turn), and the element stored by the Schematic
// button (by the GoTo menu's schematic where the screen keeps the user), and again by Previous
// Screen and then the Schematic button. The baseline is the same element stored the same ways
// with nothing pressed. Each store must:
// - name nothing the baseline's did not: no value and no record, least of all one the action put
//   in or replaced;
// - hold every value the action put in, or name it as a typed value the store leaves out is named;
// - walked again with Next, typing nothing, ask nothing and give its block back, unless a screen's
//   own check stops the walk (counted).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/network/SweepSupport.h"
#include "files/ClimaticIndexTable.h"
#include "screens/GridCellEditing.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/watershed/ClimaticIndexLookup.h"
#include "screens/watershed/CrossSectionScreen.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "screens/watershed/RainfallTableScreen.h"
#include "screens/watershed/ReachDataScreen.h"
#include "screens/watershed/WatershedDataScreen.h"
#include "support/CaseNames.h"
#include "support/QuestionLines.h"
#include "support/ScratchDir.h"

namespace korva::test {
namespace {

bool SameValue(std::string_view a, std::string_view b) {
    a = TrimView(a);
    b = TrimView(b);
    return a == b || SameNumber(a, b);
}

// What an action put in: the texts it gave boxes and cells, and those it replaced.
struct Put {
    std::vector<std::string> values;
    std::vector<std::string> replaced;
};

// The value cells of a grid in the order its Insert and Delete Cell shift them: down each value
// column, or in reading order.
std::vector<std::vector<std::pair<int, int>>> ValueLines(const GridEditRules& r) {
    std::vector<std::vector<std::pair<int, int>>> lines;
    const int last = r.shiftLastRow < 0 ? r.lastRow : r.shiftLastRow;
    if (r.cellShift == CellShift::ReadingOrder) {
        lines.emplace_back();
        for (int row = r.firstRow; row <= last; ++row)
            for (int col = r.firstCol; col <= r.lastCol; ++col) lines.back().emplace_back(row, col);
        return lines;
    }
    for (int col = r.firstCol; col <= r.lastCol; ++col) {
        lines.emplace_back();
        for (int row = r.firstRow; row <= last; ++row) lines.back().emplace_back(row, col);
    }
    return lines;
}

// Makes one value of each line of value cells another (the middle one of those holding a number,
// halfway between it and the number before it), but in `keptColumn`, with the program's own
// setter: the grid as a file of the user's will hold it. What was changed.
Put ChangeValues(GridModel& g, const GridEditRules& r, int keptColumn = 0) {
    Put put;
    for (const auto& line : ValueLines(r)) {
        if (line.front().second == keptColumn && r.cellShift != CellShift::ReadingOrder) continue;
        std::vector<std::pair<int, int>> numbers;
        for (const auto& [row, col] : line)
            if (NumberOf(g.Text(row, col))) numbers.emplace_back(row, col);
        if (numbers.size() < 2) continue;
        const auto [row, col] = numbers[numbers.size() / 2];
        const auto [prow, pcol] = numbers[numbers.size() / 2 - 1];
        const double was = *NumberOf(g.Text(row, col));
        const double before = *NumberOf(g.Text(prow, pcol));
        if (was == before) continue;
        const std::string now = AsTyped((was + before) / 2);
        if (r.maxCellLength > 0 && now.size() > r.maxCellLength) continue;
        put.replaced.push_back(Trim(g.Text(row, col)));
        put.values.push_back(now);
        g.SetText(row, col, now);
    }
    return put;
}

// A file opened afresh with the element on the screen of the action, and its hydrograph page.
struct Reached {
    std::unique_ptr<OpenFile> file;
    ScreenModel* screen = nullptr;
};

// One kind of press: on which screen, and what it does.
struct PutAction {
    const char* name;
    const char* form;
    // Whether the hydrographs the screen's Next brings forward are pressed on, each in turn.
    bool pages = false;
    // Prepares what the press needs on a copy of the file opened afresh and on the same screen
    // (the file it opens): false where the press does not apply there. `put` gets what it will put.
    std::function<bool(Reached& copy, const std::string& folder, std::string& path, Put& put)> prepare;
    // The press itself, through the screen's own entry point; false where it put nothing.
    std::function<bool(Reached& at, const std::string& path)> press;
};

// The screen's own File command, answered by the file dialog's path; false where the screen is not
// the one in front.
template <class Screen>
bool RunFileCommand(Reached& at, const std::string& path, void (Screen::*command)()) {
    auto* screen = dynamic_cast<Screen*>(at.screen);
    if (!screen) return false;
    at.file->fakes.files.answers = {path};
    (screen->*command)();
    return true;
}

// The column of a table whose values no file changes: of a structure table that gives both the
// surface area and the storage, the surface area, which the "Choose Value" answer the sweep gives
// ("storage", as the grid sweep's) empties as the table is checked.
int KeptColumn(const ScreenModel& screen) {
    const auto* table = dynamic_cast<const StructureTableScreen*>(&screen);
    if (!table) return 0;
    const GridModel& g = table->Grid("grdTable");
    for (int r = 1; r <= StructureTableScreen::kRows; ++r)
        if (!TrimView(g.Text(r, 4)).empty()) return 2;
    return 0;
}

// A box that a File Open fills from the file besides the table, on the screen `form`, and the value
// the file gives in its place: one the screen's checks take, other than the one the element holds
// (`held`).
struct OpenedBox {
    const char* form;
    const char* name;
    std::string (*other)(const std::string& held);
};

// An ID of letters and digits (the boxes' keys), of five at most.
std::string OtherId(const std::string& held) { return Trim(held) == "SWEPT" ? "OPEN2" : "SWEPT"; }

std::string OtherTitle(const std::string& held) {
    return Trim(held) == "TITLE OF THE FILE OPENED" ? "ANOTHER TITLE OPENED" : "TITLE OF THE FILE OPENED";
}

// A duration above 0: half the one held, 24 hours where none is.
std::string OtherDuration(const std::string& held) {
    const std::optional<double> hours = NumberOf(held);
    return hours && *hours > 0 ? AsTyped(*hours / 2) : "24";
}

// A bank-full or low-ground elevation: a quarter of a foot above the one held, or where none is,
// one that no value of the files' cross sections is (so the sweep tells where it is stored).
std::string OtherElevation(const std::string& held, const char* none) {
    const std::optional<double> feet = NumberOf(held);
    return feet ? AsTyped(*feet + 0.25) : none;
}
std::string OtherBankFull(const std::string& held) { return OtherElevation(held, "1004.25"); }
std::string OtherLowGround(const std::string& held) { return OtherElevation(held, "1001.75"); }

const std::vector<OpenedBox> kNoBoxes;
const std::vector<OpenedBox> kStructureTableBoxes = {{StructureTableScreen::kFormName, "txtStructureID", &OtherId},
                                                     {StructureTableScreen::kFormName, "txtTitle", &OtherTitle}};
const std::vector<OpenedBox> kRaintableBoxes = {{RainfallTableScreen::kFormName, "txtID", &OtherId},
                                                {RainfallTableScreen::kFormName, "txtDuration", &OtherDuration},
                                                {RainfallTableScreen::kFormName, "txtTitle", &OtherTitle}};
const std::vector<OpenedBox> kCrossSectionBoxes = {{ReachDataScreen::kFormName, "txtBankFull", &OtherBankFull},
                                                   {ReachDataScreen::kFormName, "txtLowGround", &OtherLowGround}};

// Makes each box another with the program's own setter, on the copy: the file written from it
// gives the other values.
void ChangeBoxes(Reached& copy, const std::vector<OpenedBox>& boxes, Put& put) {
    for (const OpenedBox& b : boxes) {
        ScreenModel* screen = copy.file->session.screens.Find(b.form);
        if (!screen) continue;
        const std::string held = screen->Text(b.name);
        const std::string now = b.other(held);
        screen->SetText(b.name, now);
        put.values.push_back(now);
        if (!TrimView(held).empty()) put.replaced.push_back(Trim(held));
    }
}

// A file of the table with values changed, and the boxes given (`boxes`) other values, written by
// the screen's own `write`.
template <class Screen>
std::function<bool(Reached&, const std::string&, std::string&, Put&)> TableFile(
    const char* file, void (Screen::*write)(), GridCellEditing Screen::*editing,
    const std::vector<OpenedBox>& boxes = kNoBoxes) {
    return [=, &boxes](Reached& copy, const std::string& folder, std::string& path, Put& put) {
        auto* screen = dynamic_cast<Screen*>(copy.screen);
        if (!screen) return false;
        put = ChangeValues(screen->Grid("grdTable"), (screen->*editing).Rules(), KeptColumn(*screen));
        ChangeBoxes(copy, boxes, put);
        if (put.values.empty()) return false;
        path = folder + "/" + file;
        return RunFileCommand(copy, path, write) && ReadFileBytes(path).has_value();
    };
}

// The cross section's file, its bank-full and low-ground elevations made others. Its Save As writes
// them in the head's columns 21-40 for a Muskingum-Cunge reach alone; its Open takes them from a
// head that carries them whatever the reach's method, into the reach data screen's boxes, which
// the other methods hide and do not store. Of a reach routed otherwise they are put into the head
// as a Muskingum-Cunge reach's file carries them.
bool CrossSectionFile(Reached& copy, const std::string& folder, std::string& path, Put& put) {
    if (!TableFile<CrossSectionScreen>("swept.XSD", &CrossSectionScreen::SaveAs, &CrossSectionScreen::editing,
                                       kCrossSectionBoxes)(copy, folder, path, put))
        return false;
    const auto* data = dynamic_cast<const ReachDataScreen*>(copy.file->session.screens.Find(ReachDataScreen::kFormName));
    if (!data) return false;
    if (data->MethodIndex() == ReachDataScreen::kMuskingumCunge) return true;
    std::string text = ReadFileBytes(path).value_or("");
    const std::size_t end = text.find_first_of("\r\n");
    if (end == std::string::npos || end > 20) return false;
    std::string elevations = data->Text("txtBankFull");
    elevations.resize(10, ' ');
    elevations += data->Text("txtLowGround");
    text.insert(end, std::string(20 - end, ' ') + elevations);
    return WriteFileAtomic(path, text);
}

// A File command that reads the file the screen's own `write` wrote of its table, values changed
// (and the boxes it fills besides, `boxes`).
template <class Screen>
PutAction FileCommand(const char* name, const char* file, void (Screen::*write)(), void (Screen::*read)(),
                      GridCellEditing Screen::*editing, const std::vector<OpenedBox>& boxes = kNoBoxes,
                      bool pages = false) {
    return {name, Screen::kFormName, pages, TableFile<Screen>(file, write, editing, boxes),
            [read](Reached& at, const std::string& path) { return RunFileCommand<Screen>(at, path, read); }};
}

// The hydrograph on the screen as a file of the GX-71 program, one discharge made another.
bool GX71File(Reached& copy, const std::string& folder, std::string& path, Put& put) {
    auto* screen = dynamic_cast<HydrographTableScreen*>(copy.screen);
    if (!screen) return false;
    GridModel& g = screen->Grid("grdTable");
    put = ChangeValues(g, screen->constEditing.Rules());
    if (put.values.empty()) return false;
    std::string text = "INPUT HYDROGRAPH:\r\n";
    std::string header(60, ' ');
    header.replace(0, 4, "HYD1");
    header.replace(10, 5, "SWEPT");
    const std::string increment = Trim(screen->Text("txtConst"));
    if (increment.empty() || increment.size() > 10) return false;
    header.replace(50, increment.size(), increment);
    text += header + "\r\n";
    std::string line;
    int in = 0;
    for (int r = 1; r <= HydrographTableScreen::kRows && !TrimView(g.Text(r, 1)).empty(); ++r) {
        if (in == 0) line = std::string(20, ' ');
        std::string v = Trim(g.Text(r, 1));
        if (v.size() > 10) return false;
        v.resize(10, ' ');
        line += v;
        if (++in == 5) {
            text += line + "\r\n";
            in = 0;
        }
    }
    if (in > 0) text += line + "\r\n";
    path = folder + "/swept.hyd";
    return WriteFileAtomic(path, text);
}

// The time increment the hydrograph is converted back to: half the one it holds.
std::string HalfIncrement(const HydrographTableScreen& screen) {
    const std::optional<double> inc = NumberOf(screen.Text("txtConst"));
    if (!inc || *inc <= 0) return {};
    return AsTyped(*inc / 2);
}

// The discharges of the constant table, each a value put in where the conversion changed it.
Put ConvertedDischarges(const GridModel& was, const GridModel& now) {
    Put put;
    for (int r = 1; r <= HydrographTableScreen::kRows; ++r) {
        if (SameValue(was.Text(r, 1), now.Text(r, 1))) continue;
        if (!TrimView(now.Text(r, 1)).empty()) put.values.push_back(Trim(now.Text(r, 1)));
        if (!TrimView(was.Text(r, 1)).empty()) put.replaced.push_back(Trim(was.Text(r, 1)));
    }
    return put;
}

// Types a text into a box and leaves it, as the user does.
void Type(ScreenModel& screen, const std::string& box, const std::string& text) {
    screen.TextEdited(box, text);
    screen.Leave(box);
}

// Convert to variable increments, the increment typed, and Convert back to a constant one.
bool ConvertAtIncrement(Reached& at, const std::string& increment) {
    auto* screen = dynamic_cast<HydrographTableScreen*>(at.screen);
    if (!screen) return false;
    screen->Convert();
    if (!screen->Value("optVariable")) return false;
    Type(*screen, "txtDesired", increment);
    screen->Convert();
    return screen->Value("optConst");
}

// A button that puts nothing of a file in: nothing to prepare.
bool PressOnly(Reached&, const std::string&, std::string&, Put&) { return true; }

// A material shown on the materials screen, before which Insert Material puts an empty one.
bool MaterialShown(Reached& copy, const std::string&, std::string&, Put&) {
    auto* screen = dynamic_cast<AuxMaterialScreen*>(copy.screen);
    return screen && screen->Shown() >= 1;
}

const std::vector<PutAction>& Actions() {
    using Materials = AuxMaterialScreen;
    using Structure = StructureTableScreen;
    using Cross = CrossSectionScreen;
    using Rain = RainfallTableScreen;
    using Hydro = HydrographTableScreen;
    static const std::vector<PutAction> actions = {
        {"Look Up, OK", WatershedDataScreen::kFormName, false,
         [](Reached& copy, const std::string&, std::string& path, Put& put) {
             ScreenModel& screen = *copy.screen;
             if (!screen.Shown("cmdLookUp")) return false;
             const std::optional<std::string> table =
                 ReadFileBytes(std::string(KORVA_INSTALL_DIR) + "/" + kClimaticIndexFile);
             if (!table) return false;
             const Session& s = copy.file->session;
             ClimaticIndexLookup lookup(
                 ParseClimaticIndexTable(*table, s.network.CurrIndex == s.network.RootIndex));
             // The first station whose index is another than the box holds.
             for (const std::string& station : std::vector<std::string>(lookup.Stations())) {
                 lookup.StationChanged(station);
                 const std::string& index = lookup.Result();
                 if (index == ClimaticIndexLookup::kNotFound || SameValue(index, screen.Text("txtClimatic"))) continue;
                 path = index;
                 put.values = {index};
                 if (!TrimView(screen.Text("txtClimatic")).empty()) put.replaced = {Trim(screen.Text("txtClimatic"))};
                 return true;
             }
             return false;
         },
         [](Reached& at, const std::string& index) {
             auto* screen = dynamic_cast<WatershedDataScreen*>(at.screen);
             if (!screen) return false;
             screen->ApplyLookup(index);
             return screen->Text("txtClimatic") == index;
         }},
        FileCommand<Structure>("File, Open", "swept.STR", &Structure::SaveAs, &Structure::OpenFile, &Structure::editing,
                               kStructureTableBoxes),
        FileCommand<Structure>("File, Import", "swept.txt", &Structure::Export, &Structure::Import, &Structure::editing),
        {"File, Open", Cross::kFormName, false, &CrossSectionFile,
         [](Reached& at, const std::string& path) { return RunFileCommand<Cross>(at, path, &Cross::OpenFile); }},
        FileCommand<Cross>("File, Import", "swept.txt", &Cross::Export, &Cross::Import, &Cross::editing),
        FileCommand<Rain>("File, Open", "swept.RTB", &Rain::SaveFileAs, &Rain::OpenFile, &Rain::editing,
                          kRaintableBoxes),
        FileCommand<Rain>("File, Import", "swept.txt", &Rain::ExportText, &Rain::ImportText, &Rain::editing),
        FileCommand<Hydro>("File, Open", "swept.KHY", &Hydro::SaveFileAs, &Hydro::OpenFile, &Hydro::constEditing,
                           kNoBoxes, true),
        {"File, Import KORVA", Hydro::kFormName, true,
         TableFile<Hydro>("swept.DHY", &Hydro::ExportKorva, &Hydro::constEditing),
         [](Reached& at, const std::string& path) {
             auto* screen = dynamic_cast<Hydro*>(at.screen);
             if (!screen) return false;
             at.file->fakes.files.answers = {path};
             screen->ImportKorva([](const std::vector<std::string>&) { return std::optional<int>(0); });
             return true;
         }},
        {"File, Import WinGX-71", Hydro::kFormName, true, &GX71File,
         [](Reached& at, const std::string& path) {
             auto* screen = dynamic_cast<Hydro*>(at.screen);
             if (!screen) return false;
             at.file->fakes.files.answers = {path};
             screen->ImportGX71([](const std::vector<std::string>&) { return std::optional<int>(0); });
             return true;
         }},
        {"File, Import Tab-delimited Text, Convert", Hydro::kFormName, true,
         TableFile<Hydro>("swept.txt", &Hydro::ExportTab, &Hydro::constEditing),
         [](Reached& at, const std::string& path) {
             auto* screen = dynamic_cast<Hydro*>(at.screen);
             if (!screen) return false;
             at.file->fakes.files.answers = {path};
             screen->ImportTab();
             if (!screen->Value("optVariable")) return false;
             // The increment the table is converted to: the one the file's times give.
             Type(*screen, "txtDesired", Trim(screen->Grid("varTable").Text(2, 0)));
             screen->Convert();
             return screen->Value("optConst");
         }},
        {"Convert, a time increment typed, Convert", Hydro::kFormName, true,
         [](Reached& copy, const std::string&, std::string& path, Put& put) {
             auto* screen = dynamic_cast<Hydro*>(copy.screen);
             if (!screen || !screen->Value("optConst") || !screen->CanFocus("cmdConvert")) return false;
             path = HalfIncrement(*screen);
             // The discharges the conversion works out, as it works them out on the copy.
             const GridModel was = screen->Grid("grdTable");
             if (path.empty() || !ConvertAtIncrement(copy, path)) return false;
             put = ConvertedDischarges(was, screen->Grid("grdTable"));
             return true;
         },
         &ConvertAtIncrement},
        {"Plot", Structure::kFormName, false, &PressOnly,
         [](Reached& at, const std::string&) {
             auto* screen = dynamic_cast<Structure*>(at.screen);
             return screen && screen->CheckStructureTable(Structure::CheckVariant::Plot);
         }},
        {"Plot", Rain::kFormName, false, &PressOnly,
         [](Reached& at, const std::string&) {
             auto* screen = dynamic_cast<Rain*>(at.screen);
             return screen && screen->CheckTable(/*plotWording=*/true);
         }},
        {"Insert Material", Materials::kFormName, false, &MaterialShown,
         [](Reached& at, const std::string&) {
             auto* screen = dynamic_cast<Materials*>(at.screen);
             if (!screen || !screen->CanFocus("cmdInsertMaterial")) return false;
             screen->InsertMaterial();
             return true;
         }},
    };
    return actions;
}

// What a store left: its block and the questions it asked.
struct Stored {
    bool stored = false;
    std::string block;
    std::vector<ShownMessage> questions;
};

// The lines of the questions that name something: a record a question lists, or a line of the
// values question's list ("Caption: value", "Caption value" where the caption ends without a colon,
// "…, stored as …"); the question's own sentences aside.
std::vector<std::string> NamingLines(const std::vector<ShownMessage>& questions) {
    std::vector<std::string> out;
    for (const ShownMessage& m : questions)
        for (const std::string& line : LinesOf(m.text))
            if (!QuestionsOwnLine(line)) out.push_back(line);
    return out;
}

// Whether a line names one of the values: as a word of it, a number by its value; a value of
// several words where the line holds it whole.
bool Names(const std::string& line, const std::vector<std::string>& values) {
    if (std::any_of(values.begin(), values.end(), [&](const std::string& v) {
            return v.find(' ') != std::string::npos && line.find(v) != std::string::npos;
        }))
        return true;
    std::string words = line;
    for (char& c : words)
        if (c == ',' || c == ':') c = ' ';
    std::istringstream in(words);
    for (std::string w; in >> w;)
        if (std::any_of(values.begin(), values.end(), [&](const std::string& v) { return SameValue(w, v); }))
            return true;
    return false;
}

enum class Way { Schematic, PreviousThenSchematic };

const char* WayName(Way w) { return w == Way::Schematic ? "Schematic" : "Previous Screen, Schematic"; }

class PutByUserSweep : public testing::TestWithParam<SweepFile> {
  protected:
    // The element opened on the file opened afresh, the action's screen brought forward as the
    // sweep brings it, and the hydrograph `page` with the screen's Next; none where the walk no
    // longer leads there.
    Reached Reach(const std::string& bytes, int slot, const char* form, int via, int page) {
        Reached at;
        at.file = std::make_unique<OpenFile>(bytes);
        if (!at.file->Prepare(GetParam(), slot)) return {};
        at.file->Edit();
        if (at.file->Walk(form, via) == Route::None || !at.file->Front()) return {};
        // The structure table's "Choose Value" answered with the storage column, as the grid sweep
        // answers it.
        if (auto* table =
                dynamic_cast<StructureTableScreen*>(at.file->session.screens.Find(StructureTableScreen::kFormName)))
            table->chooseValue = [] { return std::string("storage"); };
        for (int p = 0; p < page; ++p) {
            ScreenModel* screen = at.file->Front();
            const NavTarget next = screen->NextTarget();
            if (next.kind != NavTarget::Kind::Screen || next.screen != form || !screen->BeforeLeave(LeaveBy::Next) ||
                !at.file->Bring(form))
                return {};
        }
        at.screen = at.file->Front();
        return at;
    }

    // The element left the way given: the Schematic button (the GoTo menu's schematic where the
    // screen keeps the user), or Previous Screen first.
    static Stored Leave(OpenFile& f, Way way) {
        Stored s;
        if (way == Way::PreviousThenSchematic && !f.Previous()) return s;
        s.stored = f.Store();
        s.block = f.Block();
        s.questions = Questions(f);
        return s;
    }

    void Fail(const std::string& kind, const std::string& where, const std::string& what) {
        failures_.Add(kind, where, what);
    }

    // The stored element walked again with Next asks nothing and gives its block back, unless a
    // screen's own check stops the walk.
    void WalkBack(OpenFile& f, const std::string& where) {
        const std::string stored = f.Block();
        f.Edit();
        f.fakes.messages.shown.clear();
        const bool walked = f.WalkToTheEnd();
        const bool refused = std::any_of(f.fakes.messages.shown.begin(), f.fakes.messages.shown.end(),
                                         [](const ShownMessage& m) { return m.buttons == MessageButtons::Ok; });
        if (refused || !walked) {
            ++walksStopped_;
            return;
        }
        if (!Questions(f).empty()) Fail("the walk back asks", where, Asked(Questions(f)));
        if (f.Block() != stored) Fail("the walk back changes the block", where, "the stored block is not given back");
    }

    // Whether the stored element walked again with Next asks nothing and gives its block back.
    static bool WalksBack(OpenFile& f) {
        const std::string stored = f.Block();
        f.Edit();
        f.fakes.messages.shown.clear();
        return f.WalkToTheEnd() && f.fakes.messages.shown.empty() && f.Block() == stored;
    }

    void Sweep(const std::string& bytes, int slot, const PutAction& a, int via, int page) {
        Reached copy = Reach(bytes, slot, a.form, via, page);
        if (!copy.screen) return;
        std::string path;
        Put put;
        if (!a.prepare(copy, scratch_.Path().string(), path, put)) return;
        for (Way way : {Way::Schematic, Way::PreviousThenSchematic}) {
            Reached base = Reach(bytes, slot, a.form, via, page);
            Reached at = Reach(bytes, slot, a.form, via, page);
            if (!base.screen || !at.screen) return;
            std::ostringstream where;
            where << GetParam().name << (GetParam().runType.empty() ? "" : " " + GetParam().runType) << " / \""
                  << at.file->Id() << "\" / " << at.screen->Caption() << " (" << a.form << ")";
            if (a.pages) where << " / page " << page + 1;
            where << " / " << a.name << " / " << WayName(way);
            if (!a.press(at, path)) {
                ++notPut_;
                continue;
            }
            ++presses_;
            const Stored baseline = Leave(*base.file, way);
            const Stored after = Leave(*at.file, way);
            if (!baseline.stored || !after.stored) {
                ++notStored_;
                continue;
            }
            // Nothing named that the baseline did not name, least of all a value put in or replaced.
            std::multiset<std::string> before;
            for (const std::string& line : NamingLines(baseline.questions)) before.insert(line);
            // A value put in that the store leaves out is named, as a typed one is; no other.
            std::vector<std::string> goes;
            for (const std::string& v : put.values)
                if (!BlockHoldsValue(after.block, v)) goes.push_back(v);
            std::vector<std::string> named;
            for (const std::string& line : NamingLines(after.questions)) {
                const auto at_ = before.find(line);
                if (at_ != before.end()) {
                    before.erase(at_);
                    continue;
                }
                const std::size_t as = line.find(", stored as ");
                if (as != std::string::npos && Names(line.substr(as), put.values))
                    Fail("named a value the action put in as the value stored", where.str(), "named \"" + line + "\"");
                else if (Names(line, goes))
                    named.push_back(line);
                else if (Names(line, put.values))
                    Fail("named a value the action put in, which is stored", where.str(), "named \"" + line + "\"");
                else if (Names(line, put.replaced))
                    Fail("named a value the action replaced", where.str(), "named \"" + line + "\"");
                else
                    Fail("named beyond the baseline", where.str(), "named \"" + line + "\"");
            }
            for (const std::string& v : goes)
                if (std::none_of(named.begin(), named.end(), [&](const std::string& line) { return Names(line, {v}); }))
                    Fail("value put in goes unnamed", where.str(), "the stored block does not hold " + v);
            // Only where the element stored with nothing pressed walks back itself.
            if (WalksBack(*base.file))
                WalkBack(*at.file, where.str());
            else
                ++baselineNotWalkedBack_;
        }
    }

    // Every action whose screen the element's walk reaches, on each hydrograph page for those
    // that press on each.
    void SweepElement(const std::string& bytes, int slot) {
        OpenFile probe(bytes);
        if (!probe.Prepare(GetParam(), slot)) return;
        const int kind = BaseKind(probe.session.network.Node(probe.slot).kind);
        const std::vector<std::string>& forms = kind == kStructure      ? kStructureScreens
                                                : kind == kSubwatershed ? kSubwatershedScreens
                                                                        : kReachScreens;
        std::map<std::string, int> reached;
        for (const PutAction& a : Actions()) {
            if (std::find(forms.begin(), forms.end(), a.form) == forms.end()) continue;
            if (!reached.count(a.form)) {
                int via = 0;
                reached[a.form] = BringForward(GetParam(), bytes, slot, a.form, forms, via) ? via : -1;
            }
            const int via = reached[a.form];
            if (via < 0) continue;
            for (int page = 0; page < (a.pages ? 3 : 1); ++page) Sweep(bytes, slot, a, via, page);
        }
    }

    void TearDown() override {
        RecordProperty("presses", presses_);
        RecordProperty("put nothing", notPut_);
        RecordProperty("not stored", notStored_);
        RecordProperty("walks stopped by a check", walksStopped_);
        RecordProperty("baseline not walked back", baselineNotWalkedBack_);
    }

    ScratchDir scratch_;
    int presses_ = 0;
    int notPut_ = 0;
    int notStored_ = 0;
    int walksStopped_ = 0;
    int baselineNotWalkedBack_ = 0;
    SweepFailures failures_;
};

TEST_P(PutByUserSweep, NoQuestionNamesWhatTheUsersOwnDialogOrButtonPutIn) {
    const std::string bytes = SweepBytes(GetParam());
    OpenFile probe(bytes);
    ASSERT_TRUE(probe.opened) << GetParam().name << " does not open";
    for (int slot : SweptSlots(GetParam(), probe, {kStructure, kSubwatershed, kReach})) SweepElement(bytes, slot);
    if (!failures_.Empty()) ADD_FAILURE() << failures_.Report(presses_);
}

INSTANTIATE_TEST_SUITE_P(Files, PutByUserSweep, testing::ValuesIn(SweepFiles()), CaseNames());

}  // namespace
}  // namespace korva::test
