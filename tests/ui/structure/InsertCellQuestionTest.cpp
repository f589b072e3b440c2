// Insert Cell pressed through the structure table's own view (Ctrl+N) on a full table: the value it
// pushes off the end of the column is named by the store question as the cell it stood in, and no
// record is named.
#include <QTest>

#include "elements/SaveDispatcher.h"
#include "screens/GridCellEditor.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/structure/StructureTableView.h"
#include "ui/structure/StructureWalkSupport.h"

namespace korva::test {
namespace {

class InsertCellOnAFullTable : public StructureWalk {
  protected:
    // Opens S1 of the fixture on its structure table, clicks row 15's elevation, presses Ctrl+N
    // and types 1006.75 key by key into the cell it empties.
    void InsertThroughTheView() {
        OpenFixture("structure-table-of-twenty-rows.KCF", "sweep");
        for (int k = 1; k <= kMaxElements && slot == 0; ++k)
            if (session.elements.ElementID[static_cast<std::size_t>(k)] == "S1") slot = k;
        ASSERT_NE(slot, 0);
        held = Block();
        EditElementIn(slot);
        ASSERT_EQ(host().ActiveForm(), "WSDfrmWatershedInfo");
        Press("cmdNext");
        ASSERT_EQ(host().ActiveForm(), StructureTableScreen::kFormName);
        auto* view = static_cast<StructureTableView*>(host().ViewOf(StructureTableScreen::kFormName));
        GridCellEditor* table = view->Table();
        GridModel& grid = table->Grid();
        ASSERT_EQ(grid.Text(15, 1), "1007.0");
        ASSERT_EQ(grid.Text(20, 1), "1009.5");
        const QModelIndex cell = table->model()->index(15 - grid.FixedRows(), 1);
        table->setFocus();
        table->scrollTo(cell);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
        Settle();
        ASSERT_EQ(std::make_pair(grid.row, grid.col), std::make_pair(15, 1));
        QTest::keyClick(table, Qt::Key_N, Qt::ControlModifier);
        Settle();
        EXPECT_EQ(grid.Text(15, 1), "");
        EXPECT_EQ(grid.Text(16, 1), "1007.0");
        EXPECT_EQ(grid.Text(20, 1), "1009.0");
        Type(table, "1006.75");
        Settle();
        EXPECT_EQ(grid.Text(15, 1), "1006.75");
        fakes.messages.shown.clear();
    }
    // The one question the Schematic button asks, answered `answer`: it names the elevation pushed
    // off by its row and column, and no record.
    void StoreAnswering(MessageAnswer answer) {
        fakes.messages.answers = {answer, answer};
        Press("cmdHome");
        ASSERT_EQ(fakes.messages.shown.size(), 1u);
        const ShownMessage& asked = fakes.messages.shown.front();
        EXPECT_EQ(asked.title, kLostRecordTitle);
        EXPECT_NE(asked.text.find("\nrow 20, Elevation (Feet): 1009.5\n"), std::string::npos) << asked.text;
        EXPECT_TRUE(asked.records.empty());
        EXPECT_EQ(asked.text.find("190.0"), std::string::npos) << asked.text;
    }
    std::string Block() { return session.elements.ElementText[static_cast<std::size_t>(slot)]; }

    int slot = 0;
    std::string held;
};

TEST_F(InsertCellOnAFullTable, NoKeepsTheElementAsItWas) {
    InsertThroughTheView();
    StoreAnswering(MessageAnswer::No);
    EXPECT_EQ(Block(), held);
}

TEST_F(InsertCellOnAFullTable, YesStoresTheTableWithoutThePushedValueAndItWalksBackAskingNothing) {
    InsertThroughTheView();
    StoreAnswering(MessageAnswer::Yes);
    ASSERT_TRUE(SchematicShown());
    const std::string stored = Block();
    EXPECT_NE(stored.find("                    1006.75             140.0               98.0"), std::string::npos)
        << stored;
    EXPECT_NE(stored.find("                    1009.0              190.0               133.0"), std::string::npos)
        << stored;
    EXPECT_EQ(stored.find("1009.5"), std::string::npos) << stored;
    fakes.messages.shown.clear();
    EditElementIn(slot);
    WalkWithNext("insert-cell");
    EXPECT_TRUE(SchematicShown());
    EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text;
    EXPECT_EQ(Block(), stored);
}

}  // namespace
}  // namespace korva::test
