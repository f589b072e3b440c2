/*
 * Checks how a control file is scanned into a list of elements and how a chosen one is imported
 * into the network's selected element. Tests scan either a stored fixture file or a small one
 * written on the spot, then compare the IDs, line ranges and messages that result. The last test
 * goes on to import from the scan, so it depends on the selection made when the fixture is built.
 * Session, faked message boxes and scan result are shared by the steps of a test, so later checks
 * can build on earlier scans.
 */
#include "core/network/NetworkTestSupport.h"
#include "network/ElementImport.h"

namespace korva::test {
namespace {

class ElementImport : public NetworkTest {
  protected:
    // Slots are numbered from 1 in the order of these calls, so slot 3 is the reach and slot 4 the
    // bifurcation point. The import test addresses them by these numbers, so a new element belongs
    // at the end.
    ElementImport() {
        Add(kStructure);
        Add(kSubwatershed, 1);
        Add(kReach, 1);
        Add(kBifurcationPoint, 3);
        Add(kSubwatershed, 4);
        // The selected slot is the import target, here the reach.
        session.network.Select(3);
    }

    // Ends each line with CR LF, the last one too. A failed write is reported, but the path is
    // still returned and the test goes on.
    std::string Write(const std::string& name, std::initializer_list<std::string> lines) {
        std::string text;
        for (const std::string& l : lines)
            text += l + "\r\n";
        std::string path = scratch.File(name);
        EXPECT_TRUE(WriteFileAtomic(path, text));
        return path;
    }

    // EntriesFor gives indices into scan.entries, not entries; their order is kept, so tests can
    // check it as well.
    std::vector<std::string> IdsOf(const ImportScan& scan, int kind) {
        std::vector<std::string> ids;
        for (int i : scan.EntriesFor(kind))
            ids.push_back(scan.entries[static_cast<std::size_t>(i)].ID);
        return ids;
    }

