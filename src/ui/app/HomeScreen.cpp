/*
 * Runs the home screen as a child window of the main window: a menu bar over a page with a
 * picture, whose commands call the file functions, the session and the main window. The commands
 * that replace or close the file first let the schematic keep its raw text, then ask about unsaved
 * changes, and stop there if the answer is to stay. Which items are enabled follows the project's
 * flags: the constructor and ProjectOpened set the starting states, Activated turns items on as a
 * file appears. The GoTo items are made once and then filled from the session's GoTo state.
 */
#include "app/HomeScreen.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "Session.h"
#include "app/ChildWindows.h"
#include "app/FileCommands.h"
#include "app/GoToNavigation.h"
#include "app/MainWindow.h"
#include "app/ScreenHost.h"
#include "app/ScreenTables.h"
#include "app/WindowsMenu.h"
#include "network/ChildWindowArrangement.h"
#include "network/SchematicWindow.h"
#include "platform/QtServices.h"
#include "runs/HomeRunCommands.h"
#include "runs/SummaryWindows.h"
#include "screens/DataEntryView.h"
#include "services/ColorListEditor.h"

namespace korva {

namespace {

// The cover picture: an earth dam across a valley, the reservoir behind it.
QPixmap CoverPicture() {
    // Painting order matters: the dam goes over the water and hides most of the water's sloping
    // right-hand end. The outlines are left open because fillPath closes them itself.
    QPixmap picture(360, 200);
    picture.fill(QColor(236, 240, 244));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath water;
    water.moveTo(0, 120);
    water.lineTo(150, 120);
    water.lineTo(175, 170);
    water.lineTo(0, 170);
    p.fillPath(water, QColor(96, 150, 206));
    QPainterPath dam;
    dam.moveTo(120, 170);
    dam.lineTo(175, 90);
    dam.lineTo(200, 90);
    dam.lineTo(290, 170);
    p.fillPath(dam, QColor(150, 116, 78));
    p.fillRect(0, 170, 360, 30, QColor(110, 96, 74));
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.drawLine(185, 170, 300, 184);
    QFont title = p.font();
    title.setPointSize(22);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(30, 50, 90));
    p.drawText(QRect(0, 8, 360, 40), Qt::AlignCenter, "KORVA");
    QFont sub = p.font();
    sub.setPointSize(9);
    sub.setBold(false);
    p.setFont(sub);
    p.drawText(QRect(0, 46, 360, 20), Qt::AlignCenter, "Integrated Development Environment");
    return picture;
}

}  // namespace

HomeScreen::HomeScreen(MainWindow& main) : main_(main), session_(main.session()) {
    setObjectName("frmKorva");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    menus_ = new QMenuBar(this);
    layout->addWidget(menus_);
    page_ = new QWidget(this);
    layout->addWidget(page_, 1);
    picture_ = new QLabel(page_);
    picture_->setObjectName("Picture1");
    picture_->setPixmap(CoverPicture());
    picture_->resize(picture_->pixmap().size());
    BuildMenus();

    // The widget is passed twice, as the content of the sub-window and as its event filter, which
    // is how eventFilter below gets to see the sub-window's Close.
    sub_ = AddTopLevelChild(main_.area(), this, this);
    SetCaption("KORVA Input Interface");
    // Qt also emits this signal with null when no window is active. The test of w keeps that from
    // matching a sub_ that has become null.
    connect(main_.area(), &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        if (w && w == sub_) Activated();
    });

    // The load.
    for (const char* name : {"mnuNew", "mnuOpen", "mnuImport", "mnuSaveAs", "mnuSpecifySum"}) Enable(name, false);
    goTo_->menuAction()->setEnabled(false);
    session_.project.NewFileFlag = false;
    session_.project.FileNamed = false;
    session_.windows.AddData(1);
    main_.FindFormToBuildItems();
    main_.setWindowTitle(ToQ("KORVA Integrated Development Environment [ Project: " + session_.project.ProjectDir +
                             " ] "));
    session_.goTo.HideOtherScreens(0);
    session_.goTo.RegisterScreen(kHomeScreenItem);
    session_.goTo.SetCurrentScreen(kHomeScreenItem);
    session_.goTo.HideGoToTitle();
    // From here on eventFilter refuses to close this window until the flag is set again.
    session_.project.UnloadingForms = false;
}

