/*
 * Runs the main window: it builds the child area and the helpers that live in it, takes projects
 * from opening to closing, and keeps its menu bar and caption in step with the child window in
 * front. The ways of opening a project meet in ProjectIsOpen, which creates the home screen, hides
 * the main File menu and clears out the last project's result windows; ProjectClosed undoes this.
 * The flag UnloadingForms in the session tells other windows that the program itself is closing
 * things. Leaving goes through closeEvent, whose Closed signal ConnectProgramEnd turns into the
 * end of the program.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>
#include <filesystem>

#include "Session.h"
#include "app/ChildWindows.h"
#include "app/FileCommands.h"
#include "app/FormPlacement.h"
#include "app/HomeScreen.h"
#include "app/ScreenTables.h"
#include "network/ControlFileCodec.h"
#include "app/ProjectDialogs.h"
#include "files/FileIo.h"
#include "app/Projects.h"
#include "text/RecordText.h"
#include "app/ScreenHost.h"
#include "app/ScreenSets.h"
#include "network/SchematicWindow.h"
#include "platform/QtServices.h"
#include "plots/PlotWindows.h"
#include "plots/ResultGraphWindow.h"
#include "runs/ErrorTableWindow.h"
#include "runs/SummaryStore.h"
#include "runs/SummaryWindows.h"
#include "screens/DataEntryView.h"
#include "services/ServiceWindows.h"
#include "services/TextViewer.h"

namespace korva {

MainWindow::MainWindow(Session& session, QtProgressService& progress) : session_(session) {
    setWindowTitle("KORVA Integrated Development Environment");
    setObjectName("frmTopScreen");

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    strip_ = new QWidget(central);
    strip_->setObjectName("Picture1");
    auto* stripLayout = new QVBoxLayout(strip_);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    gauge_ = new QProgressBar(strip_);
    gauge_->setObjectName("Gauge");
    gauge_->setTextVisible(false);
    gauge_->setFixedHeight(DataEntryView::Px(360));
    stripLayout->addWidget(gauge_);
    strip_->hide();
    area_ = new QMdiArea(central);
    // The child area asks this each time, so once ProjectDir is empty no window is brought forward
    // in place of a hidden one.
    ManageChildArea(area_, [this] { return !session_.project.ProjectDir.empty(); });
    layout->addWidget(strip_);
    layout->addWidget(area_, 1);
    setCentralWidget(central);
    progress.Attach(strip_, gauge_);

    // The host has to exist before BuildSchematic, which hands it to the schematic by reference.
    host_ = std::make_unique<ScreenHost>(session_, area_);
    BuildMenus();
    BuildSchematic();
    // The colour list first, then the background it gives the main window and the schematic.
    session_.colors.LoadColors(session_.settings());
    services_ = std::make_unique<ServiceWindows>(*this);
    services_->ApplyBackground();
    summaries_ = new SummaryWindows(*this);
    plots_ = std::make_unique<PlotWindows>(*this);
    // Showing creates the home screen if there is none, while hiding must not create one just to
    // hide it. Both look at home_ when called, so the registration stays good after a project is
    // closed and a new home screen is made.
    host_->RegisterWindow("frmKorva", {[this] { EnsureHomeScreen().ShowWindow(); },
                                       [this] {
                                           if (home_) home_->HideWindow();
                                       }});
    // A right click on the empty child area pops the GoTo menu up while a project is open.
    area_->viewport()->installEventFilter(this);
    // A window gets the filter again at each activation. Qt does not install the same filter twice
    // on an object but moves it to the front, so events are not handled twice.
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        // A window hidden while in front activates no other: its hiding is watched too, and so
        // are its caption and its state.
        if (sub) sub->installEventFilter(this);
        FollowChildMenus();
        FollowChildCaption();
    });

    // Large enough for one child screen with the menu bar around it.
    resize(DataEntryView::Px(DataEntryView::kChildFormWidth) + 120,
           DataEntryView::Px(DataEntryView::kChildFormHeight) + 120);
    CenterForm(this);
    // Stands until the home screen is created, whose constructor sets it to false.
    session_.project.NewFileFlag = true;
    session_.project.UnloadingForms = false;
    session_.recentProjects.Load(session_.settings());
    RefreshRecentMenu();
}

MainWindow::~MainWindow() {
    // The child area outlives this object's own part: what it tells from now on is not heard.
    area_->disconnect(this);
    // Views go before the host that tracks them.
    session_.project.UnloadingForms = true;
    // The flag set just before makes the home screen's event filter let its sub-window close;
    // without it that close would be refused.
    area_->closeAllSubWindows();
    plots_.reset();
    host_.reset();
    services_.reset();
}

// The search also goes down into the child windows, and the home screen uses some of the same
// names, such as mnuExit and mnuSearch. Look up names that occur once, as the mnuRecentProject
// items do.
QAction* MainWindow::Action(const QString& name) const { return findChild<QAction*>(name); }

void MainWindow::BuildMenus() {
    auto add = [](QMenu* menu, const char* name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    fileMenu_ = menuBar()->addMenu("&File");
    fileMenu_->menuAction()->setObjectName("mnuFile");
    connect(add(fileMenu_, "mnuNewProject", "&New Project"), &QAction::triggered, this, [this] {
        NewProjectDialog dialog(*this);
        dialog.exec();
    });
    connect(add(fileMenu_, "mnuOpenProject", "&Open Project"), &QAction::triggered, this, [this] {
        OpenProjectDialog dialog(*this);
        dialog.exec();
    });
    connect(add(fileMenu_, "mnuDeleteProject", "&Delete Project"), &QAction::triggered, this, [this] {
        DeleteProjectDialog dialog(*this);
        dialog.exec();
    });
    QAction* sep = fileMenu_->addSeparator();
    sep->setObjectName("mnuRecentProject0");
    sep->setVisible(false);
    // Slots are made once, hidden, and filled by RefreshRecentMenu. It uses the items it finds
    // without a null test, so a slot is needed here for every number up to
    // RecentProjects::kMaxEntries.
    for (int i = 1; i <= 5; ++i) {
        QAction* recent = add(fileMenu_, ("mnuRecentProject" + std::to_string(i)).c_str(),
                              QString("Project %1").arg(i));
        recent->setVisible(false);
        recent->setEnabled(false);
        connect(recent, &QAction::triggered, this, [this, i] {
            // The list is read at the click, not when the menu is built, because its order changes
            // as projects are opened. Item 2 opens entries[1]; a number past the end of the list
            // does nothing.
            const auto& entries = session_.recentProjects.Entries();
            if (i - 1 < static_cast<int>(entries.size())) OpenProject(Trim(entries[static_cast<std::size_t>(i - 1)]));
        });
    }
    fileMenu_->addSeparator()->setObjectName("mnuNull");
    QAction* exit = add(fileMenu_, "mnuExit", "E&xit");
    connect(exit, &QAction::triggered, this, [this] {
        // Spares the user the question in closeEvent whether to exit. Unsaved changes are still
        // asked about.
        clickedFileExit = true;
        close();
    });

    helpMenu_ = menuBar()->addMenu("&Help");
    helpMenu_->menuAction()->setObjectName("mnuHelp");
    connect(add(helpMenu_, "mnuContents", "&Contents"), &QAction::triggered, this,
            [this] { session_.help().ShowTopic("html/korv3mnn.htm"); });
    connect(add(helpMenu_, "mnuSearch", "&Search"), &QAction::triggered, this,
            [this] { session_.help().ShowContents(""); });
    QAction* keyboard = add(helpMenu_, "mnuKeyboard", "&Keyboard");
    keyboard->setVisible(false);
    keyboard->setEnabled(false);
    helpMenu_->addSeparator()->setObjectName("mnuNull3");
    connect(add(helpMenu_, "mnuAboutKorva", "&About KORVA IDE"), &QAction::triggered, this, &MainWindow::ShowAbout);
    connect(add(helpMenu_, "mnuReleaseNotes", "&Release Notes"), &QAction::triggered, this,
            &MainWindow::ShowReleaseNotes);
}

void MainWindow::BuildSchematic() {
    // The schematic registers itself with the screen host as "frmTopoModel".
    schematic_ = new SchematicWindow(session_, *host_, area_);
}

void MainWindow::FollowChildMenus() {
    // The child in front, also while a message box has the focus.
    QMdiSubWindow* sub = area_->currentSubWindow();
    QWidget* child = sub && !sub->isHidden() ? sub->widget() : nullptr;
    // Only a menu bar directly under the child's widget counts, not one deeper inside it. A hidden
    // window counts as none, so the main menus come back when the window in front is hidden.
    const bool ownMenus = child && child->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    menuBar()->setVisible(!ownMenus);
}

// Items count from 1 and entries from 0. With two entries, items 1 and 2 show captions 0 and 1,
// and the rest are hidden and go back to their placeholder text. The separator, item 0, shows as
// soon as there is one entry.
void MainWindow::RefreshRecentMenu() {
    const auto& entries = session_.recentProjects.Entries();
    Action("mnuRecentProject0")->setVisible(!entries.empty());
    for (int i = 1; i <= RecentProjects::kMaxEntries; ++i) {
        QAction* item = Action(QString("mnuRecentProject%1").arg(i));
        bool present = i <= static_cast<int>(entries.size());
        item->setVisible(present);
        item->setEnabled(present);
        item->setText(present ? ToQ(session_.recentProjects.Caption(i - 1)) : QString("Project %1").arg(i));
    }
}

void MainWindow::SaveRecentProjects() {
    // Marks the exit as confirmed too, so a later close without unsaved changes asks nothing.
    clickedFileExit = true;
    session_.recentProjects.Save(session_.settings());
}

// Creates the home screen on first use and again after ProjectClosed has dropped the last one.
// home_ is still null while the constructor of HomeScreen runs.
HomeScreen& MainWindow::EnsureHomeScreen() {
    if (!home_) home_ = new HomeScreen(*this);
    return *home_;
}

void MainWindow::LoadOrUnload() {
    if (!session_.windows.IsOpen(1)) EnsureHomeScreen().ShowWindow();
    // The result windows of the last project go.
    summaries_->UnloadTable();
    if (TextViewer* viewer = services_->Viewer()) viewer->Exit();
    summaries_->UnloadGraphics();
    UnloadErrorTable();
    plots_->UnloadAll();
}

ErrorTableWindow& MainWindow::EnsureErrorTable() {
    if (!errorTable_) errorTable_ = new ErrorTableWindow(*this);
    return *errorTable_;
}

// Does nothing when there is no table. The pointer is cleared first, so that the next
// EnsureErrorTable builds a new window instead of handing out the one being deleted.
void MainWindow::UnloadErrorTable() {
    if (!errorTable_) return;
    ErrorTableWindow* table = errorTable_;
    errorTable_ = nullptr;
    // The registry entry goes before the Windows menus are rebuilt, otherwise they would be built
    // from a list that still has it.
    session_.windows.RemoveData(6);
    FindFormToBuildItems();
    QMdiSubWindow* sub = table->SubWindow();
    table->deleteLater();
    if (sub) {
        sub->hide();
        // Removing a sub-window from the area does not delete it, so it is deleted separately,
        // once control is back in the event loop.
        area_->removeSubWindow(sub);
        sub->deleteLater();
    }
}

// Rebuilds the Windows menu of the windows that exist. The null tests are needed: the constructor
// of HomeScreen calls this before home_ is set, and the other windows may not have been opened
// yet.
void MainWindow::FindFormToBuildItems() {
    if (home_) home_->RefreshWindowsMenu();
    if (services_) {
        if (TextViewer* viewer = services_->Viewer()) viewer->RefreshWindowsMenu();
    }
    if (summaries_) summaries_->RefreshWindowsMenus();
    if (plots_)
        if (ResultGraphWindow* graphs = plots_->ResultGraphs()) graphs->RefreshWindowsMenu();
}

// The argument is a window's number in the registry. Numbers 2, 3 and 4 act only if their window
// already exists, so that raising never opens a new one. Number 1 stands for the whole group of
// data screens: it shows the one that the GoTo state holds as current, which need not be the home
// screen. Numbers without a branch do nothing.
void MainWindow::RaiseScreen(int k) {
    if (k == 4) {
        if (services_->Viewer()) services_->ShowTextViewer();
        return;
    }
    if (k == 2) {
        if (summaries_->Table()) summaries_->ShowTable();
        return;
    }
    if (k == 5) {
        summaries_->RaiseGraphics();
        return;
    }
    if (k == 3) {
        if (ResultGraphWindow* graphs = plots_->ResultGraphs()) graphs->ShowWindow();
        return;
    }
    if (k != 1) return;
    host_->ShowScreen(ScreenForm(session_.goTo.CurrentScreen));
}

void MainWindow::DropFileWindows() {
    host_->HideScreen("frmTopoModel");
    host_->HideScreen("frmGlobalData");
}

// The common part of opening and creating a project; ProjectDir must already be set. The home
// screen exists from here on, which is why the callers use home_ without a test.
void MainWindow::ProjectIsOpen(const std::string& caption) {
    setWindowTitle(ToQ(caption));
    HomeScreen& home = EnsureHomeScreen();
    home.ProjectOpened();
    fileMenu_->menuAction()->setVisible(false);
    session_.project.DataChanged = false;
    session_.recentProjects.Update(session_.project.ProjectDir);
    RefreshRecentMenu();
    LoadOrUnload();
    // Comes after LoadOrUnload, which unloads the summary table of the previous project.
    LoadSummary(session_);
}

// On failure it returns before the caption, the menus or the list of recent projects are touched.
// StartUp passes the failure on to its caller.
bool MainWindow::OpenProject(const std::string& dir) {
    if (!OpenProjectDirectory(session_, dir)) return false;
    ProjectIsOpen("KORVA Integrated Developement System [Project  " + session_.project.ProjectDir + "]");
    home_->ShowWindow();
    return true;
}

void MainWindow::OpenProjectFromDialog(const std::string& dir) {
    if (!OpenProjectDirectory(session_, dir)) return;
    ProjectIsOpen("KORVA Integrated Developement System [Project  " + session_.project.ProjectDir + "]");
    // The flag is raised while the file is closed and the screens are put away, and must come down
    // again at the end: left on, it would let the user close the home screen. The schematic is
    // refreshed after the file is closed so that it shows the state without one.
    session_.project.UnloadingForms = true;
    CloseCurrentFile(session_);
    schematic_->Refresh();
    home_->ShowWindow();
    session_.goTo.HideOtherScreens(0);
    session_.project.UnloadingForms = false;
}

void MainWindow::ProjectCreated(const std::string& path) {
    session_.project.ProjectDir = path;
    std::error_code ec;
    // With an error code passed in, a failed change of directory is reported there instead of
    // being thrown, and the project opens all the same.
    std::filesystem::current_path(path, ec);
    ProjectIsOpen("KORVA Integrated Developement System [ Project  " + path + "]");
    session_.project.UnloadingForms = true;
    CloseCurrentFile(session_);
    schematic_->Refresh();
    home_->ShowWindow();
    session_.goTo.HideOtherScreens(0);
    session_.project.UnloadingForms = false;
}

void MainWindow::ProjectClosed() {
    summaries_->UnloadTable();
    plots_->UnloadResultGraphs();
    UnloadErrorTable();
    FindFormToBuildItems();
    fileMenu_->menuAction()->setVisible(true);
    setWindowTitle("KORVA Integrated Development Environment (Version 2005.1.11)");
    // The home screen goes; the schematic and the element screens stay until the next project.
    if (home_) {
        QMdiSubWindow* sub = home_->SubWindow();
        // The home screen's own Exit command leads here, so the object may still be running a
        // handler: deleteLater puts the deletion off until that has returned. Clearing home_ makes
        // the next project start with a new home screen.
        home_->deleteLater();
        home_ = nullptr;
        if (sub) {
            sub->hide();
            area_->removeSubWindow(sub);
            sub->deleteLater();
        }
    }
}

void MainWindow::ProjectDeleting(const std::string& /*dir*/) {
    // The working directory leaves the tree before it is removed.
    std::error_code ec;
    std::filesystem::current_path(session_.installDir, ec);
}

