// Every choice a user can make on a screen of a structure or subwatershed, made on the file opened
// afresh and stored with nothing typed, the store question answered Yes: a value the element's
// block held that the stored block leaves out goes only once a question of that store names it,
// or where the value stood in the user's sight at the choice (the table of values in sight). The
// sweep reads only what the user meets: the questions shown and the records stored.
//
// KORVA_SWEEP_LIST=<path> appends one line per value left out (named, in sight or not) to the
// file, tab-separated: file, element, screen, choice, what became of it, keyword, columns,
// value, and the record the block held.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <tuple>
#include <utility>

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

struct InSight {
    const char* form;     // the screen of the choice
    const char* control;  // the option, check box or list chosen
    const char* keyword;  // of the record; a table's rows by their table's keyword
    int from;
    int to;
    const char* reason;
};

// The values a choice leaves out before the user's eyes, on the screen where it is made: the
// store names none of them. Every other value left out is named.
const std::vector<InSight> kInSight = {
    {"STRfrmAScrest", "chkBarrier", "ASCOORD", 41, 50, "the barrier station box beside the check box is emptied"},
    {"STRfrmAScrest", "chkBarrier", "ASCOORD", 71, 80, "the barrier's letter goes with its station"},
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
};

bool IsInSight(const std::string& form, const std::string& control, const std::string& keyword, int from, int to) {
    return std::any_of(kInSight.begin(), kInSight.end(), [&](const InSight& s) {
        return form == s.form && control == s.control && keyword == s.keyword && from == s.from && to == s.to;
    });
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

// A choice on a screen: an option not selected, a check box, or another item of a list.
struct Choice {
    std::string control;
    int item = -1;  // the list's item, -1 for an option or a check box
    std::string caption;
};

std::string Describe(const Choice& c) {
    return c.control + " \"" + c.caption + "\"";
}

// One file opened as the file commands open it, in a session of its own.
struct OpenFile {
    explicit OpenFile(const std::string& bytes) : session(fakes.Get()) {
        fakes.messages.unscripted = MessageAnswer::Yes;
        opened = ReadControlFileText(session, bytes) &&
                 GenerateTopoGraph(session, session.project.ControlFileText, false);
    }
    // Opens the element on its screens, as the schematic's Edit Element does.
    void Edit(int slot) {
        session.network.Select(slot);
        session.elements.CurrentElementType = BaseKind(session.network.Node(slot).kind);
        LoadElementRecords(session, slot, session.elements.CurrentElementType);
    }
    // Shows the screen as the screen host does; nullptr when it cannot be shown (it unloads
    // itself on activation).
    ScreenModel* Show(const std::string& form) {
        ScreenModel* screen = session.screens.Get(form);
        if (!screen) return nullptr;
        screen->Activate();
        return session.screens.IsLoaded(form) ? screen : nullptr;
    }
    FakeServices fakes;
    Session session;
    bool opened = false;
};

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
};

void PrintTo(const SweepFile& f, std::ostream* os) {
    *os << f.name;
}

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
            files.push_back({folder + "/" + p.filename().string(), p.string()});
    };
    add("network/roundtrip", "");
    add("runs", "walk_");
    add("structure", "walk_");
    files.push_back({"Example.KCF", ExamplePath()});
    return files;
}

