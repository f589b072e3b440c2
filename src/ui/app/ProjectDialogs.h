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
    // Moves the tree to a directory and selects it, as a click on it would.
    void SelectDirectory(const QString& path);
    QString CurrentDirectory() const;
    void Refresh();
    QTreeView* Tree() const { return tree_; }

signals:
    void DirectoryClicked(const QString& path);
    void DirectoryEntered(const QString& path);

private:
    QComboBox* drives_;
    QTreeView* tree_;
    QFileSystemModel* model_;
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
    QString selectedDir_;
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
