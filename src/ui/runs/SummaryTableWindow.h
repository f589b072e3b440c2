// "Summary Table" (frmSummaryTable): the summary store as a grid, by column or by row, with the
// commands on its runs: the text output and the result graphs of the run chosen alone, the
// summary graphs, Delete and Delete All with the runs' outputs, Export and Print. Top-level
// window 2 of the window registry.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "runs/SummaryTable.h"

class QAction;
#include <QMdiSubWindow>
class QMenu;
class QPushButton;
class QTableWidget;

namespace korva {

class MainWindow;
class ProgramPrinter;
class Session;
class SummaryWindows;

// Print: the print dialog, then the store as ruled pages in its orientation. False when the
// dialog was cancelled or the printer failed (which is not reported).
bool PrintSummaryTable(ProgramPrinter& printer, const SummaryStore& store);

class SummaryTableWindow : public QWidget {
    Q_OBJECT
public:
    // Creating the window is its load: the grid from the store, the registry, the buttons.
    SummaryTableWindow(MainWindow& main, SummaryWindows& owner);
    ~SummaryTableWindow() override;

    // Rebuilds the whole grid from the store in the store's orientation.
    void BuildTable();
    // A run was added or refreshed: the grid shows it, and the selection rules apply again.
    void ModifyTable(int row);
    // When the text viewer is open, it shows the text output of the run at the current line.
    void GetFileToOpen();
    // The run last chosen alone.
    const std::string& currentFileName() const { return currentFileName_; }

    void ShowWindow();
    // Exit and the close box: the window leaves the registry and is unloaded with the graph
    // selections.
    void Exit();
    void RefreshWindowsMenu();

    // The commands.
    void Delete();
    void DeleteAll();
    void Export();
    void Print();
    void ViewText();
    void ViewGraphs();
    void SummaryGraphs();

    QMdiSubWindow* SubWindow() const { return sub_; }
    QTableWidget* Grid() const { return grid_; }
    const SummaryGrid& Layout() const { return layout_; }
    QAction* Action(const QString& name) const;
    QPushButton* Button(const QString& name) const;
    // Selects whole run lines (grid lines, 1 for the first run) as a click on their header
    // cells does.
    void SelectRuns(int firstLine, int lastLine);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    // Widens the title column and the columns, and heightens the heading row, so that every
    // run name, field title and heading shows whole.
    void FitHeadings();
    void ApplySelectionRules();
    void DisableRunButtons();
    void EnableCommand(const char* button, const char* menuItem, bool enabled);
    int CurrentLine() const;

    MainWindow& main_;
    SummaryWindows& owner_;
    Session& session_;
    QPointer<QMdiSubWindow> sub_;
    QTableWidget* grid_ = nullptr;
    QWidget* page_ = nullptr;
    QMenu* windows_ = nullptr;
    SummaryGrid layout_;
    SummarySelection selection_;
    std::string currentFileName_;
    int LastSelectedRun = -1;
    bool exiting_ = false;
};

}  // namespace korva
