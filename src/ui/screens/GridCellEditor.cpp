/*
 * Shows a screen's grid as a table and turns keys, selections and menu commands into changes of
 * that grid. The grid model holds the cell texts, the current cell and the opposite corner of the
 * selected block; the adapter only reads it, and the table keeps no values of its own. Control
 * runs in a circle: an event changes the grid through the editing object or a grid command, the
 * screen is told of the edit, and Refresh brings the table back in line. Grid rows count the fixed
 * heading rows while table rows do not, so each crossing adds or subtracts the number of fixed
 * rows. The free functions at the end place such a table in a frame and build the menus that act
 * on it.
 */
#include "screens/GridCellEditor.h"

#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

#include "Session.h"
#include "platform/QtServices.h"
#include "screens/DataEntryView.h"
#include "screens/ScreenModel.h"

namespace korva {

// The row and column counts are copies, not live reads: Qt must be told before a model changes its
// shape, so the table goes on seeing the old size until RefreshAll announces the new one.
GridTableAdapter::GridTableAdapter(GridModel& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), rows_(grid.Rows()), cols_(grid.Cols()) {}

int GridTableAdapter::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell, and cells of a flat table have no children. A grid of 10 rows
    // with 1 fixed row gives 9 table rows; one with heading rows alone gives 0.
    return parent.isValid() ? 0 : std::max(rows_ - grid_.FixedRows(), 0);
}

int GridTableAdapter::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : cols_;
}

QVariant GridTableAdapter::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Table row 0 is the first row under the headings, so with one fixed row it reads grid row 1.
    const int row = index.row() + grid_.FixedRows();
    const bool fixed = index.column() < grid_.FixedCols();
    switch (role) {
        case Qt::DisplayRole:
            return BytesToQ(grid_.Text(row, index.column()));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::BackgroundRole:
            if (fixed) return QColor(0xe0, 0xe0, 0xe0);
            return {};
        case Qt::ForegroundRole:
            if (fixed) return QColor(Qt::black);
            return {};
        default:
            return {};
    }
}

QVariant GridTableAdapter::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // The row labels of the fixed column, which a table that scrolls sideways keeps in
        // place beside its columns.
        if (grid_.FixedCols() < 1) return {};
        // Only grid column 0 supplies the label, even when several columns are fixed.
        if (role == Qt::DisplayRole)
            return ToQ(grid_.Text(section + grid_.FixedRows(), 0)).trimmed();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        return {};
    }
    if (grid_.FixedRows() < 1) return {};
    if (role == Qt::DisplayRole) {
        // A heading whose words stand apart by a run of blanks was laid out to wrap in a high
        // heading row: the quantity above its unit.
        QString text = ToQ(grid_.Text(0, section));
        if (text.contains('\n')) return text;
        // Trimming comes first, so that blanks at the ends do not turn into empty lines. "Depth
        // ft" becomes "Depth" above "ft", while one or two blanks between words stay as they are.
        return text.trimmed().replace(QRegularExpression(" {3,}"), "\n");
    }
    // A heading too long for its column wraps in a high heading row.
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter) | Qt::TextWordWrap);
    return {};
}

