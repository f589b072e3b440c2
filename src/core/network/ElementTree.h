// The element network: one node per slot 1-100, linked as a tree whose root is the outlet.
//
// A node's links are slot numbers (0 = none). The state of a slot is "C" for the current
// element, "N" for any other element and "X" for a free slot. Whether a node is shown on the
// schematic is a model state here (an element inside a collapsed branch is not shown).
#pragma once

#include <array>
#include <string>

#include "elements/ElementStore.h"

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
};

class ElementTree {
public:
    ElementTree() { Clear(); }

    ElementNode& Node(int slot) { return nodes_[Index(slot)]; }
    const ElementNode& Node(int slot) const { return nodes_[Index(slot)]; }

    // True for a slot 1-100 that holds an element.
    bool IsLive(int slot) const {
        return slot >= 1 && slot <= kMaxElements && nodes_[static_cast<std::size_t>(slot)].state != 'X';
    }
    // Kind 1-4 of the element in the slot (collapsed kinds mapped back), 0 for a free slot.
    int KindOf(int slot) const { return IsLive(slot) ? BaseKind(Node(slot).kind) : kNoKind; }

    // Frees every slot.
    void Clear() {
        for (auto& n : nodes_) n = ElementNode{};
        CurrIndex = 0;
        RootIndex = 0;
        NumImages = 0;
    }

    // The slot of the element selected or being edited, and the slot of the outlet.
    int CurrIndex = 0;
    int RootIndex = 0;
    // Number of element slots that the last reading of a control-file text filled.
    int NumImages = 0;

private:
    static std::size_t Index(int slot) {
        return slot >= 0 && slot <= kMaxElements ? static_cast<std::size_t>(slot) : 0;
    }
    std::array<ElementNode, kMaxElements + 1> nodes_;
};

}  // namespace korva
