// Placing windows: centring on the screen and hiding back to the normal state.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace korva {

// Where a window of `size` goes to sit in the middle of `screen`; a window larger than the
// screen in a direction starts at the screen's edge in that direction.
QPoint CenteredPosition(const QRect& screen, const QSize& size);

// Centres a window on its screen.
void CenterForm(QWidget* window);

// Puts a shown window back to the normal state and hides it, so that it shows normal-sized when
// it is shown again; a child window keeps the normal size it had before it was maximised. A
// window already hidden is left as it is.
void HideForm(QWidget* window);

}  // namespace korva
