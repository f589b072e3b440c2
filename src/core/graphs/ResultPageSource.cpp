/*
 * Turns a laid-out result page into drawing calls on a SceneBuilder. AdjustStyle, FindMinMax and
 * AfterScaling settle the margins and the view; DrawTitle then lays the page out into items_ and
 * keeps the number font in font_. DrawGraph and DrawLabel read that state, so DrawTitle has to run
 * before them for each page. Items in sheet space are drawn at the layout scale, the others at the
 * data scale with their ordinates flipped. The leading title, frame, ticks and axis titles are
 * left out of DrawGraph, which draws the rest in the order of the list.
 */
#include "graphs/ResultPageSource.h"

#include <algorithm>
#include <cmath>

#include "services/ColorList.h"

namespace korva::graphs {

namespace {

using Kind = DrawItem::Kind;

constexpr int kWhite = RgbColor(255, 255, 255);

bool EngineStep(const DrawItem& item) {
    return item.kind == Kind::Frame || item.kind == Kind::Ticks || item.kind == Kind::AxisTitles;
}

// The title is known only by its place and anchor: sheet text anchored at its bottom centre. Other
// text that has both and stands among the leading items is drawn as a title too.
bool TitleItem(const DrawItem& item) {
    return item.kind == Kind::Text && item.space == DrawItem::Space::Sheet &&
           item.anchor == DrawItem::Anchor::BottomCentre;
}

// The items the engine's opening steps stand for: the title and the frame, ticks and axis
// titles, which the engine draws before the page's own drawing.
std::size_t LeadOf(const std::vector<DrawItem>& items) {
    // The count stops at the first item of another kind. A frame, ticks or axis titles item
    // further on is therefore outside the lead, and DrawGraph draws it at its own place in the
    // list.
    std::size_t i = 0;
    while (i < items.size() && (EngineStep(items[i]) || TitleItem(items[i]))) ++i;
    return i;
}

// Black and red are fixed; any other ink is an index into the frame's colours.
int InkColor(int ink, const PlotFrame& frame) {
    if (ink == kInkBlack) return RgbColor(0, 0, 0);
    if (ink == kInkRed) return RgbColor(255, 0, 0);
    return frame.Color(ink);
}

korva::LineStyle StyleOf(LineStyle style) {
    switch (style) {
        case LineStyle::Solid: return korva::LineStyle::Solid;
        case LineStyle::Dash: return korva::LineStyle::Dash;
        case LineStyle::Dot: return korva::LineStyle::Dot;
        case LineStyle::DashDot: return korva::LineStyle::DashDot;
    }
    return korva::LineStyle::Solid;
}

// The picture ordinate of a data value: the page scale runs downward.
double Flip(const PlotView& v, double y) { return v.ymin + v.ymax - y; }

// Joins the points in their order, so an item with fewer than two points draws nothing.
void DrawLine(SceneBuilder& picture, const DrawItem& item, const PlotFrame& frame) {
    const PlotView& v = frame.view;
    if (item.space == DrawItem::Space::Sheet) {
        picture.SetScale(kLayoutScale);
        for (std::size_t i = 1; i < item.points.size(); ++i)
            picture.Line(item.points[i - 1].x, item.points[i - 1].y, item.points[i].x, item.points[i].y);
        return;
    }
    picture.SetScale(frame.dataScale);
    for (std::size_t i = 1; i < item.points.size(); ++i) {
        const Point& a = item.points[i - 1];
        const Point& b = item.points[i];
        if (item.clipped) {
            // The clipped call gets the ordinates unflipped, together with the view; the plain
            // line gets them already flipped.
            picture.ClippedSegment(a.x, a.y, b.x, b.y, v, item.fill);
        } else {
            picture.Line(a.x, Flip(v, a.y), b.x, Flip(v, b.y));
        }
    }
}

void DrawText(SceneBuilder& picture, const DrawItem& item, const PlotFrame& frame, const PlotFont& font) {
    if (item.points.empty()) return;
    const Point at = item.points.front();
    // An item without a size of its own uses the page's font.
    picture.SetFont(item.fontPoints > 0 ? PlotFont{static_cast<double>(item.fontPoints), false} : font);
    const bool centred = item.anchor == DrawItem::Anchor::BottomCentre;
    const TextAlign align = centred ? TextAlign::Center : TextAlign::Left;
    const TextBaseline baseline = centred ? TextBaseline::Bottom : TextBaseline::Top;
    if (item.space == DrawItem::Space::Sheet) {
        picture.SetScale(kLayoutScale);
        picture.Text(at.x, at.y, item.text, align, baseline);
    } else {
        picture.SetScale(frame.dataScale);
        picture.Text(at.x, Flip(frame.view, at.y), item.text, align, baseline);
    }
    // Puts the page's font back, so that one item's size does not carry over into the text after
    // it.
    picture.SetFont(font);
}

}  // namespace

PlotStyle ResultPageStyle() {
    PlotStyle style;
    // The bottom margin of 0.36 holds until AdjustStyle puts the page's deltaY there. With the
    // tenth above it makes the 1.46 plot heights that ResultAxisTitlePlaces scales from.
    style.margins = {1.2 / 5, 1.0 / 5, 1.0 / 10, 0.36};
    style.titleFont = {16, false};
    style.titleFoot = 7;
    return style;
}

StackedTitlePlaces ResultAxisTitlePlaces(double deltaY) {
    // The titles keep their place against the plot whatever the band under it: a picture
    // (1.1 + deltaY) plot heights high has them at the heights of one 1.46 high, scaled.
    const double k = 1.46 / (deltaY + 1.1);
    // Only heights take the factor; the places across the picture stay. A deltaY of 0.36 gives k =
    // 1, and 0.725 gives k = 1.46 / 1.825 = 0.8, which puts the X title at 65.2 instead of 81.5.
    StackedTitlePlaces at;
    at.xTitleX = 45;
    at.xTitleY = 81.5 * k;
    at.letterX = 2;
    at.letterTop = 30 * k;
    at.letterStep = 4 * k;
    at.restX = 1.3;
    at.restY = 68.8 * k;
    return at;
}

double BoxLegendShift(double nameWidth) {
    // The names start right of the two-percent swatches and keep a one-percent gap from the
    // picture's right edge.
    const double end = kBoxLegendLeft + 2 + kBoxLegendNameGap + 100 * nameWidth + 1;
    // Names that fit give a negative excess, which becomes no shift. The upper bound also keeps
    // frameRight in AdjustStyle above zero.
    return std::clamp(end - 100, 0.0, 100.0 / 3);
}

// False, for no page or a view without extent, means there is nothing to scale.
bool ResultPageSource::FindMinMax(PlotView& view) {
    if (!page) return false;
    view = {page->extents.xmin, page->extents.xmax, page->extents.ymin, page->extents.ymax};
    return !view.Degenerate();
}

void ResultPageSource::AdjustStyle(PlotStyle& style) const {
    if (!page) return;
    style.margins.bottom = page->deltaY;
    // Without a measured legend the side margins stay as the style has them.
    if (legendWidth <= 0) return;
    // The frame is 1 wide and the picture 1 + left + right; the graph keeps at least half of
    // the picture.
    const double inner = 1 + style.margins.left;
    double right = style.margins.right;
    if (page->legend == LegendKind::Lines) {
        // The names start 0.07 frame widths right of the frame and end within the picture, with
        // a small gap, once right >= (0.07 + gap + width * (1 + left)) / (1 - width).
        constexpr double kStart = 0.07;
        constexpr double kGap = 0.02;
        // A width of 0.25 with a left margin of 0.24 gives (0.09 + 0.31) / 0.75, about 0.53. The
        // floor of 0.1 keeps the divisor positive when the names take nearly the whole picture.
        right = (kStart + kGap + legendWidth * inner) / std::max(1 - legendWidth, 0.1);
    } else if (page->legend == LegendKind::Boxes) {
        // The frame's right side moves left with the swatches, keeping its distance from them.
        const double frameRight = 100 * inner / (inner + style.margins.right) - BoxLegendShift(legendWidth);
        // Solves the frame's right edge for the margin. With margins 0.24 and 0.2 the edge is at
        // 86.1 percent: no shift gives 0.2 back, the largest shift moves it to 52.8 and gives
        // about 1.11.
        right = inner * 100 / frameRight - inner;
    }
    // The cap is applied first and the style's own margin last, so the legend can widen the margin
    // but not narrow it.
    style.margins.right = std::max(style.margins.right, std::min(right, inner));
}

void ResultPageSource::AfterScaling(PlotView& view, const PlotView& before) {
    if (page && page->axisFromFirstStation && std::isfinite(before.xmin)) {
        // Truncation goes toward zero: 12.8 starts the axis at 12.
        const double first = std::trunc(before.xmin);
        // A start at or beyond the right bound would leave the view without width, so the rounded
        // bound then stays.
        if (first < view.xmax) view.xmin = first;
    }
}

void ResultPageSource::DrawTitle(SceneBuilder& picture, const PlotFrame& frame, const PlotStyle& style) {
    // Kept here because DrawLabel and DrawGraph are not given the style.
    font_ = style.numberFont;
    // Cleared before the page is tested, so that no items of an earlier page remain when there is
    // none now.
    items_.clear();
    if (!page) return;
    if (page->errorTitle) picture.Scene().background = kWhite;
    const PlotView& v = frame.view;
    items_ = LayOutPage(*page, {v.xmin, v.ymin, v.xmax, v.ymax},
                        page->legend == LegendKind::Boxes ? BoxLegendShift(legendWidth) : 0.0);
    const std::size_t lead = LeadOf(items_);
    for (std::size_t i = 0; i < lead; ++i) {
        // The other leading items are the engine's to draw; only titles are drawn here.
        if (!TitleItem(items_[i])) continue;
        picture.SetColor(InkColor(items_[i].ink, frame));
        DrawText(picture, items_[i], frame, font_);
    }
}

void ResultPageSource::DrawLabel(SceneBuilder& picture, const PlotFrame& frame) {
    if (!page) return;
    DrawStackedAxisTitles(picture, page->xTitle, page->yTitle, frame.Color(kColorForeground), font_,
                          ResultAxisTitlePlaces(page->deltaY));
}

void ResultPageSource::DrawGraph(SceneBuilder& picture, const PlotFrame& frame) {
    if (!page) return;
    const int ink = frame.Color(kColorForeground);
    // Starts where the title loop ended, since both take the lead from the same items_.
    for (std::size_t i = LeadOf(items_); i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        picture.SetColor(InkColor(item.ink, frame));
        picture.SetStyle(StyleOf(item.style));
        picture.SetWidth(item.width);
        switch (item.kind) {
            case Kind::Frame:
                DrawPlotFrame(picture, frame.view, frame.dataScale, ink);
                break;
            case Kind::Ticks:
                DrawPlotTicks(picture, frame.view, frame.dataScale, frame.intervalX, frame.intervalY, ink,
                              font_, false);
                break;
            case Kind::AxisTitles:
                DrawLabel(picture, frame);
                break;
            case Kind::Line:
                DrawLine(picture, item, frame);
                break;
            case Kind::Box:
                // A box needs two opposite corners.
                if (item.points.size() < 2) break;
                if (item.space == DrawItem::Space::Sheet) {
                    picture.SetScale(kLayoutScale);
                    picture.FilledBox(item.points[0].x, item.points[0].y, item.points[1].x, item.points[1].y);
                } else {
                    picture.SetScale(frame.dataScale);
                    picture.FilledBox(item.points[0].x, Flip(frame.view, item.points[0].y), item.points[1].x,
                                      Flip(frame.view, item.points[1].y));
                }
                break;
            case Kind::Text:
                DrawText(picture, item, frame, font_);
                break;
        }
    }
    // Resets style, width and scale, so that the last item's settings do not reach whatever is
    // drawn next.
    picture.SetStyle(korva::LineStyle::Solid);
    picture.SetWidth(1);
    picture.SetScale(frame.dataScale);
}

}  // namespace korva::graphs
