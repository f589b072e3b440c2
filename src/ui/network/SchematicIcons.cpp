/*
 * Draws the schematic's element icons, the tool bar icons and the zoom cursors in code, without
 * image files. Canvas gives a transparent pixmap and BeginScaled maps a 32-unit square onto it, so
 * the drawing functions use the same coordinates at any size. ElementIcon draws a card, fits the
 * element's picture into it through DrawKind and adds a mark for a collapsed branch. ToolBarIcon
 * uses those icons again for the element keys and draws the other keys itself; ToolCursor shares
 * the magnifier with it.
 */
#include "network/SchematicIcons.h"

#include <QPainter>
#include <QPainterPath>

#include "elements/ElementStore.h"

namespace korva {

namespace {

const QColor kWater(40, 110, 210);
const QColor kEarth(150, 105, 60);
const QColor kGrass(70, 150, 60);
const QColor kInk(30, 30, 30);

// Each picture is drawn on a 32-unit square; the painter is scaled to the wanted size.
void DrawStructure(QPainter& p) {
    // Reservoir on the left of an earth embankment, the outlet conduit through its base.
    QPainterPath water;
    water.moveTo(3, 14);
    water.lineTo(13, 14);
    water.lineTo(17, 26);
    water.lineTo(3, 26);
    water.closeSubpath();
    p.fillPath(water, kWater);
    QPainterPath dam;
    dam.moveTo(11, 26);
    dam.lineTo(16, 9);
    dam.lineTo(20, 9);
    dam.lineTo(29, 26);
    dam.closeSubpath();
    // The dam comes after the water because the two overlap: the water reaches x = 17 at the base
    // while the dam's foot starts at 11, and the later fill covers the water there.
    p.fillPath(dam, kEarth);
    p.setPen(QPen(kInk, 1.2));
    p.drawPath(dam);
    p.setPen(QPen(kInk, 2));
    p.drawLine(QPointF(14, 23), QPointF(29, 23));
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(2, 27), QPointF(30, 27));
}

void DrawSubwatershed(QPainter& p) {
    // A drainage area: a green catchment outline with its stream leaving at the bottom.
    QPainterPath area;
    area.moveTo(16, 29);
    area.cubicTo(4, 26, 1, 14, 6, 7);
    area.cubicTo(10, 2, 22, 2, 26, 7);
    // The last curve ends at the starting point (16, 29), so the outline is closed without
    // closeSubpath.
    area.cubicTo(31, 14, 28, 26, 16, 29);
    p.fillPath(area, QColor(150, 205, 120));
    p.setPen(QPen(kGrass.darker(130), 1.5));
    p.drawPath(area);
    p.setPen(QPen(kWater, 2));
    p.drawLine(QPointF(16, 29), QPointF(16, 14));
    p.drawLine(QPointF(16, 17), QPointF(9, 9));
    p.drawLine(QPointF(16, 15), QPointF(23, 8));
}

void DrawReach(QPainter& p) {
    // A channel between its banks, flowing down.
    p.fillRect(QRectF(5, 3, 22, 26), QColor(190, 170, 120));
    QPainterPath channel;
    channel.moveTo(16, 3);
    channel.cubicTo(8, 10, 24, 16, 16, 29);
    // The flat cap ends the 6-unit stroke at the ends of the path, on the box's top and bottom
    // edges; a round or square cap would carry it 3 units past them.
    p.setPen(QPen(kWater, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(channel);
    p.setPen(QPen(kInk, 1));
    // The frame is drawn last, over the ends of the channel. It relies on the painter having no
    // brush, or it would paint over the whole picture.
    p.drawRect(QRectF(5, 3, 22, 26));
}

void DrawBifurcationPoint(QPainter& p) {
    // Two branches meeting in one point and leaving as one.
    p.setPen(QPen(kWater, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 5), QPointF(16, 17));
    p.drawLine(QPointF(26, 5), QPointF(16, 17));
    p.drawLine(QPointF(16, 17), QPointF(16, 29));
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(240, 200, 40));
    // The dot goes on top of the three lines and hides the place where they join.
    p.drawEllipse(QPointF(16, 17), 5, 5);
}

void DrawKind(QPainter& p, int kind) {
    // ElementIcon leaves the card's brush set. Without this reset drawPath and drawRect would fill
    // the shapes with the card's colour, over the earth, grass and water already painted.
    p.setBrush(Qt::NoBrush);
    switch (kind) {
        case kStructure:
            DrawStructure(p);
            break;
        case kSubwatershed:
            DrawSubwatershed(p);
            break;
        case kReach:
            DrawReach(p);
            break;
        case kBifurcationPoint:
            DrawBifurcationPoint(p);
            break;
        default:
            // A kind without a picture of its own shows as a red cross.
            p.setPen(QPen(Qt::red, 2));
            p.drawLine(4, 4, 28, 28);
            p.drawLine(28, 4, 4, 28);
            break;
    }
}

QPixmap Canvas(int size) {
    QPixmap pixmap(size, size);
    // A new pixmap's contents are undefined until it is filled; transparent lets the background
    // show around the drawing.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void BeginScaled(QPainter& p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    // Dividing by 32.0 keeps the fraction: size 16 gives 0.5, where whole numbers would give 0.
    // Pen widths scale as well, so at size 48 a pen of 2 units is 3 pixels wide.
    p.scale(size / 32.0, size / 32.0);
}

void DrawMagnifier(QPainter& p, bool plus) {
    p.setPen(QPen(kInk, 2.5));
    p.setBrush(QColor(230, 240, 255));
    // The lens is centred on (13, 13), the point ToolCursor uses as its hot spot; the two have to
    // be changed together.
    p.drawEllipse(QPointF(13, 13), 9, 9);
    p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 20), QPointF(29, 29));
    p.setPen(QPen(kInk, 2.5));
    p.drawLine(QPointF(8, 13), QPointF(18, 13));
    if (plus) p.drawLine(QPointF(13, 8), QPointF(13, 18));
}

