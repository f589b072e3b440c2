// "KORVA Input Interface" (frmKorva): the home screen through which the engineer creates,
// opens, imports, saves and closes the control files of the open project, enters the data
// screens and moves between them with the GoTo menu.
#pragma once

#include <QPointer>
#include <QWidget>

class QAction;
class QLabel;
class QMdiSubWindow;
class QMenu;
class QMenuBar;

namespace korva {

class MainWindow;
class Session;

class HomeScreen : public QWidget {
    Q_OBJECT
public:
    // Creating the window is its load: the menus' first states, the window registry, the main
    // window's caption and the GoTo menu.
    explicit HomeScreen(MainWindow& main);
    ~HomeScreen() override;

    QMdiSubWindow* SubWindow() const { return sub_; }
    QMenuBar* Menus() const { return menus_; }
    QMenu* GoToMenu() const { return goTo_; }
    QAction* Action(const QString& name) const;

    void ShowWindow();
    void HideWindow();
    // The enable states of a project that was just opened or created.
    void ProjectOpened();
    // Each time the window becomes the active one.
    void Activated();
    // The file loaded at start-up: its caption and menus.
    void FileLoadedAtStartUp(const std::string& path);

    // The commands.
    void NewFile();
    void OpenFile();
    void ImportFile();
    void Continue();
    void SaveAs();
    void Exit();
    void GoTo(int item);
    // The GoTo items from the session's GoTo state.
    void RefreshGoToMenu();
    // The Windows-menu items from the window registry.
    void RefreshWindowsMenu();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void SetCaption(const QString& caption);
    void Enable(const char* name, bool enabled);

    MainWindow& main_;
    Session& session_;
    QPointer<QMdiSubWindow> sub_;
    QMenuBar* menus_ = nullptr;
    QMenu* goTo_ = nullptr;
    QMenu* windows_ = nullptr;
    QLabel* picture_ = nullptr;
    QWidget* page_ = nullptr;
};

}  // namespace korva
