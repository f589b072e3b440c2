// The picture of a summary graph: the drawing of the core laid into any box of any painter (the
// screen, the printer, a bitmap), and the widget that shows it on a white ground.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include "runs/SummaryGraph.h"

namespace korva {

// Paints the drawing with the picture scale stretched over `box`; texts in `font`, everything
// in `fore`. The dots are round whatever the box's proportions.
void PaintSummaryGraph(QPainter& painter, const QRectF& box, const SummaryGraphDrawing& drawing, const QColor& fore,
                       const QFont& font);

class SummaryGraphPicture : public QWidget {
    Q_OBJECT
public:
    explicit SummaryGraphPicture(QWidget* parent = nullptr);

    void SetDrawing(SummaryGraphDrawing drawing, QColor fore);
    // Erases the picture.
    void Clear();
    const SummaryGraphDrawing& Drawing() const { return drawing_; }
    bool HasDrawing() const { return hasDrawing_; }
    QColor Fore() const { return fore_; }

    // The picture as a bitmap of its own size.
    QImage Image() const;
    // Paints the picture into a box of another painter (a printer page).
    void PaintInto(QPainter& painter, const QRectF& box) const;

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    SummaryGraphDrawing drawing_;
    QColor fore_ = Qt::black;
    bool hasDrawing_ = false;
};

}  // namespace korva
