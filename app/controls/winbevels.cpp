#include "controls/winbevels.h"

#include "controls/crisp.h"

#include <QBrush>
#include <QImage>
#include <QPalette>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

DevicePixels::DevicePixels(QPainter *painter, qreal zoom)
    : m_painter(painter),
      m_toDevice(painter->deviceTransform())
{
    // Device pixels per pixel of the widget, whatever brings them: the device's ratio, a
    // painter scaled to render a widget larger.
    const qreal deviceScale = std::hypot(m_toDevice.m11(), m_toDevice.m12());
    m_designScale = zoom * (deviceScale > 0 ? deviceScale : 1.0);
    m_unit = std::max(1, int(std::lround(m_designScale)));
    painter->save();
    // World transform × device transform = identity: the painter's units are device pixels.
    painter->setWorldTransform(m_toDevice.inverted() * painter->worldTransform());
    painter->setRenderHint(QPainter::Antialiasing, false);
}

DevicePixels::~DevicePixels()
{
    m_painter->restore();
}

QRect DevicePixels::map(const QRect &rect) const
{
    const QRectF d = m_toDevice.mapRect(QRectF(rect));
    const int left = int(std::lround(d.left())), top = int(std::lround(d.top()));
    return QRect(left, top, int(std::lround(d.right())) - left, int(std::lround(d.bottom())) - top);
}

void DevicePixels::fill(const QRect &deviceRect, const QBrush &brush) const
{
    if (deviceRect.width() > 0 && deviceRect.height() > 0)
        m_painter->fillRect(deviceRect, brush);
}

void DevicePixels::fill(const QRect &deviceRect, const QColor &color) const
{
    if (deviceRect.width() > 0 && deviceRect.height() > 0)
        m_painter->fillRect(deviceRect, color);
}

void drawWinShades(const DevicePixels &d, const QRect &r, const QColor &outerTopLeft, const QColor &outerBottomRight,
                   const QColor &innerTopLeft, const QColor &innerBottomRight, const QBrush *fill)
{
    const int u = d.unit(), x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w < 2 * u || h < 2 * u)
        return;
    // The outer top and left lines stop a line short of the far corners, which the bottom and
    // right lines take; the inner ones likewise, a line in.
    d.fill(QRect(x, y, w - u, u), outerTopLeft);
    d.fill(QRect(x, y + u, u, h - 2 * u), outerTopLeft);
    d.fill(QRect(x, y + h - u, w, u), outerBottomRight);
    d.fill(QRect(x + w - u, y, u, h - u), outerBottomRight);
    if (w <= 4 * u || h <= 4 * u)
        return;
    d.fill(QRect(x + u, y + u, w - 3 * u, u), innerTopLeft);
    d.fill(QRect(x + u, y + 2 * u, u, h - 4 * u), innerTopLeft);
    d.fill(QRect(x + u, y + h - 2 * u, w - 2 * u, u), innerBottomRight);
    d.fill(QRect(x + w - 2 * u, y + u, u, h - 3 * u), innerBottomRight);
    if (fill)
        d.fill(r.adjusted(2 * u, 2 * u, -2 * u, -2 * u), *fill);
}

void drawWinButton(const DevicePixels &d, const QRect &r, const QPalette &pal, bool sunken, const QBrush *fill)
{
    if (sunken)
        drawWinShades(d, r, pal.shadow().color(), pal.light().color(), pal.dark().color(), pal.button().color(), fill);
    else
        drawWinShades(d, r, pal.light().color(), pal.shadow().color(), pal.button().color(), pal.dark().color(), fill);
}

void drawWinPanel(const DevicePixels &d, const QRect &r, const QPalette &pal, bool sunken, const QBrush *fill)
{
    if (sunken)
        drawWinShades(d, r, pal.dark().color(), pal.light().color(), pal.shadow().color(), pal.midlight().color(),
                      fill);
    else
        drawWinShades(d, r, pal.light().color(), pal.shadow().color(), pal.midlight().color(), pal.dark().color(),
                      fill);
}

void drawOutline(const DevicePixels &d, const QRect &r, int width, const QColor &color, const QBrush *fill)
{
    fillFrame(*d.painter(), QRectF(r), width, color);
    if (fill)
        d.fill(r.adjusted(width, width, -width, -width), *fill);
}

