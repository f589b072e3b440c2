// The pictures of the schematic: element icons by kind, collapse and selection, the tool-bar
// pictures and the view tools' mouse cursors, all drawn here.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

#include "network/SchematicView.h"

namespace korva {

// The icon of an element: kind digit 1-4 (5-8 collapsed), normal or selected (the current
// element), `size` pixels square.
QPixmap ElementIcon(int kindDigit, bool selected, int size = 32);

// The picture of a tool-bar button by its key ("Structure", "Frame", "ZoomIn", ...).
QIcon ToolBarIcon(const QString& key);

// The mouse cursor of a view tool.
QCursor ToolCursor(ViewTool tool);

}  // namespace korva
