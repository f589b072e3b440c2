// The summary windows of the main window: the summary table (window 2), the summary graphics
// (window 5) with their graph selections, and the field selection. They meet the rest of the
// program through the summary store, the window registry and the build, which tells them of
// every run it adds and of the reloaded store.
#pragma once

#include <QObject>
#include <QPointer>
#include <string>

#include "runs/BuildFile.h"

namespace korva {

class MainWindow;
class Session;
class SummaryGraphicsWindow;
class SummarySelectionsDialog;
class SummaryTableWindow;

class SummaryWindows : public QObject, public BuildListener {
    Q_OBJECT
public:
    explicit SummaryWindows(MainWindow& main);
    ~SummaryWindows() override;

    // The summary table, loaded when it is not, shown and brought to the front.
    SummaryTableWindow& ShowTable();
    // The summary table while it is loaded; nullptr otherwise.
    SummaryTableWindow* Table() const;
    void UnloadTable();

    // The graph of two fields: the summary graphics are loaded when they are not and shown.
    SummaryGraphicsWindow& ShowGraphics(int xField, int yField, bool scatter);
    SummaryGraphicsWindow* Graphics() const;
    void UnloadGraphics();
    // The summary graphics brought to the front (the Windows menus, the summary table).
    void RaiseGraphics();

    // The graph selections: shown (loaded on first use) while the main window waits for them;
    // `scatter` chooses the graph type they show, as the graph on screen has it.
    SummarySelectionsDialog& ShowSelections();
    void ShowSelections(bool scatter);
    SummarySelectionsDialog* Selections() const;
    void UnloadSelections();

    // Options > Specify Summary Fields: the field selection, modal.
    void ShowFieldSelection();

    // The result graph window: View Graphs shows the run of the table's row name (the control
    // file of the project, or an alternative in the run's folder); choosing another run closes
    // it; a build and the deletion of runs open its run again.
    void ShowResultGraphs(const std::string& runName);
    void CloseResultGraphs();
    void RefreshResultGraphs();

    // The Windows menus of the open summary windows.
    void RefreshWindowsMenus();

    // BuildListener: an open table shows each new run; after the store is reloaded, or a failed
    // run's row left it, the table is brought up to date and the summary graphics are drawn
    // again.
    void RunAdded(int row) override;
    void SummaryReloaded() override;
    void RunDropped() override;

  private:
    MainWindow& main_;
    Session& session_;
    QPointer<SummaryTableWindow> table_;
    QPointer<SummaryGraphicsWindow> graphics_;
    QPointer<SummarySelectionsDialog> selections_;
};

}  // namespace korva
