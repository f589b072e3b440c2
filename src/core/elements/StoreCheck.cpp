#include "elements/StoreCheck.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "elements/ElementKinds.h"
#include "elements/ElementRecordKeys.h"
#include "elements/structure/AuxMaterialRecords.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "screens/watershed/HydrographTableScreen.h"
#include "text/NumberText.h"
#include "text/RecordPairs.h"
#include "text/RecordText.h"

namespace korva {

namespace {

bool IsElementScreen(const ScreenModel& screen) { return screen.HomeTarget().kind == NavTarget::Kind::Store; }

// A cell of a table's data, not one of its headings.
bool IsDataCell(const GridModel& grid, int row, int col) { return row >= grid.FixedRows() && col >= grid.FixedCols(); }

// The data rows of a table that hold a value, in their order. A row of blanks holds none, and the
// writers pass it over (a row inserted and left empty): what the user left in a table is matched
// with the table of the element opened again row by row without them.
std::vector<int> RowsHoldingValues(const GridModel& grid) {
    std::vector<int> rows;
    grid.ForEachFilled([&](int row, int col, const std::string& text) {
        if (IsDataCell(grid, row, col) && !TrimView(text).empty() && (rows.empty() || rows.back() != row))
            rows.push_back(row);
    });
    return rows;
}

const std::string& NoText() {
    static const std::string none;
    return none;
}

// What a control holds as a value: a text box's text, a list's item.
const std::string& ValueOf(const Control& c) { return c.kind == ControlKind::ComboBox ? c.SelectedItem() : c.text; }

// Whether two texts give the same value: the same text but for blanks at either end, or the
// same number written otherwise ("3.2" and "3.20").
bool SameValue(std::string_view a, std::string_view b) {
    a = TrimView(a);
    b = TrimView(b);
    if (a == b) return true;
    double x = 0;
    double y = 0;
    // A sign tells apart what the number is ("-0", a detachment rate, beside "0", a percent clay).
    return !a.empty() && !b.empty() && TryParseDouble(a, x) && TryParseDouble(b, y) && x == y &&
           std::signbit(x) == std::signbit(y);
}

// The lists that screens show one item of at a time stand as controls of their own: a material
// by its number and the caption of each of its values, a hydrograph by its slot's name. The
// store compares them by list (ShowsOneOfMany).
constexpr const char* kMaterialList = "(materials)";
constexpr const char* kHydrographList = "(hydrographs)";
bool IsListItem(const ScreenBox& box) { return box.form == kMaterialList || box.form == kHydrographList; }

// A block read as opening the element reads it, in a session of its own made to stand as the
// element's own does (the run type, the job values, the loaded flags, the network and the global
// data screen), so that nothing of the open file changes. The empty block gives what the screens
// show of themselves.
class Reading {
  public:
    Reading(const Session& live, int slot, int kind, std::string_view block, const std::string& letter)
        : session_(std::make_unique<Session>(Services{}, live.installDir)) {
        Session& s = *session_;
        s.job = live.job;
        s.job.RunTypeLetter = letter;
        s.flags = live.flags;
        s.network = live.network;
        s.network.CurrIndex = slot;
        s.elements.ElementID = live.elements.ElementID;
        s.elements.CurrentElementType = kind;
        if (const ScreenModel* global = live.screens.Find(GlobalDataScreen::kFormName))
            if (ScreenModel* own = s.screens.Get(GlobalDataScreen::kFormName)) own->TakeValuesOf(*global);
        if (slot < 1 || slot > kMaxElements) return;
        std::string& text = s.elements.ElementText[static_cast<std::size_t>(slot)];
        text.assign(block);
        if (const ElementReader reader = HandlersOf(kind).reader) reader(s, text);
        read_ = s.screens.LoadedNames();
    }

    // The screen when the reading loaded it; with `load`, a screen the reading did not load is
    // loaded as it stands of itself.
    const ScreenModel* Screen(const std::string& form, bool load = false) const {
        if (ScreenModel* screen = session_->screens.Find(form)) return screen;
        return load ? session_->screens.Get(form) : nullptr;
    }

    // What the reading leaves in a box, a list, a cell or an item of a list of the element ("" where
    // its screen is not loaded).
    const std::string& Text(const ScreenBox& box, bool load = false) const {
        if (IsListItem(box)) {
            for (const auto& [item, text] : ListItems())
                if (item == box) return text;
            return NoText();
        }
        const ScreenModel* screen = Screen(box.form, load);
        if (!screen) return NoText();
        if (box.IsCell()) {
            const GridModel* grid = screen->FindGrid(box.name);
            return grid && box.row < grid->Rows() && box.col < grid->Cols() ? grid->Text(box.row, box.col) : NoText();
        }
        const Control* control = screen->Find(box.name);
        return control ? ValueOf(*control) : NoText();
    }

    // What the reading leaves in a cell of a table whose row is counted among the rows that hold a
    // value (RowsHoldingValues): the row of `box` is the table's first data row for the first of
    // them, and so on.
    const std::string& CellAmongRowsHoldingValues(const ScreenBox& box, bool load = false) const {
        const ScreenModel* screen = Screen(box.form, load);
        const GridModel* grid = screen ? screen->FindGrid(box.name) : nullptr;
        if (!grid) return NoText();
        auto [at, fresh] = rowsHoldingValues_.try_emplace(ScreenBox{box.form, box.name});
        if (fresh) at->second = RowsHoldingValues(*grid);
        const std::vector<int>& rows = at->second;
        const int k = box.row - grid->FixedRows();
        if (k < 0 || k >= static_cast<int>(rows.size()) || box.col >= grid->Cols()) return NoText();
        return grid->Text(rows[static_cast<std::size_t>(k)], box.col);
    }

    // Every box, list, cell and item of a list of the element's screens that holds a value after
    // the reading, but for the values of the whole job.
    const std::vector<std::pair<ScreenBox, std::string>>& Values() const {
        if (values_) return *values_;
        values_.emplace();
        for (const std::string& form : read_) {
            const ScreenModel* screen = session_->screens.Find(form);
            if (!screen || !IsElementScreen(*screen) || screen->ShowsOneOfMany()) continue;
            for (const Control& c : screen->Controls()) {
                if (c.kind != ControlKind::TextBox && c.kind != ControlKind::ComboBox) continue;
                const std::string& text = ValueOf(c);
                if (!text.empty() && !screen->ShowsJobValue(c.name)) values_->push_back({{form, c.name}, text});
            }
            for (const auto& [name, grid] : screen->Grids())
                grid.ForEachFilled([&, &name = name, &grid = grid](int row, int col, const std::string& text) {
                    if (IsDataCell(grid, row, col)) values_->push_back({{form, name, row, col}, text});
                });
        }
        for (const auto& item : ListItems()) values_->push_back(item);
        return *values_;
    }

    // An option, check box or list of the element's screens as the reading leaves it.
    struct Selection {
        std::string form;
        const Control* control = nullptr;
    };
    std::vector<Selection> Selections() const {
        std::vector<Selection> out;
        for (const std::string& form : read_) {
            const ScreenModel* screen = session_->screens.Find(form);
            if (!screen || !IsElementScreen(*screen)) continue;
            for (const Control& c : screen->Controls())
                if ((c.kind == ControlKind::Option && !c.name.starts_with("tab")) || c.kind == ControlKind::CheckBox ||
                    (c.kind == ControlKind::ComboBox && !screen->ShowsJobValue(c.name)))
                    out.push_back({form, &c});
        }
        return out;
    }
    // Whether the control stands as `c` does (the option or check box as set, the list's item).
    bool Stands(const std::string& form, const Control& c) const {
        const ScreenModel* screen = Screen(form);
        const Control* own = screen ? screen->Find(c.name) : nullptr;
        return own && own->value == c.value && own->listIndex == c.listIndex;
    }
    // What stands in the reading where the control `c` of the held block stood: the option
    // chosen in its group, the check box as it is, the list's item; "" where nothing does (a
    // screen the reading did not load, an option group with none chosen).
    std::string InGroup(const std::string& form, const Control& c) const {
        const ScreenModel* screen = Screen(form);
        if (!screen) return {};
        if (c.kind != ControlKind::Option) {
            const Control* own = screen->Find(c.name);
            return own ? ChoiceLabel(*own) : std::string();
        }
        for (const Control& other : screen->Controls())
            if (other.kind == ControlKind::Option && other.value && !c.group.empty() && other.group == c.group &&
                other.container == c.container)
                return ChoiceLabel(other);
        return {};
    }
    // How the store question names a choice the block held: its label after the title of the
    // frame it stands in, else the screen's.
    std::string HeldChoice(const std::string& form, const Control& c) const {
        const std::string label = ChoiceLabel(c);
        const ScreenModel* screen = Screen(form);
        const Control* frame = screen && !c.container.empty() ? screen->Find(c.container) : nullptr;
        if (frame && frame->kind == ControlKind::Frame && !TrimView(frame->caption).empty())
            return TrimRight(frame->caption) + ": " + label;
        return ScreenCaption(form) + ": " + label;
    }

