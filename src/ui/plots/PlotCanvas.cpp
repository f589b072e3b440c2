/*
 * Turns plot scenes into pixels for the screen and for printing. An item's user coordinates become
 * fractions through its scale, then pixels through its area and the target size; PaintScene does
 * this for a whole scene. The canvas keeps the scene together with an image of it, so that
 * repaints, the rubber band and the read-out need no new rendering. Mouse positions go the
 * opposite way, through the scene's final scale, and leave as signals. ScenePicture reuses
 * PaintScene for stacked scenes on any painter.
 */
#include "plots/PlotCanvas.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

#include "network/SchematicIcons.h"
#include "platform/QtServices.h"
#include "screens/DataEntryView.h"

namespace korva {

namespace {

// Points of the scenes' fonts on the screen's 96 pixels to the inch.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

QColor ColorOf(int color) {
    return ToQColor(color);
}

Qt::PenStyle PenStyleOf(LineStyle style) {
    switch (style) {
        case LineStyle::Solid:
            return Qt::SolidLine;
        case LineStyle::Dash:
            return Qt::DashLine;
        case LineStyle::Dot:
            return Qt::DotLine;
        case LineStyle::DashDot:
            return Qt::DashDotLine;
    }
    return Qt::SolidLine;
}

// Clip areas are fractions of the picture: 0.1 to 0.9 at a width of 500 gives 50 to 450.
// Normalizing accepts areas whose edges are given in reverse.
QRectF AreaRect(const PictureArea& area, const QSizeF& size) {
    return QRectF(QPointF(area.left * size.width(), area.top * size.height()),
                  QPointF(area.right * size.width(), area.bottom * size.height()))
        .normalized();
}

// Buttons other than right and middle count as left here, so mousePressEvent tests the Qt button
// itself before it emits clicked.
MouseButton ButtonOf(Qt::MouseButton b) {
    if (b == Qt::RightButton) return MouseButton::Right;
    if (b == Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton::Left;
}

ViewTool ViewToolOf(PlotCursor cursor) {
    switch (cursor) {
        case PlotCursor::ZoomIn:
            return ViewTool::ZoomIn;
        case PlotCursor::ZoomOut:
            return ViewTool::ZoomOut;
        case PlotCursor::Drag:
            return ViewTool::Drag;
        case PlotCursor::Pan:
            return ViewTool::Pan;
        case PlotCursor::Default:
            break;
    }
    return ViewTool::Pointer;
}

}  // namespace

// The size is set in pixels, so text measures the same whatever resolution the paint device
// reports: 8 points give 10.67, rounded to 11. The lower limit of 1 is needed because Qt does not
// accept a pixel size of 0.
QFont FontOf(const PlotFont& font) {
    QFont f("MS Sans Serif");
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, static_cast<int>(font.points * kPixelsPerPoint + 0.5)));
    f.setBold(font.bold);
    return f;
}

// The scale gives a fraction within the area, which is then placed within the picture. Halfway
// across an area from 0.2 to 0.6 is 0.4, or pixel 200 of 500.
QPointF ScenePixel(const PictureScale& scale, const PictureArea& area, double x, double y,
                   const QSizeF& size) {
    const double fx = area.left + scale.FractionX(x) * (area.right - area.left);
    const double fy = area.top + scale.FractionY(y) * (area.bottom - area.top);
    return {fx * size.width(), fy * size.height()};
}

// The item's y is the top of the box for a Top baseline and the bottom of it otherwise. PaintScene
// places its text by the same rule, and the two must stay in step, or the title's gap would be
// reckoned from boxes that differ from what is drawn.
QRectF SceneTextBox(const SceneItem& item, const QSizeF& size) {
    const QFontMetricsF metrics(FontOf(item.font));
    const QPointF a = ScenePixel(item.scale, item.area, item.x1, item.y1, size);
    const double width = metrics.horizontalAdvance(BytesToQ(item.text));
    const double left = item.align == TextAlign::Center ? a.x() - width / 2 : a.x();
    const double top = item.baseline == TextBaseline::Top ? a.y() : a.y() - metrics.height();
    return QRectF(left, top, width, metrics.height());
}

