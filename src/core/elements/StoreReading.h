// What every step of the store check (StoreCheck.h) reads: a block read as opening the element
// reads it, in a session of its own, so that a step can ask which box, cell or list item shows a
// value, and how the screens stand, without changing anything of the open file.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "elements/ElementVisit.h"
#include "screens/ScreenModel.h"

namespace korva {

class Session;

namespace storecheck {

// A screen of the element's own, not the global data screen or another window.
bool IsElementScreen(const ScreenModel& screen);
// A cell of a table's data, not one of its headings.
bool IsDataCell(const GridModel& grid, int row, int col);
// The data rows of a table that hold a value, in their order. A row of blanks holds none, and the
// writers pass it over (a row inserted and left empty): what the user left in a table is matched
// with the table of the element opened again row by row without them.
std::vector<int> RowsHoldingValues(const GridModel& grid);
// What a control holds as a value: a text box's text, a list's item.
const std::string& ValueOf(const Control& c);
const std::string& NoText();

// The lists that screens show one item of at a time stand as controls of their own: a material
// by its number and the caption of each of its values, a hydrograph by its slot's name. The
// store compares them by list (ShowsOneOfMany).
inline constexpr const char* kMaterialList = "(materials)";
inline constexpr const char* kHydrographList = "(hydrographs)";
bool IsListItem(const ScreenBox& box);

// A block read as opening the element reads it, in a session of its own made to stand as the
// element's own does (the run type, the job values, the loaded flags, the network and the global
// data screen), so that nothing of the open file changes. The empty block gives what the screens
// show of themselves.
class BlockReading {
  public:
    BlockReading(const Session& live, int slot, int kind, std::string_view block, const std::string& letter);

    // The screen when the reading loaded it; with `load`, a screen the reading did not load is
    // loaded as it stands of itself.
    const ScreenModel* Screen(const std::string& form, bool load = false) const;
    // What the reading leaves in a box, a list, a cell or an item of a list of the element ("" where
    // its screen is not loaded).
    const std::string& Text(const ScreenBox& box, bool load = false) const;
    // What the reading leaves in a cell of a table whose row is counted among the rows that hold a
    // value (RowsHoldingValues): the row of `box` is the table's first data row for the first of
    // them, and so on.
    const std::string& CellAmongRowsHoldingValues(const ScreenBox& box, bool load = false) const;
    // Every box, list, cell and item of a list of the element's screens that holds a value after
    // the reading, but for the values of the whole job.
    const std::vector<std::pair<ScreenBox, std::string>>& Values() const;

    // An option, check box or list of the element's screens as the reading leaves it.
    struct Selection {
        std::string form;
        const Control* control = nullptr;
    };
    std::vector<Selection> Selections() const;
    // Whether the control stands as `c` does (the option or check box as set, the list's item).
    bool Stands(const std::string& form, const Control& c) const;
    // What stands in the reading where the control `c` of the held block stood: the option
    // chosen in its group, the check box as it is, the list's item; "" where nothing does (a
    // screen the reading did not load, an option group with none chosen).
    std::string InGroup(const std::string& form, const Control& c) const;
    // How the store question names a choice the block held: its label after the title of the
    // frame it stands in, else the screen's.
    std::string HeldChoice(const std::string& form, const Control& c) const;
    // How the screen names a box, a list or a cell.
    std::string Caption(const ScreenBox& box) const;
    std::string ScreenCaption(const std::string& form) const;

    // Shows the screen as the user would see it (laid out as its activation lays it out), once.
    void Show(const std::string& form);
    // The screen as the user would see it, loaded as it stands of itself where the reading did not
    // load it, and shown (a check box that shows a value of the whole job is set as it is shown).
    const ScreenModel* Shown(const std::string& form);
    // Shows in turn, as the user was shown them, the screens of `forms` that the reading loaded.
    void ShowAsShown(const std::vector<std::string>& forms);
    // Makes the choice the user made on the reading's screens, as the user made it (the screen
    // shown first); false where the reading's screens do not offer it.
    bool Make(const ChoiceMade& choice);
    // Stores the element as its writer does, with nothing changed on its screens; the block.
    std::string WriteBack(int slot, int kind);

    const Session& Of() const { return *session_; }
    // The screens the reading loaded.
    const std::vector<std::string>& Forms() const { return read_; }
    // Why the store leaves out what each box of the reading's screens holds, where a screen tells.
    std::map<ScreenBox, std::string> Reasons() const;

  private:
    // The materials and the hydrographs the reading holds, each value an item.
    const std::vector<std::pair<ScreenBox, std::string>>& ListItems() const;

    // Sets the reading's session aside, to be used again by a reading after it.
    struct SetAside {
        void operator()(Session* session) const;
    };
    std::unique_ptr<Session, SetAside> session_;
    // The screens the reading loaded (others are loaded only to be asked how they stand of
    // themselves).
    std::vector<std::string> read_;
    std::set<std::string> shown_;
    mutable std::optional<std::vector<std::pair<ScreenBox, std::string>>> values_;
    mutable std::optional<std::vector<std::pair<ScreenBox, std::string>>> items_;
    mutable std::map<ScreenBox, std::vector<int>> rowsHoldingValues_;
};

// The element the check stores and the readings every step shares: the held block (read under the
// run type letter the element was opened under), the block stored and an empty block, each read as
// opening the element reads it.
struct StoreReadings {
    StoreReadings(Session& session, int slot, int kind, std::string_view held, std::string_view stored);

    // A block made from the held one, read as the held block is.
    BlockReading Read(std::string_view block) const { return BlockReading(session, slot, kind, block, heldLetter); }
    BlockReading ReadUnder(std::string_view block, const std::string& runTypeLetter) const {
        return BlockReading(session, slot, kind, block, runTypeLetter);
    }

    Session& session;
    int slot;
    int kind;
    std::string_view held;
    std::string_view stored;
    const ElementVisit& visit;
    std::string heldLetter;
    BlockReading heldReading;
    BlockReading storedReading;
    BlockReading nothing;
};

}  // namespace storecheck
}  // namespace korva
