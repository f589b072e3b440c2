/*
 * Runs copy, cut and paste on a small grid through the grid editor and a fake clipboard, then
 * moves the grid's cursor with sent keys. The tests set cells and selection in the screen's grid
 * model, let the editor act on them, and read back the model, the clipboard text and the project's
 * changed flag.
 */
#include "screens/GridCellEditor.h"
#include "services/KeyInjector.h"
#include "support/UiFixture.h"

namespace korva::test {
namespace {

// A screen with one 6 by 4 grid (one heading row and column).
class TableScreen : public ScreenModel {
public:
    explicit TableScreen(Session& s) : ScreenModel(s) { AddGrid("grdTable", GridModel(6, 4, 1, 1)); }
    const char* FormName() const override { return "TSTfrmTable"; }
    std::string_view Caption() const override { return "Table"; }
};

class GridClipboard : public UiFixture {
protected:
    GridClipboard() : screen(session) {
        GridEditRules rules;
        // The last indexes of the 6 by 4 grid, counted from 0 with the headings included.
        rules.lastRow = 5;
        rules.lastCol = 3;
        editing = GridCellEditing(rules);
        editor = new GridCellEditor(screen, "grdTable", editing);
        editor->resize(400, 200);
        editor->show();
        MakeActive(editor);
        Settle();
    }
    // The editor was built on `screen` and `editing`, so it is deleted here, before those members
    // are destroyed.
    ~GridClipboard() override { delete editor; }
    GridModel& Grid() { return screen.Grid("grdTable"); }
    // Row and column are the current cell, the other two the opposite corner; the refresh passes a
    // change made directly in the model on to the editor.
    void Select(int row, int col, int rowSel, int colSel) {
        Grid().row = row;
        Grid().col = col;
        Grid().rowSel = rowSel;
        Grid().colSel = colSel;
        editor->Refresh();
    }

    TableScreen screen;
    GridCellEditing editing;
    GridCellEditor* editor = nullptr;
};

TEST_F(GridClipboard, ASelectionCopiedAndPastedElsewhereComesBackWhole) {
    Grid().SetText(1, 1, "1.5");
    Grid().SetText(1, 2, "2");
    Grid().SetText(2, 1, "3");
    Grid().SetText(2, 2, "");
    // The other corner may lie above and left of the current cell.
    Select(2, 2, 1, 1);
    editor->Run(GridCommand::Copy);
    // Tabs stand between cells and CRLF ends each row, the last one too; the empty cell leaves
    // nothing after its tab.
    EXPECT_EQ(fakes.clipboard.Text(), "1.5\t2\r\n3\t\r\n");
    EXPECT_FALSE(session.project.DataChanged);
    // One selected cell is enough for a paste: the 2 by 2 block spreads from it and ends exactly
    // at the grid's last cell, 5, 3.
    Select(4, 2, 4, 2);
    editor->Run(GridCommand::Paste);
    EXPECT_EQ(Grid().Text(4, 2), "1.5");
    EXPECT_EQ(Grid().Text(4, 3), "2");
    EXPECT_EQ(Grid().Text(5, 2), "3");
    EXPECT_TRUE(session.project.DataChanged);
    Select(4, 2, 5, 3);
    editor->Run(GridCommand::Copy);
    EXPECT_EQ(fakes.clipboard.Text(), "1.5\t2\r\n3\t\r\n");

    // Text from elsewhere with LF line ends and no line end after its last line.
    session.project.DataChanged = false;
    fakes.clipboard.SetText("7\t8\n9\t10");
    Select(1, 1, 1, 1);
    editor->Run(GridCommand::Paste);
    EXPECT_EQ(Grid().Text(2, 2), "10");
    EXPECT_TRUE(session.project.DataChanged);

    // Cut empties the block and says the data changed.
    session.project.DataChanged = false;
    Select(1, 1, 2, 2);
    editor->Run(GridCommand::Cut);
    EXPECT_EQ(fakes.clipboard.Text(), "7\t8\r\n9\t10\r\n");
    EXPECT_EQ(Grid().Text(2, 2), "");
    EXPECT_TRUE(session.project.DataChanged);
}

TEST_F(GridClipboard, ASentArrowKeyMovesTheGridCursor) {
    editor->setFocus();
    Select(1, 1, 1, 1);
    SendKeys("{DOWN}");
    Settle();
    EXPECT_EQ(Grid().row, 2);
    // The number repeats the key, so the cursor goes from column 1 to 3, the last one.
    SendKeys("{RIGHT 2}");
    Settle();
    EXPECT_EQ(Grid().col, 3);
}

}  // namespace
}  // namespace korva::test