Qt::ItemFlags GridTableAdapter::flags(const QModelIndex& index) const {
    // Fixed cells get no flags at all, so the user can neither select them nor make them current.
    if (!index.isValid() || index.column() < grid_.FixedCols()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool GridTableAdapter::RefreshAll() {
    // A changed size needs a full reset, which also drops the table's current cell and selection.
    // The true result tells Refresh to fit the columns again; it then sets the current cell and
    // selection from the grid.
    if (grid_.Rows() != rows_ || grid_.Cols() != cols_) {
        // A screen resized its grid (a layout that shows fewer columns): the table asks for
        // everything again.
        beginResetModel();
        rows_ = grid_.Rows();
        cols_ = grid_.Cols();
        endResetModel();
        return true;
    }
    // With no rows or columns there is no valid corner index to report, so the signal is left out.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    return false;
}

GridCellEditor::GridCellEditor(ScreenModel& screen, const std::string& gridName,
                               GridCellEditing& editing, QWidget* parent)
    : QTableView(parent),
      screen_(screen),
      gridName_(gridName),
      grid_(screen.Grid(gridName)),
      editing_(editing) {
    // The name is the grid's own with "Cells" added, which keeps it apart from a widget named
    // after the grid itself.
    setObjectName(ToQ(gridName) + "Cells");
    adapter_ = new GridTableAdapter(grid_, this);
    setModel(adapter_);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(DataEntryView::Px(255));
    verticalHeader()->setMinimumSectionSize(DataEntryView::Px(200));
    // This is the least height of the heading row, (300 + 7) / 15 = 20 pixels; FitColumns makes
    // the row higher when a wrapped heading needs it.
    headingHeight_ = DataEntryView::Px(300);
    horizontalHeader()->setFixedHeight(headingHeight_);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    // Qt's own cell editors stay off, because typed characters go through keyPressEvent to the
    // editing object, which works on the grid directly.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab is not used for moving between cells, so it can take the focus out of the table.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setCornerButtonEnabled(false);
    // The record of fitted headings is still empty here, so a grid with heading texts gets its
    // first fitting from this call.
    Refresh();
}

void GridCellEditor::SetColumnWidthTwips(int col, int twips) {
    if (col < 0) return;
    // Columns may be set in any order: the gap is filled with 0, which FitColumns takes as "no
    // width set" and replaces by the column's present width.
    if (static_cast<int>(widths_.size()) <= col)
        widths_.resize(static_cast<std::size_t>(col) + 1, 0);
    int& width = widths_[static_cast<std::size_t>(col)];
    // Views set their widths again on every refresh: only a change fits the columns anew.
    if (width == DataEntryView::Px(twips)) return;
    width = DataEntryView::Px(twips);
    FitColumns();
}

void GridCellEditor::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    FitColumns();
}

// Works out all widths in a local list before setting any: wanted widths, shrinking to the room,
// widening for heading words, then evening out. The heading height is measured last because
// wrapping depends on the final widths. It must run again whenever widths, headings, room or the
// sideways mode change.
void GridCellEditor::FitColumns() {
    const int cols = adapter_->columnCount();
    std::vector<int> w(static_cast<std::size_t>(std::max(cols, 0)));
    int fixedTotal = 0;
    int valueTotal = 0;
    for (int c = 0; c < cols; ++c) {
        const auto i = static_cast<std::size_t>(c);
        w[i] = i < widths_.size() && widths_[i] > 0 ? widths_[i] : columnWidth(c);
        (c < grid_.FixedCols() ? fixedTotal : valueTotal) += w[i];
    }
    // Only the value columns shrink; fixed columns keep their width at this step. With 300 pixels
    // available and four value columns of 100, each becomes 100 * 300 / 400 = 75. When the fixed
    // columns leave no room the result can be zero or negative, and the least widths below raise
    // it again. A table that scrolls sideways needs no shrinking.
    const int available = viewport()->width() - fixedTotal;
    if (!sideways_ && valueTotal > available && valueTotal > 0)
        for (int c = grid_.FixedCols(); c < cols; ++c) {
            int& width = w[static_cast<std::size_t>(c)];
            width = static_cast<int>(width * (static_cast<double>(available) / valueTotal));
        }
    // A column too narrow for a word of its heading is widened; the others give up their room
    // beyond their own headings' needs, as far as they have it, when the table cannot grow.
    std::vector<int> least(w.size(), 0);
    // The deficit is the number of pixels added to the too narrow columns, which the others have
    // to give back for the total to stay the same.
    int deficit = 0;
    for (int c = 0; c < cols; ++c) {
        const auto i = static_cast<std::size_t>(c);
        // The header never draws a section narrower than its least section size either.
        least[i] = std::max(HeadingWordWidth(c), horizontalHeader()->minimumSectionSize());
        if (w[i] < least[i]) {
            deficit += least[i] - w[i];
            w[i] = least[i];
        }
    }
    // Fixed columns count here too, so they may give up room beyond their heading's need. If the
    // slack is smaller than the deficit, the columns stay wider than the room.
    int slack = 0;
    for (std::size_t i = 0; i < w.size(); ++i) slack += std::max(w[i] - least[i], 0);
    if (!sideways_ && deficit > 0 && slack > 0) {
        // The columns with room give equal shares, rounded up, so that columns of one width
        // keep one width (a pixel or two may be left over at the right).
        int remaining = std::min(deficit, slack);
        // With widths 100, 100, 100 and a deficit of 20, the share is (20 + 2) / 3 = 7, so each
        // becomes 93 and one pixel is left over. A column with less to give than the share gives
        // what it has, and the next pass spreads the rest. Every pass takes at least one pixel, so
        // the loop ends.
        while (remaining > 0) {
            int giving = 0;
            for (std::size_t i = 0; i < w.size(); ++i)
                giving += w[i] > least[i] ? 1 : 0;
            if (giving == 0) break;
            const int share = (remaining + giving - 1) / giving;
            for (std::size_t i = 0; i < w.size(); ++i) {
                const int take = std::min(std::max(w[i] - least[i], 0), share);
                w[i] -= take;
                remaining -= take;
            }
        }
    }
    for (int c = 0; c < cols; ++c) setColumnWidth(c, w[static_cast<std::size_t>(c)]);
    if (sideways_) {
        // The fixed columns stand as the row labels at the left, wide enough for the labels.
        int labels = 0;
        for (int c = 0; c < std::min(grid_.FixedCols(), cols); ++c) {
            setColumnHidden(c, true);
            labels += w[static_cast<std::size_t>(c)];
        }
        const QHeaderView* header = verticalHeader();
        const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int r = 0; r < adapter_->rowCount(); ++r)
            labels = std::max(
                labels, header->fontMetrics().horizontalAdvance(
                            adapter_->headerData(r, Qt::Vertical, Qt::DisplayRole).toString()) +
                            2 * margin + 2);
        // The labels take the larger of the fixed columns' total width and the widest label with
        // its margins. Setting the width only on a change matters: a new header width resizes the
        // viewport, and that resize leads back into this method.
        if (header->width() != labels) verticalHeader()->setFixedWidth(labels);
    }
    // Refresh compares against this record, so that it measures and fits again only when a heading
    // text has changed.
    fittedHeadings_ = HeadingTexts();
    const int height = std::max(headingHeight_, HeadingHeight());
    // As with the label width, the check stops the resize that follows from calling this method
    // without end.
    if (horizontalHeader()->height() != height) {
        horizontalHeader()->setFixedHeight(height);
        updateGeometries();
    }
    if (sideways_) FitHeightToRows();
}

