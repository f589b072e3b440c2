// "Graphics" (frmGraph): the result graphs of one run, eighteen pages drawn from the files the
// simulator left beside the run's control file, one page on show at a time. Top-level window 3
// of the window registry while it is loaded.
//
// The pages are chosen on the tab strip or in the View menu; a page is offered (its tab
// enabled, its View item shown) once a drawing finds data for it. Opening a run offers its
// pages and draws the first; the others are drawn when they are chosen. Every page keeps its
// own view, which the mouse tools change; the engine's rounding cache serves all pages. The
// erosion page lies in a scroll area: with Material Properties checked its picture is the
// chosen multiple of the page's height, with the material table under the graph.
#pragma once

#include <array>
#include <string>

#include "graphs/GraphWindowModel.h"
#include "graphs/ResultPageSource.h"
#include "plots/PlotWindow.h"

class QMenu;
class QScrollArea;
class QStackedWidget;
class QTabBar;

namespace korva {

class ResultGraphWindow : public PlotWindow {
    Q_OBJECT
  public:
    static constexpr const char* kFormName = "frmGraph";
    static constexpr int kWindowNumber = 3;

    // Loaded: registered as window 3, the tools armed to zoom and pointing, no run shown yet.
    explicit ResultGraphWindow(MainWindow& main);
    ~ResultGraphWindow() override;

    PlotSource& Source() override { return source_; }
    const graphs::GraphWindowModel& Model() const { return model_; }

    // The control file whose run is shown (OpenFileName).
    const std::string& OpenFileName() const { return openFileName_; }
    // Shows the run of a control file: its caption, run type and tab captions, material table
    // and pages, all read afresh; the first page with data is drawn (GetGraphToOpen).
    void OpenRun(const std::string& controlFile);
    // Opens the run named by OpenFileName again (after a build or a deletion of runs). While
    // the summary table holds no runs the window is untitled and offers nothing.
    void GetGraphToOpen();

    // The page on show (2 while no page is offered).
    int CurrentGraph() const { return current_; }
    // The tab strip's choice of a page: a page not drawn since it was marked stale is drawn in
    // its own view; another shows what it showed.
    void ChooseTab(int graph);
    // A View item: the page is drawn again in its own view.
    void ShowGraph(int graph);
    // Draws a page in the view the engine holds; a page without data keeps its picture.
    bool ReDrawGraph(int graph);
    // Draws the page on show in its view (the mouse tools, Frame).
    void Redraw() override;

    // A page's view as last drawn or as the tools left it (all 0 before it is drawn).
    const PlotView& StoredView(int graph) const;
    bool Stale(int graph) const;
    bool Offered(int graph) const;
    // The picture of a page, and whether it shows a drawing.
    PlotCanvas* PictureOf(int graph) const;
    bool PictureShown(int graph) const;
    QTabBar* Tabs() const { return tabs_; }
    QAction* ViewItem(int graph) const;
    QScrollArea* ErosionContainer() const { return erosionArea_; }
    double ScrollSize() const { return scrollSize_; }

    // View > Material Properties: unchecked, or checked with the erosion picture's height
    // asked for as a multiple of the page's; then Frame.
    void ToggleMaterialProperties();
    // File > Save As: the page on show as a bitmap file.
    void SaveAs();
    // File > Print Preview.
    void PrintPreview();
    void RefreshWindowsMenu();
    // The colour editor was left: the window shows again, its pages in the colours chosen.
    void ColorsChanged();
    // File > Exit and the close box: the window goes.
    void Exit() override;

    void MousePress(MouseButton button, PlotPoint at) override;
    void ChooseTool(PlotTool tool) override;
    void Frame() override;

  protected:
    void Resized() override;
    void Unloading() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void Reinitialise();
    void MakeAvailable(int graph);
    void SelectTab(int graph);
    void ShowPicture(int graph);
    void SizeErosionPicture();
    // The page's legend names, measured at the width of the picture it is drawn on.
    void MeasureLegend(int graph);
    void SyncCursors();
    PlotCanvas* CanvasOf(int graph) const;

    graphs::GraphWindowModel model_;
    graphs::ResultPageSource source_;
    std::string openFileName_;
    int current_ = 2;
    double scrollSize_ = 2;
    bool materialProperties_ = false;

    static constexpr std::size_t kSlots = graphs::kGraphCount + 1;
    std::array<PlotView, kSlots> stored_{};
    std::array<PlotScene, kSlots> scenes_{};
    std::array<bool, kSlots> drawn_{};
    std::array<bool, kSlots> stale_{};
    std::array<QAction*, kSlots> viewItems_{};

    QTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QWidget* empty_ = nullptr;
    PlotCanvas* picture_ = nullptr;  // every page but the erosion page
    QScrollArea* erosionArea_ = nullptr;
    PlotCanvas* erosionPicture_ = nullptr;
    QAction* materialItem_ = nullptr;
    QMenu* windows_ = nullptr;
    QSize handledSize_;
};

}  // namespace korva
