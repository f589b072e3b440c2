/*
 * Turns a parsed key string into Qt key events and plays them into the running application through
 * its event loop. SendKeys parses the string with a US layout, and QtKeyDeliveries folds the
 * result into a list, carrying two pieces of state from one event to the next: the modifiers held
 * and the text last typed. SendKeys then queues one call per entry on qApp, and Deliver chooses
 * the receiving widget only when that call runs.
 */
#include "services/KeyInjector.h"

#include <QApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace korva {

namespace {

Qt::KeyboardModifier ModifierOf(int code) {
    switch (code) {
        case vk::Shift: return Qt::ShiftModifier;
        case vk::Control: return Qt::ControlModifier;
        case vk::Alt: return Qt::AltModifier;
        default: return Qt::NoModifier;
    }
}

int QtKeyOf(int code) {
    switch (code) {
        case vk::Back: return Qt::Key_Backspace;
        case vk::Tab: return Qt::Key_Tab;
        case vk::Return: return Qt::Key_Return;
        case vk::Shift: return Qt::Key_Shift;
        case vk::Control: return Qt::Key_Control;
        case vk::Alt: return Qt::Key_Alt;
        case vk::Pause: return Qt::Key_Pause;
        case vk::CapsLock: return Qt::Key_CapsLock;
        case vk::Escape: return Qt::Key_Escape;
        case vk::Space: return Qt::Key_Space;
        case vk::PageUp: return Qt::Key_PageUp;
        case vk::PageDown: return Qt::Key_PageDown;
        case vk::End: return Qt::Key_End;
        case vk::Home: return Qt::Key_Home;
        case vk::Left: return Qt::Key_Left;
        case vk::Up: return Qt::Key_Up;
        case vk::Right: return Qt::Key_Right;
        case vk::Down: return Qt::Key_Down;
        case vk::Select: return Qt::Key_Select;
        case vk::Print:
        case vk::PrintScreen: return Qt::Key_Print;
        case vk::Insert: return Qt::Key_Insert;
        case vk::Delete: return Qt::Key_Delete;
        case vk::Help: return Qt::Key_Help;
        case vk::NumLock: return Qt::Key_NumLock;
        case vk::ScrollLock: return Qt::Key_ScrollLock;
        default: break;
    }
    // Qt numbers its function keys consecutively, so an offset is enough: F5 is four past F1 and
    // gives Qt::Key_F1 + 4.
    if (code >= vk::F1 && code <= vk::F16) return Qt::Key_F1 + (code - vk::F1);
    // Qt's letter and digit keys have the ASCII values of the capitals and digits, so 'A' (65) is
    // already Qt::Key_A. A lower-case 'a' (97) is outside both ranges and ends as Key_unknown.
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return code;
    return Qt::Key_unknown;
}

QString TextOf(int code) {
    switch (code) {
        case vk::Back: return QStringLiteral("\b");
        case vk::Tab: return QStringLiteral("\t");
        case vk::Return: return QStringLiteral("\r");
        case vk::Escape: return QString(QChar(27));
        case vk::Space: return QStringLiteral(" ");
        default: return {};
    }
}

void Deliver(const QtKeyDelivery& d) {
    QWidget* target = QApplication::focusWidget();
    // Without a focus widget the active window gets the key; with neither, the event is dropped.
    if (!target) target = QApplication::activeWindow();
    if (!target) return;
    QKeyEvent event(d.type, d.key, d.modifiers, d.text);
    // sendEvent handles the event before it returns and takes no ownership, so a local event is
    // enough.
    QApplication::sendEvent(target, &event);
}

}  // namespace

std::vector<QtKeyDelivery> QtKeyDeliveries(const std::vector<KeyEvent>& events) {
    std::vector<QtKeyDelivery> out;
    Qt::KeyboardModifiers held;
    // The text of a key press is repeated on its release.
    QString lastText;
    for (const KeyEvent& e : events) {
        QtKeyDelivery d;
        d.type = e.Up() ? QEvent::KeyRelease : QEvent::KeyPress;
        // A modifier changes the held set before it is recorded: the press of Shift carries
        // ShiftModifier, its release does not. It leaves lastText alone, so a key released after
        // Shift still repeats its own text.
        if (const Qt::KeyboardModifier m = ModifierOf(e.keyCode); m != Qt::NoModifier && !e.Unicode()) {
            if (e.Up()) {
                held &= ~m;
            } else {
                held |= m;
            }
            d.key = QtKeyOf(e.keyCode);
            d.modifiers = held;
            out.push_back(d);
            continue;
        }
        d.modifiers = held;
        if (!e.Up()) {
            if (e.character != 0) {
                const QChar c(e.character);
                lastText = c == QChar('\r') ? QStringLiteral("\r") : QString(c);
            } else {
                lastText = TextOf(e.keyCode);
            }
        }
        d.text = lastText;
        if (e.Unicode()) {
            d.key = Qt::Key_unknown;
        } else if (e.keyCode == vk::Tab && (held & Qt::ShiftModifier)) {
            d.key = Qt::Key_Backtab;
        } else if (const int named = QtKeyOf(e.keyCode); named != Qt::Key_unknown) {
            d.key = named;
        } else if (!lastText.isEmpty() && lastText.at(0).isPrint()) {
            // Punctuation keys: Qt names them by the character they type.
            d.key = lastText.at(0).toUpper().unicode();
        } else {
            d.key = Qt::Key_unknown;
        }
        out.push_back(d);
    }
    return out;
}

void SendKeys(const std::string& keyString) {
    const UsKeyboardLayout layout;
    // Each queued call holds its own copy of the delivery, because the list is gone by the time
    // the event loop runs it.
    for (const QtKeyDelivery& d : QtKeyDeliveries(ParseKeyString(keyString, layout)))
        QMetaObject::invokeMethod(qApp, [d] { Deliver(d); }, Qt::QueuedConnection);
}

}  // namespace korva
