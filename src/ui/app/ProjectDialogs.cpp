/*
 * Lets the user pick a folder and then opens, creates or deletes a project there. The shared
 * chooser turns what happens in its tree and drive box into two signals, one for a folder that
 * becomes the chosen one and one for a folder double-clicked or a drive picked; the dialogs answer
 * by turning on OK or by filling the name box. OK runs the dialog's own PressOk, which checks the
 * path, warns when it is refused, and otherwise calls the main window to act on it. OK starts
 * disabled, and several refusals turn it off again until the user picks or types something.
 */
#include "app/ProjectDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "Session.h"
#include "app/FormPlacement.h"
#include "app/MainWindow.h"
#include "app/Projects.h"
#include "platform/QtServices.h"

namespace korva {

DirectoryChooser::DirectoryChooser(QWidget* parent) : QWidget(parent) {
    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
    model_->setRootPath("");
    tree_ = new QTreeView(this);
    tree_->setObjectName("dirList");
    tree_->setModel(model_);
    for (int c = 1; c < model_->columnCount(); ++c) tree_->hideColumn(c);
    tree_->header()->hide();
    drives_ = new QComboBox(this);
    drives_->setObjectName("driverList");
    for (const QFileInfo& drive : QDir::drives()) drives_->addItem(drive.absoluteFilePath());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree_, 1);
    layout->addWidget(new QLabel("Drives:", this));
    layout->addWidget(drives_);
    // The drive box was filled before its signal is connected, so filling it emits no
    // DirectoryEntered; the tree's first root therefore has to be set here by hand.
    tree_->setRootIndex(model_->index(drives_->currentText()));
    connect(drives_, &QComboBox::currentTextChanged, this, [this](const QString& drive) {
        tree_->setRootIndex(model_->index(drive));
        emit DirectoryEntered(drive);
    });
    // The folder the list shows as current is the chosen one, whether a click, a key or a
    // search moved it there; a click on the current folder chooses it again. The mark the
    // list gives its first folder when it takes the focus chooses nothing.
    auto chosen = [this] {
        // Set while ShowDirectory moves the tree, so that the move reaches no dialog as a choice.
        if (quiet_) return;
        const QString path = CurrentDirectory();
        if (!path.isEmpty()) emit DirectoryChosen(path);
    };
    // One click on a new folder can set off both this signal and the next, so DirectoryChosen may
    // come twice for the same path; whatever is connected to it must bear the repeat.
    connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this, chosen);
    connect(tree_, &QTreeView::clicked, this, chosen);
    connect(tree_, &QTreeView::doubleClicked, this,
            [this](const QModelIndex& index) { emit DirectoryEntered(model_->filePath(index)); });
}

// Qt reports currentChanged only when the index really changes. A folder that is already current
// and selected is therefore announced directly, while for another one setCurrentIndex sets off the
// signal. A path the model does not know is ignored.
void DirectoryChooser::SelectDirectory(const QString& path) {
    QModelIndex index = model_->index(path);
    if (!index.isValid()) return;
    tree_->scrollTo(index);
    if (tree_->currentIndex() == index && !CurrentDirectory().isEmpty())
        emit DirectoryChosen(CurrentDirectory());
    else
        tree_->setCurrentIndex(index);
}

// The tree's signals arrive during setCurrentIndex, which is why the flag need only be up around
// these calls. The folder still becomes current and selected, so CurrentDirectory returns it
// afterwards although DirectoryChosen was not emitted; a caller that wants nothing chosen has to
// turn OK off itself.
void DirectoryChooser::ShowDirectory(const QString& path) {
    const QModelIndex index = model_->index(path);
    if (!index.isValid()) return;
    quiet_ = true;
    tree_->setCurrentIndex(index);
    tree_->scrollTo(index);
    quiet_ = false;
}

// Being current is not enough: the tree makes its first folder current on taking the focus without
// selecting it, and that folder must not count as the user's choice.
QString DirectoryChooser::CurrentDirectory() const {
    const QModelIndex index = tree_->currentIndex();
    if (!index.isValid() || !tree_->selectionModel()->isSelected(index)) return {};
    return model_->filePath(index);
}

