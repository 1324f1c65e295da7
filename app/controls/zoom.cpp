#include "controls/zoom.h"

#include "controls/designwindow.h"

#include <QPaintDevice>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

qreal designZoom(const QSizeF &screenPixels)
{
    if (screenPixels.isEmpty())
        return 1.0;
    return std::min(screenPixels.width() / designScreen.width(), screenPixels.height() / designScreen.height());
}

qreal designZoom(const QScreen *screen)
{
    if (!screen)
        return 1.0;
    const qreal ratio = screen->devicePixelRatio();
    return designZoom(QSizeF(screen->geometry().size()) * ratio) / ratio;
}

int zoomed(int designPixels, qreal zoom)
{
    if (zoom == 1.0)
        return designPixels;
    return int(std::floor(designPixels * zoom + 0.5));
}

QRect zoomed(const QRect &designBox, qreal zoom)
{
    if (zoom == 1.0)
        return designBox;
    const int left = zoomed(designBox.left(), zoom), top = zoomed(designBox.top(), zoom);
    const int right = zoomed(designBox.left() + designBox.width(), zoom);
    const int bottom = zoomed(designBox.top() + designBox.height(), zoom);
    // A box of some size in the design keeps at least a pixel each way.
    const int width = designBox.width() > 0 ? std::max(1, right - left) : right - left;
    const int height = designBox.height() > 0 ? std::max(1, bottom - top) : bottom - top;
    return QRect(left, top, width, height);
}

int zoomedLength(int designPixels, qreal zoom)
{
    const int length = zoomed(designPixels, zoom);
    return designPixels > 0 ? std::max(1, length) : length;
}

qreal zoomOf(const QWidget *widget)
{
    // Up to the window; a drop-down is a window of its own whose parent is its list.
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (const auto *window = qobject_cast<const DesignWindow *>(w))
            return window->zoom();
    return 1.0;
}

QFont zoomedFont(const QFont &designFont, qreal zoom, const QWidget *)
{
    if (zoom == 1.0 || designFont.pixelSize() <= 0)
        return designFont;
    // A whole number of pixels, rounded down: the font engine rounds a fraction to the nearest
    // size, and a text that grew faster than its box would no longer fit it.
    QFont font = designFont;
    font.setPixelSize(std::max(1, int(std::floor(designFont.pixelSize() * zoom + 1e-9))));
    return font;
}

QRectF scaleToDesign(QPainter &painter, const QWidget *widget)
{
    const qreal zoom = zoomOf(widget);
    if (zoom != 1.0)
        painter.scale(zoom, zoom);
    return QRectF(QPointF(0, 0), QSizeF(widget->size()) / zoom);
}

qreal deviceRatio(const QPainter &painter)
{
    return painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
}

qreal wholeDevicePixels(const QPainter &painter, qreal designWidth, qreal zoom)
{
    const qreal ratio = deviceRatio(painter);
    return std::max<qreal>(1, std::round(designWidth * zoom * ratio)) / ratio;
}
