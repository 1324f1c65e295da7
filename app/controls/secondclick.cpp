#include "controls/secondclick.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointF>
#include <QStyleHints>

namespace {

class SecondClickFilter : public QObject
{
public:
    using QObject::QObject;

    void windowClosing()
    {
        // The close runs inside the handler of the click that has just ended.
        constexpr qint64 handlerTime = 250;
        // A window closed by a timer or a key long after the last click must not arm the filter:
        // 100 ms after the release does, 300 ms does not.
        m_armed = m_sinceRelease.isValid() && m_sinceRelease.elapsed() <= handlerTime;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return pressSwallowed(static_cast<QMouseEvent *>(event));
        case QEvent::MouseButtonRelease:
            return releaseSwallowed(static_cast<QMouseEvent *>(event));
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    bool pressSwallowed(const QMouseEvent *press)
    {
        if (m_swallowing && press->type() == QEvent::MouseButtonDblClick)
            return true; // the double click event that follows its own press
        m_swallowing = false;
        if (!m_armed)
            return false;
        m_armed = false;
        const QStyleHints *hints = QGuiApplication::styleHints();
        const bool inTime = press->timestamp() - m_release.timestamp <= ulong(hints->mouseDoubleClickInterval());
        const QPointF moved = press->globalPosition() - m_release.at;
        // A finger's second tap lands farther from its first than a mouse's second click.
        const QInputDevice *device = press->device();
        const bool byFinger = device && device->type() == QInputDevice::DeviceType::TouchScreen;
        const int distance = byFinger ? hints->touchDoubleTapDistance() : hints->mouseDoubleClickDistance();
        const bool near = moved.manhattanLength() <= distance;
        m_swallowing = press->button() == Qt::LeftButton && inTime && near;
        return m_swallowing;
    }

    bool releaseSwallowed(const QMouseEvent *release)
    {
        if (m_swallowing) {
            // The release is swallowed too, or a widget would get one without its press. It is not
            // recorded as a last click.
            m_swallowing = false;
            return true;
        }
        if (release->button() == Qt::LeftButton) {
            m_release = {release->timestamp(), release->globalPosition()};
            m_sinceRelease.start();
        }
        return false;
    }

    struct Release
    {
        ulong timestamp = 0;
        QPointF at;
    };
    Release m_release; // the last left click's end
    QElapsedTimer m_sinceRelease;
    bool m_armed = false;      // a window closed on the last click
    bool m_swallowing = false; // between the second press and its release
};

SecondClickFilter *s_filter = nullptr;

} // namespace

namespace SecondClick {

void watch()
{
    // Repeated calls install nothing more, so each window can call this. The application owns the
    // filter.
    if (!s_filter && qApp) {
        s_filter = new SecondClickFilter(qApp);
        qApp->installEventFilter(s_filter);
    }
}

void windowClosing()
{
    if (s_filter)
        s_filter->windowClosing();
}

} // namespace SecondClick
