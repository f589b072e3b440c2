// The structure table left without its column checks (Previous, the GoTo menu, the close box)
// still gives the element the values the table gives: the principal spillway's crest and the
// storage at it follow the table the user left, as they do when Next or Schematic leave it, so
// that the file stored is one a walk with Next leaves as it is.
#include <ostream>
#include <string>
#include <vector>

#include "core/network/SweepSupport.h"
#include "screens/structure/StructureTableScreen.h"
#include "support/CaseNames.h"

namespace korva::test {
namespace {

// The example project's dam, whose table gives its crest at its first row: POOLDATA carries it,
// 1000.0 feet, where the storage at it is 0.0.
std::string ExampleInFeet() { return ReadFileBytes(ExamplePath()).value_or(""); }

// The same dam with its pool given in acre-feet: POOLDATA carries the storage at the crest.
std::string ExampleInAcreFeet() {
    std::string text = ExampleInFeet();
    const std::string from = "POOLDATA  ELEV                1000.0    1008.0";
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) text.replace(at, from.size(), "POOLDATA  AC-FT               0.0       10.0  ");
    return text;
}

// How the user leaves the table: the Schematic button, which runs the column checks, and the ways
// that run none.
enum class Way { Schematic, Previous, GoToPoolData, GoToSchematic, CloseBox };

const char* WayName(Way w) {
    switch (w) {
        case Way::Schematic: return "its Schematic button";
        case Way::Previous: return "Previous, then the Schematic button";
        case Way::GoToPoolData: return "the GoTo menu to the pool data, then the Schematic button";
        case Way::GoToSchematic: return "the GoTo menu's schematic";
        case Way::CloseBox: return "its close box";
    }
    return "";
}

struct LeftCase {
    const char* name;
    std::string (*bytes)();
    const char* crestHeld;    // POOLDATA columns 31-40 as the file holds them
    const char* crestStored;  // and once the table's first row is deleted
};

// The storage at the crest once the table's first row is deleted: that of its second row.
constexpr const char* kStorageLeft = "40.0";

void PrintTo(const LeftCase& c, std::ostream* os) { *os << c.name; }

const LeftCase kCases[] = {
    {"CrestInFeet", &ExampleInFeet, "1000.0", "1010.0"},
    {"StorageAtTheCrestInAcreFeet", &ExampleInAcreFeet, "0.0", "40.0"},
};

// The file opened, its dam S1 opened on its first screen and the table brought forward with Next.
struct OnTheTable : OpenFile {
    explicit OnTheTable(const std::string& bytes) : OpenFile(bytes) {
        slot = SlotOf("S1");
        Edit();
        held = Block();
        Bring(FirstScreenOf(kind));
        EXPECT_TRUE(NextTo(StructureTableScreen::kFormName));
    }
    StructureTableScreen& Table() { return session.screens.Get<StructureTableScreen>(); }
    // The table's own Delete Row on its first row, as its Edit menu runs it.
    void DeleteFirstRow() {
        GridModel& g = Table().Table();
        g.row = g.rowSel = 1;
        g.col = g.colSel = 1;
        EXPECT_TRUE(Table().DeleteTableRow("grdTable", Table().editing));
    }
    // Leaves the table the way given; the element is stored on the way. False when it was not.
    bool Leave(Way way) {
        switch (way) {
            case Way::Schematic:
                return Store();
            case Way::Previous:
                return Previous() && front == "WSDfrmWatershedInfo" && Store();
            case Way::GoToPoolData:
                return GoTo(ScreenItemOf("STRfrmPoolData")) && Store();
            case Way::GoToSchematic:
                return StoreByMenu();
            case Way::CloseBox: {
                // The table's view runs the screen's own steps for a close, then the screen host
                // stores the element, as its closing class says.
                StructureTableScreen& table = Table();
                EXPECT_EQ(table.Closing(), CloseClass::StoreAndReturn);
                table.BeforeLeave(LeaveBy::Close);
                front.clear();
                fakes.messages.shown.clear();
                UpdateElementRecords(session, slot, kind);
                return true;
            }
        }
        return false;
    }
    // POOLDATA columns 31-40 of the element's block.
    std::string Crest() const {
        LineCursor lines(Block());
        while (!lines.AtEnd()) {
            const std::string_view line = lines.Pop();
            if (KeywordView(line) == "POOLDATA") return Field(line, 31, 40);
        }
        return "(no POOLDATA)";
    }

    std::string held;
};

class TableLeft : public testing::TestWithParam<LeftCase> {};

// The first row deleted: every way of leaving stores the block the Schematic button stores, with
// the crest of the table left, and asks what it asks (the store check names the crest the block
// held, which the table left no longer gives). That block, walked again with Next, asks nothing
// and comes back byte for byte.
TEST_P(TableLeft, AFirstRowDeletedGivesTheCrestOfTheTableLeftHoweverTheTableIsLeft) {
    const LeftCase& c = GetParam();
    OnTheTable reference(c.bytes());
    ASSERT_EQ(reference.Crest(), c.crestHeld);
    reference.DeleteFirstRow();
    ASSERT_TRUE(reference.Leave(Way::Schematic));
    EXPECT_EQ(reference.Crest(), c.crestStored);
    const std::string asked = Asked(Questions(reference));

    for (Way way : {Way::Previous, Way::GoToPoolData, Way::GoToSchematic, Way::CloseBox}) {
        SCOPED_TRACE(WayName(way));
        OnTheTable f(c.bytes());
        f.DeleteFirstRow();
        ASSERT_TRUE(f.Leave(way));
        EXPECT_EQ(f.session.tableFacts.StorageAtPSCrest, kStorageLeft);
        EXPECT_EQ(f.Crest(), c.crestStored);
        EXPECT_EQ(f.Block(), reference.Block());
        EXPECT_EQ(Asked(Questions(f)), asked);

        ExpectTheWalkGivesItBack(f, f.Block());
    }
}

// Nothing edited: the table left by any way gives the block back byte for byte and asks nothing.
TEST_P(TableLeft, LeftWithoutAnEditTheElementComesBackByteForByte) {
    for (Way way : {Way::Schematic, Way::Previous, Way::GoToPoolData, Way::GoToSchematic, Way::CloseBox}) {
        SCOPED_TRACE(WayName(way));
        OnTheTable f(GetParam().bytes());
        ASSERT_TRUE(f.Leave(way));
        EXPECT_EQ(f.Block(), f.held);
        EXPECT_TRUE(Questions(f).empty()) << Asked(Questions(f));
    }
}

INSTANTIATE_TEST_SUITE_P(ExampleDam, TableLeft, testing::ValuesIn(kCases), CaseNames());

}  // namespace
}  // namespace korva::test
