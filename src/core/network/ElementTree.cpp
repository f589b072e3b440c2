/*
 * Keeps the elements as a tree of slot numbers in a fixed array and lays it out for drawing.
 * Adding, collapsing and expanding act on CurrIndex: they first change links, kinds or visibility
 * and then run the layout in order. Depths come first where levels moved, then breadths from the
 * changed element down to the root, then offsets from the root over the tree, because offsets read
 * the stored depths and breadths. A freed slot is marked by its state and keeps its links, so
 * AddElement resets a slot in full before using it.
 */
#include "network/ElementTree.h"

#include "text/NumberText.h"
#include "text/RecordText.h"

namespace korva {

namespace {

// The last n characters of n zeros followed by the number's decimal text.
std::string ZeroPadded(int value, std::size_t n) {
    // The zeros in front make sure that n characters are there to cut: 7 with n 3 gives "0007" and
    // then "007"; 1234 gives "234".
    std::string text = std::string(n, '0') + std::to_string(value);
    return text.substr(text.size() - n);
}

int FieldNumber(std::string_view text) {
    return static_cast<int>(LeadingNumber(Trim(text)));
}

}  // namespace

std::string TrimLeadingZeroes(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == '0')
        ++i;
    return std::string(text.substr(i));
}

// Visibility, tooltip, icon position and serial are not in the record; a decoded node has their
// defaults.
std::string EncodeNodeTag(const ElementNode& node) {
    std::string tag =
        ZeroPadded(node.parent, 3) + ZeroPadded(node.child, 3) + ZeroPadded(node.sibling, 3);
    tag += node.state;
    tag += ZeroPadded(node.depth, 3) + ZeroPadded(node.breadth, 3);
    std::string offset = "0000" + std::to_string(node.offset);
    tag += offset.substr(offset.size() - 4);
    tag += std::to_string(node.kind).substr(0, 1);
    return tag;
}

ElementNode DecodeNodeTag(std::string_view tag) {
    ElementNode node;
    if (TrimView(tag).empty()) return node;
    node.parent = FieldNumber(Columns(tag, 1, 3));
    node.child = FieldNumber(Columns(tag, 4, 6));
    node.sibling = FieldNumber(Columns(tag, 7, 9));
    std::string state = Columns(tag, 10, 10);
    node.state = state.empty() ? ' ' : state[0];
    node.depth = FieldNumber(Columns(tag, 11, 13));
    node.breadth = FieldNumber(Columns(tag, 14, 16));
    // The zeros go first so that a sign comes to the front: "00-5" is read as "-5".
    node.offset = FieldNumber(TrimLeadingZeroes(Columns(tag, 17, 20)));
    node.kind = FieldNumber(Columns(tag, 21, 21));
    return node;
}

void ElementTree::Clear() {
    // Slot 0, to which Node sends numbers out of range, is reset too. The serial counter runs on,
    // so new elements do not reuse the serials of cleared ones.
    for (auto& n : nodes_)
        n = ElementNode{};
    CurrIndex = 1;
    RootIndex = 1;
    PrevIndex = -1;
    NumImages = 0;
    MouseDownIndex = -1;
    MouseUpIndex = -1;
    AddUpstream = true;
    UndoText.clear();
    runs.Reset();
    view.Reset();
}

void ElementTree::LoadWindowState() {
    Clear();
    ElementNode& root = Node(1);
    root.state = 'C';
    root.breadth = 1;
    root.offset = 50;
    root.kind = kStructure;
    root.left = 50;
    root.top = 80;
    root.shown = true;
    root.tooltip = ElementTypeName(kStructure);
    root.serial = NextSerial();
    NumImages = 1;
    view.Frame(*this);
}

int ElementTree::FindFreeChild() const {
    int slot = 1;
    while (slot < MaxElements && IsLive(slot))
        ++slot;
    return slot;
}

// Follows links without looking at states, so a freed element that is still linked is listed too.
std::vector<int> ElementTree::Children(int slot) const {
    std::vector<int> children;
    if (slot < 1 || slot > MaxElements) return children;
    // A sibling chain never holds more elements than there are slots; the bound keeps a
    // damaged chain from running forever.
    for (int c = Node(slot).child; c >= 1 && c <= MaxElements && children.size() <= kMaxElements;
         c = Node(c).sibling)
        children.push_back(c);
    return children;
}

void ElementTree::HideChildIcons(int slot) {
    for (int c : Children(slot)) {
        HideChildIcons(c);
        Node(c).shown = false;
    }
}

void ElementTree::ShowChildIcons(int slot) {
    for (int c : Children(slot)) {
        if (NotCollapsed(c)) ShowChildIcons(c);
        Node(c).shown = true;
    }
    // This also overwrites the mark "C", which Expand therefore puts back.
    Node(slot).state = 'N';
}

