// The one grid cell editor of the data-entry screens: a table view that shows a screen model's
// grid, takes the keys of the grid's cell editing rules (GridCellEditing in the core), and
// runs the Edit menu's commands (cut, copy, paste, delete, select all, insert and delete cells
// and rows) on it.
//
// A grid screen view places the editor inside a frame that it binds to the grid's control
// name (PlaceGrid), so that the data-entry pattern's visibility and focus rules reach it, and
// builds its Edit menu from a list of items (AddGridEditMenu).
#pragma once

#include <QAbstractTableModel>
#include <QKeySequence>
#include <QString>
#include <QTableView>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "screens/GridCellEditing.h"
#include "screens/GridModel.h"

class QGroupBox;
class QMenu;
class QMenuBar;

namespace korva {

class ScreenModel;

// Shows a GridModel: its fixed heading row as the column headings, its fixed columns as grey
// cells that cannot be selected, every other cell as its text.
class GridTableAdapter : public QAbstractTableModel {
    Q_OBJECT
  public:
    GridTableAdapter(GridModel& grid, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Every cell and heading may have changed; when the grid changed its number of rows or
    // columns the table is rebuilt, and true is returned.
    bool RefreshAll();
    GridModel& Grid() { return grid_; }

  private:
    GridModel& grid_;
    int rows_ = 0;
    int cols_ = 0;
};

enum class GridCommand {
    Copy,
    Cut,
    Delete,
    Paste,
    SelectAll,
    InsertRow,
    InsertCell,
    DeleteRow,
    DeleteCell,
    Separator
};

struct GridMenuItem {
    QString caption;
    QKeySequence shortcut;
    GridCommand command = GridCommand::Separator;
};

// An Edit menu's items: the clipboard items every grid's Edit menu starts with (Copy, Cut,
// Delete, Paste and Select All with their keys, then a separator), followed by `more`.
std::vector<GridMenuItem> WithClipboardItems(std::vector<GridMenuItem> more);
// The insert and delete items that follow them: `insert` (Ctrl+I, a row or a column),
// "I&nsert Cell" (Ctrl+N), `remove` (Ctrl+D) and "D&elete Cell" (Ctrl+E).
std::vector<GridMenuItem> ShiftItems(const QString& insert, const QString& remove);


class GridCellEditor : public QTableView {
    Q_OBJECT
  public:
    GridCellEditor(ScreenModel& screen, const std::string& gridName, GridCellEditing& editing,
                   QWidget* parent = nullptr);

    GridModel& Grid() { return grid_; }
    GridCellEditing& Editing() { return editing_; }
    const std::string& GridName() const { return gridName_; }

    // Model → widget: texts, headings, the current cell and the selection.
    void Refresh();
    // Column width in twips.
    void SetColumnWidthTwips(int col, int twips);
    // Runs an Edit-menu command on this grid.
    void Run(GridCommand command);
    // The columns keep their set widths and the table scrolls sideways (a grid of many columns);
    // the fixed columns stay in place at the left as row labels, and the table is as high as
    // its rows, without a vertical scroll bar while they fit its frame.
    void SetScrollsSideways(bool sideways);
    // The lowest height of the heading row, in twips; it grows to the lines its headings wrap
    // to.
    void SetHeadingHeightTwips(int twips);

  signals:
    // Enter ended the entry: the screen moves the focus to its Next button.
    void focusNextRequested();
    // Cells changed through a key or a command.
    void edited();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

  private:
    void SyncSelectionToGrid();
    // The columns take their set widths, narrowed where the table is too narrow for them, so
    // that the table never scrolls sideways; a column is never narrower than the longest word
    // of its heading, the others giving up what it needs. The heading row then takes the
    // height of the lines its headings wrap to.
    void FitColumns();
    // The width a column's heading needs for its longest word, margins included (0 for none).
    int HeadingWordWidth(int col) const;
    // The height the heading row needs for the headings at their columns' widths.
    int HeadingHeight() const;
    // A table that scrolls sideways takes the height of its heading, rows and scroll bar.
    void FitHeightToRows();
    QString HeadingTexts() const;

    ScreenModel& screen_;
    std::string gridName_;
    GridModel& grid_;
    GridCellEditing& editing_;
    GridTableAdapter* adapter_ = nullptr;
    bool syncing_ = false;
    std::vector<int> widths_;
    bool sideways_ = false;
    int headingHeight_ = 0;
    // The headings the columns were last fitted to.
    QString fittedHeadings_;
};

// Puts a grid editor into the frame that a view bound to the grid's control name: the editor
// fills the frame, the frame draws nothing of its own and passes the focus on to the editor.
GridCellEditor* PlaceGrid(QGroupBox* frame, ScreenModel& screen, const std::string& gridName,
                          GridCellEditing& editing);

class DataEntryView;

// PlaceGrid for a grid whose Enter past its end moves the focus to the view's Next button.
GridCellEditor* PlaceGridBeforeNext(DataEntryView* view, QGroupBox* frame, ScreenModel& screen,
                                    const std::string& gridName, GridCellEditing& editing);

// A command of a grid screen's File menu, run on the screen; an item without one is a
// separator.
struct GridFileCommand {
    QString caption;
    std::function<void()> run;
};

// The menu bar of a grid screen, put at the top of the view: File (the commands, each followed
// by a rendering of the view and `refresh` unless the screen went away; then, with `withExit`,
// "E&xit", which goes back as Previous does, after a separator when commands stand before it),
// Edit (the clipboard items, then `shiftItems`, on `grid`) and Help.
QMenuBar* AddGridScreenMenuBar(DataEntryView* view, GridCellEditor* grid,
                               const std::vector<GridMenuItem>& shiftItems,
                               const std::vector<GridFileCommand>& commands, bool withExit,
                               std::function<void()> refresh);

// Adds the items to the menu; each command runs on the grid that `target` gives at that
// moment (nothing when it gives nullptr). The shortcuts work while the focus is anywhere in
// `scope`.
void AddGridEditMenu(QMenu* menu, QWidget* scope, const std::vector<GridMenuItem>& items,
                     std::function<GridCellEditor*()> target);

// Puts a menu bar at the top of a data-entry view whose widgets are already placed: every
// widget moves down by the bar's height and the view grows by as much.
void AttachMenuBar(QWidget* view, QMenuBar* bar);

}  // namespace korva
