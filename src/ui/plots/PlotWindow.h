// The window behaviour that every plot window shares: a child window of the main window at
// the standard child size, its tool bar and Edit menu of mouse tools, the picture and its
// mouse, the full redraw through the plot engine, Frame, printing, copying, the colour editor
// (a double click on the picture), and the close box, which does what the window's Exit does.
//
// A window supplies its data (a PlotSource), its other menus and its Exit.
#pragma once

#include <QMdiSubWindow>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <string>

#include "plots/PlotCanvas.h"
#include "plots/PlotEngine.h"
#include "services/GraphPrinting.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QVBoxLayout;

namespace korva {

class MainWindow;
class ScenePicture;
class Session;

class PlotWindow : public QWidget {
    Q_OBJECT
  public:
    PlotWindow(MainWindow& main, std::string formName, const QString& caption, PlotStyle style);
    ~PlotWindow() override;

    const std::string& FormName() const { return formName_; }
    QMdiSubWindow* SubWindow() const { return sub_; }
    PlotCanvas* Canvas() const { return canvas_; }
    QToolBar* ToolBar() const { return toolBar_; }
    QMenuBar* Menus() const { return menus_; }
    QAction* Action(const QString& objectName) const;
    PlotEngine& Engine() { return engine_; }
    virtual PlotSource& Source() = 0;

    // The window shown and in front, in the state the child windows keep (maximised over a
    // maximised window), however often it is shown; `normalPlace`, when given, is where it
    // stands whenever it is normal. Hidden, it is normal (it stays loaded).
    void ShowWindow(const QRect& normalPlace = {});
    void HideWindow();
    bool IsShown() const;
    void SetCaption(const QString& caption);

    // The full redraw in the view the window has.
    virtual void Redraw();
    // Edit > Frame: the tools but Pointer end, the view fits the data again.
    virtual void Frame();
    // An Edit item or tool-bar button other than Frame.
    virtual void ChooseTool(PlotTool tool);
    // A tool-bar button by its key ("Frame", "ZoomIn", ...); another key does nothing.
    void ToolBarButton(const QString& key);
    void Print();
    void CopyToClipboard();
    // Opens the colour-list editor for this window and hides it; the editor's Exit shows it
    // again.
    void SpecifyColors();
    // File > Exit.
    virtual void Exit() = 0;
    // The window goes, without its Exit (the program unloading it).
    void Unload();
    bool Unloaded() const { return unloaded_; }

    // The mouse on the picture, in picture coordinates (what the picture's events pass on).
    virtual void MousePress(MouseButton button, PlotPoint at);
    void MouseMove(PlotPoint at);
    void MouseRelease(MouseButton button, PlotPoint at);

  protected:
    Session& session() { return session_; }
    const Session& session() const { return session_; }
    MainWindow& main() { return main_; }
    QVBoxLayout* Body() const { return body_; }
    // The menus, built by the window in its order.
    QMenu* AddMenu(const QString& caption, const QString& objectName);
    QAction* AddItem(QMenu* menu, const QString& caption, const QString& objectName);
    // "&Print", a separator and "E&xit".
    void AddPrintAndExit(QMenu* file);
    // The Edit menu of the tools and Copy To Clipboard.
    void AddEditMenu();
    // "&Help" with a topic; an empty topic shows nothing.
    void AddHelp(const std::string& topic);

    // Whether the Edit tools act now (the material graph's only while its graph is shown).
    virtual bool ToolsAct() const { return true; }
    // The rubber band's colour.
    virtual int BandColor() const;
    // What printing puts on the page: the picture.
    virtual void AddPrintedParts(ScenePicture& picture) const;
    // The close box while the program is not unloading the window: Exit.
    virtual void CloseBox() { Exit(); }
    // The picture's size changed.
    virtual void Resized() { Redraw(); }
    // The window is about to go (Exit, the close box, or the program unloading it).
    virtual void Unloading() {}
    // A window of several pictures: the picture that the tools, printing and copying act on
    // from now on. Its mouse is passed on as the first picture's is.
    void SetCanvas(PlotCanvas* canvas);
    void ConnectCanvas(PlotCanvas* canvas);

    bool eventFilter(QObject* watched, QEvent* event) override;

    PlotEngine engine_;
    // Where Print puts the picture: the plot windows print it at its own size in the page's
    // top-left corner.
    PrintPlacement printPlacement_ = PrintPlacement::OwnSize;

  private:
    MainWindow& main_;
    Session& session_;
    std::string formName_;
    QPointer<QMdiSubWindow> sub_;
    QMenuBar* menus_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    PlotCanvas* canvas_ = nullptr;
    bool unloaded_ = false;
};

}  // namespace korva
