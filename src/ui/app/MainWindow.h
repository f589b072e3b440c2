// The main window: the one top-level frame that holds every other window as a child, its
// File and Help menus while no project is open, the load progress strip, the About box and the
// shut-down question.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <memory>
#include <string>

class QAction;
class QMdiArea;
class QMenu;
class QProgressBar;

namespace korva {

class ErrorTableWindow;
class HomeScreen;
class PlotWindows;
class QtProgressService;
class SchematicWindow;
class ScreenHost;
class ServiceWindows;
class Session;
class SummaryWindows;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(Session& session, QtProgressService& progress);
    ~MainWindow() override;

    // The start-up that follows the window's creation; `argument` is the command line's control
    // file path, with or without double quotes ("" for none). False when the program is to end
    // (the file's folder is not a project).
    bool StartUp(const std::string& argument);

    Session& session() { return session_; }
    ScreenHost& host() { return *host_; }
    // The printer, the text viewer, the colour-list editor and the print preview.
    ServiceWindows& services() { return *services_; }
    // The plot windows of the entered data and the element hydrographs.
    PlotWindows& plots() { return *plots_; }
    QMdiArea* area() const { return area_; }
    // The summary table, the summary graphics and their dialogs.
    SummaryWindows& summaries() { return *summaries_; }

    QMenu* FileMenu() const { return fileMenu_; }
    // The schematic window (frmTopoModel).
    SchematicWindow* Schematic() const { return schematic_; }
    QMenu* HelpMenu() const { return helpMenu_; }
    QAction* Action(const QString& name) const;

    // Set by File > Exit; a close then asks only when data changed.
    bool clickedFileExit = false;

    // Opens a directory as the project (a recent-project item, start-up with a file).
    bool OpenProject(const std::string& dir);
    // The last steps of the Open and New Project dialogs.
    void OpenProjectFromDialog(const std::string& dir);
    void ProjectCreated(const std::string& path);
    // Delete Project: before the tree goes and after.
    void ProjectDeleting(const std::string& dir);
    void ProjectDeleted(const std::string& dir);
    // Shows the home screen unless it is open, and closes the result windows of the last project.
    void LoadOrUnload();
    // The home screen, created (loaded) on its first use; nullptr while it is not loaded.
    HomeScreen* Home() const { return home_; }
    HomeScreen& EnsureHomeScreen();
    // The error table (frmErrorTable), created on its first use; nullptr while it is not loaded.
    ErrorTableWindow* ErrorTable() const { return errorTable_; }
    ErrorTableWindow& EnsureErrorTable();
    // Unloads the error table: it leaves the registry and its window goes.
    void UnloadErrorTable();
    // The home screen's Exit: the project is closed, the main window's own menus come back.
    void ProjectClosed();
    // Hides the windows of the open file (schematic, control file window, global data) before
    // another file takes its place.
    void DropFileWindows();
    // The Windows menus of the open top-level windows, from the registry.
    void FindFormToBuildItems();
    // Brings top-level window k (1-5) to the front; 1 is the current GoTo screen.
    void RaiseScreen(int k);
    // The menus of the child window in front replace the main window's own; a child without
    // menus shows them.
    void FollowChildMenus();
    // The File menu's recent-project items from the session's list.
    void RefreshRecentMenu();
    void SaveRecentProjects();

    void ShowAbout();
    // Help > Release Notes, of the main window and of the home screen.
    void ShowReleaseNotes();
    // The text of the About box, lines joined by a line feed.
    static QString AboutText();

signals:
    // The main window has closed: the program is to end.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The caption: the one the program gave the main window, followed by the caption of the
    // child window in front while that is maximised.
    void FollowChildCaption();
    void BuildMenus();
    void BuildSchematic();
    void ProjectIsOpen(const std::string& caption);

    Session& session_;
    QString caption_;
    bool captioning_ = false;
    QMdiArea* area_ = nullptr;
    QWidget* strip_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    std::unique_ptr<ScreenHost> host_;
    std::unique_ptr<ServiceWindows> services_;
    SummaryWindows* summaries_ = nullptr;
    std::unique_ptr<PlotWindows> plots_;
    SchematicWindow* schematic_ = nullptr;
    HomeScreen* home_ = nullptr;
    ErrorTableWindow* errorTable_ = nullptr;
};

// Makes the program end once the main window has closed (the close box or File > Exit, every
// question on the way answered so that it closes): the program's event loop returns, whatever
// other windows are left open or hidden.
void ConnectProgramEnd(MainWindow& window);

}  // namespace korva
