/*
 * Keeps at most one loaded window of each plot kind and brings it up on request. A request goes
 * through Ensure, which reuses the loaded window or creates one, then fills it with data, and for
 * table, structure and reach plots hides the screen it came from. The windows are held by QPointer
 * and read through Loaded, so one that has been unloaded or destroyed counts as absent. The
 * constructor also registers the windows with the screen host for the colour editor, and observes
 * the screen store so that plots go when their screens are unloaded.
 */
#include "plots/PlotWindows.h"

#include <QMdiArea>

#include "Session.h"
#include "app/MainWindow.h"
#include "app/ScreenHost.h"
#include "network/ResultViews.h"
#include "platform/QtServices.h"
#include "plots/HydrographWindow.h"
#include "plots/MaterialGraphWindow.h"
#include "plots/ResultGraphWindow.h"
#include "plots/SeriesGraphWindows.h"
#include "plots/TablePlotWindow.h"
#include "screens/DataEntryView.h"
#include "screens/structure/StructureTableScreen.h"
#include "screens/watershed/CrossSectionScreen.h"

namespace korva {

PlotWindows::PlotWindows(MainWindow& main) : main_(main) {
    main_.session().screens.AddObserver(this);
    // The colour editor shows the window that opened it again by its form name.
    auto reshow = [](auto pointerOf) {
        return ScreenHost::WindowHandlers{[pointerOf] {
                                              if (auto* w = pointerOf()) w->ShowWindow();
                                          },
                                          [pointerOf] {
                                              if (auto* w = pointerOf()) w->HideWindow();
                                          }};
    };
    ScreenHost& host = main_.host();
    host.RegisterWindow(TablePlotWindow::kFormName, reshow([this] { return Table(); }));
    host.RegisterWindow(StructureGraphWindow::kFormName, reshow([this] { return Structure(); }));
    host.RegisterWindow(ReachGraphWindow::kFormName, reshow([this] { return Reach(); }));
    host.RegisterWindow(HydrographWindow::kFormName, reshow([this] { return Hydrographs(); }));
    host.RegisterWindow(MaterialGraphWindow::kFormName, reshow([this] { return Materials(); }));
    // The result graphs come back from the colour editor in its colours.
    host.RegisterWindow(ResultGraphWindow::kFormName, {[this] {
                                                           // ColorsChanged shows the window itself before
                                                           // redrawing, so no ShowWindow is needed here.
                                                           if (auto* w = ResultGraphs()) w->ColorsChanged();
                                                       },
                                                       [this] {
                                                           if (auto* w = ResultGraphs()) w->HideWindow();
                                                       }});
}

PlotWindows::~PlotWindows() {
    // Matches AddObserver in the constructor; the store would otherwise keep a pointer to a
    // destroyed observer.
    main_.session().screens.RemoveObserver(this);
}

// A window is missing in two ways: the QPointer is null once the object is destroyed, and before
// that Unloaded() is true while the object waits for its deletion.
template <class W>
W* PlotWindows::Loaded(const QPointer<W>& window) const {
    return window && !window->Unloaded() ? window.data() : nullptr;
}

// An unloaded window that still exists is not revived; the pointer moves on to a new one. The
// reference is good only until that window is unloaded, so callers should not keep it.
template <class W>
W& PlotWindows::Ensure(QPointer<W>& window) {
    if (!Loaded(window)) window = new W(main_);
    return *window;
}

TablePlotWindow* PlotWindows::Table() const {
    return Loaded(table_);
}
StructureGraphWindow* PlotWindows::Structure() const {
    return Loaded(structure_);
}
ReachGraphWindow* PlotWindows::Reach() const {
    return Loaded(reach_);
}
HydrographWindow* PlotWindows::Hydrographs() const {
    return Loaded(hydrographs_);
}
MaterialGraphWindow* PlotWindows::Materials() const {
    return Loaded(materials_);
}
ResultGraphWindow* PlotWindows::ResultGraphs() const {
    return Loaded(results_);
}

ResultGraphWindow& PlotWindows::ShowResultGraphs(const std::string& controlFile) {
    // Read before Ensure, after which the window is loaded in either case. With run A on show,
    // asking for A only brings the window forward, asking for B opens B, and a new window opens
    // whatever is asked.
    const bool loaded = ResultGraphs() != nullptr;
    ResultGraphWindow& window = Ensure(results_);
    window.ShowWindow();
    // Follows ShowWindow, which may have brought the window up in its normal state.
    window.SubWindow()->showMaximized();
    // A loaded window showing another run shows the one chosen now.
    if (!loaded || window.OpenFileName() != controlFile) window.OpenRun(controlFile);
    return window;
}

ResultGraphWindow& PlotWindows::ShowRunGraphs(const std::string& controlFile) {
    ResultGraphWindow& window = Ensure(results_);
    // The standard size in the area's corner is the window's normal place, each time: it comes
    // up in the state the windows keep (maximised over a maximised schematic) and goes back
    // there when restored.
    window.ShowWindow(QRect(0, 0, DataEntryView::Px(DataEntryView::kChildFormWidth),
                            DataEntryView::Px(DataEntryView::kChildFormHeight)));
    // Opened without comparing names, unlike in ShowResultGraphs, so choosing the run already on
    // show opens it again.
    window.OpenRun(controlFile);
    return window;
}

void PlotWindows::UnloadResultGraphs() {
    if (auto* w = ResultGraphs()) w->Unload();
}

bool PlotWindows::PlotTable(TablePlotKind kind) {
    const std::string screen = TablePlot::ScreenOf(kind);
    // Tested before Ensure, so a refused request creates no window and leaves an existing plot as
    // it was.
    if (!main_.session().screens.IsLoaded(screen)) return false;
    TablePlotWindow& window = Ensure(table_);
    // All table kinds share one window, so the latest kind is remembered; OnScreenUnloading uses
    // it to tell which screen the plot belongs to.
    tableKind_ = kind;
    window.Load(kind);
    window.Frame();
    window.ShowWindow();
    // The screen has to stay loaded behind the plot: unloading it would reach OnScreenUnloading
    // and take the new window away.
    main_.host().HideScreen(screen);
    return true;
}

bool PlotWindows::PlotStructureTable() {
    if (!main_.session().screens.IsLoaded(StructureTableScreen::kFormName)) return false;
    StructureGraphWindow& window = Ensure(structure_);
    window.ShowWindow();
    main_.host().HideScreen(StructureTableScreen::kFormName);
    window.LoadStructureData();
    // Comes after the load, so that the view is fitted to the new data and not to that of an
    // earlier plot.
    window.Frame();
    return true;
}

bool PlotWindows::PlotReachSection() {
    if (!main_.session().screens.IsLoaded(CrossSectionScreen::kFormName)) return false;
    ReachGraphWindow& window = Ensure(reach_);
    window.LoadReachGraphData();
    // Showing activates the window, which fits the view and redraws.
    window.ShowWindow();
    main_.host().HideScreen(CrossSectionScreen::kFormName);
    return true;
}

bool PlotWindows::PlotMaterials() {
    // The window is created whatever the load returns; the result only tells the material screen
    // whether to hide.
    return Ensure(materials_).LoadMaterialGraphData();
}

void PlotWindows::UnloadMaterialGraph() {
    // Goes through Exit, where UnloadAll uses Unload, because the window's own closing steps are
    // wanted here.
    if (MaterialGraphWindow* window = Materials()) window->Exit();
}

// Shared by both hydrograph commands; slot selects the element whose file is read.
bool PlotWindows::LoadHydrographs(int slot, const QString& caption) {
    HydrographWindow& window = Ensure(hydrographs_);
    if (!window.LoadHydFile(ElementHydrographPath(main_.session(), slot), slot)) {
        // A failed load also takes away a window that was showing another element, so no old
        // hydrograph is left standing for the new choice.
        window.Unload();
        return false;
    }
    window.SetCaption(caption);
    window.ShowWindow();
    window.Frame();
    return true;
}

bool PlotWindows::ShowRunHydrographs(int run, const std::string& itemCaption) {
    // Set before loading. LoadHydrographs calls Ensure again and gets this same window, so the run
    // number is in place when the file is read.
    Ensure(hydrographs_).Plot().runNumber = run;
    return LoadHydrographs(main_.session().network.CurrIndex, "Hydrographs: " + ToQ(itemCaption));
}

bool PlotWindows::ViewHydrographs() {
    return LoadHydrographs(main_.session().network.CurrIndex, "Hydrographs");
}

bool PlotWindows::HydrographsShown() const {
    const HydrographWindow* window = Hydrographs();
    return window && window->IsShown();
}

// The getters skip windows that are not loaded, so a repeated call is harmless. Unload is used so
// that no window's Exit runs, and the next request creates new windows.
void PlotWindows::UnloadAll() {
    if (auto* w = Table()) w->Unload();
    if (auto* w = Structure()) w->Unload();
    if (auto* w = Reach()) w->Unload();
    if (auto* w = Hydrographs()) w->Unload();
    if (auto* w = Materials()) w->Unload();
    UnloadResultGraphs();
}

void PlotWindows::OnScreenUnloading(const std::string& formName) {
    // A window goes with the screens of the element it plots.
    if (formName == TablePlot::ScreenOf(tableKind_))
        if (auto* w = Table()) w->Unload();
    if (formName == StructureTableScreen::kFormName)
        if (auto* w = Structure()) w->Unload();
    if (formName == CrossSectionScreen::kFormName)
        if (auto* w = Reach()) w->Unload();
    // The material graph goes with either of two screens, its own material screen or the one named
    // here.
    if (formName == MaterialGraphWindow::kMaterialScreen || formName == "WSDfrmWatershedInfo")
        if (auto* w = Materials()) w->Unload();
    UnloadResultGraphs();
}

// Climbs from the host's MDI area to its top-level window. The result is null when there is no
// area or when that window is not a MainWindow, so callers must check it.
PlotWindows* PlotWindowsOf(ScreenHost& host) {
    QMdiArea* area = host.area();
    auto* main = area ? qobject_cast<MainWindow*>(area->window()) : nullptr;
    return main ? &main->plots() : nullptr;
}

}  // namespace korva
