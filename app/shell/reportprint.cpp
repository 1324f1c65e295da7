#include "shell/reportprint.h"

#include "controls/designwindow.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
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

// The page of a printer, as a device that is not a printer. QWidget::render turns whatever
// it draws on a printer into one bitmap, blurring the text; drawn here, through the printer's
// own engine, the widgets reach the page as text and lines.
class PrinterPage : public QPaintDevice
{
public:
    explicit PrinterPage(QPrinter &printer)
        : m_printer(printer)
    { }
    QPaintEngine *paintEngine() const override { return m_printer.paintEngine(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_printer.width();
        case PdmHeight:
            return m_printer.height();
        case PdmWidthMM:
            return m_printer.widthMM();
        case PdmHeightMM:
            return m_printer.heightMM();
        case PdmNumColors:
            return m_printer.colorCount();
        case PdmDepth:
            return m_printer.depth();
        case PdmDpiX:
            return m_printer.logicalDpiX();
        case PdmDpiY:
            return m_printer.logicalDpiY();
        case PdmPhysicalDpiX:
            return m_printer.physicalDpiX();
        case PdmPhysicalDpiY:
            return m_printer.physicalDpiY();
        case PdmDevicePixelRatio:
            return m_printer.devicePixelRatio();
        case PdmDevicePixelRatioScaled:
            return int(m_printer.devicePixelRatioF() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QPrinter &m_printer;
};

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
    if (auto *printer = dynamic_cast<QPrinter *>(&device)) {
        PrinterPage page(*printer);
        return paintWindow(window, page);
    }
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
    return isWholePdf(buffer.data()) ? buffer.data() : QByteArray();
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
}

void DefaultPrinterJob::start()
{
    QPromise<std::optional<DefaultPrinter>> found;
    QPromise<PrintOutcome> sent;
    m_found.setFuture(found.future());
    m_sent.setFuture(sent.future());
    m_page.start();
    // Its own thread, left to end alone: the program may end while the scheduler keeps it waiting.
    std::thread([abandoned = m_abandoned, page = m_page.future(), title = m_title, found = std::move(found),
                 sent = std::move(sent)]() mutable {
        found.start();
        sent.start();
        SchedulerSession scheduler(abandoned);
        const std::optional<DefaultPrinter> printer = scheduler.findDefaultPrinter(QDeadlineTimer(schedulerPatience));
        if (!printer)
            qCWarning(lcPrint) << "nothing printed:" << scheduler.failure();
        found.addResult(printer);
        found.finish();
        PrintOutcome outcome = PrintOutcome::Failed;
        if (printer) {
            page.waitForFinished();
            if (page.resultCount() > 0 && !abandoned->load()) {
                outcome = scheduler.send(page.result(), title, QDeadlineTimer(schedulerPatience));
                if (outcome == PrintOutcome::Failed)
                    qCWarning(lcPrint) << "nothing printed:" << scheduler.failure();
            }
        }
        sent.addResult(outcome);
        sent.finish();
    }).detach();
    m_watchdog.start(schedulerPatience + watchdogGrace);
}

void DefaultPrinterJob::onPrinterFound()
{
    if (m_ended)
        return;
    const std::optional<DefaultPrinter> printer =
            m_found.future().resultCount() > 0 ? m_found.result() : std::optional<DefaultPrinter>();
    if (!printer) {
        end(PrintOutcome::Failed);
        return;
    }
    m_watchdog.stop();
    const QByteArray pdf = m_drawPage(printer->page);
    if (!isWholePdf(pdf)) {
        fail(QStringLiteral("the page could not be made whole (%1 bytes)").arg(pdf.size()));
        return;
    }
    m_page.addResult(pdf);
    m_page.finish();
    m_watchdog.start(schedulerPatience + watchdogGrace);
}

void DefaultPrinterJob::onSent()
{
    if (!m_ended)
        end(m_sent.future().resultCount() > 0 ? m_sent.result() : PrintOutcome::Failed);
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
    if (!(m_page.future().isFinished()))
        m_page.finish(); // no page: the sending thread stops waiting for one
    emit finished(outcome);
}
