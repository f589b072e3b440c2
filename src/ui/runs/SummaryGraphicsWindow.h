// "Summary Graphics" (frmSummaryGraphics): one summary field plotted against another over all
// runs, as a scatter plot or a line graph, drawn again from the store on every request; with
// Save As (a bitmap), Print Preview, Print and Copy To Clipboard of the graph on screen.
// Top-level window 5 of the window registry.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <string>

class QAction;
class QLabel;
#include <QMdiSubWindow>
class QMenu;
class QPushButton;

namespace korva {

class MainWindow;
class Session;
class SummaryGraphPicture;
class SummaryWindows;

// "Summary Graph Print Preview" (frmPrintSum): a copy of the graph's picture, taken when it is
// loaded; the main window waits while it is open.
class SummaryPrintPreview : public QDialog {
    Q_OBJECT
public:
    SummaryPrintPreview(QWidget* parent, const SummaryGraphPicture& picture);
    QLabel* Picture() const { return picBox_; }

private:
    QLabel* picBox_ = nullptr;
};

class SummaryGraphicsWindow : public QWidget {
    Q_OBJECT
public:
    // Creating the window is its load: the registry and the Windows menu.
    SummaryGraphicsWindow(MainWindow& main, SummaryWindows& owner);
    ~SummaryGraphicsWindow() override;

    // Takes the fields and the graph type, shows the window and draws the graph.
    void ShowScreen(int xField, int yField, bool scatter);
    // Draws the graph again from the store.
    void RedrawMe();
    // Erases both pictures.
    void clear();
    // The store lost all its runs: "Summary Graphics [ No Data ]" and nothing drawn.
    void NoData();
    bool isScatter() const { return isScatter_; }
    int xField() const { return xField_; }
    int yField() const { return yField_; }

    void ShowWindow();
    void HideWindow();
    void Exit();
    void RefreshWindowsMenu();

    // The commands.
    void SwitchType();
    void Selections();
    void SaveAs();
    void PrintPreview();
    void Print();
    void CopyToClipboard();
    void EditColors();

    // The picture of the graph type shown.
    SummaryGraphPicture* CurrentPicture() const;
    SummaryGraphPicture* ScatterPicture() const { return picScatter_; }
    SummaryGraphPicture* LinePicture() const { return picLine_; }
    SummaryPrintPreview* Preview() const { return preview_; }
    QMdiSubWindow* SubWindow() const { return sub_; }
    QAction* Action(const QString& name) const;
    QPushButton* Button(const QString& name) const;
    QString Caption() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void DrawSummaryGraph(bool report);
    void SetCaption(const QString& caption);

    MainWindow& main_;
    SummaryWindows& owner_;
    Session& session_;
    QPointer<QMdiSubWindow> sub_;
    QWidget* page_ = nullptr;
    QMenu* windows_ = nullptr;
    SummaryGraphPicture* picScatter_ = nullptr;
    SummaryGraphPicture* picLine_ = nullptr;
    QPointer<SummaryPrintPreview> preview_;
    bool isScatter_ = true;
    int xField_ = 0;
    int yField_ = 0;
    bool shownOnce_ = false;
    std::string scatterFile_;
    std::string lineFile_;
    bool exiting_ = false;
};

}  // namespace korva
