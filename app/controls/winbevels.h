// The classic Windows look (sunken and raised bevels, outlines, dotted focus frames, arrows, the
// check mark, the dithered scroll bar groove) drawn on whole device pixels at any scale: each
// 1-px line of the look becomes a band of `unit` device pixels on every side, in the same shades.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

class QBrush;
class QPalette;

// A painter that draws in its device's own pixels while this lives: the style's rectangles are
// mapped to whole device pixels and every fill lands exactly on them. The painter's state is
// given back afterwards.
class DevicePixels
{
public:
    // `zoom`: the widget's pixels per pixel of the design (its window's zoom).
    DevicePixels(QPainter *painter, qreal zoom);
    ~DevicePixels();
    DevicePixels(const DevicePixels &) = delete;
    DevicePixels &operator=(const DevicePixels &) = delete;

    QPainter *painter() const { return m_painter; }
    // A rectangle of the widget's pixels as device pixels, each edge to the nearest one.
    QRect map(const QRect &rect) const;
    // The device pixels of a 1-px line of the design: the nearest whole number, at least one.
    int unit() const { return m_unit; }
    // Device pixels per pixel of the design.
    qreal designScale() const { return m_designScale; }

    void fill(const QRect &deviceRect, const QBrush &brush) const;
    void fill(const QRect &deviceRect, const QColor &color) const;

private:
    QPainter *m_painter;
    QTransform m_toDevice;
    qreal m_designScale;
    int m_unit;
};

// Four shades round a rectangle, as the Windows look draws them: `outerTopLeft` along the outer
// top and left edges, `outerBottomRight` along the outer bottom and right ones, then the inner
// two, and the fill within, if any.
void drawWinShades(const DevicePixels &d, const QRect &r, const QColor &outerTopLeft, const QColor &outerBottomRight,
                   const QColor &innerTopLeft, const QColor &innerBottomRight, const QBrush *fill = nullptr);
// A button's bevel: raised, or sunken when pressed.
void drawWinButton(const DevicePixels &d, const QRect &r, const QPalette &pal, bool sunken,
                   const QBrush *fill = nullptr);
// A panel's bevel: a field's sunken frame, a drop-down's raised one.
void drawWinPanel(const DevicePixels &d, const QRect &r, const QPalette &pal, bool sunken,
                  const QBrush *fill = nullptr);
// An outline `width` device pixels wide just inside `r`, and the fill within it, if any.
void drawOutline(const DevicePixels &d, const QRect &r, int width, const QColor &color, const QBrush *fill = nullptr);
// The dotted focus frame: dots of one unit, a unit apart, along each side from its start.
void drawDottedFrame(const DevicePixels &d, const QRect &r, const QColor &color);
// A dither of one-unit squares: `on` on every other square, `off` (if valid) on the others.
void drawDither(const DevicePixels &d, const QRect &r, const QColor &on, const QColor &off = QColor());

enum class ArrowDirection { Up, Down, Left, Right };
// A solid triangle, stepped by one device pixel, centred in `r`: the Windows look's arrow for a
// box whose shorter side is `designSide` pixels of the design, zoomed.
void drawArrow(const DevicePixels &d, const QRect &r, int designSide, ArrowDirection direction, const QColor &color);
// The check mark of a ticked box, filling the indicator `r` as it does at 13 × 13.
void drawCheckMark(const DevicePixels &d, const QRect &r, const QColor &color);