void DrawArrowHead(QPainter& p, QPointF tip, QPointF back1, QPointF back2) {
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(back1);
    head.lineTo(back2);
    head.closeSubpath();
    p.fillPath(head, kInk);
}

}  // namespace

QPixmap ElementIcon(int kindDigit, bool selected, int size) {
    QPixmap pixmap = Canvas(size);
    QPainter p(&pixmap);
    BeginScaled(p, size);
    // Kind digits 5 to 8 are drawn as collapsed. DrawKind knows only the four plain kinds, so it
    // is given the result of BaseKind below.
    const bool collapsed = kindDigit >= 5 && kindDigit <= 8;
    // A collapsed element stands for its whole branch: its card has a second card behind it.
    const QRectF card = collapsed ? QRectF(0.5, 3.5, 28, 28) : QRectF(0.5, 0.5, 31, 31);
    if (collapsed) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(215, 215, 215));
        p.drawRect(QRectF(3.5, 0.5, 28, 28));
    }
    p.setPen(selected ? QPen(QColor(200, 30, 30), 2.5) : QPen(QColor(120, 120, 120), 1));
    p.setBrush(selected ? QColor(255, 240, 150) : QColor(255, 255, 255));
    p.drawRect(card);
    p.save();
    p.translate(card.left(), card.top());
    // The picture's 32 units are shrunk to the card. On a collapsed card, 28 wide, the factor is
    // 0.875, so the picture's centre (16, 16) lands at (14.5, 17.5) of the icon.
    p.scale(card.width() / 32.0, card.height() / 32.0);
    DrawKind(p, BaseKind(kindDigit));
    // Takes back the card's offset and scale, and the pens and brushes DrawKind set; the mark
    // below is placed in units of the whole icon.
    p.restore();
    if (collapsed) {
        // The folded branch's mark: a plus in the corner.
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawRect(QRectF(19, 20, 12, 12));
        p.setPen(QPen(Qt::white, 2));
        p.drawLine(QPointF(21.5, 26), QPointF(28.5, 26));
        p.drawLine(QPointF(25, 22.5), QPointF(25, 29.5));
    }
    return pixmap;
}