// Its resize leads to resizeEvent and so to FitColumns and back here; the second round finds the
// height already right and stops. The frame's height is the upper limit, and the width is left
// alone.
void GridCellEditor::FitHeightToRows() {
    // A grid that runs across shows all its rows and nothing under them: it is as high as its
    // heading, its rows and its scroll bar, within its frame.
    int height = 2 * frameWidth() + horizontalHeader()->height();
    for (int r = 0; r < adapter_->rowCount(); ++r) height += rowHeight(r);
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) height += horizontalScrollBar()->sizeHint().height();
    if (const QWidget* frame = parentWidget()) height = std::min(height, frame->height());
    if (this->height() != height) resize(width(), height);
}

QString GridCellEditor::HeadingTexts() const {
    QStringList texts;
    for (int c = 0; c < adapter_->columnCount(); ++c)
        texts << adapter_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    // The null character marks where one heading ends, so that "ab", "c" and "a", "bc" do not
    // compare as equal.
    return texts.join(QChar(0));
}

// Gives the narrowest width at which no single word of the heading is cut, since wrapping can only
// break between words. An empty heading gives 0, which leaves the header's least section size to
// decide.
int GridCellEditor::HeadingWordWidth(int col) const {
    const QString text = adapter_->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString();
    const QFontMetrics metrics(horizontalHeader()->font());
    int widest = 0;
    for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    if (widest == 0) return 0;
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
    return widest + 2 * margin + 2;
}

