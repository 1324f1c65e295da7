// Printing a window as one page: the widgets it shows, drawn as text and lines (never as
// one bitmap), at their size on screen or shrunk to fit the printable area; and the print on
// the default printer, which never holds the window on the printing system.
#pragma once

#include "shell/printscheduler.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QTimer>

#include <functional>
#include <future>

class QPagedPaintDevice;
class QWidget;

// Draws the window's client area, as shown (hidden widgets left out), on one page of the
// device, from the top-left corner of its printable area: at its size on screen, or shrunk
// with its proportions kept when that does not fit. False when the device cannot be painted on.
bool printWindow(QWidget &window, QPagedPaintDevice &device);

// The window drawn so as a PDF document of one page on the given paper, made in memory;
// empty when it could not be drawn.
QByteArray pdfPageOf(QWidget &window, const QPageLayout &page);

// Whether the bytes are a whole PDF document: its header, its end, and the table of its
// objects where its end says it lies. A page cut short fails.
bool isWholePdf(const QByteArray &pdf);

// One page printed on the system's default printer, without a dialog. The printer is found
// and the page sent on a thread of its own, each step given a few seconds: the thread that
// starts the print only draws the page, once the printer's paper is known, and checks it whole
// before it goes. Its end is told once, by finished(); deleting the job gives it up.
class DefaultPrinterJob : public QObject
{
    Q_OBJECT
public:
    // Called on the starting thread with the printer's paper; returns the page as a PDF.
    using PageDrawer = std::function<QByteArray(const QPageLayout &)>;

    DefaultPrinterJob(const QString &title, PageDrawer drawPage, QObject *parent = nullptr);
    ~DefaultPrinterJob() override;

    void start();

signals:
    void finished(PrintOutcome outcome);

private:
    // What the sending thread tells, with why it failed (for the log, written here).
    struct Found
    {
        std::optional<QPageLayout> paper; // of the default printer, once found
        QString failure;
    };
    struct Sent
    {
        PrintOutcome outcome = PrintOutcome::Failed;
        QString failure;
    };

    void onPrinterFound();
    void onSent();
    void handPage(const QByteArray &pdf);
    void fail(const QString &why);
    void end(PrintOutcome outcome);

    QString m_title;
    PageDrawer m_drawPage;
    std::shared_ptr<std::atomic_bool> m_abandoned;
    std::promise<QByteArray> m_page; // handed to the sending thread once, empty for none
    bool m_pageHanded = false;
    QFutureWatcher<Found> m_found;
    QFutureWatcher<Sent> m_sent;
    QTimer m_watchdog; // for waits libcups makes outside the session's own connection
    bool m_ended = false;
};
