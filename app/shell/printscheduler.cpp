#include "shell/printscheduler.h"

#include <QPageSize>
#include <QSizeF>

#include <algorithm>
#include <climits>
#include <ctime>
#include <type_traits>

#if defined(Q_OS_LINUX)
#    include <dlfcn.h>
#endif

namespace {

// The public structures of libcups 2 (cups/cups.h), whose layout its ABI keeps. Its headers are
// not needed to build: the library is loaded at run time, where Qt's print support has it.
struct CupsOption
{
    const char *name;
    const char *value;
};

struct CupsDest
{
    char *name;
    char *instance;
    int isDefault;
    int optionCount;
    CupsOption *options;
};

struct CupsSize // in hundredths of a millimetre
{
    char media[128];
    int width, length, bottom, left, right, top;
};

struct CupsJob
{
    int id;
    char *dest, *title, *user, *format;
    int state;
    int size, priority;
    time_t completedTime, creationTime, processingTime;
};

using Http = void;
using DestInfo = void;
using Attribute = void;
using TimeoutCallback = int (*)(Http *, void *);
using PasswordCallback = const char *(*)(const char *, Http *, const char *, const char *, void *);

constexpr int firstIppError = 0x0100; // IPP statuses below are successes
constexpr int httpContinue = 100;     // a document's data may follow
constexpr int jobHeld = 4;
constexpr int printerStopped = 5;
constexpr int activeJobs = 0;
constexpr int anyAddressFamily = 0;
constexpr double secondsBetweenLooks = 0.1; // at the deadline, while the scheduler is silent
constexpr int cancellingTime = 1000;        // ms to ask a job's cancellation, on a fresh connection

// With no password, libcups would ask one on the terminal; the program has nobody to ask.
const char *noPassword(const char *, Http *, const char *, const char *, void *)
{
    return nullptr;
}

// The paper as the printer describes it, portrait, with the margins it cannot print in.
QPageLayout layoutOf(const CupsSize &size)
{
    const QPageSize paper(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter, QString(),
                          QPageSize::FuzzyMatch);
    const QMarginsF margins(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
    return QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

// A printer that names no paper (a raw queue): A4, with the margins CUPS gives a size it knows
// nothing of (a quarter of an inch on the sides, half an inch above and below).
QPageLayout unknownPaper()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(6.35, 12.7, 6.35, 12.7),
                       QPageLayout::Millimeter);
}

} // namespace

struct SchedulerSession::Cups
{
    Http *(*httpConnect2)(const char *host, int port, void *addresses, int family, int encryption, int blocking,
                          int msec, int *cancel);
    void (*httpSetTimeout)(Http *, double seconds, TimeoutCallback, void *data);
    void (*httpClose)(Http *);
    const char *(*cupsServer)();
    int (*ippPort)();
    int (*cupsEncryption)();
    void (*cupsSetPasswordCB2)(PasswordCallback, void *data);
    CupsDest *(*cupsGetNamedDest)(Http *, const char *name, const char *instance);
    void (*cupsFreeDests)(int count, CupsDest *);
    const char *(*cupsGetOption)(const char *name, int count, CupsOption *);
    DestInfo *(*cupsCopyDestInfo)(Http *, CupsDest *);
    void (*cupsFreeDestInfo)(DestInfo *);
    Attribute *(*cupsFindDestDefault)(Http *, CupsDest *, DestInfo *, const char *option);
    const char *(*ippGetString)(Attribute *, int element, const char **language);
    int (*cupsGetDestMediaByName)(Http *, CupsDest *, DestInfo *, const char *media, unsigned flags, CupsSize *);
    int (*cupsCreateDestJob)(Http *, CupsDest *, DestInfo *, int *job, const char *title, int count, CupsOption *);
    int (*cupsStartDestDocument)(Http *, CupsDest *, DestInfo *, int job, const char *name, const char *format,
                                 int count, CupsOption *, int last);
    int (*cupsWriteRequestData)(Http *, const char *data, size_t length);
    int (*cupsFinishDestDocument)(Http *, CupsDest *, DestInfo *);
    int (*cupsCancelDestJob)(Http *, CupsDest *, int job);
    int (*cupsGetJobs2)(Http *, CupsJob **jobs, const char *dest, int mine, int which);
    void (*cupsFreeJobs)(int count, CupsJob *);
    const char *(*cupsLastErrorString)();

