// The New, Open and Delete Project dialogs of the main window's File menu.
#pragma once

#include <QDialog>
#include <string>

class QComboBox;
class QFileSystemModel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace korva {

class MainWindow;

// The directory chooser the three dialogs share: a list of the file system's roots and a tree of
// the directories under the chosen root.
class DirectoryChooser : public QWidget {
    Q_OBJECT
public:
    explicit DirectoryChooser(QWidget* parent);
    // Moves the tree to a directory and makes it the current one, as a click on it would.
    void SelectDirectory(const QString& path);
    // Moves the tree to a directory without choosing it: DirectoryChosen is not emitted.
    void ShowDirectory(const QString& path);
    // The directory the tree shows as current and selected, however it became so ("" for
    // none).
    QString CurrentDirectory() const;
    void Refresh();
    QTreeView* Tree() const { return tree_; }

signals:
    // The current directory changed, or the current one was clicked.
    void DirectoryChosen(const QString& path);
    void DirectoryEntered(const QString& path);

private:
    QComboBox* drives_;
    QTreeView* tree_;
    QFileSystemModel* model_;
    bool quiet_ = false;
};

class ProjectDialogBase : public QDialog {
    Q_OBJECT
public:
    ProjectDialogBase(MainWindow& main, const QString& caption, const QString& prompt, const char* helpTopic);
    QPushButton* OkButton() const { return ok_; }
    DirectoryChooser* Chooser() const { return chooser_; }
    virtual void PressOk() = 0;

protected:
    MainWindow& main_;
    DirectoryChooser* chooser_;
    QPushButton* ok_;
};

class OpenProjectDialog : public ProjectDialogBase {
    Q_OBJECT
public:
    explicit OpenProjectDialog(MainWindow& main);
    void SelectDirectory(const QString& path);
    void PressOk() override;
};

class NewProjectDialog : public ProjectDialogBase {
    Q_OBJECT
public:
    explicit NewProjectDialog(MainWindow& main);
    QLineEdit* NameBox() const { return name_; }
    void PressOk() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* name_;
};

class DeleteProjectDialog : public ProjectDialogBase {
    Q_OBJECT
public:
    explicit DeleteProjectDialog(MainWindow& main);
    void SelectDirectory(const QString& path);
    void PressOk() override;
};

}  // namespace korva
