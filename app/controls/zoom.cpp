#include "controls/zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
// Qt sets its own scale factor from QT_SCALE_FACTOR only before the application exists, when
// the screen's size is not known yet; its high-DPI scaling offers no public call to set it once
// the screens are there, before the first window.
#include <QtGui/private/qhighdpiscaling_p.h>

namespace {

constexpr qreal designWidth = 1024;
constexpr qreal designHeight = 768;

// The scale factor the user gave Qt, read as Qt reads it.
qreal userScaleFactor()
{
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

} // namespace

qreal designZoom(const QSizeF &logicalScreen)
{
    return std::max(1.0, std::min(logicalScreen.width() / designWidth, logicalScreen.height() / designHeight));
}

qreal applyDesignZoom()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 1.0;
    const qreal zoom = designZoom(screen->geometry().size());
    // At the design's size and below, Qt's scaling stays as it was, not even set again.
    if (zoom > 1.0)
        QHighDpiScaling::setGlobalFactor(userScaleFactor() * zoom);
    return zoom;
}
