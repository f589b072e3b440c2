/*
 * Draws the schematic of the session's network and turns mouse input into selections or view
 * changes. The element tree and its view, both held by the session, supply what is painted and
 * receive what the mouse does; the widget itself keeps just the flag telling whether the current
 * press began on an icon. That flag routes a whole gesture, from press through moves to release,
 * either to the tree or to the view tool. When the view reports a change, the widget repaints and
 * emits viewChanged.
 */
#include "network/SchematicPicture.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "Session.h"
#include "network/SchematicIcons.h"
#include "platform/QtServices.h"

namespace korva {

namespace {

// Buttons other than left and right, the middle one included, come out as 4.
int ButtonNumber(Qt::MouseButton button) {
    return button == Qt::RightButton ? 2 : button == Qt::LeftButton ? 1 : 4;
}

// The buttons held during a move as the view tools count them: 1 means the left button alone.
int HeldButtons(Qt::MouseButtons buttons) {
    // The bits add up, so left and right held together give 3, which no longer equals 1.
    int n = 0;
    if (buttons & Qt::LeftButton) n |= 1;
    if (buttons & Qt::RightButton) n |= 2;
    if (buttons & Qt::MiddleButton) n |= 4;
    return n;
}

}  // namespace

SchematicPicture::SchematicPicture(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName("TopoPic");
    // Moves are then reported with no button held too, in which case HeldButtons gives 0.
    setMouseTracking(true);
    // A click gives the picture the focus, so that the Delete key reaches the schematic.
    setFocusPolicy(Qt::ClickFocus);
    // paintEvent fills the whole rectangle itself.
    setAutoFillBackground(false);
    setMinimumSize(1, 1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QRect SchematicPicture::IconRect(int slot) const {
    const SchematicView& v = session_.network.view;
    const ElementNode& n = session_.network.Node(slot);
    const int size = static_cast<int>(v.IconPx);
    return QRect(qRound(v.ToPxX(n.left)), qRound(v.ToPxY(n.top)), size, size);
}

// Slots are tried from the highest down, the reverse of the painting order in paintEvent. Where
// icons of slots 3 and 7 overlap, the point belongs to 7. Keep the two loops opposite, and the
// same live and hidden tests in both.
int SchematicPicture::IconAt(const QPoint& pos) const {
    const ElementTree& tree = session_.network;
    // The icon drawn last lies on top.
    for (int slot = ElementTree::MaxElements; slot >= 1; --slot) {
        if (!tree.IsLive(slot) || !tree.NotHidden(slot)) continue;
        if (IconRect(slot).contains(pos)) return slot;
    }
    return 0;
}

void SchematicPicture::UpdateCursor() {
    const SchematicView& v = session_.network.view;
    setCursor(v.DefaultCursor ? QCursor(Qt::ArrowCursor) : ToolCursor(v.Tool()));
}

void SchematicPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(session_.colors.Color(kColorBackground)));
    const ElementTree& tree = session_.network;
    const SchematicView& v = tree.view;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 20, 20), 1.5));
    // Lines go first so that the icons cover their ends.
    for (const LineSegment& l : v.Lines(tree))
        p.drawLine(QPointF(v.ToPxX(l.x1), v.ToPxY(l.y1)), QPointF(v.ToPxX(l.x2), v.ToPxY(l.y2)));
    for (int slot = 1; slot <= ElementTree::MaxElements; ++slot) {
        if (!tree.IsLive(slot) || !tree.NotHidden(slot)) continue;
        const ElementNode& n = tree.Node(slot);
        p.drawPixmap(IconRect(slot).topLeft(),
                     ElementIcon(n.kind, n.state == 'C', static_cast<int>(v.IconPx)));
    }
    if (v.ZoomBoxShown()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The corner may lie left of or above the start: pixels (50,40) to (20,10) become a box at
        // (20,10), 30 wide and 30 high.
        p.drawRect(QRectF(QPointF(v.ToPxX(v.ZoomStartX), v.ToPxY(v.ZoomStartY)),
                          QPointF(v.ToPxX(v.ZoomCornerX), v.ToPxY(v.ZoomCornerY)))
                       .normalized());
    }
}

void SchematicPicture::resizeEvent(QResizeEvent*) {
    // The view needs the new pixel size before viewChanged goes out, since listeners compute from
    // it.
    session_.network.view.Resize(width(), height());
    update();
    emit viewChanged();
}

void SchematicPicture::mousePressEvent(QMouseEvent* event) {
    const int slot = IconAt(event->pos());
    // Decides the owner of the gesture until the release, wherever the pointer goes meanwhile.
    pressOnIcon_ = slot != 0;
    if (pressOnIcon_) {
        session_.network.MouseDown(slot);
        return;
    }
    SchematicView& v = session_.network.view;
    if (v.MouseDown(ButtonNumber(event->button()), v.ToUnitX(event->position().x()),
                    v.ToUnitY(event->position().y()))) {
        update();
        emit viewChanged();
    }
}

void SchematicPicture::mouseMoveEvent(QMouseEvent* event) {
    if (pressOnIcon_) return;
    SchematicView& v = session_.network.view;
    if (v.MouseMove(HeldButtons(event->buttons()), v.ToUnitX(event->position().x()),
                    v.ToUnitY(event->position().y()))) {
        update();
        emit viewChanged();
    }
}

void SchematicPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (pressOnIcon_) {
        pressOnIcon_ = false;
        // The icon is looked up again, as the pointer may have left the pressed one; over empty
        // ground the tree gets 0.
        const int slot = IconAt(event->pos());
        if (session_.network.MouseUp(slot)) {
            update();
            emit IconSelected(slot, ButtonNumber(event->button()),
                              event->globalPosition().toPoint());
        }
        return;
    }
    SchematicView& v = session_.network.view;
    if (v.MouseUp(ButtonNumber(event->button()), v.ToUnitX(event->position().x()),
                  v.ToUnitY(event->position().y()))) {
        update();
        emit viewChanged();
    }
}

// Qt sends this event in place of the second press, so it has to do the work of mousePressEvent,
// on empty ground as well.
void SchematicPicture::mouseDoubleClickEvent(QMouseEvent* event) {
    const int slot = IconAt(event->pos());
    if (slot == 0) {
        mousePressEvent(event);
        return;
    }
    // The press of the double click counts as a press, so that its release selects as usual.
    pressOnIcon_ = true;
    session_.network.MouseDown(slot);
    // A double click with another button still counts as a press, and its release can emit
    // IconSelected.
    if (event->button() == Qt::LeftButton) emit IconDoubleClicked(slot);
}

bool SchematicPicture::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int slot = IconAt(help->pos());
        if (slot != 0) {
            QToolTip::showText(help->globalPos(), ToQ(session_.network.Node(slot).tooltip), this);
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

}  // namespace korva
