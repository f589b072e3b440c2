// The fifth step of the store check (StoreCheck.h): what is left once the user's own is left out
// is named, by the caption the user saw it under (else by its record and columns), with the
// reason it goes and what Yes does to each record; and the store questions' texts.
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/ElementStore.h"
#include "elements/StoreCheck.h"

namespace korva {

class RecordKeys;

// The question asked when a store would drop records of the element's stored block, naming
// each (the first ten of a longer list, and how many more).
std::string LostRecordQuestion(int kind, const std::string& id, const std::vector<std::string>& records);

// The question when a store would leave out rows of the screens' tables that hold values (a
// row is a record only with its first value), naming each, and with them any records lost.
std::string LeftOutRowQuestion(int kind, const std::string& id, const std::vector<std::string>& records,
                               const std::vector<std::string>& rows);

// The question when a store leaves out values the element's block held or the user typed
// (ValuesLeftOutByStore): each value by the caption its screen shows beside it, under the screen,
// with the choice that leaves it out where one is known, what Yes does to each record stored
// without them, and what Yes does to the values.
std::string LeftOutValuesQuestion(int kind, const std::string& id, const std::vector<ValueLeftOut>& values);

// The question when a store puts in values from screens the user was never shown (ValueLeftOut::
// putIn): each value by the caption its screen shows beside it, under the screen.
std::string PutInValuesQuestion(int kind, const std::string& id, const std::vector<ValueLeftOut>& values);

// The records question of a store: the records of the held block no record of the stored block
// stands in the place of (StorePairing::Lost), those the writer replaced by records of another
// kind (ElementStore::RecordsCut) and the table rows holding values it passed over
// (ElementStore::RowsLeftOut), each named once, in the block's order; `text` is "" where none is.
struct RecordsQuestion {
    std::vector<std::string> records;
    std::string text;
};
RecordsQuestion RecordsGone(int kind, const std::string& id, std::string_view held,
                            const std::vector<std::string_view>& lost, const std::vector<std::string>& recordsCut,
                            const std::vector<LeftOutRow>& rowsLeftOut);

namespace storecheck {

struct FieldChanged;
struct StoreReadings;
class BlockReading;
class RecordsInPlace;

// Names what goes, and why.
class Naming {
  public:
    Naming(const StoreReadings& readings, const RecordKeys* keysAsRead);
    ~Naming();

    // The one choice that still stands made since `action` (the value's box was not in the
    // user's sight at it, or it would not be named), and before `until`; "" where there is none.
    std::string ChoiceSince(int action, int until = std::numeric_limits<int>::max()) const;
    // The one choice since the field's value stood, where it alone changes the field's record.
    std::string ChoiceTakingOut(const FieldChanged& field, int action = 0,
                                int until = std::numeric_limits<int>::max());
    // Why a value goes: what its screen tells, else the one choice since `action` (for a field
    // of the held block, one that alone changes its record).
    std::string ReasonFor(const ScreenBox& box, int action, const FieldChanged* field = nullptr);
    // Whether the held block, stored with none of the user's actions but the screens the user was
    // shown, loses the field's value too: it goes by the run type, the block's own form or what a
    // screen shows of itself, not by a choice the user made.
    bool GoesWithoutTheUser(const FieldChanged& field);
    // That store: the block the held one gives with none of the user's actions.
    const std::string& StoredWithoutTheUser();

    // Names a value the box showed: by the caption as the user last saw it, else as the held
    // block lays its screen out.
    void NameByBox(const ScreenBox& box, const std::string& text, ValueLeftOut& value);
    // A field whose value `box` showed.
    ValueLeftOut FieldByBox(const FieldChanged& field, const ScreenBox& box);
    // A field that held the code of a choice the block made (`control` on `form`), which the
    // element opened again does not show.
    ValueLeftOut FieldAsHeldChoice(const FieldChanged& field, const std::string& form, const Control& control);
    // A field no box showed: by a box that shows it where its record stands alone (under any run
    // type, or another layout code of the record), else by its record and columns; none where the
    // writer writes it again of itself (a code it derives). `bounded`: past the readings the check
    // may make, by its record and columns alone.
    std::optional<ValueLeftOut> FieldByRecord(const FieldChanged& field, bool bounded);

  private:
    const ChoiceMade* ChoiceMadeSince(int action, int until) const;
    // Whether the choice alone changes the field's record (against the store without it).
    bool ChangesTheRecord(const ChoiceMade& choice, const FieldChanged& field);
    // The held block stored with none of the user's actions but the screens the user was shown.
    const RecordsInPlace& PlainStore();
    const std::map<ScreenBox, std::string>& Reasons();

    const StoreReadings& r_;
    const RecordKeys* keysAsRead_;
    std::unique_ptr<RecordsInPlace> plain_;
    std::string plainBlock_;
    std::optional<std::map<ScreenBox, std::string>> heldReasons_;
    std::unique_ptr<BlockReading> laidOut_;
};

}  // namespace storecheck
}  // namespace korva