HomeScreen::~HomeScreen() = default;

// Searches the whole tree below this widget by object name, which reaches the menu items because
// menus and menu bar are its descendants. An unknown name gives null, which Enable passes over.
QAction* HomeScreen::Action(const QString& name) const { return findChild<QAction*>(name); }

void HomeScreen::Enable(const char* name, bool enabled) {
    if (QAction* a = Action(name)) a->setEnabled(enabled);
}

// The widget and its frame each have a title of their own, so both are set. Without a frame the
// widget's title is still kept.
void HomeScreen::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    if (sub_) sub_->setWindowTitle(caption);
}

void HomeScreen::BuildMenus() {
    const MenuItems add(this);
    auto nothing = [] {};
    QMenu* file = AddNamedMenu(menus_, "&File", "mnuFile");
    add(file, "mnuNew", "&New File", [this] { NewFile(); });
    add(file, "mnuOpen", "&Open File", [this] { OpenFile(); });
    add(file, "mnuImport", "&Import File", [this] { ImportFile(); });
    file->addSeparator();
    add(file, "mnuContinue", "&Continue", [this] { Continue(); });
    file->addSeparator();
    add(file, "mnuSaveAs", "Save &As ...", [this] { SaveAs(); });
    file->addSeparator();
    add(file, "mnuExit", "E&xit", [this] { Exit(); });

    goTo_ = AddNamedMenu(menus_, "&GoTo", "mnuGT");
    // The number in the object name is the item's index in the session's GoTo state, and
    // RefreshGoToMenu finds the items by it. Item 0 is the title, item 1 the line below it, and
    // items from 2 on are checkable screens. They start hidden and without a caption, apart from
    // the title.
    for (int i = 0; i <= kHighestScreenItem; ++i) {
        QAction* item = goTo_->addAction(i == 0 ? "GoTo" : "");
        item->setObjectName(QString("mnuInput%1").arg(i));
        if (i == 1) item->setSeparator(true);
        item->setCheckable(i >= 2);
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, i] { GoTo(i); });
    }
    // Changes to the GoTo state need not be passed to the menu one by one: it is brought up to
    // date whenever it is about to open.
    connect(goTo_, &QMenu::aboutToShow, this, &HomeScreen::RefreshGoToMenu);

    QMenu* build = AddNamedMenu(menus_, "&Build", "mnuBuild");
    add(build, "mnuCheckFile", "&Check File", [this] { HomeCheckFile(main_); });
    add(build, "mnuBuildFile", "B&uild File", [this] { HomeBuildFile(main_); });
    add(build, "mnuRebuildAll", "&Rebuild All", [this] { HomeRebuildAll(main_); });
    QMenu* view = AddNamedMenu(menus_, "&View", "mnuView");
    add(view, "mnuErrorTable", "&Error Table", [this] { HomeErrorTable(main_); });
    add(view, "mnuSummaryTable", "&Summary Table", [this] { main_.summaries().ShowTable(); });
    QMenu* options = AddNamedMenu(menus_, "&Options", "mnuOptions");
    add(options, "mnuSpecifySum", "Specify &Summary Fields", [this] { main_.summaries().ShowFieldSelection(); });
    add(options, "mnuColors", "Specify &Colors", [this] {
        // The colour-list editor shows the home screen again when it is left.
        if (OpenColorEditor(main_.host(), session_, "frmKorva")) HideWindow();
    });

    windows_ = AddWindowsMenu(menus_, main_, this, Arrangement::TileVertical, 1);

    QMenu* help = AddNamedMenu(menus_, "&Help", "mnuHelp");
    add(help, "mnuContents", "&Contents", [this] { session_.help().ShowTopic("html\\korv7ei6.htm"); });
    add(help, "mnuSearch", "&Search", [this] { session_.help().ShowContents(""); });
    QAction* keyboard = add(help, "mnuKeyboard", "&Keyboard", nothing);
    keyboard->setVisible(false);
    keyboard->setEnabled(false);
    help->addSeparator();
    add(help, "mnuAboutKORVIDE", "&About KORVA IDE", [this] { main_.ShowAbout(); });
    add(help, "mnuReleaseNotes", "&Release Notes", [this] { main_.ShowReleaseNotes(); });
}

