#include "controls/secondpress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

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

// The program's window that the window system's window shows, if any.
QWidget *ownerWindow(const QWindow *shown)
{
    if (!shown)
        return nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto it = std::find_if(windows.cbegin(), windows.cend(),
                                 [&](const QWidget *w) { return w->windowHandle() == shown; });
    return it == windows.cend() ? nullptr : ownerWindow(*it);
}

class SecondPressFilter : public QObject
{
public:
    explicit SecondPressFilter(QObject *parent)
        : QObject(parent)
    {
        m_clock.start();
        connect(qApp, &QGuiApplication::focusWindowChanged, this,
                [this](QWindow *focus) { keyboardMoved(ownerWindow(focus)); });
        // The keys down now are let go of elsewhere, where the program does not see them.
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive)
                m_down.clear();
        });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            // Judged at every widget the event reaches (the one with the keyboard, then its
            // parents; a key press after its shortcut override), with the same outcome each time.
            if (watched->isWidgetType())
                return keySwallowed(ownerWindow(static_cast<QWidget *>(watched)), static_cast<QKeyEvent *>(event));
            break;
        case QEvent::Show:
            if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
                windowShown(ownerWindow(static_cast<QWidget *>(watched)));
            break;
        case QEvent::MouseButtonPress:
            // What comes up now comes from the click, and the pupil acts on what is in front.
            m_lastPress = {};
            m_guard = {};
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    struct Press
    {
        bool made = false;
        qint64 key = 0;
        QPointer<QWidget> window;    // null once that window is gone
        QPointer<QWidget> broughtUp; // a window shown since, while that one was still there
    };
    struct Guard
    {
        QPointer<QWidget> window;
        qint64 key = 0;
        qint64 until = -1;
    };

    // A key press brings a window up when, with no click since, the window is shown or takes
    // the keyboard while the one the key went down in is still there (open, or closing on that
    // key). Once it has the keyboard, that key pressed again within the double-click time does
    // nothing there: a double press, like a double click, is one.
    void windowShown(QWidget *window)
    {
        if (m_lastPress.made && m_lastPress.window && m_lastPress.window != window)
            m_lastPress.broughtUp = window;
    }

    // The window manager gives the keyboard to the window shown when it will, often once the
    // window it came from is gone.
    void keyboardMoved(QWidget *window)
    {
        m_guard = {};
        const bool broughtUp = m_lastPress.broughtUp == window || (m_lastPress.window && m_lastPress.window != window);
        if (window && m_lastPress.made && broughtUp) {
            const int doubleClickTime = QGuiApplication::styleHints()->mouseDoubleClickInterval();
            m_guard = {window, m_lastPress.key, m_clock.elapsed() + doubleClickTime};
        }
    }

    bool keySwallowed(QWidget *window, QKeyEvent *event)
    {
        if (isModifier(event->key()))
            return false;
        const qint64 key = keyOf(event);
        bool swallowed = false;
        if (event->isAutoRepeat()) {
            // A key held acts only in the window where it went down.
            swallowed = m_down.value(key) != window;
        } else if (event->type() == QEvent::KeyRelease) {
            m_down.remove(key);
        } else if (m_down.value(key) != window) { // else this press, seen again
            // Swallowed, it is not down here: held on, it does nothing here either.
            swallowed = m_guard.window == window && m_guard.key == key && m_clock.elapsed() < m_guard.until;
            if (!swallowed) {
                m_down.insert(key, window);
                m_lastPress = {true, key, window, nullptr};
            }
        }
        // A shortcut override taken here keeps the key from any shortcut; the key press that
        // follows is then swallowed in turn.
        if (swallowed && event->type() == QEvent::ShortcutOverride)
            event->accept();
        return swallowed;
    }

    QElapsedTimer m_clock;
    QHash<qint64, QPointer<QWidget>> m_down; // the keys down, each with the window it went down in
    Press m_lastPress;                       // the last key press that acted, if no click came after it
    Guard m_guard;                           // the window in front, if a key press brought it there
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