// Finds the left edge of the tick numbers and the extent of all title pieces, then tries a move
// before a reduction. Take a title from 4 to 44 and ticks from 37: clearing them needs a move of
// 13, but the edge allows 3. The room is then 37 - 6 - 1 = 30 for a width of 40, so the scale is
// 0.75, and an 11 pixel font, at 8.25, is still shown.
VerticalTitlePlace PlaceVerticalTitle(const PlotScene& scene, const QSizeF& size) {
    // The title's places were chosen for a narrower font: at a small picture a wider "(ft)"
    // would run into the tick numbers. The whole title moves left to keep a gap, as far as the
    // picture's edge allows; where even that is not enough it is drawn smaller.
    constexpr double kEdge = 1;
    constexpr double kSmallestPixels = 5;
    // The starting values are the opposite extremes, so the first box found replaces them. Without
    // tick numbers the picture's right edge stands in for them.
    double ticksLeft = size.width();
    double titleLeft = size.width();
    double titleRight = 0;
    double largest = 0;
    bool title = false;
    for (const SceneItem& item : scene.items) {
        // Items with an invalid scale are passed over as PaintScene does; they have no pixel
        // position and must not influence the gap.
        if (item.kind != SceneItem::Kind::Text || item.role == TextRole::Plain || !item.scale.Valid()) continue;
        const QRectF box = SceneTextBox(item, size);
        if (item.role == TextRole::VerticalTick) {
            ticksLeft = std::min(ticksLeft, box.left());
        } else {
            title = true;
            titleLeft = std::min(titleLeft, box.left());
            titleRight = std::max(titleRight, box.right());
            largest = std::max(largest, static_cast<double>(FontOf(item.font).pixelSize()));
        }
    }
    VerticalTitlePlace place;
    if (!title) return place;
    // The inner max keeps the upper bound from falling below 0, since std::clamp needs its bounds
    // in order. A title already clear of the numbers gets a shift of 0.
    place.shift = std::clamp(titleRight + kVerticalTitleGap - ticksLeft, 0.0, std::max(titleLeft - kEdge, 0.0));
    if (titleRight - place.shift + kVerticalTitleGap <= ticksLeft) return place;
    // From here the scale is below 1 for a title at least a pixel wide, and X then uses from and
    // left and ignores the shift.
    place.from = titleLeft;
    place.left = std::min(titleLeft, kEdge);
    const double room = ticksLeft - kVerticalTitleGap - place.left;
    // Negative room counts as 0, which gives a scale of 0 and so a title that is not shown. The
    // lower limit on the width avoids a division by 0.
    place.scale = std::max(room, 0.0) / std::max(titleRight - titleLeft, 1.0);
    place.shown = largest * place.scale >= kSmallestPixels;
    return place;
}

