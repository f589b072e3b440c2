/*
 * Drives the commands that edit the element network through one session and compares the tree they
 * leave: adding, deleting, undo, collapse and expand, copy and paste. Shape prints a tree as text,
 * for each element its slot, a kind letter, "*" on the current one, "<" with the slot downstream,
 * the upstream slots in brackets and the ID, so one string checks links, order and selection
 * together. Commands act on the current element, which is why the tests select first. Copy leaves
 * its text and kind in the network for a later paste, and a change leaves the snapshot that Undo
 * reads.
 */
#include "core/network/NetworkTestSupport.h"

namespace korva::test {
namespace {

using NetworkCommands = NetworkTest;

TEST_F(NetworkCommands, AddingUpstreamMakesTheNewElementTheLastChild) {
    Add(kStructure);
    Add(kSubwatershed, 1);
    Add(kSubwatershed, 1);
    const int r = Add(kReach, 1);
    EXPECT_EQ(r, 4);
    EXPECT_EQ(Shape(session), "1:S*<0[2,3,4] 2:W<1[] 3:W<1[] 4:R<1[]");
    // The children hang on a sibling chain in the order they were added, and the parent holds
    // their number as its breadth, here 3.
    EXPECT_EQ(session.network.Node(3).sibling, 4);
    EXPECT_EQ(session.network.Node(1).breadth, 3);
    // The new element is not selected.
    EXPECT_EQ(session.network.CurrIndex, 1);
    // A drawn network is work to save.
    EXPECT_TRUE(session.project.DataChanged);
}

TEST_F(NetworkCommands, AddingDownstreamOfTheRootMakesANewOutlet) {
    Add(kStructure);
    Add(kSubwatershed, 1);
    Add(kSubwatershed, 2);
    const int n = Add(kBifurcationPoint, 1, false);
    EXPECT_EQ(Shape(session), "1:S*<4[2] 2:W<1[3] 3:W<2[] 4:J<0[1]");
    ElementTree& t = session.network;
    // The root moves to slot 4 while the selection stays on slot 1, so the root can be neither
    // assumed to be slot 1 nor taken from the selection.
    EXPECT_EQ(t.RootIndex, n);
    EXPECT_EQ(t.CurrIndex, 1);
    EXPECT_EQ(t.PrevIndex, 1);
    EXPECT_EQ(t.Node(1).depth, 1);
    EXPECT_EQ(t.Node(3).depth, 3);
    // The new outlet takes the place at 50, 80 and everything upstream moves one level up. Slot 3
    // is now three levels above it, at 20 a level: 80 - 3 * 20 = 20.
    EXPECT_EQ(t.Node(3).top, 20);
    EXPECT_EQ(t.Node(n).left, 50);
    EXPECT_EQ(t.Node(n).top, 80);
}

TEST_F(NetworkCommands, AddingDownstreamOfAMiddleChildPutsTheNewElementInItsPlace) {
    Add(kStructure);
    for (int i = 0; i < 3; ++i)
        Add(kSubwatershed, 1);
    const int n = Add(kReach, 3, false);
    EXPECT_EQ(Shape(session), "1:S<0[2,5,4] 2:W<1[] 3:W*<5[] 4:W<1[] 5:R<1[3]");
    // Slot 3 was followed by slot 4 in the parent's chain. It is now the single child of slot 5,
    // so its old sibling link must go, or slot 4 would hang in two places.
    EXPECT_EQ(session.network.Node(3).sibling, 0);
    EXPECT_EQ(session.network.Node(n).depth, 1);
    EXPECT_EQ(session.network.Node(3).depth, 2);
    EXPECT_EQ(session.network.CurrIndex, 3);
}

TEST_F(NetworkCommands, AFullNetworkOrACollapsedElementTakesNoAddButTheSnapshot) {
    Add(kStructure);
    // The root and these 99 make the full 100.
    for (int i = 1; i < 100; ++i)
        Add(kSubwatershed, 1);
    ASSERT_EQ(session.network.NumImages, 100);
    // Emptied here because the adds above left snapshots of their own; text found afterwards can
    // come only from the refused add.
    session.network.UndoText.clear();
    const std::string before = Shape(session);
    // A refused add returns 0, which is no slot, and shows no message.
    EXPECT_EQ(Add(kStructure, 1), 0);
    EXPECT_EQ(Shape(session), before);
    EXPECT_TRUE(fakes.messages.shown.empty());
    // The refused add still took its snapshot: Undo gives the same network, all expanded.
    EXPECT_FALSE(session.network.UndoText.empty());
    Undo(session);
    EXPECT_EQ(Shape(session), before);

    session.network.Clear();
    Add(kStructure);
    Add(kReach, 1);
    session.network.Select(2);
    CollapseElements(session);
    const std::string collapsed = Shape(session);
    session.network.UndoText.clear();
    // The target is collapsed and there is plenty of room, so this refusal comes from the collapse
    // and not from the count.
    EXPECT_EQ(Add(kSubwatershed, 2), 0);
    EXPECT_EQ(Shape(session), collapsed);
    EXPECT_FALSE(session.network.UndoText.empty());
}

TEST_F(NetworkCommands, DeletingTakesTheElementOutOfItsParentsChildren) {
    Add(kStructure);
    for (int i = 0; i < 3; ++i)
        Add(kSubwatershed, 1);
    Add(kSubwatershed, 3);  // slot 5 above the middle child
    session.network.Select(3);
    // The whole branch goes: slot 3 takes slot 5 above it along, which leaves 3 of the 5 elements.
    // The chain closes from slot 2 to slot 4 and the selection falls to the parent.
    DeleteSelected(session);
    EXPECT_EQ(Shape(session), "1:S*<0[2,4] 2:W<1[] 4:W<1[]");
    EXPECT_EQ(session.network.Node(2).sibling, 4);
    EXPECT_EQ(session.network.NumImages, 3);
    EXPECT_EQ(session.network.CurrIndex, 1);

    session.network.Select(2);
    DeleteSelected(session);
    // The first child has no sibling before it to relink, so the parent's own child link has to
    // move on to slot 4.
    EXPECT_EQ(session.network.Node(1).child, 4);
    // The freed slots keep their texts until an add takes them.
    EXPECT_FALSE(session.network.IsLive(2));
}

TEST_F(NetworkCommands, DeleteAllEmptiesTheNetworkAndUndoBringsItBack) {
    ASSERT_TRUE(OpenFixture("roundtrip/ten-elements.KCF"));
    const std::string whole = Shape(session);
    DeleteAll(session);
    EXPECT_EQ(session.network.NumImages, 0);
    EXPECT_EQ(Shape(session), "");
    // Delete, copy, paste, collapse and import have nothing to work on in a freed slot.
    const std::string snapshot = session.network.UndoText;
    // The current slot is no longer live. If these took a snapshot all the same, it would hold the
    // empty network and the Undo below could not bring the elements back.
    DeleteSelected(session);
    DeleteAll(session);
    EXPECT_EQ(session.network.NumImages, 0);
    EXPECT_EQ(session.network.UndoText, snapshot);
    CopyElement(session);
    EXPECT_EQ(session.network.CopiedKind, -1);
    CollapseElements(session);
    // A freed slot still holds its kind, and collapsing would have changed it.
    EXPECT_EQ(session.network.Node(1).kind, kStructure);

    Undo(session);
    EXPECT_EQ(Shape(session), whole);
    // A second Undo neither steps further back nor returns to the emptied network.
    Undo(session);
    EXPECT_EQ(Shape(session), whole);
}

TEST_F(NetworkCommands, AfterDeleteAllTheNextAddStartsANewNetworkInTheOldRootSlot) {
    Add(kStructure);
    Add(kReach, 1);
    Fill(1, "OLD", "STRUCTURE OLD\r\n");
    DeleteAll(session);
    const int slot = Add(kSubwatershed);
    EXPECT_EQ(slot, 1);
    EXPECT_EQ(Shape(session), "1:W*<0[]");
    EXPECT_EQ(session.network.Node(1).left, 50);
    EXPECT_EQ(session.network.Node(1).top, 80);
    // The new element inherits neither text nor ID of the deleted one.
    EXPECT_EQ(session.elements.ElementText[1], "");
    EXPECT_EQ(session.elements.ElementID[1], "");
    EXPECT_FALSE(session.network.IsLive(2));
}

TEST_F(NetworkCommands, UndoWithoutASnapshotDoesNothing) {
    ASSERT_TRUE(OpenFixture("roundtrip/single-structure.KCF"));
    Undo(session);
    EXPECT_EQ(Shape(session), "1:S*<0[]S1");
}

// ---- copy and paste --------------------------------------------------------------------

TEST_F(NetworkCommands, PasteBeforeCopyOrOntoAnotherKindIsRefused) {
    Add(kStructure);
    Add(kReach, 1);
    // With nothing copied yet, the paste is refused with the same message as for two different
    // kinds.
    PasteElement(session);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Paste Error");
    EXPECT_EQ(fakes.messages.shown[0].text,
              "Source element and target element must be the same type.");
    EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Exclamation);