    // How the screen names a box, a list or a cell.
    std::string Caption(const ScreenBox& box) const {
        const ScreenModel* screen = Screen(box.form);
        if (!screen) return box.name;
        return box.IsCell() ? screen->CellCaption(box.name, box.row, box.col) : screen->BoxCaption(box.name);
    }
    std::string ScreenCaption(const std::string& form) const {
        const ScreenModel* screen = Screen(form);
        return screen ? std::string(screen->Caption()) : std::string();
    }
    // Shows the screen as the user would see it (laid out as its activation lays it out), once.
    void Show(const std::string& form) {
        if (!shown_.insert(form).second) return;
        if (ScreenModel* screen = session_->screens.Find(form)) screen->Activate();
    }

    // Makes the choice the user made on the reading's screens, as the user made it (the screen
    // shown first); false where the reading's screens do not offer it.
    bool Make(const ChoiceMade& choice) {
        ScreenModel* screen = session_->screens.Get(choice.form);
        if (!screen) return false;
        Show(choice.form);
        const Control* c = screen->Find(choice.control);
        if (!c) return false;
        if (c->kind == ControlKind::ComboBox) {
            if (c->listIndex != choice.listIndex) screen->UserSelectItem(choice.control, choice.listIndex);
        } else if (c->value != choice.value) {
            screen->Click(choice.control);
        }
        c = screen->Find(choice.control);
        return c && c->value == choice.value && c->listIndex == choice.listIndex;
    }

    // Shows in turn, as the user was shown them, the screens of `forms` that the reading loaded.
    void ShowAsShown(const std::vector<std::string>& forms) {
        for (const std::string& form : forms) Show(form);
    }

    // Stores the element as its writer does, with nothing changed on its screens; the block.
    std::string WriteBack(int slot, int kind) {
        if (slot < 1 || slot > kMaxElements) return {};
        if (const ElementWriter writer = HandlersOf(kind).writer) writer(*session_, slot);
        return session_->elements.ElementText[static_cast<std::size_t>(slot)];
    }
    const Session& Of() const { return *session_; }
    // The screens the reading loaded.
    const std::vector<std::string>& Forms() const { return read_; }
    // Why the store leaves out what each box of the reading's screens holds, where a screen tells.
    std::map<ScreenBox, std::string> Reasons() const {
        std::map<ScreenBox, std::string> out;
        for (const std::string& form : session_->screens.LoadedNames()) {
            const ScreenModel* screen = session_->screens.Find(form);
            if (!screen || !IsElementScreen(*screen)) continue;
            std::map<std::string, std::string> told;
            screen->ExplainLeftOut(told);
            for (auto& [box, reason] : told) out[{form, box}] = std::move(reason);
        }
        return out;
    }

  private:
    // The materials and the hydrographs the reading holds, each value an item.
    const std::vector<std::pair<ScreenBox, std::string>>& ListItems() const {
        if (items_) return *items_;
        items_.emplace();
        const Session& s = *session_;
        if (s.materials.MaterialCount > 0) {
            const auto* screen = static_cast<const AuxMaterialScreen*>(Screen(AuxMaterialScreen::kFormName, true));
            for (int k = 1; screen && k <= s.materials.MaterialCount && k <= MaterialStore::kMaxMaterials; ++k)
                for (const auto& [caption, text] : screen->ValuesOf(s.materials.Material(k)))
                    items_->push_back({{kMaterialList, caption, k}, text});
        }
        const HydrographSlots& slots = s.hydrographs;
        for (std::size_t k = 1; k < slots.HydrographSlotText.size(); ++k)
            if (!slots.HydrographSlotText[k].empty())
                items_->push_back({{kHydrographList, slots.HydrographSlotName[k], static_cast<int>(k)},
                                   slots.HydrographSlotText[k]});
        return *items_;
    }

