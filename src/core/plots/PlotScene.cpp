/*
 * Records drawing calls as self-contained items appended to a scene. Each call copies the
 * builder's current scale, area, clip, colour, line style and font into its item, so a later
 * setter affects only what is drawn after it. Items keep the order of the calls. A segment that
 * needs clipping goes through ClipSegment first and is recorded as the lines and filled boxes that
 * come back.
 */
#include "plots/PlotScene.h"

#include <cmath>

namespace korva {

// A right edge below the left gives a negative width and passes; a zero width fails, since
// FractionX would divide by it.
bool PictureScale::Valid() const {
    const double w = right - left, h = bottom - top;
    return std::isfinite(w) && std::isfinite(h) && std::isfinite(left) && std::isfinite(top) &&
           w != 0 && h != 0;
}

SceneItem SceneBuilder::Item(SceneItem::Kind kind) const {
    SceneItem item;
    item.kind = kind;
    item.scale = scale_;
    item.area = area_;
    item.clip = clip_;
    item.color = color_;
    item.style = style_;
    item.width = width_;
    item.font = font_;
    item.role = role_;
    return item;
}

void SceneBuilder::Line(double x1, double y1, double x2, double y2) {
    SceneItem item = Item(SceneItem::Kind::Line);
    item.x1 = x1, item.y1 = y1, item.x2 = x2, item.y2 = y2;
    scene_.items.push_back(std::move(item));
}

void SceneBuilder::Box(double x1, double y1, double x2, double y2) {
    SceneItem item = Item(SceneItem::Kind::Box);
    item.x1 = x1, item.y1 = y1, item.x2 = x2, item.y2 = y2;
    scene_.items.push_back(std::move(item));
}

void SceneBuilder::FilledBox(double x1, double y1, double x2, double y2) {
    SceneItem item = Item(SceneItem::Kind::FilledBox);
    item.x1 = x1, item.y1 = y1, item.x2 = x2, item.y2 = y2;
    scene_.items.push_back(std::move(item));
}

void SceneBuilder::Text(double x, double y, const std::string& text, TextAlign align,
                        TextBaseline baseline) {
    if (text.empty()) return;
    SceneItem item = Item(SceneItem::Kind::Text);
    item.x1 = x, item.y1 = y;
    item.text = text;
    item.align = align;
    item.baseline = baseline;
    scene_.items.push_back(std::move(item));
}

void SceneBuilder::ClippedSegment(double x1, double y1, double x2, double y2, const PlotView& clip,
                                  bool fill) {
    const PlotRect rect{clip.xmin, clip.ymin, clip.xmax, clip.ymax};
    // Steps are recorded in the order ClipSegment returns them; a segment that yields none adds no
    // item.
    for (const DrawStep& step : ClipSegment(x1, y1, x2, y2, rect, fill)) {
        if (step.kind == DrawStep::Kind::Line) {
            Line(step.x1, step.y1, step.x2, step.y2);
        } else {
            FilledBox(step.x1, step.y1, step.x2, step.y2);
        }
    }
}

}  // namespace korva
