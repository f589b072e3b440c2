// The single entry through which an element's screens become its record text when the user
// leaves the element.
#pragma once

#include <string>
#include <vector>

#include "elements/ElementStore.h"
#include "elements/StoreCheck.h"
#include "elements/StoreNaming.h"

namespace korva {

class Session;

inline constexpr const char* kLostRecordTitle = "Store Element";

// Runs the writer of the kind for the slot, then labels the schematic icon with the kind's
// name and the element's ID. A kind outside 1-4, or one without a writer, changes nothing. The
// element whose screens are open is first walked on with Next from the screen the user was shown
// last, without Next's checks or messages, so that it is stored as a walk with Next stores it
// however it is left; what a screen the user never saw puts in is asked about before anything else.
// When the stored block would lack a record that the element's block held (by keyword), or the
// writer passed over a table row that holds values, or replaced records of the block by others
// (ElementStore::RecordsCut), the user is asked, naming every record and row it would lack: Yes
// stores without them, No keeps the element's text and ID as they were (the screens are closed
// either way), and a file that only the element's edits had changed is again without a change
// (MarkOpenElementEdited). Values the block held or the user typed that the stored block does not
// give (ValuesLeftOutByStore) are asked about first, in the same way, even where the block comes
// back as it was.
void UpdateElementRecords(Session& session, int slot, int kind);

// An edit on the screens of the open element marks the data changed. When the file had no
// change, what a save would write of it apart from the element's screens is noted first: a
// store that keeps the element as it was (No to the store question) then leaves the file
// without a change again, unless something else changed meanwhile (the network, another
// element's text, the run type, or anything else that marked the data changed). With no element
// open the edit is a change of the file like any other.
void MarkOpenElementEdited(Session& session);

// Runs the reader of the kind on the slot's element text (the schematic's Edit Element).
// Returns false when the kind has no reader.
bool LoadElementRecords(Session& session, int slot, int kind);

// Before a save: stores the element whose screens are open, as its Schematic button would. The
// screen in front takes the steps its Schematic button takes first, and its checks can keep
// the user on it (after its own message): then nothing is stored and the result is false.
// True when the element was stored, or when no element is open. An element that no longer
// holds its slot (deleted or replaced since it was opened) is not stored into the slot.
bool StoreOpenElement(Session& session);

// Opens the element in the slot through the reader of its kind and stores it through the
// writer, as opening it on its screens and leaving without an edit does; the element becomes
// the current one. False, with nothing changed, when its kind has no reader or no writer.
bool StoreElementUnchanged(Session& session, int slot);

// The first screen of an element of the kind.
const char* FirstScreenOf(int kind);

}  // namespace korva
