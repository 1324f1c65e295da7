#include "shell/reportprint.h"

#include "controls/designwindow.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <algorithm>
#include <optional>

#if defined(Q_OS_LINUX)
#    include <dlfcn.h>
#endif

namespace {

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

// Qt's CUPS engine hands the page to the scheduler when painting ends but drops its answer.
// libcups keeps the status of the thread's last request, which is then that submission:
// IPP statuses below 0x0100 are successes.
bool schedulerRefusedLastJob()
{
#if defined(Q_OS_LINUX)
    void *cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!cups)
        return false; // Qt printed through something else, whose word stands
    const auto lastError = reinterpret_cast<int (*)()>(dlsym(cups, "cupsLastError"));
    const int status = lastError ? lastError() : 0;
    dlclose(cups);
    return status < 0 || status >= 0x0100;
#else
    return false;
#endif
}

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

bool printWindowOnDefaultPrinter(QWidget &window)
{
    // Only the default printer: Qt would otherwise fall back on the first printer it finds.
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        return false;
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    if (!printer.isValid() || printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty())
        return false;
    printer.setDocName(window.windowTitle());
    if (!printWindow(window, printer))
        return false;
    // A native printer with a name always submits its page once painting has ended, so the
    // status read now is this job's.
    return !schedulerRefusedLastJob();
}
