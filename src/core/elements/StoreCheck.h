// What a store of the open element leaves out: the values its block held, or the user typed or
// chose on its screens, that the block the writer stored no longer gives in their own places. No
// writer takes part in it, so none can pass it by. The check takes five steps, each in a file of
// its own:
//  1. StorePairing: pair the held and stored records (RecordPairs, with the keys the element's
//     screens know, ElementRecordKeys); a held record with none in its place is named whole by
//     the records question, which goes by the same pairing;
//  2. StoreFields: compare the paired records field by field;
//  3. StoreBoxes: find the box, cell or list item that showed each field that changed or went;
//  4. StoreUserActions: leave out what the user did on purpose (typed, chosen, deleted);
//  5. StoreNaming: name the rest, with the reason and what Yes does to each record.
// Each step reads blocks as opening the element would, in sessions of their own (StoreReading).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/ElementStore.h"
#include "elements/StoreUserActions.h"

namespace korva {

class Session;
class StorePairing;

// A value that the store leaves out.
struct ValueLeftOut {
    // The screen's caption ("" for a value no screen shows) and the value as the question names it:
    // the caption beside its box and its text, or the record's keyword and columns and its text.
    std::string screen;
    std::string value;
    // The keyword of the record of the block that held it and is stored without it ("" for a
    // value typed, or one whose record the question names whole).
    std::string record;
    // What the stored block holds in the value's place where the store puts another value there
    // (the crest the structure table gives in place of the one the block held); "" where it
    // leaves the place empty, and for a value typed.
    std::string becomes;
    // What the record stored holds in the place of the field the value went with, where that is
    // not `becomes`: a choice the block held, named by the field that held its code, is stored as
    // another choice while that field is emptied or given another code.
    std::optional<std::string> recordHolds;
    // The one choice made on another screen since the value was typed (for a value the block held,
    // since the element was opened), where there is exactly one that still stands: the choice as
    // the question says it; "" otherwise.
    std::string choice;
    // A value no one typed or saw that a screen the user was never shown put in as the element was
    // stored from a screen before it (an offer, the default a list starts with): it is stored, and
    // its own question names it (PutInValuesQuestion).
    bool putIn = false;
};

// The values that storing the element in `slot` of kind `kind` leaves out: `held` is its block
// before the store (read under the run type letter the element was opened under), `stored` the
// block the writer stored, `pairing` the pairing of the two the store goes by. A value goes unnamed
// only where an action of the user on the value's own screen emptied, changed or hid it before the
// user's eyes (ElementVisit::changedInSight), where the user typed over it, or where it is the code
// of a choice. `wholeRecords` are the records of `held` that the question names whole: a value they
// held is named with them.
std::vector<ValueLeftOut> ValuesLeftOutByStore(Session& session, int slot, int kind, std::string_view held,
                                               std::string_view stored, const StorePairing& pairing,
                                               const std::vector<std::string>& wholeRecords);

}  // namespace korva