namespace {

// Squares of one unit, `on` where a square's column and row add up to an odd number, `off` (if
// valid) elsewhere: the Windows style's 50 % pattern, square by square.
QBrush ditherBrush(int unit, const QColor &on, const QColor &off)
{
    QImage tile(2 * unit, 2 * unit, QImage::Format_ARGB32_Premultiplied);
    tile.fill(off.isValid() ? off : QColor(Qt::transparent));
    for (const QPoint cell : {QPoint(unit, 0), QPoint(0, unit)})
        for (int y = 0; y < unit; ++y)
            for (int x = 0; x < unit; ++x)
                tile.setPixelColor(cell + QPoint(x, y), on);
    return QBrush(tile);
}

// Fills a band with the pattern, its squares counted from `origin`.
void fillPattern(const DevicePixels &d, const QRect &band, const QBrush &brush, QPoint origin)
{
    if (band.width() <= 0 || band.height() <= 0)
        return;
    QPainter *painter = d.painter();
    const QPointF before = painter->brushOrigin();
    painter->setBrushOrigin(origin);
    painter->fillRect(band, brush);
    painter->setBrushOrigin(before);
}

} // namespace

void drawDottedFrame(const DevicePixels &d, const QRect &r, const QColor &color)
{
    const int u = d.unit(), x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (w <= 0 || h <= 0)
        return;
    const QBrush dots = ditherBrush(u, color, QColor());
    // Each side a whole row or column of squares, in step with the pattern from the top left
    // corner, as if the frame were cut out of it.
    const int lastRow = int(std::lround(qreal(h - u) / u)), lastColumn = int(std::lround(qreal(w - u) / u));
    fillPattern(d, QRect(x, y, w, std::min(u, h)), dots, r.topLeft());
    fillPattern(d, QRect(x, y + u, std::min(u, w), h - 2 * u), dots, r.topLeft());
    if (h > u)
        fillPattern(d, QRect(x, y + h - u, w, u), dots, QPoint(x + (lastRow % 2) * u, y + h - u));
    if (w > u)
        fillPattern(d, QRect(x + w - u, y + u, u, h - 2 * u), dots, QPoint(x + w - u, y + (lastColumn % 2) * u));
}

void drawDither(const DevicePixels &d, const QRect &r, const QColor &on, const QColor &off)
{
    fillPattern(d, r, ditherBrush(d.unit(), on, off), r.topLeft());
}

void drawArrow(const DevicePixels &d, const QRect &r, int designSide, ArrowDirection direction, const QColor &color)
{
    const bool vertical = direction == ArrowDirection::Up || direction == ArrowDirection::Down;
    // The design's arrow in a box of this size: rows of 2n-1, 2n-3, ... 1 pixels, n of them as
    // its box's side makes (the side's half, less a fifth of it, and one).
    const int side = std::max(1, designSide);
    const int designRows = side / 2 - side / 5 + 1;
    const int across = vertical ? r.width() : r.height(), along = vertical ? r.height() : r.width();
    const int n = std::min({std::max(1, int(std::lround(designRows * d.designScale()))), (across + 1) / 2, along});
    if (n <= 0)
        return;
    const int base = 2 * n - 1;
    const int left = r.x() + ((vertical ? r.width() - base : r.width() - n) / 2);
    const int top = r.y() + ((vertical ? r.height() - n : r.height() - base) / 2);
    for (int i = 0; i < n; ++i) {
        const int length = base - 2 * i; // from the arrow's base to its tip
        switch (direction) {
        case ArrowDirection::Down:
            d.fill(QRect(left + i, top + i, length, 1), color);
            break;
        case ArrowDirection::Up:
            d.fill(QRect(left + i, top + n - 1 - i, length, 1), color);
            break;
        case ArrowDirection::Right:
            d.fill(QRect(left + i, top + i, 1, length), color);
            break;
        case ArrowDirection::Left:
            d.fill(QRect(left + n - 1 - i, top + i, 1, length), color);
            break;
        }
    }
}

void drawCheckMark(const DevicePixels &d, const QRect &r, const QColor &color)
{
    // The Windows look's mark, in twelfths of the box, outlined a line wide.
    const qreal h = r.width() / 12.0, v = r.height() / 12.0;
    const QPointF start(r.x() + 3.5 * h, r.y() + 5.5 * v);
    const QPointF corner = start + QPointF(2 * h, 4 * v);
    const QPointF end = corner + QPointF(4 * h, -4 * v);
    const QPolygonF mark {start, start + QPointF(0, 2 * v), corner,
                          end,   end + QPointF(0, -2 * v),  end + QPointF(-4 * h, 2 * v)};
    QPainter *painter = d.painter();
    painter->setPen(QPen(color, d.unit() > 1 ? d.unit() : 0));
    painter->setBrush(color);
    painter->drawPolygon(mark);
}