// Reads the section sizes as they stand, so the column widths must be set before it is called.
int GridCellEditor::HeadingHeight() const {
    const QHeaderView* header = horizontalHeader();
    const QFontMetrics metrics(header->font());
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int lines = 0;
    for (int c = 0; c < adapter_->columnCount(); ++c) {
        const QString text = adapter_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (text.isEmpty()) continue;
        // The great height leaves the text free to wrap into as many lines as it needs. The width
        // is kept at 1 or more for columns narrower than their margins.
        const QRect room(0, 0, std::max(header->sectionSize(c) - 2 * margin, 1), 10000);
        // Despite its name, this holds a height in pixels, the largest of all headings, and not a
        // number of lines.
        lines = std::max(lines, metrics.boundingRect(room, Qt::TextWordWrap | Qt::AlignCenter, text).height());
    }
    return lines == 0 ? 0 : lines + 2 * margin + 2;
}

// Sets a least height, not a fixed one: 600 twips give 40 pixels, and a heading that wraps higher
// still gets its room.
void GridCellEditor::SetHeadingHeightTwips(int twips) {
    headingHeight_ = DataEntryView::Px(twips);
    FitColumns();
}

// In sideways mode the row header stands in for the fixed columns, which FitColumns hides; going
// back has to show them again here, because FitColumns only ever hides. The scroll bar policies
// come before the fitting, which depends on the room they leave.
void GridCellEditor::SetScrollsSideways(bool sideways) {
    sideways_ = sideways;
    setHorizontalScrollBarPolicy(sideways ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // A grid that runs across shows all its rows: a vertical scroll bar would only take room.
    setVerticalScrollBarPolicy(sideways ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn);
    verticalHeader()->setVisible(sideways && grid_.FixedCols() > 0);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    if (!sideways)
        for (int c = 0; c < grid_.FixedCols(); ++c)
            setColumnHidden(c, false);
    FitColumns();
}

// Carries the grid's state to the table, never the other way. It is called after every change of
// the grid, and a grid whose current cell lies in the fixed part or outside simply shows no
// selection.
void GridCellEditor::Refresh() {
    // While this is set, the selection handlers return early. Otherwise the steps below would
    // write half-finished selections back into the grid and lose the block that is being shown.
    syncing_ = true;
    if (adapter_->RefreshAll() || HeadingTexts() != fittedHeadings_) FitColumns();
    const int fixedRows = grid_.FixedRows();
    auto valid = [this](int r, int c) {
        return r >= grid_.FixedRows() && r < grid_.Rows() && c >= grid_.FixedCols() &&
               c < grid_.Cols();
    };
    if (valid(grid_.row, grid_.col)) {
        QModelIndex current = adapter_->index(grid_.row - fixedRows, grid_.col);
        // NoUpdate moves the current cell without touching the selection, which is set as a whole
        // further down.
        if (currentIndex() != current)
            selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
        // An opposite corner outside the value cells is ignored, and the block shrinks to the
        // current cell.
        int rowSel = valid(grid_.rowSel, grid_.colSel) ? grid_.rowSel : grid_.row;
        int colSel = valid(grid_.rowSel, grid_.colSel) ? grid_.colSel : grid_.col;
        // The current cell can be any corner of the block, so the corners are sorted first. With
        // one fixed row, row 5 and rowSel 3 select table rows 2 to 4.
        QModelIndex a =
            adapter_->index(std::min(grid_.row, rowSel) - fixedRows, std::min(grid_.col, colSel));
        QModelIndex b =
            adapter_->index(std::max(grid_.row, rowSel) - fixedRows, std::max(grid_.col, colSel));
        selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
        scrollTo(current);
    } else {
        selectionModel()->clearSelection();
    }
    viewport()->update();
    syncing_ = false;
}

// The reverse of Refresh: the table's current cell and block become the grid's. Without a current
// cell the grid keeps what it had, and without a selection the block is the current cell alone.
void GridCellEditor::SyncSelectionToGrid() {
    QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    const int fixedRows = grid_.FixedRows();
    grid_.row = current.row() + fixedRows;
    grid_.col = current.column();
    grid_.rowSel = grid_.row;
    grid_.colSel = grid_.col;
    const QItemSelection selection = selectionModel()->selection();
    if (selection.isEmpty()) return;
    // Several ranges are merged into the one rectangle around them, as the grid can hold only one
    // block.
    int top = INT_MAX, left = INT_MAX, bottom = -1, right = -1;
    for (const QItemSelectionRange& range : selection) {
        top = std::min(top, range.top());
        left = std::min(left, range.left());
        bottom = std::max(bottom, range.bottom());
        right = std::max(right, range.right());
    }
    // The other corner of the block is the one opposite the current cell.
    grid_.rowSel = (current.row() == top ? bottom : top) + fixedRows;
    grid_.colSel = current.column() == left ? right : left;
}

void GridCellEditor::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (syncing_) return;
    // The grid must know the new cell before the editing object and the screen's callback are
    // told, as the callback reads the grid.
    SyncSelectionToGrid();
    editing_.SelectionChanged();
    if (editing_.afterSelectionChange && isVisible()) {
        editing_.afterSelectionChange(grid_);
        viewport()->update();
    }
}

