// Work done ahead, while the pupil reads a window, so that a window opened for the first time
// finds what it draws already drawn: its pictures rendered at their size, its drawings and
// texts painted, its fonts loaded. The work is cut into short steps run one at a time when the
// event loop has nothing else to do, so that a click or a key never waits for more than a step.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class QWidget;

// For its lifetime, what happens to controls is not told to assistive technologies: a window
// built and painted unseen, then thrown away, is nothing a screen reader should hear of (and
// telling it of every name given to a control that is gone the next moment only keeps it busy).
class UnseenWork
{
public:
    UnseenWork();
    ~UnseenWork();
    UnseenWork(const UnseenWork &) = delete;
    UnseenWork &operator=(const UnseenWork &) = delete;

private:
    QAccessible::UpdateHandler m_previous;
};

// A window that is not shown, painted a control at a time as its first frame would paint it,
// into images of the screen's pixel density that are thrown away: what its controls keep
// (their drawings, their pictures, the fonts they write with) is then ready. The window
// itself is the caller's, and must outlive the painting.
class UnshownPainting
{
public:
    explicit UnshownPainting(QWidget *window);
    // Paints the next control shown by the window; false once all are painted.
    bool paintNext();

private:
    QList<QPointer<QWidget>> m_controls; // from the back to the front
    qsizetype m_next = 0;
};

// Steps run on the event loop, one per turn, when nothing else waits.
class IdleSteps : public QObject
{
    Q_OBJECT
public:
    enum class Result {
        Done, // the next step follows
        More, // this step again, at the next turn
        Later // this step again, `retryMs` later: what it needs is busy
    };
    using Step = std::function<Result()>;

    explicit IdleSteps(QObject *parent);

    void add(Step step);
    // Steps start once `window` has painted its first frame (so that they never delay it), or
    // at once when it has.
    void startAfterFirstFrame(QWidget *window, int retryMs = 100);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runOne();

    std::vector<Step> m_steps; // in order
    QTimer m_timer;
    int m_retryMs = 100;
};