    // The library, once, or none when it or one of these functions is missing.
    static const Cups *load()
    {
        static const std::optional<Cups> loaded = []() -> std::optional<Cups> {
#if defined(Q_OS_LINUX)
            void *library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
            if (!library)
                return std::nullopt;
            Cups c {};
            bool all = true;
            const auto find = [&](auto &function, const char *name) {
                function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
                all = all && function;
            };
            find(c.httpConnect2, "httpConnect2");
            find(c.httpSetTimeout, "httpSetTimeout");
            find(c.httpClose, "httpClose");
            find(c.cupsServer, "cupsServer");
            find(c.ippPort, "ippPort");
            find(c.cupsEncryption, "cupsEncryption");
            find(c.cupsSetPasswordCB2, "cupsSetPasswordCB2");
            find(c.cupsGetNamedDest, "cupsGetNamedDest");
            find(c.cupsFreeDests, "cupsFreeDests");
            find(c.cupsGetOption, "cupsGetOption");
            find(c.cupsCopyDestInfo, "cupsCopyDestInfo");
            find(c.cupsFreeDestInfo, "cupsFreeDestInfo");
            find(c.cupsFindDestDefault, "cupsFindDestDefault");
            find(c.ippGetString, "ippGetString");
            find(c.cupsGetDestMediaByName, "cupsGetDestMediaByName");
            find(c.cupsCreateDestJob, "cupsCreateDestJob");
            find(c.cupsStartDestDocument, "cupsStartDestDocument");
            find(c.cupsWriteRequestData, "cupsWriteRequestData");
            find(c.cupsFinishDestDocument, "cupsFinishDestDocument");
            find(c.cupsCancelDestJob, "cupsCancelDestJob");
            find(c.cupsGetJobs2, "cupsGetJobs2");
            find(c.cupsFreeJobs, "cupsFreeJobs");
            find(c.cupsLastErrorString, "cupsLastErrorString");
            if (all)
                return c;
#endif
            return std::nullopt;
        }();
        return loaded ? &*loaded : nullptr;
    }
};

SchedulerSession::SchedulerSession(std::shared_ptr<const std::atomic_bool> abandoned)
    : m_abandoned(std::move(abandoned))
{ }

SchedulerSession::~SchedulerSession()
{
    disconnect();
    if (m_info)
        m_cups->cupsFreeDestInfo(m_info);
    if (m_dest)
        m_cups->cupsFreeDests(1, static_cast<CupsDest *>(m_dest));
}

// libcups asks this each time the scheduler has been silent for a while; 0 ends the wait.
int SchedulerSession::keepWaiting(void *, void *session)
{
    auto *s = static_cast<SchedulerSession *>(session);
    if (!s->m_deadline.hasExpired() && (s->m_cancelling || !s->m_abandoned->load()))
        return 1;
    s->m_timedOut = true;
    return 0;
}

bool SchedulerSession::connect(QDeadlineTimer deadline)
{
    m_deadline = deadline;
    m_timedOut = false;
    if (m_http)
        return true;
    m_cups->cupsSetPasswordCB2(noPassword, nullptr); // for this thread
    const int msec = int(std::clamp<qint64>(deadline.remainingTime(), 1, INT_MAX));
    m_http = m_cups->httpConnect2(m_cups->cupsServer(), m_cups->ippPort(), nullptr, anyAddressFamily,
                                  m_cups->cupsEncryption(), 1, msec, nullptr);
    if (!m_http) {
        m_failure = QStringLiteral("the scheduler cannot be reached (%1)").arg(QString::fromUtf8(m_cups->cupsServer()));
        return false;
    }
    m_cups->httpSetTimeout(m_http, secondsBetweenLooks, keepWaiting, this);
    return true;
}

void SchedulerSession::disconnect()
{
    if (m_http)
        m_cups->httpClose(m_http);
    m_http = nullptr;
}

// After a wait cut short, libcups still returns the status of the request before, and its
// connection waits without asking again: neither is trusted, the connection is dropped.
bool SchedulerSession::answered(const char *step)
{
    if (!m_timedOut && !m_abandoned->load())
        return true;
    if (m_failure.isEmpty())
        m_failure = m_abandoned->load()
                ? QStringLiteral("given up (%1)").arg(QLatin1String(step))
                : QStringLiteral("no answer from the scheduler in time (%1)").arg(QLatin1String(step));
    disconnect();
    return false;
}

