/*
 * Loads the summary table, the summary graphics and the graph selections on demand, reuses each
 * while it lives and takes it apart on unloading. The three guarded pointers are the shared state:
 * null means not loaded, and they also turn null when Qt destroys the object elsewhere. Build
 * events reach the windows that are open and never load one. The table and the graphics share one
 * selections dialog, so unloading either of them ends it.
 */
#include "runs/SummaryWindows.h"

#include <QMdiSubWindow>

#include "Session.h"
#include "app/MainWindow.h"
#include "app/ScreenHost.h"
#include "graphs/RunGraphFiles.h"
#include "plots/PlotWindows.h"
#include "plots/ResultGraphWindow.h"
#include "runs/SummaryStore.h"
#include "runs/SummaryFieldsDialog.h"
#include "runs/SummaryGraphicsWindow.h"
#include "runs/SummarySelectionsDialog.h"
#include "runs/SummaryTableWindow.h"

namespace korva {

namespace {

// Ends a child window of the main window's area with its sub-window.
template <class Window>
void Unload(QPointer<Window>& pointer) {
    if (!pointer) return;
    // The member is cleared before the teardown, so code that runs during it already finds the
    // window unloaded.
    Window* window = pointer;
    pointer = nullptr;
    QMdiSubWindow* sub = window->SubWindow();
    // Deletion waits for the event loop, because the request can come from one of the window's own
    // handlers, which must still return.
    window->deleteLater();
    if (sub) {
        sub->hide();
        // Removal takes the sub-window from the area without deleting it, hence the deleteLater
        // that follows.
        if (QMdiArea* area = sub->mdiArea()) area->removeSubWindow(sub);
        sub->deleteLater();
    }
}

}  // namespace

SummaryWindows::SummaryWindows(MainWindow& main) : QObject(&main), main_(main), session_(main.session()) {
    // The colour editor shows the summary graphics again when it is left, in the new colours.
    main_.host().RegisterWindow("frmSummaryGraphics", {[this] {
                                                           // Checked at each call, since the registration
                                                           // outlasts any one graphics window.
                                                           if (!graphics_) return;
                                                           graphics_->ShowWindow();
                                                           graphics_->RedrawMe();
                                                       },
                                                       [this] {
                                                           if (graphics_) graphics_->HideWindow();
                                                       }});
}

SummaryWindows::~SummaryWindows() {
    // If the dialog has already been destroyed, the guarded pointer is null and the delete does
    // nothing.
    delete selections_;
}

SummaryTableWindow& SummaryWindows::ShowTable() {
    // The member is set after the constructor returns, so Table() still gives nullptr while the
    // window is being built.
    if (!table_) table_ = new SummaryTableWindow(main_, *this);
    table_->ShowWindow();
    return *table_;
}

SummaryTableWindow* SummaryWindows::Table() const { return table_; }

void SummaryWindows::UnloadTable() {
    if (!table_) return;
    session_.windows.RemoveData(2);
    UnloadSelections();
    Unload(table_);
    // Comes last, when the registry entry is gone and table_ is null, so the main window no longer
    // meets the closed table.
    main_.FindFormToBuildItems();
}

SummaryGraphicsWindow& SummaryWindows::ShowGraphics(int xField, int yField, bool scatter) {
    if (!graphics_) graphics_ = new SummaryGraphicsWindow(main_, *this);
    graphics_->ShowScreen(xField, yField, scatter);
    return *graphics_;
}

SummaryGraphicsWindow* SummaryWindows::Graphics() const { return graphics_; }

void SummaryWindows::UnloadGraphics() {
    if (!graphics_) return;
    session_.windows.RemoveData(5);
    UnloadSelections();
    Unload(graphics_);
    main_.FindFormToBuildItems();
}

void SummaryWindows::RaiseGraphics() {
    if (graphics_) graphics_->ShowWindow();
}

SummarySelectionsDialog& SummaryWindows::ShowSelections() {
    if (!selections_) selections_ = new SummarySelectionsDialog(&main_, session_, *this);
    selections_->Display();
    return *selections_;
}

void SummaryWindows::ShowSelections(bool scatter) {
    if (!selections_) selections_ = new SummarySelectionsDialog(&main_, session_, *this);
    selections_->SetOptToShow(scatter);
}

SummarySelectionsDialog* SummaryWindows::Selections() const { return selections_; }

void SummaryWindows::UnloadSelections() {
    if (!selections_) return;
    SummarySelectionsDialog* dialog = selections_;
    // The hidden dialog lives on until the event loop deletes it; a ShowSelections before then
    // makes a new one.
    selections_ = nullptr;
    dialog->hide();
    dialog->deleteLater();
}

void SummaryWindows::ShowFieldSelection() {
    SummaryFieldsDialog dialog(&main_, session_, *this);
    dialog.exec();
}

void SummaryWindows::ShowResultGraphs(const std::string& runName) {
    const std::string& project = session_.project.ProjectDir;
    std::string controlFile = RunFilePath(project, runName, "kcf");
    if (controlFile.empty()) controlFile = graphs::GraphControlFile("", project, runName);
    main_.plots().ShowResultGraphs(controlFile);
}

void SummaryWindows::CloseResultGraphs() { main_.plots().UnloadResultGraphs(); }

void SummaryWindows::RefreshResultGraphs() {
    if (ResultGraphWindow* graphs = main_.plots().ResultGraphs()) graphs->GetGraphToOpen();
}

void SummaryWindows::RefreshWindowsMenus() {
    if (table_) table_->RefreshWindowsMenu();
    if (graphics_) graphics_->RefreshWindowsMenu();
}

void SummaryWindows::RunAdded(int row) {
    if (!table_) return;
    table_->ModifyTable(row);
    // Follows ModifyTable, so that the current line is read from a grid that already holds the new
    // run. The graphics are not redrawn here, but on SummaryReloaded or RunDropped.
    table_->GetFileToOpen();
}

void SummaryWindows::SummaryReloaded() {
    if (graphics_) graphics_->RedrawMe();
    if (table_) {
        // The reloaded store may have dropped runs whose outputs are gone: the grid follows it,
        // so that its lines stay the store's rows.
        table_->ModifyTable(-1);
        table_->setFocus();
    }
}

void SummaryWindows::RunDropped() {
    if (graphics_) graphics_->RedrawMe();
    // -1 names no single row, as the dropped run has none left. Unlike after a reload, the focus
    // stays where it is.
    if (table_) table_->ModifyTable(-1);
}

}  // namespace korva