// Items are painted in scene order, so later ones cover earlier ones. The title's place is worked
// out once beforehand, because it depends on all tick numbers and title pieces together. Clips are
// intersected with the painter's own, so a caller's clip still holds.
void PaintScene(QPainter& painter, const PlotScene& scene, const QSizeF& size) {
    const VerticalTitlePlace title = PlaceVerticalTitle(scene, size);
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), size), Qt::IntersectClip);
    painter.fillRect(QRectF(QPointF(0, 0), size), ColorOf(scene.background));
    const PictureArea whole;
    for (const SceneItem& item : scene.items) {
        if (!item.scale.Valid()) continue;
        // Each item has its own save and restore, or its clip would also cut the items after it.
        // The breaks below leave only the switch, so the restore is reached even for a title that
        // is not shown.
        painter.save();
        if (!(item.clip == whole))
            painter.setClipRect(AreaRect(item.clip, size), Qt::IntersectClip);
        const QColor color = ColorOf(item.color);
        const QPointF a = ScenePixel(item.scale, item.area, item.x1, item.y1, size);
        switch (item.kind) {
            case SceneItem::Kind::Line: {
                QPen pen(color, item.width, PenStyleOf(item.style));
                painter.setPen(pen);
                painter.drawLine(a, ScenePixel(item.scale, item.area, item.x2, item.y2, size));
                break;
            }
            case SceneItem::Kind::Box:
            case SceneItem::Kind::FilledBox: {
                const QRectF box =
                    QRectF(a, ScenePixel(item.scale, item.area, item.x2, item.y2, size))
                        .normalized();
                if (item.kind == SceneItem::Kind::FilledBox) {
                    // A filled box covers its outline too, as a picture box fills.
                    painter.fillRect(box.adjusted(0, 0, 1, 1), color);
                } else {
                    QPen pen(color, item.width, PenStyleOf(item.style));
                    painter.setPen(pen);
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(box);
                }
                break;
            }
            case SceneItem::Kind::Text: {
                const bool titlePiece = item.role == TextRole::VerticalTitle;
                if (titlePiece && !title.shown) break;
                QFont font = FontOf(item.font);
                if (titlePiece && title.scale < 1)
                    font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * title.scale)));
                const QFontMetricsF metrics(font);
                const QString text = BytesToQ(item.text);
                double x = a.x();
                if (item.align == TextAlign::Center) x -= metrics.horizontalAdvance(text) / 2;
                if (titlePiece) x = title.X(x);
                // drawText wants the font's baseline, so the ascent is added below a top position
                // and the descent taken off above a bottom one.
                const double y = item.baseline == TextBaseline::Top ? a.y() + metrics.ascent()
                                                                    : a.y() - metrics.descent();
                painter.setFont(font);
                painter.setPen(color);
                painter.drawText(QPointF(x, y), text);
                break;
            }
        }
        painter.restore();
    }
    painter.restore();
}

QImage RenderScene(const PlotScene& scene, const QSize& size) {
    // A painter cannot work on an empty image, hence at least 1 by 1. The new image's pixels are
    // undefined until PaintScene fills the background.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter painter(&image);
    PaintScene(painter, scene, QSizeF(image.size()));
    return image;
}

// With mouse tracking off, moves arrive only while a button is held. The read-out lets mouse
// events through and takes no focus, so it does not interrupt a drag that passes over it.
PlotCanvas::PlotCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName("GraphPic");
    setMouseTracking(false);
    setMinimumSize(1, 1);
    readout_ = new QLineEdit(this);
    readout_->setObjectName("txtLabel");
    readout_->setFrame(false);
    readout_->setReadOnly(true);
    readout_->setFocusPolicy(Qt::NoFocus);
    readout_->setAttribute(Qt::WA_TransparentForMouseEvents);
    readout_->setText("Text1");
    readout_->resize(DataEntryView::Px(1935), DataEntryView::Px(285));
    readout_->hide();
}

void PlotCanvas::Render() {
    image_ = RenderScene(scene_, size());
}

// The image is rendered at once, so Image() is current on return; only the repaint on the screen
// waits for the event loop.
void PlotCanvas::SetScene(const PlotScene& scene) {
    scene_ = scene;
    Render();
    update();
}

// The fraction is not limited to 0 to 1 here: during a drag the pointer can leave the widget, and
// pixel -60 at a width of 600 gives -0.1. The lower limit of 1 guards the division.
PlotPoint PlotCanvas::ToPicture(const QPointF& pixel) const {
    const PictureScale& s = scene_.finalScale;
    const double w = std::max(1, width()), h = std::max(1, height());
    return {s.AtFractionX(pixel.x() / w), s.AtFractionY(pixel.y() / h)};
}

QPointF PlotCanvas::ToPixel(const PlotPoint& point) const {
    return ScenePixel(scene_.finalScale, PictureArea{}, point.x, point.y, QSizeF(size()));
}

