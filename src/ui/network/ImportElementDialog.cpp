/*
 * Runs the import of one element from a control file, from choosing the file to copying the
 * records. Start shows the dialog and calls Open, which scans the chosen file into scan_; FillList
 * then lists the entries of the wanted kind. Picking a row goes through ShowElementLines, which
 * sets selectedEntry_ and the preview, and Ok hands scan_ and that entry to ImportElement.
 * entries_ links list rows to the scan's table, so list, entries_ and selectedEntry_ have to
 * change together. The sub-window is hidden on leaving and used again by the next Start.
 */
#include "network/ImportElementDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "Session.h"
#include "files/FileIo.h"
#include "platform/QtServices.h"
#include "screens/DataEntryView.h"

namespace korva {

ImportElementDialog::ImportElementDialog(Session& session, QMdiArea* area,
                                         std::function<void()> showSchematic)
    : session_(session), area_(area), showSchematic_(std::move(showSchematic)) {
    setObjectName("frmElementLevel");
    setWindowTitle("Import Element");
    auto* layout = new QVBoxLayout(this);
    auto* menus = new QMenuBar(this);
    layout->setMenuBar(menus);
    QMenu* file = menus->addMenu("&File");
    QAction* open = file->addAction("&Open");
    open->setObjectName("mnuOpen");
    connect(open, &QAction::triggered, this, &ImportElementDialog::Open);
    file->addSeparator();
    QAction* exit = file->addAction("E&xit");
    exit->setObjectName("mnuExit");
    connect(exit, &QAction::triggered, this, &ImportElementDialog::Cancel);

    auto* label = new QLabel("Available Elements:", this);
    label->setObjectName("lblAvailable");
    layout->addWidget(label);
    auto* row = new QHBoxLayout;
    list_ = new QListWidget(this);
    list_->setObjectName("lstAvailable");
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setMaximumWidth(DataEntryView::Px(2000));
    row->addWidget(list_);
    preview_ = new QPlainTextEdit(this);
    preview_->setObjectName("txtFileContents");
    preview_->setReadOnly(true);
    preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono("Courier New");
    mono.setPointSizeF(8.25);
    mono.setStyleHint(QFont::TypeWriter);
    preview_->setFont(mono);
    // The stretch factor of 1 gives the preview the spare width; the list beside it has a maximum
    // width.
    row->addWidget(preview_, 1);
    layout->addLayout(row, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("cmdOK");
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("cmdCancel");
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &ImportElementDialog::Ok);
    connect(cancel, &QPushButton::clicked, this, &ImportElementDialog::Cancel);
    // This signal is the only thing that sets selectedEntry_ to an entry, so Ok depends on it
    // having fired for the current row.
    connect(list_, &QListWidget::currentRowChanged, this, &ImportElementDialog::ShowElementLines);

    sub_ = area_->addSubWindow(this, Qt::SubWindow | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    sub_->setAttribute(Qt::WA_DeleteOnClose, false);
    sub_->installEventFilter(this);
    sub_->resize(DataEntryView::Px(DataEntryView::kChildFormWidth),
                 DataEntryView::Px(DataEntryView::kChildFormHeight));
    sub_->hide();
}

bool ImportElementDialog::IsOpen() const {
    return open_;
}

void ImportElementDialog::Start(int targetKind) {
    targetKind_ = targetKind;
    const bool wasOpen = open_;
    // Only a dialog that was closed is emptied and moved to the corner; one already open keeps its
    // file, list and selection and just comes forward.
    if (!open_) {
        open_ = true;
        list_->clear();
        preview_->clear();
        entries_.clear();
        selectedEntry_ = -1;
        setWindowTitle("Import Element");
        sub_->setWindowTitle(windowTitle());
        sub_->move(0, 0);
    }
    sub_->showNormal();
    sub_->show();
    area_->setActiveSubWindow(sub_);
    // Open runs after the dialog is visible and open_ is set. If no file is chosen, the dialog
    // stays up with an empty list, and the menu's Open can be used to try again.
    if (!wasOpen) Open();
}

void ImportElementDialog::Open() {
    FileDialogRequest request;
    request.title = "Open File";
    request.filters = {{"All Files (*.*)", "*.*"},
                       {"KORVA COntrol Files (*.KCF/*.DAT)", "*.KCF;*.DAT"}};
    request.filterIndex = 1;
    request.folder = session_.project.ProjectDir;
    const std::string name = session_.files().OpenFile(request);
    // Both this return and the one for an invalid name come before anything is cleared, so a list
    // from an earlier file stays usable.
    if (name.empty()) return;
    if (!FileExistsNoCase(name)) {
        session_.messages().Warn("Error Message", "Invalid Filename");
        return;
    }
    controlFileName_ = name;
    list_->clear();
    preview_->clear();
    entries_.clear();
    selectedEntry_ = -1;
    setWindowTitle("Import Element:" + ToQ(name));
    sub_->setWindowTitle(windowTitle());
    // Lets the new title and the emptied list be painted before the scan. User input is handled
    // here as well, so entries_ and selectedEntry_ must already be reset, or a click could act on
    // the former file.
    QApplication::processEvents();
    if (!ScanControlFile(session_, name, scan_)) {
        // A failed scan may have filled part of scan_, so it is replaced by an empty one. entries_
        // is empty too, which makes Ok refuse until a file has been read.
        scan_ = ImportScan{};
        list_->clear();
        preview_->clear();
        session_.messages().Warn("Error Message", "File Open Error");
        return;
    }
    FillList();
}

void ImportElementDialog::FillList() {
    // Signals are blocked while the rows change, so that no row counts as picked. The list ends
    // without a current row, and the user has to choose one before Ok accepts.
    list_->blockSignals(true);
    list_->clear();
    entries_ = scan_.EntriesFor(targetKind_);
    if (entries_.empty()) {
        // The placeholder is a real row that can be clicked, but entries_ stays empty;
        // ShowElementLines and Ok both test for that.
        list_->addItem(ToQ(NoElementsText(targetKind_)));
    } else {
        for (int index : entries_)
            list_->addItem(ToQ(scan_.entries[static_cast<std::size_t>(index)].ID));
    }
    list_->setCurrentRow(-1);
    list_->blockSignals(false);
}

void ImportElementDialog::ShowElementLines(int row) {
    if (row < 0) return;
    if (entries_.empty()) {
        preview_->setPlainText("NO SUCH ELEMENTS IN THE CONTROL FILE SELECTED");
        return;
    }
    if (row >= static_cast<int>(entries_.size())) return;
    // The row is turned into an index of the scan's table: with entries_ holding 2, 5 and 7, row 1
    // selects entry 5.
    selectedEntry_ = entries_[static_cast<std::size_t>(row)];
    QString text = ToQ(scan_.EntryLines(selectedEntry_));
    text.replace("\r\n", "\n");
    preview_->setPlainText(text);
}

void ImportElementDialog::Ok() {
    const int row = list_->currentRow();
    // A refused OK leaves the dialog open and the current element untouched.
    if (row < 0 || entries_.empty() || selectedEntry_ < 0) {
        session_.messages().Warn("Selection Error", "Select an element to import.");
        return;
    }
    if (showSchematic_) showSchematic_();
    ImportElement(session_, scan_, selectedEntry_);
    Unload();
}

void ImportElementDialog::Cancel() {
    if (showSchematic_) showSchematic_();
    Unload();
}

void ImportElementDialog::Unload() {
    // Only the flag and the visibility change here; the old list and preview remain until the next
    // Start clears them.
    open_ = false;
    if (sub_) sub_->hide();
}

bool ImportElementDialog::eventFilter(QObject* watched, QEvent* event) {
    // The event comes first: while the sub-window is destroyed its events still pass here,
    // and it is no longer a sub-window to compare with.
    if (event->type() == QEvent::Close && watched == sub_) {
        Cancel();
        // The close box works like Cancel, and the sub-window never sees the event, so it is
        // hidden and not closed.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace korva