    ImportScan scan;
};

using Ids = std::vector<std::string>;

TEST_F(ElementImport, AFramedFileListsEveryElementWithItsOwnLines) {
    ASSERT_TRUE(ScanControlFile(session, NetworkFixturePath("roundtrip/ten-elements.KCF"), scan));
    EXPECT_EQ(IdsOf(scan, kStructure), (Ids{"S2", "OUT"}));
    // W4 stands before W3, so the list is not sorted by ID.
    EXPECT_EQ(IdsOf(scan, kSubwatershed), (Ids{"W1", "W2", "W4", "W3", "W5"}));
    // The reach's ID comes from its GO,REACH record, which follows its table.
    EXPECT_EQ(IdsOf(scan, kReach), (Ids{"R2", "R1"}));
    EXPECT_EQ(IdsOf(scan, kBifurcationPoint), (Ids{"J1"}));
    EXPECT_EQ(scan.ImportWatershedCount, 5);

    const int out = scan.EntriesFor(kStructure)[1];
    const std::string lines = scan.EntryLines(out);
    // The 34 characters are the 27 of the comment line, its CR LF and the first 5 of the next
    // record, which shows that the comment belongs to the entry.
    EXPECT_EQ(lines.substr(0, 34), "*         Flood control dam\r\nSTRUC");
    // The text ends with the last record's own characters, with no line break after them.
    EXPECT_EQ(lines.substr(lines.size() - 6), "1005.0");
}

TEST_F(ElementImport, ABifurcationBlockIsNeverOfferedAsAReach) {
    ASSERT_TRUE(ScanControlFile(
        session, NetworkFixturePath("roundtrip/bifurcation-three-branches.KCF"), scan));
    EXPECT_TRUE(scan.EntriesFor(kReach).empty());
    EXPECT_EQ(IdsOf(scan, kBifurcationPoint), (Ids{"J3", "J1"}));
    EXPECT_EQ(NoElementsText(kReach), "No Reaches");
}

TEST_F(ElementImport, CommentsOpenTheBlockAndMissingIdsAreNumberedAcrossScans) {
    const std::string path =
        Write("import-comments.KCF", {
                                         "KORVA     01/01/2005",
                                         "SAVMOV    0    101",
                                         "SAVMOV    101  1" + std::string(54, ' ') + "1",
                                         "*         first",
                                         "*         second",
                                         "*         third",
                                         "STRUCTURE           NO ID",
                                         "GO,DESIGN",
                                         "SAVMOV    2    101  1",
                                         "ENDJOB",
                                         "ENDRUN",
                                     });
    ASSERT_TRUE(ScanControlFile(session, path, scan));
    ASSERT_EQ(scan.entries.size(), 1u);
    EXPECT_EQ(scan.entries[0].FirstLine, 4);
    EXPECT_EQ(scan.entries[0].LastLine, 8);
    EXPECT_EQ(scan.entries[0].ID, "Unknown1");
    ASSERT_TRUE(ScanControlFile(session, path, scan));
    // Scanning the same file again goes on counting instead of returning to Unknown1.
    EXPECT_EQ(scan.entries[0].ID, "Unknown2");
}

TEST_F(ElementImport, AnOlderFileIsCutAtItsGoRecords) {
    const std::string path = Write("import-older.KCF", {
                                                           "KORVA     01/01/2005",
                                                           "COMMENT   dam and its own area",
                                                           "WSDATA    1A101",
                                                           "STRUCTURE DAM7",
                                                           "GO,DESIGN",
                                                           "WSDATA    1A1W81",
                                                           "GO,DESIGN",
                                                           "ENDRUN",
                                                           "GO,REACH  1    AR9",
                                                       });
    ASSERT_TRUE(ScanControlFile(session, path, scan));
    EXPECT_EQ(IdsOf(scan, kStructure), (Ids{"DAM7"}));
    // The second WSDATA has no STRUCTURE record before its GO, so it is listed as a subwatershed;
    // the first belongs to DAM7's block.
    EXPECT_EQ(IdsOf(scan, kSubwatershed), (Ids{"W8"}));
    // The reach after the last ENDRUN is not listed.
    EXPECT_TRUE(scan.EntriesFor(kReach).empty());
    EXPECT_EQ(scan.entries[0].FirstLine, 2);
    EXPECT_EQ(scan.entries[0].LastLine, 5);
}

TEST_F(ElementImport, FilesThatAreNoControlFilesFail) {
    std::string path = Write("import-none.KCF", {"just a letter", "ENDRUN"});
    EXPECT_FALSE(ScanControlFile(session, path, scan));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Error");
    EXPECT_EQ(fakes.messages.shown[0].text, "Its not a valid KORVA Control File");
    EXPECT_EQ(fakes.messages.shown[0].icon, MessageIcon::Critical);

    // A block without its closing record runs past the end of the file.
    path = Write("import-cut.KCF", {"KORVA     01/01/2005", "SAVMOV    0    101",
                                    "SAVMOV    101  1", "STRUCTURE A", "ENDJOB", "ENDRUN", "more"});
    EXPECT_FALSE(ScanControlFile(session, path, scan));
    EXPECT_TRUE(scan.entries.empty());
    // The count is still 1 from the first file: this scan fails without a message of its own.
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

TEST_F(ElementImport, TheChosenElementReplacesTheCurrentOnesRecordsAndId) {
    ASSERT_TRUE(ScanControlFile(session, NetworkFixturePath("roundtrip/ten-elements.KCF"), scan));
    // R2 is listed first, so index 1 is R1.
    const int r1 = scan.EntriesFor(kReach)[1];
    EXPECT_EQ(ImportTargetKind(session), kReach);
    ASSERT_TRUE(ImportElement(session, scan, r1));
    const std::string& text = session.elements.ElementText[3];
    EXPECT_EQ(text.substr(0, 10), "*         ");
    EXPECT_EQ(text.substr(text.size() - 4), "  \r\n");
    EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos);
    EXPECT_EQ(session.elements.ElementID[3], "R1");
    EXPECT_EQ(session.network.Node(3).tooltip, "Reach: R1");
    EXPECT_EQ(session.network.CopiedKind, kReach);
    // The import replaces the content of slot 3 and adds no element to the five.
    EXPECT_EQ(session.network.NumImages, 5);
    EXPECT_TRUE(session.project.DataChanged);

    // Another kind leaves the element alone; the clipboard holds the chosen element.
    const int w1 = scan.EntriesFor(kSubwatershed)[0];
    EXPECT_FALSE(ImportElement(session, scan, w1));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].title, "Import Error");
    EXPECT_EQ(fakes.messages.shown[0].text, "Source and target elements must be of the same type");
    EXPECT_EQ(session.elements.ElementID[3], "R1");
    // The copy happens even though the import is refused, so the clipboard and the slot now hold
    // different elements.
    EXPECT_EQ(session.network.CopiedId, "W1");

    // A bifurcation point or a collapsed element is no import target.
    session.network.Select(4);
    EXPECT_EQ(ImportTargetKind(session), kBifurcationPoint);
    session.network.Select(3);
    CollapseElements(session);
    EXPECT_EQ(ImportTargetKind(session), 7);
}

}  // namespace
}  // namespace korva::test
