// Work done ahead, while the pupil reads a window, so that a window opened for the first time
// finds what it draws already drawn: its pictures rendered at their size, its drawings and
// texts painted, its fonts loaded. The work is cut into steps run one at a time when the event
// loop has nothing else to do, so that a click or a key is never kept waiting for more than a step.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

// Paints a window that is not shown into an image of the screen's pixel density, as its first
// frame would: every cache its controls keep is then filled, and the image thrown away.
void paintUnshown(QWidget *window);

// Steps run on the event loop, one per turn, when nothing else waits: each step returns false
// to have it tried again later (while what it needs is busy) and true when it is done.
class IdleSteps : public QObject
{
    Q_OBJECT
public:
    using Step = std::function<bool()>;

    explicit IdleSteps(QObject *parent);

    void add(Step step);
    // Steps start once `window` has painted its first frame (so that they never delay it) or at
    // once when it has; a step that declines is tried again `retryMs` later.
    void startAfterFirstFrame(QWidget *window, int retryMs = 100);
    bool finished() const { return m_steps.empty(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runOne();

    std::vector<Step> m_steps; // in order
    QTimer m_timer;
    int m_retryMs = 100;
};