void ElementTree::DeleteChildren(int slot) {
    // A slot already free is passed over, so NumImages is not lowered twice for it.
    if (!IsLive(slot)) return;
    for (int c : Children(slot))
        DeleteChildren(c);
    ElementNode& n = Node(slot);
    n.state = 'X';
    n.shown = false;
    --NumImages;
}

void ElementTree::UpdateDepths(int slot) {
    if (slot < 1 || slot > MaxElements || Node(slot).kind == 0) return;
    for (int c : Children(slot)) {
        Node(c).depth = Node(slot).depth + 1;
        UpdateDepths(c);
    }
}

bool ElementTree::ComputeBreadths(int slot) {
    int n = slot;
    // Walks from the element down to the root; a parent chain is never longer than the
    // number of slots.
    for (int step = 0; n != 0 && step <= kMaxElements; ++step) {
        if (n < 1 || n > MaxElements) return LayoutFailed();
        const ElementNode& node = Node(n);
        // An element takes up at least 1, and a collapsed head just that, since its children are
        // hidden; shown children of breadth 1 and 3 give 4.
        int breadth = 1;
        int sum = 0;
        for (int c = node.child, k = 0; c != 0; c = Node(c).sibling, ++k) {
            if (c < 1 || c > MaxElements || k > kMaxElements) return LayoutFailed();
            if (Node(c).shown) sum += Node(c).breadth;
        }
        if (sum > breadth) breadth = sum;
        Node(n).breadth = breadth;
        n = node.parent;
    }
    return true;
}

void ElementTree::ComputeOffsets(int slot) {
    if (slot < 1 || slot > MaxElements || Node(slot).kind == 0) return;
    ElementNode& node = Node(slot);
    // The offset is read before the root is pinned at 50 below, so a new root must already hold 50
    // when this runs; AddElement sets it.
    const int a = node.breadth;
    const int b = node.offset;
    if (slot == RootIndex) {
        node.offset = 50;
        node.left = 50;
        node.top = 80;
    }
    int d = 0;
    // The sibling chain walked as Children walks it, without a list of its own: nothing here
    // changes a link.
    std::size_t count = 0;
    for (int c = node.child; c >= 1 && c <= MaxElements && count <= kMaxElements;
         c = Node(c).sibling, ++count) {
        ElementNode& child = Node(c);
        const int e = child.breadth;
        // Each unit of breadth is 10 wide and a child sits in the middle of its share. Under a
        // parent at 50 with breadth 3, children of breadth 1 and 2 go to 50 + 0 + 5 - 15 = 40 and
        // 50 + 10 + 10 - 15 = 55.
        child.offset = b + 10 * d + 5 * e - 5 * a;
        child.left = child.offset;
        // Each level upstream is 20 higher: depth 1 gives 60, depth 2 gives 40.
        child.top = 80 - 20 * child.depth;
        ComputeOffsets(c);
        d += e;
    }
}

std::vector<std::pair<int, int>> ElementTree::ConnectedPairs() const {
    std::vector<std::pair<int, int>> pairs;
    if (NumImages <= 0 || !IsLive(RootIndex)) return pairs;
    // The walk of the drawing: every element gets a line to its downstream element unless
    // that one is collapsed; nothing inside a collapsed branch is walked.
    std::vector<int> pending = {RootIndex};
    // Every element is met once (as a child or as a sibling); the bound keeps damaged links
    // from running forever.
    for (int steps = 0; !pending.empty() && steps <= 2 * kMaxElements; ++steps) {
        int n = pending.back();
        pending.pop_back();
        const ElementNode& node = Node(n);
        int p = node.parent;
        if (p == 0 || Node(p).kind < 5) {
            if (p > 0) pairs.emplace_back(n, p);
            // The last push is popped first, so siblings come before the branches above them: root
            // 1 with children 2 and 3, and 4 upstream of 2, gives (2,1), (3,1), (4,2).
            if (node.child >= 1 && node.child <= MaxElements) pending.push_back(node.child);
        }
        if (n != RootIndex && node.sibling >= 1 && node.sibling <= MaxElements)
            pending.push_back(node.sibling);
    }
    return pairs;
}

bool ElementTree::MouseUp(int slot) {
    MouseUpIndex = slot;
    if (slot != MouseDownIndex) return false;
    Select(slot);
    return true;
}

void ElementTree::Select(int slot) {
    if (!IsLive(slot)) return;
    // A deleted element must stay "X"; writing "N" here would put its slot back in use.
    if (PrevIndex >= 1 && PrevIndex <= MaxElements && Node(PrevIndex).state != 'X')
        Node(PrevIndex).state = 'N';
    // Only one element is ever marked current, whatever selected it before. Every store
    // selects its element: the nodes are walked in place, the slot itself among them.
    for (auto node = nodes_.begin() + 1; node != nodes_.end(); ++node)
        if (node->state == 'C') node->state = 'N';
    Node(slot).state = 'C';
    PrevIndex = slot;
    CurrIndex = slot;
}

