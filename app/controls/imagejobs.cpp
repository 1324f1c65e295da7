#include "controls/imagejobs.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>
#include <QThreadPool>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace {

thread_local UnshownPaint *t_unshown = nullptr; // the outermost paint unshown on this thread

struct Job
{
    enum class State { Waiting, Making, Made };
    std::mutex mutex;
    std::condition_variable made;
    State state = State::Waiting;
    std::function<QImage()> make;
    QImage image;
    bool waitedFor = false; // on a worker of ordinary priority: worth waiting for

    // On a worker: makes the image unless it has been claimed meanwhile.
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

    // For the paint that needs it: the image if made, else made here. A worker of idle priority
    // that has begun it is not waited for: it runs only when a core has nothing else to do,
    // which may not be soon, and the window would then open slower than had nothing been made
    // ahead.
    QImage take()
    {
        std::unique_lock lock(mutex);
        if (state == State::Waiting)
            state = State::Making; // the worker that comes to it will leave it
        else if (state == State::Making && waitedFor)
            made.wait(lock, [this] { return state == State::Made; });
        if (state == State::Made)
            return std::move(image);
        lock.unlock();
        return make();
    }
};

struct Jobs
{
    std::mutex mutex;
    QHash<QString, std::shared_ptr<Job>> byKey;
    QThreadPool *ahead = nullptr;       // idle priority
    QThreadPool *needed = nullptr;      // ordinary priority
    std::vector<QThreadPool *> retired; // the workers of before renewImageWorkers(), ending their jobs
    bool stopping = false;              // stopped with the application
    bool ended = false;                 // the application has gone
};

Jobs &jobs()
{
    static Jobs all;
    return all;
}

void stopWorkers()
{
    Jobs &all = jobs();
    std::vector<QThreadPool *> pools;
    {
        std::lock_guard lock(all.mutex); // not held while waiting: a job may take another
        pools.swap(all.retired);
        for (QThreadPool **p : {&all.ahead, &all.needed})
            if (*p)
                pools.push_back(std::exchange(*p, nullptr));
        all.ended = true;
    }
    for (QThreadPool *p : pools) {
        p->clear();
        p->waitForDone();
        delete p;
    }
    std::lock_guard lock(all.mutex);
    all.byKey.clear();
}

// The workers leave one core to the event loop. Those that make images ahead run only when a
// core has nothing else to do: what is made ahead never slows the program's answer to the
// pupil, nor the display's. All are stopped with the application, before what their jobs
// paint with (fonts, resources) goes. Called with the jobs' mutex held.
QThreadPool *pool(ImageUse use)
{
    Jobs &all = jobs();
    if (all.ended)
        return nullptr;
    if (!all.stopping) {
        all.stopping = true;
        qAddPostRoutine(stopWorkers);
    }
    QThreadPool *&workers = use == ImageUse::Ahead ? all.ahead : all.needed;
    if (!workers) {
        workers = new QThreadPool;
        workers->setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
        if (use == ImageUse::Ahead)
            workers->setThreadPriority(QThread::IdlePriority);
    }
    return workers;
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
    return t_unshown != nullptr;
}

UnshownPaint::UnshownPaint()
    : m_outer(t_unshown ? t_unshown : this)
{
    t_unshown = m_outer;
}

UnshownPaint::~UnshownPaint()
{
    if (m_outer == this)
        t_unshown = nullptr;
}

void startImage(const QString &key, std::function<QImage()> make, ImageUse use)
{
    if (!QCoreApplication::instance())
        return;
    Jobs &all = jobs();
    std::lock_guard lock(all.mutex);
    if (all.byKey.contains(key))
        return;
    QThreadPool *workers = pool(use);
    if (!workers) // the application is ending
        return;
    auto job = std::make_shared<Job>();
    job->make = std::move(make);
    job->waitedFor = use == ImageUse::Soon;
    all.byKey.insert(key, job);
    workers->start([job] { job->run(); });
}

void renewImageWorkers()
{
    Jobs &all = jobs();
    std::lock_guard lock(all.mutex);
    for (QThreadPool **p : {&all.ahead, &all.needed})
        if (*p)
            all.retired.push_back(std::exchange(*p, nullptr));
}

bool imageUnderWay(const QString &key)
{
    std::shared_ptr<Job> job;
    {
        Jobs &all = jobs();
        std::lock_guard lock(all.mutex);
        job = all.byKey.value(key);
    }
    if (!job)
        return false;
    std::lock_guard lock(job->mutex);
    return job->state != Job::State::Made;
}

QImage madeImage(const QString &key, const std::function<QImage()> &make)
{
    if (UnshownPaint *unshown = t_unshown) {
        unshown->m_asked.append(key);
        startImage(key, make);
        return {};
    }
    if (const std::shared_ptr<Job> job = takeJob(key))
        return job->take();
    return make();
}
