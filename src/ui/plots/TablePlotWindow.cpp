/*
 * Shows one table plot at a time, replaced by each successful Load. The plot supplies the caption,
 * the View menu's visibility and the screen to return to, so the window itself holds no knowledge
 * of the kinds.
 */
#include "plots/TablePlotWindow.h"

#include <QMenu>

#include "Session.h"
#include "app/MainWindow.h"
#include "app/ScreenHost.h"
#include "platform/QtServices.h"

namespace korva {

TablePlotWindow::TablePlotWindow(MainWindow& main)
    : PlotWindow(main, kFormName, "Graph", TablePlotStyle()) {
    QMenu* file = AddMenu("&File", "mnuFile");
    AddPrintAndExit(file);
    AddEditMenu();
    view_ = AddMenu("&View", "mnuView");
    depth_ = AddItem(view_, "&Depth", "mnuDepth");
    depth_->setCheckable(true);
    connect(depth_, &QAction::triggered, this, [this] { ToggleDepth(); });
    view_->menuAction()->setVisible(false);
    // Help shows nothing in this window.
    AddHelp({});
}

bool TablePlotWindow::Load(TablePlotKind kind) {
    // Leaving here keeps the earlier caption, menu and picture.
    if (!plot_.Load(session(), kind)) return false;
    SetCaption(ToQ(plot_.caption));
    view_->menuAction()->setVisible(plot_.viewMenuVisible);
    Redraw();
    return true;
}

void TablePlotWindow::ToggleDepth() {
    plot_.depthChecked = !plot_.depthChecked;
    // The plot's flag decides the mark, whatever Qt's own toggle on the click left.
    depth_->setChecked(plot_.depthChecked);
    Redraw();
}

void TablePlotWindow::Exit() {
    const std::string screen = plot_.ExitScreen();
    // An empty name brings up no screen; the window still unloads.
    if (!screen.empty()) main().host().ShowScreen(screen);
    Unload();
}

}  // namespace korva
