// The keyboard as a pupil without a mouse uses it: keys sent to the window in front, which hands
// them to its focused control (Tab, shortcuts and all), and Tab pressed until a control is reached.
#pragma once

#include "testsupport.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

namespace Keys {

// Whether the keyboard is on the control (or on the field inside a list).
inline bool onControl(const QWidget *control)
{
    const QWidget *focus = QApplication::focusWidget();
    return control && focus && (focus == control || control->isAncestorOf(focus));
}

// Presses and lets go a key on the window in front, as the keyboard does.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *active = QApplication::activeWindow();
    QVERIFY2(active && active->windowHandle(), "no window in front to take the key");
    QTest::keyClick(active->windowHandle(), key, modifiers);
}

// Types a text into the control that has the focus, a key a character (an accented letter as
// the keyboard's layout sends it, a key of no code with its text).
inline void type(const QString &text)
{
    for (const QChar c : text) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus, "no control has the focus to type into");
        if (c.unicode() < 128)
            QTest::keyClick(focus, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Presses Tab until the keyboard is on the named control of the window; fails when it never comes.
inline void tabTo(QWidget *window, const QString &name)
{
    QWidget *control = TestSupport::control(window, name);
    for (int i = 0; i < 100 && !onControl(control) && !QTest::currentTestFailed(); ++i)
        press(Qt::Key_Tab);
    QVERIFY2(onControl(control), qPrintable(QStringLiteral("Tab never reaches %1").arg(name)));
}

} // namespace Keys
