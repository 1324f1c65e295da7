#include "controls/preparation.h"

#include "controls/imagejobs.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>

UnseenWork::UnseenWork()
    : m_previous(QAccessible::installUpdateHandler([](QAccessibleEvent *) {}))
{ }

UnseenWork::~UnseenWork()
{
    QAccessible::installUpdateHandler(m_previous);
}

UnshownPainting::UnshownPainting(QWidget *window)
{
    const auto children = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        if (!child->isHidden() && !child->isWindow())
            m_controls.append(child);
}

bool UnshownPainting::paintNext()
{
    while (m_next < m_controls.size()) {
        QWidget *control = m_controls.at(m_next++);
        if (!control || control->size().isEmpty())
            continue;
        const qreal ratio = control->devicePixelRatioF();
        QImage image(control->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        UnshownPaint unshown; // the costly images are begun on other cores, not waited for
        control->render(&image);
        return m_next < m_controls.size();
    }
    return false;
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
    switch (m_steps.front()()) {
    case Result::Done:
        m_steps.erase(m_steps.begin());
        if (!m_steps.empty())
            m_timer.start(0);
        break;
    case Result::More:
        m_timer.start(0);
        break;
    case Result::Later:
        m_timer.start(m_retryMs);
        break;
    }
}
