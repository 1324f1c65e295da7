#include "controls/preparation.h"

#include "controls/imagejobs.h"
#include "controls/picture.h"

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

UnshownPainting::UnshownPainting(QWidget *window, Images images)
    : m_images(images)
{
    if (images == Images::Made) {
        // The costly images are all drawn by pictures: those shown are enough, on their own.
        const auto pictures = window->findChildren<Picture *>();
        for (Picture *picture : pictures)
            if (picture->isVisibleTo(window))
                m_controls.append(picture);
        return;
    }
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
        if (m_images == Images::Begun) {
            UnshownPaint unshown; // the costly images are begun on other cores, not waited for
            control->render(&image);
            m_begun += unshown.imagesAsked();
        } else {
            control->render(&image);
        }
        return m_next < m_controls.size();
    }
    return false;
}

void UnshownPainting::paintAll()
{
    while (paintNext()) { }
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
    if (m_started && !m_timer.isActive())
        go();
}

void IdleSteps::startAfterFirstFrame(QWidget *window, int retryMs)
{
    m_retryMs = retryMs;
    if (window->isVisible() && !window->testAttribute(Qt::WA_PendingUpdate)) {
        m_started = true;
        go();
        return;
    }
    m_started = false;
    m_timer.stop();
    window->installEventFilter(this);
}

void IdleSteps::setHeld(bool held)
{
    m_held = held;
    if (held)
        m_timer.stop();
    else if (m_started)
        go();
}

bool IdleSteps::runNext()
{
    if (!m_steps.empty())
        runFront();
    return !m_steps.empty();
}

bool IdleSteps::eventFilter(QObject *watched, QEvent *event)
{
    // The frame is on the screen once the paint event is over: a timer started now fires after it.
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        m_started = true;
        go();
    }
    return false;
}

void IdleSteps::go()
{
    if (!m_held && !m_steps.empty())
        m_timer.start(0);
}

int IdleSteps::runFront()
{
    switch (m_steps.front()()) {
    case Result::Done:
        m_steps.pop_front();
        return m_steps.empty() ? -1 : 0;
    case Result::More:
        return 0;
    case Result::Later:
        return m_retryMs;
    }
    return 0;
}

void IdleSteps::runOne()
{
    if (m_held || m_steps.empty())
        return;
    const int next = runFront();
    if (next >= 0 && !m_held)
        m_timer.start(next);
}
