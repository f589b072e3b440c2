/*
 * Lets the user move fields between two lists, with model_ holding the truth and the list widgets
 * only mirroring it. An edit runs in three steps: TakeChoice copies the marked rows into the
 * model, the model changes, and Render rebuilds both lists and the enabled state of the buttons.
 * The fields reach the session through Ok, while a click on an orientation button goes to the
 * session at once. Whichever way the dialog closes, an open summary table may have to be rebuilt.
 */
#include "runs/SummaryFieldsDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "Session.h"
#include "app/ChildWindows.h"
#include "runs/SummaryStore.h"
#include "runs/SummaryTableWindow.h"
#include "runs/SummaryWindows.h"

namespace korva {

SummaryFieldsDialog::SummaryFieldsDialog(QWidget* parent, Session& session, SummaryWindows& owner)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      session_(session),
      owner_(owner) {
    setObjectName("frmSummaryFields");
    setWindowTitle("Summary Fields");
    auto* outer = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    outer->setMenuBar(menus);
    QMenu* file = AddNamedMenu(menus, "&File", "mnuSummaryFile");
    const MenuItems add(this);
    add(file, "mnuSummaryLoad", "&Open", [this] { OpenFile(); });
    add(file, "mnuSummarySaveAs", "Save &As", [this] { SaveAs(); });
    file->addSeparator();
    add(file, "mnuSummaryExit", "E&xit", [this] { Cancel(); });
    AddHelpItem(menus, "mnuSummaryHelp", this, session_, "html\\korv5g6m.htm");

    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    grid->addWidget(new QLabel("Available", this), 0, 0);
    grid->addWidget(new QLabel("Selected", this), 0, 2);
    available_ = new QListWidget(this);
    available_->setObjectName("lstAvailable");
    selected_ = new QListWidget(this);
    selected_->setObjectName("lstSelected");
    for (QListWidget* list : {available_, selected_}) {
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setMinimumSize(300, 320);
        connect(list, &QListWidget::itemSelectionChanged, this, [this] { TakeChoice(); });
        connect(list, &QListWidget::currentRowChanged, this, [this] { TakeChoice(); });
    }
    // The first click of the pair has already selected the row, so Insert finds it marked.
    connect(available_, &QListWidget::itemDoubleClicked, this, [this] { Insert(); });
    grid->addWidget(available_, 1, 0, 5, 1);
    grid->addWidget(selected_, 1, 2, 5, 1);
    struct ButtonSpec {
        const char* name;
        const char* caption;
    };
    const ButtonSpec buttons[] = {{"cmdTransfer", "&Insert ->"}, {"cmdDelete", "<- &Remove"}, {"cmdClear", "Remove &All"},
                                  {"cmdOK", "&OK"},          {"cmdCancel", "&Cancel"}};
    int at = 1;
    for (const ButtonSpec& b : buttons) {
        auto* button = new QPushButton(b.caption, this);
        button->setObjectName(b.name);
        // With auto-default on, whichever button has the focus would take over the Enter key; off,
        // Enter stays with cmdTransfer, made the default below.
        button->setAutoDefault(false);
        grid->addWidget(button, at++, 1);
    }
    Button("cmdTransfer")->setDefault(true);
    connect(Button("cmdTransfer"), &QPushButton::clicked, this, [this] { Insert(); });
    connect(Button("cmdDelete"), &QPushButton::clicked, this, [this] { Remove(); });
    connect(Button("cmdClear"), &QPushButton::clicked, this, [this] { RemoveAll(); });
    connect(Button("cmdOK"), &QPushButton::clicked, this, [this] { Ok(); });
    connect(Button("cmdCancel"), &QPushButton::clicked, this, [this] { Cancel(); });
    auto* orientation = new QGroupBox("Summary Fields:", this);
    auto* orientationLayout = new QHBoxLayout(orientation);
    column_ = new QRadioButton("By Column", orientation);
    column_->setObjectName("optColumn");
    row_ = new QRadioButton("By Row", orientation);
    row_->setObjectName("optRow");
    orientationLayout->addWidget(column_);
    orientationLayout->addWidget(row_);
    outer->addWidget(orientation);
    // The clicked signal fires for the user only. Render's setChecked would set off toggled as
    // well and write the orientation back to the session on each redraw.
    connect(column_, &QRadioButton::clicked, this, [this] { model_.SetByColumn(session_, true); });
    connect(row_, &QRadioButton::clicked, this, [this] { model_.SetByColumn(session_, false); });

    // The load: the lists from SUMMARY.IDE (a file that cannot be read says so and leaves the
    // lists as read), centred on the screen.
    model_.Open(session_);
    Render();
    // The size is frozen only after the first Render, and the centring below relies on that final
    // size.
    adjustSize();
    setFixedSize(size());
    if (QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

QPushButton* SummaryFieldsDialog::Button(const QString& name) const { return findChild<QPushButton*>(name); }

void SummaryFieldsDialog::Render() {
    // Clearing and refilling the lists emits the same selection signals as a user's click. Without
    // this flag TakeChoice would run on half-filled lists and overwrite the model's marks with
    // them.
    rendering_ = true;
    const auto& names = SummaryFieldNames();
    auto fill = [&names](QListWidget* list, const std::vector<FieldEntry>& entries, int current) {
        list->clear();
        for (const FieldEntry& e : entries) list->addItem(names[static_cast<std::size_t>(e.field)]);
        // NoUpdate moves the current row without touching the selection, which the next line sets
        // row by row from the model. A current row of -1, or one past the end, leaves the list
        // without a current row.
        if (current >= 0 && current < list->count()) list->setCurrentRow(current, QItemSelectionModel::NoUpdate);
        for (int i = 0; i < list->count(); ++i) list->item(i)->setSelected(entries[static_cast<std::size_t>(i)].selected);
    };
    // The model keeps no current row for the available list, so the last marked entry serves: with
    // entries 1 and 3 marked it is 3, with none marked it stays -1.
    int availableCurrent = -1;
    for (std::size_t i = 0; i < model_.available.size(); ++i)
        if (model_.available[i].selected) availableCurrent = static_cast<int>(i);
    fill(available_, model_.available, availableCurrent);
    fill(selected_, model_.selected, model_.selectedCurrent);
    Button("cmdTransfer")->setEnabled(model_.InsertEnabled());
    // Removing, clearing, OK and Save As share one condition, so they go on and off together.
    for (const char* name : {"cmdDelete", "cmdClear", "cmdOK"}) Button(name)->setEnabled(model_.SelectedEnabled());
    if (QAction* saveAs = findChild<QAction*>("mnuSummarySaveAs")) saveAs->setEnabled(model_.SelectedEnabled());
    (model_.order == "1" ? column_ : row_)->setChecked(true);
    rendering_ = false;
}

void SummaryFieldsDialog::TakeChoice() {
    if (rendering_) return;
    // Row i of a list stands for entry i of the model, because Render adds one item per entry in
    // order. A change to the model's lists must therefore be followed by Render before this runs
    // again, or the indexes no longer match.
    for (int i = 0; i < available_->count(); ++i) model_.available[static_cast<std::size_t>(i)].selected = available_->item(i)->isSelected();
    for (int i = 0; i < selected_->count(); ++i) model_.selected[static_cast<std::size_t>(i)].selected = selected_->item(i)->isSelected();
    model_.selectedCurrent = selected_->currentRow();
}

void SummaryFieldsDialog::Insert() {
    TakeChoice();
    model_.Insert();
    Render();
}

void SummaryFieldsDialog::Remove() {
    TakeChoice();
    model_.Remove();
    Render();
}

void SummaryFieldsDialog::RemoveAll() {
    model_.RemoveAll();
    Render();
}

void SummaryFieldsDialog::Ok() {
    // Ok is public and can be called without the button, so the disabled state of cmdOK is not
    // enough of a guard.
    if (!model_.SelectedEnabled()) return;
    model_.Apply(session_);
    // The open table follows every change: fields, their order and the orientation.
    if (SummaryTableWindow* table = owner_.Table()) table->BuildTable();
    accept();
}

// Goes through reject, which QDialog also calls for the Escape key and the close box, so that all
// three ways out give the model its Cancel.
void SummaryFieldsDialog::Cancel() { reject(); }

void SummaryFieldsDialog::reject() {
    // The orientation clicked stays with the store: an open table is laid out in it, so that
    // the table on view and its print agree.
    if (model_.Cancel(session_))
        if (SummaryTableWindow* table = owner_.Table()) table->BuildTable();
    QDialog::reject();
}

void SummaryFieldsDialog::OpenFile() {
    // The lists are drawn again whatever came of the command, so they match the model even if
    // nothing was loaded.
    model_.OpenCommand(session_);
    Render();
}

void SummaryFieldsDialog::SaveAs() {
    TakeChoice();
    model_.SaveAsCommand(session_);
    Render();
}

}  // namespace korva
