// The schematic's drawing surface ("TopoPic"): the connecting lines and the element icons at
// their places in picture units, the zoom box, and the mouse: presses on an icon select it,
// presses elsewhere go to the view tool that is on.
#pragma once

#include <QWidget>

namespace korva {

class Session;

class SchematicPicture : public QWidget {
    Q_OBJECT
  public:
    explicit SchematicPicture(Session& session, QWidget* parent = nullptr);

    // The slot whose icon is at a point of the widget; 0 for none.
    int IconAt(const QPoint& pos) const;
    // Where a slot's icon is drawn, in widget pixels.
    QRect IconRect(int slot) const;
    // Sets the cursor of the tool that is on.
    void UpdateCursor();

  signals:
    // A press and release on the same icon selected it; `button` is 1 left, 2 right.
    void IconSelected(int slot, int button, const QPoint& globalPos);
    void IconDoubleClicked(int slot);
    // The view rectangle or the picture's size changed (zoom, pan, drag, resize).
    void viewChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    Session& session_;
    bool pressOnIcon_ = false;
};

}  // namespace korva
