#include "controls/crisp.h"

#include "controls/zoom.h"

#include <QPainter>
#include <cmath>

namespace {

// To the nearest edge between device pixels, halves upwards wherever they fall: a band centred on
// an edge keeps its place on either side of 0.
qreal nearestEdge(qreal at)
{
    return std::floor(at + 0.5);
}

} // namespace

QRectF onDevicePixels(const QPainter &painter, const QRectF &rect)
{
    const QTransform toDevice = painter.deviceTransform();
    const QRectF d = toDevice.mapRect(rect);
    return toDevice.inverted().mapRect(QRectF(QPointF(nearestEdge(d.left()), nearestEdge(d.top())),
                                              QPointF(nearestEdge(d.right()), nearestEdge(d.bottom()))));
}

namespace {

// A band along a side, whole or in dashes.
void fillBand(QPainter &painter, const QRectF &band, bool horizontal, const QColor &color, qreal dash, qreal gap)
{
    if (dash <= 0 || gap <= 0) {
        painter.fillRect(band, color);
        return;
    }
    const qreal length = horizontal ? band.width() : band.height();
    for (qreal at = 0; at < length; at += dash + gap) {
        const qreal run = std::min(dash, length - at);
        painter.fillRect(horizontal ? QRectF(band.left() + at, band.top(), run, band.height())
                                    : QRectF(band.left(), band.top() + at, band.width(), run),
                         color);
    }
}

} // namespace

void fillFrame(QPainter &painter, const QRectF &outer, qreal width, const QColor &color, qreal dash, qreal gap)
{
    const QRectF r = onDevicePixels(painter, outer);
    if (r.isEmpty())
        return;
    const qreal w = std::min({width, r.width() / 2, r.height() / 2});
    fillBand(painter, QRectF(r.left(), r.top(), r.width(), w), true, color, dash, gap);
    fillBand(painter, QRectF(r.left(), r.bottom() - w, r.width(), w), true, color, dash, gap);
    fillBand(painter, QRectF(r.left(), r.top() + w, w, r.height() - 2 * w), false, color, dash, gap);
    fillBand(painter, QRectF(r.right() - w, r.top() + w, w, r.height() - 2 * w), false, color, dash, gap);
}

void fillStraightLine(QPainter &painter, QPointF from, QPointF to, qreal across, const QColor &color, qreal dash,
                      qreal gap)
{
    const bool horizontal = from.y() == to.y();
    const QRectF line = QRectF(from, to).normalized();
    const qreal half = across / 2;
    QRectF band =
            onDevicePixels(painter, horizontal ? line.adjusted(0, -half, 0, half) : line.adjusted(-half, 0, half, 0));
    if (horizontal)
        band.setHeight(across);
    else
        band.setWidth(across);
    fillBand(painter, band, horizontal, color, dash, gap);
}
