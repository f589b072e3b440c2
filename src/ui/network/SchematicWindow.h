// "Watershed Schematic" (frmTopoModel): the element network of the open control file. The
// engineer selects elements with the mouse, grows and prunes the network with the Edit menu
// and the tool bar, opens an element on its data-entry screens, its raw record text or, after
// a build, its results, and moves on to the global data screen or the home screen.
//
// Everything the window shows and changes is the session's network model; the window draws
// it and forwards commands.
#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <map>
#include <string>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QScrollBar;
class QToolBar;

namespace korva {

class ControlFileWindow;
class ImportElementDialog;
class ScreenHost;
class SchematicPicture;
class Session;

class SchematicWindow : public QWidget {
    Q_OBJECT
  public:
    SchematicWindow(Session& session, ScreenHost& host, QMdiArea* area);
    ~SchematicWindow() override;

    QMdiSubWindow* SubWindow() const { return sub_; }
    SchematicPicture* Picture() const { return picture_; }
    QToolBar* ToolBar() const { return toolBar_; }
    // The scroll bars beside the picture: shown while an icon lies beyond the part shown.
    QScrollBar* HorizontalBar() const { return across_; }
    QScrollBar* VerticalBar() const { return down_; }
    QMenuBar* Menus() const { return menus_; }
    // The pop-up menu "&View" and its run lists.
    QMenu* ViewMenu() const { return viewMenu_; }
    QAction* Action(const QString& name) const;
    ControlFileWindow* OutputWindow();
    // Stores raw record text edited in the control file window into its element, keeping the
    // window on it; every save runs it first.
    void KeepRawText();
    ImportElementDialog* ImportDialog();

    // Shows the window in its normal state and activates it; hides it.
    void ShowWindow();
    void HideWindow();
    // What the window does each time it becomes the active one: lays the network out again,
    // rescales the picture and reduces the GoTo menu to the schematic level.
    void Activated();
    // Redraws after a change of the network made elsewhere.
    void Refresh();

    // The commands.
    void AddElementOfKind(int kind);
    void DeleteSelected();
    void DeleteAll();
    void Undo();
    void CollapseElements();
    void ExpandElement();
    void CopyElement();
    void PasteElement();
    void ImportElement();
    // Opens the current element on its data-entry screens.
    void EditElement();
    // A double click on an icon: results while a result window is shown, else Edit Element.
    void IconDoubleClicked();
    // "&KORVA Control File": the current element's raw record text.
    void ShowControlFileText();
    void PreviousScreen();
    void HomeScreen();
    void SpecifyColors();
    void CopyToClipboard();
    void RestoreWindow();
    // A tool-bar button by its key.
    void ToolBarButton(const QString& key);
    // The run entries of the outlet and the View entries of the other elements.
    void RunHydrographs(int run);
    void RunOutput(int run);
    void RunGraphs(int run);
    void ViewHydrographs();
    void ViewOutput();
    // Prepares the pop-up menu for the current element and shows it at a point of the screen.
    void PopUpViewMenu(const QPoint& globalPos);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildToolBar();
    void BuildViewMenu();
    void AfterCommand();
    void UpdateRunEntries();
    void SetAddDirection(bool upstream);
    // The scroll bars follow the view: their reach covers every icon and the part shown.
    void SyncScrollBars();
    void Scrolled(Qt::Orientation axis);

    Session& session_;
    ScreenHost& host_;
    QPointer<QMdiArea> area_;
    QPointer<QMdiSubWindow> sub_;
    QMenuBar* menus_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    SchematicPicture* picture_ = nullptr;
    QScrollBar* across_ = nullptr;
    QScrollBar* down_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    std::array<QAction*, 25> runActions_{};
    std::array<QAction*, 25> outActions_{};
    std::array<QAction*, 25> graphActions_{};
    QPointer<ControlFileWindow> output_;
    QPointer<ImportElementDialog> import_;
    bool registered_ = false;
};

}  // namespace korva
