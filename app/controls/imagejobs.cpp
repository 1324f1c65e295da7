#include "controls/imagejobs.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>
#include <QThreadPool>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

thread_local bool t_unshown = false;

struct Job
{
    enum class State { Waiting, Making, Made };
    std::mutex mutex;
    std::condition_variable made;
    State state = State::Waiting;
    std::function<QImage()> make;
    QImage image;

    // Makes the image unless someone else has begun.
    void run()
    {
        {
            std::lock_guard lock(mutex);
            if (state != State::Waiting)
                return;
            state = State::Making;
        }
        QImage result = make();
        std::lock_guard lock(mutex);
        image = std::move(result);
        state = State::Made;
        made.notify_all();
    }

    QImage take()
    {
        run(); // here, when no worker has begun it
        std::unique_lock lock(mutex);
        made.wait(lock, [this] { return state == State::Made; });
        return std::move(image);
    }
};

struct Jobs
{
    std::mutex mutex;
    QHash<QString, std::shared_ptr<Job>> byKey;
    QThreadPool *pool = nullptr;
};

Jobs &jobs()
{
    static Jobs all;
    return all;
}

// One core is left to the event loop. The workers keep the ordinary priority: a window that
// opens may wait for an image under way, and a worker of idle priority would then make it only
// when nothing else runs on the machine. Stopped with the application, before what their jobs
// paint with (fonts, resources) goes.
QThreadPool *pool()
{
    Jobs &all = jobs();
    if (!all.pool) {
        all.pool = new QThreadPool;
        all.pool->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        qAddPostRoutine([] {
            Jobs &all = jobs();
            std::lock_guard lock(all.mutex);
            all.pool->clear();
            all.pool->waitForDone();
            delete all.pool;
            all.pool = nullptr;
            all.byKey.clear();
        });
    }
    return all.pool;
}

std::shared_ptr<Job> takeJob(const QString &key)
{
    Jobs &all = jobs();
    std::lock_guard lock(all.mutex);
    return all.byKey.take(key);
}

} // namespace

bool paintingUnshown()
{
    return t_unshown;
}

UnshownPaint::UnshownPaint()
    : m_outer(!t_unshown)
{
    t_unshown = true;
}

UnshownPaint::~UnshownPaint()
{
    if (m_outer)
        t_unshown = false;
}

void startImage(const QString &key, std::function<QImage()> make)
{
    if (!QCoreApplication::instance())
        return;
    Jobs &all = jobs();
    std::lock_guard lock(all.mutex);
    if (all.byKey.contains(key))
        return;
    auto job = std::make_shared<Job>();
    job->make = std::move(make);
    all.byKey.insert(key, job);
    pool()->start([job] { job->run(); });
}

QImage madeImage(const QString &key, const std::function<QImage()> &make)
{
    if (paintingUnshown()) {
        startImage(key, make);
        return {};
    }
    if (const std::shared_ptr<Job> job = takeJob(key))
        return job->take();
    return make();
}
