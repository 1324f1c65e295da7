#include "controls/secondpress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>

#include <algorithm>

namespace {

// A key as the keyboard knows it: its hardware code where the platform gives one, so that the
// autorepeat of "1" is still that key once Shift turns it into "!"; else Qt's key.
qint64 keyOf(const QKeyEvent *event)
{
    if (event->nativeScanCode() != 0)
        return (qint64(1) << 32) | event->nativeScanCode();
    return event->key();
}

bool isModifier(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
        return true;
    default:
        return false;
    }
}

// The window a key goes to: an open list or menu belongs to the window it drops from.
QWidget *ownerWindow(QWidget *widget)
{
    QWidget *window = widget->window();
    while ((window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip) && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

int doubleClickTime()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

class SecondPressFilter : public QObject
{
public:
    explicit SecondPressFilter(QObject *parent)
        : QObject(parent)
    {
        m_clock.start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // A key event comes to the window system's window first, then to the focused widget.
            if (watched->isWidgetType())
                return keySwallowed(static_cast<QWidget *>(watched), static_cast<QKeyEvent *>(event));
            break;
        case QEvent::WindowActivate:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                windowActivated(ownerWindow(static_cast<QWidget *>(watched)));
            break;
        case QEvent::MouseButtonPress:
            m_lastPress = {}; // what comes up now comes from the click
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    struct Hold
    {
        QPointer<QWidget> window; // where the key went down
        qint64 since = 0;
        bool swallowed = false; // its press went to no control
    };
    struct Press
    {
        bool made = false;
        qint64 key = 0;
        QPointer<QWidget> window; // null once that window is gone
    };
    struct Guard
    {
        QPointer<QWidget> window;
        qint64 key = 0;
        qint64 until = -1;
    };

    // A window comes up under the keyboard after a key went down in another, with no click
    // since: for the double-click time, it takes no press of that key. Whatever window the
    // window manager lets have the keyboard first, the one that key opened is among them.
    void windowActivated(QWidget *window)
    {
        const qint64 now = m_clock.elapsed();
        m_guards.removeIf([&](const Guard &g) { return !g.window || g.window == window || g.until < now; });
        if (m_lastPress.made && m_lastPress.window != window)
            m_guards.append({window, m_lastPress.key, now + doubleClickTime()});
    }

    bool guarded(qint64 key, const QWidget *window) const
    {
        const qint64 now = m_clock.elapsed();
        return std::any_of(m_guards.cbegin(), m_guards.cend(),
                           [&](const Guard &g) { return g.window == window && g.key == key && now <= g.until; });
    }

    bool keySwallowed(QWidget *receiver, QKeyEvent *event)
    {
        if (isModifier(event->key()))
            return false;
        const qint64 key = keyOf(event);
        QWidget *window = ownerWindow(receiver);
        bool swallowed = false;
        if (event->isAutoRepeat()) {
            const auto hold = m_held.constFind(key);
            swallowed = hold == m_held.cend() || hold->swallowed || hold->window != window;
        } else if (event->type() == QEvent::KeyRelease) {
            const auto hold = m_held.find(key);
            if (hold != m_held.end()) {
                swallowed = hold->swallowed || hold->window != window;
                m_held.erase(hold);
            }
        } else {
            swallowed = pressSwallowed(key, window);
        }
        // An override taken here keeps the key from any shortcut; the key press that follows
        // is then swallowed in turn.
        if (swallowed && event->type() == QEvent::ShortcutOverride)
            event->accept();
        return swallowed;
    }

    // A key goes down in a window. Its shortcut override, its key press and that key press
    // handed on to the parents of a control that leaves it are one press.
    bool pressSwallowed(qint64 key, QWidget *window)
    {
        const qint64 now = m_clock.elapsed();
        const auto hold = m_held.constFind(key);
        if (hold != m_held.cend() && hold->window == window && now - hold->since <= doubleClickTime())
            return hold->swallowed;
        const bool swallowed = guarded(key, window);
        m_held.insert(key, {window, now, swallowed});
        if (!swallowed)
            m_lastPress = {true, key, window};
        return swallowed;
    }

    QElapsedTimer m_clock;
    QHash<qint64, Hold> m_held; // the keys down, by key
    Press m_lastPress;          // the last key press that acted, if no click came after it
    QList<Guard> m_guards;      // the windows that came up on it
};

SecondPressFilter *s_filter = nullptr;

} // namespace

namespace SecondPress {

void watch()
{
    if (!s_filter && qApp) {
        s_filter = new SecondPressFilter(qApp);
        qApp->installEventFilter(s_filter);
    }
}

} // namespace SecondPress
