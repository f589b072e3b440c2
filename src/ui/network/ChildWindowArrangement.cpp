/*
 * Moves and sizes the main window's visible child windows. ArrangeChildWindows collects the
 * windows that are neither hidden nor minimised, bottom one first, and then either tiles them
 * itself or passes the list to Cascade. Cascade takes each position from CascadePlaceOf, which is
 * plain arithmetic and touches no window.
 */
#include "network/ChildWindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>

#include "app/ChildWindows.h"

namespace korva {

CascadePlace CascadePlaceOf(QSize area, int step, int index) {
    step = std::max(step, 1);
    // With an area 600 high and a step of 30, steps is 600 / 90 = 6: windows 0 to 6 start at 0, 30
    // and so on to 180, window 7 is back at 0, and each is 180 smaller than the area both ways.
    // The step is at least 1 because it is a divisor here.
    const int steps = std::max(area.height() / (3 * step), 0);
    const int at = step * (index % (steps + 1));
    return {QPoint(at, at), QSize(std::max(area.width() - steps * step, 1), std::max(area.height() - steps * step, 1))};
}

namespace {

// The height of a child window's title bar and its frame: one step of the cascade.
int CascadeStep(const QMdiSubWindow& sub) {
    QStyleOptionTitleBar option;
    option.initFrom(&sub);
    const int title = sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, &sub);
    const int frame = sub.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &sub);
    return title + frame;
}

// A window whose form keeps one size: it is moved, never resized.
bool HasFixedForm(const QMdiSubWindow& sub) {
    const QWidget* form = sub.widget();
    return form && form->minimumSize() == form->maximumSize();
}

void Cascade(QMdiArea* area, const QList<QMdiSubWindow*>& shown) {
    const QSize room = area->viewport()->size();
    for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
        QMdiSubWindow* sub = shown[i];
        sub->showNormal();
        const CascadePlace place = CascadePlaceOf(room, CascadeStep(*sub), i);
        // The maximum is applied last, so it wins over the cascade's size.
        const QSize size = HasFixedForm(*sub) ? sub->size()
                                               : place.size.expandedTo(sub->minimumSize()).boundedTo(sub->maximumSize());
        sub->setGeometry(QRect(place.topLeft, size));
        // The list runs from bottom to top, so raising the windows in turn keeps their stacking
        // order.
        sub->raise();
    }
}

}  // namespace

void ArrangeChildWindows(QMdiArea* area, Arrangement arrangement) {
    if (!area) return;
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
        if (sub->isVisible() && !sub->isMinimized()) shown.append(sub);
    if (shown.isEmpty()) return;
    // Arranged windows are normal ones: none is maximised again when it comes to the front.
    KeepChildWindowsNormal(area);
    if (arrangement == Arrangement::Cascade) {
        Cascade(area, shown);
        return;
    }
    const QRect r = area->viewport()->rect();
    const int n = static_cast<int>(shown.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* sub = shown[i];
        sub->showNormal();
        if (arrangement == Arrangement::TileHorizontal) {
            // The division drops a remainder, which the last window takes up: three windows in a
            // height of 500 get 166, 166 and 168.
            const int h = r.height() / n;
            sub->setGeometry(0, i * h, r.width(), i == n - 1 ? r.height() - i * h : h);
        } else {
            const int w = r.width() / n;
            sub->setGeometry(i * w, 0, i == n - 1 ? r.width() - i * w : w, r.height());
        }
    }
}

}  // namespace korva