class ChoiceSweep : public testing::TestWithParam<SweepFile> {
  protected:
    // Makes the choice on the file opened afresh and stores the element, and checks every value
    // its block held that the stored block leaves out.
    void Sweep(const std::string& bytes, int slot, const std::string& form, const Choice& choice) {
        const std::string& file = GetParam().name;
        OpenFile f(bytes);
        Session& session = f.session;
        const auto s = static_cast<std::size_t>(slot);
        const std::string id = session.elements.ElementID[s];
        const std::string held = session.elements.ElementText[s];
        f.Edit(slot);
        ScreenModel* screen = f.Show(form);
        ASSERT_NE(screen, nullptr) << form;
        const std::string where = file + " / \"" + id + "\" / " + form + " \"" +
                                  std::string(screen->Caption()) + "\" / " + Describe(choice);
        try {
            Reach(*screen, choice.control);
            if (choice.item < 0)
                screen->Click(choice.control);
            else
                screen->UserSelectItem(choice.control, choice.item);
            f.fakes.messages.shown.clear();
            UpdateElementRecords(session, slot, session.elements.CurrentElementType);
        } catch (const std::exception& e) {
            ADD_FAILURE() << where << ": " << e.what();
            return;
        }
        std::vector<const ShownMessage*> questions;
        std::vector<std::string> texts;
        for (const ShownMessage& m : f.fakes.messages.shown) {
            if (m.buttons == MessageButtons::Ok) continue;
            questions.push_back(&m);
            texts.push_back(TextApartFromRecords(m, held));
        }
        const std::string& stored = session.elements.ElementText[s];
        for (const auto& [r, counterpart] : PairRecords(held, stored)) {
            const std::string record = TrimRight(r.line);
            const bool recordNamed =
                std::any_of(questions.begin(), questions.end(), [&](const ShownMessage* m) {
                    return std::any_of(
                        m->records.begin(), m->records.end(),
                        [&](const std::string& named) { return TrimRight(named) == record; });
                });
            for (const auto& [from, to] :
                 OwnFields(r.row == 0 ? std::string_view(r.keyword) : std::string_view())) {
                const std::string_view value = FieldView(r.line, from, to);
                if (value.empty() || !FieldView(counterpart, from, to).empty()) continue;
                const bool named = recordNamed || std::any_of(texts.begin(), texts.end(),
                                                              [&](const std::string& text) {
                                                                  return Names(text, value);
                                                              });
                const bool inSight = IsInSight(form, choice.control, r.keyword, from, to);
                const std::string columns = std::to_string(from) + "-" + std::to_string(to);
                list_ << file << '\t' << id << '\t' << form << '\t' << Describe(choice) << '\t'
                      << (named     ? "named"
                          : inSight ? "in sight"
                                    : "unnamed")
                      << '\t' << r.keyword << '\t' << columns << '\t' << value << '\t' << record
                      << '\n';
                if (named || inSight) continue;
                ADD_FAILURE() << where << ": " << r.keyword
                              << (r.row ? " row " + std::to_string(r.row) : "") << " " << columns
                              << " \"" << value
                              << "\" left out without a word\n  held:   " << record
                              << "\n  stored: "
                              << (counterpart.data() ? TrimRight(counterpart) : "(gone)");
            }
        }
    }

    void TearDown() override {
        const char* path = std::getenv("KORVA_SWEEP_LIST");
        if (!path || !*path || list_.str().empty()) return;
        std::ofstream out(path, std::ios::app | std::ios::binary);
        out << list_.str();
    }

    std::ostringstream list_;
};

// Every choice on every screen of every structure and subwatershed of the file, under the run
// type of its own header.
TEST_P(ChoiceSweep, LeavesOutNoHeldValueWithoutAWord) {
    const std::optional<std::string> bytes = ReadFileBytes(GetParam().path);
    ASSERT_TRUE(bytes.has_value()) << GetParam().path;
    OpenFile probe(*bytes);
    ASSERT_TRUE(probe.opened) << GetParam().name << " does not open";
    int choices = 0;
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!probe.session.network.IsLive(slot)) continue;
        const int kind = BaseKind(probe.session.network.Node(slot).kind);
        if (kind != kStructure && kind != kSubwatershed) continue;
        for (const std::string& form :
             kind == kStructure ? kStructureScreens : kSubwatershedScreens) {
            // The choices as the screen shows them, found on a copy of the file of their own.
            OpenFile look(*bytes);
            look.Edit(slot);
            ScreenModel* screen = look.Show(form);
            if (!screen) continue;
            for (const Choice& choice : ChoicesOn(*screen)) {
                Sweep(*bytes, slot, form, choice);
                ++choices;
            }
        }
    }
    EXPECT_GT(choices, 0) << "no choice was made";
    RecordProperty("choices", choices);
}

INSTANTIATE_TEST_SUITE_P(Files, ChoiceSweep, testing::ValuesIn(SweepFiles()), CaseNames());

}  // namespace
}  // namespace korva::test