// The project is closed only if the deleted directory is the open one, compared as text.
// ProjectDir is emptied first, which stops the child area from bringing windows forward, and the
// home screen's registry entry goes before ProjectClosed rebuilds the Windows menus.
// UnloadingForms stays set until the next home screen is created.
void MainWindow::ProjectDeleted(const std::string& dir) {
    session_.recentProjects.Remove(dir);
    RefreshRecentMenu();
    if (dir == session_.project.ProjectDir) {
        session_.project.ProjectDir.clear();
        session_.project.UnloadingForms = true;
        session_.windows.RemoveData(1);
        ProjectClosed();
    }
}

// Opens the project and the file named on the command line. The result is false only when the
// project cannot be opened; a missing or unreadable file still gives true, with the project open.
bool MainWindow::StartUp(const std::string& argument) {
    clickedFileExit = false;
    // Two characters or fewer count as no argument, which also covers an empty pair of quotes.
    if (argument.size() <= 2) return true;
    std::string path = argument;
    // Only the first character is tested; a closing quote is taken for granted and cut off with
    // it.
    if (path.front() == '"') path = path.substr(1, path.size() - 2);
    std::error_code ec;
    // The project is the folder that holds the file, so the path must be absolute first: a bare
    // a.kcf has an empty parent path, while /dams/east/a.kcf gives /dams/east.
    path = std::filesystem::absolute(path, ec).lexically_normal().string();
    if (!OpenProject(std::filesystem::path(path).parent_path().string())) return false;
    session_.progress().Show();
    const bool exists = std::filesystem::is_regular_file(path, ec);
    // A file that is there but cannot be used says why; the project stays open without a file.
    const bool read = exists && ReadControlFileInto(session_, path);
    session_.progress().Hide();
    schematic_->Refresh();
    if (!read) {
        if (!exists) session_.messages().Warn("Error Message", "Invalid Filename");
        session_.project.CurrentControlFile.clear();
        return true;
    }
    home_->FileLoadedAtStartUp(path);
    home_->ShowWindow();
    // The file just read counts as unchanged. FileNamed is what lets Activated enable Continue and
    // Save As from now on.
    session_.project.DataChanged = false;
    session_.project.FileNamed = true;
    return true;
}

