// A main window over a session with recording fakes, for driving the real widgets.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRect>
#include <QTest>
#include <memory>

#include "Session.h"
#include "app/MainWindow.h"
#include "app/ScreenHost.h"
#include "platform/QtServices.h"
#include "screens/DataEntryView.h"
#include "support/FakeServices.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
// And places and sizes.
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }
inline void PrintTo(const QSize& s, std::ostream* os) { *os << s.width() << 'x' << s.height(); }
inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.width() << 'x' << r.height() << " at (" << r.x() << ", " << r.y() << ')';
}

namespace korva::test {

// Lets queued events (deferred deletes, selections) run.
inline void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class UiFixture : public testing::Test {
protected:
    UiFixture() : session(fakes.Get(), KORVA_INSTALL_DIR) {
        fakes.progress.SetRange(0, 0);
        window = std::make_unique<MainWindow>(session, progress);
        window->show();
        QApplication::processEvents();
    }
    ~UiFixture() override {
        window.reset();
        QApplication::processEvents();
    }

    ScreenHost& host() { return window->host(); }

    // Makes a window the active one, as the keyboard focus needs on a real display.
    static void MakeActive(QWidget* w) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        (void)QTest::qWaitForWindowActive(w, 2000);
    }

    static void Settle() { korva::test::Settle(); }

    // Types characters one key at a time into the widget that has the focus.
    static void Type(QWidget* widget, const QString& text) {
        for (QChar c : text) QTest::keyClicks(widget, QString(c));
    }

    QWidget* Focused() { return QApplication::focusWidget(); }

    // Saves a picture of a widget when KORVA_SCREENSHOT_DIR names a folder, so that a person can
    // look at what the tests drove.
    static void Snap(QWidget* widget, const QString& name) {
        QString dir = qEnvironmentVariable("KORVA_SCREENSHOT_DIR");
        if (dir.isEmpty() || !widget) return;
        widget->grab().save(dir + "/" + name + ".png");
    }

    // Every shown push button of a screen holds its whole caption, and no two of them overlap.
    static void ExpectButtonsShowTheirCaptions(const QWidget& view) {
        std::vector<const QPushButton*> shown;
        for (const QPushButton* b : view.findChildren<QPushButton*>())
            if (b->isVisibleTo(&view)) shown.push_back(b);
        for (const QPushButton* b : shown) {
            const int caption = b->fontMetrics().horizontalAdvance(b->text().remove('&'));
            EXPECT_GE(b->width(), caption + 8) << b->objectName().toStdString() << " \"" << b->text().toStdString() << '"';
            for (const QPushButton* other : shown)
                if (other != b && other->parentWidget() == b->parentWidget()) {
                    EXPECT_FALSE(b->geometry().intersects(other->geometry()))
                        << b->objectName().toStdString() << " on " << other->objectName().toStdString();
                }
        }
    }

    FakeServices fakes;
    QtProgressService progress;
    Session session;
    std::unique_ptr<MainWindow> window;
};

}  // namespace korva::test
