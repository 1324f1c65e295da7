#include "controls/designwindow.h"

#include "controls/designed.h"
#include "controls/secondpress.h"
#include "controls/touch.h"
#include "controls/twips.h"
#include "controls/zoom.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

namespace {

// The screen of the window that last had the keyboard, kept when that window is gone.
QPointer<QScreen> &lastActiveScreen()
{
    static QPointer<QScreen> screen;
    return screen;
}

void watchActiveScreen()
{
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow *focused) {
        if (focused && focused->screen())
            lastActiveScreen() = focused->screen();
    });
}

// The frame a window manager puts around an ordinary window, as last seen: a window is placed
// frame and all before its own frame is known.
QMargins &lastFrameMargins()
{
    static QMargins margins;
    return margins;
}

QMargins frameMarginsOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry(), client = window->geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

} // namespace

QScreen *screenForNewWindow()
{
    if (const QWidget *active = QApplication::activeWindow())
        if (QScreen *screen = active->screen())
            return screen;
    if (lastActiveScreen())
        return lastActiveScreen();
    return QGuiApplication::primaryScreen();
}

void keepScreenPixels()
{
    for (const char *given : {"QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"})
        if (qEnvironmentVariableIsSet(given))
            return;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platform.isEmpty()
            ? !(qgetenv("XDG_SESSION_TYPE") == "wayland" && qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
            : platform.startsWith("xcb");
    if (x11)
        qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

DesignWindow::DesignWindow(Fit fit, Qt::WindowFlags flags)
    : QWidget(nullptr, flags),
      m_fit(fit)
{
    watchActiveScreen();
    // Every window, the first one included: a key held as one window opens the next must not
    // act in that next one.
    SecondPress::watch();
    Touch::watch();
    if (QScreen *screen = screenForNewWindow())
        setScreen(screen);
    if (fit == Fit::FullScreen) {
        m_designSize = designScreen;
        fitToScreen();
    }
}

void DesignWindow::setClientArea(int widthTwips, int heightTwips, bool fixedSize)
{
    m_designSize = QSize(px(widthTwips), px(heightTwips));
    m_fixedSize = fixedSize;
    fitToScreen();
}

namespace {

// Under X11 a window in the full-screen state lies, while it has the focus, above every other
// window, an on-screen keyboard kept above the others too; so does a frameless window of the
// screen's size (window managers take it for a full-screen one) unless it is maximised. A
// pupil at a touch screen could then neither type into the exercises nor reach the taskbar to
// start the keyboard. There a window over its screen is a maximised frameless window over the
// screen's work area, in the ordinary layer, beneath the taskbar and the keyboard.
bool overWorkArea()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// What a window over its screen covers.
QRect coveredArea(const QScreen *screen)
{
    return overWorkArea() ? screen->availableGeometry() : screen->geometry();
}

} // namespace

void DesignWindow::showOverScreen()
{
    m_overScreen = true;
    fitToScreen();
    if (overWorkArea())
        showMaximized();
    else
        showFullScreen();
}

QScreen *DesignWindow::targetScreen() const
{
    if (const QWindow *handle = windowHandle(); handle && handle->screen())
        return handle->screen();
    if (QScreen *own = screen())
        return own;
    return QGuiApplication::primaryScreen();
}

void DesignWindow::fitToScreen()
{
    fit(true);
}

void DesignWindow::fitToNewScreen()
{
    fit(false);
}

void DesignWindow::fit(bool centre)
{
    QScreen *screen = targetScreen();
    if (!screen || m_designSize.isEmpty())
        return;
    const QRect wasAt = geometry();
    const qreal wasZoom = m_zoom;
    fitTo(screen, centre);
    // A drop-down or a menu open over the window would stay where it opened, over what the
    // window no longer shows there: it is closed.
    if (isVisible() && (geometry() != wasAt || m_zoom != wasZoom))
        if (QWidget *popup = QApplication::activePopupWidget())
            for (const QWidget *w = popup->parentWidget(); w; w = w->parentWidget())
                if (w == this) {
                    popup->close();
                    break;
                }
}

void DesignWindow::fitTo(QScreen *screen, bool centre)
{
    followScreen(screen);
    if (m_fit == Fit::FullScreen) {
        const QRect area = coveredArea(screen);
        const qreal ratio = screen->devicePixelRatio();
        const qreal zoom = designZoom(QSizeF(area.size()) * ratio) / ratio;
        // Without a window manager nobody would grow the window to the screen: done here. A new
        // geometry takes a widget out of full screen: a window shown over its screen is put
        // over the whole of the new one again, as a window manager does.
        if (geometry() != area) {
            setGeometry(area);
            if (m_overScreen && isVisible())
                setWindowState(windowState() | (overWorkArea() ? Qt::WindowMaximized : Qt::WindowFullScreen));
        }
        setZoom(zoom, centredOrigin(zoom));
        return;
    }
    // Centred on the work area frame and all, never past it: zoomed less if it would be.
    const QRect area = screen->availableGeometry();
    const QMargins frame = windowHandle() && isVisible() ? frameMarginsOf(this) : lastFrameMargins();
    const qreal windowZoom = clientAreaZoom(screen, m_designSize, frame);
    const QSize client = zoomed(QRect(QPoint(), m_designSize), windowZoom).size();
    const QSize outer = client.grownBy(frame);
    QPoint corner = centre || !isVisible() ? area.center() - QPoint(client.width() / 2, client.height() / 2)
                    - QPoint((frame.left() + frame.right()) / 2, (frame.top() + frame.bottom()) / 2)
                                           : frameGeometry().topLeft();
    corner.setX(std::clamp(corner.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
    corner.setY(std::clamp(corner.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (m_fixedSize)
        setFixedSize(client);
    else
        resize(client);
    move(corner); // a window's place is its frame's
    setZoom(windowZoom, QPoint());
}

// The design centred in the window; in a window smaller than the design (for a moment, before
// it covers its screen), from its top left corner.
QPoint DesignWindow::centredOrigin(qreal zoom) const
{
    const QSize design = zoomed(QRect(QPoint(), m_designSize), zoom).size();
    return QPoint(std::max(0, (width() - design.width()) / 2), std::max(0, (height() - design.height()) / 2));
}

qreal DesignWindow::clientAreaZoom(const QScreen *screen, const QSize &designSize, const QMargins &frame)
{
    if (!screen || designSize.isEmpty())
        return 1.0;
    const QRect area = screen->availableGeometry();
    const qreal fits = std::min(qreal(area.width() - frame.left() - frame.right()) / designSize.width(),
                                qreal(area.height() - frame.top() - frame.bottom()) / designSize.height());
    return std::min(designZoom(screen), fits);
}

void DesignWindow::setZoom(qreal zoom, QPoint origin)
{
    if (zoom == m_zoom && origin == m_origin)
        return;
    m_zoom = zoom;
    m_origin = origin;
    const auto controls = findChildren<QWidget *>();
    for (QWidget *control : controls)
        if (auto *designed = dynamic_cast<Designed *>(control))
            designed->place();
    emit zoomChanged();
}

void DesignWindow::followScreen(QScreen *screen)
{
    if (m_followed == screen)
        return;
    if (m_followed)
        disconnect(m_followed, nullptr, this, nullptr);
    m_followed = screen;
    connect(screen, &QScreen::geometryChanged, this, &DesignWindow::fitToScreen);
    connect(screen, &QScreen::availableGeometryChanged, this, &DesignWindow::fitToScreen);
}

void DesignWindow::showEvent(QShowEvent *event)
{
    if (QWindow *handle = windowHandle()) {
        // Gone to another screen: fitted to it.
        connect(handle, &QWindow::screenChanged, this, &DesignWindow::fitToNewScreen, Qt::UniqueConnection);
    }
    QWidget::showEvent(event);
}

void DesignWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A window over its screen keeps its design centred in whatever size it is given.
    if (m_fit == Fit::FullScreen && !m_designSize.isEmpty()) {
        setZoom(m_zoom, centredOrigin(m_zoom));
    }
}

bool DesignWindow::event(QEvent *event)
{
    // The window manager's frame is known once the window is up: an ordinary window that the
    // frame takes past the work area is placed again, and the next ones are placed with it.
    if (event->type() == QEvent::WindowActivate && m_fit == Fit::ClientArea) {
        const QMargins frame = frameMarginsOf(this);
        if (!frame.isNull() && frame != lastFrameMargins()) {
            lastFrameMargins() = frame;
            const QScreen *screen = targetScreen();
            if (screen && !screen->availableGeometry().contains(frameGeometry()))
                fitToScreen();
        }
    }
    return QWidget::event(event);
}

DesignWindow::AtDesignSize::AtDesignSize(DesignWindow *window)
    : m_window(window),
      m_zoom(window->m_zoom),
      m_origin(window->m_origin)
{
    window->setZoom(1.0, QPoint());
}

DesignWindow::AtDesignSize::~AtDesignSize()
{
    if (m_window)
        m_window->setZoom(m_zoom, m_origin);
}