// The corners are kept in picture coordinates and turned into pixels at each paint, so the band
// follows a change of size or scale.
void PlotCanvas::ShowBand(const PlotPoint& from, const PlotPoint& to, int color) {
    band_ = true;
    bandFrom_ = from;
    bandTo_ = to;
    bandColor_ = color;
    update();
}

void PlotCanvas::HideBand() {
    if (!band_) return;
    band_ = false;
    update();
}

// The box is moved down by its own height from the point, so it does not cover the spot it
// describes.
void PlotCanvas::ShowReadout(const QString& text, const PlotPoint& at, int textColor,
                             int background) {
    QPalette palette = readout_->palette();
    palette.setColor(QPalette::Base, ToQColor(background));
    palette.setColor(QPalette::Text, ToQColor(textColor));
    readout_->setPalette(palette);
    readout_->setText(text);
    const QPointF p = ToPixel(at);
    readout_->move(static_cast<int>(p.x()), static_cast<int>(p.y()) + readout_->height());
    readout_->show();
    readout_->raise();
}

void PlotCanvas::HideReadout() {
    readout_->hide();
}

void PlotCanvas::SetToolCursor(PlotCursor cursor) {
    if (cursor == PlotCursor::Default) {
        unsetCursor();
    } else {
        setCursor(ToolCursor(ViewToolOf(cursor)));
    }
}

// The image is rendered again only if its size no longer fits. The band is drawn over the image,
// never into it, so hiding it takes just a repaint.
void PlotCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (image_.size() != size()) Render();
    painter.drawImage(0, 0, image_);
    if (band_) {
        QPen pen(ToQColor(bandColor_), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(ToPixel(bandFrom_), ToPixel(bandTo_)).normalized());
    }
}

// The old scene is rendered at the new size before the signal goes out, so the image already fits
// when a listener runs, whether or not it sets a new scene.
void PlotCanvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Render();
    emit resized();
}

void PlotCanvas::mousePressEvent(QMouseEvent* event) {
    emit pressed(ButtonOf(event->button()), ToPicture(event->position()));
    if (event->button() == Qt::LeftButton) emit clicked();
}

void PlotCanvas::mouseMoveEvent(QMouseEvent* event) {
    emit moved(ToPicture(event->position()));
}

void PlotCanvas::mouseReleaseEvent(QMouseEvent* event) {
    emit released(ButtonOf(event->button()), ToPicture(event->position()));
}

// Qt's default handler would treat this as another press. Here a double click gives pressed,
// released, doubleClicked and released, so the last release has no press of its own.
void PlotCanvas::mouseDoubleClickEvent(QMouseEvent*) {
    emit doubleClicked();
}

QSizeF ScenePicture::ScreenSize() const {
    QSizeF total;
    for (const Part& p : parts_) {
        total.setWidth(std::max(total.width(), static_cast<double>(p.size.width())));
        total.setHeight(total.height() + p.size.height());
    }
    return total;
}

// The scenes are laid out in screen pixels and the painter stretches them to the box, so text and
// line widths grow with the picture: 600 pixels in a box 1800 wide are drawn three times as large.
// The two directions scale separately, so a box of other proportions distorts the picture. A
// picture without parts returns before the division.
void ScenePicture::Paint(QPainter& painter, const QRectF& box) const {
    const QSizeF whole = ScreenSize();
    if (whole.width() <= 0 || whole.height() <= 0) return;
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / whole.width(), box.height() / whole.height());
    double top = 0;
    for (const Part& p : parts_) {
        // The restore undoes each part's move, so top, which adds up the heights so far, is always
        // measured from the box's upper edge.
        painter.save();
        painter.translate(0, top);
        PaintScene(painter, p.scene, QSizeF(p.size));
        painter.restore();
        top += p.size.height();
    }
    painter.restore();
}

}  // namespace korva
