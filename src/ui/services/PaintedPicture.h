// A picture that any window paints with QPainter (a graph, the schematic), as printing, the
// print preview and the picture copy take it: its size on screen, which gives its proportions,
// and a way to paint it into any box of any painter (screen, printer, image).
//
// A window whose picture is a widget that paints itself hands over a WidgetPicture; a window
// that draws its graph with its own code may implement Paint directly, so that the printer gets
// the drawing at its own resolution.
#pragma once

#include <QPointer>
#include <QRectF>
#include <QSizeF>

class QPainter;
class QWidget;

namespace korva {

class PaintedPicture {
public:
    virtual ~PaintedPicture() = default;
    virtual QSizeF ScreenSize() const = 0;
    // Paints the whole picture stretched into `box` (painter coordinates).
    virtual void Paint(QPainter& painter, const QRectF& box) const = 0;
};

// A widget's own painting, scaled into the box.
class WidgetPicture : public PaintedPicture {
public:
    explicit WidgetPicture(QWidget* widget) : widget_(widget) {}
    QSizeF ScreenSize() const override;
    void Paint(QPainter& painter, const QRectF& box) const override;

private:
    QPointer<QWidget> widget_;
};

}  // namespace korva
