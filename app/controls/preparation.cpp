#include "controls/preparation.h"

#include "controls/imagejobs.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>

void paintUnshown(QWidget *window)
{
    const qreal ratio = window->devicePixelRatioF();
    QImage image(window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    UnshownPaint unshown;
    window->render(&image);
}

IdleSteps::IdleSteps(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &IdleSteps::runOne);
}

void IdleSteps::add(Step step)
{
    m_steps.push_back(std::move(step));
}

void IdleSteps::startAfterFirstFrame(QWidget *window, int retryMs)
{
    m_retryMs = retryMs;
    if (window->isVisible() && !window->testAttribute(Qt::WA_PendingUpdate))
        m_timer.start(0);
    else
        window->installEventFilter(this);
}

bool IdleSteps::eventFilter(QObject *watched, QEvent *event)
{
    // The frame is on the screen once the paint event is over: a timer started now fires after it.
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        if (!m_steps.empty())
            m_timer.start(0);
    }
    return false;
}

void IdleSteps::runOne()
{
    if (m_steps.empty())
        return;
    if (!m_steps.front()()) {
        m_timer.start(m_retryMs);
        return;
    }
    m_steps.erase(m_steps.begin());
    if (!m_steps.empty())
        m_timer.start(0);
}
