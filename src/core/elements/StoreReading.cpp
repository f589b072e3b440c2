/*
 * Reads an element's block into a private session and answers what its screens then hold, leaving
 * the open file as it was. A reading takes a session from a per-thread list or makes one, copies
 * the live state into it, runs the reader of the element's kind on the block and notes which
 * screens that loaded. The queries then look up boxes, cells, list items and selections, keeping
 * some answers after the first call. Show, Make and WriteBack go further and change the reading's
 * own session, so their order matters to what is written. When a reading ends, its session is
 * renewed and set aside for a later one.
 */
#include "elements/StoreReading.h"

#include <cmath>
#include <new>

#include "Session.h"
#include "app/GlobalDataScreen.h"
#include "elements/ElementKinds.h"
#include "screens/auxspillway/AuxMaterialScreen.h"
#include "text/RecordText.h"

namespace korva::storecheck {

bool IsElementScreen(const ScreenModel& screen) { return screen.HomeTarget().kind == NavTarget::Kind::Store; }

bool IsDataCell(const GridModel& grid, int row, int col) { return row >= grid.FixedRows() && col >= grid.FixedCols(); }

std::vector<int> RowsHoldingValues(const GridModel& grid) {
    std::vector<int> rows;
    grid.ForEachFilled([&](int row, int col, const std::string& text) {
        // The test on the last row added keeps a row with several filled cells from being listed
        // twice: cells (2,1), (2,3) and (4,1) give rows 2 and 4. A cell of blanks counts as filled
        // to the grid, so it is trimmed here before it can make its row count.
        if (IsDataCell(grid, row, col) && !TrimView(text).empty() && (rows.empty() || rows.back() != row))
            rows.push_back(row);
    });
    return rows;
}

// Gives the queries that return a reference something lasting to refer to when they find nothing;
// a temporary string would be gone before the caller read it.
const std::string& NoText() {
    static const std::string none;
    return none;
}

const std::string& ValueOf(const Control& c) { return c.kind == ControlKind::ComboBox ? c.SelectedItem() : c.text; }

bool IsListItem(const ScreenBox& box) { return box.form == kMaterialList || box.form == kHydrographList; }

namespace {

// The sessions of the readings done, set aside. The store check reads the element's blocks
// several times for every store, each reading in a session that stands as a new one: a session
// made anew builds every screen the reading loads, where one used again resets the screens the
// reading before it loaded (ScreenStore), which costs a fraction of the allocations.
std::vector<std::unique_ptr<Session>>& SessionsSetAside() {
    thread_local std::vector<std::unique_ptr<Session>> sessions;
    return sessions;
}
// More than the readings a step of the check holds at once.
constexpr std::size_t kSessionsSetAside = 8;

// A session for a reading, standing as a new one made in the program's folder.
Session* SessionForReading(const std::string& installDir) {
    auto& aside = SessionsSetAside();
    for (auto it = aside.rbegin(); it != aside.rend(); ++it) {
        // The folder is fixed when a session is made and is not copied in by the reading, so a
        // session serves again only for the same folder.
        if ((*it)->installDir != installDir) continue;
        // Released before the erase: the entry is then empty, and erasing it does not destroy the
        // session about to be handed out.
        Session* session = it->release();
        // The base of a reverse iterator lies one element past the one it points to, so stepping
        // on once before taking the base gives the entry just emptied.
        aside.erase(std::next(it).base());
        return session;
    }
    return new Session(Services{}, installDir);
}

}  // namespace

void BlockReading::SetAside::operator()(Session* session) const {
    // Ownership is taken first, so the session is destroyed on every way out that does not put it
    // in the list: a full list (8 already there), or memory running out in the renewal or the
    // push.
    std::unique_ptr<Session> owned(session);
    auto& aside = SessionsSetAside();
    if (aside.size() >= kSessionsSetAside) return;
    try {
        owned->Renew();
        aside.push_back(std::move(owned));
    } catch (const std::bad_alloc&) {
        // A session that cannot be renewed goes, as it went before sessions were set aside.
    }
}

BlockReading::BlockReading(const Session& live, int slot, int kind, std::string_view block, const std::string& letter)
    : session_(SessionForReading(live.installDir)) {
    Session& s = *session_;
    s.job = live.job;
    // Must follow the copy of the job, which brings the live letter with it; the other way round
    // the block would be read under the live run type.
    s.job.RunTypeLetter = letter;
    s.flags = live.flags;
    s.network = live.network;
    s.network.CurrIndex = slot;
    s.elements.ElementID = live.elements.ElementID;
    s.elements.CurrentElementType = kind;
    if (const ScreenModel* global = live.screens.Find(GlobalDataScreen::kFormName))
        if (ScreenModel* own = s.screens.Get(GlobalDataScreen::kFormName)) own->TakeValuesOf(*global);
    // Slots run from 1 to kMaxElements. Outside them no block is read and the list of screens read
    // stays empty.
    if (slot < 1 || slot > kMaxElements) return;
    std::string& text = s.elements.ElementText[static_cast<std::size_t>(slot)];
    text.assign(block);
    if (const ElementReader reader = HandlersOf(kind).reader) reader(s, text);
    // Taken once, right after the reader, so screens loaded later by a query or a choice do not
    // count as read. The global data screen may be among these names, which is why the loops over
    // them test IsElementScreen.
    read_ = s.screens.LoadedNames();
}

// A screen loaded here joins the session but not the screens read, so Values and Selections do not
// take it in.
const ScreenModel* BlockReading::Screen(const std::string& form, bool load) const {
    if (ScreenModel* screen = session_->screens.Find(form)) return screen;
    return load ? session_->screens.Get(form) : nullptr;
}

const std::string& BlockReading::Text(const ScreenBox& box, bool load) const {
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

const std::string& BlockReading::CellAmongRowsHoldingValues(const ScreenBox& box, bool load) const {
    const ScreenModel* screen = Screen(box.form, load);
    const GridModel* grid = screen ? screen->FindGrid(box.name) : nullptr;
    if (!grid) return NoText();
    // The key is the table without row or column, so its rows are counted once for all its cells.
    // They are not counted again if the table changes later.
    auto [at, fresh] = rowsHoldingValues_.try_emplace(ScreenBox{box.form, box.name});
    if (fresh) at->second = RowsHoldingValues(*grid);
    const std::vector<int>& rows = at->second;
    // With one heading row and values in rows 2 and 5, a box at row 1 gives k = 0 and reads row 2,
    // a box at row 2 reads row 5, and a box at row 3 gets "".
    const int k = box.row - grid->FixedRows();
    if (k < 0 || k >= static_cast<int>(rows.size()) || box.col >= grid->Cols()) return NoText();
    return grid->Text(rows[static_cast<std::size_t>(k)], box.col);
}

// Gathered at the first call and kept, so a later call gives the values as they stood then,
// whatever Show or Make did since.
const std::vector<std::pair<ScreenBox, std::string>>& BlockReading::Values() const {
    if (values_) return *values_;
    values_.emplace();
    for (const std::string& form : read_) {
        const ScreenModel* screen = session_->screens.Find(form);
        // A screen that shows one item of many holds just the current one; ListItems adds such
        // values below, item by item.
        if (!screen || !IsElementScreen(*screen) || screen->ShowsOneOfMany()) continue;
        for (const Control& c : screen->Controls()) {
            if (c.kind != ControlKind::TextBox && c.kind != ControlKind::ComboBox) continue;
            const std::string& text = ValueOf(c);
            if (!text.empty() && !screen->ShowsJobValue(c.name)) values_->push_back({{form, c.name}, text});
        }
        // The name and the grid are captured by new names because a structured binding cannot be
        // captured directly before C++20.
        for (const auto& [name, grid] : screen->Grids())
            grid.ForEachFilled([&, &name = name, &grid = grid](int row, int col, const std::string& text) {
                if (IsDataCell(grid, row, col)) values_->push_back({{form, name, row, col}, text});
            });
    }
    for (const auto& item : ListItems()) values_->push_back(item);
    return *values_;
}

// The controls are pointed to, not copied: a selection is good while this reading lives and
// follows later changes to its screens.
std::vector<BlockReading::Selection> BlockReading::Selections() const {
    std::vector<Selection> out;
    for (const std::string& form : read_) {
        const ScreenModel* screen = session_->screens.Find(form);
        if (!screen || !IsElementScreen(*screen)) continue;
        for (const Control& c : screen->Controls())
            if ((c.kind == ControlKind::Option && !IsPageTab(c)) || c.kind == ControlKind::CheckBox ||
                (c.kind == ControlKind::ComboBox && !screen->ShowsJobValue(c.name)))
                out.push_back({form, &c});
    }
    return out;
}

bool BlockReading::Stands(const std::string& form, const Control& c) const {
    const ScreenModel* screen = Screen(form);
    const Control* own = screen ? screen->Find(c.name) : nullptr;
    return own && own->value == c.value && own->listIndex == c.listIndex;
}

std::string BlockReading::InGroup(const std::string& form, const Control& c) const {
    const ScreenModel* screen = Screen(form);
    if (!screen) return {};
    if (c.kind != ControlKind::Option) {
        const Control* own = screen->Find(c.name);
        return own ? ChoiceLabel(*own) : std::string();
    }
    // The option found may be `c` itself or another of its group: where the held block had the
    // first option chosen and this reading the second, the second's label is returned.
    for (const Control& other : screen->Controls())
        if (other.value && InOptionGroupOf(other, c))
            return ChoiceLabel(other);
    return {};
}

std::string BlockReading::HeldChoice(const std::string& form, const Control& c) const {
    const ScreenModel* screen = Screen(form);
    return (screen ? ChoiceTitle(*screen, c) : std::string()) + ": " + ChoiceLabel(c);
}

std::string BlockReading::Caption(const ScreenBox& box) const {
    const ScreenModel* screen = Screen(box.form);
    if (!screen) return box.name;
    return box.IsCell() ? screen->CellCaption(box.name, box.row, box.col) : screen->BoxCaption(box.name);
}

std::string BlockReading::ScreenCaption(const std::string& form) const {
    const ScreenModel* screen = Screen(form);
    return screen ? std::string(screen->Caption()) : std::string();
}

void BlockReading::Show(const std::string& form) {
    if (!shown_.insert(form).second) return;
    if (ScreenModel* screen = session_->screens.Find(form)) screen->Activate();
}

const ScreenModel* BlockReading::Shown(const std::string& form) {
    // Loaded before Show, which activates just a screen that is already there.
    if (!session_->screens.Get(form)) return nullptr;
    Show(form);
    return session_->screens.Find(form);
}

bool BlockReading::Make(const ChoiceMade& choice) {
    ScreenModel* screen = session_->screens.Get(choice.form);
    if (!screen) return false;
    Show(choice.form);
    const Control* c = screen->Find(choice.control);
    if (!c) return false;
    if (c->kind == ControlKind::ComboBox) {
        // A control already standing as chosen is left alone, so the effects of a selection or
        // click are not set off a second time.
        if (c->listIndex != choice.listIndex) screen->UserSelectItem(choice.control, choice.listIndex);
    } else if (c->value != choice.value) {
        screen->Click(choice.control);
    }
    // Looked up and compared again, since the screen's own handling may refuse or alter the
    // choice: a list asked for item 2 that still stands at 0 gives false.
    c = screen->Find(choice.control);
    return c && c->value == choice.value && c->listIndex == choice.listIndex;
}

void BlockReading::ShowAsShown(const std::vector<std::string>& forms) {
    for (const std::string& form : forms) Show(form);
}

// The writer works on this reading's session, so choices made and screens shown before the call
// count in the block. A kind with no writer gives back the text its slot already holds.
std::string BlockReading::WriteBack(int slot, int kind) {
    if (slot < 1 || slot > kMaxElements) return {};
    if (const ElementWriter writer = HandlersOf(kind).writer) writer(*session_, slot);
    return session_->elements.ElementText[static_cast<std::size_t>(slot)];
}

std::map<ScreenBox, std::string> BlockReading::Reasons() const {
    std::map<ScreenBox, std::string> out;
    // Goes by the screens loaded now, not those the reader loaded, so a screen brought in by a
    // choice can tell its reasons too.
    for (const std::string& form : session_->screens.LoadedNames()) {
        const ScreenModel* screen = session_->screens.Find(form);
        if (!screen || !IsElementScreen(*screen)) continue;
        std::map<std::string, std::string> told;
        screen->ExplainLeftOut(told);
        for (auto& [box, reason] : told) out[{form, box}] = std::move(reason);
    }
    return out;
}

const std::vector<std::pair<ScreenBox, std::string>>& BlockReading::ListItems() const {
    if (items_) return *items_;
    items_.emplace();
    const Session& s = *session_;
    // The material screen is loaded, if need be, for its ValuesOf; the test on the count spares
    // that for an element without materials.
    if (s.materials.MaterialCount > 0) {
        const auto* screen = static_cast<const AuxMaterialScreen*>(Screen(AuxMaterialScreen::kFormName, true));
        for (int k = 1; screen && k <= s.materials.MaterialCount && k <= MaterialStore::kMaxMaterials; ++k)
            for (const auto& [caption, text] : screen->ValuesOf(s.materials.Material(k)))
                items_->push_back({{kMaterialList, caption, k}, text});
    }
    const HydrographSlots& slots = s.hydrographs;
    // Slot 0 is passed over. The slot number stands in the row of the key, so two slots of the
    // same name stay apart.
    for (std::size_t k = 1; k < slots.HydrographSlotText.size(); ++k)
        if (!slots.HydrographSlotText[k].empty())
            items_->push_back({{kHydrographList, slots.HydrographSlotName[k], static_cast<int>(k)},
                               slots.HydrographSlotText[k]});
    return *items_;
}

// The blocks are held as views and the session by reference, so all must outlive this object. An
// element opened under letter A and stored under B has its held block read under A, the stored and
// the empty one under B. The letter is declared before the readings because members are
// initialised in that order.
StoreReadings::StoreReadings(Session& live, int slotStored, int kindStored, std::string_view heldBlock,
                             std::string_view storedBlock)
    : session(live),
      slot(slotStored),
      kind(kindStored),
      held(heldBlock),
      stored(storedBlock),
      visit(live.elements.visit),
      // The held block is read under the run type letter the element was opened under.
      heldLetter(live.elements.OpenSlot == slotStored && !live.elements.OpenRunTypeLetter.empty()
                     ? live.elements.OpenRunTypeLetter
                     : live.job.RunTypeLetter),
      heldReading(live, slotStored, kindStored, heldBlock, heldLetter),
      storedReading(live, slotStored, kindStored, storedBlock, live.job.RunTypeLetter),
      nothing(live, slotStored, kindStored, {}, live.job.RunTypeLetter) {}

}  // namespace korva::storecheck
