// Work done ahead, while the pupil reads a window, so that a window opened for the first time
// finds what it draws already drawn: its pictures rendered at their size, its drawings and
// texts painted, its fonts loaded. The work is cut into short steps run one at a time when the
// event loop has nothing else to do, so that a click or a key never waits for more than a step.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <deque>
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
    enum class Images {
        Begun, // the costly images begun on other cores, not waited for: the window opens later
        Made,  // made now, or taken from the cores that made them, by its pictures alone: the
               // window is about to be shown
    };

    explicit UnshownPainting(QWidget *window, Images images = Images::Begun);
    // Paints the next control shown by the window; false once all are painted.
    bool paintNext();
    // Paints all the controls left.
    void paintAll();

    // The keys of the costly images begun so far (Images::Begun).
    const QStringList &imagesBegun() const { return m_begun; }

private:
    QList<QPointer<QWidget>> m_controls; // from the back to the front
    qsizetype m_next = 0;
    Images m_images;
    QStringList m_begun;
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

    // After the steps not run yet; it runs once the steps have started.
    void add(Step step);
    // Steps start once `window` has painted its next frame (so that they never delay it), or
    // at once when it has painted and nothing waits to be painted. Called again after the
    // window changed (another size), the steps wait for its frame again.
    void startAfterFirstFrame(QWidget *window, int retryMs = 100);

    // Held, the steps wait to be run by hand, one at a time, as a test takes them.
    void setHeld(bool held);
    // Runs the next step now, held or not, started or not; false when none is left.
    bool runNext();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runOne();
    void go();

    int runFront(); // the front step; what comes next: -1 nothing, else in that many ms

    std::deque<Step> m_steps; // in order; a step running stays where it is while others are added
    QTimer m_timer;
    int m_retryMs = 100;
    bool m_started = false;
    bool m_held = false;
};
