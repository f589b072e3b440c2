// "Update Colors" (frmUpdateColors): the colour list as a legend of 21 rows, a swatch and a
// name for each entry. A double click on a row picks that entry's colour (saved at once); the
// File menu loads the whole list from a colour-list file (for this run), saves it to one, or
// restores the defaults (saved). A window that shows colours opens the editor and hides
// itself; Exit shows that window again and gives the main window the new background.
#pragma once

#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

class QMdiArea;
class QMdiSubWindow;
class QMenuBar;

namespace korva {

class ScreenHost;
class Session;

// Opens the editor for a window (its form name): the editor is shown (loaded on first use)
// and remembers its opener. True when the editor is shown; the opener then hides itself.
bool OpenColorEditor(ScreenHost& host, Session& session, const std::string& callerName);

// The legend ("LegendPic"), drawn in legend units (0, 0) to (120, 125).
class ColorLegendPicture : public QWidget {
    Q_OBJECT
public:
    explicit ColorLegendPicture(Session& session, QWidget* parent = nullptr);
    // Legend units of a point of the widget, and back.
    QPointF ToLegend(const QPointF& pixel) const;
    QPointF ToPixel(const QPointF& legend) const;

signals:
    // A double click, at the last pressed point in legend units (Y rounded).
    void entryDoubleClicked(QPointF legendPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Session& session_;
    QPointF pressed_;
};

class ColorListEditor : public QWidget {
    Q_OBJECT
public:
    // `applyBackground` gives the main window the background of entry 0.
    ColorListEditor(Session& session, ScreenHost& host, QMdiArea* area, std::function<void()> applyBackground);
    ~ColorListEditor() override;

    QMdiSubWindow* SubWindow() const { return sub_; }
    ColorLegendPicture* Legend() const { return legend_; }
    QMenuBar* Menus() const { return menus_; }

    void ShowWindow();
    void HideWindow();

    // The double click on the legend at a point in legend units.
    void PickAt(QPointF legendPoint);
    void OpenColorList();
    void SaveColorList();
    void RestoreDefaults();
    // Shows the opener again, gives the main window its background and unloads the editor.
    void Exit();
    // Exit has run: the editor is on its way out, and the next opening loads a new one.
    bool Unloaded() const { return exiting_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Redraw();

    Session& session_;
    ScreenHost& host_;
    QPointer<QMdiSubWindow> sub_;
    QMenuBar* menus_ = nullptr;
    ColorLegendPicture* legend_ = nullptr;
    std::function<void()> applyBackground_;
    bool exiting_ = false;
};

}  // namespace korva
