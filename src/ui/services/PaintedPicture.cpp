/*
 * Paints a live widget into any rectangle by scaling the painter; a deleted widget has an empty
 * size and paints nothing.
 */
#include "services/PaintedPicture.h"

#include <QPainter>
#include <QWidget>

namespace korva {

QSizeF WidgetPicture::ScreenSize() const { return widget_ ? QSizeF(widget_->size()) : QSizeF(); }

void WidgetPicture::Paint(QPainter& painter, const QRectF& box) const {
    if (!widget_ || widget_->width() <= 0 || widget_->height() <= 0) return;
    painter.save();
    painter.translate(box.topLeft());
    // A widget 400 wide in a box 800 wide gets factor 2; the check above prevents division by
    // zero.
    painter.scale(box.width() / widget_->width(), box.height() / widget_->height());
    painter.setClipRect(QRectF(0, 0, widget_->width(), widget_->height()), Qt::IntersectClip);
    widget_->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter.restore();
}

}  // namespace korva
