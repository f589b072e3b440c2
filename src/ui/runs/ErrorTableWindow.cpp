#include "runs/ErrorTableWindow.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Session.h"
#include "app/ChildWindows.h"
#include "app/MainWindow.h"
#include "app/ScreenHost.h"
#include "network/ChildWindowArrangement.h"
#include "network/SchematicWindow.h"
#include "platform/QtServices.h"
#include "runs/ErrorTable.h"
#include "screens/DataEntryView.h"

namespace korva {

namespace {

constexpr int kMinimumWidth = 2745;
constexpr int kMinimumHeight = 2160;

int Px(int twips) { return DataEntryView::Px(twips); }

// The Number column's heading, drawn as the first of the table's headings (with the line that
// parts it from the next) rather than as a heading that stands alone.
class FirstHeading : public QHeaderView {
public:
    using QHeaderView::QHeaderView;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override {
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        option->position = QStyleOptionHeader::Beginning;
    }
};

}  // namespace

ErrorTableWindow::ErrorTableWindow(MainWindow& main) : main_(main), session_(main.session()) {
    setObjectName("frmErrorTable");
    setWindowTitle("Integrity Check");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Px(120), 0, Px(120), Px(120));
    layout->setSpacing(0);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    const MenuItems add(this);
    QMenu* file = menus->addMenu("&File");
    add(file, "mnuExit", "E&xit", [this] { main_.UnloadErrorTable(); });
    QMenu* edit = menus->addMenu("&Edit");
    add(edit, "mnuElement", "&Element", [this] { OpenCurrentRow(); });
    QMenu* windows = menus->addMenu("&Windows");
    add(windows, "mnuCascade", "&Cascade", [this] { ArrangeChildWindows(main_.area(), Arrangement::Cascade); });
    add(windows, "mnuTileHorizontal", "Tile &Horizontal",
        [this] { ArrangeChildWindows(main_.area(), Arrangement::TileHorizontal); });
    add(windows, "mnuTileVertical", "Tile &Vertical",
        [this] { ArrangeChildWindows(main_.area(), Arrangement::TileVertical); });
    AddHelpItem(menus, "mnuHelp", this, session_, "html\\check_file.htm");

    grid_ = new QTableWidget(this);
    grid_->setObjectName("errTable");
    grid_->setFont(QFont("MS Sans Serif", 8));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setWordWrap(true);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    layout->addWidget(grid_, 1);
    connect(grid_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OpenRow(row + 1); });
    BuildTable();
    BuildNumberColumn();

    sub_ = AddTopLevelChild(main_.area(), this, this, QSize(Px(kMinimumWidth), Px(kMinimumHeight)));
    sub_->hide();
    session_.windows.AddData(6);
    main_.FindFormToBuildItems();
}

ErrorTableWindow::~ErrorTableWindow() = default;

QAction* ErrorTableWindow::Action(const QString& name) const { return findChild<QAction*>(name); }

void ErrorTableWindow::BuildTable() {
    grid_->setColumnCount(kErrorTableColumns);
    grid_->setRowCount(0);
    QStringList headings;
    for (const char* heading : ErrorTableHeadings()) headings << heading;
    grid_->setHorizontalHeaderLabels(headings);
    grid_->horizontalHeader()->setFixedHeight(Px(650));
    FitColumns();
}

