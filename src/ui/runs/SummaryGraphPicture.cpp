/*
 * Maps a summary graph from its own scale onto a rectangle of any painter, so that the screen, a
 * bitmap and a printed page share one drawing routine. The widget keeps a copy of the last drawing
 * and its colour; SetDrawing and Clear change them and ask for a repaint, and both paintEvent and
 * Image go through PaintInto.
 */
#include "runs/SummaryGraphPicture.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/QtServices.h"

namespace korva {

void PaintSummaryGraph(QPainter& painter, const QRectF& box, const SummaryGraphDrawing& drawing, const QColor& fore,
                       const QFont& font) {
    if (box.width() <= 0 || box.height() <= 0) return;
    const double sx = box.width() / (kGraphRight - kGraphLeft);
    const double sy = box.height() / (kGraphBottom - kGraphTop);
    // The corner (kGraphLeft, kGraphTop) falls on the box's top left and (kGraphRight,
    // kGraphBottom) on its bottom right; the two axes stretch independently.
    auto at = [&](double x, double y) { return QPointF(box.left() + (x - kGraphLeft) * sx, box.top() + (y - kGraphTop) * sy); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // One pixel on the screen, as thin on paper.
    QPen pen(fore, std::max(1.0, box.width() / 1000));
    // The pen width follows the box: 600 wide gives 1.0, 5000 wide gives 5.0.
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(at(0, 0), at(100, 100)));
    // With other outcomes only the frame is drawn.
    if (drawing.outcome == GraphOutcome::Drawn || drawing.outcome == GraphOutcome::ScaleFailed) {
        for (const GraphSegment& s : drawing.ticks) painter.drawLine(at(s.x1, s.y1), at(s.x2, s.y2));
        painter.setFont(font);
        // Text is placed by its top edge but drawText wants the baseline, hence the ascent,
        // measured for the device painted on.
        const QFontMetricsF metrics(font, painter.device());
        for (const GraphText& t : drawing.texts)
            painter.drawText(at(t.x, t.y) + QPointF(0, metrics.ascent()), ToQ(t.text));
        painter.setBrush(fore);
        // The horizontal scale serves both radii, which keeps the dots round.
        const double r = kGraphDotRadius * sx;
        for (const GraphDot& d : drawing.dots) painter.drawEllipse(at(d.x, d.y), r, r);
        // Without this the path below would be filled as an area.
        painter.setBrush(Qt::NoBrush);
        if (drawing.line.size() > 1) {
            QPainterPath path(at(drawing.line.front().x, drawing.line.front().y));
            for (std::size_t i = 1; i < drawing.line.size(); ++i) path.lineTo(at(drawing.line[i].x, drawing.line[i].y));
            painter.drawPath(path);
        }
    }
    painter.restore();
}

SummaryGraphPicture::SummaryGraphPicture(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
}

void SummaryGraphPicture::SetDrawing(SummaryGraphDrawing drawing, QColor fore) {
    drawing_ = std::move(drawing);
    fore_ = fore;
    hasDrawing_ = true;
    update();
}

void SummaryGraphPicture::Clear() {
    drawing_ = {};
    hasDrawing_ = false;
    update();
}

QImage SummaryGraphPicture::Image() const {
    QImage image(size(), QImage::Format_RGB32);
    // PaintInto lays no ground of its own, and a new QImage starts with undefined pixels.
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintInto(painter, QRectF(QPointF(0, 0), QSizeF(size())));
    return image;
}

void SummaryGraphPicture::PaintInto(QPainter& painter, const QRectF& box) const {
    if (hasDrawing_) PaintSummaryGraph(painter, box, drawing_, fore_, font());
}

void SummaryGraphPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintInto(painter, QRectF(rect()));
}

void SummaryGraphPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

}  // namespace korva