void GridCellEditor::selectionChanged(const QItemSelection& selected,
                                      const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    if (syncing_) return;
    // A selection can change while the current cell stays where it is, so the block is taken over
    // here as well; the editing object is told only when the current cell changes.
    SyncSelectionToGrid();
}

void GridCellEditor::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    if (editing_.GotFocus(grid_)) editing_.SelectionChanged();
    // GotFocus works on the grid, so the table is brought in line afterwards.
    Refresh();
}

// Turns a key into one character for the editing object, which alone decides what happens to the
// cell. Keys that are not taken are either ignored, so that they reach the parent widgets, or left
// to the table for moving about.
void GridCellEditor::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    char ch = 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        ch = '\r';
    } else if (key == Qt::Key_Backspace) {
        ch = '\b';
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape) {
        event->ignore();
        return;
    } else if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        QChar q = event->text().at(0);
        // The editing object takes a single char. A plain cast would turn a character beyond ASCII
        // into an unrelated one, such as U+20AC into 0xAC, so all of these are passed as 0x7f.
        ch = q.unicode() < 128 ? static_cast<char>(q.unicode()) : '\x7f';
    } else {
        // Cursor keys, page keys and the like move the current cell as the table does.
        QTableView::keyPressEvent(event);
        return;
    }
    Session& session = screen_.session();
    GridKeyResult out = editing_.KeyPress(grid_, ch, screen_.enterPressed);
    if (out.beep) session.messages().Beep();
    // The order counts: the screen notes the edit first, the table is refreshed next, and only
    // then do listeners hear of it. A message comes after that, so the table behind it already
    // shows the outcome, and the focus moves on last.
    if (out.changed) screen_.TableEdited(gridName_);
    Refresh();
    if (out.changed) emit edited();
    if (!out.message.empty())
        session.messages().Show(out.title, out.message, MessageIcon::Exclamation,
                                MessageButtons::Ok);
    if (out.focusNext) emit focusNextRequested();
}

