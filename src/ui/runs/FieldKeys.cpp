/*
 * Feeds synthetic Tab and Enter keys through the event queue, so that each key looks up the focus
 * only after the one before it has moved it.
 */
#include "runs/FieldKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace korva {

namespace {

void SendKey(int key) {
    QMetaObject::invokeMethod(
        qApp,
        [key] {
            QWidget* target = QApplication::focusWidget();
            if (!target) return;
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            // The press may have moved the focus or left none, so it is looked up again.
            if (QWidget* now = QApplication::focusWidget()) {
                QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
                QApplication::sendEvent(now, &release);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace

void SendTabKeys(int tabs, bool enter) {
    for (int i = 0; i < tabs; ++i) SendKey(Qt::Key_Tab);
    if (enter) SendKey(Qt::Key_Return);
}

}  // namespace korva
