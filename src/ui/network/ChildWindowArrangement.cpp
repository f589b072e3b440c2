#include "network/ChildWindowArrangement.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace korva {

void ArrangeChildWindows(QMdiArea* area, Arrangement arrangement) {
    if (!area) return;
    if (arrangement == Arrangement::Cascade) {
        area->cascadeSubWindows();
        return;
    }
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::StackingOrder))
        if (sub->isVisible() && !sub->isMinimized()) shown.append(sub);
    if (shown.isEmpty()) return;
    const QRect r = area->viewport()->rect();
    const int n = static_cast<int>(shown.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow* sub = shown[i];
        sub->showNormal();
        if (arrangement == Arrangement::TileHorizontal) {
            const int h = r.height() / n;
            sub->setGeometry(0, i * h, r.width(), i == n - 1 ? r.height() - i * h : h);
        } else {
            const int w = r.width() / n;
            sub->setGeometry(i * w, 0, i == n - 1 ? r.width() - i * w : w, r.height());
        }
    }
}

}  // namespace korva