// Carries out one menu command on the grid's current block. Each path that may have changed the
// grid ends in the same steps: the editing object is told, the screen notes the edit once, the
// table is refreshed and listeners are informed.
void GridCellEditor::Run(GridCommand command) {
    Session& session = screen_.session();
    // The grid's current cell is the one the commands act on: the table keeps it in step with
    // every selection the user makes, and the screen may have moved it since.
    bool changed = false;
    // The row and cell commands are noted by the screen itself (a row or value deleted is the
    // user's own).
    bool noted = false;
    switch (command) {
        case GridCommand::Copy:
            session.clipboard().SetText(GridCopyText(grid_));
            break;
        case GridCommand::Cut:
            // The text has to be copied before the deletion empties the cells it comes from.
            session.clipboard().SetText(GridCopyText(grid_));
            GridDelete(grid_);
            changed = true;
            break;
        case GridCommand::Delete:
            GridDelete(grid_);
            changed = true;
            break;
        case GridCommand::Paste: {
            const std::string text = session.clipboard().Text();
            const std::size_t longest = editing_.Rules().maxCellLength;
            // The whole text is checked before any cell is written, so a refused paste leaves the
            // grid as it was and skips the notifications below.
            if (!PasteFits(text, longest)) {
                session.messages().Warn("Data Check", "Values cannot exceed " +
                                                          std::to_string(longest) + " characters.");
                return;
            }
            changed = GridPasteText(grid_, text);
            break;
        }
        case GridCommand::SelectAll:
            GridSelectAll(grid_);
            break;
        case GridCommand::InsertRow:
            changed = noted = screen_.InsertTableRow(gridName_, editing_);
            break;
        case GridCommand::InsertCell:
            changed = noted = screen_.InsertTableCell(gridName_, editing_);
            break;
        case GridCommand::DeleteRow:
            changed = noted = screen_.DeleteTableRow(gridName_, editing_);
            break;
        case GridCommand::DeleteCell:
            changed = noted = screen_.DeleteTableCell(gridName_, editing_);
            break;
        case GridCommand::Separator:
            break;
    }
    editing_.SelectionChanged();
    // The row and cell commands set both flags together, so their edits are not reported to the
    // screen a second time.
    if (changed && !noted) screen_.TableEdited(gridName_);
    Refresh();
    // Refresh scrolls to the current cell; after selecting everything the table is put back to its
    // top.
    if (command == GridCommand::SelectAll) verticalScrollBar()->setValue(0);
    if (changed) emit edited();
}

// The editor becomes a child of the frame, which owns and deletes it. It takes the frame's size
// once, so the frame must have its final size before this call.
GridCellEditor* PlaceGrid(QGroupBox* frame, ScreenModel& screen, const std::string& gridName,
                          GridCellEditing& editing) {
    frame->setTitle(QString());
    frame->setFlat(true);
    frame->setStyleSheet("QGroupBox { border: 0px; margin: 0px; padding: 0px; }");
    auto* editor = new GridCellEditor(screen, gridName, editing, frame);
    editor->setGeometry(0, 0, frame->width(), frame->height());
    // Focus given to the frame by name or by tab order lands in the table.
    frame->setFocusProxy(editor);
    // The frame and its cells are one Tab stop, which a tab order can place as one.
    frame->setFocusPolicy(editor->focusPolicy());
    return editor;
}