// The current folder is read before the root is reset and then made current again. The quiet flag
// is not set here, so this can emit DirectoryChosen and turn OK on in a dialog.
void DirectoryChooser::Refresh() {
    QString current = CurrentDirectory();
    tree_->setRootIndex(model_->index(drives_->currentText()));
    if (!current.isEmpty()) tree_->setCurrentIndex(model_->index(current));
}

// The prompt is item 0 of the layout and the row with chooser and buttons item 1; NewProjectDialog
// inserts its own widgets by these positions, so a change of order here must be followed there.
ProjectDialogBase::ProjectDialogBase(MainWindow& main, const QString& caption, const QString& prompt,
                                     const char* helpTopic)
    : QDialog(&main, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), main_(main) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(prompt, this));
    chooser_ = new DirectoryChooser(this);
    auto* row = new QHBoxLayout;
    row->addWidget(chooser_, 1);
    auto* buttons = new QVBoxLayout;
    ok_ = new QPushButton("&OK", this);
    ok_->setObjectName("cmdOK");
    ok_->setEnabled(false);
    auto* cancel = new QPushButton("&Cancel", this);
    cancel->setObjectName("cmdCancel");
    auto* help = new QPushButton("&Help", this);
    help->setObjectName("cmdHelp");
    for (QPushButton* b : {ok_, cancel, help}) {
        // Buttons in a dialog are auto-default unless told otherwise, and Enter would then press
        // one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    row->addLayout(buttons);
    layout->addLayout(row, 1);
    connect(ok_, &QPushButton::clicked, this, [this] { PressOk(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The lambda keeps its own copy of the text, so it does not depend on how long the caller's
    // pointer stays valid.
    std::string topic = helpTopic;
    connect(help, &QPushButton::clicked, this, [this, topic] { main_.session().help().ShowTopic(topic); });
    resize(460, 360);
    CenterForm(this);
}

OpenProjectDialog::OpenProjectDialog(MainWindow& main)
    : ProjectDialogBase(main, "Open Project", "Project to open:", "html\\korv2oms.htm") {
    setObjectName("frmOpenProject");
    connect(chooser_, &DirectoryChooser::DirectoryChosen, this, [this] { ok_->setEnabled(true); });
}

void OpenProjectDialog::SelectDirectory(const QString& path) { chooser_->SelectDirectory(path); }

// The folder is read again at the press, since the selection may have gone after OK was turned on.
// Each refusal turns OK off, and the next DirectoryChosen turns it on. The dialog is accepted, and
// so hidden, before the main window starts to open the project.
void OpenProjectDialog::PressOk() {
    Session& s = main_.session();
    const std::string dir = FromQ(chooser_->CurrentDirectory());
    if (dir.empty()) {
        ok_->setEnabled(false);
        return;
    }
    if (!HasFlagFile(dir)) {
        s.messages().Warn("Open Project", "This is not a valid KORVA project directory!");
        ok_->setEnabled(false);
        return;
    }
    if (dir == s.project.ProjectDir) {
        s.messages().Warn("Open Project", "This project is already open.");
        ok_->setEnabled(false);
        return;
    }
    accept();
    main_.OpenProjectFromDialog(dir);
}

// Picking a folder or a drive fills the name box with its path and a closing slash, ready for the
// new name to be typed behind it: "/home/a" becomes "/home/a/", while "/" stays as it is. This
// does not turn OK on; only a key press in the name box does.
NewProjectDialog::NewProjectDialog(MainWindow& main)
    : ProjectDialogBase(main, "New Project", "Project to create:", "html\\korv9i5w.htm") {
    setObjectName("frmNewProject");
    name_ = new QLineEdit(this);
    name_->setObjectName("txtEnterName");
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, name_);
    auto* createIn = new QLabel("Create &in:", this);
    createIn->setBuddy(chooser_->Tree());
    static_cast<QVBoxLayout*>(layout())->insertWidget(2, createIn);
    name_->setText(QDir::rootPath());
    name_->installEventFilter(this);
    connect(chooser_, &DirectoryChooser::DirectoryEntered, this, [this](const QString& path) {
        name_->setText(path.endsWith('/') ? path : path + "/");
    });
    connect(chooser_, &DirectoryChooser::DirectoryChosen, this, [this](const QString& path) {
        name_->setText(path.endsWith('/') ? path : path + "/");
    });
}

bool NewProjectDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == name_) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Every key press, taken or not, lets the user press OK.
        ok_->setEnabled(true);
        // Backspace carries a control character as its text and would fail the test below, so it
        // is let through by its key code; keys without text, such as the arrows, pass too.
        if (key->key() == Qt::Key_Backspace || key->text().isEmpty()) return false;
        QChar c = key->text().at(0);
        bool accepted = c.isDigit() || c == ':' || c == '\\' || c == '/' ||
                        (c.unicode() < 128 && c.isLetter());
        // True swallows the key before the box sees it. A space, "-" or "_" is dropped, and so is
        // "é", a letter whose code 233 is not below 128.
        return !accepted;
    }
    return QDialog::eventFilter(watched, event);
}

