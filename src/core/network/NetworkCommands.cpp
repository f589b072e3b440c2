/*
 * Carries out the schematic's commands on the session's element tree, element texts and IDs. The
 * commands that change the network run inside a NetworkEdit, which photographs the savable state
 * on entry and compares it on exit, so no command sets DataChanged itself. Adding and deleting
 * call GenerateFile2 before they touch the tree, because the undo snapshot has to hold the earlier
 * state. ControlFileText in the project is the working buffer through which undo, branch copy and
 * branch paste hand over text.
 */
#include "network/NetworkCommands.h"

#include "Session.h"
#include "network/ControlFileCodec.h"

namespace korva {

namespace {

// Reports a layout that met a damaged link.
void ReportLayout(Session& session) {
    // LayoutError stays raised until it is lowered here, so one damaged layout gives one warning
    // and not another after the next command.
    if (!session.network.LayoutError) return;
    session.network.LayoutError = false;
    session.messages().Warn("Data Check", "Unable to generate topological model.");
}

// Slots count from 1 and index the array directly, without a range check. The result refers into
// the session, so assigning to it changes the element.
std::string& TextOf(Session& session, int slot) {
    return session.elements.ElementText[static_cast<std::size_t>(slot)];
}

std::string& IdOf(Session& session, int slot) {
    return session.elements.ElementID[static_cast<std::size_t>(slot)];
}

}  // namespace

// Must be constructed before the command's first change, or that change becomes part of the state
// compared against.
NetworkEdit::NetworkEdit(Session& session) : session_(session), before_(SavedNetwork(session)) {}

// Runs on early returns too. It only ever raises DataChanged, so a command that changes nothing
// leaves an earlier mark in place.
NetworkEdit::~NetworkEdit() {
    if (SavedNetwork(session_) != before_) session_.project.DataChanged = true;
}

// A lone element in slot 1 with no links, kind 2, ID "A" and text "T" gives "1|1,0,0,0,2,A\nT".
// Positions, view and selection are left out, so changing only those does not count as a data
// change.
std::string SavedNetwork(const Session& session) {
    const ElementTree& tree = session.network;
    std::string shape = std::to_string(tree.RootIndex);
    for (int slot = 1; slot <= kMaxElements; ++slot) {
        if (!tree.IsLive(slot)) continue;
        const ElementNode& n = tree.Node(slot);
        const auto at = static_cast<std::size_t>(slot);
        shape += '|' + std::to_string(slot) + ',' + std::to_string(n.parent) + ',' + std::to_string(n.child) + ',' +
                 std::to_string(n.sibling) + ',' + std::to_string(n.kind) + ',' + session.elements.ElementID[at] +
                 '\n' + session.elements.ElementText[at];
    }
    return shape;
}

void AddElement(Session& session, int kind) {
    NetworkEdit edit(session);
    ElementTree& tree = session.network;
    GenerateFile2(session);
    int slot = 0;
    AddPlacement placement = tree.AddElement(kind, &slot);
    // With None there is no new slot to clear. Only the first element reframes the view; later
    // ones keep the user's zoom.
    if (placement != AddPlacement::None) {
        // A slot freed by a deletion keeps the deleted element's text and ID until now; the new
        // element starts without either.
        TextOf(session, slot).clear();
        IdOf(session, slot).clear();
        if (placement == AddPlacement::FirstElement) tree.view.Frame(tree);
    }
    ReportLayout(session);
}

void DeleteSelected(Session& session) {
    NetworkEdit edit(session);
    ElementTree& tree = session.network;
    const int c = tree.CurrIndex;
    if (!tree.IsLive(c)) return;
    GenerateFile2(session);
    // Both links are read before DeleteChildren, because c's node can't be relied on afterwards.
    const int p = tree.Node(c).parent;
    const int s = tree.Node(c).sibling;
    tree.DeleteChildren(c);
    // Without a downstream element c was the root, so there is no sibling chain to mend and
    // nothing left to lay out.
    if (p == 0) return;
    if (tree.Node(p).child == c) {
        tree.Node(p).child = s;
    } else {
        // Unlinks c from the middle or end of the chain: with children 3, 5, 7, deleting 5 makes 7
        // the sibling of 3.
        for (int child : tree.Children(p)) {
            if (tree.Node(child).sibling == c) {
                tree.Node(child).sibling = s;
                break;
            }
        }
    }
    tree.ComputeBreadths(p);
    tree.ComputeOffsets(tree.RootIndex);
    tree.CurrIndex = p;
    tree.MouseDown(p);
    tree.MouseUp(p);
    ReportLayout(session);
}

void DeleteAll(Session& session) {
    ElementTree& tree = session.network;
    if (!tree.IsLive(tree.RootIndex)) return;
    // DeleteSelected works on the current element, so the root is made current first. The undo
    // snapshot and the change mark come from that call.
    tree.CurrIndex = tree.RootIndex;
    DeleteSelected(session);
}

void CollapseElements(Session& session) {
    NetworkEdit edit(session);
    session.network.view.DefaultCursor = true;
    session.network.Collapse();
    ReportLayout(session);
}

void ExpandElement(Session& session) {
    NetworkEdit edit(session);
    session.network.view.DefaultCursor = true;
    session.network.Expand();
    ReportLayout(session);
}

void Undo(Session& session) {
    NetworkEdit edit(session);
    ElementTree& tree = session.network;
    if (tree.UndoText.empty()) return;
    // The rebuild works from this copy and is not handed UndoText itself.
    session.project.ControlFileText = tree.UndoText;
    GenerateTopoGraph(session, session.project.ControlFileText, true);
}

void CopyElement(Session& session) {
    NetworkEdit edit(session);
    ElementTree& tree = session.network;
    const int c = tree.CurrIndex;
    if (!tree.IsLive(c)) return;
    // Read before the branch walk, which can remove the element from its slot.
    const int d = tree.Node(c).kind;
    tree.CopiedText.clear();
    session.project.ControlFileText.clear();
    if (d > 4) {
        session.project.ControlFileText = TraverseBranch(session, c);
        tree.CopiedText = session.project.ControlFileText;
    } else {
        tree.CopiedText = TextOf(session, c);
    }
    // The walk of a branch may have removed the element itself and made its downstream
    // element the current one.
    tree.CopiedId = IdOf(session, tree.CurrIndex);
    tree.CopiedKind = d;
}

void PasteElement(Session& session) {
    NetworkEdit edit(session);
    ElementTree& tree = session.network;
    const int c = tree.CurrIndex;
    if (!tree.IsLive(c)) return;
    const int k = tree.TypeOfImage(c);
    const int d = tree.Node(c).kind;
    // Equal kinds also guarantee that the clipboard's text has the form the target needs: a whole
    // branch above kind 4, a single record text otherwise.
    if (d != tree.CopiedKind) {
        session.project.ControlFileText.clear();
        session.messages().Warn("Paste Error",
                                "Source element and target element must be the same type.");
        return;
    }
    if (tree.CopiedKind > 4) {
        std::string copied = tree.CopiedText;
        if (!GenerateUID(session, copied) || session.project.ControlFileText.empty()) return;
        // The branch text is placed in the target, the full network text is assembled around it,
        // and the network is rebuilt from that. If the rebuild fails, the target gets its old text
        // back.
        const std::string before = TextOf(session, c);
        TextOf(session, c) = session.project.ControlFileText;
        GenerateFile(session);
        std::string assembled = session.project.ControlFileText;
        if (!GenerateTopoGraph(session, assembled, true)) TextOf(session, c) = before;
        return;
    }
    // The kind already matches and the links stay, so a single element needs no new layout.
    TextOf(session, c) = tree.CopiedText;
    IdOf(session, c) = tree.CopiedId;
    tree.Node(c).tooltip = ElementTypeName(k) + ": " + tree.CopiedId;
}

}  // namespace korva