QIcon ToolBarIcon(const QString& key) {
    const int size = 32;
    if (key == "Structure") return QIcon(ElementIcon(kStructure, false, size));
    if (key == "Watershed") return QIcon(ElementIcon(kSubwatershed, false, size));
    if (key == "Reach") return QIcon(ElementIcon(kReach, false, size));
    if (key == "Junction") return QIcon(ElementIcon(kBifurcationPoint, false, size));
    // A key that matches none of the branches below leaves this canvas empty, and the result is a
    // fully transparent icon.
    QPixmap pixmap = Canvas(size);
    QPainter p(&pixmap);
    BeginScaled(p, size);
    if (key == "Frame") {
        p.setPen(QPen(kInk, 3));
        for (QPointF c : {QPointF(4, 4), QPointF(28, 4), QPointF(4, 28), QPointF(28, 28)}) {
            // Each corner's two strokes point inwards: from (28, 4) they run to (21, 4) and (28,
            // 11).
            const double dx = c.x() < 16 ? 7 : -7;
            const double dy = c.y() < 16 ? 7 : -7;
            p.drawLine(c, QPointF(c.x() + dx, c.y()));
            p.drawLine(c, QPointF(c.x(), c.y() + dy));
        }
        p.fillRect(QRectF(11, 11, 10, 10), kWater);
    } else if (key == "ZoomIn" || key == "ZoomOut") {
        DrawMagnifier(p, key == "ZoomIn");
    } else if (key == "Drag") {
        // Four arrows: the picture moves with the mouse.
        p.setPen(QPen(kInk, 2.5));
        p.drawLine(QPointF(16, 5), QPointF(16, 27));
        p.drawLine(QPointF(5, 16), QPointF(27, 16));
        // The shafts stop at 5 and 27, inside the heads, so their square ends do not show beyond
        // the tips at 2 and 30.
        DrawArrowHead(p, {16, 2}, {11, 8}, {21, 8});
        DrawArrowHead(p, {16, 30}, {11, 24}, {21, 24});
        DrawArrowHead(p, {2, 16}, {8, 11}, {8, 21});
        DrawArrowHead(p, {30, 16}, {24, 11}, {24, 21});
    } else if (key == "Pan") {
        // A target: the point clicked becomes the centre.
        p.setPen(QPen(kInk, 2));
        p.drawEllipse(QPointF(16, 16), 10, 10);
        p.drawLine(QPointF(16, 2), QPointF(16, 30));
        p.drawLine(QPointF(2, 16), QPointF(30, 16));
        p.setBrush(QColor(200, 30, 30));
        p.drawEllipse(QPointF(16, 16), 3, 3);
    } else if (key == "Collapse" || key == "Expand") {
        // A small branch with a minus (fold) or a plus (unfold).
        p.setPen(QPen(kWater, 2.5));
        p.drawLine(QPointF(6, 4), QPointF(12, 14));
        p.drawLine(QPointF(18, 4), QPointF(12, 14));
        p.drawLine(QPointF(12, 14), QPointF(12, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawRect(QRectF(16, 16, 15, 15));
        p.setPen(QPen(Qt::white, 2.5));
        p.drawLine(QPointF(19, 23.5), QPointF(28, 23.5));
        // Both icons share the bar through the middle of the box, at y = 23.5; the upright stroke
        // alone turns the minus into a plus.
        if (key == "Expand") p.drawLine(QPointF(23.5, 19), QPointF(23.5, 28));
    } else if (key == "Pointer") {
        QPainterPath arrow;
        arrow.moveTo(8, 3);
        arrow.lineTo(8, 26);
        arrow.lineTo(13, 21);
        arrow.lineTo(17, 29);
        arrow.lineTo(21, 27);
        arrow.lineTo(17, 19);
        arrow.lineTo(24, 19);
        arrow.closeSubpath();
        p.fillPath(arrow, Qt::white);
        p.setPen(QPen(kInk, 1.5));
        p.drawPath(arrow);
    }
    // The painter has to let go of the pixmap before QIcon takes its copy.
    p.end();
    return QIcon(pixmap);
}

QCursor ToolCursor(ViewTool tool) {
    switch (tool) {
        case ViewTool::ZoomIn:
        case ViewTool::ZoomOut: {
            QPixmap pixmap = Canvas(32);
            QPainter p(&pixmap);
            BeginScaled(p, 32);
            DrawMagnifier(p, tool == ViewTool::ZoomIn);
            p.end();
            // The hot spot is in pixels. At size 32 the scale is 1, so the lens centre in units is
            // also its pixel position, and a click acts at the middle of the lens.
            return QCursor(pixmap, 13, 13);
        }
        case ViewTool::Pan:
            return QCursor(Qt::CrossCursor);
        case ViewTool::Drag:
            return QCursor(Qt::SizeAllCursor);
        case ViewTool::Pointer:
            break;
    }
    // Reached by the Pointer tool, and by a value outside the listed tools.
    return QCursor(Qt::ArrowCursor);
}

}  // namespace korva