QString MainWindow::AboutText() {
    QStringList lines;
    lines << QString(26, ' ') + "KORVA Integrated Development Environment";
    lines << QString(42, ' ') + "(Version 2005.1.11)";
    lines << "";
    lines << "KORVA designs and analyses earth dams and the watershed networks that drain to them.";
    lines << "";
    lines << "The results of this program are no substitute for the judgement of a qualified engineer. "
             "Every design must be checked before it is built.";
    return lines.join('\n');
}

void MainWindow::ShowReleaseNotes() {
    session_.help().ShowDocument(JoinPath(session_.installDir, "ReleaseNotes.txt"));
}

void MainWindow::ShowAbout() {
    // These flags give a title bar without a close box, so the dialog is left with OK or the
    // Escape key.
    QDialog about(this, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    about.setObjectName("frmAbout");
    about.setWindowTitle("About KORVA IDE...");
    auto* layout = new QVBoxLayout(&about);
    auto* text = new QTextEdit(&about);
    text->setObjectName("lblAbout");
    text->setReadOnly(true);
    text->setPlainText(AboutText());
    layout->addWidget(text);
    auto* ok = new QPushButton("&OK", &about);
    ok->setObjectName("cmdAbout");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &about, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    about.resize(560, 320);
    about.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    schematic_->KeepRawText();
    // The old value is kept because the user may decide to stay, and both ways of staying put it
    // back. Otherwise the home screen could be closed afterwards.
    const bool wasUnloading = session_.project.UnloadingForms;
    session_.project.UnloadingForms = true;
    if (session_.project.DataChanged) {
        // Unsaved changes: save, leave them or stay. A save stores the element being edited
        // first, unless its screen keeps the user on it.
        const bool elementOpen = session_.elements.OpenSlot != 0;
        // Asking can store the open element and so set OpenSlot to 0, which is why its state was
        // noted beforehand. Comparing the two tells whether the element screen was finished on the
        // way even though the user stays.
        if (!AskToSaveChanges(session_, SaveQuestion::BeforeExit)) {
            session_.project.UnloadingForms = wasUnloading;
            event->ignore();
            // An element stored on the way is left for the schematic, as its Schematic button
            // leaves it.
            if (elementOpen && session_.elements.OpenSlot == 0) host_->ShowScreen("frmTopoModel");
            return;
        }
    } else if (!clickedFileExit) {
        // Reached when nothing is unsaved and the close did not come from File, Exit, for example
        // from the title bar's close box.
        MessageAnswer answer = session_.messages().Show(FromQ(windowTitle()),
                                                        "Do you really want to exit from this application?",
                                                        MessageIcon::Question, MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes) {
            session_.project.UnloadingForms = wasUnloading;
            event->ignore();
            return;
        }
    }
    // No way back from here: the file is closed and the recent projects are saved only once the
    // user can no longer stay.
    CloseCurrentFile(session_);
    SaveRecentProjects();
    session_.project.UnloadingForms = true;
    event->accept();
    emit Closed();
}

// Adds the title of a maximised front window to the main window's own caption, which caption_
// holds without the addition. With caption_ "A" and a maximised child "B" the result is "A - [B]";
// once the child is normal or hidden it is "A" again. The test of area_ is needed because the
// constructor sets the title before the area exists.
void MainWindow::FollowChildCaption() {
    const QMdiSubWindow* front = area_ ? area_->activeSubWindow() : nullptr;
    QString caption = caption_;
    if (front && front->isVisible() && front->isMaximized() && !front->windowTitle().isEmpty())
        caption += " - [" + front->windowTitle() + "]";
    if (caption == windowTitle()) return;
    // Setting the title sends a title change straight to changeEvent. Without this mark it would
    // take "A - [B]" as the window's own caption, and the next round would give "A - [B] - [B]".
    captioning_ = true;
    setWindowTitle(caption);
    captioning_ = false;
}

void MainWindow::changeEvent(QEvent* event) {
    // A caption set by the program is the window's own from now on.
    if (event->type() == QEvent::WindowTitleChange && !captioning_) {
        caption_ = windowTitle();
        FollowChildCaption();
    }
    QMainWindow::changeEvent(event);
}

// Watches two kinds of object: the sub-windows, for showing, hiding, title and state, and the
// viewport of the child area, for the right click. The sub-window events are passed on after the
// menus and caption have followed them.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Hide || type == QEvent::Show) && qobject_cast<QMdiSubWindow*>(watched)) {
        FollowChildMenus();
        FollowChildCaption();
    }
    if ((type == QEvent::WindowTitleChange || type == QEvent::WindowStateChange) &&
        qobject_cast<QMdiSubWindow*>(watched))
        FollowChildCaption();
    if (event->type() == QEvent::MouseButtonRelease && watched == area_->viewport()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton && !session_.project.ProjectDir.empty() && home_) {
            // The title item is meant for this popup only. It is switched on before the menu is
            // refreshed, exec returns when the menu has closed, and then it is switched off again,
            // so the GoTo menu on the menu bar opens without it.
            session_.goTo.ShowGoToTitle();
            home_->RefreshGoToMenu();
            QMenu* menu = home_->GoToMenu();
            if (QAction* title = home_->Action("mnuInput0")) menu->setDefaultAction(title);
            menu->exec(mouse->globalPosition().toPoint());
            session_.goTo.HideGoToTitle();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// The connection is queued, so the exit runs from the event loop after closeEvent has returned,
// not in the middle of it.
void ConnectProgramEnd(MainWindow& window) {
    // The program ends here and not when Qt finds no window left: a window the session left
    // open (the help window, a print preview) would keep it running with the main window gone.
    // Exit, unlike a quit, cannot be turned down by a window that keeps itself open.
    QObject::connect(&window, &MainWindow::Closed, qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace korva