AddPlacement ElementTree::AddElement(int kind, int* newSlot) {
    if (newSlot) *newSlot = 0;
    if (kind < 1 || kind > 4 || NumImages >= MaxElements) return AddPlacement::None;

    auto fresh = [&](int slot) -> ElementNode& {
        ElementNode& n = Node(slot);
        n = ElementNode{};
        n.kind = kind;
        n.state = 'N';
        n.breadth = 1;
        n.shown = true;
        n.tooltip = ElementTypeName(kind);
        n.serial = NextSerial();
        return n;
    };

    if (NumImages < 1) {
        int slot = CurrIndex >= 1 && CurrIndex <= MaxElements ? CurrIndex : FindFreeChild();
        RootIndex = slot;
        CurrIndex = slot;
        PrevIndex = slot;
        NumImages = 1;
        ElementNode& n = fresh(slot);
        n.state = 'C';
        n.offset = 50;
        n.left = 50;
        n.top = 80;
        if (newSlot) *newSlot = slot;
        return AddPlacement::FirstElement;
    }

    const int c = CurrIndex;
    if (!IsLive(c) || !NotCollapsed(c)) return AddPlacement::None;
    const int n = FindFreeChild();
    // FindFreeChild gives 100 untested when slots 1 to 99 are in use, so an occupied slot can come
    // back; the test stands before the count is raised.
    if (IsLive(n)) return AddPlacement::None;
    ++NumImages;
    if (newSlot) *newSlot = n;

    if (AddUpstream) {
        std::vector<int> children = Children(c);
        if (children.empty()) {
            Node(c).child = n;
        } else {
            Node(children.back()).sibling = n;
        }
        ElementNode& node = fresh(n);
        node.parent = c;
        node.depth = Node(c).depth + 1;
        node.shown = Node(c).shown;
        // The new leaf already has breadth 1, so the recount starts at its parent; the offsets
        // start at the root because a wider branch moves its neighbours.
        ComputeBreadths(c);
        ComputeOffsets(RootIndex);
        return AddPlacement::Upstream;
    }

    // A copy, because the links of c are changed while its old values are still needed.
    const ElementNode current = Node(c);
    if (c == RootIndex) {
        Node(c).parent = n;
        RootIndex = n;
        PrevIndex = c;
        ElementNode& node = fresh(n);
        node.child = c;
        node.offset = 50;
        node.left = 50;
        node.top = 80;
        UpdateDepths(n);
        ComputeBreadths(c);
        ComputeOffsets(RootIndex);
        return AddPlacement::DownstreamOfRoot;
    }

    const int p = current.parent;
    ElementNode& node = fresh(n);
    node.parent = p;
    node.child = c;
    node.sibling = current.sibling;
    node.depth = current.depth;
    node.breadth = current.breadth;
    node.offset = current.offset;
    node.left = current.left;
    node.top = current.top;
    node.shown = current.shown;
    Node(c).parent = n;
    Node(c).sibling = 0;
    if (Node(p).child == c) {
        Node(p).child = n;
    } else {
        // Finds the sibling just before c: with children 2, 5, 7 and the new slot 9 below 5, 2
        // then points to 9, 9 to 7, and 5 hangs on 9.
        for (int s : Children(p)) {
            if (Node(s).sibling == c) {
                Node(s).sibling = n;
                break;
            }
        }
    }
    UpdateDepths(n);
    PrevIndex = c;
    ComputeBreadths(n);
    ComputeOffsets(RootIndex);
    return AddPlacement::Downstream;
}

bool ElementTree::Collapse() {
    const int c = CurrIndex;
    if (!IsLive(c) || Node(c).kind > 4) return false;
    // Kind 2 becomes 6, for example. Hiding comes before the breadths, as hidden children add
    // nothing to the sum and the head shrinks to 1.
    Node(c).kind += 4;
    HideChildIcons(c);
    ComputeBreadths(c);
    ComputeOffsets(RootIndex);
    return true;
}

bool ElementTree::Expand() {
    const int c = CurrIndex;
    if (!IsLive(c) || Node(c).kind < 5) return false;
    Node(c).kind -= 4;
    const char state = Node(c).state;
    ShowChildIcons(c);
    // The element stays marked as the current one.
    if (state == 'C') Node(c).state = 'C';
    // The children's stored breadths are used again, so the recount can start at the head itself.
    ComputeBreadths(c);
    ComputeOffsets(RootIndex);
    return true;
}

}  // namespace korva