void ErrorTableWindow::BuildNumberColumn() {
    // A second view of the same rows showing only the Number column, laid over the grid's left
    // edge: the grid's other columns scroll under it, and it follows the grid's rows, their
    // heights, the selection and the double click.
    numbers_ = new QTableView(grid_);
    numbers_->setObjectName("errTableNumbers");
    numbers_->setHorizontalHeader(new FirstHeading(Qt::Horizontal, numbers_));
    numbers_->setModel(grid_->model());
    numbers_->setSelectionModel(grid_->selectionModel());
    numbers_->setFont(grid_->font());
    numbers_->setFocusPolicy(Qt::NoFocus);
    numbers_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    numbers_->setSelectionBehavior(QAbstractItemView::SelectRows);
    numbers_->setSelectionMode(QAbstractItemView::SingleSelection);
    numbers_->setWordWrap(true);
    numbers_->verticalHeader()->hide();
    numbers_->horizontalHeader()->setDefaultAlignment(grid_->horizontalHeader()->defaultAlignment());
    numbers_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    numbers_->horizontalHeader()->setFixedHeight(Px(650));
    numbers_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    numbers_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    numbers_->setFrameShape(QFrame::NoFrame);
    for (int c = 1; c < kErrorTableColumns; ++c) numbers_->setColumnHidden(c, true);
    grid_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    numbers_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    grid_->viewport()->stackUnder(numbers_);
    connect(grid_->verticalScrollBar(), &QAbstractSlider::valueChanged, numbers_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(numbers_->verticalScrollBar(), &QAbstractSlider::valueChanged, grid_->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(grid_->verticalHeader(), &QHeaderView::sectionResized, numbers_,
            [this](int row, int, int height) { numbers_->setRowHeight(row, height); });
    connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, numbers_, [this](int column, int, int width) {
        if (column != 0) return;
        numbers_->setColumnWidth(0, width);
        PlaceNumberColumn();
    });
    connect(numbers_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { OpenRow(index.row() + 1); });
    grid_->viewport()->installEventFilter(this);
    numbers_->setColumnWidth(0, grid_->columnWidth(0));
    PlaceNumberColumn();
    numbers_->show();
}

void ErrorTableWindow::PlaceNumberColumn() {
    if (!numbers_) return;
    const int frame = grid_->frameWidth();
    numbers_->setGeometry(frame, frame, grid_->columnWidth(0),
                          grid_->viewport()->height() + grid_->horizontalHeader()->height());
}

void ErrorTableWindow::FitColumns() {
    const auto widths = ErrorTableColumnWidths(width() * 15);
    for (int c = 0; c < kErrorTableColumns; ++c) grid_->setColumnWidth(c, Px(widths[static_cast<std::size_t>(c)]));
    for (int r = 0; r < grid_->rowCount(); ++r) {
        const QTableWidgetItem* message = grid_->item(r, 3);
        const std::size_t length = message ? static_cast<std::size_t>(message->text().size()) : 0;
        FitRow(r, Px(ErrorRowHeight(length, widths[3])));
    }
}

void ErrorTableWindow::FitRow(int r, int height) {
    // The message column decides the height; a row is never lower than any of its cells needs
    // for its text wrapped at the column's width, so that neither an element's name nor a
    // screen's is cut. Every column counts, also one scrolled out of view (the table's own
    // fitting looks only at the columns in view).
    QStyleOptionViewItem option;
    option.initFrom(grid_->viewport());
    option.font = grid_->font();
    option.features = QStyleOptionViewItem::WrapText;
    int cells = 0;
    for (int c = 0; c < grid_->columnCount(); ++c) {
        const QModelIndex index = grid_->model()->index(r, c);
        // A height is needed for the delegate to wrap at the width.
        option.rect = QRect(0, 0, grid_->columnWidth(c), std::max(grid_->rowHeight(r), 1));
        cells = std::max(cells, grid_->itemDelegateForIndex(index)->sizeHint(option, index).height());
    }
    const int gridLine = grid_->showGrid() ? 1 : 0;
    grid_->setRowHeight(r, std::max(height, cells + gridLine));
}

void ErrorTableWindow::Refresh() {
    const auto& rows = session_.runs.errorTable.rows;
    grid_->clearContents();
    grid_->setRowCount(static_cast<int>(rows.size()));
    const QBrush fixed = palette().brush(QPalette::Button);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const ErrorRow& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < kErrorTableColumns; ++c) {
            auto* item = new QTableWidgetItem(ToQ(row.cells[static_cast<std::size_t>(c)]));
            item->setTextAlignment(c == 0 ? Qt::Alignment(Qt::AlignCenter) : Qt::AlignLeft | Qt::AlignVCenter);
            if (c == 0) item->setBackground(fixed);
            grid_->setItem(r, c, item);
        }
        FitRow(r, Px(row.heightTwips));
    }
}

void ErrorTableWindow::ShowWindow() { BringToFront(sub_); }

void ErrorTableWindow::HideWindow() {
    if (sub_) sub_->hide();
}

void ErrorTableWindow::OpenCurrentRow() { OpenRow(grid_->currentRow() + 1); }

void ErrorTableWindow::OpenRow(int r) {
    const ErrorRowAction action = ErrorRowDoubleClick(session_.runs.errorTable, r);
    if (action.kind == ErrorRowAction::Kind::None) return;
    if (action.kind == ErrorRowAction::Kind::GlobalMessage) {
        session_.messages().Warn("Global Error", action.text);
        return;
    }
    // What is typed on the screens of the element being edited is stored before another
    // element takes their place.
    StoreElementBeingEdited(session_);
    ElementTree& tree = session_.network;
    if (tree.IsLive(action.element)) {
        tree.Select(action.element);
    } else {
        tree.CurrIndex = action.element;
    }
    main_.Schematic()->Refresh();
    main_.Schematic()->IconDoubleClicked();
    QApplication::processEvents();
    if (action.form.empty()) {
        session_.messages().Warn("Error", "Screen Not Loaded -- Check Input File.");
        session_.messages().Show(kApplicationTitle, "The message names no screen of the element.", MessageIcon::None,
                                 MessageButtons::Ok);
        return;
    }
    if (FormIsLoaded(session_, action.form)) {
        // The value may lie on another screen of the element than the one the row names.
        const std::string form = FormAtFault(session_, action.form, action.fault);
        main_.host().ShowScreen(form);
        WalkToField(form, action.fault);
    } else {
        session_.messages().Warn("Error", "Screen Not Loaded -- Check Input File.");
    }
    HideWindow();
}

void ErrorTableWindow::WalkToField(const std::string& form, const CheckerField& fault) {
    DataEntryView* view = main_.host().ViewOf(form);
    if (!view) return;
    // Straight to the field, never with keys: Tabs could not reach a field of another tab page,
    // every box they passed would run its check and could lose a refused value, and an Enter
    // could press a button. A field the screen does not place leaves the focus where the
    // screen put it.
    const std::string target = view->PrepareFieldAtFault(FieldPlaceOf(view->Model(), fault), fault.row);
    if (!target.empty()) view->FocusControl(target);
}

void ErrorTableWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FitColumns();
}

bool ErrorTableWindow::eventFilter(QObject* watched, QEvent* event) {
    if (grid_ && watched == grid_->viewport() && event->type() == QEvent::Resize) PlaceNumberColumn();
    if (event->type() == QEvent::Close && watched == sub_ && !session_.project.UnloadingForms) {
        // The close box is the File menu's Exit.
        event->ignore();
        QMetaObject::invokeMethod(this, [this] { main_.UnloadErrorTable(); }, Qt::QueuedConnection);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace korva
