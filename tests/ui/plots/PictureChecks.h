// Checks on what a plot picture shows, shared by the plot window tests.
#pragma once

#include <QColor>
#include <QImage>
#include <algorithm>

#include "plots/PlotCanvas.h"

namespace korva::test {

// The pixels of ink (anything but the paper colour) that the vertical axis's title leaves
// within a few pixels left of the tick numbers: 0 while the two keep apart (a wide "(ft)" under
// the letters ran into "1015").
inline int TitleInkBesideTickNumbers(const PlotCanvas& canvas, const QColor& paper) {
    const QImage& image = canvas.Image();
    const QSizeF size = image.size();
    double ticksLeft = size.width();
    double top = size.height();
    double bottom = 0;
    for (const SceneItem& item : canvas.Scene().items) {
        if (item.kind != SceneItem::Kind::Text) continue;
        const QRectF box = SceneTextBox(item, size);
        if (item.role == TextRole::VerticalTick) ticksLeft = std::min(ticksLeft, box.left());
        if (item.role == TextRole::VerticalTitle) {
            top = std::min(top, box.top());
            bottom = std::max(bottom, box.bottom());
        }
    }
    int touching = 0;
    for (int y = static_cast<int>(top); y <= static_cast<int>(bottom); ++y)
        for (int x = static_cast<int>(ticksLeft) - 4; x < static_cast<int>(ticksLeft); ++x)
            if (image.valid(x, y) && QColor(image.pixel(x, y)) != paper) ++touching;
    return touching;
}

}  // namespace korva::test
