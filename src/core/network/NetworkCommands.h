// The schematic's commands that change the network: add, delete, collapse, expand, undo, copy
// and paste. Each works on the current element (session.network.CurrIndex) and leaves the
// network laid out; each marks the data changed when it changed what a save would write.
// Delete, collapse, expand, copy and paste do nothing on a slot that holds no element.
#pragma once

#include <string>

namespace korva {

class Session;

// What of the network a save writes: the shape of the tree, the kinds, IDs and record texts.
std::string SavedNetwork(const Session& session);

// Marks the data changed, when it goes, if the network changed what a save would write since
// it was made. Every command that changes the network holds one while it runs.
class NetworkEdit {
public:
    explicit NetworkEdit(Session& session);
    ~NetworkEdit();
    NetworkEdit(const NetworkEdit&) = delete;
    NetworkEdit& operator=(const NetworkEdit&) = delete;

private:
    Session& session_;
    std::string before_;
};

// Adds an element of kind 1-4 upstream or downstream of the current element (the Options
// menu's choice), after taking the undo snapshot. The new element starts with an empty record
// text and an empty ID. Nothing is added at 100 elements or on a collapsed element.
void AddElement(Session& session, int kind);
// Deletes the current element with everything upstream of it, after taking the undo snapshot;
// its downstream element becomes the current one.
void DeleteSelected(Session& session);
// Deletes the whole network (the undo snapshot holds it).
void DeleteAll(Session& session);
void CollapseElements(Session& session);
void ExpandElement(Session& session);
// Rebuilds the network from the undo snapshot.
void Undo(Session& session);
// Puts the current element (or, when it is collapsed, its whole branch) on the element
// clipboard.
void CopyElement(Session& session);
// Puts the clipboard onto the current element, which must be of the same kind (and collapsed
// exactly when the copy was).
void PasteElement(Session& session);

}  // namespace korva
