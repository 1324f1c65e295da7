#include "shell/reportprint.h"

#include "controls/designwindow.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace {

Q_LOGGING_CATEGORY(lcPrint, "helixor.print")

using namespace std::chrono_literals;
// For each step, finding the printer then sending the page: a scheduler that says nothing for
// this long is taken for one that does not answer.
constexpr auto schedulerPatience = 5s;
// The job's own bound, once the session's has passed: for what libcups waits on elsewhere
// (a name to look up, a connection of its own).
constexpr auto watchdogGrace = 2s;
constexpr int pdfResolution = 1200; // dots per inch, as Qt's printers at high resolution

// The design's pixels to device pixels at true size, then shrunk to the printable area if need
// be: the window drawn as designed, whatever the zoom it shows at.
bool paintWindow(QWidget &window, QPaintDevice &target)
{
    QPainter painter;
    if (!painter.begin(&target))
        return false;
    auto *designed = qobject_cast<DesignWindow *>(&window);
    const std::optional<DesignWindow::AtDesignSize> asDesigned =
            designed ? std::make_optional<DesignWindow::AtDesignSize>(designed) : std::nullopt;
    const qreal toDeviceX = qreal(target.logicalDpiX()) / window.logicalDpiX();
    const qreal toDeviceY = qreal(target.logicalDpiY()) / window.logicalDpiY();
    const QSize shown = designed ? designed->designSize() : window.size();
    const qreal fit = std::min(
            {1.0, target.width() / (shown.width() * toDeviceX), target.height() / (shown.height() * toDeviceY)});
    painter.scale(toDeviceX * fit, toDeviceY * fit);
    window.render(&painter, QPoint(), QRegion(QRect(QPoint(), shown)),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return painter.end();
}

} // namespace

bool printWindow(QWidget &window, QPagedPaintDevice &device)
{
    return paintWindow(window, device);
}

QByteArray pdfPageOf(QWidget &window, const QPageLayout &page)
{
    QBuffer buffer; // never a file: a full or missing temporary folder cannot cut the page
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(pdfResolution);
        writer.setTitle(window.windowTitle());
        if (!writer.setPageLayout(page) || !printWindow(window, writer))
            return {};
    }
    return buffer.data();
}

bool isWholePdf(const QByteArray &pdf)
{
    // It ends "startxref", the offset of its table of objects, "%%EOF".
    const QByteArray whole = pdf.trimmed();
    if (!pdf.startsWith("%PDF-") || !whole.endsWith("%%EOF"))
        return false;
    const qsizetype startxref = whole.lastIndexOf("startxref");
    if (startxref < 0)
        return false;
    const qsizetype digits = startxref + qsizetype(qstrlen("startxref"));
    bool isNumber = false;
    const qint64 table =
            whole.mid(digits, whole.size() - qsizetype(qstrlen("%%EOF")) - digits).trimmed().toLongLong(&isNumber);
    return isNumber && table > 0 && table < startxref && pdf.mid(table, 4) == "xref";
}

DefaultPrinterJob::DefaultPrinterJob(const QString &title, PageDrawer drawPage, QObject *parent)
    : QObject(parent),
      m_title(title),
      m_drawPage(std::move(drawPage)),
      m_abandoned(std::make_shared<std::atomic_bool>(false))
{
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("no answer from the printing system in time")); });
    connect(&m_found, &QFutureWatcherBase::finished, this, &DefaultPrinterJob::onPrinterFound);
    connect(&m_sent, &QFutureWatcherBase::finished, this, &DefaultPrinterJob::onSent);
}

// The sending thread sees it at its next look, and a page not yet handed is never sent.
DefaultPrinterJob::~DefaultPrinterJob()
{
    m_abandoned->store(true);
    handPage({});
}

void DefaultPrinterJob::start()
{
    QPromise<Found> found;
    QPromise<Sent> sent;
    m_found.setFuture(found.future());
    m_sent.setFuture(sent.future());
    // Its own thread, left to end alone: the program may end while the scheduler keeps it
    // waiting. It touches only what it owns and libcups, never Qt's globals (the log, the
    // thread pool), which the program's end destroys.
    std::thread([abandoned = m_abandoned, page = m_page.get_future(), title = m_title, found = std::move(found),
                 sent = std::move(sent)]() mutable {
        found.start();
        sent.start();
        SchedulerSession scheduler(abandoned);
        Found printer {scheduler.findDefaultPrinter(QDeadlineTimer(schedulerPatience)), scheduler.failure()};
        const bool toSend = printer.paper.has_value();
        found.addResult(std::move(printer));
        found.finish();
        Sent outcome {PrintOutcome::Failed, {}};
        if (toSend) {
            const QByteArray pdf = page.get(); // empty when the print was given up
            if (!pdf.isEmpty() && !abandoned->load())
                outcome = {scheduler.send(pdf, title, QDeadlineTimer(schedulerPatience)), scheduler.failure()};
        }
        sent.addResult(std::move(outcome));
        sent.finish();
    }).detach();
    m_watchdog.start(schedulerPatience + watchdogGrace);
}

void DefaultPrinterJob::onPrinterFound()
{
    if (m_ended)
        return;
    const Found found = m_found.future().resultCount() > 0 ? m_found.result() : Found();
    if (!found.paper) {
        fail(found.failure);
        return;
    }
    m_watchdog.stop();
    const QByteArray pdf = m_drawPage(*found.paper);
    if (!isWholePdf(pdf)) {
        fail(QStringLiteral("the page could not be made whole (%1 bytes)").arg(pdf.size()));
        return;
    }
    handPage(pdf);
    m_watchdog.start(schedulerPatience + watchdogGrace);
}

void DefaultPrinterJob::onSent()
{
    if (m_ended)
        return;
    const Sent sent = m_sent.future().resultCount() > 0 ? m_sent.result() : Sent();
    if (sent.outcome == PrintOutcome::Failed)
        fail(sent.failure);
    else
        end(sent.outcome);
}

void DefaultPrinterJob::handPage(const QByteArray &pdf)
{
    if (m_pageHanded)
        return;
    m_pageHanded = true;
    m_page.set_value(pdf);
}

void DefaultPrinterJob::fail(const QString &why)
{
    qCWarning(lcPrint) << "nothing printed:" << why;
    m_abandoned->store(true);
    end(PrintOutcome::Failed);
}

void DefaultPrinterJob::end(PrintOutcome outcome)
{
    m_ended = true;
    m_watchdog.stop();
    handPage({}); // none: the sending thread stops waiting for one
    emit finished(outcome);
}
