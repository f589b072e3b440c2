// The fourth step of the store check (StoreCheck.h): what the user did on purpose on the element's
// screens, which no question names. The screens note it as the user acts (ElementVisit), and as a
// screen goes it notes what its boxes and tables hold (NoteScreenGoing); the check asks it here. A
// value is the user's where the user typed over its box or its cell, where an action on its
// screen emptied, changed or hid it before the user's eyes, or where it is the code of a choice
// the user made on its group. The rows and points the user took out with a table's own Delete Row
// are left out of the pairing itself, through the keys the store goes by (ElementRecordKeys).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "elements/ElementVisit.h"

namespace korva {

class Session;
class ScreenModel;
struct Control;

// Notes, as a screen of the open element goes (unloaded by the store, or by a choice before it),
// what its boxes typed into and its tables edited hold, and whether the choices made on it still
// stand.
void NoteScreenGoing(Session& session, const ScreenModel& screen);

// Notes, as the store takes the screens of the open element, the hydrographs it holds for its
// records (the one on the hydrograph table first stored into its slot, as the writers do).
void NoteHydrographsHeld(Session& session);

namespace storecheck {

struct FieldChanged;
struct StoreReadings;
class BlockReading;

class UserActions {
  public:
    explicit UserActions(const StoreReadings& readings) : r_(readings) {}

    // An action on the box's own screen emptied, changed or hid it before the user's eyes.
    bool InSight(const ScreenBox& box) const;
    // The user typed over the box; a cell of a table whose cells the grid followed, where the
    // user's action touched it (typed over, emptied, pasted over, deleted it or its row, emptied
    // it by an answer); a cell of another table the user edited.
    bool TypedOver(const ScreenBox& box) const;
    // What the user's own action left in a box that showed a held value, where the user typed over
    // it: what the box held as its screen went; for a cell the user typed or pasted over, what the
    // grid shows in its place. None for any other box.
    std::optional<std::string> LeftByUser(const ScreenBox& box) const;
    // A cell of the held reading whose value an insert pushed off the end of its table: it goes,
    // whatever the cell shows now, and no action of the user's took it out.
    bool PushedOff(const ScreenBox& box) const;
    // A cell of the held reading whose value stands in the grid as it was read, moved by the
    // table's Insert or Delete Cell or Row, where the element opened again shows it: it is stored.
    bool StoredWhereItStands(const ScreenBox& box) const;
    // Out of sight by the user's own action, unless another option that shares its field hid it.
    bool HiddenBeforeTheUser(const ScreenBox& box) const;
    // Whether the user chose on the screen `form` on the control `c` or on its option group.
    bool ChoseOn(const std::string& form, const Control& c) const;
    // A row of a table the user edited through its view, whose value that table shows (or whose
    // screen shows one item of a list at a time, compared by the list): the user's, as every cell
    // of an edited table is.
    bool InTableTheUserEdited(const FieldChanged& field, const std::vector<ScreenBox>& same) const;
    // What a reading leaves in the place of a value the user left on a screen: a box's value, a
    // cell by its row among the rows that hold a value.
    static const std::string& Left(const BlockReading& reading, const ScreenBox& box, bool load = false);

  private:
    // What became of the held value a cell of the held reading shows, where the grid's cells were
    // followed.
    HeldCellFate FateOf(const ScreenBox& box, const HeldCells** cells = nullptr) const;
    // A box of an option sharing a field that the user hid by choosing another option of its
    // group, whose boxes stay in sight.
    bool HiddenByOtherOption(const ScreenBox& box) const;

    const StoreReadings& r_;
};

}  // namespace storecheck
}  // namespace korva