// The line, item 1, also shows whenever the title is visible, so that the title is set apart from
// the screens. For items from 2 on the check mark is written back from the session, because Qt
// toggles a checkable item by itself when it is clicked.
void HomeScreen::RefreshGoToMenu() {
    for (int i = 0; i <= kHighestScreenItem; ++i) {
        QAction* item = Action(QString("mnuInput%1").arg(i));
        const GoToItem& state = session_.goTo.Item(i);
        item->setVisible(i == 1 ? state.visible || session_.goTo.Item(0).visible : state.visible);
        if (i >= 2) {
            item->setEnabled(state.enabled);
            item->setChecked(state.checked);
            item->setText(ToQ(state.caption));
        }
    }
}

// The 1 is the number under which the constructor entered this window in the registry.
void HomeScreen::RefreshWindowsMenu() { RefreshWindowListItems(windows_, session_.windows, 1); }

void HomeScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The cover picture stays in the middle, or at the top left when the window is smaller.
    QSize inner = page_->size();
    QSize pic = picture_->size();
    // Each direction is decided separately. For the picture of 360 by 200, a page of 800 by 150
    // gives x = (800 - 360) / 2 = 220 and y = 0.
    picture_->move(inner.width() > pic.width() ? (inner.width() - pic.width()) / 2 : 0,
                   inner.height() > pic.height() ? (inner.height() - pic.height()) / 2 : 0);
}