// The actions are added to the scope widget as well as the menu, so their shortcuts work while the
// focus is in the scope or one of its children.
void AddGridEditMenu(QMenu* menu, QWidget* scope, const std::vector<GridMenuItem>& items,
                     std::function<GridCellEditor*()> target) {
    for (const GridMenuItem& item : items) {
        if (item.command == GridCommand::Separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item.caption);
        action->setShortcut(item.shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        scope->addAction(action);
        GridCommand command = item.command;
        QObject::connect(action, &QAction::triggered, scope, [target, command] {
            // The target is asked for at each use, not when the menu is built, so it can follow
            // the screen's state; a null answer makes the command do nothing.
            if (GridCellEditor* editor = target()) editor->Run(command);
        });
    }
}

GridCellEditor* PlaceGridBeforeNext(DataEntryView* view, QGroupBox* frame, ScreenModel& screen,
                                    const std::string& gridName, GridCellEditing& editing) {
    GridCellEditor* editor = PlaceGrid(frame, screen, gridName, editing);
    // When the editing object asks to leave the grid after a key, the focus goes to the Next
    // button.
    QObject::connect(editor, &GridCellEditor::focusNextRequested, view,
                     [view] { view->FocusControl("cmdNext"); });
    return editor;
}

QMenuBar* AddGridScreenMenuBar(DataEntryView* view, GridCellEditor* grid,
                               const std::vector<GridMenuItem>& shiftItems,
                               const std::vector<GridFileCommand>& commands, bool withExit,
                               std::function<void()> refresh) {
    auto* bar = new QMenuBar(view);
    QMenu* file = bar->addMenu("&File");
    for (const GridFileCommand& command : commands) {
        // An entry without an action stands for a separator line.
        if (!command.run) {
            file->addSeparator();
            continue;
        }
        // The action is copied into the handler, since the list belongs to the caller and may be
        // gone when the menu is used. The refresh function is called without a check, so the
        // caller must supply one.
        QObject::connect(file->addAction(command.caption), &QAction::triggered, view,
                         [view, run = command.run, refresh] {
                             if (view->Detached()) return;
                             run();
                             // The command itself may have led to the screen being unloaded, so
                             // this is asked again before the model is rendered.
                             if (view->Detached()) return;
                             view->Render();
                             refresh();
                         });
    }
    if (withExit) {
        if (!commands.empty()) file->addSeparator();
        QObject::connect(file->addAction("E&xit"), &QAction::triggered, view,
                         [view] { view->PressPrevious(); });
    }
    // After the view is detached the target is null, which keeps the edit commands away from a
    // model that was unloaded.
    AddGridEditMenu(
        bar->addMenu("&Edit"), view, WithClipboardItems(shiftItems),
        [view, grid]() -> GridCellEditor* { return view->Detached() ? nullptr : grid; });
    QObject::connect(bar->addAction("&Help"), &QAction::triggered, view,
                     [view] { view->PressHelp(); });
    // The bar is attached once its menus are filled, because its height is taken from its size
    // hint.
    AttachMenuBar(view, bar);
    return bar;
}

// Makes room by moving the view's children down and growing the view by the same amount. With a
// bar of 25 pixels, a widget at y 10 moves to 35 and a view 376 high becomes 401. Call it once,
// after all widgets are placed: a second call would shift them again, and widgets added later are
// not moved.
void AttachMenuBar(QWidget* view, QMenuBar* bar) {
    bar->setParent(view);
    bar->setNativeMenuBar(false);
    const int height = bar->sizeHint().height();
    for (QObject* child : view->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // The bar itself stays at the top, and child windows such as dialogs have positions of
        // their own.
        if (!widget || widget == bar || widget->isWindow()) continue;
        widget->move(widget->x(), widget->y() + height);
    }
    bar->setGeometry(0, 0, view->width(), height);
    view->setFixedSize(view->width(), view->height() + height);
}

// The list order is the menu order. The block ends in a separator, so the caller's items follow it
// as a group of their own.
std::vector<GridMenuItem> WithClipboardItems(std::vector<GridMenuItem> more) {
    std::vector<GridMenuItem> items = {{"&Copy", QKeySequence("Ctrl+C"), GridCommand::Copy},
                                       {"C&ut", QKeySequence("Ctrl+X"), GridCommand::Cut},
                                       {"&Delete", QKeySequence("Shift+Del"), GridCommand::Delete},
                                       {"&Paste", QKeySequence("Ctrl+V"), GridCommand::Paste},
                                       {"Select &All", QKeySequence("Ctrl+A"), GridCommand::SelectAll},
                                       {"", {}, GridCommand::Separator}};
    items.insert(items.end(), more.begin(), more.end());
    return items;
}

// Only the row captions vary by screen, and they bring their own access keys. The shortcuts must
// stay apart from those of the clipboard items, as both sets share one menu and scope.
std::vector<GridMenuItem> ShiftItems(const QString& insert, const QString& remove) {
    return {{insert, QKeySequence("Ctrl+I"), GridCommand::InsertRow},
            {"I&nsert Cell", QKeySequence("Ctrl+N"), GridCommand::InsertCell},
            {remove, QKeySequence("Ctrl+D"), GridCommand::DeleteRow},
            {"D&elete Cell", QKeySequence("Ctrl+E"), GridCommand::DeleteCell}};
}

}  // namespace korva