std::optional<QPageLayout> SchedulerSession::findDefaultPrinter(QDeadlineTimer deadline)
{
    m_failure.clear();
    m_cups = Cups::load();
    if (!m_cups) {
        m_failure = QStringLiteral("no CUPS: libcups.so.2 cannot be loaded");
        return std::nullopt;
    }
    if (!connect(deadline))
        return std::nullopt;
    CupsDest *dest = m_cups->cupsGetNamedDest(m_http, nullptr, nullptr);
    m_dest = dest;
    if (!answered("the default printer"))
        return std::nullopt;
    if (!dest) {
        m_failure = QStringLiteral("no default printer: %1").arg(QString::fromUtf8(m_cups->cupsLastErrorString()));
        return std::nullopt;
    }
    m_info = m_cups->cupsCopyDestInfo(m_http, dest);
    if (!answered("the printer's description"))
        return std::nullopt;
    if (!m_info) {
        m_failure = QStringLiteral("the printer cannot be described: %1")
                            .arg(QString::fromUtf8(m_cups->cupsLastErrorString()));
        return std::nullopt;
    }

    // The paper chosen for this printer in lpoptions, or else the printer's own default.
    QByteArray media = m_cups->cupsGetOption("media", dest->optionCount, dest->options);
    if (media.isEmpty()) {
        if (Attribute *byDefault = m_cups->cupsFindDestDefault(m_http, dest, m_info, "media"))
            media = m_cups->ippGetString(byDefault, 0, nullptr);
    }
    CupsSize size {};
    const bool known = !media.isEmpty() && m_cups->cupsGetDestMediaByName(m_http, dest, m_info, media, 0, &size);
    if (!answered("the paper"))
        return std::nullopt;
    m_media = known ? QByteArray(size.media) : QByteArray();
    m_paused = QByteArray(m_cups->cupsGetOption("printer-state", dest->optionCount, dest->options)).toInt()
            == printerStopped;
    return known ? layoutOf(size) : unknownPaper();
}

PrintOutcome SchedulerSession::send(const QByteArray &pdf, const QString &title, QDeadlineTimer deadline)
{
    m_failure.clear();
    if (!m_dest || !connect(deadline))
        return PrintOutcome::Failed;
    auto *dest = static_cast<CupsDest *>(m_dest);
    const QByteArray name = title.toUtf8();
    CupsOption paper {"media", m_media.constData()}; // the paper the page was laid out on
    const int optionCount = m_media.isEmpty() ? 0 : 1;

    int job = 0;
    const int created = m_cups->cupsCreateDestJob(m_http, dest, m_info, &job, name.constData(), optionCount, &paper);
    // Created, but the print was given up meanwhile: a job without its document never prints,
    // yet it would stay in the queue until the scheduler gives up on it.
    if (!answered("the job")) {
        if (job > 0)
            cancelJob(job);
        return PrintOutcome::Failed;
    }
    if (created >= firstIppError || job <= 0) {
        m_failure = QStringLiteral("the job is refused: %1").arg(QString::fromUtf8(m_cups->cupsLastErrorString()));
        return PrintOutcome::Failed;
    }
    const bool started =
            m_cups->cupsStartDestDocument(m_http, dest, m_info, job, name.constData(), "application/pdf", 0, nullptr, 1)
            == httpContinue;
    const bool written = started && !m_timedOut
            && m_cups->cupsWriteRequestData(m_http, pdf.constData(), size_t(pdf.size())) == httpContinue;
    const int finished = written && !m_timedOut ? m_cups->cupsFinishDestDocument(m_http, dest, m_info) : -1;
    if (!answered("the page") || finished < 0 || finished >= firstIppError) {
        if (m_failure.isEmpty())
            m_failure = QStringLiteral("the page is refused: %1").arg(QString::fromUtf8(m_cups->cupsLastErrorString()));
        disconnect();
        cancelJob(job);
        return PrintOutcome::Failed;
    }

    // Taken. Whether it waits: held in the queue, or for a printer that is stopped.
    int state = 0;
    CupsJob *jobs = nullptr;
    const int count = m_cups->cupsGetJobs2(m_http, &jobs, dest->name, 1, activeJobs);
    for (int i = 0; i < count && !m_timedOut; ++i) {
        if (jobs[i].id == job)
            state = jobs[i].state;
    }
    m_cups->cupsFreeJobs(count, jobs);
    answered("the job's state"); // the page is taken whatever this says
    if (state == jobHeld)
        return PrintOutcome::Held;
    return m_paused ? PrintOutcome::Paused : PrintOutcome::Sent;
}

// On a connection of its own: the one the page went on may be waiting still. The request
// reaches the scheduler even if it is stopped now, and is carried out when it goes on.
void SchedulerSession::cancelJob(int job)
{
    const QString why = m_failure;
    m_cancelling = true;
    if (connect(QDeadlineTimer(cancellingTime))) {
        m_cups->cupsCancelDestJob(m_http, static_cast<CupsDest *>(m_dest), job);
        disconnect();
    }
    m_cancelling = false;
    m_failure = why;
}
