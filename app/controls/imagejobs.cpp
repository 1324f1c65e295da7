#include "controls/imagejobs.h"

#include <QCoreApplication>
#include <QHash>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>
#ifdef __GLIBC__
#    include <malloc.h>
#endif

namespace {

// At most that many workers make images of one kind at a time, whatever the cores: the images
// of a window are a few dozen, made in well under a second on two cores.
constexpr int maxWorkers = 3;
// A worker's stack: what drawing an SVG, a karyotype or a text takes, many times over (a
// thread's stack is otherwise 8 MiB of address space).
constexpr uint workerStackBytes = 1024 * 1024;

// The image, or none when memory ran short while it was made: that image is not drawn, and
// made again the next time it is asked for; the program goes on.
QImage madeOrNone(const std::function<QImage()> &make)
{
    try {
        return make();
    } catch (const std::bad_alloc &) {
        return {};
    }
}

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
        QImage result = madeOrNone(make);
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
        return madeOrNone(make);
    }
};

struct Jobs
{
    std::mutex mutex;
    QHash<QString, std::shared_ptr<Job>> byKey;
    QThreadPool *ahead = nullptr;       // idle priority
    QThreadPool *needed = nullptr;      // ordinary priority
    std::vector<QThreadPool *> retired; // the workers of before renewImageWorkers(), ending the jobs begun
    bool stopping = false;              // stopped with the application
    bool ended = false;                 // the application has gone
};

Jobs &jobs()
{
    static Jobs all;
    return all;
}

struct CountedCache
{
    QString name;
    std::function<qint64()> bytes;
};

std::mutex countedMutex;
QList<CountedCache> &countedCaches()
{
    static QList<CountedCache> caches;
    return caches;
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
        workers->setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, maxWorkers));
        workers->setStackSize(workerStackBytes);
        if (use == ImageUse::Ahead)
            workers->setThreadPriority(QThread::IdlePriority);
    }
    return workers;
}

// The retired workers that have ended their jobs, taken from the list to be deleted: deleting
// one that is idle only ends its threads, which would otherwise wait half a minute. Called
// with the jobs' mutex held.
std::vector<QThreadPool *> idleRetired()
{
    std::vector<QThreadPool *> idle;
    auto &retired = jobs().retired;
    const auto done =
            std::partition(retired.begin(), retired.end(), [](QThreadPool *p) { return p->activeThreadCount() > 0; });
    idle.assign(done, retired.end());
    retired.erase(done, retired.end());
    return idle;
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
    std::vector<QThreadPool *> idle;
    {
        std::lock_guard lock(all.mutex);
        idle = idleRetired();
        if (!all.byKey.contains(key)) {
            if (QThreadPool *workers = pool(use)) { // else the application is ending
                auto job = std::make_shared<Job>();
                job->make = std::move(make);
                job->waitedFor = use == ImageUse::Soon;
                all.byKey.insert(key, job);
                workers->start([job] { job->run(); });
            }
        }
    }
    qDeleteAll(idle);
}

void renewImageWorkers()
{
    Jobs &all = jobs();
    std::vector<QThreadPool *> idle;
    QHash<QString, std::shared_ptr<Job>> dropped; // freed once the mutex is let go
    {
        std::lock_guard lock(all.mutex);
        for (QThreadPool **p : {&all.ahead, &all.needed}) {
            if (*p) {
                (*p)->clear(); // the jobs not begun yet are not begun
                all.retired.push_back(std::exchange(*p, nullptr));
            }
        }
        idle = idleRetired();
        // What was made, or is being made, for the size of before is not kept: were the window
        // to come back to that size, it would make the image itself.
        dropped.swap(all.byKey);
    }
    qDeleteAll(idle);
}

void countCache(const char *name, std::function<qint64()> bytes)
{
    std::lock_guard lock(countedMutex);
    countedCaches().append({QString::fromUtf8(name), std::move(bytes)});
}

QList<std::pair<QString, qint64>> cacheHoldings()
{
    QList<std::pair<QString, qint64>> holdings;
    {
        std::lock_guard lock(countedMutex);
        for (const CountedCache &cache : countedCaches())
            holdings.append({cache.name, cache.bytes()});
    }
    // The images made ahead and not taken yet.
    Jobs &all = jobs();
    std::vector<std::shared_ptr<Job>> held;
    {
        std::lock_guard lock(all.mutex);
        for (const auto &job : std::as_const(all.byKey))
            held.push_back(job);
    }
    qint64 made = 0;
    for (const auto &job : held) {
        std::lock_guard lock(job->mutex);
        made += job->image.sizeInBytes();
    }
    holdings.append({QStringLiteral("images made ahead"), made});
    return holdings;
}

void limitThreads()
{
#ifdef __GLIBC__
    // Each arena past the first reserves 64 MiB of address space, and glibc gives a thread an
    // arena of its own up to eight per core: 2.4 GB on 15 cores, for some 80 MiB in use.
    mallopt(M_ARENA_MAX, 2);
    // Blocks of 256 KiB and up (an image of 256 x 256 pixels) get pages of their own, handed
    // back when freed. Left to itself glibc raises that threshold to the largest block freed so far (32 MiB at most),
    // then serves pixel buffers from the heap and keeps them once freed: 100 to 200 MiB of
    // address space held for nothing after a few windows at a large zoom, where a limit of
    // address space (ulimit -v) would make an allocation fail.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Qt's raster engine splits a large fill, an image's scaling or conversion over Qt's pool,
    // which has a thread per core: a few are as quick, each of a small stack.
    QThreadPool *qtPool = QThreadPool::globalInstance();
    qtPool->setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
    qtPool->setStackSize(workerStackBytes);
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
    return madeOrNone(make);
}
