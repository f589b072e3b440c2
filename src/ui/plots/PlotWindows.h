// The plot windows of the running program, each loaded on its first use and unloaded by its
// Exit, by the program when the screens of the element it plots are unloaded, or when another
// project opens: the table plot window, the structure table and reach cross-section graphs,
// the element hydrograph window, the material graph and the result graph window of a run. The main window owns the one
// instance; the screens' Plot buttons and the schematic reach it through the screen host.
//
// For the auxiliary-spillway screens: the inlet template's and the surface profile's Plot
// call PlotTable(TablePlotKind::InletTemplate / SurfaceProfile); the material screen's Plot
// stores the material shown and calls PlotMaterials(), and hides itself when that returns
// true; its Previous calls UnloadMaterialGraph().
#pragma once

#include <QObject>
#include <QPointer>
#include <string>

#include "plots/TablePlot.h"
#include "screens/ScreenStore.h"

namespace korva {

class HydrographWindow;
class MainWindow;
class MaterialGraphWindow;
class ReachGraphWindow;
class ResultGraphWindow;
class ScreenHost;
class StructureGraphWindow;
class TablePlotWindow;

class PlotWindows : public QObject, public ScreenStoreObserver {
    Q_OBJECT
  public:
    explicit PlotWindows(MainWindow& main);
    ~PlotWindows() override;

    // A Plot button: the window loaded (when it is not), filled from the screen, fitted to
    // the data and shown; the screen hides itself. False, with nothing shown, when the
    // screen is not loaded.
    bool PlotTable(TablePlotKind kind);
    // The structure data table's Plot, after the screen's own checks.
    bool PlotStructureTable();
    bool PlotReachSection();
    // The material screen's Plot: the material graph of the structure being edited, from the
    // material store. True (dataOK) when the material screen is to hide itself.
    bool PlotMaterials();
    // The material screen's Previous: the graph goes as its Exit leaves it (showing the
    // material screen, which Previous then hides).
    void UnloadMaterialGraph();

    // The outlet's Run item k of "&Hydrographs", with the item's caption.
    bool ShowRunHydrographs(int run, const std::string& itemCaption);
    // "View &Hydrographs" of any other element.
    bool ViewHydrographs();
    // The hydrograph window is loaded and on the screen: a double click on a schematic icon
    // shows that element's hydrographs.
    bool HydrographsShown() const;

    // The result graph window of a run, loaded when it is not. The summary table's View
    // Graphs: the window maximized; a loaded window that shows this run is only brought to the
    // front.
    ResultGraphWindow& ShowResultGraphs(const std::string& controlFile);
    // The schematic's Graphs entries: the window in the state the child windows keep, at the
    // standard size in the main window's corner while it is normal, showing the run of the
    // control file.
    ResultGraphWindow& ShowRunGraphs(const std::string& controlFile);
    void UnloadResultGraphs();

    // The windows while they are loaded; nullptr otherwise.
    TablePlotWindow* Table() const;
    StructureGraphWindow* Structure() const;
    ReachGraphWindow* Reach() const;
    HydrographWindow* Hydrographs() const;
    MaterialGraphWindow* Materials() const;
    ResultGraphWindow* ResultGraphs() const;

    // Another project: every plot window goes.
    void UnloadAll();

    void OnScreenUnloading(const std::string& formName) override;

  private:
    template <class W>
    W* Loaded(const QPointer<W>& window) const;
    template <class W>
    W& Ensure(QPointer<W>& window);
    bool LoadHydrographs(int slot, const QString& caption);

    MainWindow& main_;
    QPointer<TablePlotWindow> table_;
    TablePlotKind tableKind_ = TablePlotKind::CenterlineProfile;
    QPointer<StructureGraphWindow> structure_;
    QPointer<ReachGraphWindow> reach_;
    QPointer<HydrographWindow> hydrographs_;
    QPointer<MaterialGraphWindow> materials_;
    QPointer<ResultGraphWindow> results_;
};

// The program's plot windows, found from the screen host of a view.
PlotWindows* PlotWindowsOf(ScreenHost& host);

}  // namespace korva
