// Synthetic keystrokes in Qt: SendKeys parses a key string (services/KeyString.h) and posts one
// event per key press and release. Each event goes, when it is delivered, to the widget that
// has the focus at that moment, so a run of Tabs walks the focus chain and an Enter after them
// reaches the field the Tabs arrived at. The events arrive after the caller's handler has
// returned, in order, as ordinary input.
//
//   SendKeys("{TAB 3}~");  // three Tabs, then Enter
//   SendKeys("{DOWN}");    // a grid's cursor one row down
#pragma once

#include <QKeyEvent>
#include <string>
#include <vector>

#include "services/KeyString.h"

namespace korva {

void SendKeys(const std::string& keyString);

// One key event as it is delivered: press or release, Qt key, modifiers and text.
struct QtKeyDelivery {
    QEvent::Type type = QEvent::KeyPress;
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// The Qt events of a key string's keyboard events, with the modifiers that are held at each.
std::vector<QtKeyDelivery> QtKeyDeliveries(const std::vector<KeyEvent>& events);

}  // namespace korva
