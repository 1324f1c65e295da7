// The printing system's scheduler (CUPS), asked through libcups, the library Qt's print support
// is built on, loaded when first needed. Every wait on the scheduler ends by a deadline: these
// calls block, and are made on a thread of their own, never on the one that paints the windows.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QPageLayout>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

// How a print ended, as the pupil is told it.
enum class PrintOutcome {
    Sent,   // the printer took the page and prints it, or is about to
    Paused, // taken, but the printer is paused or stopped: the page comes out once it is started again
    Held,   // taken, but the queue holds it until someone releases it
    Failed, // nothing will come out: no printer, refused, no answer in time, a page not whole
};

// One conversation with the scheduler, for one page: the default printer first, then the page.
// Used on one thread at a time; `abandoned` set by another thread ends every wait at once.
class SchedulerSession
{
public:
    explicit SchedulerSession(std::shared_ptr<const std::atomic_bool> abandoned);
    ~SchedulerSession();
    SchedulerSession(const SchedulerSession &) = delete;
    SchedulerSession &operator=(const SchedulerSession &) = delete;

    // Finds the system's default printer, as every program of the machine sees it (the
    // environment, lpoptions, then the scheduler's own default), and gives the paper it prints
    // on by default, with the margins it cannot print in; none when there is no default printer
    // or no answer in time.
    std::optional<QPageLayout> findDefaultPrinter(QDeadlineTimer deadline);

    // Sends a PDF document to the printer found, as one job. A job begun but not wholly sent
    // within the deadline is cancelled, so that a page told as failed never comes out later.
    PrintOutcome send(const QByteArray &pdf, const QString &title, QDeadlineTimer deadline);

    // Why the last step failed, in the scheduler's words or ours: for the log.
    QString failure() const { return m_failure; }

private:
    struct Cups;
    bool connect(QDeadlineTimer deadline);
    void disconnect();
    bool answered(const char *step);
    void cancelJob(int job);
    static int keepWaiting(void *http, void *session);

    std::shared_ptr<const std::atomic_bool> m_abandoned;
    const Cups *m_cups = nullptr;
    void *m_http = nullptr;
    void *m_dest = nullptr;
    void *m_info = nullptr;
    QByteArray m_media;
    bool m_paused = false;
    QDeadlineTimer m_deadline;
    bool m_timedOut = false;
    bool m_cancelling = false; // a cancellation is asked even when the print is abandoned
    QString m_failure;
};
