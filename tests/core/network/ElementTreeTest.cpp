#include <gtest/gtest.h>

#include "network/ElementTree.h"

namespace korva {
namespace {

// Puts an element of `kind` into `slot` as the last child of `parent` (0 makes it the root).
void Put(ElementTree& t, int slot, int kind, int parent) {
    ElementNode& n = t.Node(slot);
    n = ElementNode{};
    n.kind = kind;
    n.state = 'N';
    n.shown = true;
    n.breadth = 1;
    if (parent == 0) {
        t.RootIndex = slot;
        t.CurrIndex = slot;
        n.state = 'C';
        n.offset = 50;
    } else {
        n.parent = parent;
        n.depth = t.Node(parent).depth + 1;
        std::vector<int> children = t.Children(parent);
        if (children.empty()) {
            t.Node(parent).child = slot;
        } else {
            t.Node(children.back()).sibling = slot;
        }
    }
    ++t.NumImages;
}

// Breadths bottom-up, then offsets from the root, as a rebuilt network gets them.
void LayOut(ElementTree& t, int slot) {
    for (int c : t.Children(slot))
        LayOut(t, c);
    t.ComputeBreadths(slot);
    if (slot == t.RootIndex) t.ComputeOffsets(slot);
}

ElementTree Empty() {
    ElementTree t;
    t.Clear();
    return t;
}

struct OffsetCase {
    int offset;
    const char* columns;
};

TEST(NodeTag, OffsetsKeepTheirSignInFourColumns) {
    const OffsetCase cases[] = {{-5, "00-5"}, {-50, "0-50"}, {-500, "-500"},
                                {0, "0000"},  {50, "0050"},  {-45, "0-45"}};
    for (const OffsetCase& c : cases) {
        ElementNode n;
        n.state = 'N';
        n.offset = c.offset;
        n.kind = 3;
        std::string tag = EncodeNodeTag(n);
        ASSERT_EQ(tag.size(), 21u);
        EXPECT_EQ(tag.substr(16, 4), c.columns);
        EXPECT_EQ(DecodeNodeTag(tag).offset, c.offset) << tag;
    }
    EXPECT_EQ(TrimLeadingZeroes("0050"), "50");
    EXPECT_EQ(TrimLeadingZeroes("00-5"), "-5");
    EXPECT_EQ(TrimLeadingZeroes("0000"), "");
    EXPECT_EQ(TrimLeadingZeroes("120"), "120");
}

TEST(NodeTag, TheWindowsStartTagReadsBackAndEncodesIdentically) {
    ElementNode n = DecodeNodeTag("000000000C00000100501");
    EXPECT_EQ(n.state, 'C');
    EXPECT_EQ(n.breadth, 1);
    EXPECT_EQ(n.offset, 50);
    EXPECT_EQ(n.kind, 1);
    EXPECT_EQ(EncodeNodeTag(n), "000000000C00000100501");
    n = DecodeNodeTag("012003007N0040020-457");
    EXPECT_EQ(n.parent, 12);
    EXPECT_EQ(n.child, 3);
    EXPECT_EQ(n.sibling, 7);
    EXPECT_EQ(n.depth, 4);
    EXPECT_EQ(n.breadth, 2);
    EXPECT_EQ(n.offset, -45);
    EXPECT_EQ(n.kind, 7);
    // An empty record is a free slot whose fields all read 0.
    n = DecodeNodeTag("");
    EXPECT_EQ(n.state, 'X');
    EXPECT_EQ(n.kind, 0);
}

TEST(ElementTree, FindFreeChildTakesTheLowestFreeSlot) {
    ElementTree t = Empty();
    for (int s = 1; s <= 99; ++s)
        Put(t, s, 2, s == 1 ? 0 : 1);
    EXPECT_EQ(t.FindFreeChild(), 100);

    t = Empty();
    for (int s = 1; s <= 11; ++s)
        Put(t, s, 2, s == 1 ? 0 : 1);
    t.Node(7).state = 'X';
    EXPECT_EQ(t.FindFreeChild(), 7);
}

TEST(ElementTree, DeleteChildrenFreesTheElementAndItsSubtree) {
    ElementTree t = Empty();
    Put(t, 1, 1, 0);
    Put(t, 2, 3, 1);
    Put(t, 3, 4, 2);
    Put(t, 4, 2, 3);
    Put(t, 5, 2, 3);
    Put(t, 6, 2, 1);
    t.DeleteChildren(2);
    EXPECT_EQ(t.NumImages, 2);
    for (int s : {2, 3, 4, 5}) {
        EXPECT_EQ(t.Node(s).state, 'X');
        EXPECT_FALSE(t.Node(s).shown);
    }
    // Unlinking is the caller's: the parent still names the freed child.
    EXPECT_EQ(t.Node(1).child, 2);
    // A second call on a freed slot counts nothing.
    t.DeleteChildren(2);
    EXPECT_EQ(t.NumImages, 2);
}

TEST(ElementTree, ShowChildIconsStopsAtACollapsedChild) {
    ElementTree t = Empty();
    Put(t, 1, 1, 0);
    Put(t, 2, 3, 1);
    Put(t, 3, 2, 2);
    t.Node(2).kind = 7;
    t.Node(2).state = 'C';
    for (int s : {2, 3})
        t.Node(s).shown = false;
    EXPECT_EQ(t.TypeOfImage(2), 3);
    EXPECT_FALSE(t.NotCollapsed(2));

    t.ShowChildIcons(1);
    EXPECT_TRUE(t.NotHidden(2));
    EXPECT_FALSE(t.NotHidden(3));
    EXPECT_EQ(t.Node(1).state, 'N');
    EXPECT_EQ(t.Node(2).state, 'C');  // a collapsed child is not walked
}

TEST(ElementTree, UpdateDepthsWritesTheChainTopDown) {
    ElementTree t = Empty();
    Put(t, 1, 1, 0);
    Put(t, 2, 3, 1);
    Put(t, 3, 3, 2);
    Put(t, 4, 2, 3);
    for (int s : {2, 3, 4})
        t.Node(s).depth = 0;
    t.UpdateDepths(1);
    EXPECT_EQ(t.Node(2).depth, 1);
    EXPECT_EQ(t.Node(3).depth, 2);
    EXPECT_EQ(t.Node(4).depth, 3);
}

struct Placed {
    int slot;
    int breadth;
    int offset;
    double top;
};

TEST(ElementTree, LayoutCentresEveryElementOverItsUpstreamColumns) {
    // R with children A (a leaf) and B, whose two children are leaves.
    ElementTree t = Empty();
    Put(t, 1, 1, 0);  // R
    Put(t, 2, 2, 1);  // A
    Put(t, 3, 3, 1);  // B
    Put(t, 4, 2, 3);  // B1
    Put(t, 5, 2, 3);  // B2
    LayOut(t, 1);
    const Placed expected[] = {
        {1, 3, 50, 80}, {2, 1, 40, 60}, {3, 2, 55, 60}, {4, 1, 50, 40}, {5, 1, 60, 40}};
    for (const Placed& p : expected) {
        EXPECT_EQ(t.Node(p.slot).breadth, p.breadth) << p.slot;
        EXPECT_EQ(t.Node(p.slot).offset, p.offset) << p.slot;
        EXPECT_EQ(t.Node(p.slot).left, p.offset) << p.slot;
        EXPECT_EQ(t.Node(p.slot).top, p.top) << p.slot;
    }
}

TEST(ElementTree, CollapsingFoldsABranchIntoOneColumnAndExpandingRestoresIt) {
    ElementTree t = Empty();
    Put(t, 1, 1, 0);  // root
    Put(t, 2, 3, 1);  // A
    Put(t, 3, 2, 1);  // B
    Put(t, 4, 2, 2);  // A's children
    Put(t, 5, 2, 2);
    LayOut(t, 1);
    EXPECT_EQ(t.Node(2).offset, 45);
    EXPECT_EQ(t.Node(3).offset, 60);
    EXPECT_EQ(t.Node(1).breadth, 3);

    t.Select(2);
    ASSERT_TRUE(t.Collapse());
    EXPECT_EQ(t.Node(2).kind, 7);
    EXPECT_EQ(t.Node(2).breadth, 1);
    EXPECT_EQ(t.Node(1).breadth, 2);
    EXPECT_EQ(t.Node(2).offset, 45);
    EXPECT_EQ(t.Node(3).offset, 55);
    EXPECT_FALSE(t.NotHidden(4));
    EXPECT_FALSE(t.NotHidden(5));
    // No line is drawn inside the folded branch.
    EXPECT_EQ(t.ConnectedPairs().size(), 2u);
    EXPECT_FALSE(t.Collapse());

    ASSERT_TRUE(t.Expand());
    EXPECT_EQ(t.Node(2).kind, 3);
    EXPECT_EQ(t.Node(2).offset, 45);
    EXPECT_EQ(t.Node(3).offset, 60);
    EXPECT_EQ(t.Node(1).breadth, 3);
    EXPECT_TRUE(t.NotHidden(4));
    EXPECT_EQ(t.ConnectedPairs().size(), 4u);
    // The expanded element stays the marked current one.
    EXPECT_EQ(t.Node(2).state, 'C');
    EXPECT_FALSE(t.Expand());
}

TEST(ElementTree, SelectionNeedsPressAndReleaseOnTheSameIcon) {
    ElementTree t = Empty();
    Put(t, 1, 1, 0);
    Put(t, 2, 2, 1);
    Put(t, 3, 2, 1);
    t.MouseDown(2);
    EXPECT_FALSE(t.MouseUp(3));
    EXPECT_EQ(t.CurrIndex, 1);
    EXPECT_EQ(t.Node(3).state, 'N');

    t.MouseDown(2);
    EXPECT_TRUE(t.MouseUp(2));
    t.MouseDown(2);
    EXPECT_TRUE(t.MouseUp(2));
    EXPECT_EQ(t.CurrIndex, 2);
    EXPECT_EQ(t.PrevIndex, 2);
    // Exactly one element is marked current, also when the root was marked by a rebuild.
    EXPECT_EQ(t.Node(2).state, 'C');
    EXPECT_EQ(t.Node(1).state, 'N');

    // A freed slot keeps "X" when a later selection demotes the previous one.
    t.Node(2).state = 'X';
    t.Select(3);
    EXPECT_EQ(t.Node(2).state, 'X');
}

TEST(ElementTree, ANewWindowHoldsOneCurrentStructure) {
    ElementTree t = Empty();
    t.LoadWindowState();
    EXPECT_EQ(t.NumImages, 1);
    EXPECT_EQ(t.RootIndex, 1);
    EXPECT_EQ(t.CurrIndex, 1);
    EXPECT_EQ(t.PrevIndex, -1);
    EXPECT_EQ(EncodeNodeTag(t.Node(1)), "000000000C00000100501");
    EXPECT_EQ(t.Node(1).left, 50);
    EXPECT_EQ(t.Node(1).top, 80);
}

}  // namespace
}  // namespace korva