// An outcome of Nothing ends the press without a message. The dialog is disabled while a warning
// is up and must be enabled again on every way out that leaves it open.
void NewProjectDialog::PressOk() {
    Session& s = main_.session();
    NewProjectVerdict v = CheckNewProject(FromQ(name_->text()));
    if (v.check == NewProjectCheck::Nothing) return;
    if (v.check != NewProjectCheck::Ok) {
        setEnabled(false);
        s.messages().Warn("New Project", NewProjectMessage(v.check));
        setEnabled(true);
        if (v.check == NewProjectCheck::Nested || v.check == NewProjectCheck::Exists) {
            QString text = name_->text();
            // The last occurrence is marked, as the same name may stand earlier in the path: with
            // "C:/work/work" and the selection "work" the search gives 8, and 4 characters from
            // there are selected. The dialog is already enabled again, without which the box could
            // not take the focus.
            int at = text.lastIndexOf(ToQ(v.selection));
            if (at >= 0) name_->setSelection(at, static_cast<int>(ToQ(v.selection).size()));
            name_->setFocus();
            ok_->setEnabled(false);
        }
        return;
    }
    std::string error;
    if (!CreateProjectDirectory(v.path, &error)) {
        setEnabled(false);
        s.messages().Warn("New Project", "Cannot create the KORVA project directory!");
        setEnabled(true);
        return;
    }
    accept();
    main_.ProjectCreated(v.path);
}

DeleteProjectDialog::DeleteProjectDialog(MainWindow& main)
    : ProjectDialogBase(main, "Delete Project", "Project to delete:", "html\\korv9bxw.htm") {
    setObjectName("frmDeleteProject");
    chooser_->Tree()->setObjectName("dirProject");
    connect(chooser_, &DirectoryChooser::DirectoryChosen, this, [this] { ok_->setEnabled(true); });
}

void DeleteProjectDialog::SelectDirectory(const QString& path) { chooser_->SelectDirectory(path); }

// OK is disabled on its own besides the whole dialog. Enabling the dialog again does not undo
// that, so after a refusal or a No the user must choose a folder before OK works. The dialog is
// not accepted after a deletion and stays open for another.
void DeleteProjectDialog::PressOk() {
    Session& s = main_.session();
    const std::string dir = FromQ(chooser_->CurrentDirectory());
    if (dir.empty()) {
        ok_->setEnabled(false);
        return;
    }
    setEnabled(false);
    ok_->setEnabled(false);
    std::string refusal = DeleteProjectRefusal(dir);
    if (!refusal.empty()) {
        s.messages().Warn("Delete Project", refusal);
        setEnabled(true);
        return;
    }
    MessageAnswer answer = s.messages().Show("Delete Project", "Do you really want to remove the KORVA project " + dir + " ?",
                                             MessageIcon::Exclamation, MessageButtons::YesNo);
    if (answer != MessageAnswer::Yes) {
        setEnabled(true);
        return;
    }
    // The two main window calls bracket the removal, and the second is made even when some files
    // could not be removed.
    main_.ProjectDeleting(dir);
    std::string error;
    bool removed = DeleteDirectoryTree(dir, &error);
    main_.ProjectDeleted(dir);
    if (!removed) s.messages().Warn("Delete Project", "Unable to remove all files in the project directory.");
    // The list goes back to the folder that held the project, and nothing is chosen until the
    // user picks a folder again: OK would otherwise offer the folder beside the deleted one.
    chooser_->Refresh();
    // For "/home/a/p1" this shows "/home/a". It must follow Refresh, which may make another folder
    // current.
    chooser_->ShowDirectory(QFileInfo(ToQ(dir)).absolutePath());
    ok_->setEnabled(false);
    setEnabled(true);
}

}  // namespace korva
