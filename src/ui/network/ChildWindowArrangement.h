// Arranging the main window's child windows: the Cascade, Tile Horizontal and Tile Vertical
// commands of the Window menus.
#pragma once

class QMdiArea;

namespace korva {

enum class Arrangement { Cascade, TileHorizontal, TileVertical };

// Tile Horizontal stacks the shown child windows one above the other, each as wide as the
// area; Tile Vertical puts them side by side, each as high as the area.
void ArrangeChildWindows(QMdiArea* area, Arrangement arrangement);

}  // namespace korva
