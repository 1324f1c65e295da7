// Straight lines and frames on whole device pixels: a line of the design is as thick on every
// side, wherever it falls and at every zoom, with no grey fringe beside it.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// A rectangle's edges moved to the nearest edges between the painter's device pixels.
QRectF onDevicePixels(const QPainter &painter, const QRectF &rect);

// The outline just inside `outer` (snapped to device pixels), `width` wide in the painter's
// units (a whole number of device pixels: see wholeDevicePixels()), filled side by side.
// Dashed: dashes of `dash` and gaps of `gap`, in the same units, from each side's start.
void fillFrame(QPainter &painter, const QRectF &outer, qreal width, const QColor &color, qreal dash = 0, qreal gap = 0);

// A horizontal or vertical band: the line from `from` to `to`, `across` wide and centred on it,
// snapped to device pixels; dashed as above.
void fillStraightLine(QPainter &painter, QPointF from, QPointF to, qreal across, const QColor &color, qreal dash = 0,
                      qreal gap = 0);