    // A collapsed structure offered to an expanded one.
    CollapseElements(session);
    // Collapsing changes an element's kind, so the same structure no longer matches its own copy
    // once it is expanded again.
    CopyElement(session);
    ExpandElement(session);
    PasteElement(session);
    EXPECT_EQ(fakes.messages.shown.size(), 2u);
}

TEST_F(NetworkCommands, AnExpandedElementCarriesItsOwnRecordsAndId) {
    Add(kStructure);
    const int a = Add(kReach, 1);
    const int b = Add(kReach, 1);
    Fill(a, "R1", "GO,REACH  1    AR1\r\n");
    Fill(b, "R2", "GO,REACH  1    AR2\r\n");
    const std::string shape = Shape(session);
    session.network.Select(a);
    CopyElement(session);
    session.network.Select(b);
    PasteElement(session);
    EXPECT_EQ(session.elements.ElementText[static_cast<std::size_t>(b)], "GO,REACH  1    AR1\r\n");
    EXPECT_EQ(session.elements.ElementID[static_cast<std::size_t>(b)], "R1");
    EXPECT_EQ(session.network.Node(b).tooltip, "Reach: R1");
    // Only the sizes are compared because the ID in slot b has changed from R2 to R1, which is
    // equally long; no link or element was added.
    EXPECT_EQ(Shape(session).size(), shape.size());
    EXPECT_TRUE(session.project.DataChanged);
}

TEST_F(NetworkCommands, OnlyAChangeASaveWouldWriteMarksTheDataChanged) {
    Add(kStructure);
    const int a = Add(kReach, 1);
    const int w = Add(kSubwatershed, a);
    Fill(a, "R1", "GO,REACH  1    AR1\r\n");
    Fill(w, "W1", "WSDATA    1A1W11    78\r\n");
    struct Step {
        const char* what;
        void (*command)(Session&);
        bool changes;
    };
    // The steps run in this order on one network, each on what the one before left: the paste
    // needs the copy, the expand needs the collapse and the undo needs the delete.
    const Step steps[] = {
        {"copy", CopyElement, false},
        {"paste onto itself", PasteElement, false},
        {"collapse", CollapseElements, true},
        {"expand", ExpandElement, true},
        {"delete", DeleteSelected, true},
        {"undo", Undo, true},
        {"delete all", DeleteAll, true},
    };
    for (const Step& step : steps) {
        session.network.Select(a);
        // Cleared before each command, since the flag would otherwise still stand from the setup
        // or from an earlier step.
        session.project.DataChanged = false;
        step.command(session);
        EXPECT_EQ(session.project.DataChanged, step.changes) << step.what;
    }
}

TEST_F(NetworkCommands, ABranchWithoutUpstreamElementsGivesOnlyItsRecords) {
    // X (slot 2) without upstream elements onto T (slot 3) with two.
    Add(kStructure);
    const int x = Add(kStructure, 1);
    const int t = Add(kStructure, 1);
    Add(kSubwatershed, t);
    Add(kSubwatershed, t);
    Fill(x, "X", "STRUCTURE X\r\n");
    Fill(t, "T", "STRUCTURE T\r\n");
    session.network.Select(x);
    CollapseElements(session);
    CopyElement(session);
    // The kind of a collapsed structure, which the target must also have; hence T is collapsed too
    // before the paste.
    EXPECT_EQ(session.network.CopiedKind, 5);
    session.network.Select(t);
    CollapseElements(session);
    PasteElement(session);
    EXPECT_EQ(Shape(session), "1:S*<0[2,3] 2:S<1[]X 3:S<1[4,5]T 4:W<3[] 5:W<3[]");
    // The target takes the records but keeps its ID T and its own upstream elements, unlike the
    // paste between expanded elements, which carries the ID over.
    EXPECT_EQ(session.elements.ElementText[3], "STRUCTURE X\r\n");
    EXPECT_EQ(session.network.NumImages, 5);
}

TEST_F(NetworkCommands, ABranchComesInUpstreamOfTheTargetInNewSlots) {
    // X (2) with subwatershed Y (4) upstream, pasted onto T (3) with C (5) upstream.
    Add(kStructure);
    const int x = Add(kStructure, 1);
    const int t = Add(kStructure, 1);
    const int y = Add(kSubwatershed, x);
    const int c = Add(kSubwatershed, t);
    Fill(x, "X", "STRUCTURE X\r\n");
    Fill(t, "T", "STRUCTURE T\r\n");
    Fill(y, "Y", "WSDATA    1A1Y 1\r\n");
    Fill(c, "C", "WSDATA    1A1C 1\r\n");
    session.network.Select(x);
    CollapseElements(session);
    CopyElement(session);
    session.network.Select(t);
    CollapseElements(session);
    PasteElement(session);
    // The new subwatershed takes the highest free slot not above NumImages + 2 (= 7, before
    // the paste: 5 in use and a branch of two).
    EXPECT_EQ(Shape(session), "1:S*<0[2,3] 2:S<1[4]X 3:S<1[7]T 4:W<2[]Y 5:W<7[]C 7:W<3[5]Y");
    // Y's copy stands directly upstream of T, and C, which was there before, now hangs upstream of
    // that copy. The branch's first element takes the target's slot, so two copied elements add
    // one: 5 becomes 6.
    EXPECT_EQ(session.elements.ElementText[7], "WSDATA    1A1Y 1\r\n");
    EXPECT_EQ(session.elements.ElementText[3], "STRUCTURE X\r\n");
    EXPECT_EQ(session.network.NumImages, 6);
}

TEST_F(NetworkCommands, RenumberingCountsDownFromTheNumberInUsePlusTheBranch) {
    for (int i = 0; i < 5; ++i)
        i == 0 ? (void)Add(kStructure) : (void)Add(kSubwatershed, 1);
    std::string branch =
        "SAVMOV    101  1" + std::string(54, ' ') +
        "2\r\nSAVMOV    2    101  9                   A\r\n" +
        "SAVMOV    0    101\r\nSAVMOV    101  1\r\nSAVMOV    2    101  10                  B\r\n" +
        "ADDMOV\r\nSAVMOV    101  1\r\nSAVMOV    2    101  11                  C\r\n";
    // Five in use and three numbered lines give 8 to start from: the 9 becomes 8 and the 10
    // becomes 7. The text behind each number is blanked, the last numbered line is not written,
    // and the result goes to ControlFileText.
    ASSERT_TRUE(GenerateUID(session, branch));
    EXPECT_EQ(
        session.project.ControlFileText,
        "SAVMOV    101  1" + std::string(54, ' ') +
            "2\r\nSAVMOV    2    101   8        \r\nSAVMOV    0    101\r\n" +
            "SAVMOV    101  1\r\nSAVMOV    2    101   7        \r\nADDMOV\r\nSAVMOV    101  1\r\n");
}

TEST_F(NetworkCommands, APasteBeyondOneHundredElementsIsRefused) {
    Add(kStructure);
    const int x = Add(kStructure, 1);
    for (int i = 0; i < 3; ++i)
        Add(kSubwatershed, x);
    const int t = Add(kStructure, 1);
    // Filled up to 99, so one place is left. X with its three subwatersheds would need three new
    // slots, as X itself goes into the target's.
    while (session.network.NumImages < 99)
        Add(kSubwatershed, 1);
    session.network.Select(x);
    CollapseElements(session);
    CopyElement(session);
    session.network.Select(t);
    CollapseElements(session);
    const std::string before = Shape(session);
    PasteElement(session);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Copy Element Error");
    EXPECT_EQ(fakes.messages.shown[0].text, "Unable to copy, maximum number of elements is 100.");
    EXPECT_EQ(Shape(session), before);
    EXPECT_EQ(session.network.NumImages, 99);
    // The refusal comes before any renumbered text is left behind.
    EXPECT_TRUE(session.project.ControlFileText.empty());
}

TEST_F(NetworkCommands, CopyingABranchLeavesItsLaterSiblingsOut) {
    Add(kStructure);
    const int x = Add(kStructure, 1);
    Add(kSubwatershed, x);
    const int later = Add(kStructure, 1);
    Fill(later, "LATER", "STRUCTURE LATER\r\n");
    session.network.Select(x);
    CollapseElements(session);
    CopyElement(session);
    // The copy follows the upstream links of X, so its child in slot 3 is in the text, but not the
    // structure beside it on the parent's chain.
    EXPECT_EQ(session.network.CopiedText.find("LATER"), std::string::npos);
    EXPECT_NE(session.network.CopiedText.find("SAVMOV    2    101  3"), std::string::npos);
}

TEST_F(NetworkCommands, CopyingACollapsedEmptyReachRemovesItAsASaveWould) {
    Add(kStructure);
    const int r = Add(kReach, 1);
    Fill(1, "S1", "");
    session.network.Select(r);
    CollapseElements(session);
    // The reach has neither records nor an upstream element, so there is nothing to write for it.
    // The copy deletes it, selects its parent, and still notes the kind, 7, with an empty text.
    CopyElement(session);
    EXPECT_FALSE(session.network.IsLive(r));
    EXPECT_TRUE(session.network.CopiedText.empty());
    EXPECT_EQ(session.network.CopiedKind, 7);
    EXPECT_EQ(session.network.CurrIndex, 1);
    // The removal took its snapshot.
    Undo(session);
    EXPECT_TRUE(session.network.IsLive(r));

    // Pasting the empty copy onto a collapsed reach changes nothing.
    Add(kSubwatershed, r);
    session.network.Select(r);
    // Undo brought the reach back expanded, which let it take the add above. It must be collapsed
    // again to match the copied kind; otherwise the paste would be refused for its kind and the
    // empty text never tried.
    CollapseElements(session);
    const std::string before = Shape(session);
    PasteElement(session);
    EXPECT_EQ(Shape(session), before);
}

}  // namespace
}  // namespace korva::test
