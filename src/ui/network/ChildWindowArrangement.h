// Arranging the main window's child windows: the Cascade, Tile Horizontal and Tile Vertical
// commands of the Window menus.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QMdiArea;

namespace korva {

enum class Arrangement { Cascade, TileHorizontal, TileVertical };

// Tile Horizontal stacks the shown child windows one above the other, each as wide as the
// area; Tile Vertical puts them side by side, each as high as the area. Cascade lays the shown
// windows over each other, each one a title bar lower and to the right of the one under it, at
// a size that leaves room for the steps (a window whose form has a fixed size keeps its own).
void ArrangeChildWindows(QMdiArea* area, Arrangement arrangement);

// Where the window `index` (0 the bottom one) of a cascade goes in an area of size `area` with
// steps of `step` pixels, and the size each window of the cascade gets: as many steps fit as a
// third of the area's height holds, the windows are as large as the area less those steps, and
// the cascade starts again at the top left once the steps are used up.
struct CascadePlace {
    QPoint topLeft;
    QSize size;
};
CascadePlace CascadePlaceOf(QSize area, int step, int index);

}  // namespace korva