    std::unique_ptr<Session> session_;
    // The screens the reading loaded (others are loaded only to be asked how they stand of
    // themselves).
    std::vector<std::string> read_;
    std::set<std::string> shown_;
    mutable std::optional<std::vector<std::pair<ScreenBox, std::string>>> values_;
    mutable std::optional<std::vector<std::pair<ScreenBox, std::string>>> items_;
    mutable std::map<ScreenBox, std::vector<int>> rowsHoldingValues_;
};

// The fields of a record that belong to the element, each from its first column to its last (0:
// to the end of the line): ten columns each from column 11 as a rule, the last to the end of the
// line. Some records hold narrower fields, or a title over several. What belongs to the whole job
// (WSDATA's climate zone, design class and position; the GO records' option letters and design
// storm) is none of the element's, nor what the writer derives from its choices and the run type:
// POOLDATA's spillway code, ASDATA's analysis code, the hood's pipe letter, the inlet surface's
// letter and the caption of its ground, the existing-surface and barrier flags of the material
// coordinates, the GRAPHICS options (never read back).
struct FieldSpan {
    int from = 0;
    int to = 0;
};

std::vector<FieldSpan> OwnFields(std::string_view keyword) {
    if (keyword == "GO,DESIGN") return {{61, 0}};
    if (keyword == "GO,HYD") return {{41, 50}, {61, 0}};
    if (keyword == "GO,STORM") return {{31, 40}, {41, 50}, {61, 0}};
    // A reach's ID, lengths, coefficients and base flow; its method and output codes are its
    // list's and check box's, and the table number is the element's place in the network.
    if (keyword == "GO,REACH") return {{17, 20}, {31, 40}, {41, 50}, {51, 60}, {61, 70}};
    if (keyword.starts_with("GO,") || keyword == "GRAPHICS" || keyword == "XSECTN") return {};
    if (keyword == "WSDATA") return {{14, 15}, {17, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 60}, {61, 0}};
    if (keyword == "ASDATA") return {{11, 12}, {13, 13}, {14, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 60}, {61, 70}};
    if (keyword == "POOLDATA") return {{11, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 60}, {61, 70}, {73, 0}};
    if (keyword == "PSHOOD" || keyword == "ASINSURF")
        return {{11, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 60}, {61, 70}};
    if (keyword == "RAINTABLE") return {{11, 20}, {21, 30}, {31, 70}, {71, 0}};
    if (keyword == "STRUCTURE") return {{11, 20}, {21, 0}};
    if (keyword == "HYD" || keyword == "CLPROFILE") return {{11, 20}, {21, 30}, {31, 0}};
    if (keyword == "ASCOORD") return {{11, 20}, {21, 30}, {32, 40}, {41, 50}, {51, 60}, {61, 70}};
    return {{11, 20}, {21, 30}, {31, 40}, {41, 50}, {51, 60}, {61, 70}, {71, 0}};
}

// Where a record stands in a block: its keyword and how many of the keyword came before it; a row
// of a table by the keyword of the record that heads its table and its number in the table, from 1.
struct Place {
    std::string keyword;
    int occurrence = 0;
    int row = 0;
    auto operator<=>(const Place&) const = default;
};

// A field of the element's own in a record of the held block, and what the stored block holds in
// its place.
struct FieldChanged {
    Place place;  // where its record stands: a table's row by its table's keyword and its number
    std::string_view line;
    int from = 0;
    int to = 0;  // the field's last column as the held line has it
    bool open = false;  // the field runs to the end of the line
    std::string text;
    std::string now;  // what the stored block holds in its place
    std::size_t at = 0;  // where the field starts in the held block
};

// The records of a block by where they stand, in the block's order.
std::vector<std::pair<Place, std::string_view>> RecordsByPlace(std::string_view block) {
    std::vector<std::pair<Place, std::string_view>> places;
    std::map<std::string, int, std::less<>> seen;
    Place head;
    LineCursor lines(block);
    while (!lines.AtEnd()) {
        const std::string_view line = lines.Pop();
        const std::string_view keyword = KeywordView(line);
        if (keyword.empty() && TrimView(line).empty()) continue;
        if (IsCommentKeyword(keyword)) continue;
        if (keyword.empty()) {
            if (head.keyword.empty()) continue;
            ++head.row;
            places.emplace_back(head, line);
            continue;
        }
        head = {std::string(keyword), seen[std::string(keyword)]++, 0};
        places.emplace_back(head, line);
    }
    return places;
}

// The element's own fields of a block's records that hold a value, of them those `keep` takes
// (it may fill in what it looks at): a block of many records has many more fields than those
// asked for.
template <class Keep>
std::vector<FieldChanged> OwnValues(std::string_view block, Keep keep) {
    std::vector<FieldChanged> out;
    for (const auto& [place, line] : RecordsByPlace(block)) {
        const int length = static_cast<int>(line.size());
        for (const FieldSpan& span : OwnFields(place.row > 0 ? std::string_view{} : std::string_view(place.keyword))) {
            const int to = span.to == 0 ? std::max(length, span.from) : span.to;
            const std::string_view text = FieldView(line, span.from, to);
            if (text.empty()) continue;
            FieldChanged field{place, line, span.from, to, span.to == 0, std::string(text), {},
                               static_cast<std::size_t>(line.data() - block.data()) + static_cast<std::size_t>(span.from - 1)};
            if (keep(field)) out.push_back(std::move(field));
        }
    }
    return out;
}

// The text of a field in a record of another block (the record held in the block's place).
std::string_view TextOf(std::string_view line, const FieldChanged& field) {
    const int to = field.open ? std::max(field.from, static_cast<int>(line.size())) : field.to;
    return FieldView(line, field.from, to);
}

// The record of another block that stands in the place of each record of the held block
// (RecordPairs), by where the held record starts; none where no record does. A row of a table that
// packs its points is paired point by point: each field of a point with its text at the point in
// its place.
class InPlace {
  public:
    InPlace(std::string_view held, std::string_view other, const RecordKeys* keys) {
        for (const RecordPair& pair : RecordPairs(held, other, keys)) {
            if (!pair.after.data()) continue;
            if (!pair.packed) {
                records_.emplace(pair.before.data(), pair.after);
                continue;
            }
            for (const auto& [from, text] : pair.fields) points_.emplace(std::make_pair(pair.before.data(), from), text);
        }
    }
    // The field's text in the record in its record's place ("" where none is).
    std::string_view Field(const FieldChanged& field) const {
        const auto point = points_.find({field.line.data(), field.from});
        if (point != points_.end()) return point->second;
        const auto there = records_.find(field.line.data());
        return there == records_.end() ? std::string_view() : TextOf(there->second, field);
    }
    bool Kept(const FieldChanged& field) const {
        return records_.count(field.line.data()) > 0 || points_.count({field.line.data(), field.from}) > 0;
    }
    // The record in the place of the field's record, "" where none is (a packed row: the row of
    // the point in the field's place).
    std::string_view Record(const FieldChanged& field) const {
        const auto there = records_.find(field.line.data());
        if (there != records_.end()) return there->second;
        const auto point = points_.find({field.line.data(), field.from});
        return point != points_.end() ? point->second : std::string_view();
    }

