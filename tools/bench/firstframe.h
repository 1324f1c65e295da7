// The moment a window's first frame is on screen: after its first paint has been drawn and
// flushed, which Qt does in one go before it returns to the event loop.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <unistd.h>

// Calls `done` once, when the first frame of a top-level window of that name has been
// painted; an empty name takes the first window painted.
class FirstFrame : public QObject
{
public:
    FirstFrame(const QString &windowName, std::function<void()> done)
        : m_name(windowName),
          m_done(std::move(done))
    { }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_fired && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isWindow() && (m_name.isEmpty() || watched->objectName() == m_name)) {
            m_fired = true;
            // The children are painted and the frame flushed before this timer runs.
            QTimer::singleShot(0, this, [this] { m_done(); });
        }
        return false;
    }

private:
    QString m_name;
    std::function<void()> m_done;
    bool m_fired = false;
};

// For the start-up measure: tells the parent through the pipe it passed, then ends at once.
inline std::function<void()> tellParentAndExit()
{
    return [] {
        const char *fd = std::getenv("HELIXOR_BENCH_FD");
        if (fd) {
            const char byte = 'x';
            [[maybe_unused]] ssize_t n = ::write(std::atoi(fd), &byte, 1);
        }
        std::_Exit(0);
    };
}
