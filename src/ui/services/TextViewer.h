// "Text Editor" (frmEditor): the read-only viewer of a text file, in practice the simulator's
// listing of a run. The user reads it, copies from it, searches it (FindDialog), prints all of
// it or the selection, saves a copy of the file or of selected text, and chooses the font and
// colours, which the settings section "Editor" keeps for every file the viewer shows. It is
// top-level window 4 of the window registry.
//
// Entry point for other windows:
//   OpenTextViewer(main, JoinPath(projectDir, run + ".out"));  // shows the viewer with a file
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "services/TextViewerModel.h"

class QAction;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QPlainTextEdit;

namespace korva {

class FindDialog;
class MainWindow;
class ProgramPrinter;
class Session;

class TextViewer : public QWidget {
    Q_OBJECT
public:
    // Creating the viewer is its load: the find dialog is loaded hidden and the viewer
    // registers as top-level window 4.
    TextViewer(MainWindow& main, ProgramPrinter& printer);
    ~TextViewer() override;

    // Loads a file (a full path) into the viewer; see TextViewerModel::OpenFile.
    void OpenFile(const std::string& path);
    // Puts the keyboard focus into the text.
    void Focus();
    // Shows the viewer and brings it to the front; the first showing opens it maximised.
    void ShowWindow();
    // The summary store lost all its runs: "Text Editor: Untitled" and no text.
    void Emptied();
    // Whether the summary store holds any run; OpenFile reads a file only then. Until the
    // summary store sets it, every file is read.
    std::function<bool()> haveRuns = [] { return true; };

    // The commands of the menus.
    void OpenCommand();
    void SaveAs();
    void SaveSelectedAs();
    void Print();
    void Copy();
    void ShowFind();
    void PickBackground();
    void PickForeground();
    void PickFont();
    // Closes the viewer: it leaves the registry and is unloaded with its find dialog.
    void Exit();
    void RefreshWindowsMenu();

    QMdiSubWindow* SubWindow() const { return sub_; }
    QPlainTextEdit* Text() const { return text_; }
    QMenuBar* Menus() const { return menus_; }
    QAction* Action(const QString& name) const;
    // The find dialog while it is loaded.
    FindDialog* Find() const;
    TextViewerModel& Model() { return model_; }
    // The selected text as the viewer shows it (LF between lines).
    std::string SelectedText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void SetCaption(const std::string& caption);
    void ApplySettings();
    void Unload();

    MainWindow& main_;
    Session& session_;
    ProgramPrinter& printer_;
    TextViewerModel model_;
    QPointer<QMdiSubWindow> sub_;
    QMenuBar* menus_ = nullptr;
    QMenu* windows_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QPointer<FindDialog> find_;
    bool shownOnce_ = false;
    bool unloaded_ = false;
};

// Shows the viewer (loading it on first use) and loads the file into it.
TextViewer& OpenTextViewer(MainWindow& main, const std::string& path);

}  // namespace korva
