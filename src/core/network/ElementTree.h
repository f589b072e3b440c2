// The element network: one node per slot 1-100, linked as a tree whose root is the outlet.
//
// A node's links are slot numbers (0 = none): its parent (the element directly downstream),
// its first child (the first element directly upstream) and its next sibling. The state of a
// slot is "C" for the current element, "N" for any other element and "X" for a free slot.
// Whether a node is shown on the schematic is a model state here (an element inside a
// collapsed branch is not shown); the window only draws what the model says.
//
// Besides the tree the network holds what lives with the schematic: the view rectangle and
// its tools, the captions of the per-run result entries, the undo snapshot and the element
// clipboard.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "elements/ElementStore.h"
#include "network/ResultViews.h"
#include "network/SchematicView.h"

namespace korva {

struct ElementNode {
    int parent = 0;
    int child = 0;    // first child (upstream element)
    int sibling = 0;  // next sibling
    char state = 'X';
    int depth = 0;
    int breadth = 0;
    int offset = 0;
    int kind = 0;  // 1-4, or 5-8 for the head of a collapsed branch
    bool shown = false;
    std::string tooltip;
    // Icon position in picture units: left edge and top edge.
    double left = 0;
    double top = 0;
    // Distinguishes the elements that have held a slot: every element placed into a slot (by
    // reading a file, by adding) gets a new number.
    unsigned serial = 0;
};

// The node record of a slot as one 21-character text: parent (columns 1-3), first child (4-6),
// next sibling (7-9), state (10), depth (11-13), breadth (14-16), offset (17-20, signed),
// kind (21). Numbers are the last digits of their zero-padded text ("-5" is "00-5").
std::string EncodeNodeTag(const ElementNode& node);
// Reads a node record; an empty record gives a free node whose fields are all 0. A field that
// is not a number reads 0.
ElementNode DecodeNodeTag(std::string_view tag);
// The text without its leading "0" characters ("0050" gives "50", "00-5" gives "-5").
std::string TrimLeadingZeroes(std::string_view text);

// What an add did.
enum class AddPlacement { None, FirstElement, Upstream, DownstreamOfRoot, Downstream };

class ElementTree {
  public:
    static constexpr int MaxElements = kMaxElements;

    ElementTree() { Clear(); }

    ElementNode& Node(int slot) { return nodes_[Index(slot)]; }
    const ElementNode& Node(int slot) const { return nodes_[Index(slot)]; }

    // True for a slot 1-100 that holds an element.
    bool IsLive(int slot) const {
        return slot >= 1 && slot <= kMaxElements &&
               nodes_[static_cast<std::size_t>(slot)].state != 'X';
    }
    // Kind 1-4 of the element in the slot (collapsed kinds mapped back), 0 for a free slot.
    int KindOf(int slot) const { return IsLive(slot) ? BaseKind(Node(slot).kind) : kNoKind; }

    // Frees every slot and forgets the selection, the undo snapshot and the run captions; the
    // element clipboard stays (it lasts as long as the program).
    void Clear();
    // The state of a schematic window that has just been opened: one structure in slot 1,
    // current and root, at the bottom centre of the picture.
    void LoadWindowState();

    // Base kind 1-4 of the slot's kind digit (0 for a slot that never held an element).
    int TypeOfImage(int slot) const { return BaseKind(Node(slot).kind); }
    // False for the head of a collapsed branch.
    bool NotCollapsed(int slot) const { return Node(slot).kind < 5; }
    bool NotHidden(int slot) const { return Node(slot).shown; }

    // The lowest free slot: one that never held an element or whose element was deleted.
    // When slots 1-99 are in use this gives 100 without looking at it.
    int FindFreeChild() const;
    // The children of a slot in order (first child, then the sibling chain).
    std::vector<int> Children(int slot) const;

    // Hides every descendant of the slot (not the slot itself).
    void HideChildIcons(int slot);
    // Shows the descendants down to collapsed elements, whose own descendants stay hidden;
    // the slot and every expanded descendant met get state "N".
    void ShowChildIcons(int slot);
    // Frees the slot and its whole subtree (state "X", hidden, one less in NumImages each).
    // The links inside the freed subtree and from the parent stay: unlinking is the caller's.
    void DeleteChildren(int slot);
    // Gives every descendant its parent's depth plus one, top down.
    void UpdateDepths(int slot);

    // Layout. ComputeBreadths recomputes the breadth of the slot and of every element down to
    // the root from the stored breadths of their shown children; false when a link names a
    // slot outside the network (the layout is then left as far as it got).
    bool ComputeBreadths(int slot);
    // Places the descendants of the slot side by side under it (and the root itself when the
    // slot is the root): offsets, icon left and top.
    void ComputeOffsets(int slot);
    // The connecting lines as (upstream element, downstream element) pairs: one for every
    // element whose downstream element is not collapsed; none while the network is empty.
    std::vector<std::pair<int, int>> ConnectedPairs() const;

    // Selection by the mouse: a press on an icon, then a release; the release selects when it
    // is on the icon pressed. Returns whether it selected.
    void MouseDown(int slot) { MouseDownIndex = slot; }
    bool MouseUp(int slot);
    // Selects a slot as a press and release on its icon would.
    void Select(int slot);

    // The tree part of adding an element of kind 1-4 next to the current element, upstream or
    // downstream by AddUpstream. Returns where it went and the new slot (0 when nothing was
    // added: the network is full, the current element is collapsed or not in use).
    AddPlacement AddElement(int kind, int* newSlot = nullptr);
    // Collapses or expands the current element; false when there was nothing to do.
    bool Collapse();
    bool Expand();

    // The slot of the element selected or being edited, and the slot of the outlet.
    int CurrIndex = 1;
    int RootIndex = 1;
    // The slot that was current before the last selection; -1 for none.
    int PrevIndex = -1;
    // Number of elements in use.
    int NumImages = 0;
    // Icon of the last press and of the last release; -1 for none.
    int MouseDownIndex = -1;
    int MouseUpIndex = -1;
    // The Options menu: add elements upstream (true) or downstream of the current element.
    bool AddUpstream = true;

    // The control file as it stood before the last add or delete ("" for none).
    std::string UndoText;
    // The element clipboard: the copied record block (or a collapsed branch as framed text),
    // its ID and its kind digit (1-4 an element, 5-8 a branch, -1 nothing copied).
    std::string CopiedText;
    std::string CopiedId;
    int CopiedKind = -1;
    // The number behind the last "Unknown" ID that an import scan gave.
    int UnknownIdCount = 0;

    // Set when a layout met a link to a slot outside the network; the command that ran the
    // layout reports it and clears it.
    bool LayoutError = false;

    // The per-run result entries of the outlet and the schematic's view.
    RunEntries runs;
    SchematicView view;

    // A new element serial.
    unsigned NextSerial() { return ++serial_; }

  private:
    static std::size_t Index(int slot) {
        return slot >= 0 && slot <= kMaxElements ? static_cast<std::size_t>(slot) : 0;
    }
    bool LayoutFailed() {
        LayoutError = true;
        return false;
    }
    std::array<ElementNode, kMaxElements + 1> nodes_;
    unsigned serial_ = 0;
};

}  // namespace korva