  private:
    std::map<const char*, std::string_view> records_;
    std::map<std::pair<const char*, int>, std::string_view> points_;
};

// The fields of the held block (OwnValues) whose text the record the stored block holds in its
// place does not give (emptied, or another value in its place). A record with no record in its
// place is named whole by the records question. A material's number that names the same
// material after the materials were renumbered gives what it gave.
std::vector<FieldChanged> FieldsChanged(std::string_view held, const InPlace& stored,
                                        const MaterialRecordKeys& materials) {
    return OwnValues(held, [&stored, &materials](FieldChanged& field) {
        if (!stored.Kept(field)) return false;
        field.now = stored.Field(field);
        return !SameValue(field.text, field.now) &&
               !materials.NamesTheSameMaterial(field.place.keyword, field.place.row > 0, field.from, field.text,
                                               field.now);
    });
}

// Writes `text` over the field's columns of the block, in its width.
void PutInField(std::string& block, const FieldChanged& field, std::string_view text) {
    const std::size_t end = std::min(block.size(), field.at + static_cast<std::size_t>(field.to - field.from + 1));
    for (std::size_t i = field.at, k = 0; i < end && block[i] != '\r' && block[i] != '\n'; ++i, ++k)
        block[i] = k < text.size() ? text[k] : ' ';
}

// The block with the columns of each field blank.
std::string WithFieldsBlank(std::string_view block, const std::vector<FieldChanged>& fields) {
    std::string out(block);
    for (const FieldChanged& field : fields) PutInField(out, field, {});
    return out;
}

// The block with the field holding what the stored block holds in its place.
std::string WithFieldAsStored(std::string_view block, const FieldChanged& field) {
    std::string out(block);
    PutInField(out, field, field.now);
    return out;
}

// The block with every field of its own (OwnValues) that holds `text` (or its number) blank, but
// for `kept`.
std::string WithValueBlank(std::string_view block, const std::string& text, const FieldChanged* kept) {
    return WithFieldsBlank(block, OwnValues(block, [&](const FieldChanged& field) {
                               return SameValue(field.text, text) && !(kept && field.at == kept->at);
                           }));
}

// The record alone as a block: a table's row with its table's head record and end.
std::string RecordAlone(std::string_view held, const FieldChanged& field) {
    std::string block;
    if (KeywordView(field.line).empty()) {
        std::string_view head;
        LineCursor lines(held);
        while (!lines.AtEnd()) {
            const std::string_view line = lines.Pop();
            if (line.data() == field.line.data()) break;
            if (!KeywordView(line).empty() && !IsCommentKeyword(KeywordView(line))) head = line;
        }
        block.append(head).append(LineEnd);
        block.append(field.line).append(LineEnd);
        block.append("ENDTABLE").append(LineEnd);
        return block;
    }
    return block.append(field.line).append(LineEnd);
}

// Where the element's records move a value on purpose, from one field into another record: the
// one-day and ten-day values of the rainfall screen go into QDIRECT as runoff, and into PDIRECT as
// rainfall. A value found in its other place is stored.
struct Move {
    const char* from;
    const char* to;
    int columns;
};
constexpr Move kMoves[] = {{"PDIRECT", "QDIRECT", 21}, {"PDIRECT", "QDIRECT", 31},
                           {"QDIRECT", "PDIRECT", 21}, {"QDIRECT", "PDIRECT", 31}};

bool MovedOnPurpose(const FieldChanged& field, std::string_view stored) {
    for (const Move& move : kMoves) {
        if (field.place.keyword != move.from || field.from != move.columns) continue;
        LineCursor lines(stored);
        while (!lines.AtEnd()) {
            const std::string_view line = lines.Pop();
            if (KeywordView(line) == move.to && SameValue(FieldView(line, move.columns, move.columns + 9), field.text))
                return true;
        }
    }
    return false;
}

// What SameValue compares two texts by: a number's value, its sign too, else the text without the
// blanks around it.
std::string ValueKey(std::string_view text) {
    text = TrimView(text);
    double x = 0;
    if (!text.empty() && TryParseDouble(text, x)) {
        std::string key(1 + sizeof x, 'n');
        std::memcpy(key.data() + 1, &x, sizeof x);
        return key;
    }
    std::string key(1, 't');
    return key.append(text);
}

// How many words of the block give each value (the same text, or the same number written
// otherwise), counted up to two: a value one word alone gives stands once.
std::unordered_map<std::string, int> WordsByValue(std::string_view block) {
    std::unordered_map<std::string, int> counts;
    std::size_t at = 0;
    while (at < block.size()) {
        const std::size_t start = block.find_first_not_of(" \r\n", at);
        if (start == std::string_view::npos) break;
        std::size_t end = block.find_first_of(" \r\n", start);
        if (end == std::string_view::npos) end = block.size();
        int& n = counts[ValueKey(block.substr(start, end - start))];
        n = std::min(n + 1, 2);
        at = end;
    }
    return counts;
}

// Whether `text` stands in one of the records from column 11 on, as words of its own (a title
// of several words in its forty columns).
bool InRecords(const std::vector<std::string>& records, const std::string& text) {
    for (const std::string& record : records) {
        const std::string_view fields = std::string_view(record).substr(std::min<std::size_t>(10, record.size()));
        for (std::size_t at = fields.find(text); at != std::string_view::npos; at = fields.find(text, at + 1)) {
            const std::size_t end = at + text.size();
            if ((at == 0 || fields[at - 1] == ' ') && (end == fields.size() || fields[end] == ' ')) return true;
        }
    }
    return false;
}


// The run type letters a value hidden by the element's own run type may be shown under.
constexpr const char* kLetters[] = {"A", "B", "C", "H", "L", "F", "G", "I", "J", "D", "E"};

// The codes of a record that lay out the screen its values are read into: a reach's routing
// method (column 16 of GO,REACH) shows the boxes of its own method only.
struct LayoutCode {
    const char* keyword;
    int column;
    const char* codes;
};
constexpr LayoutCode kLayoutCodes[] = {{"GO,REACH", 16, "MAC"}};

// The record alone (RecordAlone) with each other code of its layout, where it has one.
std::vector<std::string> OtherLayouts(const std::string& alone, const FieldChanged& field) {
    std::vector<std::string> out;
    if (field.place.row > 0) return out;
    for (const LayoutCode& layout : kLayoutCodes) {
        const auto at = static_cast<std::size_t>(layout.column - 1);
        if (field.place.keyword != layout.keyword || at >= field.line.size()) continue;
        for (const char* code = layout.codes; *code; ++code) {
            if (*code == alone[at]) continue;
            out.push_back(alone);
            out.back()[at] = *code;
        }
    }
    return out;
}

// The option of the screen whose boxes share a field of the records with another option's
// (OptionsSharingAField) and count `box` among them; "" where none does.
std::string SharingOptionOf(const ScreenModel& screen, std::string_view box) {
    for (const FieldSharingOption& o : screen.OptionsSharingAField())
        if (std::find(o.boxes.begin(), o.boxes.end(), box) != o.boxes.end()) return o.option;
    return {};
}

// The option that stands chosen on the screen in the group of `option`, among those sharing its
// field; none where none does.
const FieldSharingOption* ChosenBeside(const ScreenModel& screen, std::string_view option,
                                       const std::vector<FieldSharingOption>& options) {
    const Control* own = screen.Find(option);
    if (!own || own->group.empty()) return nullptr;
    for (const FieldSharingOption& o : options) {
        const Control* c = screen.Find(o.option);
        if (c && c->value && c->group == own->group && c->container == own->container) return &o;
    }
    return nullptr;
}

}  // namespace

void NoteScreenGoing(Session& session, const ScreenModel& screen) {
    ElementVisit& visit = session.elements.visit;
    if (session.elements.OpenSlot == 0 || visit.closed || !IsElementScreen(screen)) return;
    // Screens no one saw or touched stand as the reading left them: the store check reads them
    // again from the held block if it needs them.
    if (visit.Untouched()) return;
    const std::string_view form = screen.FormName();
    // A screen of one item of a list keeps its items elsewhere: they are looked for there.
    if (screen.ShowsOneOfMany()) {
        std::erase_if(visit.typed, [&](const auto& entry) { return entry.first.form == form; });
        std::erase_if(visit.editedTables, [&](const auto& entry) { return entry.first.first == form; });
    }
    // Named as it stood when the user last saw it.
    auto seenAs = [&](const ScreenBox& box, std::string caption) {
        const auto seen = visit.seen.find(box);
        if (seen == visit.seen.end()) return SeenAs{std::string(screen.Caption()), std::move(caption)};
        return SeenAs{seen->second.screen, seen->second.caption.empty() ? std::move(caption) : seen->second.caption};
    };
    for (const auto& [box, action] : visit.typed) {
        if (box.form != form || screen.ShowsJobValue(box.name)) continue;
        const Control* c = screen.Find(box.name);
        if (!c) continue;
        SeenAs as = seenAs(box, screen.BoxCaption(box.name));
        visit.typedValues[box] = {ValueOf(*c), std::move(as.caption), std::move(as.screen), action};
    }
    for (const auto& edited : visit.editedTables) {
        const std::pair<std::string, std::string>& table = edited.first;
        const int action = edited.second;
        if (table.first != form) continue;
        const GridModel* grid = screen.FindGrid(table.second);
        if (!grid) continue;
        // What the table held when its screen went before stands no more.
        std::erase_if(visit.typedValues, [&](const auto& entry) {
            return entry.first.IsCell() && entry.first.form == form && entry.first.name == table.second;
        });
        const std::string tableScreen = seenAs({std::string(form), table.second}, {}).screen;
        // Each cell by its row among the rows that hold a value, named as the user saw it.
        const std::vector<int> rows = RowsHoldingValues(*grid);
        grid->ForEachFilled([&](int row, int col, const std::string& text) {
            const auto at = std::lower_bound(rows.begin(), rows.end(), row);
            if (!IsDataCell(*grid, row, col) || at == rows.end() || *at != row) return;
            const int among = grid->FixedRows() + static_cast<int>(at - rows.begin());
            visit.typedValues[{std::string(form), table.second, among, col}] = {
                text, screen.CellCaption(table.second, row, col), tableScreen, action};
        });
    }
    std::erase_if(visit.chosenAsGoing, [&](const ScreenBox& box) { return box.form == form; });
    for (const Control& c : screen.Controls())
        if (c.kind == ControlKind::Option && c.value && !c.group.empty() && !c.name.starts_with("tab") &&
            screen.Shown(c.name))
            visit.chosenAsGoing.insert({std::string(form), c.name});
    std::map<std::string, std::string> reasons;
    screen.ExplainLeftOut(reasons);
    for (auto& [box, reason] : reasons) visit.reasons[{std::string(form), box}] = std::move(reason);
    for (ChoiceMade& choice : visit.choices) {
        if (choice.form != form) continue;
        const Control* c = screen.Find(choice.control);
        choice.stands = c && c->value == choice.value && c->listIndex == choice.listIndex;
        choice.converted = screen.StoresConverted(choice.control);
    }
}

void NoteHydrographsHeld(Session& session) {
    if (auto* table = static_cast<HydrographTableScreen*>(session.screens.Find(HydrographTableScreen::kFormName)))
        table->StoreShownSlot();
    const HydrographSlots& slots = session.hydrographs;
    ElementVisit& visit = session.elements.visit;
    visit.hydrographs.clear();
    for (std::size_t k = 1; k < slots.HydrographSlotText.size(); ++k)
        if (slots.HydrographSlotNeeded[k] && !slots.HydrographSlotText[k].empty())
            visit.hydrographs.emplace_back(slots.HydrographSlotName[k], slots.HydrographSlotText[k]);
}

std::vector<ValueLeftOut> ValuesLeftOutByStore(Session& session, int slot, int kind, std::string_view held,
                                               std::string_view stored,
                                               const std::vector<std::string>& wholeRecords) {
    if (!HandlersOf(kind).reader) return {};
    const ElementVisit& visit = session.elements.visit;
    const std::string& letter = session.job.RunTypeLetter;
    const std::string& opened = session.elements.OpenRunTypeLetter;
    const std::string& heldLetter = session.elements.OpenSlot == slot && !opened.empty() ? opened : letter;
    // A structure's materials go by the number the material store knows each was read as; a
    // block stored again in a reading of its own holds them as they were read.
    const MaterialRecordKeys materials(kind == kStructure ? &session.materials : nullptr);
    const bool structure = kind == kStructure;
    const ElementRecordKeys userKeys(structure ? std::optional(materials) : std::nullopt, &visit);
    const ElementRecordKeys readKeys(structure ? std::optional(MaterialRecordKeys(nullptr)) : std::nullopt, nullptr);
    const RecordKeys* keys = &userKeys;
    const RecordKeys* keysAsRead = &readKeys;
    const Reading heldReading(session, slot, kind, held, heldLetter);
    const Reading storedReading(session, slot, kind, stored, letter);
    const Reading nothing(session, slot, kind, {}, letter);

    auto inSight = [&](const ScreenBox& box) {
        return visit.changedInSight.count(box) > 0 ||
               (box.IsCell() && visit.changedInSight.count(ScreenBox{box.form, box.name}) > 0);
    };
    auto typedOver = [&](const ScreenBox& box) {
        return visit.typed.count(ScreenBox{box.form, box.name}) > 0 ||
               (box.IsCell() && visit.editedTables.count({box.form, box.name}) > 0);
    };
    // The one choice that still stands made since `action` (the value's box was not in the
    // user's sight at it, or it would not be named), and before `until`.
    auto choiceMadeSince = [&](int action, int until = std::numeric_limits<int>::max()) -> const ChoiceMade* {
        const ChoiceMade* found = nullptr;
        for (const ChoiceMade& choice : visit.choices) {
            if (!choice.stands || choice.action <= action || choice.action > until) continue;
            if (found && found->phrase != choice.phrase) return nullptr;
            found = &choice;
        }
        return found;
    };
    auto choiceSince = [&](int action, int until = std::numeric_limits<int>::max()) {
        const ChoiceMade* found = choiceMadeSince(action, until);
        return found ? found->phrase : std::string();
    };
    // The block the element's store writes without any of the user's actions but showing the
    // screens the user was shown: the held block read and stored in a session of its own, its
    // screens shown in turn as the user was shown them. A value that goes so goes by the run type,
    // the block's own form or what a screen shows of itself (a crest the structure table gives
    // once it is shown), not by a choice the user made.
    std::optional<std::string> plainBlock;
    std::optional<InPlace> plainPlaces;
    auto plainStore = [&]() -> const std::string& {
        if (!plainBlock) {
            Reading plain(session, slot, kind, held, heldLetter);
            plain.ShowAsShown(visit.shownForms);
            plainBlock = plain.WriteBack(slot, kind);
            plainPlaces.emplace(held, *plainBlock, keysAsRead);
        }
        return *plainBlock;
    };
    // Whether the choice alone changes the field's record: the held block read in a session of its
    // own, the screens the user was shown shown in turn, the choice made and the element stored,
    // against the same store without the choice. A value whose record the choice leaves as it is
    // goes by another of the user's actions (a row of the structure table deleted, which the crest
    // follows), and the choice is no reason for it.
    auto takesOut = [&](const ChoiceMade& choice, const FieldChanged& field) {
        Reading alone(session, slot, kind, held, heldLetter);
        alone.ShowAsShown(visit.shownForms);
        if (!alone.Make(choice)) return true;
        const std::string block = alone.WriteBack(slot, kind);
        plainStore();
        return WithoutEndBlanks(InPlace(held, block, keysAsRead).Record(field)) !=
               WithoutEndBlanks(plainPlaces->Record(field));
    };
    // The one choice since the field's value stood, where it alone takes the value out.
    auto choiceTakingOut = [&](const FieldChanged& field, int action = 0,
                               int until = std::numeric_limits<int>::max()) {
        const ChoiceMade* found = choiceMadeSince(action, until);
        return found && takesOut(*found, field) ? found->phrase : std::string();
    };
    // Why a value goes: what its screen tells, else the one choice since it was typed. Screens
    // no one saw or touched stand as the held block's reading leaves them, and tell it so.
    std::optional<std::map<ScreenBox, std::string>> heldReasons;
    auto reasons = [&]() -> const std::map<ScreenBox, std::string>& {
        if (!visit.Untouched()) return visit.reasons;
        if (!heldReasons) heldReasons = heldReading.Reasons();
        return *heldReasons;
    };
    // `field`: the field of the held block whose value goes, where the choice is to be one that
    // alone takes it out.
    auto reasonFor = [&](const ScreenBox& box, int action, const FieldChanged* field = nullptr) {
        const auto& told = reasons();
        auto reason = told.find(ScreenBox{box.form, box.name});
        if (reason != told.end()) return reason->second;
        // A box its screen emptied or hid as it was shown went by a choice made before that.
        const auto shown = visit.changedOnShow.find(ScreenBox{box.form, box.name});
        const int until = shown != visit.changedOnShow.end() ? shown->second : std::numeric_limits<int>::max();
        return field ? choiceTakingOut(*field, action, until) : choiceSince(action, until);
    };
    // A value the user never saw is named as the held block lays its screen out.
    std::unique_ptr<Reading> laidOut;
    auto nameOf = [&](const ScreenBox& box, const std::string& text, ValueLeftOut& value) {
        const auto seen = visit.seen.find(box.IsCell() ? ScreenBox{box.form, box.name} : box);
        if (seen != visit.seen.end() && (box.IsCell() || !seen->second.caption.empty())) {
            value.screen = seen->second.screen;
            value.value = (box.IsCell() ? heldReading.Caption(box) : seen->second.caption) + " " + text;
            return;
        }
        if (!laidOut) laidOut = std::make_unique<Reading>(session, slot, kind, held, heldLetter);
        laidOut->Show(box.form);
        value.screen = laidOut->ScreenCaption(box.form);
        value.value = laidOut->Caption(box) + " " + text;
    };

    // Whether the element opened again shows in a box what the held block gave it, as a value of
    // its own (not what the screen shows of itself, an offer from another element among it).
    // A material's item of the held block is the item of the number the material has now (none
    // where it was deleted).
    auto storedItem = [&](ScreenBox box) {
        if (box.form != kMaterialList || kind != kStructure) return box;
        const MaterialStore& store = session.materials;
        const int held = box.row;
        box.row = 0;
        for (int k = 1; k <= store.MaterialCount && k <= MaterialStore::kMaxMaterials; ++k)
            if (store.NumberAsRead(k) == held) box.row = k;
        return box;
    };
    auto showsAgain = [&](const ScreenBox& box) {
        const std::string& was = heldReading.Text(box);
        return SameValue(storedReading.Text(storedItem(box)), was) && !SameValue(nothing.Text(box, true), was);
    };

    // Whether the user chose on the screen `form` on the control `c` or on its option group.
    auto userChoseOn = [&](const std::string& form, const Control& c) {
        return std::any_of(visit.choices.begin(), visit.choices.end(), [&](const ChoiceMade& m) {
            if (m.form != form) return false;
            if (m.control == c.name) return true;
            const ScreenModel* screen = heldReading.Screen(form);
            const Control* chosen = screen ? screen->Find(m.control) : nullptr;
            return chosen && !c.group.empty() && chosen->group == c.group;
        });
    };

    // Boxes of options that share one field of the records (OptionsSharingAField): the option a box
    // belongs to, as its screen stands of itself.
    auto sharingOf = [&](const ScreenBox& box) -> std::pair<const ScreenModel*, std::string> {
        if (box.IsCell() || IsListItem(box)) return {nullptr, {}};
        const ScreenModel* screen = nothing.Screen(box.form, true);
        return {screen, screen ? SharingOptionOf(*screen, box.name) : std::string()};
    };
    // A box of such an option that the user hid by choosing another option of its group, whose
    // boxes stay in sight: it keeps its text, but the store writes the other option's into its
    // field. Hiding it told the user nothing of its value going.
    auto hiddenByOtherOption = [&](const ScreenBox& box) {
        const auto sharing = sharingOf(box);
        const ScreenModel* screen = sharing.first;
        const std::string& own = sharing.second;
        if (own.empty()) return false;
        const std::vector<FieldSharingOption> options = screen->OptionsSharingAField();
        return std::any_of(visit.choices.begin(), visit.choices.end(), [&](const ChoiceMade& choice) {
            if (choice.form != box.form || !choice.stands || !choice.value || choice.control == own) return false;
            const Control* chosen = screen->Find(choice.control);
            const Control* mine = screen->Find(own);
            if (!chosen || !mine || chosen->group != mine->group || chosen->container != mine->container) return false;
            return std::any_of(options.begin(), options.end(), [&](const FieldSharingOption& o) {
                return o.option == choice.control && std::any_of(o.boxes.begin(), o.boxes.end(), [&](const std::string& b) {
                           return !inSight(ScreenBox{box.form, b});
                       });
            });
        });
    };
    // Out of sight by the user's own action, unless another option that shares its field hid it.
    auto hiddenBeforeTheUser = [&](const ScreenBox& box) { return inSight(box) && !hiddenByOtherOption(box); };
    // The option of those sharing the box's field that the element opened again chooses, where it
    // is another than the box's: the field holds that option's value, or none.
    auto otherOptionAgain = [&](const ScreenBox& box) -> std::optional<FieldSharingOption> {
        const auto sharing = sharingOf(box);
        const ScreenModel* screen = sharing.first;
        const std::string& own = sharing.second;
        const ScreenModel* again = own.empty() ? nullptr : storedReading.Screen(box.form);
        if (!again) return std::nullopt;
        const std::vector<FieldSharingOption> options = screen->OptionsSharingAField();
        const FieldSharingOption* chosen = ChosenBeside(*again, own, options);
        if (!chosen || chosen->option == own) return std::nullopt;
        return *chosen;
    };
    // The box of another option sharing its field that the element opened again shows `text` in,
    // read back as that option's value (a watershed length without its slope read as a time of
    // concentration); none where it shows it in no such box.
    auto readAsOtherOption = [&](const ScreenBox& box, const std::string& text) -> std::optional<ScreenBox> {
        const ScreenModel* again = storedReading.Screen(box.form);
        if (!again || again->ShowsOneOfMany()) return std::nullopt;
        const std::optional<FieldSharingOption> other = otherOptionAgain(box);
        if (!other) return std::nullopt;
        for (const std::string& b : other->boxes)
            if (SameValue(storedReading.Text({box.form, b}), text)) return ScreenBox{box.form, b};
        return std::nullopt;
    };

    std::vector<ValueLeftOut> out;
    // The values of an option sharing a field that the element opened again reads as the values
    // of another option of its group, the field's text unchanged (a watershed length whose slope
    // goes, read back as a time of concentration): each is named with what it becomes.
    for (const std::string& form : heldReading.Forms()) {
        const ScreenModel* was = heldReading.Screen(form);
        if (!was || !IsElementScreen(*was) || was->ShowsOneOfMany()) continue;
        for (const FieldSharingOption& option : was->OptionsSharingAField()) {
            if (!was->Value(option.option)) continue;
            for (const std::string& name : option.boxes) {
                const ScreenBox box{form, name};
                const std::string& text = heldReading.Text(box);
                if (text.empty() || typedOver(box)) continue;
                const std::optional<ScreenBox> as = readAsOtherOption(box, text);
                if (!as || typedOver(*as)) continue;
                ValueLeftOut value;
                nameOf(box, text, value);
                value.becomes = storedReading.Caption(*as) + " " + storedReading.Text(*as);
                // Its record: the field that gives the box its value.
                for (const FieldChanged& field :
                     OwnValues(held, [&](const FieldChanged& f) { return SameValue(f.text, text); })) {
                    if (Reading(session, slot, kind, WithFieldsBlank(held, {field}), heldLetter).Text(box) == text) continue;
                    value.record = field.place.keyword;
                    break;
                }
                value.choice = reasonFor(box, 0);
                out.push_back(std::move(value));
            }
        }
    }
    // The values the held block gave that the stored block does not give in their own places: a
    // field of a record emptied or given another value. Each is looked for in the boxes, lists
    // and cells it gives a value (a field read into no box of its own is a choice's code, or a
    // value the run type or layout hides): one the user typed over, or an action hid or changed
    // before the user's eyes, is the user's; one the element opened again shows as it was is
    // stored (moved into another record).
    const std::vector<FieldChanged> changed = FieldsChanged(held, InPlace(held, stored, keys), materials);
    // The held values by what they give (ValueKey), each with where it stands among the held
    // reading's values; those a box shows as its record writes it after a prefix (a fill's
    // detachment rate after its minus sign); the records the question names whole; the words of
    // the held block by their values. Each field changed looks them up, whatever the block's size.
    const auto& heldValues = heldReading.Values();
    std::unordered_map<std::string, std::vector<std::size_t>> valuesByKey;
    std::vector<std::pair<std::size_t, std::string_view>> writtenAfterPrefix;
    if (!changed.empty())
        for (std::size_t k = 0; k < heldValues.size(); ++k) {
            const ScreenBox& box = heldValues[k].first;
            valuesByKey[ValueKey(heldValues[k].second)].push_back(k);
            const ScreenModel* screen = box.IsCell() || IsListItem(box) ? nullptr : heldReading.Screen(box.form);
            const std::string_view before = screen ? screen->WrittenBefore(box.name) : std::string_view();
            if (!before.empty()) writtenAfterPrefix.emplace_back(k, before);
        }
    std::unordered_set<std::string_view> namedWhole;
    for (const std::string& record : wholeRecords) namedWhole.insert(TrimView(record));
    std::optional<std::unordered_map<std::string, int>> heldWords;
    auto standsOnce = [&](std::string_view text) {
        if (!heldWords) heldWords = WordsByValue(held);
        const auto found = heldWords->find(ValueKey(text));
        return found != heldWords->end() && found->second == 1;
    };
    // The readings of the held block changed field by field cost a reading of the block each: past
    // some tens of MB read so (a block far larger than the screens write, many of whose fields
    // changed), the fields left are judged by the boxes that show their values alone, and what
    // they do not tell is named by its record and columns.
    constexpr std::size_t kReadingBytes = std::size_t{32} << 20;
    std::size_t readingBytesLeft = kReadingBytes;
    auto mayRead = [&](int readings) {
        const std::size_t cost = static_cast<std::size_t>(readings) * std::max<std::size_t>(held.size(), 1);
        if (cost > readingBytesLeft) return false;
        readingBytesLeft -= cost;
        return true;
    };
    // A row of a table the user edited through its view, whose value that table shows (or whose
    // screen shows one item of a list at a time, compared by the list): the user's, as every cell
    // of an edited table is.
    auto inTableTheUserEdited = [&](const FieldChanged& field, const std::vector<ScreenBox>& same) {
        const auto edited = visit.recordsOfTablesEdited.find(field.place.keyword);
        if (field.place.row == 0 || edited == visit.recordsOfTablesEdited.end()) return false;
        const std::pair<std::string, std::string>& table = edited->second;
        const ScreenModel* screen = nothing.Screen(table.first, true);
        return screen && (screen->ShowsOneOfMany() || std::any_of(same.begin(), same.end(), [&](const ScreenBox& box) {
                              return box.IsCell() && box.form == table.first && box.name == table.second;
                          }));
    };
    for (const FieldChanged& field : changed) {
        if (namedWhole.count(TrimView(field.line)) || MovedOnPurpose(field, stored)) continue;
        std::vector<std::size_t> at;
        if (const auto found = valuesByKey.find(ValueKey(field.text)); found != valuesByKey.end()) at = found->second;
        // As the records write it (a fill's detachment rate after its minus sign).
        for (const auto& [k, before] : writtenAfterPrefix)
            if (std::string_view(field.text).starts_with(before) &&
                SameValue(heldValues[k].second, std::string_view(field.text).substr(before.size())))
                at.push_back(k);
        std::sort(at.begin(), at.end());
        at.erase(std::unique(at.begin(), at.end()), at.end());
        std::vector<ScreenBox> same;
        for (std::size_t k : at) same.push_back(heldValues[k].first);
        // The boxes the field gives a value: the one that shows its value where no other field or
        // box can, else those that show another once the field holds what it is stored with.
        std::vector<ScreenBox> gives;
        // The options, check boxes and lists of the held reading that the field, holding what it
        // is stored with, turns: it is a choice's code where there are any.
        std::vector<Reading::Selection> turned;
        // Past the readings the check may make, the boxes that show the value stand for those it
        // gives, and the field is named by its record and columns where none of them tells.
        const bool alone = same.size() == 1 && standsOnce(field.text);
        const bool bounded = !alone && !mayRead(4);
        if (bounded && inTableTheUserEdited(field, same)) continue;
        if (alone || bounded) {
            gives = same;
        } else {
            const Reading asStored(session, slot, kind, WithFieldAsStored(held, field), heldLetter);
            for (const ScreenBox& box : same)
                if (asStored.Text(box) != heldReading.Text(box)) gives.push_back(box);
            // A box that shows the value of two fields (the exit channel length of ASDATA and of
            // ASEXIT) goes with both: it shows the value while this field alone holds it, and no
            // more once none does. That is where the field is emptied: one the store gives another
            // value (a pool crest the structure table gives, beside the same number as the
            // auxiliary spillway's crest) says that other value, whatever the box still shows.
            if (gives.empty() && !same.empty() && TrimView(field.now).empty()) {
                const Reading withoutAny(session, slot, kind, WithValueBlank(held, field.text, nullptr), heldLetter);
                const Reading withoutOthers(session, slot, kind, WithValueBlank(held, field.text, &field), heldLetter);
                for (const ScreenBox& box : same)
                    if (withoutAny.Text(box) != heldReading.Text(box) &&
                        withoutOthers.Text(box) == heldReading.Text(box))
                        gives.push_back(box);
            }
            if (gives.empty()) {
                for (const Reading::Selection& selection : heldReading.Selections())
                    if (!asStored.Stands(selection.form, *selection.control)) turned.push_back(selection);
                if (!turned.empty() && TrimView(field.now).empty()) {
                    // A value that also tells a choice (the exit channel length of ASDATA tells a
                    // fixed exit point) goes with the box that shows it, where that box shows it
                    // no more.
                    // A material deleted goes with its records, which the records question names.
                    for (const ScreenBox& box : same)
                        if (!showsAgain(box) && !(IsListItem(box) && storedItem(box).row == 0)) gives.push_back(box);
                } else if (turned.empty()) {
                    // A value a box shows converted (an area in acres from square miles).
                    for (const auto& [box, text] : heldReading.Values())
                        if (asStored.Text(box) != text) gives.push_back(box);
                }
            }
        }
        // A box of an option sharing the field that the held block does not choose shows no value
        // of the block's (the time of concentration that the reading fills from column 41 beside
        // a watershed length and slope).
        std::vector<ScreenBox> chosen;
        for (const ScreenBox& box : gives) {
            const std::string own = sharingOf(box).second;
            const ScreenModel* was = own.empty() ? nullptr : heldReading.Screen(box.form);
            if (!was || was->Value(own)) chosen.push_back(box);
        }
        if (!chosen.empty()) gives = std::move(chosen);
        if (std::any_of(gives.begin(), gives.end(), [&](const ScreenBox& box) {
                return IsListItem(box) || typedOver(box) || hiddenBeforeTheUser(box) || showsAgain(box);
            }))
            continue;
        ValueLeftOut value;
        value.record = field.place.keyword;
        value.becomes = Trim(field.now);
        plainStore();
        const bool plainLoss = !SameValue(plainPlaces->Field(field), field.text);
        if (!gives.empty()) {
            const ScreenBox& box = gives.front();
            nameOf(box, heldReading.Text(box), value);
            // A box that shows the value in another unit than its record holds it is named so;
            // what its place holds now is in the record's unit.
            if (!SameValue(heldReading.Text(box), field.text)) value.becomes.clear();
            // The value goes where its place holds now what the element opened again shows as
            // another value: that of another option sharing the field (a detachment rate in place
            // of the percent clay), or one another box shows (the crest length written in the
            // tie-in station's columns).
            auto shownElsewhere = [&] {
                const auto& values = storedReading.Values();
                return !SameValue(storedReading.Text(box), field.now) &&
                       std::any_of(values.begin(), values.end(),
                                   [&](const auto& v) { return v.first != box && SameValue(v.second, field.now); });
            };
            if (!value.becomes.empty() && (otherOptionAgain(box) || shownElsewhere())) value.becomes.clear();
            value.choice = reasonFor(box, plainLoss ? std::numeric_limits<int>::max() : 0, &field);
            out.push_back(std::move(value));
            continue;
        }
        // A choice's code is no value gone. The choice it made is the user's where the user chose
        // on its group; else, where the element opened again does not show it (the fills that a
        // screen sets to "None" as it is shown), it is named as the held block made it.
        if (!turned.empty()) {
            std::vector<std::pair<std::string, const Control*>> lost;
            bool users = false;
            for (const auto& [form, control] : turned) {
                const Control& c = *control;
                if (userChoseOn(form, c)) users = true;
                // An option not chosen that goes is the other side of one chosen that does.
                const Reading& again = storedReading.Screen(form) ? storedReading : nothing;
                if ((c.kind != ControlKind::Option || c.value) && !(again.Screen(form, true) && again.Stands(form, c)))
                    lost.emplace_back(form, &c);
            }
            if (users || lost.empty()) continue;
            const auto& [form, control] = lost.front();
            value.screen = heldReading.ScreenCaption(form);
            value.value = heldReading.HeldChoice(form, *control);
            // What the element opened again shows in its place.
            const Reading& again = storedReading.Screen(form) ? storedReading : nothing;
            again.Screen(form, true);
            value.becomes = again.InGroup(form, *control);
            value.recordHolds = Trim(field.now);
            value.choice = plainLoss ? std::string() : choiceTakingOut(field);
            out.push_back(std::move(value));
            continue;
        }
        value.choice = plainLoss ? std::string() : choiceTakingOut(field);
        // Named by the box that shows it where its record stands alone, under the run type the
        // element is in or another, else where the record lays its screen out otherwise (a reach
        // of another routing method), else by its columns.
        const std::string recordAlone = bounded ? std::string() : RecordAlone(held, field);
        FieldChanged inAlone = field;
        inAlone.at = recordAlone.rfind(field.line) + static_cast<std::size_t>(field.from - 1);
        std::vector<std::pair<std::string, std::string>> readings;
        if (!bounded) {
            readings.emplace_back(recordAlone, heldLetter);
            for (const char* l : kLetters)
                if (l != heldLetter) readings.emplace_back(recordAlone, l);
            for (std::string& other : OtherLayouts(recordAlone, field)) readings.emplace_back(std::move(other), heldLetter);
        }
        for (const auto& [block, l] : readings) {
            Reading shown(session, slot, kind, block, l);
            const Reading without(session, slot, kind, WithFieldsBlank(block, {inAlone}), l);
            const auto& values = shown.Values();
            // Not a box the element opened again still shows the value in (from another record):
            // the record and its columns tell which value goes.
            const auto found = std::find_if(values.begin(), values.end(), [&](const auto& v) {
                return !IsListItem(v.first) && SameValue(v.second, field.text) && without.Text(v.first) != v.second &&
                       !(SameValue(storedReading.Text(v.first), field.text) && SameValue(heldReading.Text(v.first), field.text));
            });
            if (found == values.end()) continue;
            shown.Show(found->first.form);
            value.screen = shown.ScreenCaption(found->first.form);
            value.value = shown.Caption(found->first) + " " + found->second;
            break;
        }
        if (value.value.empty()) {
            // No box shows it. What the writer writes there again of itself, the field read
            // blank, is a code it derives (a two-stage inlet's unit word that reads back as the
            // default), no value.
            if (!bounded) {
                const std::string again =
                    Reading(session, slot, kind, WithFieldsBlank(held, {field}), heldLetter).WriteBack(slot, kind);
                if (SameValue(InPlace(held, again, keysAsRead).Field(field), field.text)) continue;
            }
            // A field that runs to the end of its line is named by the ten columns it starts, as
            // far as its text does not go on; a table's row by its number.
            const int to = field.open ? std::max(field.to, field.from + 9) : field.to;
            value.value = field.place.keyword +
                          (field.place.row > 0 ? " row " + std::to_string(field.place.row) : std::string()) +
                          ", columns " + std::to_string(field.from) + "-" + std::to_string(to) + ": " + field.text;
        }
        out.push_back(std::move(value));
    }

    // A choice the block held (not the screen's own start) that the screens still showed as
    // they went, the user choosing nothing on its group, and that the element opened again does
    // not show, where no field of the element's own that the store changed tells it (those are
    // named above, by their value or their choice): the store changes it (entered hydrographs
    // with none yet, read back as the rainfall once a value typed gives the outlet's WSDATA its
    // long form). It is named as the held block made it.
    std::optional<Reading> fieldsAsStored;
    for (const ScreenBox& box : visit.chosenAsGoing) {
        const ScreenModel* was = heldReading.Screen(box.form);
        const ScreenModel* again = storedReading.Screen(box.form);
        const Control* option = was ? was->Find(box.name) : nullptr;
        const Control* reopened = again ? again->Find(box.name) : nullptr;
        if (!option || !option->value || !reopened || reopened->value) continue;
        // Not the block's choice where the screen stands so of itself.
        const ScreenModel* own = nothing.Screen(box.form, true);
        const Control* start = own ? own->Find(box.name) : nullptr;
        if (start && start->value) continue;
        if (userChoseOn(box.form, *option)) continue;
        if (!fieldsAsStored) {
            std::string block(held);
            for (const FieldChanged& field : changed) PutInField(block, field, field.now);
            fieldsAsStored.emplace(session, slot, kind, block, heldLetter);
        }
        if (!fieldsAsStored->Stands(box.form, *option)) continue;
        ValueLeftOut value;
        value.screen = heldReading.ScreenCaption(box.form);
        value.value = heldReading.HeldChoice(box.form, *option);
        value.becomes = storedReading.InGroup(box.form, *option);
        value.choice = choiceSince(0);
        out.push_back(std::move(value));
    }

    // What the user typed and chose, in the order it was done. A box is stored when the element
    // opened again gives it a value of its own (the writer may write a number otherwise); a list,
    // when it shows the item chosen.
    std::vector<std::pair<int, ValueLeftOut>> done;
    // A cell of a table stands by its row among the rows that hold a value.
    auto typedText = [](const Reading& reading, const ScreenBox& box, bool load = false) -> const std::string& {
        return box.IsCell() ? reading.CellAmongRowsHoldingValues(box, load) : reading.Text(box, load);
    };
    for (const auto& [box, typed] : visit.typedValues) {
        if (typed.text.empty() || hiddenBeforeTheUser(box) || typed.text == typedText(nothing, box, true)) continue;
        const std::string& again = typedText(storedReading, box);
        const ScreenModel* screen = nothing.Screen(box.form, true);
        const Control* c = box.IsCell() || !screen ? nullptr : screen->Find(box.name);
        const bool list = c && c->kind == ControlKind::ComboBox;
        // A number typed that the element opened again shows as zero is lost (percentages typed
        // beside no PMP rainfall, stored as 0 inches).
        double number = 0;
        const bool none = !list && !SameValue(again, typed.text) && SameValue(again, "0") &&
                          TryParseDouble(TrimView(typed.text), number) && number != 0;
        if (list ? again == typed.text : !again.empty() && again != typedText(nothing, box, true) && !none) continue;
        // A cell's value that a record the records question names whole holds goes with it.
        if (box.IsCell() && InRecords(wholeRecords, Trim(typed.text))) continue;
        ValueLeftOut value;
        value.screen = typed.screen;
        value.value = typed.caption + " " + typed.text;
        // What it becomes: the value of another option sharing its field that it is read back as,
        // or the value the store puts in its place.
        if (const std::optional<ScreenBox> as = list ? std::nullopt : readAsOtherOption(box, typed.text))
            value.becomes = storedReading.Caption(*as) + " " + storedReading.Text(*as);
        else if (none)
            value.becomes = again;
        value.choice = reasonFor(box, typed.action);
        done.emplace_back(typed.action, std::move(value));
    }
    // A choice the user made that the element opened again would not show (its records are not
    // written, or write it only with values of its own that were left empty): the last one made
    // with each control that still stands, with why it goes where its screen tells (a type chosen
    // whose conduit screen was never opened). An item chosen in a list whose item the records
    // hold is a value typed.
    for (std::size_t i = 0; i < visit.choices.size(); ++i) {
        const ChoiceMade& choice = visit.choices[i];
        if (!choice.stands || choice.converted) continue;
        if (visit.typedValues.count(ScreenBox{choice.form, choice.control})) continue;
        // The materials screen shows the choice with a material: it is stored where a material of
        // the element opened again makes it.
        if (choice.form == AuxMaterialScreen::kFormName) {
            const MaterialStore& materials = storedReading.Of().materials;
            bool kept = false;
            for (int k = 1; k <= materials.MaterialCount && k <= MaterialStore::kMaxMaterials; ++k)
                kept = kept || AuxMaterialScreen::Chooses(materials.Material(k), choice.control);
            if (kept) continue;
        }
        const bool later =
            std::any_of(visit.choices.begin() + static_cast<std::ptrdiff_t>(i) + 1, visit.choices.end(),
                        [&](const ChoiceMade& c) { return c.form == choice.form && c.control == choice.control; });
        if (later) continue;
        auto shows = [&](const ScreenModel* screen) {
            const Control* c = screen ? screen->Find(choice.control) : nullptr;
            return c && c->value == choice.value && c->listIndex == choice.listIndex;
        };
        const ScreenModel* reopened = storedReading.Screen(choice.form);
        if (reopened ? shows(reopened) : shows(nothing.Screen(choice.form, true))) continue;
        ValueLeftOut value;
        value.screen = choice.screen;
        value.value = choice.screen + ": " + choice.label;
        const auto reason = visit.reasons.find(ScreenBox{choice.form, choice.control});
        value.choice = reason != visit.reasons.end() ? reason->second : choiceSince(choice.action);
        done.emplace_back(choice.action, std::move(value));
    }
    std::stable_sort(done.begin(), done.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The lists that screens show one item of at a time. The materials of the auxiliary spillway
    // as they stand now, against those the element opened again would hold.
    if (kind == kStructure) {
        const auto* screen = static_cast<const AuxMaterialScreen*>(nothing.Screen(AuxMaterialScreen::kFormName, true));
        const MaterialStore& now = session.materials;
        const MaterialStore& reopened = storedReading.Of().materials;
        std::optional<Reading> plain;
        for (int k = 1; screen && k <= now.MaterialCount && k <= MaterialStore::kMaxMaterials; ++k) {
            std::vector<std::pair<std::string, std::string>> kept;
            if (k <= reopened.MaterialCount) kept = screen->ValuesOf(reopened.Material(k));
            for (const auto& entry : screen->ValuesOf(now.Material(k))) {
                auto same = std::find(kept.begin(), kept.end(), entry);
                if (same != kept.end()) {
                    kept.erase(same);
                    continue;
                }
                // The value the material held as read, under the number it was read as.
                const int read = now.NumberAsRead(k);
                const std::string& was = read > 0 ? heldReading.Text({kMaterialList, entry.first, read}) : NoText();
                // A material's value the records question names with its records goes with them.
                if (InRecords(wholeRecords, screen->ValueAsWritten(entry))) continue;
                // One the held block stored without any of the user's actions loses too goes by the
                // run type or the block's own form.
                bool plainLoss = false;
                if (was == entry.second) {
                    if (!plain) plain.emplace(session, slot, kind, plainStore(), heldLetter);
                    plainLoss = plain->Text({kMaterialList, entry.first, read}) != was;
                }
                ValueLeftOut value;
                value.screen = std::string(screen->Caption());
                value.value = "Material " + std::to_string(k) + ", " + entry.first + " " + entry.second;
                // One the block held goes from its record; one typed names no record.
                if (was == entry.second) value.record = screen->RecordOf(entry.first);
                value.choice = plainLoss ? std::string() : choiceSince(0);
                done.emplace_back(0, std::move(value));
            }
        }
    }
    // The hydrographs the element held for its records that the block stored does not hold,
    // where they are no HYD block of the block it was read from (the records question names
    // those).
    for (const auto& [name, text] : visit.hydrographs) {
        if (stored.find(text) != std::string_view::npos || held.find(text) != std::string_view::npos) continue;
        ValueLeftOut value;
        value.screen = HydrographTableScreen::kCaption;
        value.value = name + " hydrograph";
        value.choice = choiceSince(0);
        done.emplace_back(0, std::move(value));
    }
    for (auto& [action, value] : done) out.push_back(std::move(value));
    return out;
}

}  // namespace korva