bool HomeScreen::eventFilter(QObject* watched, QEvent* event) {
    // The home screen closes only when the program itself unloads it.
    // The event comes first: while the sub-window is destroyed its events still pass here,
    // and it is no longer a sub-window to compare with.
    if (event->type() == QEvent::Close && watched == sub_ && !session_.project.UnloadingForms) {
        // Ignoring the event tells Qt that the close was refused, and returning true keeps the
        // sub-window from handling it. The main window's destructor sets UnloadingForms before it
        // closes the child windows, so that this one lets go.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Activating a window that is already active emits no signal, so Activated is called directly in
// that case. Otherwise the signal connected in the constructor calls it.
void HomeScreen::ShowWindow() {
    ShowInAreaState(sub_);
    if (main_.area()->activeSubWindow() == sub_) {
        Activated();
    } else {
        main_.area()->setActiveSubWindow(sub_);
    }
}

void HomeScreen::HideWindow() {
    if (sub_) sub_->hide();
}

// Save As and Continue stay off until there is a file to save or go on with. Activated turns them
// on from the project's flags.
void HomeScreen::ProjectOpened() {
    SetCaption("KORVA Input Interface");
    for (const char* name : {"mnuNew", "mnuOpen", "mnuImport", "mnuBuildFile", "mnuRebuildAll", "mnuSpecifySum"})
        Enable(name, true);
    Enable("mnuSaveAs", false);
    Enable("mnuContinue", false);
}

// Turns items on but never off; switching off is left to the constructor and ProjectOpened. A
// change of data alone gives Save As without Continue.
void HomeScreen::Activated() {
    const ProjectState& p = session_.project;
    if (p.NewFileFlag || p.FileNamed) {
        Enable("mnuContinue", true);
        Enable("mnuSaveAs", true);
    }
    if (p.DataChanged) Enable("mnuSaveAs", true);
    session_.goTo.SetCurrentScreen(kHomeScreenItem);
}

// The items are enabled directly because StartUp sets FileNamed after it has shown this window,
// too late for Activated to act on it then.
void HomeScreen::FileLoadedAtStartUp(const std::string& path) {
    SetCaption(ToQ("KORVA Input Interface ( " + path + " )"));
    Enable("mnuSaveAs", true);
    Enable("mnuContinue", true);
}

// Nothing of the old file is dropped before the save question has been passed. The file windows
// are hidden before the new file replaces the data, and the schematic is refreshed after it.
void HomeScreen::NewFile() {
    main_.Schematic()->KeepRawText();
    if (!AskToSaveChanges(session_, SaveQuestion::BeforeNewFile)) return;
    SetCaption("KORVA Input Interface (New File)");
    main_.DropFileWindows();
    NewControlFile(session_);
    main_.Schematic()->Refresh();
    Enable("mnuContinue", true);
    goTo_->menuAction()->setEnabled(true);
    ShowWindow();
}

void HomeScreen::OpenFile() {
    main_.Schematic()->KeepRawText();
    if (!AskToSaveChanges(session_, SaveQuestion::BeforeOpenFile)) return;
    std::string path = ChooseControlFileToOpen(session_);
    // An empty path means no file was chosen. The current file and its windows are still untouched
    // at this point.
    if (path.empty()) return;
    main_.DropFileWindows();
    session_.progress().Show();
    const bool opened = OpenControlFile(session_, path);
    // The progress display is taken down and the schematic refreshed before the result is tested,
    // so both happen after a failed load too. The caption and the menu items change only on
    // success.
    session_.progress().Hide();
    main_.Schematic()->Refresh();
    if (!opened) return;
    SetCaption(ToQ("KORVA Input Interface ( " + std::string(QFileInfo(ToQ(path)).fileName().toStdString()) + " )"));
    ShowWindow();
    session_.project.DataChanged = false;
    Enable("mnuSaveAs", true);
    Enable("mnuContinue", true);
}

void HomeScreen::ImportFile() {
    FileDialogRequest request;
    request.title = "Import File";
    request.filters = {{"All Files(*.*)", "*.*"}, {"KORV KCF Files Only", "*.kcf"}};
    request.filterIndex = 1;
    std::vector<std::string> files = session_.files().OpenFiles(request);
    if (files.empty()) return;
    ImportControlFiles(session_, files);
}

// The data screen is shown before this window is hidden, so the child area has a window to bring
// forward when this one goes.
void HomeScreen::Continue() {
    main_.host().ShowScreen("frmGlobalData");
    HideWindow();
}

// The caption takes the file's name only if the save succeeded; the home screen comes back either
// way.
void HomeScreen::SaveAs() {
    main_.Schematic()->KeepRawText();
    if (SaveControlFileAs(session_)) SetCaption(ToQ("KORVA Input Interface [ " + session_.project.CurrentControlFile + " ]"));
    ShowWindow();
}

// Ends the project, not the program. ProjectClosed discards this very object, and it does so with
// deleteLater because this handler is still running.
void HomeScreen::Exit() {
    main_.Schematic()->KeepRawText();
    if (!CloseProject(session_)) return;
    main_.ProjectClosed();
}

// GoToClick decides the move and names the screens. The new one is shown before the old one is
// hidden, and when both names are the same the hiding is skipped, since it would hide the screen
// just shown.
void HomeScreen::GoTo(int item) {
    GoToMove move = GoToClick(session_, item);
    if (!move.show.empty()) main_.host().ShowScreen(move.show);
    if (!move.hide.empty() && move.hide != move.show) main_.host().HideScreen(move.hide);
}

}  // namespace korva
